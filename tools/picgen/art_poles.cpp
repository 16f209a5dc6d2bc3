// Staves and polearms: long shafts along the whole diagonal. A mage's staff carries an orb, a
// crystal or a curled head in the colour of its spell; a battle staff is shod with iron; a cane
// has a crook or a knob. Spears, halberds, glaives and bardiches differ in the blade at the top.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

constexpr double kEnd = 38;  // the foot of a shaft, along the diagonal

// The colour of a staff's magic: its spell, else the colour its name calls up, else one of the
// elements by the variant.
Rgb magic_colour(const Art& a) {
    SpellKind sk = spell_kind_of(a.it);
    if (sk != SpellKind::Arcane) return spell_colour(sk);
    if (a.k.theme != Theme::None) return theme_colour(a.k.theme);
    static constexpr SpellKind kPick[] = {SpellKind::Arcane, SpellKind::Water, SpellKind::Fire,
                                          SpellKind::Heal, SpellKind::Air};
    return spell_colour(kPick[a.variant % 5]);
}

void orb(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_radial2(cr, cx - r * 0.35, cy - r * 0.4, 0, cx, cy, r,
                 {{0, shade(c, 0.85)}, {0.4, shade(c, 0.2)}, {1, shade(c, -0.5)}});
    stroke(cr, shade(c, -0.6), 0.8);
    cairo_new_path(cr);
    sparkle(cr, cx - r * 0.35, cy - r * 0.4, r * 0.45);
}

// Prongs curling up round the head of a staff.
void prongs(const Art& a, double cy, double spread, int count) {
    cairo_t* cr = a.cr;
    for (int i = 0; i < count; ++i) {
        double s = count == 1 ? 1 : -1 + 2.0 * i / (count - 1);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, cy + 12);
        cairo_curve_to(cr, s * spread, cy + 8, s * spread * 0.9, cy - 2, s * 3, cy - 7);
        set(cr, a.k.trim.line);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        set(cr, a.k.trim.mid);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void crystal_head(cairo_t* cr, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    poly(cr, {0, cy - r * 1.6, r * 0.8, cy - r * 0.3, r * 0.5, cy + r, -r * 0.5, cy + r, -r * 0.8,
              cy - r * 0.3});
    fill_linear(cr, -r, cy - r, r, cy + r, {{0, shade(c, 0.7)}, {0.5, c}, {1, shade(c, -0.5)}});
    stroke(cr, shade(c, -0.65), 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, cy - r * 1.5);
    cairo_line_to(cr, 0, cy + r);
    set(cr, shade(c, 0.8), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// A shepherd's crook curling over the top.
void crook(const Art& a, double top) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top + 12);
    cairo_curve_to(cr, 0, top - 4, 9, top - 6, 9, top + 1);
    cairo_curve_to(cr, 9, top + 5, 6, top + 7, 5, top + 4);
    set(cr, shade(a.k.wood, -0.7));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    set(cr, a.k.wood);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
}

// A spear head from `tip` down: a leaf, or a long spike for the higher grades.
void spear_head(const Art& a, double tip, double len, double hw) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, tip);
    cairo_curve_to(cr, hw, tip + len * 0.3, hw, tip + len * 0.7, 1.4, tip + len);
    cairo_line_to(cr, -1.4, tip + len);
    cairo_curve_to(cr, -hw, tip + len * 0.7, -hw, tip + len * 0.3, 0, tip);
    cairo_close_path(cr);
    fill_linear(cr, -hw, 0, hw, 0, {{0, m.mid}, {0.45, m.hi}, {0.55, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, tip + 3);
    cairo_line_to(cr, 0, tip + len - 2);
    set(cr, shade(m.mid, -0.4), 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// A pole's blade on the +x side from y0 to y1 standing `reach` out, its edge curved by `belly`.
void pole_blade(const Art& a, double y0, double y1, double reach, double belly) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    cairo_new_path(cr);
    cairo_move_to(cr, 1.5, y0 + 3);
    cairo_curve_to(cr, reach * 0.5, y0, reach * 0.8, y0 - 2, reach, y0 - 3);
    cairo_curve_to(cr, reach + belly, (y0 * 2 + y1) / 3, reach + belly, (y0 + y1 * 2) / 3,
                   reach * 0.8, y1);
    cairo_curve_to(cr, reach * 0.5, y1 - 2, reach * 0.3, y1 - 3, 1.5, y1 - 3);
    cairo_close_path(cr);
    fill_linear(cr, 0, y0, reach, y1, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, reach - 0.5, y0 - 2);
    cairo_curve_to(cr, reach + belly - 1, (y0 * 2 + y1) / 3, reach + belly - 1, (y0 + y1 * 2) / 3,
                   reach * 0.8, y1 - 1);
    set(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// A long shaft down to the foot, with a grip, a butt cap and bands by the grade.
void pole(const Art& a, double top, double hw) {
    cairo_t* cr = a.cr;
    along_diagonal(cr, a.w, a.h);
    shaft(cr, a.k.wood, top, kEnd, hw);
    grip(cr, wrap_colour(a.k, a.variant % 3), 4, 15, hw + 0.4);
    band(cr, a.k.trim, kEnd - 2, hw + 0.5, 3);
    for (int i = 0; i < std::min(a.grade, 3); ++i) band(cr, a.k.trim, -6 - i * 6, hw + 0.5, 1.8);
}

}  // namespace

void staff(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int head = d.take(3);
    const Rgb c = magic_colour(a);
    cairo_save(cr);
    pole(a, -26, 2.0);
    const double cy = -30;
    if (head == 2) {
        crook(a, cy + 3);
        orb(cr, 7, cy + 5, 2.6 + a.grade * 0.3, c);
    } else if (head == 1) {
        prongs(a, cy, 7 + a.grade * 0.4, 2);
        crystal_head(cr, cy, 4 + a.grade * 0.4, c);
    } else {
        prongs(a, cy, 8 + a.grade * 0.5, a.grade >= 3 ? 3 : 2);
        orb(cr, 0, cy, 4.5 + a.grade * 0.5, c);
    }
    element_marks(cr, a.k.theme, 0, cy - 6, cy + 6, 8, a.grade);
    cairo_restore(cr);
}

void battle_staff(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    cairo_save(cr);
    pole(a, -33, 2.3);
    for (double y : {-20.0, 24.0}) band(cr, m, y, 2.9, 2.6);
    cairo_new_path(cr);
    rounded_rect(cr, -3.6, -37, 7.2, 10, 2);
    metal_shape(cr, m, -3.6, 0, 3.6, 0, 0.8);
    // Knobs on the iron cap, more of them at the higher grades.
    for (int i = 0; i <= std::min(2, a.grade / 2); ++i)
        for (double s : {-1.0, 1.0}) rivet(cr, s * 4.4, -35 + i * 3.5, 1.6, m);
    if (a.grade >= 3) gem(cr, 0, -32, 1.8, a.k.gem);
    cairo_restore(cr);
}

void cane(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    // A slim dark cane with a metal ferrule and a knob or a crooked handle.
    shaft(cr, d.take(2) ? hex(0x2A1A12) : a.k.wood, -28, kEnd - 2, 1.6);
    cairo_new_path(cr);
    rounded_rect(cr, -1.8, kEnd - 6, 3.6, 5, 1);
    metal_shape(cr, a.k.trim, -1.8, 0, 1.8, 0, 0.6);
    if (d.take(2)) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, -31, 4.5 + a.grade * 0.3, 0, 2 * M_PI);
        metal_shape(cr, a.k.trim, -4, -35, 4, -27, 0.8);
        if (a.grade >= 2) gem(cr, 0, -31, 2, a.k.gem);
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -20);
        cairo_curve_to(cr, 0, -31, 9, -31, 9, -24);
        set(cr, a.k.trim.line);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        set(cr, a.k.trim.mid);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    for (int i = 0; i < a.grade; ++i) band(cr, a.k.trim, -22 + i * 3, 2, 1.4);
    cairo_restore(cr);
}

void spear(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    cairo_save(cr);
    pole(a, -20, 1.8);
    spear_head(a, -39, 18 + a.grade, 4 + d.take(2) * 1.2);
    band(cr, a.k.trim, -19, 2.6, 3);
    // A boar spear holds a crossbar under its head.
    if (has_word(a.it, "рогатин") || d.take(2)) {
        cairo_new_path(cr);
        rounded_rect(cr, -7, -17.5, 14, 2.6, 1);
        metal_shape(cr, a.k.trim, 0, -18, 0, -15, 0.6);
    }
    cairo_restore(cr);
}

void halberd(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    pole(a, -24, 1.8);
    spear_head(a, -39, 14, 2.2);
    pole_blade(a, -24, -11, 9 + a.grade * 0.5, 2.5);
    // The hook at the back.
    cairo_new_path(cr);
    poly(cr, {-1.5, -24, -9 - a.grade * 0.5, -26, -5, -21, -1.5, -18});
    metal_shape(cr, a.k.metal, -9, 0, 0, 0, 0.7);
    band(cr, a.k.trim, -11, 2.6, 3);
    if (a.grade >= 3) gem(cr, 0, -19, 1.7, a.k.gem);
    cairo_restore(cr);
}

void glaive(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    cairo_save(cr);
    pole(a, -14, 1.8);
    // A long single-edged blade on the pole, curving to its point, a small spur on its back.
    cairo_new_path(cr);
    cairo_move_to(cr, -1.8, -12);
    cairo_line_to(cr, -1.8, -34);
    cairo_curve_to(cr, -1.2, -39, 1.5, -40, 3, -39);
    cairo_curve_to(cr, 6.5 + a.grade * 0.4, -30, 6 + a.grade * 0.4, -20, 3.5, -12);
    cairo_close_path(cr);
    fill_linear(cr, -2, 0, 6, 0, {{0, m.mid}, {0.4, m.hi}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    poly(cr, {-1.8, -24, -6, -26, -1.8, -21});
    metal_shape(cr, m, -6, 0, 0, 0, 0.6);
    band(cr, a.k.trim, -11, 2.8, 3);
    element_marks(cr, a.k.theme, 1.5, -36, -14, 5, 2 + a.grade / 2);
    cairo_restore(cr);
}

void bardiche(const Art& a) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    cairo_save(cr);
    pole(a, -30, 1.8);
    // A tall crescent blade bound to the shaft at two points, its upper horn a point.
    cairo_new_path(cr);
    cairo_move_to(cr, 1.5, -6);
    cairo_curve_to(cr, 6, -8, 11, -14, 12 + a.grade * 0.4, -24);
    cairo_curve_to(cr, 12, -31, 8, -35, 2.5, -37);
    cairo_curve_to(cr, 5, -32, 5, -27, 1.5, -24);
    cairo_close_path(cr);
    fill_linear(cr, 0, -37, 12, -6, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    for (double y : {-24.0, -7.0}) band(cr, a.k.trim, y, 2.6, 2.4);
    cairo_restore(cr);
}

}  // namespace picgen::art
