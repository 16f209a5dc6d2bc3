// The fixed pictures: everything the pages and the shell show that is not an item picture.
// fixed_table.cpp holds the one table of their names, sizes and drawing functions.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace picgen {

using DrawFn = std::function<void(cairo_t*, int, int)>;

struct FixedPicture {
    std::string path;  // relative to the game folder; ".gif" or ".jpg" decides the format
    int width, height;
    DrawFn draw;
};

const std::vector<FixedPicture>& fixed_pictures();

// icons.cpp
void draw_empty_slot(cairo_t* cr, int w, int h, int slot);  // slot -1: the empty spell slot
void draw_health_bar(cairo_t* cr, int w, int h, unsigned rgb);
void draw_info_icon(cairo_t* cr, int w, int h);
void draw_up_button(cairo_t* cr, int w, int h);
void draw_clear(cairo_t* cr, int w, int h);
void draw_gift_mark(cairo_t* cr, int w, int h);
void draw_engraving_mark(cairo_t* cr, int w, int h);
void draw_clan_badge(cairo_t* cr, int w, int h, int clan);
void draw_alignment(cairo_t* cr, int w, int h, int kind);  // 2 neutral, 3 dark, 4 chaos, 5 white
void draw_fight_type(cairo_t* cr, int w, int h);
void draw_filter_button(cairo_t* cr, int w, int h, bool on);
void draw_sleep(cairo_t* cr, int w, int h);
void draw_death(cairo_t* cr, int w, int h);
void draw_nav_go(cairo_t* cr, int w, int h);
void draw_button_bg(cairo_t* cr, int w, int h);

// strips.cpp: the city header strip; `piece` is the number in the picture's name.
enum class City { Dedoda, Capital };
void draw_strip_piece(cairo_t* cr, int w, int h, const std::string& family, int piece);

// portraits.cpp
void draw_portrait(cairo_t* cr, int w, int h, int n);

// scenes.cpp
enum class Place {
    Main,
    Strasch,
    Park,
    Nutr,
    NutrSmall,
    NutrMedium,
    NutrBig,
    Vokz,
    Shop,
    Shopcv,
    Trade,
    Kuz,
    Bank,
    Heal,
    Obrazi,
    Clani,
    Zayavka
};
void draw_scene(cairo_t* cr, int w, int h, City city, Place place);

// windows.cpp: the shell's JPEG windows and buttons.
void draw_login_window(cairo_t* cr, int w, int h);
void draw_creation_window(cairo_t* cr, int w, int h);
void draw_about_picture(cairo_t* cr, int w, int h);
void draw_text_button(cairo_t* cr, int w, int h, const std::string& label);
void draw_close_button(cairo_t* cr, int w, int h);

}  // namespace picgen
