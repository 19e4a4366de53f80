// The main menu's wait tickets: an ended or replaced wait ignores what comes for it later, and
// the cloud save's end of an operation ends only a wait on the cloud save.
#include "flow/ServiceWait.h"

#include <gtest/gtest.h>

namespace ryn {
namespace {

using Until = ServiceWait::Until;

TEST(ServiceWaitTest, AnAnswerForAnEndedOrReplacedWaitEndsNothing) {
    ServiceWait wait;
    const ServiceWait::Ticket first = wait.Begin(Until::Answer);
    EXPECT_TRUE(wait.End(first));
    EXPECT_FALSE(wait.End(first)) << "its bound has ended it already";

    const ServiceWait::Ticket replaced = wait.Begin(Until::Answer);
    const ServiceWait::Ticket newer = wait.Begin(Until::Answer);
    EXPECT_FALSE(wait.End(replaced));
    EXPECT_TRUE(wait.Current(newer)) << "a stale answer leaves the newer wait under way";
    EXPECT_TRUE(wait.End(newer));
}

TEST(ServiceWaitTest, LoadDoneEndsOnlyAWaitOnTheCloudSave) {
    ServiceWait wait;
    EXPECT_FALSE(wait.EndCloudSave()) << "nothing under way";
    const ServiceWait::Ticket signIn = wait.Begin(Until::Answer);
    EXPECT_FALSE(wait.EndCloudSave()) << "another operation's end says nothing about the sign-in";
    wait.ThenCloudSave(signIn);
    EXPECT_TRUE(wait.EndCloudSave());
    EXPECT_FALSE(wait.Current(signIn));

    const ServiceWait::Ticket ended = wait.Begin(Until::Answer);
    wait.End(ended);
    wait.ThenCloudSave(ended);
    EXPECT_FALSE(wait.EndCloudSave()) << "an ended wait does not come back";
}

}  // namespace
}  // namespace ryn
