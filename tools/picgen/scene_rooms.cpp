// The rooms of the inn and of the hotel, seen from the door.
#include <cmath>
#include <string>

#include "scene.h"

namespace picgen::scene {

namespace {

// The inside of a room seen from its door: back wall, floor, ceiling and the two side walls
// meeting the back wall at (kRoomL, kRoomT)-(kRoomR, kRoomB).
constexpr double kRoomL = 80, kRoomR = 420, kRoomT = 34, kRoomB = 186;

// The palette shared by one room's shell and part of its furniture. room_look fills it by position
// with brace lists, so reordering the fields would silently swap colours.
struct RoomLook {
    Rgb wall, wall_side, floor, floor_line, ceiling, wood;
};

// Picks the palette by house style and size. Only the wall colour, and in the second style the
// floor, depends on the size; the side walls and ceiling are darker shades of the chosen wall, so
// a new wall colour carries over to them.
RoomLook room_look(const Style& s, RoomSize size) {
    if (dz(s)) {
        // Plaster and dark beams; the better rooms are lighter and warmer.
        Rgb wall = size == RoomSize::small    ? hex(0xB08A5A)
                   : size == RoomSize::medium ? hex(0xD2B07C)
                                              : hex(0xE6CC98);
        // The order here is wall, side wall, floor, floor lines, ceiling, wood, matching the
        // fields of RoomLook.
        return {wall,          shade(wall, -0.25), hex(0x8A5E34),
                hex(0x4A2E14), shade(wall, -0.35), hex(0x5A3618)};
    }
    Rgb wall = size == RoomSize::small    ? hex(0xC8CCD8)
               : size == RoomSize::medium ? hex(0xD8C8A8)
                                          : hex(0xE8DCEC);
    // The big room gets a pale floor with grey lines, the other two a brown one. place_room asks
    // room_box for the marble pattern under the same condition, so the two tests must change
    // together.
    return {wall,
            shade(wall, -0.22),
            size == RoomSize::big ? hex(0xECECEE) : hex(0x9A6A3E),
            size == RoomSize::big ? hex(0xA8A8B4) : hex(0x5A3A1C),
            shade(wall, -0.3),
            hex(0x6A3A1E)};
}

// Paints the empty shell over the whole 500 by 260 canvas: back wall, side walls, ceiling and
// floor as five faces that share corners, then the floor lines and edges. It leaves no gaps, so it
// has to come before any furniture.
void room_box(cairo_t* cr, const RoomLook& k, bool marble) {
    // The canvas centre, x = 250, is also the middle of the back wall (80 to 420). The perspective
    // sums here and in beams rely on that and write 250 directly.
    const double W = 500, H = 260;
    cairo_rectangle(cr, kRoomL, kRoomT, kRoomR - kRoomL, kRoomB - kRoomT);
    fill_linear(cr, 0, kRoomT, 0, kRoomB, {{0, shade(k.wall, 0.08)}, {1, shade(k.wall, -0.1)}});
    // Cairo keeps adding to the current path until it is cleared. The helpers are used here as if
    // the path outlives a fill, since a stroke often follows on the same shape, so each finished
    // shape is dropped before the next begins.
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
    // The count is of gaps, and the loop below runs to n inclusive, so 14 boards need 15 lines. At
    // the back wall a board is 340 / 14, about 24 units wide.
    const int n = marble ? 8 : 14;
    for (int i = 0; i <= n; ++i) {
        double xb = kRoomL + (kRoomR - kRoomL) * i / n;
        cairo_move_to(cr, xb, kRoomB);
        // Spreads the line's distance from the centre by 500 / 340, about 1.47. The outermost line
        // starts at x = 80 and ends at (80 - 250) * 1.47 + 250 = 0, which is exactly the floor's
        // corner, and x = 420 ends at 500.
        cairo_line_to(cr, (xb - 250) * (W / (kRoomR - kRoomL)) + 250, H);
    }
    // The cross joints lie 10, 14 and 20 units apart counting from the back wall at 186, so the
    // slabs seem to grow toward the viewer.
    if (marble)
        for (double y : {196.0, 210.0, 230.0}) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, W, y);
        }
    // All floor lines are gathered into one path and stroked once, so crossings are not painted
    // twice. cairo_stroke also clears the path, which is why no cairo_new_path follows.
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
        // The same widening as for the floor lines carries each beam to the near edge of the
        // ceiling: x = 150 at the wall becomes about 103 at the top of the canvas, while 250 stays
        // put. The half width grows from 5 to 12 as well.
        double xt = (x - 250) * 500 / (kRoomR - kRoomL) + 250;
        poly(cr, {x - 5, kRoomT, x + 5, kRoomT, xt + 12, 0, xt - 12, 0});
        fill_linear(cr, 0, 0, 0, kRoomT, {{0, shade(k.wood, -0.3)}, {1, k.wood}});
        cairo_new_path(cr);
    }
    // A crossbeam just below the ceiling line, spanning the whole back wall, where the three
    // ceiling beams end.
    cairo_rectangle(cr, kRoomL, kRoomT, kRoomR - kRoomL, 7);
    fill_flat(cr, k.wood);
    cairo_new_path(cr);
}

// The sloping roof of an attic: its rafters cut the upper corners of the room.
void attic_slopes(cairo_t* cr, const RoomLook& k) {
    for (int side = -1; side <= 1; side += 2) {
        // Mirrors an x coordinate for the right side, so one set of numbers serves both slopes:
        // X(80) is 80 on the left and 420 on the right. The gradient ends go through it too, which
        // keeps the dark side at the outer wall.
        auto X = [side](double x) { return side < 0 ? x : 500 - x; };
        poly(cr, {X(0), 0, X(200), 0, X(kRoomL + 70), kRoomT, X(kRoomL), kRoomT + 60, X(0), 130});
        fill_linear(cr, X(0), 0, X(200), 0,
                    {{0, shade(k.ceiling, -0.45)}, {1, shade(k.ceiling, -0.1)}});
        cairo_new_path(cr);
        for (int r = 0; r < 4; ++r) {
            // t takes the values 1, 0.75, 0.5 and 0.25, giving parallel rafters from (200t, 0) to
            // (0, 130t). The loop stops before t reaches 0, where a rafter would shrink to a point
            // in the corner.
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

// The night sky through a window: a few stars and the moon.
void night_stars(cairo_t* cr, double x, double y, double w, double h) {
    // The scatter is fixed, so the same window always gets the same stars. fmod folds the heights
    // into the top 40 percent of the window: with h = 44 the offsets are 0, 7.3, 14.6, 4.3, 11.6
    // and 1.3. It needs h above zero. The last star may fall past the right edge, where the
    // caller's clip hides it.
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, x + 4 + i * w / 5.3, y + 4 + std::fmod(i * 7.3, h * 0.4), 0.9, 0, 2 * M_PI);
        fill_flat(cr, hex(0xFFF8D0));
        cairo_new_path(cr);
    }
    // The moon comes after the stars, so it covers any that lie behind it.
    cairo_arc(cr, x + w * 0.72, y + h * 0.28, h * 0.12, 0, 2 * M_PI);
    fill_flat(cr, hex(0xF4F0D0));
    cairo_new_path(cr);
}

// Draws a row of gabled houses for day or night. The walls are a full window height tall and the
// row starts 4 units left of the window, so it spills over on purpose and needs the clip that
// back_window sets.
void roofs_outside(cairo_t* cr, double x, double y, double w, double h, bool night) {
    Rgb roof = night ? hex(0x141420) : hex(0x2A56B0);
    Rgb wall = night ? hex(0x2A2430) : hex(0xF0F0F2);
    for (int i = 0; i < 5; ++i) {
        // The step w / 4.2 is a little more than the house width w / 4.5, which leaves a narrow
        // gap between neighbours. The remainder i % 2 lowers every second house by 8 percent of
        // the window height.
        double bx = x - 4 + i * w / 4.2, bw = w / 4.5, top = y + h * (0.55 + 0.08 * (i % 2));
        cairo_rectangle(cr, bx, top, bw, h);
        fill_flat(cr, wall);
        cairo_new_path(cr);
        poly(cr, {bx - 2, top, bx + bw / 2, top - h * 0.16, bx + bw + 2, top});
        fill_flat(cr, roof);
        cairo_new_path(cr);
    }
}

// Paints a lawn and four trees. The grass starts at 72 percent of the height and runs past the
// sill, so this too depends on the clip in back_window.
void park_outside(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y + h * 0.72, w, h);
    fill_flat(cr, hex(0x5A9A3A));
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // Trunks start at 50 or 56 percent of the height and are 30 percent long, so they end at
        // 80 or 86 percent, below the top of the grass. The crown is drawn after the trunk and
        // hides its upper end.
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

// Builds a window in layers: background sky, then the view clipped to the pane, then the frame and
// glazing bars over the edges. View::sky has no scenery of its own and shows just the daytime
// gradient.
void back_window(cairo_t* cr, double x, double y, double w, double h, bool round, View view,
                 Rgb frame) {
    // The outline is needed three times, for the sky, the clip and the frame, and the path is
    // cleared in between, so it is rebuilt by this lambda each time.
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
    // A cairo clip can only be narrowed, so the state is saved first and restored afterwards.
    // Without the restore, the frame and all later furniture would be cut to this pane.
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    if (view == View::night_roofs) night_stars(cr, x, y, w, h);
    if (view == View::night_roofs || view == View::city_roofs)
        roofs_outside(cr, x, y, w, h, view == View::night_roofs);
    if (view == View::park) park_outside(cr, x, y, w, h);
    cairo_restore(cr);
    shape();
    stroke(cr, frame, 4);
    cairo_new_path(cr);
    // The bars run through the middle of the box, so they end exactly on the frame for a rectangle
    // and for an ellipse alike.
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
    // The bed starts 4 units above the foot of the back wall, at y = 182, and reaches depth units
    // toward the viewer. A depth of 44 puts its foot at 226.
    const double back = kRoomB - 4, front = back + depth;
    // How far each side flares out at the foot, to follow the perspective. canopy repeats this
    // formula to place its posts, so a change here must be made there as well.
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
        // The pillows share the width evenly with a gap of 4: for w = 110 and two pillows each
        // slot is 49 and each pillow 45 wide. The count divides only inside the loop, so zero
        // pillows simply draws none.
        double px = x + 6 + i * (w - 12) / pillows, pw = (w - 12) / pillows - 4;
        ellipse(cr, px + pw / 2, back - height - 2, pw / 2, 7);
        fill_radial2(cr, px + pw * 0.35, back - height - 5, 1, px + pw / 2, back - height - 2,
                     pw / 2, {{0, hex(0xFFFFFF)}, {1, hex(0xCCC4B4)}});
        stroke(cr, hex(0x9A9080), 0.6);
        cairo_new_path(cr);
    }
    // The blanket begins 30 percent of the way down the mattress, leaving the pillows free, and
    // its upper edge is widened by 30 percent of the flare so that it roughly follows the mattress
    // sides.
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

// `base` is the y of the surface the candle stands on. The halo is painted first and fades to
// nothing at 26 units, so the wax and flame stay crisp on top of it.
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
    // The handle is just the right half of a circle, stroked and not filled, from straight up to
    // straight down.
    cairo_arc(cr, x + 10, base - 12, 4, -M_PI / 2, M_PI / 2);
    stroke(cr, shade(clay, -0.4), 1.6);
    cairo_new_path(cr);
}

// `base` is the floor and h the leg length. The seat's top lies at base - h - 4, and callers must
// work that out to put things on it: 214 - 26 - 4 = 184 is the base given to the jug and candle in
// the attic.
void stool(cairo_t* cr, double x, double base, double w, double h, Rgb wood) {
    for (double lx : {x + 2, x + w - 5}) cairo_rectangle(cr, lx, base - h, 3, h);
    fill_flat(cr, shade(wood, -0.4));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 2, base - h - 4, w + 4, 5);
    fill_linear(cr, 0, base - h - 4, 0, base - h + 1, {{0, shade(wood, 0.3)}, {1, wood}});
    stroke(cr, shade(wood, -0.6), 0.6);
    cairo_new_path(cr);
}

// Stands on `base` like the jug. The steam is three copies of one S-shaped curve shifted by 2
// units, starting just above the rim.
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
                // Odd rows shift by 6 units to stagger the joints. With w = 70 the stones repeat
                // every 20.4 units and are 18.4 wide. They are collected in one path, so the
                // gradient below runs over the whole wall and not over each stone.
                double bx = cx - w / 2 - 16 + i * (w + 32) / 5 + (row % 2) * 6,
                       by = base - 10 - row * 12;
                rounded_rect(cr, bx, by - 10, (w + 32) / 5 - 2, 10, 2);
            }
        fill_linear(cr, 0, base - h - 24, 0, base, {{0, hex(0x8A8278)}, {1, hex(0x4A443C)}});
        stroke(cr, hex(0x2A2620), 0.6);
        cairo_new_path(cr);
    }
    // The fire goes over the finished surround and the glow over both. The glow reaches 1.4 times
    // the width, 98 units for w = 70, and tints whatever is already painted there, so furniture
    // drawn before the hearth can be coloured by it.
    forge_fire(cr, cx, base - 2, w, h - 12);
    cairo_arc(cr, cx, base - 20, w * 1.4, 0, 2 * M_PI);
    fill_radial(cr, cx, base - 20, 4, w * 1.4, {{0, hex(0xFFB040), 0.35}, {1, hex(0xFF8020), 0}});
    cairo_new_path(cr);
}

// A bath tub with warm water and steam: wood in the inn, marble in the hotel.
void tub(cairo_t* cr, double cx, double base, double w, bool marble) {
    // The height of the rim above `base`. The water and steam are placed from it.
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
    // The water is an ellipse 4 units narrower at each end and 1 lower than the rim, which leaves
    // a lip of the tub visible around it.
    ellipse(cr, cx, base - h + 1, w / 2 - 4, 5);
    fill_linear(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, hex(0x9AD0E8)}, {1, hex(0x4A90B8)}});
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // Four wisps at -0.3, -0.1, 0.1 and 0.3 of the width, so they stay centred over the tub at
        // any size.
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
    // The loop bound and the divisor 5 must both match the number of colours in jars. For w = 90
    // the jars repeat every 16 units and are 13 wide, with heights alternating between 10 and 15.
    // They stand on y, the top of the board.
    for (int i = 0; i < 5; ++i) {
        double jx = x + 5 + i * (w - 10) / 5, jh = 10 + (i % 2) * 5;
        rounded_rect(cr, jx, y - jh, (w - 10) / 5 - 3, jh, 2);
        fill_linear(cr, jx, 0, jx + (w - 10) / 5, 0,
                    {{0, shade(jars[i], 0.4)}, {1, shade(jars[i], -0.4)}});
        stroke(cr, shade(jars[i], -0.6), 0.6);
        cairo_new_path(cr);
    }
}

void rug(cairo_t* cr, double cx, double y, double w, Rgb c) {
    // y is the far edge; the rug is always 30 units deep. The far edge is 76 percent of the near
    // one, which makes it lie flat in perspective.
    poly(cr, {cx - w * 0.38, y, cx + w * 0.38, y, cx + w / 2, y + 30, cx - w / 2, y + 30});
    fill_flat(cr, c);
    stroke(cr, hex(0xE2B244), 2);
    cairo_new_path(cr);
    poly(cr, {cx - w * 0.28, y + 6, cx + w * 0.28, y + 6, cx + w * 0.36, y + 24, cx - w * 0.36,
              y + 24});
    stroke(cr, shade(c, 0.5), 1.2);
    cairo_new_path(cr);
}

// Painted from back to front: backrest, seat, arms, legs. The arms cover the ends of the seat, so
// the chair as a whole spans x - 8 to x + 54, wider than the 46 of the backrest.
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
    // The plate, the food and the bottle are stacked on the table top, so they must follow it. The
    // bottle's foot is at base - 35, level with the middle of the plate.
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
    // The rod starts at the upper edge of the canvas and ends at y - 6, the top of the ring, whose
    // vertical radius is 6.
    cairo_line_to(cr, cx, y - 6);
    set(cr, hex(0x8A6A18));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ellipse(cr, cx, y, 30, 6);
    stroke(cr, hex(0xE2B244), 2.2);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        // Five candles spaced 12 apart from cx - 24 to cx + 24, inside the ring's radius of 30.
        // Each glow is painted before its candle.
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
    // Repeats the bed's own geometry, with 2 more units because the footboard sticks out that far
    // beyond the mattress. Called with the bed's x, w and depth, the posts line up with its outer
    // corners.
    const double spread = depth * 0.55 + 2, back = kRoomB - 4, front = back + depth;
    for (double px : {x - spread, x + w + spread - 5}) {
        cairo_rectangle(cr, px, 46, 5, front - 46);
        fill_linear(cr, px, 0, px + 5, 0, {{0, hex(0xF2D070)}, {1, hex(0x8A6A18)}});
        cairo_new_path(cr);
    }
    // The valance runs from 40 to 58 and hides the tops of the posts, which start at 46.
    poly(cr,
         {x - spread - 6, 40, x + w + spread + 6, 40, x + w + spread + 6, 58, x - spread - 6, 58});
    fill_linear(cr, 0, 40, 0, 58, {{0, shade(cloth, 0.3)}, {1, shade(cloth, -0.3)}});
    stroke(cr, hex(0xE2B244), 1.5);
    cairo_new_path(cr);
    // `side` is -1 for the left and 1 for the right. Subtracting side * 26 bends the inner edge
    // toward the bed, adding side * 10 puts the outer edge beyond the post, and both end 20 units
    // above the bed's foot.
    for (int side = -1; side <= 1; side += 2) {
        double px = side < 0 ? x - spread : x + w + spread;
        cairo_move_to(cr, px, 58);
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
    // The gilt bands sit flush with the ends of the shaft: the lower one starts at 178 and its 8
    // units end at 186, the foot of the wall.
    for (double y : {kRoomT + 6, kRoomB - 8}) {
        cairo_rectangle(cr, x - 3, y, w + 6, 8);
        fill_flat(cr, hex(0xE2B244));
        cairo_new_path(cr);
    }
}

}  // namespace

// A dim room lit by one small light: everything away from it falls into shadow.
void dim_around(cairo_t* cr, double lx, double ly, double r, double darkness) {
    // The shadow is a layer over the full canvas, so it darkens only what has been drawn before
    // the call. This function sits outside the unnamed namespaces and therefore has external
    // linkage, unlike the furniture helpers.
    cairo_rectangle(cr, 0, 0, 500, 260);
    // Within r * 0.2 of the light nothing is darkened. For r = 300 and darkness 0.55 that clear
    // spot is 60 units, the shade is 0.33 at 204 units and the full 0.55 at 300.
    fill_radial(cr, lx, ly, r * 0.2, r,
                {{0, hex(0x000000), 0},
                 {0.6, hex(0x100804), darkness * 0.6},
                 {1, hex(0x100804), darkness}});
    cairo_new_path(cr);
}

namespace {

void small_room(cairo_t* cr, const RoomLook& k, bool inn) {
    if (inn) {
        // An attic under the roof: a narrow cot, a jug of water and a candle.
        attic_slopes(cr, k);
        back_window(cr, 228, 62, 44, 44, true, View::night_roofs, k.wood);
        bed(cr, 110, 70, 44, k.wood, hex(0x7A6A52), 1, 14);
        stool(cr, 300, 214, 34, 26, k.wood);
        jug(cr, 310, 184, hex(0xB8683A));
        candle(cr, 328, 184);
        // Has to stay last in this branch so that the whole attic falls into shadow. Its centre is
        // beside the candle's flame, which is at y = 168; if the candle moves, this must move with
        // it.
        dim_around(cr, 328, 170, 300, 0.55);
    } else {
        // A small neat room on the top floor, the roofs of the Capital outside.
        back_window(cr, 212, 60, 76, 70, false, View::city_roofs, hex(0xF4F4F6));
        bed(cr, 104, 76, 46, hex(0x8A5A32), hex(0x5A7AB0), 1, 16);
        // The seat's top is 206 - 30 - 4 = 172, the base of the jug below.
        stool(cr, 318, 206, 40, 30, hex(0x8A5A32));
        jug(cr, 332, 172, hex(0xE8E8F0));
        rug(cr, 250, 214, 120, hex(0x6A7A9A));
    }
}

void medium_room(cairo_t* cr, const RoomLook& k, bool inn) {
    if (inn) {
        // A tidy room with a wide bed and a hearth; a hot herbal brew on the table.
        bed(cr, 96, 110, 48, k.wood, hex(0x9A3E22), 2, 18);
        hearth(cr, 340, 70, false);
        // The seat's top is 222 - 30 - 4 = 188, where the mug stands.
        stool(cr, 236, 222, 50, 30, k.wood);
        mug_steam(cr, 262, 188);
        rug(cr, 250, 220, 150, hex(0x7A4A2A));
    } else {
        // A cosy room: a window onto the park, an armchair by the fireplace, supper.
        back_window(cr, 110, 58, 90, 84, false, View::park, hex(0xF4F4F6));
        hearth(cr, 330, 66, true);
        // The chair lies within the reach of the fireplace glow. Being drawn after the hearth, it
        // keeps its own colour.
        armchair(cr, 246, 240, hex(0x8A2A3A));
        supper_table(cr, 150, 236);
        rug(cr, 250, 214, 190, hex(0x8A3A2A));
    }
}

void big_room(cairo_t* cr, const RoomLook& k, bool inn) {
    if (inn) {
        // The best chambers: a bed of soft featherbeds, a warm bath, shelves of salve.
        back_window(cr, 300, 58, 70, 66, false, View::sky, k.wood);
        // The tallest jar reaches up to 150 - 15 = 135, which clears the window, whose lower edge
        // is at 124.
        salve_shelf(cr, 300, 150, 90);
        bed(cr, 104, 140, 56, k.wood, hex(0x2A6A8A), 3, 26);
        tub(cr, 372, 246, 110, false);
        rug(cr, 250, 216, 130, hex(0x8A3A22));
    } else {
        // Chambers for noble guests: a canopied bed, a marble bath, a chandelier.
        column(cr, 96, 14);
        column(cr, 390, 14);
        // Canopy and bed must get the same x, width and depth, or the posts leave the corners of
        // the bed. The canopy comes first so that the bed is painted over its curtains.
        canopy(cr, 128, 132, 56, hex(0x7A1E4A));
        bed(cr, 128, 132, 56, hex(0x6A3A1E), hex(0x9A2A5A), 3, 26);
        tub(cr, 402, 248, 120, true);
        chandelier(cr, 250, 30);
        salve_shelf(cr, 300, 120, 70);
    }
}

}  // namespace

// Draws a complete room from back to front: shell, beams, then furniture. The palette and the
// `inn` flag both come from dz(s), so colours and furniture always belong to the same house.
void place_room(cairo_t* cr, const Style& s, RoomSize size) {
    const RoomLook k = room_look(s, size);
    const bool inn = dz(s);
    room_box(cr, k, !inn && size == RoomSize::big);
    // The beams go in before the furniture so that the attic slopes of the small room can cover
    // their outer parts.
    if (inn) beams(cr, k);
    // There is no default: a size outside the three cases would leave the bare shell.
    switch (size) {
        case RoomSize::small:
            return small_room(cr, k, inn);
        case RoomSize::medium:
            return medium_room(cr, k, inn);
        case RoomSize::big:
            return big_room(cr, k, inn);
    }
}

}  // namespace picgen::scene
