// Desktop device calls that can run without side effects: language, file links, sharing a missing file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/SdlDevice.h"

namespace ryn {
namespace {

// Exercises SdlDevice without a window: the static LanguageCode and FileUrl directly, the rest on
// a device built with a null window. The language test changes LANG and LANGUAGE for the whole
// process and does not put them back, so a later test in the same run finds LANG as C and LANGUAGE
// unset.
TEST(SdlDeviceTest, LanguageCodeIsTheLowerCaseLanguagePart) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "ko"}, {"en-US", "en"}, {"DE", "de"},    {"fil_PH", "fil"}, {"C", ""},
        {"POSIX", ""},         {"", ""},        {"C.UTF-8", ""},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(SdlDevice::LanguageCode(locale), code) << locale;
}

TEST(SdlDeviceTest, SystemLanguageFollowsTheEnvironmentAndFallsBackToEnglish) {
    Log log([](LogLevel, std::string_view) {});
    SdlDevice device(nullptr, log);
    // A value inherited from the shell could otherwise answer in place of LANG.
    unsetenv("LANGUAGE");
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(device.SystemLanguage(), "ko");
    setenv("LANG", "C", 1);
    setenv("LANGUAGE", "fr", 1);
    EXPECT_EQ(device.SystemLanguage(), "fr") << "a locale naming no language is skipped";
    unsetenv("LANGUAGE");
    EXPECT_EQ(device.SystemLanguage(), "en");
}

TEST(SdlDeviceTest, FileUrlIsAbsoluteAndEscaped) {
    EXPECT_EQ(SdlDevice::FileUrl("/tmp/a b/shot#1.png"), "file:///tmp/a%20b/shot%231.png");
    // The letter is three bytes in UTF-8, ED 95 9C, and each is escaped by itself.
    EXPECT_EQ(SdlDevice::FileUrl("/tmp/한"), "file:///tmp/%ED%95%9C");
    const std::string relative = SdlDevice::FileUrl("shot.png");
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(relative.rfind("file:///", 0), 0u) << relative;
}

TEST(SdlDeviceTest, SharingAMissingImageOnlyLogs) {
    std::vector<std::string> lines;
    Log log([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    SdlDevice device(nullptr, log);
    device.ShareImage("/nonexistent/ryn/shot.png", "look");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("shot.png"), std::string::npos);
    device.LeaveGame();  // no window: no program to end, nothing breaks
    EXPECT_FALSE(device.LeaveAsked());
}

}  // namespace
}  // namespace ryn
