// Footwear, 60 x 40, a pair side by side seen from the side, toes to the left: лапти woven of
// bast with their ties, sandals of straps, low shoes, boots, tall jackboots with cuffs and
// armoured boots of plates. The grade adds buckles, toe caps, cuffs and gems.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

// The outline of one piece of footwear at x0 (its heel side), the shaft rising to `top`.
void foot_path(cairo_t* cr, double x0, double top, double toe_lift) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + 2, top);
    cairo_line_to(cr, x0 + 12, top);
    cairo_line_to(cr, x0 + 13, 32);
    cairo_line_to(cr, x0 + 13, 37);
    cairo_line_to(cr, x0 - 9, 37);
    cairo_curve_to(cr, x0 - 13, 37, x0 - 14, 33 - toe_lift, x0 - 11, 31 - toe_lift);
    cairo_curve_to(cr, x0 - 6, 28, x0 - 1, 28, x0 + 1, 24);
    cairo_close_path(cr);
}

void sole(cairo_t* cr, double x0, Rgb c, double toe_lift) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + 13, 35.5);
    cairo_line_to(cr, x0 + 13, 38);
    cairo_line_to(cr, x0 - 9, 38);
    cairo_curve_to(cr, x0 - 12, 38, x0 - 13, 36 - toe_lift, x0 - 12, 34.5 - toe_lift);
    cairo_close_path(cr);
    fill_flat(cr, c);
    cairo_new_path(cr);
}

// A pair: `one` draws a single piece at x0 (18 and 44).
template <typename One>
void pair(One one) {
    one(20.0);
    one(46.0);
}

void boot(const Art& a, double x0, double top, Rgb c, int cuff_style) {
    cairo_t* cr = a.cr;
    foot_path(cr, x0, top, 0);
    matte_shape(cr, c, x0 - 13, top, x0 + 13, 37, 0.9);
    sole(cr, x0, shade(c, -0.7), 0);
    if (cuff_style == 1) {
        // A turned-down cuff at the top of the shaft.
        cairo_new_path(cr);
        poly(cr, {x0 + 0.5, top, x0 + 13.5, top, x0 + 14.5, top + 6, x0 - 0.5, top + 6});
        matte_shape(cr, shade(c, 0.15), x0, top, x0 + 14, top + 6, 0.7);
    } else if (cuff_style == 2) {
        // A buckled strap across the instep.
        cairo_new_path(cr);
        rounded_rect(cr, x0 - 2, 26, 12, 3, 1);
        matte_shape(cr, shade(c, -0.4), x0 - 2, 26, x0 + 10, 29, 0.5);
        rivet(cr, x0 + 5, 27.5, 1.2, a.k.trim);
    }
    // The grade shows: a band of trim round the top, then a metal toe cap, then a gem.
    if (a.grade >= 1) {
        cairo_new_path(cr);
        rounded_rect(cr, x0 + 1.5, top + (cuff_style == 1 ? 6 : 0), 11.5, 2.4, 0.8);
        metal_shape(cr, a.k.trim, x0 + 1, top, x0 + 13, top + 3, 0.5);
    }
    if (a.grade >= 2) {
        cairo_new_path(cr);
        cairo_arc(cr, x0 - 9, 34, 3.2, M_PI * 0.5, M_PI * 1.5);
        metal_shape(cr, a.k.metal, x0 - 12, 30, x0 - 7, 38, 0.6);
    }
    if (a.grade >= 3) gem(cr, x0 + 7, top + 3, 1.6, a.k.gem);
}

Rgb boot_leather(const Art& a, int digit) {
    static constexpr Rgb kBoots[] = {hex(0x3A2418), hex(0x1E1A18), hex(0x6A3A1E)};
    if (a.set >= 0) return shade(a.k.cloth, -0.1);
    return digit == 0 ? a.k.leather : kBoots[(digit - 1) % 3];
}

}  // namespace

void lapti(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb bast = hex(0xC8A868);
    pair([&](double x0) {
        // A low shoe woven of bast in a lattice, and the ties wound up round the shin.
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + 11, 26);
        cairo_line_to(cr, x0 + 12, 37);
        cairo_line_to(cr, x0 - 9, 37);
        cairo_curve_to(cr, x0 - 13, 37, x0 - 13, 30, x0 - 9, 28);
        cairo_curve_to(cr, x0 - 3, 25, x0 + 4, 25, x0 + 11, 26);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        matte_shape(cr, bast, x0 - 13, 25, x0 + 12, 37, 0);
        for (double x = x0 - 24; x < x0 + 14; x += 3) {
            cairo_move_to(cr, x, 24);
            cairo_line_to(cr, x + 13, 38);
            cairo_move_to(cr, x + 13, 24);
            cairo_line_to(cr, x, 38);
        }
        set(cr, shade(bast, -0.45));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
        stroke(cr, shade(bast, -0.7), 0.9);
        cairo_new_path(cr);
        // The white foot cloth and the ties crossing it.
        cairo_new_path(cr);
        rounded_rect(cr, x0 + 1, 4, 10, 23, 3);
        matte_shape(cr, hex(0xE8E0D0), x0 + 1, 4, x0 + 11, 27, 0.7);
        for (double y = 7; y < 26; y += 5) {
            cairo_move_to(cr, x0 + 1, y);
            cairo_line_to(cr, x0 + 11, y + 3);
        }
        set(cr, hex(0x7A5A30));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
}

void sandals(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb c = a.k.leather;
    pair([&](double x0) {
        cairo_new_path(cr);
        rounded_rect(cr, x0 - 13, 34, 27, 4, 2);
        matte_shape(cr, shade(c, -0.3), x0 - 13, 34, x0 + 14, 38, 0.7);
        // Straps over the foot and criss-crossing up the ankle.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, x0 - 10 + i * 6, 34);
            cairo_curve_to(cr, x0 - 8 + i * 6, 28, x0 - 2 + i * 6, 27, x0 + 2 + i * 4, 30);
        }
        for (double y = 12; y < 30; y += 5) {
            cairo_move_to(cr, x0 + 2, y);
            cairo_line_to(cr, x0 + 12, y + 4);
            cairo_move_to(cr, x0 + 12, y);
            cairo_line_to(cr, x0 + 2, y + 4);
        }
        set(cr, c);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        rivet(cr, x0 - 4, 29, 1.2, a.k.trim);
    });
}

void shoes(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const Rgb c = boot_leather(a, d.take(3));
    // Low shoes with a buckle; a mage's slippers curl up at the toe.
    const bool slippers = has_word(a.it, "туфл");
    pair([&](double x0) {
        foot_path(cr, x0, 24, slippers ? 5 : 0);
        matte_shape(cr, slippers ? a.k.cloth : c, x0 - 14, 22, x0 + 13, 37, 0.9);
        sole(cr, x0, shade(c, -0.7), slippers ? 5 : 0);
        if (slippers) {
            cairo_new_path(cr);
            cairo_arc(cr, x0 - 13, 26, 1.8, 0, 2 * M_PI);
            fill_flat(cr, a.k.trim.mid);
            cairo_new_path(cr);
        } else {
            cairo_new_path(cr);
            rounded_rect(cr, x0 - 2, 25, 6, 5, 1);
            metal_shape(cr, a.k.trim, x0 - 2, 25, x0 + 4, 30, 0.6);
        }
        if (a.grade >= 2) gem(cr, x0 - 6, 29, 1.6, a.k.gem);
    });
}

void boots(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int cuff = d.take(3);
    const Rgb c = boot_leather(a, d.take(4));
    const int laces = d.take(2);
    pair([&](double x0) {
        boot(a, x0, 4 + (cuff == 2) * 3, c, cuff);
        if (!laces) return;
        // Laces up the front of the shaft.
        for (double y = 10; y < 26; y += 3.5) {
            cairo_move_to(cr, x0 + 1, y);
            cairo_line_to(cr, x0 + 5, y + 2);
        }
        set(cr, hex(0xE8D8B0));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    });
    element_marks(a.cr, a.k.theme, 30, 8, 26, 20, a.grade >= 2 ? 2 : 0);
}

void jackboots(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb c = boot_leather(a, a.variant % 4);
    pair([&](double x0) {
        boot(a, x0, 9, c, 0);
        // The wide bucket top flaring over the knee.
        cairo_new_path(cr);
        poly(cr, {x0 - 1, 9, x0 + 15, 9, x0 + 17, 1, x0 - 4, 1});
        matte_shape(cr, shade(c, 0.12), x0 - 4, 1, x0 + 17, 9, 0.8);
        cairo_new_path(cr);
        rounded_rect(cr, x0 + 9, 31, 5, 6.5, 1);
        fill_flat(cr, shade(c, -0.6));
        cairo_new_path(cr);
    });
}

void armoured_boots(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    pair([&](double x0) {
        // Sabatons of lames over the foot and a greave up the shin.
        foot_path(cr, x0, 3, 0);
        metal_shape(cr, m, x0 - 13, 3, x0 + 13, 37, 1);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, x0 - 10 + i * 3.5, 29 + i * 0.5);
            cairo_line_to(cr, x0 - 9 + i * 3.5, 37);
        }
        set(cr, m.line, 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_new_path(cr);
        ellipse(cr, x0 + 7, 12, 4.5, 3.5);
        metal_shape(cr, m, x0 + 2, 8, x0 + 12, 16, 0.7);
        cairo_move_to(cr, x0 + 7, 16);
        cairo_line_to(cr, x0 + 7, 26);
        set(cr, m.hi);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        if (a.grade >= 3) gem(cr, x0 + 7, 12, 1.8, a.k.gem);
    });
}

}  // namespace picgen::art
