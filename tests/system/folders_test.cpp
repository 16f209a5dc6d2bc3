// Listing a folder of the game and removing a plain file from it, on every system.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "system/folders.h"
#include "system/utf8_path.h"
#include "test_world.h"

namespace rg {
namespace {

namespace fs = std::filesystem;

std::optional<EntryKind> kind_in(const std::vector<FolderEntry>& entries, std::string_view name) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const FolderEntry& e) { return e.name == name; });
    if (it == entries.end()) return std::nullopt;
    return it->kind;
}

TEST(Folders, EntriesAreListedByTheirOwnNameAndKind) {
    TestWorld t;
    std::ofstream(t.dir / path_from_utf8("Вася.rgsav")) << "save";
    fs::create_directories(t.dir / path_from_utf8("logs/Вася"));
    const auto entries = folder_entries(utf8_of(t.dir));
    ASSERT_TRUE(entries);
    EXPECT_EQ(kind_in(*entries, "Вася.rgsav"), EntryKind::file);
    EXPECT_EQ(kind_in(*entries, "logs"), EntryKind::folder);
    EXPECT_FALSE(kind_in(*entries, "."));
    EXPECT_FALSE(kind_in(*entries, ".."));
    const auto logs = folder_entries(utf8_of(t.dir) + "/logs");
    ASSERT_TRUE(logs);
    EXPECT_EQ(kind_in(*logs, "Вася"), EntryKind::folder);
    // A name that is no folder has no entries.
    EXPECT_FALSE(folder_entries(utf8_of(t.dir / "absent")));
    EXPECT_FALSE(folder_entries(utf8_of(t.dir) + "/Вася.rgsav"));
}

TEST(Folders, OnlyAPlainFileIsRemoved) {
    TestWorld t;
    const std::string dir = utf8_of(t.dir);
    std::ofstream(t.dir / path_from_utf8("Вася.rgsav.tmp")) << "x";
    fs::create_directory(t.dir / "folder.tmp");
    EXPECT_TRUE(remove_plain_file(dir, "Вася.rgsav.tmp"));
    EXPECT_FALSE(fs::exists(t.dir / path_from_utf8("Вася.rgsav.tmp")));
    EXPECT_FALSE(remove_plain_file(dir, "Вася.rgsav.tmp"));
    EXPECT_FALSE(remove_plain_file(dir, "folder.tmp"));
    EXPECT_TRUE(fs::is_directory(t.dir / "folder.tmp"));
    // A name is one entry of the folder, never a path below or above it.
    fs::create_directories(t.dir / "sub");
    std::ofstream(t.dir / "sub" / "x.tmp") << "x";
    EXPECT_FALSE(remove_plain_file(dir, "sub/x.tmp"));
    EXPECT_FALSE(remove_plain_file(dir, ""));
    EXPECT_TRUE(fs::exists(t.dir / "sub" / "x.tmp"));
}

}  // namespace
}  // namespace rg
