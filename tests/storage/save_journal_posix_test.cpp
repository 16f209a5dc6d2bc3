// The start-up's clean-up stays inside the game folder on Linux: a link in it, to a folder or to
// a file elsewhere, is never followed, and nothing it leads to is removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "storage/save_journal.h"
#include "system/utf8_path.h"
#include "test_world.h"

namespace rg {
namespace {

namespace fs = std::filesystem;

TEST(SaveJournal, TheCleanUpFollowsNoLinkOutOfTheGameFolder) {
    const struct {
        const char* link;  // in the game folder, to the folder outside (or a file of it)
        const char* to;    // "" for the folder itself
    } cases[] = {
        {"logs/Чужой", ""},
        {"logs", ""},
        {"info", ""},
        {"Чужой.rgsav.tmp", "keep.rgsav.tmp"},
        {"Чужой.rgsav.staged", "keep.rgsav.staged"},
    };
    for (const auto& c : cases) {
        TestWorld t;
        const fs::path outside = t.dir.parent_path() / (t.dir.filename().string() + "-outside");
        fs::create_directories(outside);
        const char* theirs[] = {"keep.html.tmp", "keep.rgsav.tmp", "keep.rgsav.staged",
                                "keep.set.tmp"};
        for (const char* n : theirs) std::ofstream(outside / n) << "not the game's";
        const fs::path link = t.dir / path_from_utf8(c.link);
        fs::create_directories(link.parent_path());
        if (*c.to)
            fs::create_symlink(outside / c.to, link);
        else
            fs::create_directory_symlink(outside, link);
        // The game's own stale file beside them still goes.
        std::ofstream(t.dir / path_from_utf8("Аня.rgsav.tmp")) << "half a save";

        const Recovery r = recover_saves(t.dir.string());
        for (const char* n : theirs) EXPECT_TRUE(fs::exists(outside / n)) << c.link << ": " << n;
        EXPECT_TRUE(fs::is_symlink(link)) << c.link;
        EXPECT_FALSE(fs::exists(t.dir / path_from_utf8("Аня.rgsav.tmp"))) << c.link;
        EXPECT_EQ(r.removed, 1) << c.link;
        fs::remove_all(outside);
    }
}

}  // namespace
}  // namespace rg
