// What the item painters share: the drawing context of one item (its materials, its grade, its
// variant), the parts several kinds are built from, and the painters themselves, one file per
// family of kinds (art_blades.cpp, art_armour.cpp, ...). Internal to the item pictures.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "item_art.h"
#include "paint.h"

namespace picgen::art {

// A colour the words of a name call up ("Ледяного", "Пламенного", "Лесной").
enum class Theme { None, Fire, Ice, Water, Storm, Earth, Night, Blood, Forest, Star, Royal, Bone };

struct Look {
    Metal metal;  // blades, plates and heads: bronze to mithril by level, or the set's
    Metal trim;   // guards, rims, buckles and fittings
    Rgb leather;  // grips, straps, boots
    Rgb wood;     // hafts, shafts, shields
    Rgb cloth;    // shirts, robes, sashes
    Rgb gem;      // stones: the theme's colour, the set's, or the level's
    Theme theme = Theme::None;
};

// One item being drawn.
struct Art {
    cairo_t* cr;
    double w, h;         // picture size in pixels
    const ItemInfo& it;  // the item
    ItemKind kind;
    Look k;
    int level;    // n_level, 0 to 21
    int grade;    // 0 to 4: plain, fitted, fine, rich, lordly (by level, raised by rarity)
    int variant;  // rank among the items of the same kind: picks the details that set it apart
    int set;      // index of the item's set, -1 when it belongs to none
};

// Details picked by the variant: each take() reads the next digit of the variant in a mixed
// radix, so two items of different variants differ in at least one of the details taken.
struct Digits {
    int rest;
    int take(int radix) {
        int d = rest % radix;
        rest /= radix;
        return d;
    }
};

Look look_of(const ItemInfo& it, ItemKind kind);
Theme theme_of(const ItemInfo& it);
Rgb theme_colour(Theme t);
int grade_of(const ItemInfo& it);
int set_of(const ItemInfo& it);  // -1 when in no set
// The name holds a word starting with `stem` ("учебн" in "Учебный Меч").
bool has_word(const ItemInfo& it, std::string_view stem);
Rgb spell_colour(SpellKind s);

// --- parts (art_parts.cpp) -------------------------------------------------------------------

// Fill the current path with a metal gradient from (x0, y0) to (x1, y1), outline it, clear it.
void metal_shape(cairo_t* cr, const Metal& m, double x0, double y0, double x1, double y1,
                 double lw = 0.9);
// The same with a flat material (cloth, leather, wood): light to the upper left.
void matte_shape(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, double lw = 0.9);
void rivet(cairo_t* cr, double x, double y, double r, const Metal& m);
// Dashes along the current path (kept), for seams and stitching.
void stitch(cairo_t* cr, Rgb c, double width, double dash);
// A soft round glow.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// Small engraved marks in a row from (x0, y) to (x1, y).
void runes(cairo_t* cr, double x0, double x1, double y, Rgb c, int count);
// Marks of an element beside a vertical edge pair at x - hw and x + hw from y0 to y1: flames,
// frost crystals, sparks, drops, leaves or stars by the theme; none for the plain themes.
void element_marks(cairo_t* cr, Theme t, double x, double y0, double y1, double hw, int count);
// Texture of chain mail over the clip (callers clip first); `ring` is the ring radius.
void chain_texture(cairo_t* cr, const Metal& m, double x0, double y0, double x1, double y1,
                   double ring);

// Weapons are drawn along the diagonal: after along_diagonal the local y runs from the tip
// (negative, upper right of the picture) to the end of the grip (positive, lower left).
void along_diagonal(cairo_t* cr, double w, double h);
// A wrapped grip from y0 to y1 of half width hw.
void grip(cairo_t* cr, Rgb wrap, double y0, double y1, double hw);
// A wooden haft from y0 to y1.
void shaft(cairo_t* cr, Rgb wood, double y0, double y1, double hw);
// A metal ring around a haft at y.
void band(cairo_t* cr, const Metal& m, double y, double hw, double th);
// The grip's colour: leather by default, picked among a few by the variant digit.
Rgb wrap_colour(const Look& k, int digit);

// --- painters, one per kind (see item_art.cpp for the table) ----------------------------------

using Painter = void (*)(const Art&);

// art_blades.cpp
void knife(const Art&);
void dagger(const Art&);
void stiletto(const Art&);
void kukri(const Art&);
void claw(const Art&);
void short_sword(const Art&);
void sword(const Art&);
void great_sword(const Art&);
void flamberge(const Art&);
void saber(const Art&);
void scimitar(const Art&);
void katana(const Art&);

// art_hafted.cpp
void axe(const Art&);
void cleaver(const Art&);
void bearded_axe(const Art&);
void battle_axe(const Art&);
void tomahawk(const Art&);
void mace(const Art&);
void flanged_mace(const Art&);
void morning_star(const Art&);
void scepter(const Art&);
void war_hammer(const Art&);
void great_hammer(const Art&);
void club(const Art&);
void cudgel(const Art&);
void flail(const Art&);
void chain_flail(const Art&);

// art_poles.cpp
void staff(const Art&);
void battle_staff(const Art&);
void cane(const Art&);
void spear(const Art&);
void halberd(const Art&);
void glaive(const Art&);
void bardiche(const Art&);

// art_heads.cpp
void hat(const Art&);
void tricorne(const Art&);
void turban(const Art&);
void leather_cap(const Art&);
void kettle_hat(const Art&);
void morion(const Art&);
void spangenhelm(const Art&);
void nasal_helm(const Art&);
void barbute(const Art&);
void great_helm(const Art&);
void horned_helm(const Art&);
void crown(const Art&);
void circlet(const Art&);
void wreath(const Art&);

// art_clothes.cpp: cloth worn on the body, and the cut every body garment is drawn from: the
// outline of a 60 x 80 garment seen from the front (neck at the top middle).
struct Cut {
    double shoulder;    // half width at the shoulders
    double waist;       // half width at the waist (y 48)
    double hem;         // y of the hem
    double hem_half;    // half width at the hem
    double sleeve;      // sleeve length down from the shoulder, 0 for none
    double sleeve_out;  // how far the sleeve's end stands out beyond the shoulder
    double cuff;        // width of the sleeve's end
    double flare;       // how much the skirt widens below the waist
};
void garment_path(cairo_t* cr, const Cut& c);
// A garment of cloth in colour c: shaded, with folds and cuffs.
void cloth_garment(const Art& a, const Cut& cut, Rgb c);
void shirt(const Art&);
void doublet(const Art&);
void caftan(const Art&);
void gambeson(const Art&);
void robe(const Art&);
void mantle(const Art&);
void kimono(const Art&);

// art_armour.cpp: leather and metal worn on the body
void leather_jacket(const Art&);
void studded_leather(const Art&);
void chainmail(const Art&);
void scale_armour(const Art&);
void lamellar(const Art&);
void brigandine(const Art&);
void cuirass(const Art&);
void plate_armour(const Art&);

// art_belts.cpp
void rope_belt(const Art&);
void sash(const Art&);
void leather_belt(const Art&);
void baldric(const Art&);
void chain_belt(const Art&);
void plated_belt(const Art&);

// art_jewels.cpp
void earrings(const Art&);
void amulet(const Art&);
void medallion(const Art&);
void necklace(const Art&);
void charm(const Art&);
void order(const Art&);
void ring(const Art&);
void signet_ring(const Art&);
void seal_ring(const Art&);

// art_hands.cpp
void bracers(const Art&);
void gloves(const Art&);
void mittens(const Art&);
void gauntlets(const Art&);
void cuffed_gloves(const Art&);
void bracelet(const Art&);

// art_shields.cpp
void wooden_shield(const Art&);
void round_shield(const Art&);
void buckler(const Art&);
void kite_shield(const Art&);
void heater_shield(const Art&);
void pavise(const Art&);
void scutum(const Art&);
void aegis(const Art&);

// art_feet.cpp
void lapti(const Art&);
void sandals(const Art&);
void shoes(const Art&);
void boots(const Art&);
void jackboots(const Art&);
void armoured_boots(const Art&);

// art_potions.cpp: elixirs and scrolls
void elixir(const Art&);
void sweet(const Art&);
void scroll(const Art&);
void book(const Art&);
void mirror(const Art&);

// art_flowers.cpp
void chamomile(const Art&);
void wildflowers(const Art&);
void rose(const Art&);
void cornflower(const Art&);
void lilac(const Art&);
void peony(const Art&);
void lily(const Art&);
void tulip(const Art&);
void lily_of_the_valley(const Art&);
void chrysanthemum(const Art&);
void orchid(const Art&);

// art_gifts.cpp
void fir_branch(const Art&);
void bauble(const Art&);
void cracker(const Art&);
void sparkler(const Art&);
void fir_tree(const Art&);
void sack(const Art&);
void heart(const Art&);
void plush_dragon(const Art&);
void doll(const Art&);
void music_box(const Art&);
void puzzle_box(const Art&);

// art_trinkets.cpp
void fang(const Art&);
void map(const Art&);
void key(const Art&);
void horseshoe(const Art&);
void letter(const Art&);
void gemstone(const Art&);
void talisman(const Art&);
void trinket(const Art&);

}  // namespace picgen::art
