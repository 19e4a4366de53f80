// The desktop window: resizable, drawn at the display's full pixel density.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlLibraries.h"

namespace ryn {

class AssetSource;
class Log;

class SdlWindow final {
public:
    SdlWindow(const std::string& title, int width, int height, const Log& log);

    bool Ok() const { return window_ != nullptr; }
    SDL_Window* Get() const { return window_.get(); }
    std::string VideoDriver() const;
    // Shows the PNG asset `name` as the window's icon. A missing or unreadable image is logged and
    // the window keeps the system's icon; returns whether the image was set.
    bool SetIcon(const AssetSource& assets, std::string_view name, const Log& log);
    // SDL found no display and fell back to a driver that shows nothing.
    bool Invisible() const;

    // Window coordinates (points, as input events give them) to drawable pixels.
    Vec2 PointsToPixels(Vec2 points) const;

private:
    SdlLibraries libraries_;
    WindowPtr window_;
};

}  // namespace ryn
