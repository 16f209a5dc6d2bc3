/*
 * Carries on the fight between computer-controlled characters and adds the commentator's remarks,
 * both as new entries at the front of the battle log. A tick draws one fighter per side, has the
 * pair exchange blows, takes the dead off the living lists and, once a side is empty, ends the
 * battle. A fallen user can have the remaining ticks run in one loop instead of waiting for them.
 */
#include "combat/battle_timer.h"

#include "combat/battle_log.h"
#include "combat/commentator.h"
#include "combat/end_battle.h"
#include "combat/exchange.h"
#include "combat/opponents.h"
#include "combat/setup.h"
#include "world/timer.h"
#include "world/world.h"

namespace rg {
namespace {

void stop_battle_timers(World& w) {
    set_timer(w, TimerId::battleTimer, false);
    set_timer(w, TimerId::koment, false);
}

// A drawn living fighter of the side other than the user; the side holds one (the caller
// checked), so the drawing ends.
uint16_t draw_fighter(World& w, size_t side) {
    const auto& alive = w.battle.sides.alive[side];
    const int count = w.battle.sides.alive_count[side];
    // A draw that hits the user is thrown away and repeated, which leaves the other living
    // fighters equally likely.
    for (;;) {
        const uint16_t slot = alive[static_cast<size_t>(Random(w.rng, count))];
        if (slot != kUserSlot) return slot;
    }
}

bool has_fighter_other_than_user(const World& w, size_t side) {
    for (size_t i = 0; i < w.battle.sides.alive_count[side]; ++i)
        if (w.battle.sides.alive[side][i] != kUserSlot) return true;
    return false;
}

bool any_regeneration(const World& w) {
    return timer_on(w, TimerId::healthRegenTimer) || timer_on(w, TimerId::regenhpbolsch) ||
           timer_on(w, TimerId::regenhpsredn) || timer_on(w, TimerId::regenhpmal);
}

// The onlooker's view with the battle timer carrying the battle on.
bool onlooking(const World& w) {
    return user_fallen(w) && w.battle.sides.alive_count[0] > 0 &&
           w.battle.sides.alive_count[1] > 0 && timer_on(w, TimerId::battleTimer);
}

}  // namespace

std::string timer_exchange(World& w) {
    const BattleSides& b = w.battle.sides;
    if (b.alive_count[0] == 1 && b.alive[0][0] == kUserSlot) {
        stop_battle_timers(w);
        return {};
    }
    // A side without a computer-controlled fighter has nobody to send (the battle is over).
    if (!has_fighter_other_than_user(w, 0) || !has_fighter_other_than_user(w, 1)) {
        stop_battle_timers(w);
        return {};
    }
    const uint16_t first = draw_fighter(w, 0);
    const ZoneChoice z1 = choose_zones(w, w.players[first]);
    const uint16_t second = draw_fighter(w, 1);
    const ZoneChoice z2 = choose_zones(w, w.players[second]);
    std::string text = exchange(w, {first, second}, {z1.attack, z2.attack}, {z1.block, z2.block});
    // The dead must be removed before the test below: b refers to the live record, so its counts
    // already include these deaths. The text runs newest first, so the separator closes the block
    // and the result lines go in front of the deaths.
    death_check(w, text, DeathLine::timer);
    text += kLogSeparator;
    if (b.alive_count[0] == 0 || b.alive_count[1] == 0) text.insert(0, end_battle(w));
    return text;
}

void battle_timer_tick(World& w) {
    const bool shown = any_regeneration(w);
    // The platform is told only when the state changes, not on every tick.
    if (shown != w.file_entries_visible) {
        w.file_entries_visible = shown;
        w.platform.set_file_entries_visible(shown);
    }
    prepend_battle_log(w, timer_exchange(w));
    set_timer_interval(w, TimerId::battleTimer, 1000 + Random(w.rng, 3000));
}

void koment_tick(World& w) {
    const int line = Random(w.rng, static_cast<int>(kCommentatorLines)) + 1;
    prepend_battle_log(
        w, "<i>Комментатор: " + std::string(commentator_lines[static_cast<size_t>(line - 1)]) +
               "</i><br>");
}

void watch_to_the_end(World& w, Command& c) {
    c.redirect_to(battle_or_location(w));
    // The condition is tested again before each tick; end_battle switches battleTimer off, which
    // stops the loop.
    for (int n = 0; n < kExchangesAtOnce && onlooking(w); ++n) battle_timer_tick(w);
}

}  // namespace rg
