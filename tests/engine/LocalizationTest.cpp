// The string tables: shipped-table loading, language matching, the start language and the kept
// choice, lookups with fallback and placeholders, and texts following a switch.
#include <gtest/gtest.h>

#include "engine/HeadlessHarness.h"
#include "engine/Localization.h"
#include "engine/Text.h"

namespace ryn {
namespace {

// Points the harness at the test data's asset folder, so expectations rest on the tables kept
// there. The data folder stays empty unless a test passes one to share stored choices between two
// harnesses.
HarnessOptions WithTables(std::filesystem::path dataFolder = {}) {
    HarnessOptions options;
    options.assetRoot = std::filesystem::path(RYN_TEST_DATA_DIR) / "assets";
    options.dataFolder = std::move(dataFolder);
    return options;
}

TEST(Localization, LooksUpTheCurrentLanguageThenEnglishThenThePlainString) {
    HeadlessHarness h(WithTables());
    Localization& loc = h.GetEngine().GetLocalization();
    Text& title = h.GetEngine().CreateUIObject("title").AddComponent<Text>();
    // The plain string is set before the key because SetText drops a key, as the last check shows.
    // It stays behind the key and comes back when neither language has an entry.
    title.SetText("fallback");
    title.SetLocalizationKey("Settings");
    EXPECT_EQ(title.GetText(), "Settings");
    ASSERT_TRUE(loc.SetLanguage("ko"));
    EXPECT_EQ(title.GetText(), "설정") << "a keyed text follows the switch without being touched";
    title.SetLocalizationKey("Instruction1");
    EXPECT_EQ(title.GetText(), "Draw every line") << "a key Korean lacks reads in English";
    title.SetLocalizationKey("Missing");
    EXPECT_EQ(title.GetText(), "fallback");
    // Setting plain text takes the text out of localization, so a later language switch has no key
    // with which to replace "1-1".
    title.SetText("1-1");
    EXPECT_TRUE(title.LocalizationKey().empty());
}

TEST(Localization, AMissingKeyIsLoggedOnceAndBrokenTablesAreRefused) {
    HeadlessHarness h(WithTables());
    Localization& loc = h.GetEngine().GetLocalization();
    EXPECT_FALSE(loc.Get("NoSuchKey"));
    EXPECT_FALSE(loc.Get("NoSuchKey"));
    int lines = 0;
    // The comparison adds 0 or 1 per log line, so the sum is the number of lines that name the
    // key. Two failed lookups must leave a sum of 1.
    for (const std::string& line : h.LogLines()) lines += line.find("NoSuchKey") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(h.Logged("i18n/de.json is missing")) << "a language of the index without its table";

    // The top level has to be an object of keys. An array is refused, and the refusal must not
    // leave "it" behind as a known language with an empty table.
    EXPECT_FALSE(loc.LoadJson("it", "[1, 2]", &h.GetEngine().GetLog()));
    EXPECT_FALSE(loc.HasLanguage("it"));
    // One bad entry does not sink the table: the number under Count is skipped with a log line,
    // while Close is taken and the load succeeds.
    ASSERT_TRUE(loc.LoadJson("ko", R"({"Count": 3, "Close": "닫기"})", &h.GetEngine().GetLog()));
    EXPECT_TRUE(h.Logged("not text"));
    // Loading merges into the existing Korean table. LevelOf and Settings are absent from the JSON
    // above yet remain, and the skipped Count does not appear.
    EXPECT_EQ(loc.Keys("ko"), (std::vector<std::string>{"Close", "LevelOf", "Settings"}));
}

TEST(Localization, FindsEnabledLanguagesWithOrWithoutTheRegionPart) {
    HeadlessHarness h(WithTables());
    Localization& loc = h.GetEngine().GetLocalization();
    // Matching ignores case and accepts either "-" or "_" before the region, so "KO_kr" finds ko.
    // It is not a prefix match: "k" and the empty name find nothing.
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"ko", true},     {"ko-KR", true}, {"KO_kr", true}, {"en-US", true},
        {"fr", false},    // disabled in the index
        {"fr-FR", false}, {"de", false},   // listed, but its table is missing
        {"ja", false},    {"", false},     {"k", false},
    };
    for (const auto& c : cases) EXPECT_EQ(loc.HasLanguage(c.name), c.found) << c.name;

    // Joining code and display name lets one comparison check content and order together. The
    // disabled fr and the de without a table must both be left out of what a player is offered.
    std::vector<std::string> offered;
    for (const LanguageInfo& info : loc.Languages()) offered.push_back(info.code + "=" + info.displayName);
    EXPECT_EQ(offered, (std::vector<std::string>{"en=English", "ko=한국어"}));

    // Enabling is enough to make fr available, region form included, so the disabled flag was the
    // one thing holding it back.
    loc.SetEnabled("fr", true);
    EXPECT_TRUE(loc.HasLanguage("fr-FR"));
}

TEST(Localization, SwitchingToAnUnknownLanguageChangesNothing) {
    HeadlessHarness h(WithTables());
    Localization& loc = h.GetEngine().GetLocalization();
    ASSERT_TRUE(loc.SetLanguage("ko_KR"));
    EXPECT_EQ(loc.Language(), "ko");
    // Taken after the successful switch, so the comparison below covers just the two refused ones.
    // A refusal must leave the revision alone as well as the language.
    const std::uint64_t revision = loc.Revision();
    EXPECT_FALSE(loc.SetLanguage("fr"));
    EXPECT_FALSE(loc.SetLanguage("xx"));
    EXPECT_EQ(loc.Language(), "ko");
    EXPECT_EQ(loc.Revision(), revision);
    // The store keeps the matched code "ko", not the "ko_KR" that was passed in, and the refused
    // switches do not overwrite it.
    EXPECT_EQ(h.Store().Get(Localization::kChoiceKey), "ko");
}

TEST(Localization, StartsInTheKeptChoiceElseTheDeviceLanguageElseEnglish) {
    const struct {
        const char* kept;  // nullptr: no choice stored
        const char* device;
        const char* expected;
    } cases[] = {
        {nullptr, "en", "en"}, {nullptr, "ko-KR", "ko"}, {nullptr, "fr", "en"},
        {nullptr, "ja", "en"}, {"ko", "en", "ko"},       {"en", "ko", "en"},
        {"fr", "ko", "ko"},  // a kept language since disabled falls through to the device's
    };
    // Each case gets its own harness, so a choice stored by one row cannot decide the start
    // language of the next.
    for (const auto& c : cases) {
        HeadlessHarness h(WithTables());
        // Both inputs go in before the engine is first asked for its language, since the start
        // language is picked from them. A null kept value skips the store altogether, which
        // differs from storing an empty choice.
        if (c.kept) h.Store().Set(Localization::kChoiceKey, c.kept);
        h.Device().language = c.device;
        EXPECT_EQ(h.GetEngine().GetLocalization().Language(), c.expected)
            << "kept " << (c.kept ? c.kept : "-") << ", device " << c.device;
    }
}

TEST(Localization, TheChosenLanguageSurvivesARestart) {
    HarnessOptions first = WithTables();
    first.temporaryDataFolder = true;
    HeadlessHarness before(first);
    ASSERT_TRUE(before.GetEngine().GetLocalization().SetLanguage("ko"));
    // The first harness is still alive when the second one opens the same folder, so nothing
    // written at its shutdown could help. The flush puts the choice on disk in time.
    before.Store().Flush();

    HeadlessHarness after(WithTables(before.DataFolder()));
    EXPECT_EQ(after.GetEngine().GetLocalization().Language(), "ko");
}

TEST(Localization, PlaceholdersTakeTheirArgumentsInEveryLanguage) {
    // The number in braces picks the argument, so a translation may reorder or repeat them. With
    // one argument {2} has no value and stays as written, as do {x}, {} and an unclosed brace.
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"Level {0} of {1}", {"3", "140"}, "Level 3 of 140"},
        {"{1}개 중 {0}번째", {"3", "140"}, "140개 중 3번째"},
        {"{0}{0}", {"a"}, "aa"},
        {"{2} stays", {"a"}, "{2} stays"},
        {"{x} {} { {0", {"a"}, "{x} {} { {0"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::Fill(c.pattern, c.args), c.expected) << c.pattern;

    HeadlessHarness h(WithTables());
    Text& label = h.GetEngine().CreateUIObject("label").AddComponent<Text>();
    label.SetLocalizationKey("LevelOf", {"3", "140"});
    EXPECT_EQ(label.GetText(), "Level 3 of 140");
    // The text keeps its arguments along with the key, so the switch fills the Korean pattern
    // again with 3 and 140, in that pattern's own order.
    h.GetEngine().GetLocalization().SetLanguage("ko");
    EXPECT_EQ(label.GetText(), "140개 중 3번째 레벨");
}

}  // namespace
}  // namespace ryn
