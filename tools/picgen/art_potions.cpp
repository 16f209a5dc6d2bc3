// Elixirs (60 x 60) and scrolls (40 x 25). An elixir's bottle follows its strength (a small
// vial, a round flask, a tall decanter), its colour what it gives (strength red, dexterity
// green, intuition blue, healing crimson, the protections by their element or the weapon drawn
// on the label). A scroll's seal shows its spell; its ribbons and pips its power.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "art.h"

namespace picgen::art {

namespace {

bool in_shortname(const Art& a, std::string_view word) {
    return a.it.shortname.find(word) != std::string::npos;
}

// How strong a draught is: 0 small, 1 common, 2 great.
int strength(const Art& a) {
    if (has_word(a.it, "мал")) return 0;
    if (has_word(a.it, "велик") || has_word(a.it, "снадобь") || in_shortname(a, "_100_") ||
        in_shortname(a, "600"))
        return 2;
    return 1;
}

// What an elixir gives, as a colour and, for the protections against weapons, the weapon
// drawn on its label (0 none, 1 sword, 2 needle, 3 hammer, 4 axe).
struct Draught {
    Rgb colour;
    int weapon;
};

Draught draught(const Art& a) {
    struct Row {
        std::string_view word;
        uint32_t rgb;
        int weapon;
    };
    static constexpr Row kRows[] = {
        {"cure", 0xC8102A, 0},      {"_str", 0xE02818, 0},       {"dex", 0x28B030, 0},
        {"inst", 0x2860E0, 0},      {"rezproof", 0xA8C0D8, 1},   {"kolproof", 0x40B0A8, 2},
        {"drobproof", 0xC07830, 3}, {"rubproof", 0x8A7AB0, 4},   {"fireproof", 0xFF7010, 0},
        {"airproof", 0xE8E0A0, 0},  {"waterproof", 0x20A0C0, 0}, {"master", 0x8A28B0, 0},
        {"allmag", 0xE0E0F0, 0},
    };
    for (const Row& r : kRows)
        if (in_shortname(a, r.word)) return {hex(r.rgb), r.weapon};
    return {a.k.gem, 0};
}

// The outline of a bottle: vial, flask or decanter, standing on y = 56.
void bottle_path(cairo_t* cr, int shape) {
    cairo_new_path(cr);
    if (shape == 0) {
        cairo_move_to(cr, 26, 14);
        cairo_line_to(cr, 34, 14);
        cairo_line_to(cr, 34, 18);
        cairo_curve_to(cr, 38, 20, 38, 24, 38, 30);
        cairo_line_to(cr, 38, 52);
        cairo_curve_to(cr, 38, 57, 22, 57, 22, 52);
        cairo_line_to(cr, 22, 30);
        cairo_curve_to(cr, 22, 24, 22, 20, 26, 18);
    } else if (shape == 1) {
        cairo_move_to(cr, 26, 10);
        cairo_line_to(cr, 34, 10);
        cairo_line_to(cr, 34, 22);
        cairo_curve_to(cr, 48, 25, 52, 34, 50, 44);
        cairo_curve_to(cr, 48, 56, 12, 56, 10, 44);
        cairo_curve_to(cr, 8, 34, 12, 25, 26, 22);
    } else {
        cairo_move_to(cr, 27, 6);
        cairo_line_to(cr, 33, 6);
        cairo_line_to(cr, 33, 20);
        cairo_curve_to(cr, 44, 24, 46, 30, 44, 40);
        cairo_curve_to(cr, 42, 48, 46, 52, 44, 56);
        cairo_line_to(cr, 16, 56);
        cairo_curve_to(cr, 14, 52, 18, 48, 16, 40);
        cairo_curve_to(cr, 14, 30, 16, 24, 27, 20);
    }
    cairo_close_path(cr);
}

// The liquid fills the bottle below the surface line `level` (y).
void liquid(cairo_t* cr, int shape, double level, Rgb c) {
    cairo_save(cr);
    bottle_path(cr, shape);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, level, 60, 60);
    fill_linear(cr, 12, level, 48, 56, {{0, shade(c, 0.35)}, {0.5, c}, {1, shade(c, -0.55)}});
    cairo_new_path(cr);
    ellipse(cr, 30, level, 18, 2.2);
    fill_flat(cr, shade(c, 0.45));
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 24 + i * 6, level + 6 + i * 4, 1.1 + i * 0.3, 0, 2 * M_PI);
        fill_flat(cr, shade(c, 0.6));
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

// A label with the weapon that the draught turns aside.
void weapon_label(const Art& a, int weapon, double y) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    rounded_rect(cr, 21, y, 18, 11, 2);
    matte_shape(cr, hex(0xF0E4C0), 21, y, 39, y + 11, 0.7);
    set(cr, hex(0x3A2A1A));
    cairo_set_line_width(cr, 1.2);
    const double cx = 30, cy = y + 5.5;
    switch (weapon) {
        case 1:
            cairo_move_to(cr, cx - 6, cy + 3);
            cairo_line_to(cr, cx + 6, cy - 3);
            cairo_move_to(cr, cx - 4, cy - 1);
            cairo_line_to(cr, cx - 2, cy + 3);
            break;
        case 2:
            cairo_move_to(cr, cx - 6, cy + 2);
            cairo_line_to(cr, cx + 6, cy - 2);
            break;
        case 3:
            cairo_move_to(cr, cx - 5, cy + 4);
            cairo_line_to(cr, cx + 2, cy - 2);
            cairo_rectangle(cr, cx, cy - 5, 5, 4);
            break;
        default:
            cairo_move_to(cr, cx - 5, cy + 4);
            cairo_line_to(cr, cx + 3, cy - 3);
            cairo_move_to(cr, cx + 1, cy - 4);
            cairo_curve_to(cr, cx + 6, cy - 5, cx + 6, cy, cx + 4, cy + 1);
            break;
    }
    cairo_stroke(cr);
}

void stopper(const Art& a, int shape) {
    cairo_t* cr = a.cr;
    const double top = shape == 0 ? 10 : shape == 1 ? 5 : 1;
    cairo_new_path(cr);
    rounded_rect(cr, 26.5, top, 7, shape == 0 ? 5 : 6, 1.5);
    matte_shape(cr, hex(0xA87A4A), 26.5, top, 33.5, top + 6, 0.7);
    if (shape == 2) {
        cairo_new_path(cr);
        ellipse(cr, 30, top, 4, 3);
        metal_shape(cr, a.k.trim, 26, top - 3, 34, top + 3, 0.7);
        gem(cr, 30, top, 1.8, a.k.gem);
    }
}

// A ring of gilt wire round the neck of the bottle at y.
void band_ring(const Art& a, double y) {
    cairo_new_path(a.cr);
    rounded_rect(a.cr, 25.5, y, 9, 1.6, 0.6);
    metal_shape(a.cr, a.k.trim, 25.5, y, 34.5, y + 1.6, 0.4);
}

// The last number in a text ("30" of "cureHP30"), with a "+" in front when it has one there
// ("+10" of "Свиток Заточки +10"); empty when there is none.
std::string last_number(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(text[end - 1]))) --end;
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
    if (begin == end) return "";
    if (begin > 0 && text[begin - 1] == '+') --begin;
    return text.substr(begin, end - begin);
}

// A scroll's strength: the "+N" of its name (sharpening), else the number of its shortname.
std::string spell_number(const ItemInfo& it) {
    std::string named = last_number(it.name);
    if (!named.empty() && named[0] == '+') return named;
    return last_number(it.shortname);
}

// Rays of a scroll's power, pips under the seal.
void power_pips(cairo_t* cr, int pips, double y) {
    for (int i = 0; i < pips; ++i) {
        cairo_arc(cr, 20 - (pips - 1) * 1.6 + i * 3.2, y, 0.9, 0, 2 * M_PI);
        set(cr, hex(0xF8E080));
        cairo_fill(cr);
    }
}

}  // namespace

void elixir(const Art& a) {
    cairo_t* cr = a.cr;
    const int shape = strength(a);
    const Draught dr = draught(a);
    // The glass behind, the liquid, then the glass's shine and outline in front.
    bottle_path(cr, shape);
    fill_flat(cr, hex(0xE8F0F4), 0.95);
    cairo_new_path(cr);
    liquid(cr, shape, shape == 1 ? 30 : 28, dr.colour);
    if (in_shortname(a, "allmag"))
        for (int i = 0; i < 3; ++i)
            liquid(cr, shape, 36 + i * 6, hex(i == 0 ? 0xFF6020 : i == 1 ? 0x30A0F0 : 0xE0D040));
    bottle_path(cr, shape);
    stroke(cr, hex(0x5A6A78), 1.1);
    cairo_new_path(cr);
    cairo_move_to(cr, shape == 1 ? 16 : 24, 36);
    cairo_curve_to(cr, shape == 1 ? 15 : 23.5, 42, shape == 1 ? 17 : 24, 48, shape == 1 ? 20 : 25,
                   51);
    set(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    stopper(a, shape);
    if (dr.weapon) weapon_label(a, dr.weapon, 38);
    if (in_shortname(a, "cure")) {
        cairo_rectangle(cr, 28.5, 38, 3, 9);
        cairo_rectangle(cr, 25.5, 41, 9, 3);
        fill_flat(cr, hex(0xFFFFFF));
        cairo_new_path(cr);
    }
    // Filigree round the neck by the grade.
    for (int i = 0; i < a.grade; ++i) band_ring(a, shape == 0 ? 18 + i * 2.5 : 20 + i * 2.5);
}

void sweet(const Art& a) {
    cairo_t* cr = a.cr;
    if (has_word(a.it, "шоколад")) {
        // A chocolate knight in gold foil: a figure with a helmet and a shield.
        cairo_new_path(cr);
        cairo_move_to(cr, 22, 54);
        cairo_curve_to(cr, 18, 34, 22, 24, 30, 22);
        cairo_curve_to(cr, 38, 24, 42, 34, 38, 54);
        cairo_close_path(cr);
        matte_shape(cr, hex(0x6A3A1A), 18, 22, 42, 54, 1);
        cairo_new_path(cr);
        cairo_arc(cr, 30, 16, 8, 0, 2 * M_PI);
        metal_shape(cr, a.k.trim, 22, 8, 38, 24, 0.9);
        cairo_new_path(cr);
        poly(cr, {32, 32, 44, 32, 43, 44, 38, 50, 33, 44});
        metal_shape(cr, a.k.trim, 32, 32, 44, 50, 0.8);
        return;
    }
    // A toy monster of sugar: a round green body with eyes and little horns, on a stick.
    cairo_new_path(cr);
    cairo_rectangle(cr, 29, 38, 2.5, 20);
    fill_flat(cr, hex(0xF0E8D8));
    cairo_new_path(cr);
    cairo_arc(cr, 30, 28, 14, 0, 2 * M_PI);
    matte_shape(cr, hex(0x40C040), 16, 14, 44, 42, 1);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 30 + s * 5, 25, 3.4, 0, 2 * M_PI);
        fill_flat(cr, hex(0xFFFFFF));
        cairo_new_path(cr);
        cairo_arc(cr, 30 + s * 5, 25.5, 1.6, 0, 2 * M_PI);
        fill_flat(cr, hex(0x101010));
        cairo_new_path(cr);
        poly(cr, {30 + s * 6, 15, 30 + s * 10, 8, 30 + s * 11, 17});
        fill_flat(cr, hex(0xF0D040));
        cairo_new_path(cr);
    }
    cairo_move_to(cr, 24, 33);
    cairo_curve_to(cr, 27, 36, 33, 36, 36, 33);
    set(cr, hex(0x1A4A1A));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void scroll(const Art& a) {
    cairo_t* cr = a.cr;
    const SpellKind sk = spell_kind_of(a.it);
    const Rgb seal = spell_colour(sk);
    Digits d{a.variant};
    // The sheet between two rolled ends, lines of writing, a ribbon with a wax seal.
    cairo_new_path(cr);
    rounded_rect(cr, 5, 3, 30, 19, 1);
    matte_shape(cr, hex(0xF0E0B8), 5, 3, 35, 22, 0.7);
    for (double x : {4.5, 35.5}) {
        cairo_new_path(cr);
        rounded_rect(cr, x - 3, 1.5, 6, 22, 3);
        matte_shape(cr, hex(0xD8C090), x - 3, 1.5, x + 3, 23.5, 0.8);
        if (a.grade >= 2) {
            rounded_rect(cr, x - 2, 0.2, 4, 1.6, 0.6);
            rounded_rect(cr, x - 2, 23.2, 4, 1.6, 0.6);
            fill_flat(cr, a.k.trim.mid);
            cairo_new_path(cr);
        }
    }
    for (double y : {7.0, 10.0, 17.0}) {
        cairo_move_to(cr, 10, y);
        cairo_line_to(cr, 30, y);
    }
    set(cr, hex(0x8A7A5A), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 12, 24, 2.2);
    fill_flat(cr, d.take(2) ? shade(seal, -0.3) : hex(0xB02020));
    cairo_new_path(cr);
    cairo_arc(cr, 20, 13, 5.2 + (a.grade >= 3) * 0.6, 0, 2 * M_PI);
    fill_radial2(cr, 18.5, 11.5, 0.5, 20, 13, 5.8,
                 {{0, shade(seal, 0.4)}, {0.7, seal}, {1, shade(seal, -0.5)}});
    stroke(cr, shade(seal, -0.6), 0.6);
    cairo_new_path(cr);
    draw_spell_emblem(cr, 20, 13, 3.3, sk);
    power_pips(cr, 1 + std::min(a.grade, 3) + d.take(2), 21.8);
    // The spell's strength, the number in its name, written in the corner.
    const std::string power = spell_number(a.it);
    if (!power.empty()) {
        font(cr, FontKind::SansBold, 6.5);
        set(cr, hex(0x5A2A10));
        cairo_text_extents_t e;
        cairo_text_extents(cr, power.c_str(), &e);
        cairo_move_to(cr, 33 - e.width - e.x_bearing, 21.5);
        cairo_show_text(cr, power.c_str());
    }
}

void book(const Art& a) {
    cairo_t* cr = a.cr;
    // A small notebook bound in leather, a strap round it, a quill beside.
    cairo_new_path(cr);
    rounded_rect(cr, 7, 3, 20, 19, 2);
    matte_shape(cr, hex(0x5A2A1A), 7, 3, 27, 22, 0.9);
    cairo_new_path(cr);
    cairo_rectangle(cr, 25, 4, 2.5, 17);
    fill_flat(cr, hex(0xF0E4C8));
    cairo_new_path(cr);
    cairo_rectangle(cr, 7, 11, 20.5, 2.4);
    fill_flat(cr, hex(0x2A1A10));
    cairo_new_path(cr);
    rivet(cr, 16, 12.2, 1.3, a.k.trim);
    cairo_move_to(cr, 28, 22);
    cairo_curve_to(cr, 31, 14, 34, 8, 38, 2);
    cairo_curve_to(cr, 36, 9, 33, 15, 28, 22);
    fill_flat(cr, hex(0xF4F4F0));
    stroke(cr, hex(0x6A6A6A), 0.5);
    cairo_new_path(cr);
}

void mirror(const Art& a) {
    cairo_t* cr = a.cr;
    // A hand mirror lying on its side: an oval glass in a frame and a handle.
    cairo_new_path(cr);
    rounded_rect(cr, 26, 10.5, 13, 4, 1.8);
    metal_shape(cr, a.k.trim, 26, 10.5, 39, 14.5, 0.7);
    cairo_new_path(cr);
    ellipse(cr, 15, 12.5, 12, 10);
    metal_shape(cr, a.k.trim, 3, 2.5, 27, 22.5, 0.9);
    cairo_new_path(cr);
    ellipse(cr, 15, 12.5, 9.5, 7.8);
    fill_linear(cr, 6, 5, 24, 20, {{0, hex(0xF0F8FF)}, {0.45, hex(0xA8C0D8)}, {1, hex(0x6A8098)}});
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 9);
    cairo_line_to(cr, 14, 6);
    set(cr, {1, 1, 1});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    gem(cr, 15, 2.6, 1.4, a.k.gem);
}

}  // namespace picgen::art
