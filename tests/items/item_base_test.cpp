/*
 * Feeds small item base texts to load_item_base and checks three things: the entries in the
 * world's catalogue, the ItemBaseResult that comes back and the message boxes the test platform
 * recorded. Each case builds a fresh TestWorld, because the catalogue, its count and the boxes
 * belong to the world and would carry over from one load to the next. Entry 0 takes whatever
 * stands before the first name line, so the first named item is catalogue[1]. Failures end in
 * three ways: an unknown key stops the reading, a bad number is a load error, and a file that is
 * not there is unreadable and brings no box.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/cp1251.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "item_fixtures.h"
#include "items/item_base.h"
#include "test_world.h"

namespace rg {
namespace {

// Writes the lines as the game ships them (Windows-1251, CR LF) and reads them.
ItemBaseResult load_lines(TestWorld& t, const std::vector<std::string>& lines) {
    // The last line gets a line end as well, and an empty string in the list becomes an empty
    // line, which the unknown-key test relies on.
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    t.write_cp1251("itemsBase.txt", text);
    return load_item_base(t.w(), utf8_of(t.dir / "itemsBase.txt"));
}

// The cost line goes to entry 0, and the name line then moves on to entry 1. The count stays at 1,
// so entry 0 is not counted as an item.
TEST(ItemBase, LinesBeforeTheFirstNameFillTheEmptyEntry) {
    TestWorld t;
    EXPECT_EQ(load_lines(t, {"cost=5", "name=Меч", "shortname=sword1"}), ItemBaseResult::ok);
    EXPECT_EQ(t.w().catalogue[0].cost, 5);
    EXPECT_EQ(t.w().catalogue[0].name, "");
    EXPECT_EQ(t.w().catalogue_count, 1);
    EXPECT_EQ(t.w().catalogue[1].name, "Меч");
    EXPECT_EQ(t.w().catalogue[1].shortname, "sword1");
}

// Only the first equals sign splits key from value: "bazar==x" leaves "=x", and "name=a=b=c"
// leaves "a=b=c".
TEST(ItemBase, ValuesKeepEverythingAfterTheFirstEqualsSign) {
    TestWorld t;
    ASSERT_EQ(load_lines(t, {"name=a=b=c", "bazar==x", "cost=3", "cost=8", "shortname=s=1"}),
              ItemBaseResult::ok);
    const item& it = t.w().catalogue[1];
    EXPECT_EQ(it.name, "a=b=c");
    EXPECT_EQ(it.bazar, "=x");
    EXPECT_EQ(it.shortname, "s=1");
    EXPECT_EQ(it.cost, 8);  // the later cost line wins
    // The cost is kept twice, as a field and as a property, and both follow the last cost line.
    EXPECT_EQ(it.props[prop::cost], 8);
}

// From a cost of 3, foreign1 doubles to 6, elita multiplies by five to 15, and both together give
// 3 * 2 * 5 = 30. The flags count by the presence of their key, whatever the value is, even an
// empty one. The price property keeps the 3 that was read.
TEST(ItemBase, PriceFactorsChangeOnlyTheEffectivePrice) {
    struct Case {
        std::vector<std::string> flags;
        double cost;
    };
    const Case cases[] = {
        {{}, 3}, {{"foreign1=1"}, 6}, {{"elita="}, 15}, {{"foreign1=", "elita=x"}, 30}};
    for (const auto& c : cases) {
        TestWorld t;
        std::vector<std::string> lines = {"name=x", "cost=3"};
        lines.insert(lines.end(), c.flags.begin(), c.flags.end());
        ASSERT_EQ(load_lines(t, lines), ItemBaseResult::ok);
        EXPECT_EQ(t.w().catalogue[1].cost, c.cost);
        EXPECT_EQ(t.w().catalogue[1].props[prop::cost], 3);
    }
}

// An itype line sets the slot and mostly the weapon kind, and adds to the attack and block counts
// instead of replacing them. In the pair 2 then 6, the first line gives kind 2 and one attack, and
// the second only moves the slot to 12.
TEST(ItemBase, ItypeSetsSlotKindAndZones) {
    struct Case {
        std::vector<std::string> itypes;
        int32_t slot;
        int32_t kind;
        int16_t attacks;
        int16_t blocks;
    };
    const Case cases[] = {
        {{"itype=50"}, 11, 1, 0, 2},
        {{"itype=14"}, 11, 0, 0, 2},
        {{"itype=4"}, 1, 4, 1, 0},
        {{"itype=-3"}, 1, -3, 1, 0},  // negative values fall into the first row
        {{"itype=9"}, 2, 2, 0, 0},
        {{"itype=10"}, 2, 3, 0, 0},
        {{"itype=11"}, 0, 0, 0, 0},
        {{"itype=21"}, 1, 9, 1, 0},
        {{"itype=30"}, 1, 10, 1, 0},
        {{"itype=42"}, 1, 15, 1, 0},
        {{"itype=57"}, 1, 17, 1, 0},
        {{"itype=58"}, 0, 2, 0, 0},
        {{"itype=60"}, 16, 0, 0, 0},
        {{"itype=61"}, 17, 0, 0, 0},
        {{"itype=25"}, 0, 0, 0, 0},  // not in the table: nothing is set
        {{"itype=62"}, 0, 0, 0, 0},
        {{"itype=2", "itype=6"}, 12, 2, 1, 0},    // "kept" keeps the kind set before
        {{"itype=3", "itype=5"}, 1, 5, 2, 0},     // two weapon lines add attacks twice
        {{"itype=50", "itype=14"}, 11, 1, 0, 4},  // and blocks twice
    };
    for (const auto& c : cases) {
        TestWorld t;
        std::vector<std::string> lines = {"name=x"};
        lines.insert(lines.end(), c.itypes.begin(), c.itypes.end());
        ASSERT_EQ(load_lines(t, lines), ItemBaseResult::ok) << c.itypes[0];
        const item& it = t.w().catalogue[1];
        EXPECT_EQ(it.slot, c.slot) << c.itypes[0];
        EXPECT_EQ(it.weapon_kind, c.kind) << c.itypes[0];
        EXPECT_EQ(it.props[prop::b_attacks], c.attacks) << c.itypes[0];
        EXPECT_EQ(it.props[prop::b_blocks], c.blocks) << c.itypes[0];
    }
}

// A leading n_ leads to the requirements, except n_level, which has a field of its own. A leading
// b_ is cut off before the property is looked up, so b_min_damage and a bare max_damage both reach
// the properties.
TEST(ItemBase, PrefixesNameRequirementsAndProperties) {
    TestWorld t;
    ASSERT_EQ(load_lines(t, {"name=x",
                             "n_strength=12",
                             "n_endurance=4",
                             "n_level=3",
                             "b_min_damage=5",
                             "max_damage=9",
                             "mf_crit=-20",
                             "n_mana=2",
                             "durability=70000",
                             "b_blocks=7",
                             "b_health_regen=5",
                             "n_alignment=2",
                             "new=1",
                             "description=a",
                             "part_of=b",
                             "b_mana_expense=1",
                             "b_mana_regen=1",
                             "b_b_attacks=2",
                             "pod=",
                             "art=",
                             "pos=",
                             "second_weapon=",
                             "two_handled=",
                             "complectjer=",
                             "complectogon=1",
                             "complectjar="}),
              ItemBaseResult::ok);
    // No box means that each key above was accepted, also those such as description and part_of
    // whose values are not looked at below.
    EXPECT_TRUE(t.platform.boxes.empty());
    const item& it = t.w().catalogue[1];
    EXPECT_EQ(it.reqs[stat::strength], 12);
    EXPECT_EQ(it.reqs[stat::vinos], 4);
    EXPECT_EQ(it.reqs[stat::mana], 2);
    EXPECT_EQ(it.n_level, 3);
    EXPECT_EQ(it.props[prop::min_damage], 5);
    EXPECT_EQ(it.props[prop::max_damage], 9);
    EXPECT_EQ(it.props[prop::mf_crit], -20);
    // The value is narrowed to 16 bits without an error: 70000 becomes 4464.
    EXPECT_EQ(it.durability, 70000 - 65536);
    EXPECT_EQ(it.props[prop::b_blocks], 0);  // ignored key
    EXPECT_EQ(it.props[prop::b_health_regen], 0);
    // Only one b_ is cut off, so b_b_attacks reaches the property b_attacks. The plain b_attacks
    // would look for "attacks", which the next test shows to be unknown.
    EXPECT_EQ(it.props[prop::b_attacks], 2);
    EXPECT_TRUE(it.pod && it.art && it.pos && it.second_weapon && it.two_handled);
    EXPECT_FALSE(it.elita || it.foreign1);
    // The three complect keys mark three of the seventeen sets. Comparing the whole array also
    // proves that the other fourteen stay false.
    std::array<bool, 17> sets{};
    sets[0] = sets[6] = sets[16] = true;
    EXPECT_EQ(it.sets, sets);
}

// The message names the key as it was looked up, after its prefix was cut: n_foo is reported as
// foo. A line without an equals sign has an empty key. Nothing behind the bad line is read, so
// name=b never becomes an entry. The elita line was read before the stop, yet the cost stays 4
// instead of 20, which shows that the factor is not applied at the moment its line is read.
TEST(ItemBase, AnUnknownKeyStopsReadingAndSkipsThePriceFactors) {
    struct Case {
        std::string line;
        std::string message;
    };
    const Case cases[] = {
        {"n_foo=1", "Ключ 'foo' не найден!"},     {"b_attacks=1", "Ключ 'attacks' не найден!"},
        {"Name=x", "Ключ 'Name' не найден!"},     {"", "Ключ '' не найден!"},  // an empty line
        {"no equals sign", "Ключ '' не найден!"}, {"n_=1", "Ключ '' не найден!"},
    };
    for (const auto& c : cases) {
        TestWorld t;
        EXPECT_EQ(load_lines(t, {"name=a", "cost=4", "elita=", c.line, "name=b", "cost=1"}),
                  ItemBaseResult::stopped)
            << c.line;
        EXPECT_EQ(box_texts(t.platform), std::vector<std::string>{c.message}) << c.line;
        EXPECT_EQ(t.w().catalogue_count, 1);
        EXPECT_EQ(t.w().catalogue[1].cost, 4);  // elita's factor not applied
        EXPECT_EQ(t.w().catalogue[2].name, "");
    }
}

// A number must be the entire value: blanks, a plus sign, a fraction, a hexadecimal form, a
// doubled minus and an empty value all fail. So does 99999999999, which does not fit into 32 bits.
TEST(ItemBase, ABadNumberIsALoadErrorThatKeepsTheEntriesRead) {
    const char* bad[] = {"cost=abc",          "cost=",           "cost= 5",
                         "cost=5 ",           "cost=+5",         "n_level=1.5",
                         "itype=99999999999", "min_damage=0x10", "n_strength=--1"};
    for (const char* line : bad) {
        TestWorld t;
        EXPECT_EQ(load_lines(t, {"name=a", "cost=4", "name=b", line, "name=c"}),
                  ItemBaseResult::load_error)
            << line;
        ASSERT_EQ(t.platform.boxes.size(), 1u) << line;
        EXPECT_NE(t.platform.boxes[0].text.find("не целое число"), std::string::npos);
        // The entry b was already counted when its bad line came, and c is never reached.
        EXPECT_EQ(t.w().catalogue_count, 2) << line;
        EXPECT_EQ(t.w().catalogue[1].cost, 4);
    }
}

// Counting starts at entry 1, so the item n2999 sits at index 3000 and the catalogue needs 3001
// places. One item more is a load error with one box, and the 3000 entries before it stay.
TEST(ItemBase, AtMostThreeThousandItems) {
    for (int items : {3000, 3001}) {
        TestWorld t;
        std::string text;
        for (int i = 0; i < items; ++i) text += "name=n" + std::to_string(i) + "\r\ncost=1\r\n";
        t.write_cp1251("itemsBase.txt", text);
        ItemBaseResult r = load_item_base(t.w(), utf8_of(t.dir / "itemsBase.txt"));
        EXPECT_EQ(r, items == 3000 ? ItemBaseResult::ok : ItemBaseResult::load_error);
        EXPECT_EQ(t.w().catalogue_count, 3000);
        EXPECT_EQ(t.w().catalogue[3000].name, "n2999");
        EXPECT_EQ(t.platform.boxes.size(), items == 3000 ? 0u : 1u);
    }
}

// Two names give three captions. The cost and shortname lines add none, not even the cost line
// before the first name.
TEST(ItemBase, TheCaptionCountsTheItemsRead) {
    TestWorld t;
    ASSERT_EQ(load_lines(t, {"cost=1", "name=a", "cost=2", "shortname=a", "name=b", "cost=3"}),
              ItemBaseResult::ok);
    EXPECT_EQ(t.platform.captions, (std::vector<std::string>{"0", "1", "2"}));
}

TEST(ItemBase, ReadsWindows1251AndLineFeedsAlone) {
    TestWorld t;
    // Writes the bytes directly, because load_lines would end each line with CR LF, the last one
    // too.
    write_file_bytes(utf8_of(t.dir / "itemsBase.txt"),
                     utf8_to_cp1251("name=Кольцо Жизни\nbazar=Старое\ncost=7"));
    ASSERT_EQ(load_item_base(t.w(), utf8_of(t.dir / "itemsBase.txt")), ItemBaseResult::ok);
    EXPECT_EQ(t.w().catalogue[1].name, "Кольцо Жизни");
    EXPECT_EQ(t.w().catalogue[1].bazar, "Старое");
    EXPECT_EQ(t.w().catalogue[1].cost, 7);  // the last line needs no line end
}

// Nothing is shown to the player here, so the caller learns of the missing file from the result
// alone.
TEST(ItemBase, AMissingFileIsUnreadableAndSilent) {
    TestWorld t;
    EXPECT_EQ(load_item_base(t.w(), utf8_of(t.dir / "nothing.txt")), ItemBaseResult::unreadable);
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_EQ(t.w().catalogue_count, 0);
}

TEST(ItemBase, RandomBytesNeverCrash) {
    // The fixed seed makes each run produce the same files, so a failure can be repeated.
    std::mt19937 gen(7);
    for (int round = 0; round < 200; ++round) {
        TestWorld t;
        std::string bytes;
        const int n = static_cast<int>(gen() % 4000);
        // Mostly plausible lines with random damage, so the reader gets past the first line.
        for (int i = 0; i < n; ++i) {
            // Of a hundred pieces about ten are name keys, four are itype keys, three are line
            // ends and the rest are single random bytes.
            unsigned r = gen() % 100;
            if (r < 10)
                bytes += "name=";
            else if (r < 14)
                bytes += "itype=";
            else if (r < 17)
                bytes += "\r\n";
            else
                bytes += static_cast<char>(gen() % 256);
        }
        write_file_bytes(utf8_of(t.dir / "itemsBase.txt"), bytes);
        ItemBaseResult r = load_item_base(t.w(), utf8_of(t.dir / "itemsBase.txt"));
        // The file exists in each round, so whatever its bytes are, the result must be one of the
        // other three.
        EXPECT_NE(r, ItemBaseResult::unreadable);
        EXPECT_GE(t.w().catalogue_count, 0);
        EXPECT_LE(t.w().catalogue_count, 3000);
        // Reading ends at the first error, so a load can bring one box at most.
        EXPECT_LE(t.platform.boxes.size(), 1u);
    }
}

TEST(ItemBase, TheFileLiesBesideTheGame) {
    EXPECT_EQ(item_base_path("C:/Games/X"), "C:/Games/X/itemsBase.txt");
}

}  // namespace
}  // namespace rg
