// The back key of a screen, the one reader of the back press: it gives the press to whatever covers
// the screen (BackKeyCover: an advertisement, the game services' screens, a waiting cover, a notice,
// a pop-up without a flag), else closes the top-most open pop-up of the back key's order,
// else goes back to the screen's SceneToGo, or on the main menu ("Exit") opens and closes the exit
// dialog. Confirming the dialog waits a while for a running cloud operation, covers the screen and
// leaves the game as the platform does it: the desktop ends the program; a phone sends the game to the
// background, and it starts again from "Init" when the player comes back. The same component steps
// levels and saves a screenshot of the level.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"
#include "state/PopupTable.h"

namespace ryn {

class AndroidBackButtonCtrl final : public Component {
public:
    std::string SceneToGo;  // scene to go back to, or "Exit" on the main menu
    ObjectRef ExitDialog;
    ObjectRef Settings, Language, Pause, Hint, Solution;  // this scene's pop-up panels, where it has them
    ObjectRef QuitBG;                                     // canvas group covering the screen as the game leaves it

    // Registers the panel the back key parks for this pop-up.
    void SetPanel(PopupId id, GameObject& panel);
    // The panel registered for the pop-up (an empty reference when the scene has none).
    ObjectRef PanelOf(PopupId id) const;

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    // One accepted press of the back key (after the guard).
    void OnBack();
    // Exit dialog buttons (their button helper plays the button sound).
    void confirmOk();
    void confirmCancel();
    // Level stepping and the level's screenshot ("W-L.png").
    void Capture();
    void Prev();
    void Next();

private:
    Sequence Leave();
    Sequence WaitForCloud();
    void Cover();
    void OpenExitDialog();
    void CloseExitDialog();

    bool leaving = false;  // Quit was confirmed
    bool quit = false;
};

}  // namespace ryn
