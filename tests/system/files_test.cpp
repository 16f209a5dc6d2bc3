// Writing a file of the game folder: the old content stays whole whenever the new one cannot
// be written; names are UTF-8 on every system.
#include <gtest/gtest.h>

#include <filesystem>

#include "system/files.h"
#include "system/utf8_path.h"
#include "test_world.h"

namespace rg {
namespace {

std::string content(const std::string& path) {
    std::string s;
    EXPECT_TRUE(read_file_bytes(path, s));
    return s;
}

TEST(Files, AWriteThatCannotOpenItsPlaceKeepsTheOldFile) {
    TestWorld t;
    const std::string path = utf8_of(t.dir / "sheet.html");
    ASSERT_TRUE(write_file_bytes(path, "old sheet"));
    // A place for the new file that cannot be opened fails the write and keeps the old one.
    std::filesystem::create_directory(t.dir / "sheet.html.tmp");
    EXPECT_FALSE(write_file_bytes(path, "new sheet"));
    EXPECT_EQ(content(path), "old sheet");
    std::filesystem::remove(t.dir / "sheet.html.tmp");
    EXPECT_TRUE(write_file_bytes(path, "new sheet"));
    EXPECT_EQ(content(path), "new sheet");
    EXPECT_FALSE(std::filesystem::exists(t.dir / "sheet.html.tmp"));
}

TEST(Files, CyrillicNamesAreTheFilesOwnNames) {
    TestWorld t;
    const std::string path = utf8_of(t.dir) + "/Вася.rgsav";
    EXPECT_FALSE(name_taken(path));
    EXPECT_FALSE(regular_file_state(path));
    ASSERT_TRUE(write_file_bytes(path, "save"));
    EXPECT_EQ(content(path), "save");
    EXPECT_TRUE(name_taken(path));
    auto stamp = regular_file_state(path);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->size, 4);
    // The system lists the file under its own name, not under a code page's spelling of it.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(t.dir))
        names.push_back(utf8_of(e.path().filename()));
    EXPECT_EQ(names, std::vector<std::string>{"Вася.rgsav"});
    EXPECT_EQ(std::filesystem::file_size(path_from_utf8(path)), 4u);
    // A folder is no regular file.
    EXPECT_FALSE(regular_file_state(utf8_of(t.dir)));
    EXPECT_TRUE(name_taken(utf8_of(t.dir)));
}

// Windows's file systems take names without regard to case, Cyrillic letters included; Linux's
// take them byte for byte. same_file_name must say what the folder itself does.
#ifdef _WIN32
constexpr bool kCaseBlindFolders = true;
#else
constexpr bool kCaseBlindFolders = false;
#endif

TEST(Files, TwoNamesAreOneFileExactlyWhenTheSystemTakesThemSo) {
    struct Case {
        const char* a;
        const char* b;
        bool same_when_case_blind;
        bool same_byte_for_byte;
    };
    const Case cases[] = {
        {"Даритель.rgsav", "Даритель.rgsav", true, true},
        {"Даритель.rgsav", "даритель.rgsav", true, false},
        {"ДАРИТЕЛЬ.RGSAV", "даритель.rgsav", true, false},
        {"Ёжик.rgsav", "ёжик.rgsav", true, false},
        {"Player.rgsav", "pLAYER.RGSAV", true, false},
        {"Даритель.rgsav", "Дарители.rgsav", false, false},
        {"Е.rgsav", "Ё.rgsav", false, false},
        {"Даритель.rgsav", "Даритель.rgsav.tmp", false, false},
        {"Cаша.rgsav", "Саша.rgsav", false, false},  // a Latin "C" that looks Cyrillic
    };
    for (const auto& c : cases) {
        const bool same = kCaseBlindFolders ? c.same_when_case_blind : c.same_byte_for_byte;
        EXPECT_EQ(same_file_name(c.a, c.b), same) << c.a << " " << c.b;
        EXPECT_EQ(same_file_name(c.b, c.a), same) << c.b << " " << c.a;
        // The folder agrees: the file written under one name is found under the other.
        TestWorld t;
        ASSERT_TRUE(write_file_bytes(utf8_of(t.dir) + "/" + c.a, "save"));
        EXPECT_EQ(name_taken(utf8_of(t.dir) + "/" + c.b), same) << c.a << " " << c.b;
    }
}

}  // namespace
}  // namespace rg
