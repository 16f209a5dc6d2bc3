// Every command the game answers, one row each: the name as it appears in URLs and the
// handler that runs it. The handlers live with their subsystems; this file only binds them.
#include "app/commands.h"

#include <array>

#include "app/login.h"
#include "app/world.h"
#include "character/derived.h"
#include "character/equipment.h"
#include "character/inventory_pages.h"
#include "character/panel.h"
#include "character/raising.h"
#include "chat/chat_pane.h"
#include "chat/strip.h"
#include "combat/applications.h"
#include "combat/battle_page.h"
#include "combat/magic.h"
#include "combat/setup.h"
#include "storage/save_commands.h"
#include "town/locations.h"

namespace rg {
namespace {

// --- main pane `wb` -------------------------------------------------------------------------
constexpr CommandEntry kMainCommands[] = {
    // Locations and travel.
    {"main", square_page},
    {"glavn", square_page},
    {"glavncap", capital_square_page},
    {"maincap", capital_square_page},
    {"strasch", street_page},
    {"straschcap", street_page},
    {"parkcap", street_page},
    {"nutrm", small_room_page},
    {"nutrs", medium_room_page},
    {"nutrb", big_room_page},
    {"nutrmcap", small_room_page},
    {"nutrscap", medium_room_page},
    {"nutrbcap", big_room_page},
    {"vokz", station_page},
    {"vokzcap", station_page},
    {"capmain", buy_ticket},
    {"demmain", buy_ticket},
    {"capmainper", ride_train},
    {"demmainper", ride_train},
    {"poslatsms", send_sms},

    // Saving, loading, leaving.
    {"save", save_and_return},
    {"savecap", save_and_return_capital},
    {"loadpl", enter_saved_game},
    {"load", load_from_dialog_command},
    {"loadcap", load_from_dialog_command},
    {"close", quit_game},
    {"closecap", quit_game_capital},

    // The character: sheet, dressing, inventory, raising.
    {"info", character_sheet},
    {"putOn", put_on_item},
    {"layOff", take_off_item},
    {"layOffScr", take_off_scroll},
    {"sniat", take_off_everything},
    {"invent", inventory_page},
    {"inventcap", capital_inventory_page},
    {"useItem", use_item},
    {"dropItem", drop_item},
    {"sortInvent", sort_inventory_page},
    {"usezatoch5", sharpen_weapon_5},
    {"usezatoch10", sharpen_weapon_10},
    {"riseParams", raising_page},
    {"riseParamscap", capital_raising_page},
    {"riseStat", raise_stat},
    {"riseStatcap", raise_stat_capital},
    {"riseWeapSkill", raise_weapon_skill},
    {"riseWeapSkillcap", raise_weapon_skill_capital},
    {"riseMagic", raise_magic},
    {"riseMagiccap", raise_magic_capital},
    {"riseosob", raise_ability},
    {"riseosobcap", raise_ability_capital},

    // Battles: starting one, targets, battle magic.
    {"startBattle", start_battle},
    {"nextEnemy", next_enemy},
    {"useMagic", use_magic},
    {"usepos", use_pos},
};

// Commands that differ only in a number: prefix, first and last number, handler.
constexpr std::array<FamilyEntry, 0> kMainFamilies = {};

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
    static const CommandTable table = [] {
        CommandTable t = make_table(kMainCommands, kMainFamilies, recompute_user);
        // The battle hall and the battle page still bring their own lists.
        t.add(application_commands());
        t.add(battle_page_commands());
        return t;
    }();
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

RouteResult route_main(World& w, std::string_view url) {
    return route_table(w, main_commands(), url);
}
RouteResult route_chat(World& w, std::string_view url) {
    RouteResult r = route_table(w, chat_commands(), url);
    // An empty pane holds nothing of the log to add to.
    if (r.outcome == Outcome::allow) w.chat_pane_drawn.reset();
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
            break;
    }
    RouteResult r;
    if (parse_command_url(url).name == "blank") r.outcome = Outcome::allow;
    return r;
}

RouteResult navigate_fully(World& w, Pane pane, std::string_view url) {
    RouteResult r = route_pane(w, pane, url);
    for (int i = 0; i < 32 && r.redirect; ++i) {
        std::string next = *r.redirect;
        RouteResult n = route_pane(w, pane, next);
        if (n.outcome == Outcome::cancel && !n.redirect) {
            // An unknown redirect target: the pane keeps what the command wrote.
            r.redirect.reset();
            break;
        }
        r = std::move(n);
    }
    return r;
}

}  // namespace rg
