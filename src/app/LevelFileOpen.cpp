// Reading an outside level file into the own-level state.
#include "app/LevelFileOpen.h"

#include "engine/Engine.h"
#include "engine/RegularFile.h"
#include "linerules/LevelReader.h"
#include "routing/FadeOut.h"
#include "state/OwnLevel.h"
#include "state/SceneNames.h"

namespace ryn {

namespace {

// Far above any level the format can hold (30 nodes: under 4 KiB), well below what would hurt.
constexpr std::size_t kMaxLevelFileBytes = 1 << 20;

}  // namespace

std::string HandOverLevelFile(Engine& engine, const std::filesystem::path& file, bool play) {
    const RegularFileText read = ReadRegularFile(file, kMaxLevelFileBytes);
    OwnLevel::Reset();
    OwnLevel::name = file.stem().string();
    if (!read.Read()) {
        engine.GetLog().Error("Level file " + file.string() + " could not be opened: the file " + read.Problem());
    } else {
        OwnLevel::text = read.text;
    }
    const LevelReadResult level = ReadLevelText(OwnLevel::text, {});
    if (play && level.ok) {
        OwnLevel::playing = true;
        OwnLevel::returnScene = SceneNames::Main;
        return SceneNames::Play;
    }
    if (!level.ok) engine.GetLog().Error("Level file " + file.string() + " refused: " + level.reason);
    OwnLevel::toEditor = true;
    return SceneNames::Editor;
}

void OpenDroppedLevelFiles(Engine& engine) {
    engine.fileDropHandler = [&engine](const std::filesystem::path& file) {
        FadeOut::LoadScene(engine, HandOverLevelFile(engine, file, false));
    };
}

}  // namespace ryn
