// The one table of fixed pictures. To add a picture, add a row: its path in the game folder,
// its size and the function that draws it. A row whose path an item of the item base would also
// use wins; the item picture is not drawn.
#include <string>

#include "fixed.h"
#include "item_art.h"

namespace picgen {

namespace {

// The helpers from here to button fix the arguments known when the table is built and leave the
// context and size to the caller, which brings drawing functions with different parameters to the
// one DrawFn shape. They capture by value, because their own parameters are gone by the time a
// picture is drawn.
DrawFn empty(int slot) {
    return [slot](cairo_t* cr, int w, int h) { draw_empty_slot(cr, w, h, slot); };
}
DrawFn portrait(int n) {
    return [n](cairo_t* cr, int w, int h) { draw_portrait(cr, w, h, n); };
}
DrawFn bar(unsigned rgb) {
    return [rgb](cairo_t* cr, int w, int h) { draw_health_bar(cr, w, h, rgb); };
}
DrawFn clan(int n) {
    return [n](cairo_t* cr, int w, int h) { draw_clan_badge(cr, w, h, n); };
}
DrawFn align(int kind) {
    return [kind](cairo_t* cr, int w, int h) { draw_alignment(cr, w, h, kind); };
}
DrawFn strip(const char* family, int piece) {
    // Copied into a string so that the closure owns the text instead of keeping the caller's
    // pointer; button does the same with its label.
    std::string f = family;
    return [f, piece](cairo_t* cr, int w, int h) { draw_strip_piece(cr, w, h, f, piece); };
}
DrawFn spell(SpellKind kind, int power) {
    return [kind, power](cairo_t* cr, int w, int h) { draw_spell_plaque(cr, w, h, kind, power); };
}
DrawFn scene(City city, Place place) {
    return [city, place](cairo_t* cr, int w, int h) { draw_scene(cr, w, h, city, place); };
}
DrawFn filter(bool on) {
    return [on](cairo_t* cr, int w, int h) { draw_filter_button(cr, w, h, on); };
}
DrawFn button(const char* label) {
    std::string l = label;
    return [l](cairo_t* cr, int w, int h) { draw_text_button(cr, w, h, l); };
}

// Shared by the scenes of both cities, so a change here resizes them all.
constexpr int kSceneW = 500, kSceneH = 260;

using Table = std::vector<FixedPicture>;

// Empty equipment slots at the sizes of the slots' item pictures, and the empty spell slot.
void add_empty_slots(Table& t) {
    // Fourteen pictures, e0.gif to e13.gif. The spell slot has no number in this range, so its row
    // below gives its size by hand and passes -1.
    for (int slot = 0; slot <= 13; ++slot) {
        SlotSize size = slot_size(slot);
        t.push_back(
            {"ItImages/e" + std::to_string(slot) + ".gif", size.width, size.height, empty(slot)});
    }
    t.push_back({"ItImages/es.gif", 40, 25, empty(-1)});
}

void add_portraits(Table& t) {
    // The number in the name is also the one draw_portrait gets, so o0.gif to o12.gif make
    // thirteen portraits.
    for (int n = 0; n <= 12; ++n)
        t.push_back({"ItImages/o" + std::to_string(n) + ".gif", 120, 220, portrait(n)});
}

// Health bar segments (stretched by the page) and small page icons.
void add_icons(Table& t) {
    // Functions that already take a context, a width and a height go in as they are; those with a
    // further argument, such as the bar's colour or the filter's state, go through a helper.
    t.insert(t.end(), {
                          {"ItImages/green.gif", 10, 8, bar(0x30C030)},
                          {"ItImages/yellow.gif", 10, 8, bar(0xE8C020)},
                          {"ItImages/red.gif", 10, 8, bar(0xD82020)},
                          {"ItImages/inf.gif", 12, 11, draw_info_icon},
                          {"ItImages/up.gif", 11, 11, draw_up_button},
                          {"ItImages/clear.gif", 1, 1, draw_clear},
                          {"ItImages/podarok.gif", 16, 16, draw_gift_mark},
                          {"ItImages/demonsgr.gif", 16, 16, draw_engraving_mark},
                          {"ItImages/fighttype1.gif", 16, 16, draw_fight_type},
                          {"ItImages/b___filter_on.gif", 30, 30, filter(true)},
                          {"ItImages/b___filter_off.gif", 30, 30, filter(false)},
                          {"ItImages/sleep.gif", 16, 16, draw_sleep},
                          {"ItImages/death.gif", 16, 16, draw_death},
                          {"ItImages/nav_go.gif", 16, 16, draw_nav_go},
                          {"ItImages/btn_bg.gif", 1, 22, draw_button_bg},
                      });
}

// Clan badges and alignments.
void add_badges(Table& t) {
    // The upper bound has to agree with badge_of in icons.cpp, which has rows for clans 1 to 20
    // and separate cases for 21 and 22. A higher number would be drawn with the badge of clan 20.
    for (int n = 1; n <= 22; ++n)
        t.push_back({"ItImages/clan" + std::to_string(n) + ".gif", 24, 15, clan(n)});
    // Written out rather than looped, because the file for kind 5 is named align5.1.gif and breaks
    // the pattern.
    t.insert(t.end(), {
                          {"ItImages/align2.gif", 12, 15, align(2)},
                          {"ItImages/align3.gif", 12, 15, align(3)},
                          {"ItImages/align4.gif", 12, 15, align(4)},
                          {"ItImages/align5.1.gif", 12, 15, align(5)},
                      });
}

// City header strip, four rows 232 pixels wide (see README.md for the layout).
void add_strip(Table& t) {
    struct Piece {
        const char* family;
        int piece, width, height;
    };
    // Width and height are per piece, as the pieces differ even within a family. Pieces 5 and 6
    // are 116 wide each and make up the 232 of a row, and so do 17 and 18.
    static constexpr Piece kPieces[] = {
        {"demons", 1, 24, 32},    {"sand", 3, 20, 32},     {"sand", 5, 116, 24},
        {"demons", 6, 116, 24},   {"demons", 9, 30, 17},   {"demons", 10, 32, 17},
        {"demons", 11, 30, 17},   {"devils", 14, 10, 17},  {"sand", 17, 116, 12},
        {"demons", 18, 116, 12},  {"capital", 1, 26, 32},  {"capital", 6, 116, 24},
        {"capital", 9, 35, 17},   {"capital", 10, 35, 17}, {"capital", 11, 35, 17},
        {"capital", 18, 116, 12},
    };
    for (const Piece& p : kPieces) {
        // Numbers below ten get a leading zero: sand 3 becomes sand_top_03.gif, while devils 14
        // becomes devils_top_14.gif. The drawing function still receives the plain number.
        std::string num = (p.piece < 10 ? "0" : "") + std::to_string(p.piece);
        t.push_back({std::string("ItImages/") + p.family + "_top_" + num + ".gif", p.width,
                     p.height, strip(p.family, p.piece)});
    }
}

// Spell pictures of the staffs' descriptions; spell-slot size.
void add_spells(Table& t) {
    // The last argument is a power chosen by hand and not computed from the number in the name:
    // cureHP60 has 2 and cureHP600 has 5.
    t.insert(t.end(), {
                          {"ItImages/fireball30.gif", 40, 25, spell(SpellKind::Fire, 3)},
                          {"ItImages/showstorm15.gif", 40, 25, spell(SpellKind::Water, 2)},
                          {"ItImages/lighting_bolt70.gif", 40, 25, spell(SpellKind::Air, 4)},
                          {"ItImages/cureHP60.gif", 40, 25, spell(SpellKind::Heal, 2)},
                          {"ItImages/cureHP600.gif", 40, 25, spell(SpellKind::Heal, 5)},
                      });
}

// Location scenes: DedodaZoze in ItImages, CapitalCity in capital (the park is the capital's).
void add_scenes(Table& t) {
    struct Scene {
        const char* name;
        Place place;
    };
    // Name and place are paired by hand, and the suffixes do not follow the enum: nutrm is
    // NutrSmall and nutrs is NutrMedium.
    static constexpr Scene kScenes[] = {
        {"main", Place::Main},     {"strasch", Place::Strasch}, {"park", Place::Park},
        {"nutr", Place::Nutr},     {"nutrm", Place::NutrSmall}, {"nutrs", Place::NutrMedium},
        {"nutrb", Place::NutrBig}, {"vokz", Place::Vokz},       {"shop", Place::Shop},
        {"shopcv", Place::Shopcv}, {"trade", Place::Trade},     {"kuz", Place::Kuz},
        {"bank", Place::Bank},     {"heal", Place::Heal},       {"obrazi", Place::Obrazi},
        {"clani", Place::Clani},   {"zayavka", Place::Zayavka},
    };
    for (City city : {City::Dedoda, City::Capital})
        for (const Scene& s : kScenes) {
            // Seventeen places in two cities, less this one, make 33 scenes.
            if (s.place == Place::Park && city == City::Dedoda) continue;
            std::string folder = city == City::Dedoda ? "ItImages/" : "capital/";
            t.push_back(
                {folder + "loc_" + s.name + ".gif", kSceneW, kSceneH, scene(city, s.place)});
        }
}

// The shell's windows and buttons.
void add_windows(Table& t) {
    // The .jpg ending sends these rows to the JPEG encoder, which has no transparency: whatever a
    // drawing leaves unpainted comes out black.
    t.insert(t.end(), {
                          {"ItImages/win_vhod.jpg", 1024, 768, draw_login_window},
                          {"ItImages/win_regpl.jpg", 729, 234, draw_creation_window},
                          {"ItImages/win_about.jpg", 105, 137, draw_about_picture},
                          {"ItImages/btn_enter.jpg", 120, 32, button("Войти")},
                          {"ItImages/btn_new.jpg", 160, 32, button("Новый персонаж")},
                          {"ItImages/btn_create.jpg", 120, 32, button("Создать")},
                          {"ItImages/btn_close.jpg", 20, 20, draw_close_button},
                      });
}

// The groups are appended in this order and paths are not compared, so a new row needs a path no
// other row has.
Table make_table() {
    Table t;
    add_empty_slots(t);
    add_portraits(t);
    add_icons(t);
    add_badges(t);
    add_strip(t);
    add_spells(t);
    add_scenes(t);
    add_windows(t);
    return t;
}

}  // namespace

const std::vector<FixedPicture>& fixed_pictures() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls reuse the same table.
    static const std::vector<FixedPicture> table = make_table();
    return table;
}

}  // namespace picgen
