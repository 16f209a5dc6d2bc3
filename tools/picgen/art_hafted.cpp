// Axes, maces, hammers, clubs and flails: a head on a haft, drawn along the diagonal with the
// head to the upper right. The head tells the kind (a bit, a ribbed ball, a spiked ball, a
// hammer block, a knobbed club); the grade makes it bigger and richer: bands and langets on the
// haft, a gem in the socket, engraved runes, the marks of an element.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

constexpr Metal kLead = {hex(0xC0C4CC), hex(0x70747E), hex(0x383C44), hex(0x1C1E22)};

// The haft of a hafted weapon from `top` to the end of the grip, with a shoe at the end and,
// from the second grade, metal langets below the head. Leaves the cairo state along the diagonal.
double haft(const Art& a, double top, double hw) {
    cairo_t* cr = a.cr;
    along_diagonal(cr, a.w, a.h);
    const double half = std::hypot(a.w, a.h) / 2 - 4;
    shaft(cr, a.k.wood, top, half, hw);
    grip(cr, wrap_colour(a.k, a.variant % 3), half - 14, half - 3, hw + 0.4);
    band(cr, a.k.trim, half - 1.5, hw + 0.6, 3);
    if (a.grade >= 2)
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_rectangle(cr, s > 0 ? hw - 0.6 : -hw - 0.6, top + 8, 1.2, 12 + a.grade * 2);
            metal_shape(cr, a.k.trim, -hw, 0, hw, 0, 0.4);
        }
    return half;
}

// The socket where head meets haft, with a gem from the third grade.
void socket(const Art& a, double y0, double y1, double hw) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    rounded_rect(cr, -hw, y0, 2 * hw, y1 - y0, 1.5);
    metal_shape(cr, a.k.trim, -hw, 0, hw, 0, 0.8);
    rivet(cr, 0, y0 + 2.5, 1.1, a.k.trim);
    rivet(cr, 0, y1 - 2.5, 1.1, a.k.trim);
    if (a.grade >= 3) gem(cr, 0, (y0 + y1) / 2, 1.9, a.k.gem);
}

// One axe bit on the +x side (`side` -1 mirrors it): `reach` how far it stands out, `drop` how
// far its lower horn hangs (a beard), `curve` how round the edge is.
void axe_bit(const Art& a, double top, double side, double reach, double drop, double curve) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    cairo_save(cr);
    cairo_scale(cr, side, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 1.5, top + 3);
    cairo_curve_to(cr, reach * 0.35, top + 2, reach * 0.55, top - 2, reach * 0.7, top - 5);
    cairo_curve_to(cr, reach * (1 + curve * 0.2), top + 4, reach * (1 + curve * 0.2),
                   top + 18 + drop, reach * 0.72, top + 24 + drop);
    cairo_curve_to(cr, reach * 0.55, top + 16 + drop * 0.5, reach * 0.3, top + 15, 1.5, top + 15);
    cairo_close_path(cr);
    fill_linear(cr, 0, top, reach, top + 20, {{0, m.hi}, {0.4, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
    // The honed edge.
    cairo_move_to(cr, reach * 0.72, top - 3.5);
    cairo_curve_to(cr, reach * (0.95 + curve * 0.2), top + 5, reach * (0.95 + curve * 0.2),
                   top + 17 + drop, reach * 0.74, top + 22 + drop);
    set(cr, {1, 1, 1}, 0.85);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    if (a.grade >= 3) runes(cr, reach * 0.3, reach * 0.7, top + 9, a.k.gem, 2);
    cairo_restore(cr);
}

// The back of a one-bitted head: a blunt poll or a spike.
void poll(const Art& a, double top, bool spike) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    if (spike)
        poly(cr, {-1.5, top + 4, -12, top + 8, -1.5, top + 11});
    else
        rounded_rect(cr, -6, top + 3, 5, 9, 1.2);
    metal_shape(cr, a.k.metal, -9, top, 0, top + 10, 0.8);
}

void axe_of(const Art& a, double reach, double drop, double curve, bool twin, bool spike) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    // Heads stay clear of the picture's edge: along the diagonal a point (x, y) shows while
    // |x| - y stays under about 41.
    const double top = -24;
    haft(a, top - 4, 2.2);
    axe_bit(a, top, 1, reach + a.grade * 0.6, drop, curve);
    if (twin)
        axe_bit(a, top, -1, reach + a.grade * 0.6, drop, curve);
    else
        poll(a, top, spike);
    socket(a, top + 1, top + 17, 3);
    element_marks(cr, a.k.theme, reach * 0.6, top - 2, top + 22, reach * 0.55, 2 + a.grade / 2);
    cairo_restore(cr);
}

// A round or spiked head at (0, cy) of radius r; `spikes` 0 for a ribbed ball.
void ball_head(const Art& a, double cy, double r, int spikes, double spike_len) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    if (spikes > 0) {
        cairo_new_path(cr);
        for (int i = 0; i < spikes; ++i) {
            double ang = i * 2 * M_PI / spikes + 0.2;
            cairo_move_to(cr, (r - 1) * std::cos(ang - 0.22), cy + (r - 1) * std::sin(ang - 0.22));
            cairo_line_to(cr, (r + spike_len) * std::cos(ang),
                          cy + (r + spike_len) * std::sin(ang));
            cairo_line_to(cr, (r - 1) * std::cos(ang + 0.22), cy + (r - 1) * std::sin(ang + 0.22));
            cairo_close_path(cr);
        }
        metal_shape(cr, m, -r, cy - r, r, cy + r, 0.6);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, cy, r, 0, 2 * M_PI);
    fill_radial2(cr, -r * 0.4, cy - r * 0.45, 0.5, 0, cy, r, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
    if (spikes == 0)
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, i * r * 0.5, cy - r * 0.9);
            cairo_curve_to(cr, i * r * 0.75, cy, i * r * 0.75, cy, i * r * 0.5, cy + r * 0.9);
            set(cr, m.line, 0.7);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    if (a.grade >= 3) gem(cr, 0, cy, r * 0.35, a.k.gem);
}

// A hammer head: a block at the top of the haft, striking face to +x; at the back (`back`) a
// straight beak, a second face, or a long curved beak; round faces for a drum (`round`).
void hammer_head(const Art& a, double top, double face, double height, int back, bool round) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    const double r = round ? height * 0.45 : 1.5;
    cairo_new_path(cr);
    rounded_rect(cr, -3, top, face + 3, height, r);
    metal_shape(cr, m, 0, top, 0, top + height, 0.9);
    rounded_rect(cr, face - 3, top - 1.5, 4, height + 3, round ? 2 : 1);
    metal_shape(cr, m, face - 3, 0, face + 1, 0, 0.8);
    if (back == 0) {
        poly(cr, {-3, top + 2, -15.0 - a.grade, top + height * 0.55, -3, top + height - 2});
    } else if (back == 1) {
        rounded_rect(cr, -face * 0.7, top + 1, face * 0.7, height - 2, r);
    } else {
        cairo_move_to(cr, -3, top + 1);
        cairo_curve_to(cr, -9, top + 1, -14, top + 5, -17.0 - a.grade, top + height + 4);
        cairo_curve_to(cr, -12, top + height * 0.8, -8, top + height - 2, -3, top + height - 1);
        cairo_close_path(cr);
    }
    metal_shape(cr, m, 0, top, 0, top + height, 0.8);
    if (a.grade >= 3) runes(cr, 1, face - 4, top + height / 2, a.k.gem, 2);
}

}  // namespace

void axe(const Art& a) {
    Digits d{a.variant};
    axe_of(a, 14 + d.take(2) * 1.5, 0, 0.4 + 0.3 * d.take(2), false, d.take(2) == 1);
}

void cleaver(const Art& a) {
    // A splitting axe: a heavy wedge with a straight edge and a broad poll.
    axe_of(a, 12, -2, 0, false, false);
}

void bearded_axe(const Art& a) {
    axe_of(a, 13, 9, 0.2, false, false);
}

void battle_axe(const Art& a) {
    Digits d{a.variant};
    // A great crescent; every second one is double-bitted, and all are so from the lordly grade.
    axe_of(a, 14.5, 4, 0.8, a.grade >= 4 || d.take(2) == 1, true);
}

void tomahawk(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    const double top = -26;
    haft(a, top - 2, 1.8);
    axe_bit(a, top, 1, 11, -3, 0.1);
    poll(a, top, true);
    socket(a, top + 2, top + 14, 2.4);
    // Feathers and beads tied below the head.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        ellipse(cr, -4 - i * 1.5, top + 22 + i * 4, 1.4, 3.5);
        fill_flat(cr, i % 2 ? hex(0xE8E0D0) : hex(0xB03020));
        stroke(cr, hex(0x3A2A1A), 0.5);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Knobs studding a ball head at (0, cy).
void knobs(const Art& a, double cy, double r, int count) {
    for (int i = 0; i < count; ++i) {
        double t = i * 2 * M_PI / count + 0.4;
        rivet(a.cr, r * 0.8 * std::cos(t), cy + r * 0.8 * std::sin(t), 1.4, a.k.metal);
    }
}

// A spike standing on top of a head whose top is at y.
void top_spike(const Art& a, double y, double len) {
    cairo_new_path(a.cr);
    poly(a.cr, {-2.4, y + 1, 0, y - len, 2.4, y + 1});
    metal_shape(a.cr, a.k.metal, -2.4, y - len, 2.4, y, 0.6);
}

void mace(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int style = d.take(3), spike = d.take(2);
    cairo_save(cr);
    const double r = 6.5 + a.grade * 0.5 + (style == 1) * 1.2, cy = -23;
    haft(a, cy, 2.1);
    if (spike) top_spike(a, cy - r, 5);
    ball_head(a, cy, r, 0, 0);
    if (style == 2) knobs(a, cy, r, 7);
    band(cr, a.k.trim, cy + 1 + r, 3, 3);
    element_marks(cr, a.k.theme, 0, cy - 7, cy + 7, r + 1, 2 + a.grade / 2);
    cairo_restore(cr);
}

void flanged_mace(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    Digits d{a.variant};
    const bool knob = d.take(2), collar = d.take(2);
    const double top = -31, hh = 16 + a.grade;
    haft(a, top + 6, 2.1);
    if (collar) band(cr, a.k.trim, top + hh + 5, 2.8, 2);
    // Six flanges seen from the side: three show, the middle one face on.
    for (int i : {-1, 1, 0}) {
        cairo_new_path(cr);
        const double x = i * 4.5, wdt = i == 0 ? 3.5 : 5 + a.grade * 0.4;
        poly(cr, {x - 1.5, top + hh, x - 1.5, top + 2, x + i * wdt, top + hh * 0.3,
                  x + i * wdt + (i == 0 ? 3 : 0), top + hh * 0.75});
        metal_shape(cr, a.k.metal, x - wdt, top, x + wdt, top + hh, 0.8);
    }
    band(cr, a.k.trim, top + hh + 1, 3.2, 3);
    cairo_new_path(cr);
    cairo_arc(cr, 0, top + 1, knob ? 3.2 : 2.2, 0, 2 * M_PI);
    metal_shape(cr, a.k.trim, -2, top - 1, 2, top + 3, 0.6);
    if (a.grade >= 3) gem(cr, 0, top + hh * 0.55, 1.8, a.k.gem);
    cairo_restore(cr);
}

void morning_star(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    Digits d{a.variant};
    const int spikes = d.take(3), spike = d.take(2);
    const double r = 6 + a.grade * 0.4, cy = -19;
    haft(a, cy, 2.1);
    if (spike) top_spike(a, cy - r - 2, 5);
    ball_head(a, cy, r, 6 + spikes * 2 + a.grade, 3 + a.grade * 0.3 + (spikes == 0));
    band(cr, a.k.trim, cy + 1 + r, 3, 3);
    cairo_restore(cr);
}

void scepter(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    const double cy = -24;
    haft(a, cy, 1.9);
    // A gilded orb in a crown of points, a gem on top.
    ball_head(a, cy, 6, 0, 0);
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i)
        poly(cr,
             {i * 2.6 - 1.4, cy - 4, i * 2.6, cy - 10 - (i == 0 ? 3 : 0), i * 2.6 + 1.4, cy - 4});
    metal_shape(cr, a.k.trim, -6, cy - 12, 6, cy - 4, 0.6);
    gem(cr, 0, cy - 12, 2, a.k.gem);
    band(cr, a.k.trim, cy + 7, 3.4, 3.5);
    band(cr, a.k.trim, cy + 12, 2.8, 2);
    cairo_restore(cr);
}

void war_hammer(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int style = d.take(4);
    const bool spike = d.take(2), tall = d.take(2), ringed = d.take(2);
    cairo_save(cr);
    const double top = -24, height = 10 + a.grade * 0.5 + tall * 3;
    haft(a, top + 2, 2.2);
    // The collar where the haft enters the head, then the head, a spike over it.
    socket(a, top + height - 1, top + height + 7, 3);
    if (spike) top_spike(a, top + 1, 10);
    hammer_head(a, top, 11.5 + a.grade * 0.5, height, style == 3 ? 1 : style, style == 3);
    if (ringed) band(cr, a.k.trim, top + height / 2, 4, height + 1);
    element_marks(cr, a.k.theme, 6, top - 2, top + 16, 10, 2 + a.grade / 2);
    cairo_restore(cr);
}

void great_hammer(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    const double top = -24;
    haft(a, top - 3, 2.5);
    hammer_head(a, top, 12.5, 14 + a.grade * 0.5, 1, a.variant % 2 == 1);
    socket(a, top - 3, top + 19, 3.6);
    cairo_restore(cr);
}

void club(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double half = 34;
    const double head = 7.5 + a.grade * 0.4;
    cairo_new_path(cr);
    cairo_move_to(cr, -2.4, half);
    cairo_curve_to(cr, -2.6, half * 0.2, -head - 1, -half * 0.3, -head, -half + 7);
    cairo_curve_to(cr, -head + 1, -half - 1.5, head - 1, -half - 1.5, head, -half + 7);
    cairo_curve_to(cr, head + 1, -half * 0.3, 2.6, half * 0.2, 2.4, half);
    cairo_close_path(cr);
    matte_shape(cr, a.k.wood, -head, 0, head, 0, 0.9);
    // Knots of the wood, then iron: bands, studs or nails, by the variant and the grade.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        ellipse(cr, (i - 1) * 3.5, -half + 9 + i * 7, 1.4, 1);
        fill_flat(cr, shade(a.k.wood, -0.5));
    }
    const int iron = std::min(2, d.take(3) + (a.grade >= 2));
    for (int i = 0; i < (iron == 0 ? 0 : 2 + a.grade); ++i) {
        double y = -half + 5 + i * 4.5;
        if (iron == 1) {
            band(cr, a.k.metal, y, head - 1.5, 2.2);
        } else {
            cairo_new_path(cr);
            for (double s : {-1.0, 1.0})
                poly(cr, {s * (head - 1.5), y - 1, s * (head + 3), y, s * (head - 1.5), y + 1});
            metal_shape(cr, a.k.metal, -head, y - 1, head, y + 1, 0.4);
        }
    }
    grip(cr, wrap_colour(a.k, d.take(2)), half - 12, half - 1, 2.6);
    cairo_restore(cr);
}

void cudgel(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const bool weighted = has_word(a.it, "свинчатк");
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    // A short baton with a wrist strap; a weighted one ends in a lead knob.
    const double top = -26, end = 22;
    const int knob = d.take(3);
    cairo_new_path(cr);
    rounded_rect(cr, -3.6, top, 7.2, end - top, 3.4);
    matte_shape(cr, d.take(2) ? hex(0x2A2420) : a.k.wood, -3.6, 0, 3.6, 0, 0.9);
    // A head of lead or iron: a ball, a cap or a ringed cap.
    if (weighted || a.grade >= 2 || knob > 0) {
        cairo_new_path(cr);
        if (knob == 1)
            rounded_rect(cr, -4.8, top - 2, 9.6, 9, 2);
        else
            cairo_arc(cr, 0, top + 2, 5.2, 0, 2 * M_PI);
        metal_shape(cr, weighted ? kLead : a.k.metal, -5, top - 3, 5, top + 7, 0.8);
        if (knob == 2) band(cr, a.k.trim, top + 8, 4.2, 2);
    }
    for (int i = 0; i < 1 + a.grade; ++i) band(cr, a.k.trim, top + 9 + i * 5, 3.8, 1.8);
    // Studs driven in along it from the fitted grade.
    for (int i = 0; i < (a.grade >= 1 ? 3 : 0); ++i)
        for (double s : {-1.0, 1.0}) rivet(cr, s * 3.6, top + 11 + i * 5 + 2.5, 1, a.k.metal);
    grip(cr, wrap_colour(a.k, d.take(3)), end - 12, end, 3);
    cairo_new_path(cr);
    ellipse(cr, 0, end + 5, 2.6, 4.2);
    set(cr, shade(a.k.leather, -0.4));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void flail(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const bool iron = d.take(2) || a.grade >= 3;
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    // The long handle, a short chain at its end, and the striking bar swung out beside it.
    shaft(cr, a.k.wood, -7, 37, 2.2);
    grip(cr, wrap_colour(a.k, d.take(3)), 24, 35, 2.6);
    band(cr, a.k.trim, -6, 2.8, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        ellipse(cr, 0.6 + i * 1.1, -9.5 - i * 1.3, 1.3, 1.8);
        stroke(cr, a.k.metal.line, 1.5);
        stroke(cr, a.k.metal.hi, 0.6);
    }
    cairo_translate(cr, 2, -11);
    cairo_rotate(cr, 1.0);
    const double len = 16 + a.grade * 0.5;
    cairo_new_path(cr);
    rounded_rect(cr, -2.9, -len, 5.8, len, 2.2);
    if (iron)
        metal_shape(cr, a.k.metal, -2.9, 0, 2.9, 0, 0.8);
    else
        matte_shape(cr, a.k.wood, -2.9, 0, 2.9, 0, 0.8);
    band(cr, a.k.metal, -1.5, 3.2, 2.6);
    // Spikes along the bar from the fitted grade.
    for (int i = 0; i < (a.grade >= 1 ? 2 + a.grade : 0); ++i) {
        double y = -4 - i * (len - 6) / std::max(1, 1 + a.grade);
        cairo_new_path(cr);
        for (double side : {-1.0, 1.0})
            poly(cr, {side * 2.6, y - 1, side * 5.5, y, side * 2.6, y + 1});
        metal_shape(cr, a.k.metal, -5, y - 1, 5, y + 1, 0.4);
    }
    cairo_restore(cr);
}

void chain_flail(const Art& a) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double half = std::hypot(a.w, a.h) / 2 - 6;
    cairo_translate(cr, -6, 4);
    shaft(cr, a.k.wood, 2, half - 4, 2.4);
    grip(cr, wrap_colour(a.k, a.variant % 3), half - 16, half - 4, 2.8);
    band(cr, a.k.trim, 2.5, 3, 3);
    double x = 0, y = 0;
    for (int i = 0; i < 6; ++i) {
        double nx = 1.2 + i * 1.4, ny = -3 - i * 3.4;
        cairo_new_path(cr);
        ellipse(cr, (x + nx) / 2, (y + ny) / 2, 1.4, 2.4);
        stroke(cr, a.k.metal.line, 1.6);
        stroke(cr, a.k.metal.hi, 0.7);
        x = nx, y = ny;
    }
    // A weight on the chain: spiked for a morning star and from the fitted grade, plain
    // otherwise; the variant sets its size and the number of its spikes.
    Digits d{a.variant};
    const bool spiked = has_word(a.it, "моргенштерн") || a.grade >= 1;
    const int size = d.take(3);
    cairo_translate(cr, x + 3, y - 6);
    ball_head(a, 0, 5 + size + a.grade * 0.3, spiked ? 6 + d.take(3) * 2 + a.grade : 0, 3.5);
    cairo_restore(cr);
}

}  // namespace picgen::art
