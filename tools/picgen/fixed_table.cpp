// The one table of fixed pictures. To add a picture, add a row: its path in the game folder,
// its size and the function that draws it. A row whose path an item of the item base would also
// use wins; the item picture is not drawn.
#include "fixed.h"
#include "item_art.h"

namespace picgen {

namespace {

// Ties the paths and pixel sizes of the fixed pictures to callables that paint them, and hands the
// list out as one shared constant table. A drawing function that needs more than the context and
// the two sizes is wrapped by a small factory, whose lambda holds the extra argument; a function
// that takes just those three goes into its row bare. Building the table paints nothing: a picture
// is painted when a caller takes a row and calls `draw` with a context and the sizes, which the
// lambda passes on unchanged.
DrawFn empty(int slot) {
    return [slot](cairo_t* cr, int w, int h) { draw_empty_slot(cr, w, h, slot); };
}
// The number is captured by value, as in the other factories here: the parameter is gone once the
// factory returns, while the returned function runs later. The rows pass the number in the file
// name, so o7.gif gets 7.
DrawFn portrait(int n) {
    return [n](cairo_t* cr, int w, int h) { draw_portrait(cr, w, h, n); };
}
// draw_health_bar derives its whole gradient from this one 0xRRGGBB number, so green.gif,
// yellow.gif and red.gif differ in nothing else.
DrawFn bar(unsigned rgb) {
    return [rgb](cairo_t* cr, int w, int h) { draw_health_bar(cr, w, h, rgb); };
}
// The rows use 1 to 22. draw_clan_badge has branches of its own for 21 and 22 and clamps other
// numbers to 1 to 20, so clan(23) would not fail but paint the badge of clan 20.
DrawFn clan(int n) {
    return [n](cairo_t* cr, int w, int h) { draw_clan_badge(cr, w, h, n); };
}
// The rows pass 2 to 5, and align5.1.gif gets 5. draw_alignment has cases for 2, 3 and 4; any
// other number gets the picture of 5, but with a dark outline instead of the golden one.
DrawFn align(int kind) {
    return [kind](cairo_t* cr, int w, int h) { draw_alignment(cr, w, h, kind); };
}
// The arguments repeat what the file name says: devils_top_14.gif goes with strip("devils", 14).
// Nothing compares the two, so change them together.
DrawFn strip(const char* family, int piece) {
    // The lambda owns this copy, so it does not matter how long the characters behind `family`
    // live, and no new string is built at each draw. The pointer must not be null.
    std::string f = family;
    return [f, piece](cairo_t* cr, int w, int h) { draw_strip_piece(cr, w, h, f, piece); };
}
// `power` is not the number in the file name: fireball30.gif passes 3, cureHP60.gif passes 2 and
// cureHP600.gif passes 5.
DrawFn spell(SpellKind kind, int power) {
    return [kind, power](cairo_t* cr, int w, int h) { draw_spell_plaque(cr, w, h, kind, power); };
}
// The cities share the Place values, and the city argument tells their pictures apart; Place::Park
// has a row for the capital alone. In both cities loc_nutrm.gif goes with NutrSmall and
// loc_nutrs.gif with NutrMedium, so the last letter of those names cannot be read as an English
// size.
DrawFn scene(City city, Place place) {
    return [city, place](cairo_t* cr, int w, int h) { draw_scene(cr, w, h, city, place); };
}
// One function paints both states, which keeps their shapes aligned; the flag changes the colours
// and adds a red stroke when it is false.
DrawFn filter(bool on) {
    return [on](cairo_t* cr, int w, int h) { draw_filter_button(cr, w, h, on); };
}
// The label is copied up to its terminating zero and must not be null.
DrawFn button(const char* label) {
    std::string l = label;
    return [l](cairo_t* cr, int w, int h) { draw_text_button(cr, w, h, l); };
}

// One size for the scene rows of both cities, 16 for DZ and 17 for CC, so a change here resizes
// them together.
constexpr int kSceneW = 500, kSceneH = 260;
constexpr City DZ = City::Dedoda, CC = City::Capital;

}  // namespace

// Nothing here checks a new row, so a path used twice goes in unnoticed, and so does a size that
// does not suit its drawing function. The size matters because many of those functions use fixed
// offsets: draw_up_button puts the tip of its arrow at y = 2 whatever the height.
const std::vector<FixedPicture>& fixed_pictures() {
    // Built on the first call, and once even if several threads arrive together; later calls reuse
    // it. Static initialisers in other files can therefore call fixed_pictures() without depending
    // on the order of initialisation. The vector copies its rows from the braced list, so whatever
    // a DrawFn holds must be copyable.
    static const std::vector<FixedPicture> table = {
        // Empty equipment slots, the sizes of the slots' item pictures.
        {"ItImages/e0.gif", 60, 60, empty(0)},
        {"ItImages/e1.gif", 60, 60, empty(1)},
        {"ItImages/e2.gif", 60, 80, empty(2)},
        {"ItImages/e3.gif", 60, 40, empty(3)},
        {"ItImages/e4.gif", 60, 20, empty(4)},
        {"ItImages/e5.gif", 60, 20, empty(5)},
        {"ItImages/e6.gif", 60, 40, empty(6)},
        {"ItImages/e7.gif", 60, 40, empty(7)},
        {"ItImages/e8.gif", 20, 20, empty(8)},
        {"ItImages/e9.gif", 20, 20, empty(9)},
        {"ItImages/e10.gif", 20, 20, empty(10)},
        {"ItImages/e11.gif", 60, 60, empty(11)},
        {"ItImages/e12.gif", 60, 40, empty(12)},
        {"ItImages/e13.gif", 60, 80, empty(13)},
        {"ItImages/es.gif", 40, 25, empty(-1)},
        // Portraits.
        {"ItImages/o0.gif", 120, 220, portrait(0)},
        {"ItImages/o1.gif", 120, 220, portrait(1)},
        {"ItImages/o2.gif", 120, 220, portrait(2)},
        {"ItImages/o3.gif", 120, 220, portrait(3)},
        {"ItImages/o4.gif", 120, 220, portrait(4)},
        {"ItImages/o5.gif", 120, 220, portrait(5)},
        {"ItImages/o6.gif", 120, 220, portrait(6)},
        {"ItImages/o7.gif", 120, 220, portrait(7)},
        {"ItImages/o8.gif", 120, 220, portrait(8)},
        {"ItImages/o9.gif", 120, 220, portrait(9)},
        {"ItImages/o10.gif", 120, 220, portrait(10)},
        {"ItImages/o11.gif", 120, 220, portrait(11)},
        {"ItImages/o12.gif", 120, 220, portrait(12)},
        // Health bar segments (stretched by the page) and small page icons.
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
        // Clan badges and alignments.
        {"ItImages/clan1.gif", 24, 15, clan(1)},
        {"ItImages/clan2.gif", 24, 15, clan(2)},
        {"ItImages/clan3.gif", 24, 15, clan(3)},
        {"ItImages/clan4.gif", 24, 15, clan(4)},
        {"ItImages/clan5.gif", 24, 15, clan(5)},
        {"ItImages/clan6.gif", 24, 15, clan(6)},
        {"ItImages/clan7.gif", 24, 15, clan(7)},
        {"ItImages/clan8.gif", 24, 15, clan(8)},
        {"ItImages/clan9.gif", 24, 15, clan(9)},
        {"ItImages/clan10.gif", 24, 15, clan(10)},
        {"ItImages/clan11.gif", 24, 15, clan(11)},
        {"ItImages/clan12.gif", 24, 15, clan(12)},
        {"ItImages/clan13.gif", 24, 15, clan(13)},
        {"ItImages/clan14.gif", 24, 15, clan(14)},
        {"ItImages/clan15.gif", 24, 15, clan(15)},
        {"ItImages/clan16.gif", 24, 15, clan(16)},
        {"ItImages/clan17.gif", 24, 15, clan(17)},
        {"ItImages/clan18.gif", 24, 15, clan(18)},
        {"ItImages/clan19.gif", 24, 15, clan(19)},
        {"ItImages/clan20.gif", 24, 15, clan(20)},
        {"ItImages/clan21.gif", 24, 15, clan(21)},
        {"ItImages/clan22.gif", 24, 15, clan(22)},
        {"ItImages/align2.gif", 12, 15, align(2)},
        {"ItImages/align3.gif", 12, 15, align(3)},
        {"ItImages/align4.gif", 12, 15, align(4)},
        {"ItImages/align5.1.gif", 12, 15, align(5)},
        // City header strip, four rows 232 pixels wide (see README.md for the layout).
        {"ItImages/demons_top_01.gif", 24, 32, strip("demons", 1)},
        {"ItImages/sand_top_03.gif", 20, 32, strip("sand", 3)},
        {"ItImages/sand_top_05.gif", 116, 24, strip("sand", 5)},
        {"ItImages/demons_top_06.gif", 116, 24, strip("demons", 6)},
        {"ItImages/demons_top_09.gif", 30, 17, strip("demons", 9)},
        {"ItImages/demons_top_10.gif", 32, 17, strip("demons", 10)},
        {"ItImages/demons_top_11.gif", 30, 17, strip("demons", 11)},
        {"ItImages/devils_top_14.gif", 10, 17, strip("devils", 14)},
        {"ItImages/sand_top_17.gif", 116, 12, strip("sand", 17)},
        {"ItImages/demons_top_18.gif", 116, 12, strip("demons", 18)},
        {"ItImages/capital_top_01.gif", 26, 32, strip("capital", 1)},
        {"ItImages/capital_top_06.gif", 116, 24, strip("capital", 6)},
        {"ItImages/capital_top_09.gif", 35, 17, strip("capital", 9)},
        {"ItImages/capital_top_10.gif", 35, 17, strip("capital", 10)},
        {"ItImages/capital_top_11.gif", 35, 17, strip("capital", 11)},
        {"ItImages/capital_top_18.gif", 116, 12, strip("capital", 18)},
        // Spell pictures of the staffs' descriptions; spell-slot size.
        {"ItImages/fireball30.gif", 40, 25, spell(SpellKind::Fire, 3)},
        {"ItImages/showstorm15.gif", 40, 25, spell(SpellKind::Water, 2)},
        {"ItImages/lighting_bolt70.gif", 40, 25, spell(SpellKind::Air, 4)},
        {"ItImages/cureHP60.gif", 40, 25, spell(SpellKind::Heal, 2)},
        {"ItImages/cureHP600.gif", 40, 25, spell(SpellKind::Heal, 5)},
        // Location scenes: DedodaZoze in ItImages, CapitalCity in capital.
        {"ItImages/loc_main.gif", kSceneW, kSceneH, scene(DZ, Place::Main)},
        {"ItImages/loc_strasch.gif", kSceneW, kSceneH, scene(DZ, Place::Strasch)},
        {"ItImages/loc_nutr.gif", kSceneW, kSceneH, scene(DZ, Place::Nutr)},
        {"ItImages/loc_nutrm.gif", kSceneW, kSceneH, scene(DZ, Place::NutrSmall)},
        {"ItImages/loc_nutrs.gif", kSceneW, kSceneH, scene(DZ, Place::NutrMedium)},
        {"ItImages/loc_nutrb.gif", kSceneW, kSceneH, scene(DZ, Place::NutrBig)},
        {"ItImages/loc_vokz.gif", kSceneW, kSceneH, scene(DZ, Place::Vokz)},
        {"ItImages/loc_shop.gif", kSceneW, kSceneH, scene(DZ, Place::Shop)},
        {"ItImages/loc_shopcv.gif", kSceneW, kSceneH, scene(DZ, Place::Shopcv)},
        {"ItImages/loc_trade.gif", kSceneW, kSceneH, scene(DZ, Place::Trade)},
        {"ItImages/loc_kuz.gif", kSceneW, kSceneH, scene(DZ, Place::Kuz)},
        {"ItImages/loc_bank.gif", kSceneW, kSceneH, scene(DZ, Place::Bank)},
        {"ItImages/loc_heal.gif", kSceneW, kSceneH, scene(DZ, Place::Heal)},
        {"ItImages/loc_obrazi.gif", kSceneW, kSceneH, scene(DZ, Place::Obrazi)},
        {"ItImages/loc_clani.gif", kSceneW, kSceneH, scene(DZ, Place::Clani)},
        {"ItImages/loc_zayavka.gif", kSceneW, kSceneH, scene(DZ, Place::Zayavka)},
        {"capital/loc_main.gif", kSceneW, kSceneH, scene(CC, Place::Main)},
        {"capital/loc_strasch.gif", kSceneW, kSceneH, scene(CC, Place::Strasch)},
        {"capital/loc_park.gif", kSceneW, kSceneH, scene(CC, Place::Park)},
        {"capital/loc_nutr.gif", kSceneW, kSceneH, scene(CC, Place::Nutr)},
        {"capital/loc_nutrm.gif", kSceneW, kSceneH, scene(CC, Place::NutrSmall)},
        {"capital/loc_nutrs.gif", kSceneW, kSceneH, scene(CC, Place::NutrMedium)},
        {"capital/loc_nutrb.gif", kSceneW, kSceneH, scene(CC, Place::NutrBig)},
        {"capital/loc_vokz.gif", kSceneW, kSceneH, scene(CC, Place::Vokz)},
        {"capital/loc_shop.gif", kSceneW, kSceneH, scene(CC, Place::Shop)},
        {"capital/loc_shopcv.gif", kSceneW, kSceneH, scene(CC, Place::Shopcv)},
        {"capital/loc_trade.gif", kSceneW, kSceneH, scene(CC, Place::Trade)},
        {"capital/loc_kuz.gif", kSceneW, kSceneH, scene(CC, Place::Kuz)},
        {"capital/loc_bank.gif", kSceneW, kSceneH, scene(CC, Place::Bank)},
        {"capital/loc_heal.gif", kSceneW, kSceneH, scene(CC, Place::Heal)},
        {"capital/loc_obrazi.gif", kSceneW, kSceneH, scene(CC, Place::Obrazi)},
        {"capital/loc_clani.gif", kSceneW, kSceneH, scene(CC, Place::Clani)},
        {"capital/loc_zayavka.gif", kSceneW, kSceneH, scene(CC, Place::Zayavka)},
        // The shell's windows and buttons.
        {"ItImages/win_vhod.jpg", 1024, 768, draw_login_window},
        {"ItImages/win_regpl.jpg", 729, 234, draw_creation_window},
        {"ItImages/win_about.jpg", 105, 137, draw_about_picture},
        {"ItImages/btn_enter.jpg", 120, 32, button("Войти")},
        {"ItImages/btn_new.jpg", 160, 32, button("Новый персонаж")},
        {"ItImages/btn_create.jpg", 120, 32, button("Создать")},
        {"ItImages/btn_close.jpg", 20, 20, draw_close_button},
    };
    // The reference stays valid after the call, since the table lives until the program ends.
    return table;
}

}  // namespace picgen
