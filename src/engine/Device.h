// Calls the game makes to the device it runs on, behind an interface so each platform brings its own:
// the SDL backend implements them on the desktop; HeadlessDevice records them for tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ryn {

class Device {
public:
    virtual ~Device() = default;

    virtual void OpenURL(const std::string& url) = 0;
    // Hands an image file to the system to share or show; `text` accompanies it where supported.
    virtual void ShareImage(const std::filesystem::path& image, const std::string& text) = 0;
    // Preferred system language as a lower-case code ("en", "ko"), "en" when unknown.
    virtual std::string SystemLanguage() const = 0;
    // The exit dialog's way out, the platform's choice: the desktop ends the program the way closing
    // its window does; a phone sends the game to the background instead (the process keeps running).
    virtual void LeaveGame() = 0;
    virtual bool NetworkReachable() const = 0;
};

class HeadlessDevice final : public Device {
public:
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    void ShareImage(const std::filesystem::path& image, const std::string& text) override {
        sharedImages.push_back(image);
        sharedTexts.push_back(text);
    }
    std::string SystemLanguage() const override { return language; }
    void LeaveGame() override { ++leaveRequests; }
    bool NetworkReachable() const override { return online; }

    std::vector<std::string> openedUrls;
    std::vector<std::filesystem::path> sharedImages;
    std::vector<std::string> sharedTexts;
    std::string language = "en";
    int leaveRequests = 0;
    bool online = true;
};

}  // namespace ryn
