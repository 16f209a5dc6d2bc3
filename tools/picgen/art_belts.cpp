// Belts, 60 x 40, lying across the picture: rope, a cloth sash, leather with a buckle, a
// baldric, chain and leather with metal plaques. The grade adds studs, a pouch, a richer buckle
// and a gem.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

// The band of a belt: a gentle arc from the left edge to the right, `thick` tall.
void band_path(cairo_t* cr, double y, double thick) {
    cairo_new_path(cr);
    cairo_move_to(cr, 2, y);
    cairo_curve_to(cr, 20, y + 5, 40, y + 5, 58, y);
    cairo_line_to(cr, 58, y + thick);
    cairo_curve_to(cr, 40, y + thick + 5, 20, y + thick + 5, 2, y + thick);
    cairo_close_path(cr);
}

// A buckle at (cx, cy): a frame with a tongue, square or round by `round`; gilded with a gem at
// the higher grades.
void buckle(const Art& a, double cx, double cy, double size, int shape) {
    const bool round = shape == 1;
    cairo_t* cr = a.cr;
    const Metal& m = a.grade >= 2 ? a.k.trim : a.k.metal;
    cairo_new_path(cr);
    if (round)
        ellipse(cr, cx, cy, size, size * 0.9);
    else
        rounded_rect(cr, cx - size, cy - size * 0.9, size * 2, size * 1.8, size * 0.3);
    set(cr, m.line);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    set(cr, m.mid);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke_preserve(cr);
    set(cr, m.hi);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - size + 1, cy);
    cairo_line_to(cr, cx + size * 0.4, cy);
    if (shape == 2) {
        // A double buckle: two tongues and a bar.
        cairo_move_to(cr, cx - size + 1, cy - size * 0.45);
        cairo_line_to(cr, cx + size * 0.4, cy - size * 0.45);
        cairo_move_to(cr, cx, cy - size * 0.9);
        cairo_line_to(cr, cx, cy + size * 0.9);
    }
    set(cr, m.line);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    if (a.grade >= 3) gem(cr, cx, cy - size * 0.9, 1.8, a.k.gem);
}

// A pouch hanging from the belt.
void pouch(const Art& a, double x, double y) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 6, y);
    cairo_line_to(cr, x + 6, y);
    cairo_curve_to(cr, x + 7, y + 8, x + 5, y + 12, x, y + 12);
    cairo_curve_to(cr, x - 5, y + 12, x - 7, y + 8, x - 6, y);
    cairo_close_path(cr);
    matte_shape(cr, shade(a.k.leather, 0.1), x - 6, y, x + 6, y + 12, 0.8);
    cairo_new_path(cr);
    poly(cr, {x - 6.5, y - 0.5, x + 6.5, y - 0.5, x, y + 5});
    matte_shape(cr, shade(a.k.leather, -0.15), x - 6, y, x + 6, y + 5, 0.7);
    rivet(cr, x, y + 4, 1.2, a.k.trim);
}

void leather_band(const Art& a, double y, double thick, Rgb c) {
    cairo_t* cr = a.cr;
    band_path(cr, y, thick);
    matte_shape(cr, c, 0, y, 0, y + thick + 5, 0.9);
    cairo_move_to(cr, 2, y + 1.5);
    cairo_curve_to(cr, 20, y + 6.5, 40, y + 6.5, 58, y + 1.5);
    cairo_move_to(cr, 2, y + thick - 1.5);
    cairo_curve_to(cr, 20, y + thick + 3.5, 40, y + thick + 3.5, 58, y + thick - 1.5);
    stitch(cr, shade(c, 0.45), 0.6, 1.4);
    cairo_new_path(cr);
}

}  // namespace

void rope_belt(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb c = hex(0xC8A868);
    // A twisted cord tied in a knot, the two ends hanging with tassels.
    band_path(cr, 14, 5);
    matte_shape(cr, c, 0, 14, 0, 24, 0.8);
    for (double x = 3; x < 58; x += 3) {
        double y = 14 + 5 * (1 - std::pow((x - 30) / 28, 2)) * 0.75;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 2.2, y + 5);
    }
    set(cr, shade(c, -0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    ellipse(cr, 30, 20, 4.5, 4);
    matte_shape(cr, c, 26, 16, 34, 24, 0.8);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 30 + s * 2, 23);
        cairo_curve_to(cr, 30 + s * 4, 28, 30 + s * 3, 32, 30 + s * 5, 36);
        set(cr, shade(c, -0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void sash(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb c = a.k.theme != Theme::None ? shade(theme_colour(a.k.theme), -0.3) : a.k.cloth;
    band_path(cr, 11, 11);
    matte_shape(cr, c, 0, 11, 0, 26, 0.9);
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, 2, 11 + i * 3.6);
        cairo_curve_to(cr, 20, 16 + i * 3.6, 40, 16 + i * 3.6, 58, 11 + i * 3.6);
    }
    set(cr, shade(c, -0.4), 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // The knot and the hanging ends with a fringe; stars for a stargazer's sash.
    cairo_new_path(cr);
    poly(cr, {40, 22, 46, 22, 48, 38, 42, 37});
    poly(cr, {44, 22, 50, 21, 55, 36, 49, 37});
    matte_shape(cr, shade(c, -0.1), 40, 22, 55, 38, 0.8);
    for (int i = 0; i < 2 + a.grade; ++i) {
        star(cr, 12 + i * 7, 19, 1.8, 0.7, 5);
        fill_flat(cr, a.k.trim.hi);
        cairo_new_path(cr);
    }
}

// A sheathed knife hanging from the belt.
void knife_sheath(const Art& a, double x, double y) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    poly(cr, {x - 2.5, y, x + 2.5, y, x + 1.5, y + 14, x, y + 16, x - 1.5, y + 14});
    matte_shape(cr, shade(a.k.leather, -0.35), x - 2.5, y, x + 2.5, y + 16, 0.7);
    cairo_new_path(cr);
    rounded_rect(cr, x - 1.6, y - 6, 3.2, 6, 1);
    matte_shape(cr, a.k.wood, x - 1.6, y - 6, x + 1.6, y, 0.6);
}

void leather_belt(const Art& a) {
    Digits d{a.variant};
    static constexpr Rgb kBelts[] = {hex(0x7A4A24), hex(0x2A1E18), hex(0xA87040)};
    const int hangs = d.take(3);
    const Rgb c = a.set >= 0 ? shade(a.k.cloth, -0.2) : kBelts[d.take(3)];
    const int buckle_shape = d.take(3);
    leather_band(a, 13, 9, c);
    cairo_t* cr = a.cr;
    // Holes near the tongue's end, studs by the grade, a pouch or a knife by the variant.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 44 + i * 4, 21.4 - i * 0.4, 0.9, 0, 2 * M_PI);
        fill_flat(cr, shade(c, -0.7));
    }
    cairo_new_path(cr);
    for (int i = 0; i < a.grade * 2; ++i)
        rivet(cr, 8 + i * 3.6, 18.5 + std::sin(i * 0.35) * 1.5, 1, a.k.trim);
    if (hangs >= 1) pouch(a, 14, 24);
    if (hangs == 2) knife_sheath(a, 46, 24);
    buckle(a, 30, 19.5, 5, buckle_shape);
    // A metal tip on the belt's end from the fitted grade.
    if (a.grade >= 1) {
        cairo_new_path(cr);
        rounded_rect(cr, 52, 13.5, 6, 9, 1.5);
        metal_shape(cr, a.k.trim, 52, 13, 58, 23, 0.6);
    }
}

void baldric(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb c = a.k.leather;
    leather_band(a, 20, 7, c);
    // The shoulder strap rising from the belt, with a frog for the sword.
    cairo_new_path(cr);
    poly(cr, {14, 22, 22, 22, 50, 1, 42, 1});
    matte_shape(cr, shade(c, 0.1), 14, 1, 50, 22, 0.8);
    cairo_new_path(cr);
    rounded_rect(cr, 40, 26, 8, 11, 2);
    matte_shape(cr, shade(c, -0.2), 40, 26, 48, 37, 0.8);
    buckle(a, 30, 24.5, 4.2, 0);
    buckle(a, 33, 11, 3.2, 1);
}

void chain_belt(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    // Two rows of links, a clasp in the middle, a pendant of the grade.
    for (int row = 0; row < 2; ++row)
        for (double x = 3; x < 58; x += 4) {
            double y = 16 + row * 4 + 5 * (1 - std::pow((x - 30) / 28, 2)) * 0.75;
            cairo_new_path(cr);
            ellipse(cr, x + row * 2, y, 2.4, 1.6);
            stroke(cr, m.line, 1.8);
            stroke(cr, m.hi, 0.7);
        }
    cairo_new_path(cr);
    rounded_rect(cr, 25, 16, 10, 9, 2);
    metal_shape(cr, a.k.trim, 25, 16, 35, 25, 0.8);
    if (a.grade >= 2) gem(cr, 30, 20.5, 2, a.k.gem);
}

void plated_belt(const Art& a) {
    Digits d{a.variant};
    const Rgb c = shade(a.k.leather, -0.25);
    leather_band(a, 12, 11, c);
    cairo_t* cr = a.cr;
    // Metal plaques along the band, round, square or diamond by the variant, more of them by
    // the grade; a buckle of one of three shapes; a pouch or a knife.
    const int plaque = d.take(3), buckle_shape = d.take(3), hangs = d.take(3);
    const int n = 3 + a.grade;
    for (int i = 0; i < n; ++i) {
        double x = 6 + i * (48.0 / std::max(1, n - 1));
        if (std::abs(x - 30) < 8) continue;
        double y = 17.5 + 5 * (1 - std::pow((x - 30) / 28, 2)) * 0.75;
        cairo_new_path(cr);
        if (plaque == 1)
            cairo_arc(cr, x, y, 3.4, 0, 2 * M_PI);
        else if (plaque == 2)
            poly(cr, {x, y - 4.5, x + 3.5, y, x, y + 4.5, x - 3.5, y});
        else
            rounded_rect(cr, x - 3, y - 4, 6, 8, 1);
        metal_shape(cr, a.k.metal, x - 3, y - 4, x + 3, y + 4, 0.7);
        if (a.grade >= 3) gem(cr, x, y, 1.2, a.k.gem);
    }
    if (hangs == 1) pouch(a, 12, 27);
    if (hangs == 2) knife_sheath(a, 48, 27);
    buckle(a, 30, 21, 6, buckle_shape);
}

}  // namespace picgen::art
