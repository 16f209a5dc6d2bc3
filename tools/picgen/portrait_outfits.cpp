// What a portrait's fighter wears on the body: plate, mail with a tabard, leather, a desert coat
// or a robe.
#include <cmath>

#include "portrait.h"

namespace picgen::portrait {

// Paints the body clothing of a portrait, one function per outfit, in a space of 120 by 220 units
// that draw_portrait scales to the picture. Shapes are laid out around the centre line x = 60,
// with widths taken from Body and colours from Fighter. Within a function the order of painting is
// the layering: cloth or mail first, then trims, with belts and sashes over the edges they hide.
// Cairo's current path is shared state, so it has to be emptied before an unrelated shape begins.
// draw_portrait calls one of these functions after the legs, or after the boots for a robe, and
// before the arms.
void draw_plate_torso(cairo_t* cr, const Fighter& f, const Body& b) {
    const Metal& m = f.metal;
    Rgb main = hex(f.main), acc = hex(f.accent);
    // Tassets and a cloth skirt between the legs.
    cairo_new_path(cr);
    poly(cr, {60 - b.hip + 2, 112, 60 + b.hip - 2, 112, 60 + 9, 146, 60 - 9, 146});
    shape_fill(cr, main, 40, 80);
    // The sign s mirrors one tasset across the centre line: 60 + s * 3 gives the inner edges 57
    // and 63, which leaves the cloth skirt visible between the two plates.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        poly(cr, {60 + s * 3, 112, 60 + s * (b.hip + 1), 112, 60 + s * (b.hip + 2), 134, 60 + s * 5,
                  132});
        metal_fill(cr, m, 60 + s * (b.hip + 2), 60 + s * 3);
    }
    // Breastplate.
    torso_path(cr, b, 114);
    // Only the x values differ, so the shading runs purely from side to side. The brightest stop,
    // 0.4, falls at 60 - 0.2 * b.sh, a little left of the centre, which makes the plate look
    // rounded and lit from the left.
    fill_linear(
        cr, 60 - b.sh, 0, 60 + b.sh, 0,
        {{0, m.lo}, {0.2, m.mid}, {0.4, m.hi}, {0.5, shade(m.mid, 0.3)}, {0.62, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 1.1);
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 50);
    cairo_line_to(cr, 60, 100);
    set(cr, m.hi, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        // cairo_stroke empties the path, so each side starts afresh here and the centre ridge is
        // not drawn again in the darker line colour.
        cairo_move_to(cr, 60 + s * (b.sh - 4), 72);
        cairo_curve_to(cr, 60 + s * 12, 78, 60 + s * 5, 76, 60 + s * 1.5, 66);
        set(cr, m.line, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Waist lames.
    for (int i = 0; i < 2; ++i) {
        // The bands are 7 high but only 6 apart: the first covers y 98 to 105, the second 104 to
        // 111. The one-unit overlap leaves no gap, and the lower band is one unit wider on each
        // side.
        cairo_new_path(cr);
        rounded_rect(cr, 60 - b.waist - 3 - i, 98 + i * 6, 2 * (b.waist + 3 + i), 7, 2);
        fill_linear(cr, 0, 98 + i * 6, 0, 105 + i * 6, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 0.9);
        cairo_new_path(cr);
    }
    // A cross on the chest in the accent colour.
    cairo_rectangle(cr, 58, 60, 4, 22);
    cairo_rectangle(cr, 52, 66, 16, 4);
    // Both bars are in one path and are filled together. Under cairo's default winding rule the
    // square where they cross is painted too, not left as a hole.
    fill_flat(cr, acc);
    stroke(cr, shade(acc, -0.6), 0.6);
    cairo_new_path(cr);
}

void draw_chain_torso(cairo_t* cr, const Fighter& f, const Body& b) {
    torso_path(cr, b, 124);
    cairo_save(cr);
    // The clip holds the mail texture inside the torso outline. The restore after it must stay,
    // since the tabard reaches down to y = 150 and would otherwise be cut off, as would the arms
    // and the weapon drawn later.
    cairo_clip_preserve(cr);
    chain_texture(cr, f.metal);
    cairo_restore(cr);
    stroke(cr, f.metal.line, 1);
    cairo_new_path(cr);
    // Tabard.
    Rgb main = hex(f.main), acc = hex(f.accent);
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 47);
    cairo_line_to(cr, 68, 47);
    cairo_line_to(cr, 60 + b.waist + 3, 56);
    cairo_line_to(cr, 60 + b.waist + 1, 150);
    cairo_line_to(cr, 60 - b.waist - 1, 150);
    cairo_line_to(cr, 60 - b.waist - 3, 56);
    cairo_close_path(cr);
    shape_fill(cr, main, 60 - b.waist, 60 + b.waist);
    star(cr, 60, 74, 7, 3, 5);
    fill_flat(cr, acc);
    stroke(cr, shade(acc, -0.6), 0.6);
    cairo_new_path(cr);
    // Belt.
    rounded_rect(cr, 60 - b.waist - 3, 100, 2 * (b.waist + 3), 6, 1.5);
    shape_fill(cr, hex(0x5A3418), 45, 75, 0.8);
    // The buckle is stroked and not filled, so the belt shows through it. It runs from y 99.5 to
    // 106.5, half a unit past the belt on both edges, and is centred on x = 60.
    rounded_rect(cr, 57, 99.5, 6, 7, 1);
    stroke(cr, hex(0xE0B040), 1.5);
    cairo_new_path(cr);
}

void draw_leather_torso(cairo_t* cr, const Fighter& f, const Body& b) {
    Rgb main = hex(f.main), acc = hex(f.accent);
    torso_path(cr, b, 126);
    shape_fill(cr, main, 60 - b.sh, 60 + b.sh, 1.1);
    // Straps crossing the chest, studs, a belt.
    cairo_move_to(cr, 60 - b.sh + 4, 52);
    cairo_line_to(cr, 60 + b.waist, 100);
    set(cr, shade(acc, -0.3));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // Studs sit in the middle of four equal parts of the strap: t is 0.125, 0.375, 0.625 and
        // 0.875, which puts y at 58, 70, 82 and 94.
        double t = (i + 0.5) / 4;
        // This is the strap's own line in terms of t, from (60 - b.sh + 4, 52) to (60 + b.waist,
        // 100). If an end of the strap moves, these numbers must move with it or the studs leave
        // the leather.
        double x = 60 - b.sh + 4 + t * (b.waist + b.sh - 4), y = 52 + t * 48;
        cairo_arc(cr, x, y, 1.2, 0, 2 * M_PI);
        fill_flat(cr, hex(0xD8D8D0));
        cairo_new_path(cr);
    }
    if (!f.female) {
        // Fur across the shoulders.
        cairo_new_path(cr);
        cairo_move_to(cr, 60 - b.sh - 2, 54);
        // Eleven points make the ragged lower edge: even ones lie at y = 54, odd ones at 59. The
        // first repeats the starting point and the last lands on 60 + b.sh + 2, just where the
        // closing lines go up the other shoulder.
        for (int i = 0; i <= 10; ++i) {
            double x = 60 - b.sh - 2 + i * (2 * b.sh + 4) / 10.0;
            cairo_line_to(cr, x, 50 + (i % 2 ? 9 : 4));
        }
        cairo_line_to(cr, 60 + b.sh + 2, 46);
        cairo_curve_to(cr, 70, 42, 50, 42, 60 - b.sh - 2, 46);
        cairo_close_path(cr);
        shape_fill(cr, hex(0x8A7A6A), 40, 80, 0.8);
    }
    rounded_rect(cr, 60 - b.waist - 3, 100, 2 * (b.waist + 3), 7, 1.5);
    shape_fill(cr, shade(main, -0.5), 45, 75, 0.8);
    rounded_rect(cr, 57, 99.5, 6, 8, 1);
    stroke(cr, hex(0xC8C8C0), 1.5);
    cairo_new_path(cr);
}

void draw_desert_torso(cairo_t* cr, const Fighter& f, const Body& b) {
    Rgb main = hex(f.main), acc = hex(f.accent);
    // A long coat open over the legs.
    cairo_new_path(cr);
    // The coat's skirt is painted before the torso, so the body covers its straight top edge at y
    // = 110. The notch at (60, 128) opens it downwards to a gap of 6 units at the hem, where the
    // legs show.
    cairo_move_to(cr, 60 - b.hip, 110);
    cairo_line_to(cr, 60 - b.hip - 6, 176);
    cairo_line_to(cr, 57, 176);
    cairo_line_to(cr, 60, 128);
    cairo_line_to(cr, 63, 176);
    cairo_line_to(cr, 60 + b.hip + 6, 176);
    cairo_line_to(cr, 60 + b.hip, 110);
    cairo_close_path(cr);
    shape_fill(cr, main, 36, 84);
    torso_path(cr, b, 118);
    shape_fill(cr, main, 60 - b.sh, 60 + b.sh, 1.1);
    // Sash and a vest in the accent colour.
    cairo_new_path(cr);
    // The first three points cut a V from the neck down to y = 80, through which the coat beneath
    // stays visible. The straight lower edge at 98 is where the sash begins, so the sash has to
    // come after the vest.
    poly(cr, {52, 46, 60, 80, 68, 46, 60 + b.waist, 56, 60 + b.waist - 2, 98, 60 - b.waist + 2, 98,
              60 - b.waist, 56});
    shape_fill(cr, shade(acc, -0.2), 45, 75, 0.8);
    rounded_rect(cr, 60 - b.waist - 3, 98, 2 * (b.waist + 3), 9, 2);
    shape_fill(cr, hex(0xC83A22), 45, 75, 0.8);
}

void draw_robe(cairo_t* cr, const Fighter& f, const Body& b) {
    Rgb main = hex(f.main), acc = hex(f.accent);
    double hem = b.female ? 27 : 30;
    // The outline is built twice, once to paint the cloth and once to clip the folds, because the
    // path is thrown away after the first use. Keeping it in one place makes sure that both agree.
    // A male figure gets 4 more units at each side of the waist.
    auto robe = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 53, 45);
        cairo_curve_to(cr, 47, 47, 60 - b.sh, 48, 60 - b.sh, 56);
        cairo_curve_to(cr, 60 - b.sh + 2, 80, 60 - b.waist - (b.female ? 0 : 4), 96,
                       60 - b.waist - (b.female ? 0 : 4), 104);
        cairo_curve_to(cr, 60 - b.hip - 2, 130, 60 - hem, 180, 60 - hem, 209);
        cairo_curve_to(cr, 50, 212, 70, 212, 60 + hem, 209);
        cairo_curve_to(cr, 60 + hem, 180, 60 + b.hip + 2, 130, 60 + b.waist + (b.female ? 0 : 4),
                       104);
        cairo_curve_to(cr, 60 + b.waist + (b.female ? 0 : 4), 96, 60 + b.sh - 2, 80, 60 + b.sh, 56);
        cairo_curve_to(cr, 60 + b.sh, 48, 73, 47, 67, 45);
        cairo_close_path(cr);
    };
    robe();
    fill_linear(
        cr, 60 - hem, 0, 60 + hem, 0,
        {{0, shade(main, -0.55)}, {0.3, shade(main, 0.25)}, {0.55, main}, {1, shade(main, -0.6)}});
    stroke(cr, shade(main, -0.8), 1.1);
    cairo_new_path(cr);
    cairo_save(cr);
    robe();
    cairo_clip(cr);
    for (int i = -2; i <= 2; ++i) {
        // The middle fold would lie under the front trim, so it is left out. The others spread
        // downwards: i = 1 goes from x = 65 to 72, i = 2 from 70 to 84.
        if (i == 0) continue;
        cairo_move_to(cr, 60 + i * 5, 110);
        // The folds run to y = 212, just past the lowest point of the hem curve at about 211.25,
        // so the clip ends them exactly on the hem.
        cairo_curve_to(cr, 60 + i * 8, 150, 60 + i * 10, 180, 60 + i * 12, 212);
        set(cr, shade(main, -0.6), 0.6);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Trim down the front and along the hem.
    cairo_move_to(cr, 60, 52);
    cairo_line_to(cr, 60, 209);
    set(cr, acc);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 60 - hem + 1, 206);
    cairo_curve_to(cr, 50, 209, 70, 209, 60 + hem - 1, 206);
    // Colour and width still hold from the front trim, since cairo_stroke clears the path but not
    // the source or the line width.
    cairo_stroke(cr);
    // Sash.
    rounded_rect(cr, 60 - b.waist - 4, 100, 2 * (b.waist + 4), 6, 2);
    shape_fill(cr, acc, 45, 75, 0.8);
    cairo_move_to(cr, 62, 106);
    cairo_line_to(cr, 65, 130);
    cairo_line_to(cr, 69, 128);
    cairo_line_to(cr, 65, 106);
    cairo_close_path(cr);
    shape_fill(cr, acc, 62, 69, 0.6);
    // Collar.
    cairo_move_to(cr, 52, 46);
    // The curve dips to y = 53.5 at the centre and so meets the top of the front trim, which
    // starts at 52.
    cairo_curve_to(cr, 55, 56, 65, 56, 68, 46);
    set(cr, acc);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A loose linen shirt worn over the trousers: a slit collar with laces and an embroidered
// band, soft folds, the hem below the hips, a woven sash at the waist with hanging ends.
void draw_shirt_torso(cairo_t* cr, const Fighter& f, const Body& b) {
    const Rgb linen = hex(f.main), red = hex(f.accent);
    torso_path(cr, b, 132);
    fill_linear(cr, 60 - b.sh, 0, 60 + b.sh, 0,
                {{0, shade(linen, -0.3)},
                 {0.3, shade(linen, 0.15)},
                 {0.6, linen},
                 {1, shade(linen, -0.45)}});
    stroke(cr, shade(linen, -0.65), 1.1);
    cairo_new_path(cr);
    for (double x : {50.0, 57.0, 66.0, 72.0}) {
        cairo_move_to(cr, x, 62);
        // The lower end moves away from the centre by a fifth of its distance: 50 goes to 48 and
        // 72 to 74.4, so the folds flare. The four lines gather in one path and share the stroke
        // below.
        cairo_curve_to(cr, x - 1, 80, x + 1.5, 110, x + (x - 60) * 0.2, 131);
    }
    set(cr, shade(linen, -0.3), 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The collar band and the slit below it.
    cairo_move_to(cr, 52, 47);
    cairo_curve_to(cr, 55, 52, 65, 52, 68, 47);
    set(cr, red);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 60, 50);
    cairo_line_to(cr, 60, 66);
    set(cr, shade(linen, -0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Gives three laces, starting at y = 53, 57 and 61. The last ends at 63, still within the
    // slit, which stops at 66.
    for (double y = 53; y < 65; y += 4) {
        cairo_move_to(cr, 58, y);
        cairo_line_to(cr, 62, y + 2);
    }
    set(cr, hex(0x6A4A2A));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The embroidered hem.
    cairo_move_to(cr, 60 - b.hip + 1, 129);
    cairo_line_to(cr, 60 + b.hip - 1, 129);
    set(cr, red);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The sash, knotted at the side.
    rounded_rect(cr, 60 - b.waist - 3, 99, 2 * (b.waist + 3), 6, 2);
    shape_fill(cr, red, 45, 75, 0.8);
    // The hanging end starts at y = 104, one unit above the sash's lower edge, so no gap opens
    // between them.
    poly(cr, {66, 104, 70, 104, 72, 122, 68, 121});
    shape_fill(cr, red, 66, 72, 0.6);
}

}  // namespace picgen::portrait
