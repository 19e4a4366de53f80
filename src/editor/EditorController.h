// The level editor's scene controller: turns the finger on the board into edits of the level being
// built (EditorInput.cpp), draws the level through the play scene's own loader after each edit,
// marks the items of broken board rules with the first one's reason, and shows the verdict the
// worker finds off the main thread ("Still looking..." while it runs past a frame). "Show a way"
// plays the verdict's stroke on the board (EditorShowWay.cpp); files are saved in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "editor/EditorTexts.h"
#include "editor/EditorTool.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/PointerHandlers.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "leveledit/EditSession.h"
#include "leveledit/Verdict.h"
#include "leveledit/VerdictWorker.h"
#include "linerules/LevelReader.h"

namespace ryn {

class Loader;

class EditorController final : public Component,
                               public PointerDownHandler,
                               public DragHandler,
                               public PointerUpHandler {
public:
    static constexpr const char* kFolder = "levels";  // in the data folder

    // Scene references.
    ObjectRef board;  // carries the Loader and the MapData
    ObjectRef nodeContainer;
    ObjectRef strokeContainer;
    ObjectRef marksContainer;
    ObjectRef verdictText;
    ObjectRef problemText;
    ObjectRef gridLabel;
    Prefab segmentTemplate;
    Prefab nodeMarkTemplate;
    Prefab lineMarkTemplate;
    Color markColor = Colors::White;  // of the line marks

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    EditorTool tool;
    const leveledit::EditSession& Session() const { return session_; }
    // The verdict on the level as it is now; nothing while the search goes on.
    const std::optional<leveledit::Verdict>& CurrentVerdict() const { return verdict_; }

    void Undo();
    void Redo();
    // The grid button's label says whether the grid is on.
    void ToggleGrid();
    void ShowAWay();
    // Saves, then plays the level in the play scene; its results lead back here. Only a level the
    // verdict says can be cleared.
    void Play();
    // Starts over on a level file's text; a file the game would refuse leaves the level as it was
    // and says why.
    bool Open(const std::string& text, const std::string& name);
    // Writes the level to `<data folder>/levels/<name>.xml`; the path, or nothing when it failed.
    std::optional<std::filesystem::path> Save();
    // Saves, then shares the board's picture and the saved file's place through the device.
    void Share();
    const std::string& Name() const { return name_; }
    // The folder of the player's levels.
    std::filesystem::path Folder() const;
    // A saved level was renamed in the list: the level open keeps its file.
    void Renamed(const std::string& from, const std::string& to);

private:
    void Edited(const leveledit::EditOutcome& outcome);
    void Redraw();
    void DrawMarks();
    void ShowVerdict();
    void Say(const ObjectRef& text, const EditorTexts::Line& line);
    void ClearStroke();
    Sequence PlayStroke(std::vector<std::int32_t> entries);
    void Tap(std::int32_t node, Vec2 at);
    void TapLine(int a, int b);
    void Drop(std::int32_t from, std::int32_t to, Vec2 at);
    Vec2 LevelPoint(Vec2 screen) const;
    std::optional<std::pair<int, int>> LineNear(Vec2 at) const;
    Loader* BoardLoader() const;

    leveledit::EditSession session_;
    std::unique_ptr<leveledit::VerdictWorker> worker_;
    std::optional<leveledit::Verdict> verdict_;
    std::uint64_t submitted_ = UINT64_MAX;
    int framesWaiting_ = 0;
    BoardMargins margins_{};
    std::int32_t pressNode_ = -1;
    Vec2 pressPoint_{};
    std::string name_;
};

}  // namespace ryn
