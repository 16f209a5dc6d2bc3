// The system's requests to end the program on Linux: the first closes the main window and the
// program ends within the grace whatever its game thread is doing; a second ends it at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "system/signals.h"

namespace rg {
namespace {

using namespace std::chrono_literals;

struct Case {
    const char* what;
    int signal;
    int requests;
    bool ends_by_itself;  // the close handler ends the program in time
    int status;
};

class EndRequestsDeathTest : public ::testing::TestWithParam<Case> {};

TEST_P(EndRequestsDeathTest, TheProgramEndsWithinTheGrace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Case c = GetParam();
    EXPECT_EXIT(
        {
            prepare_process_for_end_requests();
            std::atomic<bool> closed{false};
            auto watcher = std::make_unique<EndRequests>([&closed] { closed = true; }, 300ms);
            for (int i = 0; i < c.requests; ++i) {
                ::kill(::getpid(), c.signal);
                while (!closed) std::this_thread::sleep_for(1ms);
            }
            if (c.ends_by_itself) {
                watcher.reset();
                std::this_thread::sleep_for(600ms);
                std::exit(0);
            }
            // A game thread held for good: the close it was asked for never runs.
            std::this_thread::sleep_for(60s);
            std::exit(0);
        },
        ::testing::ExitedWithCode(c.status), "")
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EndRequestsDeathTest,
    ::testing::Values(Case{"terminate, game held", SIGTERM, 1, false, kEndedUnfinished},
                      Case{"interrupt, game held", SIGINT, 1, false, kEndedUnfinished},
                      Case{"hang-up, game held", SIGHUP, 1, false, kEndedUnfinished},
                      Case{"terminate twice", SIGTERM, 2, false, kEndedUnfinished},
                      Case{"terminate, game ends in time", SIGTERM, 1, true, 0}));

}  // namespace
}  // namespace rg
