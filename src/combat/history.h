// A character's battle history: one line per finished battle in "logs/<name>/history.tsv", beside
// the kept logs of the same battles.
//
// The file is UTF-8 text, tab-separated, with a header line naming the columns:
//
//   date        local time of the end, "YYYY-MM-DD HH:MM:SS"
//   city        "DedodaZoze" or "CapitalCity"
//   kind        "beginners", "single" or "group"
//   arms        "fist" or "armed"
//   opponents   the opponents as "name [level]", separated by "|" (a name never holds one)
//   result      "win", "loss" or "draw"
//   damage      damage the user dealt
//   exp_gained  experience credited
//   money_gained  money the credited experience paid, in the general number form with "."
//   level       the user's level after the battle
//   exp         the user's experience after the battle
//   money       the user's money after the battle, in the general number form with "."
//   log         the kept log's file name inside the folder ("2026-12-21_18-40-05.html")
//
// Any field but the date may be empty: the battles kept before the history existed are read
// from their log pages, which do not hold everything. A line is appended with one write at the
// end of the file; a line cut short by a kill is left behind as one damaged line that reading
// skips and counts, and the next battle starts a line of its own.
//
// Uses combat/battle_log_file.h (the folder of the kept logs).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/files.h"
#include "world/battle.h"
#include "world/battle_history.h"

namespace rg {

struct World;

// The opponents field of a list: "name [level]" separated by "|", the characters that would
// split fields, lines or opponents in a name made spaces; and the list of a field.
std::string opponents_field(const std::vector<HistoryOpponent>& list);
std::vector<HistoryOpponent> opponents_of(const HistoryEntry& e);

// The history's path relative to the game folder, inside the kept logs' folder; nothing where
// the name has no such folder.
std::optional<std::string> history_path(std::string_view name);

// The history line of the battle that has just ended, from the battle record, the result
// figures and the user's character; `when` is the local time of the end and `log_file` the
// kept log's path ("logs/<name>/<file>.html") or empty.
HistoryEntry finished_battle_entry(const World& w, std::time_t when, std::string_view log_file);

// One line of the file (with its line feed), and the reading of one line without it.
std::string history_line(const HistoryEntry& e);
std::optional<HistoryEntry> parse_history_line(std::string_view line);
// The same into `e`, which must be a fresh entry; false for a damaged line.
bool read_history_line(std::string_view line, HistoryEntry& e);
extern const std::string_view kHistoryHeader;

// Reads a history file's text: every sound line, the damaged ones counted. Reading stops at
// nothing: a damaged line costs only itself.
History parse_history(std::string_view text);

// Appends the line of the battle that has just ended to the user's history. A history that
// does not exist yet is first made from the logs kept before (the battle's own log left out).
// Returns false when the name cannot be a file name or the file cannot be written.
bool append_battle_history(World& w, std::time_t when);

// A character's history as its file holds it; made from the kept logs when it does not exist
// yet.
History read_battle_history(const World& w, std::string_view name);

// The user's history, from the World's copy while its file is unchanged.
const History& user_battle_history(const World& w);

// What a kept log page holds of its battle: the date from its file name, the result, the
// figures of the result line and the names of the opponents. Nothing when the file name is not
// that of a kept log.
std::optional<HistoryEntry> entry_from_kept_log(std::string_view file_name,
                                                std::string_view page_utf8);

}  // namespace rg
