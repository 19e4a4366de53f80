// The string tables: shipped-table loading, language matching, the start language and the kept
// choice, lookups with fallback and placeholders, and texts following a switch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/HeadlessHarness.h"
#include "engine/Localization.h"
#include "engine/Text.h"

namespace ryn {
namespace {

// Checks the string tables through a headless engine, fed either from the checked-in test assets
// or from a folder the test writes itself. Results are read back through Localization, through
// Text components and from the harness's log lines, some of them matched word for word, so
// rewording a message can break a test. Table files, the device language and a kept choice are put
// in place before GetEngine() is first called, because the start language is expected to reflect
// them.
HarnessOptions WithTables(std::filesystem::path dataFolder = {}) {
    HarnessOptions options;
    options.assetRoot = std::filesystem::path(RYN_TEST_DATA_DIR) / "assets";
    options.dataFolder = std::move(dataFolder);
    return options;
}

// An asset folder holding only string tables, written for one test and removed after it.
class WrittenTables {
public:
    WrittenTables() {
        std::filesystem::create_directories(root_ / "i18n");
        Write("en", R"({"Settings": "Settings"})");
        Write("ko", R"({"Settings": "설정"})");
    }
    ~WrittenTables() { std::filesystem::remove_all(root_); }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed before Write returns and a
        // harness built next reads it whole. Writing a name again replaces the earlier table.
        std::ofstream(root_ / "i18n" / (name + ".json")) << text;
    }
    HarnessOptions Options() const {
        HarnessOptions options;
        options.assetRoot = root_;
        return options;
    }

private:
    // The process id keeps test processes running side by side apart. Inside one process each
    // instance gets the same path, so two must not be alive together: the first one destroyed
    // would take the other's files.
    std::filesystem::path root_ = std::filesystem::temp_directory_path() / ("ryn-tables-" + std::to_string(::getpid()));
};

// Each case puts one bad entry behind a good English one, hence "entry 2" in the messages, which
// count from 1. A Korean table is on disk and the device asks for Korean, so ending up in English
// shows that the entry itself was left out.
TEST(Localization, AnIndexEntryWithAFieldOfTheWrongTypeIsLeftOutAndTheGameRunsInEnglish) {
    const struct {
        const char* entry;
        const char* logged;
    } cases[] = {
        {R"({"code": "ko", "name": "한국어", "enabled": null})", R"(entry 2 ("ko"): "enabled" is not true or false)"},
        {R"({"code": "ko", "name": "한국어", "enabled": "yes"})", R"(entry 2 ("ko"): "enabled" is not true or false)"},
        {R"({"code": "ko", "name": 7})", R"(entry 2 ("ko"): "name" is not text)"},
        {R"({"code": "ko", "name": ["한국어"]})", R"(entry 2 ("ko"): "name" is not text)"},
        {R"({"code": 3, "name": "한국어"})", R"(entry 2 has no "code" text)"},
        {R"({"code": "", "name": "한국어"})", R"(entry 2 has no "code" text)"},
        {R"({"code": "kor-0123456789-0123456789-0123456789"})", R"(entry 2 has no "code" text)"},
        {R"("ko")", "entry 2 is not an object"},
    };
    for (const auto& c : cases) {
        // Built before the harness, so that it is destroyed after it and the folder lasts as long
        // as the engine that reads from it.
        WrittenTables tables;
        tables.Write("languages",
                     std::string(R"({"languages": [{"code": "en", "name": "English"}, )") + c.entry + "]}");
        HeadlessHarness h(tables.Options());
        h.Device().language = "ko";
        Localization& loc = h.GetEngine().GetLocalization();
        EXPECT_EQ(loc.Language(), "en") << c.entry;
        EXPECT_EQ(loc.Get("Settings"), "Settings") << c.entry;
        EXPECT_EQ(loc.Languages().size(), 1u) << c.entry;
        EXPECT_TRUE(h.Logged(std::string("i18n/languages.json: ") + c.logged)) << c.entry;
    }
}

TEST(Localization, ATextOverTheLengthBoundIsLeftOutAndReadsAsMissing) {
    WrittenTables tables;
    tables.Write("languages", R"({"languages": [{"code": "en"}, {"code": "ko"}]})");
    const std::string longest(Localization::kMaxTextBytes, 'x');
    // The y after the first copy makes "Settings" one byte longer than the bound, 2049 against
    // 2048, while "Close" has exactly 2048. "Count" is a number, which is left out without costing
    // the table its other texts.
    tables.Write("ko", R"({"Settings": ")" + longest + R"(y", "Close": ")" + longest + R"(", "Count": 3})");
    HeadlessHarness h(tables.Options());
    Localization& loc = h.GetEngine().GetLocalization();
    ASSERT_TRUE(loc.SetLanguage("ko"));
    EXPECT_EQ(loc.Get("Settings"), "Settings") << "the English text stands in";
    EXPECT_EQ(loc.Get("Close"), longest) << "a text of exactly the bound is kept";
    EXPECT_TRUE(h.Logged(R"(i18n/ko.json: longer than 2048 bytes, left out: "Settings")"));
    EXPECT_TRUE(h.Logged(R"(i18n/ko.json: not text, left out: "Count")"));
}

TEST(Localization, LooksUpTheCurrentLanguageThenEnglishThenThePlainString) {
    HeadlessHarness h(WithTables());
    Localization& loc = h.GetEngine().GetLocalization();
    Text& title = h.GetEngine().CreateUIObject("title").AddComponent<Text>();
    // The plain string goes in first because SetText drops the key, as the last check of this test
    // shows. In the other order the title would have no key to look up.
    title.SetText("fallback");
    title.SetLocalizationKey("Settings");
    EXPECT_EQ(title.GetText(), "Settings");
    ASSERT_TRUE(loc.SetLanguage("ko"));
    EXPECT_EQ(title.GetText(), "설정") << "a keyed text follows the switch without being touched";
    title.SetLocalizationKey("Instruction1");
    EXPECT_EQ(title.GetText(), "Draw every line") << "a key Korean lacks reads in English";
    title.SetLocalizationKey("Missing");
    EXPECT_EQ(title.GetText(), "fallback");
    title.SetText("1-1");
    EXPECT_TRUE(title.LocalizationKey().empty());
}

TEST(Localization, AMissingKeyIsLoggedOnceAndBrokenTablesAreRefused) {
    HeadlessHarness h(WithTables());
    Localization& loc = h.GetEngine().GetLocalization();
    // Get gives an empty result for a key that no table has. Asking twice sets up the count below,
    // where the second miss must add no line.
    EXPECT_FALSE(loc.Get("NoSuchKey"));
    EXPECT_FALSE(loc.Get("NoSuchKey"));
    int lines = 0;
    for (const std::string& line : h.LogLines()) lines += line.find("NoSuchKey") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(h.Logged("i18n/de.json is missing")) << "a language of the index without its table";

    EXPECT_FALSE(loc.LoadJson("it", "[1, 2]", &h.GetEngine().GetLog()));
    EXPECT_FALSE(loc.HasLanguage("it"));
    // Loading into a language that has a table adds to it: "LevelOf" and "Settings" come from the
    // shipped file, "Close" from this text. "Count" is dropped with a log line, yet the load still
    // succeeds. Keys are expected in sorted order.
    ASSERT_TRUE(loc.LoadJson("ko", R"({"Count": 3, "Close": "닫기"})", &h.GetEngine().GetLog()));
    EXPECT_TRUE(h.Logged("not text"));
    EXPECT_EQ(loc.Keys("ko"), (std::vector<std::string>{"Close", "LevelOf", "Settings"}));
}

TEST(Localization, FindsEnabledLanguagesWithOrWithoutTheRegionPart) {
    HeadlessHarness h(WithTables());
    Localization& loc = h.GetEngine().GetLocalization();
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"ko", true},     {"ko-KR", true}, {"KO_kr", true}, {"en-US", true}, {"fr", false},  // disabled in the index
        {"fr-FR", false}, {"de", false},  // listed, but its table is missing
        {"ja", false},    {"", false},     {"k", false},
    };
    // Letter case and the choice of - or _ do not matter, and ko-KR falls back to ko. A bare
    // prefix such as "k" does not match.
    for (const auto& c : cases) EXPECT_EQ(loc.HasLanguage(c.name), c.found) << c.name;

    std::vector<std::string> offered;
    for (const LanguageInfo& info : loc.Languages()) offered.push_back(info.code + "=" + info.displayName);
    EXPECT_EQ(offered, (std::vector<std::string>{"en=English", "ko=한국어"}));

    loc.SetEnabled("fr", true);
    EXPECT_TRUE(loc.HasLanguage("fr-FR"));
}

TEST(Localization, SwitchingToAnUnknownLanguageChangesNothing) {
    HeadlessHarness h(WithTables());
    Localization& loc = h.GetEngine().GetLocalization();
    ASSERT_TRUE(loc.SetLanguage("ko_KR"));
    EXPECT_EQ(loc.Language(), "ko");
    // A refused switch must leave the revision alone too, so anything comparing revisions sees no
    // change. The kept choice also stays, and it holds the matched code "ko", not the "ko_KR" that
    // was asked for.
    const std::uint64_t revision = loc.Revision();
    EXPECT_FALSE(loc.SetLanguage("fr"));
    EXPECT_FALSE(loc.SetLanguage("xx"));
    EXPECT_EQ(loc.Language(), "ko");
    EXPECT_EQ(loc.Revision(), revision);
    EXPECT_EQ(h.Store().Get(Localization::kChoiceKey), "ko");
}

TEST(Localization, StartsInTheKeptChoiceElseTheDeviceLanguageElseEnglish) {
    const struct {
        const char* kept;  // nullptr: no choice stored
        const char* device;
        const char* expected;
    } cases[] = {
        {nullptr, "en", "en"}, {nullptr, "ko-KR", "ko"}, {nullptr, "fr", "en"}, {nullptr, "ja", "en"},
        {"ko", "en", "ko"},    {"en", "ko", "en"},       {"fr", "ko", "ko"},  // a kept language since disabled falls
                                                                              // through to the device's
    };
    for (const auto& c : cases) {
        HeadlessHarness h(WithTables());
        // Without a kept choice nothing is written at all, which tests an absent key rather than
        // an empty one.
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
    // The choice must reach the data folder before the second harness opens it. The first harness
    // stays in scope until the end of the test, so it is not torn down while its temporary folder
    // is being read.
    before.Store().Flush();

    HeadlessHarness after(WithTables(before.DataFolder()));
    EXPECT_EQ(after.GetEngine().GetLocalization().Language(), "ko");
}

TEST(Localization, PlaceholdersTakeTheirArgumentsInEveryLanguage) {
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
    // The index picks the argument, so a translation may reorder them: {1} is "140" and {0} is
    // "3". Whatever is not a complete placeholder with an existing argument stays as written, such
    // as {2} with a single argument or an unclosed {0.
    for (const auto& c : cases) EXPECT_EQ(Localization::Fill(c.pattern, c.args), c.expected) << c.pattern;

    HeadlessHarness h(WithTables());
    Text& label = h.GetEngine().CreateUIObject("label").AddComponent<Text>();
    label.SetLocalizationKey("LevelOf", {"3", "140"});
    EXPECT_EQ(label.GetText(), "Level 3 of 140");
    // Nothing is set on the label again: it must keep its arguments beside the key and fill the
    // Korean pattern with them.
    h.GetEngine().GetLocalization().SetLanguage("ko");
    EXPECT_EQ(label.GetText(), "140개 중 3번째 레벨");
}

}  // namespace
}  // namespace ryn
