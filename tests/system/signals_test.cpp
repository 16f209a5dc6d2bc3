// The deadline after the system's first request to end: a program that has not ended by itself
// within the grace is ended, one that has is left alone.
#include <gtest/gtest.h>

#include <cstdlib>

#include "system/signals.h"

namespace rg {
namespace {

using namespace std::chrono_literals;

TEST(EndDeadlineDeathTest, AProgramThatDoesNotEndInTimeIsEnded) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EndDeadline deadline;
            deadline.start(200ms);
            // A game thread held for good: only the deadline ends this.
            std::this_thread::sleep_for(60s);
            std::exit(0);
        },
        ::testing::ExitedWithCode(kEndedUnfinished), "");
}

TEST(EndDeadlineDeathTest, AProgramThatEndsInTimeEndsAsItChooses) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            {
                EndDeadline deadline;
                deadline.start(400ms);
                deadline.start(10ms);  // a second request changes nothing
                std::this_thread::sleep_for(100ms);
            }
            std::this_thread::sleep_for(600ms);
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
    // Never started: nothing to wait for.
    const auto before = std::chrono::steady_clock::now();
    { EndDeadline idle; }
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
}

// After the game has ended the host's own shutdown has the grace again, from then on; past it,
// the process is ended all the same.
TEST(EndDeadlineDeathTest, AnExtendedDeadlineCountsFromTheExtension) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EndDeadline deadline;
            deadline.start(300ms);
            std::this_thread::sleep_for(200ms);
            deadline.extend(600ms);
            // Past the first deadline, within the second.
            std::this_thread::sleep_for(400ms);
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(
        {
            EndDeadline deadline;
            deadline.start(200ms);
            deadline.extend(200ms);
            std::this_thread::sleep_for(60s);
            std::exit(0);
        },
        ::testing::ExitedWithCode(kEndedUnfinished), "");
    // A deadline never started is not started by an extension.
    EXPECT_EXIT(
        {
            EndDeadline idle;
            idle.extend(10ms);
            std::this_thread::sleep_for(300ms);
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace rg
