// The open air of the outdoor places: the sky, the distant skyline and the paved ground.
#include <cmath>
#include <string>

#include "scene.h"

namespace picgen::scene {

// Paints the open-air background in layers from back to front: gradient sky with sun and clouds,
// then a hilly or dune skyline with far roofs, then the paved ground. The style test dz picks
// palette and details in each layer. The layers share the horizon line kHorizon, and each covers a
// little of the one before, so they must be painted in that order. Slab seams converge through
// persp_x, which other scenes also use to place things on the ground.
void sky(cairo_t* cr, const Style& s, int w) {
    cairo_rectangle(cr, 0, 0, w, kHorizon + 2);
    if (dz(s))
        fill_linear(cr, 0, 0, 0, kHorizon,
                    {{0, hex(0x3C7CC8)}, {0.55, hex(0x9CC4E4)}, {1, hex(0xF8E6BC)}});
    else
        fill_linear(cr, 0, 0, 0, kHorizon,
                    {{0, hex(0x2E62BE)}, {0.6, hex(0x8AB4E8)}, {1, hex(0xE4EEF8)}});
    cairo_new_path(cr);
    double sx = dz(s) ? w * 0.82 : w * 0.14, sy = dz(s) ? 34 : 30;
    cairo_arc(cr, sx, sy, 46, 0, 2 * M_PI);
    fill_radial(cr, sx, sy, 8, 46,
                {{0, hex(0xFFFBE0), 0.9}, {0.4, hex(0xFFF0C0), 0.35}, {1, hex(0xFFF0C0), 0}});
    cairo_new_path(cr);
    cairo_arc(cr, sx, sy, 13, 0, 2 * M_PI);
    fill_radial(cr, sx, sy, 0, 13, {{0, hex(0xFFFFF4)}, {0.8, hex(0xFFF4B0)}, {1, hex(0xFFE890)}});
    cairo_new_path(cr);
    // Clouds.
    const double clouds[][3] = {{90, 40, 1.0}, {300, 28, 0.8}, {420, 62, 0.7}, {200, 70, 0.6}};
    for (const auto& c : clouds) {
        if (dz(s) && c[2] < 0.75) continue;
        for (int i = 0; i < 5; ++i) {
            double x = c[0] + (i - 2) * 14 * c[2], y = c[1] - (i % 2) * 5 * c[2];
            ellipse(cr, x, y, 16 * c[2], 9 * c[2]);
        }
        // The five puffs are one path filled once, so overlaps don't show through the translucent
        // white. The span from 14 above to 9 below fits a cloud of scale 1: raised puffs reach 5 +
        // 9 up.
        fill_linear(cr, 0, c[1] - 14, 0, c[1] + 9,
                    {{0, hex(0xFFFFFF), 0.95}, {1, hex(0xD8E4F0), 0.85}});
        cairo_new_path(cr);
    }
}

void skyline(cairo_t* cr, const Style& s, int w) {
    Rgb far = dz(s) ? hex(0xD8B898) : hex(0xA8B8D4);
    if (dz(s)) {
        // Dunes.
        cairo_move_to(cr, 0, kHorizon);
        for (int x = 0; x <= w; x += 10)
            cairo_line_to(cr, x,
                          kHorizon - 14 - 8 * std::sin(x * 0.013) - 5 * std::sin(x * 0.041 + 1));
        cairo_line_to(cr, w, kHorizon);
        cairo_close_path(cr);
        fill_linear(cr, 0, kHorizon - 30, 0, kHorizon, {{0, hex(0xF0D8A8)}, {1, hex(0xD8B478)}});
        cairo_new_path(cr);
    } else {
        cairo_move_to(cr, 0, kHorizon);
        for (int x = 0; x <= w; x += 10)
            cairo_line_to(cr, x,
                          kHorizon - 18 - 10 * std::sin(x * 0.011 + 2) - 4 * std::sin(x * 0.037));
        cairo_line_to(cr, w, kHorizon);
        cairo_close_path(cr);
        fill_linear(cr, 0, kHorizon - 34, 0, kHorizon, {{0, hex(0x8AAAC8)}, {1, hex(0x7A9A7A)}});
        cairo_new_path(cr);
    }
    // Far roofs.
    for (int i = 0; i < 14; ++i) {
        // The fmod terms vary the roofs without random numbers, so each run draws the same
        // skyline: i = 1 gives x = 51.3, width 29.7 and height 27.1.
        double x = 10 + i * 37 + std::fmod(i * 17.3, 13), bw = 22 + std::fmod(i * 7.7, 14),
               bh = 16 + std::fmod(i * 11.1, 20);
        cairo_rectangle(cr, x, kHorizon - bh, bw, bh);
        if (dz(s) && i % 3 == 0) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + bw / 2, kHorizon - bh, bw * 0.35, M_PI, 2 * M_PI);
        }
        if (!dz(s) && i % 3 == 1) {
            cairo_new_sub_path(cr);
            cairo_rectangle(cr, x + bw / 2 - 4, kHorizon - bh - 16, 8, 16);
            poly(cr, {x + bw / 2 - 6, kHorizon - bh - 16, x + bw / 2, kHorizon - bh - 30,
                      x + bw / 2 + 6, kHorizon - bh - 16});
        }
        // Wall and dome or spire are filled as one path, so the 0.85 alpha is applied once.
        fill_flat(cr, far, 0.85);
        cairo_new_path(cr);
    }
}

// Maps a position xb on the line y = 260 to height y along its ray to (kVpX, kVpY). At y = 260 it
// returns xb itself; at kVpY every xb meets at kVpX.
double persp_x(double xb, double y) {
    return kVpX + (xb - kVpX) * (y - kVpY) / (260 - kVpY);
}

void ground(cairo_t* cr, const Style& s, int w, int h) {
    cairo_rectangle(cr, 0, kHorizon, w, h - kHorizon);
    fill_linear(cr, 0, kHorizon, 0, h, {{0, shade(s.ground, 0.1)}, {1, shade(s.ground, -0.12)}});
    cairo_new_path(cr);
    const int rows = 9;
    // The power 1.5 makes rows deepen toward the viewer: the first takes about 4% of the depth,
    // the last about 16%.
    auto row_y = [&](int k) { return kHorizon + (h - kHorizon) * std::pow(double(k) / rows, 1.5); };
    if (!dz(s)) {
        // Marble slabs in a checker.
        for (int k = 0; k < rows; ++k)
            for (int i = -12; i < 22; ++i) {
                // Testing against 0 matters because i starts negative: -11 % 2 is -1, not 1.
                if ((i + k) % 2 == 0) continue;
                double y0 = row_y(k), y1 = row_y(k + 1);
                double xa = -300 + i * 60, xb = xa + 60;
                poly(cr, {persp_x(xa, y0), y0, persp_x(xb, y0), y0, persp_x(xb, y1), y1,
                          persp_x(xa, y1), y1});
            }
        fill_flat(cr, s.ground_dark, 0.45);
        cairo_new_path(cr);
    }
    set(cr, shade(s.ground_dark, -0.2), 0.5);
    cairo_set_line_width(cr, 0.8);
    for (int k = 1; k <= rows; ++k) {
        cairo_move_to(cr, 0, row_y(k));
        cairo_line_to(cr, w, row_y(k));
    }
    for (int i = -12; i <= 22; ++i) {
        double xb = -300 + i * 60;
        cairo_move_to(cr, persp_x(xb, kHorizon), kHorizon);
        cairo_line_to(cr, xb, 260);
    }
    cairo_stroke(cr);
}

}  // namespace picgen::scene
