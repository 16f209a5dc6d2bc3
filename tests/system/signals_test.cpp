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

}  // namespace
}  // namespace rg
