// Cloth worn on the body, 60 x 80, seen from the front: shirts, doublets, caftans, quilted
// jackets, robes, mantles and a kimono. Cloth is drawn soft: pale or coloured weave, folds,
// sleeves with cuffs, a laced or buttoned front; nothing in it shines like metal, so a shirt is
// never taken for plate. The grade adds embroidery, braid, buttons of brass and gold, gems.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

constexpr Metal kBrassButtons = {hex(0xFFF0B0), hex(0xC8A040), hex(0x6A4A10), hex(0x3A2808)};

// Linen of the plain shirts, by the variant: bleached, natural, grey.
constexpr Rgb kLinens[] = {hex(0xF0EADA), hex(0xD8CCAE), hex(0xC8C8C0)};

// The colour of a garment: plain linen for the humble ones, the cloth colour later; a set's or
// a named element's colour always.
Rgb garment_colour(const Art& a, int digit, bool linen) {
    if (a.set >= 0) return a.k.cloth;
    if (a.k.theme != Theme::None && a.grade >= 2) return shade(theme_colour(a.k.theme), -0.35);
    if (linen && a.grade <= 1) return kLinens[digit % 3];
    return a.k.cloth;
}

// Soft folds running down from the chest.
void folds(cairo_t* cr, Rgb c, double top, double bottom, int count) {
    for (int i = 0; i < count; ++i) {
        double x = 30 + (i - (count - 1) / 2.0) * 7;
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x - 1, (top * 2 + bottom) / 3, x + 1.5, (top + bottom * 2) / 3, x + 0.5,
                       bottom);
    }
    set(cr, shade(c, -0.35), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// A band of embroidery along a line: little diamonds in the trim's or the element's colour.
void embroidery(const Art& a, double x0, double y0, double x1, double y1, int count) {
    cairo_t* cr = a.cr;
    Rgb c = a.k.theme != Theme::None ? theme_colour(a.k.theme) : hex(0xC02020);
    if (a.grade >= 3) c = a.k.trim.mid;
    for (int i = 0; i < count; ++i) {
        double t = (i + 0.5) / count, x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        poly(cr, {x, y - 1.3, x + 1.3, y, x, y + 1.3, x - 1.3, y});
    }
    fill_flat(cr, c);
    cairo_new_path(cr);
}

void buttons(const Art& a, double x, double y0, double y1, int count) {
    for (int i = 0; i < count; ++i)
        rivet(a.cr, x, y0 + (y1 - y0) * i / std::max(1, count - 1), 1.3, a.k.trim);
}

// Laces crossing an open collar slit from y0 to y1.
void laces(cairo_t* cr, double y0, double y1, Rgb c) {
    cairo_move_to(cr, 30, y0);
    cairo_line_to(cr, 30, y1);
    set(cr, shade(c, -0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double y = y0 + 2; y < y1; y += 3.5) {
        cairo_move_to(cr, 28, y);
        cairo_line_to(cr, 32, y + 2);
        cairo_move_to(cr, 32, y);
        cairo_line_to(cr, 28, y + 2);
    }
    set(cr, hex(0x5A3A1A));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// The sleeves' cuffs: a band of darker cloth at each sleeve's end.
void cuffs(const Art& a, const Cut& cut, Rgb c) {
    cairo_t* cr = a.cr;
    if (cut.sleeve <= 0) return;
    for (double s : {-1.0, 1.0}) {
        double x = 30 + s * (cut.shoulder + cut.sleeve_out), y = 10 + cut.sleeve;
        cairo_new_path(cr);
        poly(cr, {x - s * 0.5, y - 3.5, x - s * cut.cuff, y - 3.5 + cut.cuff * 0.3,
                  x - s * cut.cuff, y + 0.5 + cut.cuff * 0.3, x, y + 0.5});
        matte_shape(cr, shade(c, -0.25), x - cut.cuff, y - 4, x, y + 1, 0.7);
        if (a.grade >= 1) embroidery(a, x, y - 1.5, x - s * cut.cuff, y - 1.5 + cut.cuff * 0.3, 3);
    }
}

}  // namespace

void garment_path(cairo_t* cr, const Cut& c) {
    const double cx = 30, sh = c.shoulder;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 6, 4);
    cairo_curve_to(cr, cx - 3, 7, cx + 3, 7, cx + 6, 4);
    cairo_line_to(cr, cx + sh, 9);
    if (c.sleeve > 0) {
        cairo_line_to(cr, cx + sh + c.sleeve_out, 9 + c.sleeve);
        cairo_line_to(cr, cx + sh + c.sleeve_out - c.cuff, 11 + c.sleeve + c.cuff * 0.3);
        cairo_line_to(cr, cx + sh - 2, 24);
    } else {
        cairo_curve_to(cr, cx + sh + 1, 14, cx + sh - 1, 20, cx + sh - 3, 24);
    }
    cairo_curve_to(cr, cx + c.waist, 36, cx + c.waist, 44, cx + c.waist, 48);
    cairo_curve_to(cr, cx + c.waist + c.flare * 0.4, 56, cx + c.hem_half, c.hem - 6,
                   cx + c.hem_half, c.hem);
    cairo_curve_to(cr, cx + 8, c.hem + 1.5, cx - 8, c.hem + 1.5, cx - c.hem_half, c.hem);
    cairo_curve_to(cr, cx - c.hem_half, c.hem - 6, cx - c.waist - c.flare * 0.4, 56, cx - c.waist,
                   48);
    cairo_curve_to(cr, cx - c.waist, 44, cx - c.waist, 36, cx - sh + 2, 24);
    if (c.sleeve > 0) {
        cairo_line_to(cr, cx - sh - c.sleeve_out + c.cuff, 11 + c.sleeve + c.cuff * 0.3);
        cairo_line_to(cr, cx - sh - c.sleeve_out, 9 + c.sleeve);
    } else {
        cairo_curve_to(cr, cx - sh + 1, 20, cx - sh - 1, 14, cx - sh, 9);
    }
    cairo_line_to(cr, cx - sh, 9);
    cairo_close_path(cr);
}

void cloth_garment(const Art& a, const Cut& cut, Rgb c) {
    cairo_t* cr = a.cr;
    garment_path(cr, cut);
    fill_linear(cr, 4, 0, 56, 0,
                {{0, shade(c, -0.3)}, {0.3, shade(c, 0.18)}, {0.55, c}, {1, shade(c, -0.45)}});
    stroke(cr, shade(c, -0.65), 1);
    cairo_new_path(cr);
    cairo_save(cr);
    garment_path(cr, cut);
    cairo_clip(cr);
    folds(cr, c, 26, cut.hem, 3);
    cairo_restore(cr);
    cuffs(a, cut, c);
}

void shirt(const Art& a) {
    Digits d{a.variant};
    const int collar = d.take(3), sleeves = d.take(2);
    const Cut cut{17, 14, 64.0 - sleeves * 3, 16, sleeves ? 22.0 : 30.0, 7, 7, 2};
    const Rgb c = garment_colour(a, d.take(3), true);
    cloth_garment(a, cut, c);
    cairo_t* cr = a.cr;
    // The collar: a laced slit, a slit at the side with buttons, or a round neck with a band;
    // embroidery from the fitted grade, a web of silver threads on spider silk, runes on a
    // charmed shirt.
    if (collar == 0) {
        laces(cr, 6, 20, c);
    } else if (collar == 1) {
        cairo_move_to(cr, 34, 6);
        cairo_line_to(cr, 34, 22);
        set(cr, shade(c, -0.55));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) rivet(cr, 35.5, 8 + i * 4, 1, a.k.trim);
    } else {
        cairo_move_to(cr, 23, 5);
        cairo_curve_to(cr, 26, 11, 34, 11, 37, 5);
        set(cr, shade(c, -0.4));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    if (a.grade >= 1) {
        embroidery(a, 24, 5.5, 36, 5.5, 5);
        embroidery(a, 15, 62, 45, 62, 9);
    }
    if (has_word(a.it, "паучь"))
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, 30, 36, 5 + i * 5, M_PI * 0.15, M_PI * 0.85);
            set(cr, hex(0xE8ECF4), 0.9);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
    if (has_word(a.it, "заговор")) runes(cr, 19, 41, 40, hex(0x4080FF), 6);
    if (has_word(a.it, "шелк")) sparkle(cr, 22, 30, 3);
}

void doublet(const Art& a) {
    Digits d{a.variant};
    const int ruff = d.take(2);
    const Cut cut{18, 13, 58, 15, 30, 8, 6, 1};
    const Rgb c = garment_colour(a, d.take(3), false);
    cloth_garment(a, cut, c);
    cairo_t* cr = a.cr;
    // A white ruff at the neck, or a plain standing collar.
    cairo_new_path(cr);
    if (ruff) {
        for (int i = 0; i < 7; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 22 + i * 2.7, 5, 2, 0, 2 * M_PI);
        }
        matte_shape(cr, hex(0xF4F4F0), 19, 3, 41, 7, 0.5);
    } else {
        rounded_rect(cr, 24, 2, 12, 5, 2);
        matte_shape(cr, shade(c, -0.25), 24, 2, 36, 7, 0.6);
    }
    // Padded shoulder rolls, a row of buttons, slashes of a second colour on the chest.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, 30 + s * 17, 11, 5, 3.5);
        matte_shape(cr, shade(c, 0.1), 30 + s * 17 - 5, 8, 30 + s * 17 + 5, 15, 0.7);
    }
    cairo_move_to(cr, 30, 6);
    cairo_line_to(cr, 30, 58);
    set(cr, shade(c, -0.6));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    buttons(a, 31.6, 10, 54, 6 + a.grade);
    if (d.take(2) || a.grade >= 2)
        for (double x : {22.0, 38.0}) {
            cairo_new_path(cr);
            ellipse(cr, x, 30, 1.6, 8);
            fill_flat(cr, a.k.gem);
            cairo_new_path(cr);
        }
    if (a.grade >= 2) embroidery(a, 14, 56, 46, 56, 10);
}

void caftan(const Art& a) {
    Digits d{a.variant};
    const Cut cut{17, 14, 76, 19, 32, 7, 7, 4};
    const Rgb c = garment_colour(a, d.take(3), false);
    cloth_garment(a, cut, c);
    cairo_t* cr = a.cr;
    // A standing collar, braid frogging across the chest, the front edge trimmed.
    cairo_new_path(cr);
    rounded_rect(cr, 23, 2, 14, 5, 2);
    matte_shape(cr, shade(c, -0.2), 23, 2, 37, 7, 0.7);
    for (int i = 0; i < 4 + a.grade / 2; ++i) {
        double y = 14 + i * 6;
        cairo_move_to(cr, 23, y);
        cairo_line_to(cr, 37, y);
    }
    set(cr, a.k.trim.mid);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, 30, 7);
    cairo_line_to(cr, 30, 77);
    set(cr, shade(c, -0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void gambeson(const Art& a) {
    Digits d{a.variant};
    const Cut cut{18, 15, 66, 17, 30.0 - d.take(2) * 10, 7, 7, 1};
    const Rgb c = garment_colour(a, d.take(3), true);
    cloth_garment(a, cut, c);
    cairo_t* cr = a.cr;
    // The quilting: a lattice of stitched lines all over the body.
    cairo_save(cr);
    garment_path(cr, cut);
    cairo_clip(cr);
    for (double x = -40; x < 80; x += 6) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 60, 80);
        if (d.take(2) == 0) continue;
        cairo_move_to(cr, x + 60, 0);
        cairo_line_to(cr, x, 80);
    }
    set(cr, shade(c, -0.45), 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    laces(cr, 6, 16, c);
    // From the fitted grade a leather collar and straps to carry armour over it.
    if (a.grade >= 1) {
        cairo_new_path(cr);
        poly(cr, {22, 3, 30, 9, 38, 3, 40, 6, 30, 13, 20, 6});
        matte_shape(cr, a.k.leather, 20, 3, 40, 13, 0.6);
        for (double x : {21.0, 39.0}) {
            cairo_new_path(cr);
            rounded_rect(cr, x - 1.5, 6, 3, 40, 1);
            matte_shape(cr, a.k.leather, x - 1.5, 6, x + 1.5, 46, 0.5);
        }
    }
}

void robe(const Art& a) {
    Digits d{a.variant};
    const Cut cut{17, 15, 78, 21, 34, 9, 10, 6};
    static constexpr Rgb kRobes[] = {hex(0x7A6448), hex(0x5A5048), hex(0x4A3A2A)};
    const bool hood_up = d.take(2);
    // A cassock is black with buttons down its front; a robe of canvas is pale and patched.
    const bool cassock = has_word(a.it, "ряса"), canvas = has_word(a.it, "холщов");
    Rgb c = a.grade <= 1 && a.set < 0 ? kRobes[d.take(3)] : garment_colour(a, 0, false);
    if (cassock) c = hex(0x2A2428);
    if (canvas) c = hex(0xB8A888);
    cairo_t* cr = a.cr;
    // The hood lies on the shoulders behind the neck, or stands up over an empty crown.
    cairo_new_path(cr);
    if (hood_up) {
        cairo_move_to(cr, 18, 12);
        cairo_curve_to(cr, 17, -2, 43, -2, 42, 12);
        cairo_close_path(cr);
    } else {
        ellipse(cr, 30, 8, 12, 7);
    }
    matte_shape(cr, shade(c, -0.25), 18, 0, 42, 15, 0.8);
    cloth_garment(a, cut, c);
    if (hood_up) {
        cairo_new_path(cr);
        ellipse(cr, 30, 6, 7, 4.5);
        fill_flat(cr, shade(c, -0.7));
        cairo_new_path(cr);
    }
    if (cassock)
        for (int i = 0; i < 8; ++i) rivet(cr, 30, 12 + i * 8, 1.1, kBrassButtons);
    if (canvas) {
        cairo_new_path(cr);
        rounded_rect(cr, 34, 56, 8, 8, 1);
        matte_shape(cr, shade(c, -0.25), 34, 56, 42, 64, 0.6);
        cairo_rectangle(cr, 34, 56, 8, 8);
        stitch(cr, shade(c, -0.6), 0.6, 1.2);
        cairo_new_path(cr);
    }
    // A rope belt with hanging ends.
    cairo_move_to(cr, 15, 47);
    cairo_curve_to(cr, 25, 49, 35, 49, 45, 47);
    cairo_move_to(cr, 33, 48);
    cairo_line_to(cr, 34, 62);
    cairo_move_to(cr, 35, 48);
    cairo_line_to(cr, 37, 60);
    set(cr, hex(0xC8A868));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (a.grade >= 2) embroidery(a, 30, 10, 30, 74, 12);
}

void mantle(const Art& a) {
    Digits d{a.variant};
    const Cut cut{17, 14, 78, 24, 36, 11, 12, 9};
    const Rgb c = garment_colour(a, d.take(3), false);
    cloth_garment(a, cut, c);
    cairo_t* cr = a.cr;
    // Wide trim down the front and round the hem, a high collar, stars of the art.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 30 + s * 3, 6);
        cairo_line_to(cr, 30 + s * 5, 78);
    }
    set(cr, a.k.trim.mid);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    poly(cr, {20, 2, 24, 9, 36, 9, 40, 2, 34, 5, 26, 5});
    matte_shape(cr, shade(c, -0.3), 20, 2, 40, 9, 0.7);
    const int stars = 1 + a.grade + d.take(2);
    for (int i = 0; i < stars; ++i) {
        double x = 18 + std::fmod(i * 13.7, 24), y = 30 + std::fmod(i * 17.3, 40);
        star(cr, x, y, 2.4, 1, 5);
        fill_flat(cr, a.k.theme != Theme::None ? theme_colour(a.k.theme) : hex(0xF0E0A0));
        cairo_new_path(cr);
    }
    if (a.grade >= 3) gem(cr, 30, 10, 2.4, a.k.gem);
}

void kimono(const Art& a) {
    const Cut cut{17, 15, 78, 20, 30, 13, 12, 3};
    const Rgb c = hex(0x2A3A6A);
    cloth_garment(a, cut, c);
    cairo_t* cr = a.cr;
    // The collar crossing left over right, and the wide sash.
    cairo_move_to(cr, 24, 5);
    cairo_line_to(cr, 36, 40);
    cairo_move_to(cr, 36, 5);
    cairo_line_to(cr, 31, 22);
    set(cr, hex(0xE8E0D0));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    rounded_rect(cr, 15, 40, 30, 9, 1.5);
    matte_shape(cr, hex(0xB02828), 15, 40, 45, 49, 0.8);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 20 + i * 9, 64 - i * 6, 2.2, 0, 2 * M_PI);
        fill_flat(cr, hex(0xF0F0F0));
    }
    cairo_new_path(cr);
}

}  // namespace picgen::art
