// The city header strip of the character panel. Its pieces are laid out by the panel in four
// rows of 232 pixels; the "sand" and "devils" pieces are shared by both cities, the "demons"
// pieces are DedodaZoze's (sandstone, turquoise domes) and the "capital" pieces CapitalCity's
// (marble, blue and gold).
#include <cmath>

#include "fixed.h"
#include "paint.h"

namespace picgen {

namespace {

// Draws the header strip one piece at a time with cairo. draw_strip_piece picks a family by name
// and hands the piece number to that family's function, which either paints the piece directly or
// passes its own colours to a shared helper such as ledge, ornament_row or name_plate. The helpers
// keep no state of their own, but they share the current path of the cairo context. A shape is
// therefore laid down, filled, perhaps outlined, and then dropped with cairo_new_path before the
// next one starts. Later shapes cover earlier ones, so the drawing order is part of the picture.
const Rgb kSand = hex(0xD9B97A), kSandDark = hex(0x8A6A38), kSandLight = hex(0xF4E0B0);
const Rgb kTurquoise = hex(0x2AA8A0), kTerracotta = hex(0x9A3E22);
const Rgb kMarble = hex(0xEEEEF2), kMarbleShade = hex(0xA8AAB8), kBlue = hex(0x234C9E),
          kGoldC = hex(0xE2B244);

// Fills whatever path the caller has already built. The gradient is vertical, so y0 and y1 should
// be the top and bottom of that path; with other values the shading would not span the stone.
void stone_fill(cairo_t* cr, double y0, double y1, Rgb c) {
    fill_linear(cr, 0, y0, 0, y1, {{0, shade(c, 0.35)}, {0.3, c}, {1, shade(c, -0.3)}});
}

// Discards any pending path, so finish filling and outlining a stone before calling this. The line
// is 1 wide and centred on its coordinates: a horizontal joint at 10.5 covers exactly 10 to 11,
// which is why callers pass half values.
void mortar(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set(cr, shade(c, -0.45), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The outline is two mirrored curves. The first control point sits straight above the base corner,
// so the wall starts out vertical, and the curves meet in a point 1.6 r above the base.
void dome(cairo_t* cr, double cx, double base, double r, Rgb c, Rgb finial) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, base);
    cairo_curve_to(cr, cx - r, base - r * 1.1, cx - r * 0.2, base - r * 1.2, cx, base - r * 1.6);
    cairo_curve_to(cr, cx + r * 0.2, base - r * 1.2, cx + r, base - r * 1.1, cx + r, base);
    cairo_close_path(cr);
    // The gradient runs from the left edge to the right edge, which makes the flat outline look
    // round. The same path is then outlined, so it must survive the fill.
    fill_linear(cr, cx - r, 0, cx + r, 0, {{0, shade(c, 0.4)}, {0.4, c}, {1, shade(c, -0.55)}});
    stroke(cr, shade(c, -0.7), 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, base - r * 1.6);
    cairo_line_to(cr, cx, base - r * 1.6 - 4);
    set(cr, finial);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // cairo_stroke has just emptied the path, so this circle starts fresh and is not joined to the
    // finial's stem.
    cairo_arc(cr, cx, base - r * 1.6 - 4.5, 1.3, 0, 2 * M_PI);
    fill_flat(cr, finial);
    cairo_new_path(cr);
}

// Takes the height separately from the half width r, unlike dome, where the height follows from r.
// The finial is fixed to kGoldC here, while dome takes its colour from the caller.
void cone(cairo_t* cr, double cx, double base, double r, double height, Rgb c) {
    cairo_new_path(cr);
    poly(cr, {cx - r, base, cx, base - height, cx + r, base});
    fill_linear(cr, cx - r, 0, cx + r, 0, {{0, shade(c, 0.4)}, {0.45, c}, {1, shade(c, -0.55)}});
    stroke(cr, shade(c, -0.7), 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, base - height);
    cairo_line_to(cr, cx, base - height - 4);
    set(cr, kGoldC);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Paints the rim over the full piece first and then lays the plate on top, so the rim is simply
// what the plate leaves uncovered.
void name_plate(cairo_t* cr, int w, int h, const char* name, Rgb plate, Rgb rim, Rgb letters) {
    cairo_rectangle(cr, 0, 0, w, h);
    fill_linear(cr, 0, 0, 0, h, {{0, shade(rim, 0.3)}, {0.5, rim}, {1, shade(rim, -0.4)}});
    cairo_new_path(cr);
    // Inset by 3 on each side, hence 6 off the width and the height. A 100 by 30 piece gets a 94
    // by 24 plate.
    rounded_rect(cr, 3, 3, w - 6.0, h - 6.0, 3);
    fill_linear(cr, 0, 3, 0, h - 3.0,
                {{0, shade(plate, 0.25)}, {0.5, plate}, {1, shade(plate, -0.45)}});
    stroke(cr, shade(letters, -0.3), 1);
    cairo_new_path(cr);
    font(cr, FontKind::SerifBold, 12.5);
    text_fancy(cr, name, w / 2.0, h / 2.0, shade(letters, 0.4), letters, shade(letters, -0.75), 0.5,
               0.8);
}

// Shades the whole piece from top to bottom, then lays a 3 high strip across it. Nothing varies
// along the width, so ledges placed side by side join without a seam.
void ledge(cairo_t* cr, int w, int h, Rgb c, Rgb strip, bool line) {
    cairo_rectangle(cr, 0, 0, w, h);
    fill_linear(cr, 0, 0, 0, h,
                {{0, shade(c, 0.45)}, {0.35, c}, {0.75, shade(c, -0.25)}, {1, shade(c, -0.6)}});
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h * 0.42, w, 3);
    fill_flat(cr, strip);
    cairo_new_path(cr);
    if (line) {
        cairo_move_to(cr, 0, h * 0.42 - 0.5);
        cairo_line_to(cr, w, h * 0.42 - 0.5);
        set(cr, kGoldC);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void sand_piece(cairo_t* cr, int w, int h, int piece) {
    if (piece == 3) {
        // Wall top: one merlon and a block of masonry under it.
        cairo_rectangle(cr, 0, 10, w, h - 10.0);
        stone_fill(cr, 10, h, kSand);
        cairo_new_path(cr);
        // The merlon runs from x = 2 to w - 7, so copies set side by side leave a gap of 9 between
        // merlons. It reaches down to 11 and overlaps the masonry by 1, leaving no crack between
        // them.
        cairo_rectangle(cr, 2, 1, w - 9.0, 10);
        stone_fill(cr, 1, 11, kSand);
        stroke(cr, kSandDark, 1);
        cairo_new_path(cr);
        mortar(cr, 0, 10.5, w, 10.5, kSand);
        mortar(cr, 0, 20.5, w, 20.5, kSand);
        // The upper joint is at mid width and the lower one at x = 2, which staggers the two
        // courses like real brickwork.
        mortar(cr, w * 0.5, 10.5, w * 0.5, 20.5, kSand);
        mortar(cr, 2, 20.5, 2, h, kSand);
        // Drawn after the joints because the lower vertical one runs all the way to h; this band
        // covers its end.
        cairo_rectangle(cr, 0, h - 3.0, w, 3);
        fill_flat(cr, kSandDark);
        cairo_new_path(cr);
    } else if (piece == 5) {
        // Carved frieze of little arches.
        cairo_rectangle(cr, 0, 0, w, h);
        stone_fill(cr, 0, h, kSand);
        cairo_new_path(cr);
        // Arches repeat every 12 and are 8 wide, from x + 2 to x + 10. With w = 58 they start at x
        // = 2, 14, 26 and 38, and the last one ends at 48.
        for (double x = 2; x < w - 8; x += 12) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + 2, h - 5.0);
            cairo_line_to(cr, x + 2, 10);
            // Going from pi to 2 pi passes over the top, because y grows downwards in cairo. The
            // crown is at 10 - 4 = 6, where the gradient below begins.
            cairo_arc(cr, x + 6, 10, 4, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + 10, h - 5.0);
            cairo_close_path(cr);
            fill_linear(cr, 0, 6, 0, h, {{0, shade(kSandDark, -0.2)}, {1, kSandDark}});
            cairo_new_path(cr);
        }
        mortar(cr, 0, 1.5, w, 1.5, kSandLight);
        mortar(cr, 0, h - 2.5, w, h - 2.5, kSand);
    } else {
        // Bottom ledge.
        ledge(cr, w, h, kSand, kSandDark, false);
    }
}

void devils_piece(cairo_t* cr, int w, int h) {
    // A plain band: the panel stretches it, so nothing changes along its width.
    cairo_rectangle(cr, 0, 0, w, h);
    fill_linear(cr, 0, 0, 0, h,
                {{0, shade(kSandDark, -0.4)},
                 {0.12, kSandLight},
                 {0.3, kSand},
                 {0.7, shade(kSand, -0.15)},
                 {0.88, kSandDark},
                 {1, shade(kSandDark, -0.5)}});
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h / 2.0 - 1, w, 2);
    fill_flat(cr, kTerracotta, 0.8);
    cairo_new_path(cr);
}

// The rim colour shows only as bands 3 high at the top and bottom; the background reaches both
// side edges so that neighbouring pieces run on. A kind of 1 gives the medallion and any other
// value the diamonds.
void ornament_row(cairo_t* cr, int w, int h, Rgb bg, Rgb rim, Rgb motif, int kind) {
    cairo_rectangle(cr, 0, 0, w, h);
    fill_linear(cr, 0, 0, 0, h,
                {{0, shade(rim, 0.3)}, {0.2, rim}, {0.8, rim}, {1, shade(rim, -0.5)}});
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 3, w, h - 6.0);
    fill_linear(cr, 0, 3, 0, h - 3.0, {{0, shade(bg, 0.2)}, {1, shade(bg, -0.35)}});
    cairo_new_path(cr);
    double cy = h / 2.0;
    if (kind == 1) {
        // Centre medallion.
        cairo_arc(cr, w / 2.0, cy, 5.5, 0, 2 * M_PI);
        fill_radial(cr, w / 2.0 - 1, cy - 1, 0, 5.5,
                    {{0, shade(motif, 0.5)}, {1, shade(motif, -0.35)}});
        stroke(cr, shade(motif, -0.7), 0.8);
        cairo_new_path(cr);
        star(cr, w / 2.0, cy, 3.6, 1.5, 8);
        fill_flat(cr, shade(bg, -0.2));
        cairo_new_path(cr);
    } else {
        // A run of diamonds.
        for (double x = 4; x < w; x += 8) {
            // Diamonds are 6 wide at a pitch of 8, starting at 4. With w = 24 the centres are 4,
            // 12 and 20, leaving 1 free at either end, so a width divisible by 8 keeps the rhythm
            // across adjoining pieces.
            poly(cr, {x, cy - 3.5, x + 3, cy, x, cy + 3.5, x - 3, cy});
            fill_flat(cr, motif);
            stroke(cr, shade(motif, -0.6), 0.5);
            cairo_new_path(cr);
        }
    }
}

void demons_piece(cairo_t* cr, int w, int h, int piece) {
    switch (piece) {
        case 1:
            // Corner tower with a turquoise dome.
            cairo_rectangle(cr, 3, 14, w - 6.0, h - 14.0);
            stone_fill(cr, 14, h, kSand);
            stroke(cr, kSandDark, 1);
            cairo_new_path(cr);
            cairo_move_to(cr, w / 2.0 - 2, h - 3.0);
            cairo_line_to(cr, w / 2.0 - 2, 21);
            cairo_arc(cr, w / 2.0, 21, 2, M_PI, 2 * M_PI);
            cairo_line_to(cr, w / 2.0 + 2, h - 3.0);
            cairo_close_path(cr);
            fill_flat(cr, hex(0x3A2410));
            cairo_new_path(cr);
            // Covers the top edge of the tower body at 14. The dome comes afterwards so that its
            // base sits in front of this band.
            cairo_rectangle(cr, 1, 13, w - 2.0, 3);
            fill_flat(cr, kSandDark);
            cairo_new_path(cr);
            dome(cr, w / 2.0, 14, 8, kTurquoise, kGoldC);
            break;
        case 6:
            name_plate(cr, w, h, "DedodaZoze", kTerracotta, kSand, kGoldC);
            break;
        case 9:
            ornament_row(cr, w, h, kTerracotta, kSand, kTurquoise, 0);
            break;
        case 10:
            ornament_row(cr, w, h, kTerracotta, kSand, kGoldC, 1);
            break;
        // Same arguments as piece 9, so a change to one of the two needs repeating in the other if
        // they are to keep matching.
        case 11:
            ornament_row(cr, w, h, kTerracotta, kSand, kTurquoise, 0);
            break;
        default:
            ledge(cr, w, h, kSand, kTurquoise, false);
            break;
    }
}

void capital_piece(cairo_t* cr, int w, int h, int piece) {
    switch (piece) {
        case 1:
            // Marble tower under a blue spire.
            cairo_rectangle(cr, 4, 15, w - 8.0, h - 15.0);
            // Shaded from side to side rather than with stone_fill, which only shades downwards;
            // this makes the tower look round.
            fill_linear(cr, 4, 0, w - 4.0, 0,
                        {{0, kMarbleShade}, {0.35, kMarble}, {1, shade(kMarbleShade, -0.2)}});
            stroke(cr, shade(kMarbleShade, -0.4), 1);
            cairo_new_path(cr);
            // Two windows, with tops at 18 and 24. Each is 4.5 high, which leaves 1.5 of wall
            // between them.
            for (int i = 0; i < 2; ++i) {
                rounded_rect(cr, w / 2.0 - 2 - (i ? 0 : 0), 18 + i * 6, 4, 4.5, 1.5);
                fill_flat(cr, kBlue);
                cairo_new_path(cr);
            }
            cairo_rectangle(cr, 2, 14, w - 4.0, 2.5);
            fill_flat(cr, kGoldC);
            cairo_new_path(cr);
            // Drawn last so that the roof, wider than the tower, overlaps the gold band beneath
            // it.
            cone(cr, w / 2.0, 14.5, 10, 13, kBlue);
            break;
        case 6:
            name_plate(cr, w, h, "CapitalCity", kBlue, kMarble, kGoldC);
            break;
        case 9:
            ornament_row(cr, w, h, kBlue, kMarble, kGoldC, 0);
            break;
        case 10:
            ornament_row(cr, w, h, kBlue, kMarble, kGoldC, 1);
            break;
        case 11:
            ornament_row(cr, w, h, kBlue, kMarble, kGoldC, 0);
            break;
        default:
            ledge(cr, w, h, kMarble, kBlue, true);
            break;
    }
}

}  // namespace

// Names are compared exactly, and any family other than the first three falls through to the
// capital pieces without an error. The piece number is ignored for "devils". The towers and the
// wall top do not cover their whole rectangle, so whatever the surface held before stays visible
// around them.
void draw_strip_piece(cairo_t* cr, int w, int h, const std::string& family, int piece) {
    if (family == "sand")
        sand_piece(cr, w, h, piece);
    else if (family == "devils")
        devils_piece(cr, w, h);
    else if (family == "demons")
        demons_piece(cr, w, h, piece);
    else
        capital_piece(cr, w, h, piece);
}

}  // namespace picgen
