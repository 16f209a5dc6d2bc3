#include "character/regeneration.h"

#include "app/timer.h"
#include "app/world.h"
#include "items/keys.h"

namespace rg {

void set_regen(World& w, Regen mode) {
    switch (mode) {
        case Regen::unchanged:
            return;
        case Regen::normal:
            set_timer(w, TimerId::healthRegenTimer, true);
            set_timer(w, TimerId::regenhpbolsch, false);
            set_timer(w, TimerId::regenhpsredn, false);
            set_timer(w, TimerId::regenhpmal, false);
            return;
        case Regen::small_room:
            set_timer(w, TimerId::healthRegenTimer, false);
            set_timer(w, TimerId::regenhpmal, true);
            return;
        case Regen::medium_room:
            set_timer(w, TimerId::healthRegenTimer, false);
            set_timer(w, TimerId::regenhpsredn, true);
            return;
        case Regen::big_room:
            set_timer(w, TimerId::healthRegenTimer, false);
            set_timer(w, TimerId::regenhpbolsch, true);
            return;
    }
}

void regen_tick(World& w, double divisor) {
    player& u = w.user();
    double h = u.props[prop::health];
    if (h > u.hp) {
        u.hp += h / divisor;
        if (u.hp > h) u.hp = h;
    }
}

void regen_normal_tick(World& w) {
    regen_tick(w, 100);
}
void regen_small_room_tick(World& w) {
    regen_tick(w, 80);
}
void regen_medium_room_tick(World& w) {
    regen_tick(w, 60);
}
void regen_big_room_tick(World& w) {
    regen_tick(w, 40);
}

}  // namespace rg
