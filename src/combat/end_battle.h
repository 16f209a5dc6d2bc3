// The end of a battle: the result, the experience, wins, losses and draws, the wear of a
// loser's items, the per-battle charges, and freeing the fighter slots; and what the first
// showing of the end-of-battle view does besides drawing the page.
//
// Uses chat/chat_pane.h (the notice) and storage/saving.h (the auto-save).
#pragma once

#include <string>

namespace rg {

struct World;

// Ends the battle once a side has no living fighter and returns its result lines, which the
// caller puts in front of its log block. Fills w.battle.result. Called a second time for the
// same battle it changes nothing and returns an empty text.
std::string end_battle(World& w);

// The end-of-battle view's own work, done the first time the view is shown after a battle: in
// DedodaZoze the chat notice with w.battle.result (and the chat pane redrawn) and, with
// " Автосохранение" ticked, the save; in both cities `battle_running` is cleared.
void end_view_shown(World& w);

}  // namespace rg
