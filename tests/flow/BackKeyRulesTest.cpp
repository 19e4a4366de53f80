// The back key's guard and the order in which it closes pop-ups.
#include "flow/BackKeyRules.h"

#include <gtest/gtest.h>

#include "state/Popups.h"
#include "state/RynData.h"

namespace ryn::BackKeyRules {
namespace {

// Checks when a back press counts and which pop-up or screen action it leads to. The rules read
// and write static state in RynData: the pop-up flags, the touch flag and the time of the last
// accepted press. The tests set flags there, ask Decide for the next action and close pop-ups
// through Popups. The fixture resets that state on both sides of each test, as a leftover time or
// flag would change the next answer.
class BackKeyRulesTest : public ::testing::Test {
protected:
    void SetUp() override { RynData::Reset(); }
    void TearDown() override { RynData::Reset(); }
};

TEST_F(BackKeyRulesTest, PressesHalfASecondApartOrLessActOnce) {
    EXPECT_TRUE(AcceptPress(1000));
    EXPECT_FALSE(AcceptPress(1400)) << "400 ms later";
    // A refused press leaves the stored time at 1000, so the press at 1501 is 501 ms later and
    // counts.
    EXPECT_FALSE(AcceptPress(1500)) << "exactly 500 ms after the accepted press";
    EXPECT_TRUE(AcceptPress(1501));
    EXPECT_EQ(RynData::BackBtnTime, 1501);
    EXPECT_TRUE(AcceptPress(2101)) << "600 ms later";
    // 1.2345 s is 1234.5 ms, and the half is dropped.
    EXPECT_EQ(Millis(1.2345), 1234);
}

TEST_F(BackKeyRulesTest, ClosesTheTopMostPopupFirst) {
    RynData::IsPaused = true;
    RynData::IsSettings = true;
    RynData::IsSolutionMenu = true;
    RynData::IsExitDialog = true;
    const Action first = Decide("SelectLevel");
    ASSERT_EQ(first.kind, Action::Kind::ClosePopup);
    EXPECT_EQ(first.popup, PopupId::Settings) << "settings over pause";
    Popups::Close(*first.popup, nullptr);
    EXPECT_EQ(Decide("SelectLevel").popup, PopupId::Pause);
    Popups::Close(PopupId::Pause, nullptr);
    EXPECT_TRUE(RynData::TouchEnabled) << "closing the pause pop-up gives touch back";
    EXPECT_EQ(Decide("SelectLevel").popup, PopupId::Solution);
    RynData::IsLanguage = true;
    // Solution and exit dialog flags are still set here, so language ranks above both.
    EXPECT_EQ(Decide("Exit").popup, PopupId::Language);
}

TEST_F(BackKeyRulesTest, WithoutPopupsGoesBackOrTogglesTheExitDialog) {
    EXPECT_EQ(Decide("SelectWorld").kind, Action::Kind::GoBack);
    EXPECT_EQ(Decide("Exit").kind, Action::Kind::OpenExitDialog);
    RynData::IsExitDialog = true;
    EXPECT_EQ(Decide("Exit").kind, Action::Kind::CloseExitDialog);
}

TEST_F(BackKeyRulesTest, PopupTableRowsAreInIdOrderAndParkedOffScreen) {
    for (const PopupEntry& popup : PopupTable::All()) {
        // Comparing addresses shows that Of returns the table's own row, not a copy or a
        // neighbour.
        EXPECT_EQ(&PopupTable::Of(popup.id), &popup) << popup.name;
        const bool offScreen = std::abs(popup.parked.x) > 1000 || std::abs(popup.parked.y) > 1500;
        EXPECT_TRUE(offScreen) << popup.name;
    }
}

}  // namespace
}  // namespace ryn::BackKeyRules
