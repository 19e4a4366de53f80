// The text a play scene shows in place of the board when its level file is refused; both puzzle
// modes show the same words.
#pragma once

namespace ryn {

class ObjectRef;

namespace LevelLoadFailed {

inline constexpr const char* kKey = "LevelLoadFailed";

// Sets the text object's words (the text of kKey) and shows it; nothing when it is gone.
void Show(const ObjectRef& text);

}  // namespace LevelLoadFailed

}  // namespace ryn
