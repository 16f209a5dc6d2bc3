// The frightening streets: the crooked dark lane of DedodaZoze and the avenue of chimeras.
#include <cmath>
#include <string>

#include "scene.h"

namespace picgen::scene {

namespace {

// A leaning house of the crooked lane: `lean` tilts it over the street, its upper floor juts out.
void crooked_house(cairo_t* cr, double x, double base, double w, double h, double lean, bool left,
                   uint32_t seed) {
    const double jut = 12 * (left ? 1 : -1);
    const double top_shift = lean * (left ? 1 : -1);
    Rgb wall = mix(hex(0x4A3A30), hex(0x6A5444), hash_unit(seed, 1));
    // Lower floor, then the jutting upper floor, then the roof hanging over the lane.
    poly(cr, {x, base, x + w, base, x + w + top_shift * 0.5, base - h * 0.5, x + top_shift * 0.5,
              base - h * 0.5});
    fill_linear(cr, x, 0, x + w, 0, {{0, shade(wall, 0.1)}, {1, shade(wall, -0.35)}});
    stroke(cr, hex(0x1A120C), 0.8);
    cairo_new_path(cr);
    double ux = x + top_shift * 0.5 + (left ? 0 : jut), ub = base - h * 0.5;
    poly(cr, {ux, ub, ux + w + std::fabs(jut), ub, ux + w + std::fabs(jut) + top_shift * 0.5,
              base - h, ux + top_shift * 0.5, base - h});
    fill_linear(cr, ux, 0, ux + w, 0, {{0, shade(wall, 0.05)}, {1, shade(wall, -0.4)}});
    stroke(cr, hex(0x1A120C), 0.8);
    cairo_new_path(cr);
    // Half-timbering of the upper floor.
    set(cr, hex(0x20140C));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, ux + 3, ub - 3);
    cairo_line_to(cr, ux + w * 0.5 + top_shift * 0.25, base - h + 3);
    cairo_move_to(cr, ux + w + std::fabs(jut) - 3, ub - 3);
    cairo_line_to(cr, ux + w * 0.5 + top_shift * 0.25, base - h + 3);
    cairo_stroke(cr);
    double rx = ux + top_shift * 0.5;
    poly(cr, {rx - 10, base - h, rx + w + std::fabs(jut) + 10, base - h,
              rx + w * 0.6 + top_shift * 0.6, base - h - h * 0.32});
    fill_linear(cr, 0, base - h - h * 0.3, 0, base - h, {{0, hex(0x1A1418)}, {1, hex(0x3A2A2A)}});
    stroke(cr, hex(0x0A0808), 0.8);
    cairo_new_path(cr);
    // Windows: most dark, one lit by a candle behind a crooked shutter.
    for (int i = 0; i < 2; ++i) {
        double wx = x + w * (0.2 + 0.45 * i) + top_shift * 0.15, wy = base - h * 0.36;
        bool lit = hash_unit(seed, 3 + i) > 0.6;
        cairo_rectangle(cr, wx, wy, 10, 12);
        if (lit)
            fill_radial(cr, wx + 5, wy + 6, 1, 10, {{0, hex(0xFFD070)}, {1, hex(0xB86A20)}});
        else
            fill_flat(cr, hex(0x12100E));
        stroke(cr, hex(0x20140C), 1);
        cairo_new_path(cr);
    }
    double dx = x + w * 0.3 + top_shift * 0.1;
    poly(cr, {dx, base, dx + 14, base, dx + 14 + top_shift * 0.08, base - 24, dx + top_shift * 0.08,
              base - 24});
    fill_flat(cr, hex(0x1E1410));
    stroke(cr, hex(0x0A0604), 0.8);
    cairo_new_path(cr);
}

void ghost(cairo_t* cr, double x, double base, double h, double alpha) {
    cairo_move_to(cr, x - h * 0.18, base);
    cairo_curve_to(cr, x - h * 0.24, base - h * 0.6, x - h * 0.16, base - h, x, base - h);
    cairo_curve_to(cr, x + h * 0.16, base - h, x + h * 0.24, base - h * 0.6, x + h * 0.18, base);
    for (int i = 0; i < 3; ++i)
        cairo_line_to(cr, x + h * 0.18 - (i + 0.5) * h * 0.12, base - (i % 2 ? h * 0.06 : 0));
    cairo_close_path(cr);
    fill_linear(cr, 0, base - h, 0, base,
                {{0, hex(0xC8D4E8), alpha}, {1, hex(0x8A9AB8), alpha * 0.2}});
    cairo_new_path(cr);
    for (int e = -1; e <= 1; e += 2) {
        ellipse(cr, x + e * h * 0.06, base - h * 0.8, h * 0.025, h * 0.04);
        fill_flat(cr, hex(0x0A0A14), alpha);
        cairo_new_path(cr);
    }
}

// An amulet seller's stall under a lantern, open until dawn.
void amulet_stall(cairo_t* cr, double x, double base) {
    cairo_arc(cr, x + 30, base - 46, 46, 0, 2 * M_PI);
    fill_radial(cr, x + 30, base - 46, 2, 46, {{0, hex(0xFFC060), 0.45}, {1, hex(0xFF9020), 0}});
    cairo_new_path(cr);
    cairo_rectangle(cr, x, base - 22, 60, 22);
    fill_linear(cr, 0, base - 22, 0, base, {{0, hex(0x6A4422)}, {1, hex(0x2A1A0C)}});
    stroke(cr, hex(0x140C06), 0.8);
    cairo_new_path(cr);
    poly(cr, {x - 6, base - 46, x + 66, base - 46, x + 60, base - 36, x, base - 36});
    fill_linear(cr, 0, base - 46, 0, base - 36, {{0, hex(0x6A1A2A)}, {1, hex(0x3A0A14)}});
    cairo_new_path(cr);
    for (double px : {x + 2.0, x + 56.0}) cairo_rectangle(cr, px, base - 36, 2, 14);
    fill_flat(cr, hex(0x2A1A0C));
    cairo_new_path(cr);
    const Rgb gems[] = {hex(0x40E0A0), hex(0xE04060), hex(0x60A0FF), hex(0xF0D040)};
    for (int i = 0; i < 4; ++i) {
        double ax = x + 10 + i * 13;
        cairo_move_to(cr, ax, base - 36);
        cairo_line_to(cr, ax, base - 28);
        set(cr, hex(0xC8A040));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
        gem(cr, ax, base - 26, 2.4, gems[i]);
    }
    // The lantern hanging from the awning.
    rounded_rect(cr, x + 27, base - 62, 7, 10, 1.5);
    fill_radial(cr, x + 30.5, base - 57, 0, 6, {{0, hex(0xFFF4C0)}, {1, hex(0xFF9A20)}});
    stroke(cr, hex(0x2A1A0C), 0.8);
    cairo_new_path(cr);
}

}  // namespace

void place_dark_lane(cairo_t* cr, int w, int h) {
    // A narrow strip of dusk sky between roofs that almost touch.
    cairo_rectangle(cr, 0, 0, w, h);
    fill_linear(cr, 0, 0, 0, h, {{0, hex(0x1A1A30)}, {0.5, hex(0x2E2A3A)}, {1, hex(0x1A1410)}});
    cairo_new_path(cr);
    cairo_arc(cr, 262, 30, 9, 0, 2 * M_PI);
    fill_radial(cr, 262, 30, 0, 9, {{0, hex(0xF4F0D8)}, {1, hex(0xB8B49C)}});
    cairo_new_path(cr);
    // The cobbled lane winding away, bending left and back again.
    cairo_move_to(cr, 150, h);
    cairo_curve_to(cr, 200, 220, 290, 200, 240, 150);
    cairo_curve_to(cr, 222, 132, 250, 120, 262, 112);
    cairo_line_to(cr, 270, 112);
    cairo_curve_to(cr, 262, 124, 250, 136, 272, 152);
    cairo_curve_to(cr, 330, 200, 300, 224, 370, h);
    cairo_close_path(cr);
    fill_linear(cr, 0, 112, 0, h, {{0, hex(0x2A2622)}, {1, hex(0x4A423A)}});
    cairo_new_path(cr);
    // Worn cobbles, larger toward the viewer, following the bends of the lane.
    for (int r = 0; r < 9; ++r) {
        double y = 150 + r * r * 1.4;
        double half = 16 + r * 9;
        double cx = 256 + 24 * std::sin(r * 0.7);
        for (int c = -3; c <= 3; ++c) {
            double x = cx + c * half / 3.2 + (r % 2) * half / 6.4;
            ellipse(cr, x, y, 2 + r * 0.9, 1 + r * 0.45);
            fill_linear(cr, 0, y - 1 - r * 0.45, 0, y + 1 + r * 0.45,
                        {{0, hex(0x6A625A)}, {1, hex(0x2A2622)}});
            cairo_new_path(cr);
        }
    }
    // Houses leaning over the lane from both sides, the far ones smaller.
    for (int i = 4; i >= 0; --i) {
        double sc = 1.0 - i * 0.17;
        double base = 120 + 140 * sc * sc;
        double hw = 120 * sc, hh = 170 * sc;
        crooked_house(cr, 212 - 220 * sc - hw * 0.2 + i * 6, base, hw, hh, 26 * sc, true,
                      uint32_t(11 + i));
        crooked_house(cr, 300 + 160 * sc - hw * 0.75 - i * 6, base, hw, hh, 26 * sc, false,
                      uint32_t(31 + i));
    }
    amulet_stall(cr, 360, 236);
    // Shadows of beaten fighters drifting in the gloom.
    ghost(cr, 226, 176, 34, 0.45);
    ghost(cr, 286, 160, 24, 0.3);
    ghost(cr, 120, 250, 52, 0.25);
    dim_around(cr, 390, 190, 420, 0.5);
}

namespace {

// A stone chimera on a plinth, baring its teeth at passers-by.
void chimera(cairo_t* cr, double x, double base, double sc, bool facing_left) {
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_scale(cr, facing_left ? -sc : sc, sc);
    cairo_rectangle(cr, -16, -14, 32, 14);
    fill_linear(cr, -16, 0, 16, 0, {{0, hex(0xC8CAD4)}, {1, hex(0x6A6C7A)}});
    stroke(cr, hex(0x3A3C48), 0.8);
    cairo_new_path(cr);
    Rgb stone = hex(0x8A8C98);
    // Crouching body, a wing raised, the head thrust forward with horns.
    cairo_move_to(cr, -14, -14);
    cairo_curve_to(cr, -16, -30, -6, -38, 6, -36);
    cairo_curve_to(cr, 14, -44, 22, -42, 22, -34);
    cairo_curve_to(cr, 26, -30, 24, -24, 18, -24);
    cairo_curve_to(cr, 16, -18, 14, -14, 12, -14);
    cairo_close_path(cr);
    fill_linear(cr, -14, -40, 22, -14, {{0, shade(stone, 0.35)}, {1, shade(stone, -0.45)}});
    stroke(cr, hex(0x2A2C36), 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, -6, -34);
    cairo_curve_to(cr, -18, -56, -30, -58, -34, -50);
    cairo_curve_to(cr, -26, -48, -22, -42, -24, -36);
    cairo_curve_to(cr, -16, -40, -12, -36, -6, -34);
    cairo_close_path(cr);
    fill_linear(cr, -34, -58, -6, -34, {{0, shade(stone, 0.2)}, {1, shade(stone, -0.5)}});
    stroke(cr, hex(0x2A2C36), 0.8);
    cairo_new_path(cr);
    for (double hx : {14.0, 19.0}) {
        poly(cr, {hx, -41, hx + 2, -50, hx + 3.5, -41});
        fill_flat(cr, shade(stone, -0.3));
        cairo_new_path(cr);
    }
    poly(cr, {20, -28, 26, -27, 21, -25});
    fill_flat(cr, hex(0xF4F4F0));
    cairo_new_path(cr);
    cairo_arc(cr, 18, -34, 1.4, 0, 2 * M_PI);
    fill_flat(cr, hex(0xD02020));
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace

void place_monster_avenue(cairo_t* cr, const Style& s, int w, int h) {
    place_street(cr, s, w, h);
    // Chimeras line the pavement on both sides, the near ones large.
    for (int i = 3; i >= 0; --i) {
        double sc = 1.0 - i * 0.2;
        double base = kHorizon + 12 + 92 * sc * sc;
        chimera(cr, persp_x(100, base), base, 0.9 * sc + 0.3, false);
        chimera(cr, persp_x(400, base), base, 0.9 * sc + 0.3, true);
    }
}

}  // namespace picgen::scene
