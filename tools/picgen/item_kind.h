// The silhouettes of the item pictures. The slot says what an item is (a weapon, a helmet, a
// ring); the words of its name say which one (a knife or a saber, a hat or a barbute, лапти or
// boots). classify() decides; every kind has a painter of its own shape.
#pragma once

#include <cstddef>
#include <string_view>

#include "item_base.h"

namespace picgen {

enum class ItemKind {
    // blades
    Knife,
    Dagger,
    Stiletto,
    Kukri,
    Claw,
    ShortSword,
    Sword,
    GreatSword,
    Flamberge,
    Saber,
    Scimitar,
    Katana,
    // axes
    Axe,
    Cleaver,
    BeardedAxe,
    BattleAxe,
    Tomahawk,
    // blunt weapons and flails
    Mace,
    FlangedMace,
    MorningStar,
    Scepter,
    WarHammer,
    GreatHammer,
    Club,
    Cudgel,
    Flail,
    ChainFlail,
    // staves and polearms
    Staff,
    BattleStaff,
    Cane,
    Spear,
    Halberd,
    Glaive,
    Bardiche,
    // on the head
    Hat,
    Tricorne,
    Turban,
    LeatherCap,
    KettleHat,
    Morion,
    Spangenhelm,
    NasalHelm,
    Barbute,
    GreatHelm,
    HornedHelm,
    Crown,
    Circlet,
    Wreath,
    // on the body
    Shirt,
    Doublet,
    Caftan,
    Gambeson,
    Robe,
    Mantle,
    Kimono,
    LeatherJacket,
    StuddedLeather,
    Chainmail,
    ScaleArmour,
    Lamellar,
    Brigandine,
    Cuirass,
    PlateArmour,
    // belts
    RopeBelt,
    Sash,
    LeatherBelt,
    Baldric,
    ChainBelt,
    PlatedBelt,
    // jewellery
    Earrings,
    Amulet,
    Medallion,
    Necklace,
    Charm,
    Order,
    Ring,
    SignetRing,
    SealRing,
    // arms and hands
    Bracers,
    Gloves,
    Mittens,
    Gauntlets,
    CuffedGloves,
    Bracelet,
    // shields
    WoodenShield,
    RoundShield,
    Buckler,
    KiteShield,
    HeaterShield,
    Pavise,
    Scutum,
    Aegis,
    // feet
    Lapti,
    Sandals,
    Shoes,
    Boots,
    Jackboots,
    ArmouredBoots,
    // elixirs and scrolls
    Elixir,
    Sweet,
    Scroll,
    Book,
    Mirror,
    // flowers
    Chamomile,
    Wildflowers,
    Rose,
    Cornflower,
    Lilac,
    Peony,
    Lily,
    Tulip,
    LilyOfTheValley,
    Chrysanthemum,
    Orchid,
    // gifts and other things
    FirBranch,
    Bauble,
    Cracker,
    Sparkler,
    FirTree,
    Sack,
    Heart,
    PlushDragon,
    Doll,
    MusicBox,
    PuzzleBox,
    Fang,
    Map,
    Key,
    Horseshoe,
    Letter,
    Gemstone,
    Talisman,
    Trinket,
};

// The short English name of a kind ("knife", "lapti"), as the contact sheet shows it.
std::string_view kind_name(ItemKind kind);
inline constexpr size_t kKindCount = size_t(ItemKind::Trinket) + 1;

// The silhouette an item is drawn with, from its slot and the words of its name.
ItemKind classify(const ItemInfo& it);

}  // namespace picgen
