// Jewellery: earrings and what hangs at the neck (60 x 20), and rings (20 x 20). The stones
// follow the name (pearl, amber, garnet, emerald, sapphire, moonstone, crystal) or the element;
// the setting grows with the grade: a bare band, a stone, a stone in claws, a ring of small
// stones round a big one.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "art.h"

namespace picgen::art {

namespace {

Rgb stone_colour(const Art& a) {
    struct Stone {
        std::string_view stem;
        uint32_t rgb;
    };
    static constexpr Stone kStones[] = {
        {"жемчуг", 0xF4F0E8}, {"янтар", 0xE8A020}, {"гранат", 0xA01828},   {"изумруд", 0x18A050},
        {"сапфир", 0x2050D0}, {"лунн", 0xD8E8F8},  {"хрусталь", 0xE8F4FF}, {"камн", 0x6A8AA0},
    };
    for (const Stone& s : kStones)
        if (has_word(a.it, s.stem)) return hex(s.rgb);
    return a.k.gem;
}

bool pearly(const Art& a) {
    return has_word(a.it, "жемчуг");
}

// A stone of radius r: a faceted gem, or a pearl.
void stone(const Art& a, double x, double y, double r) {
    if (pearly(a)) {
        cairo_new_path(a.cr);
        cairo_arc(a.cr, x, y, r, 0, 2 * M_PI);
        fill_radial2(a.cr, x - r * 0.4, y - r * 0.4, 0, x, y, r,
                     {{0, hex(0xFFFFFF)}, {0.6, hex(0xECE4D8)}, {1, hex(0xA8A094)}});
        cairo_new_path(a.cr);
        return;
    }
    gem(a.cr, x, y, r, stone_colour(a));
}

void wire(cairo_t* cr, const Metal& m, double width) {
    set(cr, m.line);
    cairo_set_line_width(cr, width + 1);
    cairo_stroke_preserve(cr);
    set(cr, m.mid);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    set(cr, m.hi);
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
}

// One earring hanging from (x, 2): a stud, a hoop, a drop or a chandelier of stones.
void earring(const Art& a, double x, int style) {
    cairo_t* cr = a.cr;
    const Metal& m = a.grade >= 2 ? a.k.trim : a.k.metal;
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, 1.45, 1.15);
    x = 0;
    cairo_new_path(cr);
    cairo_arc(cr, x, 3.5, 1.8, M_PI, 2 * M_PI);
    wire(cr, m, 0.9);
    // A small stone at the hook from the rich grade.
    if (a.grade >= 3) gem(cr, x + 2.5, 2.5, 1.2, hex(0xF4F8FF));
    switch (style) {
        case 0:
            // A stud in a collet with a bead hanging below.
            cairo_new_path(cr);
            cairo_arc(cr, x, 6.5, 3.6 + a.grade * 0.25, 0, 2 * M_PI);
            metal_shape(cr, m, x - 3.6, 3, x + 3.6, 10, 0.6);
            stone(a, x, 6.5, 2.5 + a.grade * 0.25);
            cairo_move_to(cr, x, 10);
            cairo_line_to(cr, x, 12.5);
            wire(cr, m, 0.8);
            stone(a, x, 14, 1.7);
            break;
        case 1:
            cairo_new_path(cr);
            ellipse(cr, x, 10, 4.5, 5.5);
            wire(cr, m, 1.2);
            stone(a, x, 15.5, 1.8);
            break;
        case 2:
            cairo_move_to(cr, x, 4);
            cairo_line_to(cr, x, 9);
            wire(cr, m, 0.8);
            stone(a, x, 12.5, 2.8 + a.grade * 0.25);
            break;
        default:
            cairo_new_path(cr);
            cairo_move_to(cr, x - 5, 8);
            cairo_curve_to(cr, x - 2, 11, x + 2, 11, x + 5, 8);
            wire(cr, m, 0.9);
            for (int i = -1; i <= 1; ++i)
                stone(a, x + i * 4, 12 + (i == 0) * 3, i == 0 ? 2.4 : 1.7);
            stone(a, x, 6, 1.6);
            break;
    }
    cairo_restore(cr);
}

// The chain round the neck, seen as an arc across the top of the picture.
void neck_chain(const Art& a, double sag, bool beads) {
    cairo_t* cr = a.cr;
    const Metal& m = a.grade >= 2 ? a.k.trim : a.k.metal;
    if (beads) {
        for (int i = 0; i <= 16; ++i) {
            double t = i / 16.0, x = 4 + 52 * t, y = 2 + sag * 4 * t * (1 - t);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 1.5, 0, 2 * M_PI);
            metal_shape(cr, m, x - 1.5, y - 1.5, x + 1.5, y + 1.5, 0.4);
        }
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 2);
    cairo_curve_to(cr, 18, 2 + sag * 1.3, 42, 2 + sag * 1.3, 56, 2);
    wire(cr, m, 1.1);
}

// A ring seen a little from above: the band, plain, twisted or doubled.
void band(const Art& a, double thick, int style = 0) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    cairo_new_path(cr);
    ellipse(cr, 10, 12, 7, 5.5);
    if (style == 2) {
        cairo_new_sub_path(cr);
        ellipse(cr, 10, 12.5, 5, 3.8);
    }
    set(cr, m.line);
    cairo_set_line_width(cr, thick + 1.2);
    cairo_stroke_preserve(cr);
    set(cr, m.mid);
    cairo_set_line_width(cr, thick);
    cairo_stroke_preserve(cr);
    set(cr, m.hi);
    cairo_set_line_width(cr, thick * 0.3);
    cairo_stroke(cr);
    if (style == 1)
        for (int i = 0; i < 10; ++i) {
            double t = i * 2 * M_PI / 10;
            cairo_move_to(cr, 10 + 6 * std::cos(t), 12 + 4.6 * std::sin(t));
            cairo_line_to(cr, 10 + 8 * std::cos(t + 0.25), 12 + 6.4 * std::sin(t + 0.25));
        }
    set(cr, m.line);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// A stone's setting on top of a ring: round, square in a bezel, or a long marquise.
void ring_stone(const Art& a, int shape, double r) {
    cairo_t* cr = a.cr;
    if (shape == 1) {
        cairo_new_path(cr);
        rounded_rect(cr, 10 - r - 0.8, 6.5 - r - 0.8, 2 * r + 1.6, 2 * r + 1.6, 0.8);
        metal_shape(cr, a.k.trim, 8, 4, 12, 9, 0.5);
        cairo_new_path(cr);
        cairo_rectangle(cr, 10 - r, 6.5 - r, 2 * r, 2 * r);
        fill_flat(cr, stone_colour(a));
        stroke(cr, shade(stone_colour(a), -0.6), 0.4);
        cairo_new_path(cr);
        sparkle(cr, 9.2, 5.8, r * 0.5);
    } else if (shape == 2) {
        cairo_new_path(cr);
        ellipse(cr, 10, 6.5, r * 1.5, r * 0.8);
        fill_flat(cr, stone_colour(a));
        stroke(cr, shade(stone_colour(a), -0.6), 0.5);
        cairo_new_path(cr);
        sparkle(cr, 9, 6, r * 0.5);
    } else {
        stone(a, 10, 6.5, r);
    }
}

}  // namespace

void earrings(const Art& a) {
    Digits d{a.variant};
    // The shape by the variant among the shapes the grade allows: studs and hoops first,
    // drops and chandeliers of stones later.
    const int style = (a.grade / 2 + d.take(4)) % 4;
    const double gap = 11 + d.take(3) * 3;
    earring(a, 30 - gap, style);
    earring(a, 30 + gap, style);
}

void amulet(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int shape = d.take(4), beads = d.take(2), accents = d.take(2);
    neck_chain(a, 4, beads == 1);
    const Metal& m = a.grade >= 2 ? a.k.trim : a.k.metal;
    // A pendant: a drop, a diamond, a sun or a crescent round its stone.
    cairo_new_path(cr);
    switch (shape) {
        case 0:
            cairo_move_to(cr, 30, 5);
            cairo_curve_to(cr, 36, 10, 35, 18, 30, 19);
            cairo_curve_to(cr, 25, 18, 24, 10, 30, 5);
            break;
        case 1:
            poly(cr, {30, 5, 36, 12, 30, 19.5, 24, 12});
            break;
        case 2:
            star(cr, 30, 12.5, 7, 4.2, 8);
            break;
        default:
            cairo_arc(cr, 30, 12, 7, M_PI * 0.2, M_PI * 1.8);
            cairo_arc_negative(cr, 33, 12, 5.5, M_PI * 1.7, M_PI * 0.3);
            cairo_close_path(cr);
            break;
    }
    metal_shape(cr, m, 23, 5, 37, 19, 0.8);
    stone(a, 30, 12.5, 2 + a.grade * 0.3);
    if (accents || a.grade >= 4)
        for (double s : {-1.0, 1.0}) stone(a, 30 + s * 11, 6.5, 1.6);
}

void medallion(const Art& a) {
    cairo_t* cr = a.cr;
    neck_chain(a, 4, false);
    const Metal& m = a.grade >= 2 ? a.k.trim : a.k.metal;
    cairo_new_path(cr);
    cairo_arc(cr, 30, 12, 7, 0, 2 * M_PI);
    metal_shape(cr, m, 23, 5, 37, 19, 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, 30, 12, 5, 0, 2 * M_PI);
    set(cr, m.line, 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // The device struck on it: a star, a cross, a crown, by the variant.
    switch (a.variant % 3) {
        case 0:
            star(cr, 30, 12, 3.4, 1.4, 5);
            break;
        case 1:
            cairo_rectangle(cr, 29.2, 8.5, 1.6, 7);
            cairo_rectangle(cr, 26.5, 11.2, 7, 1.6);
            break;
        default:
            poly(cr, {26.5, 14, 26.5, 10, 28.2, 12, 30, 9, 31.8, 12, 33.5, 10, 33.5, 14});
            break;
    }
    fill_flat(cr, shade(m.lo, -0.2));
    cairo_new_path(cr);
    if (a.grade >= 3) stone(a, 30, 5.5, 1.6);
}

void necklace(const Art& a) {
    cairo_t* cr = a.cr;
    neck_chain(a, 5, true);
    // Stones strung along the lower arc, biggest in the middle.
    const int n = 3 + a.grade + a.variant % 2;
    for (int i = 0; i < n; ++i) {
        double t = (i + 0.5) / n, x = 10 + 40 * t, y = 6 + 9 * 4 * t * (1 - t);
        stone(a, x, y, i == n / 2 ? 2.8 : 1.8);
    }
    cairo_new_path(cr);
}

void charm(const Art& a) {
    cairo_t* cr = a.cr;
    // A cord with a fang bound to it.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 2);
    cairo_curve_to(cr, 18, 8, 42, 8, 56, 2);
    set(cr, hex(0x5A3A1A));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 27, 7);
    cairo_curve_to(cr, 27, 12, 29, 17, 33, 19.5);
    cairo_curve_to(cr, 32, 15, 33, 10, 33, 7);
    cairo_close_path(cr);
    fill_linear(cr, 27, 7, 33, 19, {{0, hex(0xFFF8E8)}, {0.6, hex(0xE8DCC0)}, {1, hex(0xA89870)}});
    stroke(cr, hex(0x5A4A30), 0.7);
    cairo_new_path(cr);
    rounded_rect(cr, 26, 5.5, 8, 3, 1);
    matte_shape(cr, hex(0x6A4A2A), 26, 5.5, 34, 8.5, 0.5);
}

void order(const Art& a) {
    cairo_t* cr = a.cr;
    // A striped ribbon and a star of many rays with a medallion in the middle.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        poly(cr, {30 + s * 2, 0, 30 + s * 10, 0, 30 + s * 5, 8, 30 + s * 1, 8});
        matte_shape(cr, s < 0 ? hex(0xC02020) : hex(0x2050B0), 30 + s * 10, 0, 30, 8, 0.6);
    }
    cairo_new_path(cr);
    star(cr, 30, 12, 7.5, 3.5, 8 + a.grade * 2);
    metal_shape(cr, a.k.trim, 22, 4, 38, 20, 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, 30, 12, 3, 0, 2 * M_PI);
    matte_shape(cr, hex(0xC02020), 27, 9, 33, 15, 0.5);
    if (a.grade >= 3) stone(a, 30, 12, 1.6);
}

void ring(const Art& a) {
    Digits d{a.variant};
    const int shape = d.take(3), style = d.take(3), accents = d.take(2);
    band(a, 1.6 + (a.grade >= 2) * 0.6, style);
    // A bare band for the humblest; a stone from the fitted grade, bigger by the grade.
    if (a.grade >= 1 || a.set >= 0 || shape > 0) ring_stone(a, shape, 1.4 + a.grade * 0.3);
    if (a.grade >= 3 || accents)
        for (double s : {-1.0, 1.0}) gem(a.cr, 10 + s * 4.4, 8.8, 0.9, hex(0xF0F4FF));
}

void signet_ring(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int shape = d.take(3), style = d.take(3), accents = d.take(2);
    band(a, 2.2, style);
    // A broad bezel holding a big stone, round, square or oval.
    cairo_new_path(cr);
    if (shape == 1)
        rounded_rect(cr, 5.5, 2, 9, 8, 1.5);
    else
        ellipse(cr, 10, 6, shape == 2 ? 5.4 : 4.6, 4.2);
    metal_shape(cr, a.grade >= 2 ? a.k.trim : a.k.metal, 5, 2, 15, 10, 0.7);
    ring_stone(a, shape, 2.2 + a.grade * 0.15);
    if (accents || a.grade >= 4)
        for (double s : {-1.0, 1.0}) gem(cr, 10 + s * 5.6, 7, 1, hex(0xF8F8FF));
}

void seal_ring(const Art& a) {
    cairo_t* cr = a.cr;
    band(a, 2.4, a.variant / 4 % 3);
    // A flat top with a sign cut into it.
    cairo_new_path(cr);
    rounded_rect(cr, 5, 1.5, 10, 8, 1.5);
    metal_shape(cr, a.grade >= 2 ? a.k.trim : a.k.metal, 5, 1.5, 15, 9.5, 0.7);
    cairo_new_path(cr);
    switch (a.variant % 4) {
        case 0:
            star(cr, 10, 5.5, 2.8, 1.1, 5);
            break;
        case 1:
            poly(cr, {7, 8, 7, 4, 8.5, 5.5, 10, 3, 11.5, 5.5, 13, 4, 13, 8});
            break;
        case 2:
            cairo_rectangle(cr, 9.2, 2.8, 1.6, 5.5);
            cairo_rectangle(cr, 7.2, 4.8, 5.6, 1.6);
            break;
        default:
            cairo_arc(cr, 10, 5.5, 2.4, 0, 2 * M_PI);
            break;
    }
    fill_flat(cr, a.k.theme != Theme::None ? theme_colour(a.k.theme) : shade(a.k.metal.lo, -0.3));
    cairo_new_path(cr);
}

}  // namespace picgen::art
