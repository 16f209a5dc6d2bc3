// What is worn on the head, seen from the front: caps and hats of felt and cloth, leather caps,
// helmets from the open cone to the closed helm, crowns, circlets and wreaths of flowers. The
// grade adds rivets, a brow band, a crest or a plume, engraving and gems.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "art.h"

namespace picgen::art {

namespace {

// Paints front views of headgear with cairo, in fixed coordinates around the vertical axis x = 30.
// Each public function receives an `Art`, which carries the cairo context, the materials and
// colours, the grade and the variant, and builds its picture from its own outlines plus the shared
// helpers for shells, bands, mail, guards and plumes. Later shapes cover earlier ones, so the
// order of calls decides which joins are hidden. The current path on the context is shared by all
// these functions, so a path left behind would run into the next shape.
constexpr double kCx = 30;

// A helmet shell from the brow at `brow` up to the crown at `top`, `half` wide; pointed when
// `point` (a cone), round otherwise.
void shell_path(cairo_t* cr, double top, double brow, double half, bool point) {
    // Only leaves a closed outline as the current path; the caller paints it, which lets the
    // leather cap use the same shape as the metal helmets.
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - half, brow);
    if (point) {
        // Both curves reach the top at a slant, so they meet in a point. With top 5, brow 40 and
        // half 18, the left side leaves (12, 40) straight upward and arrives at (30, 5) from the
        // direction of (24, 13).
        cairo_curve_to(cr, kCx - half, brow - 14, kCx - 6, top + 8, kCx, top);
        cairo_curve_to(cr, kCx + 6, top + 8, kCx + half, brow - 14, kCx + half, brow);
    } else {
        // Here the control points next to the top share its y, so both curves are level where they
        // meet and the crown has no corner. The outer control points lie 1 unit beyond `half`,
        // which makes the sides bulge slightly.
        cairo_curve_to(cr, kCx - half - 1, top + 10, kCx - 8, top, kCx, top);
        cairo_curve_to(cr, kCx + 8, top, kCx + half + 1, top + 10, kCx + half, brow);
    }
    // Closing adds a straight edge along the brow; the helmets and the cap later cover it with a
    // band or brim.
    cairo_close_path(cr);
}

void metal_shell(const Art& a, double top, double brow, double half, bool point) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    shell_path(cr, top, brow, half, point);
    // The bright centre sits left of and above the middle, so the light seems to come from the
    // upper left. For top 5, brow 40 and half 18 it lies at (22.8, 17.25), inside an outer circle
    // of radius 23.4 around (30, 22.5).
    fill_radial2(cr, kCx - half * 0.4, top + (brow - top) * 0.35, 1, kCx, (top + brow) / 2,
                 half * 1.3, {{0, m.hi}, {0.35, shade(m.mid, 0.1)}, {0.8, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 1.1);
    cairo_new_path(cr);
    // The ridge down the middle.
    cairo_move_to(cr, kCx, top + 1);
    cairo_line_to(cr, kCx, brow - 1);
    set(cr, m.hi, 0.85);
    cairo_set_line_width(cr, 1.2);
    // `cairo_stroke` empties the path, so callers such as `spangenhelm` can start their next line
    // with a plain `cairo_move_to`.
    cairo_stroke(cr);
}

// A band round the brow, riveted; gilded and set with a gem at the higher grades.
void brow_band(const Art& a, double y, double half) {
    cairo_t* cr = a.cr;
    // Only the band itself changes to the trim metal at grade 2; the rivets keep the base metal
    // and so stand out against it.
    const Metal& t = a.grade >= 2 ? a.k.trim : a.k.metal;
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - half, y - 3);
    // Both edges arch upward in the middle. For y = 40 the band covers 37 to 43 at its ends but
    // about 34.75 to 40.75 at the centre, so parts meant to tuck under it need checking at both
    // places.
    cairo_curve_to(cr, kCx - 8, y - 6, kCx + 8, y - 6, kCx + half, y - 3);
    cairo_line_to(cr, kCx + half, y + 3);
    cairo_curve_to(cr, kCx + 8, y, kCx - 8, y, kCx - half, y + 3);
    cairo_close_path(cr);
    metal_shape(cr, t, 0, y - 5, 0, y + 3, 0.9);
    // The rivets follow the arch by dropping 0.6 for each step from the centre. With half 18.5
    // they stand 6.66 apart, from x = 16.68 to 43.32. From grade 3 the middle one is left out
    // because the gem takes its place.
    for (int i = -2; i <= 2; ++i)
        if (i != 0 || a.grade < 3)
            rivet(cr, kCx + i * half * 0.36, y - 1.6 + std::abs(i) * 0.6, 1.1, a.k.metal);
    if (a.grade >= 3) gem(cr, kCx, y - 2, 2.4, a.k.gem);
}

// A plume of the cloth colour rising from the crest at (x, y).
void plume(const Art& a, double x, double y, double len, double side) {
    cairo_t* cr = a.cr;
    // An element theme overrides the cloth colour; the cloth is used only when there is no theme.
    Rgb c = a.k.theme != Theme::None ? theme_colour(a.k.theme) : a.k.cloth;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    // `side` is 1 for a plume sweeping right and -1 for left. The tip ends level with the root,
    // `len` away, and the arc rises by a little under half of `len`: from (30, 8) with length 16
    // it peaks near y = 0.2. A longer plume or a higher root would leave the top of the picture.
    cairo_curve_to(cr, x + side * len * 0.2, y - len * 0.7, x + side * len * 0.9, y - len * 0.6,
                   x + side * len, y);
    cairo_curve_to(cr, x + side * len * 0.7, y - len * 0.3, x + side * len * 0.3, y - len * 0.2,
                   x + side * 3, y + 2);
    cairo_close_path(cr);
    matte_shape(cr, c, x, y - len, x + side * len, y, 0.8);
}

// Chain mail hanging from the lower rim to the shoulders.
void aventail(const Art& a, double y, double half) {
    cairo_t* cr = a.cr;
    // The clip keeps the chain texture inside the curtain's outline. The restore must follow, or
    // everything drawn afterwards would be confined to the mail.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - half, y);
    // The hem is fixed near the shoulders whatever `y` is, so a lower rim gives shorter mail. It
    // flares 2 units on each side and sags to about y = 58.25 in the middle, which is why the
    // texture is laid down to 60.
    cairo_line_to(cr, kCx - half - 2, 56);
    cairo_curve_to(cr, kCx - 8, 59, kCx + 8, 59, kCx + half + 2, 56);
    cairo_line_to(cr, kCx + half, y);
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    chain_texture(cr, a.k.metal, kCx - half - 3, y, kCx + half + 3, 60, 1.1);
    cairo_restore(cr);
    stroke(cr, a.k.metal.line, 0.8);
    cairo_new_path(cr);
}

// Cheek guards hanging beside the face.
void cheek_guards(const Art& a, double y, double half) {
    cairo_t* cr = a.cr;
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // Multiplying each offset by `s` mirrors one plate about the centre line. For y = 40 and
        // half 18 the right plate runs from x = 48 at its outer edge in to 39, and down to y = 57.
        poly(cr, {kCx + s * half, y, kCx + s * (half - 0.5), y + 13, kCx + s * (half - 7), y + 17,
                  kCx + s * (half - 9), y + 3});
        metal_shape(cr, a.k.metal, kCx + s * half, y, kCx + s * (half - 9), y + 17, 0.9);
        rivet(cr, kCx + s * (half - 4), y + 6, 0.9, a.k.trim);
    }
}

// Draws the nose guard from `y` down to a tip 18 units lower, narrowing from 4.4 to 3.2 wide
// before the point. It belongs after the brow band, so that its root lies over the band.
void nasal(const Art& a, double y) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    poly(cr, {kCx - 2.2, y, kCx + 2.2, y, kCx + 1.6, y + 16, kCx, y + 18, kCx - 1.6, y + 16});
    metal_shape(cr, a.k.metal, kCx - 2, 0, kCx + 2, 0, 0.8);
}

// A flower head of a wreath at (x, y): petals in a ring round a centre.
void wreath_flower(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb centre, int petals) {
    for (int j = 0; j < petals; ++j) {
        double b = j * 2 * M_PI / petals;
        cairo_new_path(cr);
        // Petal centres lie `r` from the middle and each petal has radius 0.85 r, so the flower
        // reaches 1.85 r: about 4.1 units for r = 2.2. The centre disc is painted last to cover
        // the inner ends of the petals.
        cairo_arc(cr, x + r * std::cos(b), y + r * std::sin(b), r * 0.85, 0, 2 * M_PI);
        fill_flat(cr, petal);
        stroke(cr, shade(petal, -0.5), 0.5);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
    fill_flat(cr, centre);
    cairo_new_path(cr);
}

}  // namespace

void hat(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    // A soft felt cap with a rolled brim; fur at the brim from the fitted grade.
    Rgb felt = d.take(2) ? a.k.cloth : hex(0x8A7A62);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 42);
    cairo_curve_to(cr, 10, 22, 20, 10, 32, 11);
    cairo_curve_to(cr, 44, 12, 50, 24, 48, 42);
    cairo_close_path(cr);
    matte_shape(cr, felt, 12, 10, 48, 42, 1);
    cairo_new_path(cr);
    // The brim spans y = 38 to 48 and is painted after the crown, hiding the crown's lower edge at
    // 42.
    rounded_rect(cr, 9, 38, 42, 10, 5);
    matte_shape(cr, a.grade >= 1 ? hex(0x6A5238) : shade(felt, -0.2), 9, 38, 51, 48, 1);
    if (a.grade >= 1)
        for (int i = 0; i < 9; ++i) {
            // The nine fur ticks, from x = 11 to 47, gather as separate pieces of one path and are
            // stroked together after the loop.
            cairo_move_to(cr, 11 + i * 4.5, 40);
            cairo_line_to(cr, 12 + i * 4.5, 46);
        }
    set(cr, hex(0x3A2A18), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 32, 12);
    cairo_curve_to(cr, 30, 20, 31, 30, 30, 38);
    stitch(cr, shade(felt, -0.5), 0.7, 1.5);
    cairo_new_path(cr);
}

void tricorne(const Art& a) {
    cairo_t* cr = a.cr;
    Rgb c = hex(0x1E1E28);
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 30);
    cairo_curve_to(cr, 14, 10, 46, 10, 56, 30);
    cairo_curve_to(cr, 50, 38, 44, 40, 30, 48);
    cairo_curve_to(cr, 16, 40, 10, 38, 4, 30);
    cairo_close_path(cr);
    matte_shape(cr, c, 4, 10, 56, 48, 1);
    // The turned-up brim edged with braid, a cockade at the front.
    cairo_move_to(cr, 5, 30);
    // The braid runs 1 unit inside the lower edge of the hat, meeting at (30, 47) where the
    // outline has (30, 48); change the two curves together.
    cairo_curve_to(cr, 10, 37, 18, 40, 30, 47);
    cairo_curve_to(cr, 42, 40, 50, 37, 55, 30);
    set(cr, a.k.trim.mid);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 30, 40, 4, 0, 2 * M_PI);
    // The cockade is red at grade 0 and pale from grade 1; grade 2 adds a gem at its centre.
    matte_shape(cr, a.grade >= 1 ? hex(0xE8E8F0) : hex(0xB02020), 26, 36, 34, 44, 0.7);
    if (a.grade >= 2) gem(cr, 30, 40, 1.8, a.k.gem);
}

void turban(const Art& a) {
    cairo_t* cr = a.cr;
    Rgb c = hex(0xECE0C0);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 44);
    cairo_curve_to(cr, 6, 16, 54, 16, 50, 44);
    cairo_curve_to(cr, 40, 40, 20, 40, 10, 44);
    cairo_close_path(cr);
    matte_shape(cr, c, 8, 16, 52, 44, 1);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 11 + i * 1.5, 40 - i * 6);
        cairo_curve_to(cr, 22, 34 - i * 6, 38, 36 - i * 6, 49 - i * 1.5, 30 - i * 4);
        set(cr, shade(c, -0.4), 0.9);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, 30, 18, 7, 5);
    matte_shape(cr, c, 23, 13, 37, 23, 0.8);
    gem(cr, 30, 31, 3, a.k.gem);
    // Painted after the gem, since its root at y = 28 to 30 overlaps the gem's upper edge.
    plume(a, 30, 28, 14, 1);
}

void leather_cap(const Art& a) {
    cairo_t* cr = a.cr;
    Rgb c = a.k.leather;
    shell_path(cr, 9, 40, 19, false);
    matte_shape(cr, c, 11, 9, 49, 40, 1);
    // Four sewn segments and ear flaps.
    for (double x : {22.0, 30.0, 38.0}) {
        // The outer seams start lower, following the curve of the crown, and spread toward the
        // rim: the left one goes from (22, 13.2) to (19.2, 40), while the middle one stays
        // straight.
        cairo_move_to(cr, x, 10 + std::abs(x - 30) * 0.4);
        cairo_curve_to(cr, x + (x - 30) * 0.2, 24, x + (x - 30) * 0.3, 32, x + (x - 30) * 0.35, 40);
        stitch(cr, shade(c, -0.6), 0.8, 1.6);
        cairo_new_path(cr);
    }
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        poly(cr, {30 + s * 19, 37, 30 + s * 18, 52, 30 + s * 12, 54, 30 + s * 11, 40});
        matte_shape(cr, shade(c, -0.1), 30 + s * 19, 37, 30 + s * 11, 54, 0.9);
    }
    cairo_new_path(cr);
    // The rim band comes last because it covers y = 36 to 41, which hides both the shell's lower
    // edge and the tops of the ear flaps at 37 and 40.
    rounded_rect(cr, 10, 36, 40, 5, 2);
    matte_shape(cr, shade(c, -0.3), 10, 36, 50, 41, 0.8);
}

void kettle_hat(const Art& a) {
    cairo_t* cr = a.cr;
    metal_shell(a, 12, 38, 14, false);
    // A wide brim all round.
    cairo_new_path(cr);
    // The brim is painted over the shell, whose straight lower edge at y = 38 falls inside the
    // ellipse.
    ellipse(cr, kCx, 40, 26, 6);
    metal_shape(cr, a.k.metal, 4, 34, 56, 46, 1);
    // A dark ellipse slightly wider than the skull, 15 against 14, reads as the shadow where skull
    // and brim meet.
    ellipse(cr, kCx, 39, 15, 2.6);
    fill_flat(cr, a.k.metal.lo);
    cairo_new_path(cr);
    if (a.grade >= 1) brow_band(a, 36, 14);
}

void morion(const Art& a) {
    cairo_t* cr = a.cr;
    // A high comb over the skull, the brim rising to points at both sides.
    cairo_new_path(cr);
    // The comb goes in before the skull, which covers its lower part. Its curve peaks at y = 12.5
    // and the shell starts at 14, so just the top shows above the middle.
    cairo_move_to(cr, 22, 26);
    cairo_curve_to(cr, 22, 8, 38, 8, 38, 26);
    cairo_close_path(cr);
    metal_shape(cr, a.k.metal, 22, 8, 38, 26, 1);
    metal_shell(a, 14, 40, 15, false);
    cairo_new_path(cr);
    // The brim is a crescent: the lower edge passes (30, 44) and the upper one (30, 40), so it is
    // 4 units deep in front and runs out to points at (2, 30) and (58, 30).
    cairo_move_to(cr, 2, 30);
    cairo_curve_to(cr, 10, 40, 20, 44, 30, 44);
    cairo_curve_to(cr, 40, 44, 50, 40, 58, 30);
    cairo_curve_to(cr, 50, 38, 40, 40, 30, 40);
    cairo_curve_to(cr, 20, 40, 10, 38, 2, 30);
    cairo_close_path(cr);
    metal_shape(cr, a.k.metal, 2, 30, 58, 44, 0.9);
    if (a.grade >= 2) runes(cr, 22, 38, 30, a.k.trim.mid, 4);
}

void spangenhelm(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    metal_shell(a, 5, 40, 18, true);
    // The bands joining the plates, riveted.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, kCx, 6);
        cairo_curve_to(cr, kCx + s * 6, 16, kCx + s * 10, 28, kCx + s * 11, 39);
        set(cr, a.k.trim.line);
        cairo_set_line_width(cr, 2.6);
        // The path is kept so the same line can be stroked again, narrower and lighter; 2.6 under
        // 1.4 leaves a dark border of 0.6 on each side.
        cairo_stroke_preserve(cr);
        set(cr, a.k.trim.mid);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        for (int i = 1; i <= 3; ++i) rivet(cr, kCx + s * (2 + i * 2.8), 8 + i * 8, 0.9, a.k.trim);
    }
    // Comes after the strips so that it covers their lower ends at y = 39.
    brow_band(a, 40, 18.5);
    if (d.take(2)) nasal(a, 40);
    if (a.grade >= 2) aventail(a, 43, 16);
}

void nasal_helm(const Art& a) {
    Digits d{a.variant};
    metal_shell(a, 7, 40, 18, d.take(2) == 1);
    // From grade 1 the `||` skips the second `take`, so a choice added below would follow a
    // different number of takes depending on grade. The mail is painted before the band and nasal,
    // which lie over it.
    if (a.grade >= 1 || d.take(2)) aventail(a, 42, 17);
    brow_band(a, 40, 18.5);
    nasal(a, 38);
    if (a.grade >= 3) plume(a, kCx, 8, 16, 1);
}

void barbute(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    Digits d{a.variant};
    // Both choices are read before any test of the grade, so the same variant keeps its opening
    // and crest at every grade.
    const int opening = d.take(3), crest = d.take(2);
    // A smooth shell down to the jaw with a T-shaped opening for the face.
    cairo_new_path(cr);
    cairo_move_to(cr, 13, 54);
    cairo_line_to(cr, 12, 24);
    cairo_curve_to(cr, 12, 8, 48, 8, 48, 24);
    cairo_line_to(cr, 47, 54);
    cairo_curve_to(cr, 40, 57, 20, 57, 13, 54);
    cairo_close_path(cr);
    metal_shape(cr, m, 12, 8, 48, 56, 1.1);
    // The face opening: a T, a Y, or a narrow slit with breaths below it.
    cairo_new_path(cr);
    if (opening == 0)
        poly(cr, {20, 28, 40, 28, 40, 32.5, 33, 32.5, 33, 54, 27, 54, 27, 32.5, 20, 32.5});
    else if (opening == 1)
        poly(cr, {19, 26, 24, 26, 30, 36, 36, 26, 41, 26, 33, 40, 33, 54, 27, 54, 27, 40});
    else
        rounded_rect(cr, 18, 28, 24, 3.2, 1.4);
    // Whichever outline was built above is filled nearly black. In the T, the eye bar is 20 wide
    // and the stem 6 wide, reaching down to y = 54.
    fill_flat(cr, hex(0x121212));
    cairo_new_path(cr);
    if (opening == 2)
        for (int i = 0; i < 6; ++i) {
            // Index arithmetic lays the six holes in two rows of three: x = 24, 30, 36 at y = 40
            // and again at 45.
            cairo_arc(cr, 24 + (i % 3) * 6, 40 + (i / 3) * 5, 1, 0, 2 * M_PI);
            fill_flat(cr, hex(0x121212));
            cairo_new_path(cr);
        }
    if (crest) {
        cairo_new_path(cr);
        poly(cr, {28, 12, 30, 4, 32, 12, 32, 22, 28, 22});
        metal_shape(cr, a.k.trim, 28, 4, 32, 22, 0.6);
    }
    if (a.grade >= 2) {
        cairo_move_to(cr, 30, 10);
        cairo_line_to(cr, 30, 26);
        set(cr, a.k.trim.mid);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (a.grade >= 3) plume(a, 30, 11, 14, -1);
    // Painted last, because the trim stripe from y = 10 to 26 passes under it.
    if (a.grade >= 4) gem(cr, 30, 22, 2.4, a.k.gem);
}

void great_helm(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    Digits d{a.variant};
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 54);
    cairo_line_to(cr, 13, 22);
    cairo_curve_to(cr, 13, 8, 47, 8, 47, 22);
    cairo_line_to(cr, 46, 54);
    cairo_curve_to(cr, 36, 57, 24, 57, 14, 54);
    cairo_close_path(cr);
    // The highlight lies a quarter of the way across, at x = 21.5, with dark metal at both edges,
    // so the flat outline looks like a cylinder.
    fill_linear(cr, 13, 0, 47, 0, {{0, m.lo}, {0.25, m.hi}, {0.55, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 1.1);
    cairo_new_path(cr);
    // Eye slits, breathing holes, a ridge down the front.
    rounded_rect(cr, 17, 27, 26, 3.4, 1.5);
    fill_flat(cr, hex(0x101010));
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, 34 + (i % 2) * 4, 37 + (i / 2) * 4, 0.9, 0, 2 * M_PI);
        fill_flat(cr, hex(0x101010));
        cairo_new_path(cr);
    }
    // The ridge must follow the slit: the slit is one bar from x = 17 to 43, and this strip across
    // its middle divides it into two eye openings.
    cairo_rectangle(cr, 28.8, 12, 2.4, 42);
    metal_shape(cr, a.k.trim, 28.8, 0, 31.2, 0, 0);
    // The plume grows with the grade. At grade 4 its length is 20 and its arc peaks near y = 0.25,
    // so there is almost no room above it.
    if (a.grade >= 2 || d.take(2)) plume(a, 30, 10, 16 + a.grade, 1);
    if (a.grade >= 3) gem(cr, 30, 18, 2.6, a.k.gem);
}

void horned_helm(const Art& a) {
    cairo_t* cr = a.cr;
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, kCx + s * 16, 28);
        // Moving to the horn's root first and then flipping x lets one outline serve both sides.
        // The tip at (11, -26) lands at (57, 2) on the right and (3, 2) on the left.
        cairo_scale(cr, s, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -2, -5);
        cairo_curve_to(cr, 7, -6, 12, -14, 11, -26);
        cairo_curve_to(cr, 14, -14, 10, -2, -1, 4);
        cairo_close_path(cr);
        fill_linear(cr, 0, 4, 11, -24,
                    {{0, hex(0xB8A478)}, {0.5, hex(0xF4ECD8)}, {1, hex(0x7A6A48)}});
        stroke(cr, hex(0x4A3E28), 0.9);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    // The shell is painted after the horns so that it covers their roots, which start inside its
    // edge.
    metal_shell(a, 9, 40, 18, false);
    brow_band(a, 40, 18.5);
    nasal(a, 38);
    cheek_guards(a, 40, 18);
}

void crown(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& g = a.k.trim;
    // A band with five points, a gem on each point and a row of them on the band.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 46);
    cairo_line_to(cr, 8, 24);
    for (int i = 0; i < 5; ++i) {
        double x = 8 + i * 11;
        cairo_line_to(cr, x + 5.5, i % 2 ? 18 : 10);
        cairo_line_to(cr, x + 11, 26);
    }
    cairo_line_to(cr, 52, 46);
    cairo_close_path(cr);
    metal_shape(cr, g, 8, 10, 52, 46, 1);
    cairo_new_path(cr);
    rounded_rect(cr, 7, 36, 46, 10, 2);
    metal_shape(cr, g, 0, 36, 0, 46, 0.8);
    for (int i = 0; i < 5; ++i)
        gem(cr, 13.5 + i * 11, i % 2 ? 20 : 13, 2, i % 2 ? a.k.gem : hex(0xE8F0FF));
    // These gems sit at mid-height of the band, y = 41, from x = 14 to 46.1, alternating the
    // item's own gem colour with green.
    for (int i = 0; i < 4; ++i) gem(cr, 14 + i * 10.7, 41, 2.2, i % 2 ? hex(0x20A040) : a.k.gem);
}

void circlet(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& g = a.k.trim;
    // A thin band seen a little from above, a jewel at the brow between two leaves.
    cairo_new_path(cr);
    ellipse(cr, 30, 34, 23, 9);
    set(cr, g.line);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    set(cr, g.mid);
    cairo_set_line_width(cr, 2.4);
    // One ellipse is stroked three times, from wide and dark to thin and bright, to look like
    // rounded wire. The path has to survive the first two strokes; the last one clears it.
    cairo_stroke_preserve(cr);
    set(cr, g.hi);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, 30 + s * 7, 40, 5, 2.2);
        metal_shape(cr, g, 30 + s * 12, 38, 30 + s * 2, 42, 0.6);
    }
    cairo_new_path(cr);
    // The lozenge covers x = 25 to 35 at its widest, hiding the inner tips of the leaves at 28 and
    // 32; the gem then goes on top.
    poly(cr, {30, 30, 35, 40, 30, 47, 25, 40});
    metal_shape(cr, g, 25, 30, 35, 47, 0.8);
    gem(cr, 30, 40, 3.2, a.k.gem);
    if (a.grade >= 3) element_marks(cr, a.k.theme, 30, 24, 30, 8, 2);
}

void wreath(const Art& a) {
    cairo_t* cr = a.cr;
    const bool laurel = has_word(a.it, "лавров");
    Rgb leaf = laurel ? hex(0x6A8A2A) : hex(0x3A8A2A);
    for (int i = 0; i < 22; ++i) {
        double t = i * 2 * M_PI / 22;
        cairo_save(cr);
        cairo_translate(cr, 30 + 19 * std::cos(t), 34 + 11 * std::sin(t));
        // Leaves are drawn upright around the origin, so this turn points them outward from the
        // ring, leaning alternately 0.5 radians to either side. The save and restore around each
        // leaf stop the moves and turns from adding up.
        cairo_rotate(cr, t + M_PI / 2 + (i % 2 ? 0.5 : -0.5));
        cairo_new_path(cr);
        ellipse(cr, 0, 0, 2.6, 5.5);
        matte_shape(cr, leaf, -2.6, 0, 2.6, 0, 0.6);
        cairo_restore(cr);
    }
    // The flowers of its name: daisies, cornflowers, forget-me-nots, roses or spring's mix.
    struct Bloom {
        const char* stem;
        uint32_t petal, centre;
        int petals;
    };
    // Order matters: the first entry whose stem is found in the item decides the flowers, and the
    // function then returns.
    static constexpr Bloom kBlooms[] = {{"ромаш", 0xFFFFFF, 0xFFD020, 8},
                                        {"васил", 0x3050E0, 0x20206A, 7},
                                        {"незабуд", 0x80B8FF, 0xFFE040, 5},
                                        {"роз", 0xD81830, 0x8A0010, 6},
                                        {"весн", 0xF070B0, 0xFFE040, 5}};
    if (laurel) {
        // Laurel gets no flowers, just one golden gem at the lowest point of the ring, 34 + 11 =
        // 45.
        gem(cr, 30, 45, 2.6, hex(0xE8C040));
        return;
    }
    for (const Bloom& b : kBlooms) {
        if (!has_word(a.it, b.stem)) continue;
        for (int i = 0; i < 7; ++i) {
            // Angles run from half a turn to a full turn, so the seven flowers follow the upper
            // arc: (11, 34), then (30, 23) at the middle, then (49, 34).
            double t = M_PI + i * M_PI / 6;
            // The spring mix alternates yellow and pink, starting with yellow, and ignores its
            // petal colour in the table. Wrapping the stem in a `string_view` compares the text,
            // not the pointers.
            Rgb p = std::string_view(b.stem) == "весн" ? (i % 2 ? hex(0xF070B0) : hex(0xFFE060))
                                                       : hex(b.petal);
            wreath_flower(cr, 30 + 19 * std::cos(t), 34 + 11 * std::sin(t), 2.2, p, hex(b.centre),
                          b.petals);
        }
        return;
    }
    // With no known flower in the name, the same arc is filled with five-petalled flowers in the
    // item's gem colour.
    for (int i = 0; i < 7; ++i) {
        double t = M_PI + i * M_PI / 6;
        wreath_flower(cr, 30 + 19 * std::cos(t), 34 + 11 * std::sin(t), 2.2, a.k.gem, hex(0xFFE040),
                      5);
    }
}

}  // namespace picgen::art
