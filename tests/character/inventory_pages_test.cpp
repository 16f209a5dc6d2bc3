/*
 * Checks the backpack pages and the commands that work on items from them: use, drop, sort and
 * sharpen. InventoryWorld writes small page templates, a test gives items to the user, and a
 * command run through the shell either returns a page to search or a redirect to compare. Item
 * links and command arguments are inventory indices, which start at 1 in the order of giving and
 * shift when an item goes or the list is sorted. Worn slots hold the same indices, so several
 * tests check that they follow such a move.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/shell.h"
#include "app/timers.h"
#include "character/derived.h"
#include "item_fixtures.h"
#include "run_command.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

struct InventoryWorld : TestWorld {
    InventoryWorld() {
        // The brackets and braces around the placeholders make each filled part findable, even an
        // empty one: a missing button leaves "{}". "LIST:" marks where the item list begins.
        write_cp1251("invent.txt",
                     "[#obraz#]#equip=1#{#pered#}{#clani#}<#back#>(#city#)LIST:#items#");
        write_cp1251("inventcap.txt", "#equip=1#1:#itemsob#2:#itemszakl#3:#itemsel#");
        // A fixed figure keeps the names of worn items out of the page, so a name found there
        // comes from the list.
        write_cp1251("equip.txt", "<fig>");
        // Pictures keep their "#gpath#" form, so rows can be compared as they are built.
        w().image_path = "#gpath#";
    }
    std::string tab(int n) { return run(w(), "invent", {std::to_string(n)}).page; }
    // The backpack list of a tab, without the figure.
    std::string list(int n) {
        std::string page = tab(n);
        // If a page has no "LIST:", find gives npos and substr throws, so the test fails instead
        // of searching the wrong text.
        return page.substr(page.find("LIST:"));
    }
};

// Builds a bottle with one effect: a strength bonus that lasts the given seconds, and 10 health.
// Its source is left unset, since using the item fills that in.
item elixir(const char* name, int strength, int32_t seconds) {
    item it = make_item(name, kSlotElixir);
    sostayanie e;
    e.duration = seconds;
    e.key1 = "strength";
    e.value1 = static_cast<int16_t>(strength);
    e.heal = 10;
    e.title = "зелье";
    it.effects = {e};
    return it;
}

// The spell name decides how a scroll is listed: "zatoch5" and "zatoch10" make it a sharpening
// scroll, other names an ordinary spell.
item spell_item(const char* name, int32_t slot, const char* spell) {
    item it = make_item(name, slot);
    it.magic.spell = spell;
    return it;
}

TEST(InventoryTabs, EachTabListsItsKindAndNothingWornOrPlaced) {
    InventoryWorld t;
    player& u = t.user();
    give(u, make_item("helm", kSlotHelmet));                 // 1: tab 1
    give(u, make_item("boots", kSlotBoots));                 // 2: worn
    give(u, spell_item("fire", kSlotScroll, "fireball"));    // 3: tab 2
    give(u, spell_item("sharp", kSlotScroll, "zatoch5"));    // 4: tab 2, sharpen
    give(u, spell_item("placed", kSlotScroll, "fireball"));  // 5: in a spell slot
    give(u, elixir("potion", 3, 60));                        // 6: tab 3
    give(u, make_item("flower", kSlotOther));                // 7: tab 4
    give(u, spell_item("magicring", 8, "heal"));             // 8: tabs 1 and 2
    give(u, spell_item("wand", kSlotWeapon, "fireball"));    // 9: tab 1 only
    u.equip[kSlotBoots] = 2;
    // Item 5 now lies in spell slot 4. Like the worn boots it must vanish from each list, though
    // both stay in the inventory.
    u.magic_slots[4] = 5;

    struct Case {
        int tab;
        std::vector<const char*> listed;
        std::vector<const char*> absent;
    };
    // The scroll is looked up as "fire.gif" because the bare word would also match the spell name
    // "fireball". The ring appears on two tabs, being both wearable and magic, while the wand with
    // its spell stays on tab 1.
    const Case cases[] = {
        {1,
         {"helm", "magicring", "wand"},
         {"boots", "fire.gif", "sharp", "placed", "potion", "flower"}},
        {2, {"fire.gif", "sharp", "magicring"}, {"helm", "boots", "placed", "potion", "wand"}},
        {3, {"potion"}, {"helm", "boots", "fire.gif", "flower"}},
        {4, {"flower"}, {"helm", "boots", "potion", "placed"}},
    };
    for (const auto& c : cases) {
        std::string page = t.list(c.tab);
        for (const char* name : c.listed) EXPECT_TRUE(has(page, name)) << c.tab << " " << name;
        for (const char* name : c.absent) EXPECT_FALSE(has(page, name)) << c.tab << " " << name;
        // Showing a tab also records it as the user's place, which is checked here after each
        // page.
        EXPECT_EQ(place_command(t.w()), "invent=" + std::to_string(c.tab) + ";");
    }
}

TEST(InventoryTabs, RowsAlternateAndCarryTheirLinks) {
    InventoryWorld t;
    player& u = t.user();
    give(u, make_item("helm", kSlotHelmet));
    give(u, make_item("belt", kSlotBelt));
    give(u, spell_item("fire", kSlotScroll, "fireball"));
    give(u, spell_item("sharp10", kSlotScroll, "zatoch10"));
    give(u, elixir("potion", 3, 60));
    // Made without effects, so this bottle shows how tab 3 treats an elixir that does nothing.
    give(u, make_item("empty_bottle", kSlotElixir));
    give(u, make_item("flower", kSlotOther));

    std::string one = t.tab(1);
    // Rows take the two background colours in turn, beginning again with the first colour on each
    // tab.
    EXPECT_TRUE(has(one,
                    "<TR bgcolor=#C7C7C7><TD align=center><IMG SRC=\"#gpath#/helm.gif\" ><BR>"
                    "<A HREF=\"about:putOn=1;\">надеть</A> <A HREF=\"about:dropItem=1;\""));
    EXPECT_TRUE(has(one, "<TR bgcolor=#D5D5D5><TD align=center><IMG SRC=\"#gpath#/belt.gif\""));
    EXPECT_TRUE(has(one, "</A></TD><TD valign=top><a href=#>helm</a>"));

    std::string two = t.tab(2);
    // The link carries the inventory index, not the row: this scroll is first on tab 2 but third
    // in the inventory.
    EXPECT_TRUE(has(two, "<A HREF=\"about:putOn=3;\">надеть</A> "));
    EXPECT_TRUE(has(two, "<A HREF=\"about:usezatoch10=4;\">заточить</A> "));
    // The sharpening scrolls come after the spell items.
    EXPECT_LT(two.find("fire.gif"), two.find("sharp10.gif"));

    std::string three = t.tab(3);
    EXPECT_TRUE(has(three,
                    "<IMG SRC=\"#gpath#/potion.gif\" ><BR><A HREF=\"about:useItem=5;\" "
                    "onclick=\"return confirm('Вы действительно хотите использовать "
                    "эликсир ?')\" LANGUAGE=\"Javascript\">"));
    // An elixir without effects is listed without its picture.
    EXPECT_FALSE(has(three, "empty_bottle.gif"));
    EXPECT_TRUE(has(three, "about:useItem=6;"));

    std::string four = t.tab(4);
    EXPECT_TRUE(has(four, "flower.gif"));
    EXPECT_FALSE(has(four, "useItem"));  // nothing to use without effects
}

TEST(InventoryTabs, HeaderMarksTheCurrentTabAndEmptyTabsSayEmpty) {
    InventoryWorld t;
    std::string three = t.tab(3);
    EXPECT_TRUE(has(three, "<TD align=center bgcolor=A5A5A5><A HREF=\"about:invent=3;\">Эликсиры"));
    EXPECT_TRUE(has(three, "<TD align=center bgcolor=D5D5D5><A HREF=\"about:invent=1;\">"));
    // The heading counts real items only, so the unused entry 0 does not make an empty backpack
    // show 1.
    EXPECT_TRUE(has(three, "Рюкзак (масса: 0/0, предметов: 0)"));
    EXPECT_TRUE(has(three, "<TR bgcolor=#C7C7C7><td align=center>ПУСТО</rd></tr></TABLE>"));
    EXPECT_TRUE(has(t.tab(1), "<TR bgcolor=#C7C7C7><td align=center>ПУСТО</td></tr></TABLE>"));
}

TEST(InventoryTabs, BadTabsShowTheFirstTab) {
    // The last value does not fit 32 bits, and 0 and 5 lie just outside the four tabs. All of them
    // must fall back to tab 1.
    for (const char* bad : {"0", "5", "-1", "x", "", "99999999999"}) {
        InventoryWorld t;
        Command c = run(t.w(), "invent", {bad});
        EXPECT_TRUE(has(c.page, "bgcolor=A5A5A5><A HREF=\"about:invent=1;\">")) << bad;
        // The place must hold the corrected tab as well, or a later return would repeat the bad
        // number.
        EXPECT_EQ(place_command(t.w()), "invent=1;") << bad;
    }
    InventoryWorld t;
    EXPECT_TRUE(has(run(t.w(), "invent").page, "bgcolor=A5A5A5><A HREF=\"about:invent=1;\">"));
}

TEST(InventoryPage, ButtonsByLevelNameAndClanHead) {
    struct Case {
        const char* name;
        int level;
        bool head;
        bool pered;
        const char* clans;
    };
    // The transfer button is missing at levels 0 and 1 and present at 4. The name in the last row
    // brings both buttons at level 0 without being a clan head, and its clan button has another
    // caption.
    const Case cases[] = {
        {"Игрок", 0, false, false, ""},
        {"Игрок", 4, false, true, ""},
        {"Игрок", 1, true, false, "   Клан   "},
        {"Velmar", 0, false, true, "   Кланы   "},
    };
    for (const auto& c : cases) {
        InventoryWorld t;
        t.user().name = c.name;
        t.user().level = c.level;
        t.user().clan_head = c.head;
        std::string page = t.tab(1);
        EXPECT_EQ(has(page,
                      "{<INPUT TYPE=button value=\"Передать\" "
                      "onclick=\"document.location='about:pered'\">}"),
                  c.pered)
            << c.name << c.level;
        // An empty caption means that no clan button is expected; then the braces must close at
        // once, directly before the way back.
        if (*c.clans)
            EXPECT_TRUE(has(page, std::string("{<INPUT TYPE=button value=\"") + c.clans +
                                      "\" onclick=\"document.location='about:clani'\">}"));
        else
            EXPECT_TRUE(has(page, "}{}<glavn>")) << c.name;
    }
}

TEST(InventoryPage, ShowsPortraitFigureAndTheWayBackAndNameOfTheCity) {
    InventoryWorld t;
    t.user().obraz = 4;
    std::string page = t.tab(1);
    EXPECT_TRUE(has(page, "#gpath#/o4.gif"));
    EXPECT_TRUE(has(page, "<fig>"));
    // The link back and the city name both depend on the user's city, so the same template gives
    // other text once the city is changed.
    EXPECT_TRUE(has(page, "<glavn>(DedodaZoze)"));
    t.user().city = City::capital;
    EXPECT_TRUE(has(t.tab(1), "<glavncap>(CapitalCity)"));
}

TEST(InventoryPage, SwitchesToTheNormalRegeneration) {
    InventoryWorld t;
    init_timers(t.w(), 0);
    // Both timers start in the opposite state, so the test passes only if opening the page
    // switches each of them.
    set_timer(t.w(), TimerId::healthRegenTimer, false);
    set_timer(t.w(), TimerId::regenhpbolsch, true);
    t.tab(1);
    EXPECT_TRUE(timer_on(t.w(), TimerId::healthRegenTimer));
    EXPECT_FALSE(timer_on(t.w(), TimerId::regenhpbolsch));
}

TEST(InventoryPage, CapitalPageFillsThreeListsAtOnce) {
    InventoryWorld t;
    player& u = t.user();
    u.city = City::capital;
    give(u, make_item("helm", kSlotHelmet));
    give(u, spell_item("fire", kSlotScroll, "fireball"));
    give(u, elixir("potion", 1, 10));
    Command c = run(t.w(), "inventcap");
    EXPECT_EQ(place_command(t.w()), "inventcap");
    const size_t a = c.page.find("1:"), b = c.page.find("2:"), d = c.page.find("3:");
    // The slices below subtract these positions as unsigned numbers, so a wrong order has to stop
    // the test first.
    ASSERT_TRUE(a < b && b < d);
    // The capital has no tabs: wearables, spell items and elixirs fill three separate lists of one
    // page.
    EXPECT_TRUE(has(c.page.substr(a, b - a), "helm.gif"));
    EXPECT_TRUE(has(c.page.substr(b, d - b), "fire.gif"));
    EXPECT_TRUE(has(c.page.substr(d), "potion.gif"));
}

// --- using items -----------------------------------------------------------------------

TEST(UseItem, DrinkingTwiceWhileTheEffectLastsDoesNothingButUsesTheBottle) {
    InventoryWorld t;
    player& u = t.user();
    u.hp = 5;
    // An effect stores the moment it ends, not the time left: 100 played seconds plus 60 gives
    // 160.
    t.w().play_time = 100;
    give(u, elixir("potion", 3, 60));
    give(u, elixir("potion", 3, 60));
    Command first = run(t.w(), "useItem", {"1"});
    EXPECT_EQ(first.redirect, "about:invent=3;");
    ASSERT_EQ(u.sost.size(), 1u);
    EXPECT_EQ(u.sost[0].duration, 160);
    EXPECT_EQ(u.sost[0].source, "potion");
    // The health comes at once, 5 + 10 = 15, and the bottle wears by one use.
    EXPECT_EQ(u.hp, 15);
    EXPECT_EQ(u.invent[1].wear, 1);

    // The first bottle's effect is still running, so the second adds neither an effect nor health.
    // It is worn all the same, and the user gets a message.
    run(t.w(), "useItem", {"2"});
    EXPECT_EQ(u.sost.size(), 1u);
    EXPECT_EQ(u.hp, 15);
    EXPECT_EQ(u.invent[2].wear, 1);
    ASSERT_EQ(box_texts(t.platform), std::vector<std::string>{"Вы ничего не чувствуете."});
}

TEST(UseItem, ABottleOfOneUseIsGoneAtTheNextCommand) {
    InventoryWorld t;
    player& u = t.user();
    item once = elixir("potion", 2, 30);
    // One use brings the wear to the full durability of 1, which makes the bottle used up.
    once.durability = 1;
    give(u, once);
    run(t.w(), "useItem", {"1"});
    // Stands in for the next command. The spent bottle is removed here, leaving a count of 1 for
    // the unused entry 0, while the strength bonus lives on in the player's own effect list.
    recompute(t.w(), u);
    EXPECT_EQ(u.inv_count, 1);
    EXPECT_EQ(u.props[prop::strength], 2);  // the effect stays
}

TEST(UseItem, UnmetRequirementsDoNothing) {
    InventoryWorld t;
    item strong = elixir("potion", 2, 30);
    // The user lacks the strength of 5, so the use is refused before anything is spent and without
    // a message.
    strong.reqs[stat::strength] = 5;
    give(t.user(), strong);
    run(t.w(), "useItem", {"1"});
    EXPECT_TRUE(t.user().sost.empty());
    EXPECT_EQ(t.user().invent[1].wear, 0);
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(UseItem, ReturnsToTheTabOfTheItemOrTheCapitalPage) {
    struct Case {
        City city;
        int32_t slot;
        const char* back;
    };
    // The tab follows from the item's slot kind. The items have no effects, so the redirect must
    // not depend on whether the use did anything.
    const Case cases[] = {{City::dedoda, kSlotElixir, "about:invent=3;"},
                          {City::dedoda, kSlotOther, "about:invent=4;"},
                          {City::dedoda, kSlotHelmet, "about:invent=1;"},
                          {City::capital, kSlotElixir, "about:inventcap"},
                          {City::capital, kSlotOther, "about:inventcap"}};
    for (const auto& c : cases) {
        InventoryWorld t;
        t.user().city = c.city;
        give(t.user(), make_item("x", c.slot));
        EXPECT_EQ(run(t.w(), "useItem", {"1"}).redirect, c.back);
    }
}

TEST(DropItem, ThrowsAwayOnlyAfterTheUserAgrees) {
    InventoryWorld t;
    player& u = t.user();
    give(u, make_item("a", kSlotHelmet));
    give(u, make_item("b", kSlotBoots));
    u.equip[kSlotBoots] = 2;
    // The platform answers the confirmation from this list, so no real dialog is needed. The first
    // answer refuses, and both items must remain.
    t.platform.answers = {false};
    EXPECT_EQ(run(t.w(), "dropItem", {"1"}).redirect, "about:invent=1;");
    EXPECT_EQ(u.inv_count, 3);
    ASSERT_EQ(t.platform.questions.size(), 1u);
    EXPECT_EQ(t.platform.questions[0].second, "Вы действительно хотите выбросить данную вещь ?");
    t.platform.answers = {true};
    run(t.w(), "dropItem", {"1"});
    EXPECT_EQ(u.inv_count, 2);
    // Dropping item 1 moves the boots from index 2 to 1. The worn slot must be changed with them,
    // or it would point at an entry that no longer holds an item.
    EXPECT_EQ(u.invent[1].shortname, "b");
    EXPECT_EQ(u.equip[kSlotBoots], 1);  // the moved item stays worn
}

TEST(SortInvent, SortsAndReturnsToAnInventoryPage) {
    struct Case {
        std::string back;
        const char* expected;
    };
    // The first argument is the page to return to, and only inventory pages are accepted. A tab
    // out of range, another command or an empty string all lead to tab 1.
    const Case cases[] = {{"invent", "about:invent=1;"},    {"invent=3", "about:invent=3;"},
                          {"inventcap", "about:inventcap"}, {"invent=9", "about:invent=1;"},
                          {"sniat", "about:invent=1;"},     {"", "about:invent=1;"}};
    for (const auto& c : cases) {
        InventoryWorld t;
        player& u = t.user();
        give(u, make_item("cheap", kSlotHelmet, 10));
        give(u, make_item("dear", kSlotBoots, 30));
        u.equip[kSlotHelmet] = 1;
        Command cmd = run(t.w(), "sortInvent", {c.back, "cost"});
        EXPECT_EQ(cmd.redirect, c.expected) << c.back;
        // Sorting by cost puts the dearer item first, 30 before 10. The worn helmet moves from
        // index 1 to 2 and its slot follows.
        EXPECT_EQ(u.invent[1].shortname, "dear");
        EXPECT_EQ(u.equip[kSlotHelmet], 2);  // still wearing the cheap helmet
    }
}

// --- sharpening ------------------------------------------------------------------------

struct SharpenWorld : InventoryWorld {
    SharpenWorld() {
        item sword = make_item("sword", kSlotWeapon);
        sword.props[prop::min_damage] = 2;
        sword.props[prop::max_damage] = 6;
        give(user(), sword);
        user().equip[kSlotWeapon] = 1;
        give(user(), spell_item("z5", kSlotScroll, "zatoch5"));
        give(user(), spell_item("z10", kSlotScroll, "zatoch10"));
    }
    // Reads inventory entry 1, not the hand, so the sword can still be checked after a test has
    // emptied the weapon slot.
    const item& weapon() { return user().invent[1]; }
};

TEST(Sharpen, AddsToTheDamageOnceAndSpendsTheScroll) {
    SharpenWorld t;
    Command c = run(t.w(), "usezatoch5", {"2"});
    EXPECT_EQ(c.redirect, "about:invent=2;");
    // Both ends of the damage rise by 5: 2 becomes 7 and 6 becomes 11. The scroll pays with one
    // charge and one point of wear.
    EXPECT_EQ(t.weapon().props[prop::min_damage], 7);
    EXPECT_EQ(t.weapon().props[prop::max_damage], 11);
    EXPECT_TRUE(t.weapon().sharpened5);
    EXPECT_EQ(t.user().invent[2].magic.charges_used, 1);
    EXPECT_EQ(t.user().invent[2].wear, 1);

    // A weapon sharpened by +5 cannot take +10; the scroll is used all the same.
    run(t.w(), "usezatoch10", {"3"});
    EXPECT_EQ(t.weapon().props[prop::max_damage], 11);
    EXPECT_FALSE(t.weapon().sharpened10);
    EXPECT_EQ(t.user().invent[3].wear, 1);
    EXPECT_EQ(box_texts(t.platform),
              (std::vector<std::string>{"Оружие успешно заточенно на +5",
                                        "            Оружие невозможно заточить          "}));
}

TEST(Sharpen, ArtefactsCannotBeSharpened) {
    SharpenWorld t;
    // Marks the sword as an artefact, which bars sharpening even though it has never been
    // sharpened before.
    t.user().invent[1].art = true;
    run(t.w(), "usezatoch10", {"3"});
    EXPECT_EQ(t.weapon().props[prop::max_damage], 6);
    EXPECT_EQ(box_texts(t.platform),
              std::vector<std::string>{"            Оружие невозможно заточить          "});
}

TEST(Sharpen, NothingHappensWithoutAWeaponOrWithAWrongScroll) {
    struct Case {
        const char* what;
        const char* command;
        std::string arg;
        bool empty_hand;
    };
    // These cases end before any sharpening is tried, so unlike a refused weapon they cost no
    // scroll and show no message. The scroll must also match its command: item 3 is the +10 scroll
    // and does nothing for usezatoch5.
    const Case cases[] = {
        {"an empty right hand", "usezatoch5", "2", true},
        {"the +10 scroll given to the +5 command", "usezatoch5", "3", false},
        {"the weapon itself as the scroll", "usezatoch5", "1", false},
        {"no such item", "usezatoch10", "9", false},
        {"not a number", "usezatoch10", "z", false},
        {"a negative index", "usezatoch5", "-2", false},
    };
    for (const auto& c : cases) {
        SharpenWorld t;
        if (c.empty_hand) t.user().equip[kSlotWeapon] = 0;
        Command cmd = run(t.w(), c.command, {c.arg});
        EXPECT_EQ(cmd.redirect, "about:invent=2;") << c.what;
        EXPECT_EQ(t.weapon().props[prop::max_damage], 6) << c.what;
        // Adding the wear of both scrolls shows in one check that neither was spent, whichever of
        // them the case named.
        EXPECT_EQ(t.user().invent[2].wear + t.user().invent[3].wear, 0) << c.what;
        EXPECT_TRUE(t.platform.boxes.empty()) << c.what;
    }
}

TEST(InventoryCommands, BadIndicesChangeNothingAndNeverCrash) {
    // Three items fill the entries 1 to 3, so 4 is the first index past the end and 0 is the
    // unused entry. 65536 would become 0 if cut to 16 bits, and "1e3" and "+1" are not plain
    // integers.
    const char* bad[] = {"", "x", "0", "-1", "4", "1000", "65536", "2147483647", "1e3", "+1"};
    for (const char* command : {"useItem", "dropItem", "usezatoch5", "usezatoch10"}) {
        for (const char* arg : bad) {
            InventoryWorld t;
            player& u = t.user();
            give(u, elixir("potion", 1, 10));
            give(u, make_item("helm", kSlotHelmet));
            give(u, spell_item("z5", kSlotScroll, "zatoch5"));
            // Agreeing in advance means that a drop with a wrongly accepted index would really go
            // through and change the count.
            t.platform.answers = {true};
            Command c = run(t.w(), command, {arg});
            // Three items and the unused entry 0 make 4; a lower number would mean that something
            // was thrown away.
            EXPECT_EQ(u.inv_count, 4) << command << " " << arg;
            EXPECT_TRUE(u.sost.empty()) << command << " " << arg;
            for (size_t i = 1; i < 4; ++i) EXPECT_EQ(u.invent[i].wear, 0) << command << arg;
            EXPECT_TRUE(c.redirect.has_value());
        }
    }
}

}  // namespace
}  // namespace rg
