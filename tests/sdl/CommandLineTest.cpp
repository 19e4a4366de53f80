// The `ryn` command line: every option, both spellings of a value, and the mistakes it refuses.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace ryn {
namespace {

// Runs argument lists through the parser and checks both the fields it fills and the text it gives
// on refusal. A good list yields a filled optional, while a refused one yields an empty optional
// and a message in the error string. The early tests cover the fields, defaults and refusals, and
// the later ones pin numeric bounds, touch strokes, dates and the usage text. Several compare only
// a fragment of the message, so its other wording can change freely.
std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error = nullptr) {
    // Receives the message when the caller passes no string, since the parser always needs one to
    // write to.
    std::string ignored;
    return CommandLine::Parse(args, error ? *error : ignored);
}

TEST(CommandLineTest, ReadsEveryOption) {
    const auto line =
        Parse({"--data",     "/tmp/d",  "--assets=/a", "--scene",  "Main",      "--play",  "2-15", "--screenshot",
               "s.png",      "--after", "2.5",         "--settle", "1.5",       "--width", "720",  "--height=1280",
               "--language", "ko",      "--cloud",     "/tmp/c",   "--sign-in", "fail"});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->dataFolder, "/tmp/d");
    EXPECT_EQ(line->assetFolder, "/a");
    EXPECT_EQ(line->scene, "Main");
    // "2-15" is cut at the dash into world 2 and level 15.
    EXPECT_EQ(line->world, 2);
    EXPECT_EQ(line->level, 15);
    EXPECT_EQ(line->screenshot, "s.png");
    EXPECT_DOUBLE_EQ(line->screenshotAfter, 2.5);
    EXPECT_DOUBLE_EQ(line->settleAfterTouches, 1.5);
    EXPECT_EQ(line->width, 720);
    EXPECT_EQ(line->height, 1280);
    EXPECT_EQ(line->language, "ko");
    EXPECT_EQ(line->cloudFolder, "/tmp/c");
    // "fail" turns the flag on, while the refusal test shows that "maybe" is an error and not a
    // silent false.
    EXPECT_TRUE(line->signInFails);
    EXPECT_FALSE(line->help);
}

TEST(CommandLineTest, DefaultsToAPortraitWindowAndTheFirstScene) {
    const auto line = Parse({});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->width, 540);
    EXPECT_EQ(line->height, 960);
    EXPECT_TRUE(line->scene.empty());
    EXPECT_TRUE(line->screenshot.empty());
    EXPECT_TRUE(Parse({"-h"})->help);
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    // The list mixes unknown names, missing or empty values, half a level, world 0, numbers under
    // their minimum and numbers with trailing text such as "960px".
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},       {"--data"},       {"--play", "2"},    {"--play", "0-3"},
        {"--play", "a-b"},      {"--width", "x"}, {"--width", "10"},  {"--after", "-1"},
        {"--after", "soon"},    {"--scene="},     {"--settle", "-2"}, {"--height", "960px"},
        {"--sign-in", "maybe"}, {"--cloud="},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(Parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// Times a run can wait out and pictures that fit, up to the stated bounds and not past them.
TEST(CommandLineTest, TimesAndSizesStayWithinTheirStatedBounds) {
    // Both ends are inclusive: 0 and 600 seconds, 64 and 8192 pixels. "-0" passes because negative
    // zero is not below zero.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--after", "600", "--settle", "0", "--width", "8192", "--height", "64"},
                                               {"--after=-0", "--settle=600"}}) {
        EXPECT_TRUE(Parse(args)) << args[0] << " " << args[1];
    }
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The first entry pins nearly the whole message, with option, value and range. NaN needs its
    // own entry because it compares false with both bounds, so a check for too small or too large
    // alone would let it through.
    const Case bad[] = {
        {{"--after", "1e300"}, "bad value for --after: '1e300' (it takes seconds of game time, 0 to 600)"},
        {{"--after", "600.5"}, "0 to 600"},
        {{"--settle", "inf"}, "0 to 600"},
        {{"--settle=nan"}, "0 to 600"},
        {{"--after", "-inf"}, "0 to 600"},
        {{"--width", "8193"}, "pixels, 64 to 8192"},
        {{"--height=100000"}, "pixels, 64 to 8192"},
    };
    for (const Case& c : bad) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// Each "|" lifts the finger and presses again; every stroke has at least one point.
TEST(CommandLineTest, TouchesAreStrokesApartByBars) {
    // A semicolon separates points within a stroke, so this gives one stroke of one point and one
    // of two.
    const auto line = Parse({"--touch", "10,20|30,40;50,60"});
    ASSERT_TRUE(line);
    ASSERT_EQ(line->touches.size(), 2u);
    EXPECT_EQ(line->touches[0], (std::vector<Vec2>{{10, 20}}));
    EXPECT_EQ(line->touches[1], (std::vector<Vec2>{{30, 40}, {50, 60}}));
    // An empty stroke is refused at the end, the start and the middle. So are a point without its
    // y and a semicolon with no point after it.
    for (const char* bad : {"10,20|", "|10,20", "10,20||30,40", "10,20|30", "10,20;|30,40"}) {
        std::string error;
        EXPECT_FALSE(Parse({"--touch", bad}, &error)) << bad;
        EXPECT_NE(error.find("strokes apart by |"), std::string::npos) << error;
    }
}

// The day the game believes it is: a real calendar date written YYYY-MM-DD, nothing else.
TEST(CommandLineTest, ReadsADateAndRefusesAnyOtherText) {
    // 2028 is a leap year and 2027 is not, so 29 February is accepted here and refused below.
    const auto leap = Parse({"--date", "2028-02-29"});
    ASSERT_TRUE(leap && leap->date);
    EXPECT_EQ(daily::DayText(*leap->date), "2028-02-29");
    EXPECT_FALSE(Parse({})->date);
    // Besides impossible days and months, this covers missing zero padding, a short year, slashes,
    // a word and a trailing character.
    for (const char* bad :
         {"2027-02-29", "2027-13-01", "2027-1-05", "27-01-05", "2027/01/05", "today", "2027-01-05x"}) {
        std::string error;
        EXPECT_FALSE(Parse({"--date", bad}, &error)) << bad;
        EXPECT_NE(error.find("YYYY-MM-DD"), std::string::npos) << error;
    }
}

TEST(CommandLineTest, UsageListsEveryOption) {
    const std::string usage = CommandLine::Usage();
    // Kept by hand: a new option is checked only once it is added here.
    for (const char* option : {"--data", "--assets", "--scene", "--play", "--screenshot", "--after", "--touch",
                               "--settle", "--width", "--height", "--language", "--cloud", "--sign-in", "--date", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace ryn
