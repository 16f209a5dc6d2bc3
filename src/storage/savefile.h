// The save file of the user's character: "<name>.rgsav" in the game folder, one Windows-1251
// text of fields each followed by "|", scrambled byte by byte.
//
// Saving writes a new file beside the old one and renames it over the old one, so a failed or
// interrupted save leaves the previous save as it was. Loading parses and checks the whole file
// before it changes anything: a damaged file leaves the game exactly as it was.
//
// After the fields of the classic layout the writer appends one extension group, which readers
// of the classic layout never reach (they stop after the 19 stats):
//   "ext" | K | schet | balance_kr | balance_ekr | notepad | passschet |
//   extra_flag | in_clan | clan_head | effects_frozen | osob[zapas] | free_osob |
// K is the number of fields after it (11 now; a later version may add more at the end, and
// this reader skips what it does not know). The group keeps bank account 1 and the four
// character flags of a character without items, whose classic layout has no item group to
// hold them, and the special-ability values the classic layout does not store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rg {

struct World;
struct player;

// Scrambling of the format: the byte at 1-based position i is lowered by (i mod M) + A.
inline constexpr int kScrambleModulus = 13;
inline constexpr int kScrambleAddend = 7;
std::string scramble(std::string_view text);
std::string unscramble(std::string_view bytes);

// The largest file that can be a save: 999 items with the longest notepad and engravings a
// player can type stay far below it (bench/save_bench measures the largest reachable save);
// anything larger is refused before it is read, and never written.
inline constexpr size_t kMaxSaveFileBytes = 16u << 20;

// The outcome of a save or load; `message` is a complete sentence for the player on failure.
struct FileResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

// The unscrambled text of a character (UTF-8; the file holds it in Windows-1251), and that of
// the user's character with the game's clock.
std::string save_text(const player& c, uint32_t play_time, char separator = '.');
std::string save_text(const World& w);

// Any character's save file, for the commands that rewrite other characters' saves (transfers,
// clans). write_save turns a bank password held in clear into its verifier first. read_save
// replaces c and play_time only when the whole file is sound (the fields the file does not hold
// keep what c held; the spell slots are emptied); it reports unknown items through the
// catalogue lookup and otherwise changes nothing of the World.
FileResult write_save(const World& w, const std::string& file_name, player& c, uint32_t play_time);
// What write_save would put on disk, checked the same way (file name, password, size), without
// writing it: for changes of several files at once (storage/save_journal.h).
FileResult save_file_bytes(const World& w, const std::string& file_name, player& c,
                           uint32_t play_time, std::string& bytes);
FileResult read_save(const World& w, const std::string& file_name, player& c, uint32_t& play_time);

// A save file is its character's: the game saves a character to "<name>.rgsav" and nowhere
// else, so a file holding another character (a copy, a renamed save) would have that one's save
// overwritten once played. The sentence that says so, naming both, or nothing when file_name is
// the file of c's name as the system compares file names (without regard to case on Windows).
std::optional<std::string> foreign_save(std::string_view file_name, const player& c);
// What load_game adds to that sentence when it refuses the file.
inline constexpr std::string_view kForeignSaveNotLoaded =
    "Загрузить его нельзя: персонаж сохранялся бы в чужой файл. Игра не изменилась.";

// Whether leaving now would lose something: the user's character differs from what it was when
// last saved or loaded (or it has never been saved). The clock and the current health, which
// the clock restores by itself, do not count; before a character is in play nothing does.
bool unsaved_changes(const World& w);

// Writes the user's character to file_name in the game folder. A bank password that is held in
// clear is turned into its verifier first; a file name that is not a plain name of the game
// folder is refused.
FileResult save_game(World& w, const std::string& file_name);

// Replaces the user's character (and play_time) by the file's content, then empties the spell
// slots and draws both commission tables anew. Nothing changes unless the whole file is sound
// and holds the character its name says (foreign_save).
// An item whose shortname the catalogue does not know is reported by the catalogue lookup and
// its inventory entry stays empty.
FileResult load_game(World& w, const std::string& file_name);

}  // namespace rg
