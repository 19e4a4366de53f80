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

constexpr const char* kNextLevelMark = "?";
constexpr Color kLockedNumber{0.62f, 0.62f, 0.62f, 1};  // still readable on the shade

template <class T>
T* At(const std::vector<T*>& list, std::size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void SelectLevelController::Start() {
    RynData::TouchEnabled = false;
    if (Text* heading = world ? world->GetComponent<Text>() : nullptr) {
        heading->SetLocalizationKey("WorldHeading", {std::to_string(RynData::World)});
    }
    const int w = SecurePlayerPrefs::GetInt(RynData::dataCurrentWorld, 1);
    const int count = RynData::LevelCountOfWorld(w);
    const int p = SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(w), 1);
    const int pages = Progression::PageCount(count);

    RectTransform* row = Levels ? Levels->GetRectTransform() : nullptr;
    const GridLayoutGroup* grid = Levels ? Levels->GetComponent<GridLayoutGroup>() : nullptr;
    if (row == nullptr || grid == nullptr) return;
    const float c = grid->cellSize.x;
    const Vec2 firstPage = row->anchoredPosition;
    row->SetSize({row->Size().x * static_cast<float>(std::max(pages, 1)), row->Size().y});
    // A complete world opens on its last page rather than one past it.
    const int page = std::min(Progression::PageOfLevel(p), std::max(pages - 1, 0));
    row->anchoredPosition = {firstPage.x - c * static_cast<float>(page), firstPage.y};
    if (PageSnap* snap = Levels->Parent() ? Levels->Parent()->GetComponent<PageSnap>() : nullptr) {
        snap->pageWidth = c;
        snap->pageCount = pages;
        snap->firstPage = firstPage;
    }

    if (count < Progression::kLevelsPerPage) return;
    const Prefab* pageTemplate = GetEngine().LoadPrefab(kTemplate);
    if (pageTemplate == nullptr) return;
    for (int k = 0; k < pages; ++k) BuildPage(*pageTemplate, k, p);
}

void SelectLevelController::BuildPage(const Prefab& pageTemplate, int k, int p) {
    GameObject& page = GetEngine().Instantiate(pageTemplate, Levels.Get());
    if (RectTransform* rect = page.GetRectTransform()) rect->anchoredPosition = {0, 0};
    page.GetTransform().SetLocalScale({1, 1, 1});
    const auto buttons = page.GetComponentsInChildren<Button>(true);
    const auto texts = page.GetComponentsInChildren<Text>(true);
    const auto images = page.GetComponentsInChildren<Image>(true);
    for (int j = 0; j < Progression::kLevelsPerPage; ++j) {
        Button* button = At(buttons, static_cast<std::size_t>(j));
        if (button == nullptr) return;
        const int n = Progression::kLevelsPerPage * k + j + 1;
        const auto at = static_cast<std::size_t>(j);
        GameObject& object = button->GetGameObject();
        object.SetName(std::to_string(n));
        Text* number = At(texts, 2 * at);
        if (number) number->SetText(std::to_string(n));
        if (n > p) {
            if (Image* shade = At(images, 2 * at + 2)) shade->color = kLockedShade;
            if (number) number->color = kLockedNumber;
            button->interactable = false;
        }
        if (n == p) {
            if (Text* mark = At(texts, 2 * at + 1)) mark->SetText(kNextLevelMark);
        }
        if (Image* face = At(images, 2 * at + 1)) face->color = Progression::HueRamp(n);
        button->onClick.AddListener([this, &object] { SelectLevel(object); });
    }
}

void SelectLevelController::SelectLevel(GameObject& button) {
    int level = 0;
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
