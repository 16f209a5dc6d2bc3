// One program per game folder: a second start on a folder that a running game holds plays
// nothing there, says so and ends, and leaves the running game's files alone.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "host_fixture.h"

namespace rg {
namespace {

using testing::Game;

TEST(OneProgram, ASecondStartOnAFolderInUseServesNothingAndTouchesNothing) {
    Game g;
    // Its own start-up has put the folder in order (and opened the login window).
    {
        testing::EventReader events(g.p());
        ASSERT_TRUE(events.wait_for([](const testing::json& e) {
            return e["type"] == "window" && e["name"] == "vhod" && e["open"] == true;
        }));
    }
    // What the running game has in flight: a save being written and one staged for a transfer.
    const auto tmp = g.folder.dir / "Игрок.rgsav.tmp";
    const auto staged = g.folder.dir / "Игрок.rgsav.staged";
    std::ofstream(tmp) << "being written";
    std::ofstream(staged) << "being staged";

    const testing::Ended second = testing::run_to_end(g.folder.dir, {"--seed", "1"});
    EXPECT_TRUE(WIFEXITED(second.status)) << second.status;
    EXPECT_NE(WEXITSTATUS(second.status), 0);
    EXPECT_EQ(second.out, "") << "the second start printed an address";
    EXPECT_NE(second.err.find("is in use by another running program of the game"),
              std::string::npos)
        << second.err;
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    EXPECT_TRUE(std::filesystem::exists(tmp));
    EXPECT_TRUE(std::filesystem::exists(staged));

    // The first game plays on.
    EXPECT_EQ(g.get("/p/wb/"), 200);
    EXPECT_FALSE(g.p().ended());
}

TEST(OneProgram, TheFolderIsFreeAgainOnceItsGameHasEnded) {
    Game g;
    g.p().stop();
    testing::GameProcess again(g.folder.dir);
    EXPECT_FALSE(again.url().empty());
    EXPECT_FALSE(again.ended());
}

TEST(OneProgram, AFolderThatCannotBeLockedIsNotPlayedIn) {
    TestWorld t;
    t.copy_shipped_game();
    std::filesystem::create_directory(t.dir / "ristgrad.lock");
    const testing::Ended e = testing::run_to_end(t.dir, {"--seed", "1"});
    EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) != 0) << e.status;
    EXPECT_EQ(e.out, "");
    EXPECT_NE(e.err.find("cannot be locked"), std::string::npos) << e.err;
}

}  // namespace
}  // namespace rg
