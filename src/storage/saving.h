// Saving and loading the user's character: the steps the save and load commands, the menu bar,
// the login window, the close handler and the periodic save share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rg {

struct World;

// The `savegame` timer: the periodic save when "Сохранять игру каждые 30 минут" is ticked.
void savegame_tick(World& w);

// Both refresh marks of the commission shop, set after every load.
void set_refresh_marks(World& w);

// Saves the user's character to name + ".rgsav". A failure is shown in a warning box (the
// previous save stays as it was) and gives false; success says nothing. Before a character is in
// play (the login window open) nothing is written and it gives false without a word.
bool save_user(World& w);

// The file of the game folder that the system takes for file_name (a save file's name): the
// name as the folder lists it, which on Windows may differ from file_name in case; nothing when
// the folder holds none (a folder of that name is no save).
std::optional<std::string> save_file_in_folder(const World& w, std::string_view file_name);

// The page the save, load and quit commands return to: "about:glavncap" in CapitalCity,
// "about:glavn" otherwise.
std::string return_page(const World& w);

// After every load: a character whose transfer_count is above 2 is told so and the program
// ends. Returns true when it did.
bool blocked_check(World& w);

// The load dialog: loads the chosen file (a damaged one is reported and changes nothing; with
// unsaved changes the player is asked first, and "Нет" keeps the character in play),
// then, chosen or not, runs the blocked-character check and sets both refresh marks of the
// commission shop. Returns the return page for the city the character is in afterwards.
std::string load_from_dialog(World& w);

}  // namespace rg
