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

namespace rg {

enum class BattleOutcome : uint8_t { unknown, win, loss, draw };
enum class BattleArms : uint8_t { unknown, fist, armed };

struct HistoryOpponent {
    std::string name;
    std::optional<int32_t> level;
};

// A short text kept inside its record: a history of thousands of battles is read at once, and
// an allocation for every date and log name would cost more than the reading itself.
template <size_t N>
struct InlineText {
    std::array<char, N> bytes{};
    uint8_t size = 0;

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

struct HistoryEntry {
    InlineText<19> date;  // "YYYY-MM-DD HH:MM:SS"
    std::optional<int> city;
    std::optional<BattleKind> kind;
    BattleArms arms = BattleArms::unknown;
    // The opponents as the file holds them (opponents_field, opponents_of).
    std::string opponents;
    BattleOutcome result = BattleOutcome::unknown;
    std::optional<int64_t> damage;
    std::optional<int64_t> exp_gained;
    std::optional<double> money_gained;
    std::optional<int64_t> level;
    std::optional<int64_t> exp;
    std::optional<double> money;
    InlineText<28> log;  // the kept log's file name, or empty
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
    std::string path;
    FileState state;  // of the file when it was read or last appended to
    History history;
};

}  // namespace rg
