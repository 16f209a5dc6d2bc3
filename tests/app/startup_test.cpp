/*
 * Starts the game in a temporary folder and checks the world that start_up leaves behind. With a
 * readable item base it builds the catalogue, the experience table and the default character;
 * without one it reports the problem in a box and leaves them empty. The platform's boxes are
 * therefore checked together with the player. Clock time is passed in as 0.
 */
#include <gtest/gtest.h>

#include "app/startup.h"
#include "character/derived.h"
#include "items/keys.h"
#include "test_world.h"

namespace rg {
namespace {

TEST(StartUp, TheShippedGameStartsWithTheDefaultCharacter) {
    TestWorld t;
    t.copy_shipped_game();
    ASSERT_TRUE(std::filesystem::exists(t.dir / "itemsBase.txt"));
    start_up(t.w(), t.dir.string(), 0);
    // A start of the shipped game should be silent, so a box fails the test and its text is
    // printed to show the cause.
    for (const auto& b : t.platform.boxes) ADD_FAILURE() << "box at start-up: " << b.text;
    const World& w = t.w();
    // Entry 255 is read below, so the catalogue must reach past that index.
    EXPECT_GT(w.catalogue_count, 255);

    const player& u = w.user();
    EXPECT_EQ(u.name, "Игрок");
    EXPECT_EQ(u.level, 0);
    EXPECT_EQ(u.exp, 0u);
    EXPECT_EQ(u.up, 0);
    EXPECT_EQ(u.free_stats, 3);
    EXPECT_EQ(u.free_skills, 1);
    EXPECT_EQ(u.free_osob, 0);
    EXPECT_EQ(u.credits, 0);
    const Stats stats = {3, 3, 3, 3};
    EXPECT_EQ(u.stats, stats);
    EXPECT_EQ(u.props[prop::health], 18);
    EXPECT_EQ(u.hp, 18);
    for (uint16_t e : u.equip) EXPECT_EQ(e, 0);
    for (uint16_t m : u.magic_slots) EXPECT_EQ(m, 0);
    // The count includes the empty item at index 0, so 2 means one real item, the starting gift.
    ASSERT_EQ(u.inv_count, 2);
    ASSERT_EQ(u.invent.size(), 2u);
    EXPECT_EQ(u.invent[0].slot, kSlotNone);
    EXPECT_EQ(u.invent[0].shortname, "");
    const item& given = u.invent[1];
    const item& entry = w.catalogue[255];
    // Without this check an empty entry would match an empty gift and the comparisons below would
    // prove nothing.
    EXPECT_FALSE(entry.shortname.empty());
    EXPECT_EQ(given.shortname, entry.shortname);
    EXPECT_EQ(given.name, entry.name);
    EXPECT_EQ(given.cost, entry.cost);
    EXPECT_EQ(given.props, entry.props);
    EXPECT_EQ(given.reqs, entry.reqs);
    EXPECT_EQ(given.effects.size(), entry.effects.size());
    EXPECT_EQ(given.magic.spell, entry.magic.spell);
    EXPECT_EQ(w.trade.sell_table.size(), 1u);
    EXPECT_EQ(w.battle.next_slot, 2);

    // The first command's recompute keeps the gift: it must not be worn out on arrival.
    recompute(t.w(), t.user());
    EXPECT_EQ(t.user().inv_count, 2);
}

TEST(StartUp, WithoutAnItemBaseTheGameOpensEmpty) {
    TestWorld t;
    start_up(t.w(), t.dir.string(), 0);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_NE(t.platform.boxes[0].text.find("itemsBase.txt"), std::string::npos);
    EXPECT_EQ(t.w().catalogue_count, 0);
    EXPECT_EQ(t.w().user().name, "");
    // The experience table is not filled either, so the start stops before both the table and the
    // character are made.
    EXPECT_EQ(t.w().exp_table[0].threshold, 0u);
}

TEST(StartUp, PathsAreBuiltFromTheCurrentDirectoryWithForwardSlashes) {
    struct Case {
        std::string dir, base;
    };
    // Backslashes become slashes, and a closing one is kept, not trimmed: the third row gives
    // "D:/a/b/" and the image path "D:/a/b//ItImages".
    const Case cases[] = {
        {"C:\\Games\\X", "C:/Games/X"},
        {"/srv/game", "/srv/game"},
        {"D:\\a/b\\", "D:/a/b/"},
    };
    for (const auto& c : cases) {
        TestWorld t;
        start_up(t.w(), c.dir, 0);  // no item base there: only the paths are looked at
        EXPECT_EQ(t.w().base_path, c.base) << c.dir;
        EXPECT_EQ(t.w().image_path, c.base + "/ItImages") << c.dir;
        EXPECT_EQ(t.w().capital_path, c.base + "/capital") << c.dir;
    }
}

TEST(StartUp, OnlyAnUnreadableOrBrokenItemBaseLeavesNoDefaultCharacter) {
    struct Case {
        const char* what;
        const char* lines;  // nullptr: no file
        std::string first_box;
        bool character;
    };
    // A bad number spoils the whole base, while an unknown key only ends the reading: the box
    // appears, but the character is still made.
    const Case cases[] = {
        {"no file", nullptr, "Ошибка ввода-вывода", false},
        {"a bad number", "name=a\r\ncost=x\r\n", "Ошибка в файле вещей", false},
        {"an unknown key stops reading only", "name=a\r\nbogus=1\r\nname=b\r\n",
         "Ключ 'bogus' не найден!", true},
        {"a whole file", "name=a\r\ncost=1\r\n", "Вещь с названием", true},
    };
    for (const auto& c : cases) {
        TestWorld t;
        if (c.lines) t.write_cp1251("itemsBase.txt", c.lines);
        start_up(t.w(), t.dir.string(), 0);
        ASSERT_FALSE(t.platform.boxes.empty()) << c.what;
        // rfind with position 0 can match only at the start, so this checks that the first box
        // begins with the expected text.
        EXPECT_EQ(t.platform.boxes[0].text.rfind(c.first_box, 0), 0u) << c.what;
        EXPECT_EQ(t.w().user().name == "Игрок", c.character) << c.what;
        // The flag of level 3 shows that the experience table was filled, which must happen in
        // just the cases where the character exists.
        EXPECT_EQ(t.w().exp_table[3].level_flag == 1, c.character) << c.what;
    }
}

}  // namespace
}  // namespace rg
