// The world selection's start, its world buttons and the unlock animation.
#include "flow/SelectWorldController.h"

#include <algorithm>
#include <string>

#include "cloud/SavedGameData.h"
#include "engine/Engine.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "flow/PageSnap.h"
#include "flow/Progression.h"
#include "routing/FadeOut.h"
#include "settings/AudioManager.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Positions in the order GetComponentsInChildren finds a page's texts, with the images counted
// separately below. Adding, removing or reordering such parts in the page shifts them.
constexpr std::size_t kCountsText = 0, kCompleteText = 1, kNewLevelsText = 2, kLockText = 4, kLockProgressText = 6;
constexpr std::size_t kLockImage = 2;

// A page name that is no number gives 0, which is no world: SelectWorld turns it down, and
// ShowPage clamps before indexing.
int WorldOfPage(const GameObject& page) {
    try {
        return std::stoi(page.Name());
    } catch (const std::exception&) {
        return 0;
    }
}

ScrollRect* ScrollOf(const ObjectRef& view) { return view ? view->GetComponent<ScrollRect>() : nullptr; }

// The lock picture and everything drawn on it fade together.
void FadeLock(Image& lock, Text* label) {
    std::vector<Graphic*> parts = lock.GetGameObject().GetComponentsInChildren<Graphic>(true);
    // The label may lie outside the lock's own children; the search keeps it from being listed
    // twice when it doesn't.
    if (label && std::find(parts.begin(), parts.end(), label) == parts.end()) parts.push_back(label);
    std::vector<Color> from;
    // Each part fades from its own alpha: one that starts at 0.5 is at 0.25 halfway, instead of
    // jumping to full opacity at the start.
    for (const Graphic* part : parts) from.push_back(part->color);
    // The lists are captured by copy because this function returns long before the tween ends. The
    // parts themselves are plain pointers and must outlive the fade.
    TweenValue(lock.GetGameObject(), 1.0f, 0.0f, SelectWorldController::kLockFade, [parts, from](float alpha) {
        for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->color = WithAlpha(from[i], from[i].a * alpha);
    }).SetEase(Ease::OutCubic);
}

}  // namespace

// Without a grid the width is 0, which PageFade takes as a sign to leave the pages alone.
float SelectWorldController::CellWidth() const {
    const GridLayoutGroup* grid = Worlds ? Worlds->GetComponent<GridLayoutGroup>() : nullptr;
    return grid ? grid->cellSize.x : 0;
}

// Pages are found by name, not by child position, so the row's order doesn't matter here; a child
// already destroyed is passed over even if its name fits.
GameObject* SelectWorldController::Page(int world) const {
    if (!Worlds) return nullptr;
    for (GameObject* child : Worlds->Children()) {
        if (!child->IsDestroyed() && child->Name() == std::to_string(world)) return child;
    }
    return nullptr;
}

Text* SelectWorldController::PageText(GameObject& page, std::size_t index) {
    const auto texts = page.GetComponentsInChildren<Text>(true);
    return index < texts.size() ? texts[index] : nullptr;
}

Image* SelectWorldController::PageImage(GameObject& page, std::size_t index) {
    const auto images = page.GetComponentsInChildren<Image>(true);
    return index < images.size() ? images[index] : nullptr;
}

// Accepts null so that the results of PageText and PageImage can be passed straight in.
void SelectWorldController::SetShown(Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

// Moves the row at once, without a glide. deltaX is the distance from world 1's page, so world 3
// needs two cell widths.
void SelectWorldController::PlaceWorlds() {
    position = {original_pos.x - deltaX, original_pos.y};
    if (RectTransform* rect = Worlds ? Worlds->GetRectTransform() : nullptr) rect->anchoredPosition = position;
}

void SelectWorldController::Start() {
    RynData::TouchEnabled = false;
    currentWorld = SecurePlayerPrefs::GetInt(RynData::dataCurrentWorld, 1);
    // Must be read before PlaceWorlds first moves the row, since every later position is worked
    // out from it.
    if (RectTransform* rect = Worlds ? Worlds->GetRectTransform() : nullptr) original_pos = rect->anchoredPosition;
    const float c = CellWidth();
    if (PageSnap* snap = ScrollView ? ScrollView->GetComponent<PageSnap>() : nullptr) {
        snap->pageWidth = c;
        snap->pageCount = RynData::_num_World;
        snap->firstPage = original_pos;
    }
    // World 6 has no next world to unlock.
    if (RynData::UnlockWorld && currentWorld >= RynData::_num_World) RynData::UnlockWorld = false;
    if (RynData::UnlockWorld) {
        // Dragging stays off until the glide back at the end of UnlockWorld turns it on again.
        if (ScrollRect* scroll = ScrollOf(ScrollView)) scroll->horizontal = false;
        // Opens on the page of the world being unlocked: with currentWorld 2 the row shifts two
        // cells, which shows world 3.
        deltaX = c * static_cast<float>(currentWorld);
        StartSequence(UnlockWorld());
    } else {
        deltaX = c * static_cast<float>(currentWorld - 1);
    }
    PlaceWorlds();
    // Comes after PlaceWorlds because ShowPage may move the row again, to a world whose level
    // count has changed.
    for (int i = 1; i <= RynData::_num_World; ++i) ShowPage(i);
}

void SelectWorldController::ShowPage(int i) {
    GameObject* page = Page(i);
    if (page == nullptr) return;
    const int n = WorldOfPage(*page);
    const Progression::WorldProgress progress = LocalWorldProgress();
    // Stored progress is the first uncleared level, hence the final -1: a progress of 1 shows as 0
    // cleared.
    const int cleared = progress[static_cast<std::size_t>(std::clamp(n, 1, RynData::_num_World) - 1)] - 1;
    const int count = RynData::LevelCountOfWorld(i);
    if (Text* counts = PageText(*page, kCountsText)) {
        counts->SetText(std::to_string(cleared) + " / " + std::to_string(count));
    }
    SetShown(PageText(*page, kCompleteText), cleared == count);

    const std::string_view knownKey = RynData::dataNumLevelWorld(i);
    // The current count is the default, so a player with no stored count sees no notice of new
    // levels.
    const int known = SecurePlayerPrefs::GetInt(knownKey, count);
    SetShown(PageText(*page, kNewLevelsText), known != count);
    if (known != count) {
        // Stored as soon as it is noticed, so the next visit finds equal counts and hides the
        // notice. If several worlds have changed, the row ends up at the last of them.
        SecurePlayerPrefs::SetInt(knownKey, count);
        deltaX = CellWidth() * static_cast<float>(i - 1);
        PlaceWorlds();
    }

    if (Text* toOpen = PageText(*page, kLockProgressText); toOpen && n > 1) {
        // The requirement concerns the world before this one: page 3 reads index 1, which is world
        // 2. The count shown stops at the target, so 73 cleared levels read "50 / 50".
        const int before = progress[static_cast<std::size_t>(std::clamp(n, 2, RynData::_num_World) - 2)] - 1;
        toOpen->SetText(std::to_string(std::min(before, Progression::kUnlockAfter)) + " / " +
                        std::to_string(Progression::kUnlockAfter));
    }

    // By its progress this world is open already, but its lock has to stay visible for UnlockWorld
    // to fade it.
    const bool animating = RynData::UnlockWorld && i == currentWorld + 1;
    if (Progression::IsWorldOpen(n, progress) && !animating) {
        SetShown(PageImage(*page, kLockImage), false);
        SetShown(PageText(*page, kLockText), false);
    }
}

void SelectWorldController::SelectWorld(GameObject& page) {
    // Worlds can't be chosen while the unlock plays; the flag falls when the closing glide
    // completes.
    if (RynData::UnlockWorld) return;
    const int a = WorldOfPage(page);
    // The range is tested before anything is stored, so an unnumbered page, read as 0, does
    // nothing.
    if (a < 1 || a > RynData::_num_World || !Progression::IsWorldOpen(a, LocalWorldProgress())) return;
    AudioManager::ButtonSound();
    RynData::World = a;
    SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, a);
    FadeOut::LoadScene(GetEngine(), SceneNames::SelectLevel);
}

// Runs in timed steps: the lock rests in full view, fades, and then the row glides back to the
// current world. currentWorld must be set before it starts, because both the page and the way back
// depend on it.
Sequence SelectWorldController::UnlockWorld() {
    GameObject* page = Page(currentWorld + 1);
    Image* lock = page ? PageImage(*page, kLockImage) : nullptr;
    Text* label = page ? PageText(*page, kLockText) : nullptr;
    SetShown(lock, true);
    SetShown(label, true);
    if (lock) lock->color = WithAlpha(lock->color, 1);
    co_await WaitSeconds(kLockPause);

    if (AudioManager::instance) AudioManager::instance->GetCoinEffect();
    if (lock) FadeLock(*lock, label);
    // The fade runs by itself, so this wait of equal length is what holds the glide back until the
    // lock is gone.
    co_await WaitSeconds(kLockFade);

    // With currentWorld 2 the target is one cell from the start. It goes to the tween rather than
    // through PlaceWorlds, which would jump there.
    deltaX = CellWidth() * static_cast<float>(currentWorld - 1);
    position = {original_pos.x - deltaX, original_pos.y};
    if (GameObject* row = Worlds.Get()) {
        TweenAnchoredPosition(*row, position, kScrollBack).SetEase(Ease::InOutCubic).OnComplete([this] {
            // Cleared on arrival and not earlier, so that taps and drags can't interrupt the
            // glide.
            RynData::UnlockWorld = false;
            if (ScrollRect* scroll = ScrollOf(ScrollView)) scroll->horizontal = true;
        });
    }
}

void SelectWorldController::Capture() { GetEngine().CaptureScreenshot("select_world.png"); }

}  // namespace ryn
