// Knives, daggers and swords, drawn along the diagonal with the tip to the upper right. The
// kinds differ in length and outline: a knife is short with one edge and no guard, a dagger
// double-edged with a small guard, a stiletto a thin spike, a sword long and straight, a saber
// curved with a knuckle guard. The grade (by level) makes guards, pommels and blades richer:
// a plain bar and a disc first, then curled quillons, a fuller, gems and engraved runes.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

// A blade's outline from its base (y > tip) to its tip, as points of its two edges. The centre
// bends by `bend` pixels at the tip; `left` and `right` give the half width at t in [0, 1]
// along the blade (0 at the base).
struct Outline {
    double base, tip, bend;
    double (*left)(double t, double hw);
    double (*right)(double t, double hw);
    double hw;
};

void outline_path(cairo_t* cr, const Outline& o) {
    const int n = 16;
    const double len = o.base - o.tip;
    auto centre = [&](double t) { return o.bend * t * t; };
    cairo_new_path(cr);
    for (int i = 0; i <= n; ++i) {
        double t = double(i) / n;
        cairo_line_to(cr, centre(t) - o.left(t, o.hw), o.base - t * len);
    }
    for (int i = n; i >= 0; --i) {
        double t = double(i) / n;
        cairo_line_to(cr, centre(t) + o.right(t, o.hw), o.base - t * len);
    }
    cairo_close_path(cr);
}

// Straight taper to a point over the last fifth.
double taper(double t, double hw) {
    return t < 0.8 ? hw * (1 - 0.12 * t) : hw * 0.9 * (1 - t) / 0.2;
}
double leaf(double t, double hw) {
    return hw * std::sin(std::min(1.0, t * 1.05) * M_PI) * (0.55 + 0.7 * t) * 0.95 + 0.4 * (1 - t);
}
double spine(double t, double hw) {
    return t < 0.9 ? hw * 0.28 : hw * 0.28 * (1 - t) / 0.1;
}
// The edge of a single-edged blade: full to two thirds, then rising to the point at the spine.
double belly(double t, double hw) {
    return t < 0.62 ? hw * (1 + 0.15 * t) : hw * 1.09 * std::sqrt(std::max(0.0, (1 - t) / 0.38));
}
double spike(double t, double hw) {
    return hw * (1 - t);
}
// Broad at the base and narrowing steadily: a cut-and-thrust blade.
double wedge(double t, double hw) {
    return t < 0.9 ? hw * (1.25 - 0.55 * t) : hw * 0.755 * (1 - t) / 0.1;
}
// Parallel edges to a short rounded point.
double parallel(double t, double hw) {
    return t < 0.9 ? hw : hw * std::sqrt(std::max(0.0, (1 - t) / 0.1));
}
double widening(double t, double hw) {
    return t < 0.85 ? hw * (0.8 + 0.7 * t) : hw * 1.4 * (1 - t) / 0.15;
}
double wavy(double t, double hw) {
    return taper(t, hw) * (1 + (t < 0.75 ? 0.22 * std::sin(t * 26) : 0));
}

// Steel across the blade, lit from the left, with a bright edge line.
void steel_fill(cairo_t* cr, const Metal& m, double hw) {
    fill_linear(cr, -hw * 1.3, 0, hw * 1.3, 0,
                {{0, m.lo},
                 {0.18, m.mid},
                 {0.42, m.hi},
                 {0.52, m.mid},
                 {0.8, shade(m.mid, -0.25)},
                 {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
}

// The groove of the fuller from y0 toward y1, on the centre line x.
void fuller(cairo_t* cr, const Metal& m, double x, double y0, double y1) {
    cairo_set_line_width(cr, 1.0);
    set(cr, shade(m.mid, -0.5), 0.9);
    cairo_move_to(cr, x - 0.5, y0);
    cairo_line_to(cr, x - 0.5, y1);
    cairo_stroke(cr);
    set(cr, {1, 1, 1}, 0.75);
    cairo_move_to(cr, x + 0.6, y0);
    cairo_line_to(cr, x + 0.6, y1);
    cairo_stroke(cr);
}

// An element's weapon shows it beside its edges: flames, frost or sparks; the higher its grade,
// the more of them.
void blade_aura(const Art& a, double x, double y0, double y1) {
    element_marks(a.cr, a.k.theme, x, y0 - 4, y1 + 4, 4.2, 2 + a.grade);
}

// The inlay along the fuller of an element's blade.
void inlay(const Art& a, double x, double y0, double y1) {
    if (a.k.theme == Theme::None || a.grade < 1) return;
    cairo_t* cr = a.cr;
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
    set(cr, shade(theme_colour(a.k.theme), 0.2), 0.95);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// A crossguard at y, `half` wide each way, in one of five shapes.
void crossguard(const Art& a, double y, double half, int style) {
    cairo_t* cr = a.cr;
    const Metal& t = a.k.trim;
    cairo_new_path(cr);
    switch (style) {
        case 0:  // a plain bar
            rounded_rect(cr, -half, y - 1.6, 2 * half, 3.2, 1.2);
            break;
        case 1:  // a bar with knobs
            rounded_rect(cr, -half, y - 1.4, 2 * half, 2.8, 1);
            cairo_new_sub_path(cr);
            cairo_arc(cr, -half, y, 2, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, half, y, 2, 0, 2 * M_PI);
            break;
        case 2:  // quillons bent toward the blade
            cairo_move_to(cr, -half, y - 4);
            cairo_curve_to(cr, -half * 0.6, y + 1, -half * 0.3, y - 2, 0, y - 2);
            cairo_curve_to(cr, half * 0.3, y - 2, half * 0.6, y + 1, half, y - 4);
            cairo_line_to(cr, half + 1, y - 2);
            cairo_curve_to(cr, half * 0.6, y + 4, half * 0.3, y + 2, 0, y + 2);
            cairo_curve_to(cr, -half * 0.3, y + 2, -half * 0.6, y + 4, -half - 1, y - 2);
            cairo_close_path(cr);
            break;
        case 3:  // broad wings
            poly(cr, {-half, y - 3, -3, y - 1.5, 0, y - 3.5, 3, y - 1.5, half, y - 3, half * 0.7,
                      y + 2.5, 0, y + 2, -half * 0.7, y + 2.5});
            break;
        default:  // curled wings with a centre plate
            poly(cr, {-half,      y - 5,   -half * 0.5, y - 1.5,    -3,          y - 3.5, 0,
                      y - 5.5,    3,       y - 3.5,     half * 0.5, y - 1.5,     half,    y - 5,
                      half * 0.8, y + 2.5, 0,           y + 3.5,    -half * 0.8, y + 2.5});
            break;
    }
    fill_linear(cr, 0, y - 4, 0, y + 4, {{0, t.hi}, {0.5, t.mid}, {1, t.lo}});
    stroke(cr, t.line, 0.8);
    cairo_new_path(cr);
    if (a.grade >= 3) gem(cr, 0, y, 2.2, a.k.gem);
}

// A pommel at y of radius r: a disc, a ball, a faceted nut, a gem in a ring or a crown.
void pommel(const Art& a, double y, double r, int style) {
    cairo_t* cr = a.cr;
    const Metal& t = a.k.trim;
    cairo_new_path(cr);
    if (style == 0) {
        rounded_rect(cr, -r * 1.1, y - r * 0.6, r * 2.2, r * 1.2, r * 0.4);
    } else if (style == 2) {
        poly(cr, {-r, y, -r * 0.5, y - r, r * 0.5, y - r, r, y, r * 0.5, y + r, -r * 0.5, y + r});
    } else if (style == 4) {
        poly(cr, {-r, y + r * 0.7, -r * 1.1, y - r * 0.8, -r * 0.4, y - r * 0.2, 0, y - r * 1.2,
                  r * 0.4, y - r * 0.2, r * 1.1, y - r * 0.8, r, y + r * 0.7});
    } else {
        cairo_arc(cr, 0, y, r, 0, 2 * M_PI);
    }
    fill_radial2(cr, -r * 0.4, y - r * 0.4, 0, 0, y, r * 1.2,
                 {{0, t.hi}, {0.55, t.mid}, {1, t.lo}});
    stroke(cr, t.line, 0.8);
    cairo_new_path(cr);
    if (style >= 3) gem(cr, 0, y, r * 0.55, a.k.gem);
}

// The hilt of a straight blade: guard at guard_y, then the grip and the pommel below it.
struct Hilt {
    double guard_half, grip_len, grip_hw, pommel_r;
    int guard_style, pommel_style;
    Rgb wrap;
};

void hilt(const Art& a, double guard_y, const Hilt& h) {
    grip(a.cr, h.wrap, guard_y + 1.5, guard_y + 1.5 + h.grip_len, h.grip_hw);
    crossguard(a, guard_y, h.guard_half, h.guard_style);
    pommel(a, guard_y + 1.5 + h.grip_len + h.pommel_r - 0.5, h.pommel_r, h.pommel_style);
}

// Guard and pommel shapes grow with the grade; the variant shifts them among their neighbours.
int guard_for(const Art& a, int digit) {
    return std::clamp(a.grade + (digit == 1 ? 1 : digit == 2 ? -1 : 0), 0, 4);
}

// A straight double-edged blade with its hilt; the workhorse of the sword kinds.
struct Straight {
    double blade_len, hw, guard_half, grip_len;
    double (*profile)(double, double);
};

void straight_sword(const Art& a, const Straight& s) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int guard = guard_for(a, d.take(3));
    const Rgb wrap = wrap_colour(a.k, d.take(3));
    const int pom = std::clamp(a.grade + d.take(2), 0, 4);
    static double (*const kProfiles[])(double, double) = {nullptr, wedge, parallel, leaf};
    const int shape = d.take(4);
    double (*profile)(double, double) = shape == 0 ? s.profile : kProfiles[shape];
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double half = std::hypot(a.w, a.h) / 2 - 4;
    const double pr = 2.8 + a.grade * 0.25;
    const double guard_y = -half + s.blade_len;
    Outline o{guard_y - 1, -half, 0, profile, profile, s.hw + a.level * 0.03};
    outline_path(cr, o);
    steel_fill(cr, a.k.metal, o.hw);
    blade_aura(a, 0, guard_y - 2, -half + 4);
    if (a.grade >= 1) fuller(cr, a.k.metal, 0, guard_y - 2, guard_y - s.blade_len * 0.7);
    inlay(a, 0, guard_y - 3, guard_y - s.blade_len * 0.65);
    if (a.grade >= 3) runes(cr, -1, 1, guard_y - s.blade_len * 0.35, a.k.gem, 1);
    hilt(a, guard_y, {s.guard_half + a.grade * 0.6, s.grip_len, 1.9, pr, guard, pom, wrap});
    cairo_restore(cr);
}

// A single-edged or curved blade with its hilt and, for sabers, a knuckle guard.
struct Curved {
    double blade_len, hw, bend;
    double (*edge)(double, double);
    double (*back)(double, double);
    double guard_half, grip_len;
    bool knuckle_guard;
};

void knuckle_guard(const Art& a, double guard_y, double grip_len) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, -5, guard_y);
    cairo_curve_to(cr, -9, guard_y + grip_len * 0.3, -8, guard_y + grip_len, -1,
                   guard_y + grip_len + 3);
    set(cr, a.k.trim.line);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    set(cr, a.k.trim.mid);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void curved_sword(const Art& a, const Curved& c) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int guard = guard_for(a, d.take(3));
    const Rgb wrap = wrap_colour(a.k, d.take(3));
    const double bend = c.bend * (1 + 0.2 * d.take(2));
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double half = std::hypot(a.w, a.h) / 2 - 4;
    const double guard_y = -half + c.blade_len;
    Outline o{guard_y - 1, -half + 1, bend, c.edge, c.back, c.hw + a.level * 0.03};
    outline_path(cr, o);
    steel_fill(cr, a.k.metal, o.hw);
    blade_aura(a, bend * 0.4, guard_y - 2, -half + 6);
    if (a.grade >= 2) runes(cr, -0.5, 1.5, guard_y - c.blade_len * 0.3, a.k.gem, 1);
    if (c.knuckle_guard) knuckle_guard(a, guard_y, c.grip_len);
    hilt(a, guard_y,
         {c.guard_half + a.grade * 0.5, c.grip_len, 1.8, 2.6, guard, std::min(4, a.grade), wrap});
    cairo_restore(cr);
}

// A knife's handle: no guard, a metal bolster, scales pinned with rivets and a flat butt.
void knife_handle(const Art& a, double y0, double len, int material) {
    cairo_t* cr = a.cr;
    static constexpr Rgb kHandles[] = {hex(0x8A5A2A), hex(0xE8DCC0), hex(0x3A2A20)};
    Rgb c = material == 0 ? a.k.wood : kHandles[material];
    cairo_new_path(cr);
    poly(cr, {-2.6, y0, 2.6, y0, 3.2, y0 + len * 0.7, 2.8, y0 + len, -2.8, y0 + len, -3.0,
              y0 + len * 0.7});
    matte_shape(cr, c, -3, y0, 3, y0 + len, 0.8);
    cairo_new_path(cr);
    rounded_rect(cr, -3, y0 - 2.5, 6, 3, 1);
    metal_shape(cr, a.k.metal, -3, y0, 3, y0, 0.7);
    for (int i = 0; i < 2 + (a.grade >= 2); ++i)
        rivet(cr, 0, y0 + 3.5 + i * (len - 6) / (1.0 + (a.grade >= 2)), 0.9, a.k.trim);
}

// A bar of iron for the makeshift blades.
constexpr Metal kIron = {hex(0xC8C8C0), hex(0x6E706C), hex(0x34363A), hex(0x1A1C1E)};

// A handle of rag wound round the bare bar.
void rag_handle(const Art& a, double y0, double len) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    rounded_rect(cr, -2.6, y0, 5.2, len, 1.5);
    matte_shape(cr, hex(0x8A7A5A), -2.6, y0, 2.6, y0 + len, 0.8);
    set(cr, hex(0x4A3E2A), 0.9);
    cairo_set_line_width(cr, 0.8);
    for (double y = y0 + 1.5; y < y0 + len - 1; y += 2.2) {
        cairo_move_to(cr, -2.6, y);
        cairo_line_to(cr, 2.6, y + 1.2);
    }
    cairo_stroke(cr);
}

// The edge of a clip-point knife: a straight edge, the back cut away toward the point.
double clip_back(double t, double hw) {
    return t < 0.6 ? hw * 0.3 : hw * 0.3 - (t - 0.6) * hw * 1.6;
}
double straight_edge(double t, double hw) {
    return t < 0.75 ? hw : hw * (1 - t) / 0.25;
}

}  // namespace

void knife(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    // A "заточка" is a sharpened bar of iron; a fang bends like a tooth; the rest are knives
    // with a bellied, a straight or a clipped blade.
    const bool shiv = has_word(a.it, "заточк"), fang = has_word(a.it, "клык");
    const int profile = d.take(3);
    const int material = d.take(3);
    static double (*const kEdges[])(double, double) = {belly, straight_edge, belly};
    static double (*const kBacks[])(double, double) = {spine, spine, clip_back};
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double len = (shiv ? 26 : 20) + a.grade * 1.5, base = 8;
    Outline o{base,
              base - len,
              fang ? 6.0 : 0.0,
              shiv ? spike : kEdges[profile],
              shiv ? spike : kBacks[profile],
              shiv ? 2.2 : 3.8 + a.grade * 0.3};
    outline_path(cr, o);
    steel_fill(cr, shiv ? kIron : a.k.metal, o.hw);
    blade_aura(a, 1, base, base - len);
    if (!shiv) {
        // The back stays dark and straight; the edge catches the light.
        cairo_move_to(cr, 0.9, base - 1);
        cairo_line_to(cr, 0.9, base - len * 0.6);
        set(cr, shade(a.k.metal.lo, -0.2), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    if (a.grade >= 3) runes(cr, -2.5, -0.5, base - len * 0.4, a.k.gem, 1);
    if (shiv)
        rag_handle(a, base, 16);
    else
        knife_handle(a, base + 2.5, 15 + a.grade * 0.5, material);
    cairo_restore(cr);
}

void dagger(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    static double (*const kProfiles[])(double, double) = {taper, leaf, spike};
    const int profile = d.take(3);
    const int guard = guard_for(a, d.take(3));
    const Rgb wrap = wrap_colour(a.k, d.take(2));
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double len = 28 + a.grade * 1.5, guard_y = 10;
    Outline o{guard_y - 1,        guard_y - len,      0,
              kProfiles[profile], kProfiles[profile], 3.2 + a.grade * 0.25};
    outline_path(cr, o);
    steel_fill(cr, a.k.metal, o.hw);
    blade_aura(a, 0, guard_y, guard_y - len);
    // The ridge down the middle of a double edge.
    cairo_move_to(cr, 0, guard_y - 2);
    cairo_line_to(cr, 0, guard_y - len + 3);
    set(cr, a.k.metal.hi, 0.9);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    if (a.grade >= 3) runes(cr, -2, 0, guard_y - len * 0.45, a.k.gem, 1);
    hilt(a, guard_y, {5.5 + a.grade * 0.5, 10, 1.8, 2.6, guard, std::min(4, a.grade), wrap});
    cairo_restore(cr);
}

void stiletto(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int guard = d.take(2);
    const Rgb wrap = wrap_colour(a.k, d.take(3));
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double len = 34 + a.grade, guard_y = 12;
    Outline o{guard_y - 1, guard_y - len, 0, spike, spike, 1.8 + a.grade * 0.1};
    outline_path(cr, o);
    steel_fill(cr, a.k.metal, 2.2);
    blade_aura(a, 0, guard_y, guard_y - len);
    cairo_move_to(cr, 0, guard_y - 2);
    cairo_line_to(cr, 0, guard_y - len + 2);
    set(cr, a.k.metal.hi, 0.9);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    if (guard == 1) {
        // A ring guard for the finger.
        cairo_new_path(cr);
        cairo_arc(cr, 3.2, guard_y - 0.5, 2.4, 0, 2 * M_PI);
        set(cr, a.k.trim.line);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        set(cr, a.k.trim.mid);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    hilt(a, guard_y, {4.5 + a.grade * 0.4, 11, 1.6, 2.4, 1, std::min(4, a.grade + 1), wrap});
    cairo_restore(cr);
}

void kukri(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double base = 10, len = 30;
    // The blade bends forward from the handle and swells toward its point.
    Outline o{base, base - len, 7.0 + 2 * d.take(2), widening, spine, 3.4 + a.grade * 0.2};
    outline_path(cr, o);
    steel_fill(cr, a.k.metal, 4.5);
    // The notch at the base of the edge.
    cairo_new_path(cr);
    cairo_arc(cr, -2.6, base - 2.5, 1.2, 0, 2 * M_PI);
    fill_flat(cr, a.k.metal.line);
    cairo_new_path(cr);
    knife_handle(a, base + 2.5, 17, d.take(3));
    cairo_restore(cr);
}

void claw(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double base = 8, len = 26 + a.grade;
    // A hooked blade like a talon, curving hard to one side.
    Outline o{base, base - len, -(11.0 + 3 * d.take(2)), belly, spine, 3.8 + a.grade * 0.2};
    outline_path(cr, o);
    steel_fill(cr, a.k.metal, 4.5);
    blade_aura(a, -6, base, base - len);
    // A finger ring at the end of the handle.
    const Rgb wrap = wrap_colour(a.k, d.take(3));
    grip(cr, wrap, base + 1, base + 13, 2.2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, base + 17, 3.6, 0, 2 * M_PI);
    set(cr, a.k.trim.line);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    set(cr, a.k.trim.mid);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    if (a.grade >= 2) gem(cr, 0, base + 0.5, 1.8, a.k.gem);
    cairo_restore(cr);
}

void short_sword(const Art& a) {
    straight_sword(a, {44 + a.grade * 1.5, 4.4, 5.5, 11, leaf});
}

void sword(const Art& a) {
    // The training sword of the first level is wood: no edge to catch the light.
    if (a.level == 0 && has_word(a.it, "учебн")) {
        Art wooden = a;
        wooden.k.metal = {shade(a.k.wood, 0.5), a.k.wood, shade(a.k.wood, -0.4),
                          shade(a.k.wood, -0.7)};
        wooden.k.trim = wooden.k.metal;
        return straight_sword(wooden, {54, 3.2, 7, 11, taper});
    }
    straight_sword(a, {56.0 + a.grade, 3.0, 8, 11, taper});
}

void great_sword(const Art& a) {
    straight_sword(a, {56, 3.9, 12, 17, taper});
}

void flamberge(const Art& a) {
    straight_sword(a, {56, 3.6, 11, 16, wavy});
}

void saber(const Art& a) {
    curved_sword(a, {57, 3.2, 9, belly, spine, 6, 11, true});
}

void scimitar(const Art& a) {
    curved_sword(a, {54, 3.0, 13, widening, spine, 7, 11, false});
}

void katana(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    cairo_save(cr);
    along_diagonal(cr, a.w, a.h);
    const double half = std::hypot(a.w, a.h) / 2 - 3;
    const double guard_y = -half + 54;
    Outline o{guard_y - 1, -half + 1, 5.0 + d.take(2) * 2, taper, spine, 2.6};
    outline_path(cr, o);
    steel_fill(cr, a.k.metal, 3);
    // The temper line along the edge.
    cairo_move_to(cr, -1.6, guard_y - 3);
    cairo_curve_to(cr, -1.2, guard_y - 20, 0.5, guard_y - 38, 3.4, guard_y - 50);
    set(cr, {1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // A round or a square guard, then the long wrapped grip with its diamonds.
    cairo_new_path(cr);
    if (d.take(2))
        rounded_rect(cr, -5, guard_y - 1.5, 10, 3, 1);
    else
        ellipse(cr, 0, guard_y, 5.4, 1.8);
    metal_shape(cr, a.k.trim, 0, guard_y - 2, 0, guard_y + 2, 0.8);
    grip(cr, wrap_colour(a.k, d.take(3) + 1), guard_y + 1.5, guard_y + 19, 2);
    rounded_rect(cr, -2.2, guard_y + 18.5, 4.4, 2.4, 1);
    metal_shape(cr, a.k.trim, 0, guard_y + 18, 0, guard_y + 21, 0.6);
    cairo_restore(cr);
}

}  // namespace picgen::art
