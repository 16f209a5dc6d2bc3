/*
 * Renders character data into the game's HTML and compares the text, mostly through placeholders
 * that panel() fills from character_panel(), partly through stats_block(). The tests build a
 * TestWorld, set fields of a character, usually the user's, who is players[1], and look for exact
 * fragments, so a changed space or line break can fail them. The last group runs the "info"
 * command instead: it writes a Windows-1251 file into the info folder, has the platform open it
 * and sets the pane's redirect. Tests that read this file back need the figure layout that
 * SheetWorld writes first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/commands.h"
#include "app/timers.h"
#include "base/cp1251.h"
#include "character/levels.h"
#include "character/panel.h"
#include "character/sheet.h"
#include "character/stat_texts.h"
#include "item_fixtures.h"
#include "pages/placeholders.h"
#include "pages/templates.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

// The page comes by value because the fill rewrites its text in place. Placeholders that the
// panel's table does not fill, such as #gpath#, come back unchanged.
std::string panel(World& w, std::string page) {
    fill_placeholder_table(w, page, character_panel());
    return page;
}

// Arguments follow the order in which the panel lists the stats, with intellect and wisdom last.
// The casts narrow to 16 bits, so values must fit that range.
void set_stats(player& c, int s, int d, int i, int v, int x, int y) {
    c.props[prop::strength] = static_cast<int16_t>(s);
    c.props[prop::dexterity] = static_cast<int16_t>(d);
    c.props[prop::intuition] = static_cast<int16_t>(i);
    c.props[prop::vinos] = static_cast<int16_t>(v);
    c.props[prop::intellect] = static_cast<int16_t>(x);
    c.props[prop::wisdom] = static_cast<int16_t>(y);
}

// The page script repeats the engine's regeneration from "#hpregen#": the exact health, the
// maximum and the divisors of the timers that run, in the order they tick. Played through,
// it must land on the health the engine reaches (an 18-health character gains 0.18 a second,
// which a rounded step would never add).
TEST(Panel, TheHealthBarGetsTheExactHealthAndTheRegenerationsThatRun) {
    struct Case {
        std::vector<TimerId> on;
        const char* divisors;
    };
    const Case cases[] = {
        {{TimerId::healthRegenTimer}, "[100]"},
        {{TimerId::regenhpbolsch}, "[40]"},
        {{TimerId::healthRegenTimer, TimerId::regenhpmal}, "[100,80]"},
        {{TimerId::regenhpsredn, TimerId::regenhpmal}, "[60,80]"},
        {{}, "[]"},
    };
    for (const auto& c : cases) {
        TestWorld t;
        // The clock starts at 0, so second n of the loop below is n * 1000 milliseconds. The four
        // timers are switched off first, which leaves only those in c.on to affect the health.
        init_timers(t.w(), 0);
        for (TimerId id : {TimerId::healthRegenTimer, TimerId::regenhpbolsch, TimerId::regenhpsredn,
                           TimerId::regenhpmal})
            set_timer(t.w(), id, false);
        for (TimerId id : c.on) set_timer(t.w(), id, true);
        player& u = t.user();
        u.props[prop::health] = 18;
        // A fractional value, so that rounding on the way to the page would show.
        u.hp = 2.5;
        EXPECT_EQ(panel(t.w(), "startRegen(#hpregen#);"),
                  "startRegen(2.5, 18, " + std::string(c.divisors) + ");")
            << c.divisors;

        // What the script computes over 120 seconds, against the engine's timers.
        std::vector<double> divisors;
        // A divisor d stands for a gain of one d-th of the maximum per second: 18 / 100 = 0.18 for
        // the first timer, 18 / 40 = 0.45 for regenhpbolsch.
        for (TimerId id : c.on)
            divisors.push_back(id == TimerId::healthRegenTimer ? 100
                               : id == TimerId::regenhpbolsch  ? 40
                               : id == TimerId::regenhpsredn   ? 60
                                                               : 80);
        double shown = u.hp;
        for (int second = 1; second <= 120; ++second) {
            // Two timers both add within one second, for example 18 / 100 + 18 / 80 = 0.405, each
            // addition capped at 18. The order matters, because floating-point sums can differ in
            // the last bit when terms are swapped.
            for (double d : divisors) {
                if (18 > shown) shown = std::min(18.0, shown + 18 / d);
            }
            fire_due_timers(t.w(), second * 1000);
            // Exact equality holds only while both sides do the same operations in the same order.
            ASSERT_EQ(shown, u.hp) << c.divisors << " after " << second << " s";
        }
        // The slowest case has 15.5 to regain at 0.18 a second and is full in second 87, so 120
        // seconds are enough for each set of timers. Without a timer the value stays at 2.5.
        EXPECT_EQ(u.hp, c.on.empty() ? 2.5 : 18) << c.divisors;
    }
}

TEST(Panel, IntellectFromLevelFourAndWisdomFromLevelSeven) {
    struct Case {
        int level;
        bool intellect, wisdom;
    };
    // 3 and 4, then 6 and 7, lie on both sides of the two limits. Below a limit the line is
    // missing even though the stat itself is set to 9 or 11.
    const Case cases[] = {{0, false, false}, {3, false, false}, {4, true, false},
                          {6, true, false},  {7, true, true},   {21, true, true}};
    for (const auto& c : cases) {
        TestWorld t;
        t.user().level = c.level;
        set_stats(t.user(), 5, 6, 7, 8, 9, 11);
        for (const char* ph : {"#riseChStats#", "#strong#", "#shparam=1=shparam#", "#gparam#"}) {
            std::string out = panel(t.w(), ph);
            EXPECT_EQ(has(out, "Интеллект: 9"), c.intellect) << ph << " level " << c.level;
            EXPECT_EQ(has(out, "Мудрость: 11"), c.wisdom) << ph << " level " << c.level;
            EXPECT_TRUE(has(out, "Сила: 5")) << ph;
        }
    }
}

TEST(Panel, StatLinesCarryRaiseLinksOnlyWhileStatPointsAreFree) {
    TestWorld t;
    player& u = t.user();
    set_stats(u, 3, 4, 5, 6, 0, 0);
    // Free skill and ability points are counted in the summary but give the stat lines no links;
    // that takes free_stats, which is still 0 here.
    u.free_skills = 2;
    u.free_osob = 1;
    std::string none = panel(t.w(), "#riseChStats#");
    EXPECT_EQ(none,
              "&bull; Сила: 3<br>\n\r&bull; Ловкость: 4<br>\n\r&bull; Интуиция: 5<br>\n\r"
              "&bull; Выносливость: 6<br>\n\r<br>\n\r<FONT COLOR=green>&nbsp;Возможных "
              "увеличений: 0<BR>&nbsp;Свободных умений: 2<BR>&nbsp;Свободных особенностей: "
              "1<BR></FONT>");

    u.free_stats = 1;
    std::string linked = panel(t.w(), "#riseChStats#|#riseChStatscap#");
    EXPECT_TRUE(has(linked,
                    "&bull; Сила: 3 <A HREF=\"about:riseStat=strength;\"><IMG "
                    "SRC='#gpath#/up.gif' WIDTH=11 HEIGHT=11 ALT=\"увеличить\"></A><br>\n\r"));
    EXPECT_FALSE(has(linked, "confirm("));
    EXPECT_TRUE(has(linked, "about:riseStatcap=vinos;"));
    EXPECT_FALSE(has(linked, "riseStat=intellect"));  // level 0: not shown at all
}

TEST(Panel, SkillAndMagicLinesFollowTheFreeSkillPoints) {
    TestWorld t;
    player& u = t.user();
    u.props[prop::sword] = 4;
    u.props[prop::fire] = 2;
    // With no free skill points the lines are plain text, and the summary of free points is left
    // out altogether.
    std::string without = panel(t.w(), "#riseChWeap#|#riseChMagic#");
    EXPECT_TRUE(has(without, "&bull; Мастерство владения мечами: 4<br>\n\r"));
    EXPECT_TRUE(has(without, "&bull; Мастерство владения стихией Огня: 2<br>\n\r"));
    EXPECT_FALSE(has(without, "<A HREF"));
    EXPECT_FALSE(has(without, "Возможных"));

    u.free_skills = 1;
    std::string with = panel(t.w(), "#riseChWeapcap#|#riseChMagic#");
    EXPECT_TRUE(has(with, "about:riseWeapSkillcap=sword;"));
    EXPECT_TRUE(has(with, "about:riseMagic=fire;"));
    // Mana gets no raise link among the magic lines, although a point is free.
    EXPECT_FALSE(has(with, "=mana;"));
}

TEST(Panel, AbilitiesLinkDependsOnCityAndFreePoints) {
    struct Case {
        City city;
        uint16_t free_stats, free_skills, free_osob;
        const char* link;  // nullptr: no link at all
    };
    // A single free point is enough for the link: the rows try stats, abilities and skills on
    // their own. The city only picks the command, riseParams in dedoda and riseParamscap in the
    // capital.
    const Case cases[] = {
        {City::dedoda, 0, 0, 0, nullptr},
        {City::dedoda, 1, 0, 0, "<a href=\"about:riseParams\">+ Способности</a> "},
        {City::dedoda, 0, 0, 1, "<a href=\"about:riseParams\">+ Способности</a> "},
        {City::capital, 0, 0, 0, nullptr},
        {City::capital, 0, 1, 0, "<a href=\"about:riseParamscap\">+ Способности</a> "},
        {City::capital, 3, 3, 3, "<a href=\"about:riseParamscap\">+ Способности</a> "},
    };
    for (const auto& c : cases) {
        TestWorld t;
        player& u = t.user();
        u.city = c.city;
        u.free_stats = c.free_stats;
        u.free_skills = c.free_skills;
        u.free_osob = c.free_osob;
        std::string block = stats_block(t.w(), u);
        if (c.link)
            EXPECT_TRUE(has(block, c.link)) << city_name(c.city);
        else
            EXPECT_FALSE(has(block, "Способности")) << city_name(c.city);
    }
}

TEST(Panel, StatsBlockShowsExperienceMoneyAndModifiers) {
    TestWorld t;
    // The figure in brackets after the experience comes from this table, so it has to be filled
    // before the block is made; with up = 2 it is 75.
    fill_experience_table(t.w());
    player& u = t.user();
    u.exp = 50;
    u.up = 2;
    u.level = 1;
    u.wins = 3;
    u.credits = 12.5;
    u.euro_credits = 2;
    u.props[prop::min_damage] = 2;
    u.props[prop::max_damage] = 5;
    u.props[prop::mf_parry] = 7;
    std::string block = stats_block(t.w(), u);
    EXPECT_TRUE(has(block, "<HR width=70%>Опыт: 50 (75)<br>\n\rУровень: 1<br>\n\rПобед: 3"));
    EXPECT_TRUE(has(block, "Деньги: <b>12.5</b> кр.<br>\n\rЕврокр: <b>2</b> екр."));
    EXPECT_TRUE(has(block, "<HR width=70%><small>удар: 2-5</small>"));
    EXPECT_TRUE(has(block, "<small>мф. парирования (%): 7</small>"));
    // Past the last row of the table the threshold stays that of the last row.
    u.up = 255;
    EXPECT_TRUE(has(stats_block(t.w(), u), "(2100000000)"));
}

TEST(Panel, EffectsTableShowsEveryPositivePairAndTheRemainingTime) {
    TestWorld t;
    player& u = t.user();
    // With no effects the placeholder vanishes and leaves no empty table behind.
    EXPECT_EQ(panel(t.w(), "[#sost#]"), "[]");

    t.w().play_time = 1000;
    sostayanie first;  // first value 0, second 5: two rows, neither with "+"
    // duration holds the play time at which the effect ends, not its length: 1360 - 1000 = 360
    // seconds, shown as 6 minutes.
    first.duration = 1000 + 360;
    first.key1 = "strength";
    first.value1 = 0;
    first.key2 = "dexterity";
    first.value2 = 5;
    first.key3 = "intuition";
    first.value3 = -2;  // not positive: no row
    first.title = "зелье ловкости";
    sostayanie second;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the seconds are dropped from the text.
    second.duration = 1000 + 3725;
    second.key1 = "health";
    second.value1 = 30;
    second.title = "эликсир жизни";
    u.sost = {first, second};

    std::string table = panel(t.w(), "#sost#");
    EXPECT_TRUE(has(table, "<TABLE cellpadding=0 cellspacing=0><TR bgcolor=#A5A5A5>"));
    // The first value gets its row although it is 0, while the -2 of the third pair gets none. The
    // rows checked for the two effects differ in colour, #C7C7C7 for the first and #D5D5D5 for the
    // second.
    EXPECT_TRUE(has(table,
                    "<TR bgcolor=#C7C7C7><TD style=\"padding-right:5\">&nbsp;&bull; сила<TD "
                    "style=\"padding: 1,5,1,5\" align=right><FONT color=#A00000>0</FONT><TD "
                    "style=\"padding: 1,5,1,5\" align=right>6 мин. <TD style=\"padding: "
                    "1,5,1,5\" align=right>зелье ловкости</TD></TR>"));
    EXPECT_TRUE(has(table,
                    "&bull; ловкость<TD style=\"padding: 1,5,1,5\" align=right><FONT "
                    "color=#A00000>5</FONT>"));
    EXPECT_FALSE(has(table, "интуиция"));
    EXPECT_TRUE(has(table,
                    "<TR bgcolor=#D5D5D5><TD style=\"padding-right:5\">&nbsp;&bull; "
                    "Уровень жизни (HP)<TD style=\"padding: 1,5,1,5\" "
                    "align=right><FONT color=#A00000>+30</FONT><TD style=\"padding: "
                    "1,5,1,5\" align=right>1 часов 2 мин. "));
    EXPECT_TRUE(table.ends_with("</TABLE>"));
}

TEST(Panel, AnEffectsKeyAndTitleFromASaveShowAsText) {
    TestWorld t;
    sostayanie e;
    // This key names no known stat, so its own text is shown. It has to be escaped like the title,
    // or a loaded save could put tags and scripts into the page.
    e.key1 = "<img src=x onerror=alert(1)>";
    e.value1 = 1;
    e.duration = 100;
    e.title = "<script>alert(2)</script>";
    t.user().sost = {e};
    std::string table = panel(t.w(), "#sost#");
    EXPECT_FALSE(has(table, "<img")) << table;
    EXPECT_FALSE(has(table, "<script")) << table;
    EXPECT_TRUE(has(table, "&lt;img src=x onerror=alert(1)&gt;"));
    EXPECT_TRUE(has(table, "&lt;script&gt;alert(2)&lt;/script&gt;"));
}

TEST(Panel, RemainingTimeIsTakenInSixteenBits) {
    TestWorld t;
    sostayanie e;
    e.key1 = "strength";
    e.value1 = 1;
    // The clock has passed 65535 since the effect began: both are cut to 16 bits.
    t.w().play_time = 65530;
    // Cut to 16 bits, 65630 becomes 94, and 94 - 65530 = -65436 wraps round to 100 again. These
    // 100 seconds show as one whole minute.
    e.duration = 65530 + 100;
    t.user().sost = {e};
    EXPECT_TRUE(has(panel(t.w(), "#sost#"), "align=right>1 мин. <TD"));
}

TEST(Panel, WeightShowsTheCarryingLimit) {
    TestWorld t;
    t.user().props[prop::strength] = 10;
    t.user().props[prop::weight] = 25;
    // Strength 10 gives a limit of 40 here. Both occurrences are filled, unlike #itemsInInv#,
    // where only the first is.
    EXPECT_EQ(panel(t.w(), "#weight# #weight#"), "25/40 25/40");
}

TEST(Panel, ClanBadges) {
    struct Case {
        uint16_t clan;
        const char* badge;
    };
    // 0, 23 and 65535 give no badge at all, while 21 and 22 show one alignment picture without a
    // clan picture.
    const Case cases[] = {
        {0, ""},
        {1,
         "<img src=\"#gpath#/align2.gif\" alt=\"Нейтральная склонность\"><img "
         "src=\"#gpath#/clan1.gif\" alt=\"Клан Стражи Рассвета\">"},
        {2,
         "<img src=\"#gpath#/align3.gif\" alt=\"Темная склонность\"><img "
         "src=\"#gpath#/clan2.gif\" alt=\"Клан Ночные Волки\">"},
        {16,
         "<img src=\"#gpath#/align2.gif\" alt=\"Нейтральная склонность\"><img "
         "src=\"#gpath#/clan16.gif\" alt=\"Клан Хранители Тракта\">"},
        {21, "<img src=\"#gpath#/align5.1.gif\" alt=\"Белое Братство\">"},
        {22, "<img src=\"#gpath#/align4.gif\" alt=\"Хаос\">"},
        {23, ""},
        {65535, ""},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.user().clan = c.clan;
        EXPECT_EQ(panel(t.w(), "[#clanchik#]"), "[" + std::string(c.badge) + "]") << c.clan;
    }
}

TEST(Panel, MoneyUsesTheGeneralFormAndTheDecimalSeparator) {
    TestWorld t;
    player& u = t.user();
    u.credits = 12.5;
    u.euro_credits = 3;
    u.bank[1].balance_kr = 40;
    u.bank[1].balance_ekr = 7;
    // The separator is a field of the world and shows up only where there is a fraction: 3, 40 and
    // 7 are written without decimals. The third below is rounded to 15 significant digits.
    t.w().decimal_separator = ',';
    EXPECT_EQ(panel(t.w(), "#gKr#|#geKr#|#bkr#|#bekr#|#gKr#"), "12,5|3|40|7|12,5");
    u.credits = 1.0 / 3;
    EXPECT_EQ(panel(t.w(), "#gKr#"), "0,333333333333333");
}

TEST(Panel, CityHeaderStripHasItsPiecesInOrder) {
    TestWorld t;
    t.user().city = City::dedoda;
    std::string dz = panel(t.w(), "#verh#");
    EXPECT_TRUE(
        dz.starts_with("<table class=\"verh\" cellspacing=0 cellpadding=0 border=0><tr>"
                       "<td><img src=\"#gpath#/demons_top_01.gif\">"));
    // The fragments span neighbouring tags, so they check the order of the pieces as well as their
    // presence. The filler widths depend on the city: this one is 28 wide here and 26 in the
    // capital.
    EXPECT_TRUE(has(dz,
                    "<img src=\"#gpath#/sand_top_03.gif\" height=32 width=28><img "
                    "src=\"#gpath#/sand_top_03.gif\"><img src=\"#gpath#/sand_top_03.gif\">"
                    "<br><img src=\"#gpath#/sand_top_05.gif\">"));
    EXPECT_TRUE(has(dz, "<img src=\"#gpath#/devils_top_14.gif\" height=17 width=80><br>"));
    EXPECT_TRUE(has(dz,
                    "<br><img src=\"#gpath#/sand_top_17.gif\"><img "
                    "src=\"#gpath#/demons_top_18.gif\"></td></tr></table>"));

    t.user().city = City::capital;
    std::string cc = panel(t.w(), "#verh#");
    EXPECT_TRUE(has(cc,
                    "capital_top_11.gif\"><img src=\"#gpath#/devils_top_14.gif\"><img "
                    "src=\"#gpath#/devils_top_14.gif\" height=17 width=67>"));
    EXPECT_TRUE(has(cc, "<img src=\"#gpath#/sand_top_03.gif\" height=32 width=26><br>"));
    EXPECT_FALSE(has(cc, "demons"));
}

TEST(Panel, NumberedPlaceholdersNameAnyCharacterSlot) {
    TestWorld t;
    t.w().players[0].name = "Шаблон";
    t.w().players[205].name = "Последний";
    t.w().players[17].level = 9;
    // Current health and mana lose their fraction towards zero: 41.9 shows as 41 and -3.7 as -3,
    // where rounding down would give -4.
    t.w().players[17].hp = 41.9;
    t.w().players[17].mana = -3.7;
    t.w().players[17].props[prop::health] = 60;
    t.w().players[17].props[prop::mana] = 20;
    EXPECT_EQ(panel(t.w(),
                    "#plname=0=plname#|#plname=205=plname#|#pllev=17=pllev#|"
                    "#plnowhp=17=plnowhp#/#plallhp=17=plallhp#|"
                    "#plnowmn=17=plnowmn#/#plallmn=17=plallmn#"),
              "Шаблон|Последний|9|41/60|-3/20");
    t.w().players[3].wins = 4;
    EXPECT_EQ(panel(t.w(), "#param=3=param#"),
              "Сила: 0<BR>Ловкость: 0 <BR>Интуиция: 0 <BR>Выносливость: 0 <BR><HR "
              "width=40%>Уровень: 0 <BR>Побед: 4 <BR>Поражений: 0 <BR>Ничьих: 0 <BR>");
}

TEST(Panel, MalformedNumberedPlaceholdersStayAndNeverLoop) {
    TestWorld t;
    t.user().name = "Игрок";
    // 206 is one past the last slot. The number must be plain digits without a leading zero, a
    // sign or a space, and may not be empty.
    const char* bad[] = {"#plname=206=plname#", "#plname=01=plname#", "#plname=-1=plname#",
                         "#plname=x=plname#",   "#plname==plname#",   "#plname=1 =plname#",
                         "#plname=9999=plname#"};
    for (const char* b : bad) {
        // The valid placeholder stands between two bad ones: the scan must leave the first as it
        // is, step past it and still fill the next. Starting again at the same place would never
        // end.
        std::string page = std::string(b) + "|#plname=1=plname#|" + b;
        EXPECT_EQ(panel(t.w(), page), std::string(b) + "|Игрок|" + b) << b;
    }
    // An opening without its closing is left alone too.
    EXPECT_EQ(panel(t.w(), "#plname=1"), "#plname=1");
    EXPECT_EQ(panel(t.w(), "#pllev=1=pllev"), "#pllev=1=pllev");
}

TEST(Panel, ANameThatLooksLikeAPlaceholderIsNotExpandedAgain) {
    TestWorld t;
    t.user().name = "#plname=1=plname#";
    // The inserted name is the very placeholder just replaced. The search has to go on behind the
    // inserted text, because searching that text again would find the same placeholder without
    // end.
    EXPECT_EQ(panel(t.w(), "#plname=1=plname#"), "#plname=1=plname#");
    t.user().name = "#strong#";
    std::string out = panel(t.w(), "#strong#");
    EXPECT_TRUE(out.starts_with("<b>#strong#</b><br>Сила: 0<BR>")) << out;
}

TEST(Panel, NamesAreWrittenAsTextNotMarkup) {
    TestWorld t;
    t.user().name = "<i>O'Ne\"il&</i>";
    // The straight apostrophe becomes the typographic one, U+2019, while the quote, the ampersand
    // and the angle brackets become entities.
    EXPECT_EQ(panel(t.w(), "#plname=1=plname#"), "&lt;i&gt;O\u2019Ne&quot;il&amp;&lt;/i&gt;");
}

TEST(Panel, OnlyTheFirstItemCountIsReplaced) {
    TestWorld t;
    // inv_count includes the empty entry 0, so 4 means three items.
    t.user().inv_count = 4;
    EXPECT_EQ(panel(t.w(), "#itemsInInv# #itemsInInv#"), "3 #itemsInInv#");
}

TEST(Panel, SpecialAbilityLineLinksOnlyWithFreePoints) {
    TestWorld t;
    t.user().osob[0] = 2;
    EXPECT_EQ(panel(t.w(), "#osob#"),
              "<br>&bull; <b>Запасливый</b>: 2<br> <small>Больше места в рюкзаке на 10 "
              "единиц</small><br>\n\r");
    // A free ability point turns the name into a link, with the colon inside the anchor. The
    // command has no "cap" suffix although the city is the capital.
    t.user().free_osob = 1;
    t.user().city = City::capital;
    EXPECT_EQ(panel(t.w(), "#osob#"),
              "<br>&bull;  <A HREF=\"about:riseosob=zapas;\" ><b>Запасливый</b>:</A> 2<br> "
              "<small>Больше места в рюкзаке на 10 единиц</small><br>\n\r");
}

// --- the information sheet --------------------------------------------------------------

// The figure's layout of the shipped game folder, with its 14 worn slots around the portrait.
struct SheetWorld : TestWorld {
    // The sheet's figure is built from equip.txt, so tests that expect a sheet use this world
    // instead of a plain TestWorld. Each slot from 0 to 13 gets a picture whose file name is its
    // number between # signs, and #obraz# marks the portrait. The file has to be in Windows-1251.
    SheetWorld() {
        std::string layout = "<div class=\"equip\">";
        for (int s = 0; s < 14; ++s)
            layout += "<img src=\"#gpath#/#" + std::to_string(s) + "#\" alt=@>";
        write_cp1251("equip.txt", layout + "<div>#obraz#</div></div>");
    }
};

TEST(InfoSheet, IsWrittenInWindows1251AndOpened) {
    SheetWorld t;
    player& u = t.user();
    u.name = "Игрок";
    u.level = 7;
    u.props[prop::strength] = 12;
    Command c{"info", {}, {}, {}};
    // A true result means only that a handler took the command, not that a sheet was made: a
    // refused name returns true as well.
    ASSERT_TRUE(main_commands().dispatch(t.w(), c));
    ASSERT_EQ(t.platform.documents.size(), 1u);
    EXPECT_EQ(t.platform.documents[0], "info/Игрок.html");
    // The name is looked for in the raw bytes first, which shows the file's encoding directly;
    // only then is the text converted for the remaining checks.
    std::string bytes;
    ASSERT_TRUE(read_file_bytes(utf8_of(t.dir / "info" / path_from_utf8("Игрок.html")), bytes));
    // "Игрок" in Windows-1251.
    EXPECT_NE(bytes.find("<b>\xC8\xE3\xF0\xEE\xEA</b>"), std::string::npos);
    std::string text = cp1251_to_utf8(bytes);
    EXPECT_TRUE(text.starts_with(std::string(kPageHeader) + "\r\n"));
    EXPECT_TRUE(has(text, "<b>Игрок</b> <br>Сила: 12<BR>"));
    EXPECT_TRUE(has(text, "Мудрость: 0 <hr><small>Уровень: 7</small><hr><small>удар: "));
    EXPECT_TRUE(has(text, "<small>мф. броня ног (%): 0</small><br>\n\r"));
    // A page of the game: title, figure with portrait and worn items, record and clan, with
    // pictures one folder up and no placeholder left.
    EXPECT_TRUE(has(text, "<h1>Анкета персонажа</h1>"));
    EXPECT_TRUE(has(text, "../styles/game.css"));
    EXPECT_TRUE(has(text, "src=\"../ItImages/o" + std::to_string(u.obraz) + ".gif\""));
    // Nothing is worn, so slot 0 shows e0.gif, and a sentence stands where worn items would be
    // named.
    EXPECT_TRUE(has(text, "src=\"../ItImages/e0.gif\""));
    EXPECT_TRUE(has(text, "Ничего не надето"));
    EXPECT_TRUE(has(text, "Побед: <b>0</b>, поражений: <b>0</b>, ничьих: <b>0</b>."));
    EXPECT_TRUE(has(text, "Не состоит в клане"));
    EXPECT_FALSE(has(text, "#gpath#"));
    EXPECT_FALSE(has(text, "#equip="));
    EXPECT_FALSE(has(text, "#obraz#"));
    // Outside a battle the pane goes back to the inventory page of the city.
    EXPECT_EQ(c.redirect, "about:invent=1;");
}

TEST(InfoSheet, RefusesNamesThatWouldLeaveTheInfoFolder) {
    // These names hold a path separator, a colon or two dots in a row, or are empty. None may
    // become part of the sheet's path, so no document is opened and one message box appears.
    for (const char* name : {"../evil", "a/b", "..", "a\\b", "", "x..y", "c:d"}) {
        TestWorld t;
        t.user().name = name;
        Command c{"info", {}, {}, {}};
        ASSERT_TRUE(main_commands().dispatch(t.w(), c));
        EXPECT_TRUE(t.platform.documents.empty()) << name;
        ASSERT_EQ(t.platform.boxes.size(), 1u) << name;
        EXPECT_FALSE(std::filesystem::exists(t.dir.parent_path() / "evil.html"));
        // The redirect is set on a refusal too, so the pane still gets a page to show.
        EXPECT_TRUE(c.redirect.has_value());
    }
}

TEST(InfoSheet, ShowsTheBattleTargetOnlyWhileTheBattleRuns) {
    struct Case {
        bool running;
        const char* sheet;
        const char* back;
    };
    // After the battle the record still holds the last target; the sheet is then the user's.
    const Case cases[] = {{true, "Громила", "about:fiz"}, {false, "Игрок", "about:invent=1;"}};
    for (const auto& k : cases) {
        SheetWorld t;
        t.user().name = "Игрок";
        player& enemy = t.w().players[5];
        enemy.name = "Громила";
        // Only the opponent has this value, so the armour line below tells whose data filled the
        // sheet.
        enemy.props[prop::d_head] = 9;
        // A battle the user's side lost leaves the opponent alive and targeted.
        t.w().battle.sides.alive_count = {k.running ? uint8_t{1} : uint8_t{0}, 1};
        // The target is found in two steps: target_pos 0 picks the first living fighter of side 1,
        // and the 5 stored there is the index in players. Both stay set after the battle, so they
        // cannot tell by themselves whether it still runs.
        t.w().battle.sides.alive[1][0] = 5;
        t.w().battle.target_pos = 0;
        t.w().battle.running = k.running;
        Command c{"info", {}, {}, {}};
        ASSERT_TRUE(main_commands().dispatch(t.w(), c));
        ASSERT_EQ(t.platform.documents.size(), 1u);
        EXPECT_EQ(t.platform.documents[0], std::string("info/") + k.sheet + ".html");
        EXPECT_EQ(c.redirect, k.back);
        std::string bytes;
        ASSERT_TRUE(read_file_bytes(
            utf8_of(t.dir / "info" / path_from_utf8(std::string(k.sheet) + ".html")), bytes));
        const std::string text = cp1251_to_utf8(bytes);
        EXPECT_EQ(has(text, "<small>мф. броня головы (%): 9</small>"), k.running);
        // The figure is the sheet's own character's.
        EXPECT_TRUE(has(text, "<b>" + std::string(k.sheet) + "</b> [0]"));
    }
}

}  // namespace
}  // namespace rg
