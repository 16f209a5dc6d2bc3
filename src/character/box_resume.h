// A box waits for the player, and while it waits the program keeps running: timers fire and
// the program refreshes its panes. A handler that goes on after a box therefore checks again
// what it read before the box: BoxResume remembers the user's character and whether a battle
// was running, and tells afterwards whether either changed. The host lets no command of the
// player run while a box waits; this check is what keeps a handler sound whatever ran.
#pragma once

#include <string_view>

#include "world/player.h"

namespace rg {

struct World;

class BoxResume {
  public:
    explicit BoxResume(const World& w);
    // True when the user's character or the battle state is not what it was. The current
    // health and mana, which the clock restores by itself, do not count.
    bool changed(const World& w) const;
    // changed(), and when so the player is told, with what was not done ("Передача не
    // состоялась.").
    bool changed_and_said(World& w, std::string_view not_done) const;

  private:
    player user_;
    bool battle_ = false;
};

// The sentence that starts what changed_and_said shows.
inline constexpr std::string_view kChangedWhileBoxOpen =
    "Пока окно было открыто, персонаж изменился.";

}  // namespace rg
