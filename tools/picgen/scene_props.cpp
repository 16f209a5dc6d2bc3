// The things that stand in front of the buildings: trees, lamps, stalls, signs and landmarks.
#include <cmath>
#include <string>

#include "scene.h"

namespace picgen::scene {

// Draws the single props the scenes are assembled from: plants, street furniture, shop goods, a
// train and an arena, some of them built on others, as tree on palm, easel on frame_picture and
// train on smoke. Shapes are laid down back to front, usually as path, fill, outline, then
// cairo_new_path so that the next shape doesn't inherit the old outline. Several props begin with
// an arc or a rectangle without clearing the path, so callers must leave it empty. Positions are
// scene units with y growing downward, and base is the foot of the object, while x is the centre
// for some props and the left edge for others.
void palm(cairo_t* cr, double x, double base, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 3, base);
    cairo_curve_to(cr, x - 2, base - h * 0.5, x + 6, base - h * 0.8, x + 4, base - h);
    cairo_line_to(cr, x + 8, base - h);
    cairo_curve_to(cr, x + 10, base - h * 0.8, x + 3, base - h * 0.5, x + 4, base);
    cairo_close_path(cr);
    fill_linear(cr, x - 3, 0, x + 8, 0, {{0, hex(0xB08450)}, {1, hex(0x5A3A1A)}});
    stroke(cr, hex(0x3A2410), 0.8);
    cairo_new_path(cr);
    set(cr, hex(0x6A4A24), 0.8);
    cairo_set_line_width(cr, 0.8);
    // Eleven bark rings, from t = 0.1 to 0.9 of the height. The 5 * t * t shift makes them follow
    // the trunk as it leans right.
    for (double t = 0.1; t < 0.95; t += 0.08) {
        double yy = base - h * t, xx = x + 0.5 + 5 * t * t;
        cairo_move_to(cr, xx - 3, yy);
        cairo_line_to(cr, xx + 4, yy - 2);
    }
    cairo_stroke(cr);
    // The crown grows from the middle of the trunk's top edge, which spans x + 4 to x + 8.
    double tx = x + 6, ty = base - h;
    // Negative angles point up, as y grows downward; the last two reach out sideways and low.
    const double angles[] = {-2.8, -2.2, -1.6, -1.0, -0.4, 0.2, 2.5};
    for (double a : angles) {
        // Frond lengths vary between 20 and 32 without random numbers: a = -1.6 gives almost 32.
        double len = 26 + 6 * std::sin(a * 3);
        // Flattening the rise by 0.6 and adding 10 makes the tips droop: for a = -1.6 the tip ends
        // only about 9 above the crown instead of 32.
        double ex = tx + len * std::cos(a), ey = ty + len * std::sin(a) * 0.6 + 10;
        cairo_new_path(cr);
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + len * 0.5 * std::cos(a), ty + len * 0.5 * std::sin(a) - 8, ex,
                       ey - 6, ex, ey);
        // The lower edge returns to 3 below the start, which gives the leaf its thickness at the
        // stem.
        cairo_curve_to(cr, ex - 2, ey - 2, tx + len * 0.4 * std::cos(a),
                       ty + len * 0.4 * std::sin(a) - 2, tx, ty + 3);
        cairo_close_path(cr);
        fill_linear(cr, tx, ty - 10, ex, ey, {{0, hex(0x5AAA3A)}, {1, hex(0x1E5A1E)}});
        stroke(cr, hex(0x143A14), 0.7);
        cairo_new_path(cr);
    }
}

// Gives each city its own kind of tree, so scenes can call this without testing the style.
void tree(cairo_t* cr, const Style& s, double x, double base, double h) {
    if (dz(s)) {
        palm(cr, x, base, h);
        return;
    }
    cairo_rectangle(cr, x - 2.5, base - h * 0.35, 5, h * 0.35);
    fill_linear(cr, x - 2.5, 0, x + 2.5, 0, {{0, hex(0x8A5A30)}, {1, hex(0x3A2410)}});
    cairo_new_path(cr);
    // Sideways offset, height above the foot and radius, all as fractions of h. For h = 100 the
    // first circle is centred 55 up with radius 28, so the foliage starts at 27 and hides the top
    // of the 35-high trunk.
    const double blobs[][3] = {
        {0, 0.55, 0.28}, {-0.18, 0.68, 0.22}, {0.18, 0.7, 0.22}, {0, 0.82, 0.2}};
    for (const auto& b : blobs)
        cairo_new_sub_path(cr), cairo_arc(cr, x + b[0] * h, base - b[1] * h, b[2] * h, 0, 2 * M_PI);
    // One gradient spans all four circles, so they shade as a single crown lit from the upper left
    // rather than as separate balls.
    fill_radial2(cr, x - h * 0.12, base - h * 0.8, 1, x, base - h * 0.65, h * 0.42,
                 {{0, hex(0x8ACC5A)}, {0.5, hex(0x3A8A32)}, {1, hex(0x1A4A1A)}});
    stroke(cr, hex(0x143A14), 0.8);
    cairo_new_path(cr);
}

void cypress(cairo_t* cr, double x, double base, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, base - h);
    // Each side is one curve between the tip and the foot. The second mirrors the first, so
    // changes to the control points must be made in both.
    cairo_curve_to(cr, x + h * 0.16, base - h * 0.7, x + h * 0.14, base - h * 0.1, x, base);
    cairo_curve_to(cr, x - h * 0.14, base - h * 0.1, x - h * 0.16, base - h * 0.7, x, base - h);
    cairo_close_path(cr);
    fill_linear(cr, x - h * 0.15, 0, x + h * 0.15, 0, {{0, hex(0x4A8A3A)}, {1, hex(0x143A18)}});
    stroke(cr, hex(0x0E2A10), 0.8);
    cairo_new_path(cr);
}

// Here h is the height of the post alone. The lantern and its cap add 14, so a lamp of 46 stands
// 60 high.
void lamp(cairo_t* cr, const Style& s, double x, double base, double h) {
    cairo_rectangle(cr, x - 1.5, base - h, 3, h);
    fill_flat(cr, hex(0x2A2A2A));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 4, base - 4, 8, 4);
    fill_flat(cr, hex(0x2A2A2A));
    cairo_new_path(cr);
    // The glow goes down before the lantern so that the glass and its outline stay crisp on top of
    // it.
    cairo_arc(cr, x, base - h - 5, 12, 0, 2 * M_PI);
    fill_radial(cr, x, base - h - 5, 1, 12, {{0, hex(0xFFF0A0), 0.7}, {1, hex(0xFFF0A0), 0}});
    cairo_new_path(cr);
    poly(cr, {x - 5, base - h, x + 5, base - h, x + 4, base - h - 9, x - 4, base - h - 9});
    fill_linear(cr, 0, base - h - 9, 0, base - h, {{0, hex(0xFFF8C0)}, {1, hex(0xF0B040)}});
    stroke(cr, hex(0x1A1A1A), 1);
    cairo_new_path(cr);
    poly(cr, {x - 6, base - h - 9, x, base - h - 14, x + 6, base - h - 9});
    fill_flat(cr, dz(s) ? hex(0x3A2A1A) : s.roof);
    cairo_new_path(cr);
}

// The plate sizes itself to the text around the centre (cx, cy): measured width plus 22, and font
// size plus 12, so size 14 makes a plate 26 high.
void sign(cairo_t* cr, const Style& s, double cx, double cy, const std::string& text, double size) {
    // Must precede the measurement, which uses whatever font is current.
    font(cr, FontKind::SerifBold, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double w = e.width + 22, h = size + 12;
    cairo_new_path(cr);
    rounded_rect(cr, cx - w / 2, cy - h / 2, w, h, 4);
    fill_linear(cr, 0, cy - h / 2, 0, cy + h / 2,
                {{0, shade(s.sign_bg, 0.3)}, {0.5, s.sign_bg}, {1, shade(s.sign_bg, -0.45)}});
    stroke(cr, s.trim, 2.2);
    cairo_new_path(cr);
    // A thin inner line, inset by 3 on every side of the plate.
    rounded_rect(cr, cx - w / 2 + 3, cy - h / 2 + 3, w - 6, h - 6, 2.5);
    stroke(cr, shade(s.sign_fg, -0.3), 0.7, 0.8);
    cairo_new_path(cr);
    font(cr, FontKind::SerifBold, size);
    text_fancy(cr, text, cx, cy, shade(s.sign_fg, 0.35), s.sign_fg, shade(s.sign_bg, -0.7), 0.6,
               1.0);
}

void awning(cairo_t* cr, double x, double y, double w, Rgb a, Rgb b) {
    // The stripe count is rounded down and the stripes are then widened to fill w exactly: 200
    // gives 16 stripes of 12.5. A width below 12 gives no stripes, only the rail.
    int n = int(w / 12);
    double sw = w / n;
    for (int i = 0; i < n; ++i) {
        poly(cr, {x + i * sw, y, x + (i + 1) * sw, y, x + (i + 1) * sw + 3, y + 14, x + i * sw + 3,
                  y + 14});
        fill_flat(cr, i % 2 ? a : b);
        cairo_new_path(cr);
        // The lower half circle is as wide as its stripe and shifted by the same 3 units as the
        // slanted cloth, so the scallop hangs from its edge.
        cairo_arc(cr, x + i * sw + sw / 2 + 3, y + 14, sw / 2, 0, M_PI);
        fill_flat(cr, i % 2 ? a : b);
        stroke(cr, shade(a, -0.6), 0.6);
        cairo_new_path(cr);
    }
    // Painted last so that the rail covers the upper ends of the stripes.
    cairo_rectangle(cr, x, y - 2, w, 3);
    fill_flat(cr, shade(a, -0.5));
    cairo_new_path(cr);
}

void fountain(cairo_t* cr, const Style& s, double cx, double base, double r) {
    // This ellipse shows only as the rounded foot of the basin, since the wall rectangle drawn
    // next covers its upper half.
    ellipse(cr, cx, base, r, r * 0.28);
    fill_flat(cr, shade(s.wall_dark, -0.1));
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - r, base - 14, 2 * r, 14);
    fill_linear(cr, cx - r, 0, cx + r, 0,
                {{0, shade(s.wall, 0.2)}, {0.5, s.wall}, {1, s.wall_dark}});
    cairo_new_path(cr);
    ellipse(cr, cx, base - 14, r, r * 0.28);
    fill_flat(cr, shade(s.wall, 0.3));
    stroke(cr, s.wall_dark, 1);
    cairo_new_path(cr);
    // The water is a smaller ellipse on top of the rim, which leaves a ring of stone visible
    // around it.
    ellipse(cr, cx, base - 14, r * 0.86, r * 0.22);
    fill_linear(cr, 0, base - 20, 0, base - 8, {{0, hex(0x8AD0F0)}, {1, hex(0x2A7AB8)}});
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 4, base - 44, 8, 30);
    fill_linear(cr, cx - 4, 0, cx + 4, 0, {{0, shade(s.wall, 0.3)}, {1, s.wall_dark}});
    cairo_new_path(cr);
    ellipse(cr, cx, base - 44, 16, 4.5);
    fill_flat(cr, shade(s.wall, 0.2));
    stroke(cr, s.wall_dark, 0.8);
    cairo_new_path(cr);
    // Water arcs.
    set(cr, hex(0xC8ECFF), 0.9);
    cairo_set_line_width(cr, 1.6);
    // Five jets mirror each other about the centre, with i = 0 going straight. The outer ones land
    // 36 from the centre whatever r is, so the basin needs r of about 42 or more for its water,
    // 0.86 r wide, to catch them.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx, base - 54);
        cairo_curve_to(cr, cx + i * 8, base - 64, cx + i * 16, base - 48, cx + i * 18, base - 16);
    }
    cairo_stroke(cr);
    // The middle spout is stroked separately because one cairo stroke has a single line width. It
    // reuses the colour set above.
    cairo_move_to(cr, cx, base - 44);
    cairo_line_to(cr, cx, base - 58);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    (void)s;
}

void banner(cairo_t* cr, double x, double top, double h, Rgb c, Rgb charge) {
    // The pole rises 6 above top and ends at top + h, so h is the pole's length below the cloth's
    // upper edge, not the cloth's height.
    cairo_rectangle(cr, x - 1, top - 6, 2, h + 6);
    fill_flat(cr, hex(0x3A2A1A));
    cairo_new_path(cr);
    // The cloth hangs to the right of the pole with a swallowtail: for h = 44 its corners reach
    // 26.4 down and the notch only 19.8.
    poly(cr, {x + 1, top, x + 17, top, x + 17, top + h * 0.6, x + 9, top + h * 0.45, x + 1,
              top + h * 0.6});
    fill_linear(cr, x, 0, x + 17, 0, {{0, shade(c, 0.3)}, {1, shade(c, -0.4)}});
    stroke(cr, shade(c, -0.7), 0.7);
    cairo_new_path(cr);
    star(cr, x + 9, top + h * 0.22, 4, 1.8, 5);
    fill_flat(cr, charge);
    cairo_new_path(cr);
}

// x is the barrel's centre and its height is fixed at 22, a number place_inn relies on to stack
// barrels.
void barrel(cairo_t* cr, double x, double base) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 8, base);
    cairo_curve_to(cr, x - 11, base - 8, x - 11, base - 16, x - 8, base - 22);
    cairo_line_to(cr, x + 8, base - 22);
    cairo_curve_to(cr, x + 11, base - 16, x + 11, base - 8, x + 8, base);
    cairo_close_path(cr);
    fill_linear(cr, x - 10, 0, x + 10, 0,
                {{0, hex(0xB07A44)}, {0.4, hex(0x8A5A2A)}, {1, hex(0x4A2A10)}});
    stroke(cr, hex(0x2A1608), 0.8);
    cairo_new_path(cr);
    // The hoops are a little wider than the ends, 9.5 against 8, because the staves bulge there.
    for (double y : {base - 4, base - 18}) {
        cairo_move_to(cr, x - 9.5, y);
        cairo_line_to(cr, x + 9.5, y);
    }
    set(cr, hex(0x3A3A3A));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// Unlike barrel, x is the left edge, so a crate set at a barrel's x appears shifted to the right.
void crate(cairo_t* cr, double x, double base, double size) {
    cairo_rectangle(cr, x, base - size, size, size);
    fill_linear(cr, x, 0, x + size, 0, {{0, hex(0xC8A060)}, {1, hex(0x7A5428)}});
    stroke(cr, hex(0x3A2410), 1);
    cairo_new_path(cr);
    cairo_move_to(cr, x, base - size);
    cairo_line_to(cr, x + size, base);
    cairo_move_to(cr, x + size, base - size);
    cairo_line_to(cr, x, base);
    set(cr, hex(0x5A3A18));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void flower_pot(cairo_t* cr, double x, double base, Rgb petal) {
    poly(cr, {x - 8, base - 12, x + 8, base - 12, x + 6, base, x - 6, base});
    fill_linear(cr, x - 8, 0, x + 8, 0, {{0, hex(0xD8704A)}, {1, hex(0x7A2E14)}});
    stroke(cr, hex(0x4A1A08), 0.8);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        // Blooms spread from x - 8 to x + 8 in steps of 4, and the odd ones stand 5 higher.
        double fx = x - 8 + i * 4, fy = base - 18 - (i % 2) * 5;
        cairo_move_to(cr, x, base - 12);
        cairo_line_to(cr, fx, fy);
        set(cr, hex(0x2E7A22));
        cairo_set_line_width(cr, 1);
        // Stroking clears the path, so the arc that follows starts clean and no line joins it to
        // the stem.
        cairo_stroke(cr);
        cairo_arc(cr, fx, fy, 3, 0, 2 * M_PI);
        fill_flat(cr, petal);
        stroke(cr, shade(petal, -0.5), 0.5);
        cairo_new_path(cr);
        cairo_arc(cr, fx, fy, 1, 0, 2 * M_PI);
        fill_flat(cr, hex(0xFFE060));
        cairo_new_path(cr);
    }
}

void bench(cairo_t* cr, double x, double base, double w) {
    // Both legs are 3 wide and end up 3 in from their end of the seat: x + 3, and x + w - 6 as a
    // left edge.
    for (double lx : {x + 3, x + w - 6}) {
        cairo_rectangle(cr, lx, base - 10, 3, 10);
    }
    fill_flat(cr, hex(0x2A2A2A));
    cairo_new_path(cr);
    // The three slats share one path and so one gradient, which darkens from the backrest down to
    // the seat.
    cairo_rectangle(cr, x, base - 12, w, 3);
    cairo_rectangle(cr, x, base - 22, w, 3);
    cairo_rectangle(cr, x, base - 17, w, 3);
    fill_linear(cr, 0, base - 22, 0, base - 9, {{0, hex(0xA06A3A)}, {1, hex(0x5A3418)}});
    stroke(cr, hex(0x2A1608), 0.6);
    cairo_new_path(cr);
}

void anvil(cairo_t* cr, double x, double base) {
    poly(cr, {x - 10, base, x + 10, base, x + 6, base - 8, x - 6, base - 8});
    poly(cr, {x - 5, base - 8, x + 5, base - 8, x + 4, base - 14, x - 4, base - 14});
    fill_linear(cr, x - 10, 0, x + 10, 0, {{0, hex(0x6A6A70)}, {1, hex(0x202024)}});
    cairo_new_path(cr);
    cairo_move_to(cr, x - 26, base - 14);
    // The curve draws the horn, tapering to a point at x - 26; the flat end on the right stops at
    // x + 18.
    cairo_curve_to(cr, x - 18, base - 16, x - 14, base - 18, x - 12, base - 22);
    cairo_line_to(cr, x + 18, base - 22);
    cairo_line_to(cr, x + 18, base - 14);
    cairo_close_path(cr);
    fill_linear(cr, 0, base - 22, 0, base - 14,
                {{0, hex(0xB0B0B8)}, {0.3, hex(0x6A6A72)}, {1, hex(0x2A2A30)}});
    stroke(cr, hex(0x101012), 0.8);
    cairo_new_path(cr);
}

// w and h measure the opening; the brick hearth adds 8 on both sides and on top.
void forge_fire(cairo_t* cr, double cx, double base, double w, double h) {
    // Brick hearth around the fire.
    cairo_rectangle(cr, cx - w / 2 - 8, base - h - 8, w + 16, h + 8);
    fill_linear(cr, 0, base - h - 8, 0, base, {{0, hex(0xB8603A)}, {1, hex(0x6A2A14)}});
    stroke(cr, hex(0x3A1408), 1);
    cairo_new_path(cr);
    set(cr, hex(0x4A1A0A), 0.7);
    cairo_set_line_width(cr, 0.8);
    // Mortar lines come every 6 units: for h = 36 there are seven, from base - 38 to base - 2.
    // They run the full width, and the dark opening painted afterwards hides their middle.
    for (double y = base - h - 2; y < base; y += 6) {
        cairo_move_to(cr, cx - w / 2 - 8, y);
        cairo_line_to(cr, cx + w / 2 + 8, y);
    }
    cairo_stroke(cr);
    rounded_rect(cr, cx - w / 2, base - h, w, h, 6);
    fill_flat(cr, hex(0x1A0A04));
    cairo_new_path(cr);
    ellipse(cr, cx, base - h * 0.35, w * 0.5, h * 0.45);
    // The outermost stop is fully transparent, so the glow fades into the dark opening without an
    // edge.
    fill_radial(cr, cx, base - h * 0.3, 1, w * 0.5,
                {{0, hex(0xFFF4A0)},
                 {0.35, hex(0xFFA020)},
                 {0.75, hex(0xC83A08), 0.9},
                 {1, hex(0x501004), 0}});
    cairo_new_path(cr);
    // The sign of i % 2 follows i, which makes the flames uneven: i = -1 reaches 0.62 h and leans
    // left, i = 1 reaches 0.78 h and leans right, and the even ones stand at 0.7 h.
    for (int i = -2; i <= 2; ++i) {
        double fx = cx + i * w * 0.14;
        cairo_move_to(cr, fx - 5, base - 4);
        cairo_curve_to(cr, fx - 6, base - h * 0.4, fx + 2, base - h * 0.5, fx + (i % 2) * 2,
                       base - h * (0.7 + 0.08 * (i % 2)));
        cairo_curve_to(cr, fx + 4, base - h * 0.45, fx + 6, base - h * 0.3, fx + 5, base - 4);
        cairo_close_path(cr);
    }
    // All five flames are filled together, so their colour depends on height above the hearth and
    // not on the flame.
    fill_linear(cr, 0, base - h * 0.8, 0, base,
                {{0, hex(0xFFE060)}, {0.6, hex(0xFF7A10)}, {1, hex(0xC82A04)}});
    cairo_new_path(cr);
}

void smoke(cairo_t* cr, double x, double y) {
    for (int i = 0; i < 5; ++i) {
        // Each puff is 11 higher and further right, with a sine wobble. Radii grow from 6 to 14.8
        // while opacity falls from 0.55 to 0.31, so the smoke thins as it rises.
        cairo_arc(cr, x + i * 6 + std::sin(i) * 4, y - i * 11, 6 + i * 2.2, 0, 2 * M_PI);
        fill_flat(cr, hex(0x8A8A8A), 0.55 - i * 0.06);
        cairo_new_path(cr);
    }
}

void coin_emblem(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The inner point is moved up and left by 0.35 r, which puts the highlight off centre and
    // makes the coin look rounded.
    fill_radial2(cr, cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r,
                 {{0, hex(0xFFF6C0)}, {0.6, hex(0xE8B840)}, {1, hex(0x8A5A08)}});
    stroke(cr, hex(0x5A3A04), 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.75, 0, 2 * M_PI);
    stroke(cr, hex(0x8A5A08), 1, 0.8);
    cairo_new_path(cr);
    // The lettering scales with the coin: r = 12 gives a size of 13.2.
    font(cr, FontKind::SerifBold, r * 1.1);
    set(cr, hex(0x7A4A04));
    text_centered(cr, "кр", cx, cy);
}

void scales(cairo_t* cr, double cx, double cy, double r) {
    set(cr, hex(0xE0B040));
    cairo_set_line_width(cr, 2);
    // Post, beam and foot are collected into one stroke. The beam sits at 0.6 r above the centre,
    // and the pans' cords must start at that same height.
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    cairo_move_to(cr, cx - r, cy - r * 0.6);
    cairo_line_to(cr, cx + r, cy - r * 0.6);
    cairo_move_to(cr, cx - r * 0.5, cy + r);
    cairo_line_to(cr, cx + r * 0.5, cy + r);
    cairo_stroke(cr);
    // Takes the values -1 and 1 only, drawing the same pan at both ends of the beam. With the
    // bowls, the whole emblem is 1.38 r wide on each side.
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        double px = cx + sgn * r;
        cairo_move_to(cr, px, cy - r * 0.6);
        cairo_line_to(cr, px - r * 0.35, cy);
        cairo_move_to(cr, px, cy - r * 0.6);
        cairo_line_to(cr, px + r * 0.35, cy);
        set(cr, hex(0xC89830));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // From 0 to pi is the lower half of the circle, so the bowl opens upward and closing the
        // path gives its flat top.
        cairo_arc(cr, px, cy, r * 0.38, 0, M_PI);
        cairo_close_path(cr);
        fill_flat(cr, hex(0xE8C050));
        stroke(cr, hex(0x7A5408), 0.8);
        cairo_new_path(cr);
    }
}

void green_cross(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_flat(cr, hex(0xFFFFFF));
    stroke(cr, hex(0x1E6A1E), 2);
    cairo_new_path(cr);
    // Both bars go into one path and get one fill, so no seam shows where they cross.
    cairo_rectangle(cr, cx - r * 0.22, cy - r * 0.7, r * 0.44, r * 1.4);
    cairo_rectangle(cr, cx - r * 0.7, cy - r * 0.22, r * 1.4, r * 0.44);
    fill_flat(cr, hex(0x2AA83A));
    cairo_new_path(cr);
}

void crossed_swords(cairo_t* cr, double cx, double cy, double len) {
    for (double a : {M_PI / 4, -M_PI / 4}) {
        // Save and restore belong inside the loop: otherwise the second turn of -45 degrees would
        // cancel the first, and the shift to the centre would be applied twice.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        poly(cr,
             {-2.5, len * 0.3, -2.5, -len * 0.4, 0, -len * 0.5, 2.5, -len * 0.4, 2.5, len * 0.3});
        fill_linear(cr, -2.5, 0, 2.5, 0, {{0, hex(0xFFFFFF)}, {1, hex(0x6A7480)}});
        stroke(cr, hex(0x202830), 0.8);
        cairo_new_path(cr);
        cairo_rectangle(cr, -8, len * 0.3, 16, 3.5);
        fill_flat(cr, hex(0xE0B040));
        stroke(cr, hex(0x5A3A00), 0.6);
        cairo_new_path(cr);
        cairo_rectangle(cr, -2, len * 0.3 + 3.5, 4, len * 0.18);
        fill_flat(cr, hex(0x5A3418));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

void frame_picture(cairo_t* cr, double x, double y, double w, double h, Rgb sky_c, Rgb fig) {
    cairo_rectangle(cr, x, y, w, h);
    fill_linear(cr, x, y, x + w, y + h,
                {{0, hex(0xFFF0B0)}, {0.5, hex(0xD0A040)}, {1, hex(0x7A5410)}});
    stroke(cr, hex(0x4A3008), 1);
    cairo_new_path(cr);
    // The gilt border is a fixed 4 units, so w and h must be larger than 8 to leave a canvas.
    cairo_rectangle(cr, x + 4, y + 4, w - 8, h - 8);
    fill_linear(cr, 0, y, 0, y + h, {{0, sky_c}, {1, shade(sky_c, -0.4)}});
    cairo_new_path(cr);
    // A bust.
    cairo_arc(cr, x + w / 2, y + h * 0.42, w * 0.14, 0, 2 * M_PI);
    fill_flat(cr, hex(0xE8C0A0));
    cairo_new_path(cr);
    // The shoulders start and end at the canvas's lower edge, so the bust looks cut off by the
    // frame.
    cairo_move_to(cr, x + w * 0.22, y + h - 4);
    cairo_curve_to(cr, x + w * 0.25, y + h * 0.6, x + w * 0.75, y + h * 0.6, x + w * 0.78,
                   y + h - 4);
    cairo_close_path(cr);
    fill_flat(cr, fig);
    cairo_new_path(cr);
}

void easel(cairo_t* cr, double x, double base, double h, Rgb sky_c, Rgb fig) {
    set(cr, hex(0x6A4420));
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x - h * 0.25, base);
    cairo_line_to(cr, x, base - h);
    cairo_line_to(cr, x + h * 0.25, base);
    cairo_move_to(cr, x, base - h);
    cairo_line_to(cr, x, base);
    cairo_stroke(cr);
    // The picture is centred on x and painted over the legs. For h = 64 it is about 36 wide and 40
    // high, with its lower edge 0.3 h above the ground.
    frame_picture(cr, x - h * 0.28, base - h * 0.92, h * 0.56, h * 0.62, sky_c, fig);
}

// A straight track across the picture in front of the platform.
void rails(cairo_t* cr, int w, double y) {
    // Sleepers 6 wide with gaps of 5, laid first so that both rails lie on top of them.
    for (double x = 2; x < w; x += 11) {
        cairo_rectangle(cr, x, y - 3, 6, 10);
    }
    fill_linear(cr, 0, y - 3, 0, y + 7, {{0, hex(0x8A6A44)}, {1, hex(0x4A3018)}});
    cairo_new_path(cr);
    for (double ry : {y - 1.0, y + 4.0}) {
        cairo_rectangle(cr, 0, ry - 1, w, 2.4);
    }
    fill_linear(cr, 0, y - 2, 0, y + 6, {{0, hex(0xD8DCE4)}, {1, hex(0x3A3A40)}});
    cairo_new_path(cr);
}

// x is the left end of the locomotive, which faces left and pulls the carriages behind it to the
// right. Including the plough in front and the last roof, the train spans x - 6 to x + 228.
void train(cairo_t* cr, const Style& s, double x, double base) {
    Rgb body = dz(s) ? hex(0x2A5A3A) : hex(0x1E3E8A);
    // Carriages.
    for (int i = 1; i <= 2; ++i) {
        // Carriages start at x + 80 and x + 156; being 70 wide, they leave a gap of 6.
        double cx = x + 80 + (i - 1) * 76;
        rounded_rect(cr, cx, base - 36, 70, 28, 3);
        fill_linear(cr, 0, base - 36, 0, base - 8,
                    {{0, shade(body, 0.35)}, {1, shade(body, -0.4)}});
        stroke(cr, hex(0x101010), 1);
        cairo_new_path(cr);
        rounded_rect(cr, cx - 2, base - 40, 74, 5, 2);
        fill_flat(cr, hex(0x3A3A3A));
        cairo_new_path(cr);
        for (int wdx = 0; wdx < 4; ++wdx) {
            cairo_rectangle(cr, cx + 6 + wdx * 16, base - 31, 10, 10);
            fill_linear(cr, 0, base - 31, 0, base - 21, {{0, hex(0xFFF0B0)}, {1, hex(0xE0A040)}});
            cairo_new_path(cr);
        }
        cairo_rectangle(cr, cx, base - 15, 70, 2);
        fill_flat(cr, s.trim);
        cairo_new_path(cr);
        // The wheel centre is one radius above base, here 6 and for the locomotive 8, so wheels of
        // both sizes stand on the same line.
        for (double wx : {cx + 12, cx + 58}) {
            cairo_arc(cr, wx, base - 6, 6, 0, 2 * M_PI);
            fill_radial(cr, wx, base - 6, 1, 6, {{0, hex(0x8A8A8A)}, {1, hex(0x1A1A1A)}});
            cairo_new_path(cr);
        }
    }
    // Locomotive.
    rounded_rect(cr, x, base - 30, 62, 20, 3);
    fill_linear(cr, 0, base - 30, 0, base - 10, {{0, hex(0x5A5A62)}, {1, hex(0x18181C)}});
    stroke(cr, hex(0x050505), 1);
    cairo_new_path(cr);
    // The cab is painted over the rear of the boiler and overhangs it by 2.
    rounded_rect(cr, x + 40, base - 48, 24, 38, 2);
    fill_linear(cr, x + 40, 0, x + 64, 0, {{0, shade(body, 0.3)}, {1, shade(body, -0.5)}});
    stroke(cr, hex(0x050505), 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 45, base - 44, 14, 10);
    fill_flat(cr, hex(0xFFE890));
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 10, base - 46, 9, 16);
    fill_linear(cr, x + 10, 0, x + 19, 0, {{0, hex(0x5A5A62)}, {1, hex(0x101012)}});
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 7, base - 50, 15, 5);
    fill_flat(cr, hex(0x202024));
    cairo_new_path(cr);
    cairo_arc(cr, x + 2, base - 22, 4, 0, 2 * M_PI);
    fill_flat(cr, hex(0xFFF4C0));
    cairo_new_path(cr);
    poly(cr, {x - 6, base - 4, x + 6, base - 12, x + 6, base - 4});
    fill_flat(cr, hex(0x8A1A1A));
    cairo_new_path(cr);
    for (double wx : {x + 14, x + 30, x + 50}) {
        cairo_arc(cr, wx, base - 8, 8, 0, 2 * M_PI);
        fill_radial(cr, wx, base - 8, 1, 8,
                    {{0, hex(0xC83030)}, {0.6, hex(0x6A1010)}, {1, hex(0x1A0404)}});
        stroke(cr, hex(0x050505), 0.8);
        cairo_new_path(cr);
    }
    // Comes last so that the smoke passes in front of everything. The first puff's lower edge is 2
    // above the chimney's cap.
    smoke(cr, x + 16, base - 58);
}

void clock_face(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_flat(cr, hex(0xFFFFF4));
    stroke(cr, hex(0xC89830), 2);
    cairo_new_path(cr);
    set(cr, hex(0x202020));
    cairo_set_line_width(cr, 1.4);
    // The hands are fixed: the long one points at twelve and the short one close to two.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.2);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.72);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // Dots sit every 30 degrees at 0.82 r, just beyond the long hand's 0.72 r. Their size
        // doesn't scale with the clock. Filling each at once empties the path, so no lines join
        // them, and they use the hands' colour.
        cairo_arc(cr, cx + r * 0.82 * std::cos(a), cy + r * 0.82 * std::sin(a), 0.8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void arena(cairo_t* cr, const Style& s, double cx, double base, double w, double h) {
    // Curved outer wall of an amphitheatre with two tiers of arches.
    double x0 = cx - w / 2, x1 = cx + w / 2;
    cairo_move_to(cr, x0, base);
    cairo_line_to(cr, x0, base - h);
    // The control points lie 14 above the corners, which lifts the middle of the wall's top by
    // 10.5; the lower edge sags by 7.5 in the same way.
    cairo_curve_to(cr, cx - w * 0.3, base - h - 14, cx + w * 0.3, base - h - 14, x1, base - h);
    cairo_line_to(cr, x1, base);
    cairo_curve_to(cr, cx + w * 0.3, base + 10, cx - w * 0.3, base + 10, x0, base);
    cairo_close_path(cr);
    fill_linear(cr, x0, 0, x1, 0,
                {{0, s.wall_dark},
                 {0.35, shade(s.wall, 0.2)},
                 {0.65, s.wall},
                 {1, shade(s.wall_dark, -0.2)}});
    stroke(cr, shade(s.wall_dark, -0.4), 1.2);
    cairo_new_path(cr);
    for (int tier = 0; tier < 2; ++tier) {
        double ty = base - h * (tier == 0 ? 0.08 : 0.55), ah = h * 0.34;
        int n = 9;
        for (int i = 0; i < n; ++i) {
            // Takes the middle of each of the nine equal sections, so the arches stay clear of the
            // wall's ends.
            double t = (i + 0.5) / n;
            double ax = x0 + t * w;
            double bulge = 10 * std::sin(t * M_PI);
            // Arches narrow toward the sides, as if the wall turned away: with w = 260 the middle
            // one is about 16 wide and the outer ones about 10.
            double aw = w / n * 0.55 * (0.55 + 0.45 * std::sin(t * M_PI));
            // The lower tier curves down by up to 6 and the upper one up by as much, matching the
            // wall's bent edges.
            double y = ty + bulge * (tier == 0 ? 0.6 : -0.6);
            cairo_move_to(cr, ax - aw / 2, y);
            // The straight side stops half a width short of the full height, leaving exactly the
            // room the half circle needs.
            cairo_line_to(cr, ax - aw / 2, y - ah + aw / 2);
            cairo_arc(cr, ax, y - ah + aw / 2, aw / 2, M_PI, 2 * M_PI);
            cairo_line_to(cr, ax + aw / 2, y);
            cairo_close_path(cr);
        }
        fill_linear(cr, 0, ty - ah, 0, ty, {{0, hex(0x2A1A10)}, {1, hex(0x5A3A20)}});
        cairo_new_path(cr);
    }
    for (int i = 0; i < 7; ++i) {
        double bx = x0 + 10 + i * (w - 20) / 6.0;
        const Rgb cols[] = {hex(0xC02020), hex(0x2050C0), hex(0xE0B030), hex(0x208A40)};
        // The poles are 26 long, so their feet follow the curved top: 4 above the corner height at
        // the ends and 10 above it in the middle. Seven banners use four colours, so the first
        // three repeat.
        banner(cr, bx, base - h - 30 - 6 * std::sin(i * M_PI / 6), 26, cols[i % 4], hex(0xFFFFFF));
    }
}

}  // namespace picgen::scene
