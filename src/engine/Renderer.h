// Turns a frame's draw list into pixels: on screen (the desktop window) or into an image file.
#pragma once

#include <filesystem>

#include "engine/DrawList.h"

namespace ryn {

class Renderer {
public:
    virtual ~Renderer() = default;

    // Shows the frame (a window backend presents it; an offscreen one keeps it as its image).
    virtual void Present(const DrawList& frame) = 0;
    // Draws the frame and writes it as a PNG. Returns false (and logs) when the file cannot be written.
    virtual bool SaveFrame(const DrawList& frame, const std::filesystem::path& png) = 0;
    // Size of the drawing surface in pixels.
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
};

}  // namespace ryn
