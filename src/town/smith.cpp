// The blacksmith's pages. Entry numbers arrive in URLs: one that names no owned item changes
// nothing and costs nothing.
#include "town/smith.h"

#include <string>

#include "base/cp1251.h"
#include "base/money.h"
#include "base/text.h"
#include "character/equipment.h"
#include "character/inventory.h"
#include "character/names.h"
#include "character/panel.h"
#include "pages/templates.h"
#include "town/page_frame.h"
#include "town/shops.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr double kEngravingPrice = 30;

// A tenth of a кр. per point of wear, on whole hundredths like every amount of money: 37 points
// cost 3.7 кр., not the 3.7000000000000002 of the product, which 3.7 кр. in hand could not pay.
double repair_price(const item& it) {
    return round_money(it.wear * 0.1);
}

int recharge_price(const item& it) {
    return it.magic.charges_max / 2;
}

bool needs_recharge(const item& it) {
    return it.pos && it.magic.charges_used == it.magic.charges_max && it.magic.charge_mode == 0;
}

// The picture, and under it the item's name and durability: several items of one picture
// (two worn shirts) are told apart before the money is paid.
std::string picture_cell(std::string_view colour, const item& it) {
    return "<TR bgcolor=" + std::string(colour) + "><TD align=center><BR><IMG SRC=\"#gpath#/" +
           it.shortname + ".gif\" ><BR><b>" + escape_html(it.name) +
           "</b><BR><small>Долговечность: " + itos(it.wear) + "/" + itos(it.durability) +
           "</small><BR>";
}

// The repair rows of the backpack. CapitalCity's smith also takes slot-17 and spell items.
std::string repair_list(const World& w, City city) {
    const bool capital = city == City::capital;
    const player& u = w.user();
    std::string out;
    RowColour colour;
    for (size_t e : backpack_entries(u)) {
        const std::string_view bg = colour.advance();
        const item& it = u.invent[e];
        const std::string entry = itos(static_cast<long long>(e));
        const bool repairable =
            capital ? it.wear != 0 && it.slot != kSlotElixir && it.slot != kSlotScroll && !it.art
                    : it.wear != 0 && it.slot != kSlotElixir && it.slot != kSlotScroll &&
                          it.slot != kSlotOther && !it.art && !it.pos;
        if (repairable)
            out += picture_cell(bg, it) + "<A HREF=\"about:" + city_command("repair", city) + "=" +
                   entry + ";\">чинить за " +
                   format_general(repair_price(it), w.decimal_separator) + " кр.</A><BR><BR>";
        if (needs_recharge(it))
            out += picture_cell(bg, it) + "<A HREF=\"about:repairMagic=" + entry +
                   ";\">перез-ть за " + itos(recharge_price(it)) + " кр.</A><BR><BR>";
    }
    if (out.empty())
        return "<TR bgcolor=#C7C7C7><td align=center><b>В рюкзаке нет повреждённых "
               "вещей.</b></td></tr>";
    return out;
}

}  // namespace

void smith_repair_page(World& w, Command& c) {
    show_list_page(w, c, {Page::smith, c.city}, city_command("kuz", c.city) + ".txt",
                   c.capital() ? "#itemscap#" : "#items#", repair_list(w, c.city));
}

void repair_item(World& w, Command& c) {
    c.redirect_to("about:" + city_command("kuz", c.city));
    player& u = w.user();
    auto e = index_arg(c, 0);
    if (!e || !is_owned_index(u, static_cast<size_t>(*e))) return;
    const double price = repair_price(u.invent[static_cast<size_t>(*e)]);
    if (u.credits < price) {
        w.platform.message("У вас недостаточно денег.");
        return;
    }
    item& it = u.invent[static_cast<size_t>(*e)];
    it.wear = 0;
    // Each repair costs a point of the maximum, which never goes below 0.
    if (it.durability > 0) --it.durability;
    add_money(u.credits, -price);
}

void recharge_item(World& w, Command& c) {
    player& u = w.user();
    c.redirect_to("about:" + city_command("kuz", u.city));
    auto e = index_arg(c, 0);
    if (!e || !is_owned_index(u, static_cast<size_t>(*e))) return;
    const int price = recharge_price(u.invent[static_cast<size_t>(*e)]);
    if (u.credits < price) {
        w.platform.message("У вас недостаточно денег.");
        return;
    }
    TMagic& m = u.invent[static_cast<size_t>(*e)].magic;
    // A charge count never goes below 0.
    m.charges_used = m.charges_used > m.charges_max ? m.charges_used - m.charges_max : 0;
    add_money(u.credits, -price);
}

namespace {

std::string engraving_list(const World& w) {
    const player& u = w.user();
    std::string out;
    RowColour colour;
    for (size_t e : backpack_entries(u)) {
        const std::string_view bg = colour.advance();
        const item& it = u.invent[e];
        if (it.slot != kSlotWeapon) continue;
        out += picture_cell(bg, it) + "<a href=\"#\" onclick=\"vigrav('" +
               itos(static_cast<long long>(e)) + "','" +
               escape_html(it.name, {{'\'', "\u2019"}, {'\\', "&#92;"}}) +
               "')\"><small>Выгравировать надпись: 30 кр.</small> </a><BR><BR>";
    }
    if (out.empty())
        return "<TR bgcolor=#C7C7C7><td align=center><b>В рюкзаке нет оружия для "
               "гравировки.</b></td></tr>";
    return out;
}

}  // namespace

void engraving_page(World& w, Command& c) {
    show_list_page(w, c, {Page::engraving}, "kuz.txt", "#items#", engraving_list(w));
}

void engrave_item(World& w, Command& c) {
    c.redirect_to("about:grav");
    player& u = w.user();
    auto e = index_arg(c, 0);
    if (!e || !is_owned_index(u, static_cast<size_t>(*e))) return;
    if (u.credits < kEngravingPrice) {
        w.platform.message("Не достаточно денег !");
        return;
    }
    std::optional<std::string> text = engraving_text(w, c.arg(1));
    if (!text) {
        w.platform.message(
            "Надпись не выгравирована: она длиннее " + itos(kMaxEngravingLength) + " знаков.",
            BoxKind::warning, "Ристград");
        return;
    }
    // Filling placeholders cannot change the inventory, but the entry is looked up afresh.
    if (item* it = owned_item(u, static_cast<size_t>(*e))) {
        it->engraving = std::move(*text);
        add_money(u.credits, -kEngravingPrice);
    }
}

std::optional<std::string> engraving_text(World& w, std::string_view typed) {
    std::string text(typed);
    replace_all(text, "%20", " ");
    if (utf8_length(text) > kMaxEngravingLength) return std::nullopt;
    fill_placeholders(w, text, character_panel());
    // An escaped character takes at most six ("&quot;").
    std::string stored = field_text(escape_html(text));
    if (utf8_length(stored) > 6 * kMaxEngravingLength) return std::nullopt;
    return stored;
}

}  // namespace rg
