// The whole state of the game, owned by one World. Every procedure takes the World (or the
// record) it works on; there is no other mutable state.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "platform/platform.h"
#include "world/battle.h"
#include "world/battle_history.h"
#include "world/chat.h"
#include "world/item.h"
#include "world/place.h"
#include "world/player.h"
#include "world/timer.h"
#include "world/trade.h"

namespace rg {

// The bank, in memory only: the number the opening page offered last in this run, and whether
// the account's password was given since the entry page was last shown.
struct BankVisit {
    int32_t offered_number = 0;  // the account number the opening page offered; 0 before any
    bool logged_in = false;      // the account's password was given since the entry page
};

// The three check boxes of the settings window.
struct SettingsBoxes {
    bool set_autorun = false;   // chatter off ("Отключить")
    bool set_avtosohr = false;  // " Автосохранение"
    bool set_sohrmin = false;   // "Сохранять игру каждые 30 минут"
    // The boxes hold what "settings.set" says (read from it or written to it): only then may
    // closing the settings window write them back.
    bool from_file = false;
};

// The railway ticket bought and not yet travelled on; both empty while none is held.
struct RailwayTicket {
    std::string journey;  // the journey command it is good for ("capmainper", "demmainper")
    std::string holder;   // the name of the character who bought it
};

// What a shop sold last: the catalogue entry and the copies bought.
struct ShopPurchase {
    size_t index = 0;  // the catalogue entry bought, 1 to catalogue_count
    int count = 0;     // copies bought, from 1
};

struct World {
    explicit World(Platform& p) : platform(p) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Platform& platform;  // the window system: panes, boxes, windows, caption
    Rng rng;             // the one random generator every rule draws from, in the rules' order
    // The host's clock in milliseconds, as last handed to fire_due_timers.
    int64_t now_ms = 0;

    // Slot 0 is the blank template, slot 1 the user's character, 2..205 generated fighters.
    std::vector<player> players = std::vector<player>(kCharacterCount);
    // Entry 0 is the empty item; entries 1..catalogue_count come from the item base.
    std::vector<item> catalogue = std::vector<item>(kCatalogueSize);
    int16_t catalogue_count = 0;  // entries the item base filled, 0 to 3000
    // Kit k (1..233) is kits[k - 1].
    std::vector<compl_> kits = std::vector<compl_>(kKits);
    std::array<ExpRow, kExpRows> exp_table{};  // the experience table, filled at start-up

    CommissionTables trade;   // the commission shop's offers
    BankVisit bank_visit;     // the bank's state of this run
    BattleRecord battle;      // the battle in progress or the last one
    ChatState chat;           // the chat's log and room
    SettingsBoxes settings;   // the settings window's boxes
    std::string message_log;  // the message log pages show, newest entry first

    RailwayTicket ticket;  // the ticket bought and not yet travelled on
    // The last purchase in a shop, until the shop page after it has shown it on the item's row.
    std::optional<ShopPurchase> last_purchase;

    // Paths built from the current directory at start-up: the folder of the files, and the
    // game folder as pages address it ("#path#", "#gpath#", "#cpath#").
    std::string base_path;     // the game folder, where files are read and written
    std::string page_root;     // the game folder as pages address it ("#path#")
    std::string image_path;    // page_root + "/ItImages" ("#gpath#")
    std::string capital_path;  // page_root + "/capital" ("#cpath#")
    uint32_t play_time = 0;    // seconds of play; the clock timer adds one a tick and saves keep it
    // The user's character as last saved or loaded (see unsaved_changes); empty for a character
    // that has never been saved.
    std::string saved_state;
    // Decimal separator of numbers on pages and in files (the system's; '.' here).
    char decimal_separator = '.';

    std::array<TimerState, kTimerCount> timers{};  // the window timers' states, by TimerId

    // The few window controls whose contents the rules read or write.
    Place place;                       // the page the user is at ("st")
    std::string login_name = "Игрок";  // login window's name edit
    bool file_entries_visible = true;  // the "Файл" menu's entries are shown
    bool tray_icon = false;            // minimised to the notification area
    // The shell's modal windows that are open now, by Window (app/shell.h opens and closes
    // them): an action of a window that is not open changes nothing.
    std::array<bool, kWindowCount> open_windows{};

    // Templates as last read, with the file's size and modification time: a page is built
    // from memory until its file changes.
    struct CachedTemplate {
        FileState state;   // of the file when it was read
        std::string text;  // the template in UTF-8, its line breaks taken out
    };
    // The templates read so far, by their path (game_file_path).
    mutable std::map<std::string, CachedTemplate, std::less<>> template_cache;
    // The battle history as last read, kept until its file changes.
    mutable std::optional<HistoryCache> history_cache;

    player& user() { return players[kUserSlot]; }
    const player& user() const { return players[kUserSlot]; }
};

inline bool window_open(const World& w, Window win) {
    return w.open_windows[static_cast<size_t>(win)];
}
// While the login window is open no character is in play yet: the user's character is the
// start-up default, whose name may be any saved character's, so nothing of it is saved and
// leaving loses nothing.
inline bool character_in_play(const World& w) {
    return !window_open(w, Window::vhod);
}

// A file of a game folder by its name inside the folder ("settings.set", "info/x.html"); an
// empty folder is the current one.
inline std::string in_game_folder(const std::string& base_path, std::string_view name) {
    return base_path.empty() ? std::string(name) : base_path + "/" + std::string(name);
}
// The same in the World's game folder.
inline std::string game_file_path(const World& w, std::string_view name) {
    return in_game_folder(w.base_path, name);
}

}  // namespace rg
