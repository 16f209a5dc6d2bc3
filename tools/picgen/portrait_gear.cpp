// What the portraits' fighters carry: a blade, a staff, an axe or a mace in the right hand and a
// shield on the left arm.
#include <cmath>

#include "portrait.h"

namespace picgen::portrait {

namespace {

// Draws in the weapon's own coordinates: the guard is at the origin and the tip at y = -len, so
// the caller moves and turns the drawing first. A straight blade narrows slowly, then comes to a
// point over the last 2.5 half widths: for a sword of 78 by 3.2 the point starts at y = -70.
void blade(cairo_t* cr, const Metal& m, double len, double hw, bool curved) {
    cairo_new_path(cr);
    if (curved) {
        cairo_move_to(cr, -hw * 0.7, 0);
        cairo_line_to(cr, -hw * 0.7, -len * 0.8);
        cairo_curve_to(cr, -hw * 0.5, -len * 0.95, 0, -len, hw * 0.6, -len);
        cairo_curve_to(cr, hw * 1.8, -len * 0.6, hw * 1.4, -len * 0.3, hw, 0);
    } else {
        poly(cr, {-hw, 0, -hw * 0.9, -len + hw * 2.5, 0, -len, hw * 0.9, -len + hw * 2.5, hw, 0});
    }
    cairo_close_path(cr);
    // The gradient is wider than a straight blade, 1.4 half widths each way, to take in the belly
    // of the curved one.
    fill_linear(cr, -hw * 1.4, 0, hw * 1.4, 0,
                {{0, m.lo}, {0.25, m.mid}, {0.48, m.hi}, {0.55, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -3);
    cairo_line_to(cr, 0, -len * 0.75);
    set(cr, shade(m.mid, -0.4), 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// Must follow blade, since the guard covers the blade's flat lower end at y = 0. The grip runs
// from 2 to grip + 2 and the pommel overlaps its end: with a grip of 8 it ends at 10, and the
// pommel around 11.5 begins at 8.9.
void hilt(cairo_t* cr, double grip, double guard) {
    cairo_new_path(cr);
    rounded_rect(cr, -guard, -1.5, 2 * guard, 3.5, 1.5);
    fill_linear(cr, 0, -1.5, 0, 2, {{0, hex(0xFFF0B0)}, {1, hex(0x8A6010)}});
    stroke(cr, hex(0x4A3008), 0.7);
    cairo_new_path(cr);
    cairo_rectangle(cr, -1.8, 2, 3.6, grip);
    fill_linear(cr, -1.8, 0, 1.8, 0, {{0, hex(0x8A5A30)}, {1, hex(0x3A2010)}});
    cairo_new_path(cr);
    cairo_arc(cr, 0, grip + 3.5, 2.6, 0, 2 * M_PI);
    fill_radial(cr, -0.8, grip + 2.8, 0, 2.8, {{0, hex(0xFFF0B0)}, {1, hex(0x8A6010)}});
    stroke(cr, hex(0x4A3008), 0.6);
    cairo_new_path(cr);
}

// Unlike the other weapons the staff is drawn upright in picture coordinates, from y = 30 to 212,
// with no move or turn. draw_weapon returns straight after it, so it has to draw the hand over the
// pole itself.
void staff(cairo_t* cr, const Fighter& f, double hx, double hy) {
    Rgb orb = hex(f.orb);
    double sx = hx - 1;
    cairo_new_path(cr);
    rounded_rect(cr, sx - 2.2, 30, 4.4, 182, 2);
    fill_linear(cr, sx - 2.2, 0, sx + 2.2, 0, {{0, hex(0xA87A4A)}, {1, hex(0x4A2A10)}});
    stroke(cr, hex(0x2A1808), 0.7);
    cairo_new_path(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, sx, 36);
        cairo_curve_to(cr, sx + s * 9, 32, sx + s * 9, 20, sx + s * 3, 14);
        set(cr, hex(0x8A6010));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The glow fades to nothing at radius 13 and goes under the solid orb of 6.5, so only its
    // outer ring is seen.
    cairo_arc(cr, sx, 22, 13, 0, 2 * M_PI);
    fill_radial(cr, sx, 22, 2, 13, {{0, orb, 0.9}, {1, orb, 0}});
    cairo_new_path(cr);
    cairo_arc(cr, sx, 22, 6.5, 0, 2 * M_PI);
    fill_radial2(cr, sx - 2, 20, 0, sx, 22, 6.5,
                 {{0, shade(orb, 0.85)}, {0.5, orb}, {1, shade(orb, -0.5)}});
    stroke(cr, shade(orb, -0.6), 0.7);
    cairo_new_path(cr);
    sparkle(cr, sx - 2.2, 19.8, 2.5);
    hand(cr, hex(f.skin), hx, hy);
}

// Expects an empty path, which hafted leaves, because cairo_arc draws a line from any point still
// current.
void mace_head(cairo_t* cr, const Metal& steel, double len) {
    cairo_arc(cr, 0, -len, 9, 0, 2 * M_PI);
    fill_radial2(cr, -3, -len - 3, 0, 0, -len, 9, {{0, steel.hi}, {0.5, steel.mid}, {1, steel.lo}});
    stroke(cr, steel.line, 0.9);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // Eight flanges stand 45 degrees apart. Each has its base at radius 7, inside the ball of
        // 9, so no gap opens, and its tip at 13, 4 units beyond the ball.
        double a = i * M_PI / 4;
        poly(cr, {7 * std::cos(a - 0.3), -len + 7 * std::sin(a - 0.3), 13 * std::cos(a),
                  -len + 13 * std::sin(a), 7 * std::cos(a + 0.3), -len + 7 * std::sin(a + 0.3)});
    }
    fill_flat(cr, steel.mid);
    stroke(cr, steel.line, 0.6);
    cairo_new_path(cr);
}

// A single blade faces the body so it stays inside the picture; a great axe has two.
void axe_blades(cairo_t* cr, const Metal& steel, double len, bool big) {
    double top = -len + 2;
    // For a great axe s takes -1 and then 1; for a plain axe it starts at 1 and the loop runs
    // once. The weapon is in the hand on the picture's left, so +1 points to the body.
    for (int s = big ? -1 : 1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 2, top + 3);
        cairo_curve_to(cr, s * 9, top + 2, s * 13, top - 3, s * 16, top - 7);
        cairo_curve_to(cr, s * 27, top + 5, s * 27, top + 24, s * 18, top + 32);
        cairo_curve_to(cr, s * 13, top + 25, s * 7, top + 19, s * 2, top + 19);
        cairo_close_path(cr);
        fill_linear(cr, 0, top, s * 24, top + 26, {{0, steel.hi}, {0.4, steel.mid}, {1, steel.lo}});
        stroke(cr, steel.line, 0.9);
        cairo_new_path(cr);
    }
}

// An axe or a mace on a wooden haft; the great axe stands upright.
void hafted(cairo_t* cr, const Fighter& f, const Metal& steel) {
    bool big = f.weapon == Weapon::GreatAxe;
    // A negative angle leans the head to the left, away from the body. At the smaller axe's -0.22
    // a haft of 112 would carry its head some 24 units left, from x = 30.5 to about 6, and push
    // the outer blade off the picture.
    cairo_rotate(cr, big ? 0.04 : -0.22);
    double len = big ? 112 : 72;
    cairo_new_path(cr);
    // The haft goes 14 units past the origin, so it shows below the hand.
    rounded_rect(cr, -2.2, -len, 4.4, len + 14, 2);
    fill_linear(cr, -2.2, 0, 2.2, 0, {{0, hex(0xA87A4A)}, {1, hex(0x4A2A10)}});
    stroke(cr, hex(0x2A1808), 0.7);
    cairo_new_path(cr);
    if (f.weapon == Weapon::Mace)
        mace_head(cr, steel, len);
    else
        axe_blades(cr, steel, len, big);
}

}  // namespace

void draw_weapon(cairo_t* cr, const Fighter& f, const Body& b) {
    double hx = hand_x(b, -1), hy = 133;
    // With plate the weapon is plain steel whatever the armour's tint; the great sword is the
    // exception and keeps the fighter's metal, as do all weapons with other outfits.
    Metal steel = f.outfit == Outfit::Plate && f.weapon != Weapon::GreatSword ? kSteel : f.metal;
    if (f.weapon == Weapon::Staff) return staff(cr, f, hx, hy);
    if (f.weapon == Weapon::None) return;
    // The save holds the picture's coordinates while the weapon is moved to the hand and turned;
    // the restore also undoes the turn made in hafted.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    switch (f.weapon) {
        case Weapon::Sword:
        case Weapon::Scimitar:
            cairo_rotate(cr, -0.28);
            blade(cr, steel, 78, 3.2, f.weapon == Weapon::Scimitar);
            hilt(cr, 8, 8);
            break;
        case Weapon::GreatSword:
            cairo_rotate(cr, -0.12);
            blade(cr, steel, 104, 4.2, false);
            hilt(cr, 14, 11);
            break;
        case Weapon::Dagger:
            cairo_rotate(cr, -0.5);
            blade(cr, steel, 30, 2.8, false);
            hilt(cr, 7, 5.5);
            break;
        case Weapon::Axe:
        case Weapon::GreatAxe:
        case Weapon::Mace:
            hafted(cr, f, steel);
            break;
        case Weapon::Staff:
        case Weapon::None:
            break;
    }
    cairo_restore(cr);
    // The hand is drawn again, upright and in picture coordinates, so that the fingers close over
    // the grip.
    hand(cr, hex(f.skin), hx, hy);
}

// Shield 1 is the heater and any other value but 0 gives the round one. Centred 11 units above the
// hand, either shape covers it, so this has to come after draw_arms.
void draw_shield(cairo_t* cr, const Fighter& f, const Body& b) {
    if (f.shield == 0) return;
    double cx = hand_x(b, 1) + 2, cy = 122;
    Rgb main = hex(f.main), acc = hex(f.accent);
    const Metal& m = f.metal;
    // The outline is built anew for the fill, the clip and the rim, because clipping uses up the
    // path and cairo_restore does not return it.
    auto path = [&] {
        cairo_new_path(cr);
        if (f.shield == 1) {
            cairo_move_to(cr, cx - 17, cy - 24);
            cairo_curve_to(cr, cx - 6, cy - 21, cx + 6, cy - 21, cx + 17, cy - 24);
            cairo_curve_to(cr, cx + 18, cy, cx + 11, cy + 16, cx, cy + 26);
            cairo_curve_to(cr, cx - 11, cy + 16, cx - 18, cy, cx - 17, cy - 24);
            cairo_close_path(cr);
        } else {
            cairo_arc(cr, cx, cy, 19, 0, 2 * M_PI);
        }
    };
    path();
    fill_radial2(cr, cx - 6, cy - 10, 2, cx, cy, 30,
                 {{0, shade(main, 0.4)}, {0.6, main}, {1, shade(main, -0.55)}});
    cairo_new_path(cr);
    cairo_save(cr);
    path();
    cairo_clip(cr);
    if (f.shield == 1) {
        // The bars of the cross are longer than the shield and rely on the clip to trim them to
        // its edge.
        cairo_rectangle(cr, cx - 3, cy - 30, 6, 60);
        cairo_rectangle(cr, cx - 20, cy - 10, 40, 6);
    } else {
        star(cr, cx, cy, 12, 5, 8);
    }
    fill_flat(cr, acc);
    cairo_new_path(cr);
    cairo_restore(cr);
    path();
    set(cr, m.line);
    cairo_set_line_width(cr, 3.4);
    // The wide dark line goes first and keeps the path; the narrower one over it leaves 0.7 of
    // dark showing on each side of the rim.
    cairo_stroke_preserve(cr);
    set(cr, m.mid);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // On the heater the boss sits where the bars cross: the level bar runs from cy - 10 to cy - 4,
    // so its middle is cy - 7.
    cairo_arc(cr, cx, f.shield == 1 ? cy - 7 : cy, 4, 0, 2 * M_PI);
    fill_radial2(cr, cx - 1.5, cy - 8.5, 0, cx, cy - 7, 4.5, {{0, m.hi}, {1, m.lo}});
    stroke(cr, m.line, 0.7);
    cairo_new_path(cr);
}

}  // namespace picgen::portrait
