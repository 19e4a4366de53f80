// The results panel: out of view during play; after a clear it names the cleared level, shows the
// progress star with its bursts and the panel's coin balance, and offers the next level and sharing,
// and on some plays 3 star coins for a rewarded video. It carries ClearController and an Animator
// with the trigger kSettleTrigger.
#pragma once

namespace ryn {

class Engine;
class GameObject;
struct ThemePalette;

struct ResultsPanel final {
    static constexpr const char* kSettleTrigger = "Clear";  // settles the panel in as it comes into view

    // topStarCoin: the top bar's balance, kept in step with the panel's.
    static GameObject& Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, GameObject& sharePicture,
                             GameObject& topStarCoin);
};

}  // namespace ryn
