/*
 * Settles a finished battle in two stages. The first runs as soon as a death check leaves a side
 * empty: it counts wins, losses or a draw, pays experience, fills w.battle.result and only then
 * wipes the fighters' battle counters. The second runs when the end view is first shown and reads
 * that result for the chat notice. Each stage has its own guard against repetition: the user's
 * team for the first, w.battle.running for the second.
 */
#include "combat/end_battle.h"

#include <array>
#include <cmath>
#include <limits>

#include "base/text.h"
#include "character/inventory.h"
#include "character/levels.h"
#include "chat/chat_pane.h"
#include "chat/room.h"
#include "storage/saving.h"
#include "world/timer.h"
#include "world/world.h"

namespace rg {
namespace {

// Walks the rosters, not the living lists, so the fallen are settled too. The callback gets the
// side as 1 or 2, and slots beyond the players are skipped.
template <typename F>
void each_fighter(World& w, F&& f) {
    for (size_t t = 0; t < 2; ++t)
        for (size_t i = 0; i < w.battle.sides.roster_size[t]; ++i) {
            const uint16_t slot = w.battle.sides.roster[t][i];
            if (slot < w.players.size()) f(w.players[slot], static_cast<int>(t) + 1, slot);
        }
}

// The whole experience a winner earned; a negative or overlarge figure (a damaged save) is cut
// to what the counter holds.
uint32_t credited(double battle_exp) {
    const double e = std::floor(battle_exp);
    // Written as a negation so that NaN also gives 0. A figure of 12.9 earns 12, and 0.8 earns
    // nothing.
    if (!(e > 0)) return 0;
    return e >= std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                     : static_cast<uint32_t>(e);
}

void add_exp(player& f, uint32_t gain) {
    // Summed in 64 bits so that a full counter stays at its maximum instead of wrapping round to a
    // small number.
    const uint64_t sum = uint64_t{f.exp} + gain;
    f.exp = sum > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                       : static_cast<uint32_t>(sum);
}

std::string user_line(int damage, uint32_t exp) {
    return "Нанесено урона: <b>" + itos(damage) + "</b>. Получено опыта: <b>" + itos(exp) +
           "</b>." + "<br>\n\r";
}

// Each worn slot draws once; three draws in four wear the item there.
void wear_worn_items(World& w, player& u) {
    for (size_t s = 0; s < kWornSlots; ++s) {
        // Drawn before the slot is looked at, so the number of draws is the same whatever is worn.
        // Wear stops at 65535.
        const bool wears = Random(w.rng, 4) != 0;
        item* it = owned_item(u, u.equip[s]);
        if (wears && it && !it->shortname.empty() && it->wear < 65535) ++it->wear;
    }
}

// The experience table's steps the user passed, and what they brought, for the end view and the
// history; the room list shows the new level at once.
void credit_steps(World& w, player& u) {
    // The old figures are copied first because apply_experience changes them in place; the result
    // holds the differences.
    const int32_t level = u.level;
    const std::array<uint16_t, 3> points = {u.free_stats, u.free_skills, u.free_osob};
    const double money = u.credits;
    apply_experience(w, u);
    BattleResult& r = w.battle.result;
    r.money = u.credits - money;
    if (u.level > level) r.level_reached = u.level;
    const auto gained = [](uint16_t now, uint16_t then) {
        // Free points going from 3 to 5 give 2; a drop gives 0 rather than a huge unsigned number.
        return static_cast<uint16_t>(now > then ? now - then : 0);
    };
    r.free_stats = gained(u.free_stats, points[0]);
    r.free_skills = gained(u.free_skills, points[1]);
    r.free_osob = gained(u.free_osob, points[2]);
    redraw_room_if_user_changed(w);
}

std::string victory(World& w, int winner) {
    std::string text = "Победила команда <font class=B" + itos(winner) + ">" + itos(winner) +
                       "</font>." + "<br>\n\r";
    each_fighter(w, [&](player& f, int side, uint16_t slot) {
        const bool won = side == winner;
        const uint32_t gain = won ? credited(f.battle_exp) : 0;
        if (won) {
            ++f.wins;
            add_exp(f, gain);
        } else {
            ++f.losses;
        }
        if (slot != kUserSlot) return;
        text += user_line(f.damage_dealt, gain);
        // Replaces the whole record, which also returns money to 0, so it must come before
        // credit_steps adds what the experience brought.
        w.battle.result = {itos(f.damage_dealt), itos(gain)};
        if (won) {
            credit_steps(w, f);
        } else {
            wear_worn_items(w, f);
        }
    });
    return text;
}

// Clearing team is what makes a second end_battle return at once. It also stops prepend_battle_log
// from trimming, so the closing block goes in without cutting older entries.
void clear_battle_counters(World& w) {
    each_fighter(w, [](player& f, int, uint16_t) {
        f.dodges = f.crits = f.blocks_done = 0;
        f.hits = f.strikes = f.crit_damage = f.damage_dealt = 0;
        f.team = 0;
        f.battle_exp = 0;
    });
}

}  // namespace

std::string end_battle(World& w) {
    const BattleSides& b = w.battle.sides;
    // The user leaves the side only here: a second call for the same battle finds nothing to do.
    if (w.user().team == 0) return {};
    // With living fighters on both sides nothing is settled: the message is shown and the battle
    // stays as it was.
    if (b.alive_count[0] > 0 && b.alive_count[1] > 0) {
        w.platform.message("Ошибка в функции окончания боя!");
        return {};
    }
    set_timer(w, TimerId::healthRegenTimer, true);
    set_timer(w, TimerId::battleTimer, false);
    set_timer(w, TimerId::koment, false);
    w.platform.navigate(Pane::wb, "about:fiz");

    std::string text;
    // In a draw nobody is paid: the earned battle_exp is dropped when the counters are cleared,
    // and the user's items take no wear.
    if (b.alive_count[0] == 0 && b.alive_count[1] == 0) {
        each_fighter(w, [](player& f, int, uint16_t) { ++f.draws; });
        text = "<b>Ничья.</b><br>\n\r";
        w.battle.result = {itos(w.user().damage_dealt), "0"};
    } else {
        // The side that still has someone alive wins: living counts of 0 and 3 make side 2 the
        // winner.
        text = victory(w, b.alive_count[0] > 0 ? 1 : 2);
    }
    for (item& it : w.user().invent)
        if (it.magic.charge_mode == 1) it.magic.charges_used = 0;
    // Has to follow the result and the text above, which still read damage_dealt and battle_exp.
    clear_battle_counters(w);
    w.battle.next_slot = 2;
    return text;
}

void end_view_shown(World& w) {
    if (!w.battle.running) return;
    if (w.user().city == City::dedoda) {
        append_chat_line(w, chat_stamp(w) +
                                "(red)Внимание !(/font) Бой закончен. Всего вами нанесено "
                                "урона: (b)" +
                                w.battle.result.damage + "(/b) HP. Получено опыта: (b)" +
                                w.battle.result.experience + "(/b)");
        w.platform.navigate(Pane::wb2, "about:main_chat");
        if (w.settings.set_avtosohr) save_user(w);
    }
    // Cleared in whichever city the user is, so later showings of the end view neither repeat the
    // notice nor keep the log again.
    w.battle.running = false;
}

}  // namespace rg
