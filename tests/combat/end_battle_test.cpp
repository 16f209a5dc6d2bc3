/*
 * Checks what closing a battle does to the fighters, timers and panes, and what showing the end
 * view does afterwards. A test usually builds a Finish, sets the living counts that decide the
 * outcome, calls end_battle and compares the returned log lines, the stored result and the
 * fighters' figures. end_battle leaves the damage and experience in battle.result, from which
 * end_view_shown later builds its chat line. Where chance matters the random draws are scripted,
 * so the number and order of draws is part of what is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "arena.h"
#include "chat/room.h"
#include "combat/end_battle.h"
#include "combat/exchange.h"
#include "system/utf8_path.h"

namespace rg {
namespace {

// The user with an ally (slot 3) against Велес; the battle timers run.
struct Finish : Arena {
    // The figures start above zero and the timers start opposite to how a finished battle leaves
    // them; otherwise expect_cleared could not tell a reset from a value that was never set.
    // next_slot is 4 because the ally takes slot 3.
    Finish() {
        fighter(3, 1, "Союзник");
        sides({kUserSlot, 3}, {kFoe});
        w().battle.next_slot = 4;
        set_timer(w(), TimerId::healthRegenTimer, false);
        set_timer(w(), TimerId::battleTimer, true);
        set_timer(w(), TimerId::koment, true);
        user().damage_dealt = 57;
        user().strikes = 9;
        user().hits = 6;
        user().dodges = 2;
        user().crits = 1;
        user().crit_damage = 20;
        user().blocks_done = 3;
    }
    // Sets just the counts; the lists of living fighters and their health stay as they were. The
    // outcome therefore follows from these two numbers: 1 and 0 is a win for side 1, 0 and 1 for
    // side 2, 0 and 0 a draw.
    void counts(int one, int two) {
        w().battle.sides.alive_count = {static_cast<uint8_t>(one), static_cast<uint8_t>(two)};
    }
    void expect_cleared() {
        // A braced list in a range-for needs one element type, hence the conversions to uint16_t.
        for (uint16_t s : {uint16_t{kUserSlot}, uint16_t{3}, kFoe}) {
            const player& f = at(s);
            EXPECT_EQ(f.team, 0) << s;
            EXPECT_EQ(f.battle_exp, 0) << s;
            EXPECT_EQ(f.damage_dealt + f.hits + f.strikes + f.crit_damage, 0) << s;
            EXPECT_EQ(f.dodges + f.crits + f.blocks_done, 0) << s;
        }
        EXPECT_EQ(w().battle.next_slot, 2);
        EXPECT_TRUE(timer_on(w(), TimerId::healthRegenTimer));
        EXPECT_FALSE(timer_on(w(), TimerId::battleTimer));
        EXPECT_FALSE(timer_on(w(), TimerId::koment));
        // Comparing the whole list also proves that the pane was sent to the end view once and
        // nowhere else.
        EXPECT_EQ(platform.urls(Pane::wb), std::vector<std::string>{"about:fiz"});
    }
};

TEST(EndBattle, BothSidesFallenIsADrawWithoutExperience) {
    Finish f;
    f.user().battle_exp = 30;
    f.user().exp = 100;
    f.counts(0, 0);
    EXPECT_EQ(end_battle(f.w()), "<b>Ничья.</b><br>\n\r");
    for (uint16_t s : {uint16_t{kUserSlot}, uint16_t{3}, Arena::kFoe}) {
        EXPECT_EQ(f.at(s).draws, 1) << s;
        EXPECT_EQ(f.at(s).wins + f.at(s).losses, 0) << s;
    }
    // The 30 gathered during the battle is dropped on a draw, so the total stays at 100.
    EXPECT_EQ(f.user().exp, 100u);
    EXPECT_EQ(f.w().battle.result.damage, "57");
    EXPECT_EQ(f.w().battle.result.experience, "0");
    f.expect_cleared();
    // The record keeps the final counts for the end-of-battle view.
    EXPECT_EQ(f.w().battle.sides.alive_count, (std::array<uint16_t, 2>{0, 0}));
}

TEST(EndBattle, AWinCreditsTheWholeExperienceAndRaisesTheLevelAtOnce) {
    Finish f;
    f.user().exp = 100;
    f.user().up = 3;  // rows 0 to 2 passed; row 3 (110) is the first level
    // The fraction is cut off, not rounded: 12.9 credits 12. 100 + 12 = 112 then passes row 3 at
    // 110, so `up` moves from 3 to 4 and the level from 0 to 1 in the same call.
    f.user().battle_exp = 12.9;
    f.at(3).battle_exp = 4.5;
    f.at(3).hp = 0;
    f.counts(1, 0);
    EXPECT_EQ(end_battle(f.w()),
              "Победила команда <font class=B1>1</font>.<br>\n\r"
              "Нанесено урона: <b>57</b>. Получено опыта: <b>12</b>.<br>\n\r");
    const player& u = f.user();
    EXPECT_EQ(u.exp, 112u);
    EXPECT_EQ(u.level, 1);
    EXPECT_EQ(u.up, 4);
    EXPECT_EQ(u.wins, 1);
    EXPECT_EQ(f.at(3).wins, 1);
    EXPECT_EQ(f.at(3).exp, 4u);  // an ally on the winning side is credited too, alive or not
    EXPECT_EQ(f.at(Arena::kFoe).losses, 1);
    EXPECT_EQ(f.w().battle.result.damage, "57");
    EXPECT_EQ(f.w().battle.result.experience, "12");
    f.expect_cleared();
}

// What the credited experience brought is kept for the end view, and the room list, which
// shows the user's level, is drawn again when the level changed.
TEST(EndBattle, TheResultKeepsTheLevelAndFreePointsTheExperienceBrought) {
    struct Case {
        uint32_t exp;
        uint8_t up;
        double battle_exp;
        bool won;
        int level_reached;
        uint16_t stats, skills, osob;
    };
    const Case cases[] = {
        {100, 3, 12.9, true, 1, 3, 1, 1},  // row 3 (110) is level 1: 3 stat points
        {90, 3, 400, true, 2, 3 + 1 + 1 + 1 + 1 + 3, 2, 2},  // rows 3 to 8: levels 1 and 2
        {40, 1, 6, true, 0, 1, 0, 0},                        // row 1 (45): a step, no level
        {20, 1, 3, true, 0, 0, 0, 0},                        // 23 passes nothing
        {100, 3, 30, false, 0, 0, 0, 0},                     // a loss credits nothing
    };
    for (const Case& c : cases) {
        Finish f;
        f.write_cp1251("room.txt", "#room#");
        f.user().exp = c.exp;
        f.user().up = c.up;
        f.user().battle_exp = c.battle_exp;
        // The result must hold the gain and not the total: in the first case the user ends with 2
        // + 3 free points while free_stats in the result is 3.
        f.user().free_stats = 2;  // points not spent before stay out of the figures
        room_page(f.w());         // the list as the right pane shows it
        // Drawing the list may itself navigate the pane, so the record is emptied here and what is
        // found below comes from end_battle alone.
        f.platform.navigations.clear();
        f.counts(c.won ? 1 : 0, c.won ? 0 : 1);
        end_battle(f.w());
        const BattleResult& r = f.w().battle.result;
        const std::string where = std::to_string(c.exp) + "+" + std::to_string(c.battle_exp);
        EXPECT_EQ(r.level_reached, c.level_reached) << where;
        EXPECT_EQ(r.free_stats, c.stats) << where;
        EXPECT_EQ(r.free_skills, c.skills) << where;
        EXPECT_EQ(r.free_osob, c.osob) << where;
        const std::vector<std::string> room = c.level_reached > 0
                                                  ? std::vector<std::string>{"about:room"}
                                                  : std::vector<std::string>{};
        EXPECT_EQ(f.platform.urls(Pane::wb3), room) << where;
    }
}

TEST(EndBattle, ALossWearsThreeInFourWornItemsAndCreditsNothing) {
    Finish f;
    f.user().battle_exp = 30;
    const size_t helmet = f.wear(kUserSlot, 0, {});
    const size_t armour = f.wear(kUserSlot, 2, {});
    const size_t belt = f.wear(kUserSlot, 3, {});
    f.user().invent[belt].shortname.clear();  // an item without a name never wears
    f.counts(0, 1);
    // One draw per worn slot 0 to 14, empty slots included; 0 spares the item.
    f.script({1, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
    EXPECT_EQ(end_battle(f.w()),
              "Победила команда <font class=B2>2</font>.<br>\n\r"
              "Нанесено урона: <b>57</b>. Получено опыта: <b>0</b>.<br>\n\r");
    // Sixteen values are scripted and fifteen taken, one for each slot. Slot 0 draws 1, so the
    // helmet wears; slot 2 draws 0, so the armour is spared; slot 3 draws 2, which would wear the
    // belt if it had a name. Skipping the draw for an empty slot would shift the later values onto
    // the wrong items.
    EXPECT_EQ(f.w().rng.draws, 15u);
    EXPECT_EQ(f.user().invent[helmet].wear, 1);
    EXPECT_EQ(f.user().invent[armour].wear, 0);
    EXPECT_EQ(f.user().invent[belt].wear, 0);
    EXPECT_EQ(f.user().losses, 1);
    EXPECT_EQ(f.user().exp, 0u);
    EXPECT_EQ(f.at(Arena::kFoe).wins, 1);
    EXPECT_EQ(f.w().battle.result.experience, "0");
    f.expect_cleared();
}

TEST(EndBattle, PerBattleChargesComeBackAndOthersStaySpent) {
    Finish f;
    f.counts(1, 0);
    item per_battle = make_item("scroll1", kSlotScroll);
    // charge_mode decides whether a charge returns: with mode 1 the three used charges go back to
    // 0 at the end of the battle, with mode 2 they stay at 3.
    per_battle.magic.charge_mode = 1;
    per_battle.magic.charges_used = 3;
    item per_day = per_battle;
    per_day.magic.charge_mode = 2;
    const size_t a = give(f.user(), per_battle);
    const size_t b = give(f.user(), per_day);
    end_battle(f.w());
    EXPECT_EQ(f.user().invent[a].magic.charges_used, 0);
    EXPECT_EQ(f.user().invent[b].magic.charges_used, 3);
}

TEST(EndBattle, ASecondCallForTheSameBattleChangesNothing) {
    Finish f;
    f.user().battle_exp = 40;
    f.counts(1, 0);
    end_battle(f.w());
    // Filled again so that a second credit would show: it would bring the experience to 80 instead
    // of leaving it at 40.
    f.user().battle_exp = 40;
    EXPECT_EQ(end_battle(f.w()), "");
    EXPECT_EQ(f.user().wins, 1);
    EXPECT_EQ(f.user().exp, 40u);
}

TEST(EndBattle, BothSidesStandingIsReportedAndChangesNothing) {
    Finish f;
    // counts() is not called, so the living counts are still those of the sides set up in the
    // constructor, and neither side has fallen. The call must then report the error and leave the
    // team and the battle timer alone.
    EXPECT_EQ(end_battle(f.w()), "");
    EXPECT_EQ(box_texts(f.platform), std::vector<std::string>{"Ошибка в функции окончания боя!"});
    EXPECT_EQ(f.user().team, 1);
    EXPECT_TRUE(timer_on(f.w(), TimerId::battleTimer));
}

TEST(UserTurn, KillingTheLastOpponentEndsTheBattleAboveTheBlock) {
    Finish f;
    f.sides({kUserSlot}, {Arena::kFoe});
    // Setting the fighter up anew also drops the 57 damage from the constructor, which is why the
    // result below reports 22 and not 79.
    f.fighter(kUserSlot, 1, "Ратибор", {{stat::strength, 40}});
    f.at(Arena::kFoe).hp = 5;
    f.w().battle.target_pos = 0;
    // Велес's zones (attack 4; blocks from 2), the user's blow, then Велес's.
    f.script({3, 1, 0, 0, 0, 99, 0, 0, 0, 0, 99, 0});
    // The log grows at its top, so the expected text reads backwards: the user's blow, Велес's
    // blow, the death line, then the result. Велес has 5 health and falls to the blow of 22, but
    // his attack on zone 4 still lands, because the user covers zones 2 and 3.
    const std::string text = user_turn(f.w(), "1", "23");
    const std::string exp = "1";  // 22 of 60 health at row 0 (5) is 1.83
    EXPECT_EQ(text,
              "Победила команда <font class=B1>1</font>.<br>\n\r"
              "Нанесено урона: <b>22</b>. Получено опыта: <b>" +
                  exp +
                  "</b>.<br>\n\r"
                  "<font class=sysdate>2:5</font> <b><font color=#000000>Велес</b></font> "
                  "мертв.<br>\n\r" +
                  kStamp +
                  "<font class=B2>Велес</font> нанес <font class=B1>Ратибор</font> удар в "
                  "пояс. <Font Color=#006699><b>-2</b></font> [58/60] <br>\n\r" +
                  kStamp +
                  "<font class=B1>Ратибор</font> нанес <font class=B2>Велес</font> удар в "
                  "голову. <Font Color=#006699><b>-22</b></font> [0/60] <br>\n\r" +
                  "<script>dv ()</script>");
    EXPECT_EQ(f.w().battle.sides.alive_count[1], 0);
    EXPECT_EQ(f.user().wins, 1);
}

TEST(EndView, DedodaZozeTellsTheChatAndSavesOnceAfterABattle) {
    Finish f;
    f.user().name = "Ратибор";
    f.w().battle.result = {"57", "12"};
    f.w().settings.set_avtosohr = true;
    end_view_shown(f.w());
    ASSERT_EQ(f.w().chat.log.size(), 1u);
    EXPECT_EQ(f.w().chat.log[0],
              "(br)(font class=date)2:5(/font) (red)Внимание !(/font) Бой закончен. Всего вами "
              "нанесено урона: (b)57(/b) HP. Получено опыта: (b)12(/b)");
    EXPECT_EQ(f.platform.urls(Pane::wb2), std::vector<std::string>{"about:main_chat"});
    EXPECT_TRUE(std::filesystem::exists(f.dir / path_from_utf8("Ратибор.rgsav")));
    EXPECT_FALSE(f.w().battle.running);
    // battle.running was cleared by the first call, so drawing the same view again must not tell
    // the chat a second time.
    end_view_shown(f.w());
    EXPECT_EQ(f.w().chat.log.size(), 1u);
}

TEST(EndView, CapitalCityOnlyClearsTheRunningBattle) {
    Finish f;
    f.user().city = City::capital;
    f.w().settings.set_avtosohr = true;
    // Autosaving is on here too, yet in this city there is no chat line, no navigation and no
    // save; the running flag must still be cleared, or the battle would never count as over.
    end_view_shown(f.w());
    EXPECT_TRUE(f.w().chat.log.empty());
    EXPECT_TRUE(f.platform.navigations.empty());
    EXPECT_FALSE(std::filesystem::exists(f.dir / path_from_utf8("Ратибор.rgsav")));
    EXPECT_FALSE(f.w().battle.running);
}

}  // namespace
}  // namespace rg
