/*
 * Checks how items get on and off the body and how the equipment block draws them. The first half
 * sends commands through run and reads the user's equip and magic_slots, which hold inventory
 * indices with 0 meaning empty. The second half mostly fills those slots directly and compares the
 * HTML that equipment_block puts in place of "#equip=N#". Items must be given before a slot can
 * refer to them, because their index is the order in which they were given, starting at 1.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "character/derived.h"
#include "character/equipment.h"
#include "item_fixtures.h"
#include "run_command.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

// One of three charges is spent, so tooltips for this scroll must say that 2 are left.
item scroll(const char* name) {
    item it = make_item(name, kSlotScroll);
    it.magic.spell = "fire";
    it.magic.spell_title = "Огненный шар";
    it.magic.charges_max = 3;
    it.magic.charges_used = 1;
    return it;
}

TEST(PutOn, DressingRulesThroughTheCommand) {
    struct Case {
        const char* what;
        std::vector<item> items;  // put on in order; inventory indices 1, 2, ...
        // Lists just the slots a case cares about; an index of 0 states that the slot must be
        // empty.
        std::vector<std::pair<size_t, uint16_t>> worn;  // worn slot -> index afterwards
    };
    // Rings fill slots 8, 9 and 10 in turn. With all three taken, the fourth goes back to slot 8,
    // so ring 1 comes off and index 4 stands there.
    const item ring = make_item("ring", 8);
    const Case cases[] = {
        {"a fourth ring replaces slot 8 and keeps 9 and 10",
         {ring, ring, ring, ring},
         {{8, 4}, {9, 2}, {10, 3}}},
        {"a second weapon beside a one-handed weapon goes to the left hand",
         {weapon("one", false, false), weapon("second", true, false)},
         {{kSlotWeapon, 1}, {kSlotShield, 2}}},
        {"a second weapon with an empty right hand goes to the right hand",
         {weapon("second", true, false)},
         {{kSlotWeapon, 1}, {kSlotShield, 0}}},
        {"a two-handed weapon empties the left hand",
         {weapon("one", false, false), make_item("shield", kSlotShield),
          weapon("two", false, true)},
         {{kSlotWeapon, 3}, {kSlotShield, 0}}},
        {"a second weapon next to a two-handed weapon replaces it",
         {weapon("two", false, true), weapon("second", true, false)},
         {{kSlotWeapon, 2}, {kSlotShield, 0}}},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps items worn in one case from deciding where the next one
        // puts its own.
        TestWorld t;
        for (const item& it : c.items) give(t.user(), it);
        for (size_t i = 1; i <= c.items.size(); ++i) {
            Command cmd = run(t.w(), "putOn", {std::to_string(i)});
            EXPECT_EQ(cmd.redirect, "about:invent=1;") << c.what;
        }
        for (const auto& [slot, index] : c.worn)
            EXPECT_EQ(t.user().equip[slot], index) << c.what << ", slot " << slot;
    }
}

TEST(PutOn, AThirteenthScrollReplacesTheLastSpellSlot) {
    TestWorld t;
    // There are twelve spell slots, 0 to 11. Scrolls 1 to 12 fill them in order, so slot k holds
    // index k + 1, and scroll 13 then pushes scroll 12 out of slot 11.
    for (int i = 0; i < 13; ++i) give(t.user(), scroll("scroll"));
    for (int i = 1; i <= 13; ++i) {
        Command c = run(t.w(), "putOn", {std::to_string(i)});
        EXPECT_EQ(c.redirect, "about:invent=2;");
    }
    for (size_t k = 0; k < 11; ++k) EXPECT_EQ(t.user().magic_slots[k], k + 1);
    EXPECT_EQ(t.user().magic_slots[11], 13);
}

TEST(PutOn, UnmetRequirementsChangeNothing) {
    TestWorld t;
    item helmet = make_item("helmet", kSlotHelmet);
    // The helmet asks for 10 and gives 3 itself. At 6 the sum is 9 and it stays off; at 7 the sum
    // is exactly 10, which is enough.
    helmet.reqs[stat::strength] = 10;
    helmet.props[prop::strength] = 3;  // its own bonus counts
    give(t.user(), helmet);
    t.user().props[prop::strength] = 6;
    run(t.w(), "putOn", {"1"});
    EXPECT_EQ(t.user().equip[kSlotHelmet], 0);
    t.user().props[prop::strength] = 7;
    t.user().stats[stat::strength] = 7;
    run(t.w(), "putOn", {"1"});
    EXPECT_EQ(t.user().equip[kSlotHelmet], 1);
}

// In the first city putOn goes back to the tab of the item's kind, 1 for the helmet and 2 for the
// scroll, while the capital has a single page for both. Only sniat gives the same target in both
// cities.
TEST(DressingCommands, ReturnToTheInventoryPageOfTheCity) {
    struct Case {
        City city;
        const char* command;
        std::vector<std::string> args;
        const char* back;
    };
    const Case cases[] = {
        {City::dedoda, "putOn", {"1"}, "about:invent=1;"},
        {City::dedoda, "putOn", {"2"}, "about:invent=2;"},
        {City::capital, "putOn", {"1"}, "about:inventcap"},
        {City::capital, "putOn", {"2"}, "about:inventcap"},
        {City::dedoda, "layOff", {"0"}, "about:invent=1;"},
        {City::capital, "layOff", {"0"}, "about:inventcap"},
        {City::dedoda, "layOffScr", {"0"}, "about:invent=1;"},
        {City::capital, "layOffScr", {"0"}, "about:inventcap"},
        {City::dedoda, "sniat", {}, "about:invent=1;"},
        {City::capital, "sniat", {}, "about:invent=1;"},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.user().city = c.city;
        give(t.user(), make_item("helmet", kSlotHelmet));
        give(t.user(), scroll("s"));
        // Nothing is worn at this point, so the take-off rows also show that emptying an empty
        // slot still redirects.
        EXPECT_EQ(run(t.w(), c.command, c.args).redirect, c.back) << c.command << city_name(c.city);
    }
}

TEST(DressingCommands, TakeOffEmptiesTheNamedSlotOnly) {
    TestWorld t;
    player& u = t.user();
    give(u, make_item("helmet", kSlotHelmet));
    give(u, make_item("boots", kSlotBoots));
    give(u, scroll("a"));
    give(u, scroll("b"));
    // After this the helmet and boots are worn as items 1 and 2, and the scrolls, items 3 and 4,
    // lie in spell slots 0 and 1.
    for (const char* i : {"1", "2", "3", "4"}) run(t.w(), "putOn", {i});
    ASSERT_EQ(u.equip[kSlotHelmet], 1);
    ASSERT_EQ(u.magic_slots[1], 4);
    // Taking off names a slot, not an inventory index: layOff counts the worn slots from 0 and
    // layOffScr counts the spell slots from 0.
    run(t.w(), "layOff", {"0"});
    EXPECT_EQ(u.equip[kSlotHelmet], 0);
    EXPECT_EQ(u.equip[kSlotBoots], 2);
    run(t.w(), "layOffScr", {"1"});
    EXPECT_EQ(u.magic_slots[0], 3);
    EXPECT_EQ(u.magic_slots[1], 0);
    run(t.w(), "sniat");
    EXPECT_EQ(u.equip[kSlotBoots], 0);
    EXPECT_EQ(u.magic_slots[0], 0);
    // Four items give a count of 5, because entry 0 of the inventory is counted but never holds an
    // item. That is what lets 0 mean an empty slot.
    EXPECT_EQ(u.inv_count, 5);  // everything stays in the inventory
}

TEST(DressingCommands, BadIndicesChangeNothing) {
    // 15 lies beyond the two items, the 14 worn slots and the 12 spell slots alike. 65537 would
    // turn into 1 if it were cut to 16 bits, and 2147483648 does not fit a signed 32-bit number.
    const char* bad[] = {"", "x", "-1", "1.5", " 1", "15", "99999", "2147483648", "0x1", "65537"};
    for (const char* command : {"putOn", "layOff", "layOffScr"}) {
        for (const char* arg : bad) {
            TestWorld t;
            player& u = t.user();
            give(u, make_item("helmet", kSlotHelmet));
            give(u, scroll("s"));
            // Both items are put on first, so that a wrongly accepted argument has something to
            // disturb.
            run(t.w(), "putOn", {"1"});
            run(t.w(), "putOn", {"2"});
            // These are copies, not references; a reference would change along with the player and
            // the comparison could not fail.
            const auto equip = u.equip;
            const auto spells = u.magic_slots;
            Command c = run(t.w(), command, {arg});
            EXPECT_EQ(u.equip, equip) << command << " '" << arg << "'";
            EXPECT_EQ(u.magic_slots, spells) << command << " '" << arg << "'";
            // Even a refused command must lead to a page, and it does so without showing a message
            // box.
            EXPECT_TRUE(c.redirect.has_value());
            EXPECT_TRUE(t.platform.boxes.empty());
        }
    }
}

// --- the block ---------------------------------------------------------------------------

// A layout with the 14 markers in slot order, as the shipped one has them.
std::string layout() {
    std::string s = "<div>";
    // The brackets let a test match the complete output of one slot. For slot 0, "#0#" becomes
    // "e0.gif" and "@" becomes the tooltip with its quotes, so the empty slot reads [<img
    // src="#gpath#/e0.gif" alt="Пустой слот">].
    for (int i = 0; i < 14; ++i) s += "[<img src=\"#gpath#/#" + std::to_string(i) + "#\" alt=@>]";
    return s + "<p>#obraz#</p></div>";
}

// Puts the test layout where the block reads its template, encoded as CP1251. The block method
// takes the page by value because equipment_block edits it in place, so each call starts from
// clean text.
struct BlockWorld : TestWorld {
    BlockWorld() { write_cp1251("equip.txt", layout()); }
    std::string block(std::string page, BlockMode mode) {
        equipment_block(w(), page, mode);
        return page;
    }
};

TEST(EquipmentBlock, EmptySlotsShowTheirEmptyPictures) {
    BlockWorld t;
    std::string b = t.block("#equip=1#", BlockMode::plain);
    EXPECT_TRUE(has(b, "[<img src=\"#gpath#/e0.gif\" alt=\"Пустой слот\">]"));
    // Slots 8, 9 and 10 are all ring places and share the picture e8.gif, hence three equal images
    // in a row.
    EXPECT_TRUE(has(b,
                    "[<img src=\"#gpath#/e8.gif\" alt=\"Пустой слот\">][<img "
                    "src=\"#gpath#/e8.gif\" alt=\"Пустой слот\">][<img src=\"#gpath#/e8.gif\""));
    EXPECT_TRUE(has(b, "#gpath#/e13.gif"));
    EXPECT_FALSE(has(b, "<table"));         // no spell slot filled: no spell table
    EXPECT_TRUE(has(b, "<p>#obraz#</p>"));  // the user's portrait is the page's to fill
}

TEST(EquipmentBlock, TooltipsFollowTheSlotOrderAndShowTheFigures) {
    BlockWorld t;
    player& u = t.user();
    item helmet = make_item("helm", kSlotHelmet);
    helmet.name = "Шлем стража";
    helmet.wear = 3;
    helmet.durability = 20;
    helmet.props[prop::d_head] = 10;
    helmet.props[prop::health] = 15;
    item sword = weapon("sword", false, false);
    sword.name = "Меч";
    sword.props[prop::min_damage] = 2;
    sword.props[prop::max_damage] = 6;
    give(u, helmet);
    give(u, sword);
    // Writing the slots directly skips the dressing rules, so only the drawing is under test.
    u.equip[kSlotHelmet] = 1;
    u.equip[kSlotWeapon] = 2;
    std::string b = t.block("#equip=1#", BlockMode::plain);
    // The tooltip begins with the name and the wear out of the durability, here 3/20, followed by
    // the properties the item has. Those left at zero get no line.
    EXPECT_TRUE(has(b,
                    "[<img src=\"#gpath#/helm.gif\" alt=\"Шлем стража\nДолговечность: 3/20\n"
                    "Уровень жизни: +15\nброня головы: 3 - 10\">]"));
    // The two damage properties, 2 and 6, are joined in one line.
    EXPECT_TRUE(has(b,
                    "[<img src=\"#gpath#/sword.gif\" alt=\"Меч\nДолговечность: 0/100\n"
                    "Урон: 2 - 6\">]"));
}

TEST(EquipmentBlock, InventoryModeLinksEveryFilledSlotAndNoEmptyOne) {
    BlockWorld t;
    player& u = t.user();
    give(u, make_item("helm", kSlotHelmet));
    give(u, make_item("ring", 8));
    give(u, scroll("fire"));
    u.equip[kSlotHelmet] = 1;
    // The ring sits in slot 9 although its own kind is 8, so the link has to use the slot it is
    // worn in.
    u.equip[9] = 2;
    u.magic_slots[3] = 3;
    std::string b = t.block("#equip=1#", BlockMode::inventory);
    EXPECT_TRUE(has(b,
                    "src=\"#gpath#/helm.gif\" onclick=\"document.location='about:layOff=0;'\" "
                    "style=\"cursor:hand\" alt="));
    EXPECT_TRUE(has(b, "about:layOff=9;"));
    // The tooltip carries the slot's handler too, closed by the tooltip's own quote.
    EXPECT_TRUE(has(b,
                    "alt=\"helm\nДолговечность: 0/100\" onclick=\"document.location='about:"
                    "layOff=0;'\" style=\"cursor:hand\">]"));
    EXPECT_TRUE(has(b, "[<img src=\"#gpath#/e1.gif\" alt=\"Пустой слот\">]"));
    EXPECT_FALSE(has(b, "\"\""));  // no attribute left with a stray quote
    int links = 0;
    // Stepping one character past each hit finds the next one and ends at npos. The "=" in the
    // searched text keeps layOffScr links out of the count.
    for (size_t p = b.find("about:layOff="); p != std::string::npos;
         p = b.find("about:layOff=", p + 1))
        ++links;
    EXPECT_EQ(links, 4);  // two slots, each on its picture and its tooltip
    EXPECT_TRUE(has(b,
                    "<td><img src=\"#gpath#/fire.gif\" width=\"40\" height=\"25\" "
                    "alt=\"Огненный шар (осталось: 2)\" onclick=\"document.location='about:"
                    "layOffScr=3;'\" style=\"cursor:hand\"></td>"));
    // An empty spell slot keeps its cell with the picture es.gif but gets no handler. The spell
    // slots are split over more than one table, and they stand ahead of the figure.
    EXPECT_TRUE(has(b,
                    "<td><img src=\"#gpath#/es.gif\" width=\"40\" height=\"25\" alt=\"Пустой "
                    "слот\"></td></tr></table><table cellspacing=\"0\" cellpadding=\"0\"><tr>"));
    EXPECT_TRUE(b.starts_with("<table cellspacing=\"0\" cellpadding=\"0\"><tr>"));
}

TEST(EquipmentBlock, TheSlot13WearableTakesTheArmourPlace) {
    BlockWorld t;
    player& u = t.user();
    give(u, make_item("shirt", kSlotRobe));
    u.equip[kSlotRobe] = 1;
    std::string b = t.block("#equip=1#", BlockMode::inventory);
    // Drawn once, in the armour place (taken off as slot 13); its own place shows empty.
    EXPECT_TRUE(has(b,
                    "[<img src=\"#gpath#/shirt.gif\" onclick=\"document.location='about:"
                    "layOff=13;'\" style=\"cursor:hand\" alt=\"shirt"));
    // One occurrence rules out drawing the same shirt in the armour place and again in its own.
    EXPECT_EQ(occurrences(b, "shirt.gif"), 1u);
    EXPECT_TRUE(has(b, "[<img src=\"#gpath#/e13.gif\" alt=\"Пустой слот\">]"));
    // Under armour it is back in its own place.
    give(u, make_item("armour", kSlotArmour));
    u.equip[kSlotArmour] = 2;
    // The block has to be built again, since the earlier string is a finished page that does not
    // follow later changes to the slots.
    b = t.block("#equip=1#", BlockMode::inventory);
    EXPECT_TRUE(has(b, "armour.gif\" onclick=\"document.location='about:layOff=2;'"));
    EXPECT_EQ(occurrences(b, "shirt.gif"), 1u);
    EXPECT_FALSE(has(b, "e13.gif"));
}

TEST(EquipmentBlock, BattleModeGivesSpellButtonsWhileTheBattleIsOn) {
    BlockWorld t;
    player& u = t.user();
    give(u, make_item("helm", kSlotHelmet));
    give(u, scroll("fire"));
    item ring = make_item("ring", 8);
    // The pos mark together with its charges makes a worn item usable in battle, through magicpos
    // instead of the magic call that scrolls get.
    ring.pos = true;
    ring.magic.charges_max = 2;
    give(u, ring);
    u.magic_slots[0] = 2;
    u.equip[8] = 3;
    u.hp = 10;
    // Battle buttons need the user with health left and listed among the living of side 1, so both
    // are set up here.
    t.w().battle.sides.alive_count = {1, 1};
    t.w().battle.sides.alive[0][0] = kUserSlot;
    std::string b = t.block("#equip=1#", BlockMode::battle);
    // Battle handlers carry the inventory index: the scroll in spell slot 0 is item 2 and gives
    // magic (2), and the ring in slot 8 is item 3. Inventory links carry the slot number instead.
    EXPECT_TRUE(has(b,
                    "alt=\"Огненный шар (осталось: 2)\" onclick=\"magic (2)\" "
                    "style=\"cursor:hand\"></td>"));
    EXPECT_TRUE(has(b, "ring.gif\" onclick=\"magicpos (3)\"  style=\"cursor:hand\" alt="));
    EXPECT_TRUE(has(b, "Долговечность: 0/100\" onclick=\"magicpos (3)\"  style=\"cursor:hand\">]"));
    EXPECT_FALSE(has(b, "\"\""));

    // With the user down the spell buttons go and the block is drawn plain; also when the
    // fallen user's record shows health again (the user left the living of side 1).
    u.hp = 0;
    b = t.block("#equip=1#", BlockMode::battle);
    EXPECT_FALSE(has(b, "magic"));
    EXPECT_FALSE(has(b, "layOff"));
    u.hp = 10;
    // Side 1 still counts one living fighter, but it is number 5. Health alone must not bring the
    // buttons back.
    t.w().battle.sides.alive[0][0] = 5;
    b = t.block("#equip=1#", BlockMode::battle);
    EXPECT_FALSE(has(b, "magic"));
}

TEST(EquipmentBlock, AnotherCharactersBlockIsPlainAndFillsItsPortrait) {
    BlockWorld t;
    player& enemy = t.w().players[7];
    enemy.name = "Громила";
    enemy.obraz = 3;
    enemy.level = 5;
    enemy.props[prop::strength] = 9;
    give(enemy, make_item("axe", kSlotWeapon));
    give(enemy, scroll("fire"));
    enemy.equip[kSlotWeapon] = 1;
    enemy.magic_slots[0] = 2;
    // The number in the placeholder picks the player. Inventory mode is asked for on purpose: the
    // links must be missing because the figure is not the user, not because of the mode.
    std::string b = t.block("#equip=7#", BlockMode::inventory);
    EXPECT_FALSE(has(b, "onclick=\"document"));
    EXPECT_FALSE(has(b, "<table"));  // spell slots are the user's only
    EXPECT_TRUE(has(b, "#gpath#/o3.gif"));
    // The portrait's pop-up text is filled from the enemy's record, and the "#strong#" mark inside
    // it is replaced by nothing.
    EXPECT_TRUE(has(b, "fastshow2('<strong></strong><b>Громила </b><br>Сила: 9<BR>"));
    EXPECT_TRUE(has(b, "Интеллект: 0 <BR>"));
    EXPECT_FALSE(has(b, "#strong#"));
}

TEST(EquipmentBlock, MalformedPlaceholdersStayAndOthersAreFilled) {
    BlockWorld t;
    // A leading zero or a letter makes the number invalid, and 206 is refused as well. Such a
    // placeholder stays as written and the search goes on behind it, so the valid one is still
    // filled; the unclosed one at the end must not be read past the text.
    std::string b = t.block("#equip=206#|#equip=01#|#equip=x#|#equip=1#|#equip=", BlockMode::plain);
    EXPECT_TRUE(b.starts_with("#equip=206#|#equip=01#|#equip=x#|<div>"));
    EXPECT_TRUE(b.ends_with("</div>|#equip="));
}

TEST(EquipmentBlock, ASlotHoldingABadIndexShowsEmpty) {
    BlockWorld t;
    // The user owns nothing here, so both indices point past the inventory. They must be treated
    // like 0, with the empty picture and no take-off link.
    t.user().equip[0] = 500;  // e.g. from a damaged save
    t.user().magic_slots[0] = 77;
    std::string b = t.block("#equip=1#", BlockMode::inventory);
    EXPECT_TRUE(has(b, "e0.gif\" alt=\"Пустой слот\""));
    EXPECT_FALSE(has(b, "layOff"));
}

}  // namespace
}  // namespace rg
