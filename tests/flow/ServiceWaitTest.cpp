// The main menu's wait tickets: an ended or replaced wait ignores what comes for it later, and a
// cloud operation's end ends only a wait on that operation.
#include "flow/ServiceWait.h"

#include <gtest/gtest.h>

namespace ryn {
namespace {

// Drives ServiceWait through its tickets. Begin and BeginCloud start a wait and hand out a ticket
// that replaces the earlier one, and End succeeds only for the ticket still current. ThenCloud
// makes a running wait depend on a cloud operation's number. CloudEnded reports such an
// operation's end and returns true only when that ends the wait.
TEST(ServiceWaitTest, AnAnswerForAnEndedOrReplacedWaitEndsNothing) {
    ServiceWait wait;
    const ServiceWait::Ticket first = wait.Begin();
    EXPECT_TRUE(wait.End(first));
    EXPECT_FALSE(wait.End(first)) << "its bound has ended it already";

    const ServiceWait::Ticket replaced = wait.Begin();
    const ServiceWait::Ticket newer = wait.Begin();
    EXPECT_FALSE(wait.End(replaced));
    EXPECT_TRUE(wait.Current(newer)) << "a stale answer leaves the newer wait under way";
    EXPECT_TRUE(wait.End(newer));
}

TEST(ServiceWaitTest, ACloudOperationsEndEndsOnlyAWaitOnThatOperation) {
    ServiceWait wait;
    EXPECT_FALSE(wait.CloudEnded(1)) << "nothing under way";
    const ServiceWait::Ticket signIn = wait.Begin();
    EXPECT_FALSE(wait.CloudEnded(1)) << "another operation's end says nothing about the sign-in";
    // The ticket stays the same: the wait goes on, now for operation 2.
    wait.ThenCloud(signIn, 2);
    EXPECT_FALSE(wait.CloudEnded(1)) << "nor about the sync the sign-in started";
    EXPECT_TRUE(wait.Current(signIn));
    EXPECT_TRUE(wait.CloudEnded(2));
    EXPECT_FALSE(wait.Current(signIn));
    EXPECT_FALSE(wait.CloudEnded(2)) << "heard once";

    const ServiceWait::Ticket ended = wait.Begin();
    wait.End(ended);
    wait.ThenCloud(ended, 3);
    EXPECT_FALSE(wait.CloudEnded(3)) << "an ended wait does not come back";

    wait.BeginCloud({4});
    const ServiceWait::Ticket newer = wait.Begin();
    // Begin has to drop operation 4 along with the old wait, or its end would close the newer one.
    EXPECT_FALSE(wait.CloudEnded(4)) << "the operation of a replaced wait leaves the newer one alone";
    EXPECT_TRUE(wait.Current(newer));
}

TEST(ServiceWaitTest, AWaitOnSeveralOperationsEndsWithTheLastOfThem) {
    ServiceWait wait;
    const ServiceWait::Ticket both = wait.BeginCloud({5, 6});
    EXPECT_FALSE(wait.CloudEnded(6));
    EXPECT_TRUE(wait.Current(both));
    // Operation 6 is already off the list, so its repeat must not be counted in place of 5.
    EXPECT_FALSE(wait.CloudEnded(6)) << "the same end twice";
    EXPECT_TRUE(wait.CloudEnded(5));
    EXPECT_FALSE(wait.Current(both));
}

}  // namespace
}  // namespace ryn
