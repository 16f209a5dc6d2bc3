// The item pictures: the one table of kinds with their names and painters, the backdrop of
// rare items and the gift mark, and the empty-slot silhouettes.
#include "item_art.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "art.h"
#include "fixed.h"

namespace picgen {

namespace {

using namespace art;

// Rows are found by position, so the kind field exists only to let kinds_in_order check the table.
// The name views a string literal, and paint is the function that paint() below calls with a
// filled Art.
struct KindRow {
    ItemKind kind;
    std::string_view name;
    Painter paint;
};
// The row index is the numeric value of the kind, so Knife is 0 and Dagger 1, and lookups need no
// search. A new kind needs its row at the same place as in the enum, or the build stops at the
// assertions below.
constexpr KindRow kKinds[] = {
    {ItemKind::Knife, "knife", knife},
    {ItemKind::Dagger, "dagger", dagger},
    {ItemKind::Stiletto, "stiletto", stiletto},
    {ItemKind::Kukri, "kukri", kukri},
    {ItemKind::Claw, "claw", claw},
    {ItemKind::ShortSword, "short_sword", short_sword},
    {ItemKind::Sword, "sword", sword},
    {ItemKind::GreatSword, "great_sword", great_sword},
    {ItemKind::Flamberge, "flamberge", flamberge},
    {ItemKind::Saber, "saber", saber},
    {ItemKind::Scimitar, "scimitar", scimitar},
    {ItemKind::Katana, "katana", katana},
    {ItemKind::Axe, "axe", axe},
    {ItemKind::Cleaver, "cleaver", cleaver},
    {ItemKind::BeardedAxe, "bearded_axe", bearded_axe},
    {ItemKind::BattleAxe, "battle_axe", battle_axe},
    {ItemKind::Tomahawk, "tomahawk", tomahawk},
    {ItemKind::Mace, "mace", mace},
    {ItemKind::FlangedMace, "flanged_mace", flanged_mace},
    {ItemKind::MorningStar, "morning_star", morning_star},
    {ItemKind::Scepter, "scepter", scepter},
    {ItemKind::WarHammer, "war_hammer", war_hammer},
    {ItemKind::GreatHammer, "great_hammer", great_hammer},
    {ItemKind::Club, "club", club},
    {ItemKind::Cudgel, "cudgel", cudgel},
    {ItemKind::Flail, "flail", flail},
    {ItemKind::ChainFlail, "chain_flail", chain_flail},
    {ItemKind::Staff, "staff", staff},
    {ItemKind::BattleStaff, "battle_staff", battle_staff},
    {ItemKind::Cane, "cane", cane},
    {ItemKind::Spear, "spear", spear},
    {ItemKind::Halberd, "halberd", halberd},
    {ItemKind::Glaive, "glaive", glaive},
    {ItemKind::Bardiche, "bardiche", bardiche},
    {ItemKind::Hat, "hat", hat},
    {ItemKind::Tricorne, "tricorne", tricorne},
    {ItemKind::Turban, "turban", turban},
    {ItemKind::LeatherCap, "leather_cap", leather_cap},
    {ItemKind::KettleHat, "kettle_hat", kettle_hat},
    {ItemKind::Morion, "morion", morion},
    {ItemKind::Spangenhelm, "spangenhelm", spangenhelm},
    {ItemKind::NasalHelm, "nasal_helm", nasal_helm},
    {ItemKind::Barbute, "barbute", barbute},
    {ItemKind::GreatHelm, "great_helm", great_helm},
    {ItemKind::HornedHelm, "horned_helm", horned_helm},
    {ItemKind::Crown, "crown", crown},
    {ItemKind::Circlet, "circlet", circlet},
    {ItemKind::Wreath, "wreath", wreath},
    {ItemKind::Shirt, "shirt", shirt},
    {ItemKind::Doublet, "doublet", doublet},
    {ItemKind::Caftan, "caftan", caftan},
    {ItemKind::Gambeson, "gambeson", gambeson},
    {ItemKind::Robe, "robe", robe},
    {ItemKind::Mantle, "mantle", mantle},
    {ItemKind::Kimono, "kimono", kimono},
    {ItemKind::LeatherJacket, "leather_jacket", leather_jacket},
    {ItemKind::StuddedLeather, "studded_leather", studded_leather},
    {ItemKind::Chainmail, "chainmail", chainmail},
    {ItemKind::ScaleArmour, "scale_armour", scale_armour},
    {ItemKind::Lamellar, "lamellar", lamellar},
    {ItemKind::Brigandine, "brigandine", brigandine},
    {ItemKind::Cuirass, "cuirass", cuirass},
    {ItemKind::PlateArmour, "plate_armour", plate_armour},
    {ItemKind::RopeBelt, "rope_belt", rope_belt},
    {ItemKind::Sash, "sash", sash},
    {ItemKind::LeatherBelt, "leather_belt", leather_belt},
    {ItemKind::Baldric, "baldric", baldric},
    {ItemKind::ChainBelt, "chain_belt", chain_belt},
    {ItemKind::PlatedBelt, "plated_belt", plated_belt},
    {ItemKind::Earrings, "earrings", earrings},
    {ItemKind::Amulet, "amulet", amulet},
    {ItemKind::Medallion, "medallion", medallion},
    {ItemKind::Necklace, "necklace", necklace},
    {ItemKind::Charm, "charm", charm},
    {ItemKind::Order, "order", order},
    {ItemKind::Ring, "ring", ring},
    {ItemKind::SignetRing, "signet_ring", signet_ring},
    {ItemKind::SealRing, "seal_ring", seal_ring},
    {ItemKind::Bracers, "bracers", bracers},
    {ItemKind::Gloves, "gloves", gloves},
    {ItemKind::Mittens, "mittens", mittens},
    {ItemKind::Gauntlets, "gauntlets", gauntlets},
    {ItemKind::CuffedGloves, "cuffed_gloves", cuffed_gloves},
    {ItemKind::Bracelet, "bracelet", bracelet},
    {ItemKind::WoodenShield, "wooden_shield", wooden_shield},
    {ItemKind::RoundShield, "round_shield", round_shield},
    {ItemKind::Buckler, "buckler", buckler},
    {ItemKind::KiteShield, "kite_shield", kite_shield},
    {ItemKind::HeaterShield, "heater_shield", heater_shield},
    {ItemKind::Pavise, "pavise", pavise},
    {ItemKind::Scutum, "scutum", scutum},
    {ItemKind::Aegis, "aegis", aegis},
    {ItemKind::Lapti, "lapti", lapti},
    {ItemKind::Sandals, "sandals", sandals},
    {ItemKind::Shoes, "shoes", shoes},
    {ItemKind::Boots, "boots", boots},
    {ItemKind::Jackboots, "jackboots", jackboots},
    {ItemKind::ArmouredBoots, "armoured_boots", armoured_boots},
    {ItemKind::Elixir, "elixir", elixir},
    {ItemKind::Sweet, "sweet", sweet},
    {ItemKind::Scroll, "scroll", scroll},
    {ItemKind::Book, "book", book},
    {ItemKind::Mirror, "mirror", mirror},
    {ItemKind::Chamomile, "chamomile", chamomile},
    {ItemKind::Wildflowers, "wildflowers", wildflowers},
    {ItemKind::Rose, "rose", rose},
    {ItemKind::Cornflower, "cornflower", cornflower},
    {ItemKind::Lilac, "lilac", lilac},
    {ItemKind::Peony, "peony", peony},
    {ItemKind::Lily, "lily", lily},
    {ItemKind::Tulip, "tulip", tulip},
    {ItemKind::LilyOfTheValley, "lily_of_the_valley", lily_of_the_valley},
    {ItemKind::Chrysanthemum, "chrysanthemum", chrysanthemum},
    {ItemKind::Orchid, "orchid", orchid},
    {ItemKind::FirBranch, "fir_branch", fir_branch},
    {ItemKind::Bauble, "bauble", bauble},
    {ItemKind::Cracker, "cracker", cracker},
    {ItemKind::Sparkler, "sparkler", sparkler},
    {ItemKind::FirTree, "fir_tree", fir_tree},
    {ItemKind::Sack, "sack", sack},
    {ItemKind::Heart, "heart", heart},
    {ItemKind::PlushDragon, "plush_dragon", plush_dragon},
    {ItemKind::Doll, "doll", doll},
    {ItemKind::MusicBox, "music_box", music_box},
    {ItemKind::PuzzleBox, "puzzle_box", puzzle_box},
    {ItemKind::Fang, "fang", fang},
    {ItemKind::Map, "map", map},
    {ItemKind::Key, "key", key},
    {ItemKind::Horseshoe, "horseshoe", horseshoe},
    {ItemKind::Letter, "letter", letter},
    {ItemKind::Gemstone, "gemstone", gemstone},
    {ItemKind::Talisman, "talisman", talisman},
    {ItemKind::Trinket, "trinket", trinket},
};
// Needed beside the order check, which walks only the rows present and would accept a table cut
// short at its end.
static_assert(std::size(kKinds) == kKindCount);

// Runs at compile time. If the first two rows were swapped, row 0 would hold Dagger, whose value
// is 1, and the result would be false.
constexpr bool kinds_in_order() {
    for (size_t i = 0; i < std::size(kKinds); ++i)
        if (size_t(kKinds[i].kind) != i) return false;
    return true;
}
static_assert(kinds_in_order(), "one row per kind, in the order of the enum");

// Relies on the enum order: both ends are included, so Orchid just before the range and Fang just
// after it are not gifts. A kind inserted between FirBranch and PuzzleBox becomes a gift without
// any change here, and draw_item then leaves the mark off it.
bool is_gift(ItemKind k) {
    return k >= ItemKind::FirBranch && k <= ItemKind::PuzzleBox;
}

// Artefacts sit on a warm golden glow, elite items on a cool violet one; both get a frame.
void paint_backdrop(cairo_t* cr, int w, int h, bool art, bool elite) {
    // An item that is both art and elite gets a third pair of colours of its own. The frame below
    // looks at art alone, so such an item keeps the golden frame.
    Rgb inner = art ? (elite ? hex(0xD070C0) : hex(0xF0C060)) : hex(0x8A90F0);
    Rgb outer = art ? (elite ? hex(0x3A0A40) : hex(0x5A2A08)) : hex(0x18184A);
    Rgb frame = art ? hex(0xF0C040) : hex(0xC8C8FF);
    // Taking the shorter side keeps corners in proportion on flat pictures: 60 x 20 gives 2.4, 60
    // x 80 gives 7.2.
    double r = std::min(w, h) * 0.12;
    cairo_new_path(cr);
    rounded_rect(cr, 0.5, 0.5, w - 1.0, h - 1.0, r);
    // The radius is a little over half the diagonal, so the corners fall just short of the last
    // colour stop. For 60 x 60 it is about 46.7, against 42.4 from the centre to a corner.
    fill_radial(cr, w / 2.0, h / 2.0, 0, std::hypot(w, h) * 0.55,
                {{0, shade(inner, 0.3)}, {0.45, inner}, {1, outer}});
    cairo_new_path(cr);
    rounded_rect(cr, 1, 1, w - 2.0, h - 2.0, r);
    // This line, 2 wide and centred 1 in from the edge, covers 0 to 2. The brighter one drawn
    // after it covers about 1.05 to 1.95, so the first stays visible as an outer rim. Swapping the
    // two strokes would bury the frame colour.
    stroke(cr, shade(frame, -0.5), 2.0);
    cairo_new_path(cr);
    rounded_rect(cr, 1.5, 1.5, w - 3.0, h - 3.0, r);
    stroke(cr, frame, 0.9);
    // The current path belongs to the cairo context and is not undone by cairo_save and
    // cairo_restore, so a leftover outline could join the next shape drawn.
    cairo_new_path(cr);
    // Of the sizes in kSlotSizes only the 20 x 20 rings stop here; 60 x 20 and 40 x 25 pictures
    // still get their corner stars.
    if (w < 40 || h < 20) return;
    const double cs[4][2] = {{4, 4}, {w - 4.0, 4}, {4, h - 4.0}, {w - 4.0, h - 4.0}};
    for (const auto& p : cs) {
        star(cr, p[0], p[1], 2.6, 1.0, 4);
        fill_flat(cr, shade(frame, 0.4));
        cairo_new_path(cr);
    }
}

// The page's gift picture, small, in the lower right corner marks a gift.
void gift_mark(cairo_t* cr, int w, int h) {
    // The shorter side decides: 60 x 40 gets a mark of 13, while 60 x 20, 40 x 25 and 20 x 20 get
    // 8.
    double size = std::min(w, h) >= 40 ? 13 : 8;
    cairo_save(cr);
    // Moving before scaling keeps the offset in picture units. On a 60 x 60 picture the mark
    // starts at 46.5 and ends at 59.5, half a unit from the edge.
    cairo_translate(cr, w - size - 0.5, h - size - 0.5);
    // The mark is drawn on a 16 x 16 grid and shrunk to size; size is a double, so 13 / 16 gives
    // 0.8125 and not zero.
    cairo_scale(cr, size / 16, size / 16);
    draw_gift_mark(cr, 16, 16);
    cairo_restore(cr);
}

// Gathers what a painter needs into one Art, filled by position, so the order here must follow the
// fields of Art. The level is held to 0..21 in Art only; the item itself keeps its own value.
void paint(cairo_t* cr, int w, int h, const ItemInfo& it, ItemKind kind, int variant) {
    const Art a{cr,
                double(w),
                double(h),
                it,
                kind,
                look_of(it, kind),
                std::clamp(it.n_level, 0, 21),
                grade_of(it),
                variant,
                set_of(it)};
    // Keeps a painter's transforms, clips and colours from reaching what is drawn next, such as
    // the gift mark or the silhouette masks.
    cairo_save(cr);
    // The kind is used as an index without a check, so it must be a real enum value.
    kKinds[size_t(kind)].paint(a);
    cairo_restore(cr);
}

}  // namespace

// The view points into the static table and stays valid for the whole run. The kind must be a real
// enum value, as it is not checked.
std::string_view kind_name(ItemKind kind) {
    return kKinds[size_t(kind)].name;
}

// Unknown codes get the 60 x 60 fallback, whose slot field is -1, so the slot returned need not be
// the one asked for.
SlotSize slot_size(int slot) {
    for (const SlotSize& s : kSlotSizes)
        if (s.slot == slot) return s;
    return kOtherSlotSize;
}

// Paints back to front: backdrop, item, then gift mark on top. p.item defaults to null and is
// dereferenced at once, so the caller must set it.
void draw_item(cairo_t* cr, int w, int h, const ItemPicture& p) {
    const ItemInfo& it = *p.item;
    if (it.art || it.elita) paint_backdrop(cr, w, h, it.art, it.elita);
    paint(cr, w, h, it, p.kind, p.variant);
    // Kinds that are gifts by themselves go without the mark even when pod is set.
    if (it.pod && !is_gift(p.kind)) gift_mark(cr, w, h);
}

// Draws a made-up item with the normal painter, then uses only its coverage as a stencil, so the
// painter's colours never show. With neither art nor elita set by this function, and draw_item
// bypassed, no backdrop or gift mark is involved.
void draw_item_silhouette(cairo_t* cr, int w, int h, ItemKind kind) {
    ItemInfo it;
    it.shortname = "silhouette";
    it.n_level = 6;
    // From here drawing goes to a temporary surface. The matching pop returns it as a pattern that
    // this function owns.
    cairo_push_group(cr);
    paint(cr, w, h, it, kind, 0);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    // A recessed look: a darker copy one pixel up-left, the faint shape itself below.
    cairo_save(cr);
    // The shift moves the stencil along with the drawing; the restore after the mask brings the
    // second copy back to its true place.
    cairo_translate(cr, -0.8, -0.8);
    set(cr, hex(0x5A5A5A), 0.55);
    cairo_mask(cr, shape);
    cairo_restore(cr);
    set(cr, hex(0xA4A4A4), 0.9);
    // Drawn second so that it covers most of the shifted copy, which stays visible mainly along
    // the upper left edges.
    cairo_mask(cr, shape);
    // Releases the reference from cairo_pop_group, after the last mask that needs it.
    cairo_pattern_destroy(shape);
}

}  // namespace picgen
