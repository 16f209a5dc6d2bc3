#include <gtest/gtest.h>

#include "character/names.h"

namespace rg {
namespace {

TEST(Names, ANameMustBeAPlainFileNameOfTheGameFolder) {
    struct Case {
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        {"Игрок", true},
        {"Неа, не пойдёт", true},
        {"Velmar-2", true},
        {"a.b", true},
        {"...", false},
        {".", false},
        {"", false},
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {"x..y", false},
        {"a:b", false},
        {"a*b", false},
        {"a?b", false},
        {"a\"b", false},
        {"a<b", false},
        {"a>b", false},
        {"a|b", false},
        {"a\tb", false},
        {"a\nb", false},
        {"a\x7F", false},
        {"CON", false},
        {"nul", false},
        {"com1", false},
        {"Lpt9.txt", false},
        {"CONSOLE", true},
        {"日本", false},  // Windows-1251 cannot hold it
        // Names whose save file, sheet or log folder Linux or Windows cannot make.
        {"Вася.", false},
        {"Вася ", false},
        {" Вася", false},
        {"    ", false},
        {"CONIN$", false},
        {"conout$", false},
        {"COM0", false},
        {"LPT¹", false},
        {"com²", false},
        {"Aux.txt", false},
        {"Вася.Петя", true},
        {"Вася Петя", true},
        {"COM10", true},
        {"CONIN", true},
    };
    for (const auto& c : cases) {
        auto problem = name_problem(c.name);
        EXPECT_EQ(!problem, c.valid) << '"' << c.name << '"';
        if (problem) {
            EXPECT_FALSE(problem->empty());
        }
    }
}

// A save may hold a name with a leading space (files can); it still loads and saves. What no
// file can be is refused for stored names too, and a file name of the game folder follows the
// same rules without the ones about the character's own name.
TEST(Names, StoredNamesAndFileNames) {
    struct Case {
        const char* text;
        bool stored;
        bool file;
    };
    const Case cases[] = {
        {" Вася", true, true},         {"Вася.", false, false},     {"Вася ", false, false},
        {"CONIN$", false, false},      {"Игрок.rgsav", true, true}, {"Копия.rgsav", true, true},
        {"Вася..rgsav", false, false}, {"nul.rgsav", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!stored_name_problem(c.text), c.stored) << '"' << c.text << '"';
        EXPECT_EQ(is_plain_file_name(c.text), c.file) << '"' << c.text << '"';
    }
}

TEST(Names, TypedTextsLoseTheFieldSeparator) {
    EXPECT_EQ(field_text("Моему|мечу||"), "Моему¦мечу¦¦");
    EXPECT_EQ(field_text("без черты"), "без черты");
    EXPECT_EQ(save_file_name("Игрок"), "Игрок.rgsav");
}

}  // namespace
}  // namespace rg
