// Starting a battle from an application form. The forms send five arguments: the two side sizes,
// the two level codes and the fist-fight box; anything a typed URL sends instead is cut to what
// the character table can hold (a size that is not a number counts as 1, a code that is not one
// of 0 to 6 as 0), and a battle already in progress is never replaced by a second one.
#include "combat/setup.h"

#include <algorithm>

#include "base/text.h"
#include "character/regeneration.h"
#include "combat/applications.h"
#include "combat/opponents.h"
#include "items/keys.h"
#include "pages/command.h"
#include "world/timer.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr int kLastFighterSlot = static_cast<int>(kCharacterCount) - 1;

// A requested side size: 1 for anything but a number from 1, at most what a side holds
// (fitting_sizes then cuts it to the free slots).
int size_arg(const Command& c, size_t i) {
    const auto v = parse_int32(c.arg(i));
    return v && *v >= 1 ? std::min(*v, static_cast<int>(kSideMax)) : 1;
}

int code_arg(const Command& c, size_t i) {
    const auto v = parse_int32(c.arg(i));
    return v && *v >= 0 && *v <= 6 ? *v : 0;
}

// Side 1 counts the user; together the sides ask for at most the free slots.
std::array<int, 2> fitting_sizes(const World& w, int side1, int side2) {
    const int free = free_fighter_slots(w);
    side1 = std::clamp(side1, 1, free + 1);
    side2 = std::clamp(side2, 1, std::max(1, free - (side1 - 1)));
    if ((side1 - 1) + side2 > free) side1 = std::max(1, free - side2 + 1);
    return {side1, side2};
}

bool enough_health(const player& u) {
    const int threshold = (u.props[prop::health] / 3) * 2;
    return !(threshold > u.hp);
}

void fist_fight(World& w) {
    player& u = w.user();
    u.equip.fill(0);
    u.magic_slots.fill(0);
    w.battle.armed = false;
}

}  // namespace

LevelRange level_range(int code, int level) {
    // In 64 bits, so that a level read from a damaged save cannot overflow; the ends are then
    // taken as bytes.
    const int64_t l = level;
    int64_t low = 0, high = 21;
    switch (code) {
        case 1:
            high = l;
            break;
        case 2:
            high = l < 2 ? 0 : l - 1;
            break;
        case 3:
            low = l, high = l;
            break;
        case 4:
            high = l + 1;
            break;
        case 5:
            low = l < 1 ? 0 : l - 1;
            high = l < 1 ? 21 : 14;
            break;
        case 6:
            low = l < 1 ? 0 : l - 1;
            high = l < 1 ? 1 : l + 1;
            break;
        default:
            break;
    }
    return {static_cast<uint8_t>(low), static_cast<uint8_t>(high)};
}

int free_fighter_slots(const World& w) {
    return std::max(0, kLastFighterSlot + 1 - std::max<int>(w.battle.next_slot, 2));
}

BattleSides setup_battle(World& w, std::array<int, 2> sizes, std::array<uint8_t, 2> lows,
                         std::array<uint8_t, 2> highs,
                         const std::array<std::vector<uint16_t>, 2>& presets) {
    BattleSides b;
    for (size_t t = 0; t < 2; ++t) {
        size_t n = 0;
        for (uint16_t slot : presets[t]) {
            if (n >= kSideMax || slot >= w.players.size()) continue;
            b.roster[t][n++] = slot;
            w.players[slot].team = static_cast<uint8_t>(t + 1);
        }
        for (int i = static_cast<int>(presets[t].size()); i < sizes[t] && n < kSideMax; ++i) {
            const int level = lows[t] + Random(w.rng, highs[t] + 1 - lows[t]);
            const int slot = generate_into_next_slot(w, level, 0, "");
            if (slot < 0) break;
            b.roster[t][n++] = static_cast<uint16_t>(slot);
            w.players[static_cast<size_t>(slot)].team = static_cast<uint8_t>(t + 1);
        }
        b.roster_size[t] = b.alive_count[t] = static_cast<uint16_t>(n);
    }
    b.alive = b.roster;
    return b;
}

bool battle_in_progress(const World& w) {
    return w.battle.running;
}

bool battle_live(const World& w) {
    return w.user().team != 0 && w.battle.sides.alive_count[0] > 0 &&
           w.battle.sides.alive_count[1] > 0;
}

bool user_fallen(const World& w) {
    return battle_in_progress(w) && w.battle.sides.roster_size[0] > 0 &&
           (w.user().hp <= 0 || !among_living(w.battle.sides, 0, kUserSlot));
}

bool user_fights(const World& w) {
    return battle_live(w) && !user_fallen(w);
}

int current_target(const World& w) {
    if (w.battle.target_pos < 0 || w.battle.target_pos >= w.battle.sides.alive_count[1]) return -1;
    const uint16_t slot = w.battle.sides.alive[1][static_cast<size_t>(w.battle.target_pos)];
    return slot < w.players.size() ? slot : -1;
}

std::string battle_or_location(const World& w) {
    if (battle_in_progress(w)) return "about:fiz";
    return "about:" + city_command("glavn", w.user().city);
}

void start_battle(World& w, Command& c) {
    if (battle_in_progress(w)) return c.redirect_to("about:fiz");
    player& u = w.user();
    // The commentator is switched on with the battle below, so a refused start leaves it off.
    if (!enough_health(u)) {
        w.battle.running = false;
        w.platform.message("      У вас мало жизней, восстановитесь !!!      ");
        // Back to the page the application was made from, to apply again once healed.
        return c.redirect_to(application_return(w));
    }
    w.battle.running = true;
    if (c.arg(4) == "true")
        fist_fight(w);
    else
        w.battle.armed = true;

    const std::array<int, 2> sizes = fitting_sizes(w, size_arg(c, 0), size_arg(c, 1));
    const LevelRange allies = level_range(code_arg(c, 2), u.level);
    const LevelRange enemies = level_range(code_arg(c, 3), u.level);
    w.battle.sides = setup_battle(w, sizes, {allies.low, enemies.low}, {allies.high, enemies.high},
                                  {{{static_cast<uint16_t>(kUserSlot)}, {}}});
    w.battle.kind = application_kind(w, sizes);

    w.battle.target_pos = -1;
    w.battle.log.clear();
    w.battle.log_entries.clear();
    // No health comes back during a battle, whichever regeneration ran before it (an inn room's
    // too): a fallen fighter stays fallen.
    stop_regen(w);
    set_timer(w, TimerId::battleTimer, true);
    set_timer(w, TimerId::koment, true);
    c.redirect_to("about:fiz");
}

void next_enemy(World& w, Command& c) {
    if (battle_live(w)) {
        if (w.battle.sides.alive_count[1] > w.battle.target_pos)
            ++w.battle.target_pos;
        else
            w.battle.target_pos = 0;
    }
    c.redirect_to(battle_or_location(w));
}

}  // namespace rg
