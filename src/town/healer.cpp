/*
 * Draws the healer's page and carries out its two services: moving one point between base stats
 * for credits, and turning all points of twelve skills back into free ones. The options in the
 * form carry stat keys, which base_stat turns back into indexes when the command arrives. Stats
 * are addressed by position throughout, so stat_keys, the stats array and the stat constants must
 * keep the same order. Both commands end in a redirect to the healer of the same city.
 */
#include "town/healer.h"

#include <array>
#include <string>

#include "base/money.h"
#include "base/text.h"
#include "character/panel.h"
#include "items/keys.h"
#include "pages/templates.h"
#include "town/page_frame.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr int kBaseStats = 6;  // strength .. wisdom, the first six stat keys

// The label with its first letter in upper case ("сила" -> "Сила"); the labels are Cyrillic.
std::string capitalised(std::string_view label) {
    std::string out(label);
    // A Cyrillic letter takes two bytes in UTF-8, so anything shorter is returned as it is.
    // Letters outside the two ranges below, such as "ё", also stay unchanged.
    if (out.size() < 2) return out;
    const auto b0 = static_cast<unsigned char>(out[0]);
    const auto b1 = static_cast<unsigned char>(out[1]);
    if (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF) {  // а .. п
        // The capital shares the lead byte and lies 0x20 lower: "п" D0 BF becomes "П" D0 9F.
        out[1] = static_cast<char>(b1 - 0x20);
    } else if (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F) {  // р .. я
        // These capitals lie under the other lead byte, so both bytes change: "с" D1 81 becomes
        // "С" D0 A1.
        out[0] = static_cast<char>(0xD0);
        out[1] = static_cast<char>(b1 + 0x20);
    }
    return out;
}

std::string own_params(const player& c) {
    std::string out = "<br>";
    for (int s = 0; s < kBaseStats; ++s)
        if (offered_as_target(c, s))
            out += capitalised(stat_keys[static_cast<size_t>(s)].label) + ": " +
                   itos(c.stats[static_cast<size_t>(s)]) + "<br>";
    return out;
}

// A stat can be listed here and be missing from the targets: at level 2 an intellect of 4 is
// offered only as a source.
std::string from_options(const player& c) {
    std::string out;
    for (int s = 0; s < kBaseStats; ++s)
        if (offered_as_source(c, s))
            out += "<option value=" + std::string(stat_keys[static_cast<size_t>(s)].key) + ">" +
                   std::string(stat_keys[static_cast<size_t>(s)].label) + "</option>";
    return out;
}

std::string to_options(const World& w, const player& c) {
    std::string out;
    for (int s = 0; s < kBaseStats; ++s)
        if (offered_as_target(c, s))
            out += "<option value=" + std::string(stat_keys[static_cast<size_t>(s)].key) + ">" +
                   std::string(stat_keys[static_cast<size_t>(s)].label) + " за " +
                   format_general(move_price(c, s), w.decimal_separator) + " кр.</option>";
    return out;
}

}  // namespace

// The command's own name ("heal" or "healcap") names the template.
void healer_page(World& w, Command& c) {
    w.place = {Page::healer, c.city};
    const player& u = w.user();
    c.page = load_template(w, c.name + ".txt");
    fill_figure(w, c.page, BlockMode::plain);
    replace_first(c.page, "#ownParams#", own_params(u));
    replace_first(c.page, "#from#", from_options(u));
    replace_first(c.page, "#to#", to_options(w, u));
    fill_placeholders(w, c.page, character_panel());
}

namespace {

// The stat a key of the healer's form names, or -1. A key the game does not know is reported
// as every key accessor does.
int base_stat(const World& w, const std::string& key) {
    const int s = key_index(key, stat_keys);
    if (s < 0) report_unknown_key(w, key);
    // A known key beyond the first six stats is also refused, but without a report.
    return s >= 0 && s < kBaseStats ? s : -1;
}

}  // namespace

void move_stat_point(World& w, Command& c) {
    c.redirect_to("about:" + city_command("heal", c.city));
    player& u = w.user();
    const int from = base_stat(w, c.arg(0));
    // An unusable first key stops the command here, so the second is neither looked up nor
    // reported.
    if (from < 0) return;
    const int to = base_stat(w, c.arg(1));
    // Only the moves the page offers: a point cannot be taken from a stat of 3 or less.
    if (to < 0 || from == to || !offered_as_source(u, from) || !offered_as_target(u, to)) return;
    // Taken before the stats change, because move_price reads the value that the move raises.
    const double price = move_price(u, to);
    if (price > u.credits) {
        w.platform.message("У вас не достаточно денег.");
        return;
    }
    add_wrap(u.stats[static_cast<size_t>(to)], 1);
    // The source was above 3, so it ends at 3 or more.
    add_wrap(u.stats[static_cast<size_t>(from)], -1);
    add_money(u.credits, -price);
}

namespace {

constexpr std::array<stat::Index, 12> kSkills = {
    stat::earth, stat::water,  stat::air,  stat::fire, stat::light, stat::gray,
    stat::dark,  stat::dagger, stat::club, stat::axe,  stat::wand,  stat::sword,
};

}  // namespace

void drop_skill_points(World& w, Command& c) {
    player& u = w.user();
    for (stat::Index s : kSkills) {
        // Added before the skill is cleared, or its points would be lost: 2 free points and skills
        // of 3 and 4 end as 9 free. Repeating the command adds only zeros.
        u.free_skills = static_cast<uint16_t>(u.free_skills + u.stats[s]);
        u.stats[s] = 0;
    }
    c.redirect_to("about:" + city_command("heal", c.city));
}

bool offered_as_target(const player& c, int stat_index) {
    if (stat_index < 0 || stat_index >= kBaseStats) return false;
    return stat_index < 4 || (stat_index == stat::intellect && c.level > 3) ||
           (stat_index == stat::wisdom && c.level > 6);
}

bool offered_as_source(const player& c, int stat_index) {
    // The range tests come first, so an index of -1 does not reach the array.
    return stat_index >= 0 && stat_index < kBaseStats &&
           c.stats[static_cast<size_t>(stat_index)] > 3;
}

double move_price(const player& c, int stat_index) {
    // A stat of 5 costs 20, and the next point into it, at 6, costs 22. The index is not checked
    // here, so a caller tests it first, as to_options and move_stat_point do.
    return 2.0 * c.stats[static_cast<size_t>(stat_index)] + 10;
}

}  // namespace rg
