// The buildings of the street scenes: walls, windows, doors and roofs in the style of a city.
#include <cmath>
#include <string>

#include "scene.h"

namespace picgen::scene {

namespace {

// Paints street buildings from a Bld and a Style, working from back to front: side face, front
// wall, cornice, windows, door, roof. building() works out the top of the wall once and passes it
// to the helpers, which measure upwards by subtracting because y grows downwards. dz() switches
// between arched, shuttered windows with domes and square, pedimented windows with cones.
// minaret() reuses the same window and roof helpers. The cairo path is shared by all of them, so
// each helper leaves it empty for the next.
void window(cairo_t* cr, const Style& s, double x, double y, double w, double h, bool lit) {
    cairo_new_path(cr);
    if (dz(s)) {
        cairo_move_to(cr, x, y + h);
        // The arch has radius w / 2 and springs that far below y, so its crown touches y and the
        // window keeps to its box: w 10 and y 100 give a spring line at 105. Angles from pi to 2
        // pi pass over the top, as cairo's y axis points down.
        cairo_line_to(cr, x, y + w / 2);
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
        // The glazing bar is a bare line without area, so the fill paints only the sill. The bar
        // appears with cairo_stroke, which relies on fill_flat leaving the path in place.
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

void door(cairo_t* cr, const Style& s, double cx, double base, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, base);
    // The straight sides end w / 2 below the crown, so h has to exceed w / 2. A door 26 wide and
    // 44.2 high has sides of 31.2 and an arch of 13.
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
    for (int i = -1; i <= 1; i += 2) {
        cairo_arc(cr, cx + i * 3, base - h * 0.45, 1.4, 0, 2 * M_PI);
        fill_flat(cr, hex(0xE8C050));
        cairo_new_path(cr);
    }
}

}  // namespace

// The tip stands 1.55 * r above base and the finial adds 12.2 more: r = 20 reaches 43.2 units up.
// Callers that limit r against the picture's upper edge depend on these numbers.
void dome(cairo_t* cr, double cx, double base, double r, Rgb c, Rgb finial) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, base);
    cairo_curve_to(cr, cx - r * 1.05, base - r * 1.0, cx - r * 0.25, base - r * 1.15, cx,
                   base - r * 1.55);
    // Mirrors the first curve, with the control points in reverse order. Change both together or
    // the dome becomes lopsided.
    cairo_curve_to(cr, cx + r * 0.25, base - r * 1.15, cx + r * 1.05, base - r * 1.0, cx + r, base);
    cairo_close_path(cr);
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

namespace {

// A flat triangle whose shading from left to right makes it look round. The mast goes 9 units
// above height, so the roof takes up height + 9 in all.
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
    cairo_stroke(cr);
    // A pennant.
    poly(cr, {cx, base - height - 9, cx + 9, base - height - 6.5, cx, base - height - 4});
    fill_flat(cr, hex(0xD02020));
    cairo_new_path(cr);
}

}  // namespace

namespace {

// The wall facing the street, with a side face for depth, its stone courses or pilasters and
// the cornice.
void building_walls(cairo_t* cr, const Style& s, const Bld& b, double top) {
    // The side face recedes by 12% of the width. For a wall 100 wide it is 12 deep, its far edge 6
    // lower at the top and 3.6 higher at the ground, which gives the impression of perspective.
    double depth = b.w * 0.12;
    bool right_side = b.x + b.w / 2 < kVpX;
    cairo_new_path(cr);
    if (right_side)
        poly(cr, {b.x + b.w, top, b.x + b.w + depth, top + depth * 0.5, b.x + b.w + depth,
                  b.base - depth * 0.3, b.x + b.w, b.base});
    else
        poly(cr, {b.x, top, b.x - depth, top + depth * 0.5, b.x - depth, b.base - depth * 0.3, b.x,
                  b.base});
    fill_flat(cr, s.wall_dark);
    stroke(cr, shade(s.wall_dark, -0.4), 0.8);
    cairo_new_path(cr);
    // The front comes after the side face, so its outline lies cleanly over the edge they share.
    cairo_rectangle(cr, b.x, top, b.w, b.h);
    fill_linear(cr, b.x, top, b.x + b.w, b.base,
                {{0, shade(s.wall, 0.25)}, {0.6, s.wall}, {1, shade(s.wall, -0.15)}});
    stroke(cr, shade(s.wall_dark, -0.35), 1);
    cairo_new_path(cr);
    if (dz(s)) {
        set(cr, s.wall_dark, 0.35);
        cairo_set_line_width(cr, 0.7);
        for (double y = top + 9; y < b.base; y += 9) {
            cairo_move_to(cr, b.x, y);
            cairo_line_to(cr, b.x + b.w, y);
        }
        cairo_stroke(cr);
    } else {
        for (double px : {b.x, b.x + b.w - 6}) {
            cairo_rectangle(cr, px, top, 6, b.h);
            fill_linear(cr, px, 0, px + 6, 0,
                        {{0, shade(s.wall, 0.3)}, {1, shade(s.wall_dark, 0.1)}});
            cairo_new_path(cr);
        }
    }
    // The cornice covers top - 4 to top + 1, hiding the wall's upper edge. The roofs are placed
    // against top - 4 for this reason, so changing its height means changing them too.
    cairo_rectangle(cr, b.x - 3, top - 4, b.w + 6, 5);
    fill_linear(cr, 0, top - 4, 0, top + 1,
                {{0, s.trim}, {1, dz(s) ? s.wall_dark : shade(s.trim, -0.4)}});
    stroke(cr, shade(s.wall_dark, -0.4), 0.6);
    cairo_new_path(cr);
}

// Rows of windows, leaving room for the door and for a sign in the top row.
void building_windows(cairo_t* cr, const Style& s, const Bld& b, double top, double door_w) {
    for (int r = 0; r < b.rows; ++r)
        for (int c = 0; c < b.cols; ++c) {
            // Windows shrink as columns are added but never exceed 13 units. A wall 120 wide with
            // 4 columns gives ww = 12.5 and wh = 18.75, with centres 15, 45, 75 and 105 from the
            // left edge.
            double ww = std::min(b.w / (b.cols * 2.4), 13.0), wh = ww * 1.5;
            double wx = b.x + (c + 0.5) * b.w / b.cols - ww / 2;
            double wy = top + 10 + r * (wh + 12);
            // Only the bottom row is tested against the door. In the 120-wide wall the door is 26
            // wide, so the limit is 18.2: the two inner windows, 15 from the centre, go and the
            // outer two, at 45, stay.
            if (b.door && r == b.rows - 1 && std::abs(wx + ww / 2 - (b.x + b.w / 2)) < door_w * 0.7)
                continue;
            // Keeps windows at least 4 units above the ground. A wall too low for its rows simply
            // shows fewer of them.
            if (wy + wh > b.base - 4) continue;
            // The added ww keeps the whole window off the sign, not just its centre. With sign_gap
            // 40 and ww 12.5, centres closer than 32.5 to the middle are dropped.
            if (r == 0 && std::abs(wx + ww / 2 - (b.x + b.w / 2)) < b.sign_gap / 2 + ww) continue;
            // A fixed pattern instead of chance, so the same building looks the same in each run.
            // Column 0 is lit in the top row, column 1 in the next and column 2 in the third,
            // repeating every five columns.
            window(cr, s, wx, wy, ww, wh, ((r * 7 + c * 3) % 5) == 0);
        }
}

void flat_roof(cairo_t* cr, const Style& s, const Bld& b, double top) {
    // Battlements 6 wide with gaps of 4, standing on the cornice. The last one ends less than 4
    // units beyond the wall.
    for (double x = b.x - 2; x < b.x + b.w - 2; x += 10) cairo_rectangle(cr, x, top - 10, 6, 6);
    fill_linear(cr, 0, top - 10, 0, top - 4, {{0, s.trim}, {1, s.wall}});
    stroke(cr, shade(s.wall_dark, -0.3), 0.6);
    cairo_new_path(cr);
}

void pediment(cairo_t* cr, const Style& s, const Bld& b, double top) {
    double cx = b.x + b.w / 2;
    poly(cr, {b.x - 4, top - 4, cx, top - 4 - b.w * 0.22, b.x + b.w + 4, top - 4});
    fill_linear(cr, 0, top - 4 - b.w * 0.22, 0, top - 4,
                {{0, shade(s.wall, 0.3)}, {1, s.wall_dark}});
    stroke(cr, s.trim, 1.5);
    cairo_new_path(cr);
}

void gable_roof(cairo_t* cr, const Style& s, const Bld& b, double top) {
    poly(cr, {b.x - 6, top - 3, b.x + b.w * 0.15, top - 4 - b.w * 0.3, b.x + b.w * 0.85,
              top - 4 - b.w * 0.3, b.x + b.w + 6, top - 3});
    fill_linear(cr, 0, top - b.w * 0.3, 0, top,
                {{0, shade(s.roof, 0.35)}, {1, shade(s.roof, -0.45)}});
    stroke(cr, shade(s.roof, -0.7), 1);
    cairo_new_path(cr);
    set(cr, shade(s.roof, -0.35), 0.7);
    cairo_set_line_width(cr, 0.8);
    for (double y = top - 8; y > top - b.w * 0.3; y -= 5) {
        // t is how far up the slope the line lies, 0 at the eaves and 1 at the ridge, and it moves
        // both ends inwards along the slanted sides. For b.w = 100 the first line has t = 4 / 30
        // and starts about 3.2 left of the wall. The loop stops before t reaches 1.
        double t = (top - 4 - y) / (b.w * 0.3);
        cairo_move_to(cr, b.x - 6 + t * (b.w * 0.15 + 6), y);
        cairo_line_to(cr, b.x + b.w + 6 - t * (b.w * 0.15 + 6), y);
    }
    cairo_stroke(cr);
}

void tower_roof(cairo_t* cr, const Style& s, const Bld& b, double top) {
    double cx = b.x + b.w / 2;
    // The second limit keeps a tall house's tower inside the picture: top = 100 and b.h = 150 give
    // min(90, 27) = 27. It counts on top being well over 40, as th would otherwise shrink to
    // nothing or turn negative.
    double tw = b.w * 0.3, th = std::min(b.h * 0.6, (top - 40) * 0.45);
    cairo_rectangle(cr, cx - tw / 2, top - th, tw, th);
    fill_linear(cr, cx - tw / 2, 0, cx + tw / 2, 0,
                {{0, shade(s.wall, 0.3)}, {1, shade(s.wall, -0.2)}});
    stroke(cr, shade(s.wall_dark, -0.35), 1);
    cairo_new_path(cr);
    window(cr, s, cx - 4, top - th + 10, 8, 12, false);
    // Both roofs are limited by the space above the tower. At its limit the dome's tip is at y =
    // 18 and its finial ends at 5.8; the cone's tip is at 16 and its mast ends at 7.
    if (dz(s))
        dome(cr, cx, top - th, std::min(tw * 0.55, (top - th - 18) / 1.55), s.roof, s.trim);
    else
        cone_roof(cr, s, cx, top - th, tw * 0.62, std::min(tw * 1.3, top - th - 16));
}

}  // namespace

void building(cairo_t* cr, const Style& s, const Bld& b) {
    double top = b.base - b.h;
    building_walls(cr, s, b, top);
    // Worked out before the windows because they must leave room for the door, although the door
    // itself is painted after them.
    double door_w = std::min(b.w * 0.28, 26.0);
    building_windows(cr, s, b, top, door_w);
    if (b.door) door(cr, s, b.x + b.w / 2, b.base, door_w, std::min(b.h * 0.5, door_w * 1.7));
    switch (b.roof) {
        case Flat:
            return flat_roof(cr, s, b, top);
        // With top = 80 the radius is at most 60 / 1.55, about 38.7. From the base at 76 the tip
        // then reaches y = 16 and the finial 3.8.
        case Dome:
            // The finial must stay inside the picture.
            return dome(cr, b.x + b.w / 2, top - 4, std::min(b.w * 0.3, (top - 20) / 1.55), s.roof,
                        s.trim);
        case Pediment:
            return pediment(cr, s, b, top);
        case Gable:
            return gable_roof(cr, s, b, top);
        case Tower:
            return tower_roof(cr, s, b, top);
    }
}

void minaret(cairo_t* cr, const Style& s, double cx, double base, double h) {
    cairo_rectangle(cr, cx - 6, base - h, 12, h);
    fill_linear(cr, cx - 6, 0, cx + 6, 0, {{0, shade(s.wall, 0.3)}, {1, s.wall_dark}});
    stroke(cr, shade(s.wall_dark, -0.4), 0.8);
    cairo_new_path(cr);
    // Two rings wider than the shaft, one at 70% of the height and one at the very top, where it
    // hides the joint between shaft and roof.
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

}  // namespace picgen::scene
