// The battle timer that lets computer-controlled fighters of both sides fight each other, and
// the commentator's timer.
#pragma once

#include <string>

namespace rg {

struct World;

// One exchange of a drawn computer-controlled pair, with its death check and separator (and the
// end of the battle in front when a side is empty). When the user is the only living fighter of
// side 1 both battle timers stop and the text is empty.
std::string timer_exchange(World& w);

// `battleTimer`: the "Файл" entries follow the regeneration timers, the timer exchange goes in
// front of the battle log, and the next tick comes 1 to 3.999 seconds later.
void battle_timer_tick(World& w);

// `koment`: one drawn commentator line in front of the battle log.
void koment_tick(World& w);

}  // namespace rg
