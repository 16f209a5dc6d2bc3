/*
 * Exercises the smith of two cities: repairing worn items, recharging used-up spell items and
 * engraving weapons. The tests put items into the player's backpack, run a command by name, and
 * compare the page, the redirect, the message boxes and the player's fields. Backpack entries
 * count from 1 because entry 0 is a reserved slot, and links, command arguments and equip all
 * refer to items by that number. Steps within a test build on each other, since money, wear and
 * entry numbers carry over from one command to the next.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/shell.h"
#include "character/names.h"
#include "item_fixtures.h"
#include "items/describe.h"
#include "run_command.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

// Wear counts upwards from 0 and is shown before the maximum, so 37 on an item from make_item
// reads 37/100.
item worn_out(std::string name, int32_t slot, uint16_t wear) {
    item it = make_item(std::move(name), slot);
    it.wear = wear;
    return it;
}

// Four of four charges are used, the state in which the list offers a recharge and a paid recharge
// has something to reset to 0.
item used_up_staff() {
    item it = make_item("staff", kSlotWeapon);
    it.pos = true;
    it.magic.charges_max = 4;
    it.magic.charges_used = 4;
    return it;
}

// The templates are small so that a whole list can be compared. Setting the picture folder to its
// own placeholder keeps real folder names out of the expected strings.
struct SmithWorld : TestWorld {
    SmithWorld() {
        write_cp1251("kuz.txt", "#equip=1#LIST:#items#");
        write_cp1251("kuzcap.txt", "#equip=1#LIST:#itemscap#");
        write_cp1251("equip.txt", "<fig>#obraz#");
        w().image_path = "#gpath#";
    }
    // Before the list is cut out, the page must begin with the text of equip.txt and must no
    // longer hold that file's own placeholder, so an included template is expanded as well. The 5
    // is the length of the LIST: marker.
    std::string list(std::string name) {
        std::string page = run(w(), std::move(name)).page;
        EXPECT_TRUE(page.starts_with("<fig>"));
        EXPECT_FALSE(has(page, "#obraz#"));
        return page.substr(page.find("LIST:") + 5);
    }
};

TEST(Smith, RepairListsOfTheTwoCities) {
    SmithWorld t;
    player& u = t.user();
    give(u, worn_out("sword", kSlotWeapon, 37));  // 1
    give(u, worn_out("helm", kSlotHelmet, 0));    // 2: not worn out
    give(u, worn_out("trophy", kSlotOther, 5));   // 3: CapitalCity only
    give(u, used_up_staff());                     // 4: spell item, recharge
    give(u, worn_out("boots", kSlotBoots, 8));    // 5: worn on the figure
    item relic = worn_out("relic", kSlotHelmet, 9);
    relic.art = true;
    give(u, relic);  // 6
    // The staff is now worn as well as used up. The first city gives it a recharge link and no
    // repair link; the capital gives it both, with 2 points of wear costing 0.2 кр.
    u.invent[4].wear = 2;
    // An equip slot holds an entry number, here that of the boots. Both cities leave the boots out
    // although they are damaged.
    u.equip[kSlotBoots] = 5;
    // The whole list is compared below, so the test also proves that entries 2, 3, 5 and 6 are
    // absent. Repair costs 0.1 кр. per point of wear, which makes 3.7 for the sword. Row colours
    // alternate over the rows shown, not over entry numbers.
    const std::string kuz = t.list("kuz");
    EXPECT_EQ(place_command(t.w()), "kuz");
    // Each row names its item and tells its durability under the picture.
    EXPECT_EQ(kuz,
              "<TR bgcolor=#C7C7C7><TD align=center><BR><IMG SRC=\"#gpath#/sword.gif\" ><BR>"
              "<b>sword</b><BR><small>Долговечность: 37/100</small><BR><A "
              "HREF=\"about:repair=1;\">чинить за 3.7 кр.</A><BR><BR>"
              "<TR bgcolor=#D5D5D5><TD align=center><BR><IMG SRC=\"#gpath#/staff.gif\" ><BR>"
              "<b>staff</b><BR><small>Долговечность: 2/100</small><BR><A "
              "HREF=\"about:repairMagic=4;\">перез-ть за 2 кр.</A><BR><BR>");
    run(t.w(), "rem");
    EXPECT_EQ(place_command(t.w()), "kuz");
    const std::string cap = t.list("kuzcap");
    EXPECT_EQ(place_command(t.w()), "kuzcap");
    EXPECT_TRUE(has(cap, "about:repaircap=1;\">чинить за 3.7 кр."));
    EXPECT_TRUE(has(cap,
                    "<TR bgcolor=#C7C7C7><TD align=center><BR><IMG SRC=\"#gpath#/trophy.gif\" "
                    "><BR><b>trophy</b><BR><small>Долговечность: 5/100</small><BR><A "
                    "HREF=\"about:repaircap=3;\">чинить за 0.5 кр."));
    EXPECT_TRUE(has(cap, "about:repaircap=4;\">чинить за 0.2 кр."));
    EXPECT_TRUE(has(cap, "about:repairMagic=4;"));
    EXPECT_FALSE(has(cap, "relic"));
    EXPECT_FALSE(has(cap, "boots"));
    // This keeps the reserved slot, the sword and the helm; inv_count and the size of the vector
    // have to change together. With the sword's wear cleared as well, nothing damaged is left to
    // list.
    u.inv_count = 3;
    u.invent.resize(3);
    u.invent[1].wear = 0;
    EXPECT_EQ(t.list("kuz"),
              "<TR bgcolor=#C7C7C7><td align=center><b>В рюкзаке нет повреждённых "
              "вещей.</b></td></tr>");
}

TEST(Smith, RepairAndRechargeCostMoney) {
    SmithWorld t;
    player& u = t.user();
    give(u, worn_out("sword", kSlotWeapon, 37));
    give(u, used_up_staff());
    // One tenth short of the 3.7 кр. the repair costs.
    u.credits = 3.6;
    EXPECT_EQ(run(t.w(), "repair", {"1"}).redirect, "about:kuz");
    EXPECT_EQ(box_texts(t.platform), std::vector<std::string>{"У вас недостаточно денег."});
    EXPECT_EQ(u.invent[1].wear, 37);
    u.credits = 5;
    EXPECT_EQ(run(t.w(), "repaircap", {"1"}).redirect, "about:kuzcap");
    EXPECT_EQ(u.invent[1].wear, 0);
    EXPECT_EQ(u.invent[1].durability, 99);  // each repair costs a point of the maximum
    EXPECT_NEAR(u.credits, 1.3, 1e-9);
    EXPECT_EQ(run(t.w(), "repairMagic", {"2"}).redirect, "about:kuz");
    EXPECT_EQ(u.invent[2].magic.charges_used, 4);  // 1.3 кр. do not pay 2
    u.credits = 2;
    // Recharging has a single command, so the page to return to follows the player's city. The two
    // repair commands carry the city in their names instead, as the capital's one did above before
    // the city was set.
    u.city = City::capital;
    EXPECT_EQ(run(t.w(), "repairMagic", {"2"}).redirect, "about:kuzcap");
    EXPECT_EQ(u.invent[2].magic.charges_used, 0);
    EXPECT_DOUBLE_EQ(u.credits, 0);
    // Entries that are not owned items cost nothing.
    u.credits = 10;
    // Entries 1 and 2 exist here: 0 is the reserved slot, 3 is one past the end, and the last two
    // are no entry numbers at all.
    for (const char* e : {"0", "3", "-1", "z"}) {
        run(t.w(), "repair", {e});
        run(t.w(), "repairMagic", {e});
        run(t.w(), "vigr", {e, "x"});
    }
    EXPECT_DOUBLE_EQ(u.credits, 10);
}

TEST(Smith, EngravingPageAndText) {
    SmithWorld t;
    player& u = t.user();
    give(u, make_item("sword", kSlotWeapon));  // 1
    give(u, make_item("helm", kSlotHelmet));   // 2
    give(u, make_item("axe", kSlotWeapon));    // 3: worn, not offered
    u.equip[kSlotWeapon] = 3;
    // The apostrophe needs two treatments. In the page text it becomes an entity, but in the
    // quoted script argument it turns into a typographic one, because a browser decodes entities
    // in an attribute before running the script, and a plain apostrophe would end the string.
    u.invent[1].name = "Меч Д'Артаньяна";
    const std::string list = t.list("grav");
    EXPECT_EQ(place_command(t.w()), "grav");
    EXPECT_EQ(list,
              "<TR bgcolor=#C7C7C7><TD align=center><BR><IMG SRC=\"#gpath#/sword.gif\" ><BR>"
              "<b>Меч Д&apos;Артаньяна</b><BR><small>Долговечность: 0/100</small><BR><a "
              "href=\"#\" onclick=\"vigrav('1','Меч Д\u2019Артаньяна')\"><small>Выгравировать "
              "надпись: 30 кр.</small> </a><BR><BR>");
    u.credits = 29;
    EXPECT_EQ(run(t.w(), "vigr", {"1", "x"}).redirect, "about:grav");
    EXPECT_EQ(box_texts(t.platform), std::vector<std::string>{"Не достаточно денег !"});
    EXPECT_EQ(u.invent[1].engraving, "");
    u.credits = 30;  // exactly enough
    u.name = "Игрок";
    // The argument arrives percent-encoded, and the name placeholder is replaced before the text
    // is stored.
    run(t.w(), "vigr", {"1", "За%20Родину%20и%20#plname=1=plname#"});
    EXPECT_DOUBLE_EQ(u.credits, 0);
    EXPECT_EQ(u.invent[1].engraving, "За Родину и Игрок");
    // Markup typed by the player stays text, and "|" cannot split a save-file field.
    u.credits = 30;
    run(t.w(), "vigr", {"1", "<script>alert(1)</script>%20a|b%20&%20\"q\""});
    // The stored text is already escaped, so code that shows it has to insert it unchanged.
    const std::string& e = u.invent[1].engraving;
    EXPECT_FALSE(has(e, "<"));
    EXPECT_FALSE(has(e, "|"));
    EXPECT_FALSE(has(e, "\""));
    EXPECT_TRUE(has(e, "a¦b &amp; "));
    // The description shows the text once escaped, not twice.
    const std::string d = describe_item(t.w(), u.invent[1]);
    EXPECT_TRUE(has(d, "&lt;script&gt;alert(1)&lt;/script&gt; a¦b &amp; &quot;q&quot;")) << d;
    EXPECT_TRUE(t.list("kuz").starts_with("<TR bgcolor=#C7C7C7><td align=center><b>В рюкзаке"));
    // A size of 1 leaves just the reserved slot, which is how an empty backpack looks.
    u.invent.resize(1);
    u.inv_count = 1;
    EXPECT_EQ(t.list("grav"),
              "<TR bgcolor=#C7C7C7><td align=center><b>В рюкзаке нет оружия для "
              "гравировки.</b></td></tr>");
}

// Every weapon of a save may carry an engraving: its length is bounded, and a longer one is
// refused with the money and the old engraving kept. A placeholder counts as what it becomes.
TEST(Smith, AnEngravingLongerThanItsBoundIsRefused) {
    struct Case {
        std::string typed;
        bool engraved;
    };
    // The cases follow the constant, but the message expected below spells out 100, so a different
    // bound means changing that text too.
    const std::string longest(kMaxEngravingLength, 'a');
    const Case cases[] = {
        {longest, true},
        {longest + "a", false},
        {std::string(kMaxEngravingLength, '"'), true},  // six characters each once stored
        // Five names of 200 letters: 85 characters typed, 1000 stored.
        {"#plname=1=plname##plname=1=plname##plname=1=plname##plname=1=plname##plname=1=plname#",
         false},
    };
    for (const Case& k : cases) {
        SmithWorld t;
        player& u = t.user();
        // With this name each placeholder of 17 characters grows to 200. The length is therefore
        // taken after placeholders are replaced, or the last case would pass, and before escaping,
        // or the row of quotes would be refused.
        u.name = std::string(200, 'W');
        give(u, make_item("sword", kSlotWeapon));
        u.invent[1].engraving = "старая";
        u.credits = 30;
        run(t.w(), "vigr", {"1", k.typed});
        EXPECT_EQ(u.invent[1].engraving != "старая", k.engraved) << k.typed;
        EXPECT_EQ(u.credits, k.engraved ? 0 : 30) << k.typed;
        if (!k.engraved) {
            ASSERT_EQ(t.platform.boxes.size(), 1u) << k.typed;
            EXPECT_TRUE(has(t.platform.boxes[0].text, "длиннее 100 знаков")) << k.typed;
        }
    }
}

}  // namespace
}  // namespace rg
