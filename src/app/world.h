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

#include "app/timer.h"
#include "base/random.h"
#include "character/player.h"
#include "combat/battle.h"
#include "items/item.h"
#include "platform/platform.h"
#include "town/trade.h"

namespace rg {

struct HistoryCache;  // combat/history.h

struct World {
    explicit World(Platform& p) : platform(p) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Platform& platform;
    Rng rng;
    // The host's clock in milliseconds, as last handed to fire_due_timers.
    int64_t now_ms = 0;

    // Slot 0 is the blank template, slot 1 the user's character, 2..205 generated fighters.
    std::vector<player> players = std::vector<player>(kCharacterCount);
    // Entry 0 is the empty item; entries 1..catalogue_count come from the item base.
    std::vector<item> catalogue = std::vector<item>(kCatalogueSize);
    int16_t catalogue_count = 0;
    // Kit k (1..233) is kits[k - 1].
    std::vector<compl_> kits = std::vector<compl_>(kKits);
    std::array<ExpRow, kExpRows> exp_table{};

    // Commission shop.
    TtradeSellTable sell_table;
    TtradeBuyTable buy_table;
    bool sell_refresh = false;
    bool buy_refresh = false;

    // Bank, in memory only: the number the opening page offered last in this run, and whether
    // the account's password was given since the entry page was last shown.
    int32_t bank_offered_number = 0;
    bool bank_logged_in = false;

    // Battle.
    BattleRecord battle;
    uint16_t next_slot = 1;
    int16_t target_pos = -1;
    bool battle_running = false;
    bool armed_battle = false;
    std::string battle_log;
    // Every entry put in front of the battle log since the battle began, oldest first and never
    // trimmed: the kept page of a finished battle holds the whole of it.
    std::vector<std::string> battle_log_entries;
    BattleResult battle_result;
    // The kept page of the last finished battle's log ("logs/<name>/<stamp>.html"), or empty.
    std::string battle_log_file;
    std::string message_log;

    // Paths built from the current directory at start-up: the folder of the files, and the
    // game folder as pages address it ("#path#", "#gpath#", "#cpath#").
    std::string base_path;
    std::string page_root;
    std::string image_path;
    std::string capital_path;
    uint32_t play_time = 0;
    // The user's character as last saved or loaded (see unsaved_changes); empty for a character
    // that has never been saved.
    std::string saved_state;
    // Decimal separator of numbers on pages and in files (the system's; '.' here).
    char decimal_separator = '.';

    std::array<TimerState, kTimerCount> timers{};

    // The few window controls whose contents the rules read or write.
    std::string st;                    // command of the current location
    std::string edit1;                 // scratch field of the transfer commands
    std::string login_name = "Игрок";  // login window's name edit
    bool set_autorun = false;          // settings: chatter off ("Отключить")
    bool set_avtosohr = false;         // settings: " Автосохранение"
    bool set_sohrmin = false;  // settings: "Сохранять игру каждые 30 минут"
    // The three boxes hold what "settings.set" says (read from it or written to it): only then
    // may closing the settings window write them back.
    bool settings_from_file = false;
    bool file_entries_visible = true;
    bool tray_icon = false;  // minimised to the notification area

    // Chat pane: lines in the chat's own markup, never trimmed.
    std::vector<std::string> chat_log;
    // Entries ever appended, never reset: the chat pane's pages carry it, so that a page and
    // the entries added after it can be matched.
    uint64_t chat_lines_total = 0;
    // chat_lines_total when the chat pane's page was drawn, while that page is what a redraw
    // draws and can grow by the entries added since; nothing otherwise.
    std::optional<uint64_t> chat_pane_drawn;
    size_t chat_pane_lines = 0;  // lines of the log that page holds
    // The chat room (chat/room.h): nickname indices of the simulated people present, in the
    // order of the list, and the user's entry as the right pane last showed it.
    std::vector<uint8_t> room;
    std::string room_drawn_user;

    // Templates as last read, with the file's size and modification time: a page is built
    // from memory until its file changes.
    struct CachedTemplate {
        int64_t mtime_ns = 0;
        int64_t size = 0;
        std::string text;
    };
    mutable std::map<std::string, CachedTemplate, std::less<>> template_cache;
    // The battle history as last read, kept until its file changes (combat/history.h).
    mutable std::shared_ptr<HistoryCache> history_cache;

    player& user() { return players[kUserSlot]; }
    const player& user() const { return players[kUserSlot]; }
};

// A file of the game folder by its name inside the folder ("settings.set", "info/x.html").
inline std::string game_file_path(const World& w, std::string_view name) {
    return w.base_path.empty() ? std::string(name) : w.base_path + "/" + std::string(name);
}

}  // namespace rg
