// Portraits o0 ... o12: thirteen fighters standing full figure, front view. Each is one row of
// the table below: body, skin, hair, outfit, headwear, weapon, shield and cape.
#include "fixed.h"
#include "portrait.h"

namespace picgen {

namespace {

using namespace portrait;

const Fighter kFighters[13] = {
    // 0: a young fighter in a linen shirt with an embroidered collar, a sash, bare-handed: how
    // every newcomer starts and how the fighters of the arena come, before their gear shows
    {false, 0xE8B894, 0x6A4020, Hair::Short, false, Outfit::Shirt, 0xEEE6D2, 0xB82424, kSteel,
     Head::None, Weapon::None, 0, 0, 0, 0x4A4E5A},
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

}  // namespace

void draw_portrait(cairo_t* cr, int w, int h, int n) {
    const Fighter& f = kFighters[(n % 13 + 13) % 13];
    Body b(f.female);
    cairo_save(cr);
    cairo_scale(cr, w / 120.0, h / 220.0);
    shadow(cr);
    if (f.cape) cape(cr, hex(f.cape));
    hair_back(cr, f);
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
            boots(cr, b, hex(0x3A2A1A));
            draw_robe(cr, f, b);
            break;
        case Outfit::Shirt:
            draw_shirt_torso(cr, f, b);
            break;
    }
    draw_arms(cr, f, b);
    if (f.head != Head::GreatHelm) {
        face(cr, f);
        if (f.head != Head::Hood && f.head != Head::Turban)
            hair_front(cr, f);
        else if (f.beard)
            hair_front(cr, Fighter{f.female, f.skin, f.hair, Hair::Bald, true, f.outfit, f.main,
                                   f.accent, f.metal, f.head, f.weapon, f.orb, f.shield, f.cape});
    }
    headwear(cr, f);
    draw_weapon(cr, f, b);
    draw_shield(cr, f, b);
    cairo_restore(cr);
}

}  // namespace picgen
