// Parts that several kinds of item are built from: shaded shapes of metal and of matte
// materials, rivets, seams, glows, engraved runes, chain mail, and the grips and hafts of the
// weapons.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

// Shades and outlines the path the caller has already laid down, then clears it. The two points
// set only the axis of the gradient, not the shape: cane passes y 0 for both ends of its ferrule,
// so the shading runs straight across from x -1.8 to 1.8. A width of 0 leaves out the outline.
void metal_shape(cairo_t* cr, const Metal& m, double x0, double y0, double x1, double y1,
                 double lw) {
    fill_linear(cr, x0, y0, x1, y1,
                {{0, m.hi}, {0.35, shade(m.mid, 0.15)}, {0.7, m.mid}, {1, m.lo}});
    if (lw > 0) stroke(cr, m.line, lw);
    // The fill keeps the path for the stroke, so it is dropped here, or the next shape would be
    // joined to it.
    cairo_new_path(cr);
}

// Works on the caller's path as metal_shape does, but derives light, shadow and outline from the
// one colour.
void matte_shape(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, double lw) {
    fill_linear(cr, x0, y0, x1, y1, {{0, shade(c, 0.28)}, {0.5, c}, {1, shade(c, -0.42)}});
    if (lw > 0) stroke(cr, shade(c, -0.7), lw);
    cairo_new_path(cr);
}

void rivet(cairo_t* cr, double x, double y, double r, const Metal& m) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // The highlight starts 0.4 r left and up, about 0.57 r from the centre. It has to stay inside
    // the disc, or the radial gradient would no longer cover it.
    fill_radial2(cr, x - r * 0.4, y - r * 0.4, 0, x, y, r, {{0, m.hi}, {0.6, m.mid}, {1, m.lo}});
    cairo_new_path(cr);
}

void stitch(cairo_t* cr, Rgb c, double width, double dash) {
    const double pattern[] = {dash, dash};
    cairo_save(cr);
    // Dashes and gaps are equally long. Cairo rejects a pattern that is all zeros, so dash must be
    // above 0.
    cairo_set_dash(cr, pattern, 2, 0);
    set(cr, c, 0.9);
    cairo_set_line_width(cr, width);
    // cairo_restore does not bring back a path, so it is preserved here for the caller to go on
    // using.
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The alpha falls to 0 at the rim, so the disc shows no edge; an alpha of 0.8 is down to 0.36
    // halfway out.
    fill_radial(cr, cx, cy, 0, r, {{0, c, alpha}, {0.5, c, alpha * 0.45}, {1, c, 0}});
    cairo_new_path(cr);
}

void runes(cairo_t* cr, double x0, double x1, double y, Rgb c, int count) {
    cairo_save(cr);
    set(cr, c, 0.85);
    cairo_set_line_width(cr, 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each mark sits in the middle of an equal cell: 4 marks from 0 to 12 stand at 1.5, 4.5, 7.5
    // and 10.5. The max keeps the division defined when count is 0.
    const double step = (x1 - x0) / std::max(1, count);
    for (int i = 0; i < count; ++i) {
        double x = x0 + (i + 0.5) * step;
        switch (i % 3) {
            case 0:  // an arrow
                cairo_move_to(cr, x, y - 1.2);
                cairo_line_to(cr, x, y + 1.2);
                cairo_move_to(cr, x - 0.8, y - 0.4);
                cairo_line_to(cr, x, y - 1.2);
                cairo_line_to(cr, x + 0.8, y - 0.4);
                break;
            case 1:  // a cross
                cairo_move_to(cr, x - 0.9, y - 1);
                cairo_line_to(cr, x + 0.9, y + 1);
                cairo_move_to(cr, x + 0.9, y - 1);
                cairo_line_to(cr, x - 0.9, y + 1);
                break;
            default:  // a hook
                cairo_move_to(cr, x - 0.7, y - 1.2);
                cairo_line_to(cr, x - 0.7, y + 1.2);
                cairo_line_to(cr, x + 0.8, y + 0.2);
                break;
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Lays a dark ground, then overlapping rows of rings. Rings on the border reach past the rectangle
// and no clip is set here, so a caller wanting a clean edge must clip first. The ring size must be
// above 0, as both loops step by it.
void chain_texture(cairo_t* cr, const Metal& m, double x0, double y0, double x1, double y1,
                   double ring) {
    set(cr, m.lo);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(0.6, ring * 0.55));
    // Rows are closer than a ring's diameter, so they interlock. A ring of 2 gives rows 3.4 apart
    // and centres 4.2 apart, with odd rows shifted by 2.1.
    const double dy = ring * 1.7, dx = ring * 2.1;
    for (int row = 0; y0 + row * dy < y1 + ring; ++row) {
        double y = y0 + row * dy;
        for (double x = x0 + (row % 2) * dx / 2; x < x1 + ring; x += dx) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, ring, 0, 2 * M_PI);
            // Light falls from the left: hi to mid over the first half, then on to a darker mid.
            // The clamp is for centres beyond x1, the floor of 1 for a very narrow box.
            double t = std::clamp((x - x0) / std::max(1.0, x1 - x0), 0.0, 1.0);
            set(cr, t < 0.5 ? mix(m.hi, m.mid, t * 2) : mix(m.mid, shade(m.mid, -0.3), t * 2 - 1));
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
}

namespace {

// Rooted at y + size, with its tip out and up; a side of -1 or 1 mirrors it.
void flame_tongue(cairo_t* cr, double x, double y, double side, double size) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + size);
    cairo_curve_to(cr, x + side * size * 1.2, y + size * 0.5, x + side * size * 0.4, y - size * 0.4,
                   x + side * size * 1.3, y - size * 1.4);
    cairo_curve_to(cr, x - side * size * 0.2, y - size * 0.6, x - side * size * 0.3, y + size * 0.3,
                   x, y + size);
    fill_linear(cr, 0, y - size * 1.4, 0, y + size,
                {{0, hex(0xFFE860)}, {0.5, hex(0xFF9A18)}, {1, hex(0xE03A08)}});
    cairo_new_path(cr);
}

void crystal(cairo_t* cr, double x, double y, double side, double size, Rgb c) {
    cairo_new_path(cr);
    poly(cr, {x, y - size * 0.5, x + side * size * 1.3, y - size * 1.1, x, y + size * 0.5});
    fill_flat(cr, shade(c, 0.4));
    stroke(cr, shade(c, -0.4), 0.5);
    cairo_new_path(cr);
}

void spark(cairo_t* cr, double x, double y, double side, double size, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + size);
    cairo_line_to(cr, x + side * size * 0.9, y + size * 0.2);
    cairo_line_to(cr, x + side * size * 0.3, y - size * 0.1);
    cairo_line_to(cr, x + side * size * 1.3, y - size);
    set(cr, c);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// The drop is symmetric, so side only moves it off the edge.
void drop(cairo_t* cr, double x, double y, double side, double size, Rgb c) {
    cairo_new_path(cr);
    double cx = x + side * size * 0.8;
    cairo_move_to(cr, cx, y - size);
    cairo_curve_to(cr, cx + size * 0.7, y, cx + size * 0.6, y + size * 0.7, cx, y + size * 0.7);
    cairo_curve_to(cr, cx - size * 0.6, y + size * 0.7, cx - size * 0.7, y, cx, y - size);
    fill_flat(cr, c);
    stroke(cr, shade(c, -0.5), 0.4);
    cairo_new_path(cr);
}

}  // namespace

void element_marks(cairo_t* cr, Theme t, double x, double y0, double y1, double hw, int count) {
    // Without this return these themes would reach the default case and drip.
    if (t == Theme::None || t == Theme::Royal || t == Theme::Bone || t == Theme::Earth) return;
    const Rgb c = theme_colour(t);
    for (int i = 0; i < count; ++i) {
        // Marks take the middles of equal slices: 3 marks from -36 to -24 stand at -34, -30 and
        // -26, starting on the left and changing sides.
        double y = y0 + (y1 - y0) * (i + 0.5) / count;
        double side = i % 2 ? 1 : -1, ex = x + side * hw;
        switch (t) {
            case Theme::Fire:
                flame_tongue(cr, ex, y, side, 2.4);
                break;
            case Theme::Ice:
                crystal(cr, ex, y, side, 2.2, c);
                break;
            case Theme::Storm:
                spark(cr, ex, y, side, 2.6, c);
                break;
            case Theme::Forest:
                crystal(cr, ex, y, side, 2.0, c);
                break;
            case Theme::Star:
                star(cr, ex + side * 1.5, y, 2.2, 0.8, 4);
                fill_flat(cr, hex(0xFFF8D0));
                cairo_new_path(cr);
                break;
            default:  // water, blood and night drip
                drop(cr, ex, y, side, 1.8, c);
                break;
        }
    }
}

// Moves the origin to the centre before turning, so that -y points to the upper right corner and
// +y to the lower left. The caller must save and restore the context around it.
void along_diagonal(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, M_PI / 4);
}

void grip(cairo_t* cr, Rgb wrap, double y0, double y1, double hw) {
    cairo_new_path(cr);
    rounded_rect(cr, -hw, y0, 2 * hw, y1 - y0, hw * 0.6);
    fill_linear(cr, -hw, 0, hw, 0, {{0, shade(wrap, 0.35)}, {0.45, wrap}, {1, shade(wrap, -0.55)}});
    stroke(cr, shade(wrap, -0.75), 0.8);
    cairo_new_path(cr);
    set(cr, shade(wrap, -0.6));
    cairo_set_line_width(cr, 0.8);
    // The turns slant down to the right. From 4 to 15 they start at 6, 8.6, 11.2 and 13.8.
    for (double y = y0 + 2; y < y1 - 1; y += 2.6) {
        cairo_move_to(cr, -hw, y);
        cairo_line_to(cr, hw, y + 1.6);
    }
    cairo_stroke(cr);
}

void shaft(cairo_t* cr, Rgb wood, double y0, double y1, double hw) {
    cairo_new_path(cr);
    // A corner radius equal to the half width rounds the ends fully.
    rounded_rect(cr, -hw, y0, 2 * hw, y1 - y0, hw);
    fill_linear(cr, -hw, 0, hw, 0, {{0, shade(wood, 0.35)}, {0.4, wood}, {1, shade(wood, -0.55)}});
    stroke(cr, shade(wood, -0.72), 0.8);
    cairo_new_path(cr);
    set(cr, shade(wood, -0.35), 0.6);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, hw * 0.3, y0 + 3);
    cairo_line_to(cr, hw * 0.1, y1 - 3);
    cairo_stroke(cr);
}

// Here y is the middle of the band, not its top: a thickness of 3 at 36 covers 34.5 to 37.5.
// Callers pass a half width a little over the shaft's, so that the band stands out from it.
void band(cairo_t* cr, const Metal& m, double y, double hw, double th) {
    cairo_new_path(cr);
    rounded_rect(cr, -hw, y - th / 2, 2 * hw, th, 0.8);
    fill_linear(cr, -hw, 0, hw, 0, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.6);
    cairo_new_path(cr);
}

}  // namespace picgen::art
