// Flowers, 60 x 60, each by its kind: a daisy's white rays, a rose's whorl, a cornflower's
// ragged blue, lilac's clusters, a peony's ball, a lily's trumpet, a tulip's cup, the bells of
// the lily of the valley, a chrysanthemum's many petals, an orchid's lip. A single flower stands
// on its stem; a bouquet ("Букет") sits in a paper cone with a bow, an armful ("Охапка") is many
// stems bound together, a basket ("Корзина") holds them.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

using Head = void (*)(cairo_t*, double x, double y, double r);

// The petals are ellipses centred 0.55 r out with a long half-axis of 0.55 r, so they run from the
// middle to 1.1 r. The width is a fraction of r, not a length: 0.2 with r 7 gives a half-width of
// 1.4.
void rays(cairo_t* cr, double x, double y, double r, int count, Rgb c, double width) {
    for (int i = 0; i < count; ++i) {
        double t = i * 2 * M_PI / count;
        cairo_save(cr);
        // The shift comes before the turn: it puts the origin at the petal's centre, and the turn
        // then points the long axis outward. Save and restore keep one petal's transform from
        // piling onto the next.
        cairo_translate(cr, x + r * 0.55 * std::cos(t), y + r * 0.55 * std::sin(t));
        cairo_rotate(cr, t);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, r * 0.55, r * width);
        fill_flat(cr, c);
        stroke(cr, shade(c, -0.45), 0.5);
        cairo_restore(cr);
    }
    // cairo_arc draws a line from a leftover current point to its own start, so the path is
    // emptied before the caller goes on.
    cairo_new_path(cr);
}

// A disc shaded from light at the centre to dark at the rim. Heads call it after their petals,
// because it has to cover the inner ends, and rose_head relies on the empty path it leaves behind.
void heart(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fill_radial(cr, x, y, 0, r, {{0, shade(c, 0.4)}, {1, shade(c, -0.4)}});
    cairo_new_path(cr);
}

void chamomile_head(cairo_t* cr, double x, double y, double r) {
    rays(cr, x, y, r, 12, hex(0xFFFFFF), 0.2);
    heart(cr, x, y, r * 0.35, hex(0xF0C020));
}

void cornflower_head(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 9; ++i) {
        double t = i * 2 * M_PI / 9;
        // Florets of size 0.38 r on a ring of 0.7 r bring the whole head to about 1.08 r.
        double px = x + r * 0.7 * std::cos(t), py = y + r * 0.7 * std::sin(t);
        star(cr, px, py, r * 0.38, r * 0.16, 5, t);
        fill_flat(cr, hex(0x2A5AE0));
        cairo_new_path(cr);
    }
    heart(cr, x, y, r * 0.4, hex(0x3A2A8A));
}

void rose_head(cairo_t* cr, double x, double y, double r) {
    const Rgb c = hex(0xD8142E);
    for (int i = 0; i < 5; ++i) {
        double t = i * 2 * M_PI / 5 - M_PI / 2;
        // Discs of radius 0.58 r centred 0.42 r out just touch the circle of radius r. The quarter
        // turn taken off t puts the first one at the top, since y grows downward.
        double px = x + r * 0.42 * std::cos(t), py = y + r * 0.42 * std::sin(t);
        cairo_new_path(cr);
        cairo_arc(cr, px, py, r * 0.58, 0, 2 * M_PI);
        fill_radial(cr, px, py, 0, r * 0.58, {{0, c}, {1, shade(c, -0.45)}});
        stroke(cr, shade(c, -0.6), 0.5);
    }
    heart(cr, x, y, r * 0.45, shade(c, 0.25));
    // Stopping at 5.2 radians leaves the circle open by about 1.6 radians, so it reads as a curled
    // petal edge.
    cairo_arc(cr, x, y, r * 0.28, 0.5, 5.2);
    set(cr, shade(c, -0.45));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

void lilac_head(cairo_t* cr, double x, double y, double r) {
    // A cone of tiny four-petalled flowers.
    for (int i = 0; i < 14; ++i) {
        // Dividing by 13 takes t from 0 at the first floret to 1 at the fourteenth, so the divisor
        // has to follow the loop count. The cluster climbs from y + 1.2 r to y - 0.8 r while its
        // half-width narrows from 0.7 r to 0.28 r. The sine scatters the florets sideways in a
        // repeatable way.
        double t = i / 13.0;
        double px = x + std::sin(i * 2.3) * r * 0.7 * (1 - t * 0.6), py = y + r * 1.2 - t * r * 2;
        star(cr, px, py, r * 0.32, r * 0.14, 4, i * 0.4);
        fill_flat(cr, i % 3 ? hex(0xB088E0) : hex(0xD0B8F0));
        cairo_new_path(cr);
    }
}

void peony_head(cairo_t* cr, double x, double y, double r) {
    const Rgb c = hex(0xF070A8);
    for (int ring = 0; ring < 3; ++ring)
        for (int i = 0; i < 7; ++i) {
            // The rings go from the outside in, at 0.62 r, 0.42 r and 0.22 r, with smaller and
            // lighter discs each time. Reversing the order would bury the inner rings. The extra
            // 0.4 radians per ring staggers the petals.
            double t = i * 2 * M_PI / 7 + ring * 0.4, d = r * (0.62 - ring * 0.2);
            cairo_new_path(cr);
            cairo_arc(cr, x + d * std::cos(t), y + d * std::sin(t), r * (0.45 - ring * 0.08), 0,
                      2 * M_PI);
            fill_flat(cr, shade(c, ring * 0.15));
            stroke(cr, shade(c, -0.5), 0.4);
        }
    cairo_new_path(cr);
}

void lily_head(cairo_t* cr, double x, double y, double r) {
    // Six pointed petals opening like a star, stamens in the middle.
    star(cr, x, y, r * 1.15, r * 0.45, 6, 0.3);
    fill_radial(cr, x, y, 0, r * 1.1,
                {{0, hex(0xFFF4C0)}, {0.5, hex(0xFFFFFF)}, {1, hex(0xF0E8F0)}});
    stroke(cr, hex(0xA898A8), 0.6);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        double t = i * 2 * M_PI / 5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + r * 0.5 * std::cos(t), y + r * 0.5 * std::sin(t));
    }
    set(cr, hex(0xC08020));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void tulip_head(cairo_t* cr, double x, double y, double r) {
    const Rgb c = hex(0xE02030);
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.8, y - r * 0.7);
    cairo_line_to(cr, x - r * 0.35, y - r * 0.2);
    cairo_line_to(cr, x, y - r * 1.05);
    cairo_line_to(cr, x + r * 0.35, y - r * 0.2);
    cairo_line_to(cr, x + r * 0.8, y - r * 0.7);
    // One curve forms the whole bowl, from the right tip back to the left one. Its control points
    // lie at y + 0.8 r, but the curve itself only comes down to about y + 0.43 r.
    cairo_curve_to(cr, x + r * 0.9, y + r * 0.8, x - r * 0.9, y + r * 0.8, x - r * 0.8,
                   y - r * 0.7);
    cairo_close_path(cr);
    fill_linear(cr, x - r, 0, x + r, 0, {{0, shade(c, 0.4)}, {0.5, c}, {1, shade(c, -0.5)}});
    stroke(cr, shade(c, -0.65), 0.7);
    cairo_new_path(cr);
}

void valley_head(cairo_t* cr, double x, double y, double r) {
    // Little white bells hanging along an arching stalk.
    cairo_move_to(cr, x - r, y + r);
    cairo_curve_to(cr, x - r * 0.5, y - r * 0.6, x + r * 0.6, y - r * 0.8, x + r * 1.1, y);
    set(cr, hex(0x3A8A2A));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // The bells follow a parabola of their own and are not computed from the stalk's curve, so
        // reshaping one does not move the other. With r 6 the middle bell has by at y + 0.44,
        // while the stalk passes at y - 2.4.
        double t = (i + 0.5) / 5, bx = x - r + t * r * 2.1,
               by = y + r * (1 - 1.9 * t * (1 - t) * 1.6) - 1;
        cairo_new_path(cr);
        cairo_arc(cr, bx, by + 2, r * 0.3, M_PI, 2 * M_PI);
        cairo_line_to(cr, bx + r * 0.35, by + 2.6);
        cairo_line_to(cr, bx - r * 0.35, by + 2.6);
        cairo_close_path(cr);
        fill_flat(cr, hex(0xFFFFFF));
        stroke(cr, hex(0x9AA89A), 0.5);
    }
    cairo_new_path(cr);
}

void chrysanthemum_head(cairo_t* cr, double x, double y, double r) {
    rays(cr, x, y, r, 18, hex(0xF0A020), 0.14);
    // The second layer is scaled to 0.7 r, so its petals end at 0.77 r and the tips of the first
    // layer stay visible around it.
    rays(cr, x, y, r * 0.7, 12, hex(0xF8C040), 0.16);
    heart(cr, x, y, r * 0.25, hex(0xC07010));
}

void orchid_head(cairo_t* cr, double x, double y, double r) {
    const Rgb c = hex(0xD050C0);
    for (int i = 0; i < 5; ++i) {
        double t = i * 2 * M_PI / 5 - M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, x + r * 0.5 * std::cos(t), y + r * 0.5 * std::sin(t));
        cairo_rotate(cr, t);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, r * 0.55, r * 0.32);
        // The petal with i of 2 is the darker one; its angle is 144 - 90 = 54 degrees, which
        // points down and to the right.
        fill_flat(cr, i == 2 ? shade(c, -0.3) : shade(c, 0.3));
        stroke(cr, shade(c, -0.5), 0.5);
        cairo_restore(cr);
    }
    heart(cr, x, y + r * 0.15, r * 0.3, hex(0xF8E040));
}

void wild_head(cairo_t* cr, double x, double y, double r) {
    // A meadow's mixture: the head changes with where it stands.
    const int pick = int(std::fmod(std::abs(x * 7 + y * 3), 3));
    if (pick == 0) chamomile_head(cr, x, y, r * 0.85);
    if (pick == 1) cornflower_head(cr, x, y, r * 0.8);
    if (pick == 2) {
        rays(cr, x, y, r * 0.8, 6, hex(0xF8E040), 0.35);
        heart(cr, x, y, r * 0.25, hex(0xC08010));
    }
}

void stem(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // The control points sit straight above or below the two ends, so the stem leaves and arrives
    // vertically and bends in between. With equal x at both ends it is a straight line.
    cairo_curve_to(cr, x0, (y0 + y1) / 2 + 6, x1, (y0 + y1) / 2, x1, y1);
    set(cr, hex(0x2E7A22));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The side is 1 or -1 and mirrors the leaf about its root at (x, y); the tip lies 15 units out and
// 11 up.
void leaf(cairo_t* cr, double x, double y, double side) {
    const Rgb g = hex(0x2E7A22);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + side * 5, y - 7, x + side * 12, y - 6, x + side * 15, y - 11);
    cairo_curve_to(cr, x + side * 11, y - 1, x + side * 5, y + 1, x, y);
    cairo_close_path(cr);
    matte_shape(cr, g, x, y - 11, x + side * 15, y, 0.6);
}

enum class Arrangement { Single, Bouquet, Armful, Basket };

// The order of the tests settles names that match more than one word: a basket wins over an
// armful, and an armful over a bouquet. A name with no match is a single flower.
Arrangement arrangement(const Art& a) {
    if (has_word(a.it, "корзин")) return Arrangement::Basket;
    if (has_word(a.it, "охапк")) return Arrangement::Armful;
    if (has_word(a.it, "букет")) return Arrangement::Bouquet;
    return Arrangement::Single;
}

void paper_cone(const Art& a) {
    cairo_t* cr = a.cr;
    Rgb wrap = mix(a.k.cloth, hex(0xFFFFFF), 0.6);
    cairo_new_path(cr);
    poly(cr, {13, 33, 47, 33, 33, 57, 27, 57});
    matte_shape(cr, wrap, 13, 33, 47, 57, 0.8);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The loops are centred at 25.5 and 34.5 with a half-width of 4.5, so they meet at x 30,
        // where the knot would be.
        ellipse(cr, 30 + s * 4.5, 44, 4.5, 2.6);
        matte_shape(cr, a.k.gem, 26 + s * 4, 41, 34 + s * 4, 47, 0.6);
    }
}

void basket(cairo_t* cr) {
    const Rgb c = hex(0xB08850);
    cairo_new_path(cr);
    poly(cr, {10, 36, 50, 36, 45, 56, 15, 56});
    matte_shape(cr, c, 10, 36, 50, 56, 0.9);
    for (double y = 40; y < 56; y += 4) {
        cairo_move_to(cr, 11, y);
        cairo_line_to(cr, 49, y);
    }
    set(cr, shade(c, -0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // From pi to 2 pi is the upper half of the circle, because y grows downward. The handle
    // therefore rises from the rim at y 36 to y 18, and the heads are painted over it later.
    cairo_arc(cr, 30, 36, 18, M_PI, 2 * M_PI);
    set(cr, shade(c, -0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Paints from back to front: stems, leaves, the container or tie, and the heads last so that they
// cover the stem ends and the rim. The radius is for a head in a group; a single flower is drawn
// at 1.6 times that.
void flowers(const Art& a, Head head, double r) {
    cairo_t* cr = a.cr;
    const Arrangement how = arrangement(a);
    if (how == Arrangement::Single) {
        stem(cr, 30, 58, 30, 20);
        leaf(cr, 30, 44, -1);
        leaf(cr, 30, 38, 1);
        head(cr, 30, 17, r * 1.6);
        return;
    }
    const int n = how == Arrangement::Armful ? 7 : 5;
    const double top = how == Arrangement::Basket ? 14 : 12;
    for (int i = 0; i < n; ++i) {
        // With n of 5 or 7 the divisor is never zero; a group of one would need its own case.
        double t = double(i) / (n - 1);
        stem(cr, 30, 46, 12 + t * 36, top + std::abs(t - 0.5) * 12);
    }
    leaf(cr, 30, 36, -1);
    leaf(cr, 30, 36, 1);
    if (how == Arrangement::Basket)
        basket(cr);
    else if (how == Arrangement::Bouquet)
        paper_cone(a);
    else {
        cairo_new_path(cr);
        rounded_rect(cr, 26, 40, 8, 5, 1.5);
        matte_shape(cr, a.k.gem, 26, 40, 34, 45, 0.6);
        for (int i = -2; i <= 2; ++i) stem(cr, 30 + i, 45, 30 + i * 2.5, 58);
    }
    for (int i = 0; i < n; ++i) {
        double t = double(i) / (n - 1);
        // The position repeats the formula of the stem loop and has to stay equal to it, or heads
        // and stems part. In a bouquet the heads stand at (12, 18), (21, 15), (30, 12), (39, 15)
        // and (48, 18).
        head(cr, 12 + t * 36, top + std::abs(t - 0.5) * 12, r);
    }
}

}  // namespace

void chamomile(const Art& a) {
    flowers(a, chamomile_head, 7);
}
void wildflowers(const Art& a) {
    flowers(a, wild_head, 7);
}
void rose(const Art& a) {
    flowers(a, rose_head, 7);
}
void cornflower(const Art& a) {
    flowers(a, cornflower_head, 6.5);
}
void lilac(const Art& a) {
    flowers(a, lilac_head, 6);
}
void peony(const Art& a) {
    flowers(a, peony_head, 7.5);
}
void lily(const Art& a) {
    flowers(a, lily_head, 7);
}
void tulip(const Art& a) {
    flowers(a, tulip_head, 7);
}
void lily_of_the_valley(const Art& a) {
    flowers(a, valley_head, 6);
}
void chrysanthemum(const Art& a) {
    flowers(a, chrysanthemum_head, 7);
}
void orchid(const Art& a) {
    flowers(a, orchid_head, 7);
}

}  // namespace picgen::art
