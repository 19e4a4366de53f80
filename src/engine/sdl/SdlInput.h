// Turns SDL events into engine input: the left mouse button, or a finger through the mouse events SDL
// makes from touches, is the single pointer; Esc and the Android back key are the back key; window
// focus is the app's focus.
#pragma once

#include <SDL.h>

namespace ryn {

class Engine;
class SdlWindow;

class SdlInput final {
public:
    struct Result {
        bool quit = false;    // the window was closed
        bool redraw = false;  // the window needs drawing again (resized, exposed, textures lost)
        bool texturesLost = false;
        bool input = false;  // something reached the engine
    };

    explicit SdlInput(const SdlWindow& window) : window_(window) {}

    Result Handle(const SDL_Event& event, Engine& engine);

private:
    Result Key(const SDL_KeyboardEvent& event, Engine& engine);
    Result Mouse(const SDL_Event& event, Engine& engine);
    Result Window(const SDL_WindowEvent& event, Engine& engine);

    const SdlWindow& window_;
    bool held_ = false;
};

}  // namespace ryn
