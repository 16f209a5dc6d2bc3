// Transfers of credits and items to the player's other characters, and the way every command
// that changes another character's save file works (transfers here, clans in clans.h).
//
// The game has always done it by saving the character in play, loading the picked save file,
// changing that character, saving it under its own name and loading the first character back.
// `OtherCharacterChange` keeps that sequence and its results, but holds the saves in memory until
// the end and then writes them: the other character's file first, the file of the character in
// play last, each with the atomic save, and loads the character in play back from its file. A
// file that cannot be read or written stops the command with both characters as they were (the
// one in play and both files); a kill between the two writes leaves two sound files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/command.h"
#include "world/player.h"

namespace rg {

struct World;

// The transfer step of a character: outside a clan (and not "Velmar") it counts one more
// transfer, otherwise its count starts again at 0.
void transfer_step(player& c);

// Transfers and clan commands save and reload the character in play, which a battle does not
// allow: during one they say so and lead back to the battle page (true).
inline constexpr std::string_view kNoTransferInBattle = "Во время боя передавать нельзя.";
inline constexpr std::string_view kNoClanChangeInBattle = "Во время боя менять клан нельзя.";
bool refused_during_battle(World& w, Command& c, std::string_view refusal);

// A character whose count is above this is blocked.
inline constexpr int32_t kMostTransfers = 2;

class OtherCharacterChange {
  public:
    // Remembers the character in play; nothing is written yet.
    explicit OtherCharacterChange(World& w);

    // "Save" a character: what its file (by its name) will hold.
    void save(const player& c, uint32_t play_time);
    // "Save" the character in play as it is now.
    void save_current();
    // "Load" a save file: what a save of this command put there, or else the file on disk.
    // Nothing when the file cannot be read; the reason has been shown to the player.
    struct Loaded {
        player c;
        uint32_t play_time = 0;
    };
    std::optional<Loaded> load(const std::string& file_name);

    // Writes every saved file, the remembered character's last, and loads it back into play.
    // False when a file could not be written: what was written is put back, the game in play is
    // unchanged and the player has been told.
    bool commit();

    const player& current() const { return current_; }

  private:
    struct Pending {
        std::string file_name;
        player c;
        uint32_t play_time = 0;
    };
    Pending* find(const std::string& file_name);

    World& w_;
    std::string current_file_;
    player current_;
    std::vector<Pending> files_;
};

// Router commands: `pered` (the transfer page), `peredacha` (credits: any text; amount) and
// `peredachavesch` (an item: inventory entry) to a character picked by its save file.
void transfer_page(World& w, Command& c);
void give_credits(World& w, Command& c);
void give_item(World& w, Command& c);

}  // namespace rg
