// The inventory pages and the use of items. Every index arrives in a URL: one that names no
// owned item changes nothing, and the command still returns to the inventory page.
#include "character/inventory_pages.h"

#include <vector>

#include "base/text.h"
#include "character/box_resume.h"
#include "character/derived.h"
#include "character/equipment.h"
#include "character/inventory.h"
#include "character/panel.h"
#include "items/describe.h"
#include "items/keys.h"
#include "pages/command.h"
#include "pages/templates.h"
#include "world/timer.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kEmptyRow = "<TR bgcolor=#C7C7C7><td align=center>ПУСТО</td></tr>";
// The elixir tab's own empty row.
constexpr std::string_view kEmptyElixirRow = "<TR bgcolor=#C7C7C7><td align=center>ПУСТО</rd></tr>";

// Sharpening scrolls are told apart by their spell name, not by their slot code; listed and
// row_links both rely on this.
bool is_sharpening(const item& it) {
    return it.magic.spell == "zatoch5" || it.magic.spell == "zatoch10";
}

// The values are the N of "invent=N;": inventory_page casts its checked number straight to Tab, so
// renumbering would break existing links.
enum class Tab { wearables = 1, spells = 2, elixirs = 3, other = 4 };

struct RowLinks {
    std::string links;
    bool picture = true;
};

// Builds the action links of one row, with the item's inventory index written into the command.
// The switch chooses by tab and not by item alone, since one item can be listed under two tabs.
RowLinks row_links(const item& it, size_t index, Tab tab) {
    const std::string i = itos(index);
    const std::string use = "<A HREF=\"about:useItem=" + i +
                            ";\" onclick=\"return confirm('Вы действительно хотите использовать "
                            "эликсир ?')\" LANGUAGE=\"Javascript\">использовать</A> ";
    switch (tab) {
        case Tab::wearables:
            return {"<A HREF=\"about:putOn=" + i + ";\">надеть</A> "};
        case Tab::spells:
            // The command name is assembled from the spell: entry 7 with "zatoch5" gives
            // "about:usezatoch5=7;". The spell names must therefore match the command names.
            if (is_sharpening(it))
                return {"<A HREF=\"about:use" + it.magic.spell + "=" + i + ";\">заточить</A> "};
            return {"<A HREF=\"about:putOn=" + i + ";\">надеть</A> "};
        case Tab::elixirs:
            // An elixir without effects keeps its use link but is shown without a picture.
            return {use, !it.effects.empty()};
        case Tab::other:
            // Items of this tab get a use link only when they carry effects; the others can just
            // be thrown away.
            return {it.effects.empty() ? std::string() : use};
    }
    return {};
}

// Appends one table row and flips odd, which the caller keeps between calls so that the background
// alternates from row to row.
void append_row(const World& w, std::string& out, const item& it, size_t index, Tab tab,
                bool& odd) {
    RowLinks r = row_links(it, index, tab);
    out += "<TR bgcolor=";
    out += odd ? "#D5D5D5" : "#C7C7C7";
    odd = !odd;
    out += "><TD align=center>";
    if (r.picture) out += "<IMG SRC=\"#gpath#/" + escape_html(it.shortname) + ".gif\" ><BR>";
    out += r.links;
    // Throwing away is confirmed by the dropItem command itself, in the game's own box.
    out += "<A HREF=\"about:dropItem=" + itos(index) +
           ";\" class=\"drop\">выбросить</A></TD><TD valign=top>";
    out += describe_item(w, it);
    out += "</TD></TR>";
}

// Decides whether an item belongs to a tab. The tabs overlap: an item that is neither weapon,
// scroll, elixir nor other but carries a spell appears under both wearables and spells, while a
// weapon with a spell stays under wearables. sharpening_pass matters for the spells tab alone.
bool listed(const item& it, Tab tab, bool sharpening_pass) {
    switch (tab) {
        case Tab::wearables:
            return it.slot != kSlotElixir && it.slot != kSlotScroll && it.slot != kSlotOther &&
                   !is_sharpening(it);
        case Tab::spells:
            if (sharpening_pass) return it.slot == kSlotScroll && is_sharpening(it);
            return it.slot != kSlotElixir && it.slot != kSlotWeapon && !it.magic.spell.empty() &&
                   !is_sharpening(it);
        case Tab::elixirs:
            return it.slot == kSlotElixir;
        case Tab::other:
            return it.slot == kSlotOther;
    }
    return false;
}

// Builds the rows of one tab from backpack_entries, so worn items and placed scrolls are left out.
// Those entries are already bounded by the vector's size, which is why u.invent is indexed
// directly.
std::string item_list(const World& w, Tab tab) {
    const player& u = w.user();
    const std::vector<size_t> backpack = backpack_entries(u);
    std::string out;
    // Declared outside the passes, so the colours keep alternating where the sharpening scrolls
    // follow the spell items.
    bool odd = false;
    // The spells tab lists the spell items first, then the sharpening scrolls.
    const int passes = tab == Tab::spells ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i : backpack)
            if (listed(u.invent[i], tab, pass == 1)) append_row(w, out, u.invent[i], i, tab, odd);
    if (out.empty()) return std::string(tab == Tab::elixirs ? kEmptyElixirRow : kEmptyRow);
    return out;
}

constexpr std::array<std::string_view, 4> kTabTitles = {"Обмундирование", "Заклятия", "Эликсиры",
                                                        "Прочее"};

std::string tab_header(int current) {
    std::string out = "<TABLE class=\"tabs\" cellspacing=0 cellpadding=4><TR>";
    // Tabs count from 1 and the title array from 0, hence t - 1 below. The current tab gets the
    // darker background.
    for (int t = 1; t <= 4; ++t) {
        out += "<TD align=center bgcolor=";
        out += t == current ? "A5A5A5" : "D5D5D5";
        out += "><A HREF=\"about:invent=" + itos(t) + ";\">" +
               std::string(kTabTitles[static_cast<size_t>(t - 1)]) + "</A></TD>";
    }
    // Leaves the item table open; inventory_page adds the rows and the closing tag.
    out +=
        "</TR></TABLE><div class=\"backpack\">Рюкзак (масса: #weight#, предметов: "
        "#itemsInInv#)</div><TABLE class=\"items backpack-list\" width=100% cellspacing=1 "
        "cellpadding=3>";
    return out;
}

// The inventory pages run the normal health regeneration.
void normal_regen(World& w) {
    set_timer(w, TimerId::regenhpbolsch, false);
    set_timer(w, TimerId::healthRegenTimer, true);
}

void fill_buttons(const World& w, std::string& page) {
    const player& u = w.user();
    // The marker is replaced in either case, by an empty string when the button is not due, so it
    // does not stay visible in the page.
    replace_first(page, "#pered#",
                  u.level >= 4 || u.name == "Velmar"
                      ? "<INPUT TYPE=button value=\"Передать\" "
                        "onclick=\"document.location='about:pered'\">"
                      : "");
    std::string clans;
    // The name is tested before clan_head, so this character gets the plural caption even when it
    // also heads a clan.
    if (u.name == "Velmar")
        clans =
            "<INPUT TYPE=button value=\"   Кланы   \" "
            "onclick=\"document.location='about:clani'\">";
    else if (u.clan_head)
        clans =
            "<INPUT TYPE=button value=\"   Клан   \" "
            "onclick=\"document.location='about:clani'\">";
    replace_first(page, "#clani#", clans);
}

// The page sortInvent returns to: an inventory page ("invent=N" keeps its tab) or a commission
// sell page.
std::string sort_return(const player& u, const std::string& back) {
    // The back argument comes from the URL, so it is compared with known commands and is not
    // passed on as it came. "invent=3" returns to tab 3; "invent=9" fails the range check, matches
    // nothing below and ends at the default page.
    if (back == city_command("invent", City::capital)) return "about:" + back;
    if (back.starts_with("invent=")) {
        auto tab = parse_int32(std::string_view(back).substr(7));
        if (tab && *tab >= 1 && *tab <= 4) return "about:invent=" + itos(*tab) + ";";
    }
    if (back == "invent") return "about:invent=1;";
    // The commission shop's sell pages sort the backpack too.
    for (City city : {City::dedoda, City::capital})
        if (back == city_command("tradeSell", city)) return "about:" + back;
    return inventory_return(u, 1);
}

// Shared body of the two sharpening commands: checks that the index names a scroll of the matching
// strength, lets sharpen_weapon change the weapon, then spends the scroll and shows the text.
template <int plus>
void sharpen(World& w, Command& c) {
    player& u = w.user();
    constexpr std::string_view kSpell = plus == 5 ? "zatoch5" : "zatoch10";
    // Set before the checks, so that every early return still leads back to the spells tab.
    c.redirect_to("about:invent=2;");
    auto s = index_arg(c, 0);
    if (!s || !is_owned_index(u, static_cast<size_t>(*s))) return;
    const auto scroll_index = static_cast<size_t>(*s);
    // The index could name any owned item; without this test the +10 command would accept a +5
    // scroll or something that is no scroll.
    if (u.invent[scroll_index].magic.spell != kSpell) return;
    const std::optional<std::string> message = sharpen_weapon(w, scroll_index, plus);
    // No text means nothing was tried and the scroll is kept. Any text, including the refusal for
    // an already sharpened weapon or an artefact, goes on to spend it.
    if (!message) return;
    // The scroll is spent before the box: timers run while it is open.
    item& scroll = u.invent[scroll_index];
    ++scroll.magic.charges_used;
    // The counter stops at 65535 instead of counting past it.
    if (scroll.wear < 65535) ++scroll.wear;
    w.platform.message(*message);
}

// The capital's inventory shows the three lists on one page.
void capital_inventory(World& w, Command& c) {
    w.place = {Page::inventory, City::capital};
    c.page = load_template(w, "inventcap.txt");
    fill_figure(w, c.page, BlockMode::inventory);
    fill_buttons(w, c.page);
    normal_regen(w);
    replace_first(c.page, "#itemsob#", item_list(w, Tab::wearables));
    replace_first(c.page, "#itemszakl#", item_list(w, Tab::spells));
    replace_first(c.page, "#itemsel#", item_list(w, Tab::elixirs));
    // Runs last, when the item rows are already in the page, because they bring placeholders of
    // their own such as #gpath#.
    fill_placeholders(w, c.page, character_panel());
}

}  // namespace

void inventory_page(World& w, Command& c) {
    if (c.capital()) {
        capital_inventory(w, c);
        return;
    }
    // A missing or bad tab shows the first one.
    int tab = index_arg(c, 0).value_or(1);
    // Values such as 0 or 7 fall back to 1. The cast to Tab and the title lookup further on depend
    // on this range.
    if (tab < 1 || tab > 4) tab = 1;
    w.place = {Page::inventory, City::dedoda, tab};
    c.page = load_template(w, "invent.txt");
    fill_figure(w, c.page, BlockMode::inventory);
    fill_buttons(w, c.page);
    // The page's way back leads to the square of the city the character is in.
    replace_all(c.page, "#back#", city_command("glavn", w.user().city));
    // The header names the city, as every other page does.
    replace_all(c.page, "#city#", city_name(w.user().city));
    normal_regen(w);
    replace_first(c.page, "#items#",
                  tab_header(tab) + item_list(w, static_cast<Tab>(tab)) + "</TABLE>");
    fill_placeholders(w, c.page, character_panel());
}

// Applies an owned item's effects to the user and counts the use. Whatever happens, the command
// ends by returning to the inventory, on the tab chosen from the item's slot code.
void use_item(World& w, Command& c) {
    player& u = w.user();
    int tab = 1;
    auto a = index_arg(c, 0);
    if (a && is_owned_index(u, static_cast<size_t>(*a))) {
        item& it = u.invent[static_cast<size_t>(*a)];
        // The tab is chosen before the requirements are checked, so a refused item also returns to
        // the list it came from.
        if (it.slot == kSlotElixir) tab = 3;
        if (it.slot == kSlotOther) tab = 4;
        if (meets_requirements(u.props, it.props, it.reqs)) {
            bool active = false;
            // Worked out once, before effects are added: the loop below stores this same source,
            // so testing inside it would stop an item with several effects after its first.
            for (const sostayanie& s : u.sost) active = active || s.source == it.shortname;
            if (!active) {
                for (const sostayanie& e : it.effects) {
                    u.hp += e.heal;
                    sostayanie s = e;
                    // Turns a length into an end moment on the play clock: duration 300 used at
                    // play_time 1000 is stored as 1300. The sum is done unsigned because signed
                    // overflow would be undefined. The item's own effect stays unchanged, since s
                    // is a copy.
                    s.duration =
                        static_cast<int32_t>(static_cast<uint32_t>(e.duration) + w.play_time);
                    s.source = it.shortname;
                    u.sost.push_back(std::move(s));
                }
            }
            // The use is counted before the box, which timers outlast: nothing is left to do
            // after it.
            if (it.wear < 65535) ++it.wear;
            if (active) w.platform.message("Вы ничего не чувствуете.");
        }
    }
    c.redirect_to(inventory_return(u, tab));
}

void drop_item(World& w, Command& c) {
    player& u = w.user();
    auto a = index_arg(c, 0);
    if (a && is_owned_index(u, static_cast<size_t>(*a))) {
        // Taken before the question opens, as the state to compare with afterwards. An index is
        // just a position, so if the inventory changed meanwhile, *a could name a different item.
        const BoxResume before(w);
        // Only the item the player was asked about goes, and only if nothing changed meanwhile.
        if (w.platform.ask_yes_no("Ристград", "Вы действительно хотите выбросить данную вещь ?") &&
            !before.changed_and_said(w, "Вещь не выброшена."))
            remove_item(w, u, static_cast<size_t>(*a));
    }
    c.redirect_to(inventory_return(u, 1));
}

void sort_inventory_page(World& w, Command& c) {
    // The second argument is the sort key and the first the page to return to. An unknown key
    // leaves the order as it is, and the redirect still happens.
    sort_inventory(w, c.arg(1));
    c.redirect_to(sort_return(w.user(), c.arg(0)));
}

std::optional<std::string> sharpen_weapon(World& w, size_t scroll_index, int plus) {
    player& u = w.user();
    if (!is_owned_index(u, scroll_index) || !worn_filled(u, kSlotWeapon)) return std::nullopt;
    const size_t weapon_index = u.equip[kSlotWeapon];
    // The slot may hold an owned item whose own code is not a weapon's; such an item is not
    // sharpened.
    if (u.invent[weapon_index].slot != kSlotWeapon) return std::nullopt;
    {
        const item& scroll = u.invent[scroll_index];
        if (!meets_requirements(u.props, scroll.props, scroll.reqs)) return std::nullopt;
    }
    item& weapon = u.invent[weapon_index];
    // Either mark blocks both strengths, so a weapon is sharpened at most once and +5 and +10
    // never add up.
    if (weapon.sharpened5 || weapon.sharpened10 || weapon.art)
        return "            Оружие невозможно заточить          ";
    // Both ends of the range rise together, so its width stays: damage 3 to 7 with plus 5 becomes
    // 8 to 12.
    add_wrap(weapon.props[prop::max_damage], plus);
    add_wrap(weapon.props[prop::min_damage], plus);
    (plus == 5 ? weapon.sharpened5 : weapon.sharpened10) = true;
    return "Оружие успешно заточенно на +" + itos(plus);
}

void sharpen_weapon_5(World& w, Command& c) {
    sharpen<5>(w, c);
}
void sharpen_weapon_10(World& w, Command& c) {
    sharpen<10>(w, c);
}

}  // namespace rg
