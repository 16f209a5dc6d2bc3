/*
 * Draws the picture of a game item with cairo, working from the item's words, numbers and flags.
 * classify turns the item into an ItemKind, look_of turns its level, set bits and shortname hash
 * into a Look of colours and seeds, and painter_for names the paint function that combines the
 * two; draw_item runs these in turn and adds the backdrop and the gift mark. Choices that look
 * random come from the hash with a fixed salt, so an item keeps its picture from run to run. The
 * painters share one cairo context, whose path, source, line width and fill rule carry over from
 * step to step, so shapes are cleared with cairo_new_path and other state is put back by save and
 * restore. Many parts sit at fixed pixel offsets, so a new picture size means checking the
 * painters that use it.
 */
#include "item_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fixed.h"
#include "paint.h"

namespace picgen {

// A linear search in which the first entry with a matching slot wins. A slot that is not in the
// table, negative numbers included, gets kOtherSlotSize, so the caller always receives a usable
// value and needs no check for failure.
SlotSize slot_size(int slot) {
    for (const SlotSize& s : kSlotSizes)
        if (s.slot == slot) return s;
    return kOtherSlotSize;
}

// ---------------------------------------------------------------------------------------------
// Classification

namespace {

// Latin words are parts of shortnames and match anywhere ("pot_base_50_str"); Russian words are
// stems of the name and match only at the start of a word ("роз" is a rose, "мороз" is not).
bool has(const std::string& text, const char* word) {
    // The first byte decides the rule for the whole word: below 0x80 it is ASCII, while a Russian
    // letter in UTF-8 starts with a byte above that. The cast matters because plain char may be
    // signed, and a Cyrillic byte would then be negative and pass as Latin.
    bool latin = static_cast<unsigned char>(word[0]) < 0x80;
    // After a rejected hit the search moves on by one byte, so a later occurrence still counts: in
    // "мороз роза" the "роз" inside the first word is refused and the one after the space is
    // accepted. Only the start of the text, a space or a hyphen opens a word; a quote or a bracket
    // before it does not.
    for (size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1))
        if (latin || pos == 0 || text[pos - 1] == ' ' || text[pos - 1] == '-') return true;
    return false;
}

// Stops at the first word that matches, so the order inside one list does not change the answer.
// The order of the calls in the classifiers does, because there the first list that matches
// decides the kind.
bool has_any(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (has(text, w)) return true;
    return false;
}

// Both the shortname (Latin) and the name (Russian) are searched.
struct Words {
    // One searchable string: the shortname in lower case, a space, then the name.
    std::string all;
    explicit Words(const ItemInfo& it) {
        // Only the ASCII letters of the shortname are lowered, by adding 32. The name is appended
        // as it stands and the comparison is exact, so the Russian stems match only text in the
        // same case as they are written here.
        for (char c : it.shortname) all += char(c >= 'A' && c <= 'Z' ? c + 32 : c);
        // The space makes the first word of the name count as the start of a word. Without it a
        // shortname such as "rose1" would run straight into "роза", and has would refuse the
        // Russian stem because the byte before it is neither a space nor a hyphen.
        all += ' ';
        all += it.name;
    }
    bool any(std::initializer_list<const char*> words) const { return has_any(all, words); }
};

// CapitalCity's weapons (kinds 10 to 15) fight as clubs, so they are drawn as one of the
// club-like weapons: by the words of the name alone (their shortnames keep older words such as
// "knife"), or else by their shop section.
ItemKind capital_weapon_kind(const ItemInfo& it) {
    // Works on a copy whose shortname is emptied, so Words holds only a space and the name, and
    // the caller's item stays untouched. The battle staff phrases are tested first, and the shop
    // section is consulted only when no stem matches; sections 12 and 13 have no case of their own
    // and end as a Mace.
    ItemInfo named = it;
    named.shortname.clear();
    const Words w(named);
    if (w.any({"боевой посох", "боевая трость"})) return ItemKind::BattleStaff;
    if (w.any({"кистен", "цеп"})) return ItemKind::Flail;
    if (w.any({"молот", "кувалд", "чекан"})) return ItemKind::Hammer;
    if (w.any({"булав", "шестопер", "шестопёр", "моргенштерн", "палиц", "скипетр", "пернач"}))
        return ItemKind::Mace;
    if (w.any({"дубин", "дубь"})) return ItemKind::Club;
    switch (it.weapon_kind) {
        case 10:
            return ItemKind::Club;
        case 11:
            return ItemKind::Flail;
        case 14:
            return ItemKind::BattleStaff;
        case 15:
            return ItemKind::Hammer;
        default:
            return ItemKind::Mace;
    }
}

// The tests run from the most telling words to the least, and the first hit ends the search. Arms
// come before flowers and gifts, so "нож с розой" is a Dagger although it also holds the stem for
// a rose. A new word belongs at the place where it should win or lose against the lists around it,
// since Latin words also match in the middle of a longer shortname.
ItemKind weapon_kind_of(const ItemInfo& it, const Words& w) {
    // Sections 10 to 15 leave here, before any shortname word is looked at, because their
    // shortnames would mislead the lists below.
    if (it.weapon_kind >= 10 && it.weapon_kind <= 15) return capital_weapon_kind(it);
    // A positive "n_wand" value is enough to make a staff even when no word says so, and being in
    // the first test it also outweighs a sword or axe word in the name.
    if (w.any({"staff", "wand", "посох", "жезл"}) || it.value("n_wand") > 0) return ItemKind::Staff;
    if (w.any({"knife", "dagger", "нож", "кинжал", "стилет", "кортик", "мизерикорд", "дага "}))
        return ItemKind::Dagger;
    if (w.any({"halberd", "алебард", "глеф", "бердыш"})) return ItemKind::Halberd;
    if (w.any({"spear", "копь", "копье", "рогатин", "пика", "пики"})) return ItemKind::Spear;
    if (w.any({"flail", "кистен", "цеп"})) return ItemKind::Flail;
    if (w.any({"axe", "топор", "секир", "колун", "лабрис"})) return ItemKind::Axe;
    if (w.any({"hammer", "молот", "кувалд", "чекан"})) return ItemKind::Hammer;
    if (w.any({"mace", "булав", "шестопер", "моргенштерн", "палиц"})) return ItemKind::Mace;
    if (w.any({"club", "дубин", "дубь"})) return ItemKind::Club;
    if (w.any({"sword", "меч", "клинок", "сабл", "шпаг", "палаш", "катан", "рапир", "гладиус",
               "клеймор", "цвайх", "эспадон"}))
        return ItemKind::Sword;
    if (w.any({"flower", "цвет", "роз", "букет", "тюльпан", "ромаш", "лили", "орхиде", "ландыш",
               "сирен", "пион", "василь", "хризантем"}))
        return ItemKind::Flower;
    if (w.any({"elka", "елк", "елоч", "елов"})) return ItemKind::FirTree;
    if (w.any({"сердц", "heart"})) return ItemKind::Heart;
    if (w.any({"gift", "podar", "подар", "сувенир", "мешок", "шкатулк"})) return ItemKind::Gift;
    // Without telling words the weapon kind decides.
    switch (it.weapon_kind) {
        case 1:
        case 10:
            return ItemKind::Dagger;
        case 2:
        case 11:
            return ItemKind::Axe;
        case 4:
        case 13:
            return ItemKind::Sword;
        case 0:
            return ItemKind::Club;
        case 5:
        case 14:
            return ItemKind::Staff;
        case 6:
            return ItemKind::Spear;
        case 7:
            return ItemKind::Flail;
        case 8:
        case 16:
            return ItemKind::Flower;
        case 9:
        case 17:
            return ItemKind::Gift;
        case 15:
            return ItemKind::Sword;
        // Section 3 and numbers without a case of their own are drawn as a mace, so a weapon with
        // no telling words still gets a weapon picture.
        default:
            return ItemKind::Mace;
    }
}

// Used for slots that classify has no case for. The particular things come first, so a present
// whose name says "ключ" is a Key, and the pod flag makes a Gift only when none of the earlier
// lists matched; draw_item then puts the small gift mark on that key. An item that matches nothing
// becomes a Crystal.
ItemKind other_kind_of(const ItemInfo& it, const Words& w) {
    if (w.any({"key", "ключ"})) return ItemKind::Key;
    if (w.any({"horseshoe", "подков"})) return ItemKind::Horseshoe;
    if (w.any({"letter", "письм", "послан", "конверт"})) return ItemKind::Letter;
    if (w.any({"map", "карт", "свиток"})) return ItemKind::Scroll;
    if (w.any({"fang", "клык", "коготь", "amulet", "амулет", "талисман", "оберег", "медальон"}))
        return ItemKind::Talisman;
    if (w.any({"сердц", "heart"})) return ItemKind::Heart;
    if (it.pod || w.any({"gift", "podar", "подар"})) return ItemKind::Gift;
    if (w.any({"flower", "цвет", "роз", "букет"})) return ItemKind::Flower;
    if (w.any({"elka", "елк", "елоч"})) return ItemKind::FirTree;
    if (w.any({"note", "книг", "запис", "book"})) return ItemKind::Book;
    return ItemKind::Crystal;
}

}  // namespace

// The slot narrows the choice and the words settle it inside the slot, so the same word can lead
// to different kinds: "роба" is looked for only in slots 2 and 13. Slots with a single kind of
// thing, such as belts or boots, do not look at the words beyond the mirror test.
ItemKind classify(const ItemInfo& it) {
    Words w(it);
    // Tested before the slot, so a mirror is drawn as a mirror wherever it is worn. For that
    // reason paint_mirror has to cope with the picture size of any slot.
    if (w.any({"mirror", "зеркал"})) return ItemKind::Mirror;
    switch (it.slot) {
        case 0:
            // weapon_kind is not about weapons here: on a head item the value 2 means a wreath,
            // and in slot 2 below the same value chooses mail over plate. Read the field only
            // together with the slot.
            if (it.weapon_kind == 2 || w.any({"venok", "wreath", "венок", "венец"}))
                return ItemKind::Wreath;
            if (w.any({"hat", "шапк", "шляп", "треуголк", "колпак", "капюшон", "берет"}))
                return ItemKind::Hat;
            return ItemKind::Helmet;
        case 1:
            return weapon_kind_of(it, w);
        case 2:
            if (w.any({"roba", "robe", "роба", "ряса", "мант", "балахон"})) return ItemKind::Robe;
            // A garment word makes a Shirt only if no word for mail, studs or leather stands
            // beside it. "кожаная куртка" holds both "куртк" and "кожан", so it is turned away
            // here and becomes Chainmail in the next test, where paint_chainmail may draw it as
            // leather.
            if (w.any({"кафтан", "камзол", "рубах", "куртк", "стеган"}) &&
                !w.any({"кольч", "клепан", "кожан"}))
                return ItemKind::Shirt;
            if (w.any({"кольч", "chain", "kolch", "кожан", "кожанк", "leather", "бриганти"}))
                return ItemKind::Chainmail;
            if (w.any({"лат", "plate", "панцир", "кирас", "чешуй"})) return ItemKind::Armour;
            // No word helped, so the section number decides between the two body armours.
            return it.weapon_kind == 2 ? ItemKind::Chainmail : ItemKind::Armour;
        case 3:
            return ItemKind::Belt;
        case 4:
            return ItemKind::Earrings;
        case 5:
            return ItemKind::Necklace;
        case 6:
            return ItemKind::Bracers;
        case 7:
            return ItemKind::Gloves;
        case 8:
        case 9:
        case 10:
            return ItemKind::Ring;
        case 11:
            return ItemKind::Shield;
        case 12:
            return ItemKind::Boots;
        case 13:
            // Worn under the armour: shirts and doublets, unless it says cloak or mantle.
            if (w.any({"cloak", "robe", "плащ", "мант", "накидк", "роба", "ряса"}))
                return ItemKind::Robe;
            return ItemKind::Shirt;
        case 14:
            return ItemKind::Elixir;
        case 15:
            if (w.any({"note", "книг", "запис", "book"})) return ItemKind::Book;
            return ItemKind::Scroll;
        case 16:
            return ItemKind::Talisman;
        default:
            return other_kind_of(it, w);
    }
}

// Gives the first matching theme for scrolls and staffs. Sharpening and healing are tested before
// the elements, so a healing scroll that also names water keeps the healing colour. Short Latin
// words such as "ice" or "air" match inside longer shortnames, which makes the order of the lists
// part of the result. Arcane means that nothing matched, and paint_staff treats it that way.
SpellKind spell_kind_of(const ItemInfo& it) {
    Words w(it);
    if (w.any({"zatoch", "заточ", "sv36", "sv37", "точил"})) return SpellKind::Sharpen;
    if (w.any({"cure", "heal", "исцел", "лечен", "восстановл", "здоров"})) return SpellKind::Heal;
    if (w.any({"fire", "ogon", "огн", "пламен", "жар"})) return SpellKind::Fire;
    if (w.any({"showstorm", "snow", "ice", "water", "voda", "лед", "снеж", "вод", "мороз"}))
        return SpellKind::Water;
    if (w.any({"lighting", "bolt", "moln", "vozduh", "air", "молни", "возд", "гроз", "ветр"}))
        return SpellKind::Air;
    if (w.any({"stone", "earth", "zeml", "камн", "земл"})) return SpellKind::Earth;
    if (w.any({"mirror", "clon", "клон", "зеркал"})) return SpellKind::Clone;
    if (w.any({"note", "запис"})) return SpellKind::Note;
    return SpellKind::Arcane;
}

// ---------------------------------------------------------------------------------------------
// Materials

namespace {

// Indexed by the tier that look_of computes, 0 to 6, so it needs exactly seven entries and kGems
// below must keep the same length. Each row runs from the highlight through the middle tone and
// the shadow to the outline colour, the order in which the gradients use hi, mid, lo and line.
// Some set looks and painters also take rows by number, so moving a row changes them too.
constexpr Metal kMetals[] = {
    {hex(0xF6D8A8), hex(0xB47C3C), hex(0x5A3412), hex(0x3A200A)},  // bronze
    {hex(0xDCDCD4), hex(0x80827F), hex(0x3A3C40), hex(0x1E2024)},  // iron
    {hex(0xFFFFFF), hex(0xA9B3BE), hex(0x4E5864), hex(0x262C34)},  // steel
    {hex(0xE6F0FF), hex(0x6E8CB8), hex(0x24344E), hex(0x101828)},  // blued steel
    {hex(0xFFFFFF), hex(0xCDD3DC), hex(0x6E7886), hex(0x363C46)},  // silver
    {hex(0xFFF6C0), hex(0xE2B244), hex(0x7A5410), hex(0x4A3008)},  // gold
    {hex(0xF6EEFF), hex(0xA898D4), hex(0x403062), hex(0x201838)},  // mithril
};
constexpr Metal kBrass = {hex(0xFFF0B0), hex(0xC8A040), hex(0x6A4A10), hex(0x3A2808)};
constexpr Metal kGold = {hex(0xFFF8C8), hex(0xEAB840), hex(0x8A5C08), hex(0x503404)};
constexpr Rgb kGems[] = {hex(0xE8A020), hex(0xA01828), hex(0x18A050), hex(0x2050D0),
                         hex(0xE01030), hex(0x9030D0), hex(0x70E0F0)};

// The colours a set forces on its pieces. Leather and wood are absent because they stay with the
// item's own hash.
struct SetLook {
    Metal metal, trim;
    Rgb cloth, gem;
};
// The position in this table is the bit number in ItemInfo's sets: entry 0 answers to bit 0, entry
// 1 to bit 1 and so on. Inserting or reordering entries therefore repaints existing sets; a new
// one goes at the end together with a higher kSetCount.
constexpr SetLook kSetLooks[kSetCount] = {
    // Жернова: millstone granite
    {{hex(0xD8D6CE), hex(0x8C8A82), hex(0x44423C), hex(0x22201C)},
     kMetals[1],
     hex(0x6E6458),
     hex(0xD89020)},
    // Заката: sunset copper
    {{hex(0xFFD8B8), hex(0xC86A48), hex(0x5E2418), hex(0x361208)},
     kGold,
     hex(0xB83A28),
     hex(0xF07020)},
    // Кровавой Луны
    {{hex(0xE8D0D0), hex(0x8A4C50), hex(0x3A1014), hex(0x200608)},
     kMetals[4],
     hex(0x7A0A12),
     hex(0xE01020)},
    // Паука
    {{hex(0x8C9490), hex(0x3A3E40), hex(0x101214), hex(0x060808)},
     {hex(0xD8FFB0), hex(0x60B030), hex(0x205010), hex(0x102808)},
     hex(0x2A1E34),
     hex(0x40D040)},
    // Бликов: glints
    {{hex(0xFFFFFF), hex(0xD8E8F4), hex(0x7A94AC), hex(0x3A4C60)},
     {hex(0xE8FFFF), hex(0x60D0E8), hex(0x186078), hex(0x0C3040)},
     hex(0xC8E0F8),
     hex(0x90F0FF)},
    // Лесной: forest patina
    {{hex(0xE0F0C8), hex(0x7A9A58), hex(0x34481C), hex(0x1A260C)},
     kMetals[0],
     hex(0x2E6A2A),
     hex(0x20B040)},
    // Огненной Зари
    {{hex(0xFFF0B0), hex(0xF09A30), hex(0x8A2C08), hex(0x4A1404)},
     {hex(0xFFE0A0), hex(0xE04818), hex(0x701008), hex(0x400804)},
     hex(0xD84818),
     hex(0xFF5010)},
    // Осадный: siege iron
    {{hex(0xB8B4AC), hex(0x5E5C58), hex(0x26241F), hex(0x141210)},
     kMetals[0],
     hex(0x6A4A2C),
     hex(0xC08020)},
    // Ласки
    {{hex(0xFFF4F6), hex(0xE0C0C8), hex(0x8A6470), hex(0x4A3038)},
     {hex(0xFFE8E0), hex(0xE8A890), hex(0x8A4C3C), hex(0x4A281C)},
     hex(0xE890B0),
     hex(0xFF70B0)},
    // Fear
    {{hex(0xB8A8C8), hex(0x4A3A5A), hex(0x14101C), hex(0x08060C)},
     {hex(0xFFF8E8), hex(0xD8CCB0), hex(0x7A6C50), hex(0x3A3020)},
     hex(0x1C1424),
     hex(0xA020E0)},
    // Забытых Времен: verdigris bronze
    {{hex(0xE8E0B8), hex(0x9A8A50), hex(0x4A4020), hex(0x282010)},
     {hex(0xC8FFF0), hex(0x48A890), hex(0x1C5048), hex(0x0C2824)},
     hex(0x2A7A70),
     hex(0x30D0C0)},
    // Gold
    {kGold, kGold, hex(0xA01820), hex(0xE01020)},
    // Сумеречных Гроз
    {{hex(0xD8D8FF), hex(0x5A5AA8), hex(0x1C1C4A), hex(0x0C0C28)},
     {hex(0xE0F8FF), hex(0x50B0FF), hex(0x1048A0), hex(0x082450)},
     hex(0x38286A),
     hex(0x4080FF)},
    // Утреннего Водопада
    {{hex(0xF0FFFF), hex(0x98D4E0), hex(0x38788A), hex(0x1A3C48)},
     kMetals[4],
     hex(0x40A8C8),
     hex(0x50E0E8)},
    // DarkSteel
    {{hex(0xB0B8C4), hex(0x4A525E), hex(0x181C22), hex(0x0A0C10)},
     kMetals[2],
     hex(0x2A2E34),
     hex(0xE02020)},
    // Утреннего Солнца
    {{hex(0xFFFFF0), hex(0xF0E0A0), hex(0xA08830), hex(0x5A4810)},
     kGold,
     hex(0xF0C830),
     hex(0xFFD020)},
    // Ярости
    {{hex(0xFFD0C8), hex(0xB83028), hex(0x4A0A08), hex(0x280404)},
     {hex(0x9A9A9A), hex(0x3A3A3A), hex(0x101010), hex(0x000000)},
     hex(0x9A1010),
     hex(0xFF2010)},
};

constexpr Rgb kCloths[] = {hex(0x7A1E22), hex(0x1E3E7A), hex(0x2E5E2A), hex(0x5A2A6A),
                           hex(0x6A5A3A), hex(0x2A2A32), hex(0x8A5A1A), hex(0x1E5A6A)};
constexpr Rgb kLeathers[] = {hex(0x7A4A24), hex(0x5A3418), hex(0x8A5A30), hex(0x4A2E1E)};

// What the painters know about an item's style: colours ready for use, the tier for choosing
// between plain and rich forms, and the hash h from which u and pick draw their variations. It is
// computed once for each picture and passed by const reference, so no painter can change it for
// the next step.
struct Look {
    Metal metal, trim;
    Rgb leather, wood, cloth, gem;
    int tier = 0;
    uint32_t h = 0;
    bool jewel = false;  // the item carries a gem
};

// Builds the look in layers, each overriding the one before: level first, then the hash for
// leather, wood and cloth, then a set, and last the artefact's gold trim. Changing the order would
// let a set hide the gold of an artefact.
Look look_of(const ItemInfo& it) {
    Look k;
    // The seed is the shortname alone, so two items with the same shortname share blade shape,
    // cloth and the other hashed choices even if their Russian names differ.
    k.h = hash32(it.shortname);
    // Levels run to about 21: three levels to a metal, bronze first and mithril last.
    k.tier = std::clamp(it.n_level / 3, 0, 6);
    // Level 7 gives 7 / 3 = 2, which is steel, and level 20 gives 6, which is mithril. Level 21
    // would give 7, one past the table, and a negative level could give an index below zero; the
    // clamp above keeps both inside.
    k.metal = kMetals[k.tier];
    k.trim = k.tier >= 4 ? kGold : kBrass;
    // With this line the trim is bronze on tiers 0 and 1, brass on 2 and 3, and gold from tier 4
    // up.
    if (k.tier <= 1) k.trim = kMetals[0];
    k.leather = kLeathers[k.h % 4];
    k.wood = mix(hex(0x8A5A2A), hex(0x5A3A1A), hash_unit(k.h, 7));
    // The shift takes bits 3 to 5 of the hash while the leather uses bits 0 and 1, so cloth and
    // leather vary independently of each other.
    k.cloth = kCloths[(k.h >> 3) % 8];
    k.gem = kGems[k.tier];
    // Level 9 is the first with tier 3, so plain items carry a gem from there on. Artefacts and
    // elite items carry one at any level, and so do set pieces, through the loop below.
    k.jewel = k.tier >= 3 || it.art || it.elita;
    for (int s = 0; s < kSetCount; ++s)
        if (it.sets & (1u << s)) {
            // The break at the end makes the lowest set bit win when an item has several. Metal,
            // trim, cloth and gem are replaced together so that a set looks the same at each
            // level, but the tier stays: a low-level set piece still takes the plain forms in
            // painters that ask for k.tier.
            const SetLook& sl = kSetLooks[s];
            k.metal = sl.metal;
            k.trim = sl.trim;
            k.cloth = sl.cloth;
            k.gem = sl.gem;
            k.jewel = true;
            break;
        }
    if (it.art) k.trim = kGold;
    return k;
}

// The default look used for silhouettes: only the shape counts there.
Look plain_look() {
    // The hash stays 0 and jewel stays false, so each silhouette takes one fixed variant of its
    // shape and has no gem. Tier 2 chooses the middle forms, for instance ring mail rather than
    // leather in paint_chainmail.
    Look k;
    k.metal = kMetals[2];
    k.trim = kBrass;
    k.leather = kLeathers[0];
    k.wood = hex(0x7A4A24);
    k.cloth = kCloths[0];
    k.gem = kGems[3];
    k.tier = 2;
    return k;
}

// Used for the orb of a staff, the seal of a scroll and the ground of a plaque, so one spell keeps
// one colour in all three. The return after the switch serves a value outside the enum and repeats
// the Arcane colour.
Rgb spell_color(SpellKind s) {
    switch (s) {
        case SpellKind::Fire:
            return hex(0xFF5A10);
        case SpellKind::Water:
            return hex(0x40A0F0);
        case SpellKind::Air:
            return hex(0xD8B020);
        case SpellKind::Earth:
            return hex(0x9A6A2A);
        case SpellKind::Heal:
            return hex(0x30C040);
        case SpellKind::Clone:
            return hex(0xB8C4D0);
        case SpellKind::Sharpen:
            return hex(0x8A949E);
        case SpellKind::Note:
            return hex(0x303030);
        case SpellKind::Arcane:
            return hex(0x8A30C0);
    }
    return hex(0x8A30C0);
}

// A number that depends only on the item's hash and the salt. Each feature uses a salt of its own
// so that, say, blade width and guard shape do not move together. Giving a feature another salt
// redraws the items that already exist.
double u(const Look& k, uint32_t salt) {
    return hash_unit(k.h, salt);
}
int pick(const Look& k, uint32_t salt, int n) {
    // Scales the unit value to a choice from 0 to n - 1: with 0.7 and n = 3 the product is 2.1 and
    // the result 2. The remainder keeps the result in range even if the unit value is exactly 1,
    // where the product would be n itself. n must be above zero.
    return int(u(k, salt) * n) % n;
}

// The focus of the gradient lies up and to the left of the centre, which places the light there;
// pommels, gems' settings and shield bosses are lit from the same side. The path is cleared first
// because cairo_arc would otherwise draw a line from the current point to the start of the circle.
void rivet(cairo_t* cr, double x, double y, double r, const Metal& m) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fill_radial2(cr, x - r * 0.4, y - r * 0.4, 0, x, y, r, {{0, m.hi}, {0.6, m.mid}, {1, m.lo}});
    cairo_new_path(cr);
}

// ---------------------------------------------------------------------------------------------
// Weapons, drawn along the diagonal: local y runs from the tip (negative) to the hilt.

void along_diagonal(cairo_t* cr, int w, int h) {
    // Moves the origin to the centre and turns the axes by 45 degrees clockwise as seen on screen,
    // so local minus y points to the upper right corner, where the tip goes, and plus y to the
    // lower left. It changes the transform for good, so callers save the context before it and
    // restore it when the weapon is finished.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, M_PI / 4);
}

void draw_grip(cairo_t* cr, const Look& k, double y0, double y1, double hw) {
    cairo_new_path(cr);
    rounded_rect(cr, -hw, y0, 2 * hw, y1 - y0, hw * 0.6);
    fill_linear(cr, -hw, 0, hw, 0,
                {{0, shade(k.leather, 0.3)}, {0.5, k.leather}, {1, shade(k.leather, -0.5)}});
    stroke(cr, shade(k.leather, -0.7), 0.8);
    cairo_new_path(cr);
    set(cr, shade(k.leather, -0.55));
    cairo_set_line_width(cr, 0.8);
    // The binding: slanted strokes 2.6 apart that stop short of the end. A grip 11 long gets them
    // at 2, 4.6, 7.2 and 9.8 below y0, four in all. They are collected into one path and stroked
    // together after the loop.
    for (double y = y0 + 2; y < y1 - 1; y += 2.6) {
        cairo_move_to(cr, -hw, y);
        cairo_line_to(cr, hw, y + 1.6);
    }
    cairo_stroke(cr);
}

void draw_pommel(cairo_t* cr, const Look& k, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, y, r, 0, 2 * M_PI);
    fill_radial2(cr, -r * 0.4, y - r * 0.4, 0, 0, y, r,
                 {{0, k.trim.hi}, {0.55, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.8);
    cairo_new_path(cr);
    // The gem is only added when the look carries one, and it is a little over half the pommel's
    // size so that a ring of trim stays visible around it.
    if (k.jewel) gem(cr, 0, y, r * 0.55, k.gem);
}

// half is the reach to each side and y the middle of the bar. Style 0 is a plain bar, 1 is curved
// and anything else is winged. All three are filled by the same gradient from y - 4 to y + 4, so a
// new shape should stay within that height to keep its shading.
void draw_guard(cairo_t* cr, const Look& k, double y, double half, int style) {
    cairo_new_path(cr);
    if (style == 0) {
        rounded_rect(cr, -half, y - 2, 2 * half, 4, 1.5);
    } else if (style == 1) {
        // Quillons bending toward the blade.
        cairo_move_to(cr, -half, y - 4);
        cairo_curve_to(cr, -half * 0.6, y + 1, -half * 0.3, y - 2, 0, y - 2);
        cairo_curve_to(cr, half * 0.3, y - 2, half * 0.6, y + 1, half, y - 4);
        cairo_line_to(cr, half + 1, y - 2);
        cairo_curve_to(cr, half * 0.6, y + 4, half * 0.3, y + 2, 0, y + 2);
        cairo_curve_to(cr, -half * 0.3, y + 2, -half * 0.6, y + 4, -half - 1, y - 2);
        cairo_close_path(cr);
    } else {
        // A broad winged guard.
        poly(cr, {-half, y - 3, -3, y - 1.5, 0, y - 3.5, 3, y - 1.5, half, y - 3, half * 0.7,
                  y + 2.5, 0, y + 2, -half * 0.7, y + 2.5});
    }
    fill_linear(cr, 0, y - 4, 0, y + 4, {{0, k.trim.hi}, {0.5, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.8);
    cairo_new_path(cr);
    // The curved guard goes without a gem; the other two carry one at the crossing.
    if (k.jewel && style != 1) gem(cr, 0, y, 2.2, k.gem);
}

// base is the hilt end and tip the point, and because y grows toward the hilt base must be the
// larger; len is then positive and the shape offsets go the right way. hw is half the width. A
// style other than 1 or 2 gives the straight blade.
void draw_blade(cairo_t* cr, const Look& k, double base, double tip, double hw, int style) {
    const Metal& m = k.metal;
    double len = base - tip;
    cairo_new_path(cr);
    if (style == 1) {
        // Leaf blade: widest two thirds up.
        cairo_move_to(cr, -hw * 0.8, base);
        cairo_curve_to(cr, -hw * 1.3, base - len * 0.5, -hw * 1.2, tip + len * 0.2, 0, tip);
        cairo_curve_to(cr, hw * 1.2, tip + len * 0.2, hw * 1.3, base - len * 0.5, hw * 0.8, base);
        cairo_close_path(cr);
    } else if (style == 2) {
        // Curved single edge: the back stays straight, the edge bellies out.
        cairo_move_to(cr, -hw * 0.7, base);
        cairo_line_to(cr, -hw * 0.7, tip + len * 0.15);
        cairo_curve_to(cr, -hw * 0.6, tip + 2, -hw * 0.2, tip, 0.4, tip);
        cairo_curve_to(cr, hw * 1.6, tip + len * 0.3, hw * 1.4, base - len * 0.3, hw, base);
        cairo_close_path(cr);
    } else {
        // The point starts 22 percent below the tip, but no further than 3.2 half widths, so a
        // long narrow blade does not turn into a needle. With len 50 and hw 3 the two limits are
        // 11 and 9.6, and 9.6 is used.
        double taper = std::min(len * 0.22, hw * 3.2);
        poly(cr, {-hw, base, -hw * 0.92, tip + taper, 0, tip, hw * 0.92, tip + taper, hw, base});
    }
    // The gradient runs across the blade and reaches 1.3 half widths to each side because the leaf
    // and the curved blade bulge beyond hw. The bright stop next to a darker one near the middle
    // gives the look of two ground faces.
    fill_linear(cr, -hw * 1.3, 0, hw * 1.3, 0,
                {{0, m.lo},
                 {0.2, m.mid},
                 {0.45, m.hi},
                 {0.52, m.mid},
                 {0.8, shade(m.mid, -0.25)},
                 {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
    // The fuller or the ridge: a dark groove beside a bright line.
    cairo_set_line_width(cr, 1.0);
    set(cr, shade(m.mid, -0.45), 0.9);
    // Both lines stop 30 percent short of the tip, where the straight blade is still at full width
    // or nearly so, and would otherwise run out of the narrowing point.
    cairo_move_to(cr, -0.5, base - 1);
    cairo_line_to(cr, -0.5, tip + len * 0.3);
    cairo_stroke(cr);
    set(cr, {1, 1, 1}, 0.8);
    cairo_move_to(cr, 0.6, base - 1);
    cairo_line_to(cr, 0.6, tip + len * 0.3);
    cairo_stroke(cr);
}

void paint_sword(cairo_t* cr, int w, int h, const Look& k, const ItemInfo& it) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    // Half the diagonal of the picture less a margin of 5. A 60 by 60 picture gives 42.4 - 5 =
    // 37.4, so the sword runs from -37.4 to 37.4 in local y.
    double half = std::hypot(w, h) / 2 - 5;
    bool big = it.two_handled;
    double grip = big ? 16 : 11;
    double pr = 3.2;
    double tip = -half, end = half;
    // Worked back from the hilt end so that the pommel finishes exactly at end. In a 60 by 60
    // picture with a one-handed grip of 11 the guard lies at 19.0, the grip from 20.5 to 31.5, the
    // pommel's centre at 34.2, and 34.2 + 3.2 is again 37.4. A change to the offsets in the calls
    // below has to be matched here.
    double guard_y = end - 2 * pr - grip - 1;
    double hw = 2.6 + 1.4 * u(k, 1) + (big ? 0.8 : 0);
    int blade = pick(k, 2, 3);
    int guard = pick(k, 3, 3);
    // Blade first, then grip, guard and pommel: the guard covers the joint between blade and grip,
    // and the pommel covers the grip's lower end.
    draw_blade(cr, k, guard_y - 1, tip, hw, blade);
    draw_grip(cr, k, guard_y + 1.5, guard_y + 1.5 + grip, 1.9);
    draw_guard(cr, k, guard_y, 8 + 4 * u(k, 4) + (big ? 2 : 0), guard);
    draw_pommel(cr, k, guard_y + 1.5 + grip + pr - 0.5, pr);
    cairo_restore(cr);
}

void paint_dagger(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    // A margin of 12 instead of the sword's 5, and a tip held back by another 4, make the dagger
    // shorter. In a 60 by 60 picture the blade is about 40 long against some 55 for a one-handed
    // sword. The salts are those of paint_sword, so the same shortname would give the same blade
    // and guard style in either form.
    double half = std::hypot(w, h) / 2 - 12;
    double pr = 2.8, grip = 10;
    double guard_y = half - 2 * pr - grip;
    int blade = pick(k, 2, 3);
    draw_blade(cr, k, guard_y - 1, -half + 4, 3.0 + 1.2 * u(k, 1), blade);
    draw_grip(cr, k, guard_y + 1.5, guard_y + 1.5 + grip, 1.8);
    draw_guard(cr, k, guard_y, 5.5 + 2 * u(k, 4), pick(k, 3, 3));
    draw_pommel(cr, k, guard_y + 1.5 + grip + pr - 0.5, pr);
    cairo_restore(cr);
}

// A round-ended pole between y0 and y1, where y0 is the end nearer the head. The corner radius
// equals the half width, which turns each end into a half circle.
void draw_shaft(cairo_t* cr, const Look& k, double y0, double y1, double hw) {
    cairo_new_path(cr);
    rounded_rect(cr, -hw, y0, 2 * hw, y1 - y0, hw);
    fill_linear(cr, -hw, 0, hw, 0,
                {{0, shade(k.wood, 0.35)}, {0.4, k.wood}, {1, shade(k.wood, -0.55)}});
    stroke(cr, shade(k.wood, -0.7), 0.8);
    cairo_new_path(cr);
    // Grain.
    set(cr, shade(k.wood, -0.35), 0.6);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, hw * 0.3, y0 + 3);
    cairo_line_to(cr, hw * 0.1, y1 - 3);
    cairo_stroke(cr);
}

// A metal ring centred on y, th thick. Callers pass a half width slightly larger than that of the
// shaft, so the ring stands out over the wood, and they draw it after the shaft so that it lies on
// top.
void band(cairo_t* cr, const Metal& m, double y, double hw, double th) {
    cairo_new_path(cr);
    rounded_rect(cr, -hw, y - th / 2, 2 * hw, th, 0.8);
    fill_linear(cr, -hw, 0, hw, 0, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.6);
    cairo_new_path(cr);
}

// Draws one blade to the right of the haft; side is 1 or -1 and mirrors the whole drawing,
// gradient included, through the horizontal scale. Zero would make the transform impossible to
// invert and put the cairo context into an error state. The save and restore pair keeps the
// mirroring from reaching the haft and the socket.
void axe_head(cairo_t* cr, const Look& k, double top, double side) {
    const Metal& m = k.metal;
    cairo_save(cr);
    cairo_scale(cr, side, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 1.5, top + 3);
    cairo_curve_to(cr, 7, top + 2, 10, top - 2, 13, top - 5);
    cairo_curve_to(cr, 23, top + 4, 23, top + 20, 15, top + 28);
    cairo_curve_to(cr, 11, top + 22, 6, top + 17, 1.5, top + 17);
    cairo_close_path(cr);
    fill_linear(cr, 0, top, 20, top + 22, {{0, m.hi}, {0.4, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
    // Honed edge.
    cairo_move_to(cr, 13.5, top - 3.5);
    cairo_curve_to(cr, 21.5, top + 5, 21.5, top + 19, 15, top + 26);
    set(cr, {1, 1, 1}, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (k.jewel) gem(cr, 7, top + 10, 2.2, k.gem);
    cairo_restore(cr);
}

void paint_axe(cairo_t* cr, int w, int h, const Look& k, const ItemInfo& it) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    double half = std::hypot(w, h) / 2 - 6;
    draw_shaft(cr, k, -half + 6, half, 2.2);
    band(cr, k.trim, half - 3, 2.7, 3);
    draw_grip(cr, k, half - 16, half - 5, 2.4);
    double top = -half + 10;
    // A two-handed axe always has two blades, and a one-handed one gets them in one of three
    // outcomes of the hash. Otherwise a short spike balances the single blade on the back.
    bool twin = it.two_handled || pick(k, 5, 3) == 0;
    axe_head(cr, k, top, 1);
    if (twin) {
        axe_head(cr, k, top, -1);
    } else {
        cairo_new_path(cr);
        poly(cr, {-1.5, top + 4, -9, top + 9, -1.5, top + 13});
        fill_linear(cr, -9, 0, 0, 0, {{0, k.metal.lo}, {1, k.metal.hi}});
        stroke(cr, k.metal.line, 0.8);
        cairo_new_path(cr);
    }
    // The socket binding head and haft.
    cairo_new_path(cr);
    rounded_rect(cr, -3, top + 1, 6, 18, 1.5);
    fill_linear(cr, -3, 0, 3, 0, {{0, k.trim.hi}, {0.5, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.8);
    cairo_new_path(cr);
    // The socket and its rivets come after the blades, because both heads and the spike start at
    // the haft with a straight edge that the socket has to cover.
    rivet(cr, 0, top + 5, 1.2, k.trim);
    rivet(cr, 0, top + 15, 1.2, k.trim);
    cairo_restore(cr);
}

void paint_mace(cairo_t* cr, int w, int h, const Look& k, const ItemInfo& it) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    double half = std::hypot(w, h) / 2 - 6;
    draw_shaft(cr, k, -half + 12, half, 2.1);
    draw_grip(cr, k, half - 15, half - 2, 2.5);
    double cy = -half + 11, r = 8.5;
    const Metal& m = k.metal;
    // A morning star always carries its spikes and a flanged mace its flanges; other maces are
    // flanged or spiked by the hash.
    const Words words(it);
    const bool flanged = words.any({"шестопер", "шестопёр", "пернач", "flanged"});
    // The words of the name go first: a morning star is spiked at any hash and a flanged mace is
    // not, unless its name also says morning star. Only a mace that says neither lets the hash
    // choose, with even chances.
    bool spiked = words.any({"моргенштерн", "morning"}) || (!flanged && pick(k, 6, 2) == 0);
    int n = spiked ? 10 : 7;
    cairo_new_path(cr);
    // Spikes or flanges are triangles set evenly around the ball, each a closed piece of one path
    // that is filled in a single step. Their feet lie at r - 1, just inside the ball, so the
    // circle painted next hides them and no gap shows. Ten spikes of 0.44 radians stand 0.63
    // apart, and seven flanges of 0.7 stand 0.90 apart, so neighbours do not overlap.
    for (int i = 0; i < n; ++i) {
        double a = i * 2 * M_PI / n + 0.2;
        double ro = spiked ? r + 5 : r + 3.5, ri = r - 1;
        double da = spiked ? 0.22 : 0.35;
        cairo_move_to(cr, ri * std::cos(a - da), cy + ri * std::sin(a - da));
        cairo_line_to(cr, ro * std::cos(a), cy + ro * std::sin(a));
        cairo_line_to(cr, ri * std::cos(a + da), cy + ri * std::sin(a + da));
        cairo_close_path(cr);
    }
    fill_linear(cr, -r, cy - r, r, cy + r, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, 0, cy, r, 0, 2 * M_PI);
    fill_radial2(cr, -r * 0.4, cy - r * 0.45, 0.5, 0, cy, r, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
    if (k.jewel) gem(cr, 0, cy, 3, k.gem);
    band(cr, k.trim, cy + r + 1.5, 3, 3);
    cairo_restore(cr);
}

void paint_hammer(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    double half = std::hypot(w, h) / 2 - 6;
    draw_shaft(cr, k, -half + 6, half, 2.2);
    draw_grip(cr, k, half - 15, half - 2, 2.5);
    // The head is built from the sides inward: the block to the right as far as x = 17, its
    // striking plate, the beak to the left as far as -14, and last the trim collar over the haft,
    // which hides where the pieces meet.
    double top = -half + 6;
    const Metal& m = k.metal;
    // Striking block on one side, a beak on the other.
    cairo_new_path(cr);
    rounded_rect(cr, -2, top, 17, 13, 1.5);
    fill_linear(cr, 0, top, 0, top + 13, {{0, m.hi}, {0.45, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
    rounded_rect(cr, 13, top - 1.5, 4, 16, 1);
    fill_linear(cr, 13, 0, 17, 0, {{0, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    poly(cr, {-2, top + 3, -14, top + 7, -2, top + 10});
    fill_linear(cr, 0, top + 3, 0, top + 10, {{0, m.hi}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    rounded_rect(cr, -3.5, top - 3, 7, 19, 1.5);
    fill_linear(cr, -3.5, 0, 3.5, 0, {{0, k.trim.hi}, {0.5, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.8);
    cairo_new_path(cr);
    if (k.jewel) gem(cr, 0, top + 6.5, 2.4, k.gem);
    cairo_restore(cr);
}

void paint_club(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    double half = std::hypot(w, h) / 2 - 6;
    cairo_new_path(cr);
    // The outline goes up the left side, around the thick head and down the right side with
    // mirrored numbers. A change to one side has to be repeated on the other or the club becomes
    // lopsided.
    cairo_move_to(cr, -2.2, half);
    cairo_curve_to(cr, -2.5, half * 0.2, -10, -half * 0.3, -8.5, -half + 7);
    cairo_curve_to(cr, -7.5, -half - 1.5, 7.5, -half - 1.5, 8.5, -half + 7);
    cairo_curve_to(cr, 10, -half * 0.3, 2.5, half * 0.2, 2.2, half);
    cairo_close_path(cr);
    fill_linear(cr, -9, 0, 9, 0,
                {{0, shade(k.wood, 0.3)}, {0.45, k.wood}, {1, shade(k.wood, -0.6)}});
    stroke(cr, shade(k.wood, -0.75), 0.9);
    cairo_new_path(cr);
    band(cr, k.metal, -half + 23, 5.2, 2.5);
    // The head is studded, bound with iron rings, or driven through with nails.
    switch (pick(k, 23, 3)) {
        case 0:
            for (int row = 0; row < 4; ++row)
                for (int col = -1; col <= 1; ++col) {
                    // Odd rows are moved by half a column and drop the last stud, so the rows hold
                    // 3, 2, 3 and 2 studs. An even row has them at -4.4, 0 and 4.4, an odd one at
                    // -2.2 and 2.2, which centres both on the club.
                    double x = col * 4.4 + (row % 2) * 2.2;
                    if (row % 2 && col == 1) continue;
                    double y = -half + 4 + row * 4.6;
                    cairo_new_path(cr);
                    poly(cr, {x - 1.6, y + 1, x, y - 1.8, x + 1.6, y + 1});
                    fill_linear(cr, x - 1.6, 0, x + 1.6, 0, {{0, k.metal.hi}, {1, k.metal.lo}});
                    stroke(cr, k.metal.line, 0.5);
                    cairo_new_path(cr);
                }
            break;
        case 1:
            for (double y : {-half + 5.0, -half + 11.0, -half + 17.0})
                band(cr, k.metal, y, 8.8, 2.4);
            break;
        default:
            for (int i = 0; i < 7; ++i) {
                double y = -half + 3 + i * 2.9;
                // Even nails point left and odd ones right, four and three in all. side also
                // multiplies the nail's length, so the same three points serve both directions,
                // and the small sine term keeps the nails from standing in a perfect line.
                int side = i % 2 ? 1 : -1;
                double x = side * (7.6 + 0.5 * std::sin(i));
                cairo_new_path(cr);
                poly(cr, {x, y - 1, x + side * 4.2, y, x, y + 1});
                fill_flat(cr, k.metal.mid);
                stroke(cr, k.metal.line, 0.4);
            }
            cairo_new_path(cr);
            break;
    }
    // The grip comes last, over the wood, so it looks wound around the shaft in all three
    // variants.
    draw_grip(cr, k, half - 13, half - 1, 2.4);
    cairo_restore(cr);
}

// A battle staff: a long hardwood staff shod with iron at both ends, banded along its length,
// with a knobbed iron head for striking.
void paint_battle_staff(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    double half = std::hypot(w, h) / 2 - 4;
    const Metal& m = k.metal;
    draw_shaft(cr, k, -half + 6, half - 3, 2.3);
    // The grip lies around the middle of the staff, not at its end as on the other shafted
    // weapons, because such a staff is held with both hands near its centre.
    draw_grip(cr, k, -3, 9, 2.7);
    for (double y : {-half + 17.0, half - 13.0}) band(cr, k.trim, y, 2.8, 2.2);
    // Iron shoe at the foot.
    cairo_new_path(cr);
    rounded_rect(cr, -2.8, half - 7, 5.6, 6, 1.2);
    fill_linear(cr, -2.8, 0, 2.8, 0, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.7);
    // The head: an iron cap with four knobs.
    double cy = -half + 7;
    cairo_new_path(cr);
    rounded_rect(cr, -3.6, cy - 3, 7.2, 9, 2);
    fill_linear(cr, -3.6, 0, 3.6, 0, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    // Two knobs on each side at x = -4.6 and 4.6, half outside the cap, which reaches 3.6. They
    // are drawn after the cap and so sit on its edge; the fifth, larger ball closes the top.
    for (int s = -1; s <= 1; s += 2)
        for (double y : {cy - 1.0, cy + 3.5}) {
            cairo_new_path(cr);
            cairo_arc(cr, s * 4.6, y, 1.7, 0, 2 * M_PI);
            fill_radial2(cr, s * 4.6 - 0.6, y - 0.6, 0.2, s * 4.6, y, 1.7, {{0, m.hi}, {1, m.lo}});
            stroke(cr, m.line, 0.5);
        }
    cairo_new_path(cr);
    cairo_arc(cr, 0, cy - 4, 2.2, 0, 2 * M_PI);
    fill_radial2(cr, -0.6, cy - 4.6, 0.2, 0, cy - 4, 2.2, {{0, m.hi}, {1, m.lo}});
    stroke(cr, m.line, 0.6);
    cairo_new_path(cr);
    if (k.jewel) gem(cr, 0, cy + 1.2, 1.8, k.gem);
    cairo_restore(cr);
}

// The glow goes first and reaches 1.9 times the radius, fading from 0.9 opacity to nothing, so it
// mixes with whatever is already drawn there. The ball then covers its middle, and the sparkle
// sits on the same point as the focus of the ball's gradient.
void orb(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 1.9, 0, 2 * M_PI);
    fill_radial(cr, cx, cy, r * 0.6, r * 1.9, {{0, c, 0.9}, {1, c, 0}});
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_radial2(cr, cx - r * 0.35, cy - r * 0.4, 0, cx, cy, r,
                 {{0, shade(c, 0.85)}, {0.4, shade(c, 0.2)}, {1, shade(c, -0.5)}});
    stroke(cr, shade(c, -0.6), 0.8);
    cairo_new_path(cr);
    sparkle(cr, cx - r * 0.35, cy - r * 0.4, r * 0.45);
}

void paint_staff(cairo_t* cr, int w, int h, const Look& k, const ItemInfo& it) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    double half = std::hypot(w, h) / 2 - 5;
    draw_shaft(cr, k, -half + 12, half, 2.0);
    band(cr, k.trim, half - 2, 2.5, 3);
    band(cr, k.trim, 4, 2.6, 2.4);
    band(cr, k.trim, 8, 2.6, 2.4);
    double cy = -half + 8;
    // Prongs holding the orb.
    cairo_set_line_width(cr, 1.8);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        // Each prong is one curve stroked twice, wide in the outline colour and then narrow in the
        // trim colour, which leaves a dark edge on both sides. The first stroke must keep the
        // path, since a plain cairo_stroke would clear it and leave nothing for the second.
        cairo_move_to(cr, 0, cy + 12);
        cairo_curve_to(cr, s * 9, cy + 8, s * 8, cy - 2, s * 3, cy - 7);
        set(cr, k.trim.line);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        set(cr, k.trim.mid);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // A staff of no named element still gets one of the element colours, by its name.
    SpellKind sk = spell_kind_of(it);
    // spell_kind_of returns Arcane when no element is named, so here it stands for "not known".
    // The hash then picks one of five, Arcane among them: a hash ending in remainder 2 gives Fire.
    // The orb is drawn after the prongs and so lies in front of them.
    if (sk == SpellKind::Arcane) {
        const SpellKind pick_from[] = {SpellKind::Arcane, SpellKind::Water, SpellKind::Fire,
                                       SpellKind::Heal, SpellKind::Air};
        sk = pick_from[k.h % 5];
    }
    orb(cr, 0, cy, 6, spell_color(sk));
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Armour pieces

void plume(cairo_t* cr, const Look& k, double x, double y, double len) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.2, y - len * 0.7, x + len * 0.9, y - len * 0.8, x + len,
                   y - len * 0.2);
    cairo_curve_to(cr, x + len * 0.7, y - len * 0.45, x + len * 0.3, y - len * 0.3, x + 3, y + 2);
    cairo_close_path(cr);
    fill_linear(cr, x, y - len, x + len, y,
                {{0, shade(k.cloth, 0.45)}, {0.6, k.cloth}, {1, shade(k.cloth, -0.5)}});
    stroke(cr, shade(k.cloth, -0.7), 0.8);
    cairo_new_path(cr);
}

// The root is the local origin, so the mirroring by side happens around the root and both horns of
// a helmet can share one shape. The tip ends 11 outward and 24 above the given point. side has to
// be 1 or -1.
void horn(cairo_t* cr, double side, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, side, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, -5);
    cairo_curve_to(cr, 7, -6, 12, -12, 11, -24);
    cairo_curve_to(cr, 14, -14, 10, -2, -1, 4);
    cairo_close_path(cr);
    fill_linear(cr, 0, 4, 11, -24, {{0, hex(0xB8A478)}, {0.5, hex(0xF4ECD8)}, {1, hex(0x7A6A48)}});
    stroke(cr, hex(0x4A3E28), 0.9);
    cairo_new_path(cr);
    set(cr, hex(0x8A7A58), 0.8);
    cairo_set_line_width(cr, 0.7);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 2 + i * 3, -5 - i * 3.5);
        cairo_line_to(cr, 5 + i * 3, -1 - i * 4);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The vertical positions are fixed between about 4 and 56, and only the centre follows the width;
// the height parameter is left unnamed for that reason.
void paint_helmet(cairo_t* cr, int w, int, const Look& k, const ItemInfo&) {
    const Metal& m = k.metal;
    double cx = w / 2.0;
    // On the two lowest tiers the choice is between the open helm and the barrel helm. From tier 2
    // on a plume (2) and horns (3) join in.
    int style = k.tier <= 1 ? pick(k, 8, 2) : pick(k, 8, 4);
    // The horns are drawn before the dome so that it covers their roots.
    if (style == 3) horn(cr, -1, cx - 15, 28), horn(cr, 1, cx + 15, 28);
    if (style == 1) {
        // Barrel helm with a visor slit.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 16, 52);
        cairo_line_to(cr, cx - 17, 22);
        cairo_curve_to(cr, cx - 17, 8, cx + 17, 8, cx + 17, 22);
        cairo_line_to(cr, cx + 16, 52);
        cairo_curve_to(cr, cx + 6, 56, cx - 6, 56, cx - 16, 52);
        cairo_close_path(cr);
        fill_linear(cr, cx - 17, 0, cx + 17, 0,
                    {{0, m.lo}, {0.25, m.hi}, {0.55, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 1.1);
        cairo_new_path(cr);
        rounded_rect(cr, cx - 13, 27, 26, 3.5, 1.5);
        fill_flat(cr, hex(0x101010));
        cairo_new_path(cr);
        // Breathing holes in a two by two grid: i % 2 gives the column and i / 2 the row, so the
        // centres are at 5 and 9 right of the middle and at heights 38 and 42.
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, cx + 5 + (i % 2) * 4, 38 + (i / 2) * 4, 0.9, 0, 2 * M_PI);
            fill_flat(cr, hex(0x101010));
            cairo_new_path(cr);
        }
        cairo_rectangle(cr, cx - 1.2, 14, 2.4, 38);
        fill_linear(cr, cx - 1.2, 0, cx + 1.2, 0, {{0, k.trim.hi}, {1, k.trim.lo}});
        cairo_new_path(cr);
        if (k.jewel) gem(cr, cx, 19, 2.6, k.gem);
        // The barrel helm is complete here. Going on would put the dome, the cheek guards and the
        // nasal of the open helm on top of it.
        return;
    }
    // From tier 4 the open helm has a plume too, except where horns take its place. Like the horns
    // it is drawn under the dome.
    if (style == 2 || (k.tier >= 4 && style != 3)) plume(cr, k, cx, 9, 16);
    // Dome.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 18, 40);
    cairo_curve_to(cr, cx - 19, 18, cx - 8, 7, cx, 6);
    cairo_curve_to(cr, cx + 8, 7, cx + 19, 18, cx + 18, 40);
    cairo_close_path(cr);
    fill_radial2(cr, cx - 7, 16, 1, cx, 26, 24,
                 {{0, m.hi}, {0.35, shade(m.mid, 0.1)}, {0.8, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 1.1);
    cairo_new_path(cr);
    // Ridge.
    cairo_move_to(cr, cx, 7);
    cairo_curve_to(cr, cx + 0.5, 18, cx + 0.5, 30, cx, 38);
    set(cr, m.hi, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Cheek guards.
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        poly(cr, {cx + s * 18, 38, cx + s * 17.5, 50, cx + s * 11, 54, cx + s * 9, 40});
        fill_linear(cr, cx + s * 18, 38, cx + s * 9, 54, {{0, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 0.9);
        cairo_new_path(cr);
    }
    // Brow band with rivets.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 19, 36);
    cairo_curve_to(cr, cx - 8, 33, cx + 8, 33, cx + 19, 36);
    cairo_line_to(cr, cx + 19, 42);
    cairo_curve_to(cr, cx + 8, 39, cx - 8, 39, cx - 19, 42);
    cairo_close_path(cr);
    fill_linear(cr, 0, 33, 0, 42, {{0, k.trim.hi}, {0.5, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.9);
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i)
        if (i != 0) rivet(cr, cx + i * 6.5, 38.2 - (2 - std::abs(i)) * 0.7, 1.1, k.metal);
    // Nasal.
    cairo_new_path(cr);
    poly(cr, {cx - 2.2, 36, cx + 2.2, 36, cx + 1.6, 53, cx, 55, cx - 1.6, 53});
    fill_linear(cr, cx - 2, 0, cx + 2, 0, {{0, m.hi}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    if (k.jewel) gem(cr, cx, 37.5, 2.6, k.gem);
}

void paint_wreath(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    double cx = w / 2.0, cy = h / 2.0 + 4;
    Rgb leaf = hex(0x3A8A2A);
    for (int i = 0; i < 22; ++i) {
        // Leaves stand at equal angles on a flattened ring of 19 by 11. Turning each by its angle
        // plus a quarter turn lays it along the ring, and the alternating 0.5 radians tilts
        // neighbours to opposite sides, so the ring looks woven.
        double a = i * 2 * M_PI / 22;
        double x = cx + 19 * std::cos(a), y = cy + 11 * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a + M_PI / 2 + (i % 2 ? 0.5 : -0.5));
        cairo_new_path(cr);
        ellipse(cr, 0, 0, 2.6, 5.5);
        fill_linear(cr, -2.6, 0, 2.6, 0, {{0, shade(leaf, 0.35)}, {1, shade(leaf, -0.45)}});
        stroke(cr, shade(leaf, -0.7), 0.6);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    const Rgb petals[] = {hex(0xF04060), hex(0xFFFFFF), hex(0xFFD020), hex(0x9050E0),
                          hex(0xFF8030)};
    for (int i = 0; i < 7; ++i) {
        // The angles run from one half turn to a full turn, and since y grows downward this is the
        // upper side of the ring. Each flower takes its colour from the hash shifted by two more
        // bits than the last, so the row varies within one wreath but stays the same for one item.
        double a = M_PI + i * M_PI / 6;
        double x = cx + 19 * std::cos(a), y = cy + 11 * std::sin(a);
        Rgb p = petals[(k.h >> (i * 2)) % 5];
        for (int j = 0; j < 5; ++j) {
            double b = j * 2 * M_PI / 5;
            cairo_new_path(cr);
            cairo_arc(cr, x + 2.4 * std::cos(b), y + 2.4 * std::sin(b), 2.1, 0, 2 * M_PI);
            fill_flat(cr, p);
            stroke(cr, shade(p, -0.5), 0.5);
        }
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 1.4, 0, 2 * M_PI);
        fill_flat(cr, hex(0xFFE040));
        cairo_new_path(cr);
    }
}

// Only lays down the outline and leaves it as the current path, so that the caller can fill and
// stroke it. It is mirrored around the centre and fixed to heights 5 to 54.
void torso_path(cairo_t* cr, double w) {
    double c = w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, c - 7, 5);
    cairo_curve_to(cr, c - 4, 10, c + 4, 10, c + 7, 5);
    cairo_line_to(cr, c + 19, 9);
    cairo_curve_to(cr, c + 20, 24, c + 17, 40, c + 16, 54);
    cairo_line_to(cr, c - 16, 54);
    cairo_curve_to(cr, c - 17, 40, c - 20, 24, c - 19, 9);
    cairo_close_path(cr);
}

void pauldron(cairo_t* cr, const Look& k, double x, double side) {
    const Metal& m = k.metal;
    // Counts down so that the lowest, smallest plate is painted first and each higher one overlaps
    // it, as shoulder plates do. The radii are 7, 8.5 and 10 from bottom to top, and each lower
    // plate is moved outward by a further 1.2 in the direction of side.
    for (int i = 2; i >= 0; --i) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x + side * i * 1.2, 14 + i * 4.5);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 10 - i * 1.5, M_PI, 2 * M_PI);
        cairo_curve_to(cr, 10 - i * 1.5, 4, -10 + i * 1.5, 4, -10 + i * 1.5, 0);
        cairo_close_path(cr);
        fill_linear(cr, -10, -8, 10, 6, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 0.9);
        cairo_restore(cr);
        cairo_new_path(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, 9.5, 9.5, M_PI * 1.05, M_PI * 1.95);
    set(cr, k.trim.mid);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paint_armour(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    (void)h;
    // Painted from the bottom up: tassets, waist lames, breastplate, then the shoulders. Each
    // piece covers the upper edge of the one below, so swapping the steps would expose edges that
    // are not shaped to be seen.
    const Metal& m = k.metal;
    double c = w / 2.0;
    // Tassets below the waist.
    for (int i = -1; i <= 1; i += 2) {
        cairo_new_path(cr);
        poly(cr, {c + i * 2, 60, c + i * 16, 60, c + i * 17, 76, c + i * 3, 74});
        fill_linear(cr, c + i * 2, 60, c + i * 17, 76, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 0.9);
        cairo_new_path(cr);
        cairo_move_to(cr, c + i * 2.5, 67);
        cairo_line_to(cr, c + i * 16.5, 68);
        set(cr, m.line, 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Waist lames.
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        rounded_rect(cr, c - 16 + i * 0.5, 51 + i * 5, 32 - i, 6, 2);
        fill_linear(cr, 0, 51 + i * 5, 0, 57 + i * 5, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 0.9);
        cairo_new_path(cr);
    }
    // Breastplate.
    torso_path(cr, w);
    fill_linear(cr, c - 20, 0, c + 20, 0,
                {{0, m.lo},
                 {0.2, m.mid},
                 {0.42, m.hi},
                 {0.5, shade(m.mid, 0.25)},
                 {0.58, m.mid},
                 {1, m.lo}});
    stroke(cr, m.line, 1.1);
    cairo_new_path(cr);
    // Chest shaping.
    cairo_move_to(cr, c, 10);
    cairo_line_to(cr, c, 52);
    set(cr, m.hi, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, c + s * 16, 30);
        cairo_curve_to(cr, c + s * 10, 34, c + s * 4, 32, c + s * 1, 26);
        set(cr, m.line, 0.5);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    // Trim along the neck and the arm holes.
    cairo_new_path(cr);
    cairo_move_to(cr, c - 7, 5);
    cairo_curve_to(cr, c - 4, 10, c + 4, 10, c + 7, 5);
    set(cr, k.trim.mid);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    pauldron(cr, k, c - 19, -1);
    pauldron(cr, k, c + 19, 1);
    // The disc is drawn for crest 0 and also whenever there is a gem, because the gem needs a
    // setting. Crest 1 gives a star only on armour without a gem, and crest 2 leaves the chest
    // plain.
    int crest = pick(k, 9, 3);
    if (crest == 0 || k.jewel) {
        cairo_new_path(cr);
        cairo_arc(cr, c, 24, 5.5, 0, 2 * M_PI);
        fill_radial(cr, c, 24, 0, 5.5, {{0, k.trim.hi}, {0.7, k.trim.mid}, {1, k.trim.lo}});
        stroke(cr, k.trim.line, 0.8);
        cairo_new_path(cr);
        if (k.jewel) gem(cr, c, 24, 3, k.gem);
    } else if (crest == 1) {
        cairo_new_path(cr);
        star(cr, c, 26, 6, 2.5, 4);
        fill_flat(cr, k.trim.mid);
        stroke(cr, k.trim.line, 0.6);
        cairo_new_path(cr);
    }
    for (int i = 0; i < 4; ++i) rivet(cr, c - 12 + i * 8, 48, 1.1, k.trim);
}

// Expects the caller to have set a clip: cairo_paint fills everything the clip allows, so without
// one the whole picture would turn into the dark ground colour of the mail.
void chain_pattern(cairo_t* cr, const Metal& m, double x0, double y0, double x1, double y1) {
    set(cr, m.lo);
    cairo_paint(cr);
    cairo_set_line_width(cr, 0.9);
    for (double y = y0; y < y1; y += 2.6)
        for (double x = x0 + (int((y - y0) / 2.6) % 2) * 1.5; x < x1; x += 3) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
            set(cr, mix(m.hi, m.mid, (x - x0) / (x1 - x0 + 1)));
            cairo_stroke(cr);
        }
}

void paint_chainmail(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    double c = w / 2.0;
    // The two lowest tiers are drawn as studded leather and the higher ones as ring mail. The
    // outline, belt and collar are the same for both.
    bool leather = k.tier <= 1;
    // The outline is needed several times, for the fill, the clip, the shading and the edge, and
    // cairo drops the path on some of these steps, so it is wrapped in a lambda and rebuilt each
    // time.
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, c - 7, 5);
        cairo_curve_to(cr, c - 4, 10, c + 4, 10, c + 7, 5);
        cairo_line_to(cr, c + 20, 9);
        cairo_line_to(cr, c + 28, 30);
        cairo_line_to(cr, c + 21, 33);
        cairo_line_to(cr, c + 17, 24);
        cairo_curve_to(cr, c + 18, 44, c + 19, 60, c + 20, h - 4.0);
        cairo_line_to(cr, c - 20, h - 4.0);
        cairo_curve_to(cr, c - 19, 60, c - 18, 44, c - 17, 24);
        cairo_line_to(cr, c - 21, 33);
        cairo_line_to(cr, c - 28, 30);
        cairo_line_to(cr, c - 20, 9);
        cairo_close_path(cr);
    };
    if (leather) {
        shape();
        fill_linear(cr, c - 28, 0, c + 28, 0,
                    {{0, shade(k.leather, -0.4)},
                     {0.35, shade(k.leather, 0.25)},
                     {0.6, k.leather},
                     {1, shade(k.leather, -0.55)}});
        stroke(cr, shade(k.leather, -0.75), 1.1);
        cairo_new_path(cr);
        // Stitching and studs.
        set(cr, shade(k.leather, 0.5), 0.8);
        cairo_set_line_width(cr, 0.7);
        const double dash[] = {1.5, 1.5};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, c - 15, 14);
        cairo_line_to(cr, c - 17, h - 8.0);
        cairo_move_to(cr, c + 15, 14);
        cairo_line_to(cr, c + 17, h - 8.0);
        cairo_stroke(cr);
        // The dash pattern belongs to the context and not to one line, so it has to be switched
        // off here; otherwise the edges of the belt and the buckle would come out dashed.
        cairo_set_dash(cr, nullptr, 0, 0);
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < 3; ++i) rivet(cr, c - 7 + i * 7, 18 + r * 11, 1.3, k.metal);
    } else {
        cairo_save(cr);
        shape();
        // From here until the restore, drawing is limited to the garment. The restore comes before
        // the final outline on purpose: with the clip still active, the outer half of that line
        // would be cut away.
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        chain_pattern(cr, k.metal, 0, 0, w, h);
        // Body shading over the rings.
        shape();
        // Transparent black and white over the finished rings: darker at both sides and slightly
        // lighter left of the middle. This gives the body its roundness without changing each
        // ring's own colour.
        fill_linear(cr, c - 28, 0, c + 28, 0,
                    {{0, {0, 0, 0}, 0.35},
                     {0.4, {1, 1, 1}, 0.15},
                     {0.6, {0, 0, 0}, 0},
                     {1, {0, 0, 0}, 0.45}});
        cairo_restore(cr);
        shape();
        stroke(cr, k.metal.line, 1.1);
        cairo_new_path(cr);
    }
    // Belt.
    cairo_new_path(cr);
    rounded_rect(cr, c - 19, 50, 38, 6, 1.5);
    fill_linear(cr, 0, 50, 0, 56, {{0, shade(k.leather, 0.2)}, {1, shade(k.leather, -0.5)}});
    stroke(cr, shade(k.leather, -0.75), 0.8);
    cairo_new_path(cr);
    rounded_rect(cr, c - 4, 49, 8, 8, 1.5);
    // The same buckle outline is stroked twice, broad in the trim colour and then as a thin dark
    // line in its middle.
    stroke(cr, k.trim.mid, 1.6);
    stroke(cr, k.trim.line, 0.5);
    cairo_new_path(cr);
    // Collar.
    cairo_move_to(cr, c - 7, 5);
    cairo_curve_to(cr, c - 4, 10, c + 4, 10, c + 7, 5);
    set(cr, k.trim.mid);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    if (k.jewel) gem(cr, c, 12, 2.6, k.gem);
}

void paint_robe(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    double c = w / 2.0;
    Rgb cl = k.cloth;
    // Used once to fill and outline the cloth and again as the clip for the folds. The last
    // numbers depend on h, so the hem follows the picture height while the shoulders stay where
    // they are.
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, c, 3);
        cairo_curve_to(cr, c + 9, 3, c + 11, 8, c + 11, 13);
        cairo_curve_to(cr, c + 19, 15, c + 23, 20, c + 24, 30);
        cairo_curve_to(cr, c + 26, 50, c + 28, 66, c + 29, h - 3.0);
        cairo_curve_to(cr, c + 10, h - 0.5, c - 10, h - 0.5, c - 29, h - 3.0);
        cairo_curve_to(cr, c - 28, 66, c - 26, 50, c - 24, 30);
        cairo_curve_to(cr, c - 23, 20, c - 19, 15, c - 11, 13);
        cairo_curve_to(cr, c - 11, 8, c - 9, 3, c, 3);
        cairo_close_path(cr);
    };
    shape();
    fill_linear(cr, c - 29, 0, c + 29, 0,
                {{0, shade(cl, -0.55)}, {0.3, shade(cl, 0.25)}, {0.55, cl}, {1, shade(cl, -0.6)}});
    stroke(cr, shade(cl, -0.75), 1.1);
    cairo_new_path(cr);
    // Folds.
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    // Three folds on each side that fan out: they start 3.5 apart at the chest and are 7.5 apart
    // further down, so the outermost goes from 10.5 to 22.5 off the centre. The middle one is
    // skipped because the front seam runs there. The clip cuts off what would pass the hem.
    for (int i = -3; i <= 3; ++i) {
        if (i == 0) continue;
        double x = c + i * 7.5;
        cairo_new_path(cr);
        cairo_move_to(cr, c + i * 3.5, 24);
        cairo_curve_to(cr, x - 1, 45, x + 1, 60, x + i * 0.8, h);
        set(cr, shade(cl, -0.6), 0.55);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // A light line a little to the right of each dark one makes the fold look raised and not
        // just drawn on.
        cairo_move_to(cr, c + i * 3.5 + 1.4, 26);
        cairo_curve_to(cr, x + 0.5, 45, x + 2.5, 60, x + i * 0.8 + 1.6, h);
        set(cr, shade(cl, 0.35), 0.45);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Hood opening.
    cairo_new_path(cr);
    ellipse(cr, c, 11, 6.5, 7);
    fill_radial(cr, c, 13, 1, 7, {{0, hex(0x080808)}, {1, shade(cl, -0.7)}});
    cairo_new_path(cr);
    // Embroidered hem and front edges.
    cairo_new_path(cr);
    cairo_move_to(cr, c - 28.5, h - 6.0);
    cairo_curve_to(cr, c - 10, h - 3.5, c + 10, h - 3.5, c + 28.5, h - 6.0);
    set(cr, k.trim.mid);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, c, 19);
    cairo_line_to(cr, c, h - 2.0);
    set(cr, shade(cl, -0.75));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, c + s * 1.8, 20);
        cairo_line_to(cr, c + s * 2.5, h - 3.0);
        set(cr, k.trim.mid, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Clasp.
    cairo_new_path(cr);
    cairo_arc(cr, c, 20, 3.5, 0, 2 * M_PI);
    fill_radial(cr, c, 20, 0, 3.5, {{0, k.trim.hi}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.7);
    cairo_new_path(cr);
    if (k.jewel) gem(cr, c, 20, 2.2, k.gem);
}

void paint_belt(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    double cy = h / 2.0 - 2;
    Rgb lt = k.leather;
    // A pouch hanging from the belt.
    int pouch = pick(k, 10, 3);
    // 0 means no pouch, 1 hangs it on the left and 2 on the right. It is drawn before the belt so
    // that the strap covers its upper edge.
    if (pouch != 0) {
        double px = pouch == 1 ? 13 : w - 13.0;
        cairo_new_path(cr);
        rounded_rect(cr, px - 7, cy + 2, 14, 15, 4);
        fill_linear(cr, px - 7, 0, px + 7, 0, {{0, shade(lt, 0.2)}, {1, shade(lt, -0.5)}});
        stroke(cr, shade(lt, -0.75), 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, px - 7, cy + 7);
        cairo_curve_to(cr, px - 3, cy + 10, px + 3, cy + 10, px + 7, cy + 7);
        stroke(cr, shade(lt, -0.7), 0.8);
        cairo_new_path(cr);
        rivet(cr, px, cy + 9, 1.3, k.trim);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 1, cy - 6);
    cairo_curve_to(cr, w * 0.3, cy - 2, w * 0.7, cy - 2, w - 1.0, cy - 6);
    cairo_line_to(cr, w - 1.0, cy + 3);
    cairo_curve_to(cr, w * 0.7, cy + 7, w * 0.3, cy + 7, 1, cy + 3);
    cairo_close_path(cr);
    fill_linear(cr, 0, cy - 6, 0, cy + 6, {{0, shade(lt, 0.35)}, {0.5, lt}, {1, shade(lt, -0.55)}});
    stroke(cr, shade(lt, -0.75), 0.9);
    cairo_new_path(cr);
    // Metal plates or studs along the band.
    bool plates = k.tier >= 3;
    for (int i = 0; i < 6; ++i) {
        double x = 6 + i * 9.6;
        // Plates that would fall under the buckle are left out. In a picture 60 wide the six
        // places are 6, 15.6, 25.2, 34.8, 44.4 and 54; the third and fourth lie only 4.8 from the
        // middle and are skipped, so four remain.
        if (std::abs(x - w / 2.0) < 9) continue;
        double t = x / w;
        // Follows the sag of the strap with a parabola that is zero at both ends and 2 in the
        // middle: the factors come to 8 * t * (1 - t), so at t = 0.1 the plate is 0.72 lower than
        // at the end.
        double y = cy - 1.5 + 4 * 4 * t * (1 - t) * 0.5;
        if (plates) {
            cairo_new_path(cr);
            rounded_rect(cr, x - 3, y - 4, 6, 8, 1.2);
            fill_linear(cr, x - 3, y - 4, x + 3, y + 4, {{0, k.metal.hi}, {1, k.metal.lo}});
            stroke(cr, k.metal.line, 0.6);
            cairo_new_path(cr);
        } else {
            rivet(cr, x, y, 1.6, k.metal);
        }
    }
    // Buckle.
    double bx = w / 2.0;
    cairo_new_path(cr);
    rounded_rect(cr, bx - 8, cy - 8, 16, 15, 2.5);
    rounded_rect(cr, bx - 4.5, cy - 4.5, 9, 8, 1.5);
    // With the even-odd rule the inner rectangle becomes a hole, so the strap shows through the
    // frame. The rule stays in the context, which is why it is set back to winding right after the
    // stroke; later shapes with overlapping parts would get holes as well.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_linear(cr, bx - 8, cy - 8, bx + 8, cy + 7,
                {{0, k.trim.hi}, {0.5, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_rectangle(cr, bx - 0.8, cy - 4.5, 1.6, 8);
    fill_flat(cr, k.trim.mid);
    cairo_new_path(cr);
    if (k.jewel) gem(cr, bx, cy - 8, 2.4, k.gem);
}

void paint_earrings(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    (void)h;
    int style = pick(k, 11, 3);
    for (int s = 0; s < 2; ++s) {
        // Both earrings are the same drawing at one third and two thirds of the width. The hook is
        // stroked dark first and then thinner and bright over it, which makes it look like round
        // wire.
        double cx = w * (s == 0 ? 0.33 : 0.67);
        cairo_new_path(cr);
        cairo_arc(cr, cx, 4, 2.6, M_PI * 0.9, M_PI * 2.2);
        set(cr, k.trim.lo);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_arc(cr, cx, 4, 2.6, M_PI * 0.9, M_PI * 2.2);
        set(cr, k.trim.hi);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        if (style == 0) {
            cairo_new_path(cr);
            cairo_arc(cr, cx, 12, 5.5, 0, 2 * M_PI);
            // The inner circle runs the opposite way to the outer one, so under the usual winding
            // rule the two cancel and the middle stays open. This does without a change of fill
            // rule.
            cairo_arc_negative(cr, cx, 12, 3.6, 2 * M_PI, 0);
            fill_linear(cr, cx - 5, 7, cx + 5, 17,
                        {{0, k.trim.hi}, {0.5, k.trim.mid}, {1, k.trim.lo}});
            stroke(cr, k.trim.line, 0.6);
            cairo_new_path(cr);
            gem(cr, cx, 17, 2.2, k.gem);
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, cx, 6);
            cairo_curve_to(cr, cx + 5, 11, cx + 4.5, 18, cx, 18.5);
            cairo_curve_to(cr, cx - 4.5, 18, cx - 5, 11, cx, 6);
            cairo_close_path(cr);
            // Style 1 hangs a drop in the gem colour and style 2 a pale one that is the same on
            // each item. The drops and the hoop's stone do not ask for k.jewel, since a stone is
            // part of this jewellery at every level.
            Rgb g = style == 1 ? k.gem : hex(0xF4F0E8);
            fill_radial2(cr, cx - 1.5, 11, 0, cx, 13, 6,
                         {{0, shade(g, 0.8)}, {0.5, g}, {1, shade(g, -0.5)}});
            stroke(cr, k.trim.line, 0.7);
            cairo_new_path(cr);
            sparkle(cr, cx - 1.2, 11, 1.6);
        }
    }
}

void paint_necklace(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    (void)h;
    double c = w / 2.0;
    for (int i = 0; i <= 24; ++i) {
        double t = i / 24.0;
        // Twenty-five beads from edge to edge with 3 to spare on each side. The sine lets the
        // chain sag from 2 at the ends to 11 in the middle, where the pendant is drawn over it.
        double x = 3 + t * (w - 6);
        double y = 2 + 9 * std::sin(t * M_PI);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 1.4, 0, 2 * M_PI);
        fill_radial2(cr, x - 0.5, y - 0.5, 0, x, y, 1.4, {{0, k.trim.hi}, {1, k.trim.lo}});
        cairo_new_path(cr);
    }
    int style = pick(k, 12, 2);
    cairo_new_path(cr);
    if (style == 0) {
        cairo_arc(cr, c, 14, 5, 0, 2 * M_PI);
    } else {
        poly(cr, {c, 9, c + 5.5, 13.5, c, 19.5, c - 5.5, 13.5});
    }
    fill_linear(cr, c - 5, 9, c + 5, 19, {{0, k.trim.hi}, {0.5, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.7);
    cairo_new_path(cr);
    gem(cr, c, 14, 3.2, k.gem);
}

void paint_bracers(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    // Leather up to tier 1 and metal above, like the body armour in paint_chainmail. Gloves change
    // one tier later and boots keep leather up to tier 2, so a suit of one level may mix
    // materials.
    bool leather = k.tier <= 1;
    const Metal& m = k.metal;
    for (int s = 0; s < 2; ++s) {
        double cx = w * (s == 0 ? 0.29 : 0.71);
        double top = 3, bot = h - 3.0;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 10, top + 2);
        cairo_curve_to(cr, cx - 4, top - 1, cx + 4, top - 1, cx + 10, top + 2);
        cairo_line_to(cr, cx + 8, bot - 2);
        cairo_curve_to(cr, cx + 3, bot, cx - 3, bot, cx - 8, bot - 2);
        cairo_close_path(cr);
        if (leather)
            fill_linear(cr, cx - 10, 0, cx + 10, 0,
                        {{0, shade(k.leather, -0.5)},
                         {0.35, shade(k.leather, 0.35)},
                         {1, shade(k.leather, -0.6)}});
        else
            fill_linear(cr, cx - 10, 0, cx + 10, 0,
                        {{0, m.lo}, {0.3, m.hi}, {0.55, m.mid}, {1, m.lo}});
        stroke(cr, leather ? shade(k.leather, -0.75) : m.line, 0.9);
        cairo_new_path(cr);
        for (int b = 0; b < 2; ++b) {
            double y = b == 0 ? top + 4 : bot - 5;
            // The lower band is narrower because the bracer tapers from 10 to 8 half width between
            // top and wrist.
            double hw = b == 0 ? 9.6 : 8.2;
            cairo_new_path(cr);
            rounded_rect(cr, cx - hw, y - 1.6, 2 * hw, 3.2, 1);
            fill_linear(cr, cx - hw, 0, cx + hw, 0,
                        {{0, k.trim.lo}, {0.35, k.trim.hi}, {1, k.trim.lo}});
            cairo_new_path(cr);
        }
        if (k.jewel)
            gem(cr, cx, h / 2.0, 3.2, k.gem);
        else
            rivet(cr, cx, h / 2.0, 2.2, k.trim);
        if (leather) {
            set(cr, shade(k.leather, -0.7));
            cairo_set_line_width(cr, 0.7);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, cx - 6, 12 + i * 6);
                cairo_line_to(cr, cx + 6, 15 + i * 6);
            }
            cairo_stroke(cr);
        }
    }
}

void glove(cairo_t* cr, const Look& k, double cx, double side, double h) {
    bool leather = k.tier <= 2;
    Rgb base = leather ? k.leather : k.metal.mid;
    Rgb line = leather ? shade(k.leather, -0.75) : k.metal.line;
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    // Moves to the hand's centre first and mirrors afterwards, so the mirroring happens around the
    // hand and not around the picture's edge. The thumb is on the left in local terms, and side =
    // -1 puts it on the right.
    cairo_scale(cr, side, 1);
    // Fills whatever path the caller has just built, outlines it and clears it. x0 and x1 are the
    // left and right limits of the shading and should match the part, or its light and dark sides
    // move away from its edges.
    auto fill_part = [&](double x0, double x1) {
        fill_linear(cr, x0, 0, x1, 0,
                    {{0, shade(base, 0.35)}, {0.5, base}, {1, shade(base, -0.5)}});
        stroke(cr, line, 0.8);
        cairo_new_path(cr);
    };
    // Fingers.
    for (int i = 0; i < 4; ++i) {
        double x = -6 + i * 3.6;
        // Gives the fingers unequal lengths: their tops are at 5.1, 3.5, 4.1 and 5.7, so the
        // second reaches highest. All are 16 long, and their lower ends disappear under the palm
        // drawn later.
        double top = 3 + std::abs(i - 1.3) * 1.6;
        cairo_new_path(cr);
        rounded_rect(cr, x - 1.7, top, 3.4, 16, 1.7);
        fill_part(x - 1.7, x + 1.7);
    }
    // Thumb.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, -8, 20);
    cairo_rotate(cr, -0.7);
    rounded_rect(cr, -1.8, -8, 3.6, 11, 1.8);
    // cairo stores path points in device space as they are added, and a restore does not touch the
    // path. The thumb therefore keeps its tilt, while the gradient in fill_part is laid out in the
    // upright axes of the glove.
    cairo_restore(cr);
    fill_part(-10, -6);
    // Palm and cuff.
    cairo_new_path(cr);
    rounded_rect(cr, -8, 14, 16, 12, 3);
    fill_part(-8, 8);
    cairo_new_path(cr);
    poly(cr, {-8, 25, 8, 25, 10, h - 2, -10, h - 2});
    fill_linear(cr, -10, 0, 10, 0,
                {{0, shade(k.trim.mid, 0.3)}, {0.5, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.8);
    cairo_new_path(cr);
    if (!leather)
        for (int i = 0; i < 4; ++i) rivet(cr, -5.4 + i * 3.6, 14.5, 0.9, k.trim);
    cairo_restore(cr);
}

void paint_gloves(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    glove(cr, k, w * 0.3, -1, h);
    glove(cr, k, w * 0.7, 1, h);
    // Drawn here and not inside glove, in the plain picture axes, so the light on the gems falls
    // from the same side on both hands and is not mirrored.
    if (k.jewel) {
        gem(cr, w * 0.3, h - 8.0, 2.2, k.gem);
        gem(cr, w * 0.7, h - 8.0, 2.2, k.gem);
    }
}

void paint_ring(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    double cx = w / 2.0, cy = h * 0.62;
    // From tier 4 the ring itself is made of the trim metal, which is gold unless a set says
    // otherwise; below that it uses the tier's metal.
    Metal m = k.tier >= 4 ? k.trim : k.metal;
    cairo_new_path(cr);
    ellipse(cr, cx, cy, 7.2, 5.8);
    // The opening sits 0.4 lower than the outer edge, so the band is 2.6 thick at the top, where
    // the stone is set, and 1.8 at the bottom. The even-odd rule turns the second ellipse into the
    // hole and is set back afterwards.
    ellipse(cr, cx, cy + 0.4, 4.8, 3.6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_linear(cr, cx - 7, cy - 6, cx + 7, cy + 6, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 5.6, 3.2, 0, 2 * M_PI);
    fill_flat(cr, m.mid);
    stroke(cr, m.line, 0.6);
    cairo_new_path(cr);
    // A ring shows its stone at every level, without asking for k.jewel, over the setting drawn
    // just before it.
    gem(cr, cx, cy - 6, 2.8, k.gem);
}

// Leaves the outline of the chosen form as the current path: 0 is a shield with a flat top and a
// pointed foot, 1 is round with a radius of 25, and any other value is a kite shape. It is called
// three times for one shield, so the field, the clip and the rim fit each other exactly.
void shield_path(cairo_t* cr, int style, double w, double h) {
    double c = w / 2;
    cairo_new_path(cr);
    if (style == 0) {
        cairo_move_to(cr, c - 21, 6);
        cairo_curve_to(cr, c - 8, 9, c + 8, 9, c + 21, 6);
        cairo_curve_to(cr, c + 22, 30, c + 14, 46, c, h - 3);
        cairo_curve_to(cr, c - 14, 46, c - 22, 30, c - 21, 6);
        cairo_close_path(cr);
    } else if (style == 1) {
        cairo_arc(cr, c, h / 2, 25, 0, 2 * M_PI);
    } else {
        cairo_move_to(cr, c, 3);
        cairo_curve_to(cr, c + 14, 5, c + 19, 12, c + 18, 22);
        cairo_curve_to(cr, c + 16, 36, c + 8, 48, c, h - 2);
        cairo_curve_to(cr, c - 8, 48, c - 16, 36, c - 18, 22);
        cairo_curve_to(cr, c - 19, 12, c - 14, 5, c, 3);
        cairo_close_path(cr);
    }
}

void paint_shield(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    int style = pick(k, 13, 3);
    double c = w / 2.0;
    Rgb field = k.cloth, field2 = shade(k.trim.mid, -0.1);
    shield_path(cr, style, w, h);
    fill_radial2(cr, c - 8, 16, 2, c, h / 2.0, 34,
                 {{0, shade(field, 0.4)}, {0.6, field}, {1, shade(field, -0.55)}});
    cairo_new_path(cr);
    // Device, clipped to the field.
    cairo_save(cr);
    // The device is drawn larger than the shield and cut to its edge by the clip, which is why its
    // shapes can run past the picture. The clip has to be gone before the rim is drawn, since the
    // rim lies half outside the outline.
    shield_path(cr, style, w, h);
    cairo_clip(cr);
    int device = pick(k, 14, 5);
    cairo_new_path(cr);
    // Five devices, all filled by the one gradient after the chain of tests: a cross, a chevron, a
    // diagonal band, a field split down the middle and a star. A new one only has to add its path
    // here and raise the count in the pick above.
    if (device == 0) {
        cairo_rectangle(cr, c - 4, 0, 8, h);
        cairo_rectangle(cr, 0, h * 0.35, w, 8);
    } else if (device == 1) {
        cairo_move_to(cr, 0, h * 0.75);
        cairo_line_to(cr, c, h * 0.3);
        cairo_line_to(cr, w, h * 0.75);
        cairo_line_to(cr, w, h * 0.75 + 9);
        cairo_line_to(cr, c, h * 0.3 + 9);
        cairo_line_to(cr, 0, h * 0.75 + 9);
        cairo_close_path(cr);
    } else if (device == 2) {
        cairo_move_to(cr, 0, 4);
        cairo_line_to(cr, 9, -4);
        cairo_line_to(cr, w + 4, h - 6);
        cairo_line_to(cr, w - 6, h + 4);
        cairo_close_path(cr);
    } else if (device == 3) {
        cairo_rectangle(cr, c, 0, w, h);
    } else {
        star(cr, c, h * 0.42, 11, 4.5, 5);
    }
    fill_linear(cr, 0, 0, w, h, {{0, shade(field2, 0.4)}, {0.5, field2}, {1, shade(field2, -0.4)}});
    cairo_new_path(cr);
    cairo_restore(cr);
    // Rim.
    shield_path(cr, style, w, h);
    cairo_set_line_width(cr, 4.2);
    set(cr, k.metal.line);
    // Keeps the outline for the second, narrower stroke. The dark line is 4.2 wide and the metal
    // 2.8, so 0.7 of dark shows along each side of the rim.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.8);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(p, 0, k.metal.hi.r, k.metal.hi.g, k.metal.hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, k.metal.lo.r, k.metal.lo.g, k.metal.lo.b);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    // cairo_set_source takes its own reference to the pattern, so this releases only the one
    // created here. It has to happen once for each shield drawn, or the pattern would leak.
    cairo_pattern_destroy(p);
    // Boss.
    double by = style == 1 ? h / 2.0 : h * 0.42;
    cairo_new_path(cr);
    cairo_arc(cr, c, by, 6, 0, 2 * M_PI);
    fill_radial2(cr, c - 2, by - 2, 0, c, by, 6,
                 {{0, k.metal.hi}, {0.5, k.metal.mid}, {1, k.metal.lo}});
    stroke(cr, k.metal.line, 0.9);
    cairo_new_path(cr);
    if (k.jewel) gem(cr, c, by, 3, k.gem);
    if (style == 1)
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            rivet(cr, c + 20 * std::cos(a), h / 2.0 + 20 * std::sin(a), 1.3, k.trim);
        }
}

// x0 is the left edge of the shaft, and the toe points right, up to x0 + 30. dark is passed to
// shade and lets the caller put one boot in shadow. From tier 3 metal plates cover shin and foot;
// below that laces are drawn in their place.
void boot(cairo_t* cr, const Look& k, double x0, double dark, double h) {
    bool metal = k.tier >= 3;
    Rgb lt = shade(k.leather, dark);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 3);
    cairo_line_to(cr, x0 + 15, 3);
    cairo_line_to(cr, x0 + 15, 22);
    cairo_curve_to(cr, x0 + 18, 25, x0 + 27, 26, x0 + 30, 31);
    cairo_line_to(cr, x0 + 30, h - 4);
    cairo_line_to(cr, x0 - 1, h - 4);
    cairo_curve_to(cr, x0 - 1, 26, x0 + 1, 14, x0, 3);
    cairo_close_path(cr);
    fill_linear(cr, x0, 0, x0 + 20, 0,
                {{0, shade(lt, -0.4)}, {0.35, shade(lt, 0.3)}, {1, shade(lt, -0.5)}});
    stroke(cr, shade(lt, -0.75), 0.9);
    cairo_new_path(cr);
    // Sole.
    rounded_rect(cr, x0 - 1.5, h - 5.0, 32.5, 3.5, 1.2);
    fill_flat(cr, shade(lt, -0.7));
    cairo_new_path(cr);
    // Cuff.
    rounded_rect(cr, x0 - 1.5, 2, 18, 5, 1.5);
    fill_linear(cr, 0, 2, 0, 7, {{0, shade(lt, 0.4)}, {1, shade(lt, -0.4)}});
    stroke(cr, shade(lt, -0.75), 0.7);
    cairo_new_path(cr);
    if (metal) {
        const Metal& m = k.metal;
        cairo_new_path(cr);
        poly(cr, {x0 + 1, 9, x0 + 14, 9, x0 + 14, 23, x0 + 1.5, 26});
        fill_linear(cr, x0, 9, x0 + 14, 26, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + 18, 26);
        cairo_curve_to(cr, x0 + 24, 27, x0 + 29, 30, x0 + 30, h - 6);
        cairo_line_to(cr, x0 + 19, h - 6);
        cairo_close_path(cr);
        fill_linear(cr, x0 + 18, 26, x0 + 30, h - 6, {{0, m.hi}, {1, m.lo}});
        stroke(cr, m.line, 0.6);
        cairo_new_path(cr);
    } else {
        // Laces.
        set(cr, shade(lt, 0.55));
        cairo_set_line_width(cr, 0.8);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, x0 + 10, 9 + i * 4);
            cairo_line_to(cr, x0 + 15, 11 + i * 4);
        }
        cairo_stroke(cr);
    }
    // The strap lies over plates and laces alike, so it has to follow both branches. Its centre is
    // at x0 + 7.5 and a height of about 17, where paint_boots places the gem of the front boot.
    rounded_rect(cr, x0 + 3, 16, 9, 2.5, 1);
    fill_flat(cr, k.trim.mid);
    cairo_new_path(cr);
}

void paint_boots(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    (void)w;
    // The far boot goes first, darker and one pixel higher, and the near one overlaps it. With the
    // toes reaching x = 52 and x = 36, the pair needs a picture wider than 52 pixels whatever w
    // says.
    boot(cr, k, 22, -0.3, h - 1);
    boot(cr, k, 6, 0, h);
    if (k.jewel) gem(cr, 13.5, 17, 2.2, k.gem);
}

// ---------------------------------------------------------------------------------------------
// Consumables and gifts

Rgb elixir_color(const ItemInfo& it) {
    Words w(it);
    struct Rule {
        std::initializer_list<const char*> words;
        uint32_t color;
    };
    // The first matching row wins, so narrow words have to stand above wide ones: "ny_ele3" would
    // be caught by "ny_" if that row came first. As an example, "pot_base_50_str" passes the upper
    // rows and stops at "_str".
    static const Rule rules[] = {
        {{"allmag", "отрицан"}, 0xE0E0F0},
        {{"cure", "hp", "исцел", "здоров", "жизн", "лечен", "восстановл"}, 0xB00830},
        {{"fireproof", "пламен", "огн"}, 0xFF7A10},
        {{"airproof", "ветр", "возду"}, 0xB8ECF8},
        {{"waterproof", "морей", "вод"}, 0x1470C8},
        {{"earth", "земл"}, 0x8A5A24},
        {{"rezproof", "лезви"}, 0xC0CAD4},
        {{"kolproof", "игл"}, 0xC8E030},
        {{"drobproof", "молот"}, 0xA05A20},
        {{"rubproof", "секир"}, 0x7A30B0},
        {{"master", "мастер"}, 0xF0C020},
        {{"ny_ele3", "шоколад"}, 0x6A3A1A},
        {{"ny_", "монстр", "игрушеч"}, 0xFF60C0},
        {{"_str", "могуществ", "сил"}, 0xD8202A},
        {{"_dex", "стремительн", "ловк"}, 0x30B040},
        {{"_inst", "_int", "прозрен", "интуиц"}, 0x2E5CE0},
        {{"mana", "мана", "маги"}, 0x8A40E0},
    };
    for (const Rule& r : rules)
        if (w.any(r.words)) return hex(r.color);
    // Without a telling word the first positive value in this order decides, so an elixir that
    // raises both strength and health gets the colour of strength.
    if (it.value("strength") > 0) return hex(0xD8202A);
    if (it.value("dexterity") > 0) return hex(0x30B040);
    if (it.value("intuition") > 0) return hex(0x2E5CE0);
    if (it.value("health") > 0) return hex(0xB00830);
    const uint32_t spare[] = {0xE0A020, 0x20B0A0, 0xC04080, 0x6080E0};
    return hex(spare[hash32(it.shortname) % 4]);
}

// Leaves the outline as the current path for the glass, the clip of the liquid and the final edge.
// The neck is the same in all styles, 8 wide with its top at height 8, so the ring and cork drawn
// by paint_elixir fit each of them.
void bottle_path(cairo_t* cr, int style, double c, double h) {
    cairo_new_path(cr);
    if (style == 0) {
        // Round flask.
        cairo_move_to(cr, c - 4, 8);
        cairo_line_to(cr, c - 4, 20);
        cairo_curve_to(cr, c - 22, 24, c - 22, h - 4, c, h - 4);
        cairo_curve_to(cr, c + 22, h - 4, c + 22, 24, c + 4, 20);
        cairo_line_to(cr, c + 4, 8);
        cairo_close_path(cr);
    } else if (style == 1) {
        // Tall vial.
        cairo_move_to(cr, c - 4, 8);
        cairo_line_to(cr, c - 4, 14);
        cairo_curve_to(cr, c - 11, 16, c - 11, 18, c - 11, 24);
        cairo_line_to(cr, c - 11, h - 7);
        cairo_curve_to(cr, c - 11, h - 3, c + 11, h - 3, c + 11, h - 7);
        cairo_line_to(cr, c + 11, 24);
        cairo_curve_to(cr, c + 11, 18, c + 11, 16, c + 4, 14);
        cairo_line_to(cr, c + 4, 8);
        cairo_close_path(cr);
    } else {
        // Conical flask.
        cairo_move_to(cr, c - 4, 8);
        cairo_line_to(cr, c - 4, 22);
        cairo_line_to(cr, c - 19, h - 7);
        cairo_curve_to(cr, c - 20, h - 3, c + 20, h - 3, c + 19, h - 7);
        cairo_line_to(cr, c + 4, 22);
        cairo_line_to(cr, c + 4, 8);
        cairo_close_path(cr);
    }
}

void paint_elixir(cairo_t* cr, int w, int h, const Look& k, const ItemInfo& it) {
    double c = w / 2.0;
    Rgb liq = elixir_color(it);
    int style = pick(k, 15, 3);
    // The same two words as the first row of elixir_color. The row still supplies the colour for
    // the glass, the bubbles and the label, while the liquid itself gets the coloured bands; the
    // two lists have to stay in step.
    bool rainbow = Words(it).any({"allmag", "отрицан"});
    // Glass.
    bottle_path(cr, style, c, h);
    fill_linear(cr, c - 20, 0, c + 20, 0,
                {{0, mix(liq, hex(0xE8F4F8), 0.7)},
                 {0.5, mix(liq, hex(0xFFFFFF), 0.85)},
                 {1, mix(liq, hex(0x90A0A8), 0.7)}});
    cairo_new_path(cr);
    // Liquid up to its level.
    cairo_save(cr);
    bottle_path(cr, style, c, h);
    cairo_clip(cr);
    // The tall vial widens higher up than the flasks, so its liquid stands at 26 and theirs at 30.
    // The clip lets the liquid be a simple block with a wavy top that takes the bottle's form.
    double level = style == 1 ? 26 : 30;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, level);
    cairo_curve_to(cr, w * 0.3, level + 2, w * 0.7, level - 2, w, level);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    if (rainbow)
        fill_linear(
            cr, c - 18, level, c + 18, h,
            {{0, hex(0xFF5050)}, {0.33, hex(0x50C0FF)}, {0.66, hex(0x60E060)}, {1, hex(0xA070FF)}});
    else
        fill_radial2(cr, c - 5, level + 8, 1, c, h - 14.0, 26,
                     {{0, shade(liq, 0.5)}, {0.5, liq}, {1, shade(liq, -0.6)}});
    cairo_new_path(cr);
    // Bubbles.
    for (int i = 0; i < 4; ++i) {
        // Position comes from the hash, within 8 of the centre and 6 to 22 below the surface.
        // Salts 20 to 23 serve the x values and 30 to 33 the y values, so the two do not line up.
        // The liquid's clip is still active and cuts a bubble at the glass.
        double bx = c - 8 + hash_unit(k.h, 20 + i) * 16,
               by = level + 6 + hash_unit(k.h, 30 + i) * 16;
        cairo_arc(cr, bx, by, 0.9 + i % 2, 0, 2 * M_PI);
        set(cr, shade(liq, 0.75), 0.9);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    bottle_path(cr, style, c, h);
    stroke(cr, hex(0x203038), 1.2);
    cairo_new_path(cr);
    // Glass highlight.
    cairo_move_to(cr, c - 9, 30);
    cairo_curve_to(cr, c - 13, 36, c - 13, 44, c - 10, 49);
    set(cr, {1, 1, 1}, 0.75);
    cairo_set_line_width(cr, 2.0);
    // The round cap stays set for later strokes of this picture and ends with the restore in
    // draw_item.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    sparkle(cr, c + 6, 33, 2.5, 0.8);
    // Neck ring and cork.
    cairo_new_path(cr);
    rounded_rect(cr, c - 6, 8, 12, 3.5, 1.5);
    fill_linear(cr, c - 6, 0, c + 6, 0, {{0, k.trim.hi}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.6);
    cairo_new_path(cr);
    rounded_rect(cr, c - 3.5, 1.5, 7, 8, 1.5);
    fill_linear(cr, c - 3.5, 0, c + 3.5, 0,
                {{0, hex(0xE0B078)}, {0.5, hex(0xB07838)}, {1, hex(0x6A4018)}});
    stroke(cr, hex(0x3A2008), 0.7);
    cairo_new_path(cr);
    // Label.
    if (style != 1) {
        cairo_new_path(cr);
        rounded_rect(cr, c - 7, h - 19.0, 14, 7, 1);
        fill_flat(cr, hex(0xF0E4C0));
        stroke(cr, hex(0x6A5030), 0.6);
        cairo_new_path(cr);
        cairo_move_to(cr, c - 4.5, h - 15.5);
        cairo_line_to(cr, c + 4.5, h - 15.5);
        set(cr, liq);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// The picture depends on the spell kind and the size alone: level, set and hash leave it
// unchanged, so a scroll of a given kind is recognised by its seal.
void paint_scroll(cairo_t* cr, int w, int h, const Look& k, const ItemInfo& it) {
    SpellKind kind = spell_kind_of(it);
    Rgb paper = hex(0xEEDDB0), paper_dark = hex(0xB89A60);
    double top = 4, bot = h - 4.0;
    // Sheet.
    cairo_new_path(cr);
    cairo_move_to(cr, 5, top);
    cairo_curve_to(cr, w * 0.35, top + 1.5, w * 0.65, top - 1.5, w - 5.0, top);
    cairo_line_to(cr, w - 5.0, bot);
    cairo_curve_to(cr, w * 0.65, bot - 1.5, w * 0.35, bot + 1.5, 5, bot);
    cairo_close_path(cr);
    fill_linear(cr, 0, top, 0, bot, {{0, shade(paper, 0.3)}, {0.6, paper}, {1, paper_dark}});
    stroke(cr, hex(0x6A5028), 0.7);
    cairo_new_path(cr);
    // Lines of writing.
    set(cr, hex(0x5A4020), 0.7);
    cairo_set_line_width(cr, 0.7);
    for (int i = 0; i < 3; ++i) {
        double y = top + 3.5 + i * 3.2;
        // Low pictures hold fewer lines. With h = 20 the sheet ends at 16, the lines would be at
        // 7.5, 10.7 and 13.9, and the third is dropped because it passes 13. The third line is
        // also 10 shorter, like the end of a paragraph.
        if (y > bot - 3) break;
        cairo_move_to(cr, 9, y);
        cairo_line_to(cr, w - 9 - (i == 2 ? 10 : 0), y);
    }
    cairo_stroke(cr);
    // Rolled ends.
    for (int s = 0; s < 2; ++s) {
        double x = s == 0 ? 5 : w - 5.0;
        cairo_new_path(cr);
        rounded_rect(cr, x - 3, top - 2.5, 6, bot - top + 5, 2.5);
        fill_linear(cr, x - 3, 0, x + 3, 0,
                    {{0, paper_dark}, {0.4, shade(paper, 0.35)}, {1, shade(paper_dark, -0.3)}});
        stroke(cr, hex(0x6A5028), 0.7);
        cairo_new_path(cr);
    }
    // Seal with ribbons.
    Rgb seal = spell_color(kind);
    double sx = w / 2.0, sy = bot - 1;
    cairo_new_path(cr);
    poly(cr, {sx - 2, sy, sx - 5, sy + 4.5, sx - 2.5, sy + 3.5, sx - 1, sy + 5});
    poly(cr, {sx + 2, sy, sx + 5, sy + 4.5, sx + 2.5, sy + 3.5, sx + 1, sy + 5});
    fill_flat(cr, shade(seal, -0.3));
    cairo_new_path(cr);
    cairo_arc(cr, sx, sy - 1.5, 5, 0, 2 * M_PI);
    fill_radial2(cr, sx - 1.5, sy - 3, 0, sx, sy - 1.5, 5,
                 {{0, shade(seal, 0.5)}, {0.6, seal}, {1, shade(seal, -0.55)}});
    stroke(cr, shade(seal, -0.7), 0.6);
    cairo_new_path(cr);
    // The emblem goes on last, over the seal, with a radius of 3.2 inside the seal's 5 so that a
    // coloured edge remains around it.
    draw_spell_emblem(cr, sx, sy - 1.5, 3.2, kind);
    (void)k;
}

// Draws one bloom of about radius r around (x, y); 0 is a rose, 1 a tulip and any other number a
// daisy. Each branch clears the path before and after, so a whole bunch can be drawn in a loop.
void flower_head(cairo_t* cr, int species, double x, double y, double r, Rgb c) {
    if (species == 0) {
        // Rose: a ring of outer petals around a tight, lighter heart.
        for (int i = 0; i < 5; ++i) {
            double a = i * 2 * M_PI / 5 - M_PI / 2;
            // The petals' centres lie 0.42 r out and each has a radius of 0.58 r, so together they
            // reach exactly r. Each is outlined before the next is painted, which gives the
            // overlap of a real rose.
            double px = x + r * 0.42 * std::cos(a), py = y + r * 0.42 * std::sin(a);
            cairo_new_path(cr);
            cairo_arc(cr, px, py, r * 0.58, 0, 2 * M_PI);
            fill_radial(cr, px, py, 0, r * 0.58, {{0, c}, {1, shade(c, -0.45)}});
            stroke(cr, shade(c, -0.6), 0.5);
        }
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r * 0.45, 0, 2 * M_PI);
        fill_radial2(cr, x - r * 0.15, y - r * 0.15, 0, x, y, r * 0.45,
                     {{0, shade(c, 0.45)}, {1, c}});
        cairo_new_path(cr);
        set(cr, shade(c, -0.4));
        cairo_set_line_width(cr, 0.6);
        cairo_arc(cr, x, y, r * 0.28, 0.5, 5.2);
        cairo_stroke(cr);
    } else if (species == 1) {
        // Tulip cup.
        cairo_new_path(cr);
        cairo_move_to(cr, x - r, y - r * 0.6);
        cairo_line_to(cr, x - r * 0.4, y - r * 0.1);
        cairo_line_to(cr, x, y - r * 1.0);
        cairo_line_to(cr, x + r * 0.4, y - r * 0.1);
        cairo_line_to(cr, x + r, y - r * 0.6);
        cairo_curve_to(cr, x + r, y + r * 0.8, x - r, y + r * 0.8, x - r, y - r * 0.6);
        cairo_close_path(cr);
        fill_linear(cr, x - r, 0, x + r, 0, {{0, shade(c, 0.4)}, {0.5, c}, {1, shade(c, -0.5)}});
        stroke(cr, shade(c, -0.65), 0.7);
        cairo_new_path(cr);
    } else {
        // Daisy: a ring of petals and a golden heart.
        for (int i = 0; i < 10; ++i) {
            double a = i * M_PI / 5;
            cairo_save(cr);
            // Moves to the petal's middle and turns the axes to its angle, so a single flat
            // ellipse points outward in all ten directions. The restore undoes this for the next
            // petal.
            cairo_translate(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a));
            cairo_rotate(cr, a);
            cairo_new_path(cr);
            ellipse(cr, 0, 0, r * 0.55, r * 0.22);
            fill_flat(cr, c);
            stroke(cr, shade(c, -0.45), 0.5);
            cairo_new_path(cr);
            cairo_restore(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r * 0.35, 0, 2 * M_PI);
        fill_radial(cr, x, y, 0, r * 0.35, {{0, hex(0xFFE070)}, {1, hex(0xD08A10)}});
        cairo_new_path(cr);
    }
}

void paint_flower(cairo_t* cr, int w, int h, const Look& k, const ItemInfo& it) {
    Words words(it);
    // The hash sets species and colour first, and half of the daisies are then made white. The
    // table below overrides both when the name says which flower it is.
    int species = pick(k, 16, 3);
    const Rgb colors[] = {hex(0xE01838), hex(0xFFFFFF), hex(0xFFD030),
                          hex(0xF070B0), hex(0x9040D0), hex(0xFF7A20)};
    Rgb c = colors[pick(k, 17, 6)];
    if (species == 2 && pick(k, 18, 2) == 0) c = hex(0xFFFFFF);
    // Flowers named by kind get their own colour and shape.
    struct Named {
        std::initializer_list<const char*> words;
        int species;
        uint32_t color;
    };
    // The first row that matches decides, so the red roses row has to stay above the plain one:
    // "букет алых роз" stops at "алых" and takes the deeper red, although "роз" would match
    // further down.
    static const Named named[] = {
        {{"василь", "cornflower"}, 2, 0x3A6AE8}, {{"сирен", "lilac"}, 0, 0xB088E0},
        {{"пион", "peony"}, 0, 0xF070A8},        {{"ландыш"}, 1, 0xFFFFFF},
        {{"лили", "lily"}, 1, 0xFFF8F0},         {{"хризантем"}, 2, 0xF0A020},
        {{"орхиде", "orchid"}, 1, 0xD050C0},     {{"алых", "красн"}, 0, 0xD01020},
        {{"ромаш", "daisy"}, 2, 0xFFFFFF},       {{"незабуд"}, 2, 0x70A8F0},
        {{"тюльпан", "tulip"}, 1, 0xE02030},     {{"роз", "rose"}, 0, 0xE01838},
    };
    for (const Named& n : named)
        if (words.any(n.words)) {
            species = n.species;
            c = hex(n.color);
            break;
        }
    double cx = w / 2.0;
    Rgb stem = hex(0x2E7A22);
    // Three, four or five flowers. The array of heads below has room for six, so raising the range
    // here beyond that means enlarging it as well.
    int n = 3 + pick(k, 19, 3);
    // Stems and leaves first, then the wrapper, then the heads.
    struct Head {
        double x, y;
    };
    Head heads[6];
    for (int i = 0; i < n; ++i) {
        double t = n == 1 ? 0.5 : double(i) / (n - 1);
        // The heads spread over 30 pixels around the middle with up to 2 of scatter to each side,
        // and the outer ones hang 5 lower, which rounds the bunch. With four flowers t is 0, 1/3,
        // 2/3 and 1. The positions are stored because the heads are painted much later, after
        // leaves, paper and bow.
        heads[i] = {cx - 15 + t * 30 + (hash_unit(k.h, 40 + i) - 0.5) * 4,
                    10 + std::abs(t - 0.5) * 10 + hash_unit(k.h, 50 + i) * 4};
        cairo_new_path(cr);
        cairo_move_to(cr, cx, h - 10.0);
        cairo_curve_to(cr, cx, 36, heads[i].x, 30, heads[i].x, heads[i].y);
        set(cr, stem);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, 36);
        cairo_curve_to(cr, cx + s * 8, 28, cx + s * 18, 30, cx + s * 22, 24);
        cairo_curve_to(cr, cx + s * 16, 36, cx + s * 8, 38, cx, 38);
        cairo_close_path(cr);
        fill_linear(cr, cx, 24, cx + s * 22, 38, {{0, shade(stem, 0.35)}, {1, shade(stem, -0.35)}});
        stroke(cr, shade(stem, -0.6), 0.6);
        cairo_new_path(cr);
    }
    // Paper cone.
    Rgb wrap = mix(k.cloth, hex(0xFFFFFF), 0.55);
    cairo_new_path(cr);
    // The paper hides the place where all the stems meet and the inner ends of the leaves.
    poly(cr, {cx - 17, 33, cx + 17, 33, cx + 3, h - 3.0, cx - 3, h - 3.0});
    fill_linear(cr, cx - 17, 0, cx + 17, 0,
                {{0, shade(wrap, -0.3)}, {0.4, shade(wrap, 0.4)}, {1, shade(wrap, -0.4)}});
    stroke(cr, shade(wrap, -0.6), 0.8);
    cairo_new_path(cr);
    // Ribbon bow.
    Rgb rib = k.gem;
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        ellipse(cr, cx + s * 4.5, 44, 4.5, 2.6);
        fill_flat(cr, rib);
        stroke(cr, shade(rib, -0.6), 0.6);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, 44, 2, 0, 2 * M_PI);
    fill_flat(cr, shade(rib, -0.2));
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i)
        flower_head(cr, species, heads[i].x, heads[i].y, 6.5 - (n > 4 ? 1.0 : 0.0), c);
}

void paint_gift(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    const Rgb papers[] = {hex(0xD02030), hex(0x2050C0), hex(0x20A050), hex(0x8A30B0),
                          hex(0xF0B020)};
    Rgb p = papers[pick(k, 21, 5)];
    Rgb r = pick(k, 22, 2) ? hex(0xF0D040) : hex(0xF4F4F4);
    // The box is drawn in a slanted view: d is the depth, and the back edges lie d to the right
    // and d above the front ones. The right margin of 16 leaves space for it, so the side face
    // ends at w - 9. The ribbons on the top and side faces use the same d and have to follow it.
    double x0 = 10, x1 = w - 16.0, y0 = 22, y1 = h - 5.0, d = 7;
    // Top face.
    cairo_new_path(cr);
    poly(cr, {x0, y0, x0 + d, y0 - d, x1 + d, y0 - d, x1, y0});
    fill_flat(cr, shade(p, 0.25));
    stroke(cr, shade(p, -0.6), 0.9);
    cairo_new_path(cr);
    // Side face.
    poly(cr, {x1, y0, x1 + d, y0 - d, x1 + d, y1 - d, x1, y1});
    fill_flat(cr, shade(p, -0.35));
    stroke(cr, shade(p, -0.6), 0.9);
    cairo_new_path(cr);
    // Front face.
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill_linear(cr, x0, y0, x1, y1, {{0, shade(p, 0.15)}, {1, shade(p, -0.2)}});
    stroke(cr, shade(p, -0.6), 0.9);
    cairo_new_path(cr);
    // Dots on the paper.
    for (int i = 0; i < 6; ++i) {
        // Two rows of three dots; i % 3 is the column and i / 3 the row, and the second row is
        // moved 5 to the right. The ribbon is painted afterwards and covers whatever dot lies
        // under it.
        cairo_arc(cr, x0 + 5 + (i % 3) * 12 + (i / 3) * 5, y0 + 8 + (i / 3) * 14, 1.6, 0, 2 * M_PI);
        set(cr, shade(p, 0.5), 0.8);
        cairo_fill(cr);
    }
    // Ribbons.
    double rx = (x0 + x1) / 2;
    cairo_rectangle(cr, rx - 2.5, y0, 5, y1 - y0);
    fill_linear(cr, rx - 2.5, 0, rx + 2.5, 0, {{0, shade(r, 0.3)}, {1, shade(r, -0.3)}});
    cairo_new_path(cr);
    poly(cr, {rx - 2.5, y0, rx - 2.5 + d, y0 - d, rx + 2.5 + d, y0 - d, rx + 2.5, y0});
    fill_flat(cr, r);
    cairo_new_path(cr);
    double ry = (y0 + y1) / 2;
    poly(cr, {x1, ry - 2.5, x1 + d, ry - 2.5 - d, x1 + d, ry + 2.5 - d, x1, ry + 2.5});
    fill_flat(cr, shade(r, -0.3));
    cairo_new_path(cr);
    // Bow.
    double bx = rx + d / 2, by = y0 - d / 2;
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + s * 4, by - 14, bx + s * 16, by - 10, bx + s * 3, by);
        cairo_close_path(cr);
        fill_linear(cr, bx, by - 12, bx + s * 12, by, {{0, shade(r, 0.4)}, {1, shade(r, -0.35)}});
        stroke(cr, shade(r, -0.6), 0.8);
        cairo_new_path(cr);
        poly(cr, {bx, by, bx + s * 6, by + 10, bx + s * 3, by + 9, bx + s * 1, by + 11});
        fill_flat(cr, shade(r, -0.15));
        stroke(cr, shade(r, -0.6), 0.6);
        cairo_new_path(cr);
    }
    cairo_arc(cr, bx, by, 2.5, 0, 2 * M_PI);
    fill_flat(cr, shade(r, -0.2));
    stroke(cr, shade(r, -0.6), 0.6);
    cairo_new_path(cr);
}

void paint_firtree(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    double c = w / 2.0;
    cairo_new_path(cr);
    rounded_rect(cr, c - 7, h - 11.0, 14, 9, 2);
    fill_linear(cr, c - 7, 0, c + 7, 0, {{0, hex(0xC04030)}, {1, hex(0x6A1A10)}});
    stroke(cr, hex(0x3A0A04), 0.8);
    cairo_new_path(cr);
    Rgb g = hex(0x1E7A32);
    for (int i = 0; i < 3; ++i) {
        // Each tier starts 11 lower and is 5 wider to each side: the tops are at 8, 19 and 30 and
        // the lower edges at 24, 35 and 46. Drawing from the top down lets each lower tier overlap
        // the one above.
        double top = 8 + i * 11, bot = 24 + i * 11, hw = 9 + i * 5;
        cairo_new_path(cr);
        poly(cr, {c, top, c + hw, bot, c - hw, bot});
        fill_linear(cr, c - hw, 0, c + hw, 0, {{0, shade(g, 0.3)}, {0.5, g}, {1, shade(g, -0.5)}});
        stroke(cr, shade(g, -0.7), 0.8);
        cairo_new_path(cr);
    }
    const Rgb balls[] = {hex(0xE02020), hex(0xF0C020), hex(0x3060E0), hex(0xE040C0)};
    for (int i = 0; i < 7; ++i) {
        double bx = c - 12 + hash_unit(k.h, 60 + i) * 24, by = 20 + hash_unit(k.h, 70 + i) * 25;
        // A ball outside the outline is moved halfway to the trunk. At height 20 the limit is 12 *
        // 0.55 = 6.6, and a ball 10 off the centre goes to 5. The scatter is at most 12, so
        // halving it gives at most 6, which fits even at the narrowest height.
        if (std::abs(bx - c) > (by - 8) * 0.55) bx = c + (bx - c) * 0.5;
        cairo_arc(cr, bx, by, 1.9, 0, 2 * M_PI);
        fill_radial2(cr, bx - 0.6, by - 0.6, 0, bx, by, 1.9,
                     {{0, hex(0xFFFFFF)}, {0.4, balls[i % 4]}, {1, shade(balls[i % 4], -0.5)}});
        cairo_new_path(cr);
    }
    star(cr, c, 7, 5, 2.2, 5);
    fill_flat(cr, hex(0xFFD830));
    stroke(cr, hex(0x8A6000), 0.7);
    cairo_new_path(cr);
}

void paint_talisman(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    double c = w / 2.0, cy = h * 0.6;
    cairo_new_path(cr);
    cairo_move_to(cr, c - 14, 3);
    cairo_curve_to(cr, c - 14, 18, c - 6, cy - 14, c, cy - 14);
    cairo_curve_to(cr, c + 6, cy - 14, c + 14, 18, c + 14, 3);
    set(cr, shade(k.leather, -0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // 0 is a round medal, 1 a five-sided one and 2 a fang. The number is read after the cord is
    // drawn, since the cord is the same for all and has its upper ends at the picture's edge.
    int style = pick(k, 23, 3);
    cairo_new_path(cr);
    if (style == 2) {
        // A fang.
        cairo_move_to(cr, c - 6, cy - 12);
        cairo_curve_to(cr, c - 6, cy + 4, c - 2, cy + 14, c + 4, cy + 18);
        cairo_curve_to(cr, c + 2, cy + 8, c + 6, cy - 4, c + 6, cy - 12);
        cairo_close_path(cr);
        fill_linear(cr, c - 6, 0, c + 6, 0, {{0, hex(0xFFF8E8)}, {1, hex(0xB0A080)}});
        stroke(cr, hex(0x5A4A30), 0.9);
        cairo_new_path(cr);
        rounded_rect(cr, c - 7, cy - 15, 14, 5, 1.5);
        fill_flat(cr, k.trim.mid);
        stroke(cr, k.trim.line, 0.7);
        cairo_new_path(cr);
        // A fang has neither runes nor a stone, so it ends here, after the metal cap that joins it
        // to the cord.
        return;
    }
    if (style == 0)
        cairo_arc(cr, c, cy, 13, 0, 2 * M_PI);
    else
        poly(cr, {c, cy - 15, c + 13, cy - 2, c + 8, cy + 14, c - 8, cy + 14, c - 13, cy - 2});
    fill_radial2(cr, c - 4, cy - 5, 1, c, cy, 15,
                 {{0, k.trim.hi}, {0.6, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 1.0);
    cairo_new_path(cr);
    // Engraved rune ring.
    cairo_arc(cr, c, cy, 9, 0, 2 * M_PI);
    stroke(cr, k.trim.line, 0.7, 0.7);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // Six short marks between radius 9 and 11.5, outside the engraved ring. The outer end is
        // turned 0.15 radians further, which makes them slant.
        double a = i * M_PI / 3 + 0.3;
        cairo_move_to(cr, c + 9 * std::cos(a), cy + 9 * std::sin(a));
        cairo_line_to(cr, c + 11.5 * std::cos(a + 0.15), cy + 11.5 * std::sin(a + 0.15));
    }
    stroke(cr, k.trim.line, 0.7, 0.8);
    cairo_new_path(cr);
    gem(cr, c, cy, 5.5, k.gem);
}

void paint_mirror(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    // Sizes are shares of the picture with an upper limit, because a mirror can come from any
    // slot. At 60 by 60 the shares would be 18 and 20.4, and the limits make them 14 and 17; in a
    // small picture the shares themselves apply.
    double c = w / 2.0, cy = h * 0.38, rx = std::min(w * 0.3, 14.0), ry = std::min(h * 0.34, 17.0);
    cairo_new_path(cr);
    // The handle starts one pixel inside the glass's lower edge and ends 3 above the picture's
    // bottom. It is drawn first so that the frame covers the joint.
    rounded_rect(cr, c - 2.5, cy + ry - 1, 5, h - (cy + ry) - 2, 2);
    fill_linear(cr, c - 2.5, 0, c + 2.5, 0, {{0, k.trim.hi}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.7);
    cairo_new_path(cr);
    ellipse(cr, c, cy, rx + 2.5, ry + 2.5);
    fill_linear(cr, c - rx, cy - ry, c + rx, cy + ry,
                {{0, k.trim.hi}, {0.5, k.trim.mid}, {1, k.trim.lo}});
    stroke(cr, k.trim.line, 0.9);
    cairo_new_path(cr);
    ellipse(cr, c, cy, rx, ry);
    fill_linear(
        cr, c - rx, cy - ry, c + rx, cy + ry,
        {{0, hex(0xF0F8FF)}, {0.4, hex(0x9AB8D8)}, {0.6, hex(0xC8DCF0)}, {1, hex(0x506A8A)}});
    cairo_new_path(cr);
    cairo_move_to(cr, c - rx * 0.5, cy - ry * 0.2);
    cairo_line_to(cr, c + rx * 0.1, cy - ry * 0.7);
    set(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paint_book(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    // All measures are shares of the picture, since books turn up in slot 15 and in slots without
    // a case of their own, whose pictures may differ in size. The two lower limits of 2 keep the
    // pages and the spine visible in small ones: at h = 20 the pages would otherwise be only 1.6
    // thick.
    double x0 = w * 0.18, x1 = w * 0.82, y0 = h * 0.12, y1 = h * 0.88;
    double th = std::max(2.0, h * 0.08);
    cairo_new_path(cr);
    // The page block is the same size as the cover but moved right and down, so only a strip of it
    // shows after the cover is painted over it.
    rounded_rect(cr, x0 + 1, y0 + th, x1 - x0, y1 - y0, 1.5);
    fill_flat(cr, hex(0xF0E8D0));
    stroke(cr, hex(0x6A5A40), 0.6);
    cairo_new_path(cr);
    rounded_rect(cr, x0, y0, x1 - x0, y1 - y0, 1.5);
    Rgb cover = k.cloth;
    fill_linear(cr, x0, y0, x1, y1, {{0, shade(cover, 0.3)}, {1, shade(cover, -0.5)}});
    stroke(cr, shade(cover, -0.75), 0.8);
    cairo_new_path(cr);
    rounded_rect(cr, x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.2, (x1 - x0) * 0.6, (y1 - y0) * 0.6,
                 1);
    stroke(cr, k.trim.mid, 0.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, std::max(2.0, (x1 - x0) * 0.12), y1 - y0);
    fill_flat(cr, shade(cover, -0.55));
    cairo_new_path(cr);
}

void paint_crystal(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    double c = w / 2.0;
    Rgb g = k.gem;
    // Left, right and middle crystal. The middle one is the tallest and comes last, so it stands
    // in front of the other two.
    const double xs[] = {-10, 8, 0}, hs[] = {26, 22, 38}, ws[] = {6, 6, 8},
                 tilt[] = {-0.35, 0.3, 0};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The origin is placed at the foot of the crystal before the turn, so it leans from its
        // base. The point starts hw below the top, which makes its sides slope at 45 degrees
        // whatever the width.
        cairo_translate(cr, c + xs[i], h - 8.0);
        cairo_rotate(cr, tilt[i]);
        double hw = ws[i], ht = hs[i];
        cairo_new_path(cr);
        poly(cr, {-hw, 0, -hw, -ht + hw, 0, -ht, hw, -ht + hw, hw, 0});
        fill_linear(cr, -hw, 0, hw, 0,
                    {{0, shade(g, 0.5)},
                     {0.45, shade(g, 0.15)},
                     {0.55, shade(g, -0.2)},
                     {1, shade(g, -0.55)}});
        stroke(cr, shade(g, -0.7), 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -ht);
        cairo_line_to(cr, 0, 0);
        stroke(cr, shade(g, 0.6), 0.6, 0.8);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    // The stone base is painted over the feet and hides their flat ends. This picture is also the
    // fallback for items that fit no other kind, so it uses nothing but the gem colour.
    ellipse(cr, c, h - 7.0, 18, 4);
    fill_linear(cr, c - 18, 0, c + 18, 0, {{0, hex(0x8A8478)}, {1, hex(0x3A3630)}});
    stroke(cr, hex(0x201E1A), 0.7);
    cairo_new_path(cr);
    sparkle(cr, c - 2, h * 0.35, 3.5);
}

// One body for both long weapons: shaft, butt ring and grip are common, and the flag chooses the
// head. The shaft stops 16 short of the tip, and each head is drawn over its upper end.
void paint_polearm(cairo_t* cr, int w, int h, const Look& k, bool halberd) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    double half = std::hypot(w, h) / 2 - 4;
    const Metal& m = k.metal;
    draw_shaft(cr, k, -half + 16, half, 1.8);
    band(cr, k.trim, half - 3, 2.3, 3);
    draw_grip(cr, k, 6, 16, 2.1);
    double top = -half;
    if (halberd) {
        // Spike, axe blade on one side and a hook on the other.
        cairo_new_path(cr);
        poly(cr, {-1.8, top + 16, 0, top, 1.8, top + 16});
        fill_linear(cr, -2, 0, 2, 0, {{0, m.hi}, {1, m.lo}});
        stroke(cr, m.line, 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, 1.5, top + 14);
        cairo_curve_to(cr, 8, top + 12, 12, top + 10, 13, top + 7);
        cairo_curve_to(cr, 17, top + 14, 17, top + 24, 13, top + 30);
        cairo_curve_to(cr, 10, top + 26, 6, top + 25, 1.5, top + 25);
        cairo_close_path(cr);
        fill_linear(cr, 0, top + 8, 16, top + 28, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, 13.5, top + 8);
        cairo_curve_to(cr, 16.5, top + 14, 16.5, top + 23, 13, top + 29);
        set(cr, {1, 1, 1}, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        poly(cr, {-1.5, top + 16, -9, top + 14, -5, top + 19, -1.5, top + 22});
        fill_linear(cr, -9, 0, 0, 0, {{0, m.lo}, {1, m.hi}});
        stroke(cr, m.line, 0.7);
        cairo_new_path(cr);
    } else {
        // Leaf-shaped spear head with a cross bar under it.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, top);
        cairo_curve_to(cr, 4.5, top + 6, 4.5, top + 14, 1.5, top + 20);
        cairo_line_to(cr, -1.5, top + 20);
        cairo_curve_to(cr, -4.5, top + 14, -4.5, top + 6, 0, top);
        cairo_close_path(cr);
        fill_linear(cr, -4.5, 0, 4.5, 0, {{0, m.mid}, {0.45, m.hi}, {0.55, m.mid}, {1, m.lo}});
        stroke(cr, m.line, 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, top + 3);
        cairo_line_to(cr, 0, top + 18);
        set(cr, shade(m.mid, -0.4), 0.8);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        band(cr, k.trim, top + 22, 5.5, 2.2);
    }
    // The ring that binds head to shaft sits lower on the halberd, under its longer blade. The
    // gem's place differs as well: on the halberd it is at the blade's root, on the spear on the
    // cross bar.
    band(cr, k.trim, top + (halberd ? 27 : 25), 2.6, 3);
    if (k.jewel) gem(cr, 0, top + (halberd ? 20 : 22), 1.8, k.gem);
    cairo_restore(cr);
}

void paint_spear(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    paint_polearm(cr, w, h, k, false);
}
void paint_halberd(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    paint_polearm(cr, w, h, k, true);
}

void paint_flail(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    cairo_save(cr);
    along_diagonal(cr, w, h);
    double half = std::hypot(w, h) / 2 - 6;
    const Metal& m = k.metal;
    // Off the diagonal a little, so the swinging head stays inside the picture.
    cairo_translate(cr, -6, 2);
    draw_shaft(cr, k, 0, half - 2, 2.3);
    draw_grip(cr, k, half - 16, half - 3, 2.6);
    band(cr, k.trim, 1.5, 3, 3);
    // Chain links swinging off to one side.
    double x = 0, y = -1;
    for (int i = 0; i < 5; ++i) {
        double nx = 1 + i * 1.3, ny = -4 - i * 3.4;
        cairo_new_path(cr);
        // Each link is an ellipse halfway between the last point and the next, so the first lies
        // at (0.5, -2.5). After five links the chain ends at (6.2, -17.6), and the head's centre
        // follows from that at (9.2, -24.6). More or longer links would push the head toward the
        // corner.
        ellipse(cr, (x + nx) / 2, (y + ny) / 2, 1.4, 2.6);
        stroke(cr, m.line, 1.6);
        stroke(cr, m.hi, 0.7);
        cairo_new_path(cr);
        x = nx, y = ny;
    }
    double bx = x + 3, by = y - 7, r = 7;
    cairo_new_path(cr);
    // Nine spikes with their feet at r - 1, hidden by the ball painted afterwards, as in
    // paint_mace. The tips reach 4 beyond the ball.
    for (int i = 0; i < 9; ++i) {
        double a = i * 2 * M_PI / 9;
        cairo_move_to(cr, bx + (r - 1) * std::cos(a - 0.25), by + (r - 1) * std::sin(a - 0.25));
        cairo_line_to(cr, bx + (r + 4) * std::cos(a), by + (r + 4) * std::sin(a));
        cairo_line_to(cr, bx + (r - 1) * std::cos(a + 0.25), by + (r - 1) * std::sin(a + 0.25));
        cairo_close_path(cr);
    }
    fill_flat(cr, m.mid);
    stroke(cr, m.line, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
    fill_radial2(cr, bx - 2.5, by - 2.5, 0.5, bx, by, r, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
    if (k.jewel) gem(cr, bx, by, 2.5, k.gem);
    cairo_restore(cr);
}

void paint_hat(cairo_t* cr, int w, int, const Look& k, const ItemInfo& it) {
    double c = w / 2.0;
    // Low tiers wear felt-like browns mixed from the leather colour, higher ones the cloth colour,
    // which a set may have replaced.
    Rgb cl = k.tier <= 1 ? mix(k.leather, hex(0x8A7A6A), 0.4) : k.cloth;
    if (Words(it).any({"треуголк", "tricorn"})) {
        // Tricorne: a low crown with the brim turned up on three sides.
        cairo_new_path(cr);
        ellipse(cr, c, 28, 15, 12);
        fill_radial2(cr, c - 5, 22, 1, c, 28, 16, {{0, shade(cl, 0.3)}, {1, shade(cl, -0.5)}});
        stroke(cr, shade(cl, -0.75), 1);
        cairo_new_path(cr);
        cairo_move_to(cr, c - 27, 30);
        cairo_curve_to(cr, c - 14, 40, c + 14, 40, c + 27, 30);
        cairo_curve_to(cr, c + 20, 46, c + 8, 50, c, 48);
        cairo_curve_to(cr, c - 8, 50, c - 20, 46, c - 27, 30);
        cairo_close_path(cr);
        fill_linear(cr, 0, 30, 0, 50, {{0, shade(cl, 0.2)}, {1, shade(cl, -0.6)}});
        stroke(cr, k.trim.mid, 1.8);
        cairo_new_path(cr);
        plume(cr, k, c + 6, 22, 14);
        // The tricorne ends here with its plume; the fur band and the gem below belong to the soft
        // cap only.
        return;
    }
    // Soft cap with a fur band.
    cairo_new_path(cr);
    cairo_move_to(cr, c - 18, 40);
    cairo_curve_to(cr, c - 20, 18, c - 6, 8, c + 4, 10);
    cairo_curve_to(cr, c + 16, 12, c + 20, 24, c + 18, 40);
    cairo_close_path(cr);
    fill_radial2(cr, c - 6, 18, 1, c, 28, 24,
                 {{0, shade(cl, 0.35)}, {0.6, cl}, {1, shade(cl, -0.55)}});
    stroke(cr, shade(cl, -0.75), 1);
    cairo_new_path(cr);
    Rgb fur = hex(0x9A7A58);
    rounded_rect(cr, c - 21, 36, 42, 12, 6);
    fill_linear(cr, 0, 36, 0, 48, {{0, shade(fur, 0.35)}, {1, shade(fur, -0.45)}});
    stroke(cr, shade(fur, -0.7), 0.9);
    cairo_new_path(cr);
    set(cr, shade(fur, -0.5), 0.7);
    cairo_set_line_width(cr, 0.7);
    // Thirteen short slanted strokes, 3 apart from c - 18 to c + 18, suggest the hair of the fur.
    // They are stroked together after the loop.
    for (double x = c - 18; x < c + 19; x += 3) {
        cairo_move_to(cr, x, 38);
        cairo_line_to(cr, x + 1, 46);
    }
    cairo_stroke(cr);
    if (k.jewel) gem(cr, c, 41, 3, k.gem);
}

void paint_shirt(cairo_t* cr, int w, int h, const Look& k, const ItemInfo& it) {
    double c = w / 2.0;
    Words words(it);
    // The name can ask for a doublet at any level, and from tier 3 every shirt is drawn as one.
    // The flag then decides colour, front and trim, while the cut stays the same.
    bool doublet = words.any({"камзол", "колет", "дублет", "кафтан"}) || k.tier >= 3;
    // A plain shirt is pale linen with a little of the cloth colour in it: h % 3 gives a share of
    // 0.15, 0.25 or 0.35. A doublet takes the full cloth colour.
    Rgb cl = doublet ? k.cloth : mix(hex(0xE8E0D0), k.cloth, 0.15 + 0.1 * (k.h % 3));
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, c - 6, 5);
        cairo_curve_to(cr, c - 3, 9, c + 3, 9, c + 6, 5);
        cairo_line_to(cr, c + 17, 8);
        cairo_line_to(cr, c + 29, 40);
        cairo_line_to(cr, c + 22, 43);
        cairo_line_to(cr, c + 15, 26);
        cairo_curve_to(cr, c + 16, 44, c + 17, 60, c + 18, h - 4.0);
        cairo_curve_to(cr, c + 6, h - 2.0, c - 6, h - 2.0, c - 18, h - 4.0);
        cairo_curve_to(cr, c - 17, 60, c - 16, 44, c - 15, 26);
        cairo_line_to(cr, c - 22, 43);
        cairo_line_to(cr, c - 29, 40);
        cairo_line_to(cr, c - 17, 8);
        cairo_close_path(cr);
    };
    shape();
    fill_linear(cr, c - 29, 0, c + 29, 0,
                {{0, shade(cl, -0.45)}, {0.35, shade(cl, 0.3)}, {0.6, cl}, {1, shade(cl, -0.55)}});
    stroke(cr, shade(cl, -0.7), 1);
    cairo_new_path(cr);
    // Folds.
    set(cr, shade(cl, -0.35), 0.6);
    cairo_set_line_width(cr, 0.9);
    for (double dx : {-9.0, 8.0}) {
        cairo_move_to(cr, c + dx, 30);
        cairo_curve_to(cr, c + dx - 1, 50, c + dx + 1, 62, c + dx * 1.2, h - 6.0);
    }
    cairo_stroke(cr);
    if (doublet) {
        // Buttons down the front and a trimmed collar.
        cairo_move_to(cr, c, 8);
        cairo_line_to(cr, c, h - 4.0);
        stroke(cr, shade(cl, -0.7), 1.2);
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) rivet(cr, c + 2.5, 14 + i * 9.5, 1.4, k.trim);
        cairo_move_to(cr, c - 6, 5);
        cairo_curve_to(cr, c - 3, 9, c + 3, 9, c + 6, 5);
        set(cr, k.trim.mid);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        for (double sx : {-1.0, 1.0}) {
            cairo_move_to(cr, c + sx * 29, 40);
            cairo_line_to(cr, c + sx * 22, 43);
        }
        // The source is still the trim colour set for the collar, so the cuffs match it. A call
        // that changes the source between the two would recolour them.
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else {
        // Laced neck opening.
        cairo_move_to(cr, c, 8);
        cairo_line_to(cr, c, 22);
        stroke(cr, shade(cl, -0.6), 1);
        cairo_new_path(cr);
        set(cr, hex(0x6A4A2A));
        cairo_set_line_width(cr, 0.8);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, c - 2.5, 10 + i * 4);
            cairo_line_to(cr, c + 2.5, 12 + i * 4);
        }
        cairo_stroke(cr);
    }
    if (k.jewel) gem(cr, c, 12, 2.2, k.gem);
}

void paint_key(cairo_t* cr, int w, int h, const Look& k, const ItemInfo&) {
    // Keys are iron whatever the tier's metal is, until tier 4 turns them to the trim metal.
    Metal m = k.tier >= 4 ? k.trim : kMetals[1];
    cairo_save(cr);
    along_diagonal(cr, w, h);
    double half = std::hypot(w, h) / 2 - 8;
    // Bow.
    cairo_new_path(cr);
    cairo_arc(cr, 0, half - 9, 9, 0, 2 * M_PI);
    // Runs against the direction of the outer circle, so the middle of the bow stays open under
    // the winding rule, as with the hoop earrings.
    cairo_arc_negative(cr, 0, half - 9, 5, 2 * M_PI, 0);
    fill_linear(cr, -9, half - 18, 9, half, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    // Shank and bit.
    rounded_rect(cr, -2, -half + 4, 4, 2 * half - 20, 1.5);
    fill_linear(cr, -2, 0, 2, 0, {{0, m.hi}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    poly(cr, {2, -half + 5, 10, -half + 5, 10, -half + 9, 7, -half + 9, 7, -half + 12, 10,
              -half + 12, 10, -half + 16, 2, -half + 16});
    fill_linear(cr, 2, 0, 10, 0, {{0, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.8);
    cairo_new_path(cr);
    band(cr, m, half - 20, 3.4, 2.6);
    cairo_restore(cr);
}

void paint_horseshoe(cairo_t* cr, int w, int h, const Look&, const ItemInfo&) {
    double c = w / 2.0, cy = h * 0.45;
    const Metal& m = kMetals[1];
    // The open end points down.
    cairo_new_path(cr);
    cairo_move_to(cr, c - 20, cy + 18);
    cairo_line_to(cr, c - 20, cy);
    // One outline all the way round: up the left leg, over the outer arch, down the right leg, and
    // back along the inner arch in the opposite direction. It is a single closed band, so it needs
    // no hole and no special fill rule.
    cairo_arc(cr, c, cy, 20, M_PI, 2 * M_PI);
    cairo_line_to(cr, c + 20, cy + 18);
    cairo_line_to(cr, c + 12, cy + 18);
    cairo_line_to(cr, c + 12, cy);
    cairo_arc_negative(cr, c, cy, 12, 2 * M_PI, M_PI);
    cairo_line_to(cr, c - 12, cy + 18);
    cairo_close_path(cr);
    fill_linear(cr, c - 20, cy - 20, c + 20, cy + 18, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 1);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        double a = M_PI + (i + 0.5) * M_PI / 6;
        // The nail holes run along radius 16, midway between the inner edge at 12 and the outer
        // one at 20. The first and the last are moved 8 down, into the straight legs.
        double x = c + 16 * std::cos(a), y = cy + 16 * std::sin(a);
        if (i == 0 || i == 5) y += 8;
        cairo_rectangle(cr, x - 1, y - 1, 2, 2);
    }
    fill_flat(cr, hex(0x202020));
    cairo_new_path(cr);
    sparkle(cr, c - 10, cy - 14, 3);
}

// Look and item are both unused, so all letters look alike and only scale with the picture.
void paint_letter(cairo_t* cr, int w, int h, const Look&, const ItemInfo&) {
    double x0 = 6, x1 = w - 6.0, y0 = h * 0.25, y1 = h * 0.78, c = w / 2.0;
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill_linear(cr, x0, y0, x1, y1, {{0, hex(0xFAF2DC)}, {1, hex(0xC8B488)}});
    stroke(cr, hex(0x6A5430), 1);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, c, (y0 + y1) / 2 + 2);
    cairo_line_to(cr, x1, y0);
    cairo_move_to(cr, x0, y1);
    cairo_line_to(cr, c - 6, (y0 + y1) / 2 - 1);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, c + 6, (y0 + y1) / 2 - 1);
    stroke(cr, hex(0x8A7450), 0.9);
    cairo_new_path(cr);
    // The same height as the tip of the flap drawn above, so the wax closes the letter there and
    // hides where the folds meet.
    double sy = (y0 + y1) / 2 + 2;
    cairo_arc(cr, c, sy, 6, 0, 2 * M_PI);
    fill_radial2(cr, c - 2, sy - 2, 0, c, sy, 6,
                 {{0, hex(0xFF6050)}, {0.6, hex(0xB01818)}, {1, hex(0x600808)}});
    stroke(cr, hex(0x400404), 0.7);
    cairo_new_path(cr);
    star(cr, c, sy, 3, 1.3, 5);
    fill_flat(cr, hex(0xF0A0A0), 0.8);
    cairo_new_path(cr);
}

void paint_heart(cairo_t* cr, int w, int h, const Look& k, const ItemInfo& it) {
    double c = w / 2.0, top = h * 0.28, bot = h * 0.85;
    // Chocolate is recognised by its word; other hearts are red whatever their level or set. The
    // bow, in contrast, takes the gem colour, so it differs between tiers.
    Rgb col = Words(it).any({"шоколад", "chocolate"}) ? hex(0x6A3A1A) : hex(0xD01830);
    cairo_new_path(cr);
    cairo_move_to(cr, c, bot);
    cairo_curve_to(cr, c - 30, top + 18, c - 20, top - 12, c, top + 6);
    cairo_curve_to(cr, c + 20, top - 12, c + 30, top + 18, c, bot);
    cairo_close_path(cr);
    fill_radial2(cr, c - 9, top + 6, 1, c, (top + bot) / 2, 30,
                 {{0, shade(col, 0.5)}, {0.5, col}, {1, shade(col, -0.55)}});
    stroke(cr, shade(col, -0.75), 1.1);
    cairo_new_path(cr);
    sparkle(cr, c - 10, top + 6, 4);
    // A ribbon bow on top.
    Rgb rib = k.gem;
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, c + s * 5, top + 2, 5, 3);
        fill_flat(cr, rib);
        stroke(cr, shade(rib, -0.6), 0.7);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c, top + 2, 2.2, 0, 2 * M_PI);
    fill_flat(cr, shade(rib, -0.2));
    cairo_new_path(cr);
}

using Painter = void (*)(cairo_t*, int, int, const Look&, const ItemInfo&);

// The only link between a kind and its paint function. The switch has no default, so a compiler
// can warn when a new ItemKind lacks a case; the return after it gives a value outside the enum
// the crystal. The result is never null, and callers use it without a check.
Painter painter_for(ItemKind kind) {
    switch (kind) {
        case ItemKind::Helmet:
            return paint_helmet;
        case ItemKind::Wreath:
            return paint_wreath;
        case ItemKind::Dagger:
            return paint_dagger;
        case ItemKind::Sword:
            return paint_sword;
        case ItemKind::Axe:
            return paint_axe;
        case ItemKind::Mace:
            return paint_mace;
        case ItemKind::Hammer:
            return paint_hammer;
        case ItemKind::Club:
            return paint_club;
        case ItemKind::Staff:
            return paint_staff;
        case ItemKind::BattleStaff:
            return paint_battle_staff;
        case ItemKind::Armour:
            return paint_armour;
        case ItemKind::Chainmail:
            return paint_chainmail;
        case ItemKind::Robe:
            return paint_robe;
        case ItemKind::Belt:
            return paint_belt;
        case ItemKind::Earrings:
            return paint_earrings;
        case ItemKind::Necklace:
            return paint_necklace;
        case ItemKind::Bracers:
            return paint_bracers;
        case ItemKind::Gloves:
            return paint_gloves;
        case ItemKind::Ring:
            return paint_ring;
        case ItemKind::Shield:
            return paint_shield;
        case ItemKind::Boots:
            return paint_boots;
        case ItemKind::Elixir:
            return paint_elixir;
        case ItemKind::Scroll:
            return paint_scroll;
        case ItemKind::Flower:
            return paint_flower;
        case ItemKind::Gift:
            return paint_gift;
        case ItemKind::FirTree:
            return paint_firtree;
        case ItemKind::Talisman:
            return paint_talisman;
        case ItemKind::Mirror:
            return paint_mirror;
        case ItemKind::Book:
            return paint_book;
        case ItemKind::Crystal:
            return paint_crystal;
        case ItemKind::Spear:
            return paint_spear;
        case ItemKind::Halberd:
            return paint_halberd;
        case ItemKind::Flail:
            return paint_flail;
        case ItemKind::Hat:
            return paint_hat;
        case ItemKind::Shirt:
            return paint_shirt;
        case ItemKind::Key:
            return paint_key;
        case ItemKind::Horseshoe:
            return paint_horseshoe;
        case ItemKind::Letter:
            return paint_letter;
        case ItemKind::Heart:
            return paint_heart;
    }
    return paint_crystal;
}

// Artefacts sit on a warm golden glow, elite items on a cool violet one; both get a frame.
void paint_backdrop(cairo_t* cr, int w, int h, bool art, bool elite) {
    // Called only when at least one flag is set, so "not art" means elite alone. An item that is
    // both gets a mixed glow of its own but the gold frame of an artefact.
    Rgb inner = art ? (elite ? hex(0xD070C0) : hex(0xF0C060)) : hex(0x8A90F0);
    Rgb outer = art ? (elite ? hex(0x3A0A40) : hex(0x5A2A08)) : hex(0x18184A);
    Rgb frame = art ? hex(0xF0C040) : hex(0xC8C8FF);
    double r = std::min(w, h) * 0.12;
    cairo_new_path(cr);
    rounded_rect(cr, 0.5, 0.5, w - 1.0, h - 1.0, r);
    fill_radial(cr, w / 2.0, h / 2.0, 0, std::hypot(w, h) * 0.55,
                {{0, shade(inner, 0.3)}, {0.45, inner}, {1, outer}});
    cairo_new_path(cr);
    rounded_rect(cr, 1, 1, w - 2.0, h - 2.0, r);
    stroke(cr, shade(frame, -0.5), 2.0);
    cairo_new_path(cr);
    rounded_rect(cr, 1.5, 1.5, w - 3.0, h - 3.0, r);
    stroke(cr, frame, 0.9);
    cairo_new_path(cr);
    // The corner stars need room, so narrow or very low pictures go without them; the glow and the
    // frame are drawn at all sizes.
    if (w >= 40 && h >= 20) {
        const double cs[4][2] = {{4, 4}, {w - 4.0, 4}, {4, h - 4.0}, {w - 4.0, h - 4.0}};
        for (const auto& p : cs) {
            star(cr, p[0], p[1], 2.6, 1.0, 4);
            fill_flat(cr, shade(frame, 0.4));
            cairo_new_path(cr);
        }
    }
}

// The page's gift picture, small, in the lower right corner marks a gift.
void gift_mark(cairo_t* cr, int w, int h) {
    // The mark is designed on a 16 by 16 grid and scaled to 13 or 8 pixels. The move comes before
    // the scaling, so the gap of half a pixel to the corner is measured in picture pixels: at 60
    // by 60 the mark starts at 46.5.
    double size = std::min(w, h) >= 40 ? 13 : 8;
    cairo_save(cr);
    cairo_translate(cr, w - size - 0.5, h - size - 0.5);
    cairo_scale(cr, size / 16, size / 16);
    draw_gift_mark(cr, 16, 16);
    cairo_restore(cr);
}

}  // namespace

void draw_item(cairo_t* cr, int w, int h, const ItemInfo& it) {
    Look k = look_of(it);
    ItemKind kind = classify(it);
    // The backdrop goes under the item and the gift mark over it. An item that is neither artefact
    // nor elite gets no background, and whatever the caller has already drawn stays visible.
    if (it.art || it.elita) paint_backdrop(cr, w, h, it.art, it.elita);
    cairo_save(cr);
    // The painters change the transform, line caps and widths as they go. The save and restore
    // around the call keep this from the gift mark and from the caller's later drawing; the path
    // is not covered by them, and the painters clear it themselves.
    painter_for(kind)(cr, w, h, k, it);
    cairo_restore(cr);
    // A picture that already is a gift box needs no second sign, so the mark is left for items of
    // another kind that have the pod flag.
    if (it.pod && kind != ItemKind::Gift) gift_mark(cr, w, h);
}

void draw_item_silhouette(cairo_t* cr, int w, int h, ItemKind kind) {
    ItemInfo it;
    it.shortname = "silhouette";
    it.slot = 1;
    Look k = plain_look();
    cairo_push_group(cr);
    // Paints into a separate group, of which only the opacity is used afterwards: cairo_mask lays
    // down the current colour wherever the shape is opaque. That is why the colours of plain_look
    // do not matter.
    painter_for(kind)(cr, w, h, k, it);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    // A recessed look: a darker copy one pixel up-left, the faint shape itself below.
    cairo_save(cr);
    cairo_translate(cr, -0.8, -0.8);
    set(cr, hex(0x5A5A5A), 0.55);
    cairo_mask(cr, shape);
    cairo_restore(cr);
    set(cr, hex(0xA4A4A4), 0.9);
    cairo_mask(cr, shape);
    // cairo_pop_group hands the pattern to the caller, so it has to be destroyed here, after the
    // second mask has used it. The group also brings back the graphics state from before the push,
    // which covers what the painter changed.
    cairo_pattern_destroy(shape);
}

// Draws the sign of a spell within about r of the centre, in light colours meant for a coloured
// ground. It serves both the small seal of a scroll and the larger plaque, so all measures are
// multiples of r, and line widths have a lower limit to stay visible. Everything is saved and
// restored, the round line cap included.
void draw_spell_emblem(cairo_t* cr, double cx, double cy, double r, SpellKind kind) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rgb light = {1, 1, 1};
    switch (kind) {
        case SpellKind::Fire:
            cairo_move_to(cr, cx, cy + r);
            cairo_curve_to(cr, cx - r, cy + r, cx - r * 0.95, cy, cx - r * 0.6, cy - r * 0.45);
            cairo_curve_to(cr, cx - r * 0.55, cy - r * 0.05, cx - r * 0.4, cy + r * 0.1,
                           cx - r * 0.25, cy - r * 0.05);
            cairo_curve_to(cr, cx - r * 0.35, cy - r * 0.55, cx - r * 0.05, cy - r * 0.75,
                           cx + r * 0.1, cy - r);
            cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.55, cx + r * 0.5, cy - r * 0.45,
                           cx + r * 0.45, cy - r * 0.05);
            cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.2, cx + r * 0.72, cy - r * 0.45,
                           cx + r * 0.68, cy - r * 0.62);
            cairo_curve_to(cr, cx + r * 1.05, cy - r * 0.1, cx + r, cy + r, cx, cy + r);
            cairo_close_path(cr);
            fill_linear(cr, 0, cy - r, 0, cy + r,
                        {{0, hex(0xFFD040)}, {0.55, hex(0xFF8A10)}, {1, hex(0xE03000)}});
            cairo_new_path(cr);
            cairo_move_to(cr, cx, cy + r * 0.9);
            cairo_curve_to(cr, cx - r * 0.55, cy + r * 0.9, cx - r * 0.45, cy + r * 0.1,
                           cx + r * 0.05, cy - r * 0.3);
            cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.1, cx + r * 0.55, cy + r * 0.9, cx,
                           cy + r * 0.9);
            cairo_close_path(cr);
            fill_flat(cr, hex(0xFFF4A0));
            break;
        case SpellKind::Water:
            // At the seal's r of 3.2 the width is 0.8; the limit of 0.7 takes over below r = 2.8.
            // Three lines through the centre, 60 degrees apart, make the six arms of a snowflake.
            cairo_set_line_width(cr, std::max(0.7, r * 0.25));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 3; ++i) {
                double a = i * M_PI / 3;
                cairo_move_to(cr, cx - r * std::cos(a), cy - r * std::sin(a));
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            }
            set(cr, hex(0xF0FAFF));
            cairo_stroke(cr);
            break;
        case SpellKind::Air:
            poly(cr,
                 {cx + r * 0.3, cy - r, cx - r * 0.6, cy + r * 0.1, cx - r * 0.05, cy + r * 0.1,
                  cx - r * 0.35, cy + r, cx + r * 0.6, cy - r * 0.2, cx + r * 0.05, cy - r * 0.2});
            fill_flat(cr, hex(0xFFF8A0));
            stroke(cr, hex(0x4A2C00), std::max(0.5, r * 0.14));
            break;
        case SpellKind::Earth:
            poly(cr, {cx - r, cy + r * 0.6, cx - r * 0.4, cy - r * 0.5, cx + r * 0.1, cy + r * 0.1,
                      cx + r * 0.5, cy - r * 0.8, cx + r, cy + r * 0.6});
            fill_flat(cr, hex(0xE0C890));
            break;
        case SpellKind::Heal:
            cairo_rectangle(cr, cx - r * 0.28, cy - r * 0.85, r * 0.56, r * 1.7);
            // The two bars overlap in the middle. Both run in the same direction, so under the
            // winding rule the crossing stays filled.
            cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.28, r * 1.7, r * 0.56);
            fill_flat(cr, light);
            break;
        case SpellKind::Clone:
            cairo_arc(cr, cx - r * 0.35, cy, r * 0.5, 0, 2 * M_PI);
            // Starts the second circle without a link to the first. Otherwise cairo_arc would join
            // them with a straight line, and the stroke would show it.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.35, cy, r * 0.5, 0, 2 * M_PI);
            set(cr, light);
            cairo_set_line_width(cr, std::max(0.6, r * 0.2));
            cairo_stroke(cr);
            break;
        case SpellKind::Sharpen:
            poly(cr, {cx - r * 0.15, cy + r, cx - r * 0.15, cy - r * 0.4, cx, cy - r, cx + r * 0.15,
                      cy - r * 0.4, cx + r * 0.15, cy + r});
            cairo_rectangle(cr, cx - r * 0.55, cy + r * 0.35, r * 1.1, r * 0.25);
            fill_flat(cr, light);
            break;
        case SpellKind::Note:
            cairo_rectangle(cr, cx - r * 0.6, cy - r * 0.8, r * 1.2, r * 1.6);
            fill_flat(cr, hex(0xF4ECD0));
            break;
        case SpellKind::Arcane:
            star(cr, cx, cy, r, r * 0.42, 5);
            fill_flat(cr, hex(0xF8E8FF));
            break;
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

void draw_spell_plaque(cairo_t* cr, int w, int h, SpellKind kind, int power) {
    Rgb c = spell_color(kind);
    cairo_new_path(cr);
    rounded_rect(cr, 0.5, 0.5, w - 1.0, h - 1.0, 4);
    fill_linear(cr, 0, 0, 0, h, {{0, shade(c, -0.35)}, {1, shade(c, -0.8)}});
    stroke(cr, hex(0xE8C860), 1.2);
    cairo_new_path(cr);
    // The emblem's radius follows from the height alone. The glow reaches 1.6 times as far, 0.576
    // of the height, so it fades out close to the upper and lower edge of the plaque.
    double cx = w / 2.0, cy = h / 2.0, r = h * 0.36;
    cairo_arc(cr, cx, cy, r * 1.6, 0, 2 * M_PI);
    fill_radial(cr, cx, cy, 0, r * 1.6, {{0, shade(c, 0.3), 0.9}, {0.6, c, 0.6}, {1, c, 0}});
    cairo_new_path(cr);
    draw_spell_emblem(cr, cx, cy, r, kind);
    // Pips show the strength of the spell.
    int pips = std::clamp(power, 1, 5);
    for (int i = 0; i < pips; ++i) {
        cairo_arc(cr, 5 + i * 3.2, h - 4.5, 1.1, 0, 2 * M_PI);
        set(cr, hex(0xF8E080));
        cairo_fill(cr);
    }
}

}  // namespace picgen
