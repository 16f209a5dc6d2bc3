/*
 * Runs the healer's commands and the portrait commands through the full navigation, redirects
 * included, and checks the page that comes out together with the stats, skills and money left
 * behind. HealerWorld replaces the game's templates with one-line stubs, so the start of a page
 * tells which template was used: DZ for the plain commands, CC for those ending in "cap". The
 * brackets in a stub fence off each filled placeholder. A test sets level, money or city first,
 * since offers, refusals and the page reached depend on them.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/shell.h"
#include "item_fixtures.h"
#include "test_world.h"
#include "text_checks.h"
#include "town/healer.h"

namespace rg {
namespace {

// The six base stats all differ, so a price or a printed value can be traced to one stat.
// Intuition is 3 on purpose: it is the highest value that can no longer give a point away.
struct HealerWorld : TestWorld {
    HealerWorld() {
        write_cp1251("heal.txt", "DZ[#ownParams#][#from#][#to#]");
        write_cp1251("healcap.txt", "CC[#ownParams#][#from#][#to#]");
        write_cp1251("obrazi.txt", "GALLERY[#obrazi#]");
        write_cp1251("invent.txt", "INV");
        write_cp1251("inventcap.txt", "INVCAP");
        player& u = user();
        u.stats[stat::strength] = 6;
        u.stats[stat::dexterity] = 4;
        u.stats[stat::intuition] = 3;
        u.stats[stat::vinos] = 5;
        u.stats[stat::intellect] = 7;
        u.stats[stat::wisdom] = 9;
        u.credits = 100;
    }
    std::string go(std::string_view url) { return navigate_fully(w(), Pane::wb, url).page; }
};

// The price of a point is twice the present value plus ten: strength 6 gives 2 * 6 + 10 = 22,
// wisdom 9 gives 28. Levels 3 and 4 stand on either side of the step that adds intellect, levels 6
// and 7 on either side of the one that adds wisdom.
TEST(Healer, StatsAreOfferedByLevel) {
    struct Case {
        int32_t level;
        const char* own;
        const char* to;
    };
    const Case cases[] = {
        {3, "<br>Сила: 6<br>Ловкость: 4<br>Интуиция: 3<br>Выносливость: 5<br>",
         "<option value=strength>сила за 22 кр.</option><option value=dexterity>ловкость за 18 "
         "кр.</option><option value=intuition>интуиция за 16 кр.</option><option "
         "value=vinos>выносливость за 20 кр.</option>"},
        {4, "Выносливость: 5<br>Интеллект: 7<br>",
         "<option value=intellect>интеллект за 24 кр.</option>"},
        {6, "Интеллект: 7<br>", "интеллект за 24 кр.</option>"},
        {7, "Интеллект: 7<br>Мудрость: 9<br>", "<option value=wisdom>мудрость за 28 кр.</option>"},
    };
    for (const auto& c : cases) {
        HealerWorld t;
        t.user().level = c.level;
        const std::string page = t.go("about:heal");
        EXPECT_TRUE(page.starts_with("DZ[")) << c.level;
        EXPECT_TRUE(has(page, c.own)) << c.level << page;
        EXPECT_TRUE(has(page, c.to)) << c.level << page;
        // The capitalised names stand in the list of the character's own stats, while the options
        // use lower case, so these two checks also prove that a stat is absent below its level.
        EXPECT_EQ(has(page, "Интеллект"), c.level > 3) << c.level;
        EXPECT_EQ(has(page, "Мудрость"), c.level > 6) << c.level;
        EXPECT_EQ(place_command(t.w()), "heal");
    }
}

// Level 0 hides no source, though it would hide intellect and wisdom as targets. Intuition, at 3,
// is missing. The expected text includes the brackets on both sides, so one extra option would
// fail the test.
TEST(Healer, SourcesAreTheStatsAboveThreeAtAnyLevel) {
    HealerWorld t;
    t.user().level = 0;
    const std::string page = t.go("about:healcap");
    EXPECT_TRUE(has(page,
                    "][<option value=strength>сила</option><option "
                    "value=dexterity>ловкость</option><option "
                    "value=vinos>выносливость</option><option "
                    "value=intellect>интеллект</option><option "
                    "value=wisdom>мудрость</option>]["))
        << page;
    EXPECT_TRUE(page.starts_with("CC["));
    EXPECT_EQ(place_command(t.w()), "healcap");
}

// The price follows the target as it stands before the move. Dexterity 4 costs 2 * 4 + 10 = 18 and
// takes the last credit; at 5 it costs 20, so 19 credits are refused and nothing changes.
TEST(Healer, MovingAPointCostsTwiceTheTargetAndTen) {
    HealerWorld t;
    t.user().level = 3;
    t.user().credits = 18;
    // dexterity 4 costs 18 кр.: exactly the money.
    EXPECT_TRUE(t.go("about:moveStat=strength;dexterity;").starts_with("DZ["));
    EXPECT_EQ(t.user().stats[stat::strength], 5);
    EXPECT_EQ(t.user().stats[stat::dexterity], 5);
    EXPECT_EQ(t.user().credits, 0);
    // Now dexterity 5 costs 20 кр.
    t.user().credits = 19;
    EXPECT_TRUE(t.go("about:moveStatcap=strength;dexterity;").starts_with("CC["));
    EXPECT_EQ(box_texts(t.platform), std::vector<std::string>{"У вас не достаточно денег."});
    EXPECT_EQ(t.user().stats[stat::strength], 5);
    EXPECT_EQ(t.user().stats[stat::dexterity], 5);
    EXPECT_EQ(t.user().credits, 19);
}

// Each pair gets a fresh world, so a move made by mistake cannot hide behind the next one. Level 4
// offers intellect but not yet wisdom.
TEST(Healer, OnlyTheOfferedMovesAreMade) {
    const std::pair<const char*, const char*> refused[] = {
        {"intuition", "strength"},  // a source of 3
        {"strength", "wisdom"},     // wisdom is not offered below level 7
        {"strength", "strength"},   // no move
        {"mana", "strength"},       // not a base stat
        {"strength", "sword"},     {"", "strength"}, {"strength", ""},
    };
    for (const auto& [from, to] : refused) {
        HealerWorld t;
        t.user().level = 4;
        const Stats before = t.user().stats;
        EXPECT_TRUE(t.go(std::string("about:moveStat=") + from + ";" + to + ";").starts_with("DZ["))
            << from << ">" << to;
        EXPECT_EQ(t.user().stats, before) << from << ">" << to;
        EXPECT_EQ(t.user().credits, 100) << from << ">" << to;
    }
    // An unknown stat name is also reported in a box that quotes the key, not just ignored.
    HealerWorld t;
    t.go("about:moveStat=strength;nonsense;");
    EXPECT_EQ(box_texts(t.platform), std::vector<std::string>{"Ключ nonsense не найден!"});
}

// Sword 3 and fire 2 join the one free point: 3 + 2 + 1 = 6. Mana is not a skill here and keeps
// its 4. The second call finds the skills at zero and so adds nothing.
TEST(Healer, DroppingSkillsReturnsEveryPointForFree) {
    HealerWorld t;
    t.user().stats[stat::sword] = 3;
    t.user().stats[stat::fire] = 2;
    t.user().stats[stat::mana] = 4;
    t.user().free_skills = 1;
    EXPECT_TRUE(t.go("about:dropSkillscap").starts_with("CC["));
    EXPECT_EQ(t.user().free_skills, 6);
    EXPECT_EQ(t.user().stats[stat::sword], 0);
    EXPECT_EQ(t.user().stats[stat::fire], 0);
    EXPECT_EQ(t.user().stats[stat::mana], 4);
    EXPECT_EQ(t.user().stats[stat::strength], 6);
    EXPECT_EQ(t.user().credits, 100);
    EXPECT_TRUE(t.go("about:dropSkills").starts_with("DZ["));
    EXPECT_EQ(t.user().free_skills, 6);
}

TEST(Portraits, TheGalleryOffersTwelveAndEverySetterLeadsToTheInventory) {
    HealerWorld t;
    const std::string page = t.go("about:obrazi");
    EXPECT_EQ(place_command(t.w()), "obrazi");
    for (int k = 0; k <= 11; ++k)
        EXPECT_TRUE(has(page, t.w().image_path + "/o" + std::to_string(k) +
                                  ".gif\" style='cursor: hand' "
                                  "onclick=\"location.href='about:setobraz" +
                                  std::to_string(k) + "'\"> &nbsp;&nbsp;&nbsp;"))
            << k;
    EXPECT_FALSE(has(page, "/o12.gif"));
    EXPECT_TRUE(page.starts_with("GALLERY[<br>\n\r<img"));

    // Portrait 12 is not in the gallery, yet its command is accepted; 13 is beyond the range and
    // leaves the portrait at 5. The city decides which inventory page follows.
    EXPECT_EQ(t.go("about:setobraz12"), "INV");
    EXPECT_EQ(t.user().obraz, 12);
    t.user().city = City::capital;
    EXPECT_EQ(t.go("about:setobraz5"), "INVCAP");
    EXPECT_EQ(t.user().obraz, 5);
    t.go("about:setobraz13");
    t.go("about:setobraz05");
    EXPECT_EQ(t.user().obraz, 5);
}

}  // namespace
}  // namespace rg
