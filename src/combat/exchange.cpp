// The exchange of blows. Each blow of an attack string goes through dodge (with a possible
// counter-strike), block, critical and damage, then the striker's weapon magic. The text reads
// newest first: lines are written as they happen and read back from the last one.
#include "combat/exchange.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/text.h"
#include "character/derived.h"
#include "character/inventory.h"
#include "combat/end_battle.h"
#include "combat/opponents.h"
#include "combat/setup.h"
#include "items/keys.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr int kChaosClan = 22;

struct Zone {
    std::string_view text;
    prop::Index armour;
};
// Zone digit n is kZones[n - 1]; the belly is covered by the chest armour.
constexpr std::array<Zone, 5> kZones = {{
    {"в голову", prop::d_head},
    {"в грудь", prop::d_chest},
    {"в живот", prop::d_chest},
    {"в пояс", prop::d_waist},
    {"по ногам", prop::d_legs},
}};

std::string_view zone_text(int zone) {
    return zone >= 1 && zone <= 5 ? kZones[static_cast<size_t>(zone - 1)].text : "";
}

struct WeaponKind {
    prop::Index skill, power, defence;
};
WeaponKind weapon_kind(const item& w) {
    switch (w.weapon_kind) {
        case 1:
            return {prop::dagger, prop::mf_dagger, prop::d_dagger};
        case 2:
            return {prop::axe, prop::mf_axe, prop::d_axe};
        case 4:
            return {prop::sword, prop::mf_sword, prop::d_sword};
        default:
            return {prop::club, prop::mf_club, prop::d_club};
    }
}

struct Element {
    prop::Index hit;      // the weapon's magic hit
    prop::Index mastery;  // the striker's mastery of the element
    prop::Index defence;  // the victim's defence against it
    std::string_view word;
};
// In the order the weapon's magic strikes.
constexpr std::array<Element, 5> kElements = {{
    {prop::magic_hit_water, prop::water, prop::d_water, "воды"},
    {prop::magic_hit_fire, prop::fire, prop::d_fire, "огня"},
    {prop::magic_hit_air, prop::air, prop::d_air, "воздуха"},
    {prop::magic_hit_earth, prop::earth, prop::d_earth, "земли"},
    {prop::magic_hit_stil, prop::stil, prop::d_stil, "стылого касания"},
}};

// Products of figures and levels are taken in 64 bits: a level read from a damaged save must
// not overflow them.
int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The lines of one exchange, written in the order they happen into one buffer, each piece (a
// line, or the magic lines of one blow) marked where it starts; read back newest piece first.
struct ExchangeText {
    std::string stamp;  // "<font class=date>M:S</font> ", the same for every line
    std::string buf;
    std::vector<uint32_t> starts;

    explicit ExchangeText(const World& w)
        : stamp("<font class=date>" + battle_stamp(w) + "</font> ") {
        buf.reserve(1024);
        starts.reserve(16);
    }
    std::string& piece() {
        starts.push_back(static_cast<uint32_t>(buf.size()));
        return buf;
    }
    std::string newest_first() const {
        std::string out;
        out.reserve(buf.size());
        size_t end = buf.size();
        for (size_t i = starts.size(); i-- > 0;) {
            out.append(buf, starts[i], end - starts[i]);
            end = starts[i];
        }
        return out;
    }
};

void append_int(std::string& out, long long v) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, v);
    out.append(digits, r.ptr);
}

// Health as the log prints it, truncated; a damaged save's value beyond any whole number is
// pinned to the nearest end.
long long whole_health(double hp) {
    if (!(hp == hp)) return 0;
    return static_cast<long long>(std::clamp(hp, -1e15, 1e15));
}

void append_side(std::string& out, int side, std::string_view name) {
    out += "<font class=B";
    append_int(out, side);
    out += '>';
    out += name;
    out += "</font>";
}

// The state of one blow while it is resolved.
struct Blow {
    int zone = 0;
    int k = 1;  // 1-based number of the blow in its attack string
    bool blocked = false;
    bool critical = false;
};

void dodge_line(ExchangeText& t, const player& d, int d_side, const player& a, int a_side, int zone,
                bool counter) {
    std::string& out = t.piece();
    out += t.stamp;
    append_side(out, d_side, d.name);
    out += " уклонился от удара ";
    append_side(out, a_side, a.name);
    out += ' ';
    out += zone_text(zone);
    out += counter ? " и нанес контрудар." : ".";
    out += "<br>\n\r";
}

void block_line(ExchangeText& t, const player& d, const player& a, int zone) {
    std::string& out = t.piece();
    out += t.stamp;
    append_side(out, d.team, d.name);
    out += " блокировал удар ";
    append_side(out, a.team, a.name);
    out += ' ';
    out += zone_text(zone);
    out += ".<br>\n\r";
}

void hit_line(ExchangeText& t, const player& a, const player& d, const Blow& b, int dmg) {
    std::string& out = t.piece();
    out += t.stamp;
    append_side(out, a.team, a.name);
    if (b.critical && b.blocked) out += ", пробив блок,";
    out += " нанес ";
    append_side(out, d.team, d.name);
    out += " удар ";
    out += zone_text(b.zone);
    out += ". <Font Color=";
    out += b.critical ? "red" : "#006699";
    out += "><b>-";
    append_int(out, dmg);
    out += "</b></font> [";
    append_int(out, whole_health(d.hp));
    out += '/';
    append_int(out, d.props[prop::health]);
    out += "] <br>\n\r";
}

// The weapon magic of one blow, appended in key order.
void magic_lines(World& w, player& attacker, player& defender, bool half, std::string_view stamp,
                 std::string& out) {
    for (const Element& el : kElements) {
        const int e = attacker.props[el.hit];
        if (e == 0) continue;
        const double f = attacker.props[el.mastery];
        const int g = Random(w.rng, e / 2);
        int m =
            static_cast<int>(std::floor((f / 5 + 1) * (g + e / 2) - defender.props[el.defence]));
        if (half) m /= 2;
        if (m < 0) m = 0;
        defender.hp -= m;
        if (defender.hp < 0) defender.hp = 0;
        add_wrap(attacker.damage_dealt, m);
        // Spells and weapon magic are worth the striker's own row, not the victim's.
        attacker.battle_exp += experience_for(w, m, defender, attacker.up);
        out += stamp;
        append_side(out, defender.team, defender.name);
        out += " получил урон от ";
        out += el.word;
        out += ". <font color=red><b>-";
        append_int(out, m);
        out += "</b></font> [";
        out += format_general(defender.hp, w.decimal_separator);
        out += '/';
        append_int(out, defender.props[prop::health]);
        out += "]<br>\n\r";
    }
}

// Steps 7 to 10: the blow lands and its damage is applied.
void land_blow(World& w, player& a, player& d, const Blow& b, ExchangeText& t) {
    const item& weapon = worn_item(a, b.k % 2 == 1 ? kSlotWeapon : kSlotShield);
    int dmg = blow_damage(w, a, d, weapon, b.zone);
    if (b.critical) {
        dmg = static_cast<int>(2 * int64_t{dmg} +
                               floor_div(int64_t{a.props[prop::mf_crit_power]} * 2 * dmg, 100));
        if (b.blocked) dmg /= 2;
    }
    const bool weak = a.props[prop::strength] < 0;
    if (!weak) d.hp -= dmg;
    // Experience is earned for the computed damage even when a weak striker takes no health.
    double gain = experience_for(w, dmg, d, d.up);
    if (a.clan == kChaosClan) gain /= 4;
    a.battle_exp += gain;
    if (d.hp < 0) d.hp = 0;
    if (weak) dmg = 0;
    add_wrap(a.damage_dealt, dmg);
    if (b.critical) add_wrap(a.crit_damage, dmg);
    add_wrap(a.hits, 1);
    hit_line(t, a, d, b, dmg);
}

// Nothing an exchange changes (health, counters, experience) feeds the derived statistics, so
// each fighter's recomputed figures are taken once per exchange and handed back before every
// blow: the same figures a fresh recompute would give, at a fraction of its cost.
struct RecomputedFigures {
    std::array<uint16_t, 2> slot{};
    std::array<Props, 2> props{};
    size_t known = 0;

    void restore(World& w, player& f, uint16_t s) {
        for (size_t i = 0; i < known; ++i)
            if (slot[i] == s) {
                f.props = props[i];
                return;
            }
        recompute(w, f);
        if (known < slot.size()) {
            slot[known] = s;
            props[known] = f.props;
            ++known;
        }
    }
};

// Steps 2 to 6 of the hand damage, on figures just recomputed.
void add_hand_damage(player& f, int parity) {
    const bool right = worn_filled(f, kSlotWeapon);
    const bool left = worn_filled(f, kSlotShield);
    if (!right && !left) return;
    const size_t slot = right && left ? (parity == 1 ? kSlotShield : kSlotWeapon)
                                      : (right ? kSlotWeapon : kSlotShield);
    const item& weapon = worn_item(f, slot);
    Props& p = f.props;
    add_wrap(p[prop::max_damage],
             floor_div(int64_t{weapon.props[prop::max_damage]} * f.level, 3) + p[prop::strength]);
    add_wrap(p[prop::min_damage], floor_div(int64_t{weapon.props[prop::min_damage]} * f.level, 3) +
                                      p[prop::strength] / 2);
    add_wrap(p[prop::magic_hit_long_fire], weapon.props[prop::magic_hit_long_fire]);
    add_wrap(p[prop::magic_hit_long_water], weapon.props[prop::magic_hit_long_water]);
}

// One fighter of a blow: the character and its slot, its side (1 or 2) and the zones it covers.
struct Role {
    player& fighter;
    uint16_t slot;
    int side;
    std::string_view blocks;
};

// A blow by `a` that `d` did not dodge, against d's cover: the block, the critical, the damage or
// the block line, and a's weapon magic.
void strike(World& w, const Role& a, const Role& d, Blow b, ExchangeText& text) {
    for (char ch : d.blocks) {
        if (ch - '0' == b.zone) {
            b.blocked = true;
            ++d.fighter.blocks_done;
        }
    }
    if (crit_chance(a.fighter, d.fighter) > Random(w.rng, 140)) {
        b.critical = true;
        ++a.fighter.crits;
    }
    if (b.blocked && !b.critical)
        block_line(text, d.fighter, a.fighter, b.zone);
    else
        land_blow(w, a.fighter, d.fighter, b, text);
    magic_lines(w, a.fighter, d.fighter, b.blocked && !b.critical, text.stamp, text.piece());
}

// One blow of the attacker against the defender. A dodge may end it; a dodge with a counter
// makes the rest of it the defender's blow against the attacker's cover.
void one_blow(World& w, const Role& attacker, const Role& defender, Blow b,
              RecomputedFigures& figures, ExchangeText& text) {
    for (const Role* r : {&attacker, &defender}) {
        figures.restore(w, r->fighter, r->slot);
        add_hand_damage(r->fighter, (b.k - 1) % 2);
    }
    add_wrap(attacker.fighter.strikes, 1);

    if (!(dodge_chance(defender.fighter, attacker.fighter) > Random(w.rng, 110)))
        return strike(w, attacker, defender, b, text);
    ++defender.fighter.dodges;
    const bool counter = defender.fighter.props[prop::mf_counter] > Random(w.rng, 110);
    dodge_line(text, defender.fighter, defender.side, attacker.fighter, attacker.side, b.zone,
               counter);
    if (counter) strike(w, defender, attacker, b, text);
}

}  // namespace

std::string battle_stamp(const World& w) {
    return itos(w.play_time / 60) + ":" + itos(w.play_time % 60);
}

bool zone_strings_fit(const player& c, std::string_view attack, std::string_view block) {
    auto zones_only = [](std::string_view s) {
        for (char ch : s)
            if (ch < '1' || ch > '5') return false;
        return true;
    };
    return attack.size() == static_cast<size_t>(std::max<int>(c.props[prop::b_attacks], 0)) &&
           block.size() == static_cast<size_t>(std::max<int>(c.props[prop::b_blocks], 0)) &&
           zones_only(attack) && zones_only(block);
}

std::string exchange(World& w, std::array<uint16_t, 2> pair, std::array<std::string, 2> attacks,
                     std::array<std::string, 2> blocks) {
    ExchangeText text(w);
    RecomputedFigures figures;
    for (size_t s = 0; s < 2; ++s) {
        const size_t o = 1 - s;
        const Role attacker{w.players[pair[s]], pair[s], static_cast<int>(s) + 1, blocks[s]};
        const Role defender{w.players[pair[o]], pair[o], static_cast<int>(o) + 1, blocks[o]};
        const std::string_view attack = attacks[s];
        for (size_t i = 0; i < attack.size(); ++i) {
            Blow b;
            b.zone = attack[i] - '0';
            b.k = static_cast<int>(i) + 1;
            one_blow(w, attacker, defender, b, figures, text);
        }
    }
    return text.newest_first();
}

void hand_damage(World& w, player& f, int parity) {
    recompute(w, f);
    add_hand_damage(f, parity);
}

int dodge_chance(const player& defender, const player& attacker) {
    const int d = defender.props[prop::mf_dodge];
    const int a = attacker.props[prop::mf_antidodge];
    if (a >= d) return 0;
    if (a < 0 || d < 100) return d - a;
    return static_cast<int>(std::floor((1 - static_cast<double>(a) / d) * 100));
}

int crit_chance(const player& attacker, const player& defender) {
    const int c = attacker.props[prop::mf_crit];
    const int a = defender.props[prop::mf_anticrit];
    if (a >= c) return 0;
    if (a < 0 || c < 130) return c - a;
    return static_cast<int>(std::floor((1 - static_cast<double>(a) / c) * 70));
}

int zone_armour(World& w, const player& defender, int zone) {
    if (zone < 1 || zone > 5) {
        // Only a damaged zone string gets here; such a zone is unprotected.
        w.platform.message("Попытка обращения к зоне " + itos(zone) + " в функции рассчета брони.");
        return 0;
    }
    const int a = defender.props[kZones[static_cast<size_t>(zone - 1)].armour];
    return Random(w.rng, a / 2) + a / 4;
}

int16_t blow_damage(World& w, const player& attacker, const player& defender, const item& weapon,
                    int zone) {
    const Props& a = attacker.props;
    const WeaponKind kind = weapon_kind(weapon);
    int16_t b = 0;
    if (a[prop::strength] >= 0)
        b = wrap16(a[prop::min_damage] +
                   Random(w.rng, wrap16(a[prop::max_damage] - a[prop::min_damage])));
    add_wrap(b, a[kind.skill]);
    add_wrap(b, floor_div(a[prop::mf_damage] * b, 100));
    if (!(a[prop::mf_through_armor] >= Random(w.rng, 100)))
        add_wrap(b, -zone_armour(w, defender, zone));
    add_wrap(b, static_cast<int64_t>(std::floor(a[kind.power] / 100.0 * b)));
    add_wrap(b, -(defender.props[kind.defence] + defender.props[prop::d_damage] / 13));
    return b < 1 ? int16_t{1} : b;
}

std::string weapon_magic(World& w, player& attacker, player& defender, bool half) {
    std::string text;
    magic_lines(w, attacker, defender, half, "<font class=date>" + battle_stamp(w) + "</font> ",
                text);
    return text;
}

double kill_experience(const World& w, unsigned up) {
    const size_t row = std::min<size_t>(up, w.exp_table.size() - 1);
    return w.exp_table[row].kill_exp;
}

double experience_for(const World& w, double damage, const player& victim, unsigned up) {
    const int health = victim.props[prop::health];
    if (health <= 0) return 0;
    return damage / health * kill_experience(w, up);
}

std::string death_line(const World& w, const player& dead, int side, DeathLine style) {
    const std::string head = "<font class=sysdate>" + battle_stamp(w) + "</font> ";
    switch (style) {
        case DeathLine::user_turn:
            return head + "<b><font color=#000000>" + dead.name + "</b></font> мертв." + "<br>\n\r";
        case DeathLine::timer:
            return head + "<b><font color=#000000>" + dead.name + "</font></b> мертв" + "<br>\n\r";
        case DeathLine::spell: {
            std::string line = head;
            append_side(line, side, dead.name);
            return line + " мертв." + "<br>\n\r";
        }
    }
    return {};
}

void death_check_side(World& w, int side, std::string& text, DeathLine style) {
    auto& alive = w.battle.sides.alive[static_cast<size_t>(side)];
    uint16_t& count = w.battle.sides.alive_count[static_cast<size_t>(side)];
    size_t pos = 0;
    while (pos < count) {
        const player& f = w.players[alive[pos]];
        if (f.hp < 1) {
            --count;
            text.insert(0, death_line(w, f, side + 1, style));
            alive[pos] = alive[count];
        } else {
            ++pos;
        }
    }
}

void death_check(World& w, std::string& text, DeathLine style) {
    death_check_side(w, 0, text, style);
    death_check_side(w, 1, text, style);
}

std::string user_turn(World& w, std::string_view attack, std::string_view block) {
    const int target = current_target(w);
    if (target < 0) return {};
    player& t = w.players[static_cast<size_t>(target)];
    if (t.hp <= 0 || w.user().hp <= 0) return {};
    const ZoneChoice zones = choose_zones(w, t);
    std::string text =
        exchange(w, {static_cast<uint16_t>(kUserSlot), static_cast<uint16_t>(target)},
                 {std::string(attack), zones.attack}, {std::string(block), zones.block});
    death_check(w, text, DeathLine::user_turn);
    text += kLogSeparator;
    if (w.battle.sides.alive_count[0] == 0 || w.battle.sides.alive_count[1] == 0)
        text.insert(0, end_battle(w));
    return text;
}

}  // namespace rg
