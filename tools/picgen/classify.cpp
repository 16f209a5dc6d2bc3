// Which silhouette an item gets. The name decides first: its words say what the thing is
// ("Лапти", "Сабля", "Кольчужная Рубаха"). Where the name says nothing, the slot and the weapon
// kind do, and for helmets, body armour and belts the level (a plain "Шлем" of level 15 is a
// closed helmet). Shortnames are not read: CapitalCity's keep older words ("capknife" is a
// cudgel).
#include <array>
#include <initializer_list>

#include "item_kind.h"

namespace picgen {

namespace {

// Russian stems match at the start of a word only ("роз" is a rose, "мороз" is not).
bool has(const std::string& text, std::string_view stem) {
    // A hit inside a word does not end the search: in "морозная роза" the first "роз" is refused
    // for the letter before it, and the second is accepted after the space. Testing pos == 0 first
    // keeps text[pos - 1] in range. Bytes are compared as they stand, so the text must be in the
    // same lower case as the stems.
    for (size_t pos = text.find(stem); pos != std::string::npos; pos = text.find(stem, pos + 1))
        if (pos == 0 || text[pos - 1] == ' ' || text[pos - 1] == '-') return true;
    return false;
}

bool any(const std::string& text, std::initializer_list<std::string_view> stems) {
    for (std::string_view s : stems)
        if (has(text, s)) return true;
    return false;
}

// A row of a word table: the first row whose stems the name holds gives the kind.
struct WordRow {
    // The list does not own its stems. They live only as long as the braced table in the calling
    // expression, so a row must not be stored for later use.
    std::initializer_list<std::string_view> stems;
    ItemKind kind;
};

// Rows are tried from the top, so a narrow phrase must stand above the broader stem it contains.
// On a miss out is left untouched, and callers rely on this by setting their default beforehand.
bool by_words(const std::string& name, std::initializer_list<WordRow> rows, ItemKind& out) {
    for (const WordRow& r : rows)
        if (any(name, r.stems)) {
            out = r.kind;
            return true;
        }
    return false;
}

using K = ItemKind;

// The result of by_words is ignored on purpose: k already holds the answer for a name without a
// known flower. It therefore gives a flower for whatever name it gets, and callers must first know
// that the item is one.
ItemKind flower_kind(const std::string& n) {
    ItemKind k = K::Wildflowers;
    by_words(n,
             {{{"ромашк"}, K::Chamomile},
              {{"роз"}, K::Rose},
              {{"васильк"}, K::Cornflower},
              {{"сирен"}, K::Lilac},
              {{"пион"}, K::Peony},
              {{"лили"}, K::Lily},
              {{"тюльпан"}, K::Tulip},
              {{"ландыш"}, K::LilyOfTheValley},
              {{"хризантем"}, K::Chrysanthemum},
              {{"орхиде"}, K::Orchid}},
             k);
    return k;
}

// Gifts and trophies; false when the name names none of them.
bool gift_kind(const std::string& n, ItemKind& k) {
    // "музыкальн" has to stay above "шкатулк": a "музыкальная шкатулка" holds both stems and is
    // meant to be the music box.
    return by_words(n,
                    {{{"еловая ветк", "еловая"}, K::FirBranch},
                     {{"елочная игрушк"}, K::Bauble},
                     {{"хлопушк"}, K::Cracker},
                     {{"бенгальск"}, K::Sparkler},
                     {{"елочк", "елк"}, K::FirTree},
                     {{"мешок"}, K::Sack},
                     {{"сердц"}, K::Heart},
                     {{"дракончик", "плюшев"}, K::PlushDragon},
                     {{"кукл"}, K::Doll},
                     {{"музыкальн"}, K::MusicBox},
                     {{"шкатулк"}, K::PuzzleBox},
                     {{"клык", "коготь"}, K::Fang},
                     {{"карт"}, K::Map},
                     {{"ключ"}, K::Key},
                     {{"подков"}, K::Horseshoe},
                     {{"письм", "конверт"}, K::Letter},
                     {{"самоцвет", "кристалл", "камень"}, K::Gemstone},
                     {{"знак", "амулет", "талисман"}, K::Talisman}},
                    k);
}

// Two-word names such as "короткий меч" are tested here, ahead of the bare "меч" in the last line.
// The weapon kind is used for one word only, the ambiguous "клинок".
bool blade_kind(const std::string& n, int weapon_kind, ItemKind& k) {
    if (by_words(n,
                 {{{"кукри"}, K::Kukri},
                  {{"коготь"}, K::Claw},
                  {{"стилет", "жало"}, K::Stiletto},
                  {{"кинжал"}, K::Dagger},
                  {{"нож", "заточк", "клык"}, K::Knife},
                  {{"ятаган"}, K::Scimitar},
                  {{"катан"}, K::Katana},
                  {{"сабл", "шашк"}, K::Saber},
                  {{"фламберг"}, K::Flamberge},
                  {{"эспадон", "клеймор", "цвайх", "двуручный меч"}, K::GreatSword},
                  {{"гладиус", "короткий меч"}, K::ShortSword}},
                 k))
        return true;
    // A "клинок" is a dagger among the knives and a sword among the swords.
    if (any(n, {"клинок"})) return k = weapon_kind == 1 ? K::Dagger : K::Sword, true;
    // The bare sword words come last; placed higher, they would also take "двуручный меч" and
    // "короткий меч".
    return by_words(n, {{{"меч", "палаш"}, K::Sword}}, k);
}

// Several rows depend on their place. "боевой посох" precedes "посох", "двуручный молот" precedes
// "молот", and "бородовидн" precedes "топор". "на цепи" must come before "цеп", which also matches
// the start of "цепи", and "дубинк" before "дубин", or a "дубинка" would become a club instead of
// a cudgel.
bool hafted_kind(const std::string& n, ItemKind& k) {
    return by_words(n,
                    {{{"трость"}, K::Cane},
                     {{"боевой посох"}, K::BattleStaff},
                     {{"посох", "жезл"}, K::Staff},
                     {{"алебард"}, K::Halberd},
                     {{"глеф"}, K::Glaive},
                     {{"бердыш"}, K::Bardiche},
                     {{"копье", "рогатин", "пика", "пики"}, K::Spear},
                     {{"кистен", "на цепи"}, K::ChainFlail},
                     {{"цеп"}, K::Flail},
                     {{"моргенштерн"}, K::MorningStar},
                     {{"шестопер", "пернач"}, K::FlangedMace},
                     {{"скипетр"}, K::Scepter},
                     {{"булав"}, K::Mace},
                     {{"кувалд", "двуручный молот"}, K::GreatHammer},
                     {{"молот", "чекан"}, K::WarHammer},
                     {{"дубинк", "свинчатк"}, K::Cudgel},
                     {{"дубин", "палиц"}, K::Club},
                     {{"томагавк"}, K::Tomahawk},
                     {{"колун"}, K::Cleaver},
                     {{"бородовидн"}, K::BeardedAxe},
                     {{"секир"}, K::BattleAxe},
                     {{"топор"}, K::Axe}},
                    k);
}

// Without telling words the weapon kind decides (the itype families of the item base).
ItemKind weapon_by_class(const ItemInfo& it) {
    // Indexed directly by weapon_kind, so the order of the entries is their meaning: 4 gives
    // Sword, 13 gives MorningStar. A new kind goes at the end, with the array size raised.
    static constexpr std::array<ItemKind, 18> kByClass = {
        K::Club,  K::Dagger,      K::Axe,   K::Mace,        K::Sword,  K::Staff,
        K::Spear, K::Flail,       K::Rose,  K::Bauble,      K::Cudgel, K::Flail,
        K::Mace,  K::MorningStar, K::Staff, K::GreatHammer, K::Rose,   K::Bauble};
    int c = it.weapon_kind;
    // The range is checked while c is still signed, since -1 cast to size_t would be a huge index.
    // Anything outside 0 to 17 becomes a mace.
    return c >= 0 && c < int(kByClass.size()) ? kByClass[size_t(c)] : K::Mace;
}

// The flower and gift kinds are settled first, then the name's weapon words, and last the table by
// weapon kind. Two-handed items then trade a plain sword or war hammer for the great one.
ItemKind weapon_kind_of(const ItemInfo& it) {
    const std::string& n = it.name;
    ItemKind k = K::Mace;
    const int c = it.weapon_kind;
    // For flowers the name only chooses which flower, so weapon words in it have no effect.
    if (c == 8 || c == 16) return flower_kind(n);
    // Gift words must come before weapon words here, because some stems are in both tables: "клык"
    // is a fang as a gift but a knife as a weapon. A gift without a gift word goes on to the tests
    // below.
    if ((c == 9 || c == 17) && gift_kind(n, k)) return k;
    // k can be handed from one call to the next because hafted_kind leaves it alone when it fails.
    // Hafted words win over blade words when a name holds both.
    if (hafted_kind(n, k) || blade_kind(n, c, k)) {
        // Only the general kinds are enlarged; a two-handed "катана" stays a Katana, as its name
        // is already specific.
        if (k == K::Sword && it.two_handled) return K::GreatSword;
        if (k == K::WarHammer && it.two_handled) return K::GreatHammer;
        return k;
    }
    k = weapon_by_class(it);
    // The sword is the only kind to enlarge here, as the table holds no WarHammer.
    if (k == K::Sword && it.two_handled) return K::GreatSword;
    return k;
}

// The wreath test comes first, so weapon kind 2 makes a wreath whatever the name says. After that
// the words decide, and the level only when they fail.
ItemKind helmet_kind(const ItemInfo& it) {
    const std::string& n = it.name;
    ItemKind k = K::Spangenhelm;
    if (it.weapon_kind == 2 || any(n, {"венок"})) return K::Wreath;
    // Shape words stand above the material: a "кожаная шапка" is a Hat, while a "кожаный шишак" is
    // a LeatherCap because "кожан" is above "шишак".
    if (by_words(n,
                 {{{"корон"}, K::Crown},
                  {{"венец"}, K::Circlet},
                  {{"треуголк"}, K::Tricorne},
                  {{"тюрбан", "чалм"}, K::Turban},
                  {{"шапк", "шляп", "колпак", "берет"}, K::Hat},
                  {{"каск"}, K::KettleHat},
                  {{"морион"}, K::Morion},
                  {{"кожан"}, K::LeatherCap},
                  {{"шишак"}, K::Spangenhelm},
                  {{"наносник"}, K::NasalHelm},
                  {{"барбют"}, K::Barbute},
                  {{"армет"}, K::GreatHelm},
                  {{"рогат"}, K::HornedHelm}},
                 k))
        return k;
    // A plain helmet closes up as the level rises.
    return it.n_level < 4    ? K::Spangenhelm
           : it.n_level < 9  ? K::NasalHelm
           : it.n_level < 14 ? K::Barbute
                             : K::GreatHelm;
}

// The chain row leads so that a "кольчужная рубаха" is mail and not a shirt. "клепан" stands above
// "кожан" for studded leather, and the broad "лат" is last, so a "латная кираса" is still a
// Cuirass.
ItemKind body_kind(const ItemInfo& it) {
    ItemKind k = K::PlateArmour;
    if (by_words(it.name,
                 {{{"кольчуг", "кольчужн"}, K::Chainmail},
                  {{"рубах", "сорочк"}, K::Shirt},
                  {{"камзол", "дублет", "колет"}, K::Doublet},
                  {{"кафтан"}, K::Caftan},
                  {{"стеганк", "поддоспешник"}, K::Gambeson},
                  {{"кимоно"}, K::Kimono},
                  {{"мантия", "одеяние"}, K::Mantle},
                  {{"роба", "ряса", "балахон", "плащ", "накидк"}, K::Robe},
                  {{"чешуй"}, K::ScaleArmour},
                  {{"ламелляр"}, K::Lamellar},
                  {{"бригантин"}, K::Brigandine},
                  {{"клепан"}, K::StuddedLeather},
                  {{"кожан", "куртк"}, K::LeatherJacket},
                  {{"кирас", "панцир"}, K::Cuirass},
                  {{"лат"}, K::PlateArmour}},
                 k))
        return k;
    // Reached only when no word matched, so a "кольчуга" in slot 13 is still Chainmail. The slot
    // is asked before the weapon kind and the level.
    if (it.slot == 13) return K::Shirt;       // worn under the armour
    if (it.weapon_kind == 3) return K::Robe;  // the robes' itype
    // An unnamed armour is scale up to level 4 and plate from level 5.
    return it.n_level < 5 ? K::ScaleArmour : K::PlateArmour;
}

// The "ремен" row gives the same kind as the starting value but is still needed: it keeps a
// "ремень" of level 10 a leather belt, where the level rule at the end would make it plated.
ItemKind belt_kind(const ItemInfo& it) {
    ItemKind k = K::LeatherBelt;
    if (by_words(it.name,
                 {{{"веревочн"}, K::RopeBelt},
                  {{"кушак"}, K::Sash},
                  {{"перевяз"}, K::Baldric},
                  {{"кольчужн"}, K::ChainBelt},
                  {{"латн", "бляха"}, K::PlatedBelt},
                  {{"ремен"}, K::LeatherBelt}},
                 k))
        return k;
    return it.n_level < 6 ? K::LeatherBelt : K::PlatedBelt;
}

// The order settles mixed names: "латные рукавицы" of level 1 are Gauntlets, because "латн" is
// tested before the level rule for "рукавиц". A name without any of these words gives plain
// gloves.
ItemKind hand_kind(const ItemInfo& it) {
    const std::string& n = it.name;
    if (any(n, {"браслет"})) return K::Bracelet;
    if (any(n, {"латн"})) return K::Gauntlets;
    // Heavy mittens are the gauntlets of the old words; working mittens are soft.
    if (any(n, {"рукавиц"})) return it.n_level < 6 ? K::Mittens : K::Gauntlets;
    if (any(n, {"краг"})) return K::CuffedGloves;
    return K::Gloves;
}

ItemKind other_kind(const ItemInfo& it) {
    ItemKind k = K::Trinket;
    if (gift_kind(it.name, k)) return k;
    // The test is needed because flower_kind never refuses a name: without it an unknown item
    // would become wildflowers instead of a trinket.
    if (any(it.name, {"цвет", "букет", "роз", "ромашк"})) return flower_kind(it.name);
    return K::Trinket;
}

// Wraps by_words for slots where one table and a fallback are enough, so that classify can return
// the result in a single expression.
ItemKind by_table(const std::string& n, std::initializer_list<WordRow> rows, ItemKind fallback) {
    ItemKind k = fallback;
    by_words(n, rows, k);
    return k;
}

}  // namespace

// The slot is read first and chooses which word table applies, so one stem can mean different
// things: "клык" is a Charm in slot 5, and "латн" gives PlatedBelt in slot 3, Gauntlets in slot 7
// and ArmouredBoots in slot 12. Slots 4, 6 and 16 have a fixed answer and ignore the name.
ItemKind classify(const ItemInfo& it) {
    const std::string& n = it.name;
    switch (it.slot) {
        case 0:
            return helmet_kind(it);
        case 1:
            return weapon_kind_of(it);
        case 2:
        case 13:
            return body_kind(it);
        case 3:
            return belt_kind(it);
        case 4:
            return K::Earrings;
        case 5:
            return by_table(n,
                            {{{"оберег", "клык"}, K::Charm},
                             {{"медальон"}, K::Medallion},
                             {{"ожерель", "бусы"}, K::Necklace},
                             {{"орден"}, K::Order}},
                            K::Amulet);
        case 6:
            return K::Bracers;
        case 7:
            return hand_kind(it);
        case 8:
        case 9:
        case 10:
            return by_table(n, {{{"перстень"}, K::SignetRing}, {{"печатк"}, K::SealRing}}, K::Ring);
        case 11:
            // The material is tested before the shape, so a "круглый деревянный щит" is a
            // WoodenShield. A shield without a known word is a heater.
            return by_table(n,
                            {{{"деревянн"}, K::WoodenShield},
                             {{"кругл", "умбон"}, K::RoundShield},
                             {{"баклер"}, K::Buckler},
                             {{"каплевидн"}, K::KiteShield},
                             {{"павез"}, K::Pavise},
                             {{"скутум"}, K::Scutum},
                             {{"эгид"}, K::Aegis}},
                            K::HeaterShield);
        case 12:
            return by_table(n,
                            {{{"лапти", "лапоть"}, K::Lapti},
                             {{"сандал"}, K::Sandals},
                             {{"башмак", "туфл"}, K::Shoes},
                             {{"ботфорт"}, K::Jackboots},
                             {{"латн", "поножам", "поножи"}, K::ArmouredBoots}},
                            K::Boots);
        case 14:
            return by_table(n, {{{"шоколад", "игрушечн"}, K::Sweet}}, K::Elixir);
        case 15:
            return by_table(n, {{{"зеркал"}, K::Mirror}, {{"записк", "книг"}, K::Book}}, K::Scroll);
        case 16:
            return K::Talisman;
        // Any slot number not listed above ends here, negative ones included, and is judged by its
        // gift and flower words alone.
        default:
            return other_kind(it);
    }
}

}  // namespace picgen
