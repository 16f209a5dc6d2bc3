/*
 * Runs start_up on a TestWorld folder, once with the shipped game copied into it and once without
 * an item base. The first run must show no box and yield the default character with one gift
 * copied from the catalogue; the second must report the missing file in one box and leave
 * catalogue and user empty.
 */
#include <gtest/gtest.h>

#include "app/startup.h"
#include "character/derived.h"
#include "items/keys.h"
#include "test_world.h"

namespace rg {
namespace {

TEST(StartUp, TheShippedGameStartsWithTheDefaultCharacter) {
    TestWorld t;
    t.copy_shipped_game();
    // Without this check a failed copy would look like the empty start of the next test.
    ASSERT_TRUE(std::filesystem::exists(t.dir / "itemsBase.txt"));
    start_up(t.w(), t.dir.string(), 0);
    for (const auto& b : t.platform.boxes) ADD_FAILURE() << "box at start-up: " << b.text;
    const World& w = t.w();
    EXPECT_GT(w.catalogue_count, 255);

    const player& u = w.user();
    EXPECT_EQ(u.name, "Игрок");
    EXPECT_EQ(u.level, 0);
    EXPECT_EQ(u.exp, 0u);
    EXPECT_EQ(u.up, 0);
    EXPECT_EQ(u.free_stats, 3);
    EXPECT_EQ(u.free_skills, 1);
    EXPECT_EQ(u.free_osob, 0);
    EXPECT_EQ(u.credits, 0);
    const Stats stats = {3, 3, 3, 3};
    EXPECT_EQ(u.stats, stats);
    EXPECT_EQ(u.props[prop::health], 18);
    EXPECT_EQ(u.hp, 18);
    for (uint16_t e : u.equip) EXPECT_EQ(e, 0);
    for (uint16_t m : u.magic_slots) EXPECT_EQ(m, 0);
    // Index 0 of the inventory is an empty placeholder, so a count of 2 means one real item. The
    // asserts stop the test before invent[1] is read from a shorter list.
    ASSERT_EQ(u.inv_count, 2);
    ASSERT_EQ(u.invent.size(), 2u);
    EXPECT_EQ(u.invent[0].slot, kSlotNone);
    EXPECT_EQ(u.invent[0].shortname, "");
    const item& given = u.invent[1];
    const item& entry = w.catalogue[255];
    EXPECT_FALSE(entry.shortname.empty());
    EXPECT_EQ(given.shortname, entry.shortname);
    EXPECT_EQ(given.name, entry.name);
    EXPECT_EQ(given.cost, entry.cost);
    EXPECT_EQ(given.props, entry.props);
    EXPECT_EQ(given.reqs, entry.reqs);
    EXPECT_EQ(given.effects.size(), entry.effects.size());
    EXPECT_EQ(given.magic.spell, entry.magic.spell);
    EXPECT_EQ(w.sell_table.size(), 1u);
    EXPECT_EQ(w.next_slot, 2);

    // The first command's recompute keeps the gift: it must not be worn out on arrival.
    recompute(t.w(), t.user());
    EXPECT_EQ(t.user().inv_count, 2);
}

TEST(StartUp, WithoutAnItemBaseTheGameOpensEmpty) {
    TestWorld t;
    start_up(t.w(), t.dir.string(), 0);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_NE(t.platform.boxes[0].text.find("itemsBase.txt"), std::string::npos);
    EXPECT_EQ(t.w().catalogue_count, 0);
    EXPECT_EQ(t.w().user().name, "");
    EXPECT_EQ(t.w().exp_table[0].threshold, 0u);
}

}  // namespace
}  // namespace rg
