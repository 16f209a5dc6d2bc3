// A battle in progress keeps the character as it stands: its files are neither written nor
// read until the battle's end has been seen.
#pragma once

#include <string_view>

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

}  // namespace rg
