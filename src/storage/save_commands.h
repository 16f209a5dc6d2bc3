// Every place that saves or loads the user's character or leaves the game: the router
// commands (`save`, `savecap`, `load`, `loadcap`, `close`, `closecap`) and the steps the menu
// bar, the login window, the close handler and the periodic save share.
#pragma once

#include <string>
#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;

// A battle in progress (from its start until the user has seen its end) keeps the character as
// it stands: saving, loading and creating a character are refused with these texts (travelling
// too, town/locations.cpp).
// Every way in checks it, since a typed URL or a shell action reaches the engine even where the
// menu hides the entry.
inline constexpr std::string_view kNoSaveInBattle = "Во время боя сохранять игру нельзя.";
inline constexpr std::string_view kNoLoadInBattle = "Во время боя загружать игру нельзя.";
inline constexpr std::string_view kNoCreateInBattle =
    "Во время боя нельзя создать нового персонажа.";
// True (and the refusal shown in a warning box) while a battle is in progress.
bool refused_in_battle(World& w, std::string_view refusal);

// `save` / `savecap`: saves and shows the city's main square again.
void save_and_return(World& w, Command& c);
// `load` / `loadcap`: the load dialog, then the city page the loaded character is in.
void load_from_dialog_command(World& w, Command& c);
// `close` / `closecap`: asks, then leaves the program.
void quit_game(World& w, Command& c);

// The main window closes (any way): auto-save when " Автосохранение" is ticked. Returns false
// when that save failed (it has been reported).
bool on_close(World& w);
// Every way the game itself leaves the program ("Выход" of the menu and of the tray, the close
// commands, the strip's exit button): the auto-save, then the main window closes (which passes
// through the close handler again, as closing always does). A failed auto-save keeps the program
// open (the player has been told) and gives false, so that leaving never loses the game silently.
bool leave_program(World& w);
// "Выход" of the menu and of the strip: when the character has changed since it was last saved
// or loaded and " Автосохранение" is not ticked, a Yes/No box asks first; "Нет" keeps the game
// and gives false. Otherwise it leaves at once, as leave_program does.
bool leave_asking(World& w);
// The `savegame` timer: the periodic save when "Сохранять игру каждые 30 минут" is ticked.
void savegame_tick(World& w);

// Both refresh marks of the commission shop, set after every load.
void set_refresh_marks(World& w);

// Saves the user's character to name + ".rgsav". A failure is shown in a warning box (the
// previous save stays as it was) and gives false; success says nothing.
bool save_user(World& w);

// The page the save, load and quit commands return to: "about:glavncap" in CapitalCity,
// "about:glavn" otherwise.
std::string return_page(const World& w);

// After every load: a character whose transfer_count is above 2 is told so and the program
// ends. Returns true when it did.
bool blocked_check(World& w);

// The load dialog: loads the chosen file (a damaged one is reported and changes nothing),
// then, chosen or not, runs the blocked-character check and sets both refresh marks of the
// commission shop. Returns the return page for the city the character is in afterwards.
std::string load_from_dialog(World& w);

}  // namespace rg
