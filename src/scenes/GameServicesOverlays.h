// The local game services' own screens, drawn over whatever scene is running: the leaderboard, the
// achievements and the saved-game picker. Each is a panel over a dimmed backdrop that takes every
// touch, closed by its Close button or the back key; a scene load takes it away with the scene (an
// open picker then ends as closed by the player).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameServicesScreens.h"

namespace ryn {

class Engine;
class GameObject;
struct ThemePalette;

class GameServicesOverlays final : public GameServicesScreens {
public:
    static constexpr const char* kObjectName = "GameServicesOverlay";

    explicit GameServicesOverlays(Engine& engine) : engine_(engine) {}

    void ShowLeaderboard(const LeaderboardView& view) override;
    void ShowAchievements(const std::vector<AchievementView>& views) override;
    void ShowSavedGamePicker(std::shared_ptr<SavedGamePicker> picker) override;

private:
    struct Panel {
        GameObject* root = nullptr;
        GameObject* body = nullptr;  // the space between the title and the Close button
    };

    // A new overlay in front of the scene, replacing one already shown; null without a "Canvas".
    std::optional<Panel> Open(const std::string& titleKey, std::function<void()> onClose);
    void FillPicker(GameObject& root, GameObject& body, const std::shared_ptr<SavedGamePicker>& picker);
    void SavedGameRow(GameObject& root, GameObject& body, const std::shared_ptr<SavedGamePicker>& picker,
                      std::size_t row, const ThemePalette& theme);
    void NewSavedGameRow(GameObject& root, GameObject& body, const std::shared_ptr<SavedGamePicker>& picker,
                         std::size_t row, const ThemePalette& theme);

    Engine& engine_;
};

}  // namespace ryn
