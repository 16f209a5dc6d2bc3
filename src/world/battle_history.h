// The records of a character's battle history, one entry per finished battle.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/files.h"
#include "world/battle.h"
#include "world/city.h"

namespace rg {

// How a battle ended for the user; unknown where a log page kept before the history does not
// say.
enum class BattleOutcome : uint8_t { unknown, win, loss, draw };
// Whether the battle was fought with weapons; unknown where an old log page does not say.
enum class BattleArms : uint8_t { unknown, fist, armed };

// One opponent of a battle as the history names it.
struct HistoryOpponent {
    std::string name;              // the fighter's name, as the battle showed it
    std::optional<int32_t> level;  // its level then (0 to 21); nothing where the field gives none
};

// A short text kept inside its record: a history of thousands of battles is read at once, and
// an allocation for every date and log name would cost more than the reading itself.
template <size_t N>
struct InlineText {
    std::array<char, N> bytes{};  // the text's bytes, the first `size` of them used
    uint8_t size = 0;             // bytes in use, 0 to N; a longer text is cut at N

    InlineText() = default;
    InlineText(std::string_view s) { assign(s); }  // implicit: set from a text as a string is
    InlineText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    void assign(std::string_view s) {
        size = static_cast<uint8_t>(std::min(s.size(), N));
        std::copy_n(s.data(), size, bytes.data());
    }
    std::string_view view() const { return {bytes.data(), size}; }
    bool empty() const { return size == 0; }
    friend bool operator==(const InlineText& a, std::string_view b) { return a.view() == b; }
};

// One line of the history: one finished battle. The figures are those of the file's columns;
// a field the line leaves empty (a battle read from a log page kept before the history) is
// nothing here.
struct HistoryEntry {
    InlineText<19> date;                    // local time of the battle's end, "YYYY-MM-DD HH:MM:SS"
    std::optional<City> city;               // the city the user fought in
    std::optional<BattleKind> kind;         // the kind of application the battle came from
    BattleArms arms = BattleArms::unknown;  // fought with weapons or with fists
    // The opponents as the file holds them: "name [level]" joined by "|" (opponents_field,
    // opponents_of).
    std::string opponents;
    BattleOutcome result = BattleOutcome::unknown;  // win, loss or draw for the user's side
    std::optional<int64_t> damage;                  // damage the user dealt in this battle
    std::optional<int64_t> exp_gained;   // experience this battle credited (0 unless a win)
    std::optional<double> money_gained;  // кр. that credit paid through the experience table
    std::optional<int64_t> level;        // the user's level after the battle, 0 to 21
    std::optional<int64_t> exp;          // the user's experience in all after the battle
    std::optional<double> money;         // the user's кр. in hand after the battle
    InlineText<28> log;  // the kept log's file name inside the user's log folder, or empty
};

struct History {
    std::vector<HistoryEntry> entries;  // oldest first, as the file holds them
    size_t skipped = 0;                 // damaged lines left out
    bool cut_at_start = false;          // the file was too large: only its newest part was read
};

// The user's history as read last, read again only when its file has changed since (another
// character, or the file changed by hand): paging and filtering a long history read it once.
// A battle's own append keeps it current.
struct HistoryCache {
    std::string path;  // the file it was read from ("<game folder>/logs/<name>/history.tsv")
    FileState state;   // of the file when it was read or last appended to
    History history;   // what the file held then
};

}  // namespace rg
