// Shields, 60 x 60, face on: wooden planks, round shields with a boss, a small buckler, the
// long kite, the heater with its device, the tall pavise, the curved scutum and the aegis. The
// device and its colours follow the variant and the set; the rim, the boss and the studs the
// grade.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

enum class Outline { Round, Kite, Heater, Pavise, Scutum };

void outline_path(cairo_t* cr, Outline o, double r) {
    cairo_new_path(cr);
    switch (o) {
        case Outline::Round:
            cairo_arc(cr, 30, 30, r, 0, 2 * M_PI);
            break;
        case Outline::Kite:
            cairo_move_to(cr, 30, 3);
            cairo_curve_to(cr, 44, 3, 49, 12, 47, 22);
            cairo_curve_to(cr, 44, 38, 36, 50, 30, 58);
            cairo_curve_to(cr, 24, 50, 16, 38, 13, 22);
            cairo_curve_to(cr, 11, 12, 16, 3, 30, 3);
            break;
        case Outline::Heater:
            cairo_move_to(cr, 9, 6);
            cairo_curve_to(cr, 20, 9, 40, 9, 51, 6);
            cairo_curve_to(cr, 53, 30, 44, 46, 30, 56);
            cairo_curve_to(cr, 16, 46, 7, 30, 9, 6);
            break;
        case Outline::Pavise:
            cairo_move_to(cr, 14, 6);
            cairo_line_to(cr, 46, 6);
            cairo_line_to(cr, 48, 54);
            cairo_curve_to(cr, 38, 57, 22, 57, 12, 54);
            break;
        case Outline::Scutum:
            rounded_rect(cr, 13, 3, 34, 54, 5);
            break;
    }
    cairo_close_path(cr);
}

// The field in two colours, divided by the variant: a cross, a chevron, a pale, a bend, a
// saltire or quarters.
void device(const Art& a, Outline o, double r, Rgb field, Rgb charge, int kind) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    outline_path(cr, o, r);
    fill_radial2(cr, 22, 18, 2, 30, 30, 36,
                 {{0, shade(field, 0.35)}, {0.6, field}, {1, shade(field, -0.5)}});
    cairo_clip(cr);
    cairo_new_path(cr);
    switch (kind) {
        case 0:
            cairo_rectangle(cr, 27, 0, 6, 60);
            cairo_rectangle(cr, 0, 22, 60, 6);
            break;
        case 1:
            poly(cr, {0, 42, 30, 20, 60, 42, 60, 52, 30, 30, 0, 52});
            break;
        case 2:
            cairo_rectangle(cr, 23, 0, 14, 60);
            break;
        case 3:
            poly(cr, {0, 6, 8, 0, 60, 52, 52, 60});
            break;
        case 4:
            poly(cr, {0, 6, 6, 0, 60, 54, 54, 60});
            poly(cr, {54, 0, 60, 6, 6, 60, 0, 54});
            break;
        default:
            cairo_rectangle(cr, 30, 0, 30, 30);
            cairo_rectangle(cr, 0, 30, 30, 30);
            break;
    }
    fill_flat(cr, charge);
    cairo_new_path(cr);
    cairo_restore(cr);
}

// The rim in metal, thicker and gilded at the higher grades.
void rim(const Art& a, Outline o, double r) {
    cairo_t* cr = a.cr;
    const Metal& m = a.grade >= 3 ? a.k.trim : a.k.metal;
    outline_path(cr, o, r);
    set(cr, m.line);
    cairo_set_line_width(cr, 3.6 + a.grade * 0.3);
    cairo_stroke_preserve(cr);
    set(cr, m.mid);
    cairo_set_line_width(cr, 2.2 + a.grade * 0.3);
    cairo_stroke_preserve(cr);
    set(cr, m.hi);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void boss(const Art& a, double cx, double cy, double r) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_radial2(cr, cx - r * 0.4, cy - r * 0.4, 0.5, cx, cy, r,
                 {{0, a.k.metal.hi}, {0.5, a.k.metal.mid}, {1, a.k.metal.lo}});
    stroke(cr, a.k.metal.line, 0.9);
    cairo_new_path(cr);
    if (a.grade >= 3) gem(cr, cx, cy, r * 0.45, a.k.gem);
}

// Studs round the rim of a round shield, more of them by the grade.
void studs(const Art& a, double r, int count) {
    for (int i = 0; i < count; ++i) {
        double t = i * 2 * M_PI / count;
        rivet(a.cr, 30 + r * std::cos(t), 30 + r * std::sin(t), 1.2, a.k.trim);
    }
}

// The colours of a shield's field: the set's, the element's, or a pair picked by the variant.
void colours(const Art& a, int digit, Rgb& field, Rgb& charge) {
    static constexpr Rgb kFields[] = {hex(0xA01E22), hex(0x1E46A0), hex(0x2E6A2A), hex(0x1A1A1A),
                                      hex(0xE8E0C8)};
    field = a.set >= 0 ? a.k.cloth : kFields[digit % 5];
    if (a.k.theme != Theme::None && a.set < 0) field = shade(theme_colour(a.k.theme), -0.3);
    charge = digit % 5 == 4 ? hex(0xA01E22) : a.k.trim.mid;
}

void heraldic(const Art& a, Outline o, double r) {
    Digits d{a.variant};
    const int kind = d.take(6);
    Rgb field, charge;
    colours(a, d.take(5), field, charge);
    device(a, o, r, field, charge, kind);
    rim(a, o, r);
    if (a.grade >= 2) boss(a, 30, o == Outline::Heater ? 24 : 28, 3 + a.grade * 0.5);
    element_marks(a.cr, a.k.theme, 30, 14, 44, 10, a.grade);
}

}  // namespace

void wooden_shield(const Art& a) {
    cairo_t* cr = a.cr;
    // Planks side by side inside an iron band, a boss in the middle.
    cairo_save(cr);
    outline_path(cr, Outline::Round, 26);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, 4 + i * 9, 0, 9, 60);
        matte_shape(cr, shade(a.k.wood, (i % 2) * 0.12), 4 + i * 9, 0, 13 + i * 9, 0, 0.7);
    }
    cairo_restore(cr);
    rim(a, Outline::Round, 26);
    boss(a, 30, 30, 5);
}

void round_shield(const Art& a) {
    Digits d{a.variant};
    Rgb field, charge;
    colours(a, d.take(5), field, charge);
    device(a, Outline::Round, 26, field, charge, 2 + d.take(3));
    rim(a, Outline::Round, 26);
    boss(a, 30, 30, 6 + a.grade * 0.4);
    studs(a, 22, 6 + a.grade * 2);
}

void buckler(const Art& a) {
    Rgb field, charge;
    colours(a, a.variant, field, charge);
    cairo_t* cr = a.cr;
    // A small fist shield, all metal, with a spiked boss.
    cairo_new_path(cr);
    cairo_arc(cr, 30, 30, 18, 0, 2 * M_PI);
    metal_shape(cr, a.k.metal, 12, 12, 48, 48, 1);
    rim(a, Outline::Round, 18);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        double t = i * M_PI / 4;
        poly(cr, {30 + 6 * std::cos(t - 0.3), 30 + 6 * std::sin(t - 0.3), 30 + 12 * std::cos(t),
                  30 + 12 * std::sin(t), 30 + 6 * std::cos(t + 0.3), 30 + 6 * std::sin(t + 0.3)});
    }
    fill_flat(cr, charge);
    cairo_new_path(cr);
    boss(a, 30, 30, 6);
}

void kite_shield(const Art& a) {
    heraldic(a, Outline::Kite, 0);
}

void heater_shield(const Art& a) {
    heraldic(a, Outline::Heater, 0);
}

void pavise(const Art& a) {
    cairo_t* cr = a.cr;
    heraldic(a, Outline::Pavise, 0);
    // The ridge down the middle of a standing shield.
    cairo_move_to(cr, 30, 7);
    cairo_line_to(cr, 30, 55);
    set(cr, {1, 1, 1}, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void scutum(const Art& a) {
    cairo_t* cr = a.cr;
    Rgb field, charge;
    colours(a, a.variant, field, charge);
    device(a, Outline::Scutum, 0, field, field, 2);
    // Wings of gold spread from the boss, bands above and below.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 30);
        cairo_curve_to(cr, 30 + s * 8, 22, 30 + s * 14, 20, 30 + s * 15, 14);
        cairo_curve_to(cr, 30 + s * 12, 26, 30 + s * 10, 30, 30, 34);
        fill_flat(cr, a.k.trim.mid);
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, 14, 7, 32, 2.5);
    cairo_rectangle(cr, 14, 51, 32, 2.5);
    fill_flat(cr, a.k.trim.mid);
    cairo_new_path(cr);
    rim(a, Outline::Scutum, 0);
    boss(a, 30, 30, 6);
}

void aegis(const Art& a) {
    cairo_t* cr = a.cr;
    // A round shield of gold with a sun in rays round its boss.
    cairo_new_path(cr);
    cairo_arc(cr, 30, 30, 26, 0, 2 * M_PI);
    metal_shape(cr, a.k.trim, 4, 4, 56, 56, 1);
    cairo_new_path(cr);
    star(cr, 30, 30, 21, 11, 16);
    metal_shape(cr, a.k.metal, 9, 9, 51, 51, 0.7);
    rim(a, Outline::Round, 26);
    boss(a, 30, 30, 8);
    studs(a, 23, 12);
}

}  // namespace picgen::art
