// Location scenes of the city pages. Both cities share one way of drawing (sky, distant
// skyline, paved ground, buildings, signs, props) in two styles: DedodaZoze is a desert town of
// sand-coloured stone with domes and palms, CapitalCity is marble with towers, blue roofs and
// gold. Each place is a composition of those parts with its own landmark in front.
#include <cmath>
#include <string>

#include "fixed.h"
#include "paint.h"

namespace picgen {

namespace {

// Scene coordinates live in a 500 by 260 space with y growing downward; draw_scene scales it to
// the size asked for. The sky ends about here and the ground starts here, so changing this value
// moves the paving rows but not the buildings whose base is written as a plain number.
constexpr double kHorizon = 150;
// Floor lines aim at this point, which lies 32 units above the horizon line. The gap keeps the
// paving from shrinking to a single point where the ground begins: at y 150 its columns still have
// 32/142, about 0.23, of the width they have at y 260.
constexpr double kVpX = 250, kVpY = 118;

// Colours are read from this palette, while the city tag, tested through dz(), picks the shapes:
// arched or square windows, domes or cones, palms or leafy trees.
struct Style {
    City city;
    // The two palettes below are filled by position and these fields share one type, so a change
    // of order here still compiles and silently recolours both cities unless the tables are
    // reordered with it.
    Rgb wall, wall_dark, trim, roof, accent, glass, sign_bg, sign_fg, ground, ground_dark;
};

const Style kDedoda = {City::Dedoda,  hex(0xE4C68C), hex(0xA8844C), hex(0xF6E6C0),
                       hex(0x2AA8A0), hex(0x9A3E22), hex(0x3A2616), hex(0x8A3018),
                       hex(0xF2C850), hex(0xDCC088), hex(0xB89658)};
const Style kCapital = {City::Capital, hex(0xF0F0F2), hex(0xA6AABA), hex(0xE2B244),
                        hex(0x2A56B0), hex(0x1E3E8A), hex(0x3A6098), hex(0x1E3E8A),
                        hex(0xF2CC58), hex(0xE6E6EA), hex(0xA8ACBA)};

// One city is tested for and everything else takes the other branch, so a further City value would
// be drawn with the Capital's shapes wherever dz() decides.
bool dz(const Style& s) {
    return s.city == City::Dedoda;
}

// --- sky, distance and ground ----------------------------------------------------------------

void sky(cairo_t* cr, const Style& s, int w) {
    // The sky runs 2 units past the horizon. The ground painted later starts exactly at kHorizon
    // and covers the overlap, so no thin gap can show between them.
    cairo_rectangle(cr, 0, 0, w, kHorizon + 2);
    if (dz(s))
        fill_linear(cr, 0, 0, 0, kHorizon,
                    {{0, hex(0x3C7CC8)}, {0.55, hex(0x9CC4E4)}, {1, hex(0xF8E6BC)}});
    else
        fill_linear(cr, 0, 0, 0, kHorizon,
                    {{0, hex(0x2E62BE)}, {0.6, hex(0x8AB4E8)}, {1, hex(0xE4EEF8)}});
    // cairo_arc draws a joining line from the current point to the start of the arc, so the
    // finished rectangle has to be dropped before the sun is begun. The same reason stands behind
    // many of the cairo_new_path calls that follow a painted shape in these functions.
    cairo_new_path(cr);
    // With a width of 500 the sun stands at x 410, y 34 over the desert and at x 70, y 30 over the
    // Capital.
    double sx = dz(s) ? w * 0.82 : w * 0.14, sy = dz(s) ? 34 : 30;
    cairo_arc(cr, sx, sy, 46, 0, 2 * M_PI);
    // The halo fades to zero opacity exactly at the radius of the circle being filled, 46, so its
    // edge can't be seen. A smaller circle with the same gradient would show a rim.
    fill_radial(cr, sx, sy, 8, 46,
                {{0, hex(0xFFFBE0), 0.9}, {0.4, hex(0xFFF0C0), 0.35}, {1, hex(0xFFF0C0), 0}});
    cairo_new_path(cr);
    cairo_arc(cr, sx, sy, 13, 0, 2 * M_PI);
    fill_radial(cr, sx, sy, 0, 13, {{0, hex(0xFFFFF4)}, {0.8, hex(0xFFF4B0)}, {1, hex(0xFFE890)}});
    cairo_new_path(cr);
    // Clouds.
    const double clouds[][3] = {{90, 40, 1.0}, {300, 28, 0.8}, {420, 62, 0.7}, {200, 70, 0.6}};
    for (const auto& c : clouds) {
        // The third number of a cloud is its scale. The desert sky keeps the clouds of scale 1.0
        // and 0.8 and drops those of 0.7 and 0.6.
        if (dz(s) && c[2] < 0.75) continue;
        for (int i = 0; i < 5; ++i) {
            // Five puffs stand 14 units apart around the cloud centre and the odd ones are lifted
            // by 5, both times the scale. The first cloud, at 90, 40 with scale 1, gets centres at
            // x 62, 76, 90, 104, 118 and y 40, 35, 40, 35, 40.
            double x = c[0] + (i - 2) * 14 * c[2], y = c[1] - (i % 2) * 5 * c[2];
            ellipse(cr, x, y, 16 * c[2], 9 * c[2]);
        }
        // The puffs are gathered in one path and filled together. Filling them one by one would
        // show their overlaps, because the colour is partly transparent.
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
        // The two waves add up to at most 13, less than the constant 14, so the crest stays
        // between 1 and 27 units above the horizon and the outline can't dip below its own base
        // line.
        for (int x = 0; x <= w; x += 10)
            cairo_line_to(cr, x,
                          kHorizon - 14 - 8 * std::sin(x * 0.013) - 5 * std::sin(x * 0.041 + 1));
        cairo_line_to(cr, w, kHorizon);
        cairo_close_path(cr);
        fill_linear(cr, 0, kHorizon - 30, 0, kHorizon, {{0, hex(0xF0D8A8)}, {1, hex(0xD8B478)}});
        cairo_new_path(cr);
    } else {
        cairo_move_to(cr, 0, kHorizon);
        // Same construction as the dunes with other numbers: the waves reach 14 against a constant
        // of 18, which leaves hills 4 to 32 units high.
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
        // The remainders scatter position, width and height by index alone, so the skyline is the
        // same in every picture. For i = 1: x = 10 + 37 + 4.3 = 51.3, width 22 + 7.7 = 29.7,
        // height 16 + 11.1 = 27.1.
        double x = 10 + i * 37 + std::fmod(i * 17.3, 13), bw = 22 + std::fmod(i * 7.7, 14),
               bh = 16 + std::fmod(i * 11.1, 20);
        cairo_rectangle(cr, x, kHorizon - bh, bw, bh);
        if (dz(s) && i % 3 == 0) {
            // A new subpath keeps the dome arc from being tied by a line to the rectangle already
            // in the path, while both stay in one path for the common fill.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + bw / 2, kHorizon - bh, bw * 0.35, M_PI, 2 * M_PI);
        }
        if (!dz(s) && i % 3 == 1) {
            cairo_new_sub_path(cr);
            cairo_rectangle(cr, x + bw / 2 - 4, kHorizon - bh - 16, 8, 16);
            poly(cr, {x + bw / 2 - 6, kHorizon - bh - 16, x + bw / 2, kHorizon - bh - 30,
                      x + bw / 2 + 6, kHorizon - bh - 16});
        }
        // The block and its dome or spire are filled in one go, which gives the whole silhouette
        // an even 85 percent opacity.
        fill_flat(cr, far, 0.85);
        cairo_new_path(cr);
    }
}

// Gives the x at height y of the floor line that crosses y 260 at xb and runs to the vanishing
// point. At y 260 it returns xb itself; for xb = 400 at the horizon it gives 250 + 150 * 32 / 142,
// about 283.8. The slabs and the chimeras of the avenue are both placed with it, so they agree in
// perspective.
double persp_x(double xb, double y) {
    return kVpX + (xb - kVpX) * (y - kVpY) / (260 - kVpY);
}

void ground(cairo_t* cr, const Style& s, int w, int h) {
    cairo_rectangle(cr, 0, kHorizon, w, h - kHorizon);
    fill_linear(cr, 0, kHorizon, 0, h, {{0, shade(s.ground, 0.1)}, {1, shade(s.ground, -0.12)}});
    cairo_new_path(cr);
    const int rows = 9;
    // The power 1.5 crowds the rows at the horizon and spreads them toward the viewer. With h =
    // 260 the first row ends at 150 + 110 / 27, about 154.1, while the last one runs from about
    // 242.2 to 260.
    auto row_y = [&](int k) { return kHorizon + (h - kHorizon) * std::pow(double(k) / rows, 1.5); };
    if (!dz(s)) {
        // Marble slabs in a checker.
        for (int k = 0; k < rows; ++k)
            for (int i = -12; i < 22; ++i) {
                // i starts below zero, and in C++ the remainder of a negative odd number is -1.
                // Comparing with 0 works for both signs; a test for 1 would lose the negative odd
                // columns.
                if ((i + k) % 2 == 0) continue;
                double y0 = row_y(k), y1 = row_y(k + 1);
                // Slabs are 60 wide at the bottom edge and start far outside the picture there.
                // The columns close in toward the vanishing point, so some that lie outside at the
                // bottom come into view higher up.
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
    // This range and the 60 unit step repeat those of the slabs, which keeps the joints on the
    // slab edges. Change them together.
    for (int i = -12; i <= 22; ++i) {
        double xb = -300 + i * 60;
        cairo_move_to(cr, persp_x(xb, kHorizon), kHorizon);
        // The 260 here is the same bottom line that persp_x measures from, which is why xb can be
        // used without conversion.
        cairo_line_to(cr, xb, 260);
    }
    // Rows and converging lines are stroked as one path, so the half-transparent colour does not
    // darken where they cross.
    cairo_stroke(cr);
}

// --- buildings -------------------------------------------------------------------------------

enum Roof { Flat, Dome, Pediment, Gable, Tower };

// A building is given by its wall box: x is the left edge, base the y of the ground line, and h
// the wall height without the roof. Callers fill it by position and may leave out sign_gap, which
// then is 0, so new members belong at the end and need a default.
struct Bld {
    double x, base, w, h;
    Roof roof;
    // rows is an upper limit, since building() leaves out windows that would come too close to the
    // ground. Zero rows and columns give a plain wall.
    int rows, cols;
    bool door;
    double sign_gap = 0;  // width kept free of windows in the top row, for a sign
};

// x and y are the top left corner of the opening. The trim reaches beyond it: 3 units on each side
// for the shutters in the desert, and 3 at the sides and 6 above for the small pediment in the
// Capital, so leave that much room when placing windows.
void window(cairo_t* cr, const Style& s, double x, double y, double w, double h, bool lit) {
    cairo_new_path(cr);
    if (dz(s)) {
        cairo_move_to(cr, x, y + h);
        // The sides stop w / 2 below the top, where the half circle begins, so the arch just
        // touches y and the opening keeps its height h. This needs h to be at least w / 2.
        cairo_line_to(cr, x, y + w / 2);
        // With y pointing down, going from pi to 2 pi passes over the top. Swapping the angles or
        // using 0 to pi would bend the arch downward, as the scallops of the awning do.
        cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, x, y, w, h);
    }
    if (lit)
        fill_linear(cr, 0, y, 0, y + h, {{0, hex(0xFFE890)}, {1, hex(0xE0A040)}});
    else
        fill_linear(cr, x, y, x + w, y + h,
                    {{0, shade(s.glass, 0.35)}, {0.5, s.glass}, {1, shade(s.glass, -0.5)}});
    stroke(cr, dz(s) ? shade(s.wall_dark, -0.3) : s.trim, 1);
    cairo_new_path(cr);
    if (dz(s)) {
        // Shutters.
        cairo_rectangle(cr, x - 3, y + 2, 3, h - 2);
        cairo_rectangle(cr, x + w, y + 2, 3, h - 2);
        fill_flat(cr, s.roof);
        cairo_new_path(cr);
    } else {
        cairo_rectangle(cr, x - 2, y + h, w + 4, 2.5);
        // The middle bar is a bare line in the same path as the sill. It has no area for the fill
        // to colour and appears with the stroke that follows.
        cairo_move_to(cr, x + w / 2, y);
        cairo_line_to(cr, x + w / 2, y + h);
        fill_flat(cr, s.trim);
        set(cr, s.trim);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        poly(cr, {x - 3, y, x + w / 2, y - 6, x + w + 3, y});
        fill_flat(cr, shade(s.wall, -0.1));
        stroke(cr, s.wall_dark, 0.8);
        cairo_new_path(cr);
    }
}

// Placed by its centre and its ground line, unlike window(), which takes a corner. The arch has
// radius w / 2 and lies within h, so h must not be less than w / 2; building() passes sizes that
// respect this for its usual walls.
void door(cairo_t* cr, const Style& s, double cx, double base, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, base);
    cairo_line_to(cr, cx - w / 2, base - h + w / 2);
    cairo_arc(cr, cx, base - h + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w / 2, base);
    cairo_close_path(cr);
    fill_linear(cr, cx - w / 2, 0, cx + w / 2, 0,
                {{0, hex(0x8A5228)}, {0.5, hex(0x6A3A18)}, {1, hex(0x3A1E08)}});
    stroke(cr, dz(s) ? shade(s.wall_dark, -0.4) : s.trim, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, base - h + 2);
    cairo_line_to(cr, cx, base);
    set(cr, hex(0x2A1408));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The step of 2 visits just -1 and 1, giving one handle on each side of the seam between the
    // leaves.
    for (int i = -1; i <= 1; i += 2) {
        cairo_arc(cr, cx + i * 3, base - h * 0.45, 1.4, 0, 2 * M_PI);
        fill_flat(cr, hex(0xE8C050));
        cairo_new_path(cr);
    }
}

// base is the y of the lower edge and r the half width there. The tip stands 1.55 r above base,
// and the finial with its ball adds 12.2 more: for r = 44 the whole is about 80.4 high. The limits
// on domes in building() are worked out from these numbers, so change them together.
void dome(cairo_t* cr, double cx, double base, double r, Rgb c, Rgb finial) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, base);
    // The second control point sits close to the axis and well below the tip, which pulls the
    // curve into a point instead of a round cap. The curve after it is the mirror image, with the
    // same factors on the other side of cx.
    cairo_curve_to(cr, cx - r * 1.05, base - r * 1.0, cx - r * 0.25, base - r * 1.15, cx,
                   base - r * 1.55);
    cairo_curve_to(cr, cx + r * 0.25, base - r * 1.15, cx + r * 1.05, base - r * 1.0, cx + r, base);
    cairo_close_path(cr);
    // The gradient starts from a small circle up and to the left of the middle, which puts the
    // bright spot there and makes a flat outline look round.
    fill_radial2(cr, cx - r * 0.4, base - r * 0.9, 1, cx, base - r * 0.5, r * 1.5,
                 {{0, shade(c, 0.55)}, {0.4, c}, {1, shade(c, -0.55)}});
    stroke(cr, shade(c, -0.7), 1);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, base - r * 1.55);
    cairo_line_to(cr, cx, base - r * 1.55 - 10);
    set(cr, finial);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_arc(cr, cx, base - r * 1.55 - 10, 2.2, 0, 2 * M_PI);
    fill_flat(cr, finial);
    cairo_new_path(cr);
}

// A flat triangle that looks round through its sideways gradient, bright on the left and dark on
// the right. The mast adds 9 units above height, which matters when the roof is near the top of
// the picture.
void cone_roof(cairo_t* cr, const Style& s, double cx, double base, double r, double height) {
    cairo_new_path(cr);
    poly(cr, {cx - r, base, cx, base - height, cx + r, base});
    fill_linear(cr, cx - r, 0, cx + r, 0,
                {{0, shade(s.roof, 0.4)}, {0.45, s.roof}, {1, shade(s.roof, -0.55)}});
    stroke(cr, shade(s.roof, -0.7), 1);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, base - height);
    cairo_line_to(cr, cx, base - height - 9);
    set(cr, s.trim);
    cairo_set_line_width(cr, 1.6);
    // cairo_stroke empties the path, so the pennant below can start without a separate reset.
    cairo_stroke(cr);
    // A pennant.
    poly(cr, {cx, base - height - 9, cx + 9, base - height - 6.5, cx, base - height - 4});
    fill_flat(cr, hex(0xD02020));
    cairo_new_path(cr);
}

// Paints from back to front: side face, front wall, surface detail, cornice, windows, door, roof.
// Later parts cover the edges of earlier ones, such as the cornice over the top of the wall and
// the door over any window that reaches into its opening.
void building(cairo_t* cr, const Style& s, const Bld& b) {
    double top = b.base - b.h;
    // Side face for depth.
    double depth = b.w * 0.12;
    // A house shows the side that faces the middle of the picture. The one with x 4 and width 92
    // has its centre at 50 and shows its right side. A house centred exactly on 250 fails the test
    // and shows its left side.
    bool right_side = b.x + b.w / 2 < kVpX;
    cairo_new_path(cr);
    if (right_side)
        poly(cr, {b.x + b.w, top, b.x + b.w + depth, top + depth * 0.5, b.x + b.w + depth,
                  b.base - depth * 0.3, b.x + b.w, b.base});
    else
        poly(cr, {b.x, top, b.x - depth, top + depth * 0.5, b.x - depth, b.base - depth * 0.3, b.x,
                  b.base});
    // The side face is wall_dark throughout, and its top and bottom edges slope toward the far
    // corner. Its width is 12 percent of the front, so the drawn house is wider than b.w: about 11
    // units more for a front of 92.
    fill_flat(cr, s.wall_dark);
    stroke(cr, shade(s.wall_dark, -0.4), 0.8);
    cairo_new_path(cr);
    // Front.
    cairo_rectangle(cr, b.x, top, b.w, b.h);
    fill_linear(cr, b.x, top, b.x + b.w, b.base,
                {{0, shade(s.wall, 0.25)}, {0.6, s.wall}, {1, shade(s.wall, -0.15)}});
    stroke(cr, shade(s.wall_dark, -0.35), 1);
    cairo_new_path(cr);
    if (dz(s)) {
        // Stone courses.
        set(cr, s.wall_dark, 0.35);
        cairo_set_line_width(cr, 0.7);
        // Courses are counted from the top of the wall, so whatever height is left over ends up in
        // the lowest course.
        for (double y = top + 9; y < b.base; y += 9) {
            cairo_move_to(cr, b.x, y);
            cairo_line_to(cr, b.x + b.w, y);
        }
        cairo_stroke(cr);
    } else {
        // Pilasters at the corners.
        for (double px : {b.x, b.x + b.w - 6}) {
            cairo_rectangle(cr, px, top, 6, b.h);
            fill_linear(cr, px, 0, px + 6, 0,
                        {{0, shade(s.wall, 0.3)}, {1, shade(s.wall_dark, 0.1)}});
            cairo_new_path(cr);
        }
    }
    // Cornice.
    cairo_rectangle(cr, b.x - 3, top - 4, b.w + 6, 5);
    // The cornice covers y from top - 4 to top + 1. The roofs therefore begin at about top - 4 and
    // rest on it instead of on the wall.
    fill_linear(cr, 0, top - 4, 0, top + 1,
                {{0, s.trim}, {1, dz(s) ? s.wall_dark : shade(s.trim, -0.4)}});
    stroke(cr, shade(s.wall_dark, -0.4), 0.6);
    cairo_new_path(cr);
    // Windows.
    double door_w = std::min(b.w * 0.28, 26.0);
    for (int r = 0; r < b.rows; ++r)
        for (int c = 0; c < b.cols; ++c) {
            // A window takes a bit over 40 percent of its column but no more than 13 units. A wall
            // of 92 with 3 columns gives 92 / 7.2, about 12.8; with 2 columns the limit of 13
            // applies. With no columns the loop body isn't entered, so there is no division by
            // zero.
            double ww = std::min(b.w / (b.cols * 2.4), 13.0), wh = ww * 1.5;
            double wx = b.x + (c + 0.5) * b.w / b.cols - ww / 2;
            double wy = top + 10 + r * (wh + 12);
            // In the last row asked for, windows near the middle make way for the door. On a wall
            // 200 wide with 5 columns the door is 26 wide, the limit is 18.2, and the column
            // centres lie 0, 40 and 80 from the middle, so just the middle window goes.
            if (b.door && r == b.rows - 1 && std::abs(wx + ww / 2 - (b.x + b.w / 2)) < door_w * 0.7)
                continue;
            // Keeps 4 units of wall below a window. With a height of 78 and windows 13 by 19.5,
            // the third row would end 92.5 below the top, beyond the limit of 74, and is dropped.
            if (wy + wh > b.base - 4) continue;
            // Clears the top row behind a sign. With a gap of 124 on a wall 200 wide the limit is
            // 62 + 13 = 75, so the columns 0 and 40 away from the middle are skipped and the outer
            // two, 80 away, stay.
            if (r == 0 && std::abs(wx + ww / 2 - (b.x + b.w / 2)) < b.sign_gap / 2 + ww) continue;
            // Which windows are lit depends on row and column alone, so a scene looks the same
            // each time. In the top row that is column 0, in the second row column 1, where 7 + 3
            // = 10.
            window(cr, s, wx, wy, ww, wh, ((r * 7 + c * 3) % 5) == 0);
        }
    // The door is at most half as high as the wall. A wall of 200 by 100 gets a door 26 wide and
    // 26 * 1.7 = 44.2 high.
    if (b.door) door(cr, s, b.x + b.w / 2, b.base, door_w, std::min(b.h * 0.5, door_w * 1.7));
    // Roof.
    double cx = b.x + b.w / 2;
    switch (b.roof) {
        case Flat:
            // Merlons 6 wide and 6 high stand on the cornice at a step of 10, from top - 10 to top
            // - 4.
            for (double x = b.x - 2; x < b.x + b.w - 2; x += 10) {
                cairo_rectangle(cr, x, top - 10, 6, 6);
            }
            fill_linear(cr, 0, top - 10, 0, top - 4, {{0, s.trim}, {1, s.wall}});
            stroke(cr, shade(s.wall_dark, -0.3), 0.6);
            cairo_new_path(cr);
            break;
        // Dividing by 1.55 turns free height into a radius. With the largest radius allowed the
        // tip ends at y 16 and the ball of the finial near y 4. In the desert square the wall top
        // is 92 and the width 200, so 72 / 1.55, about 46.5, wins over 60.
        case Dome:
            // The finial must stay inside the picture.
            dome(cr, cx, top - 4, std::min(b.w * 0.3, (top - 20) / 1.55), s.roof, s.trim);
            break;
        case Pediment:
            poly(cr, {b.x - 4, top - 4, cx, top - 4 - b.w * 0.22, b.x + b.w + 4, top - 4});
            fill_linear(cr, 0, top - 4 - b.w * 0.22, 0, top - 4,
                        {{0, shade(s.wall, 0.3)}, {1, s.wall_dark}});
            stroke(cr, s.trim, 1.5);
            cairo_new_path(cr);
            break;
        case Gable:
            // The ridge spans from 15 to 85 percent of the width, so the outline is a trapezoid
            // and not a triangle. The eaves overhang the wall by 6 on each side.
            poly(cr, {b.x - 6, top - 3, b.x + b.w * 0.15, top - 4 - b.w * 0.3, b.x + b.w * 0.85,
                      top - 4 - b.w * 0.3, b.x + b.w + 6, top - 3});
            fill_linear(cr, 0, top - b.w * 0.3, 0, top,
                        {{0, shade(s.roof, 0.35)}, {1, shade(s.roof, -0.45)}});
            stroke(cr, shade(s.roof, -0.7), 1);
            cairo_new_path(cr);
            set(cr, shade(s.roof, -0.35), 0.7);
            cairo_set_line_width(cr, 0.8);
            for (double y = top - 8; y > top - b.w * 0.3; y -= 5) {
                // t is the share of the roof height reached at this tile row, 0 at the eaves and 1
                // at the ridge. Both ends of the row move inward by the same share, so the lines
                // end on the sloping edges.
                double t = (top - 4 - y) / (b.w * 0.3);
                cairo_move_to(cr, b.x - 6 + t * (b.w * 0.15 + 6), y);
                cairo_line_to(cr, b.x + b.w + 6 - t * (b.w * 0.15 + 6), y);
            }
            cairo_stroke(cr);
            break;
        case Tower: {
            // The tower takes 60 percent of the wall height unless the space above the roof is
            // smaller. With a wall of 78 whose top is at y 90, it gets (90 - 40) * 0.45 = 22.5 and
            // not 46.8.
            double tw = b.w * 0.3, th = std::min(b.h * 0.6, (top - 40) * 0.45);
            cairo_rectangle(cr, cx - tw / 2, top - th, tw, th);
            fill_linear(cr, cx - tw / 2, 0, cx + tw / 2, 0,
                        {{0, shade(s.wall, 0.3)}, {1, shade(s.wall, -0.2)}});
            stroke(cr, shade(s.wall_dark, -0.35), 1);
            cairo_new_path(cr);
            window(cr, s, cx - 4, top - th + 10, 8, 12, false);
            // Both caps are limited by the room left above the tower, as for the plain dome. At
            // the limit the tip of the dome comes to y 18 and that of the cone to y 16, which
            // leaves space for the finial or the mast.
            if (dz(s))
                dome(cr, cx, top - th, std::min(tw * 0.55, (top - th - 18) / 1.55), s.roof, s.trim);
            else
                cone_roof(cr, s, cx, top - th, tw * 0.62, std::min(tw * 1.3, top - th - 16));
            break;
        }
    }
}

// h is the height of the shaft alone. The cap comes on top: about 23 units for the dome of radius
// 7 with its finial, 31 for the cone with its mast. A tower with base 176 and h 130 thus ends at y
// 15.
void minaret(cairo_t* cr, const Style& s, double cx, double base, double h) {
    cairo_rectangle(cr, cx - 6, base - h, 12, h);
    fill_linear(cr, cx - 6, 0, cx + 6, 0, {{0, shade(s.wall, 0.3)}, {1, s.wall_dark}});
    stroke(cr, shade(s.wall_dark, -0.4), 0.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 9, base - h * 0.7, 18, 4);
    cairo_rectangle(cr, cx - 9, base - h, 18, 4);
    fill_flat(cr, s.trim);
    stroke(cr, s.wall_dark, 0.6);
    cairo_new_path(cr);
    window(cr, s, cx - 2.5, base - h + 10, 5, 10, false);
    if (dz(s))
        dome(cr, cx, base - h, 7, s.roof, s.trim);
    else
        cone_roof(cr, s, cx, base - h, 9, 22);
}

// --- props -----------------------------------------------------------------------------------

void palm(cairo_t* cr, double x, double base, double h) {
    // The trunk goes up along its left edge and down along its right, and leans to the right: its
    // foot is centred near x and its top at x + 6. The crown is hung on that point, so a change of
    // the curve has to move tx as well.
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
    for (double t = 0.1; t < 0.95; t += 0.08) {
        // The square of t makes the rings drift right slowly at the foot and faster near the top,
        // which follows the bend of the trunk.
        double yy = base - h * t, xx = x + 0.5 + 5 * t * t;
        cairo_move_to(cr, xx - 3, yy);
        cairo_line_to(cr, xx + 4, yy - 2);
    }
    cairo_stroke(cr);
    double tx = x + 6, ty = base - h;
    const double angles[] = {-2.8, -2.2, -1.6, -1.0, -0.4, 0.2, 2.5};
    for (double a : angles) {
        // Frond length varies between 20 and 32 and does not depend on h, so a taller palm gets a
        // longer trunk under a crown of the same size.
        double len = 26 + 6 * std::sin(a * 3);
        // The rise is squeezed to 0.6 and every tip is lowered by 10, which makes the leaves
        // droop. For the angle -1.6 the length is about 32 and the rise 19.2, so the tip ends
        // about 9 units above the crown point.
        double ex = tx + len * std::cos(a), ey = ty + len * std::sin(a) * 0.6 + 10;
        cairo_new_path(cr);
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + len * 0.5 * std::cos(a), ty + len * 0.5 * std::sin(a) - 8, ex,
                       ey - 6, ex, ey);
        cairo_curve_to(cr, ex - 2, ey - 2, tx + len * 0.4 * std::cos(a),
                       ty + len * 0.4 * std::sin(a) - 2, tx, ty + 3);
        cairo_close_path(cr);
        fill_linear(cr, tx, ty - 10, ex, ey, {{0, hex(0x5AAA3A)}, {1, hex(0x1E5A1E)}});
        stroke(cr, hex(0x143A14), 0.7);
        cairo_new_path(cr);
    }
}

// x is the middle of the trunk and h roughly the full height. Scenes can call this for either
// city, because the desert gets a palm here without a test of their own.
void tree(cairo_t* cr, const Style& s, double x, double base, double h) {
    if (dz(s)) {
        palm(cr, x, base, h);
        return;
    }
    // The trunk is 0.35 h high while the lowest leaf circle reaches down to 0.27 h, so its upper
    // end is hidden under the foliage.
    cairo_rectangle(cr, x - 2.5, base - h * 0.35, 5, h * 0.35);
    fill_linear(cr, x - 2.5, 0, x + 2.5, 0, {{0, hex(0x8A5A30)}, {1, hex(0x3A2410)}});
    cairo_new_path(cr);
    const double blobs[][3] = {
        {0, 0.55, 0.28}, {-0.18, 0.68, 0.22}, {0.18, 0.7, 0.22}, {0, 0.82, 0.2}};
    // Without a new subpath for each circle cairo would link them with straight lines, and the
    // links would show in the outline.
    for (const auto& b : blobs)
        cairo_new_sub_path(cr), cairo_arc(cr, x + b[0] * h, base - b[1] * h, b[2] * h, 0, 2 * M_PI);
    fill_radial2(cr, x - h * 0.12, base - h * 0.8, 1, x, base - h * 0.65, h * 0.42,
                 {{0, hex(0x8ACC5A)}, {0.5, hex(0x3A8A32)}, {1, hex(0x1A4A1A)}});
    stroke(cr, hex(0x143A14), 0.8);
    cairo_new_path(cr);
}

// Two mirrored curves run from the tip to the foot and back. The control points lie up to 0.16 h
// from the axis, but the tree itself is about 0.23 h wide in all: some 18 units for h = 80.
void cypress(cairo_t* cr, double x, double base, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, base - h);
    cairo_curve_to(cr, x + h * 0.16, base - h * 0.7, x + h * 0.14, base - h * 0.1, x, base);
    cairo_curve_to(cr, x - h * 0.14, base - h * 0.1, x - h * 0.16, base - h * 0.7, x, base - h);
    cairo_close_path(cr);
    fill_linear(cr, x - h * 0.15, 0, x + h * 0.15, 0, {{0, hex(0x4A8A3A)}, {1, hex(0x143A18)}});
    stroke(cr, hex(0x0E2A10), 0.8);
    cairo_new_path(cr);
}

// h is the height of the post. The lantern and its cap have a fixed size and add 14 units, so a
// smaller h gives a shorter post but the same lantern.
void lamp(cairo_t* cr, const Style& s, double x, double base, double h) {
    cairo_rectangle(cr, x - 1.5, base - h, 3, h);
    fill_flat(cr, hex(0x2A2A2A));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 4, base - 4, 8, 4);
    fill_flat(cr, hex(0x2A2A2A));
    cairo_new_path(cr);
    // The glow goes under the lantern. Painted afterwards, it would wash over the glass and its
    // dark outline.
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

// cx and cy are the centre of the plate, whose width follows the text. The text has to be UTF-8,
// which cairo expects, so the source must keep that encoding for its Cyrillic labels.
void sign(cairo_t* cr, const Style& s, double cx, double cy, const std::string& text,
          double size = 15) {
    // The font has to be chosen before the text is measured, since cairo reports the extents for
    // the font that is set at that moment.
    font(cr, FontKind::SerifBold, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The plate is 22 wider than the text. main_building() clears windows for the text width plus
    // 24, one unit more on each side, so a wider margin here needs a wider gap there.
    double w = e.width + 22, h = size + 12;
    cairo_new_path(cr);
    rounded_rect(cr, cx - w / 2, cy - h / 2, w, h, 4);
    fill_linear(cr, 0, cy - h / 2, 0, cy + h / 2,
                {{0, shade(s.sign_bg, 0.3)}, {0.5, s.sign_bg}, {1, shade(s.sign_bg, -0.45)}});
    stroke(cr, s.trim, 2.2);
    cairo_new_path(cr);
    rounded_rect(cr, cx - w / 2 + 3, cy - h / 2 + 3, w - 6, h - 6, 2.5);
    stroke(cr, shade(s.sign_fg, -0.3), 0.7, 0.8);
    cairo_new_path(cr);
    font(cr, FontKind::SerifBold, size);
    text_fancy(cr, text, cx, cy, shade(s.sign_fg, 0.35), s.sign_fg, shade(s.sign_bg, -0.7), 0.6,
               1.0);
}

void awning(cairo_t* cr, double x, double y, double w, Rgb a, Rgb b) {
    // The stripes are about 12 wide and stretched to fill the width exactly: 200 gives 16 stripes
    // of 12.5, 190 gives 15 of about 12.7. A width below 12 gives no stripe at all.
    int n = int(w / 12);
    double sw = w / n;
    for (int i = 0; i < n; ++i) {
        // The lower edge is shifted 3 units to the right, which makes the cloth seem to slope out
        // from the wall. The scallops below carry the same shift.
        poly(cr, {x + i * sw, y, x + (i + 1) * sw, y, x + (i + 1) * sw + 3, y + 14, x + i * sw + 3,
                  y + 14});
        fill_flat(cr, i % 2 ? a : b);
        cairo_new_path(cr);
        // From 0 to pi the half circle hangs below the cloth, because y points down.
        cairo_arc(cr, x + i * sw + sw / 2 + 3, y + 14, sw / 2, 0, M_PI);
        fill_flat(cr, i % 2 ? a : b);
        stroke(cr, shade(a, -0.6), 0.6);
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, x, y - 2, w, 3);
    fill_flat(cr, shade(a, -0.5));
    cairo_new_path(cr);
}

// base is the centre line of the foot, so the stone reaches 0.28 r further down. Flat ellipses
// with that ratio stand for the round rims; the parts are laid on from the foot up to the jets.
void fountain(cairo_t* cr, const Style& s, double cx, double base, double r) {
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
    ellipse(cr, cx, base - 14, r * 0.86, r * 0.22);
    fill_linear(cr, 0, base - 20, 0, base - 8, {{0, hex(0x8AD0F0)}, {1, hex(0x2A7AB8)}});
    cairo_new_path(cr);
    // The column rises 30 units from the water, at base - 14, to the small upper bowl. It comes
    // after the water and before the bowl, so its foot stands in the pool and its top is hidden.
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
    // Five jets share one start and fall at 18-unit steps, up to 36 from the middle. The water has
    // a half width of 0.86 r, so r needs to be above 42 for the outer jets to land in it; the
    // square uses 54, which gives 46.4.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx, base - 54);
        cairo_curve_to(cr, cx + i * 8, base - 64, cx + i * 16, base - 48, cx + i * 18, base - 16);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, cx, base - 44);
    cairo_line_to(cr, cx, base - 58);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    (void)s;
}

// x is the pole and the cloth hangs to its right. h counts from the top of the cloth to the foot
// of the pole, so the pole stands at top + h.
void banner(cairo_t* cr, double x, double top, double h, Rgb c, Rgb charge) {
    cairo_rectangle(cr, x - 1, top - 6, 2, h + 6);
    fill_flat(cr, hex(0x3A2A1A));
    cairo_new_path(cr);
    // The lower edge is a swallowtail: the corners hang to 0.6 h and the notch between them ends
    // at 0.45 h.
    poly(cr, {x + 1, top, x + 17, top, x + 17, top + h * 0.6, x + 9, top + h * 0.45, x + 1,
              top + h * 0.6});
    fill_linear(cr, x, 0, x + 17, 0, {{0, shade(c, 0.3)}, {1, shade(c, -0.4)}});
    stroke(cr, shade(c, -0.7), 0.7);
    cairo_new_path(cr);
    star(cr, x + 9, top + h * 0.22, 4, 1.8, 5);
    fill_flat(cr, charge);
    cairo_new_path(cr);
}

// x is the middle of the barrel, which is 22 high. Crates, benches and stools take their left edge
// instead, so mind the difference when setting props side by side.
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
    for (double y : {base - 4, base - 18}) {
        cairo_move_to(cr, x - 9.5, y);
        cairo_line_to(cr, x + 9.5, y);
    }
    set(cr, hex(0x3A3A3A));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// x is the left edge and size serves as both width and height. The two diagonals are one path of
// two separate lines, hence the second cairo_move_to.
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
        // Blossoms stand 4 units apart from x - 8 to x + 8, and the odd ones are 5 higher, so
        // neighbouring heads of radius 3 don't cover one another.
        double fx = x - 8 + i * 4, fy = base - 18 - (i % 2) * 5;
        cairo_move_to(cr, x, base - 12);
        cairo_line_to(cr, fx, fy);
        set(cr, hex(0x2E7A22));
        cairo_set_line_width(cr, 1);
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

// The planks are laid on after the legs and share one gradient from the top plank to below the
// seat, so each plank gets the shade that fits its height.
void bench(cairo_t* cr, double x, double base, double w) {
    for (double lx : {x + 3, x + w - 6}) {
        cairo_rectangle(cr, lx, base - 10, 3, 10);
    }
    fill_flat(cr, hex(0x2A2A2A));
    cairo_new_path(cr);
    cairo_rectangle(cr, x, base - 12, w, 3);
    cairo_rectangle(cr, x, base - 22, w, 3);
    cairo_rectangle(cr, x, base - 17, w, 3);
    fill_linear(cr, 0, base - 22, 0, base - 9, {{0, hex(0xA06A3A)}, {1, hex(0x5A3418)}});
    stroke(cr, hex(0x2A1608), 0.6);
    cairo_new_path(cr);
}

// x is the middle of the foot, not of the whole shape: the horn reaches 26 to the left and the
// face 18 to the right. Leave room accordingly.
void anvil(cairo_t* cr, double x, double base) {
    poly(cr, {x - 10, base, x + 10, base, x + 6, base - 8, x - 6, base - 8});
    poly(cr, {x - 5, base - 8, x + 5, base - 8, x + 4, base - 14, x - 4, base - 14});
    fill_linear(cr, x - 10, 0, x + 10, 0, {{0, hex(0x6A6A70)}, {1, hex(0x202024)}});
    cairo_new_path(cr);
    cairo_move_to(cr, x - 26, base - 14);
    cairo_curve_to(cr, x - 18, base - 16, x - 14, base - 18, x - 12, base - 22);
    cairo_line_to(cr, x + 18, base - 22);
    cairo_line_to(cr, x + 18, base - 14);
    cairo_close_path(cr);
    fill_linear(cr, 0, base - 22, 0, base - 14,
                {{0, hex(0xB0B0B8)}, {0.3, hex(0x6A6A72)}, {1, hex(0x2A2A30)}});
    stroke(cr, hex(0x101012), 0.8);
    cairo_new_path(cr);
}

// w and h measure the dark opening. The brick adds 8 on both sides and on top, so an opening of 54
// by 36 takes up 70 by 44. The smithy uses it in the open, and hearth() sets it into a room wall.
void forge_fire(cairo_t* cr, double cx, double base, double w, double h) {
    // Brick hearth around the fire.
    cairo_rectangle(cr, cx - w / 2 - 8, base - h - 8, w + 16, h + 8);
    fill_linear(cr, 0, base - h - 8, 0, base, {{0, hex(0xB8603A)}, {1, hex(0x6A2A14)}});
    stroke(cr, hex(0x3A1408), 1);
    cairo_new_path(cr);
    set(cr, hex(0x4A1A0A), 0.7);
    cairo_set_line_width(cr, 0.8);
    for (double y = base - h - 2; y < base; y += 6) {
        cairo_move_to(cr, cx - w / 2 - 8, y);
        cairo_line_to(cr, cx + w / 2 + 8, y);
    }
    cairo_stroke(cr);
    rounded_rect(cr, cx - w / 2, base - h, w, h, 6);
    fill_flat(cr, hex(0x1A0A04));
    cairo_new_path(cr);
    // The glow lies behind the flames and fades out at half the opening's width, so the dark
    // corners of the opening remain.
    ellipse(cr, cx, base - h * 0.35, w * 0.5, h * 0.45);
    fill_radial(cr, cx, base - h * 0.3, 1, w * 0.5,
                {{0, hex(0xFFF4A0)},
                 {0.35, hex(0xFFA020)},
                 {0.75, hex(0xC83A08), 0.9},
                 {1, hex(0x501004), 0}});
    cairo_new_path(cr);
    // i % 2 keeps the sign of i, so it is -1, 0 or 1 here. That sets the tips at 0.62, 0.70 or
    // 0.78 of h and leans them left, straight or right. Taking the absolute value would make the
    // two odd flames alike.
    for (int i = -2; i <= 2; ++i) {
        double fx = cx + i * w * 0.14;
        cairo_move_to(cr, fx - 5, base - 4);
        cairo_curve_to(cr, fx - 6, base - h * 0.4, fx + 2, base - h * 0.5, fx + (i % 2) * 2,
                       base - h * (0.7 + 0.08 * (i % 2)));
        cairo_curve_to(cr, fx + 4, base - h * 0.45, fx + 6, base - h * 0.3, fx + 5, base - 4);
        cairo_close_path(cr);
    }
    fill_linear(cr, 0, base - h * 0.8, 0, base,
                {{0, hex(0xFFE060)}, {0.6, hex(0xFF7A10)}, {1, hex(0xC82A04)}});
    cairo_new_path(cr);
}

void smoke(cairo_t* cr, double x, double y) {
    for (int i = 0; i < 5; ++i) {
        // Puffs climb 11 units at a step while they grow and fade: the first has radius 6 and
        // opacity 0.55, the fifth radius 14.8 and opacity 0.31. They are filled one at a time, so
        // overlaps look denser.
        cairo_arc(cr, x + i * 6 + std::sin(i) * 4, y - i * 11, 6 + i * 2.2, 0, 2 * M_PI);
        fill_flat(cr, hex(0x8A8A8A), 0.55 - i * 0.06);
        cairo_new_path(cr);
    }
}

void coin_emblem(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_radial2(cr, cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r,
                 {{0, hex(0xFFF6C0)}, {0.6, hex(0xE8B840)}, {1, hex(0x8A5A08)}});
    stroke(cr, hex(0x5A3A04), 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.75, 0, 2 * M_PI);
    stroke(cr, hex(0x8A5A08), 1, 0.8);
    cairo_new_path(cr);
    font(cr, FontKind::SerifBold, r * 1.1);
    set(cr, hex(0x7A4A04));
    text_centered(cr, "кр", cx, cy);
}

// r is half the height of the post and also the reach of each arm. The pans stick out 0.38 r
// beyond the arms, so the whole is 2.76 r wide, about 44 for r = 16.
void scales(cairo_t* cr, double cx, double cy, double r) {
    set(cr, hex(0xE0B040));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    cairo_move_to(cr, cx - r, cy - r * 0.6);
    cairo_line_to(cr, cx + r, cy - r * 0.6);
    cairo_move_to(cr, cx - r * 0.5, cy + r);
    cairo_line_to(cr, cx + r * 0.5, cy + r);
    cairo_stroke(cr);
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        double px = cx + sgn * r;
        cairo_move_to(cr, px, cy - r * 0.6);
        cairo_line_to(cr, px - r * 0.35, cy);
        cairo_move_to(cr, px, cy - r * 0.6);
        cairo_line_to(cr, px + r * 0.35, cy);
        set(cr, hex(0xC89830));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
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
    // The bars of the cross overlap in the middle. Both are drawn in the same direction, and under
    // cairo's default winding rule the overlap stays filled; an even-odd rule would leave a hole
    // there.
    cairo_rectangle(cr, cx - r * 0.22, cy - r * 0.7, r * 0.44, r * 1.4);
    cairo_rectangle(cr, cx - r * 0.7, cy - r * 0.22, r * 1.4, r * 0.44);
    fill_flat(cr, hex(0x2AA83A));
    cairo_new_path(cr);
}

void crossed_swords(cairo_t* cr, double cx, double cy, double len) {
    for (double a : {M_PI / 4, -M_PI / 4}) {
        // Each sword is drawn upright around the origin and turned by the matrix, so its shading
        // turns with it. Save and restore inside the loop keep the second turn from adding to the
        // first. The sword drawn last lies on top.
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

// x and y are the top left corner and the gilt border is 4 wide, so w and h must exceed 8 for any
// picture to remain. sky_c colours the background and fig the clothes of the bust.
void frame_picture(cairo_t* cr, double x, double y, double w, double h, Rgb sky_c, Rgb fig) {
    cairo_rectangle(cr, x, y, w, h);
    fill_linear(cr, x, y, x + w, y + h,
                {{0, hex(0xFFF0B0)}, {0.5, hex(0xD0A040)}, {1, hex(0x7A5410)}});
    stroke(cr, hex(0x4A3008), 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 4, y + 4, w - 8, h - 8);
    fill_linear(cr, 0, y, 0, y + h, {{0, sky_c}, {1, shade(sky_c, -0.4)}});
    cairo_new_path(cr);
    // A bust.
    cairo_arc(cr, x + w / 2, y + h * 0.42, w * 0.14, 0, 2 * M_PI);
    fill_flat(cr, hex(0xE8C0A0));
    cairo_new_path(cr);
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
    // The picture goes over the legs and hides their upper part. It spans from 0.92 h to 0.30 h
    // above the floor, so the tip of the easel shows above it and the feet below.
    frame_picture(cr, x - h * 0.28, base - h * 0.92, h * 0.56, h * 0.62, sky_c, fig);
}

// A straight track across the picture in front of the platform.
void rails(cairo_t* cr, int w, double y) {
    // Sleepers reach from y - 3 to y + 7 and go down first, because the two rails at about y - 1
    // and y + 4 lie across them.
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

// x is near the front of the locomotive, which faces left, and base is the line the wheels stand
// on. The whole train spans from x - 6 to x + 228, so with x = 150 it fits between 144 and 378.
void train(cairo_t* cr, const Style& s, double x, double base) {
    Rgb body = dz(s) ? hex(0x2A5A3A) : hex(0x1E3E8A);
    // Carriages.
    for (int i = 1; i <= 2; ++i) {
        // Carriages are 70 long at a step of 76, starting at x + 80, which leaves 6 between them
        // and 16 behind the cab.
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
        // The wheel centres are one radius above base, so they touch it. The larger wheels of the
        // locomotive follow the same rule with 8 in place of 6.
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
    // The first puff has radius 6 and its centre is 8 above the chimney cap, so the smoke starts
    // just clear of it.
    smoke(cr, x + 16, base - 58);
}

// The hands are fixed and show no real time: the clock is decoration, and the same picture comes
// out at each run.
void clock_face(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_flat(cr, hex(0xFFFFF4));
    stroke(cr, hex(0xC89830), 2);
    cairo_new_path(cr);
    set(cr, hex(0x202020));
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.2);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.72);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // The dots use the dark colour set before the hands, since stroking does not change
        // cairo's source. cairo_fill then empties the path, so one dot is not linked to the next.
        cairo_arc(cr, cx + r * 0.82 * std::cos(a), cy + r * 0.82 * std::sin(a), 0.8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void arena(cairo_t* cr, const Style& s, double cx, double base, double w, double h) {
    // Curved outer wall of an amphitheatre with two tiers of arches.
    double x0 = cx - w / 2, x1 = cx + w / 2;
    // Rim and foot bulge in opposite directions, which suggests a round building seen from
    // slightly above the ground. The control points are 14 above and 10 below, but a curve of this
    // kind reaches three quarters of that: 10.5 and 7.5.
    cairo_move_to(cr, x0, base);
    cairo_line_to(cr, x0, base - h);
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
            double t = (i + 0.5) / n;
            double ax = x0 + t * w;
            // The arches follow the bulge of the wall: the middle of the lower tier sinks by 6 and
            // that of the upper tier rises by 6, while the arches near the ends hardly move.
            double bulge = 10 * std::sin(t * M_PI);
            // Arches narrow toward the sides as if the wall turned away. For w = 260 the middle
            // one is 28.9 * 0.55, about 15.9 wide, and the outermost about 10.
            double aw = w / n * 0.55 * (0.55 + 0.45 * std::sin(t * M_PI));
            double y = ty + bulge * (tier == 0 ? 0.6 : -0.6);
            cairo_move_to(cr, ax - aw / 2, y);
            cairo_line_to(cr, ax - aw / 2, y - ah + aw / 2);
            cairo_arc(cr, ax, y - ah + aw / 2, aw / 2, M_PI, 2 * M_PI);
            cairo_line_to(cr, ax + aw / 2, y);
            cairo_close_path(cr);
        }
        fill_linear(cr, 0, ty - ah, 0, ty, {{0, hex(0x2A1A10)}, {1, hex(0x5A3A20)}});
        cairo_new_path(cr);
    }
    for (int i = 0; i < 7; ++i) {
        // Seven poles divide the width between margins of 10 into six equal steps, 40 units each
        // for w = 260. The sine in the height lifts the middle ones, in keeping with the curved
        // rim.
        double bx = x0 + 10 + i * (w - 20) / 6.0;
        const Rgb cols[] = {hex(0xC02020), hex(0x2050C0), hex(0xE0B030), hex(0x208A40)};
        banner(cr, bx, base - h - 30 - 6 * std::sin(i * M_PI / 6), 26, cols[i % 4], hex(0xFFFFFF));
    }
}

// --- compositions ----------------------------------------------------------------------------

void backdrop(cairo_t* cr, const Style& s, int w, int h) {
    // The order matters: the hills cover the lower sky, and the ground then covers the strip of
    // sky below the horizon. Scenes call this first, since it paints over the whole picture.
    sky(cr, s, w);
    skyline(cr, s, w);
    ground(cr, s, w, h);
}

// Gives each scene its own pair of side houses from a single number, which sets their heights,
// roofs, window columns and trees. variant must not be negative, because its remainder is used as
// an array index.
void side_buildings(cairo_t* cr, const Style& s, int variant) {
    const Roof dz_roofs[] = {Flat, Dome, Flat, Tower};
    const Roof cc_roofs[] = {Gable, Tower, Pediment, Gable};
    auto roof = [&](int k) { return dz(s) ? dz_roofs[k % 4] : cc_roofs[k % 4]; };
    // Heights stay within 78 to 97 on the left and 74 to 95 on the right. For variant 11: 77 % 20
    // = 17 gives 95, and 121 % 22 = 11 gives 85.
    double lh = 78 + (variant * 7) % 20, rh = 74 + (variant * 11) % 22;
    // The houses cover x 4 to 96 and 404 to 496 and leave the middle free for the landmark. Their
    // base of 168 is above the 184 of main_building(), so they seem to stand further back. One
    // gets two window columns and the other three, and odd variants swap them.
    building(cr, s, {4, 168, 92, lh, roof(variant), 3, 2 + variant % 2, true});
    building(cr, s, {404, 168, 92, rh, roof(variant + 1), 3, 3 - variant % 2, true});
    if (variant % 2) {
        // % and * bind equally and run from left to right, so this adds 0, 6 or 12. Variant 11
        // gives 66 + 2 * 6 = 78.
        tree(cr, s, 102, 176, 66 + variant % 3 * 6);
        if (dz(s))
            palm(cr, 470, 190, 60);
        else
            cypress(cr, 392, 184, 56);
    } else {
        tree(cr, s, 392, 180, 64 + variant % 3 * 6);
        if (dz(s))
            palm(cr, 18, 192, 58);
        else
            cypress(cr, 104, 184, 56);
    }
}

// A shop-like place: side houses, a main building with a sign and the place's own props.
void main_building(cairo_t* cr, const Style& s, const std::string& label, Roof roof,
                   double width = 190, double height = 100) {
    double x = 250 - width / 2;
    // The label is measured with the same face and size that sign() uses by default. If the two
    // differ, the gap kept free of windows no longer matches the plate.
    font(cr, FontKind::SerifBold, 15);
    cairo_text_extents_t e;
    cairo_text_extents(cr, label.c_str(), &e);
    // The base is fixed at y 184 and the house is centred on x 250, so callers that add awnings,
    // emblems or pictures place them with plain numbers. A new height moves the wall top and the
    // sign but not those extras.
    building(cr, s, {x, 184, width, height, roof, 2, 5, true, e.width + 24});
    // The plate is centred 16 below the wall top and the first window row starts 10 below it, so
    // the two would collide without the gap passed above.
    sign(cr, s, 250, 184 - height + 16, label);
}

void place_main(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    if (dz(s)) {
        // The desert minarets come before the hall and stand behind it. In the Capital they come
        // after the hall and cover its corners at x 130 and 370.
        minaret(cr, s, 120, 172, 110);
        minaret(cr, s, 380, 172, 110);
        building(cr, s, {150, 176, 200, 84, Dome, 2, 5, true});
        // The wall top is 176 - 84 = 92, so the two small domes sit directly on it, on either side
        // of the large one.
        dome(cr, 190, 92, 16, s.roof, s.trim);
        dome(cr, 310, 92, 16, s.roof, s.trim);
    } else {
        building(cr, s, {130, 176, 240, 90, Pediment, 2, 6, true});
        minaret(cr, s, 130, 176, 130);
        minaret(cr, s, 370, 176, 130);
        // The block stands on the hall: its base of 86 is the hall's top, 176 - 90. The clock face
        // follows, because it lies on the front of this block.
        building(cr, s, {215, 86, 70, 40, Tower, 1, 1, false});
        clock_face(cr, 250, 62, 10);
    }
    side_buildings(cr, s, 11);
    fountain(cr, s, 250, 236, 54);
    lamp(cr, s, 160, 246, 46);
    lamp(cr, s, 340, 246, 46);
    if (dz(s)) {
        palm(cr, 40, 250, 90);
        palm(cr, 452, 250, 84);
    } else {
        cypress(cr, 40, 250, 80);
        cypress(cr, 460, 250, 80);
    }
}

void place_street(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    // Houses on both sides shrinking toward the vanishing point.
    for (int i = 3; i >= 0; --i) {
        // Four pairs of houses from far to near, at scales 0.4, 0.6, 0.8 and 1, so that nearer
        // ones cover those behind.
        double scale = 1.0 - i * 0.2;
        double bw = 110 * scale, bh = 120 * scale;
        // The square makes the ground lines spread out toward the viewer: 173.2, 187.2, 206.8 and
        // 232 for the four scales.
        double base = kHorizon + 12 + 70 * scale * scale;
        // The left and right formulas mirror each other around x 250. The nearest pair covers -22
        // to 88 and 412 to 522 and runs out of the picture; the farthest covers about 117 to 161
        // and 339 to 383, which leaves the roadway open.
        double lx = 250 - 40 - (250 - 40) * scale - bw * 0.2;
        double rx = 250 + 40 + (210) * scale - bw * 0.8;
        Roof lr = dz(s) ? (i % 2 ? Dome : Flat) : (i % 2 ? Tower : Gable);
        Roof rr = dz(s) ? (i % 2 ? Flat : Dome) : (i % 2 ? Gable : Pediment);
        building(cr, s, {lx, base, bw, bh, lr, 3, 2, true});
        building(cr, s, {rx, base, bw, bh, rr, 3, 2, true});
        // The farthest pair gets no lamps. For the others the offsets shrink with the house, which
        // keeps the lamps at the inner edge of the road.
        if (i < 3) {
            lamp(cr, s, lx + bw + 14 * scale, base + 8 * scale, 40 * scale);
            lamp(cr, s, rx - 14 * scale, base + 8 * scale, 40 * scale);
        }
    }
    if (dz(s)) {
        palm(cr, 60, 258, 96);
        barrel(cr, 430, 250);
        barrel(cr, 452, 254);
    } else {
        tree(cr, s, 60, 258, 100);
        bench(cr, 408, 252, 50);
    }
}

void place_park(cairo_t* cr, const Style& s, int w, int h) {
    sky(cr, s, w);
    skyline(cr, s, w);
    // Grass takes the place of ground(), so the park has neither paving nor joints, but it has to
    // start at the same horizon to cover the end of the sky.
    cairo_rectangle(cr, 0, kHorizon, w, h - kHorizon);
    fill_linear(cr, 0, kHorizon, 0, h, {{0, hex(0x6AAA4A)}, {1, hex(0x2E6A22)}});
    cairo_new_path(cr);
    // A gravel path curving away.
    cairo_move_to(cr, 170, h);
    // The two edges of the path are separate curves: 170 units apart at the bottom and 10 apart at
    // the horizon. The narrowing is what gives the lawn its depth.
    cairo_curve_to(cr, 220, 210, 290, 190, 248, kHorizon);
    cairo_line_to(cr, 258, kHorizon);
    cairo_curve_to(cr, 320, 190, 280, 220, 340, h);
    cairo_close_path(cr);
    fill_linear(cr, 0, kHorizon, 0, h, {{0, hex(0xE8DCC0)}, {1, hex(0xC8B890)}});
    cairo_new_path(cr);
    // A rotunda.
    double cx = 250, base = 160;
    ellipse(cr, cx, base, 46, 8);
    fill_flat(cr, s.wall_dark);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // Six columns at a step of 14.4 spread over 72 units, evenly around the centre, from 214
        // to 286.
        double x = cx - 36 + i * 14.4;
        cairo_rectangle(cr, x - 3, base - 50, 6, 50);
        fill_linear(cr, x - 3, 0, x + 3, 0, {{0, hex(0xFFFFFF)}, {1, s.wall_dark}});
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, cx - 44, base - 56, 88, 7);
    fill_flat(cr, s.trim);
    cairo_new_path(cr);
    // The dome is as wide as the beam under it, 88 units. Resting at y 104, it reaches up to about
    // y 24 with its finial, so there is little room to raise it.
    dome(cr, cx, base - 56, 44, s.roof, s.trim);
    // The remainder sets the trees at slightly different depths: their ground lines are 200, 210,
    // 190 and 200.
    for (double tx : {40.0, 110.0, 390.0, 460.0}) tree(cr, s, tx, 190 + std::fmod(tx, 30), 90);
    cypress(cr, 170, 176, 70);
    cypress(cr, 330, 176, 70);
    bench(cr, 96, 236, 54);
    bench(cr, 360, 240, 54);
    flower_pot(cr, 200, 250, hex(0xE02040));
    flower_pot(cr, 300, 252, hex(0xF0D020));
    lamp(cr, s, 150, 250, 50);
    lamp(cr, s, 350, 250, 50);
}

void place_inn(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 0);
    main_building(cr, s, dz(s) ? "Постоялый двор" : "Гостиница", dz(s) ? Flat : Gable, 200, 110);
    // A lantern by the door, barrels and a bench.
    lamp(cr, s, 190, 214, 40);
    barrel(cr, 330, 214);
    barrel(cr, 352, 218);
    // The third barrel stands on the other two. Barrels are 22 high, so those with bases 214 and
    // 218 end at 192 and 196, and this one starts at 196 between them.
    barrel(cr, 341, 196);
    bench(cr, 140, 236, 46);
}

void place_station(cairo_t* cr, const Style& s, int w, int h) {
    sky(cr, s, w);
    skyline(cr, s, w);
    ground(cr, s, w, h);
    // The station stands right on the horizon line, which leaves the paving from 150 to 186 as the
    // platform in front of it. The strip from 186 to 194 is its edge, and the track bed fills the
    // rest.
    building(cr, s, {110, 150, 280, 74, dz(s) ? Flat : Pediment, 2, 8, true});
    if (dz(s)) {
        dome(cr, 250, 72, 26, s.roof, s.trim);
        minaret(cr, s, 110, 150, 96);
        minaret(cr, s, 390, 150, 96);
    } else {
        building(cr, s, {222, 76, 56, 40, Tower, 0, 0, false});
    }
    clock_face(cr, 250, dz(s) ? 94 : 56, 9);
    sign(cr, s, 250, 116, "Вокзал", 14);
    // Platform edge, the track and a train standing at the platform.
    cairo_rectangle(cr, 0, 186, w, 8);
    fill_linear(cr, 0, 186, 0, 194, {{0, shade(s.ground, 0.3)}, {1, shade(s.ground_dark, -0.3)}});
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 194, w, h - 194.0);
    fill_linear(cr, 0, 194, 0, h, {{0, hex(0x7A6A58)}, {1, hex(0x5A4A3A)}});
    cairo_new_path(cr);
    rails(cr, w, 214);
    // The same 214 goes to rails() and train(). Move both together, or the wheels leave the track.
    train(cr, s, 150, 214);
    lamp(cr, s, 60, 184, 50);
    lamp(cr, s, 440, 184, 50);
}

void place_shop(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 1);
    main_building(cr, s, dz(s) ? "Магазин" : "Государственный магазин", dz(s) ? Dome : Pediment,
                  210, 100);
    awning(cr, 150, 136, 200, dz(s) ? hex(0xC83A22) : hex(0x1E3E8A), hex(0xF4ECD8));
    // Goods on display: a shield, a sword and a helmet on a table.
    cairo_rectangle(cr, 170, 204, 160, 8);
    fill_linear(cr, 0, 204, 0, 212, {{0, hex(0xA06A3A)}, {1, hex(0x5A3418)}});
    cairo_new_path(cr);
    cairo_move_to(cr, 200, 204);
    cairo_curve_to(cr, 200, 176, 226, 176, 226, 176);
    cairo_curve_to(cr, 226, 196, 213, 204, 213, 204);
    cairo_close_path(cr);
    fill_flat(cr, hex(0xA01E22));
    stroke(cr, hex(0xE0B040), 2);
    cairo_new_path(cr);
    crossed_swords(cr, 262, 186, 36);
    cairo_arc(cr, 305, 196, 9, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fill_linear(cr, 296, 0, 314, 0, {{0, hex(0xFFFFFF)}, {1, hex(0x6A7480)}});
    stroke(cr, hex(0x202830), 1);
    cairo_new_path(cr);
    crate(cr, 360, 230, 22);
    crate(cr, 380, 230, 18);
}

void place_flowers(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 2);
    main_building(cr, s, "Цветы и подарки", dz(s) ? Flat : Gable, 200, 100);
    awning(cr, 155, 136, 190, hex(0xE04A8A), hex(0xFFF0F6));
    const Rgb petals[] = {hex(0xE02040), hex(0xF0D020), hex(0xFFFFFF), hex(0xB040E0),
                          hex(0xFF8A20)};
    // Pots stand from x 150 to 346, the odd ones 6 units nearer the viewer. The remainder by 5
    // repeats the colours and must match the length of petals.
    for (int i = 0; i < 8; ++i) flower_pot(cr, 150 + i * 28, 232 + (i % 2) * 6, petals[i % 5]);
    if (dz(s)) palm(cr, 430, 240, 70);
}

void place_trade(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 3);
    main_building(cr, s, "Комиссионный магазин", dz(s) ? Flat : Pediment, 220, 100);
    scales(cr, 250, 120, 16);
    // The crates are placed by their left edges, so this one and the next cover 150 to 174 and 176
    // to 196. The barrel's 340 is its middle.
    crate(cr, 150, 236, 24);
    crate(cr, 176, 236, 20);
    barrel(cr, 340, 236);
    crate(cr, 354, 236, 18);
}

void place_smithy(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 4);
    main_building(cr, s, "Кузница", dz(s) ? Flat : Gable, 190, 100);
    // Chimney with smoke.
    cairo_rectangle(cr, 300, 62, 16, 30);
    fill_linear(cr, 300, 0, 316, 0, {{0, hex(0x9A6A4A)}, {1, hex(0x4A2A1A)}});
    stroke(cr, hex(0x2A1408), 0.8);
    cairo_new_path(cr);
    // Chimney and smoke come after the house, because in the Capital the gable roof reaches above
    // them and would hide them.
    smoke(cr, 306, 54);
    forge_fire(cr, 190, 236, 54, 36);
    anvil(cr, 300, 240);
    // Hammer leaning on the anvil.
    cairo_save(cr);
    // The origin moves to the hammer's neck before the turn, so the tool rotates about that point
    // by 0.5 radians, about 29 degrees, and not about the corner of the picture.
    cairo_translate(cr, 322, 226);
    cairo_rotate(cr, 0.5);
    cairo_rectangle(cr, -1.5, -2, 3, 22);
    fill_flat(cr, hex(0x6A4420));
    cairo_new_path(cr);
    cairo_rectangle(cr, -7, -6, 14, 6);
    fill_linear(cr, 0, -6, 0, 0, {{0, hex(0xC8C8D0)}, {1, hex(0x3A3A42)}});
    cairo_new_path(cr);
    // Undoes the shift and the turn. Without it the crossed swords and whatever follows would be
    // drawn askew.
    cairo_restore(cr);
    crossed_swords(cr, 250, 122, 30);
}

// Draws its front by hand and not through building(), as it needs columns and steps. The numbers x
// 145 and width 210 centre it on 250, where the pediment tip, the coin and the sign are fixed.
void place_bank(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 5);
    double x = 145, wd = 210, base = 190, top = 96;
    // Steps.
    for (int i = 0; i < 3; ++i) {
        // Each step is 5 higher and 5 narrower on both sides than the one below: 230, 220 and 210
        // wide. The top one ends at y 180, where the wall and the columns begin.
        cairo_rectangle(cr, x - 10 + i * 5, base - i * 5, wd + 20 - i * 10, 5);
        fill_linear(cr, 0, base - i * 5, 0, base - i * 5 + 5,
                    {{0, shade(s.wall, 0.3)}, {1, s.wall_dark}});
        stroke(cr, shade(s.wall_dark, -0.3), 0.6);
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, x, top, wd, base - 10 - top);
    fill_linear(cr, 0, top, 0, base, {{0, shade(s.wall, 0.2)}, {1, shade(s.wall, -0.15)}});
    cairo_new_path(cr);
    // Columns.
    for (int i = 0; i < 6; ++i) {
        // Six columns need five gaps: (210 - 28) / 5 = 36.4, with centres from 159 to 341.
        double cx = x + 14 + i * (wd - 28) / 5.0;
        cairo_rectangle(cr, cx - 6, top + 8, 12, base - 18 - top);
        fill_linear(cr, cx - 6, 0, cx + 6, 0,
                    {{0, s.wall_dark}, {0.35, hex(0xFFFFFF)}, {1, shade(s.wall_dark, -0.2)}});
        stroke(cr, shade(s.wall_dark, -0.3), 0.6);
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - 8, top + 4, 16, 5);
        cairo_rectangle(cr, cx - 8, base - 14, 16, 4);
        fill_flat(cr, s.trim);
        cairo_new_path(cr);
    }
    poly(cr, {x - 8, top + 2, 250, top - 40, x + wd + 8, top + 2});
    fill_linear(cr, 0, top - 40, 0, top, {{0, shade(s.wall, 0.3)}, {1, s.wall_dark}});
    stroke(cr, s.trim, 2);
    cairo_new_path(cr);
    coin_emblem(cr, 250, top - 16, 12);
    // The sign follows the columns because it hangs in front of them, at y 118 across the middle
    // ones.
    sign(cr, s, 250, top + 22, "Банк", 16);
    if (dz(s)) {
        palm(cr, 106, 246, 64);
        palm(cr, 384, 246, 64);
    } else {
        cypress(cr, 112, 246, 60);
        cypress(cr, 388, 246, 60);
    }
}

void place_healer(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 6);
    main_building(cr, s, "Лекарь", dz(s) ? Dome : Gable, 180, 100);
    green_cross(cr, 200, 120, 12);
    green_cross(cr, 300, 120, 12);
    // A cauldron with green steam.
    cairo_arc(cr, 330, 222, 16, 0, M_PI);
    cairo_close_path(cr);
    fill_linear(cr, 314, 0, 346, 0, {{0, hex(0x5A5A5A)}, {1, hex(0x101010)}});
    cairo_new_path(cr);
    // The green ellipse lies across the straight upper edge of the half circle, which turns the
    // flat cut into an open rim.
    ellipse(cr, 330, 222, 16, 4);
    fill_flat(cr, hex(0x40D060));
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 326 + i * 5, 208 - i * 10, 5 + i * 2, 0, 2 * M_PI);
        fill_flat(cr, hex(0xA0F0B0), 0.6);
        cairo_new_path(cr);
    }
    flower_pot(cr, 160, 236, hex(0x60C060));
    flower_pot(cr, 184, 240, hex(0xFFFFFF));
}

void place_gallery(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 7);
    main_building(cr, s, "Галерея образов", dz(s) ? Dome : Pediment, 220, 100);
    easel(cr, 150, 252, 64, hex(0x7AA8D8), hex(0xA01E22));
    easel(cr, 350, 252, 64, hex(0xE8C890), hex(0x1E6A3A));
    frame_picture(cr, 180, 124, 26, 32, hex(0x5A4A8A), hex(0xE0B040));
    frame_picture(cr, 294, 124, 26, 32, hex(0x8A5A3A), hex(0x3A3A3A));
}

void place_clans(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 8);
    main_building(cr, s, "Зал кланов", dz(s) ? Flat : Tower, 220, 104);
    const Rgb cols[] = {hex(0xC02020), hex(0x2050C0), hex(0x208A40),
                        hex(0x7A2A9A), hex(0x101010), hex(0xE0B030)};
    // Banners hang 40 units apart, the odd ones 8 higher. The last cloth is yellow, on which a
    // pale star would hardly show, so it gets a dark one.
    for (int i = 0; i < 6; ++i)
        banner(cr, 150 + i * 40, 196 - (i % 2) * 8, 44, cols[i],
               i == 5 ? hex(0x101010) : hex(0xF0F0F0));
}

void place_arena(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 9);
    arena(cr, s, 250, 200, 260, 110);
    // The sign is placed over the foot of the wall, whose base is 200, and therefore has to come
    // after arena().
    sign(cr, s, 250, 204, dz(s) ? "Бойцовский зал" : "Арена", 14);
    crossed_swords(cr, 250, 70, 34);
    if (dz(s)) {
        palm(cr, 90, 250, 70);
        palm(cr, 410, 250, 70);
    }
}

// --- rooms of the inn and the hotel ----------------------------------------------------------

// The inside of a room seen from its door: back wall, floor, ceiling and the two side walls
// meeting the back wall at (kRoomL, kRoomT)-(kRoomR, kRoomB).
constexpr double kRoomL = 80, kRoomR = 420, kRoomT = 34, kRoomB = 186;

enum class RoomSize { small, medium, big };

// Returned by position from room_look(), and all members have one type, so a change of order must
// be repeated in both return statements.
struct RoomLook {
    Rgb wall, wall_side, floor, floor_line, ceiling, wood;
};

// Side walls and ceiling are darker shades of the chosen wall colour, so a room can be recoloured
// by changing that single value and its light stays consistent.
RoomLook room_look(const Style& s, RoomSize size) {
    if (dz(s)) {
        // Plaster and dark beams; the better rooms are lighter and warmer.
        Rgb wall = size == RoomSize::small    ? hex(0xB08A5A)
                   : size == RoomSize::medium ? hex(0xD2B07C)
                                              : hex(0xE6CC98);
        return {wall,          shade(wall, -0.25), hex(0x8A5E34),
                hex(0x4A2E14), shade(wall, -0.35), hex(0x5A3618)};
    }
    Rgb wall = size == RoomSize::small    ? hex(0xC8CCD8)
               : size == RoomSize::medium ? hex(0xD8C8A8)
                                          : hex(0xE8DCEC);
    // The floor is pale marble in the big room and wood in the others. place_room() passes the
    // matching flag to room_box(), which picks the joints, so both conditions have to change
    // together.
    return {wall,
            shade(wall, -0.22),
            size == RoomSize::big ? hex(0xECECEE) : hex(0x9A6A3E),
            size == RoomSize::big ? hex(0xA8A8B4) : hex(0x5A3A1C),
            shade(wall, -0.3),
            hex(0x6A3A1E)};
}

// Builds the room as a box seen from the front: the back wall is a rectangle, and its four corners
// are joined to the corners of the picture. The size is fixed at 500 by 260, the space that
// draw_scene sets up. It covers the whole picture, so furniture comes after it.
void room_box(cairo_t* cr, const RoomLook& k, bool marble) {
    const double W = 500, H = 260;
    cairo_rectangle(cr, kRoomL, kRoomT, kRoomR - kRoomL, kRoomB - kRoomT);
    fill_linear(cr, 0, kRoomT, 0, kRoomB, {{0, shade(k.wall, 0.08)}, {1, shade(k.wall, -0.1)}});
    cairo_new_path(cr);
    poly(cr, {0, 0, kRoomL, kRoomT, kRoomL, kRoomB, 0, H});
    fill_linear(cr, 0, 0, kRoomL, 0, {{0, shade(k.wall_side, -0.2)}, {1, k.wall_side}});
    cairo_new_path(cr);
    poly(cr, {W, 0, kRoomR, kRoomT, kRoomR, kRoomB, W, H});
    fill_linear(cr, W, 0, kRoomR, 0, {{0, shade(k.wall_side, -0.2)}, {1, k.wall_side}});
    cairo_new_path(cr);
    poly(cr, {0, 0, W, 0, kRoomR, kRoomT, kRoomL, kRoomT});
    fill_linear(cr, 0, 0, 0, kRoomT, {{0, shade(k.ceiling, -0.2)}, {1, k.ceiling}});
    cairo_new_path(cr);
    poly(cr, {kRoomL, kRoomB, kRoomR, kRoomB, W, H, 0, H});
    fill_linear(cr, 0, kRoomB, 0, H, {{0, shade(k.floor, -0.1)}, {1, shade(k.floor, 0.12)}});
    cairo_new_path(cr);
    // Floor boards or marble slabs running toward the back wall.
    set(cr, k.floor_line, 0.6);
    cairo_set_line_width(cr, 0.8);
    const int n = marble ? 8 : 14;
    for (int i = 0; i <= n; ++i) {
        double xb = kRoomL + (kRoomR - kRoomL) * i / n;
        cairo_move_to(cr, xb, kRoomB);
        // A joint widens from the back wall to the front edge by 500 / 340, about 1.47, around the
        // middle. The outermost lines thus run from 80 to 0 and from 420 to 500, right along the
        // foot of the side walls.
        cairo_line_to(cr, (xb - 250) * (W / (kRoomR - kRoomL)) + 250, H);
    }
    if (marble)
        for (double y : {196.0, 210.0, 230.0}) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, W, y);
        }
    cairo_stroke(cr);
    // The edges of the box.
    set(cr, shade(k.wall, -0.5), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, kRoomL, kRoomT, kRoomR - kRoomL, kRoomB - kRoomT);
    cairo_stroke(cr);
}

// Dark beams along the ceiling and down the corners.
void beams(cairo_t* cr, const RoomLook& k) {
    for (double x : {150.0, 250.0, 350.0}) {
        // The same factor as for the floor joints carries the beam from the back wall to the top
        // edge: x 150 becomes about 103. The beam grows from 10 to 24 wide on the way.
        double xt = (x - 250) * 500 / (kRoomR - kRoomL) + 250;
        poly(cr, {x - 5, kRoomT, x + 5, kRoomT, xt + 12, 0, xt - 12, 0});
        fill_linear(cr, 0, 0, 0, kRoomT, {{0, shade(k.wood, -0.3)}, {1, k.wood}});
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, kRoomL, kRoomT, kRoomR - kRoomL, 7);
    fill_flat(cr, k.wood);
    cairo_new_path(cr);
}

// The sloping roof of an attic: its rafters cut the upper corners of the room.
void attic_slopes(cairo_t* cr, const RoomLook& k) {
    for (int side = -1; side <= 1; side += 2) {
        // Both slopes are written once in coordinates of the left side, and for the right side X
        // mirrors them: X(200) is 200 on the left and 300 on the right.
        auto X = [side](double x) { return side < 0 ? x : 500 - x; };
        poly(cr, {X(0), 0, X(200), 0, X(kRoomL + 70), kRoomT, X(kRoomL), kRoomT + 60, X(0), 130});
        fill_linear(cr, X(0), 0, X(200), 0,
                    {{0, shade(k.ceiling, -0.45)}, {1, shade(k.ceiling, -0.1)}});
        cairo_new_path(cr);
        for (int r = 0; r < 4; ++r) {
            // t takes 1, 0.75, 0.5 and 0.25 and scales both ends of the rafter alike, so the
            // rafters run parallel and get shorter toward the corner.
            double t = 1 - r / 4.0;
            cairo_move_to(cr, X(200 * t), 0);
            cairo_line_to(cr, X(0), 130 * t);
        }
        set(cr, shade(k.wood, -0.2));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
}

// A window of the back wall; `view` is what shows through it.
enum class View { night_roofs, city_roofs, park, sky };
void back_window(cairo_t* cr, double x, double y, double w, double h, bool round, View view,
                 Rgb frame) {
    // The outline is needed three times: for the glass, for the clip and for the frame. cairo_clip
    // consumes the path, so it has to be built anew each time.
    auto shape = [&] {
        if (round)
            ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
        else
            cairo_rectangle(cr, x, y, w, h);
    };
    shape();
    if (view == View::night_roofs)
        fill_linear(cr, 0, y, 0, y + h, {{0, hex(0x101838)}, {1, hex(0x3A3A60)}});
    else
        fill_linear(cr, 0, y, 0, y + h, {{0, hex(0x6AA0E0)}, {1, hex(0xD8E8F4)}});
    cairo_new_path(cr);
    // The clip lets stars, roofs and trees run over the edge of the opening; a round window cuts
    // them to its shape. cairo can't widen a clip again except by restoring a saved state, hence
    // the pair of save and restore.
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    if (view == View::night_roofs) {
        for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, x + 4 + i * w / 5.3, y + 4 + std::fmod(i * 7.3, h * 0.4), 0.9, 0,
                      2 * M_PI);
            fill_flat(cr, hex(0xFFF8D0));
            cairo_new_path(cr);
        }
        cairo_arc(cr, x + w * 0.72, y + h * 0.28, h * 0.12, 0, 2 * M_PI);
        fill_flat(cr, hex(0xF4F0D0));
        cairo_new_path(cr);
    }
    if (view == View::night_roofs || view == View::city_roofs) {
        Rgb roof = view == View::night_roofs ? hex(0x141420) : hex(0x2A56B0);
        Rgb wall = view == View::night_roofs ? hex(0x2A2430) : hex(0xF0F0F2);
        for (int i = 0; i < 5; ++i) {
            // The five houses start 4 units left of the window and are as tall as the window
            // itself, so they run out at the sides and below. They depend on the clip to be cut
            // off.
            double bx = x - 4 + i * w / 4.2, bw = w / 4.5, top = y + h * (0.55 + 0.08 * (i % 2));
            cairo_rectangle(cr, bx, top, bw, h);
            fill_flat(cr, wall);
            cairo_new_path(cr);
            poly(cr, {bx - 2, top, bx + bw / 2, top - h * 0.16, bx + bw + 2, top});
            fill_flat(cr, roof);
            cairo_new_path(cr);
        }
    }
    if (view == View::park) {
        cairo_rectangle(cr, x, y + h * 0.72, w, h);
        fill_flat(cr, hex(0x5A9A3A));
        cairo_new_path(cr);
        for (int i = 0; i < 4; ++i) {
            double tx = x + w * (0.12 + i * 0.26), ty = y + h * (0.5 + 0.06 * (i % 2));
            cairo_rectangle(cr, tx - 1.5, ty, 3, h * 0.3);
            fill_flat(cr, hex(0x5A3A1C));
            cairo_new_path(cr);
            ellipse(cr, tx, ty, w * 0.13, h * 0.17);
            fill_radial2(cr, tx - 3, ty - 4, 1, tx, ty, w * 0.14,
                         {{0, hex(0x8ACA5A)}, {1, hex(0x2E6A22)}});
            cairo_new_path(cr);
        }
    }
    // The clip must be gone before the frame is stroked, because the line lies half outside the
    // outline and would lose that half.
    cairo_restore(cr);
    shape();
    stroke(cr, frame, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    set(cr, frame);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A bed against the back wall, seen from its foot: headboard, mattress, blanket, pillows.
void bed(cairo_t* cr, double x, double w, double depth, Rgb wood, Rgb blanket, int pillows,
         double height) {
    // The foot end comes toward the viewer as y grows, so depth is measured downward from the back
    // wall. height lifts the mattress above the floor.
    const double back = kRoomB - 4, front = back + depth;
    // The bed widens by this much on each side at its foot. With x 110, width 70 and depth 44 it
    // is 24.2, so the foot reaches from about 86 to 204. canopy() repeats the formula to find its
    // posts.
    const double spread = depth * 0.55;
    // Headboard against the wall.
    rounded_rect(cr, x, back - height - 26, w, height + 26, 4);
    fill_linear(cr, x, 0, x + w, 0, {{0, shade(wood, 0.25)}, {1, shade(wood, -0.35)}});
    stroke(cr, shade(wood, -0.6), 1);
    cairo_new_path(cr);
    // Mattress and blanket widening toward the viewer.
    poly(cr, {x + 2, back - height, x + w - 2, back - height, x + w + spread, front - height,
              x - spread, front - height});
    fill_flat(cr, hex(0xF4EEE0));
    stroke(cr, hex(0x8A8070), 0.7);
    cairo_new_path(cr);
    for (int i = 0; i < pillows; ++i) {
        // The pillows share the width less a margin of 6 at both ends, with gaps of 4. Three on a
        // bed of 140 are about 38.7 wide each. With none, the loop is skipped and nothing is
        // divided by zero.
        double px = x + 6 + i * (w - 12) / pillows, pw = (w - 12) / pillows - 4;
        ellipse(cr, px + pw / 2, back - height - 2, pw / 2, 7);
        fill_radial2(cr, px + pw * 0.35, back - height - 5, 1, px + pw / 2, back - height - 2,
                     pw / 2, {{0, hex(0xFFFFFF)}, {1, hex(0xCCC4B4)}});
        stroke(cr, hex(0x9A9080), 0.6);
        cairo_new_path(cr);
    }
    // The blanket starts 30 percent of the way down the mattress. Its upper corners are widened by
    // the same share of spread to stay on the slanted edges, and below it hangs 2 units over them.
    double bt = back - height + depth * 0.3;
    poly(cr, {x + 2 - spread * 0.3, bt, x + w - 2 + spread * 0.3, bt, x + w + spread + 2,
              front - height, x - spread - 2, front - height});
    fill_linear(cr, 0, bt, 0, front, {{0, shade(blanket, 0.2)}, {1, shade(blanket, -0.25)}});
    stroke(cr, shade(blanket, -0.5), 0.8);
    cairo_new_path(cr);
    // The side and the foot of the frame.
    poly(cr, {x - spread - 2, front - height, x + w + spread + 2, front - height,
              x + w + spread + 2, front, x - spread - 2, front});
    fill_linear(cr, 0, front - height, 0, front, {{0, shade(wood, 0.1)}, {1, shade(wood, -0.5)}});
    stroke(cr, shade(wood, -0.6), 0.8);
    cairo_new_path(cr);
}

void candle(cairo_t* cr, double x, double base) {
    cairo_arc(cr, x, base - 16, 26, 0, 2 * M_PI);
    fill_radial(cr, x, base - 16, 2, 26, {{0, hex(0xFFE8A0), 0.55}, {1, hex(0xFFC060), 0}});
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 2.5, base - 12, 5, 12);
    fill_linear(cr, x - 2.5, 0, x + 2.5, 0, {{0, hex(0xFFF8E8)}, {1, hex(0xC8BCA0)}});
    cairo_new_path(cr);
    ellipse(cr, x, base - 16, 2, 4);
    fill_radial(cr, x, base - 15, 0, 4, {{0, hex(0xFFFFE0)}, {1, hex(0xFF9A20)}});
    cairo_new_path(cr);
}

void jug(cairo_t* cr, double x, double base, Rgb clay) {
    cairo_move_to(cr, x - 4, base - 20);
    cairo_curve_to(cr, x - 11, base - 14, x - 10, base - 2, x - 6, base);
    cairo_line_to(cr, x + 6, base);
    cairo_curve_to(cr, x + 10, base - 2, x + 11, base - 14, x + 4, base - 20);
    cairo_close_path(cr);
    fill_linear(cr, x - 10, 0, x + 10, 0, {{0, shade(clay, 0.3)}, {1, shade(clay, -0.5)}});
    stroke(cr, shade(clay, -0.7), 0.8);
    cairo_new_path(cr);
    // The arc from minus to plus a quarter turn is the right half of a circle, whose ends lie
    // against the jug and make a handle.
    cairo_arc(cr, x + 10, base - 12, 4, -M_PI / 2, M_PI / 2);
    stroke(cr, shade(clay, -0.4), 1.6);
    cairo_new_path(cr);
}

// x is the left leg's side and the seat is 4 above h, so things on it stand at base - h - 4.
// place_room() relies on this: 214 - 26 - 4 = 184 for the jug and the candle in the attic, 222 -
// 30 - 4 = 188 for the mug.
void stool(cairo_t* cr, double x, double base, double w, double h, Rgb wood) {
    for (double lx : {x + 2, x + w - 5}) cairo_rectangle(cr, lx, base - h, 3, h);
    fill_flat(cr, shade(wood, -0.4));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 2, base - h - 4, w + 4, 5);
    fill_linear(cr, 0, base - h - 4, 0, base - h + 1, {{0, shade(wood, 0.3)}, {1, wood}});
    stroke(cr, shade(wood, -0.6), 0.6);
    cairo_new_path(cr);
}

void mug_steam(cairo_t* cr, double x, double base) {
    cairo_rectangle(cr, x - 4, base - 9, 8, 9);
    fill_linear(cr, x - 4, 0, x + 4, 0, {{0, hex(0xC89060)}, {1, hex(0x6A3A18)}});
    stroke(cr, hex(0x3A1A08), 0.6);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x - 2 + i * 2, base - 11);
        cairo_curve_to(cr, x - 6 + i * 2, base - 16, x + 2 + i * 2, base - 20, x - 2 + i * 2,
                       base - 27);
    }
    set(cr, hex(0xFFFFFF), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A hearth or a fireplace in the back wall with its fire.
void hearth(cairo_t* cr, double cx, double w, bool marble) {
    const double base = kRoomB;
    const double h = 62;
    if (marble) {
        cairo_rectangle(cr, cx - w / 2 - 14, base - h - 18, w + 28, h + 18);
        fill_linear(cr, cx - w / 2, 0, cx + w / 2, 0,
                    {{0, hex(0xF4F2EE)}, {0.5, hex(0xDCD8D0)}, {1, hex(0xA8A49C)}});
        stroke(cr, hex(0x6A6660), 1);
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - w / 2 - 20, base - h - 24, w + 40, 7);
        fill_flat(cr, hex(0xE2B244));
        stroke(cr, hex(0x8A6A18), 0.8);
        cairo_new_path(cr);
    } else {
        for (int row = 0; row < 7; ++row)
            for (int i = 0; i < 5; ++i) {
                // Odd rows are shifted by 6 so that the upright joints don't line up. For w = 70
                // the stones repeat every 20.4 units and are 2 narrower, which leaves the mortar
                // gaps.
                double bx = cx - w / 2 - 16 + i * (w + 32) / 5 + (row % 2) * 6,
                       by = base - 10 - row * 12;
                rounded_rect(cr, bx, by - 10, (w + 32) / 5 - 2, 10, 2);
            }
        fill_linear(cr, 0, base - h - 24, 0, base, {{0, hex(0x8A8278)}, {1, hex(0x4A443C)}});
        stroke(cr, hex(0x2A2620), 0.6);
        cairo_new_path(cr);
    }
    // The fire brings its own brick edge, 8 units wide, which fits inside the surround drawn
    // before it. The opening is 50 high, as h is 62.
    forge_fire(cr, cx, base - 2, w, h - 12);
    // A wide, faint glow goes over the surround and the wall, so the fire seems to light the room.
    // What is drawn after the hearth stays untouched by it.
    cairo_arc(cr, cx, base - 20, w * 1.4, 0, 2 * M_PI);
    fill_radial(cr, cx, base - 20, 4, w * 1.4, {{0, hex(0xFFB040), 0.35}, {1, hex(0xFF8020), 0}});
    cairo_new_path(cr);
}

// A bath tub with warm water and steam: wood in the inn, marble in the hotel.
void tub(cairo_t* cr, double cx, double base, double w, bool marble) {
    // One outline serves both kinds of tub. The flag changes the colour and decides whether the
    // iron hoops are added.
    const double h = 26;
    Rgb side = marble ? hex(0xF2F0F4) : hex(0x8A5A2A);
    cairo_move_to(cr, cx - w / 2, base - h);
    cairo_curve_to(cr, cx - w / 2, base - 4, cx - w / 2 + 6, base, cx - w / 2 + 14, base);
    cairo_line_to(cr, cx + w / 2 - 14, base);
    cairo_curve_to(cr, cx + w / 2 - 6, base, cx + w / 2, base - 4, cx + w / 2, base - h);
    cairo_close_path(cr);
    fill_linear(cr, cx - w / 2, 0, cx + w / 2, 0,
                {{0, shade(side, 0.2)}, {0.5, side}, {1, shade(side, -0.45)}});
    stroke(cr, shade(side, -0.6), 1);
    cairo_new_path(cr);
    if (!marble)
        for (double y : {base - 6, base - 19}) {
            cairo_move_to(cr, cx - w / 2 + 2, y);
            cairo_line_to(cr, cx + w / 2 - 2, y);
            set(cr, hex(0x3A3A3A));
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
        }
    ellipse(cr, cx, base - h, w / 2, 7);
    fill_flat(cr, shade(side, -0.2));
    cairo_new_path(cr);
    // The water is 4 units smaller than the rim on each side and 1 lower, which leaves the rim
    // visible around it.
    ellipse(cr, cx, base - h + 1, w / 2 - 4, 5);
    fill_linear(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, hex(0x9AD0E8)}, {1, hex(0x4A90B8)}});
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        double sx = cx - w * 0.3 + i * w * 0.2;
        cairo_move_to(cr, sx, base - h - 3);
        cairo_curve_to(cr, sx - 6, base - h - 12, sx + 6, base - h - 20, sx, base - h - 32);
    }
    set(cr, hex(0xFFFFFF), 0.5);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// A shelf on the wall with jars of salve.
void salve_shelf(cairo_t* cr, double x, double y, double w) {
    cairo_rectangle(cr, x, y, w, 4);
    fill_flat(cr, hex(0x5A3618));
    cairo_new_path(cr);
    const Rgb jars[] = {hex(0x3A8A4A), hex(0xB83A2A), hex(0x3A5AB0), hex(0xD8B040), hex(0x7A3A9A)};
    for (int i = 0; i < 5; ++i) {
        // Jars share the shelf evenly: for w = 90 they repeat every 16 units and are 13 wide. y is
        // the upper side of the board, so subtracting the height makes them stand on it.
        double jx = x + 5 + i * (w - 10) / 5, jh = 10 + (i % 2) * 5;
        rounded_rect(cr, jx, y - jh, (w - 10) / 5 - 3, jh, 2);
        fill_linear(cr, jx, 0, jx + (w - 10) / 5, 0,
                    {{0, shade(jars[i], 0.4)}, {1, shade(jars[i], -0.4)}});
        stroke(cr, shade(jars[i], -0.6), 0.6);
        cairo_new_path(cr);
    }
}

void rug(cairo_t* cr, double cx, double y, double w, Rgb c) {
    poly(cr, {cx - w * 0.38, y, cx + w * 0.38, y, cx + w / 2, y + 30, cx - w / 2, y + 30});
    fill_flat(cr, c);
    stroke(cr, hex(0xE2B244), 2);
    cairo_new_path(cr);
    poly(cr, {cx - w * 0.28, y + 6, cx + w * 0.28, y + 6, cx + w * 0.36, y + 24, cx - w * 0.36,
              y + 24});
    stroke(cr, shade(c, 0.5), 1.2);
    cairo_new_path(cr);
}

// x is the left side of the back. The arms reach further, from x - 8 to x + 54, and come after the
// back and the seat because they stand in front.
void armchair(cairo_t* cr, double x, double base, Rgb cloth) {
    rounded_rect(cr, x, base - 58, 46, 40, 8);
    fill_linear(cr, x, 0, x + 46, 0, {{0, shade(cloth, 0.25)}, {1, shade(cloth, -0.4)}});
    stroke(cr, shade(cloth, -0.6), 1);
    cairo_new_path(cr);
    rounded_rect(cr, x - 6, base - 30, 58, 18, 5);
    fill_linear(cr, 0, base - 30, 0, base - 12, {{0, shade(cloth, 0.3)}, {1, shade(cloth, -0.3)}});
    stroke(cr, shade(cloth, -0.6), 1);
    cairo_new_path(cr);
    for (double ax : {x - 8.0, x + 42.0}) {
        rounded_rect(cr, ax, base - 40, 12, 28, 5);
        fill_linear(cr, ax, 0, ax + 12, 0, {{0, shade(cloth, 0.1)}, {1, shade(cloth, -0.5)}});
        stroke(cr, shade(cloth, -0.6), 0.8);
        cairo_new_path(cr);
    }
    for (double lx : {x - 4.0, x + 48.0}) {
        cairo_rectangle(cr, lx, base - 12, 4, 12);
        fill_flat(cr, hex(0x4A2A10));
        cairo_new_path(cr);
    }
}

// A tray of supper on a small round table.
void supper_table(cairo_t* cr, double cx, double base) {
    cairo_rectangle(cr, cx - 2, base - 30, 4, 30);
    fill_flat(cr, hex(0x4A2A10));
    cairo_new_path(cr);
    ellipse(cr, cx, base - 31, 22, 6);
    fill_linear(cr, cx - 22, 0, cx + 22, 0, {{0, hex(0xA86A3A)}, {1, hex(0x5A3418)}});
    stroke(cr, hex(0x2A1608), 0.6);
    cairo_new_path(cr);
    ellipse(cr, cx - 6, base - 35, 9, 3.5);
    fill_flat(cr, hex(0xF4F4F0));
    stroke(cr, hex(0x9A9A9A), 0.5);
    cairo_new_path(cr);
    ellipse(cr, cx - 6, base - 36.5, 5, 2.5);
    fill_flat(cr, hex(0xC86A2A));
    cairo_new_path(cr);
    // The healing balm in its little bottle.
    rounded_rect(cr, cx + 8, base - 46, 6, 11, 1.5);
    fill_linear(cr, cx + 8, 0, cx + 14, 0, {{0, hex(0x6ADA8A)}, {1, hex(0x1A7A3A)}});
    cairo_new_path(cr);
}

void chandelier(cairo_t* cr, double cx, double y) {
    cairo_move_to(cr, cx, 0);
    cairo_line_to(cr, cx, y - 6);
    set(cr, hex(0x8A6A18));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ellipse(cr, cx, y, 30, 6);
    stroke(cr, hex(0xE2B244), 2.2);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        double fx = cx - 24 + i * 12;
        cairo_arc(cr, fx, y - 10, 9, 0, 2 * M_PI);
        fill_radial(cr, fx, y - 10, 0, 9, {{0, hex(0xFFF4C0), 0.8}, {1, hex(0xFFD060), 0}});
        cairo_new_path(cr);
        cairo_rectangle(cr, fx - 1.2, y - 8, 2.4, 6);
        fill_flat(cr, hex(0xFFF8E8));
        cairo_new_path(cr);
    }
}

// The canopy over the best bed: posts, a valance and curtains gathered at the posts.
void canopy(cairo_t* cr, double x, double w, double depth, Rgb cloth) {
    // Repeats the widening of bed() plus the 2 units by which its foot board sticks out, so the
    // posts meet the corners of the bed. It holds just as long as both functions get the same x, w
    // and depth.
    const double spread = depth * 0.55 + 2, back = kRoomB - 4, front = back + depth;
    for (double px : {x - spread, x + w + spread - 5}) {
        cairo_rectangle(cr, px, 46, 5, front - 46);
        fill_linear(cr, px, 0, px + 5, 0, {{0, hex(0xF2D070)}, {1, hex(0x8A6A18)}});
        cairo_new_path(cr);
    }
    poly(cr,
         {x - spread - 6, 40, x + w + spread + 6, 40, x + w + spread + 6, 58, x - spread - 6, 58});
    fill_linear(cr, 0, 40, 0, 58, {{0, shade(cloth, 0.3)}, {1, shade(cloth, -0.3)}});
    stroke(cr, hex(0xE2B244), 1.5);
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        double px = side < 0 ? x - spread : x + w + spread;
        cairo_move_to(cr, px, 58);
        // Subtracting side times an offset points toward the bed on either side, so both curtains
        // belly inward from their posts, while the plus terms run along the outer edge.
        cairo_curve_to(cr, px - side * 26, 90, px - side * 8, 130, px, front - 20);
        cairo_line_to(cr, px + side * 10, front - 20);
        cairo_curve_to(cr, px + side * 6, 120, px + side * 4, 80, px + side * 10, 58);
        cairo_close_path(cr);
        fill_linear(cr, px - 20, 0, px + 20, 0,
                    {{0, shade(cloth, 0.25)}, {1, shade(cloth, -0.45)}});
        cairo_new_path(cr);
    }
}

void column(cairo_t* cr, double x, double w) {
    cairo_rectangle(cr, x, kRoomT + 6, w, kRoomB - kRoomT - 6);
    fill_linear(cr, x, 0, x + w, 0, {{0, hex(0xFFFFFF)}, {0.5, hex(0xE4E2E6)}, {1, hex(0x9A98A6)}});
    cairo_new_path(cr);
    // Gilt bands 8 high at the top and the foot. The lower one starts at kRoomB - 8 and ends on
    // the floor line.
    for (double y : {kRoomT + 6, kRoomB - 8}) {
        cairo_rectangle(cr, x - 3, y, w + 6, 8);
        fill_flat(cr, hex(0xE2B244));
        cairo_new_path(cr);
    }
}

// A dim room lit by one small light: everything away from it falls into shadow.
void dim_around(cairo_t* cr, double lx, double ly, double r, double darkness) {
    // The shade covers the whole picture, so it has to be the last thing drawn; what came after it
    // would look lit.
    cairo_rectangle(cr, 0, 0, 500, 260);
    // The gradient starts at a fifth of r, inside which nothing is darkened, and deepens to the
    // full value at r. For r = 300 and darkness 0.55 the clear core is 60 units wide from the
    // light, and at about 204 the shade has reached 0.33.
    fill_radial(cr, lx, ly, r * 0.2, r,
                {{0, hex(0x000000), 0},
                 {0.6, hex(0x100804), darkness * 0.6},
                 {1, hex(0x100804), darkness}});
    cairo_new_path(cr);
}

// Paints an interior, so it uses neither backdrop() nor the houses. room_box() goes first, and the
// rest is laid on from the wall toward the viewer.
void place_room(cairo_t* cr, const Style& s, RoomSize size) {
    const RoomLook k = room_look(s, size);
    const bool inn = dz(s);
    // Marble joints go with the Capital's big room alone, the same case in which room_look()
    // returns the pale floor.
    room_box(cr, k, !inn && size == RoomSize::big);
    if (inn) beams(cr, k);
    switch (size) {
        case RoomSize::small:
            if (inn) {
                // An attic under the roof: a narrow cot, a jug of water and a candle.
                attic_slopes(cr, k);
                back_window(cr, 228, 62, 44, 44, true, View::night_roofs, k.wood);
                bed(cr, 110, 70, 44, k.wood, hex(0x7A6A52), 1, 14);
                stool(cr, 300, 214, 34, 26, k.wood);
                jug(cr, 310, 184, hex(0xB8683A));
                candle(cr, 328, 184);
                // Centred on the candle at x 328 and placed after all the furniture, so the bed
                // and the corners sink into shadow while the stool stays clear.
                dim_around(cr, 328, 170, 300, 0.55);
            } else {
                // A small neat room on the top floor, the roofs of the Capital outside.
                back_window(cr, 212, 60, 76, 70, false, View::city_roofs, hex(0xF4F4F6));
                bed(cr, 104, 76, 46, hex(0x8A5A32), hex(0x5A7AB0), 1, 16);
                stool(cr, 318, 206, 40, 30, hex(0x8A5A32));
                jug(cr, 332, 172, hex(0xE8E8F0));
                rug(cr, 250, 214, 120, hex(0x6A7A9A));
            }
            break;
        case RoomSize::medium:
            if (inn) {
                // A tidy room with a wide bed and a hearth; a hot herbal brew on the table.
                bed(cr, 96, 110, 48, k.wood, hex(0x9A3E22), 2, 18);
                hearth(cr, 340, 70, false);
                stool(cr, 236, 222, 50, 30, k.wood);
                mug_steam(cr, 262, 188);
                rug(cr, 250, 220, 150, hex(0x7A4A2A));
            } else {
                // A cosy room: a window onto the park, an armchair by the fireplace, supper.
                back_window(cr, 110, 58, 90, 84, false, View::park, hex(0xF4F4F6));
                hearth(cr, 330, 66, true);
                armchair(cr, 246, 240, hex(0x8A2A3A));
                supper_table(cr, 150, 236);
                rug(cr, 250, 214, 190, hex(0x8A3A2A));
            }
            break;
        case RoomSize::big:
            if (inn) {
                // The best chambers: a bed of soft featherbeds, a warm bath, shelves of salve.
                back_window(cr, 300, 58, 70, 66, false, View::sky, k.wood);
                salve_shelf(cr, 300, 150, 90);
                bed(cr, 104, 140, 56, k.wood, hex(0x2A6A8A), 3, 26);
                tub(cr, 372, 246, 110, false);
                rug(cr, 250, 216, 130, hex(0x8A3A22));
            } else {
                // Chambers for noble guests: a canopied bed, a marble bath, a chandelier.
                column(cr, 96, 14);
                column(cr, 390, 14);
                // Canopy and bed get the same position, width and depth, because the posts are
                // computed from them. The canopy goes first, so the bed covers the lower part of
                // the curtains where they overlap.
                canopy(cr, 128, 132, 56, hex(0x7A1E4A));
                bed(cr, 128, 132, 56, hex(0x6A3A1E), hex(0x9A2A5A), 3, 26);
                tub(cr, 402, 248, 120, true);
                chandelier(cr, 250, 30);
                salve_shelf(cr, 300, 120, 70);
            }
            break;
    }
}

// --- the dark street -------------------------------------------------------------------------

// A leaning house of the crooked lane: `lean` tilts it over the street, its upper floor juts out.
void crooked_house(cairo_t* cr, double x, double base, double w, double h, double lean, bool left,
                   uint32_t seed) {
    // Positive values point to the right. A house on the left side therefore juts and leans right
    // and one on the right side does the opposite, so both hang over the lane.
    const double jut = 12 * (left ? 1 : -1);
    const double top_shift = lean * (left ? 1 : -1);
    Rgb wall = mix(hex(0x4A3A30), hex(0x6A5444), hash_unit(seed, 1));
    // Lower floor, then the jutting upper floor, then the roof hanging over the lane.
    poly(cr, {x, base, x + w, base, x + w + top_shift * 0.5, base - h * 0.5, x + top_shift * 0.5,
              base - h * 0.5});
    fill_linear(cr, x, 0, x + w, 0, {{0, shade(wall, 0.1)}, {1, shade(wall, -0.35)}});
    stroke(cr, hex(0x1A120C), 0.8);
    cairo_new_path(cr);
    // The upper floor is 12 wider than the lower and the extra width goes toward the lane. On the
    // left it is added at the right end; on the right the start moves 12 to the left, as jut is
    // negative there.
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
        // Windows and door are moved by a small part of the lean, as they sit low on the wall.
        // Their sizes are fixed, so they look larger on the small houses far away.
        double wx = x + w * (0.2 + 0.45 * i) + top_shift * 0.15, wy = base - h * 0.36;
        // The salts 3 and 4 differ from the 1 used for the wall tint, so whether a window is lit
        // is drawn apart from the colour. The seed alone decides, and the call passes a different
        // one for each house.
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
    // The hem runs back from right to left in three points, at 0.12 h, 0 and -0.12 h from the
    // middle. The middle one is raised by 0.06 h, which gives the ragged edge.
    for (int i = 0; i < 3; ++i)
        cairo_line_to(cr, x + h * 0.18 - (i + 0.5) * h * 0.12, base - (i % 2 ? h * 0.06 : 0));
    cairo_close_path(cr);
    // The opacity falls to a fifth at the hem, so the figure fades into the ground instead of
    // standing on it.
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
    // x is the left edge of a counter 60 wide, so x + 30 is its middle. The glow comes first and
    // the stall stands out against it.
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
        // Four cords hang 13 apart, at 10 to 49 from the left edge, from the lower edge of the
        // awning at base - 36. The gem is set at the end of its cord.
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

// Has its own sky and ground and takes no Style, because this street exists in one city alone and
// its colours are written out here.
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
        // The square spaces the rows wider toward the viewer, from y 150 to about 240, while the
        // stones grow with r and the sine makes the rows sway with the bends.
        double y = 150 + r * r * 1.4;
        double half = 16 + r * 9;
        double cx = 256 + 24 * std::sin(r * 0.7);
        for (int c = -3; c <= 3; ++c) {
            // Stones in a row are half / 3.2 apart, and odd rows are shifted by half of that, so
            // the stones of one row face the gaps of the next.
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
        // Scales from 0.32 to 1 give ground lines from about 134 down to 260, the bottom edge. As
        // in the street scene, the far houses come first and the near ones cover them.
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
    // The centre at x 390 is the middle of the stall, 360 + 30, so the light seems to come from
    // there. Coming last, it also dims the ghosts and the houses.
    dim_around(cr, 390, 190, 420, 0.5);
}

// --- the avenue of monsters ------------------------------------------------------------------

// A stone chimera on a plinth, baring its teeth at passers-by.
void chimera(cairo_t* cr, double x, double base, double sc, bool facing_left) {
    // The beast is described once, facing right, with the origin at the middle of the plinth's
    // foot. Save and restore keep the scale from reaching the next figure.
    cairo_save(cr);
    cairo_translate(cr, x, base);
    // A negative x scale mirrors the figure for the other side of the road. The shift comes before
    // the scale, so the foot stays at x, base whatever the size. Outlines scale with it too, and
    // get thinner on the far beasts.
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

// Reuses the whole street and adds the beasts afterwards, so they stand in front of all houses,
// lamps and trees of that scene.
void place_monster_avenue(cairo_t* cr, const Style& s, int w, int h) {
    place_street(cr, s, w, h);
    // Chimeras line the pavement on both sides, the near ones large.
    for (int i = 3; i >= 0; --i) {
        double sc = 1.0 - i * 0.2;
        // Ground lines run from about 177 for the farthest pair to 254 for the nearest, a little
        // below those of the houses, and the figures grow from a scale of 0.66 to 1.2.
        double base = kHorizon + 12 + 92 * sc * sc;
        // Both sides are given by their x at the bottom edge, 100 and 400, equally far from the
        // middle. At y 254 they come to about 106 and 394, so the two rows run toward the
        // vanishing point like the joints of the paving.
        chimera(cr, persp_x(100, base), base, 0.9 * sc + 0.3, false);
        chimera(cr, persp_x(400, base), base, 0.9 * sc + 0.3, true);
    }
}

}  // namespace

// Entry point of the scenes: picks the palette, maps the 500 by 260 space onto w by h, runs one
// scene and adds the frame. The caller's matrix and drawing state come back unchanged through the
// save and restore; the current path is not part of that state and is left empty.
void draw_scene(cairo_t* cr, int w, int h, City city, Place place) {
    const Style& s = city == City::Dedoda ? kDedoda : kCapital;
    cairo_save(cr);
    // Width and height are scaled separately, so a size with other proportions stretches the
    // picture: 1000 by 260 doubles the widths alone. Both must be above zero, because cairo
    // rejects a matrix with a zero scale and then stops drawing.
    cairo_scale(cr, w / 500.0, h / 260.0);
    const int W = 500, H = 260;
    // There is no default branch, so a place without a case leaves the area as it was and gets
    // just the frame.
    switch (place) {
        case Place::Main:
            place_main(cr, s, W, H);
            break;
        case Place::Strasch:
            // DedodaZoze's street is a dark crooked lane; the Capital's an avenue of chimeras.
            if (dz(s))
                place_dark_lane(cr, W, H);
            else
                place_monster_avenue(cr, s, W, H);
            break;
        case Place::Park:
            place_park(cr, s, W, H);
            break;
        case Place::Nutr:
            place_inn(cr, s, W, H);
            break;
        case Place::NutrSmall:
            // The rooms take no size because their geometry is written in the same 500 by 260
            // units. The scale set above must stay in force while they draw.
            place_room(cr, s, RoomSize::small);
            break;
        case Place::NutrMedium:
            place_room(cr, s, RoomSize::medium);
            break;
        case Place::NutrBig:
            place_room(cr, s, RoomSize::big);
            break;
        case Place::Vokz:
            place_station(cr, s, W, H);
            break;
        case Place::Shop:
            place_shop(cr, s, W, H);
            break;
        case Place::Shopcv:
            place_flowers(cr, s, W, H);
            break;
        case Place::Trade:
            place_trade(cr, s, W, H);
            break;
        case Place::Kuz:
            place_smithy(cr, s, W, H);
            break;
        case Place::Bank:
            place_bank(cr, s, W, H);
            break;
        case Place::Heal:
            place_healer(cr, s, W, H);
            break;
        case Place::Obrazi:
            place_gallery(cr, s, W, H);
            break;
        case Place::Clani:
            place_clans(cr, s, W, H);
            break;
        case Place::Zayavka:
            place_arena(cr, s, W, H);
            break;
    }
    // A thin frame so the picture sits well on any page.
    cairo_rectangle(cr, 0.5, 0.5, W - 1, H - 1);
    stroke(cr, dz(s) ? hex(0x6A4A24) : hex(0x1E3E8A), 1);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace picgen
