// SdlDevice: links, shared images, the system language, leaving and reachability through SDL.
#include "engine/sdl/SdlDevice.h"

#include <cctype>
#include <cstdio>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <ifaddrs.h>
#include <net/if.h>
#endif

#include "engine/Log.h"

namespace ryn {

void SdlDevice::OpenURL(const std::string& url) {
    if (url.empty()) return;
    if (SDL_OpenURL(url.c_str()) != 0) log_.Warning(std::string("cannot open a link: ") + SDL_GetError());
}

// The desktop has no share sheet: the image is shown in the system viewer, which can pass it on.
void SdlDevice::ShareImage(const std::filesystem::path& image, const std::string&) {
    std::error_code ec;
    if (!std::filesystem::exists(image, ec)) {
        log_.Warning("nothing to share: " + image.string() + " does not exist");
        return;
    }
    OpenURL(FileUrl(image));
}

std::string SdlDevice::FileUrl(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    std::string url = "file://";
    for (unsigned char c : absolute.generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    return url;
}

std::string SdlDevice::LanguageCode(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" name no language.
    return code.size() == 2 || code.size() == 3 ? code : std::string();
}

std::string SdlDevice::SystemLanguage() const {
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language && language.empty(); ++l) language = LanguageCode(l->language);
        SDL_free(locales);
    }
    return language.empty() ? "en" : language;
}

void SdlDevice::LeaveGame() {
    if (!window_) return;
    leaveAsked_ = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (SDL_PushEvent(&quit) < 0) log_.Warning(std::string("cannot post the quit event: ") + SDL_GetError());
}

// Best effort: some interface other than loopback is up and has an address. It cannot tell a captive
// portal from the internet, which is fine for deciding whether to try a service at all.
bool SdlDevice::NetworkReachable() const {
#if defined(__unix__) || defined(__APPLE__)
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // unknown: let the service call find out
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
#else
    return true;
#endif
}

}  // namespace ryn
