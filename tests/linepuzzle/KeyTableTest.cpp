// The solver's flat table of states met: what it stores must come back whatever the keys look like.
#include <gtest/gtest.h>

#include <cstdint>

#include "linesolver/KeyTable.h"

namespace ryn {
namespace {

TEST(KeyTable, KeepsEveryKeyThroughGrowthAndRefusesSecondInserts) {
    KeyTable<std::size_t> table;
    EXPECT_EQ(table.Find(7), nullptr) << "an empty table";
    // Key 0 marks an empty slot inside, and keys differing only in their low bits share a slot
    // before the spreading multiply: both must survive the table's many doublings.
    const auto keyOf = [](std::uint64_t i) { return i == 0 ? 0 : i << 40; };
    for (std::uint64_t i = 0; i < 5000; ++i) ASSERT_TRUE(table.Insert(keyOf(i), i)) << i;
    for (std::uint64_t i = 0; i < 5000; ++i) {
        ASSERT_NE(table.Find(keyOf(i)), nullptr) << i;
        EXPECT_EQ(*table.Find(keyOf(i)), i);
        EXPECT_FALSE(table.Insert(keyOf(i), 99)) << i;
        EXPECT_EQ(*table.Find(keyOf(i)), i) << "a refused insert leaves the value";
    }
    EXPECT_EQ(table.Find(12345), nullptr);

    table.Clear();
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(keyOf(17)), nullptr);
    EXPECT_TRUE(table.Insert(keyOf(17), 3));
    EXPECT_EQ(*table.Find(keyOf(17)), 3u);
}

}  // namespace
}  // namespace ryn
