// The battle timer that lets computer-controlled fighters of both sides fight each other, and
// the commentator's timer.
#pragma once

#include <string>

#include "pages/command.h"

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

// The most exchanges `dosmotret` runs at once: a battle of 99 against 99 takes about 900, so
// only a battle whose fighters cannot hurt each other reaches it; that one goes on with the
// timer as before.
inline constexpr int kExchangesAtOnce = 20000;

// `dosmotret` ("Досмотреть бой сразу" of the onlooker's view): while the user has fallen
// in a battle that the battle timer carries on, the timer's remaining ticks run at once, one
// after another, exactly as the timer would run them (the same exchanges, draws and log lines,
// the interval draw included), until the battle ends; then the battle page, which shows its end.
// At any other moment it changes nothing and shows the battle page or the location.
void watch_to_the_end(World& w, Command& c);

}  // namespace rg
