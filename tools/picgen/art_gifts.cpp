// Gifts of the flower shop and the winter holidays, 60 x 60: a fir branch, a glass bauble, a
// cracker, a sparkler, a little fir tree, a sack of presents, a chocolate heart, a plush dragon,
// a porcelain doll, a music box and a box with a secret.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

// Shared by the needles of twig and the tiers of fir_tree, so a change recolours both.
const Rgb kFir = hex(0x1E7A32);

// A fir twig from (x0, y0) to (x1, y1) with needles on both sides.
void twig(cairo_t* cr, double x0, double y0, double x1, double y1, double needle) {
    // The path must be empty on entry, as anything left in it would be stroked along with the
    // wood.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set(cr, hex(0x5A3A1A));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // (ux, uy) is the unit direction of the twig. The two ends must differ, since a length of zero
    // would be a divisor here.
    const double len = std::hypot(x1 - x0, y1 - y0), ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    for (double t = 2; t < len; t += 2.2)
        for (double s : {-1.0, 1.0}) {
            double x = x0 + ux * t, y = y0 + uy * t;
            cairo_move_to(cr, x, y);
            // A needle leans 0.6 forward for each 1 sideways, with s choosing the side, so it
            // points towards the tip. On a twig running right with a needle of 6 the offset is
            // (3.6, 6) or (3.6, -6), about 7 units long.
            cairo_line_to(cr, x + (ux * 0.6 - s * uy) * needle, y + (uy * 0.6 + s * ux) * needle);
        }
    set(cr, kFir);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

void ball(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // The gradient starts at a point 0.4 r up and to the left, which gives the highlight. That
    // point is about 0.57 r from the centre and so stays inside the outer circle at whatever size.
    fill_radial2(cr, x - r * 0.4, y - r * 0.4, 0, x, y, r,
                 {{0, hex(0xFFFFFF)}, {0.3, shade(c, 0.3)}, {1, shade(c, -0.5)}});
    stroke(cr, shade(c, -0.6), 0.7);
    cairo_new_path(cr);
}

// A wrapped box seen from a little above, with a ribbon and a bow.
void box(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb paper, Rgb ribbon) {
    // The depth of the box, added outside the given corners: the front face fills x0..x1 by
    // y0..y1, while the top and the right side reach 7 units further up and right. Callers have to
    // leave room for it.
    const double d = 7;
    poly(cr, {x0, y0, x0 + d, y0 - d, x1 + d, y0 - d, x1, y0});
    matte_shape(cr, shade(paper, 0.25), x0, y0 - d, x1, y0, 0.9);
    poly(cr, {x1, y0, x1 + d, y0 - d, x1 + d, y1 - d, x1, y1});
    matte_shape(cr, shade(paper, -0.35), x1, y0, x1 + d, y1, 0.9);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    matte_shape(cr, paper, x0, y0, x1, y1, 0.9);
    double rx = (x0 + x1) / 2;
    cairo_rectangle(cr, rx - 2.5, y0, 5, y1 - y0);
    fill_flat(cr, ribbon);
    cairo_new_path(cr);
    // Both loops start and end at the same knot, close to the middle of the top face, and s
    // mirrors them. They rise almost 11 units above y0, so a box at y0 of 12, as in sack, just
    // fits the picture.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, rx + 3, y0 - 3);
        cairo_curve_to(cr, rx + 3 + s * 4, y0 - 16, rx + 3 + s * 14, y0 - 10, rx + 3, y0 - 3);
        matte_shape(cr, ribbon, rx - 10, y0 - 16, rx + 16, y0 - 3, 0.7);
    }
}

}  // namespace

void fir_branch(const Art& a) {
    cairo_t* cr = a.cr;
    // The main twig runs along the line x + y = 60. The side twigs start on it or within two units
    // of it, so moving the main one means moving their roots as well.
    twig(cr, 8, 52, 50, 10, 6);
    twig(cr, 26, 34, 12, 18, 4.5);
    twig(cr, 36, 24, 52, 32, 4.5);
    twig(cr, 18, 44, 36, 50, 4);
    // A cone and a red bow on the twig.
    cairo_new_path(cr);
    ellipse(cr, 44, 40, 4, 6.5);
    matte_shape(cr, hex(0x8A5A2A), 40, 34, 48, 47, 0.7);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 40.5, 36 + i * 3);
        cairo_line_to(cr, 47.5, 37 + i * 3);
    }
    set(cr, hex(0x4A2A10));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // A plain shaded ball of radius 3.5, painted last so that it lies on top of the needles.
    ball(cr, 20, 30, 3.5, hex(0xD02030));
}

void bauble(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_move_to(cr, 30, 2);
    cairo_line_to(cr, 30, 12);
    set(cr, hex(0xC02020));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    rounded_rect(cr, 26, 11, 8, 6, 1.5);
    metal_shape(cr, a.k.trim, 26, 11, 34, 17, 0.7);
    // The ball's top is at 36 - 19 = 17, exactly where the metal cap ends.
    ball(cr, 30, 36, 19, hex(0xD02030));
    // Painted snowflakes and a band of gold.
    cairo_rectangle(cr, 11, 34, 38, 3);
    // The band is 38 wide, the full diameter of the ball, and nothing clips it. It fits because it
    // lies next to the equator; further up or down it would stick out past the glass.
    fill_flat(cr, hex(0xF0C030));
    cairo_new_path(cr);
    for (double x : {20.0, 40.0}) draw_spell_emblem(cr, x, 27, 4, SpellKind::Water);
}

void cracker(const Art& a) {
    cairo_t* cr = a.cr;
    // A paper tube twisted at both ends, striped, with a burst of confetti.
    cairo_save(cr);
    // From here to the restore the tube is drawn about its own centre at the origin. The negative
    // turn lifts its right end, towards the corner where the confetti flies.
    cairo_translate(cr, 30, 32);
    cairo_rotate(cr, -0.5);
    cairo_new_path(cr);
    rounded_rect(cr, -12, -6, 24, 12, 2);
    matte_shape(cr, hex(0x2A70D0), -12, -6, 12, 6, 0.9);
    for (double x = -9; x < 12; x += 6) {
        cairo_rectangle(cr, x, -6, 2.5, 12);
    }
    // The four stripes, from x -9 to 9 in steps of 6, are gathered into one path and filled at
    // once. The last ends at 11.5, inside the tube's edge at 12.
    fill_flat(cr, hex(0xF0D040));
    cairo_new_path(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        poly(cr, {s * 12, -3, s * 22, -9, s * 22, 9, s * 12, 3});
        matte_shape(cr, hex(0xD02040), s * 12, -9, s * 22, 9, 0.8);
    }
    // The transform has to be undone before the confetti, whose positions are given in picture
    // coordinates.
    cairo_restore(cr);
    const Rgb bits[] = {hex(0xF04040), hex(0x40C040), hex(0xF0D040), hex(0x4080F0)};
    for (int i = 0; i < 10; ++i) {
        // The remainders scatter the bits without a random source, so the picture comes out the
        // same each time. They keep the corners within 40..56 across and 4..20 down: i of 4 gives
        // (45.2, 16.4).
        cairo_rectangle(cr, 40 + std::fmod(i * 5.3, 16), 4 + std::fmod(i * 7.1, 16), 2.2, 2.2);
        fill_flat(cr, bits[i % 4]);
        cairo_new_path(cr);
    }
}

void sparkler(const Art& a) {
    cairo_t* cr = a.cr;
    // A wire with its burning coat and a star of sparks at the top.
    cairo_move_to(cr, 14, 56);
    cairo_line_to(cr, 38, 20);
    set(cr, hex(0x8A8A8A));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The coat begins at the exact midpoint of the wire and covers its upper half with a thicker
    // line, so it has to be stroked after the wire.
    cairo_move_to(cr, 26, 38);
    cairo_line_to(cr, 38, 20);
    set(cr, hex(0x5A5A5A));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    for (int i = 0; i < 14; ++i) {
        // Spark lengths vary between 8 and 17 by remainder: i of 3 gives 8 + 2.1 = 10.1. From the
        // centre at (40, 18) even the longest stays inside the picture.
        double t = i * 2 * M_PI / 14, r = 8 + std::fmod(i * 3.7, 9);
        cairo_move_to(cr, 40, 18);
        cairo_line_to(cr, 40 + r * std::cos(t), 18 + r * std::sin(t));
    }
    set(cr, hex(0xFFE060));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    star(cr, 40, 18, 5, 2, 6);
    fill_flat(cr, hex(0xFFFFF0));
    cairo_new_path(cr);
}

void fir_tree(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    rounded_rect(cr, 23, 49, 14, 9, 2);
    matte_shape(cr, hex(0xC04030), 23, 49, 37, 58, 0.8);
    for (int i = 0; i < 3; ++i) {
        // Each tier is 11 lower and 5 wider on either side than the one before: the first spans y
        // 8..24 with a half-width of 9, the last 30..46 with 19. A tier starts 5 units above the
        // previous one's base, so they overlap without gaps.
        double top = 8 + i * 11, bot = 24 + i * 11, hw = 9 + i * 5;
        cairo_new_path(cr);
        poly(cr, {30, top, 30 + hw, bot, 30 - hw, bot});
        matte_shape(cr, kFir, 30 - hw, top, 30 + hw, bot, 0.8);
    }
    const Rgb balls[] = {hex(0xE02020), hex(0xF0C020), hex(0x3060E0), hex(0xE040C0)};
    for (int i = 0; i < 7; ++i)
        ball(cr, 22 + std::fmod(i * 7.7, 17), 20 + i * 3.6, 1.9, balls[i % 4]);
    star(cr, 30, 7, 5, 2.2, 5);
    fill_flat(cr, hex(0xFFD830));
    stroke(cr, hex(0x8A6000), 0.7);
    cairo_new_path(cr);
}

void sack(const Art& a) {
    cairo_t* cr = a.cr;
    // A red sack tied at the neck with gifts peeping out.
    box(cr, 20, 12, 32, 22, hex(0x2050C0), hex(0xF0D040));
    // The sack is painted after the box and starts at y 22, the lower edge of the box's front, so
    // the present seems to stand in the mouth.
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 22);
    cairo_curve_to(cr, 4, 34, 6, 56, 30, 57);
    cairo_curve_to(cr, 54, 56, 56, 34, 42, 22);
    // This curve closes the outline along the mouth, which sags from y 22 at the corners to 25 in
    // the middle. The cord below repeats the sag a little lower.
    cairo_curve_to(cr, 36, 26, 24, 26, 18, 22);
    cairo_close_path(cr);
    matte_shape(cr, hex(0xC02020), 6, 22, 54, 57, 1);
    cairo_move_to(cr, 20, 25);
    cairo_curve_to(cr, 26, 28, 34, 28, 40, 25);
    set(cr, hex(0xF0E0C0));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        star(cr, 16 + i * 7, 40 + (i % 2) * 6, 2, 0.8, 5);
        fill_flat(cr, hex(0xFFFFFF));
        cairo_new_path(cr);
    }
}

void heart(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb c = hex(0x6A3418);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 54);
    // The halves mirror each other about x 30, so a control point moved in one curve needs its
    // twin moved in the next: 0 pairs with 60 and 8 with 52. The outline itself stays within about
    // x 10..50.
    cairo_curve_to(cr, 0, 34, 8, 6, 30, 18);
    cairo_curve_to(cr, 52, 6, 60, 34, 30, 54);
    cairo_close_path(cr);
    matte_shape(cr, c, 6, 8, 54, 54, 1.1);
    // Icing and a ribbon.
    cairo_move_to(cr, 18, 28);
    cairo_curve_to(cr, 24, 24, 26, 34, 30, 30);
    cairo_curve_to(cr, 34, 26, 38, 36, 42, 28);
    set(cr, hex(0xF8F0F0));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    sparkle(cr, 20, 20, 3);
}

void plush_dragon(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb c = hex(0x50B050);
    // A round green body, a big head with button eyes, little wings and a tail.
    cairo_new_path(cr);
    ellipse(cr, 30, 42, 14, 12);
    matte_shape(cr, c, 16, 30, 44, 54, 1);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        poly(cr, {30 + s * 10, 36, 30 + s * 24, 24, 30 + s * 20, 38});
        matte_shape(cr, hex(0xE8D040), 30 + s * 10, 24, 30 + s * 24, 38, 0.8);
    }
    // The head comes after the body and wings because it overlaps the body: its lower edge is at
    // 31.5, while the body starts at 30.
    cairo_new_path(cr);
    ellipse(cr, 30, 22, 11, 9.5);
    matte_shape(cr, c, 19, 12, 41, 32, 1);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 30 + s * 4.5, 20, 2.4, 0, 2 * M_PI);
        fill_flat(cr, hex(0x101010));
        cairo_new_path(cr);
        poly(cr, {30 + s * 4, 13, 30 + s * 7, 6, 30 + s * 9, 14});
        fill_flat(cr, hex(0xF0E8D0));
        cairo_new_path(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, 30, 46, 7, 5);
    fill_flat(cr, hex(0xE8E8A0));
    cairo_new_path(cr);
}

void doll(const Art& a) {
    cairo_t* cr = a.cr;
    // A porcelain face with painted cheeks, golden curls, a dress with lace.
    cairo_new_path(cr);
    poly(cr, {22, 30, 38, 30, 46, 56, 14, 56});
    matte_shape(cr, hex(0x4A70C8), 14, 30, 46, 56, 1);
    cairo_rectangle(cr, 14, 53, 32, 3);
    fill_flat(cr, hex(0xFFFFFF));
    cairo_new_path(cr);
    // The curls reach from 4.5 to 13.5 units off the centre line. They go before the face, whose
    // radius of 8 then covers their inner edges.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, 30 + s * 9, 17, 4.5, 8);
        matte_shape(cr, hex(0xE8C050), 30 + s * 13, 9, 30 + s * 5, 25, 0.7);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 30, 18, 8, 0, 2 * M_PI);
    fill_radial2(cr, 27, 15, 0, 30, 18, 8, {{0, hex(0xFFFFFF)}, {1, hex(0xE8D8D0)}});
    stroke(cr, hex(0x9A8A80), 0.7);
    cairo_new_path(cr);
    for (double s : {-1.0, 1.0}) {
        // This arc has no cairo_new_path before it in the loop; it depends on the path being
        // cleared after the face and after each cheek. Otherwise a line would join one feature to
        // the next.
        cairo_arc(cr, 30 + s * 3, 17, 1.1, 0, 2 * M_PI);
        fill_flat(cr, hex(0x2050A0));
        cairo_new_path(cr);
        cairo_arc(cr, 30 + s * 4.5, 21, 1.4, 0, 2 * M_PI);
        fill_flat(cr, hex(0xF09090));
        cairo_new_path(cr);
    }
}

void music_box(const Art& a) {
    cairo_t* cr = a.cr;
    // A lacquered box with its lid open, a dancer inside and a winding key.
    cairo_new_path(cr);
    poly(cr, {10, 28, 50, 28, 50, 54, 10, 54});
    matte_shape(cr, hex(0x7A1E22), 10, 28, 50, 54, 1);
    cairo_new_path(cr);
    // The lid shares its lower edge with the top of the box and is shifted 4 units right at the
    // far edge, which makes it look hinged and leaning back.
    poly(cr, {10, 28, 50, 28, 54, 8, 14, 8});
    matte_shape(cr, hex(0x9A2A2A), 10, 8, 54, 28, 0.9);
    cairo_rectangle(cr, 12, 40, 36, 2.5);
    fill_flat(cr, a.k.trim.mid);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 28);
    cairo_line_to(cr, 30, 18);
    set(cr, hex(0xF0D8D8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 30, 16, 2.4, 0, 2 * M_PI);
    fill_flat(cr, hex(0xF0D8D8));
    cairo_new_path(cr);
    poly(cr, {25, 24, 35, 24, 30, 20});
    fill_flat(cr, hex(0xF080B0));
    cairo_new_path(cr);
    for (double y : {44.0, 50.0}) {
        cairo_new_path(cr);
        ellipse(cr, 54, y, 2.5, 1.8);
        metal_shape(cr, a.k.trim, 52, y - 2, 56, y + 2, 0.5);
    }
}

void puzzle_box(const Art& a) {
    cairo_t* cr = a.cr;
    // A carved wooden box of sliding panels with a keyhole and brass corners.
    box(cr, 12, 24, 44, 54, hex(0x8A5A2A), shade(hex(0x8A5A2A), -0.3));
    for (double y : {32.0, 40.0, 48.0}) {
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, 44, y);
    }
    set(cr, hex(0x4A2A10));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The rivets sit 1.5 units in from the corners of the front face, 12..44 by 24..54, so they
    // have to move with the corners passed to box.
    for (double x : {13.5, 42.5})
        for (double y : {25.5, 52.5}) rivet(cr, x, y, 1.5, a.k.trim);
    cairo_new_path(cr);
    cairo_arc(cr, 28, 38, 2, 0, 2 * M_PI);
    fill_flat(cr, hex(0x101010));
    cairo_new_path(cr);
    // The slot starts at y 39, above the round hole's lower edge at 40, so the two dark shapes
    // merge into one keyhole. Both are centred on x 28, the middle of the front.
    poly(cr, {27, 39, 29, 39, 29.5, 44, 26.5, 44});
    fill_flat(cr, hex(0x101010));
    cairo_new_path(cr);
    draw_spell_emblem(cr, 48, 18, 3, SpellKind::Arcane);
}

}  // namespace picgen::art
