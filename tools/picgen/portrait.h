// The parts of the portraits, shared by the files that draw them: the fighters' table row, the
// body's proportions and the drawing helpers of figures. Internal to the portrait drawing.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "paint.h"

namespace picgen::portrait {

enum class Hair { Short, Long, Ponytail, Braid, Bald, Curly };
enum class Outfit { Plate, ChainTabard, Leather, Robe, DesertWrap, Shirt };
enum class Head { None, Nasal, GreatHelm, Hood, Circlet, Horned, Turban };
enum class Weapon { Sword, Scimitar, Axe, GreatAxe, Mace, Dagger, Staff, GreatSword, None };

struct Fighter {
    bool female;
    uint32_t skin, hair;
    Hair hair_style;
    bool beard;
    Outfit outfit;
    uint32_t main, accent;  // cloth colours
    Metal metal;
    Head head;
    Weapon weapon;
    uint32_t orb;       // staff orb colour
    int shield;         // 0 none, 1 heater, 2 round
    uint32_t cape;      // 0: no cape
    uint32_t legs = 0;  // trousers' colour; 0: the outfit's own
};

inline constexpr Metal kSteel = {hex(0xFFFFFF), hex(0xAAB4C0), hex(0x4A5462), hex(0x222830)};
inline constexpr Metal kGoldM = {hex(0xFFF6C0), hex(0xE0B040), hex(0x7A5410), hex(0x4A3008)};
inline constexpr Metal kBronze = {hex(0xF6D8A8), hex(0xB47C3C), hex(0x5A3412), hex(0x3A200A)};
inline constexpr Metal kDark = {hex(0xB8C0CC), hex(0x4A525E), hex(0x161A20), hex(0x08090C)};
inline constexpr Metal kCrimson = {hex(0xFFD0C8), hex(0xB03430), hex(0x4A0C0A), hex(0x280404)};

struct Body {
    bool female;
    double sh, waist, hip;  // half widths
    Body(bool f) : female(f), sh(f ? 19 : 24), waist(f ? 11.5 : 15), hip(f ? 19 : 18) {}
};

// portrait_body.cpp: the figure
void shape_fill(cairo_t* cr, Rgb c, double x0, double x1, double lw = 1.0);
void metal_fill(cairo_t* cr, const Metal& m, double x0, double x1, double lw = 1.0);
void torso_path(cairo_t* cr, const Body& b, double bottom);
double hand_x(const Body& b, double side);
void hand(cairo_t* cr, Rgb skin, double x, double y);
void boots(cairo_t* cr, const Body& b, Rgb c);
void shadow(cairo_t* cr);
void cape(cairo_t* cr, Rgb c);
void chain_texture(cairo_t* cr, const Metal& m);
void draw_legs(cairo_t* cr, const Fighter& f, const Body& b);
void draw_arms(cairo_t* cr, const Fighter& f, const Body& b);

// portrait_outfits.cpp: what covers the body
void draw_plate_torso(cairo_t* cr, const Fighter& f, const Body& b);
void draw_chain_torso(cairo_t* cr, const Fighter& f, const Body& b);
void draw_leather_torso(cairo_t* cr, const Fighter& f, const Body& b);
void draw_desert_torso(cairo_t* cr, const Fighter& f, const Body& b);
void draw_robe(cairo_t* cr, const Fighter& f, const Body& b);
void draw_shirt_torso(cairo_t* cr, const Fighter& f, const Body& b);

// portrait_head.cpp
void hair_back(cairo_t* cr, const Fighter& f);
void face(cairo_t* cr, const Fighter& f);
void hair_front(cairo_t* cr, const Fighter& f);
void headwear(cairo_t* cr, const Fighter& f);

// portrait_gear.cpp: weapon and shield
void draw_weapon(cairo_t* cr, const Fighter& f, const Body& b);
void draw_shield(cairo_t* cr, const Fighter& f, const Body& b);

}  // namespace picgen::portrait
