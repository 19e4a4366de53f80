// The level selection's start: the heading, the pages and their buttons.
#include "flow/SelectLevelController.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "flow/PageSnap.h"
#include "flow/Progression.h"
#include "routing/FadeOut.h"
#include "settings/AudioManager.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

constexpr Color kLockedNumber{0.62f, 0.62f, 0.62f, 1};  // still readable on the shade

// Gives null past the end, so a page template with too few buttons is noticed instead of read out
// of bounds.
template <class T>
T* At(const std::vector<T*>& list, std::size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

// Null when either the named child or its component is missing; ShowLevel tests each result and
// leaves out that part of the look.
template <class T>
T* Part(const GameObject& button, const char* name) {
    GameObject* part = button.FindChild(name);
    return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace

void SelectLevelController::Start() {
    RynData::TouchEnabled = false;
    if (Text* heading = world ? world->GetComponent<Text>() : nullptr) {
        heading->SetLocalizationKey("WorldHeading", {std::to_string(RynData::World)});
    }
    // SelectWorldController::SelectWorld writes this key together with RynData::World, which the
    // heading uses; the two must agree or the heading names another world than the pages show.
    const int w = SecurePlayerPrefs::GetInt(RynData::dataCurrentWorld, 1);
    const int count = RynData::LevelCountOfWorld(w);
    const int p = SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(w), 1);
    const int pages = Progression::PageCount(count);

    RectTransform* row = Levels ? Levels->GetRectTransform() : nullptr;
    const GridLayoutGroup* grid = Levels ? Levels->GetComponent<GridLayoutGroup>() : nullptr;
    if (row == nullptr || grid == nullptr) return;
    const float c = grid->cellSize.x;
    // Read before the row is moved below: this is the position that shows page 0, and PageSnap and
    // PageFade both measure from it.
    const Vec2 firstPage = row->anchoredPosition;
    row->SetSize({row->Size().x * static_cast<float>(std::max(pages, 1)), row->Size().y});
    // A complete world opens on its last page rather than one past it.
    const int page = std::min(Progression::PageOfLevel(p), std::max(pages - 1, 0));
    // The same sum as PageSnap::PositionOf, so the opening position is one the row can also snap
    // to: page 2 with 1080-wide cells lies 2160 to the left.
    row->anchoredPosition = {firstPage.x - c * static_cast<float>(page), firstPage.y};
    if (PageSnap* snap = Levels->Parent() ? Levels->Parent()->GetComponent<PageSnap>() : nullptr) {
        snap->pageWidth = c;
        snap->pageCount = pages;
        snap->firstPage = firstPage;
    }

    // Without a full page of levels there is nothing to build, so the template isn't loaded.
    if (count < Progression::kLevelsPerPage) return;
    const Prefab* pageTemplate = GetEngine().LoadPrefab(kTemplate);
    if (pageTemplate == nullptr) return;
    for (int k = 0; k < pages; ++k) BuildPage(*pageTemplate, k, p);
}

void SelectLevelController::BuildPage(const Prefab& pageTemplate, int k, int p) {
    GameObject& page = GetEngine().Instantiate(pageTemplate, Levels.Get());
    if (RectTransform* rect = page.GetRectTransform()) rect->anchoredPosition = {0, 0};
    page.GetTransform().SetLocalScale({1, 1, 1});
    // The order in which the buttons are found decides their level numbers, so reordering them in
    // the template renumbers the levels.
    const auto buttons = page.GetComponentsInChildren<Button>(true);
    for (int j = 0; j < Progression::kLevelsPerPage; ++j) {
        Button* button = At(buttons, static_cast<std::size_t>(j));
        if (button == nullptr) return;
        // Page 2, button 3 is level 20 * 2 + 3 + 1 = 44.
        const int n = Progression::kLevelsPerPage * k + j + 1;
        GameObject& object = button->GetGameObject();
        // The name carries the level number: SelectLevel parses it when the button is clicked, so
        // it must remain a plain number.
        object.SetName(std::to_string(n));
        ShowLevel(object, n, p);
        button->interactable = n <= p;
        // Both the controller and the button object are captured without being owned, so they must
        // exist for as long as the button can be clicked.
        button->onClick.AddListener([this, &object] { SelectLevel(object); });
    }
}

// The look follows from comparing n with p: with p at 21, levels 1 to 20 get the tick, 21 the
// question mark, and 22 onwards the lock and the grey shade. It expects a fresh button, as the
// next level's card shrinks at each call.
void SelectLevelController::ShowLevel(GameObject& button, int n, int p) {
    Text* number = Part<Text>(button, kNumberName);
    Image* shade = Part<Image>(button, kShadeName);
    if (number) number->SetText(std::to_string(n));
    if (Image* face = button.GetComponent<Image>()) face->color = Progression::HueRamp(n);
    if (Text* mark = Part<Text>(button, kMarkName)) mark->SetText(n < p ? kClearedMark : n == p ? kNextLevelMark : "");
    if (GameObject* lock = button.FindChild(kLockName)) lock->SetActive(n > p);
    if (n > p) {
        if (shade) shade->color = kLockedShade;
        if (number) number->color = kLockedNumber;
    } else if (n == p && shade) {
        shade->color = Colors::White;
        if (RectTransform* inner = shade->GetGameObject().GetRectTransform()) {
            // Taking the frame width off twice, 32 in all per axis, uncovers the coloured face
            // behind the card on both sides.
            inner->SetSize(inner->Size() - Vec2{2 * kNextLevelFrame, 2 * kNextLevelFrame});
        }
    }
}

void SelectLevelController::SelectLevel(GameObject& button) {
    int level = 0;
    // std::stoi throws for a name without a leading number and for one too large for an int;
    // either way the click ends before any sound or change of level.
    try {
        level = std::stoi(button.Name());
    } catch (const std::exception&) {
        GetEngine().GetLog().Warning("level button \"" + button.Name() + "\" names no level");
        return;
    }
    AudioManager::ButtonSound();
    RynData::Level = level;
    FadeOut::LoadScene(GetEngine(), SceneNames::Play);
}

}  // namespace ryn
