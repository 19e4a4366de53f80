// Device calls on the desktop through SDL: links open in the system browser, a shared image opens in
// the system viewer, the language comes from the preferred locales, leaving the game ends the program.
#pragma once

#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/Device.h"

namespace ryn {

class Log;

class SdlDevice final : public Device {
public:
    // `window` may be null (headless): then LeaveGame does nothing.
    SdlDevice(SDL_Window* window, const Log& log) : window_(window), log_(log) {}

    void OpenURL(const std::string& url) override;
    void ShareImage(const std::filesystem::path& image, const std::string& text) override;
    std::string SystemLanguage() const override;
    // Posts the same quit event as closing the window, so the program ends through the one way out.
    void LeaveGame() override;
    bool NetworkReachable() const override;

    // Whether the game left through LeaveGame (not by its window being closed).
    bool LeaveAsked() const { return leaveAsked_; }

    // "file://" URL of a path, made absolute, with reserved characters percent-encoded.
    static std::string FileUrl(const std::filesystem::path& file);
    // The language part of a locale name as a lower-case code ("ko_KR.UTF-8" -> "ko"), "" when none.
    static std::string LanguageCode(const std::string& locale);

private:
    SDL_Window* window_;
    const Log& log_;
    bool leaveAsked_ = false;
};

}  // namespace ryn
