// Transfers of credits and items to the player's other characters, and the way every command
// that changes another character's save file works (transfers here, clans in clans.h).
//
// The game has always done it by saving the character in play, loading the picked save file,
// changing that character, saving it under its own name and loading the first character back.
// `OtherCharacterChange` keeps that sequence and its results, but holds the saves in memory until
// the end and then writes them all as one change (storage/save_journal.h), and loads the
// character in play back from its file. A file that cannot be read or written stops the command
// with both characters as they were (the one in play and both files); a kill at any moment
// leaves both files as they were or both changed, once the next start has looked at the journal.
//
// The picked file must be another character's own save: a file whose character is not the one
// its name says (a copy, a renamed save) is refused, since the change would be written to the
// file of the character's name and not to the one picked; so is the player's own file.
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
inline constexpr std::string_view kTransferNotDone = "Передача не состоялась.";
inline constexpr std::string_view kOwnFileRefused =
    "Это сохранение вашего же персонажа: выберите сохранение другого.";
bool refused_during_battle(World& w, Command& c, std::string_view refusal);

// The file chooser for another character's save. The chooser may outlast the start of a battle
// or a change of the character, so both are checked again after it as they were before it
// (`in_battle` and `not_done` say what is refused). The chosen file, or nothing when none was
// chosen or the change may not go on.
std::optional<std::string> pick_other_save(World& w, Command& c, std::string_view in_battle,
                                           std::string_view not_done);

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
    // "Load" the picked save file of another character: what a save of this command put there,
    // or else the file on disk. Nothing when the file cannot be read, is the player's own file
    // or holds a character other than the one its name says; the reason has been shown.
    struct Loaded {
        player c;
        uint32_t play_time = 0;
    };
    std::optional<Loaded> load(const std::string& file_name);

    // Writes every saved file as one change and loads the remembered character back into play.
    // False when the files could not be written: none changed, the game in play is unchanged
    // and the player has been told.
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
