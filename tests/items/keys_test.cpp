/*
 * Checks how text keys are turned into positions in the property, stat and osob tables, and how
 * values are read and changed through them. Values are 16-bit and wrap around. An unknown key
 * opens a message box, reads as 0 and changes nothing, which is why these functions take the
 * world. The final test covers meets_requirements, which works on the arrays alone and needs no
 * world.
 */
#include <gtest/gtest.h>

#include "item_fixtures.h"
#include "items/keys.h"
#include "test_world.h"

namespace rg {
namespace {

TEST(Keys, LookupIsExactAndFindsTheFirstEntry) {
    struct Case {
        std::string_view key;
        KeyTable table;
        int index;
    };
    // An index belongs to one table: zapas is 70 among the properties and 0 in osob_keys. A wrong
    // case, a trailing space, an empty key or a key from another table gives -1.
    const Case cases[] = {
        {"min_damage", property_keys, 0}, {"magic_hit_stil", property_keys, 74},
        {"zapas", property_keys, 70},     {"b_attacks", property_keys, 63},
        {"Strength", property_keys, -1},  {"strength ", property_keys, -1},
        {"", property_keys, -1},          {"strength", stat_keys, 0},
        {"sword", stat_keys, 18},         {"health", stat_keys, -1},
        {"zapas", osob_keys, 0},          {"strength", osob_keys, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(key_index(c.key, c.table), c.index) << c.key;
}

TEST(Keys, EveryStatIsAPropertyWithTheSameLabel) {
    for (size_t s = 0; s < kStatCount; ++s) {
        // stat_to_prop holds the position of each stat among the properties. It must be kept in
        // step when either table is reordered, or the keys here stop matching.
        const KeyEntry& p = property_keys[stat_to_prop[s]];
        EXPECT_EQ(p.key, stat_keys[s].key);
        EXPECT_EQ(p.label, stat_keys[s].label);
    }
}

TEST(Keys, ArithmeticWrapsInSixteenBits) {
    TestWorld t;
    struct Case {
        int16_t start;
        int32_t delta;
        int16_t result;
    };
    // 65536 is one full turn and changes nothing. 1 + 70000 is 70001, less 65536 gives 4465.
    const Case cases[] = {
        {32767, 1, -32768}, {-32768, -1, 32767}, {0, 65536, 0}, {10, -15, -5}, {1, 70000, 4465},
    };
    for (const auto& c : cases) {
        Props p{};
        p[prop::mf_crit] = c.start;
        add_prop(t.w(), p, "mf_crit", c.delta);
        EXPECT_EQ(p[prop::mf_crit], c.result) << c.start << " + " << c.delta;
        Stats s{};
        s[stat::axe] = c.start;
        add_stat(t.w(), s, "axe", c.delta);
        EXPECT_EQ(s[stat::axe], c.result);
    }
    Props p{};
    set_prop(t.w(), p, "cost", 70000);
    // Setting wraps just as adding does: 70000 - 65536 = 4464.
    EXPECT_EQ(get_prop(t.w(), p, "cost"), 4464);
    set_prop(t.w(), p, "cost", -2);
    EXPECT_EQ(get_prop(t.w(), p, "cost"), -2);  // sign-extended
    std::array<int16_t, 1> o{};
    add_osob(t.w(), o, "zapas", 2);
    EXPECT_EQ(get_osob(t.w(), o, "zapas"), 2);
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(Keys, AnUnknownKeyIsReportedOncePerCallAndChangesNothing) {
    TestWorld t;
    Props p{};
    // With 7 everywhere, a returned 0 cannot be a stored value, and a stray write would show in
    // the loop at the end.
    p.fill(7);
    Stats s{};
    std::array<int16_t, 1> o{};
    EXPECT_EQ(get_prop(t.w(), p, "Strength"), 0);
    set_prop(t.w(), p, "Strength", 1);
    add_prop(t.w(), p, "Strength", 1);
    EXPECT_EQ(get_stat(t.w(), s, "health"), 0);
    set_stat(t.w(), s, "health", 1);
    add_stat(t.w(), s, "health", 1);
    EXPECT_EQ(get_osob(t.w(), o, "x"), 0);
    add_osob(t.w(), o, "x", 1);
    // Eight calls give eight boxes in call order, so reads report an unknown key just as writes
    // do.
    const std::vector<std::string> expected = {
        "Ключ Strength не найден!", "Ключ Strength не найден!", "Ключ Strength не найден!",
        "Ключ health не найден!",   "Ключ health не найден!",   "Ключ health не найден!",
        "Ключ x не найден!",        "Ключ x не найден!"};
    EXPECT_EQ(box_texts(t.platform), expected);
    for (int16_t v : p) EXPECT_EQ(v, 7);
    for (int16_t v : s) EXPECT_EQ(v, 0);
    EXPECT_EQ(o[0], 0);
}

TEST(Keys, RequirementsCountTheItemsOwnBonus) {
    struct Case {
        const char* what;
        int16_t character_strength;
        int16_t item_strength;
        int16_t need_strength;
        int16_t character_sword;
        int16_t need_sword;
        bool met;
    };
    // A requirement of 0 is no requirement at all, so even -50 passes. Otherwise character and
    // item are added: 7 + 3 meets 10, 6 + 3 does not. The sum must be wider than 16 bits, or 32767
    // + 10 would turn negative and fail. Strength and sword are the first stat and the last, so a
    // loop that ends too early is noticed.
    const Case cases[] = {
        {"no requirements", -50, 0, 0, -3, 0, true},
        {"ring of 3 needing 10 on 7", 7, 3, 10, 0, 0, true},
        {"ring of 3 needing 10 on 6", 6, 3, 10, 0, 0, false},
        {"exactly met", 10, 0, 10, 0, 0, true},
        {"last stat fails", 30, 0, 10, 4, 5, false},
        {"last stat met", 30, 0, 10, 5, 5, true},
        {"large totals do not wrap", 32767, 10, 32767, 0, 0, true},
    };
    for (const auto& c : cases) {
        // All values start at zero, so the stats a case does not name ask for nothing.
        Props character{}, item_props{};
        Stats reqs{};
        character[prop::strength] = c.character_strength;
        character[prop::sword] = c.character_sword;
        item_props[prop::strength] = c.item_strength;
        reqs[stat::strength] = c.need_strength;
        reqs[stat::sword] = c.need_sword;
        EXPECT_EQ(meets_requirements(character, item_props, reqs), c.met) << c.what;
    }
}

}  // namespace
}  // namespace rg
