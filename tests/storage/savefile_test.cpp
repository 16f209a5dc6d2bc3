/*
 * Checks the save format and the calls that write, read and load it. The fixture builds a
 * character with two items and one effect; a test then either saves, puts another character in
 * play and loads, or edits single fields of the save text and plants the result as a file. The
 * text is a row of fields, each ended by a bar: a header, one group per item, the effects, hp, the
 * stats and an extension group. It is encoded in cp1251 and scrambled by byte position. Field
 * numbers in the tests hold only for this character, since each item or effect shifts what
 * follows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/startup.h"
#include "base/cp1251.h"
#include "character/names.h"
#include "item_fixtures.h"
#include "items/keys.h"
#include "largest_save.h"
#include "storage/password.h"
#include "storage/savefile.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "test_world.h"

namespace rg {
namespace {

// A catalogue of three items and a character owning the first two, with one effect and
// 12.5 кр.; every stored field holds a value different from its default.
struct SaveFixture : ::testing::Test {
    TestWorld t;

    // The catalogue comes first because the owned items are copied from it; entries are counted
    // from 1. The owned sword then gets values of its own (damage 3 to 7 against 2 to 5 in the
    // catalogue), so a load shows which source each field came from.
    void SetUp() override {
        item sword = make_item("sword1", kSlotWeapon, 25);
        sword.props[prop::min_damage] = 2;
        sword.props[prop::max_damage] = 5;
        sword.props[prop::strength] = 3;
        sword.magic.spell_title2 = "из каталога";
        item helmet = make_item("helm1", kSlotHelmet, 12);
        helmet.props[prop::d_head] = 4;
        item ring = make_item("ring1", kSlotRing, 40);
        set_catalogue(t.w(), {sword, helmet, ring});

        player& u = t.user();
        u.name = "Тестер";
        u.extra_text1 = "первый текст";
        u.extra_text2 = "второй";
        u.level = 4;
        u.transfer_count = 1;
        u.up = 17;
        u.offer_bonus = 2;
        u.exp = 3000000000u;  // above the signed range: an unsigned field
        u.wins = 12;
        u.losses = 3;
        u.draws = 1;
        u.free_stats = 2;
        u.free_skills = 1;
        // The fractions used here, 12.5, 0.25 and 33.75, are exact in binary, so the tests can
        // compare them with plain equality after a trip through text.
        u.credits = 12.5;
        u.euro_credits = 0.25;
        u.city = City::capital;
        u.obraz = 7;
        u.clan = 3;
        u.extra_flag = true;
        u.in_clan = true;
        u.clan_head = false;
        u.effects_frozen = true;
        u.bank[1] = {123456, 50, 7, "заметки банка", ""};
        // The special abilities travel only in the extension group. A file without it gives 0 here
        // and 4 free points instead of 1.
        u.osob[osob::zapas] = 2;
        u.free_osob = 1;
        u.hp = 33.75;
        // Every stat gets a different value, from 3 upwards, so two swapped fields cannot pass
        // unnoticed.
        for (size_t s = 0; s < u.stats.size(); ++s) u.stats[s] = static_cast<int16_t>(s + 3);

        item owned_sword = t.w().catalogue[1];
        owned_sword.wear = 4;
        owned_sword.durability = 30;
        owned_sword.props[prop::min_damage] = 3;
        owned_sword.props[prop::max_damage] = 7;
        owned_sword.engraving = "Моему мечу";
        owned_sword.sharpened5 = true;
        owned_sword.magic.spell = "heal";
        owned_sword.magic.spell_title = "Лечение";
        owned_sword.magic.charges_used = 1;
        owned_sword.magic.charges_max = 5;
        owned_sword.magic.chance = 30;
        owned_sword.magic.cast_with_hit = true;
        give(u, owned_sword);
        item owned_helmet = t.w().catalogue[2];
        owned_helmet.wear = 1;
        give(u, owned_helmet);
        // A worn slot holds an index into invent. The sword is 1 and the helmet 2, set crosswise
        // to the slot numbers so that a mix-up of slot and item shows.
        u.equip[0] = 2;
        u.equip[1] = 1;

        sostayanie e;
        e.duration = 4000;
        e.value1 = 5;
        // A negative value checks that the sign survives the text form.
        e.value2 = -3;
        e.heal = 10;
        e.key1 = "strength";
        e.key2 = "dexterity";
        e.source = "elixir1";
        e.title = "Эликсир силы";
        u.sost = {e};
        t.w().play_time = 3723;
    }

    // The bytes as they lie on disk, still scrambled and in cp1251; saved_text() undoes both.
    std::string file_bytes(const std::string& name) {
        std::string bytes;
        read_file_bytes(utf8_of(t.dir / path_from_utf8(name)), bytes);
        return bytes;
    }
    // Goes round save_game and its checks, so a test can plant a damaged or misnamed file.
    void write_bytes(const std::string& name, const std::string& bytes) {
        write_file_bytes(utf8_of(t.dir / path_from_utf8(name)), bytes);
    }
    // Writes an unscrambled UTF-8 text as the save file would hold it.
    void write_save_text(const std::string& name, const std::string& text) {
        // The encoding comes before the scrambling, because the shift depends on the byte's
        // position and a Cyrillic letter takes two bytes in UTF-8 but one in cp1251. saved_text()
        // goes back in the opposite order.
        write_bytes(name, scramble(utf8_to_cp1251(text)));
    }
    std::string saved_text(const std::string& name) {
        return cp1251_to_utf8(unscramble(file_bytes(name)));
    }
    // A different character in play, so that a load visibly replaces it.
    void replace_user() {
        // Entry 0 of invent is an empty placeholder that inv_count includes, so a character
        // without items has a count of 1. The filled spell slot and the clock of 5 are there for
        // the tests that check whether a load touched them.
        player other;
        other.name = "Другой";
        other.invent = {empty_item()};
        other.inv_count = 1;
        other.credits = 99;
        other.magic_slots[0] = 1;
        t.user() = other;
        t.w().play_time = 5;
    }
};

// Each field is closed by a bar, so text after the last bar is dropped: "a|b|" gives a and b, but
// "a|b" gives only a. join() puts a bar after each field and so restores any text that ends in
// one.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        out.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}
std::string join(const std::vector<std::string>& fields) {
    std::string out;
    for (const auto& f : fields) out += f + "|";
    return out;
}

void expect_same_effect(const sostayanie& a, const sostayanie& b) {
    EXPECT_EQ(a.duration, b.duration);
    EXPECT_EQ(a.value1, b.value1);
    EXPECT_EQ(a.value2, b.value2);
    EXPECT_EQ(a.value3, b.value3);
    EXPECT_EQ(a.value4, b.value4);
    EXPECT_EQ(a.value5, b.value5);
    EXPECT_EQ(a.heal, b.heal);
    EXPECT_EQ(a.key1, b.key1);
    EXPECT_EQ(a.key2, b.key2);
    EXPECT_EQ(a.key5, b.key5);
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.title, b.title);
}

// Compares only fields that an item group stores. Cost, strength and the like come from the
// catalogue on loading and are checked by the tests that need them.
void expect_same_stored_item(const item& a, const item& b) {
    EXPECT_EQ(a.shortname, b.shortname);
    EXPECT_EQ(a.wear, b.wear);
    EXPECT_EQ(a.durability, b.durability);
    EXPECT_EQ(a.props[prop::min_damage], b.props[prop::min_damage]);
    EXPECT_EQ(a.props[prop::max_damage], b.props[prop::max_damage]);
    EXPECT_EQ(a.engraving, b.engraving);
    EXPECT_EQ(a.sharpened5, b.sharpened5);
    EXPECT_EQ(a.sharpened10, b.sharpened10);
    EXPECT_EQ(a.magic.spell, b.magic.spell);
    EXPECT_EQ(a.magic.spell_title, b.magic.spell_title);
    EXPECT_EQ(a.magic.charges_used, b.magic.charges_used);
    EXPECT_EQ(a.magic.charges_max, b.magic.charges_max);
    EXPECT_EQ(a.magic.chance, b.magic.chance);
    EXPECT_EQ(a.magic.cast_with_hit, b.magic.cast_with_hit);
    EXPECT_EQ(a.magic.spell_flag2, b.magic.spell_flag2);
}

// Leaves out the clock and the special abilities, which the round-trip test checks itself. Each
// mismatch is reported on its own, so one failed run shows all the fields that differ.
void expect_same_stored(const player& a, const player& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.extra_text1, b.extra_text1);
    EXPECT_EQ(a.extra_text2, b.extra_text2);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.transfer_count, b.transfer_count);
    EXPECT_EQ(a.up, b.up);
    EXPECT_EQ(a.offer_bonus, b.offer_bonus);
    EXPECT_EQ(a.exp, b.exp);
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_EQ(a.losses, b.losses);
    EXPECT_EQ(a.draws, b.draws);
    EXPECT_EQ(a.free_stats, b.free_stats);
    EXPECT_EQ(a.free_skills, b.free_skills);
    EXPECT_EQ(a.credits, b.credits);
    EXPECT_EQ(a.euro_credits, b.euro_credits);
    EXPECT_EQ(a.city, b.city);
    EXPECT_EQ(a.obraz, b.obraz);
    EXPECT_EQ(a.clan, b.clan);
    EXPECT_EQ(a.equip, b.equip);
    EXPECT_EQ(a.extra_flag, b.extra_flag);
    EXPECT_EQ(a.in_clan, b.in_clan);
    EXPECT_EQ(a.clan_head, b.clan_head);
    EXPECT_EQ(a.effects_frozen, b.effects_frozen);
    EXPECT_EQ(a.bank[1].schet, b.bank[1].schet);
    EXPECT_EQ(a.bank[1].balance_kr, b.bank[1].balance_kr);
    EXPECT_EQ(a.bank[1].balance_ekr, b.bank[1].balance_ekr);
    EXPECT_EQ(a.bank[1].notepad, b.bank[1].notepad);
    EXPECT_EQ(a.bank[1].passschet, b.bank[1].passschet);
    EXPECT_EQ(a.hp, b.hp);
    EXPECT_EQ(a.stats, b.stats);
    // The counts must match before the loops below index both characters; a failure here leaves
    // this helper, not the test that called it.
    ASSERT_EQ(a.inv_count, b.inv_count);
    ASSERT_EQ(a.invent.size(), b.invent.size());
    // Starts at 1 to pass over the empty placeholder.
    for (size_t k = 1; k < a.invent.size(); ++k) expect_same_stored_item(a.invent[k], b.invent[k]);
    ASSERT_EQ(a.sost.size(), b.sost.size());
    for (size_t e = 0; e < a.sost.size(); ++e) expect_same_effect(a.sost[e], b.sost[e]);
}

TEST_F(SaveFixture, SavingAndLoadingGivesBackEveryStoredField) {
    // A copy, since the load overwrites the character in play.
    const player before = t.user();
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    replace_user();

    FileResult r = load_game(t.w(), "Тестер.rgsav");
    ASSERT_TRUE(r) << r.message;
    expect_same_stored(t.user(), before);
    EXPECT_EQ(t.w().play_time, 3723u);
    EXPECT_EQ(t.user().credits, 12.5);
    EXPECT_EQ(t.user().osob[osob::zapas], 2);
    EXPECT_EQ(t.user().free_osob, 1);
    // Not stored: the catalogue supplies the rest of each item.
    EXPECT_EQ(t.user().invent[1].props[prop::strength], 3);
    EXPECT_EQ(t.user().invent[1].magic.spell_title2, "из каталога");
    EXPECT_EQ(t.user().invent[2].props[prop::d_head], 4);
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST_F(SaveFixture, TheSaveTextFollowsTheFieldTable) {
    const std::vector<std::string> f = split(save_text(t.w()));
    // 36 header fields, 2 item groups, the effect count and one effect, hp, 19 stats.
    const size_t classic = 36 + 2 * 28 + 1 + 14 + 1 + 19;
    // The classic part comes to 36 + 56 + 1 + 14 + 1 + 19 = 127 fields. The extension takes 127 to
    // 139: the mark "ext", the number 11 and then 11 fields.
    ASSERT_EQ(f.size(), classic + 13);
    EXPECT_EQ(f[0], "2.0");
    EXPECT_EQ(f[1], "3723");
    EXPECT_EQ(f[2], "Тестер");
    EXPECT_EQ(f[9], "3000000000");
    EXPECT_EQ(f[15], "12.5");
    EXPECT_EQ(f[16], "0.25");
    EXPECT_EQ(f[17], "1");
    EXPECT_EQ(f[18], "7");
    EXPECT_EQ(f[20], "2");  // equip[0]
    // Two items are stored as 3, because the placeholder is counted; it gets no group of its own.
    EXPECT_EQ(f[35], "3");  // inv_count
    EXPECT_EQ(f[36], "sword1");
    // The account belongs to the character, yet the classic layout keeps it inside each item
    // group.
    EXPECT_EQ(f[36 + 5], "123456");
    EXPECT_EQ(f[36 + 19], "Моему мечу");
    EXPECT_EQ(f[36 + 23], "true");  // extra_flag, repeated in every group
    EXPECT_EQ(f[36 + 28], "helm1");
    EXPECT_EQ(f[36 + 56], "1");  // one effect
    EXPECT_EQ(f[36 + 57], "4000");
    EXPECT_EQ(f[36 + 57 + 13], "Эликсир силы");
    // hp stands just before the 19 stats, hence 20 fields back from the end of the classic part.
    EXPECT_EQ(f[classic - 20], "33.75");
    EXPECT_EQ(f[classic], "ext");
    EXPECT_EQ(f[classic + 1], "11");
}

TEST_F(SaveFixture, ScramblingLowersEachByteByItsPositionModThirteenPlusSeven) {
    // "2.0|" at positions 1 to 4: 0x32 - 8, 0x2E - 9, 0x30 - 10, 0x7C - 11.
    EXPECT_EQ(scramble("2.0|"), std::string("\x2A\x25\x26\x71"));
    // Wrapping below zero, and position 13 where the modulus gives 0.
    const std::string low = std::string(12, '\x07') + "\x03";
    // The shift grows from 8 at position 1 to 19 at position 12, drops to 7 at position 13 and
    // starts again with 8 at position 14.
    const std::string s = scramble(low);
    // The cast matters where char is signed: there the byte 0xFF would read as -1 and never equal
    // 0xFF.
    EXPECT_EQ(static_cast<unsigned char>(s[0]), 0xFF);   // 7 - 8
    EXPECT_EQ(static_cast<unsigned char>(s[12]), 0xFC);  // 3 - 7
    EXPECT_EQ(unscramble(s), low);

    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    // The file is the scrambled text and nothing else, with no header or checksum around it.
    EXPECT_EQ(file_bytes("Тестер.rgsav"), scramble(utf8_to_cp1251(save_text(t.w()))));
}

TEST_F(SaveFixture, AnItemTakesTheNewCatalogueValuesExceptTheSavedFields) {
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    // Changed after the save was written. Fields the file does not hold must follow the catalogue
    // (cost 25 becomes 99), while the stored ones keep their own values: durability stays 30, not
    // 500, and the minimum damage 3, not 10.
    item& entry = t.w().catalogue[1];
    entry.cost = 99;
    entry.props[prop::strength] = 8;
    entry.props[prop::min_damage] = 10;
    entry.name = "Новый меч";
    entry.magic.spell_title2 = "новое";
    entry.durability = 500;

    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    const item& it = t.user().invent[1];
    EXPECT_EQ(it.cost, 99);
    EXPECT_EQ(it.name, "Новый меч");
    EXPECT_EQ(it.props[prop::strength], 8);
    EXPECT_EQ(it.magic.spell_title2, "новое");
    EXPECT_EQ(it.props[prop::min_damage], 3);
    EXPECT_EQ(it.props[prop::max_damage], 7);
    EXPECT_EQ(it.durability, 30);
    EXPECT_EQ(it.wear, 4);
    EXPECT_EQ(it.engraving, "Моему мечу");
}

TEST_F(SaveFixture, AFileWithAnotherVersionMarkerLoadsAllTheSame) {
    std::vector<std::string> f = split(save_text(t.w()));
    // The first field is only a marker; the reader does not refuse a file because of it.
    f[0] = "1.7";
    write_save_text("Тестер.rgsav", join(f));
    replace_user();
    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    EXPECT_EQ(t.user().name, "Тестер");
    EXPECT_EQ(t.user().credits, 12.5);
}

TEST_F(SaveFixture, ACharacterWithoutItemsKeepsItsAccountAndFlags) {
    player& u = t.user();
    u.invent = {empty_item()};
    u.inv_count = 1;
    // The worn slots have to go with the items. Indexes 1 and 2 would name nothing, a load would
    // empty them, and the comparison with the copy taken below would fail.
    u.equip.fill(0);
    const player before = u;
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    replace_user();

    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    expect_same_stored(t.user(), before);
    // With no items there are no item groups to carry the account and the flags, so these values
    // can come only from the extension group.
    EXPECT_EQ(t.user().bank[1].schet, 123456);
    EXPECT_TRUE(t.user().extra_flag);
    EXPECT_TRUE(t.user().in_clan);
    EXPECT_TRUE(t.user().effects_frozen);
}

// Files without the extension group, as the classic layout has them.
TEST_F(SaveFixture, AClassicFileTakesTheCharacterFieldsFromItsLastItemGroup) {
    std::vector<std::string> f = split(save_text(t.w()));
    // Drops the 13 fields of the extension, which leaves the classic layout.
    f.resize(f.size() - 13);
    // The first group still says 123456, so reading 777 proves that the later group wins.
    f[36 + 28 + 5] = "777";     // the last group's account number decides
    f[36 + 28 + 24] = "false";  // in_clan
    write_save_text("Тестер.rgsav", join(f));
    replace_user();

    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    EXPECT_EQ(t.user().bank[1].schet, 777);
    EXPECT_FALSE(t.user().in_clan);
    EXPECT_TRUE(t.user().extra_flag);
    // No special abilities stored: the level's points are free to spend.
    EXPECT_EQ(t.user().osob[osob::zapas], 0);
    // The character is of level 4, which gives 4 points.
    EXPECT_EQ(t.user().free_osob, 4);
}

TEST_F(SaveFixture, AClassicFileWithoutItemsDoesNotInheritTheAccountInPlay) {
    player& u = t.user();
    u.invent = {empty_item()};
    u.inv_count = 1;
    u.equip.fill(0);
    std::vector<std::string> f = split(save_text(t.w()));
    f.resize(f.size() - 13);
    write_save_text("Тестер.rgsav", join(f));
    // The character in play has an account and flags of its own.
    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    // A reader that began from the character in play, and not from a blank one, would leave 123456
    // here.
    EXPECT_EQ(t.user().bank[1].schet, 0);
    EXPECT_EQ(t.user().bank[1].notepad, "");
    EXPECT_FALSE(t.user().extra_flag);
    EXPECT_FALSE(t.user().in_clan);
}

TEST_F(SaveFixture, LoadingEmptiesTheSpellSlotsAndDrawsBothCommissionTables) {
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    replace_user();
    // Five rows, more than the load should produce, so rows left over from before would show in
    // the size.
    t.w().trade.sell_table = {{1.0}, {2.0}, {3.0}, {4.0}, {5.0}};
    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    for (auto slot : t.user().magic_slots) EXPECT_EQ(slot, 0);
    // One sell row per owned item.
    EXPECT_EQ(t.w().trade.sell_table.size(), 2u);
}

TEST_F(SaveFixture, AnUnknownItemIsReportedAndItsEntryStaysEmpty) {
    std::vector<std::string> f = split(save_text(t.w()));
    // Field 36 is the short name in the first item group, the key by which the catalogue entry is
    // found.
    f[36] = "vanished";
    write_save_text("Тестер.rgsav", join(f));
    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text, "Вещь с названием \"vanished\" не найдена!");
    // The lost item keeps its place in the list. If the entry were removed, the helmet would move
    // from 2 to 1 and equip[0], which holds 2, would point past it.
    EXPECT_EQ(t.user().inv_count, 3);
    EXPECT_EQ(t.user().invent[1].shortname, "");
    EXPECT_EQ(t.user().invent[1].slot, kSlotNone);
    EXPECT_EQ(t.user().invent[2].shortname, "helm1");
}

TEST_F(SaveFixture, AWornSlotBeyondTheInventoryIsEmptiedOnLoading) {
    std::vector<std::string> f = split(save_text(t.w()));
    // The worn slots start at field 20, so equip[2] is field 22. An index of 9 with a count of 3
    // is repaired on loading; it does not make the file unreadable.
    f[22] = "9";  // equip[2] names no owned item
    write_save_text("Тестер.rgsav", join(f));
    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    EXPECT_EQ(t.user().equip[2], 0);
    EXPECT_EQ(t.user().equip[0], 2);
}

TEST_F(SaveFixture, APasswordKeptInClearBecomesAVerifierOnLoading) {
    std::vector<std::string> f = split(save_text(t.w()));
    // The password is stored in both item groups and again in the extension. All three are set, so
    // the result does not depend on which copy the reader takes.
    f[36 + 9] = "секрет";
    f[36 + 28 + 9] = "секрет";
    f[f.size() - 7] = "секрет";  // the extension's passschet
    write_save_text("Тестер.rgsav", join(f));
    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    const std::string& v = t.user().bank[1].passschet;
    EXPECT_TRUE(is_password_verifier(v));
    EXPECT_TRUE(password_matches(v, "секрет"));

    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    // The search runs over the unscrambled text; in the raw bytes the word would not be found even
    // if it were there.
    EXPECT_EQ(saved_text("Тестер.rgsav").find("секрет"), std::string::npos);
}

TEST_F(SaveFixture, ABarInATextCannotSplitAField) {
    // The bar ends a field, so the writer swaps it for the similar sign ¦, which cp1251 also has.
    // Kept as it is, it would split the engraving in two and push each later field one place on;
    // the second item's name checks that this has not happened.
    t.user().invent[1].engraving = "a|b";
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    EXPECT_EQ(t.user().invent[1].engraving, "a¦b");
    EXPECT_EQ(t.user().invent[2].shortname, "helm1");
}

TEST_F(SaveFixture, AFailedSaveLeavesThePreviousSaveAsItWas) {
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    const std::string old = file_bytes("Тестер.rgsav");
    // Makes the new contents differ from the old, so a save that went through in spite of the
    // obstacle would change the bytes.
    t.user().credits = 1000;
    // The file beside the save that the new content goes to first cannot be created.
    std::filesystem::create_directory(t.dir / path_from_utf8("Тестер.rgsav.tmp"));
    FileResult r = save_game(t.w(), "Тестер.rgsav");
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("Прежнее сохранение не тронуто"), std::string::npos);
    EXPECT_EQ(file_bytes("Тестер.rgsav"), old);

    // With the obstacle gone the same call succeeds, and its temporary file must not remain beside
    // the save.
    std::filesystem::remove(t.dir / path_from_utf8("Тестер.rgsav.tmp"));
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    EXPECT_NE(file_bytes("Тестер.rgsav"), old);
    EXPECT_FALSE(std::filesystem::exists(t.dir / path_from_utf8("Тестер.rgsav.tmp")));
}

// Covers a parent path, a subfolder, the parent itself, an absolute path and a backslash. The
// backslash is refused on Linux as well, where it could be an ordinary character of a file name.
TEST_F(SaveFixture, NoSaveIsWrittenOutsideTheGameFolder) {
    for (const char* name :
         {"../escape.rgsav", "sub/x.rgsav", "..", "/tmp/x.rgsav", "a\\b.rgsav"}) {
        FileResult r = save_game(t.w(), name);
        EXPECT_FALSE(r) << name;
        EXPECT_FALSE(r.message.empty()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(t.dir.parent_path() / "escape.rgsav"));
}

// Each bad file gives a clear message and leaves the character, the clock and the commission
// tables exactly as they were; no item lookup is attempted.
TEST_F(SaveFixture, ADamagedFileChangesNothing) {
    ASSERT_TRUE(save_game(t.w(), "good.rgsav"));
    const std::string good = saved_text("good.rgsav");
    std::vector<std::string> f = split(good);

    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 gen(7);
    std::string noise(4000, '\0');
    for (char& c : noise) c = static_cast<char>(gen());

    // Works on a copy of the good fields, so each case differs from a valid save in one field
    // only.
    auto with = [&](size_t index, const std::string& value) {
        std::vector<std::string> g = f;
        g[index] = value;
        return scramble(utf8_to_cp1251(join(g)));
    };
    // Keeps whole fields: the shortened text still ends with a bar, and only the number of fields
    // is wrong.
    auto cut = [&](size_t count) {
        return scramble(utf8_to_cp1251(join({f.begin(), f.begin() + count})));
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Positions come from the 140 fields of the good save. size - 14 is 126, the last stat, and
    // 40000 does not fit its int16_t. A count of 5 promises four item groups where two exist.
    // Cutting at size - 20 leaves 120 fields, that is 12 of the 19 stats; cutting at size - 3
    // leaves the extension's mark, its number and 8 of its 11 fields.
    const Case cases[] = {
        {"random bytes", noise},
        {"an empty file", ""},
        {"a text of another format", "checked=1-2-3"},
        {"an unscrambled save", utf8_to_cp1251(good)},
        {"inv_count 60000", with(35, "60000")},
        {"inv_count -1", with(35, "-1")},
        {"inv_count larger than the groups", with(35, "5")},
        {"a bad number", with(5, "четыре")},
        {"a number with a space", with(5, "4 ")},
        {"money that is not a number", with(15, "12.5кр")},
        {"an out-of-range stat", with(f.size() - 14, "40000")},
        {"a city that does not exist", with(17, "2")},
        {"a name that leaves the folder", with(2, "../x")},
        {"an empty name", with(2, "")},
        {"a huge effect count", with(36 + 56, "99999999")},
        {"missing fields", cut(30)},
        {"a file cut inside the stats", cut(f.size() - 20)},
        {"foreign fields after the stats", scramble(utf8_to_cp1251(good + "junk|"))},
        {"a short extension group", cut(f.size() - 3)},
    };
    for (const auto& c : cases) {
        write_bytes("bad.rgsav", c.bytes);
        // Repeated for each case, so that a change made by one bad file cannot carry over into the
        // next comparison.
        replace_user();
        t.w().trade.sell_table = {{1.5}};
        // The save text covers the character and the clock in one string. The spell slots and the
        // sell table are not part of it, so they are compared separately below.
        const std::string before = save_text(t.w());
        t.platform.boxes.clear();

        FileResult r = load_game(t.w(), "bad.rgsav");
        EXPECT_FALSE(r) << c.what;
        EXPECT_NE(r.message.find("Игра не изменилась"), std::string::npos) << c.what;
        // The name "../x" read from the damaged file must not be repeated to the player.
        EXPECT_EQ(r.message.find(".."), std::string::npos) << r.message;
        EXPECT_EQ(save_text(t.w()), before) << c.what;
        EXPECT_EQ(t.user().magic_slots[0], 1) << c.what;
        EXPECT_EQ(t.w().trade.sell_table, TtradeSellTable{{1.5}}) << c.what;
        // An unknown item would raise a box, as the test with the vanished item shows, so an empty
        // list means that no lookup failed on the way.
        EXPECT_TRUE(t.platform.boxes.empty()) << c.what;
    }
}

TEST_F(SaveFixture, AnotherCharactersSaveIsReadAndWrittenWithoutTouchingTheGame) {
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    replace_user();
    t.w().trade.sell_table = {{1.5}};
    player other;
    uint32_t clock = 0;
    // Fills the two variables it is given and leaves the world alone: the name, the clock and the
    // sell table in play are checked next.
    ASSERT_TRUE(read_save(t.w(), "Тестер.rgsav", other, clock));
    EXPECT_EQ(other.name, "Тестер");
    EXPECT_EQ(clock, 3723u);
    EXPECT_EQ(t.user().name, "Другой");
    EXPECT_EQ(t.w().play_time, 5u);
    EXPECT_EQ(t.w().trade.sell_table, TtradeSellTable{{1.5}});

    other.credits += 100;  // what a transfer does to the receiver
    // Writes back the clock that came with the file, 3723; the clock of the game in play stands at
    // 5 and belongs to someone else.
    ASSERT_TRUE(write_save(t.w(), "Тестер.rgsav", other, clock));
    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    // 12.5 from the file plus the 100 added.
    EXPECT_EQ(t.user().credits, 112.5);
}

#ifdef _WIN32
// Windows compares file names without regard to case, so there a name in small letters opens the
// same file.
constexpr bool kCaseBlindFolders = true;
#else
constexpr bool kCaseBlindFolders = false;
#endif

// A copy of a save under another name would have the character saved over its own file, not
// the copy: only the file of the character's name (as the folder compares names) loads.
TEST_F(SaveFixture, ASaveLoadsOnlyUnderItsCharactersName) {
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    const std::string bytes = file_bytes("Тестер.rgsav");
    struct Case {
        const char* file;
        bool loads;
    };
    // "Тестер2" begins with the character's name, so it checks that the whole name is compared and
    // not just its start.
    const Case cases[] = {
        {"Тестер.rgsav", true},
        {"Гость.rgsav", false},
        {"Тестер2.rgsav", false},
        // On Windows this is the file "Тестер.rgsav" itself.
        {"тестер.rgsav", kCaseBlindFolders},
    };
    for (const auto& c : cases) {
        // The same valid bytes go under each name, so only the file name can decide the result.
        // Where case is ignored, the last entry just rewrites the original with its own contents.
        write_bytes(c.file, bytes);
        replace_user();
        const std::string before = save_text(t.w());
        FileResult r = load_game(t.w(), c.file);
        EXPECT_EQ(r.ok, c.loads) << c.file;
        if (c.loads) {
            EXPECT_EQ(t.user().name, "Тестер") << c.file;
            // The checks below concern a refusal; a successful load has changed the game and has
            // no such message.
            continue;
        }
        EXPECT_EQ(r.message, "В файле \"" + std::string(c.file) +
                                 "\" сохранён персонаж \"Тестер\", а его сохранение называется "
                                 "\"Тестер.rgsav\". Загрузить его нельзя: персонаж сохранялся бы "
                                 "в чужой файл. Игра не изменилась.");
        EXPECT_EQ(save_text(t.w()), before) << c.file;
        EXPECT_EQ(t.w().play_time, 5u) << c.file;
        // The character's proper save must also come through the refused load unchanged.
        EXPECT_EQ(file_bytes("Тестер.rgsav"), bytes) << c.file;
    }
}

TEST_F(SaveFixture, AHugeFileIsRefusedBeforeItIsRead) {
    {
        std::ofstream big(t.dir / "big.rgsav", std::ios::binary);
        // Moving 50 MB ahead and writing one byte gives a file of 52,428,801 bytes without
        // producing the contents. The braces close the stream, so the full size is on disk before
        // the load begins.
        big.seekp(50 << 20);
        big.put('x');
    }
    replace_user();
    FileResult r = load_game(t.w(), "big.rgsav");
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("слишком велик"), std::string::npos);
    EXPECT_EQ(t.user().name, "Другой");
}

TEST_F(SaveFixture, AMissingFileIsReported) {
    FileResult r = load_game(t.w(), "nobody.rgsav");
    EXPECT_FALSE(r);
    // A missing file has its own wording, so the player can tell it from a damaged one.
    EXPECT_NE(r.message.find("не найден"), std::string::npos);
}

}  // namespace
}  // namespace rg

namespace rg {
namespace {

// A save the game reports as saved always loads: the largest one a player can reach stays well
// below the reader's limit, and a write over the limit is refused with the old save kept.
TEST(SaveSize, TheLargestReachableSaveLoadsAndAnOversizedOneIsNeverWritten) {
    // Uses the shipped game, not the small fixture, because the largest character depends on the
    // real catalogue. The start-up has to run first, as that character is made from the world it
    // sets up.
    TestWorld t;
    t.copy_shipped_game();
    start_up(t.w(), t.dir.string(), 0);
    const player largest = largest_reachable_character(t.w());
    // A copy goes into play, so the original remains for comparison after the load replaces the
    // character.
    t.user() = largest;
    // The name has to be derived from the character's, since a save loads only under its own
    // character's name.
    const std::string file = save_file_name(largest.name);
    FileResult saved = save_game(t.w(), file);
    ASSERT_TRUE(saved) << saved.message;
    const auto size = std::filesystem::file_size(t.dir / file);
    // Half the limit is demanded, so the format or the item list can grow a good deal before a
    // real save comes near it.
    EXPECT_LT(size, kMaxSaveFileBytes / 2) << size;
    FileResult loaded = load_game(t.w(), file);
    ASSERT_TRUE(loaded) << loaded.message;
    EXPECT_EQ(t.user().inv_count, kMaxInventory);
    EXPECT_EQ(t.user().bank[1].notepad, largest.bank[1].notepad);
    // An entry far down the list shows that the end of the file was read as well as its start.
    EXPECT_EQ(t.user().invent[999].engraving, largest.invent[999].engraving);

    // Texts past the bounds (only a damaged record could hold them) make a file the reader
    // would refuse: it is not written, and the old save stays as it was.
    std::string before;
    ASSERT_TRUE(read_file_bytes((t.dir / file).string(), before));
    // The notepad is repeated in every item group. With 999 groups, 20000 characters come to about
    // 19,980,000 bytes, above 16 MB (16,777,216), though the text itself is small.
    t.user().bank[1].notepad = std::string(20000, 'x');
    FileResult refused = save_game(t.w(), file);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message.find("больше 16 МБ"), std::string::npos) << refused.message;
    EXPECT_NE(refused.message.find("Прежнее сохранение не тронуто"), std::string::npos);
    std::string after;
    ASSERT_TRUE(read_file_bytes((t.dir / file).string(), after));
    // Compared byte for byte with the file read before the attempt, so even a partial write would
    // be noticed.
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace rg
