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
        {"Игрок", true},     {"Неа, не пойдёт", true},
        {"    ", true},  // four spaces stay a name: "    .rgsav" is a file name
        {"Velmar-2", true},  {"a.b", true},
        {"...", false},      {".", false},
        {"", false},         {"a/b", false},
        {"a\\b", false},     {"..", false},
        {"x..y", false},     {"a:b", false},
        {"a*b", false},      {"a?b", false},
        {"a\"b", false},     {"a<b", false},
        {"a>b", false},      {"a|b", false},
        {"a\tb", false},     {"a\nb", false},
        {"a\x7F", false},    {"CON", false},
        {"nul", false},      {"com1", false},
        {"Lpt9.txt", false}, {"CONSOLE", true},
        {"日本", false},  // Windows-1251 cannot hold it
    };
    for (const auto& c : cases) {
        auto problem = name_problem(c.name);
        EXPECT_EQ(!problem, c.valid) << '"' << c.name << '"';
        if (problem) {
            EXPECT_FALSE(problem->empty());
        }
    }
}

TEST(Names, TypedTextsLoseTheFieldSeparator) {
    EXPECT_EQ(field_text("Моему|мечу||"), "Моему¦мечу¦¦");
    EXPECT_EQ(field_text("без черты"), "без черты");
    EXPECT_EQ(save_file_name("Игрок"), "Игрок.rgsav");
}

}  // namespace
}  // namespace rg
