// The balance table: each change once with its amount, spending never below zero.
#include "economy/StarCoins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/KeyValueStore.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {
namespace {

class StarCoinsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecurePlayerPrefs::Use(store_, StoreSecrets{std::string(32, 'a'), std::string(32, 'b'), {1, 2, 3, 4, 5, 6, 7, 8}});
    }
    void TearDown() override { SecurePlayerPrefs::Release(store_); }
    static void SetBalance(int coins) { SecurePlayerPrefs::SetInt(RynData::dataNumCoin, coins); }

    KeyValueStore store_;
};

TEST_F(StarCoinsTest, EachGainAddsItsAmountOnce) {
    struct Case {
        const char* name;
        CoinGain gain;
        int amount;
    };
    const Case cases[] = {
        {"daily bonus", CoinGain::DailyBonus, 1},        {"more games", CoinGain::MoreGamesBonus, 2},
        {"social page", CoinGain::SocialPageRequest, 5}, {"coin video", CoinGain::RewardedVideo, 3},
        {"fifth clear", CoinGain::FifthNewClear, 1},     {"block milestone", CoinGain::BlockMilestone, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalance(7);
        EXPECT_EQ(StarCoins::Earn(c.gain), 7 + c.amount);
        EXPECT_EQ(StarCoins::Balance(), 7 + c.amount);
    }
}

TEST_F(StarCoinsTest, SpendingNeedsTheWholePriceAndNeverGoesBelowZero) {
    struct Case {
        const char* name;
        CoinPrice price;
        int before;
        std::optional<int> after;
    };
    const Case cases[] = {
        {"hint with 0", CoinPrice::Hint, 0, std::nullopt},      {"hint with 1", CoinPrice::Hint, 1, 0},
        {"solution with 2", CoinPrice::Solution, 2, std::nullopt}, {"solution with 3", CoinPrice::Solution, 3, 0},
        {"solution with 10", CoinPrice::Solution, 10, 7},       {"hint after a negative restore", CoinPrice::Hint, -4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalance(c.before);
        EXPECT_EQ(StarCoins::Spend(c.price), c.after);
        EXPECT_EQ(StarCoins::Balance(), c.after.value_or(std::max(c.before, 0))) << "a negative balance reads as 0";
    }
}

TEST_F(StarCoinsTest, MissingBalanceReadsAsTheDefaultAndGainsStartFromZero) {
    EXPECT_EQ(StarCoins::Balance(), 0);
    EXPECT_EQ(StarCoins::Balance(1), 1);
    EXPECT_EQ(StarCoins::Earn(CoinGain::DailyBonus), 1);
}

TEST_F(StarCoinsTest, BalanceStopsAtTheLargestValueInsteadOfWrapping) {
    SetBalance(std::numeric_limits<std::int32_t>::max() - 1);
    EXPECT_EQ(StarCoins::Earn(CoinGain::RewardedVideo), std::numeric_limits<std::int32_t>::max());
}

TEST_F(StarCoinsTest, RestoreTakesTheCloudCountAndANegativeOneReadsAsZero) {
    SetBalance(40);
    StarCoins::Restore(-2);
    EXPECT_EQ(StarCoins::Balance(), 0);
}

}  // namespace
}  // namespace ryn
