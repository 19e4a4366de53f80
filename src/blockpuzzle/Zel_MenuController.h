// The block play scene's buttons: back to the level list, next level after a clear, reset, hint,
// the next colour set, level stepping, a screenshot and the full game's store page; and, when the
// scene starts, the coin count, the level text and the tutorial or tip panel.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"

namespace ryn {

class BoardObjects;
class Engine;

class Zel_MenuController final : public Component {
public:
    static constexpr double kResetSeconds = 0.3;
    static constexpr double kResetDone = 0.7;

    ObjectRef numHint;                // text: the star-coin balance
    ObjectRef currentLevel;           // text: "- N -"
    ObjectRef tutorial1;              // canvas group, levels 1 to 3
    ObjectRef tip;                    // shown on levels 4 to 6
    ObjectRef prevLevelButton;        // level stepping: shown from level 2 on
    ObjectRef nextLevelButton;        // shown only towards a level already unlocked
    ObjectRef hintDescription;        // text: shown while a hint is to be taken
    BoardObjects* objects = nullptr;  // the board's handle table
    int level = 0;

    void Start() override;

    // Button handlers; the scene's buttons play the button sound before those that have one.
    void SelectLevel();
    void Back();
    void Next();
    void Reset();
    void Hint();
    void ChangeColorSet();
    void NextLevel();
    void PrevLevel();
    void Capture();
    void GetFullVersion();

private:
    Sequence ResetDone();
};

// Opens the full game's page: the configured store page, or its Chinese store's page when the system
// language is simplified Chinese.
void OpenFullVersionPage(Engine& engine);
bool IsSimplifiedChinese(const std::string& language);

}  // namespace ryn
