// The materials of an item: metal by level (three levels to a metal, bronze first and mithril
// last) or by its set, trims that grow richer with rarity, and the colour its name calls up.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "art.h"

namespace picgen::art {

namespace {

// Indexed by the tier that look_of() computes, level / 3 held to 0..6, so the table needs exactly
// seven rows: levels 0 to 2 take the first, 18 and up the last. Set looks below also borrow rows
// by index, so reordering them recolours those sets too.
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
// One gem per tier, under the same index as kMetals; a theme or a set replaces it in look_of().
constexpr Rgb kGems[] = {hex(0xE8A020), hex(0xA01828), hex(0x18A050), hex(0x2050D0),
                         hex(0xE01030), hex(0x9030D0), hex(0x70E0F0)};

struct SetLook {
    Metal metal, trim;
    Rgb cloth, gem;
};
// Row k belongs to bit k of ItemInfo::sets, so the rows must keep the order of kSetKeys. A row too
// few would still compile and leave the last set all black.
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

// True when some word of the text begins with the stem; a word starts at the beginning or after a
// space or hyphen. "вод" is found in "утреннего водопада" but not in "завод", where the search
// goes on from the next byte. Case is not folded, so stems must be lower case like ItemInfo::name.
bool has(const std::string& text, std::string_view stem) {
    for (size_t pos = text.find(stem); pos != std::string::npos; pos = text.find(stem, pos + 1))
        if (pos == 0 || text[pos - 1] == ' ' || text[pos - 1] == '-') return true;
    return false;
}

// An initializer_list does not own its strings' array, so rows must be built in place with braces,
// as in theme_of(), where the array lives as long as the static table.
struct ThemeWords {
    Theme theme;
    std::initializer_list<std::string_view> stems;
};

}  // namespace

bool has_word(const ItemInfo& it, std::string_view stem) {
    return has(it.name, stem);
}

// The lowest set bit wins when an item belongs to several sets; -1 means no set, which look_of()
// tests before indexing kSetLooks.
int set_of(const ItemInfo& it) {
    for (int s = 0; s < kSetCount; ++s)
        if (it.sets & (1u << s)) return s;
    return -1;
}

Theme theme_of(const ItemInfo& it) {
    static const ThemeWords kWords[] = {
        {Theme::Fire,
         {"огн", "пламен", "жар", "угл", "тлеющ", "вулкан", "горна", "пылающ", "раскал", "феникс",
          "саламандр", "испепел"}},
        {Theme::Ice, {"лед", "стыл", "зим", "снеж", "мороз", "инея"}},
        {Theme::Water, {"мор", "вод", "волн", "прибо", "пучин", "океан", "речн", "жемчуг"}},
        {Theme::Storm, {"ветр", "бур", "гроз", "молни", "гром", "штормов", "вихр"}},
        {Theme::Night, {"тен", "ноч", "сумереч", "безмолв", "тьм", "черн", "страх", "теней"}},
        {Theme::Blood, {"кров", "багров", "ярост", "алых", "красн", "гранат"}},
        {Theme::Forest, {"лес", "дубов", "ясен", "рябин", "змеи", "изумруд", "нимф"}},
        {Theme::Star,
         {"звезд", "небес", "лун", "сиян", "свет", "рассвет", "солн", "зар", "сапфир"}},
        {Theme::Royal, {"корол", "импер", "золот", "вожд", "маршал", "придворн", "избранн"}},
        {Theme::Bone, {"кост", "смерт", "палач", "падш", "жнец", "последн", "клык", "волчь"}},
        {Theme::Earth,
         {"камен", "скал", "утес", "курган", "горного", "горных", "рудокоп", "янтар", "твердын",
          "тверд"}},
    };
    // The first matching row decides, so the order of themes matters: "мороз" also begins with
    // Water's stem "мор" and comes out as Ice only because Ice is listed earlier. A new short stem
    // can take names away from every row below it.
    for (const ThemeWords& w : kWords)
        for (std::string_view s : w.stems)
            if (has(it.name, s)) return w.theme;
    return Theme::None;
}

Rgb theme_colour(Theme t) {
    switch (t) {
        case Theme::Fire:
            return hex(0xFF5A10);
        case Theme::Ice:
            return hex(0x8ADCFF);
        case Theme::Water:
            return hex(0x2A7AE0);
        case Theme::Storm:
            return hex(0xE8D040);
        case Theme::Night:
            return hex(0x7A40C0);
        case Theme::Blood:
            return hex(0xD01024);
        case Theme::Forest:
            return hex(0x30A030);
        case Theme::Star:
            return hex(0xE8F0FF);
        case Theme::Royal:
            return hex(0xF0C030);
        case Theme::Bone:
            return hex(0xE8E0C0);
        case Theme::Earth:
            return hex(0xC08A40);
        case Theme::None:
            break;
    }
    // Reached for Theme::None. look_of() does not ask for that colour, so an item without a theme
    // keeps the gem of its tier.
    return hex(0x2050D0);
}

// Grades run from 0 to 4: levels up to 2, 6, 11 and 16 give 0 to 3, higher ones 4. Art or elita
// adds one step, so an elite item of level 9 goes from 2 to 3, while one of level 20 stays at 4.
// plan_items() counts variants per grade, so moving a boundary renumbers variants and changes
// pictures.
int grade_of(const ItemInfo& it) {
    int g = std::clamp(it.n_level, 0, 21);
    g = g < 3 ? 0 : g < 7 ? 1 : g < 12 ? 2 : g < 17 ? 3 : 4;
    if (it.art || it.elita) ++g;
    return std::min(g, 4);
}

// Builds the look in layers, each overriding the one before: level and name hash first, then the
// theme's gem, then the set's metal, trim, cloth and gem, and last the gold trim of an art item.
// Swapping the steps would change which source wins. Leather and wood come from the hash alone,
// and the theme stays recorded even when a set replaces its gem.
Look look_of(const ItemInfo& it, ItemKind kind) {
    Look k;
    // Level 7 gives tier 2, steel with brass trim; level 13 gives tier 4, silver with gold trim.
    // The clamp keeps negative and very high levels inside both tables.
    const int tier = std::clamp(it.n_level / 3, 0, 6);
    // Hashing the kind together with the name makes the choice repeatable from run to run, and
    // lets two kinds of item with one name differ in leather, wood and cloth.
    const uint32_t h = hash32(std::string(kind_name(kind)) + it.name);
    k.metal = kMetals[tier];
    k.trim = tier >= 4 ? kGold : tier >= 2 ? kBrass : kMetals[0];
    k.leather = kLeathers[h % 4];
    k.wood = mix(hex(0x8A5A2A), hex(0x5A3A1A), hash_unit(h, 7));
    // Bits 3 to 5 choose the cloth and bits 0 and 1 the leather, so the two choices share no bits.
    // The divisors 8 and 4 must match the table sizes.
    k.cloth = kCloths[(h >> 3) % 8];
    k.gem = kGems[tier];
    k.theme = theme_of(it);
    if (k.theme != Theme::None) k.gem = theme_colour(k.theme);
    int s = set_of(it);
    if (s >= 0) {
        const SetLook& sl = kSetLooks[s];
        k.metal = sl.metal;
        k.trim = sl.trim;
        k.cloth = sl.cloth;
        k.gem = sl.gem;
    }
    if (it.art) k.trim = kGold;
    return k;
}

// Digit 0 keeps the item's own leather; 1 to 4 pick the four wraps in order and 5 starts again at
// the first. The digit must not be negative, because % keeps the sign and the index could fall
// before the table.
Rgb wrap_colour(const Look& k, int digit) {
    static constexpr Rgb kWraps[] = {hex(0x6A2A18), hex(0x2A2A34), hex(0x1E3A6A), hex(0x5A1A3A)};
    return digit == 0 ? k.leather : kWraps[(digit - 1) % 4];
}

}  // namespace picgen::art
