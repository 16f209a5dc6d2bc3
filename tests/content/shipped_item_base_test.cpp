// The shipped item base, read as raw bytes with a parser of its own (not the game's reader):
// its encoding and line ends, and that it holds every item the game and the outfit kits look up
// by name, the starting character's item, stock for every shop section and complete sets.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1251.h"
#include "system/files.h"
#include "combat/kit_rows.h"

namespace {

// One catalogue entry as the file spells it. When a key occurs twice in an entry, the later value
// replaces the earlier one.
struct Entry {
    std::map<std::string, std::string> keys;  // values in Windows-1251, as in the file

    // A missing key and a key with an empty value both read as an empty string; code that must
    // tell them apart looks into the map itself. Using find keeps the lookup from inserting the
    // key.
    std::string get(const std::string& key) const {
        auto it = keys.find(key);
        return it == keys.end() ? std::string() : it->second;
    }
    // A missing or empty value counts as 0, so an entry without an itype is taken as itype 0. Text
    // that doesn't begin with a number makes std::stoi throw, which GoogleTest reports as a
    // failure of the running test; digits followed by other text are read up to that text.
    int number(const std::string& key) const {
        std::string v = get(key);
        return v.empty() ? 0 : std::stoi(v);
    }
};

// A fatal assertion can't be used in a function that returns a value, so after a failed read the
// test goes on. Callers therefore need a check of their own that fails on an empty base, such as a
// minimum size or an exact count.
std::string read_base() {
    std::string bytes;
    EXPECT_TRUE(rg::read_file_bytes(std::string(RISTGRAD_GAME_STAGE) + "/itemsBase.txt", bytes))
        << "the build writes the item base into the game folder";
    return bytes;
}

// Only the pair CR LF ends a line; a lone CR or LF stays inside it. "a\r\nb\r\n" gives "a" and "b"
// with no empty line after the last pair, while an empty line in the middle is kept, so that the
// tests can find it.
std::vector<std::string> split_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find("\r\n", pos);
        // A last line without its line end is still returned. The position then lands two past the
        // size, which ends the loop.
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// Entry i of the result is catalogue entry i + 1: a `name` line opens the next entry.
std::vector<Entry> parse(const std::string& bytes) {
    // Bad lines are reported and skipped rather than ending the parse, so one run lists them
    // together and the tests still see the entries that could be read.
    std::vector<Entry> entries;
    for (const std::string& line : split_lines(bytes)) {
        // The first '=' separates key and value, so a description may contain further ones.
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            ADD_FAILURE() << "line without '=': " << rg::cp1251_to_utf8(line);
            continue;
        }
        std::string key = line.substr(0, eq);
        // The new entry must be opened before the value is stored, or a name would overwrite that
        // of the entry before it.
        if (key == "name") entries.emplace_back();
        // Without this check a key ahead of the first name would call back() on an empty vector,
        // which is undefined behaviour.
        if (entries.empty()) {
            ADD_FAILURE() << "line before the first name: " << key;
            continue;
        }
        entries.back().keys[key] = line.substr(eq + 1);
    }
    return entries;
}

// Tells whether the text reads as UTF-8 and holds at least one character of two or three bytes;
// plain ASCII gives false, as it is the same in both encodings. Russian words in Windows-1251 fail
// quickly: "Меч" is CC E5 F7, where CC announces one continuation byte, but E5 isn't in 80 to BF.
// In UTF-8 its first letter is D0 9C, which passes.
bool valid_utf8_with_multibyte(std::string_view s) {
    bool multibyte = false;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length. Length 0 marks a byte that can't start a
        // sequence of up to three bytes: a stray continuation byte or a lead from F0 upwards.
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 0;
        // The length is compared with what is left before the continuation bytes are read, so a
        // sequence cut off at the end of the line isn't read past its end.
        if (len == 0 || i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        multibyte |= len > 1;
        i += len;
    }
    return multibyte;
}

// Items the game's built-in tables adjust by name: weapon and ring magic, elixir effects,
// spell items, and the pictures the staffs' spell titles show.
constexpr std::array<std::string_view, 100> kBuiltInNames = {"aring5",
                                                             "ring91",
                                                             "capring91",
                                                             "ring73",
                                                             "capring73",
                                                             "ring66",
                                                             "capring66",
                                                             "knife57",
                                                             "naruchi66",
                                                             "naruchi66cap",
                                                             "naruchi71",
                                                             "naruchi71cap",
                                                             "naruchi72",
                                                             "naruchi72cap",
                                                             "knife68",
                                                             "knife68cap",
                                                             "knife70",
                                                             "axe70",
                                                             "axe79",
                                                             "hammer68",
                                                             "sword82",
                                                             "sword94",
                                                             "sword69",
                                                             "knife11",
                                                             "axe75",
                                                             "hammer62",
                                                             "pot_base_50_str",
                                                             "pot_base_50_strcap",
                                                             "pot_base_50_dex",
                                                             "pot_base_50_dexcap",
                                                             "pot_base_0_ny_ele",
                                                             "pot_base_0_ny_ele3",
                                                             "pot_base_50_inst",
                                                             "pot_base_50_instcap",
                                                             "pot_base_50_fireproof",
                                                             "pot_base_50_airproof",
                                                             "pot_base_50_waterproof",
                                                             "pot_base_50_rezproof",
                                                             "pot_base_50_rezproofcap",
                                                             "pot_base_50_kolproof",
                                                             "pot_base_50_kolproofcap",
                                                             "pot_base_50_drobproof",
                                                             "pot_base_50_drobproofcap",
                                                             "pot_base_50_rubproof",
                                                             "pot_base_50_rubproofcap",
                                                             "pot_base_100_dexcap",
                                                             "pot_base_100_allmag1cap",
                                                             "pot_base_100_master",
                                                             "pot_cureHP100_20",
                                                             "pot_cureHP100_20cap",
                                                             "pot_cureHP600_50",
                                                             "cureHP100",
                                                             "cureHP60",
                                                             "cureHP60cap",
                                                             "cureHP45",
                                                             "cureHP45cap",
                                                             "cureHP30",
                                                             "cureHP30cap",
                                                             "cureHP100cap",
                                                             "cureHP120cap",
                                                             "fireball30",
                                                             "fireball35",
                                                             "fireball48",
                                                             "fireball65",
                                                             "showstorm15",
                                                             "showstorm20",
                                                             "showstorm35",
                                                             "showstorm40",
                                                             "stonerain10",
                                                             "lighting_bolt40",
                                                             "lighting_bolt50",
                                                             "lighting_bolt55",
                                                             "lighting_bolt70",
                                                             "mirror",
                                                             "mirrorcap",
                                                             "note",
                                                             "staff201",
                                                             "staff202",
                                                             "staff203",
                                                             "staff50",
                                                             "staff51",
                                                             "sv37",
                                                             "sv36",
                                                             "cureHP600",
                                                             "roba1",
                                                             "amulet70",
                                                             "mace58",
                                                             "braslet13",
                                                             "boots9",
                                                             "shield6",
                                                             "helmet53",
                                                             "armor77",
                                                             "helmet83",
                                                             "staff52",
                                                             "roba51",
                                                             "belt39",
                                                             "braslet27",
                                                             "naruchi84",
                                                             "aring12",
                                                             "boots25"};

// Shop sections by itype: CapitalCity sections 1 to 19, then the five flower-shop sections.
constexpr std::array<int, 24> kShopItypes = {30, 31, 32, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                             49, 50, 51, 52, 53, 54, 55, 20, 21, 56, 57, 58};

// A set is known by the key its items carry, and its size is the number of entries that have this
// key.
struct SetSize {
    std::string_view key;
    int size;
};
constexpr std::array<SetSize, 17> kSets = {{{"complectjer", 5},
                                            {"complectzak", 12},
                                            {"complectkrov", 13},
                                            {"complectpauk", 13},
                                            {"complectbl", 6},
                                            {"complectles", 13},
                                            {"complectogon", 12},
                                            {"complectos", 10},
                                            {"complectlas", 5},
                                            {"complectfear", 13},
                                            {"complectzab", 13},
                                            {"complectgold", 13},
                                            {"complectsum", 5},
                                            {"complectuv", 5},
                                            {"complectdark", 13},
                                            {"complectus", 13},
                                            {"complectjar", 11}}};

// itypes of things a character wears (weapons, armour, jewellery).
bool wearable_itype(int t) {
    // Itypes 54 and 55 have shop sections but are not worn, and the numbers from 22 to 29 and 33
    // to 39 are left out as well. Since a missing itype reads as 0, such an entry counts as
    // wearable.
    return (t >= 0 && t <= 21) || (t >= 30 && t <= 32) || (t >= 40 && t <= 53) || t == 56 ||
           t == 57 || t == 58;
}

TEST(ItemBase, IsWindows1251TextWithCrLfLineEnds) {
    std::string bytes = read_base();
    ASSERT_FALSE(bytes.empty());
    // The next check takes the last two bytes, and substr would throw if its start position
    // wrapped around on a shorter file.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line ends with CR LF too";
    // Both directions are needed: a CR before each LF and an LF after each CR. Together they
    // ensure that splitting on the pair misses no line end. The fatal assertions stop at the first
    // bad byte, so a file saved with bare LF doesn't print a message for each of its lines.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    int cyrillic_lines = 0;
    for (const std::string& line : split_lines(bytes)) {
        ASSERT_FALSE(line.empty()) << "an empty line stops the game's reader";
        // This is asked line by line because a single UTF-8 line would go unnoticed in a check of
        // the whole file, where the Windows-1251 lines around it already make the text invalid
        // UTF-8.
        EXPECT_FALSE(valid_utf8_with_multibyte(line)) << "UTF-8 text in the item base: " << line;
        bool high = false;
        // In Windows-1251 the bytes from C0 to FF are the Russian letters except Ё and ё. The flag
        // adds at most 1 per line, so the total counts lines and not letters.
        for (unsigned char c : line) high |= c >= 0xC0;
        cyrillic_lines += high;
    }
    EXPECT_GT(cyrillic_lines, 500) << "names and descriptions are Russian";
}

TEST(ItemBase, HoldsEveryItemTheGameLooksUpAndStockForEveryShop) {
    // The name index below keeps pointers into this vector, so it must not grow or be reordered
    // afterwards.
    std::vector<Entry> entries = parse(read_base());
    ASSERT_GE(entries.size(), 500u);
    ASSERT_LE(entries.size(), 3000u);

    std::map<std::string, const Entry*> by_name;
    std::map<int, int> per_itype;
    std::map<std::string, int> per_set;
    for (const Entry& e : entries) {
        std::string sn = e.get("shortname");
        EXPECT_FALSE(sn.empty()) << rg::cp1251_to_utf8(e.get("name"));
        // A repeated shortname fails here, and emplace leaves the first entry in the index, so the
        // later lookups by name refer to that one.
        EXPECT_TRUE(by_name.emplace(sn, &e).second) << "shortname used twice: " << sn;
        EXPECT_GT(e.number("durability"), 0) << sn << " would vanish as soon as it is owned";
        // The key itself must be absent; an empty value would fail too.
        EXPECT_EQ(e.keys.count("b_attacks"), 0u) << sn;
        ++per_itype[e.number("itype")];
        // An entry counts once for each key that begins with "complect", whatever the value, so an
        // item with two such keys adds to both sets.
        for (const auto& [key, value] : e.keys)
            if (key.rfind("complect", 0) == 0) ++per_set[key];
    }

    for (std::string_view sn : kBuiltInNames)
        EXPECT_TRUE(by_name.count(std::string(sn))) << "missing built-in item " << sn;

    // Kits are numbered from 1 in the messages, one more than their index in the table.
    for (size_t k = 0; k < rg::kit_rows.size(); ++k) {
        const rg::KitRow& kit = rg::kit_rows[k];
        for (std::string_view sn : kit.items) {
            // A kit may leave places empty; these name no item and are passed over.
            if (sn.empty()) continue;
            auto it = by_name.find(std::string(sn));
            if (it == by_name.end()) {
                ADD_FAILURE() << "kit " << k + 1 << " names a missing item " << sn;
                // A missing item has no entry to read a level from, so the level check has to be
                // skipped for it.
                continue;
            }
            // A fighter must be able to wear the kit at the kit's own level: an item with n_level
            // 5 fits a kit of level 5 or higher and fails in one of level 4. An item without the
            // key counts as level 0.
            EXPECT_LE(it->second->number("n_level"), kit.level)
                << "kit " << k + 1 << " of level " << kit.level << " holds " << sn;
        }
    }

    // The starting character receives catalogue entry 255 at level 0.
    ASSERT_GE(entries.size(), 255u);
    // Catalogue numbers start at 1 and the vector at 0, so entry 255 is at index 254. Adding or
    // removing an entry ahead of it moves another item into this place.
    const Entry& first = entries[254];
    EXPECT_TRUE(wearable_itype(first.number("itype"))) << first.get("shortname");
    // Each requirement that is present must be written as exactly "0", so an empty value fails as
    // well; a requirement that is left out passes.
    for (const auto& [key, value] : first.keys) {
        if (key.rfind("n_", 0) == 0) {
            EXPECT_EQ(value, "0") << first.get("shortname") << " asks for " << key;
        }
    }

    // Reading the map with an itype that never occurred adds it with the count 0, so an empty
    // section fails like one with too few items.
    for (int itype : kShopItypes)
        EXPECT_GE(per_itype[itype], 3) << "shop section of itype " << itype << " is nearly empty";

    // The size must match exactly, so an item too many in a set fails just like a missing one.
    // Sets that the table doesn't list are not looked at.
    for (const SetSize& set : kSets) EXPECT_EQ(per_set[std::string(set.key)], set.size) << set.key;
}

}  // namespace

namespace {

// CapitalCity's weapons (itype 30 to 32 and 40 to 42) fight as clubs, so each is named as a
// club-like weapon and none as a blade.
TEST(ItemBase, CapitalCityWeaponsAreNamedAsTheClubsTheyFightAs) {
    // These are beginnings of words without their endings, so "Дубин" finds both "Дубина" and
    // "Дубинка". The comparison respects case, which is why they start with a capital like the
    // names.
    constexpr std::array<std::string_view, 14> kClubLike = {
        "Дубин",  "Свинчатк", "Кистен",      "Цеп",      "Булав", "Чекан",        "Молот",
        "Кувалд", "Скипетр",  "Моргенштерн", "Шестопёр", "Палиц", "Боевой Посох", "Боевая Трость"};
    // These are searched in the name only; the description gets its own lower-case list further
    // down.
    constexpr std::array<std::string_view, 14> kBlades = {
        "Кинжал", "Кортик", "Мизерикорд", "Дага",  "Топор",  "Секир",   "Лабрис",
        "Меч",    "Шпаг",   "Рапир",      "Палаш", "Клинок", "Клеймор", "Алебард"};
    int weapons = 0;
    // The vector made here lives as long as the loop, and its entries own their strings, so the
    // file's bytes may be gone by then.
    for (const Entry& e : parse(read_base())) {
        const int itype = e.number("itype");
        if (!((itype >= 30 && itype <= 32) || (itype >= 40 && itype <= 42))) continue;
        ++weapons;
        // The words above are UTF-8 in the source while the file's values are Windows-1251, so the
        // values are converted before the search; otherwise no Russian word would match and the
        // blade checks would pass for nothing.
        const std::string name = rg::cp1251_to_utf8(e.get("name"));
        // The space keeps the two texts apart and also lets a search for a word with a trailing
        // space match at the end of the name.
        const std::string text = name + " " + rg::cp1251_to_utf8(e.get("bazar"));
        bool club = false;
        // One matching word is enough, whereas each blade word must be absent.
        for (auto word : kClubLike) club = club || name.find(word) != std::string::npos;
        EXPECT_TRUE(club) << name;
        for (auto word : kBlades) EXPECT_EQ(name.find(word), std::string::npos) << name;
        // The space after "меч" keeps longer words such as "мечта" from counting as a sword.
        for (std::string_view blade : {"клинок", "кинжал", "лезви", "топор", "меч "})
            EXPECT_EQ(text.find(blade), std::string::npos) << name << ": " << blade;
    }
    // The exact count shows that the loop really met the weapons: with an unreadable base or
    // changed itypes the checks above would run on nothing and pass. Adding or removing a weapon
    // of these itypes means changing this number.
    EXPECT_EQ(weapons, 39);
}

}  // namespace
