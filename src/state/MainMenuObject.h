// The main menu's address for the parts below it that tell it things: its controller object's name
// and the messages it hears there (the cloud save's "LoadDone", the settings' "ThemeChanged"). Kept
// here rather than in the menu's own header because its senders may not include the menu.
#pragma once

namespace ryn {

inline constexpr const char* kMainMenuObject = "MainController";
inline constexpr const char* kLoadDoneMessage = "LoadDone";  // a cloud operation has ended

}  // namespace ryn
