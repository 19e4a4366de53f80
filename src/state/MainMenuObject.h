// The name of the main menu's controller object, which other parts of the game find to tell it
// things: the cloud save's "LoadDone", the settings' "ThemeChanged".
#pragma once

namespace ryn {

inline constexpr const char* kMainMenuObject = "MainController";

}  // namespace ryn
