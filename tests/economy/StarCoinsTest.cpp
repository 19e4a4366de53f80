// The balance table: each change once with its amount, spending never below zero, once-only
// rewards counted once, and the ledger of this device's totals that "data3" mirrors.
#include "coins/StarCoins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/KeyValueStore.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {
namespace {

// Runs the static StarCoins calls over a secure store owned by the fixture. Most tests first write
// a plain balance with no ledger beside it, then earn or spend and compare the returned balance
// with what is read back. They therefore also cover the step that carries the old number into the
// ledger, where it becomes the entry "first". StarCoins is used without an instance, so what
// carries over between calls is read through the store, which must be in use before the first
// call.
class StarCoinsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecurePlayerPrefs::Use(store_,
                               StoreSecrets{SecretText(32, 'a'), SecretText(32, 'b'), {1, 2, 3, 4, 5, 6, 7, 8}});
    }
    // TearDown runs before the fixture's members are destroyed, so store_ is released while it
    // still exists.
    void TearDown() override { SecurePlayerPrefs::Release(store_); }
    // A balance as a store from before the coin ledger kept it.
    static void SetBalance(int coins) {
        // A ledger left by the previous case has to go first, or the plain number written next
        // would not be the balance that counts.
        SecurePlayerPrefs::DeleteKey(RynData::dataCoinLedger);
        SecurePlayerPrefs::SetInt(RynData::dataNumCoin, coins);
    }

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
        {"fifth clear", CoinGain::FifthNewClear, 1},     {"block level 10", CoinGain::BlockLevel10, 5},
        {"block level 20", CoinGain::BlockLevel20, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalance(7);
        EXPECT_EQ(StarCoins::Earn(c.gain), 7 + c.amount);
        // Earn's return value and a fresh read must agree: for the coin video both are 7 + 3 = 10.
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
    // A hint costs 1 and a solution 3, so 10 leaves 7. A price that cannot be paid in full gives
    // nullopt and takes nothing, not even part of it.
    const Case cases[] = {
        {"hint with 0", CoinPrice::Hint, 0, std::nullopt},
        {"hint with 1", CoinPrice::Hint, 1, 0},
        {"solution with 2", CoinPrice::Solution, 2, std::nullopt},
        {"solution with 3", CoinPrice::Solution, 3, 0},
        {"solution with 10", CoinPrice::Solution, 10, 7},
        {"hint with a negative stored balance", CoinPrice::Hint, -4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalance(c.before);
        EXPECT_EQ(StarCoins::Spend(c.price), c.after);
        // After a refusal the balance is the one from before, except that -4 reads as 0.
        EXPECT_EQ(StarCoins::Balance(), c.after.value_or(std::max(c.before, 0))) << "a negative balance reads as 0";
    }
}

TEST_F(StarCoinsTest, MissingBalanceReadsAsTheDefaultAndGainsStartFromZero) {
    EXPECT_EQ(StarCoins::Balance(), 0);
    // The default is only an answer for a missing balance and is not stored: the gain below gives
    // 0 + 1, not 1 + 1.
    EXPECT_EQ(StarCoins::Balance(1), 1);
    EXPECT_EQ(StarCoins::Earn(CoinGain::DailyBonus), 1);
}

TEST_F(StarCoinsTest, BalanceStopsAtItsMaximumInsteadOfWrapping) {
    SetBalance(std::numeric_limits<std::int32_t>::max());
    // The cap applies already when an oversized old balance is read, and a gain on top of it
    // leaves it there.
    EXPECT_EQ(StarCoins::Balance(), CoinLedger::kMaxBalance);
    EXPECT_EQ(StarCoins::Earn(CoinGain::RewardedVideo), CoinLedger::kMaxBalance);
}

TEST_F(StarCoinsTest, AOnceOnlyRewardCountsOnceHoweverOftenItIsPaid) {
    SetBalance(10);
    StarCoins::Earn(CoinGain::BlockLevel10);
    // The first payment makes 10 + 5 = 15 and the second changes nothing, while the daily bonus
    // adds 1 each time it is earned.
    EXPECT_EQ(StarCoins::Earn(CoinGain::BlockLevel10), 15);
    EXPECT_EQ(StarCoins::Earn(CoinGain::DailyBonus), 16);
    EXPECT_EQ(StarCoins::Earn(CoinGain::DailyBonus), 17);
}

TEST_F(StarCoinsTest, TheLedgerKeepsThisDevicesTotalsUnderItsOwnLastingId) {
    SetBalance(15);
    StarCoins::Earn(CoinGain::RewardedVideo);
    StarCoins::Spend(CoinPrice::Hint);
    const std::string id = StarCoins::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(StarCoins::DeviceId(), id);
    const CoinLedger ledger = StarCoins::Ledger();
    // Earned and spent are kept as separate running totals, 3 and 1, not as a net 2. With the 15
    // carried over, the balance is 15 + 3 - 1 = 17.
    EXPECT_EQ(ledger.Entries().at(id), (CoinTotals{3, 1}));
    EXPECT_EQ(ledger.Entries().at("first"), (CoinTotals{15, 0}));
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), 17) << "data3 mirrors the ledger";
}

TEST_F(StarCoinsTest, ADamagedLedgerStartsAgainFromTheMirroredBalance) {
    SetBalance(15);
    StarCoins::Earn(CoinGain::RewardedVideo);
    SecurePlayerPrefs::SetString(RynData::dataCoinLedger, "{not json");
    // The unreadable ledger is replaced by the plain number, which Earn had brought to 15 + 3 =
    // 18; the solution then takes 3.
    EXPECT_EQ(StarCoins::Balance(), 18);
    EXPECT_EQ(StarCoins::Spend(CoinPrice::Solution), 15);
}

}  // namespace
}  // namespace ryn
