// The parts the location scenes are made of, shared by the files of the scenes: the style of each
// city, the open air, the buildings, the props and the places. Internal to the scene drawing.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "fixed.h"
#include "paint.h"

namespace picgen::scene {

// Gives the scene files one set of measures, city palettes and drawing functions. A place function
// receives a Style and hands it on to the parts it draws; the parts take their colours from it and
// ask dz() where the shape itself differs between cities. A building is first described as plain
// data in a Bld and then painted by building(). Functions take the cairo context first and draw
// straight into it, so the order of calls decides what covers what.
constexpr double kHorizon = 150;
// building_walls compares a building's centre with kVpX: left of 250 it shows the right side face,
// otherwise the left one, so that the side faces turn towards the middle of the street.
constexpr double kVpX = 250, kVpY = 118;

// The palettes below fill this by position, and ten members in a row have the same type. A colour
// added or moved here without the same change in both palettes shifts the rest without a compiler
// error.
struct Style {
    City city;
    Rgb wall, wall_dark, trim, roof, accent, glass, sign_bg, sign_fg, ground, ground_dark;
};

inline constexpr Style kDedoda = {City::Dedoda,  hex(0xE4C68C), hex(0xA8844C), hex(0xF6E6C0),
                                  hex(0x2AA8A0), hex(0x9A3E22), hex(0x3A2616), hex(0x8A3018),
                                  hex(0xF2C850), hex(0xDCC088), hex(0xB89658)};
inline constexpr Style kCapital = {City::Capital, hex(0xF0F0F2), hex(0xA6AABA), hex(0xE2B244),
                                   hex(0x2A56B0), hex(0x1E3E8A), hex(0x3A6098), hex(0x1E3E8A),
                                   hex(0xF2CC58), hex(0xE6E6EA), hex(0xA8ACBA)};

// Anything that is not Dedoda takes the other branch, so a further city would get the Capital's
// shapes in its own colours.
inline bool dz(const Style& s) {
    return s.city == City::Dedoda;
}

// The enum is unscoped, so its names land directly in picgen::scene; Dome differs from the
// function dome only by its capital. A new value also needs a case in building(), or the house is
// left without a roof.
enum Roof { Flat, Dome, Pediment, Gable, Tower };

struct Bld {
    // x is the left edge and base the y of the ground line. Since y grows downwards, the wall
    // spans base - h to base: base 200 with h 120 puts its top at 80. The roof comes on top of
    // that.
    double x, base, w, h;
    Roof roof;
    // Upper limits, not promises: building_windows leaves out windows that would meet the door,
    // the sign or the ground. Zero in either gives a blank wall.
    int rows, cols;
    bool door;
    double sign_gap = 0;  // width kept free of windows in the top row, for a sign
};

enum class RoomSize { small, medium, big };

// scene_land.cpp
double persp_x(double xb, double y);
void sky(cairo_t* cr, const Style& s, int w);
void ground(cairo_t* cr, const Style& s, int w, int h);
void skyline(cairo_t* cr, const Style& s, int w);

// scene_buildings.cpp
void building(cairo_t* cr, const Style& s, const Bld& b);
// h measures the shaft alone. The roof adds about 23 units above it for a dome and 31 for a cone,
// so leave that much room.
void minaret(cairo_t* cr, const Style& s, double cx, double base, double h);
void dome(cairo_t* cr, double cx, double base, double r, Rgb c, Rgb finial);

// scene_props.cpp
void green_cross(cairo_t* cr, double cx, double cy, double r);
void clock_face(cairo_t* cr, double cx, double cy, double r);
void coin_emblem(cairo_t* cr, double cx, double cy, double r);
void arena(cairo_t* cr, const Style& s, double cx, double base, double w, double h);
void crate(cairo_t* cr, double x, double base, double size);
void palm(cairo_t* cr, double x, double base, double h);
void scales(cairo_t* cr, double cx, double cy, double r);
void rails(cairo_t* cr, int w, double y);
void tree(cairo_t* cr, const Style& s, double x, double base, double h);
// The default size belongs to this declaration only; C++ rejects a definition that repeats it in
// the same scope.
void sign(cairo_t* cr, const Style& s, double cx, double cy, const std::string& text,
          double size = 15);
void bench(cairo_t* cr, double x, double base, double w);
void lamp(cairo_t* cr, const Style& s, double x, double base, double h);
void barrel(cairo_t* cr, double x, double base);
void smoke(cairo_t* cr, double x, double y);
void cypress(cairo_t* cr, double x, double base, double h);
void banner(cairo_t* cr, double x, double top, double h, Rgb c, Rgb charge);
void frame_picture(cairo_t* cr, double x, double y, double w, double h, Rgb sky_c, Rgb fig);
void forge_fire(cairo_t* cr, double cx, double base, double w, double h);
void crossed_swords(cairo_t* cr, double cx, double cy, double len);
void awning(cairo_t* cr, double x, double y, double w, Rgb a, Rgb b);
void train(cairo_t* cr, const Style& s, double x, double base);
void fountain(cairo_t* cr, const Style& s, double cx, double base, double r);
void easel(cairo_t* cr, double x, double base, double h, Rgb sky_c, Rgb fig);
void anvil(cairo_t* cr, double x, double base);
void flower_pot(cairo_t* cr, double x, double base, Rgb petal);

// scene_places.cpp
void place_inn(cairo_t* cr, const Style& s, int w, int h);
void place_main(cairo_t* cr, const Style& s, int w, int h);
void place_smithy(cairo_t* cr, const Style& s, int w, int h);
void place_healer(cairo_t* cr, const Style& s, int w, int h);
void place_arena(cairo_t* cr, const Style& s, int w, int h);
void place_clans(cairo_t* cr, const Style& s, int w, int h);
void place_station(cairo_t* cr, const Style& s, int w, int h);
void place_flowers(cairo_t* cr, const Style& s, int w, int h);
void place_bank(cairo_t* cr, const Style& s, int w, int h);
void place_shop(cairo_t* cr, const Style& s, int w, int h);
void place_trade(cairo_t* cr, const Style& s, int w, int h);
void place_gallery(cairo_t* cr, const Style& s, int w, int h);
void place_street(cairo_t* cr, const Style& s, int w, int h);
void place_park(cairo_t* cr, const Style& s, int w, int h);

// scene_rooms.cpp
void dim_around(cairo_t* cr, double lx, double ly, double r, double darkness);
// Takes a RoomSize where the other places take the picture's width and height.
void place_room(cairo_t* cr, const Style& s, RoomSize size);

// scene_lanes.cpp
void place_monster_avenue(cairo_t* cr, const Style& s, int w, int h);
// Has no Style parameter, so a caller cannot choose a city's look for it.
void place_dark_lane(cairo_t* cr, int w, int h);

}  // namespace picgen::scene
