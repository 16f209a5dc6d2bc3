// Links in a folder on Linux are what they are: never entered, never removed, and what they
// lead to is never touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "system/folders.h"
#include "test_world.h"

namespace rg {
namespace {

namespace fs = std::filesystem;

TEST(Folders, LinksAreLinksWhateverTheyLeadTo) {
    TestWorld t;
    // A sibling of the test's folder, so that following a link really leads out of the game. It
    // lies outside t.dir and is therefore removed by hand at the end.
    const fs::path outside = t.dir.parent_path() / (t.dir.filename().string() + "-outside");
    fs::create_directories(outside);
    std::ofstream(outside / "keep.html.tmp") << "not the game's";
    fs::create_directory_symlink(outside, t.dir / "folder-link");
    fs::create_symlink(outside / "keep.html.tmp", t.dir / "file-link.tmp");
    // The target never exists, so the kind can only come from the entry itself, not from what it
    // names.
    fs::create_symlink(t.dir / "nowhere", t.dir / "dangling.tmp");
    ASSERT_EQ(::mkfifo((t.dir / "fifo.tmp").c_str(), 0600), 0);

    const auto entries = folder_entries(t.dir.string());
    ASSERT_TRUE(entries);
    for (const auto& [name, kind] :
         std::vector<std::pair<std::string, EntryKind>>{{"folder-link", EntryKind::link},
                                                        {"file-link.tmp", EntryKind::link},
                                                        {"dangling.tmp", EntryKind::link},
                                                        {"fifo.tmp", EntryKind::other}}) {
        // Searched by name, so the order of the listing does not matter.
        auto it = std::find_if(entries->begin(), entries->end(),
                               [&](const FolderEntry& e) { return e.name == name; });
        ASSERT_NE(it, entries->end()) << name;
        EXPECT_EQ(it->kind, kind) << name;
        EXPECT_FALSE(remove_plain_file(t.dir.string(), name)) << name;
        // symlink_status looks at the link itself. Plain fs::exists(path) would follow it and call
        // dangling.tmp missing even while the link is still there.
        EXPECT_TRUE(fs::exists(fs::symlink_status(t.dir / name))) << name;
    }
    // A link to a folder is not walked.
    EXPECT_FALSE(folder_entries((t.dir / "folder-link").string()));
    // Here the name is a plain file and only the folder is reached through a link, so the refusal
    // has to come from the folder's path.
    EXPECT_FALSE(remove_plain_file((t.dir / "folder-link").string(), "keep.html.tmp"));
    EXPECT_TRUE(fs::exists(outside / "keep.html.tmp"));
    fs::remove_all(outside);
}

}  // namespace
}  // namespace rg
