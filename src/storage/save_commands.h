// Every place that saves or loads the user's character: the router commands (save, savecap,
// loadpl, load, loadcap, close, closecap; registered through storage_commands() of
// pages/commands.h) and the steps the menu bar, the close handler and the periodic save share.
#pragma once

#include <string>
#include <string_view>

namespace rg {

struct World;

// A battle in progress (from its start until the user has seen its end) keeps the character as
// it stands: saving, loading and creating a character are refused with these texts (travelling
// too, pages/locations.cpp).
// Every way in checks it, since a typed URL or a shell action reaches the engine even where the
// menu hides the entry.
inline constexpr std::string_view kNoSaveInBattle = "Во время боя сохранять игру нельзя.";
inline constexpr std::string_view kNoLoadInBattle = "Во время боя загружать игру нельзя.";
inline constexpr std::string_view kNoCreateInBattle =
    "Во время боя нельзя создать нового персонажа.";
// True (and the refusal shown in a warning box) while a battle is in progress.
bool refused_in_battle(World& w, std::string_view refusal);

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
