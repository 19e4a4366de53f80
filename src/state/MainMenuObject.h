// The name of the main menu's controller object, by which tests and the scene builder find it.
#pragma once

namespace ryn {

inline constexpr const char* kMainMenuObject = "MainController";

}  // namespace ryn
