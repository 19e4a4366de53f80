// Draws frames into the window: a hardware SDL renderer with vsync when there is one, else SDL's
// software renderer on the window surface.
#pragma once

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FramePainter.h"
#include "engine/sdl/SdlHandles.h"

namespace ryn {

class AssetSource;
class Log;

class WindowRenderer final : public Renderer {
public:
    // Fonts and sprites come from `assets`. `softwareKnown`: an earlier run found OpenGL on the CPU
    // here, so the software renderer is made at once instead of trying OpenGL first (which costs a
    // start a good part of a second).
    WindowRenderer(SDL_Window* window, const Log& log, const AssetSource& assets, bool softwareKnown = false);

    void Present(const DrawList& frame) override;
    bool SaveFrame(const DrawList& frame, const std::filesystem::path& png) override;
    int PixelWidth() const override;
    int PixelHeight() const override;

    // Opens the fonts' faces now rather than at the first text (see FontLibrary::OpenFaces).
    void OpenFonts() { fonts_.OpenFaces(); }
    bool Ok() const { return renderer_ != nullptr; }
    // This run tried OpenGL and found it on the CPU.
    bool FoundOpenGlOnTheCpu() const { return foundGlOnCpu_; }
    // The display lost what was shown (exposed, resized): the next frame is drawn and shown whole.
    void ForgetScreen();
    // After the renderer lost its textures (a device reset): every cached one is made again.
    void DropTextures();
    // Whether a saved picture was drawn over the window's frame since the last Present (the window
    // must then be drawn again even if the game's frame did not change); reading clears it.
    bool TakeOverdrawn() { return std::exchange(overdrawn_, false); }
    // The pixels the last Present changed (the whole window with a hardware renderer, which redraws it all).
    long long ChangedPixels() const;

private:
    void Draw(const DrawList& frame);

    SDL_Window* window_;
    const Log& log_;
    const AssetSource& assets_;
    FontLibrary fonts_;
    RendererPtr renderer_;
    std::unique_ptr<FramePainter> painter_;
    bool software_ = false;
    bool overdrawn_ = false;
    bool foundGlOnCpu_ = false;
};

}  // namespace ryn
