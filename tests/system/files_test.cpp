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

// Every read is bounded by what its file can hold: a file within the bound is read whole, a larger
// one (however large: sparse files of a gibibyte cost nothing to refuse) is not read at all, and
// what is not a regular file is never read.
TEST(Files, ReadsAreBoundedAndOnlyOfRegularFiles) {
    TestWorld t;
    const std::string dir = utf8_of(t.dir);
    ASSERT_TRUE(write_file_bytes(dir + "/four.txt", "four"));
    ASSERT_TRUE(write_file_bytes(dir + "/huge.txt", ""));
    std::filesystem::resize_file(t.dir / "huge.txt", 1ull << 30);
    std::filesystem::create_directory(path_from_utf8(dir + "/папка.set"));
#ifdef _WIN32
    const std::string device = "NUL";
#else
    const std::string device = "/dev/null";
#endif
    struct Case {
        std::string path;
        size_t most;
        FileProblem problem;
        std::string bytes;
    };
    const Case cases[] = {
        {dir + "/four.txt", 4, FileProblem::none, "four"},
        {dir + "/four.txt", 3, FileProblem::too_large, ""},
        {dir + "/four.txt", kLargestFileRead, FileProblem::none, "four"},
        {dir + "/huge.txt", 256, FileProblem::too_large, ""},
        {dir + "/huge.txt", kLargestFileRead, FileProblem::too_large, ""},
        {dir + "/папка.set", 1024, FileProblem::not_a_file, ""},
        {device, 1024, FileProblem::not_a_file, ""},
        {dir + "/nothing.txt", 1024, FileProblem::missing, ""},
        {dir + "/nowhere/nothing.txt", 1024, FileProblem::missing, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(read_file_bytes(c.path, bytes, c.most).problem, c.problem)
            << c.path << " " << c.most;
        EXPECT_EQ(bytes, c.bytes) << c.path;
        bool handed = false;
        const FileRead tail =
            read_file_tail(c.path, 2, [&](std::string_view, bool) { handed = true; });
        const bool regular = c.problem == FileProblem::none || c.problem == FileProblem::too_large;
        EXPECT_EQ(handed, regular) << c.path;
        if (!regular) {
            EXPECT_EQ(tail.problem, c.problem) << c.path;
        }
    }
    // Nothing is appended to what is not a regular file.
    FileState before, after;
    EXPECT_FALSE(append_line(dir + "/папка.set", "header", "line\n", before, after));
    EXPECT_TRUE(append_line(dir + "/four.txt", "header", "line\n", before, after));
    EXPECT_EQ(content(dir + "/four.txt"), "four\nline\n");
}

TEST(Files, AProblemReadsAsTheEndOfASentence) {
    struct Case {
        FileProblem problem;
        size_t most;
        std::string text;
    };
    const Case cases[] = {
        {FileProblem::too_large, 256, "он больше 256 байт"},
        {FileProblem::too_large, 1024, "он больше 1 КБ"},
        {FileProblem::too_large, 64 * 1024, "он больше 64 КБ"},
        {FileProblem::too_large, 16u << 20, "он больше 16 МБ"},
        {FileProblem::not_a_file, 0, "на его месте не обычный файл, а папка, устройство или канал"},
        {FileProblem::missing, 0, "его нет"},
        {FileProblem::unreadable, 0, "ошибка ввода-вывода"},
    };
    for (const Case& c : cases) EXPECT_EQ(file_problem_text(c.problem, c.most), c.text);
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
