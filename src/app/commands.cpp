// Every command the game answers, one row each: the name as it appears in URLs, the handler
// that runs it, and what the row hands the handler: the city whose pages it shows and returns
// to (a CapitalCity twin is a row of the same handler with City::capital), and a number where
// one handler serves several pages (the flower sections, the application pages). The handlers
// live with their subsystems; this file only binds them.
#include "app/commands.h"

#include <array>
#include <span>

#include "app/login.h"
#include "character/derived.h"
#include "character/equipment.h"
#include "character/inventory_pages.h"
#include "character/raising.h"
#include "character/sheet.h"
#include "chat/chat_pane.h"
#include "chat/room.h"
#include "chat/strip.h"
#include "combat/applications.h"
#include "combat/battle_page.h"
#include "combat/battle_timer.h"
#include "combat/history_page.h"
#include "combat/magic.h"
#include "combat/setup.h"
#include "pages/redirects.h"
#include "storage/save_commands.h"
#include "town/bank.h"
#include "town/clans.h"
#include "town/flowers.h"
#include "town/healer.h"
#include "town/locations.h"
#include "town/portraits.h"
#include "town/shops.h"
#include "town/smith.h"
#include "town/trade_pages.h"
#include "town/transfers.h"
#include "world/world.h"

namespace rg {
namespace {

// --- main pane `wb` -------------------------------------------------------------------------
constexpr CommandEntry kMainCommands[] = {
    // Locations and travel.
    {"main", arrival_page},
    {"glavn", square_page},
    {"glavncap", square_page, City::capital},
    {"maincap", arrival_page, City::capital},
    {"strasch", street_page},
    {"straschcap", street_page, City::capital},
    {"parkcap", park_page, City::capital},
    {"nutrm", small_room_page},
    {"nutrs", medium_room_page},
    {"nutrb", big_room_page},
    {"nutrmcap", small_room_page, City::capital},
    {"nutrscap", medium_room_page, City::capital},
    {"nutrbcap", big_room_page, City::capital},
    {"vokz", station_page},
    {"vokzcap", station_page, City::capital},
    {"capmain", buy_ticket},
    {"demmain", buy_ticket, City::capital},
    {"capmainper", ride_train},
    {"demmainper", ride_train, City::capital},
    {"poslatsms", send_sms},

    // Saving, loading, leaving.
    {"save", save_and_return},
    {"savecap", save_and_return, City::capital},
    {"loadpl", enter_saved_game},
    {"load", load_from_dialog_command},
    {"loadcap", load_from_dialog_command, City::capital},
    {"close", quit_game},
    {"closecap", quit_game, City::capital},

    // The character: sheet, dressing, inventory, raising.
    {"info", character_sheet_with_history},
    {"putOn", put_on_item},
    {"layOff", take_off_item},
    {"layOffScr", take_off_scroll},
    {"sniat", take_off_everything},
    {"invent", inventory_page},
    {"inventcap", inventory_page, City::capital},
    {"useItem", use_item},
    {"dropItem", drop_item},
    {"sortInvent", sort_inventory_page},
    {"usezatoch5", sharpen_weapon_5},
    {"usezatoch10", sharpen_weapon_10},
    {"riseParams", raising_page},
    {"riseParamscap", raising_page, City::capital},
    {"riseStat", raise_stat},
    {"riseStatcap", raise_stat, City::capital},
    {"riseWeapSkill", raise_weapon_skill},
    {"riseWeapSkillcap", raise_weapon_skill, City::capital},
    {"riseMagic", raise_magic},
    {"riseMagiccap", raise_magic, City::capital},
    {"riseosob", raise_ability},
    {"riseosobcap", raise_ability, City::capital},

    // Bank.
    {"bank", bank_entry_page},
    {"bankotkrit", bank_opening_page},
    {"bankotkritie", open_bank_account},
    {"bankvhod", bank_login},
    {"bankpolojkr", bank_deposit},
    {"banksniatkr", bank_withdraw_credits},
    {"banksniatekr", bank_withdraw_euro_credits},
    {"bankobmene", bank_exchange_euro_credits},
    {"bankpass", bank_change_password},
    {"banknotepad", bank_store_notepad},
    {"bankclose", close_bank_account},
    {"obmen", change_credits_to_euro},
    {"obmene", change_euro_to_credits},

    // Transfers and clans.
    {"pered", transfer_page},
    {"peredacha", give_credits},
    {"peredachavesch", give_item},
    {"clani", clan_page},
    {"regclani", clan_registration_page},
    {"vsiatclan", found_clan},
    {"viborclana", give_clan},
    {"peredachaclana", accept_clan_member},
    {"sniatieclana", remove_clan_member},

    // Healer and portraits.
    {"heal", healer_page},
    {"healcap", healer_page, City::capital},
    {"moveStat", move_stat_point},
    {"moveStatcap", move_stat_point, City::capital},
    {"dropSkills", drop_skill_points},
    {"dropSkillscap", drop_skill_points, City::capital},
    {"obrazi", portrait_gallery},

    // State shops.
    {"shop", shop_department_page},
    {"buy", buy_for_credits},
    {"buyart", buy_artefact},
    {"prodgos", sell_page},
    {"prodgoscap", sell_page, City::capital},
    {"dropItemprod", sell_to_state},
    {"dropItemprodcap", sell_to_state, City::capital},
    {"prod", discard_item},

    // Flower and gift shops.
    {"shopcv", flower_section_page, City::dedoda, 0},
    {"shopcv1", flower_section_page, City::dedoda, 1},
    {"shopcv2", flower_section_page, City::dedoda, 2},
    {"shopcvcap", flower_section_page, City::capital, 3},
    {"shopcvcap1", flower_section_page, City::capital, 4},
    {"buycv", buy_in_flower_section, City::dedoda, 0},
    {"buyel", buy_in_flower_section, City::dedoda, 1},
    {"buyven", buy_in_flower_section, City::dedoda, 2},
    {"buycvcap", buy_in_flower_section, City::capital, 3},
    {"buycvcap1", buy_in_flower_section, City::capital, 4},

    // Commission shop.
    {"tradeSell", commission_sell_page},
    {"tradeSellcap", commission_sell_page, City::capital},
    {"tradeBuy", commission_buy_page},
    {"tradeBuycap", commission_buy_page, City::capital},
    {"tradeSellItem", sell_to_buyer},
    {"tradeSellItemcap", sell_to_buyer, City::capital},
    {"tradeBuyItem", buy_from_seller},
    {"tradeBuyItemcap", buy_from_seller, City::capital},
    {"sortTradeBuyTable", sort_commission_offers},

    // Blacksmith.
    {"kuz", smith_repair_page},
    {"rem", smith_repair_page},
    {"kuzcap", smith_repair_page, City::capital},
    {"repair", repair_item},
    {"repaircap", repair_item, City::capital},
    {"repairMagic", recharge_item},
    {"grav", engraving_page},
    {"vigr", engrave_item},

    // The battle hall and its application pages.
    {"zayavka", applications_page, City::dedoda, 0},
    {"zayavkacap", applications_page, City::capital, 1},
    {"zayavkadog", applications_page, City::dedoda, 2},
    {"poedinki", battle_hall_page},
    {"poedinkicap", battle_hall_page, City::capital},
    {"zayavkanov", applications_page, City::dedoda, 3},
    {"zayavkanovcap", applications_page, City::capital, 4},
    {"zayavkagroup", applications_page, City::dedoda, 5},
    {"zayavkagroupcap", applications_page, City::capital, 6},
    // The battle history, in the city the character is in.
    {"moiboi", history_page},

    // Battles: starting one, the battle page and its blows, targets, battle magic, watching the
    // rest of a battle at once.
    {"startBattle", start_battle},
    {"fiz", battle_page},
    {"hit", strike_target},
    {"nextEnemy", next_enemy},
    {"useMagic", use_magic},
    {"usepos", use_pos},
    {"dosmotret", watch_to_the_end},
};

// The pages link to and return to a CapitalCity twin by city_command's rule (pages/command.h):
// the twin of a DedodaZoze row "<name>" is the row "<name>cap". Every such pair of rows must run
// the same handler, the twin in CapitalCity, or a link would lead to another page.
constexpr bool twins_follow_the_rule(std::span<const CommandEntry> rows) {
    for (const CommandEntry& d : rows) {
        if (d.city != City::dedoda) continue;
        for (const CommandEntry& t : rows)
            if (t.name.size() == d.name.size() + 3 && t.name.starts_with(d.name) &&
                t.name.ends_with("cap") && (t.handler != d.handler || t.city != City::capital))
                return false;
    }
    return true;
}
static_assert(twins_follow_the_rule(kMainCommands));

// Commands that differ only in a number: prefix, first and last number, handler.
constexpr FamilyEntry kMainFamilies[] = {
    {"setobraz", 0, 12, set_portrait},
    {"shopcap", 1, 19, shop_section_page, City::capital},
    {"buycap", 1, 19, buy_in_shop_section, City::capital},
};

// --- chat pane `wb2` ------------------------------------------------------------------------
constexpr CommandEntry kChatCommands[] = {
    {"addmess", redraw_chat},
    {"main_chat", redraw_chat},
    {"main_chat_pr", open_chat},
    {"clear", clear_chat},
};

// --- bottom strip `wb1` ---------------------------------------------------------------------
constexpr CommandEntry kStripCommands[] = {
    {"kn", strip_page},
    {"kukuper", toggle_chatter},
    // The input line and the chat pane.
    {"addmess", send_message},
    {"clear", clear_chat_from_strip},
    // The buttons that lead the main pane elsewhere or leave.
    {"invent", open_inventory},
    {"pered", open_transfers},
    {"exit", leave_game},
};

// --- right pane `wb3` ----------------------------------------------------------------------
constexpr CommandEntry kRoomCommands[] = {
    {"room", room_list_page},
};

// The main pane's router recomputes the user's character before every command.
void recompute_user(World& w) {
    recompute(w, w.user());
}

CommandTable make_table(std::span<const CommandEntry> commands,
                        std::span<const FamilyEntry> families, CommandTable::Before before) {
    CommandTable t;
    t.add(commands);
    t.add(families);
    t.set_before(before);
    return t;
}

}  // namespace

const CommandTable& main_commands() {
    static const CommandTable table = make_table(kMainCommands, kMainFamilies, recompute_user);
    return table;
}

const CommandTable& chat_commands() {
    static const CommandTable table = make_table(kChatCommands, {}, nullptr);
    return table;
}

const CommandTable& strip_commands() {
    static const CommandTable table = make_table(kStripCommands, {}, nullptr);
    return table;
}

const CommandTable& room_commands() {
    static const CommandTable table = make_table(kRoomCommands, {}, nullptr);
    return table;
}

RouteResult route_main(World& w, std::string_view url) {
    return route_table(w, main_commands(), url);
}
RouteResult route_chat(World& w, std::string_view url) {
    RouteResult r = route_table(w, chat_commands(), url);
    // An empty pane holds nothing of the log to add to.
    if (r.outcome == Outcome::allow) w.chat.pane_drawn.reset();
    return r;
}
RouteResult route_strip(World& w, std::string_view url) {
    return route_table(w, strip_commands(), url);
}

RouteResult route_pane(World& w, Pane pane, std::string_view url) {
    switch (pane) {
        case Pane::wb:
            return route_main(w, url);
        case Pane::wb2:
            return route_chat(w, url);
        case Pane::wb1:
            return route_strip(w, url);
        case Pane::wb3:
            return route_table(w, room_commands(), url);
    }
    return {};
}

RouteResult navigate_fully(World& w, Pane pane, std::string_view url) {
    RouteResult r;
    bool first = true;
    follow_redirects(std::string(url), [&](const std::string& next) -> std::optional<std::string> {
        RouteResult n = route_pane(w, pane, next);
        if (!first && n.outcome == Outcome::cancel && !n.redirect) {
            // An unknown redirect target: the pane keeps what the command wrote.
            r.redirect.reset();
            return std::nullopt;
        }
        first = false;
        r = std::move(n);
        return r.redirect;
    });
    return r;
}

}  // namespace rg
