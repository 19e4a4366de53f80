// SdlInput: maps SDL events to engine pointer, back-key and focus events.
#include "engine/sdl/SdlInput.h"

#include "engine/Engine.h"
#include "engine/sdl/SdlWindow.h"

namespace ryn {

// Sorts each SDL event into a call on the engine and tells the caller, through Result, what else
// to do: quit, redraw or restore textures. Mouse events pass through held_, so the engine sees
// moves and a release only after a press. Events that match nothing return an empty Result.
SdlInput::Result SdlInput::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT: return {.quit = true};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return Mouse(event, engine);
        case SDL_KEYDOWN: return Key(event.key, engine);
        case SDL_TEXTINPUT: engine.InjectText(event.text.text); return {.input = true};
        case SDL_WINDOWEVENT: return Window(event.window, engine);
        case SDL_DROPFILE: {
            // The path copies the name, so SDL's string, which the receiver must free, can go
            // before the engine is called. A null name becomes an empty path.
            const std::filesystem::path file(event.drop.file ? event.drop.file : "");
            SDL_free(event.drop.file);
            engine.InjectFileDrop(file);
            return {.redraw = true, .input = true};
        }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return {.redraw = true, .texturesLost = true};
        default: return {};
    }
}

SdlInput::Result SdlInput::Key(const SDL_KeyboardEvent& event, Engine& engine) {
    const SDL_Scancode key = event.keysym.scancode;
    // SDL sends no text event for these two keys, so they are passed on as control characters.
    // This comes before the repeat check, so holding Backspace keeps deleting.
    if (key == SDL_SCANCODE_BACKSPACE || key == SDL_SCANCODE_RETURN) {
        engine.InjectText(key == SDL_SCANCODE_BACKSPACE ? "\b" : "\n");
        return {.input = true};
    }
    // A held Esc or back key counts once; its repeats are dropped.
    if (event.repeat || (key != SDL_SCANCODE_ESCAPE && key != SDL_SCANCODE_AC_BACK)) return {};
    engine.InjectBackKey();
    return {.input = true};
}

SdlInput::Result SdlInput::Mouse(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_MOUSEMOTION) {
        // Hovering without the button down is not pointer input.
        if (!held_) return {};
        engine.InjectPointerMove(window_.PointsToPixels({float(event.motion.x), float(event.motion.y)}));
        return {.input = true};
    }
    if (event.button.button != SDL_BUTTON_LEFT) return {};
    // SDL reports window points; on a display with two pixels per point, (100, 50) becomes (200,
    // 100).
    const Vec2 at = window_.PointsToPixels({float(event.button.x), float(event.button.y)});
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        held_ = true;
        engine.InjectPointerDown(at);
        return {.input = true};
    }
    // A release whose press was not seen here is dropped, so the engine gets no unmatched pointer
    // up.
    if (!held_) return {};
    held_ = false;
    engine.InjectPointerUp(at);
    return {.input = true};
}

SdlInput::Result SdlInput::Window(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.InjectFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            return {.redraw = true, .input = true};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: return {.redraw = true};
        default: return {};
    }
}

}  // namespace ryn
