// Small fixed pictures: empty slots, health bar, page icons, clan badges and alignments.
#include <algorithm>
#include <cmath>

#include "fixed.h"
#include "item_art.h"
#include "paint.h"

namespace picgen {

void draw_empty_slot(cairo_t* cr, int w, int h, int slot) {
    // The shorter side decides: the 40 by 25 spell slot gets the radius 2.5.
    double r = std::min(w, h) >= 30 ? 4 : 2.5;
    cairo_new_path(cr);
    rounded_rect(cr, 0, 0, w, h, r);
    fill_linear(cr, 0, 0, 0, h, {{0, hex(0x7E7E7E)}, {0.25, hex(0x949494)}, {1, hex(0xAAAAAA)}});
    cairo_new_path(cr);
    // Recess: dark upper-left edge, light lower-right edge.
    cairo_set_line_width(cr, 1);
    // A line one unit wide centred on 0.5 covers exactly the pixels from 0 to 1; on a whole number
    // it would smear over two.
    cairo_move_to(cr, 0.5, h - r);
    cairo_line_to(cr, 0.5, 0.5);
    cairo_line_to(cr, w - r, 0.5);
    set(cr, hex(0x505050));
    cairo_stroke(cr);
    cairo_move_to(cr, w - 0.5, r);
    cairo_line_to(cr, w - 0.5, h - 0.5);
    cairo_line_to(cr, r, h - 0.5);
    set(cr, hex(0xD8D8D8));
    cairo_stroke(cr);
    // The outline of what the slot holds; slot -1 is the spell slot.
    static constexpr ItemKind kBySlot[] = {
        ItemKind::NasalHelm, ItemKind::Sword,  ItemKind::PlateArmour, ItemKind::LeatherBelt,
        ItemKind::Earrings,  ItemKind::Amulet, ItemKind::Bracers,     ItemKind::Gloves,
        ItemKind::Ring,      ItemKind::Ring,   ItemKind::Ring,        ItemKind::HeaterShield,
        ItemKind::Boots,     ItemKind::Shirt};
    // Slots 8, 9 and 10 share the ring. Any number outside 0 to 13, not just -1, falls back to the
    // scroll and so never indexes past the array.
    const ItemKind kind = slot >= 0 && slot <= 13 ? kBySlot[slot] : ItemKind::Scroll;
    double s = (h <= 25) ? 0.86 : 0.8;
    cairo_save(cr);
    // Half of what the scaling takes away goes to each side, which centres the outline: a 40 by 25
    // slot at 0.86 is shifted by 2.8 and 1.75.
    cairo_translate(cr, w * (1 - s) / 2, h * (1 - s) / 2);
    cairo_scale(cr, s, s);
    draw_item_silhouette(cr, w, h, kind);
    cairo_restore(cr);
}

// The colour varies with height only, so the segment can be stretched sideways without changing
// its look.
void draw_health_bar(cairo_t* cr, int w, int h, unsigned rgb) {
    Rgb c = hex(rgb);
    cairo_rectangle(cr, 0, 0, w, h);
    fill_linear(cr, 0, 0, 0, h,
                {{0, shade(c, -0.45)},
                 {0.13, shade(c, 0.55)},
                 {0.4, shade(c, 0.15)},
                 {0.75, c},
                 {0.88, shade(c, -0.3)},
                 {1, shade(c, -0.6)}});
    cairo_new_path(cr);
}

void draw_info_icon(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 0.3;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_radial2(cr, cx - 1.5, cy - 2, 0, cx, cy, r,
                 {{0, hex(0x9CC8FF)}, {0.6, hex(0x2E6AD8)}, {1, hex(0x163C88)}});
    stroke(cr, hex(0x0C2458), 0.8);
    cairo_new_path(cr);
    // The dot of a letter i, with its stem below. In a picture 11 high the dot is centred at y 2.9
    // and the stem runs from 4.7 to 9.1.
    cairo_arc(cr, cx, cy - 2.6, 1.05, 0, 2 * M_PI);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 0.95, cy - 0.8, 1.9, 4.4);
    cairo_fill(cr);
}

void draw_up_button(cairo_t* cr, int w, int h) {
    rounded_rect(cr, 0.5, 0.5, w - 1.0, h - 1.0, 2);
    fill_linear(cr, 0, 0, 0, h, {{0, hex(0x9AE870)}, {0.5, hex(0x3A9E28)}, {1, hex(0x1E6A14)}});
    stroke(cr, hex(0x124008), 1);
    cairo_new_path(cr);
    double cx = w / 2.0;
    // An arrow pointing up, given as x, y pairs from the tip clockwise. In an 11 by 11 picture the
    // head spans x 2.5 to 8.5 and the shaft 4.1 to 6.9.
    poly(cr, {cx, 2, w - 2.5, 6.5, cx + 1.4, 6.5, cx + 1.4, h - 2.0, cx - 1.4, h - 2.0, cx - 1.4,
              6.5, 2.5, 6.5});
    fill_flat(cr, {1, 1, 1});
    cairo_new_path(cr);
}

void draw_clear(cairo_t* cr, int, int) {
    // Clearing sets alpha to zero, which the GIF encoder turns into its transparent index. The
    // operator stays set on cr, so anything drawn with it afterwards would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
}

void draw_gift_mark(cairo_t* cr, int w, int h) {
    double x0 = 2, x1 = w - 2.0, y0 = 6, y1 = h - 1.5;
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill_linear(cr, x0, y0, x1, y1, {{0, hex(0xF04050)}, {1, hex(0x901020)}});
    stroke(cr, hex(0x500810), 0.8);
    // The fill and the stroke above share one path; it is dropped by hand so that the next shape
    // does not join it.
    cairo_new_path(cr);
    // The lid, half a unit wider than the box on either side; the ribbon comes after it so that it
    // crosses the lid.
    cairo_rectangle(cr, x0 - 0.5, y0, x1 - x0 + 1, 3);
    fill_flat(cr, hex(0xFF6070));
    stroke(cr, hex(0x500810), 0.6);
    cairo_new_path(cr);
    double c = w / 2.0;
    cairo_rectangle(cr, c - 1.2, y0, 2.4, y1 - y0);
    fill_flat(cr, hex(0xF8D040));
    cairo_new_path(cr);
    // s takes the values -1 and 1 and mirrors the loops of the bow: at width 16 they are centred
    // at x 5.4 and 10.6.
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, c + s * 2.6, y0 - 1.8, 2.6, 1.8);
        fill_flat(cr, hex(0xF8D040));
        stroke(cr, hex(0x8A6400), 0.6);
        cairo_new_path(cr);
    }
}

void draw_engraving_mark(cairo_t* cr, int w, int h) {
    // A small plate with engraved lines and the burin that cut them.
    rounded_rect(cr, 1, 3, w - 4.0, h - 5.0, 2);
    fill_linear(cr, 0, 3, 0, h, {{0, hex(0xE8ECF0)}, {1, hex(0x8A949E)}});
    stroke(cr, hex(0x3A4048), 0.8);
    cairo_new_path(cr);
    set(cr, hex(0x3A4048));
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 3.5, 7.5);
    cairo_curve_to(cr, 5, 6, 6, 9, 8, 7.5);
    cairo_move_to(cr, 3.5, 10.5);
    cairo_line_to(cr, 8.5, 10.5);
    cairo_stroke(cr);
    cairo_save(cr);
    // The burin is drawn upright around its own origin, point down, and then turned by 0.75
    // radians. Its point at (0, 3.5) lands near (8.6, 10.6), at the end of the lower engraved
    // line.
    cairo_translate(cr, 11, 8);
    cairo_rotate(cr, 0.75);
    rounded_rect(cr, -1.1, -8, 2.2, 9, 0.8);
    fill_linear(cr, -1, 0, 1, 0, {{0, hex(0xFFFFFF)}, {1, hex(0x707A84)}});
    stroke(cr, hex(0x202428), 0.5);
    cairo_new_path(cr);
    poly(cr, {-1.1, 1, 1.1, 1, 0, 3.5});
    fill_flat(cr, hex(0xC8D0D8));
    cairo_new_path(cr);
    rounded_rect(cr, -2, -11, 4, 4, 1.5);
    fill_flat(cr, hex(0x8A5020));
    stroke(cr, hex(0x3A1E08), 0.5);
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Heraldic tinctures of the badges.
static const Rgb kTinctures[] = {hex(0xC81E1E), hex(0x1E46B4), hex(0x1E8C32), hex(0x101010),
                                 hex(0x7A2A9A), hex(0xF0F0F0), hex(0xE8C030), hex(0xE07018)};

// Draws the devices 0 to 3 centred on cx, cy. Each case only lays the path, and the shared end
// fills and outlines it. Device 4 is not handled here: draw_clan_badge sends it to chaos_arrows,
// and this switch would make it a tower.
static void badge_charge(cairo_t* cr, int charge, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    switch (charge) {
        case 0:
            star(cr, cx, cy, r, r * 0.42, 5);
            break;
        case 1:
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            // Starts the second circle without a line from the first. It runs the other way round,
            // so under cairo's default winding rule the overlap cancels out and a crescent is
            // left.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.15, r * 0.8, 2 * M_PI, 0);
            break;
        case 2:
            poly(cr, {cx, cy - r, cx + r * 0.7, cy, cx, cy + r, cx - r * 0.7, cy});
            break;
        default:
            // A tower.
            cairo_rectangle(cr, cx - r * 0.55, cy - r * 0.6, r * 1.1, r * 1.6);
            // The teeth start at -0.75 r, -0.15 r and 0.45 r from the centre and reach 0.1 r into
            // the wall, so no gap shows between them.
            for (int i = 0; i < 3; ++i)
                cairo_rectangle(cr, cx - r * 0.75 + i * r * 0.6, cy - r, r * 0.35, r * 0.5);
            break;
    }
    fill_flat(cr, c);
    stroke(cr, shade(c, -0.6), 0.5);
    cairo_new_path(cr);
}

// Clans 1 to 20: field, second tincture, division, charge, charge tincture (kTinctures indices).
struct BadgeRow {
    // a, b and charge_c must be 0 to 7, the places in kTinctures; division picks a case of
    // badge_division and charge one of badge_charge.
    int a, b, division, charge, charge_c;
};
// Clan n uses row n - 1. Clan 2 has {1, 6, 1, 1, 5}: a field in tincture 1, the lower half in
// tincture 6 and a crescent in tincture 5.
static const BadgeRow kBadges[20] = {
    {0, 5, 0, 0, 6}, {1, 6, 1, 1, 5}, {2, 5, 2, 2, 0}, {3, 6, 3, 3, 5}, {4, 6, 4, 0, 5},
    {5, 0, 5, 1, 3}, {6, 3, 0, 2, 0}, {7, 3, 1, 3, 6}, {0, 3, 2, 0, 6}, {1, 5, 3, 2, 0},
    {2, 6, 4, 3, 3}, {3, 0, 5, 0, 6}, {4, 5, 0, 1, 6}, {5, 1, 1, 0, 0}, {6, 2, 2, 1, 5},
    {7, 1, 3, 0, 5}, {0, 6, 4, 2, 3}, {1, 0, 5, 3, 6}, {2, 3, 0, 1, 6}, {4, 7, 2, 3, 5},
};

namespace {

// The colours and the device of a badge: the 20 clans by their row, the White Brotherhood and
// Chaos by their own.
struct Badge {
    Rgb a, b, charge_c;
    int division, charge;
};

Badge badge_of(int clan) {
    // Division -1 matches no case of badge_division, so the path stays empty and the field keeps
    // its single colour.
    if (clan == 21) return {hex(0xF8F8F8), hex(0xE8E0C8), hex(0xE8B820), -1, 0};
    if (clan == 22) return {hex(0x101010), hex(0x8A0A0A), hex(0xE82020), 5, 4};
    // Numbers out of range take the nearest row: 0 is drawn as clan 1 and 23 as clan 20.
    const BadgeRow& r = kBadges[std::clamp(clan, 1, 20) - 1];
    return {kTinctures[r.a], kTinctures[r.b], kTinctures[r.charge_c], r.division, r.charge};
}

// The field's second tincture, by the kind of division.
void badge_division(cairo_t* cr, double w, double h, int division) {
    cairo_new_path(cr);
    switch (division) {
        case 0:
            cairo_rectangle(cr, w / 2.0, 0, w, h);
            break;
        case 1:
            cairo_rectangle(cr, 0, h / 2.0, w, h);
            break;
        case 2:
            poly(cr, {0, h, w, 0, w, h});
            break;
        case 3:
            cairo_rectangle(cr, w / 2.0, 0, w, h / 2.0);
            cairo_rectangle(cr, 0, h / 2.0, w / 2.0, h);
            break;
        case 4:
            // A chevron: at 24 by 15 its upper edge rises from (0, 11.25) to (12, 1.5) and its
            // lower edge from (0, 15) to (12, 5.25).
            poly(cr, {0, h, w / 2.0, h * 0.35, w, h, w, h * 0.75, w / 2.0, h * 0.1, 0, h * 0.75});
            break;
        case 5:
            cairo_rectangle(cr, 0, h * 0.38, w, h * 0.24);
            cairo_rectangle(cr, w * 0.36, 0, w * 0.2, h);
            break;
        default:
            break;
    }
}

// Eight arrows of chaos.
void chaos_arrows(cairo_t* cr, double cx, double cy, Rgb c) {
    set(cr, c);
    cairo_set_line_width(cr, 1.1);
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees. With a reach of 6, the arrows in a badge 15 high run from y 1.5 to
        // 13.5.
        double ang = i * M_PI / 4;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 6 * std::cos(ang), cy + 6 * std::sin(ang));
    }
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 2, 0, 2 * M_PI);
    fill_flat(cr, c);
    cairo_new_path(cr);
}

}  // namespace

void draw_clan_badge(cairo_t* cr, int iw, int ih, int clan) {
    const double w = iw, h = ih;
    const Badge k = badge_of(clan);
    // Banner on a pole-less frame with a swallowtail.
    auto banner = [&] {
        cairo_new_path(cr);
        poly(cr, {0.5, 0.5, w - 0.5, 0.5, w - 4.0, h / 2.0, w - 0.5, h - 0.5, 0.5, h - 0.5});
    };
    banner();
    fill_flat(cr, k.a);
    cairo_save(cr);
    // Takes the banner path still in place after the fill and uses it up, which is why banner is
    // called again for the sheen.
    cairo_clip(cr);
    badge_division(cr, w, h, k.division);
    fill_flat(cr, k.b);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Left of the middle, clear of the notch: at width 24 the centre is x 10.08, a charge of
    // radius 4.6 ends near 14.7 and the notch begins at 20.
    double cx = w * 0.42, cy = h / 2.0;
    if (k.charge == 4)
        chaos_arrows(cr, cx, cy, k.charge_c);
    else
        badge_charge(cr, k.charge, cx, cy, 4.6, k.charge_c);
    banner();
    // White fading out over the upper 45 percent, then black growing towards the bottom. It lies
    // over the charge as well, so it has to come after it.
    fill_linear(cr, 0, 0, 0, h, {{0, {1, 1, 1}, 0.35}, {0.45, {1, 1, 1}, 0}, {1, {0, 0, 0}, 0.3}});
    stroke(cr, hex(0x202020), 1.0);
    cairo_new_path(cr);
}

void draw_alignment(cairo_t* cr, int w, int h, int kind) {
    auto shield = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0.8, 0.8);
        cairo_line_to(cr, w - 0.8, 0.8);
        cairo_line_to(cr, w - 0.8, h * 0.55);
        cairo_curve_to(cr, w - 1.0, h * 0.8, w * 0.7, h * 0.9, w / 2.0, h - 0.6);
        cairo_curve_to(cr, w * 0.3, h * 0.9, 1.0, h * 0.8, 0.8, h * 0.55);
        cairo_close_path(cr);
    };
    double cx = w / 2.0, cy = h * 0.45;
    shield();
    switch (kind) {
        case 2:  // neutral: half light, half dark
            fill_flat(cr, hex(0xB8B8B8));
            cairo_save(cr);
            cairo_clip(cr);
            // The rectangle is wider than the half it colours; the clip to the shield trims the
            // rest.
            cairo_rectangle(cr, cx, 0, w, h);
            fill_flat(cr, hex(0x5A5A5A));
            cairo_restore(cr);
            // cairo_restore lifts the clip but does not bring back a path, so the old rectangle
            // must be dropped before the disc is laid.
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 2.6, 0, 2 * M_PI);
            fill_flat(cr, hex(0xE8E8E8));
            stroke(cr, hex(0x303030), 0.6);
            break;
        case 3:  // dark: a red crescent on black
            fill_linear(cr, 0, 0, 0, h, {{0, hex(0x3A3A40)}, {1, hex(0x08080A)}});
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 3.6, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, cx + 1.6, cy - 0.8, 3.0, 2 * M_PI, 0);
            fill_flat(cr, hex(0xD01818));
            break;
        case 4:  // chaos: red arrows on black
            fill_linear(cr, 0, 0, 0, h, {{0, hex(0x5A0A0A)}, {1, hex(0x100000)}});
            cairo_new_path(cr);
            set(cr, hex(0xFF4020));
            cairo_set_line_width(cr, 1.0);
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + 4.2 * std::cos(a), cy + 4.2 * std::sin(a));
            }
            cairo_stroke(cr);
            break;
        // Any kind other than 2, 3 and 4 is drawn like this, but the golden outline below is given
        // to kind 5 alone.
        default:  // white brotherhood: a golden sun on white
            fill_linear(cr, 0, 0, 0, h, {{0, hex(0xFFFFFF)}, {1, hex(0xC8CCD8)}});
            cairo_new_path(cr);
            star(cr, cx, cy, 4.2, 2.2, 8);
            fill_flat(cr, hex(0xF0C020));
            stroke(cr, hex(0x8A6400), 0.5);
            break;
    }
    cairo_new_path(cr);
    // The emblem has replaced the shield's path, so it is laid again; stroking it last keeps the
    // rim on top of the emblem.
    shield();
    stroke(cr, kind == 5 ? hex(0x8A6400) : hex(0x101010), 1.0);
    cairo_new_path(cr);
}

// Draws the sword point up around its middle and lets the rotation place it. With len 15.2 the tip
// is at -7.6, the guard at 3.8 and the grip ends near 8.4. The lengths follow len, while the
// widths are fixed.
static void small_sword(cairo_t* cr, double angle, double cx, double cy, double len) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    poly(cr,
         {-1.1, len * 0.25, -1.1, -len * 0.42, 0, -len * 0.5, 1.1, -len * 0.42, 1.1, len * 0.25});
    fill_linear(cr, -1.1, 0, 1.1, 0, {{0, hex(0xFFFFFF)}, {1, hex(0x7A8490)}});
    stroke(cr, hex(0x202830), 0.6);
    cairo_new_path(cr);
    cairo_rectangle(cr, -3.2, len * 0.25, 6.4, 1.6);
    fill_flat(cr, hex(0xE0B040));
    stroke(cr, hex(0x5A3A00), 0.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, -0.9, len * 0.25 + 1.6, 1.8, len * 0.2);
    fill_flat(cr, hex(0x6A3A18));
    cairo_new_path(cr);
    cairo_restore(cr);
}

void draw_fight_type(cairo_t* cr, int w, int h) {
    // Both swords turn about the picture's centre, so they cross there, the second lying over the
    // first.
    small_sword(cr, M_PI / 4, w / 2.0, h / 2.0, w * 0.95);
    small_sword(cr, -M_PI / 4, w / 2.0, h / 2.0, w * 0.95);
}

void draw_filter_button(cairo_t* cr, int w, int h, bool on) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
    Rgb base = on ? hex(0x3AA83A) : hex(0x8A8A84);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_radial2(cr, cx - r * 0.35, cy - r * 0.4, 0, cx, cy, r,
                 {{0, shade(base, 0.6)}, {0.6, base}, {1, shade(base, -0.55)}});
    stroke(cr, shade(base, -0.75), 1.2);
    cairo_new_path(cr);
    // A speech bubble with a funnel in it: only the lines meant for me pass.
    rounded_rect(cr, cx - 9, cy - 8, 18, 12, 4);
    // The tail joins the bubble's path and starts one unit above its lower edge, so a single fill
    // covers both without a gap.
    cairo_move_to(cr, cx - 4, cy + 3);
    cairo_line_to(cr, cx - 7, cy + 9);
    cairo_line_to(cr, cx + 1, cy + 3);
    fill_flat(cr, on ? hex(0xFFFFFF) : hex(0xD8D8D0));
    stroke(cr, shade(base, -0.7), 0.9);
    cairo_new_path(cr);
    poly(cr, {cx - 5.5, cy - 5.5, cx + 5.5, cy - 5.5, cx + 1.2, cy - 1, cx + 1.2, cy + 2.5,
              cx - 1.2, cy + 1.5, cx - 1.2, cy - 1});
    fill_flat(cr, on ? hex(0x1E6A1E) : hex(0x5A5A54));
    cairo_new_path(cr);
    if (!on) {
        // The slash ends at 0.6 r on both axes, about 0.85 r from the centre, and so stays inside
        // the round button.
        cairo_move_to(cr, cx - r * 0.6, cy + r * 0.6);
        cairo_line_to(cr, cx + r * 0.6, cy - r * 0.6);
        set(cr, hex(0xC02020), 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    sparkle(cr, cx - r * 0.45, cy - r * 0.5, r * 0.35, 0.6);
}

void draw_sleep(cairo_t* cr, int w, int h) {
    // A closed mouth under a seal: silenced.
    rounded_rect(cr, 1, 2, w - 2.0, h - 5.0, 4);
    cairo_move_to(cr, 4, h - 4.0);
    cairo_line_to(cr, 2.5, h - 0.5);
    cairo_line_to(cr, 8, h - 4.0);
    fill_linear(cr, 0, 0, 0, h, {{0, hex(0xFFFFFF)}, {1, hex(0xC8D0E0)}});
    stroke(cr, hex(0x303848), 0.9);
    cairo_new_path(cr);
    set(cr, hex(0x303848));
    cairo_set_line_width(cr, 1.1);
    cairo_move_to(cr, 4.5, 7.5);
    cairo_line_to(cr, 11.5, 7.5);
    cairo_stroke(cr);
    // Three stitches at x 6, 8.2 and 10.4 across the mouth line. They are thinner than the mouth,
    // so they need a stroke of their own.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 6 + i * 2.2, 5.8);
        cairo_line_to(cr, 6 + i * 2.2, 9.2);
    }
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_arc(cr, w - 4.0, 3.5, 3.2, 0, 2 * M_PI);
    fill_flat(cr, hex(0x3060D0));
    stroke(cr, hex(0x102050), 0.6);
    cairo_new_path(cr);
    set(cr, {1, 1, 1});
    cairo_set_line_width(cr, 0.9);
    // One unbroken line of three parts that forms a Z on the seal.
    cairo_move_to(cr, w - 5.5, 2.3);
    cairo_line_to(cr, w - 2.6, 2.3);
    cairo_line_to(cr, w - 5.5, 4.9);
    cairo_line_to(cr, w - 2.6, 4.9);
    cairo_stroke(cr);
}

void draw_death(cairo_t* cr, int w, int h) {
    double cx = w / 2.0;
    // Cranium and jaw.
    cairo_arc(cr, cx, 6.5, 5.6, M_PI * 0.85, M_PI * 2.15);
    // The arc leaves the bottom of the skull open and ends about 5 right of cx at y 9; the lines
    // go on from there around the jaw, and closing the path returns to the arc's start.
    cairo_line_to(cr, cx + 3.6, 12);
    cairo_line_to(cr, cx + 3, h - 1.5);
    cairo_line_to(cr, cx - 3, h - 1.5);
    cairo_line_to(cr, cx - 3.6, 12);
    cairo_close_path(cr);
    fill_radial2(cr, cx - 2, 4, 0, cx, 7, 8,
                 {{0, hex(0xFFFFF4)}, {0.7, hex(0xE0D8C0)}, {1, hex(0xA09878)}});
    stroke(cr, hex(0x2A2418), 0.9);
    cairo_new_path(cr);
    ellipse(cr, cx - 2.3, 7.2, 1.7, 1.9);
    ellipse(cr, cx + 2.3, 7.2, 1.7, 1.9);
    fill_flat(cr, hex(0x180C0C));
    cairo_new_path(cr);
    poly(cr, {cx, 9.3, cx + 0.9, 11.2, cx - 0.9, 11.2});
    fill_flat(cr, hex(0x180C0C));
    cairo_new_path(cr);
    set(cr, hex(0x2A2418));
    cairo_set_line_width(cr, 0.6);
    // Gaps between the teeth at -1.5, 0 and 1.5 from the middle, ending short of the jaw's lower
    // edge.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 1.5, 12.5);
        cairo_line_to(cr, cx + i * 1.5, h - 1.8);
    }
    cairo_stroke(cr);
}

void draw_nav_go(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 0.5;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_radial2(cr, cx - 2, cy - 2.5, 0, cx, cy, r,
                 {{0, hex(0xFFF0B8)}, {0.6, hex(0xD89C30)}, {1, hex(0x7A4C08)}});
    stroke(cr, hex(0x4A2C04), 0.9);
    cairo_new_path(cr);
    // An arrow to the right with its tip 5 from the centre, a head 10 high and a shaft 4 high,
    // which fits the radius of 7.5 at 16 by 16.
    poly(cr, {cx - 4, cy - 2, cx, cy - 2, cx, cy - 5, cx + 5, cy, cx, cy + 5, cx, cy + 2, cx - 4,
              cy + 2});
    fill_flat(cr, hex(0xFFFFFF));
    stroke(cr, hex(0x5A3404), 0.6);
    cairo_new_path(cr);
}

void draw_button_bg(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    // The close stops at 0.5 and 0.55 make a crease across the middle, between y 11 and 12.1 at
    // height 22. The colour does not change along x, so a picture one pixel wide is enough.
    fill_linear(cr, 0, 0, 0, h,
                {{0, hex(0xFFF4D8)},
                 {0.08, hex(0xF4E2B4)},
                 {0.5, hex(0xE2C68A)},
                 {0.55, hex(0xD6B474)},
                 {0.92, hex(0xC09858)},
                 {1, hex(0x8A6A38)}});
    cairo_new_path(cr);
}

}  // namespace picgen
