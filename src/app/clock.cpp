/*
 * Does the once-a-second work in one call; the caption and the shop marks use the count before it
 * advances.
 */
#include "app/clock.h"

#include "base/text.h"
#include "world/timer.h"
#include "world/world.h"

namespace rg {

void clocks_tick(World& w) {
    if (timer_on(w, TimerId::healthRegenTimer) || timer_on(w, TimerId::regenhpbolsch) ||
        timer_on(w, TimerId::regenhpsredn) || timer_on(w, TimerId::regenhpmal)) {
        if (!w.file_entries_visible) {
            w.file_entries_visible = true;
            w.platform.set_file_entries_visible(true);
        }
    }
    // Zero passes too, so a count of 0 sets both marks at once.
    if (w.play_time % 30 == 0) {
        w.trade.sell_refresh = true;
        w.trade.buy_refresh = true;
    }
    w.platform.set_caption("Минут: " + itos(w.play_time / 60) +
                           ", секунд: " + itos(w.play_time % 60));
    ++w.play_time;
}

}  // namespace rg
