/*
 * Runs the point-spending commands through the main command table and checks what they take, what
 * they raise and which page they draw. The looped cases build a new RaisingWorld each time,
 * because points, queued answers and asked questions stay in the world between commands. Its
 * constructor writes two tiny templates whose DZ or CC prefix shows which one was drawn. A test
 * sets the player's free points, queues the box answers and only then runs the command.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/shell.h"
#include "app/timers.h"
#include "character/derived.h"
#include "item_fixtures.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

struct RaisingWorld : TestWorld {
    RaisingWorld() {
        write_cp1251("riseParams.txt", "DZ[#setLevel#]#riseChStats#");
        write_cp1251("riseParamscap.txt", "CC[#setLevelcap#]#riseChStatscap#");
    }
    // The handler fills the same Command that is returned, so callers read the drawn page from it.
    // A successful dispatch only means the name was handled: refused raises pass this check too.
    Command run(std::string name, std::vector<std::string> args = {}) {
        Command c{std::move(name), std::move(args), {}, {}};
        EXPECT_TRUE(main_commands().dispatch(w(), c)) << c.name;
        return c;
    }
};

TEST(Raising, EachCommandSpendsItsOwnPointsAndOpensItsTab) {
    struct Case {
        const char* command;
        const char* key;
        size_t stat;  // kStatCount: the special ability
        const char* page;
    };
    const Case cases[] = {
        {"riseStat", "dexterity", stat::dexterity, "DZ[setlevel (\"L1\")]"},
        {"riseStatcap", "wisdom", stat::wisdom, "CC[setlevel (\"L1\")]"},
        {"riseWeapSkill", "axe", stat::axe, "DZ[setlevel (\"L1\")]"},
        {"riseWeapSkillcap", "sword", stat::sword, "CC[setlevel (\"L1\")]"},
        {"riseMagic", "earth", stat::earth, "DZ[setlevel (\"L2\")]"},
        {"riseMagiccap", "dark", stat::dark, "CC[setlevel (\"L2\")]"},
        {"riseosob", "zapas", kStatCount, "DZ[setlevel (\"L3\")]"},
        {"riseosobcap", "zapas", kStatCount, "CC[setlevel (\"L3\")]"},
    };
    for (const auto& c : cases) {
        RaisingWorld t;
        player& u = t.user();
        // Three different pool sizes, each enough for one raise, so the checks below show which
        // pool paid: axe must leave 2, 2 and 1.
        u.free_stats = 2;
        u.free_skills = 3;
        u.free_osob = 1;
        t.platform.answers = {true};
        Command cmd = t.run(c.command, {c.key});
        EXPECT_TRUE(cmd.page.starts_with(c.page)) << c.command << ": " << cmd.page;
        const bool osob = c.stat == kStatCount;
        // Indexes up to stat::wisdom count as paid from free_stats, later ones from free_skills,
        // so this depends on the order of the stat constants.
        const bool stat_point = !osob && c.stat <= stat::wisdom;
        EXPECT_EQ(u.free_stats, stat_point ? 1 : 2) << c.command;
        EXPECT_EQ(u.free_skills, !osob && !stat_point ? 2 : 3) << c.command;
        EXPECT_EQ(u.free_osob, osob ? 0 : 1) << c.command;
        // kStatCount only marks the ability and must not be used as an index into stats.
        if (osob)
            EXPECT_EQ(u.osob[0], 1);
        else
            EXPECT_EQ(u.stats[c.stat], 1) << c.command;
    }
}

TEST(Raising, EachPointIsAskedForInTheGamesOwnBoxWithTheLabelInTheAccusative) {
    struct Case {
        const char* command;
        const char* key;
        const char* what;
    };
    const Case cases[] = {
        {"riseStat", "strength", "силу"},
        {"riseStatcap", "intuition", "интуицию"},
        {"riseStat", "vinos", "выносливость"},
        {"riseWeapSkill", "club", "мастерство владения дубинами, булавами"},
        {"riseMagiccap", "water", "мастерство владения стихией Воды"},
    };
    for (const auto& c : cases) {
        for (bool yes : {false, true}) {
            RaisingWorld t;
            player& u = t.user();
            // With one point in each pool the sum below is 2 after a refusal and 1 after a yes,
            // whichever pool the command draws on.
            u.free_stats = 1;
            u.free_skills = 1;
            t.platform.answers = {yes};
            Command cmd = t.run(c.command, {c.key});
            ASSERT_EQ(t.platform.questions.size(), 1u) << c.command;
            EXPECT_EQ(t.platform.questions[0].first, "Ристград");
            EXPECT_EQ(t.platform.questions[0].second,
                      "Вы действительно хотите увеличить " + std::string(c.what) + " ?");
            // "Нет" spends nothing and shows the page again.
            EXPECT_EQ(u.free_stats + u.free_skills, yes ? 1 : 2) << c.command;
            EXPECT_FALSE(cmd.page.empty());
        }
    }
    // The special ability is raised from its own link, without a question.
    RaisingWorld t;
    t.user().free_osob = 1;
    t.run("riseosob", {"zapas"});
    EXPECT_TRUE(t.platform.questions.empty());
    EXPECT_EQ(t.user().free_osob, 0);
}

TEST(Raising, VinosRaisesTheMaximumHealthAtOnce) {
    RaisingWorld t;
    player& u = t.user();
    u.stats[stat::vinos] = 3;
    u.free_stats = 1;
    // The stat was written directly, so the derived props must be recomputed before the first
    // check. Vinos 3 gives health 18 and vinos 4 gives 24, six more for the point.
    recompute(t.w(), u);
    ASSERT_EQ(u.props[prop::health], 18);
    t.platform.answers = {true};
    Command c = t.run("riseStat", {"vinos"});
    // The test does not call recompute after the command, so the new maximum must come from the
    // command itself.
    EXPECT_EQ(u.props[prop::health], 24);
    EXPECT_TRUE(has(c.page, "&bull; Выносливость: 4<br>"));
    EXPECT_EQ(t.w().place, (Place{Page::raising}));
}

TEST(Raising, NoFreePointsOrAKeyOfAnotherGroupChangesNothing) {
    struct Case {
        const char* command;
        const char* key;
    };
    const Case cases[] = {
        {"riseStat", "sword"},     {"riseStat", "mana"},     {"riseWeapSkill", "strength"},
        {"riseWeapSkill", "fire"}, {"riseMagic", "dagger"},  {"riseMagic", "mana"},
        {"riseMagiccap", "vinos"}, {"riseosob", "strength"},
    };
    for (const auto& c : cases) {
        RaisingWorld t;
        player& u = t.user();
        u.free_stats = 1;
        u.free_skills = 1;
        u.free_osob = 1;
        Command cmd = t.run(c.command, {c.key});
        EXPECT_EQ(u.stats, Stats{}) << c.command << " " << c.key;
        EXPECT_EQ(u.osob[0], 0);
        EXPECT_EQ(u.free_stats + u.free_skills + u.free_osob, 3) << c.command << " " << c.key;
        EXPECT_FALSE(cmd.page.empty());
    }
    // Now the keys fit their commands but the points are missing, the other reason to refuse.
    RaisingWorld t;
    t.run("riseStat", {"strength"});
    t.run("riseWeapSkill", {"axe"});
    t.run("riseosob", {"zapas"});
    EXPECT_EQ(t.user().stats, Stats{});
    EXPECT_EQ(t.user().osob[0], 0);
    EXPECT_EQ(t.user().free_stats, 0);  // never below zero
}

TEST(Raising, UnknownKeysAreReportedAndChangeNothing) {
    for (const char* key : {"Strength", "", "zapas2", "../x"}) {
        RaisingWorld t;
        t.user().free_stats = 1;
        t.run("riseStat", {key});
        EXPECT_EQ(t.user().free_stats, 1);
        // The full list is compared, so the key must be reported exactly once and as it was given.
        EXPECT_EQ(box_texts(t.platform),
                  std::vector<std::string>{"Ключ " + std::string(key) + " не найден!"});
    }
}

TEST(Raising, TheSpecialAbilityPageFollowsTheCity) {
    RaisingWorld t;
    // In the capital the plain riseosob draws the CC page, although it gave DZ in the first test,
    // where the city was left as created.
    t.user().city = City::capital;
    t.user().free_osob = 1;
    EXPECT_TRUE(t.run("riseosob", {"zapas"}).page.starts_with("CC[setlevel (\"L3\")]"));
}

TEST(RaisingPage, OpensOnTheFirstTabWithTheNormalRegeneration) {
    RaisingWorld t;
    // The timers are initialised first and then put in the opposite of the state expected after
    // opening, so the command has to change all four.
    init_timers(t.w(), 0);
    set_timer(t.w(), TimerId::healthRegenTimer, false);
    set_timer(t.w(), TimerId::regenhpmal, true);
    set_timer(t.w(), TimerId::regenhpsredn, true);
    set_timer(t.w(), TimerId::regenhpbolsch, true);
    Command c = t.run("riseParamscap");
    EXPECT_TRUE(c.page.starts_with("CC[setlevel (\"L1\")]"));
    EXPECT_EQ(t.w().place, (Place{Page::raising, City::capital}));
    EXPECT_TRUE(timer_on(t.w(), TimerId::healthRegenTimer));
    EXPECT_FALSE(timer_on(t.w(), TimerId::regenhpmal));
    EXPECT_FALSE(timer_on(t.w(), TimerId::regenhpsredn));
    EXPECT_FALSE(timer_on(t.w(), TimerId::regenhpbolsch));
    EXPECT_TRUE(t.run("riseParams").page.starts_with("DZ[setlevel (\"L1\")]"));
}

}  // namespace
}  // namespace rg
