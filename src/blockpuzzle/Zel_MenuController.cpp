// The block play scene's buttons.
#include "blockpuzzle/Zel_MenuController.h"

#include <cctype>
#include <string>

#include "blockpuzzle/BlockColor.h"
#include "blockpuzzle/BlockList.h"
#include "blockpuzzle/BoardObjects.h"
#include "blockrules/BlockRules.h"
#include "blockrules/ZelData.h"
#include "coins/StarCoins.h"
#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "routing/FadeOut.h"
#include "settings/AudioManager.h"
#include "state/GameLinks.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Runs the play scene's buttons and the labels and tips around the board. Start shows or hides
// things for the current level. The buttons for level and colour change ZelData first and then
// load the play scene, whose loader reads the new values. Reset works without a reload: it returns
// the block rules to the recorded starting grid, then slides blocks and shadows home with touches
// off until a sequence turns them on again.
constexpr Color kHintDescriptionShown{0.5f, 0.5f, 0.5f, 1};
constexpr int kFirstTipLevel = 4;
constexpr int kLastTipLevel = 6;
constexpr int kLastTutorialLevel = 3;

void SetText(const ObjectRef& object, std::string text) {
    if (!object) return;
    if (Text* t = object->GetComponent<Text>()) t->SetText(std::move(text));
}

// Skips an id that finds no object. Only an image on the object itself counts, not one on a child.
void Paint(std::uint64_t id, Engine& engine, Color color) {
    if (GameObject* o = engine.FindById(id)) {
        if (Image* image = o->GetComponent<Image>()) image->color = color;
    }
}

}  // namespace

// Case and the separator do not matter: "zh_CN" becomes "zh-cn" and matches, as does "zh-Hans-HK"
// through its script part. "zh-TW" and "zh-Hant" do not.
bool IsSimplifiedChinese(const std::string& language) {
    std::string l;
    for (const char c : language) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c == '_' ? '-' : c)));
    if (l.rfind("zh", 0) != 0) return false;
    return l == "zh" || l.find("hans") != std::string::npos || l == "zh-cn" || l == "zh-sg";
}

void OpenFullVersionPage(Engine& engine) {
    const std::string language = engine.GetDevice().SystemLanguage();
    const std::string& link = IsSimplifiedChinese(language) ? GameLinks::ZelFullVersionChina
                                                            : GameLinks::ZelFullVersion;
    if (link.empty()) {
        engine.GetLog().Warning("No store page of the full block game is configured");
        return;
    }
    GameLinks::Open(engine, link);
}

void Zel_MenuController::Start() {
    SetText(numHint, std::to_string(StarCoins::Balance(0)));
    level = ZelData::CurrentLevel;
    SetText(currentLevel, "- " + std::to_string(level) + " -");
    if (level <= kLastTutorialLevel && tutorial1) {
        if (CanvasGroup* group = tutorial1->GetComponent<CanvasGroup>()) group->alpha = 1;
    }
    // The tip stays on levels 4 to 6 and is switched off on the others.
    if (tip && (level < kFirstTipLevel || level > kLastTipLevel)) tip->SetActive(false);
    // Stepping past the highest unlocked level would let a clear there unlock every level below it.
    const int unlocked = SecurePlayerPrefs::GetInt(ZelData::Zel_ClearedLevel, 1);
    if (prevLevelButton && level <= 1) prevLevelButton->SetActive(false);
    // With 5 stored as the highest unlocked level, level 4 keeps the button and level 5 loses it.
    // TotalLevel has none in any case.
    if (nextLevelButton && (level >= unlocked || level >= ZelData::TotalLevel)) nextLevelButton->SetActive(false);
}

void Zel_MenuController::SelectLevel() { FadeOut::LoadScene(GetEngine(), SceneNames::Zel_Select); }

void Zel_MenuController::Back() { FadeOut::LoadScene(GetEngine(), SceneNames::Zel_Select); }

// Loads whatever CurrentLevel already holds and does not advance it, unlike NextLevel. A number
// past TotalLevel leads to the level selection instead.
void Zel_MenuController::Next() {
    if (ZelData::CurrentLevel > ZelData::TotalLevel) {
        FadeOut::LoadScene(GetEngine(), SceneNames::Zel_Select);
    } else {
        GetEngine().LoadScene(SceneNames::Zel_Play);
    }
}

// Refused while touches are off, so it cannot start during the entrance slide or on top of a reset
// that is still running.
void Zel_MenuController::Reset() {
    if (!ZelData::touchEnabled || BlockList::instance == nullptr) return;
    if (AudioManager::instance) AudioManager::instance->ResetEffect();
    std::vector<BlockData>& blocks = BlockList::instance->blockList;
    BlockRules::OnZelData(blocks).Reset(ZelData::MapDataInit);
    Engine& engine = GetEngine();
    for (const BlockData& block : blocks) {
        const Color color = StepColor(block.blockColor);
        for (const SingleBlockData& cell : block.singleBlockList) Paint(cell.blockObject, engine, color);
        for (const SingleBlockData& cell : block.shadowBlockList) Paint(cell.blockObject, engine, color);
        ZelData::touchEnabled = false;
        if (objects == nullptr) continue;
        GameObject* container = objects->CopyOf(BoardObjects::Copy::Block, block.blockId);
        GameObject* shadow = objects->CopyOf(BoardObjects::Copy::Shadow, block.blockId);
        GameObject* home = objects->Cell(block.initialPositionRow, block.initialPositionColumn);
        // Without a container or a home cell the block is repainted but not moved.
        if (container == nullptr || home == nullptr) continue;
        const Vec3 from = container->GetTransform().Position();
        const Vec3 to = home->GetTransform().Position();
        TweenValue(*container, from, to, kResetSeconds, [container](Vec3 p) {
            container->GetTransform().SetPosition(p);
        }).SetEase(Ease::InOutCubic);
        if (shadow) {
            // The shadow sets out from the block's position, not from its own, so the two travel
            // together even if they were apart.
            TweenValue(*shadow, from, to, kResetSeconds, [shadow](Vec3 p) {
                shadow->GetTransform().SetPosition(p);
            }).SetEase(Ease::InOutCubic);
        }
    }
    StartSequence(ResetDone());
}

// One wait serves all the blocks, however many slide. kResetDone must not be shorter than
// kResetSeconds, or a block could be picked up while it is still moving.
Sequence Zel_MenuController::ResetDone() {
    co_await WaitSeconds(kResetDone);
    ZelData::touchEnabled = true;
}

// Only raises the flag and makes the description visible; no block is touched here.
void Zel_MenuController::Hint() {
    ZelData::isHint = true;
    if (GameObject* description = hintDescription.Get()) {
        if (Text* text = description->GetComponent<Text>()) text->color = kHintDescriptionShown;
    }
}

void Zel_MenuController::ChangeColorSet() {
    // Without this flag LoadData would draw a random set on the reload and lose the choice made
    // here.
    ZelData::fixColorSet = true;
    // Wraps round: with 4 sets, set 3 is followed by set 0.
    ZelData::SelectedColorSet = (ZelData::SelectedColorSet + 1) % ZelData::kColorSets;
    GetEngine().LoadScene(SceneNames::Zel_Play);
}

void Zel_MenuController::NextLevel() {
    // The new number goes into ZelData because the next scene's loader takes it from there in its
    // Awake; this component's own level is only a copy made in Start.
    ZelData::CurrentLevel = ZelData::ClampLevel(ZelData::CurrentLevel + 1);
    GetEngine().LoadScene(SceneNames::Zel_Play);
}

void Zel_MenuController::PrevLevel() {
    ZelData::CurrentLevel = ZelData::ClampLevel(ZelData::CurrentLevel - 1);
    GetEngine().LoadScene(SceneNames::Zel_Play);
}

// Level 7 is captured as "7.png", so a second capture of the same level asks for the same name.
void Zel_MenuController::Capture() { GetEngine().CaptureScreenshot(std::to_string(level) + ".png"); }

void Zel_MenuController::GetFullVersion() {
    GetEngine().GetLog().Info("System language: " + GetEngine().GetDevice().SystemLanguage());
    OpenFullVersionPage(GetEngine());
}

}  // namespace ryn
