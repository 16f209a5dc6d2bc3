// The spells: which spell an item carries, its colour and its emblem, and the 40 x 25 plaques
// of the spell slots. Scrolls, staffs and the spell pictures of the fixed table all use them.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "art.h"

namespace picgen {

namespace {

// Latin words are parts of shortnames and match anywhere ("fireball35"); Russian stems of the
// name match at the start of a word.
bool mentions(const ItemInfo& it, std::initializer_list<std::string_view> words) {
    // Only the shortname is folded, and only A to Z, so other bytes pass through unchanged and the
    // Latin words in the lists must be written in lower case.
    std::string latin;
    for (char c : it.shortname) latin += char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    for (std::string_view w : words) {
        // The first byte tells the two alphabets apart: ASCII lies below 0x80, the bytes of
        // Cyrillic letters do not. The cast matters because plain char may be signed, and a
        // Cyrillic byte would then be negative and pass for Latin. Words must not be empty, since
        // w[0] is read.
        if (static_cast<unsigned char>(w[0]) < 0x80) {
            if (latin.find(w) != std::string::npos) return true;
        } else if (art::has_word(it, w)) {
            return true;
        }
    }
    return false;
}

// Two closed shapes, both scaled by r round the centre: an outer flame with three tongues, then a
// pale core. Y grows downwards, so cy - r is the tip and the gradient runs from yellow there to
// red at the foot.
void fire_emblem(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy + r);
    cairo_curve_to(cr, cx - r, cy + r, cx - r * 0.95, cy, cx - r * 0.6, cy - r * 0.45);
    cairo_curve_to(cr, cx - r * 0.55, cy - r * 0.05, cx - r * 0.4, cy + r * 0.1, cx - r * 0.25,
                   cy - r * 0.05);
    cairo_curve_to(cr, cx - r * 0.35, cy - r * 0.55, cx - r * 0.05, cy - r * 0.75, cx + r * 0.1,
                   cy - r);
    cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.55, cx + r * 0.5, cy - r * 0.45, cx + r * 0.45,
                   cy - r * 0.05);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.2, cx + r * 0.72, cy - r * 0.45, cx + r * 0.68,
                   cy - r * 0.62);
    cairo_curve_to(cr, cx + r * 1.05, cy - r * 0.1, cx + r, cy + r, cx, cy + r);
    cairo_close_path(cr);
    fill_linear(cr, 0, cy - r, 0, cy + r,
                {{0, hex(0xFFD040)}, {0.55, hex(0xFF8A10)}, {1, hex(0xE03000)}});
    cairo_new_path(cr);
    // The core starts at 0.9 r, not at r, so a strip of the outer flame still shows beneath it.
    cairo_move_to(cr, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx - r * 0.55, cy + r * 0.9, cx - r * 0.45, cy + r * 0.1, cx + r * 0.05,
                   cy - r * 0.3);
    cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.1, cx + r * 0.55, cy + r * 0.9, cx, cy + r * 0.9);
    cairo_close_path(cr);
    fill_flat(cr, hex(0xFFF4A0));
}

// Three full diameters, 60 degrees apart, make the six arms. The width follows the size but stops
// at 0.7, reached when r falls below 2.8, so that small emblems keep visible lines.
void snowflake_emblem(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_width(cr, std::max(0.7, r * 0.25));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        double a = i * M_PI / 3;
        cairo_move_to(cr, cx - r * std::cos(a), cy - r * std::sin(a));
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    set(cr, hex(0xF0FAFF));
    cairo_stroke(cr);
}

// A six-point zigzag; the dark outline is stroked over the same path as the fill and sets the pale
// bolt off from a bright ground.
void bolt_emblem(cairo_t* cr, double cx, double cy, double r) {
    poly(cr, {cx + r * 0.3, cy - r, cx - r * 0.6, cy + r * 0.1, cx - r * 0.05, cy + r * 0.1,
              cx - r * 0.35, cy + r, cx + r * 0.6, cy - r * 0.2, cx + r * 0.05, cy - r * 0.2});
    fill_flat(cr, hex(0xFFF8A0));
    stroke(cr, hex(0x4A2C00), std::max(0.5, r * 0.14));
}

// Draws the kinds that draw_spell_emblem does not send to a function of their own. A kind without
// a case here, Arcane among them, gets the star.
void simple_emblem(cairo_t* cr, double cx, double cy, double r, SpellKind kind) {
    const Rgb light = {1, 1, 1};
    switch (kind) {
        case SpellKind::Earth:
            poly(cr, {cx - r, cy + r * 0.6, cx - r * 0.4, cy - r * 0.5, cx + r * 0.1, cy + r * 0.1,
                      cx + r * 0.5, cy - r * 0.8, cx + r, cy + r * 0.6});
            fill_flat(cr, hex(0xE0C890));
            break;
        case SpellKind::Heal:
            // Both bars run in the same direction, so under cairo's default winding rule the
            // square where they cross stays filled.
            cairo_rectangle(cr, cx - r * 0.28, cy - r * 0.85, r * 0.56, r * 1.7);
            cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.28, r * 1.7, r * 0.56);
            fill_flat(cr, light);
            break;
        case SpellKind::Clone:
            cairo_arc(cr, cx - r * 0.35, cy, r * 0.5, 0, 2 * M_PI);
            // Without a new sub-path cairo_arc would draw a line from the end of the first circle
            // to the start of the second.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.35, cy, r * 0.5, 0, 2 * M_PI);
            set(cr, light);
            cairo_set_line_width(cr, std::max(0.6, r * 0.2));
            cairo_stroke(cr);
            break;
        case SpellKind::Sharpen:
            poly(cr, {cx - r * 0.15, cy + r, cx - r * 0.15, cy - r * 0.4, cx, cy - r, cx + r * 0.15,
                      cy - r * 0.4, cx + r * 0.15, cy + r});
            // The crossguard joins the blade's path, so one fill paints both.
            cairo_rectangle(cr, cx - r * 0.55, cy + r * 0.35, r * 1.1, r * 0.25);
            fill_flat(cr, light);
            break;
        case SpellKind::Note:
            cairo_rectangle(cr, cx - r * 0.6, cy - r * 0.8, r * 1.2, r * 1.6);
            fill_flat(cr, hex(0xF4ECD0));
            break;
        default:
            star(cr, cx, cy, r, r * 0.42, 5);
            fill_flat(cr, hex(0xF8E8FF));
            break;
    }
}

}  // namespace

// The rows are tried in order and the first hit wins, so their order settles items that mention
// two spells: with no sharpening or healing word, a shortname holding "firestone" is Fire, because
// fire is tested before earth. An item that matches no row is Arcane.
SpellKind spell_kind_of(const ItemInfo& it) {
    if (mentions(it, {"zatoch", "sv36", "sv37", "заточ", "точил"})) return SpellKind::Sharpen;
    if (mentions(it, {"cure", "heal", "исцел", "лечен", "восстановл", "здоров"}))
        return SpellKind::Heal;
    if (mentions(it, {"fire", "ogon", "огн", "пламен", "жар", "испепел"})) return SpellKind::Fire;
    if (mentions(it, {"showstorm", "snow", "ice", "water", "voda", "лед", "снеж", "вод", "мороз",
                      "зим"}))
        return SpellKind::Water;
    if (mentions(it, {"lighting", "bolt", "moln", "vozduh", "air", "молни", "возд", "гроз", "ветр",
                      "неб"}))
        return SpellKind::Air;
    if (mentions(it, {"stone", "earth", "zeml", "камн", "земл"})) return SpellKind::Earth;
    if (mentions(it, {"mirror", "clon", "клон", "зеркал"})) return SpellKind::Clone;
    if (mentions(it, {"note", "запис"})) return SpellKind::Note;
    return SpellKind::Arcane;
}

// The save and restore keep the emblem's line width, cap and colour from the caller. The path is
// not part of the state cairo saves, so it is cleared by hand on the way in and again on the way
// out.
void draw_spell_emblem(cairo_t* cr, double cx, double cy, double r, SpellKind kind) {
    cairo_save(cr);
    cairo_new_path(cr);
    if (kind == SpellKind::Fire)
        fire_emblem(cr, cx, cy, r);
    else if (kind == SpellKind::Water)
        snowflake_emblem(cr, cx, cy, r);
    else if (kind == SpellKind::Air)
        bolt_emblem(cr, cx, cy, r);
    else
        simple_emblem(cr, cx, cy, r, kind);
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Painted from back to front: the plate with its border, a glow, the emblem, then the pips. Sizes
// follow w and h.
void draw_spell_plaque(cairo_t* cr, int w, int h, SpellKind kind, int power) {
    Rgb c = art::spell_colour(kind);
    cairo_new_path(cr);
    // The half-pixel inset brings nearly the whole 1.2 wide border, which is centred on the path,
    // inside the picture.
    rounded_rect(cr, 0.5, 0.5, w - 1.0, h - 1.0, 4);
    fill_linear(cr, 0, 0, 0, h, {{0, shade(c, -0.35)}, {1, shade(c, -0.8)}});
    stroke(cr, hex(0xE8C860), 1.2);
    cairo_new_path(cr);
    // For a 40 x 25 plaque r is 25 * 0.36 = 9 and the glow below reaches 14.4, fading to zero
    // alpha so that it has no hard edge.
    double cx = w / 2.0, cy = h / 2.0, r = h * 0.36;
    cairo_arc(cr, cx, cy, r * 1.6, 0, 2 * M_PI);
    fill_radial(cr, cx, cy, 0, r * 1.6, {{0, shade(c, 0.3), 0.9}, {0.6, c, 0.6}, {1, c, 0}});
    cairo_new_path(cr);
    draw_spell_emblem(cr, cx, cy, r, kind);
    // Pips show the strength of the spell.
    int pips = std::clamp(power, 1, 5);
    // The clamp gives one pip for a power of 0 or less and five for 5 or more. The fifth sits at x
    // = 5 + 4 * 3.2 = 17.8, over the emblem, which is why pips come last.
    for (int i = 0; i < pips; ++i) {
        cairo_arc(cr, 5 + i * 3.2, h - 4.5, 1.1, 0, 2 * M_PI);
        set(cr, hex(0xF8E080));
        cairo_fill(cr);
    }
}

namespace art {

// One base colour for each kind, from which the plaque derives its plate and glow. The switch has
// no default, so compilers can warn when a new kind lacks a case; until then it would take the
// Arcane colour after the switch.
Rgb spell_colour(SpellKind s) {
    switch (s) {
        case SpellKind::Fire:
            return hex(0xFF5A10);
        case SpellKind::Water:
            return hex(0x40A0F0);
        case SpellKind::Air:
            return hex(0xD8B020);
        case SpellKind::Earth:
            return hex(0x9A6A2A);
        case SpellKind::Heal:
            return hex(0x30C040);
        case SpellKind::Clone:
            return hex(0xB8C4D0);
        case SpellKind::Sharpen:
            return hex(0x8A949E);
        case SpellKind::Note:
            return hex(0x303030);
        case SpellKind::Arcane:
            break;
    }
    return hex(0x8A30C0);
}

}  // namespace art

}  // namespace picgen
