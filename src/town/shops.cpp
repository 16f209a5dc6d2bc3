// The state shops. Every catalogue index, entry number and count arrives in a URL: one that
// names nothing on sale or no owned item changes nothing, and the command still shows the page
// it returns to.
#include "town/shops.h"

#include <array>
#include <string>

#include "base/money.h"
#include "base/text.h"
#include "character/equipment.h"
#include "character/inventory.h"
#include "items/describe.h"
#include "town/page_frame.h"
#include "world/world.h"

namespace rg {
namespace {

struct Section {
    int32_t slot;
    int32_t weapon_kind;
    bool buy_several;
};

// The CapitalCity sections 1 to 19.
constexpr std::array<Section, 19> kCapitalSections = {{
    {1, 10, true},  {1, 11, true}, {1, 12, true}, {1, 13, true}, {1, 14, true},
    {1, 15, false}, {12, 1, true}, {7, 1, true},  {13, 1, true}, {2, 1, true},
    {0, 1, true},   {6, 1, true},  {3, 1, true},  {11, 1, true}, {4, 1, true},
    {5, 1, true},   {8, 1, true},  {14, 1, true}, {15, 1, true},
}};

const Section& capital_section(int n) {
    return kCapitalSections[static_cast<size_t>(n - 1)];
}

// A name inside the script call AddCount('index', 'name') of an HTML attribute: shown as text,
// and an apostrophe cannot end the script's string.
std::string script_text(std::string_view name) {
    return escape_html(name, {{'\'', "\u2019"}, {'\\', "&#92;"}});
}

std::string buy_several_button(size_t index, const item& it) {
    return "&nbsp;<IMG SRC=\"#gpath#/up.gif\" WIDTH=11 HEIGHT=11 BORDER=0 ALT=\"Купить несколько "
           "штук\" style=\"cursor:hand\" onclick=\"AddCount('" +
           itos(static_cast<long long>(index)) + "', '" + script_text(it.name) + "')\"></TD>";
}

bool listed_in(const item& it, int32_t slot, int32_t weapon_kind) {
    return it.slot == slot && it.weapon_kind == weapon_kind && !it.shortname.empty();
}

// The DedodaZoze department of the pair: artefacts are bought with euro-credits and one at a
// time, every other item also several at once.
std::string department_list(const World& w, int32_t slot, int32_t weapon_kind) {
    std::string out;
    RowColour colour;
    for (size_t i = 0; i < w.catalogue.size(); ++i) {
        const item& it = w.catalogue[i];
        if (!listed_in(it, slot, weapon_kind)) continue;
        const std::string index = itos(static_cast<long long>(i));
        out += "<TR bgcolor=";
        out += colour.advance();
        out += "><TD align=center><IMG SRC=\"#gpath#/" + it.shortname + ".gif\" ><BR>";
        if (it.art)
            out += "<A HREF=\"about:buyart=" + index + ";1;\">купить</A><TD valign=top>";
        else
            out += "<A HREF=\"about:buy=" + index + ";1;\">купить</A>" + buy_several_button(i, it) +
                   "<TD valign=top>";
        out += purchase_note(w, i);
        out += describe_item(w, it);
        out += "</TD></TR>";
    }
    return out;
}

// A CapitalCity section: every row is paid in credits, through the section's own command.
std::string section_list(const World& w, int n) {
    const Section& s = capital_section(n);
    const std::string command = "buycap" + itos(n);
    std::string out;
    RowColour colour;
    for (size_t i = 0; i < w.catalogue.size(); ++i) {
        const item& it = w.catalogue[i];
        if (!listed_in(it, s.slot, s.weapon_kind)) continue;
        out += "<TR bgcolor=";
        out += colour.advance();
        out += "><TD align=center><IMG SRC=\"#gpath#/" + it.shortname +
               ".gif\" ><BR><A HREF=\"about:" + command + "=" + itos(static_cast<long long>(i)) +
               ";1;\">купить</A>";
        out += s.buy_several ? buy_several_button(i, it) : std::string("</TD>");
        out += "<TD valign=top>";
        out += purchase_note(w, i);
        out += describe_item(w, it);
        out += "</TD></TR>";
    }
    return out;
}

}  // namespace

void shop_department_page(World& w, Command& c) {
    // A department that is not a pair of numbers shows the first one.
    const int a = index_arg(c, 0).value_or(1);
    const int b = index_arg(c, 1).value_or(1);
    show_goods_page(w, c, {Page::shop_department, City::dedoda, a, b}, "shop.txt", "#items#",
                    department_list(w, a, b));
}

void shop_section_page(World& w, Command& c) {
    const int n = c.number;
    show_goods_page(w, c, {Page::shop_section, City::capital, n}, "shopcap.txt", "#shopcap#",
                    section_list(w, n));
}

namespace {

std::string department_url(const item& it) {
    return "about:" + department_command(it.slot, it.weapon_kind);
}

// The DedodaZoze page a purchase of an unknown entry returns to: the department on view.
std::string current_department(const World& w) {
    const Place& p = w.place;
    return "about:" + (p.page == Page::shop_department ? department_command(p.number, p.kind)
                                                       : department_command(1, 1));
}

void buy(World& w, Command& c, bool euro) {
    const item* it = item_on_sale(w, c, 0);
    if (!it) {
        c.redirect_to(current_department(w));
        return;
    }
    buy_copies(w, *it, buy_count(c, 1), euro);
    c.redirect_to(department_url(*it));
}

}  // namespace

void buy_in_shop_section(World& w, Command& c) {
    const int n = c.number;
    const item* it = item_on_sale(w, c, 0);
    const std::string back = "about:" + section_command(n) + "=";
    if (!it) {
        c.redirect_to(back);
        return;
    }
    buy_copies(w, *it, buy_count(c, 1), false);
    c.redirect_to(back + itos(it->slot) + ";" + itos(it->weapon_kind) + ";");
}

namespace {

// The backpack for sale: everything not worn and not in a spell slot. Artefacts are not bought
// back, yet they still advance the row colour.
std::string sell_list(const World& w, std::string_view command) {
    const player& u = w.user();
    std::string out;
    RowColour colour;
    for (size_t e : backpack_entries(u)) {
        const std::string_view bg = colour.advance();
        const item& it = u.invent[e];
        if (it.art) continue;
        out += "<TR bgcolor=";
        out += bg;
        out += "><TD align=center><IMG SRC=\"#gpath#/" + it.shortname + ".gif\" ><BR>";
        if (it.slot == kSlotNone) {
            out += "</TD></TR>";
            continue;
        }
        out += "<A HREF=\"about:" + std::string(command) + "=" + itos(static_cast<long long>(e)) +
               ";1;\">Продать за полцены</A></TD><TD valign=top>";
        out += describe_item(w, it);
        out += "</TD></TR>";
    }
    if (out.empty()) return "<TR bgcolor=#C7C7C7><td align=center>Рюкзак пуст.</td></tr>";
    return out;
}

}  // namespace

// The command's own name ("prodgos" or "prodgoscap") names the template.
void sell_page(World& w, Command& c) {
    show_list_page(w, c, {Page::state_buying, c.city}, c.name + ".txt",
                   c.capital() ? "#prodcap#" : "#prod#",
                   sell_list(w, city_command("dropItemprod", c.city)));
}

void sell_to_state(World& w, Command& c) {
    player& u = w.user();
    if (auto e = index_arg(c, 0); e && is_owned_index(u, static_cast<size_t>(*e))) {
        add_money(u.credits, u.invent[static_cast<size_t>(*e)].cost / 2);
        remove_item(w, u, static_cast<size_t>(*e));
    }
    c.redirect_to("about:" + city_command("prodgos", c.city));
}

void discard_item(World& w, Command& c) {
    player& u = w.user();
    if (auto e = index_arg(c, 0); e && is_owned_index(u, static_cast<size_t>(*e)))
        remove_item(w, u, static_cast<size_t>(*e));
    c.redirect_to("about:prodgos");
}

const item* item_on_sale(const World& w, const Command& c, size_t arg) {
    auto i = index_arg(c, arg);
    if (!i || *i < 0 || static_cast<size_t>(*i) >= w.catalogue.size()) return nullptr;
    const item& it = w.catalogue[static_cast<size_t>(*i)];
    return it.shortname.empty() ? nullptr : &it;
}

int buy_count(const Command& c, size_t arg) {
    auto n = index_arg(c, arg);
    return n && *n >= 1 && *n <= 65535 ? *n : 0;
}

namespace {

int buy_while_affordable(World& w, const item& it, int count, bool euro) {
    player& u = w.user();
    int bought = 0;
    for (; bought < count; ++bought) {
        if (!has_room(u)) {
            w.platform.message("В рюкзаке нет места: нельзя носить с собой больше " +
                                   itos(kMaxOwnedItems) + " вещей.",
                               BoxKind::warning);
            break;
        }
        double& balance = euro ? u.euro_credits : u.credits;
        if (it.cost > balance) {
            // The balance only falls while buying, so every further copy would fail the same
            // way: one message, not one per copy.
            w.platform.message("У вас не достаточно денег для покупки предмета '" + it.name + "'!");
            break;
        }
        add_money(balance, -it.cost);
        add_user_item(w, it);
    }
    return bought;
}

}  // namespace

void buy_copies(World& w, const item& it, int count, bool euro) {
    w.last_purchase.reset();
    const int bought = buy_while_affordable(w, it, count, euro);
    // `it` is an entry of the catalogue (every caller has it from item_on_sale); its place there
    // names the shop row.
    if (bought > 0)
        w.last_purchase = ShopPurchase{static_cast<size_t>(&it - w.catalogue.data()), bought};
}

void show_goods_page(World& w, Command& c, const Place& place, std::string_view template_file,
                     std::string_view placeholder, const std::string& list) {
    show_list_page(w, c, place, template_file, placeholder, list, BlockMode::plain);
    w.last_purchase.reset();
}

std::string purchase_note(const World& w, size_t index) {
    if (!w.last_purchase || w.last_purchase->index != index) return {};
    return "<div class=\"bought\" id=\"bought\">Куплено: <b>" +
           escape_html(w.catalogue[index].name) + "</b>, " + itos(w.last_purchase->count) +
           " шт.</div>";
}

void buy_for_credits(World& w, Command& c) {
    buy(w, c, false);
}
void buy_artefact(World& w, Command& c) {
    buy(w, c, true);
}

std::string department_command(int slot, int weapon_kind) {
    return "shop=" + itos(slot) + ";" + itos(weapon_kind) + ";";
}

std::string section_command(int n) {
    return "shopcap" + itos(n);
}

}  // namespace rg
