// The figure of a portrait: torso, legs, arms and hands, boots, the shadow and the cape.
#include <cmath>

#include "portrait.h"

namespace picgen::portrait {

namespace {

// Both legs come from one outline mirrored about x = 60, the middle of the figure: side -1 is the
// picture's left, +1 its right. The top follows the hip width, 17 units out for a man (18 - 1) and
// 18 for a woman, while the ankle spans 4.5 to 14.5 for both, so boots and greaves can use fixed
// positions. The path stays current for the caller to fill or clip.
void leg_path(cairo_t* cr, const Body& b, double side) {
    double hip = 60 + side * (b.hip - 1);
    cairo_new_path(cr);
    cairo_move_to(cr, hip, 118);
    cairo_curve_to(cr, 60 + side * (b.hip + 1), 140, 60 + side * 16, 160, 60 + side * 14.5, 200);
    cairo_line_to(cr, 60 + side * 4.5, 200);
    cairo_curve_to(cr, 60 + side * 4, 170, 60 + side * 2, 150, 60 + side * 1, 126);
    cairo_close_path(cr);
}

// The arm hangs from sx, 3 units inside the shoulder. A larger thick moves the whole lower arm
// outwards rather than widening it: the wrist runs from thick - 9 to thick - 0.5, 8.5 units in
// either case. fitted_arm places its cuffs by the same offsets, so they must change together.
void arm_path(cairo_t* cr, const Body& b, double side, double thick) {
    double sx = 60 + side * (b.sh - 3);
    cairo_new_path(cr);
    cairo_move_to(cr, sx - side * 4, 50);
    cairo_curve_to(cr, sx + side * 8, 48, sx + side * (thick + 1), 60, sx + side * (thick + 0.5),
                   96);
    cairo_line_to(cr, sx + side * (thick - 0.5), 128);
    cairo_line_to(cr, sx + side * (thick - 9), 128);
    cairo_line_to(cr, sx + side * (thick - 10), 98);
    cairo_curve_to(cr, sx + side * (thick - 11), 80, sx - side * 1, 70, sx - side * 2, 62);
    cairo_close_path(cr);
}

}  // namespace

// Fills and outlines the current path, then clears it so the next shape starts empty. The light
// end of the gradient is x0 and the dark end x1; x0 may be the larger, which is how mirrored limbs
// get mirrored shading.
void shape_fill(cairo_t* cr, Rgb c, double x0, double x1, double lw) {
    fill_linear(cr, x0, 0, x1, 0, {{0, shade(c, 0.3)}, {0.45, c}, {1, shade(c, -0.5)}});
    stroke(cr, shade(c, -0.75), lw);
    cairo_new_path(cr);
}

// Works like shape_fill, but the highlight sits at 0.3 of the way from x0 to x1, with the middle
// tone on both sides of it, which makes the surface look rounded and polished.
void metal_fill(cairo_t* cr, const Metal& m, double x0, double x1, double lw) {
    fill_linear(cr, x0, 0, x1, 0, {{0, m.mid}, {0.3, m.hi}, {0.55, m.mid}, {1, m.lo}});
    stroke(cr, m.line, lw);
    cairo_new_path(cr);
}

// Runs down the left side and back up the right, through shoulder, waist and hip. For a man the
// half widths 24, 15 and 18 give 36 to 84, 45 to 75 and 42 to 78. The last curve on the left is
// steered through y = 116, so a bottom above that would make the hip line double back.
void torso_path(cairo_t* cr, const Body& b, double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 53, 45);
    cairo_curve_to(cr, 47, 47, 60 - b.sh, 48, 60 - b.sh, 55);
    cairo_curve_to(cr, 60 - b.sh + 1, 66, 60 - b.waist - 3, 80, 60 - b.waist, 102);
    cairo_curve_to(cr, 60 - b.hip + 1, 110, 60 - b.hip, 116, 60 - b.hip, bottom);
    cairo_line_to(cr, 60 + b.hip, bottom);
    cairo_curve_to(cr, 60 + b.hip, 116, 60 + b.hip - 1, 110, 60 + b.waist, 102);
    cairo_curve_to(cr, 60 + b.waist + 3, 80, 60 + b.sh - 1, 66, 60 + b.sh, 55);
    cairo_curve_to(cr, 60 + b.sh, 48, 73, 47, 67, 45);
    cairo_close_path(cr);
}

// Arms, weapon and shield all take the hand's place from here, so a change moves them together.
// For a man it gives 60 + 21 + 8.5 = 89.5 on side +1 and 30.5 on side -1; for a woman 84.5 and
// 35.5.
double hand_x(const Body& b, double side) {
    return 60 + side * (b.sh - 3) + side * (13 - 4.5);
}

void hand(cairo_t* cr, Rgb skin, double x, double y) {
    cairo_new_path(cr);
    ellipse(cr, x, y, 5, 5.6);
    fill_radial2(cr, x - 1.5, y - 1.5, 0, x, y, 6,
                 {{0, shade(skin, 0.25)}, {0.7, skin}, {1, shade(skin, -0.35)}});
    stroke(cr, shade(skin, -0.6), 0.8);
    cairo_new_path(cr);
}

void boots(cairo_t* cr, const Body& b, Rgb c) {
    for (double s : {-1.0, 1.0}) {
        double x0 = 60 + s * 4, x1 = 60 + s * 15.5;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 178);
        cairo_line_to(cr, x1, 178);
        cairo_line_to(cr, 60 + s * 16, 206);
        cairo_curve_to(cr, 60 + s * 22, 207, 60 + s * 23, 213, 60 + s * 19, 214);
        cairo_line_to(cr, 60 + s * 3.5, 214);
        cairo_close_path(cr);
        // Taking the smaller x first lights both boots from the left instead of mirroring the
        // shading. The extra 6 stretches the gradient over the right toe, which reaches about x =
        // 81.
        shape_fill(cr, c, std::min(x0, x1), std::max(x0, x1) + 6);
        // A rectangle is laid out from its left edge, so the mirrored sole needs the smaller of
        // its two ends: 39 for the left foot, 63.5 for the right, each 17.5 wide.
        cairo_rectangle(cr, std::min(60 + s * 3.5, 60 + s * 21.0), 212, 17.5, 2.5);
        fill_flat(cr, shade(c, -0.7));
        cairo_new_path(cr);
    }
    (void)b;
}

void shadow(cairo_t* cr) {
    ellipse(cr, 60, 214, 34, 5);
    // The gradient is a circle of radius 34 but the ellipse is only 5 high, so the fade shows at
    // the left and right tips alone: the shadow stays nearly even up to 27 units from the middle
    // and is gone at 34.
    fill_radial(cr, 60, 214, 0, 34,
                {{0, {0, 0, 0}, 0.6}, {0.8, {0, 0, 0}, 0.55}, {1, {0, 0, 0}, 0}});
    cairo_new_path(cr);
}

void cape(cairo_t* cr, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 48);
    cairo_line_to(cr, 80, 48);
    cairo_curve_to(cr, 92, 90, 96, 150, 100, 204);
    cairo_curve_to(cr, 80, 210, 40, 210, 20, 204);
    cairo_curve_to(cr, 24, 150, 28, 90, 40, 48);
    cairo_close_path(cr);
    fill_linear(
        cr, 20, 0, 100, 0,
        {{0, shade(c, -0.5)}, {0.3, shade(c, 0.1)}, {0.7, shade(c, -0.2)}, {1, shade(c, -0.6)}});
    stroke(cr, shade(c, -0.8), 1);
    cairo_new_path(cr);
    // Four folds fan out from the neck to the hem: they start 7 units apart, at x = 50 to 71, and
    // end at 25, 48, 71 and 94.
    for (int i = 0; i < 4; ++i) {
        double x = 28 + i * 21;
        cairo_move_to(cr, 50 + i * 7, 60);
        cairo_curve_to(cr, x, 120, x - 2, 170, x + (i - 1.5) * 2, 206);
        set(cr, shade(c, -0.6), 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Paints everything the current clip allows, so the caller must clip to the limb first or the
// whole picture turns to mail. It also replaces the current path with its own rings, and
// cairo_restore does not bring a path back.
void chain_texture(cairo_t* cr, const Metal& m) {
    set(cr, m.lo);
    cairo_paint(cr);
    cairo_set_line_width(cr, 0.8);
    // Each row is shifted by half a ring against the one before: x starts at 0 in even rows and at
    // 1.5 in odd ones, with rings 3 apart. The rings are brightest at x = 52, a little left of the
    // middle.
    for (double y = 40; y < 215; y += 2.6)
        for (double x = (int(y / 2.6) % 2) * 1.5; x < 120; x += 3) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 1.25, 0, 2 * M_PI);
            set(cr, mix(m.hi, m.mid, std::abs(x - 52) / 50));
            cairo_stroke(cr);
        }
}

void draw_legs(cairo_t* cr, const Fighter& f, const Body& b) {
    Rgb main = hex(f.main);
    for (double s : {-1.0, 1.0}) {
        leg_path(cr, b, s);
        if (f.outfit == Outfit::Plate || f.outfit == Outfit::ChainTabard) {
            // The clip keeps the mail inside the leg, and the restore lifts it again so that the
            // plates and boots are not cut off.
            cairo_save(cr);
            cairo_clip_preserve(cr);
            chain_texture(cr, f.metal);
            cairo_restore(cr);
            stroke(cr, f.metal.line, 1);
            cairo_new_path(cr);
        } else if (f.outfit == Outfit::DesertWrap) {
            shape_fill(cr, shade(main, -0.15), 60 + s * 18, 60);
        } else if (f.legs) {
            // Only outfits that are neither mail, plate nor desert wrap reach this colour. As 0
            // means the outfit's own, pure black cannot be asked for here.
            shape_fill(cr, hex(f.legs), 60 + s * 18, 60);
        } else {
            shape_fill(cr, shade(main, -0.25), 60 + s * 18, 60);
        }
        if (f.outfit == Outfit::Plate) {
            // Greaves and knee cops.
            cairo_new_path(cr);
            poly(cr, {60 + s * 5, 150, 60 + s * 15.5, 150, 60 + s * 15, 180, 60 + s * 5, 180});
            metal_fill(cr, f.metal, 60 + s * 15.5, 60 + s * 5);
            cairo_new_path(cr);
            // The knee cop comes after the greave because it hides the greave's top edge at y =
            // 150; its own shading runs the other way, from the inside out, which sets it apart
            // from the plates.
            ellipse(cr, 60 + s * 10.5, 150, 6.5, 6);
            metal_fill(cr, f.metal, 60 + s * 4, 60 + s * 17);
            cairo_new_path(cr);
            poly(cr, {60 + s * 4, 120, 60 + s * 17, 120, 60 + s * 16.5, 142, 60 + s * 5, 142});
            metal_fill(cr, f.metal, 60 + s * 17, 60 + s * 4);
        }
    }
    Rgb boot = f.outfit == Outfit::Plate ? f.metal.mid : hex(0x5A3418);
    if (f.outfit == Outfit::DesertWrap) boot = hex(0x8A5A2A);
    if (f.outfit == Outfit::Plate) {
        // Plate has its own metal shoes, which begin at y = 180 where the greaves end. From there
        // down the outline repeats the one in boots, so a new foot shape has to go into both.
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, 60 + s * 4.5, 180);
            cairo_line_to(cr, 60 + s * 15.5, 180);
            cairo_line_to(cr, 60 + s * 16, 206);
            cairo_curve_to(cr, 60 + s * 22, 207, 60 + s * 23, 213, 60 + s * 19, 214);
            cairo_line_to(cr, 60 + s * 3.5, 214);
            cairo_close_path(cr);
            metal_fill(cr, f.metal, 60 + s * 23, 60 + s * 3);
        }
    } else {
        boots(cr, b, boot);
    }
}

namespace {

// The wide sleeve of a robe, its hem in the accent colour.
void robe_sleeve(cairo_t* cr, const Fighter& f, const Body& b, double s) {
    double sx = 60 + s * (b.sh - 3);
    cairo_new_path(cr);
    cairo_move_to(cr, sx - s * 4, 50);
    cairo_curve_to(cr, sx + s * 9, 48, sx + s * 12, 70, sx + s * 16, 128);
    cairo_line_to(cr, sx + s * 0.5, 130);
    cairo_curve_to(cr, sx + s * 1, 100, sx - s * 1, 80, sx - s * 2, 62);
    cairo_close_path(cr);
    shape_fill(cr, hex(f.main), sx - s * 2, sx + s * 16);
    // The hem retraces the sleeve's lower edge, so its two points must match those of the outline
    // above. It spans 0.5 to 16 from sx, which puts the hand, at 8.5, near its middle.
    cairo_move_to(cr, sx + s * 16, 128);
    cairo_line_to(cr, sx + s * 0.5, 130);
    set(cr, hex(f.accent));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The pauldron over the shoulder of plate, edged in the accent colour.
void pauldron(cairo_t* cr, const Fighter& f, double sx, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, sx - s * 6, 48);
    cairo_curve_to(cr, sx + s * 6, 42, sx + s * 16, 50, sx + s * 15, 66);
    cairo_curve_to(cr, sx + s * 8, 70, sx + s * 1, 66, sx - s * 6, 60);
    cairo_close_path(cr);
    metal_fill(cr, f.metal, sx - s * 6, sx + s * 16);
    cairo_move_to(cr, sx - s * 4, 52);
    cairo_curve_to(cr, sx + s * 6, 47, sx + s * 13, 54, sx + s * 13.5, 62);
    set(cr, hex(f.accent));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// A fitted arm: mail, bare skin, or the outfit's cloth down to the wrist; over the forearm a
// vambrace, a leather bracer or, on a shirt, the sleeve's embroidered cuff.
void fitted_arm(cairo_t* cr, const Fighter& f, const Body& b, double s) {
    const double thick = b.female ? 11 : 13, sx = 60 + s * (b.sh - 3);
    arm_path(cr, b, s, thick);
    if (f.outfit == Outfit::Plate || f.outfit == Outfit::ChainTabard) {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        chain_texture(cr, f.metal);
        cairo_restore(cr);
        stroke(cr, f.metal.line, 1);
        cairo_new_path(cr);
    } else if (f.outfit == Outfit::Leather && !f.female) {
        // Bare arms are for men in leather; a woman in leather falls through to the cloth colour
        // below.
        shape_fill(cr, hex(f.skin), sx - s * 2, sx + s * thick);
    } else {
        shape_fill(cr, hex(f.main), sx - s * 2, sx + s * thick);
    }
    cairo_new_path(cr);
    if (f.outfit == Outfit::Shirt) {
        poly(cr, {sx + s * (thick - 9.5), 121, sx + s * (thick + 0.3), 121, sx + s * (thick - 0.2),
                  127, sx + s * (thick - 9), 127});
        shape_fill(cr, hex(f.accent), sx + s * (thick - 10), sx + s * thick, 0.7);
        return;
    }
    // The forearm piece stops at y = 127, one unit short of the arm's end.
    poly(cr, {sx + s * (thick - 10), 104, sx + s * (thick + 0.5), 104, sx + s * (thick), 127,
              sx + s * (thick - 9), 127});
    if (f.outfit == Outfit::Plate)
        metal_fill(cr, f.metal, sx + s * (thick + 0.5), sx + s * (thick - 10));
    else
        shape_fill(cr, hex(0x5A3418), sx + s * (thick - 10), sx + s * thick, 0.8);
    // The pauldron comes last because it has to lie over the top of the mailed arm.
    if (f.outfit == Outfit::Plate) pauldron(cr, f, sx, s);
}

}  // namespace

void draw_arms(cairo_t* cr, const Fighter& f, const Body& b) {
    for (double s : {-1.0, 1.0}) {
        if (f.outfit == Outfit::Robe)
            robe_sleeve(cr, f, b, s);
        else
            fitted_arm(cr, f, b, s);
        // Centred at y = 133 and 5.6 high each way, the hand reaches up to 127.4 and so covers the
        // open end of the arm at 128. Drawn before the sleeve, it would be partly hidden.
        hand(cr, hex(f.skin), hand_x(b, s), 133);
    }
}

}  // namespace picgen::portrait
