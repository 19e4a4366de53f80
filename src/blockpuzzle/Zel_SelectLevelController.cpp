// Building the level list's state from the stored progress.
#include "blockpuzzle/Zel_SelectLevelController.h"

#include <charconv>
#include <vector>

#include "blockpuzzle/Zel_MenuController.h"
#include "blockrules/ZelData.h"
#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "routing/FadeOut.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// The stored progress reads within 1 to the level count + 1 of the preference table, which the
// engine-free block rules cannot name.
static_assert(RynData::_level_Zel == ZelData::TotalLevel);

// Fades the object out through its canvas group's alpha and leaves the object itself active. An
// empty reference, or an object without a CanvasGroup, is left as it is.
void Hide(const ObjectRef& object) {
    if (!object) return;
    if (CanvasGroup* group = object->GetComponent<CanvasGroup>()) group->alpha = 0;
}

}  // namespace

// Only green changes along the ramp: 103 for button 1, 130 for button 10 and 160 for button 20,
// each divided by 255.
Color Zel_SelectLevelController::FaceColor(int n) {
    return {1, static_cast<float>(100 + 3 * n) / 255.0f, 100 / 255.0f, 1};
}

void Zel_SelectLevelController::Start() {
    // The highest unlocked level. The default of 1 leaves level 1 open when no progress is stored.
    // A value of 21 means all 20 are cleared, so no button below is locked or marked.
    const int c = SecurePlayerPrefs::GetInt(ZelData::Zel_ClearedLevel, 1);
    if (c > 10) Hide(RewardLevel10);
    if (c > 20) {
        Hide(RewardLevel20);
        if (InstallEffect) {
            if (Animation* animation = InstallEffect->GetComponent<Animation>()) animation->Play();
        }
    }
    GameObject* levels = Levels20.Get();
    if (levels == nullptr) return;
    const std::vector<Image*> images = levels->GetComponentsInChildren<Image>(true);
    const std::vector<Text*> texts = levels->GetComponentsInChildren<Text>(true);
    const std::vector<Button*> buttons = levels->GetComponentsInChildren<Button>(true);
    for (int n = 1; n <= ZelData::TotalLevel; ++n) {
        // Image 0 belongs to the list itself, so button n owns images 2n - 1 and 2n, and texts 2n
        // - 2 and 2n - 1. For n = 20 that takes 41 images, 40 texts and 20 buttons. The test comes
        // before any indexing; when it fails, the buttons before n stay set up.
        if (buttons.size() < static_cast<std::size_t>(n) || images.size() <= static_cast<std::size_t>(2 * n) ||
            texts.size() < static_cast<std::size_t>(2 * n)) {
            GetEngine().GetLog().Error("The block level list lacks the parts of button " + std::to_string(n));
            return;
        }
        Button& button = *buttons[n - 1];
        // SelectLevel parses this name back into the level number, so it must stay a plain
        // decimal.
        button.GetGameObject().SetName(std::to_string(n));
        texts[2 * n - 2]->SetText(std::to_string(n));
        if (c < n) {
            images[2 * n]->color = kLocked;
            texts[2 * n - 2]->color = kLockedNumber;
            button.interactable = false;
        }
        if (c == n) texts[2 * n - 1]->SetText(kNextMark);
        images[2 * n - 1]->color = FaceColor(n);
    }
}

void Zel_SelectLevelController::SelectLevel(const std::string& buttonName) {
    int level = 0;
    const auto [end, error] = std::from_chars(buttonName.data(), buttonName.data() + buttonName.size(), level);
    // The whole name must be a number: "7" goes on, while "7a" or an empty name leaves the scene
    // as it is.
    if (error != std::errc() || end != buttonName.data() + buttonName.size()) return;
    ZelData::CurrentLevel = ZelData::ClampLevel(level);
    FadeOut::LoadScene(GetEngine(), SceneNames::Zel_Play);
}

void Zel_SelectLevelController::GetFullVersion() { OpenFullVersionPage(GetEngine()); }

}  // namespace ryn
