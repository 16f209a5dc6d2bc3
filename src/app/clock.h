// The play clock: one tick a second advances `play_time`, shows it in the window caption,
// sets the commission shop's refresh marks every 30 seconds and shows the "Файл" entries again
// once health regenerates (they are hidden during a battle).
#pragma once

namespace rg {

struct World;

void clocks_tick(World& w);

}  // namespace rg
