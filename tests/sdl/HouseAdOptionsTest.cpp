// The house-ad settings of the configuration: each field clamped into its range, and a field of
// another type logged by name and left at its default.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/LocalAds.h"
#include "engine/Log.h"

namespace ryn {
namespace {

// Each row's JSON becomes the houseAds section of a configuration; HouseAdOptions turns it into
// options, and the three fields and the collected log lines are compared with the row. A number
// out of range is clamped without a log line, while a value of another type costs exactly one line
// and leaves the default: 1 second of loading, 5 of video, banners filled.
TEST(HouseAdOptions, FieldsAreClampedAndAFieldOfAnotherTypeKeepsItsDefault) {
    // 4294967297 is 2^32 + 1, which cut to 32 bits would read as 1. The expected 120 shows that
    // the range is applied to the whole number, before it is narrowed.
    const struct {
        const char* section;
        double loadSeconds;
        int videoSeconds;
        bool fillBanners;
        const char* logged;  // nullptr: nothing logged
    } cases[] = {
        {R"({"loadSeconds": 0.5, "videoSeconds": 30, "fillBanners": false})", 0.5, 30, false, nullptr},
        {R"({"loadSeconds": 1e300, "videoSeconds": 4294967297})", 60, 120, true, nullptr},
        {R"({"loadSeconds": -1, "videoSeconds": -5})", 0, 1, true, nullptr},
        {R"({"videoSeconds": 2.5})", 1, 5, true, "houseAds.videoSeconds is not a whole number"},
        {R"({"loadSeconds": "2"})", 1, 5, true, "houseAds.loadSeconds is not a number"},
        {R"({"fillBanners": null})", 1, 5, true, "houseAds.fillBanners is not true or false"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        const Log log([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        const LocalAdOptions options =
            HouseAdOptions(nlohmann::json{{"houseAds", nlohmann::json::parse(c.section)}}, log);
        EXPECT_EQ(options.loadSeconds, c.loadSeconds) << c.section;
        EXPECT_EQ(options.videoSeconds, c.videoSeconds) << c.section;
        EXPECT_EQ(options.fillBanners, c.fillBanners) << c.section;
        if (c.logged) {
            ASSERT_EQ(lines.size(), 1u) << c.section;
            EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty()) << c.section;
        }
    }
}

}  // namespace
}  // namespace ryn
