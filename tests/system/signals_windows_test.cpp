// The console's requests to end the program on Windows (Ctrl+C): the first closes the main window
// and the program ends within the grace whatever its game thread is doing. They need a console
// of the test's own, which windows.ConsoleEndRequests gives it (RISTGRAD_CONSOLE_TESTS is set
// there); elsewhere they are left out.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>

#include "system/signals.h"

namespace rg {
namespace {

using namespace std::chrono_literals;

class ConsoleEndRequestsDeathTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (!std::getenv("RISTGRAD_CONSOLE_TESTS"))
            GTEST_SKIP() << "needs a console of its own (windows.ConsoleEndRequests)";
        // The request reaches every process of the console: this one (which runs the cases in
        // children) ignores it.
        ::SetConsoleCtrlHandler(nullptr, TRUE);
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_P(ConsoleEndRequestsDeathTest, TheProgramEndsWithinTheGrace) {
    const bool ends_by_itself = GetParam();
    EXPECT_EXIT(
        {
            ::SetConsoleCtrlHandler(nullptr, FALSE);
            std::atomic<bool> closed{false};
            auto watcher = std::make_unique<EndRequests>([&closed] { closed = true; }, 300ms);
            if (!::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) std::exit(40);
            while (!closed) std::this_thread::sleep_for(1ms);
            if (ends_by_itself) {
                watcher.reset();
                std::this_thread::sleep_for(600ms);
                std::exit(0);
            }
            // A game thread held for good: the close it was asked for never runs.
            std::this_thread::sleep_for(60s);
            std::exit(0);
        },
        ::testing::ExitedWithCode(ends_by_itself ? 0 : kEndedUnfinished), "");
}

INSTANTIATE_TEST_SUITE_P(Requests, ConsoleEndRequestsDeathTest, ::testing::Bool());

}  // namespace
}  // namespace rg
