// Arms and hands, 60 x 40, drawn as a pair: bracers for the forearms (laced leather, splinted,
// then shaped plate with a ridge and a flared elbow), gloves, mittens, gauntlets of jointed
// plates, gloves with wide cuffs, and a bracelet.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

// The outline of a forearm guard standing at (0, 0), elbow up, wrist down, tilted by the
// caller: wide at the elbow with a flare, narrow at the wrist, a little bowed.
void bracer_path(cairo_t* cr, double flare) {
    cairo_new_path(cr);
    cairo_move_to(cr, -8 - flare, -15);
    cairo_curve_to(cr, -3, -17 - flare, 3, -17 - flare, 8 + flare, -15);
    cairo_curve_to(cr, 8.5, -5, 7, 6, 6, 15);
    cairo_curve_to(cr, 2, 16.5, -2, 16.5, -6, 15);
    cairo_curve_to(cr, -7, 6, -8.5, -5, -8 - flare, -15);
    cairo_close_path(cr);
}

// Laces crossing the inner side of a leather bracer.
void bracer_laces(cairo_t* cr, Rgb c) {
    for (double y = -12; y < 12; y += 4) {
        cairo_move_to(cr, -3, y);
        cairo_line_to(cr, 3, y + 3);
        cairo_move_to(cr, 3, y);
        cairo_line_to(cr, -3, y + 3);
    }
    set(cr, c);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void one_bracer(const Art& a, double cx, double tilt, int style, int straps) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    cairo_translate(cr, cx, 20);
    cairo_rotate(cr, tilt);
    const Metal& m = a.k.metal;
    bracer_path(cr, style >= 2 ? 2.5 : 0.5);
    if (style == 0) {
        matte_shape(cr, a.k.leather, -9, -16, 9, 16, 0.9);
        bracer_laces(cr, hex(0xE8D8B0));
    } else if (style == 1) {
        // Leather with splints of metal riveted along it.
        matte_shape(cr, shade(a.k.leather, -0.15), -9, -16, 9, 16, 0.9);
        for (double x : {-4.5, 0.0, 4.5}) {
            cairo_new_path(cr);
            rounded_rect(cr, x - 1.5, -13, 3, 25, 1.2);
            metal_shape(cr, m, x - 1.5, 0, x + 1.5, 0, 0.5);
            rivet(cr, x, -10, 0.8, a.k.trim);
            rivet(cr, x, 9, 0.8, a.k.trim);
        }
    } else {
        // Shaped plate with a raised ridge and a rolled elbow edge.
        metal_shape(cr, m, -9, -16, 9, 16, 1);
        cairo_move_to(cr, 0.5, -15);
        cairo_curve_to(cr, 1, -5, 0.5, 5, 0, 15);
        set(cr, m.hi);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, -10, -14);
        cairo_curve_to(cr, -3, -17, 3, -17, 10, -14);
        set(cr, a.k.trim.mid);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        if (style >= 3) runes(cr, -5, 5, 4, a.k.trim.hi, 3);
    }
    // Buckled straps round the arm: none, one at the wrist, or two.
    for (int i = 0; i < straps; ++i) {
        double y = 10 - i * 14;
        cairo_new_path(cr);
        rounded_rect(cr, -8.5, y - 1.6, 17, 3.2, 1);
        matte_shape(cr, shade(a.k.leather, -0.4), -8.5, y - 2, 8.5, y + 2, 0.6);
        rivet(cr, 4, y, 1.2, a.k.trim);
    }
    if (a.grade >= 3) gem(cr, 0, -4, 2.4, a.k.gem);
    element_marks(cr, a.k.theme, 0, -12, 12, 8, a.grade >= 2 ? 2 : 0);
    cairo_restore(cr);
}

// A glove standing at cx, fingers up, the thumb toward the middle of the picture (`side`).
void glove(const Art& a, double cx, double side, Rgb base, Rgb line, bool plates, double cuff) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, side, 1);
    auto part = [&](double x0, double x1) {
        fill_linear(cr, x0, 0, x1, 0,
                    {{0, shade(base, 0.35)}, {0.5, base}, {1, shade(base, -0.5)}});
        stroke(cr, line, 0.8);
        cairo_new_path(cr);
    };
    for (int i = 0; i < 4; ++i) {
        double x = -6 + i * 3.6, top = 3 + std::abs(i - 1.3) * 1.6;
        cairo_new_path(cr);
        rounded_rect(cr, x - 1.7, top, 3.4, 16, 1.7);
        part(x - 1.7, x + 1.7);
        if (plates)
            for (double y = top + 4; y < top + 14; y += 4) {
                cairo_move_to(cr, x - 1.7, y);
                cairo_line_to(cr, x + 1.7, y);
                set(cr, line, 0.8);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
    }
    cairo_save(cr);
    cairo_translate(cr, 8, 20);
    cairo_rotate(cr, 0.7);
    cairo_new_path(cr);
    rounded_rect(cr, -1.8, -8, 3.6, 11, 1.8);
    cairo_restore(cr);
    part(6, 10);
    rounded_rect(cr, -8, 14, 16, 12, 3);
    part(-8, 8);
    // The cuff, wider for gauntlets and for gloves with cuffs.
    cairo_new_path(cr);
    poly(cr, {-8, 25, 8, 25, 8 + cuff, 38, -8 - cuff, 38});
    part(-8 - cuff, 8 + cuff);
    cairo_restore(cr);
}

Rgb glove_leather(const Art& a, int digit) {
    static constexpr Rgb kGloves[] = {hex(0x2A2420), hex(0x6A2A1A), hex(0xD8C8A8)};
    return digit == 0 ? a.k.leather : kGloves[(digit - 1) % 3];
}

}  // namespace

void bracers(const Art& a) {
    Digits d{a.variant};
    // Leather for archers and plain leather, splints for riveted and scaled ones, plate for
    // steel; otherwise the grade decides. The variant gives the straps and the spread.
    int style = std::min(a.grade, 3);
    if (has_word(a.it, "кожан") || has_word(a.it, "лучник")) style = 0;
    if (has_word(a.it, "клепан") || has_word(a.it, "чешуй")) style = 1;
    if (has_word(a.it, "стальн")) style = 2;
    const int straps = d.take(3);
    const double tilt = 0.12 + 0.12 * d.take(2);
    one_bracer(a, 18, -tilt, style, straps);
    one_bracer(a, 42, tilt, style, straps);
}

void gloves(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const Rgb c = a.set >= 0 ? a.k.cloth : glove_leather(a, d.take(4));
    const Rgb line = shade(c, -0.75);
    const int cuff = d.take(3), studs = d.take(2);
    glove(a, 17, -1, c, line, false, cuff == 1 ? 4 : 1);
    glove(a, 43, 1, c, line, false, cuff == 1 ? 4 : 1);
    for (double x : {17.0, 43.0}) {
        if (cuff == 2) {
            // A strap with a buckle round the wrist.
            cairo_new_path(cr);
            rounded_rect(cr, x - 9, 28, 18, 3.5, 1);
            matte_shape(cr, shade(c, -0.45), x - 9, 28, x + 9, 31.5, 0.6);
            rivet(cr, x, 29.8, 1.3, a.k.trim);
        } else if (cuff == 1) {
            for (double fx = x - 9; fx < x + 10; fx += 2.4) {
                cairo_move_to(cr, fx, 37);
                cairo_line_to(cr, fx - 0.6, 40);
            }
            set(cr, line);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        // A trimmed cuff from the fitted grade, knuckles of metal from the fine one, studs by
        // the variant.
        if (a.grade >= 1) {
            cairo_move_to(cr, x - 9, 37);
            cairo_line_to(cr, x + 9, 37);
            set(cr, a.k.trim.mid);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        if (a.grade >= 2) {
            cairo_new_path(cr);
            rounded_rect(cr, x - 8, 13, 16, 4, 1.5);
            metal_shape(cr, a.k.metal, x - 8, 13, x + 8, 17, 0.6);
        }
        if (studs)
            for (int i = 0; i < 4; ++i) rivet(cr, x - 5.4 + i * 3.6, 22, 0.9, a.k.trim);
        if (a.grade >= 3) gem(cr, x, 33, 1.8, a.k.gem);
    }
}

void mittens(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb c = a.variant % 2 ? hex(0x8A6A4A) : hex(0xB0A080);
    for (double s : {-1.0, 1.0}) {
        const double cx = 30 + s * 13;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 8, 28);
        cairo_curve_to(cr, cx - 9, 10, cx - 6, 3, cx, 3);
        cairo_curve_to(cr, cx + 6, 3, cx + 9, 10, cx + 8, 28);
        cairo_close_path(cr);
        matte_shape(cr, c, cx - 9, 3, cx + 9, 28, 0.9);
        cairo_new_path(cr);
        ellipse(cr, cx - s * 9, 19, 3, 6);
        matte_shape(cr, c, cx - 12, 13, cx - 6, 25, 0.8);
        cairo_new_path(cr);
        rounded_rect(cr, cx - 9, 27, 18, 10, 3);
        matte_shape(cr, hex(0xE8E0D0), cx - 9, 27, cx + 9, 37, 0.8);
    }
}

void gauntlets(const Art& a) {
    const Metal& m = a.k.metal;
    glove(a, 17, -1, m.mid, m.line, true, 4 + a.grade * 0.4);
    glove(a, 43, 1, m.mid, m.line, true, 4 + a.grade * 0.4);
    for (double x : {17.0, 43.0}) {
        for (int i = 0; i < 4; ++i) rivet(a.cr, x - 5.4 + i * 3.6, 15, 0.9, a.k.trim);
        if (a.grade >= 3) gem(a.cr, x, 31, 2, a.k.gem);
    }
}

void cuffed_gloves(const Art& a) {
    const Rgb c = glove_leather(a, a.variant % 4);
    glove(a, 17, -1, c, shade(c, -0.75), false, 7);
    glove(a, 43, 1, c, shade(c, -0.75), false, 7);
    for (double x : {17.0, 43.0}) rivet(a.cr, x, 33, 1.4, a.k.trim);
}

void bracelet(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const bool woven = has_word(a.it, "плетен") || has_word(a.it, "змеин");
    const Metal& m = a.grade >= 2 ? a.k.trim : a.k.metal;
    // A bangle seen at a slant, woven or of metal, its stones along the front.
    cairo_new_path(cr);
    ellipse(cr, 30, 21, 20, 11);
    if (woven) {
        set(cr, shade(a.k.leather, -0.5));
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        set(cr, a.k.leather);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        for (int i = 0; i < 18; ++i) {
            double t = i * 2 * M_PI / 18;
            cairo_move_to(cr, 30 + 18 * std::cos(t), 21 + 9.5 * std::sin(t));
            cairo_line_to(cr, 30 + 22 * std::cos(t + 0.15), 21 + 12.5 * std::sin(t + 0.15));
        }
        set(cr, shade(a.k.leather, 0.4));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    } else {
        set(cr, m.line);
        cairo_set_line_width(cr, 5.5 + d.take(2));
        cairo_stroke_preserve(cr);
        set(cr, m.mid);
        cairo_set_line_width(cr, 3.8 + d.take(2));
        cairo_stroke_preserve(cr);
        set(cr, m.hi);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    const int stones = 1 + a.grade;
    for (int i = 0; i < stones; ++i) {
        double t = M_PI / 2 + (i - (stones - 1) / 2.0) * 0.45;
        gem(cr, 30 + 20 * std::cos(t), 21 + 11 * std::sin(t), i == stones / 2 ? 2.8 : 1.9, a.k.gem);
    }
}

}  // namespace picgen::art
