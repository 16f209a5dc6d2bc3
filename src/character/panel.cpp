// The character panel's placeholders. A block is built only when the page holds its placeholder
// (the page engine's pass looks first), so a page pays only for what it shows.
#include "character/panel.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "base/text.h"
#include "character/clan_badges.h"
#include "character/names.h"
#include "character/raising.h"
#include "character/regeneration.h"
#include "character/stat_texts.h"
#include "items/keys.h"
#include "pages/command.h"
#include "world/world.h"

namespace rg {
namespace {

// A floating-point value cut to its whole part, as the panel shows health and mana.
long long whole_part(double v) {
    // NaN and the infinities have no integer value, and casting them is undefined, so they read as
    // 0.
    if (!std::isfinite(v)) return 0;
    // The cast is defined only for values that fit in long long, whose largest is about 9.22e18.
    // The limit lies just below it, so larger values are clamped before the cast.
    constexpr double kLimit = 9.0e18;
    if (v >= kLimit) return static_cast<long long>(kLimit);
    if (v <= -kLimit) return -static_cast<long long>(kLimit);
    // Cuts toward zero: 17.9 gives 17, and a character with 0.5 health left reads as 0.
    return static_cast<long long>(std::trunc(v));
}

std::string property_label(std::string_view key) {
    int i = key_index(key, property_keys);
    // An effect's key and title come from the save file: text, never markup.
    return i < 0 ? escape_html(key) : std::string(property_keys[static_cast<size_t>(i)].label);
}

// Builds one row of four cells. The title is escaped here and an unknown key in property_label,
// while colour, sign and time go in unchanged, so a caller must not pass player or save-file text
// for those three.
std::string effect_row(std::string_view colour, std::string_view key, std::string_view sign,
                       int value, std::string_view time, std::string_view title) {
    return "<TR bgcolor=" + std::string(colour) + "><TD style=\"padding-right:5\">&nbsp;&bull; " +
           property_label(key) + "<TD style=\"padding: 1,5,1,5\" align=right><FONT color=#A00000>" +
           std::string(sign) + itos(value) + "</FONT><TD style=\"padding: 1,5,1,5\" align=right>" +
           std::string(time) + "<TD style=\"padding: 1,5,1,5\" align=right>" + escape_html(title) +
           "</TD></TR>";
}

// "#sost#": the timed effects with the time each has left.
std::string effects_table(const World& w, const player& c) {
    // Without effects the placeholder becomes nothing, not a table with a bare heading.
    if (c.sost.empty()) return {};
    constexpr std::string_view kGap = "<TD width=1 bgcolor=#E0E0E0></TD>";
    std::string out =
        "<TABLE cellpadding=0 cellspacing=0><TR bgcolor=#A5A5A5><TD><B>Характеристика</B></TD>" +
        std::string(kGap) + "<TD><B>Мф.</B></TD>" + std::string(kGap) + "<TD><B>Время</B></TD>" +
        std::string(kGap) + "<TD><B>Комментарий</B></TD></TR>";
    for (size_t e = 0; e < c.sost.size(); ++e) {
        const sostayanie& s = c.sost[e];
        // The shade alternates by effect, not by row, so all rows of one effect share a colour.
        std::string_view colour = e % 2 == 0 ? "#C7C7C7" : "#D5D5D5";
        std::string_view sign = s.value1 > 0 ? "+" : "";
        // The end time and the clock are both taken as 16-bit numbers.
        auto left = static_cast<uint16_t>(static_cast<uint16_t>(s.duration) -
                                          static_cast<uint16_t>(w.play_time));
        // The subtraction wraps modulo 65536, so an end time of 10 with the clock at 65530 still
        // gives 16 left. The text is made once because every row of the effect repeats it.
        std::string time = duration_text(left);
        out += effect_row(colour, s.key1, sign, s.value1, time, s.title);
        const std::array<std::pair<const std::string*, int16_t>, 4> more = {{
            {&s.key2, s.value2},
            {&s.key3, s.value3},
            {&s.key4, s.value4},
            {&s.key5, s.value5},
        }};
        // The first pair has its row whatever its value; a further pair gets one only when its
        // value is above zero.
        for (const auto& [key, value] : more)
            if (value > 0) out += effect_row(colour, *key, sign, value, time, s.title);
    }
    out += "</TABLE>";
    return out;
}

// The path keeps the placeholder "#gpath#", which has to be replaced by the picture folder after
// this markup is in the page.
std::string strip_image(std::string_view name, std::string_view attributes = {}) {
    std::string out = "<img src=\"#gpath#/" + std::string(name) + ".gif\"";
    if (!attributes.empty()) out += " " + std::string(attributes);
    return out + ">";
}

// `count` copies of a picture, the copy numbered `odd` (1-based) with its own size.
std::string strip_run(std::string_view name, int count, int odd, std::string_view attributes) {
    // With count 10 and odd 8, copies 1 to 7, 9 and 10 are plain and the eighth gets the
    // attributes. An odd outside 1 to count marks no copy, and a count of 0 gives an empty text.
    std::string out;
    for (int i = 1; i <= count; ++i) out += strip_image(name, i == odd ? attributes : "");
    return out;
}

// "#verh#": the header strip of the city's pages.
std::string city_header(City city) {
    const bool capital = city == City::capital;
    const std::string_view family = capital ? "capital" : "demons";
    // Puts the city's family before the piece: own("01") names capital_top_01 or demons_top_01.
    auto own = [&](std::string_view piece) {
        return strip_image(std::string(family) + "_top_" + std::string(piece));
    };
    std::string out = "<table class=\"verh\" cellspacing=0 cellpadding=0 border=0><tr><td>";
    out += own("01");
    out += capital ? strip_run("sand_top_03", 10, 10, "height=32 width=26")
                   : strip_run("sand_top_03", 10, 8, "height=32 width=28");
    out += "<br>" + strip_image("sand_top_05") + own("06");
    out += "<br>" + own("09") + own("10") + own("11");
    out += capital ? strip_run("devils_top_14", 7, 2, "height=17 width=67")
                   : strip_run("devils_top_14", 7, 7, "height=17 width=80");
    out += "<br>" + strip_image("sand_top_17") + own("18");
    out += "</td></tr></table>";
    return out;
}

// Amounts use the world's decimal separator, so this text is for reading and not for script
// arguments; those go through exact_number.
std::string money(const World& w, double v) {
    return format_general(v, w.decimal_separator);
}

// Writes the shortest digits that read back as the same double, with a point whatever the locale.
// A decimal comma would split one script argument into two.
std::string exact_number(double v) {
    // "inf" and "nan" are not number literals in a page script, so 0 stands in for them.
    if (!std::isfinite(v)) return "0";
    std::array<char, 32> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string("0");
}

// "#hpregen#": the arguments of the page script that brings the health bar back as the engine
// does: the exact current health, the maximum, and the divisors of the regenerations running.
std::string regen_arguments(const World& w, const player& u) {
    // With 37.5 health of 120 and only the normal timer on, the result is "37.5, 120, [100]"; with
    // no timer on, the list is "[]".
    std::string divisors;
    for (double divisor : running_regen_divisors(w)) {
        if (!divisors.empty()) divisors += ",";
        divisors += exact_number(divisor);
    }
    return exact_number(u.hp) + ", " + itos(u.props[prop::health]) + ", [" + divisors + "]";
}

// The limit is four per point of strength, so strength 25 shows "/100". Both figures come from
// props, not from the raw stats.
std::string weight(const World& w) {
    const player& u = w.user();
    return itos(u.props[prop::weight]) + "/" + itos(4 * int{u.props[prop::strength]});
}

// In the order the panel has always been filled: a value put in by one row is searched by the
// rows after it only where the page itself held their placeholder.
constexpr PagePlaceholder kPanel[] = {
    {.name = "param", .value = param_text},
    {.name = "shparam", .value = stat_lines},
    {.name = "pllev", .value = [](const player& c) { return itos(c.level); }},
    {.name = "plname", .value = [](const player& c) { return shown_name(c.name); }},
    {.name = "riseChStats",
     .block = [](const World& w) { return rise_stats(w.user(), "riseStat"); }},
    {.name = "riseChStatscap",
     .block =
         [](const World& w) {
             // The links carry the capital's twin of the command, so the raise handler answers
             // with the capital's page.
             return rise_stats(w.user(), city_command("riseStat", City::capital));
         }},
    {.name = "strong", .block = [](const World& w) { return strong_text(w.user()); }},
    {.name = "riseChWeap",
     .block =
         [](const World& w) {
             // The range has to stay the one in_group in raising.cpp accepts for weapons: a link
             // to a key outside it would spend nothing.
             const player& u = w.user();
             return raise_lines(u, stat::dagger, stat::sword, u.free_skills != 0, "riseWeapSkill");
         }},
    {.name = "riseChWeapcap",
     .block =
         [](const World& w) {
             const player& u = w.user();
             return raise_lines(u, stat::dagger, stat::sword, u.free_skills != 0,
                                city_command("riseWeapSkill", City::capital));
         }},
    {.name = "sost", .block = [](const World& w) { return effects_table(w, w.user()); }},
    {.name = "riseChMagic",
     .block =
         [](const World& w) {
             // Magic schools draw on the same free skill points as weapon skills, so spending the
             // last one on either takes the links off both lists.
             const player& u = w.user();
             return raise_lines(u, stat::earth, stat::dark, u.free_skills != 0, "riseMagic");
         }},
    {.name = "riseChMagiccap",
     .block =
         [](const World& w) {
             const player& u = w.user();
             return raise_lines(u, stat::earth, stat::dark, u.free_skills != 0,
                                city_command("riseMagic", City::capital));
         }},
    {.name = "osob", .block = [](const World& w) { return osob_text(w, w.user()); }},
    {.name = "plnowhp", .value = [](const player& c) { return itos(whole_part(c.hp)); }},
    {.name = "plnowmn", .value = [](const player& c) { return itos(whole_part(c.mana)); }},
    {.name = "plallhp", .value = [](const player& c) { return itos(c.props[prop::health]); }},
    {.name = "plallmn", .value = [](const player& c) { return itos(c.props[prop::mana]); }},
    {.name = "hpregen", .block = [](const World& w) { return regen_arguments(w, w.user()); }},
    {.name = "gparam", .block = [](const World& w) { return stats_block(w, w.user()); }},
    {.name = "clanchik", .block = [](const World& w) { return clan_badge(w.user().clan); }},
    {.name = "verh", .block = [](const World& w) { return city_header(w.user().city); }},
    {.name = "sms", .block = [](const World& w) { return w.message_log; }},
    {.name = "gKr", .block = [](const World& w) { return money(w, w.user().credits); }},
    {.name = "bkr", .block = [](const World& w) { return money(w, w.user().bank[1].balance_kr); }},
    {.name = "bekr",
     .block = [](const World& w) { return money(w, w.user().bank[1].balance_ekr); }},
    {.name = "geKr", .block = [](const World& w) { return money(w, w.user().euro_credits); }},
    {.name = "weight", .block = weight},
    {.name = "itemsInInv",
     .block =
         [](const World& w) {
             // inv_count includes the empty entry 0, so a count of 5 means 4 owned items. The test
             // keeps a count of 0 from showing -1.
             const player& u = w.user();
             return itos(u.inv_count > 0 ? u.inv_count - 1 : 0);
         },
     .first_only = true},
};

}  // namespace

// The span points at a constant table with static storage, so it stays valid for the whole run and
// nothing is copied.
std::span<const PagePlaceholder> character_panel() {
    return kPanel;
}

}  // namespace rg
