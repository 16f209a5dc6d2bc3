// Trophies and small things, 60 x 60: a fang on a thong, an old map, a chest key, a horseshoe
// for luck, a sealed letter, a raw gemstone, a talisman and, for anything else, a crystal.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

// The thong goes down first, the fang over it and the leather cap last, so that the cap hides both
// the thong's lowest point and the flat top of the fang. The path is not cleared on entry, so it
// should arrive empty.
void fang(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_move_to(cr, 16, 6);
    // The middle of this curve is at x = 30, y = (6 + 3 * 20 + 3 * 20 + 6) / 8 = 16.5, inside the
    // cap's 15 to 20.
    cairo_curve_to(cr, 20, 20, 40, 20, 44, 6);
    set(cr, shade(a.k.leather, -0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 23, 18);
    cairo_curve_to(cr, 22, 34, 28, 48, 38, 56);
    cairo_curve_to(cr, 34, 42, 37, 28, 37, 18);
    cairo_close_path(cr);
    fill_linear(cr, 23, 18, 37, 56, {{0, hex(0xFFF8E8)}, {0.6, hex(0xE8DCC0)}, {1, hex(0xA89870)}});
    stroke(cr, hex(0x5A4A30), 0.9);
    cairo_new_path(cr);
    rounded_rect(cr, 21, 15, 18, 5, 1.5);
    matte_shape(cr, shade(a.k.leather, -0.2), 21, 15, 39, 20, 0.7);
}

void map(const Art& a) {
    cairo_t* cr = a.cr;
    // An old sheet with torn edges, a winding path to a cross, a compass rose.
    cairo_new_path(cr);
    poly(cr, {6, 10, 20, 8, 34, 11, 54, 8, 52, 30, 55, 52, 36, 50, 20, 53, 6, 50, 9, 30});
    matte_shape(cr, hex(0xE0C890), 6, 8, 55, 53, 0.9);
    // The path ends at 44, 18, which is also the centre of the cross; move the two together.
    cairo_move_to(cr, 12, 44);
    cairo_curve_to(cr, 20, 30, 30, 44, 36, 30);
    cairo_curve_to(cr, 40, 22, 44, 24, 44, 18);
    const double dash[] = {2, 1.6};
    cairo_set_dash(cr, dash, 2, 0);
    set(cr, hex(0x8A3A1A));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A dash count of 0 brings back solid lines; without it the cross would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, 41, 15);
    cairo_line_to(cr, 47, 21);
    cairo_move_to(cr, 47, 15);
    cairo_line_to(cr, 41, 21);
    set(cr, hex(0xC01010));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    star(cr, 16, 18, 5, 1.5, 4);
    fill_flat(cr, hex(0x6A4A2A));
    cairo_new_path(cr);
}

void key(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.trim;
    // A big iron key lying across: a ring bow, the shank, and its bit.
    cairo_save(cr);
    cairo_translate(cr, 30, 30);
    cairo_rotate(cr, -0.6);
    cairo_new_path(cr);
    cairo_arc(cr, -17, 0, 8, 0, 2 * M_PI);
    // Running the inner circle backwards makes the hole: under the winding rule the two directions
    // cancel inside it.
    cairo_arc_negative(cr, -17, 0, 4.5, 2 * M_PI, 0);
    metal_shape(cr, m, -25, -8, -9, 8, 0.9);
    cairo_new_path(cr);
    // The shank starts at -10, inside the bow's outer edge at -9, so no gap shows between them.
    rounded_rect(cr, -10, -2, 32, 4, 1.5);
    metal_shape(cr, m, 0, -2, 0, 2, 0.8);
    cairo_new_path(cr);
    // The bit hangs from the shank's lower edge at y = 2; the step up to y = 7 between x = 16 and
    // 19 leaves two teeth.
    poly(cr, {14, 2, 22, 2, 22, 10, 19, 10, 19, 7, 16, 7, 16, 10, 14, 10});
    metal_shape(cr, m, 14, 2, 22, 10, 0.8);
    cairo_restore(cr);
}

void horseshoe(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    cairo_new_path(cr);
    // Angles grow clockwise on screen, so 0.8 pi to 2.2 pi goes over the top and leaves the
    // opening at the bottom. The inner arc returns the opposite way to close the band.
    cairo_arc(cr, 30, 28, 20, M_PI * 0.8, M_PI * 2.2);
    cairo_arc_negative(cr, 30, 28, 11, M_PI * 2.2, M_PI * 0.8);
    cairo_close_path(cr);
    metal_shape(cr, m, 10, 8, 50, 50, 1);
    for (int i = 0; i < 6; ++i) {
        // Six nail holes from 0.9 pi to 2.1 pi, even about the top and 0.1 pi short of either end.
        // Their radius of 15.5 is the middle of the band between 11 and 20.
        double t = M_PI * (0.9 + i * 0.24);
        cairo_new_path(cr);
        cairo_arc(cr, 30 + 15.5 * std::cos(t), 28 + 15.5 * std::sin(t), 1.3, 0, 2 * M_PI);
        fill_flat(cr, hex(0x1A1A1A));
    }
    cairo_new_path(cr);
    star(cr, 30, 48, 4, 1.6, 5);
    fill_flat(cr, hex(0xF0C030));
    cairo_new_path(cr);
}

void letter(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    rounded_rect(cr, 6, 14, 48, 32, 2);
    matte_shape(cr, hex(0xF4ECD8), 6, 14, 54, 46, 0.9);
    cairo_move_to(cr, 6, 15);
    cairo_line_to(cr, 30, 33);
    cairo_line_to(cr, 54, 15);
    set(cr, hex(0x8A7A5A));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The seal is centred on the point where the two flap lines meet and is painted after them to
    // cover the joint.
    cairo_arc(cr, 30, 33, 5, 0, 2 * M_PI);
    matte_shape(cr, hex(0xB01818), 25, 28, 35, 38, 0.7);
    star(cr, 30, 33, 2.6, 1.1, 5);
    fill_flat(cr, hex(0xE8C040));
    cairo_new_path(cr);
}

void gemstone(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb g = hex(0x30A8D0);
    // A rough lump of rock with crystals breaking out of it.
    cairo_new_path(cr);
    poly(cr, {8, 50, 14, 36, 26, 32, 42, 34, 52, 44, 50, 54, 12, 56});
    matte_shape(cr, hex(0x7A746A), 8, 32, 52, 56, 0.9);
    // One entry per crystal in each array: foot, height and tilt are read with the same index.
    const double xs[] = {20, 32, 40}, hs[] = {20, 28, 16}, tilt[] = {-0.4, 0.05, 0.45};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Moving before turning makes each crystal lean about its own foot at y = 40, within the
        // rock. The middle one, 28 high, ends near y = 12.
        cairo_translate(cr, xs[i], 40);
        cairo_rotate(cr, tilt[i]);
        cairo_new_path(cr);
        poly(cr, {-4, 0, -4, -hs[i] + 4, 0, -hs[i], 4, -hs[i] + 4, 4, 0});
        fill_linear(cr, -4, 0, 4, 0, {{0, shade(g, 0.5)}, {0.5, g}, {1, shade(g, -0.55)}});
        stroke(cr, shade(g, -0.7), 0.7);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    sparkle(cr, 30, 18, 3);
}

void talisman(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_move_to(cr, 16, 3);
    cairo_curve_to(cr, 16, 18, 24, 22, 30, 22);
    cairo_curve_to(cr, 36, 22, 44, 18, 44, 3);
    set(cr, shade(a.k.leather, -0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The plate's top point at y = 21 is painted over the middle of the thong at y = 22, so the
    // talisman seems to hang from it.
    poly(cr, {30, 21, 43, 34, 38, 50, 22, 50, 17, 34});
    metal_shape(cr, a.k.trim, 17, 21, 43, 50, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 30, 37, 9, 0, 2 * M_PI);
    stroke(cr, a.k.trim.line, 0.7);
    cairo_new_path(cr);
    gem(cr, 30, 37, 5.5, a.k.gem);
}

// Three crystals in the set's gem colour, the tall middle one last so that it stands in front.
// Unlike in gemstone, the rock comes after them and covers their feet at y = 52.
void trinket(const Art& a) {
    cairo_t* cr = a.cr;
    const Rgb g = a.k.gem;
    const double xs[] = {-10, 8, 0}, hs[] = {26, 22, 38}, ws[] = {6, 6, 8},
                 tilt[] = {-0.35, 0.3, 0};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 30 + xs[i], 52);
        cairo_rotate(cr, tilt[i]);
        cairo_new_path(cr);
        // The shoulders sit ws below the tip, which slopes the point at 45 degrees: the tall
        // crystal has its tip at -38 and its shoulders at -30.
        poly(cr, {-ws[i], 0, -ws[i], -hs[i] + ws[i], 0, -hs[i], ws[i], -hs[i] + ws[i], ws[i], 0});
        fill_linear(cr, -ws[i], 0, ws[i], 0, {{0, shade(g, 0.5)}, {0.5, g}, {1, shade(g, -0.55)}});
        stroke(cr, shade(g, -0.7), 0.8);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, 30, 53, 18, 4);
    matte_shape(cr, hex(0x6A6458), 12, 49, 48, 57, 0.7);
}

}  // namespace picgen::art
