// The bonus and request pop-ups through their builder: when each shows, what it pays, the day rule,
// the one-time flags, and the links they open.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "economy/MoreBonus.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "platform/AdService.h"
#include "platform/ScriptedAdProvider.h"
#include "scenes/BonusPopups.h"
#include "state/GameLinks.h"
#include "state/PopupTable.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"
#include "support/StoredBalance.h"
#include "support/TestServices.h"

namespace ryn::test {
namespace {

// Most tests here run in a small host scene made of the common frame and the pop-ups alone, so the
// builder is exercised without a menu around it. They write the state the pop-ups depend on
// (clock, stored preferences, level) before loading the scene, because what shows is settled as
// the scene starts. Taps and advanced time then play the user's part, and the outcome is read from
// panel positions, stored coins and flags, and the addresses opened. The last two tests load the
// main menu instead, to check that it carries the pop-ups with the configured pages and prepares
// its ads.
constexpr const char* kScene = "BonusPopupsHost";
const BonusLinks kLinks{"https://dev.example/more", "market://details?id=ryn", "social://page/ryn",
                        "https://social.example/ryn"};

class BonusPopupsTest : public SceneFixture {
protected:
    BonusPopupsTest() {
        harness_.GetEngine().RegisterScene(kScene, [](Engine& engine) {
            const SceneFrameObjects frame = SceneFrame::Build(engine);
            BonusPopups::Build(engine, *frame.canvas, *frame.theme, kLinks);
        });
        RunStartupSteps();
        StartedBefore();
        // Neither day bonus is due unless a test says so.
        SetDay(2024, 5, 1);
        // Today() reads the clock just set, so the date must come first. Both day marks then equal
        // the current day number, 122 for 1 May 2024, and a test makes a bonus due by moving the
        // date on.
        SecurePlayerPrefs::SetInt(RynData::dataLaunchDay, Today());
        SecurePlayerPrefs::SetInt(RynData::dataMoreBonusDay, Today());
        SetStoredBalance(10);
    }
    void SetDay(int year, int month, int day) { harness_.Clock().SetDate(year, month, day); }
    // The day number carries no year, so two dates in different years can be equal here.
    int Today() { return harness_.Clock().Now().dayOfYear; }
    void Open() {
        // A failed assertion leaves only this helper, not the calling test, which then goes on
        // with whatever scene is active.
        ASSERT_TRUE(harness_.LoadScene(kScene));
        harness_.RunFrames(2);
    }
    bool Shown(const char* panel, PopupId id) const {
        // Shown means resting exactly at the table's position for that pop-up. A panel still
        // sliding in or out counts as not shown, so tests advance time before asking.
        return harness_.Find(panel)->GetRectTransform()->anchoredPosition == PopupTable::Of(id).shown;
    }
    bool BadgeShown() const { return harness_.Find("MoreGamesButton")->FindChild("MoreGamesBadge")->ActiveSelf(); }
    static int Coins() { return SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0); }
    const std::vector<std::string>& Opened() { return harness_.Device().openedUrls; }
};

TEST_F(BonusPopupsTest, DailyBonusPaysOncePerDayNumber) {
    struct Case {
        const char* name;
        int storedYear, storedMonth, storedDay;  // the day last offered
        int year, month, day;                    // today
        bool pays;
    };
    // The rule is that the stored number differs from today's, not that it is smaller: 365 to 1
    // pays over New Year. The last row shows the price of leaving out the year: 1 March 2024 is 31
    // + 29 + 1 = 61 and 2 March 2025 is 31 + 28 + 2 = 61, so nothing is paid.
    const Case cases[] = {
        {"the next day", 2024, 5, 1, 2024, 5, 2, true},
        {"same day", 2024, 5, 1, 2024, 5, 1, false},
        {"31 December to 1 January", 2023, 12, 31, 2024, 1, 1, true},
        {"leap year's 31 December (366)", 2024, 12, 31, 2025, 1, 1, true},
        {"same day number a year later", 2024, 3, 1, 2025, 3, 2, false},  // both day 61
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDay(c.storedYear, c.storedMonth, c.storedDay);
        // The clock stands on the earlier date only for this line, so the mark is made by the same
        // day numbering the game reads.
        SecurePlayerPrefs::SetInt(RynData::dataLaunchDay, Today());
        SetDay(c.year, c.month, c.day);
        SetStoredBalance(10);
        Open();
        EXPECT_EQ(Shown("DailyBonus", PopupId::DailyBonus), c.pays);
        // Checked before any tap: the mark already holds today's number although nothing has been
        // collected yet.
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataLaunchDay, 0), Today()) << "the day is spent on showing";
        if (c.pays) {
            ASSERT_TRUE(harness_.Tap("DailyBonusOk"));
            harness_.Tap("DailyBonusOk");  // a second tap during the coin animation
            EXPECT_FALSE(harness_.Get<Button>("DailyBonusOk")->interactable);
            // Long enough for the coin animation to end and the panel to leave. Before that the
            // position check could still find it on its way.
            harness_.Advance(2.1);
            EXPECT_FALSE(Shown("DailyBonus", PopupId::DailyBonus));
            EXPECT_EQ(harness_.Get<Text>("DailyBonusBalance")->GetText(), "11") << "the counter follows the coin";
        }
        // 10 + 1, even though OK was tapped twice.
        EXPECT_EQ(Coins(), c.pays ? 11 : 10);
        Open();
        EXPECT_FALSE(Shown("DailyBonus", PopupId::DailyBonus)) << "no second chance that day";
    }
}

TEST_F(BonusPopupsTest, DailyBonusLeftUnansweredIsSpent) {
    SetDay(2024, 5, 2);
    Open();
    ASSERT_TRUE(Shown("DailyBonus", PopupId::DailyBonus));
    // Loading again without a tap stands for a player who left the panel open. The day was marked
    // at the first showing, so the coin is lost.
    Open();
    EXPECT_FALSE(Shown("DailyBonus", PopupId::DailyBonus));
    EXPECT_EQ(Coins(), 10);
}

// The opposite rule to the daily bonus: the day is marked by the OK tap, so an ignored panel is
// offered again the same day. The mark still holds day 122 while the clock says 123, which makes
// the bonus due.
TEST_F(BonusPopupsTest, MoreGamesBonusIsSpentOnlyWhenCollected) {
    SetDay(2024, 5, 2);
    SecurePlayerPrefs::SetInt(RynData::dataLaunchDay, Today());  // the daily bonus already taken
    Open();
    EXPECT_TRUE(BadgeShown());
    ASSERT_TRUE(harness_.Tap("MoreGamesButton"));
    ASSERT_FALSE(Opened().empty());
    EXPECT_EQ(Opened().back(), kLinks.developerPage);
    EXPECT_FALSE(BadgeShown());
    // The page opens with the tap itself, while the panel needs this time to reach its place.
    harness_.Advance(0.6);
    EXPECT_TRUE(Shown("MoreBonus", PopupId::MoreBonus));

    Open();  // the panel ignored, the scene started again the same day
    EXPECT_TRUE(BadgeShown());
    harness_.Tap("MoreGamesButton");
    harness_.Advance(0.6);
    ASSERT_TRUE(harness_.Tap("MoreBonusOk"));
    EXPECT_FALSE(Shown("MoreBonus", PopupId::MoreBonus));
    // This bonus is worth two coins: 10 + 2.
    EXPECT_EQ(Coins(), 12);

    Open();
    EXPECT_FALSE(BadgeShown());
    // Counted afresh because the earlier taps have already added pages to the list.
    const std::size_t pages = Opened().size();
    harness_.Tap("MoreGamesButton");
    harness_.Advance(0.6);
    EXPECT_EQ(Opened().size(), pages + 1) << "the page still opens";
    EXPECT_FALSE(Shown("MoreBonus", PopupId::MoreBonus));
    EXPECT_EQ(Coins(), 12);
}

TEST_F(BonusPopupsTest, APanelShownAfterAnotherPaidCountsFromTheNewBalance) {
    SetDay(2024, 5, 2);
    Open();
    ASSERT_TRUE(harness_.Tap("DailyBonusOk"));
    harness_.Advance(2.1);
    ASSERT_TRUE(harness_.Tap("MoreGamesButton"));
    harness_.Advance(0.6);
    ASSERT_TRUE(Shown("MoreBonus", PopupId::MoreBonus));
    // The panel was built while the balance was 10. Reading 11 before its own bonus is collected
    // shows that the text is taken from the balance when the panel appears.
    EXPECT_EQ(harness_.Get<Text>("MoreBonusBalance")->GetText(), "11");
}

TEST_F(BonusPopupsTest, OneTimeRequestsShowFromTheirThresholdAndSetTheirFlagWhenShown) {
    struct Case {
        const char* name;
        const char* panel;
        PopupId id;
        std::string_view flag;
        int level, launches, blockProgress;
        bool shows;
    };
    // Rows come in pairs on either side of a threshold, so an off-by-one comparison fails one of
    // them. Block mode has a third row: level 90 is past its threshold, and only the progress of 2
    // holds it back.
    const Case cases[] = {
        {"social page at 45", "FacebookReq", PopupId::FacebookReq, RynData::dataFBRequest, 45, 1, 1, false},
        {"social page at 46", "FacebookReq", PopupId::FacebookReq, RynData::dataFBRequest, 46, 1, 1, true},
        {"notification at 15", "NotiReq", PopupId::NotiReq, RynData::dataNotiRequest, 15, 1, 1, false},
        {"notification at 16", "NotiReq", PopupId::NotiReq, RynData::dataNotiRequest, 16, 1, 1, true},
        {"block mode at 85", "ZelReq", PopupId::ZelReq, RynData::dataZelRequest, 85, 1, 1, false},
        {"block mode at 86", "ZelReq", PopupId::ZelReq, RynData::dataZelRequest, 86, 1, 1, true},
        {"block mode once a block level is cleared", "ZelReq", PopupId::ZelReq, RynData::dataZelRequest, 90, 1, 2,
         false},
        {"review at 5 starts", "ReviewReq", PopupId::ReviewReq, RynData::dataReviewReq, 1, 5, 1, false},
        {"review at 6 starts", "ReviewReq", PopupId::ReviewReq, RynData::dataReviewReq, 1, 6, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only this request is still open to offer, so no other lies over it.
        for (auto flag :
             {RynData::dataFBRequest, RynData::dataNotiRequest, RynData::dataZelRequest, RynData::dataReviewReq}) {
            // A flag of 1 means already offered. The flags are compared by their text, since the
            // row holds its own as a string view.
            SecurePlayerPrefs::SetInt(flag, flag == c.flag ? 0 : 1);
        }
        // The level is a static value that outlives the scene, so each row sets it again, as it
        // does the two stored counts.
        RynData::Level = c.level;
        SecurePlayerPrefs::SetInt(RynData::dataNumLaunching, c.launches);
        SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, c.blockProgress);
        Open();
        EXPECT_EQ(Shown(c.panel, c.id), c.shows);
        // Read before Cancel is tapped, so it is the showing that sets the flag and not the
        // answer.
        EXPECT_EQ(SecurePlayerPrefs::GetInt(c.flag, 0), c.shows ? 1 : 0);
        if (!c.shows) continue;
        ASSERT_TRUE(harness_.Tap((std::string(c.panel) + "Cancel").c_str()));
        EXPECT_FALSE(Shown(c.panel, c.id));
        Open();
        EXPECT_FALSE(Shown(c.panel, c.id)) << "never again, even after Cancel";
    }
}

TEST_F(BonusPopupsTest, SocialPagePaysFiveOnTheTapAndFallsBackToTheBrowser) {
    // Both passes run in one test on the same device and preferences, so the flag, the balance and
    // the list of opened pages are put back first.
    for (bool appTakesIt : {true, false}) {
        SCOPED_TRACE(appTakesIt ? "the social app opens it" : "no app: the browser");
        SecurePlayerPrefs::SetInt(RynData::dataFBRequest, 0);
        SetStoredBalance(10);
        harness_.Device().openedUrls.clear();
        RynData::Level = 60;
        Open();
        ASSERT_TRUE(harness_.Tap("FacebookReqOk"));
        // This tap must pay nothing more: 10 + 5 stays 15.
        harness_.Tap("FacebookReqOk");
        EXPECT_EQ(Coins(), 15) << "paid on the tap, once";
        harness_.Advance(0.55);
        EXPECT_EQ(Opened(), std::vector<std::string>{kLinks.socialAppLink});
        // Losing focus is the only sign that the app took the link, and the only thing the two
        // passes do differently. With focus kept, the web page is opened as well, giving two
        // addresses instead of one.
        if (appTakesIt) harness_.SetFocus(false);
        harness_.Advance(1.0);
        if (appTakesIt) harness_.SetFocus(true);
        harness_.Advance(3);
        EXPECT_EQ(Opened().size(), appTakesIt ? 1u : 2u);
        if (!appTakesIt) {
            EXPECT_EQ(Opened().back(), kLinks.socialWebPage);
        }
        EXPECT_FALSE(Shown("FacebookReq", PopupId::FacebookReq));
        EXPECT_EQ(Coins(), 15);
    }
}

TEST_F(BonusPopupsTest, RequestAnswers) {
    // Eight starts and level 20 meet the review and notification thresholds (6 and 16) but stay
    // below those of the social page (46) and block mode (86).
    SecurePlayerPrefs::SetInt(RynData::dataNumLaunching, 8);
    RynData::Level = 20;
    // Starting from 0 proves that the 1 found later was written by the OK tap.
    SecurePlayerPrefs::SetInt(RynData::dataNoti, 0);
    Open();
    ASSERT_TRUE(Shown("NotiReq", PopupId::NotiReq) && Shown("ReviewReq", PopupId::ReviewReq)) << "both may show";
    ASSERT_TRUE(harness_.Tap("ReviewReqOk"));  // the review lies over the other
    harness_.Advance(0.6);
    EXPECT_EQ(Opened().back(), kLinks.storePage);
    EXPECT_FALSE(Shown("ReviewReq", PopupId::ReviewReq));
    ASSERT_TRUE(harness_.Tap("NotiReqOk"));
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNoti, 0), 1);
    EXPECT_FALSE(Shown("NotiReq", PopupId::NotiReq));
    EXPECT_EQ(Coins(), 10) << "the review pays nothing";
}

TEST_F(BonusPopupsTest, TheMainMenuCarriesThemWithTheConfiguredPages) {
    SetDay(2024, 5, 2);
    // The daily bonus is marked as taken, so its panel does not cover the menu button.
    SecurePlayerPrefs::SetInt(RynData::dataLaunchDay, Today());
    ASSERT_TRUE(harness_.LoadScene(SceneNames::Main));
    harness_.RunFrames(2);
    ASSERT_TRUE(BadgeShown());
    ASSERT_TRUE(harness_.Tap("MoreGamesButton"));
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], GameLinks::Resolve(GameLinks::DeveloperPage, harness_.GetEngine().GetAssets()));
    // The line before resolves the address the same way the menu should, so a wrong page constant
    // would pass it. The page's name is checked separately.
    EXPECT_NE(Opened()[0].find("developer.html"), std::string::npos);
    harness_.Advance(0.6);
    EXPECT_TRUE(Shown("MoreBonus", PopupId::MoreBonus));
}

TEST_F(BonusPopupsTest, TheMainMenuMakesTheBannerViewsAndLoadsAVideo) {
    auto provider = std::make_shared<ScriptedAdProvider>(harness_.GetEngine());
    AdService ads(provider);
    // Declared after the service whose address it holds, so it is destroyed first. It must live to
    // the end of the test, although it is not used again.
    const TestServices run(harness_.GetEngine(), {.ads = &ads});
    ASSERT_TRUE(harness_.LoadScene(SceneNames::Main));
    harness_.RunFrames(2);
    EXPECT_NE(ads.KeptAds().exitDialogAd, nullptr) << "the exit dialog may open before any level";
    // Exactly one: a second load while the menu starts would fail here.
    EXPECT_EQ(provider->LoadsOf(AdFormat::RewardedVideo), 1u);
}

}  // namespace
}  // namespace ryn::test
