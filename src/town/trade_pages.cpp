// The commission shop's pages. Entry, group and offer numbers and the price of a sell offer
// arrive in URLs: only a price that one of the entry's buyers offers right now is paid, and an
// entry, group or offer that does not exist changes nothing.
#include "town/trade_pages.h"

#include <algorithm>
#include <string>

#include "base/money.h"
#include "base/text.h"
#include "character/equipment.h"
#include "character/inventory.h"
#include "character/panel.h"
#include "character/trade_rows.h"
#include "items/catalogue.h"
#include "pages/templates.h"
#include "town/shops.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view LB = "<br>\n\r";
constexpr std::string_view kEmptyList =
    "<TR bgcolor=#C7C7C7><td align=center>Список предложений пуст.</rd></tr>";

// The template and placeholders of one city's pages; the commands are the city's twins.
struct TradeCity {
    City city;
    std::string_view template_file;
    std::string_view title, items, sort_func;
    std::string_view name_open;  // what follows the picture up to the item's name
};

constexpr TradeCity kDedodaZoze = {
    City::dedoda, "trade.txt", "#tradeTitle#", "#tradeItems#", "#sortFuncName#", "<a href=#>",
};
constexpr TradeCity kCapital = {
    City::capital, "tradecap.txt", "#tradeTitlecap#", "#tradeItemscap#", "#sortFuncNamecap#", "<a>",
};

const TradeCity& city(const Command& c) {
    return c.capital() ? kCapital : kDedodaZoze;
}

// The sell links and the check in sell_to_buyer both use this format; a price written differently
// in one of them would no longer match, and the sale would be refused.
std::string money(const World& w, double v) {
    return format_general(v, w.decimal_separator);
}

// The item's cell up to its offers: name, wear, price and the offers' heading.
std::string item_cell(const World& w, const item& it, std::string_view name_open) {
    std::string out = "<TD align=center><IMG SRC=\"#gpath#/" + it.shortname +
                      ".gif\" ></TD><TD valign=top>" + std::string(name_open) + it.name +
                      std::string(LB) + "</a>Долговечность: " + itos(it.wear) + "/" +
                      itos(it.durability) + std::string(LB) + "Стоимость: " + money(w, it.cost) +
                      " кр." + std::string(LB) + "<b>Предложения</b>" + std::string(LB);
    return out;
}

std::string sell_list(const World& w, const TradeCity& t) {
    const player& u = w.user();
    std::string out;
    RowColour colour;
    for (size_t e : backpack_entries(u)) {
        // Row e - 1 of the table holds the offers for entry e, so entry 3 reads row 2. The size
        // test comes first, before the row is touched. A skipped entry does not advance the
        // colour, so the visible rows keep alternating.
        if (e - 1 >= w.trade.sell_table.size() || w.trade.sell_table[e - 1].empty()) continue;
        out += "<TR bgcolor=";
        out += colour.advance();
        out += ">";
        out += item_cell(w, u.invent[e], "<a>");
        const std::string entry = itos(static_cast<long long>(e));
        for (double p : w.trade.sell_table[e - 1]) {
            const std::string price = money(w, p);
            out += "&nbsp; <a href='about:" + city_command("tradeSellItem", t.city) + "=" + entry +
                   ";" + price + ";'>продать за " + price + " кр.</a><br>";
        }
        out += "</TD></TR>";
    }
    return out.empty() ? std::string(kEmptyList) : out;
}

// An offer is spread over three parallel lists under one index, so the shortest list sets the
// count: 3 wears, 3 durabilities and 2 prices make 2 offers. buy_list and buy_from_seller share
// this bound.
size_t offer_count(const TradeBuyGroup& g) {
    return std::min({g.wear.size(), g.durability.size(), g.price.size()});
}

std::string buy_list(World& w, const TradeCity& t) {
    std::string out;
    RowColour colour;
    for (size_t g = 0; g < w.trade.buy_table.size(); ++g) {
        const TradeBuyGroup& group = w.trade.buy_table[g];
        const size_t n = offer_count(group);
        if (n == 0) continue;
        colour.advance();
        const int idx = find_item(w, group.shortname);
        if (idx < 0) continue;
        const item& it = w.catalogue[static_cast<size_t>(idx)];
        // Artefacts are not traded between players; they still take their turn of colour.
        if (it.art) continue;
        out += "<TR bgcolor=";
        out += colour.current();
        out += ">";
        out += item_cell(w, it, t.name_open);
        // The link carries the group's index in buy_table, not its row on the page: if group 0 is
        // skipped, the first row still says 1, the number buy_from_seller looks up.
        const std::string gs = itos(static_cast<long long>(g));
        for (size_t k = 0; k < n; ++k)
            out += "&nbsp; <a href='about:" + city_command("tradeBuyItem", t.city) + "=" + gs +
                   ";" + itos(static_cast<long long>(k)) + ";'>купить с износом " +
                   itos(group.wear[k]) + "/" + itos(group.durability[k]) + " за " +
                   money(w, group.price[k]) + " кр.</a><br>";
        out += "</TD></TR>";
    }
    return out.empty() ? std::string(kEmptyList) : out;
}

}  // namespace

void commission_sell_page(World& w, Command& c) {
    const TradeCity& t = city(c);
    w.place = {Page::commission_sell, t.city};
    // The offers are kept between views until sell_refresh is set or the table is empty. Drawing
    // them anew on each view could leave a link already on the page with a price that no buyer
    // offers.
    if (w.trade.sell_table.empty() || w.trade.sell_refresh) draw_sell_table(w);
    w.trade.sell_refresh = false;
    c.page = load_template(w, t.template_file);
    replace_all(c.page, t.sort_func, "sortInvent");
    replace_first(c.page, t.title, "Продажа");
    replace_first(c.page, t.items, sell_list(w, t));
    fill_figure(w, c.page, BlockMode::plain);
    fill_placeholders(w, c.page, character_panel());
}

void commission_buy_page(World& w, Command& c) {
    const TradeCity& t = city(c);
    w.place = {Page::commission_buy, t.city};
    // Unlike the sell table, an empty buy table is not redrawn for being empty; the flag alone
    // decides here.
    if (w.trade.buy_refresh) draw_buy_table(w);
    w.trade.buy_refresh = false;
    c.page = load_template(w, t.template_file);
    replace_first(c.page, t.title, "Покупка");
    replace_first(c.page, t.items, buy_list(w, t));
    replace_all(c.page, t.sort_func, "sortTradeBuyTable");
    fill_figure(w, c.page, BlockMode::plain);
    fill_placeholders(w, c.page, character_panel());
}

void sell_to_buyer(World& w, Command& c) {
    const TradeCity& t = city(c);
    // Set before the checks, so that each early return below still leads back to the list.
    c.redirect_to("about:" + city_command("tradeSell", t.city));
    player& u = w.user();
    auto e = index_arg(c, 0);
    if (!e || !is_owned_index(u, static_cast<size_t>(*e))) return;
    const auto entry = static_cast<size_t>(*e);
    if (entry - 1 >= w.trade.sell_table.size()) return;
    // The price must be one a buyer offers: the URL's text is compared with the offers as the
    // page wrote them.
    const std::vector<double>& row = w.trade.sell_table[entry - 1];
    // With a comma as the separator, 12.5 stands on the page as "12,5", and the argument must be
    // exactly that text. The amount paid is the stored number, not one parsed from the URL.
    auto offer =
        std::find_if(row.begin(), row.end(), [&](double p) { return money(w, p) == c.arg(1); });
    if (offer == row.end()) return;
    add_money(u.credits, *offer);
    remove_item(w, u, entry);
}

void buy_from_seller(World& w, Command& c) {
    const TradeCity& t = city(c);
    c.redirect_to("about:" + city_command("tradeBuy", t.city));
    player& u = w.user();
    auto g = index_arg(c, 0);
    auto k = index_arg(c, 1);
    if (!g || !k || *g < 0 || *k < 0 || static_cast<size_t>(*g) >= w.trade.buy_table.size()) return;
    const auto gi = static_cast<size_t>(*g), ki = static_cast<size_t>(*k);
    if (ki >= offer_count(w.trade.buy_table[gi])) return;
    // This and the other refusals come before the first change, so a refused purchase costs
    // nothing. A price equal to the balance passes: 30 in hand pays 30.
    if (w.trade.buy_table[gi].price[ki] > u.credits) {
        w.platform.message("У вас не достаточно денег.");
        return;
    }
    if (!has_room(u)) {
        w.platform.message(
            "В рюкзаке нет места: нельзя носить с собой больше " + itos(kMaxOwnedItems) + " вещей.",
            BoxKind::warning);
        return;
    }
    const int idx = find_item(w, w.trade.buy_table[gi].shortname);
    if (idx < 0) return;
    TradeBuyGroup& group = w.trade.buy_table[gi];
    add_money(u.credits, -group.price[ki]);
    const int entry = add_user_item(w, w.catalogue[static_cast<size_t>(idx)]);
    // The new entry is made from the catalogue item, so the offer's own wear and durability are
    // written over it. This has to precede the removal below, after which index ki can name
    // another offer.
    if (entry > 0) {
        u.invent[static_cast<size_t>(entry)].wear = group.wear[ki];
        u.invent[static_cast<size_t>(entry)].durability = group.durability[ki];
    }
    // The last offer of the group takes the place of the one bought.
    group.wear[ki] = group.wear.back();
    group.durability[ki] = group.durability.back();
    group.price[ki] = group.price.back();
    // With prices 10, 20, 30 and offer 0 bought, the list now reads 30, 20, 30, and dropping the
    // tail leaves 30, 20. All three lists shrink together so that one index still names one offer.
    // An emptied group stays in buy_table, which keeps the other groups' numbers unchanged, and
    // buy_list skips it.
    group.wear.pop_back();
    group.durability.pop_back();
    group.price.pop_back();
}

void sort_commission_offers(World& w, Command& c) {
    sort_buy_table(w, c.arg(1));
    // The way back follows the user's city, where the other handlers here take the city from the
    // command.
    c.redirect_to("about:" + city_command("tradeBuy", w.user().city));
}

}  // namespace rg
