// The balance table: for every level 0 to 21, 1000 armed one-against-one battles fought through
// the game's own engine (setup, the user's turns, the end of the battle) with a seeded random
// generator, and what they give on average.
//
// The user of level L is built like a generated fighter of that level, dressed in the first kit
// of level L (levels without a kit fight bare-handed, as generated fighters of those levels do),
// and spends its free points by one plain rule: the stat points go round strength, dexterity,
// intuition and vinos in turn, the skill points all go to the mastery of the weapon in the right
// hand (clubs when the hand is empty). Its zones are drawn each turn the way computer fighters
// draw theirs. The opponent is a generated fighter of the same level. A battle still running
// after 1000 exchanges counts as lost. Every battle starts at full health; the experience carries
// from battle to battle, so the money of the experience table's steps is earned as they are
// reached, and a user who reaches the next level starts its level over.
//
// Usage: balance [game folder] [battles per level]; the default folder is the build's staged one.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "character/derived.h"
#include "combat/exchange.h"
#include "combat/opponents.h"
#include "combat/setup.h"
#include "items/keys.h"
#include "platform/quiet_platform.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr int kLevels = 22;
constexpr int kMaxExchanges = 1000;

struct Row {
    int level = 0;
    int free_points = 0;  // stat points the user had to spend
    int kit_needs = 0;    // stat points the level's kit asks for above a new character's
    int battles = 0;
    int wins = 0;
    long exchanges = 0;
    double experience = 0;
    double money = 0;
};

int first_kit_of(const World& w, int level) {
    for (size_t k = 0; k < w.kits.size(); ++k)
        if (w.kits[k].level == level) return static_cast<int>(k) + 1;
    return 0;
}

prop::Index right_hand_skill(const player& u) {
    const item& weapon = u.invent[u.equip[kSlotWeapon]];
    if (u.equip[kSlotWeapon] == 0) return prop::club;
    switch (weapon.weapon_kind) {
        case 1:
            return prop::dagger;
        case 2:
            return prop::axe;
        case 4:
            return prop::sword;
        default:
            return prop::club;
    }
}

stat::Index stat_of(prop::Index p) {
    for (size_t s = 0; s < kStatCount; ++s)
        if (stat_to_prop[s] == p) return static_cast<stat::Index>(s);
    return stat::club;
}

// What the items of a kit require above the 3 points a new character has in each of the four
// fighting stats (and 0 in the others), stat by stat.
int kit_needs(const World& w, int kit) {
    if (kit == 0) return 0;
    const compl_& k = w.kits[static_cast<size_t>(kit - 1)];
    int total = 0;
    for (size_t s = 0; s < kStatCount; ++s) {
        int need = 0;
        for (const item& it : k.items)
            if (!it.shortname.empty()) need = std::max<int>(need, it.reqs[s]);
        total += std::max(0, need - (s <= stat::vinos ? 3 : 0));
    }
    return total;
}

player make_user(World& w, int level) {
    w.battle.armed = true;
    w.battle.next_slot = 1;
    player u = generate_character(w, level, first_kit_of(w, level), "Игрок");
    constexpr std::array<stat::Index, 4> kRound = {stat::strength, stat::dexterity, stat::intuition,
                                                   stat::vinos};
    for (int i = 0; i < u.free_stats; ++i) add_wrap(u.stats[kRound[static_cast<size_t>(i % 4)]], 1);
    u.free_stats = 0;
    add_wrap(u.stats[stat_of(right_hand_skill(u))], u.free_skills);
    u.free_skills = 0;
    recompute(w, u);
    u.hp = u.props[prop::health];
    return u;
}

// How far along its level the user is.
struct Progress {
    uint32_t exp = 0;
    uint8_t up = 0;
};

// One battle of the user against a generated fighter of its level; true when the user won.
bool fight(World& w, const player& fresh, int level, Progress& progress, Row& row) {
    w.players[kUserSlot] = fresh;
    player& u = w.user();
    u.exp = progress.exp;
    u.up = progress.up;
    w.battle.next_slot = 2;
    w.battle.armed = true;
    const auto l = static_cast<uint8_t>(level);
    w.battle.sides =
        setup_battle(w, {1, 1}, {l, l}, {l, l}, {{{static_cast<uint16_t>(kUserSlot)}, {}}});
    w.battle.running = true;
    w.battle.target_pos = 0;
    const uint32_t exp_before = u.exp;
    const double money_before = u.credits;
    int n = 0;
    while (w.battle.sides.alive_count[0] > 0 && w.battle.sides.alive_count[1] > 0 &&
           n < kMaxExchanges) {
        const ZoneChoice z = choose_zones(w, u);
        user_turn(w, z.attack, z.block);
        ++n;
    }
    const bool won = w.battle.sides.alive_count[0] > 0 && w.battle.sides.alive_count[1] == 0;
    // A battle cut off at the limit simply stops: the next one starts from a fresh record.
    row.exchanges += n;
    row.experience += u.exp - exp_before;
    row.money += u.credits - money_before;
    w.battle.running = false;
    progress = u.level == level ? Progress{u.exp, u.up} : Progress{fresh.exp, fresh.up};
    return won;
}

Row level_row(World& w, int level, int battles) {
    seed(w.rng, 20260000u + static_cast<unsigned>(level));
    Row row;
    row.level = level;
    const player fresh_before_points = [&] {
        w.battle.armed = true;
        w.battle.next_slot = 1;
        return generate_character(w, level, first_kit_of(w, level), "Игрок");
    }();
    row.free_points = fresh_before_points.free_stats;
    row.kit_needs = kit_needs(w, first_kit_of(w, level));
    const player fresh = make_user(w, level);
    Progress progress{fresh.exp, fresh.up};
    for (int b = 0; b < battles; ++b) {
        row.wins += fight(w, fresh, level, progress, row) ? 1 : 0;
        ++row.battles;
    }
    return row;
}

void run_levels(const std::string& folder, int first, int step, int battles,
                std::vector<Row>& rows) {
    QuietPlatform platform;
    World w(platform);
    start_up(w, folder, 0);
    for (int level = first; level < kLevels; level += step)
        rows[static_cast<size_t>(level)] = level_row(w, level, battles);
}

}  // namespace
}  // namespace rg

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : RISTGRAD_GAME_STAGE;
    const int battles = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    std::vector<rg::Row> rows(rg::kLevels);
    constexpr int kThreads = 2;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] { rg::run_levels(folder, t, kThreads, battles, rows); });
    for (auto& t : threads) t.join();

    std::printf(
        "| Level | Free points | Kit needs | Win rate | Exchanges | Experience | Money |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const rg::Row& r : rows) {
        const double n = r.battles > 0 ? r.battles : 1;
        std::printf("| %d | %d | %d | %.1f%% | %.1f | %.1f | %.2f |\n", r.level, r.free_points,
                    r.kit_needs, 100.0 * r.wins / n, r.exchanges / n, r.experience / n,
                    r.money / n);
    }
    return 0;
}
