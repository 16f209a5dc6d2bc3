// Portraits o0 ... o12: thirteen fighters standing full figure, front view. Each is one row of
// the table below: body, skin, hair, outfit, headwear, weapon, shield and cape.
#include <cmath>

#include "fixed.h"
#include "paint.h"

namespace picgen {

namespace {

// Short and Bald draw nothing behind the head; Bald also skips the hair on top but still allows a
// beard.
enum class Hair { Short, Long, Ponytail, Braid, Bald, Curly };
enum class Outfit { Plate, ChainTabard, Leather, Robe, DesertWrap };
enum class Head { None, Nasal, GreatHelm, Hood, Circlet, Horned, Turban };
enum class Weapon { Sword, Scimitar, Axe, GreatAxe, Mace, Dagger, Staff, GreatSword };

// Filled by position, both in the table and in the copy made by draw_portrait, so a field added or
// moved here has to be matched in both places. Colours are 0xRRGGBB values for hex().
struct Fighter {
    bool female;
    uint32_t skin, hair;
    Hair hair_style;
    bool beard;
    Outfit outfit;
    // main also colours the shield, the hood and the turban; accent goes to trim, emblems, the
    // circlet gem and the helm plume.
    uint32_t main, accent;  // cloth colours
    // Used for plate, mail, metal helmets and the shield rim, and for the weapon as draw_weapon
    // decides. The robed staff bearers show none of it.
    Metal metal;
    Head head;
    Weapon weapon;
    uint32_t orb;   // staff orb colour
    int shield;     // 0 none, 1 heater, 2 round
    // Zero doubles as the off switch, so a pure black cape cannot be asked for; 0x000001 would
    // look the same and be drawn.
    uint32_t cape;  // 0: no cape
};

// The tones are highlight, body, shadow and outline, in the order of Metal. The fills blend the
// first three and the last strokes the edge.
constexpr Metal kSteel = {hex(0xFFFFFF), hex(0xAAB4C0), hex(0x4A5462), hex(0x222830)};
constexpr Metal kGoldM = {hex(0xFFF6C0), hex(0xE0B040), hex(0x7A5410), hex(0x4A3008)};
constexpr Metal kBronze = {hex(0xF6D8A8), hex(0xB47C3C), hex(0x5A3412), hex(0x3A200A)};
constexpr Metal kDark = {hex(0xB8C0CC), hex(0x4A525E), hex(0x161A20), hex(0x08090C)};
constexpr Metal kCrimson = {hex(0xFFD0C8), hex(0xB03430), hex(0x4A0C0A), hex(0x280404)};

// Portrait n uses row n. The size is repeated in the modulo of draw_portrait, so both numbers
// change together: with this one alone raised a new row is never reached, and a row removed leaves
// an all-zero fighter.
const Fighter kFighters[13] = {
    // 0: knight in steel, red tabard, sword and heater shield
    {false, 0xE8B894, 0x6A4020, Hair::Short, false, Outfit::Plate, 0xA01E22, 0xE0B040, kSteel,
     Head::None, Weapon::Sword, 0, 1, 0x8A1A1E},
    // 1: swordswoman in mail with a blue tabard and a round shield
    {true, 0xF0C8A8, 0xE8C060, Hair::Long, false, Outfit::ChainTabard, 0x1E48A8, 0xF0F0F0, kSteel,
     Head::None, Weapon::Sword, 0, 2, 0},
    // 2: old mage in a purple hooded robe
    {false, 0xE8C0A0, 0xF0F0F0, Hair::Bald, true, Outfit::Robe, 0x4A1E7A, 0xE0B040, kGoldM,
     Head::Hood, Weapon::Staff, 0x40A0FF, 0, 0},
    // 3: sorceress in green with red hair
    {true, 0xF4D0B4, 0xB83A14, Hair::Long, false, Outfit::Robe, 0x1E6A3A, 0xE0C060, kGoldM,
     Head::Circlet, Weapon::Staff, 0x40E060, 0, 0},
    // 4: bald barbarian with a great axe
    {false, 0xC89068, 0x3A2410, Hair::Bald, true, Outfit::Leather, 0x6A4424, 0x8A7A6A, kSteel,
     Head::None, Weapon::GreatAxe, 0, 0, 0},
    // 5: rogue in dark leather with a dagger
    {true, 0xE8BC98, 0x181410, Hair::Ponytail, false, Outfit::Leather, 0x2A2228, 0x8A2030, kSteel,
     Head::None, Weapon::Dagger, 0, 0, 0x3A1E2A},
    // 6: paladin in gold with a mace and a white cape
    {false, 0xF0C8A8, 0xE8D080, Hair::Short, false, Outfit::Plate, 0xF0F0F0, 0xE0B040, kGoldM,
     Head::None, Weapon::Mace, 0, 1, 0xE8E8F0},
    // 7: axe-maiden in crimson plate, braided hair, horned helm
    {true, 0xF0C8A8, 0x3A2418, Hair::Braid, false, Outfit::Plate, 0x3A3A3A, 0xE0B040, kCrimson,
     Head::Horned, Weapon::Axe, 0, 0, 0},
    // 8: dark sorcerer in black and red
    {false, 0xE0B898, 0x141418, Hair::Short, true, Outfit::Robe, 0x1A1418, 0xC01818, kSteel,
     Head::None, Weapon::Staff, 0xFF3020, 0, 0x6A0A0A},
    // 9: white mage with silver hair and a circlet
    {true, 0xF8DCC8, 0xD8DCE8, Hair::Long, false, Outfit::Robe, 0xE8ECF4, 0x3A7AD8, kSteel,
     Head::Circlet, Weapon::Staff, 0x60E8FF, 0, 0},
    // 10: desert swordsman with a scimitar and a turban
    {false, 0x9A6440, 0x141010, Hair::Short, true, Outfit::DesertWrap, 0xE8D8B0, 0x2AA8A0, kSteel,
     Head::Turban, Weapon::Scimitar, 0, 0, 0},
    // 11: ranger in green leather with a hood
    {true, 0xF0C8A8, 0x7A4A24, Hair::Curly, false, Outfit::Leather, 0x2E5A2A, 0x8A5A2A, kBronze,
     Head::Hood, Weapon::Sword, 0, 0, 0x2A4A24},
    // 12: black knight under a great helm with a two-handed sword
    {false, 0xE8B894, 0x3A2A1A, Hair::Short, false, Outfit::Plate, 0x2A2A30, 0xC02020, kDark,
     Head::GreatHelm, Weapon::GreatSword, 0, 0, 0x1A1A20},
};

// The figure is drawn on a 120 by 220 board with its middle at x = 60 and y growing downward.
// These half widths are measured from that middle: shoulders of 24 run from x = 36 to 84.
struct Body {
    bool female;
    double sh, waist, hip;  // half widths
    Body(bool f) : female(f), sh(f ? 19 : 24), waist(f ? 11.5 : 15), hip(f ? 19 : 18) {}
};

// Lights the current path from x0 to x1, outlines it and clears it. Passing x0 greater than x1
// turns the light round, which is how draw_legs shades the two legs as mirror images.
void shape_fill(cairo_t* cr, Rgb c, double x0, double x1, double lw = 1.0) {
    fill_linear(cr, x0, 0, x1, 0, {{0, shade(c, 0.3)}, {0.45, c}, {1, shade(c, -0.5)}});
    stroke(cr, shade(c, -0.75), lw);
    cairo_new_path(cr);
}

// The brightest stop sits at 0.3 with darker tones on both sides, which makes a flat outline look
// like a rounded tube. The highlight lies nearer x0, which may be the larger value.
void metal_fill(cairo_t* cr, const Metal& m, double x0, double x1, double lw = 1.0) {
    fill_linear(cr, x0, 0, x1, 0, {{0, m.mid}, {0.3, m.hi}, {0.55, m.mid}, {1, m.lo}});
    stroke(cr, m.line, lw);
    cairo_new_path(cr);
}

// Runs from the left of the neck down to bottom and back up as a mirror image, leaving the path
// for the caller to fill or clip. The outfits pass 114 to 126, depending on how far the garment
// covers the hips.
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

// side is -1 for the leg on the left of the picture and 1 for the right; every x is 60 plus side
// times an offset, so one set of numbers serves both. The leg ends at y = 200, under boots that
// start at about 180.
void leg_path(cairo_t* cr, const Body& b, double side) {
    double hip = 60 + side * (b.hip - 1);
    cairo_new_path(cr);
    cairo_move_to(cr, hip, 118);
    cairo_curve_to(cr, 60 + side * (b.hip + 1), 140, 60 + side * 16, 160, 60 + side * 14.5, 200);
    cairo_line_to(cr, 60 + side * 4.5, 200);
    cairo_curve_to(cr, 60 + side * 4, 170, 60 + side * 2, 150, 60 + side * 1, 126);
    cairo_close_path(cr);
}

// thick is the reach of the outer edge from the shoulder joint, not the width of the arm: with 13
// the wrist spans offsets 4 to 12.5, so it is 8.5 wide.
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

// Puts the hand 8.5 beyond the shoulder joint: shoulders of 24 give 89.5 on the right and 30.5 on
// the left. Arms, weapons and shields use this value, so a change moves them together.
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
        // min and max keep the light on the left for both boots instead of mirroring it; the extra
        // 6 takes in the toe, which sticks out past x1 on the right foot.
        shape_fill(cr, c, std::min(x0, x1), std::max(x0, x1) + 6);
        cairo_rectangle(cr, std::min(60 + s * 3.5, 60 + s * 21.0), 212, 17.5, 2.5);
        fill_flat(cr, shade(c, -0.7));
        cairo_new_path(cr);
    }
    (void)b;
}

// Has to come first so that the feet and the cape cover it. The gradient is a circle as wide as
// the ellipse, so the fade shows toward the two ends and hardly at all from top to bottom.
void shadow(cairo_t* cr) {
    ellipse(cr, 60, 214, 34, 5);
    fill_radial(cr, 60, 214, 0, 34,
                {{0, {0, 0, 0}, 0.6}, {0.8, {0, 0, 0}, 0.55}, {1, {0, 0, 0}, 0}});
    cairo_new_path(cr);
}

// Drawn before the body, which hides its middle, so mostly the hem and the strips at the sides
// show. It widens from 40 units at the shoulders to 80 at the hem.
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
    for (int i = 0; i < 4; ++i) {
        double x = 28 + i * 21;
        cairo_move_to(cr, 50 + i * 7, 60);
        cairo_curve_to(cr, x, 120, x - 2, 170, x + (i - 1.5) * 2, 206);
        set(cr, shade(c, -0.6), 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// --- outfits ---------------------------------------------------------------------------------

void chain_texture(cairo_t* cr, const Metal& m) {
    set(cr, m.lo);
    // cairo_paint covers the entire clip region, and the rings below sweep nearly the full board,
    // so the caller must set a clip first and lift it afterwards. Without one the mail would cover
    // the picture drawn so far.
    cairo_paint(cr);
    cairo_set_line_width(cr, 0.8);
    // Rows are 2.6 apart and odd ones shift by 1.5, half the ring spacing, so the rings interlock.
    // y = 40 is row 15 and starts at 1.5; y = 42.6 is row 16 and starts at 0.
    for (double y = 40; y < 215; y += 2.6)
        for (double x = (int(y / 2.6) % 2) * 1.5; x < 120; x += 3) {
            cairo_new_path(cr);
            // The ring colour is brightest at x = 52, just left of the middle of the board, so
            // limbs and torso share one light.
            cairo_arc(cr, x, y, 1.25, 0, 2 * M_PI);
            set(cr, mix(m.hi, m.mid, std::abs(x - 52) / 50));
            cairo_stroke(cr);
        }
}

// Works outward for each leg: mail or cloth first, then plates on top of the mail, and footwear
// last so that it hides the ankles. Robes never get here, as draw_portrait skips the call.
void draw_legs(cairo_t* cr, const Fighter& f, const Body& b) {
    Rgb main = hex(f.main);
    for (double s : {-1.0, 1.0}) {
        leg_path(cr, b, s);
        if (f.outfit == Outfit::Plate || f.outfit == Outfit::ChainTabard) {
            cairo_save(cr);
            // The leg outline becomes the clip, so the mail stops at its edge; the restore lifts
            // the clip again before the plates are drawn.
            cairo_clip_preserve(cr);
            chain_texture(cr, f.metal);
            cairo_restore(cr);
            stroke(cr, f.metal.line, 1);
            cairo_new_path(cr);
        } else if (f.outfit == Outfit::DesertWrap) {
            shape_fill(cr, shade(main, -0.15), 60 + s * 18, 60);
        } else {
            shape_fill(cr, shade(main, -0.25), 60 + s * 18, 60);
        }
        if (f.outfit == Outfit::Plate) {
            // Greaves and knee cops.
            cairo_new_path(cr);
            poly(cr, {60 + s * 5, 150, 60 + s * 15.5, 150, 60 + s * 15, 180, 60 + s * 5, 180});
            metal_fill(cr, f.metal, 60 + s * 15.5, 60 + s * 5);
            cairo_new_path(cr);
            ellipse(cr, 60 + s * 10.5, 150, 6.5, 6);
            metal_fill(cr, f.metal, 60 + s * 4, 60 + s * 17);
            cairo_new_path(cr);
            poly(cr, {60 + s * 4, 120, 60 + s * 17, 120, 60 + s * 16.5, 142, 60 + s * 5, 142});
            metal_fill(cr, f.metal, 60 + s * 17, 60 + s * 4);
        }
    }
    Rgb boot = f.outfit == Outfit::Plate ? f.metal.mid : hex(0x5A3418);
    if (f.outfit == Outfit::DesertWrap) boot = hex(0x8A5A2A);
    // Plate wearers get metal boots with the same foot outline as boots(), starting at 180 where
    // the shin plates end.
    if (f.outfit == Outfit::Plate) {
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

// Works from the bottom layer up: skirt, hip plates, breastplate, waist bands, emblem. The
// breastplate reaches 114 and so hides the tops of the skirt and hip plates at 112.
void draw_plate_torso(cairo_t* cr, const Fighter& f, const Body& b) {
    const Metal& m = f.metal;
    Rgb main = hex(f.main), acc = hex(f.accent);
    // Tassets and a cloth skirt between the legs.
    cairo_new_path(cr);
    poly(cr, {60 - b.hip + 2, 112, 60 + b.hip - 2, 112, 60 + 9, 146, 60 - 9, 146});
    shape_fill(cr, main, 40, 80);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        poly(cr, {60 + s * 3, 112, 60 + s * (b.hip + 1), 112, 60 + s * (b.hip + 2), 134, 60 + s * 5,
                  132});
        metal_fill(cr, m, 60 + s * (b.hip + 2), 60 + s * 3);
    }
    // Breastplate.
    torso_path(cr, b, 114);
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
        cairo_move_to(cr, 60 + s * (b.sh - 4), 72);
        cairo_curve_to(cr, 60 + s * 12, 78, 60 + s * 5, 76, 60 + s * 1.5, 66);
        set(cr, m.line, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Waist lames.
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        // The second band is one unit wider on each side and starts at 104 while the first ends at
        // 105, so they overlap like plates and no gap shows.
        rounded_rect(cr, 60 - b.waist - 3 - i, 98 + i * 6, 2 * (b.waist + 3 + i), 7, 2);
        fill_linear(cr, 0, 98 + i * 6, 0, 105 + i * 6, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 0.9);
        cairo_new_path(cr);
    }
    // A cross on the chest in the accent colour.
    cairo_rectangle(cr, 58, 60, 4, 22);
    cairo_rectangle(cr, 52, 66, 16, 4);
    fill_flat(cr, acc);
    stroke(cr, shade(acc, -0.6), 0.6);
    cairo_new_path(cr);
}

// The torso is mail down to 124. The tabard then hangs to 150 over the legs, which is why the legs
// have to be drawn earlier.
void draw_chain_torso(cairo_t* cr, const Fighter& f, const Body& b) {
    torso_path(cr, b, 124);
    cairo_save(cr);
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
    // The buckle is stroked but not filled, so the belt shows through its middle.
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
        double t = (i + 0.5) / 4;
        // The studs repeat the end points of the strap above, so both must change together. On the
        // wider body the strap runs from (40, 52) to (75, 100), and the first stud, at t = 0.125,
        // lands on (44.4, 58).
        double x = 60 - b.sh + 4 + t * (b.waist + b.sh - 4), y = 52 + t * 48;
        cairo_arc(cr, x, y, 1.2, 0, 2 * M_PI);
        fill_flat(cr, hex(0xD8D8D0));
        cairo_new_path(cr);
    }
    if (!f.female) {
        // Fur across the shoulders.
        cairo_new_path(cr);
        cairo_move_to(cr, 60 - b.sh - 2, 54);
        // Eleven points make the ragged lower edge, at y = 54 and 59 in turn and 5.2 apart on the
        // wider body. The curve below returns along the neck to close the shape.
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
    cairo_move_to(cr, 60 - b.hip, 110);
    cairo_line_to(cr, 60 - b.hip - 6, 176);
    cairo_line_to(cr, 57, 176);
    // The point at (60, 128) cuts a narrow wedge, 6 wide at the hem, through which the legs show.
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
    // The first three points make the open neck, a V that reaches down to y = 80 and shows the
    // coat beneath.
    poly(cr, {52, 46, 60, 80, 68, 46, 60 + b.waist, 56, 60 + b.waist - 2, 98, 60 - b.waist + 2, 98,
              60 - b.waist, 56});
    shape_fill(cr, shade(acc, -0.2), 45, 75, 0.8);
    rounded_rect(cr, 60 - b.waist - 3, 98, 2 * (b.waist + 3), 9, 2);
    shape_fill(cr, hex(0xC83A22), 45, 75, 0.8);
}

void draw_robe(cairo_t* cr, const Fighter& f, const Body& b) {
    Rgb main = hex(f.main), acc = hex(f.accent);
    double hem = b.female ? 27 : 30;
    // The outline is needed twice, once to fill and once as a clip, and clearing the path in
    // between loses it, so it is kept as a lambda.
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
    // The fold lines run on to y = 212, past the hem, and the clip cuts them off at the cloth.
    robe();
    cairo_clip(cr);
    for (int i = -2; i <= 2; ++i) {
        if (i == 0) continue;
        cairo_move_to(cr, 60 + i * 5, 110);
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
    // Colour and width carry over from the front trim, since cairo_stroke clears the path but not
    // the settings.
    cairo_move_to(cr, 60 - hem + 1, 206);
    cairo_curve_to(cr, 50, 209, 70, 209, 60 + hem - 1, 206);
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
    cairo_curve_to(cr, 55, 56, 65, 56, 68, 46);
    set(cr, acc);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Comes after the torso so that sleeves and shoulder plates lie over it. Each arm ends with its
// hand; draw_weapon later paints the left one again over the grip.
void draw_arms(cairo_t* cr, const Fighter& f, const Body& b) {
    Rgb skin = hex(f.skin), main = hex(f.main);
    for (double s : {-1.0, 1.0}) {
        double thick = b.female ? 11 : 13;
        if (f.outfit == Outfit::Robe) {
            // Wide sleeve.
            double sx = 60 + s * (b.sh - 3);
            cairo_new_path(cr);
            cairo_move_to(cr, sx - s * 4, 50);
            cairo_curve_to(cr, sx + s * 9, 48, sx + s * 12, 70, sx + s * 16, 128);
            cairo_line_to(cr, sx + s * 0.5, 130);
            cairo_curve_to(cr, sx + s * 1, 100, sx - s * 1, 80, sx - s * 2, 62);
            cairo_close_path(cr);
            shape_fill(cr, main, sx - s * 2, sx + s * 16);
            cairo_move_to(cr, sx + s * 16, 128);
            cairo_line_to(cr, sx + s * 0.5, 130);
            set(cr, hex(f.accent));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        } else {
            arm_path(cr, b, s, thick);
            double sx = 60 + s * (b.sh - 3);
            // Plate wearers get mail here too; the forearm and shoulder plates are laid over it
            // below.
            if (f.outfit == Outfit::Plate || f.outfit == Outfit::ChainTabard) {
                cairo_save(cr);
                cairo_clip_preserve(cr);
                chain_texture(cr, f.metal);
                cairo_restore(cr);
                stroke(cr, f.metal.line, 1);
                cairo_new_path(cr);
            } else if (f.outfit == Outfit::Leather && !f.female) {
                // A man in leather has bare arms, so the skin colour takes the place of the cloth.
                shape_fill(cr, skin, sx - s * 2, sx + s * thick);
            } else {
                shape_fill(cr, main, sx - s * 2, sx + s * thick);
            }
            // Bracer / vambrace on the forearm.
            cairo_new_path(cr);
            // The guard covers y = 104 to 127 and follows the arm outline through the same thick
            // offsets, so it must be changed together with arm_path.
            poly(cr, {sx + s * (thick - 10), 104, sx + s * (thick + 0.5), 104, sx + s * (thick),
                      127, sx + s * (thick - 9), 127});
            if (f.outfit == Outfit::Plate)
                metal_fill(cr, f.metal, sx + s * (thick + 0.5), sx + s * (thick - 10));
            else
                shape_fill(cr, hex(0x5A3418), sx + s * (thick - 10), sx + s * thick, 0.8);
            if (f.outfit == Outfit::Plate) {
                // Pauldron.
                cairo_new_path(cr);
                // Begins 6 units inside the shoulder joint, so the seam between arm and
                // breastplate is hidden.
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
        }
        hand(cr, skin, hand_x(b, s), 133);
    }
}

// --- heads -----------------------------------------------------------------------------------

void hair_back(cairo_t* cr, const Fighter& f) {
    Rgb hr = hex(f.hair);
    cairo_new_path(cr);
    // Draws the hair that falls behind the neck, so it has to come before the torso and the head.
    // Styles without such a part return before the fill below.
    switch (f.hair_style) {
        case Hair::Long:
            cairo_move_to(cr, 48, 24);
            cairo_curve_to(cr, 44, 40, 44, 56, 41, 66);
            cairo_curve_to(cr, 52, 70, 68, 70, 79, 66);
            cairo_curve_to(cr, 76, 56, 76, 40, 72, 24);
            cairo_close_path(cr);
            break;
        case Hair::Curly:
            for (int i = 0; i < 7; ++i)
                cairo_arc(cr, 46 + i * 4.6, 44 + (i % 2) * 3, 5, 0, 2 * M_PI);
            break;
        case Hair::Braid:
            // Six links run down from (73, 44) to (76, 74), 6 apart in y and each 7.6 tall, so
            // neighbours overlap.
            for (int i = 0; i < 6; ++i) {
                cairo_new_sub_path(cr);
                ellipse(cr, 73 + i * 0.6, 44 + i * 6, 3.6, 3.8);
            }
            break;
        case Hair::Ponytail:
            cairo_move_to(cr, 70, 16);
            cairo_curve_to(cr, 82, 18, 82, 40, 78, 58);
            cairo_curve_to(cr, 74, 44, 74, 30, 66, 20);
            cairo_close_path(cr);
            break;
        default:
            return;
    }
    fill_linear(cr, 40, 0, 80, 0, {{0, shade(hr, 0.25)}, {0.5, hr}, {1, shade(hr, -0.5)}});
    stroke(cr, shade(hr, -0.65), 0.8);
    cairo_new_path(cr);
}

// Paints back to front: neck, ears, head, then the features. The head is centred on (60, 28) with
// half sizes rx and ry, but eyes, nose and mouth have fixed positions and do not follow a change
// of those sizes.
void face(cairo_t* cr, const Fighter& f) {
    Rgb skin = hex(f.skin);
    double rx = f.female ? 9.6 : 10.4, ry = f.female ? 12 : 12.6;
    // Neck.
    cairo_rectangle(cr, 55, 36, 10, 12);
    fill_linear(cr, 55, 0, 65, 0, {{0, shade(skin, -0.2)}, {0.5, skin}, {1, shade(skin, -0.45)}});
    cairo_new_path(cr);
    // Ears.
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, 60 + s * rx, 29, 2.2, 3.4);
        fill_flat(cr, shade(skin, -0.15));
        stroke(cr, shade(skin, -0.55), 0.6);
        cairo_new_path(cr);
    }
    // Head: a jaw a little narrower than the brow.
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 28 - ry);
    // The control points lie outside the outline: the brow is pulled toward 1.3 rx, while the
    // chin, aimed at 1.02 ry, ends about 0.97 ry below the centre, near y = 40 for a man.
    cairo_curve_to(cr, 60 + rx * 1.3, 28 - ry, 60 + rx * 1.05, 32, 60 + rx * 0.55, 28 + ry * 0.8);
    cairo_curve_to(cr, 60 + rx * 0.3, 28 + ry * 1.02, 60 - rx * 0.3, 28 + ry * 1.02, 60 - rx * 0.55,
                   28 + ry * 0.8);
    cairo_curve_to(cr, 60 - rx * 1.05, 32, 60 - rx * 1.3, 28 - ry, 60, 28 - ry);
    cairo_close_path(cr);
    fill_radial2(cr, 56, 24, 1, 60, 28, ry * 1.3,
                 {{0, shade(skin, 0.3)}, {0.6, skin}, {1, shade(skin, -0.4)}});
    stroke(cr, shade(skin, -0.6), 0.8);
    cairo_new_path(cr);
    // Eyes, brows, nose, mouth.
    for (double s : {-1.0, 1.0}) {
        double ex = 60 + s * 4.3;
        ellipse(cr, ex, 27.5, 2.2, 1.4);
        fill_flat(cr, hex(0xFFFFFF));
        cairo_new_path(cr);
        cairo_arc(cr, ex + 0.2, 27.6, 1.05, 0, 2 * M_PI);
        fill_flat(cr, f.female ? hex(0x2A5A8A) : hex(0x3A2A1A));
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 2.6, 25.6 + (f.female ? 0.4 : 0));
        cairo_curve_to(cr, ex - 1, 24.6, ex + 1, 24.6, ex + 2.6, 25.4);
        set(cr, f.female ? hex(0x202020) : shade(hex(f.hair), -0.4));
        cairo_set_line_width(cr, f.female ? 0.9 : 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, ex - 3, 23.2 - (f.female ? 0.4 : 0));
        cairo_curve_to(cr, ex - 1, 22, ex + 1, 22, ex + 3, 22.6);
        set(cr, shade(hex(f.hair), -0.3));
        cairo_set_line_width(cr, f.female ? 0.8 : 1.2);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 60.3, 28.5);
    cairo_curve_to(cr, 61, 31, 61.6, 33, 59.6, 33.8);
    set(cr, shade(skin, -0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 57, 37);
    cairo_curve_to(cr, 59, 38, 61, 38, 63, 37);
    set(cr, f.female ? hex(0xB83040) : shade(skin, -0.55));
    cairo_set_line_width(cr, f.female ? 1.3 : 1.0);
    cairo_stroke(cr);
}

// Called after face(), because the fringe lies over the forehead and the beard over the jaw and
// mouth.
void hair_front(cairo_t* cr, const Fighter& f) {
    Rgb hr = hex(f.hair);
    cairo_new_path(cr);
    if (f.hair_style != Hair::Bald) {
        cairo_move_to(cr, 49, 27);
        cairo_curve_to(cr, 46, 12, 54, 14, 60, 14.6);
        cairo_curve_to(cr, 66, 14, 74, 12, 71, 27);
        cairo_curve_to(cr, 70, 21, 66, 19, 62, 20.5);
        cairo_curve_to(cr, 58, 18, 54, 21, 49, 27);
        cairo_close_path(cr);
        // A second crescent over the skull joins the fringe in one path. Both loops run clockwise,
        // so the winding rule fills their overlap rather than leaving a hole.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 48.5, 26);
        cairo_curve_to(cr, 46, 10, 74, 10, 71.5, 26);
        cairo_curve_to(cr, 70, 14, 50, 14, 48.5, 26);
        fill_linear(cr, 46, 10, 72, 28, {{0, shade(hr, 0.35)}, {0.5, hr}, {1, shade(hr, -0.45)}});
        stroke(cr, shade(hr, -0.65), 0.7);
        cairo_new_path(cr);
    }
    if (f.beard) {
        cairo_move_to(cr, 50.5, 30);
        cairo_curve_to(cr, 51, 38, 54, 44, 60, 45);
        cairo_curve_to(cr, 66, 44, 69, 38, 69.5, 30);
        cairo_curve_to(cr, 67, 36, 64, 35, 60, 35.5);
        cairo_curve_to(cr, 56, 35, 53, 36, 50.5, 30);
        cairo_close_path(cr);
        // With hair on the head the beard is made a tenth darker so the two stand apart. A fighter
        // marked Bald, as in the copy from draw_portrait, gets the plain hair colour.
        Rgb bc = f.hair_style == Hair::Bald ? hr : shade(hr, -0.1);
        fill_linear(cr, 50, 30, 70, 45, {{0, shade(bc, 0.3)}, {1, shade(bc, -0.4)}});
        stroke(cr, shade(bc, -0.6), 0.6);
        cairo_new_path(cr);
        // The mouth from face() is under the beard now, so it is drawn again, slightly lower.
        cairo_move_to(cr, 57, 37.4);
        cairo_curve_to(cr, 59, 38.4, 61, 38.4, 63, 37.4);
        set(cr, shade(bc, -0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void headwear(cairo_t* cr, const Fighter& f) {
    const Metal& m = f.metal;
    Rgb main = hex(f.main), acc = hex(f.accent);
    switch (f.head) {
        case Head::None:
            break;
        case Head::Nasal:
        case Head::Horned: {
            if (f.head == Head::Horned)
                for (double s : {-1.0, 1.0}) {
                    cairo_new_path(cr);
                    // The horns start at offsets 10 and 11, inside the bowl that is drawn next, so
                    // their roots are hidden. The tips reach y = 0.5, which leaves no room to make
                    // them taller.
                    cairo_move_to(cr, 60 + s * 10, 20);
                    cairo_curve_to(cr, 60 + s * 18, 18, 60 + s * 22, 10, 60 + s * 20, 0.5);
                    cairo_curve_to(cr, 60 + s * 24, 10, 60 + s * 20, 22, 60 + s * 11, 25);
                    cairo_close_path(cr);
                    fill_linear(cr, 60, 25, 60 + s * 22, 0,
                                {{0, hex(0xB8A478)}, {0.6, hex(0xF4ECD8)}, {1, hex(0x7A6A48)}});
                    stroke(cr, hex(0x4A3E28), 0.8);
                    cairo_new_path(cr);
                }
            cairo_new_path(cr);
            cairo_move_to(cr, 48, 25);
            cairo_curve_to(cr, 47, 9, 73, 9, 72, 25);
            cairo_close_path(cr);
            fill_radial2(cr, 55, 13, 1, 60, 18, 14, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
            stroke(cr, m.line, 0.9);
            cairo_new_path(cr);
            rounded_rect(cr, 47.5, 21.5, 25, 4.5, 1.5);
            fill_linear(cr, 0, 21.5, 0, 26, {{0, hex(0xFFF0B0)}, {1, hex(0x8A6010)}});
            stroke(cr, m.line, 0.7);
            cairo_new_path(cr);
            poly(cr, {58.8, 25, 61.2, 25, 61, 33, 60, 34, 59, 33});
            fill_flat(cr, m.mid);
            stroke(cr, m.line, 0.6);
            cairo_new_path(cr);
            break;
        }
        case Head::GreatHelm: {
            cairo_new_path(cr);
            // Encloses the head down to the neck, which is why draw_portrait leaves out the face
            // for this helm.
            cairo_move_to(cr, 47, 44);
            cairo_line_to(cr, 46.5, 22);
            cairo_curve_to(cr, 46.5, 8, 73.5, 8, 73.5, 22);
            cairo_line_to(cr, 73, 44);
            cairo_curve_to(cr, 66, 47, 54, 47, 47, 44);
            cairo_close_path(cr);
            metal_fill(cr, m, 46.5, 73.5, 1.1);
            // The slit lies at eye level, 26 to 29; the accent bar that follows crosses it and
            // splits it in two.
            rounded_rect(cr, 49, 26, 22, 3, 1);
            fill_flat(cr, hex(0x060606));
            cairo_new_path(cr);
            cairo_rectangle(cr, 59, 12, 2, 32);
            fill_flat(cr, acc);
            cairo_new_path(cr);
            for (int i = 0; i < 6; ++i) {
                // Two columns and three rows from remainder and integer division: i = 5 gives x =
                // 67 and y = 39.
                cairo_arc(cr, 64 + (i % 2) * 3, 33 + (i / 2) * 3, 0.8, 0, 2 * M_PI);
                fill_flat(cr, hex(0x060606));
                cairo_new_path(cr);
            }
            // A crest plume.
            cairo_move_to(cr, 60, 9);
            cairo_curve_to(cr, 62, 0, 76, -1, 84, 8);
            cairo_curve_to(cr, 76, 5, 68, 6, 62, 12);
            cairo_close_path(cr);
            shape_fill(cr, acc, 60, 84, 0.7);
            break;
        }
        case Head::Hood: {
            cairo_new_path(cr);
            // One outline goes up the outside and back along the inner edge, leaving an opening
            // from x = 50 to 70 through which the face painted earlier shows.
            cairo_move_to(cr, 42, 56);
            cairo_curve_to(cr, 40, 30, 44, 8, 60, 7);
            cairo_curve_to(cr, 76, 8, 80, 30, 78, 56);
            cairo_curve_to(cr, 72, 50, 70, 44, 70, 32);
            cairo_curve_to(cr, 70, 18, 50, 18, 50, 32);
            cairo_curve_to(cr, 50, 44, 48, 50, 42, 56);
            cairo_close_path(cr);
            shape_fill(cr, main, 40, 80, 1);
            cairo_move_to(cr, 50.5, 32);
            cairo_curve_to(cr, 50, 17, 70, 17, 69.5, 32);
            set(cr, shade(main, -0.7));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        }
        case Head::Circlet:
            cairo_new_path(cr);
            cairo_move_to(cr, 49.5, 20);
            cairo_curve_to(cr, 55, 17.5, 65, 17.5, 70.5, 20);
            set(cr, hex(0xE8C050));
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            gem(cr, 60, 18.5, 2.3, acc);
            break;
        case Head::Turban: {
            cairo_new_path(cr);
            cairo_move_to(cr, 48, 24);
            cairo_curve_to(cr, 44, 4, 76, 4, 72, 24);
            cairo_curve_to(cr, 66, 20, 54, 20, 48, 24);
            cairo_close_path(cr);
            shape_fill(cr, main, 46, 74, 0.9);
            // The wraps start 4 apart on the left and end 2 apart on the right, so the folds draw
            // together toward one side.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 49, 20 - i * 4);
                cairo_curve_to(cr, 55, 15 - i * 4, 66, 17 - i * 4, 71, 12 - i * 2);
                set(cr, shade(main, -0.45));
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
            }
            gem(cr, 60, 17, 2.4, acc);
            break;
        }
    }
}

// --- weapons and shields ---------------------------------------------------------------------

void blade(cairo_t* cr, const Metal& m, double len, double hw, bool curved) {
    // The blade starts at the origin and points up along negative y, so the caller has to move the
    // origin to the hand and turn it first. hw sets the half width at the guard.
    cairo_new_path(cr);
    if (curved) {
        // The curved blade keeps a straight back on the left for 0.8 of its length and swells on
        // the right to about 1.4 hw.
        cairo_move_to(cr, -hw * 0.7, 0);
        cairo_line_to(cr, -hw * 0.7, -len * 0.8);
        cairo_curve_to(cr, -hw * 0.5, -len * 0.95, 0, -len, hw * 0.6, -len);
        cairo_curve_to(cr, hw * 1.8, -len * 0.6, hw * 1.4, -len * 0.3, hw, 0);
    } else {
        // The edges stay nearly parallel until 2.5 hw before the tip: with length 78 and hw 3.2
        // the point begins at -70.
        poly(cr, {-hw, 0, -hw * 0.9, -len + hw * 2.5, 0, -len, hw * 0.9, -len + hw * 2.5, hw, 0});
    }
    cairo_close_path(cr);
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

// Must follow blade(), as the guard covers the foot of the blade. The grip runs downward from y =
// 2, and the knob, centred 1.5 beyond its end with radius 2.6, overlaps it.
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

void draw_weapon(cairo_t* cr, const Fighter& f, const Body& b) {
    double hx = hand_x(b, -1), hy = 133;
    // Plate wearers carry plain steel, which keeps gold or crimson armour from colouring the
    // weapon; the great sword is the exception and takes the dark metal of its row. Other outfits
    // use their own metal, such as the bronze of row 11.
    Metal steel = f.outfit == Outfit::Plate && f.weapon != Weapon::GreatSword ? kSteel : f.metal;
    // The staff stands upright in board coordinates, so it needs no rotation and returns before
    // the cairo_save below, with nothing to restore.
    if (f.weapon == Weapon::Staff) {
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
        // The glow fades to nothing at radius 13, twice that of the orb, and lies beneath it.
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
        return;
    }
    cairo_save(cr);
    // From here the origin is the middle of the hand, and a negative angle leans the weapon to the
    // left, away from the body.
    cairo_translate(cr, hx, hy);
    switch (f.weapon) {
        case Weapon::Sword:
        case Weapon::Scimitar:
            cairo_rotate(cr, -0.28);
            // A blade of 78 leaning 0.28 has its tip about 21.6 left of the hand and 75 above it:
            // for the wider body that is (8.9, 58), still on the board.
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
        case Weapon::Mace: {
            bool big = f.weapon == Weapon::GreatAxe;
            // The great axe tips slightly the other way, which leaves more room for the blade on
            // its left side.
            cairo_rotate(cr, big ? 0.04 : -0.22);
            double len = big ? 112 : 72;
            cairo_new_path(cr);
            rounded_rect(cr, -2.2, -len, 4.4, len + 14, 2);
            fill_linear(cr, -2.2, 0, 2.2, 0, {{0, hex(0xA87A4A)}, {1, hex(0x4A2A10)}});
            stroke(cr, hex(0x2A1808), 0.7);
            cairo_new_path(cr);
            if (f.weapon == Weapon::Mace) {
                cairo_arc(cr, 0, -len, 9, 0, 2 * M_PI);
                fill_radial2(cr, -3, -len - 3, 0, 0, -len, 9,
                             {{0, steel.hi}, {0.5, steel.mid}, {1, steel.lo}});
                stroke(cr, steel.line, 0.9);
                cairo_new_path(cr);
                // Eight flanges stand 45 degrees apart, each a triangle from radius 7, inside the
                // ball of 9, to a tip at 13. poly starts a fresh sub-path each time, so one fill
                // colours them together.
                for (int i = 0; i < 8; ++i) {
                    double a = i * M_PI / 4;
                    poly(cr, {7 * std::cos(a - 0.3), -len + 7 * std::sin(a - 0.3), 13 * std::cos(a),
                              -len + 13 * std::sin(a), 7 * std::cos(a + 0.3),
                              -len + 7 * std::sin(a + 0.3)});
                }
                fill_flat(cr, steel.mid);
                stroke(cr, steel.line, 0.6);
                cairo_new_path(cr);
            } else {
                // The loop below runs for s = -1 and 1 on the great axe and for s = 1 alone on the
                // small one; s mirrors the outline of the blade.
                double top = -len + 2;
                // A single blade faces the body so it stays inside the picture.
                for (int s = big ? -1 : 1; s <= 1; s += 2) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 2, top + 3);
                    cairo_curve_to(cr, s * 9, top + 2, s * 13, top - 3, s * 16, top - 7);
                    cairo_curve_to(cr, s * 27, top + 5, s * 27, top + 24, s * 18, top + 32);
                    cairo_curve_to(cr, s * 13, top + 25, s * 7, top + 19, s * 2, top + 19);
                    cairo_close_path(cr);
                    fill_linear(cr, 0, top, s * 24, top + 26,
                                {{0, steel.hi}, {0.4, steel.mid}, {1, steel.lo}});
                    stroke(cr, steel.line, 0.9);
                    cairo_new_path(cr);
                }
            }
            break;
        }
        // Handled above; listed so that the switch covers the whole enum.
        case Weapon::Staff:
            break;
    }
    // hx and hy are board coordinates, so the move and turn have to be undone before the hand is
    // drawn over the grip.
    cairo_restore(cr);
    hand(cr, hex(f.skin), hx, hy);
}

// Comes last in the figure, so it covers the hand and part of the forearm. For the wider body cx
// is 91.5, and the heater shield then spans about 74 to 109.
void draw_shield(cairo_t* cr, const Fighter& f, const Body& b) {
    if (f.shield == 0) return;
    double cx = hand_x(b, 1) + 2, cy = 122;
    Rgb main = hex(f.main), acc = hex(f.accent);
    const Metal& m = f.metal;
    // The outline is used three times, for the face, the clip and the rim, with the path cleared
    // in between, so it is rebuilt on demand. A shield value other than 1 gives the round form.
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
    // The bars are 40 wide and 60 tall, larger than the shield, so the clip trims them to its
    // edge.
    cairo_clip(cr);
    if (f.shield == 1) {
        cairo_rectangle(cr, cx - 3, cy - 30, 6, 60);
        cairo_rectangle(cr, cx - 20, cy - 10, 40, 6);
    } else {
        star(cr, cx, cy, 12, 5, 8);
    }
    fill_flat(cr, acc);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Called after the restore, because a clip still in force would cut off the outer half of the
    // rim.
    path();
    set(cr, m.line);
    cairo_set_line_width(cr, 3.4);
    // The rim is a dark stroke of 3.4 under a second one of 2, which leaves a dark line of 0.7 on
    // either side.
    cairo_stroke_preserve(cr);
    set(cr, m.mid);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // On the heater the boss sits at cy - 7, the middle of the horizontal bar that runs from cy -
    // 10 to cy - 4; the round shield has it in the centre.
    cairo_arc(cr, cx, f.shield == 1 ? cy - 7 : cy, 4, 0, 2 * M_PI);
    fill_radial2(cr, cx - 1.5, cy - 8.5, 0, cx, cy - 7, 4.5, {{0, m.hi}, {1, m.lo}});
    stroke(cr, m.line, 0.7);
    cairo_new_path(cr);
}

}  // namespace

// The calls go from back to front, and later layers hide the edges of earlier ones, so their order
// is part of the picture.
void draw_portrait(cairo_t* cr, int w, int h, int n) {
    // The double modulo keeps negative numbers in range: n = -1 gives row 12, and n = 13 gives row
    // 0.
    const Fighter& f = kFighters[(n % 13 + 13) % 13];
    Body b(f.female);
    cairo_save(cr);
    // The drawing code uses the 120 by 220 board, and line widths scale with it. At 60 by 110 a
    // stroke of 1 becomes half a pixel; other proportions stretch the figure.
    cairo_scale(cr, w / 120.0, h / 220.0);
    shadow(cr);
    if (f.cape) cape(cr, hex(f.cape));
    hair_back(cr, f);
    // A robe reaches down to about y = 209 and hides the legs, so they are left out.
    if (f.outfit != Outfit::Robe) draw_legs(cr, f, b);
    switch (f.outfit) {
        case Outfit::Plate:
            draw_plate_torso(cr, f, b);
            break;
        case Outfit::ChainTabard:
            draw_chain_torso(cr, f, b);
            break;
        case Outfit::Leather:
            draw_leather_torso(cr, f, b);
            break;
        case Outfit::DesertWrap:
            draw_desert_torso(cr, f, b);
            break;
        case Outfit::Robe:
            // Boots first, so the robe covers the shafts and leaves the feet showing below the
            // hem.
            boots(cr, b, hex(0x3A2A1A));
            draw_robe(cr, f, b);
            break;
    }
    draw_arms(cr, f, b);
    if (f.head != Head::GreatHelm) {
        face(cr, f);
        // A hood or turban hides the hair, but a beard still shows. hair_front is then given a
        // copy of the fighter with Bald as the style, which leaves just the beard; rows 2 and 10
        // go this way. The copy lists the fields in order and must follow changes to Fighter.
        if (f.head != Head::Hood && f.head != Head::Turban)
            hair_front(cr, f);
        else if (f.beard)
            hair_front(cr, Fighter{f.female, f.skin, f.hair, Hair::Bald, true, f.outfit, f.main,
                                   f.accent, f.metal, f.head, f.weapon, f.orb, f.shield, f.cape});
    }
    headwear(cr, f);
    // After the arms, so the grip covers the palm before the hand is repainted; before the shield,
    // which stays on top.
    draw_weapon(cr, f, b);
    draw_shield(cr, f, b);
    cairo_restore(cr);
}

}  // namespace picgen
