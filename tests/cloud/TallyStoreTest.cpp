// The play tally in the secure store: a tally that cannot be read is kept aside, not written over,
// and counting goes on.
#include <gtest/gtest.h>

#include "CloudFixture.h"
#include "state/TallyStore.h"

namespace ryn {
namespace {

class TallyStoreTest : public CloudFixture {};

TEST_F(TallyStoreTest, ADamagedTallyIsKeptAsideAndCountingGoesOn) {
    SecurePlayerPrefs::SetString(RynData::dataPlayTally, "{not json");
    TallyStore::CountHint("phone", harness_->GetEngine().GetLog());
    EXPECT_EQ(SecurePlayerPrefs::GetString(RynData::dataPlayTallyDamaged, ""), "{not json");
    EXPECT_TRUE(harness_->Logged("kept aside as dataPlayTallyDamaged"));
    EXPECT_EQ(TallyStore::Stored().Hints(), 1);
}

}  // namespace
}  // namespace ryn
