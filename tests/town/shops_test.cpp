/*
 * Runs the shop commands of both cities against a small catalogue and checks the rows drawn, the
 * money taken, the backpack and the address each command returns to. Commands name a catalogue or
 * backpack entry by its index, counted from 1, and a department by its pair of slot and
 * weapon_kind. A purchase leaves state behind that the next drawn page uses once, so the order of
 * a purchase and its page matters. The last tests replace the small catalogue with the shipped
 * data and templates, and check that links and departments agree.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "app/commands.h"
#include "app/shell.h"
#include "base/text.h"
#include "item_fixtures.h"
#include "items/describe.h"
#include "pages/templates.h"
#include "run_command.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

// Works on a copy and sets both fields, so leaving out art clears the flag. Kind is not limited to
// weapons: together with the slot it forms the pair that picks a department, as for the wreath in
// the helmet slot.
item with_kind(item it, int32_t kind, bool art = false) {
    it.weapon_kind = kind;
    it.art = art;
    return it;
}

// The templates are cut down to a marker and one placeholder, so a test can compare generated rows
// character by character.
struct ShopWorld : TestWorld {
    ShopWorld() {
        write_cp1251("shop.txt", "LIST:#items#");
        write_cp1251("shopcap.txt", "LIST:#shopcap#");
        // The sell pages also pull in equip.txt through #equip=1#, ahead of the marker, which
        // keeps the figure out of the text that list returns.
        write_cp1251("prodgos.txt", "#equip=1#LIST:#prod#");
        write_cp1251("prodgoscap.txt", "#equip=1#LIST:#prodcap#");
        write_cp1251("shopcv.txt", "CV:#shopcv#");
        write_cp1251("shopcvcap.txt", "CVCAP:#shopcv#");
        write_cp1251("equip.txt", "<fig>#obraz#");
        // The image path is set to its own placeholder text, so expected rows can be written with
        // a fixed #gpath#.
        w().image_path = "#gpath#";
        // 1 a sword, 2 an artefact sword, 3 a capital dagger, 4 an item without shortname,
        // 5 a capital great weapon, 6 a flower, 7 a wreath, 8 an artefact capital dagger.
        item nameless = with_kind(make_item("", kSlotWeapon, 5), 4);
        nameless.name = "Безымянный";
        // The order here fixes the indexes used in every buy command below; inserting an entry in
        // the middle shifts them.
        set_catalogue(w(), {with_kind(make_item("sword", kSlotWeapon, 40), 4),
                            with_kind(make_item("relic", kSlotWeapon, 7), 4, true),
                            with_kind(make_item("cdagger", kSlotWeapon, 12), 10), nameless,
                            with_kind(make_item("cgreat", kSlotWeapon, 90), 15),
                            with_kind(make_item("rose", kSlotWeapon, 3), 8),
                            with_kind(make_item("wreath", kSlotHelmet, 4), 2),
                            with_kind(make_item("cart", kSlotWeapon, 6), 10, true)});
    }
    // Returns what follows LIST:, the rows alone. The template must hold that marker; the flower
    // pages start with CV: or CVCAP: and are compared whole.
    std::string list(std::string name, std::vector<std::string> args = {}) {
        std::string page = run(w(), std::move(name), std::move(args)).page;
        return page.substr(page.find("LIST:") + 5);
    }
};

// Sword and relic share the pair 1;4, so one department shows both kinds of row, in catalogue
// order and with alternating colours.
TEST(StateShop, DepartmentRowsAreExactAndSkipNamelessEntries) {
    ShopWorld t;
    const std::string list = t.list("shop", {"1", "4"});
    const World& w = t.w();
    const std::string sword =
        "<TR bgcolor=#C7C7C7><TD align=center><IMG SRC=\"#gpath#/sword.gif\" ><BR><A "
        "HREF=\"about:buy=1;1;\">купить</A>&nbsp;<IMG SRC=\"#gpath#/up.gif\" WIDTH=11 HEIGHT=11 "
        "BORDER=0 ALT=\"Купить несколько штук\" style=\"cursor:hand\" "
        "onclick=\"AddCount('1', 'sword')\"></TD><TD valign=top>" +
        describe_item(w, w.catalogue[1]) + "</TD></TR>";
    // An artefact row differs from an ordinary one: it buys through buyart and has no button for
    // buying several.
    const std::string relic =
        "<TR bgcolor=#D5D5D5><TD align=center><IMG SRC=\"#gpath#/relic.gif\" ><BR><A "
        "HREF=\"about:buyart=2;1;\">купить</A><TD valign=top>" +
        describe_item(w, w.catalogue[2]) + "</TD></TR>";
    EXPECT_EQ(list, sword + relic);  // entry 4 has the pair but no shortname
    // Drawing a department also records it as the current place, with its pair.
    EXPECT_EQ(place_command(t.w()), "shop=1;4;");
    // A pair no entry has gives an empty list; the flowers pair is not a state shop department.
    EXPECT_EQ(t.list("shop", {"9", "9"}), "");
    EXPECT_FALSE(has(t.list("shopcap1"), "Безымянный"));
    EXPECT_FALSE(has(run(t.w(), "shopcv").page, "Безымянный"));
}

// Copies are paid for one at a time, so a count too large for the balance still buys what the
// money covers. With 100 кр. and swords at 40, two are bought, 20 is left and the third raises one
// message.
TEST(StateShop, BuyingTakesTheMoneyCopyByCopy) {
    struct Case {
        double credits;
        std::string count;
        size_t bought;
        double left;
        size_t boxes;
    };
    // Counts of 0, -2, x and 65536 buy nothing and show no message, unlike a lack of money.
    const Case cases[] = {
        {100, "3", 2, 20, 1},  // the third 40 кр. are not there: one message
        {40, "1", 1, 0, 0},    // a price equal to the balance leaves exactly 0
        {100, "0", 0, 100, 0}, {100, "-2", 0, 100, 0},
        {100, "x", 0, 100, 0}, {100, "65536", 0, 100, 0},
    };
    for (const Case& k : cases) {
        ShopWorld t;
        t.user().credits = k.credits;
        Command c = run(t.w(), "buy", {"1", k.count});
        // inv_count also counts the unused entry 0, so the number of owned items is one less.
        EXPECT_EQ(t.user().inv_count - 1u, k.bought) << k.count;
        EXPECT_DOUBLE_EQ(t.user().credits, k.left) << k.count;
        ASSERT_EQ(t.platform.boxes.size(), k.boxes) << k.count;
        if (k.boxes) {
            EXPECT_EQ(t.platform.boxes[0].text,
                      "У вас не достаточно денег для покупки предмета 'sword'!");
        }
        // The way back names the sword's pair, although this world has opened no department, and
        // it is the same when nothing was bought.
        EXPECT_EQ(c.redirect, "about:shop=1;4;");
        for (size_t e = 1; e < t.user().inv_count; ++e)
            EXPECT_EQ(t.user().invent[e].shortname, "sword");
        EXPECT_EQ(t.w().trade.sell_table.size(), k.bought);  // each copy got its sell offers
    }
}

// The command decides the currency, not the art flag alone. The relic bought through buyart takes
// 7 of 10 euro; the cart, also an artefact, takes 6 of 10 credits through buycap1.
TEST(StateShop, ArtefactsCostEuroInDedodaZozeAndCreditsInCapitalCity) {
    ShopWorld t;
    t.user().credits = 10;
    t.user().euro_credits = 10;
    run(t.w(), "buyart", {"2", "1"});
    EXPECT_DOUBLE_EQ(t.user().euro_credits, 3);
    EXPECT_DOUBLE_EQ(t.user().credits, 10);
    // The same kind of entry in a CapitalCity section is an ordinary credits row.
    const std::string section = t.list("shopcap1");
    EXPECT_TRUE(has(section, "about:buycap1=8;1;"));
    EXPECT_TRUE(has(section, "AddCount('8', 'cart')"));
    Command c = run(t.w(), "buycap1", {"8", "1"});
    EXPECT_DOUBLE_EQ(t.user().credits, 4);
    EXPECT_DOUBLE_EQ(t.user().euro_credits, 3);
    EXPECT_EQ(c.redirect, "about:shopcap1=1;10;");
    // Entry 0 plus the two artefacts.
    EXPECT_EQ(t.user().inv_count, 3);
}

// Section six rows have neither the count button nor its script call, while section one, checked
// below, keeps them.
TEST(StateShop, SectionSixSellsOnePieceAtATime) {
    ShopWorld t;
    const std::string six = t.list("shopcap6");
    EXPECT_EQ(place_command(t.w()), "shopcap6");
    EXPECT_EQ(six,
              "<TR bgcolor=#C7C7C7><TD align=center><IMG SRC=\"#gpath#/cgreat.gif\" ><BR><A "
              "HREF=\"about:buycap6=5;1;\">купить</A></TD><TD valign=top>" +
                  describe_item(t.w(), t.w().catalogue[5]) + "</TD></TR>");
    EXPECT_TRUE(has(t.list("shopcap1"), "Купить несколько штук"));
    // Sections are separate registered commands numbered 1 to 19, so a number outside that range
    // has no command at all.
    EXPECT_FALSE(main_commands().has("shopcap20"));
    EXPECT_FALSE(main_commands().has("buycap0"));
}

// Covers the unused entry 0, the nameless entry 4, 9 as the first index past the eight entries,
// and text that is no index. All are refused silently: no money, no item, no box.
TEST(StateShop, BadIndexesAndCountsChangeNothing) {
    ShopWorld t;
    t.user().credits = 100;
    // Opens a department first, since a refused buy is expected to lead back to it.
    run(t.w(), "shop", {"1", "4"});
    for (const char* index : {"0", "4", "9", "3001", "-1", "abc", ""}) {
        Command c = run(t.w(), "buy", {index, "1"});
        EXPECT_EQ(c.redirect, "about:shop=1;4;") << index;
        // With no valid entry there is no pair to name, so the section commands return with
        // nothing after the equals sign.
        EXPECT_EQ(run(t.w(), "buycap3", {index, "1"}).redirect, "about:shopcap3=") << index;
        EXPECT_EQ(run(t.w(), "buyven", {index, "1"}).redirect, "about:shopcv2=") << index;
    }
    EXPECT_DOUBLE_EQ(t.user().credits, 100);
    EXPECT_EQ(t.user().inv_count, 1);
    EXPECT_TRUE(t.platform.boxes.empty());
    // The backpack is empty here and inv_count is 1, so even index 1 is just past the end. Selling
    // and throwing away both go back to the sell page.
    for (const char* e : {"0", "1", "7", "x"}) {
        EXPECT_EQ(run(t.w(), "dropItemprod", {e, "1"}).redirect, "about:prodgos");
        EXPECT_EQ(run(t.w(), "prod", {e}).redirect, "about:prodgos");
    }
    EXPECT_DOUBLE_EQ(t.user().credits, 100);
}

// The limit is 999 owned items, or an inv_count of 1000. Of five swords asked for, one fits and is
// paid for, 1000 - 40 = 960, and the loop stops at the first that does not fit, so there is one
// message and not four.
TEST(StateShop, FullBackpackStopsBuyingWithoutTakingTheMoney) {
    ShopWorld t;
    player& u = t.user();
    while (u.inv_count < 999) give(u, make_item("stone", kSlotOther));  // 998 owned
    u.credits = 1000;
    run(t.w(), "buy", {"1", "5"});
    EXPECT_EQ(u.inv_count, 1000);  // one more fitted: 999 owned items
    EXPECT_DOUBLE_EQ(u.credits, 960);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_TRUE(has(t.platform.boxes[0].text, "В рюкзаке нет места"));
    // The flower shop and a CapitalCity section keep to the same limit, and a refusal there takes
    // no money either.
    run(t.w(), "buycv", {"6", "1"});
    run(t.w(), "buycap1", {"3", "1"});
    EXPECT_DOUBLE_EQ(u.credits, 960);
    EXPECT_EQ(u.inv_count, 1000);
}

TEST(StateShop, SellPageSkipsWornPlacedAndArtefactsButTheyTakeAColour) {
    ShopWorld t;
    player& u = t.user();
    give(u, make_item("helm", kSlotHelmet));                       // 1 worn
    give(u, make_item("scroll", kSlotScroll));                     // 2 in a spell slot
    give(u, with_kind(make_item("relic", kSlotWeapon), 0, true));  // 3 artefact
    // The worn and spell slots hold backpack indexes, which is how the sell page knows that
    // entries 1 and 2 are in use.
    u.equip[kSlotHelmet] = 1;
    u.magic_slots[0] = 2;
    // The backpack holds three items, but none of them can be sold, so the page shows the same row
    // as for an empty one.
    EXPECT_EQ(t.list("prodgos"), "<TR bgcolor=#C7C7C7><td align=center>Рюкзак пуст.</td></tr>");
    give(u, make_item("boots", kSlotBoots));  // 4: the artefact took the first colour
    item blank = make_item("blank", kSlotNone);
    give(u, blank);  // 5: listed without a sale link
    const std::string list = t.list("prodgoscap");
    EXPECT_EQ(place_command(t.w()), "prodgoscap");
    // Links carry the backpack index, 4, not the position in the list. The blank item, with no
    // slot, gets a picture but no link and no description cell.
    EXPECT_EQ(list,
              "<TR bgcolor=#D5D5D5><TD align=center><IMG SRC=\"#gpath#/boots.gif\" ><BR><A "
              "HREF=\"about:dropItemprodcap=4;1;\">Продать за полцены</A></TD><TD valign=top>" +
                  describe_item(t.w(), u.invent[4]) +
                  "</TD></TR><TR bgcolor=#C7C7C7><TD align=center><IMG "
                  "SRC=\"#gpath#/blank.gif\" ><BR></TD></TR>");
    // The figure template is inserted and its own placeholder is then filled as well, so neither
    // may be left raw on the page.
    const std::string page = run(t.w(), "prodgos").page;
    EXPECT_TRUE(has(page, "<fig>"));
    EXPECT_FALSE(has(page, "#obraz#"));
}

// Removal fills the gap with the last entry instead of shifting the rest, so "e" takes index 2 and
// other indexes stay valid. An index to the last entry held from before the sale no longer points
// at it. The balance goes 1 + 3.5 = 4.5.
TEST(StateShop, SellingEntryTwoOfFiveMovesTheLastIntoItsPlace) {
    ShopWorld t;
    player& u = t.user();
    for (const char* n : {"a", "b", "c", "d", "e"}) give(u, make_item(n, kSlotHelmet, 7));
    u.invent[2].cost = 7;
    u.credits = 1;
    Command c = run(t.w(), "dropItemprodcap", {"2", "1"});
    EXPECT_EQ(c.redirect, "about:prodgoscap");
    EXPECT_DOUBLE_EQ(u.credits, 4.5);  // half of 7, not rounded
    EXPECT_EQ(u.invent[2].shortname, "e");
    const std::string list = t.list("prodgos");
    // Four items remain, and the one that moved is offered under its new index.
    EXPECT_EQ(count_of(list, "Продать за полцены"), 4u);
    EXPECT_TRUE(has(list, "about:dropItemprod=2;1;"));
    run(t.w(), "prod", {"1"});  // thrown away for nothing
    EXPECT_DOUBLE_EQ(u.credits, 4.5);
    // Five items less one sold and one thrown away leaves three, plus entry 0.
    EXPECT_EQ(u.inv_count, 4);
}

// Flowers are entries with the pair 1;8 and wreaths those with 0;2. Each has its own buy command,
// and the way back names the section together with the pair.
TEST(FlowerShop, SectionsAndTheirWayBack) {
    ShopWorld t;
    t.user().credits = 10;
    const std::string cv = run(t.w(), "shopcv").page;
    EXPECT_EQ(place_command(t.w()), "shopcv");
    // A flower row has no count button, although the command itself accepts a count, as the
    // purchase of five below shows.
    EXPECT_EQ(cv,
              "CV:<TR bgcolor=#C7C7C7><TD align=center><IMG SRC=\"#gpath#/rose.gif\" ><BR><A "
              "HREF=\"about:buycv=6;1;\">купить</A><TD valign=top>" +
                  describe_item(t.w(), t.w().catalogue[6]) + "</TD></TR>");
    // The flower (1, 8) is in no CapitalCity state shop section.
    for (int n = 1; n <= 19; ++n) EXPECT_FALSE(has(t.list("shopcap" + std::to_string(n)), "rose"));
    EXPECT_TRUE(has(run(t.w(), "shopcv2").page, "about:buyven=7;1;"));
    // The wreath costs 4, so 10 кр. become 6.
    EXPECT_EQ(run(t.w(), "buyven", {"7", "1"}).redirect, "about:shopcv2=0;2;");
    EXPECT_DOUBLE_EQ(t.user().credits, 6);
    // CapitalCity's template, the same placeholder.
    EXPECT_EQ(run(t.w(), "shopcvcap").page, "CVCAP:");
    // Five roses at 3 кр. are asked for with 6 in hand: two are bought, the balance reaches 0 and
    // the third raises the single message.
    EXPECT_EQ(run(t.w(), "buycv", {"6", "5"}).redirect, "about:shopcv=1;8;");
    EXPECT_DOUBLE_EQ(t.user().credits, 0);
    EXPECT_EQ(t.platform.boxes.size(), 1u);
}

// The page after a purchase names the item and how many were bought at the top of its row,
// once; a purchase that bought nothing names nothing.
TEST(StateShop, ThePageAfterAPurchaseNamesWhatWasBoughtOnItsRow) {
    struct Case {
        const char* buy;
        std::vector<std::string> args;
        double credits;
        const char* note;  // nullptr: no note
        const char* page;  // the page the purchase returns to, shown through the router
    };
    // The note gives the number bought, not the number asked for: three swords at 40 with 100 кр.
    // read as 2 шт. Two daggers at 12 fit into 30, so there both numbers agree.
    const Case cases[] = {
        {"buy", {"1", "3"}, 100, "Куплено: <b>sword</b>, 2 шт.", "shop=1;4;"},
        {"buy", {"1", "1"}, 100, "Куплено: <b>sword</b>, 1 шт.", "shop=1;4;"},
        {"buyart", {"2", "1"}, 0, nullptr, "shop=1;4;"},  // no euro-credits
        {"buycap1", {"3", "2"}, 30, "Куплено: <b>cdagger</b>, 2 шт.", "shopcap1"},
        {"buycv", {"6", "1"}, 5, "Куплено: <b>rose</b>, 1 шт.", "shopcv"},
        {"buy", {"1", "0"}, 100, nullptr, "shop=1;4;"},
    };
    for (const Case& k : cases) {
        ShopWorld t;
        t.user().credits = k.credits;
        run(t.w(), k.buy, k.args);
        // Must be the first page drawn after the purchase, because drawing uses the note up.
        const std::string page = route_main(t.w(), std::string("about:") + k.page).page;
        // The note has to stand first in the description cell, so the expected text starts at the
        // cell and not at the note itself.
        const std::string row_start = "<TD valign=top><div class=\"bought\" id=\"bought\">";
        if (k.note) {
            EXPECT_TRUE(has(page, row_start + k.note + "</div>")) << k.buy << " " << page;
            // A second copy on another row, or a repeated id, would fail here.
            EXPECT_EQ(count_of(page, "id=\"bought\""), 1u) << k.buy;
        } else {
            // Searches for the bare word, so an empty note block would be caught too.
            EXPECT_FALSE(has(page, "bought")) << k.buy;
        }
        // Shown once: the page drawn again is the plain list.
        EXPECT_FALSE(has(route_main(t.w(), std::string("about:") + k.page).page, "bought"))
            << k.buy;
    }
}

// The shipped templates link every department the shipped catalogue fills: each pair of the
// catalogue is a DedodaZoze department, a CapitalCity section or a flower section, and no link
// leads to an empty department.
TEST(ShippedShops, DepartmentLinksCoverTheCatalogue) {
    // Compares two sets of pairs in both directions: those the catalogue fills and those shop.txt
    // links to. A new catalogue pair without a link fails, and so does a link to a pair nobody
    // fills.
    StartedWorld s;
    World& w = *s.world;
    std::set<std::pair<int, int>> filled;
    // Nameless entries are left out, as the shops do not list them either; a pair holding only
    // such entries would be an empty department.
    for (const item& it : w.catalogue)
        if (!it.shortname.empty()) filled.insert({it.slot, it.weapon_kind});
    const std::string shop = load_template(w, "shop.txt");
    std::set<std::pair<int, int>> linked;
    const std::regex link("about:shop=([0-9]+);([0-9]+);");
    for (auto m = std::sregex_iterator(shop.begin(), shop.end(), link); m != std::sregex_iterator();
         ++m)
        linked.insert({std::stoi((*m)[1]), std::stoi((*m)[2])});
    // Pairs sold in CapitalCity sections or the flower shop, which shop.txt need not link to. A
    // new pair sold only there has to be added by hand, or the first loop reports it as missing.
    const std::set<std::pair<int, int>> elsewhere = {
        {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}, {12, 1}, {7, 1},
        {13, 1}, {2, 1},  {0, 1},  {6, 1},  {3, 1},  {11, 1}, {4, 1},  {5, 1},
        {8, 1},  {14, 1}, {15, 1}, {1, 8},  {1, 9},  {0, 2},  {1, 16}, {1, 17}};
    for (const auto& p : filled)
        EXPECT_TRUE(linked.count(p) || elsewhere.count(p))
            << "no link to " << p.first << ";" << p.second;
    for (const auto& p : linked) {
        EXPECT_TRUE(filled.count(p)) << "empty department " << p.first << ";" << p.second;
        // Also draws the department, since a filled pair proves only that an entry exists, not
        // that a row with a buy link comes out.
        RouteResult r = route_main(w, "about:shop=" + itos(p.first) + ";" + itos(p.second) + ";");
        EXPECT_TRUE(has(r.page, "купить")) << p.first << ";" << p.second;
    }
    for (int n = 1; n <= 19; ++n)
        EXPECT_TRUE(has(route_main(w, "about:shopcap" + itos(n)).page, "about:buycap" + itos(n)))
            << n;
    for (const char* cv : {"shopcv", "shopcv1", "shopcv2", "shopcvcap", "shopcvcap1"})
        EXPECT_TRUE(has(route_main(w, std::string("about:") + cv).page, "купить")) << cv;
    // Rows call AddCount from their onclick, so both templates must define it with these two
    // parameters or the count button does nothing.
    for (const char* page : {"shop.txt", "shopcap.txt"})
        EXPECT_TRUE(has(load_template(w, page), "function AddCount(index, name)")) << page;
}

// The shops of both cities show the figure under the health bar, as every other page does.
TEST(ShippedShops, EveryShopPageShowsTheFigure) {
    // One world serves all the pages, drawn one after another through the router.
    StartedWorld s;
    World& w = *s.world;
    // A page outside the shops confirms first that the figure's markup is what the loop looks for;
    // if it were renamed, the test stops here instead of blaming each shop.
    const std::string figure = route_main(w, "about:kuz").page;
    ASSERT_TRUE(has(figure, "class=\"figure\""));
    for (const char* page : {"shop=1;4;", "shopcap3", "shopcv", "shopcvcap", "tradeSell",
                             "tradeSellcap", "tradeBuy", "tradeBuycap"}) {
        const std::string html = route_main(w, std::string("about:") + page).page;
        EXPECT_TRUE(has(html, "<div class=\"figure\"><")) << page;
        // The include directive and the placeholder inside the included template are filled at
        // different levels, so each is checked for leftovers.
        EXPECT_FALSE(has(html, "#equip=")) << page;
        EXPECT_FALSE(has(html, "#obraz#")) << page;
    }
}

}  // namespace
}  // namespace rg
