/*
 * Tests for casting spells from items during a battle, through use_magic for scrolls in a spell
 * slot and use_pos for worn items. Each battle test builds a fresh fixture, gives the user a spell
 * item, scripts the random draws, sends a command, then compares charges, wear, hit points and the
 * exact log text. The scripted draws are consumed in order, so a test depends on how many draws
 * the battle code makes and in what sequence. The script must be set before the command is sent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "arena.h"
#include "combat/magic.h"

namespace rg {
namespace {

// Closes each block of the expected logs below, once per block, even when one block holds several
// lines.
const std::string kSeparator = "<script>dv ()</script>";
// The font tag is left open on purpose of the comparison strings: they append the closing tag
// together with the text that follows the name.
const std::string kCaster = "<font class=B1>Ратибор";

// The user holds one spell item; the commands send the user's one attack and two blocks.
struct Spellbook : Arena {
    size_t index = 0;

    // Puts a spell item in the user's inventory and remembers its index for spell() and cast().
    // With the defaults the item is a scroll with a 100 percent chance, no intellect requirement
    // and two charges. Only a scroll is also placed in spell slot 0; for another code the test
    // must equip the item itself.
    size_t learn(std::string spell, int chance = 100, int intellect_req = 0, int power = 20,
                 int32_t code = kSlotScroll) {
        item it = make_item("spell" + spell, code);
        // The move has to come after the item's name is built, because the name also reads the
        // spell string.
        it.magic.spell = std::move(spell);
        it.magic.chance = static_cast<uint16_t>(chance);
        it.magic.spell_power = static_cast<uint16_t>(power);
        it.magic.charges_max = 2;
        it.reqs[stat::intellect] = static_cast<int16_t>(intellect_req);
        index = give(user(), it);
        if (code == kSlotScroll) user().magic_slots[0] = static_cast<uint16_t>(index);
        return index;
    }
    // Looks the item up by the index of the latest learn() call, so learn() must have run first.
    item& spell() { return user().invent[index]; }
    // Sends the arguments in the order attack zone, block zones, item index. When the index is
    // left out, the one stored by learn() is used. The command is returned because use_magic
    // writes the redirect into it.
    Command cast(std::string attack = "1", std::string block = "23", std::string i = "") {
        Command c;
        c.args = {std::move(attack), std::move(block), i.empty() ? std::to_string(index) : i};
        use_magic(w(), c);
        return c;
    }
};

// The chance is multiplied by intellect over the requirement: 50 × 15 / 10 = 75 and 50 × 5 / 10 =
// 25. A requirement of 0 cannot be a divisor, so the chance of 40 stays as it is.
TEST(SpellRate, IntellectScalesTheChanceAndNoRequirementKeepsIt) {
    EXPECT_DOUBLE_EQ(spell_success_rate(50, 10, 15), 75);
    EXPECT_DOUBLE_EQ(spell_success_rate(50, 10, 5), 25);
    EXPECT_DOUBLE_EQ(spell_success_rate(40, 0, 30), 40);
}

TEST(UseMagic, TheRollSucceedsBelowTheRateAndAFailureStillSpends) {
    struct Case {
        int intellect, draw;
        bool works;
    };
    // Below its intellect requirement a scroll is not offered at all (see the next tests).
    const Case cases[] = {{15, 74, true}, {15, 75, false}, {10, 49, true}, {10, 50, false}};
    for (const Case& c : cases) {
        Spellbook s;
        s.fighter(kUserSlot, 1, "Ратибор", {{stat::intellect, c.intellect}});
        s.user().hp = 30;
        s.learn("heal", 50, 10);
        s.script({c.draw});
        const Command cmd = s.cast();
        EXPECT_EQ(cmd.redirect, "about:fiz");
        EXPECT_EQ(s.spell().magic.charges_used, 1);
        EXPECT_EQ(s.spell().wear, 1);
        // A success adds the spell power of 20 to the 30 hit points; a failure leaves them alone,
        // though the charge and the wear above are counted either way.
        EXPECT_EQ(s.user().hp, c.works ? 50 : 30);
        EXPECT_EQ(
            s.w().battle.log,
            c.works ? kStamp + kCaster + "</font> излечен. <b>+20</b> [50/60]<br>\n\r" + kSeparator
                    : kStamp + kCaster + "</font> не смог использовать магию.<br>\n\r" + kSeparator)
            << c.intellect << " " << c.draw;
    }
}

// "Записки комментатора" carry the spell "noter", which does nothing in a battle: the use says
// so in the log and spends no charge, wears nothing, draws nothing and strikes no blow.
TEST(UseMagic, AnItemWhoseSpellDoesNothingSaysSoAndKeepsItsCharge) {
    for (const char* spell : {"noter", "unknown"}) {
        Spellbook s;
        s.learn(spell);
        s.spell().name = "Записки <Комментатора>";
        // Set so that the unchanged hit points of the opponent prove that no exchange of blows was
        // started.
        s.spell().magic.cast_with_hit = true;
        s.w().battle.log.clear();
        s.script({});
        const Command c = s.cast();
        EXPECT_EQ(c.redirect, "about:fiz");
        EXPECT_EQ(s.spell().magic.charges_used, 0) << spell;
        EXPECT_EQ(s.spell().wear, 0) << spell;
        EXPECT_EQ(s.w().rng.draws, 0u) << spell;
        EXPECT_EQ(s.at(Arena::kFoe).hp, 60) << spell;
        EXPECT_EQ(s.w().battle.log, kStamp +
                                        "У «Записки &lt;Комментатора&gt;» нет действия в бою: "
                                        "заряд не потрачен.<br>\n\r" +
                                        kSeparator)
            << spell;
    }
}

TEST(UseMagic, AWornItemSpendsAChargeButDoesNotWear) {
    Spellbook s;
    // A chance of 0 makes even the lowest draw fail, so the test covers a failed use that still
    // costs a charge.
    s.learn("heal", 0, 0, 20, kSlotNecklace);
    s.spell().pos = true;
    s.user().equip[5] = static_cast<uint16_t>(s.index);
    s.script({0});
    // The command is built by hand because cast() goes through use_magic, while a worn item is
    // used through use_pos.
    Command c;
    c.args = {"1", "23", std::to_string(s.index)};
    use_pos(s.w(), c);
    EXPECT_EQ(s.spell().magic.charges_used, 1);
    EXPECT_EQ(s.spell().wear, 0);
    EXPECT_NE(s.w().battle.log.find("не смог использовать магию."), std::string::npos);
}

TEST(UseMagic, ACloneOfAWoundedUserIsEquallyWounded) {
    Spellbook s;
    s.user().hp = 20;
    s.learn("clon");
    // The timer is switched off first, so finding it on afterwards shows that the cast started it.
    set_timer(s.w(), TimerId::battleTimer, false);
    s.script({0});
    s.cast();
    const player& clone = s.at(3);
    EXPECT_EQ(clone.name, "Ратибор (клон)");
    EXPECT_EQ(clone.hp, 20);
    EXPECT_EQ(clone.team, 1);
    EXPECT_EQ(clone.props, s.user().props);
    const BattleSides& b = s.w().battle.sides;
    // The clone takes slot 3 and is appended as the second entry of team 1, whose lists are at
    // index 0. Roster, alive list, both counts and next_slot have to move together.
    EXPECT_EQ(b.roster_size[0], 2);
    EXPECT_EQ(b.alive_count[0], 2);
    EXPECT_EQ(b.roster[0][1], 3);
    EXPECT_EQ(b.alive[0][1], 3);
    EXPECT_EQ(s.w().battle.next_slot, 4);
    EXPECT_TRUE(timer_on(s.w(), TimerId::battleTimer));
    EXPECT_TRUE(timer_on(s.w(), TimerId::koment));
    EXPECT_EQ(s.w().battle.log, kStamp + kCaster + "</font> клонирован.<br>\n\r" + kSeparator);
}

TEST(UseMagic, LightningStrikesEachReachedEnemyFromAQuarterToAllOfItsPower) {
    Spellbook s;
    s.fighter(kUserSlot, 1, "Ратибор", {{stat::wisdom, 20}, {stat::air, 3}});
    s.fighter(3, 2, "Мара", {{stat::vinos, 20}});
    s.sides({kUserSlot}, {Arena::kFoe, 3});
    // The first draw is the success roll, then each enemy takes two: one for being reached and one
    // for damage. Велес draws 0 for 22 + 0 = 22, Мара draws 65 for 22 + 65 = 87.
    s.learn("moln", 100, 0, 4);
    // (20 + 3 × 8) × 4 div 2 = 88: damage 22 + Random(66), from 22 to 87.
    s.script({0, 0, 0, 0, 65});
    s.cast();
    EXPECT_EQ(s.w().battle.log, kStamp + kCaster +
                                    "</font> обрушил на врагов молнии.<br>&nbsp;&nbsp;результат: "
                                    "<font class=B2>Велес</font> <b>-22</b> [38/60]; "
                                    "<font class=B2>Мара</font> <b>-87</b> [33/120]; " +
                                    kSeparator);
    EXPECT_EQ(s.user().damage_dealt, 109);
    // Experience builds up enemy by enemy, and the second gain includes the running total in its
    // sum. The first step gives about 0.083, the second adds about 0.169, so the total is about
    // 0.252. Computing the gains separately would give another result.
    double e = (0 + 22.0 / 60 * 5) / 22;
    e += (e + 87.0 / 120 * 5) / 22;
    EXPECT_DOUBLE_EQ(s.user().battle_exp, e);
}

TEST(UseMagic, AnAreaSpellThatReachesNobodySaysSo) {
    Spellbook s;
    s.fighter(kUserSlot, 1, "Ратибор", {{stat::wisdom, 20}});
    s.learn("ogon", 100, 0, 4);
    // The 0 passes the success roll; the second draw decides whether the enemy is reached, and no
    // damage draw follows a miss.
    s.script({0, 84});  // wisdom 20 is below 84
    s.cast();
    EXPECT_EQ(s.w().battle.log,
              kStamp + kCaster +
                  "</font> обрушил на врагов огненный факел.<br>&nbsp;&nbsp;результат: никто не "
                  "постарадал" +
                  kSeparator);
    EXPECT_EQ(s.at(Arena::kFoe).hp, 60);
}

TEST(UseMagic, AnAreaSpellKillingTheLastEnemyEndsTheBattleInsideItsBlock) {
    Spellbook s;
    s.fighter(kUserSlot, 1, "Ратибор", {{stat::wisdom, 20}, {stat::air, 3}});
    // Less than the minimum damage of 22, so the hit surely kills. The log still reports the full
    // 22 while the hit points stop at 0.
    s.at(Arena::kFoe).hp = 10;
    s.learn("moln", 100, 0, 4);
    s.script({0, 0, 0});
    s.cast();
    // Newer lines stand above older ones within a block, so the victory comes first, then the
    // totals, the death and at the bottom the cast that caused them. There is one leading stamp
    // and one separator for the whole block.
    EXPECT_EQ(s.w().battle.log,
              kStamp +
                  "Победила команда <font class=B1>1</font>.<br>\n\r"
                  "Нанесено урона: <b>22</b>. Получено опыта: <b>0</b>.<br>\n\r"
                  "<font class=sysdate>2:5</font> <font class=B2>Велес</font> мертв.<br>\n\r" +
                  kCaster +
                  "</font> обрушил на врагов молнии.<br>&nbsp;&nbsp;результат: "
                  "<font class=B2>Велес</font> <b>-22</b> [0/60]; " +
                  kSeparator);
    EXPECT_EQ(s.w().battle.sides.alive_count[1], 0);
    // The end of the battle takes the user out of the team, which is also the state the "after the
    // battle" case below sets up by hand.
    EXPECT_EQ(s.user().team, 0);
    EXPECT_EQ(s.user().wins, 1);
}

TEST(UseMagic, ASpellCastWithABlowWritesTheExchangeFirst) {
    Spellbook s;
    s.user().hp = 50;
    s.learn("heal");
    s.spell().magic.cast_with_hit = true;
    // Велес's zones (attack 1, blocks 12), the user's blow, Велес's blow, then the roll.
    s.script({0, 0, 0, 0, 0, 99, 0, 0, 0, 0, 99, 0, 0});
    // Attack 3 avoids the opponent's blocks 1 and 2, and blocks 2 and 3 leave the head open to
    // attack 1, so both blows land.
    s.cast("3", "23");
    // The exchange is written first but stands lower, as later blocks go on top. The user drops
    // from 50 to 48, and the heal of 20 then stops at the maximum of 60 instead of reaching 68.
    EXPECT_EQ(s.w().battle.log,
              kStamp + kCaster + "</font> излечен. <b>+20</b> [60/60]<br>\n\r" + kSeparator +
                  kStamp + "<font class=B2>Велес</font> нанес " + kCaster +
                  "</font> удар в голову. <Font Color=#006699><b>-2</b></font> [48/60] <br>\n\r" +
                  kStamp + kCaster +
                  "</font> нанес <font class=B2>Велес</font> удар в живот. <Font "
                  "Color=#006699><b>-2</b></font> [58/60] <br>\n\r" +
                  kSeparator);
}

TEST(UseMagic, ASharpeningScrollSharpensTheWeaponAndIsSpentOnce) {
    Spellbook s;
    const size_t weapon =
        s.wear(kUserSlot, kSlotWeapon, {{prop::min_damage, 3}, {prop::max_damage, 6}}, kSlotWeapon);
    s.learn("zatoch5");
    s.script({0});
    const Command c = s.cast();
    EXPECT_EQ(c.redirect, "about:fiz");
    EXPECT_EQ(box_texts(s.platform), std::vector<std::string>{"Оружие успешно заточенно на +5"});
    // The maximum damage rises from 6 by the scroll's 5.
    EXPECT_EQ(s.user().invent[weapon].props[prop::max_damage], 11);
    EXPECT_TRUE(s.user().invent[weapon].sharpened5);
    EXPECT_EQ(s.spell().magic.charges_used, 1);
    EXPECT_EQ(s.spell().wear, 1);
}

// Every case must leave charges, hit points, log and draw count untouched; what differs is the
// reason for refusal and, once the battle is over, the redirect.
TEST(UseMagic, AUseThatDoesNotFitChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(Spellbook&)> prepare;
        std::vector<std::string> args;
        std::string redirect;
    };
    const Case cases[] = {
        {"not the user's item", [](Spellbook&) {}, {"1", "23", "99"}, "about:fiz"},
        {"no index", [](Spellbook&) {}, {"1", "23", "x"}, "about:fiz"},
        {"the empty entry", [](Spellbook&) {}, {"1", "23", "0"}, "about:fiz"},
        {"no charges left",
         [](Spellbook& s) { s.spell().magic.charges_used = 2; },
         {},
         "about:fiz"},
        {"a longer attack", [](Spellbook&) {}, {"11", "23", ""}, "about:fiz"},
        {"a zone 6", [](Spellbook&) {}, {"6", "23", ""}, "about:fiz"},
        {"a scroll in the backpack, not in a spell slot",
         [](Spellbook& s) { s.user().magic_slots[0] = 0; },
         {},
         "about:fiz"},
        {"a level 4 scroll at level 0",
         [](Spellbook& s) { s.spell().n_level = 4; },
         {},
         "about:fiz"},
        {"too little intellect",
         [](Spellbook& s) { s.spell().reqs[stat::intellect] = 10; },
         {},
         "about:fiz"},
        {"a worn item with a battle spell sent as a scroll",
         [](Spellbook& s) {
             // Taking the item out of the spell slot leaves the necklace-style equipment place as
             // its only position, which use_magic does not accept.
             s.user().magic_slots[0] = 0;
             s.spell().pos = true;
             s.user().equip[5] = static_cast<uint16_t>(s.index);
         },
         {},
         "about:fiz"},
        {"after the battle",
         [](Spellbook& s) {
             s.user().team = 0;
             s.w().battle.running = false;
         },
         {},
         "about:glavn"},
    };
    for (const Case& c : cases) {
        Spellbook s;
        s.user().hp = 30;
        s.learn("heal");
        c.prepare(s);
        // Read after prepare, because the case without charges starts at 2 rather than 0.
        const uint16_t used = s.spell().magic.charges_used;
        // A draw of 0 would succeed at chance 100, so a use accepted by mistake would show up as a
        // heal.
        s.script({0});
        // A case without arguments gets a valid attack, block and the learned item, so that only
        // its prepare step can make the use unfit.
        std::vector<std::string> args =
            c.args.empty() ? std::vector<std::string>{"1", "23", ""} : c.args;
        const Command cmd = s.cast(args[0], args[1], args[2]);
        EXPECT_EQ(cmd.redirect, c.redirect) << c.what;
        EXPECT_EQ(s.spell().magic.charges_used, used) << c.what;
        EXPECT_EQ(s.user().hp, 30) << c.what;
        EXPECT_EQ(s.w().battle.log, "") << c.what;
        EXPECT_EQ(s.w().rng.draws, 0u) << c.what;
    }
}

// `usepos` takes only a worn item whose spell may be activated in its slot.
TEST(UseMagic, AWornSpellIsUsedOnlyFromItsSlot) {
    struct Case {
        const char* what;
        std::function<void(Spellbook&)> prepare;
        bool works;
    };
    const Case cases[] = {
        {"worn, with a battle spell", [](Spellbook&) {}, true},
        {"in the backpack", [](Spellbook& s) { s.user().equip[5] = 0; }, false},
        {"worn, without a battle spell to activate", [](Spellbook& s) { s.spell().pos = false; },
         false},
        {"worn, above the character's level", [](Spellbook& s) { s.spell().n_level = 4; }, false},
        {"a scroll in a spell slot",
         [](Spellbook& s) {
             // The reverse of the worn item sent as a scroll above: an item that sits only in a
             // spell slot is refused by use_pos.
             s.user().equip[5] = 0;
             s.user().magic_slots[0] = static_cast<uint16_t>(s.index);
         },
         false},
    };
    for (const Case& c : cases) {
        Spellbook s;
        s.user().hp = 30;
        s.learn("heal", 100, 0, 20, kSlotNecklace);
        s.spell().pos = true;
        s.user().equip[5] = static_cast<uint16_t>(s.index);
        // Runs after the item is fully equipped and usable, so each case removes just the
        // condition it names.
        c.prepare(s);
        s.script({0});
        Command cmd;
        cmd.args = {"1", "23", std::to_string(s.index)};
        use_pos(s.w(), cmd);
        EXPECT_EQ(cmd.redirect, "about:fiz") << c.what;
        EXPECT_EQ(s.spell().magic.charges_used, c.works ? 1 : 0) << c.what;
        EXPECT_EQ(s.user().hp, c.works ? 50 : 30) << c.what;
    }
}

}  // namespace
}  // namespace rg
