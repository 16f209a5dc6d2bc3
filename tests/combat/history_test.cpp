// The battle history: the line each finished battle adds to "logs/<name>/history.tsv", the
// kind a battle gets from its application page, the reading of damaged files, the history made
// from the logs kept before it existed, and the history page with its totals, filter and pages.
#include <gtest/gtest.h>

#include "app/shell.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "arena.h"
#include "base/cp1251.h"
#include "base/text.h"
#include "combat/battle_log.h"
#include "combat/battle_log_file.h"
#include "combat/end_battle.h"
#include "combat/history.h"
#include "combat/history_charts.h"
#include "combat/history_page.h"
#include "combat/setup.h"
#include "run_command.h"
#include "system/utf8_path.h"
#include "text_checks.h"

namespace rg {
namespace {

namespace fs = std::filesystem;

// EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. A file
// that cannot be read is reported here, and the caller goes on with whatever bytes came back.
std::string file_text(const fs::path& p) {
    std::string bytes;
    EXPECT_TRUE(read_file_bytes(utf8_of(p), bytes)) << p;
    return bytes;
}

// Replaces the whole file. Binary mode keeps line ends byte for byte, which the tests of damaged
// files depend on, and the temporary stream closes at the end of the statement, so the text is on
// disk when the function returns.
void write_text(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A finished battle's arena whose end-of-battle template is small; the history is the user's.
struct Ending : Arena {
    Ending() {
        write_cp1251("endBattle.txt", "END|#battleresult#|#logpage#");
        write_cp1251("equip.txt", "<fig>");
        // The opponent's level ends up in the history line as "Велес [4]".
        at(kFoe).level = 4;
        user().level = 2;
        user().exp = 100;
        user().up = 3;  // the next row of the experience table is at 110
        user().credits = 12.5;
        user().damage_dealt = 57;
    }
    fs::path history() const { return dir / "logs" / path_from_utf8("Ратибор") / "history.tsv"; }
    // Ends the battle with the given living counts and shows the end view once.
    void finish(int one, int two) {
        // The steps keep the order of play: the counts decide the outcome, end_battle returns the
        // result lines, these go to the top of the battle log, and then the end view is opened. By
        // the time it returns, the history line and the log it names are both expected on disk.
        w().battle.sides.alive_count = {static_cast<uint16_t>(one), static_cast<uint16_t>(two)};
        prepend_battle_log(w(), end_battle(w()));
        run(w(), "fiz");
    }
    // The lines of the history file after its header.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        // Read from disk on each call, so the result shows what was really written and not what is
        // kept in memory. The header constant has no line feed of its own, hence the + 1 when
        // skipping it.
        const std::string text = file_text(history());
        EXPECT_TRUE(text.starts_with(std::string(kHistoryHeader) + "\n"));
        size_t from = kHistoryHeader.size() + 1;
        while (from < text.size()) {
            const size_t end = text.find('\n', from);
            EXPECT_NE(end, std::string::npos) << "every line ends with a line feed";
            out.push_back(text.substr(from, end - from));
            from = end + 1;
        }
        return out;
    }
};

TEST(BattleHistory, EachKindOfBattleAndResultAddsItsLine) {
    struct Case {
        BattleKind kind;
        bool armed;
        City city;
        int one, two;       // living fighters at the end
        double battle_exp;  // the user's
        std::string tail;   // the line after its date, up to the log's name
    };
    // A won battle of 12.9 experience passes the row at 110 (2 кр. and a level); the others
    // credit nothing.
    const Case cases[] = {
        {BattleKind::beginners, false, City::dedoda, 1, 0, 0,
         "DedodaZoze\tbeginners\tfist\tВелес [4]\twin\t57\t0\t0\t2\t100\t12.5\t"},
        {BattleKind::single, true, City::dedoda, 1, 0, 12.9,
         "DedodaZoze\tsingle\tarmed\tВелес [4]\twin\t57\t12\t2\t3\t112\t14.5\t"},
        {BattleKind::single, true, City::capital, 0, 1, 12.9,
         "CapitalCity\tsingle\tarmed\tВелес [4]\tloss\t57\t0\t0\t2\t100\t12.5\t"},
        {BattleKind::group, true, City::capital, 0, 0, 12.9,
         "CapitalCity\tgroup\tarmed\tВелес [4]\tdraw\t57\t0\t0\t2\t100\t12.5\t"},
        {BattleKind::group, false, City::dedoda, 0, 1, 0,
         "DedodaZoze\tgroup\tfist\tВелес [4]\tloss\t57\t0\t0\t2\t100\t12.5\t"},
    };
    for (const Case& c : cases) {
        Ending e;
        e.w().battle.kind = c.kind;
        e.w().battle.armed = c.armed;
        e.user().city = c.city;
        e.user().battle_exp = c.battle_exp;
        // The row is replaced so that its reward is known: passing 110 adds 2 to the money. In the
        // second case 12.9 credits 12, the total goes from 100 to 112, the level from 2 to 3 and
        // the money from 12.5 to 14.5. The other cases end at 100 and never reach the row.
        e.w().exp_table[3] = {110, 2, 1, 10, 1};
        e.finish(c.one, c.two);
        const std::vector<std::string> lines = e.lines();
        ASSERT_EQ(lines.size(), 1u) << c.tail;
        const std::string& line = lines[0];
        EXPECT_TRUE(parse_history_line(line)) << line;
        const std::string log = utf8_of(path_from_utf8(e.w().battle.log_file).filename());
        EXPECT_FALSE(log.empty());
        // The date comes from the moment of the run and cannot be compared, so just its shape is
        // checked: 19 characters and a tab. What follows from position 20 is compared whole, and
        // the last column must be the bare file name of the log, without its folders.
        EXPECT_EQ(line.substr(20), c.tail + log) << line;
        EXPECT_EQ(line[4], '-');
        EXPECT_EQ(line[19], '\t');
    }
}

TEST(BattleHistory, AGroupBattleNamesEveryOpponentWithItsLevel) {
    Ending e;
    e.fighter(3, 2, "Змей | Горыныч").level = 5;
    e.fighter(4, 1, "Добрыня");
    // The ally in slot 4 fights on the user's side and must not appear among the opponents; the
    // fighter in slot 3 carries the name with the separator in it.
    e.sides({kUserSlot, 4}, {Arena::kFoe, 3});
    e.w().battle.kind = BattleKind::group;
    e.finish(1, 0);
    const auto lines = e.lines();
    ASSERT_EQ(lines.size(), 1u);
    // A "|" would split the list, so it is written as a space.
    EXPECT_TRUE(has(lines[0], "\tВелес [4]|Змей   Горыныч [5]\twin\t"));
    // Reading the line back shows that the replaced "|" leaves two opponents and not three. The
    // name keeps three spaces: the two that stood around the bar and the one in its place.
    const auto entry = parse_history_line(lines[0]);
    ASSERT_TRUE(entry);
    const std::vector<HistoryOpponent> opponents = opponents_of(*entry);
    ASSERT_EQ(opponents.size(), 2u);
    EXPECT_EQ(opponents[1].name, "Змей   Горыныч");
    EXPECT_EQ(opponents[1].level, 5);
}

TEST(BattleHistory, ShowingTheEndViewAgainAddsNoSecondLine) {
    Ending e;
    e.finish(1, 0);
    run(e.w(), "fiz");
    EXPECT_EQ(e.lines().size(), 1u);
}

TEST(BattleHistory, AKindComesFromTheApplicationPageAndTheSizes) {
    struct Case {
        Place place;  // where the user applied: an application page by its row, or the hall
        std::vector<std::string> args;
        BattleKind kind;
    };
    // The third number is the row of the page in its city, and rows are not the same in both: the
    // beginners' page is row 3 here and row 4 in CapitalCity, the group page row 5 and row 6. The
    // last case shows that size wins over the page: one against two is a group battle even from
    // the beginners' page.
    const Place beginners{Page::applications, City::dedoda, 3};  // zayavkanov
    const Case cases[] = {
        {beginners, {"1", "1", "3", "3", "false"}, BattleKind::beginners},
        {{Page::applications, City::capital, 4},
         {"1", "1", "3", "3", "false"},
         BattleKind::beginners},
        {{Page::applications, City::dedoda, 0}, {"1", "1", "3", "3", "true"}, BattleKind::single},
        // The level-4 page records no place of its own: the hall it was opened from stays.
        {{Page::battle_hall}, {"1", "1", "3", "3", "false"}, BattleKind::single},
        {{Page::applications, City::dedoda, 5}, {"2", "3", "3", "3", "false"}, BattleKind::group},
        {{Page::applications, City::capital, 6}, {"1", "1", "3", "3", "false"}, BattleKind::group},
        {beginners, {"1", "2", "3", "3", "false"}, BattleKind::group},
    };
    for (const Case& c : cases) {
        Arena a;
        // The arena comes with a battle already going. The record, the running flag, the next slot
        // and the user's team are put back to the state of a user who is not fighting, so that
        // start_battle can begin a new one.
        a.w().battle = BattleRecord{};
        a.w().battle.running = false;
        a.w().battle.next_slot = 2;
        a.user().team = 0;
        for (auto& k : a.w().kits) k.level = 99;
        a.w().place = c.place;
        const std::string st = place_command(a.w());
        Command cmd;
        cmd.name = "startBattle";
        cmd.args = c.args;
        start_battle(a.w(), cmd);
        ASSERT_TRUE(a.w().battle.running) << st;
        EXPECT_EQ(a.w().battle.kind, c.kind) << st << " " << c.args[0] << c.args[1];
        // The fifth argument says whether the battle is fought with fists, so "true" there means
        // not armed.
        EXPECT_EQ(a.w().battle.armed, c.args[4] != "true") << st;
    }
}

// --- reading -------------------------------------------------------------------------------

constexpr std::string_view kGood =
    "2026-12-20 10:00:00\tDedodaZoze\tsingle\tarmed\tВелес [4]\twin\t57\t12\t2\t3\t112\t14.5\t"
    "2026-12-20_10-00-00.html";

TEST(BattleHistory, ADamagedFileIsReadAsFarAsItIsSound) {
    const std::string good(kGood);
    const std::string header = std::string(kHistoryHeader) + "\n";
    struct Case {
        std::string what;
        std::string text;
        size_t entries;
        size_t skipped;
    };
    // Two numbers are expected for each text: the sound lines that are read and the damaged lines
    // that are counted. One bad line must never cost its neighbours, so sound lines usually stand
    // beside it. A line needs exactly 13 columns, a date of the full shape, known words, whole
    // numbers and a log name that stays in its folder. Empty columns are allowed, since a log from
    // before the history cannot fill them. A name cut by three characters is noticed because the
    // ".html" ending is then incomplete.
    const Case cases[] = {
        {"whole", header + good + "\n" + good + "\n", 2, 0},
        {"no header, windows line ends, a byte order mark",
         "\xEF\xBB\xBF" + good + "\r\n" + good + "\r\n", 2, 0},
        {"the last line cut short", header + good + "\n" + good.substr(0, 40), 1, 1},
        {"the last line whole without its line feed", header + good + "\n" + good, 2, 0},
        {"a cut line closed by the next battle", header + good.substr(0, 70) + "\n" + good + "\n",
         1, 1},
        {"the log's name cut", header + good.substr(0, good.size() - 3) + "\n", 0, 1},
        {"foreign bytes", header + std::string("\xFF\xFE\0garbage\x01\n", 12) + good + "\n", 1, 1},
        {"Windows-1251 text", header + utf8_to_cp1251(good) + "\n" + good + "\n", 1, 1},
        {"a control character in a name",
         header + "2026-12-20 10:00:00\t\t\t\tВе\x1bлес\t\t\t\t\t\t\t\t\n", 0, 1},
        {"a surrogate in a name",
         header + "2026-12-20 10:00:00\t\t\t\tВе\xED\xA0\x80лес\t\t\t\t\t\t\t\t\n", 0, 1},
        // A byte of 8 just above a tab is what the eight-at-a-time search may mark falsely.
        {"a backspace after a tab",
         header + good.substr(0, 20) + "\x08" + good.substr(20) + "\n" + "\t\x08\t\x08\n" + good +
             "\n",
         1, 2},
        {"one column too many", header + good + "\tmore\n", 0, 1},
        {"one column too few", header + good.substr(0, good.rfind('\t')) + "\n", 0, 1},
        {"a word no column knows", header + "2026-12-20 10:00:00\tMoscow\t\t\t\t\t\t\t\t\t\t\t\n",
         0, 1},
        {"a number that is none", header + "2026-12-20 10:00:00\t\t\t\t\twin\t5x\t\t\t\t\t\t\n", 0,
         1},
        {"a money that is none", header + "2026-12-20 10:00:00\t\t\t\t\t\t\t\t\t\t\t1e999\t\n", 0,
         1},
        {"a date of another shape", header + "20.12.2026 10:00\t\t\t\t\t\t\t\t\t\t\t\t\n", 0, 1},
        {"a log that leaves the folder",
         header + "2026-12-20 10:00:00\t\t\t\t\t\t\t\t\t\t\t\t../../x.html\n", 0, 1},
        {"empty lines are no damage", header + "\n\n" + good + "\n\n", 1, 0},
        {"a line of a megabyte", header + std::string(1 << 20, 'x') + "\n" + good + "\n", 1, 1},
        {"a byte order mark before the header", "\xEF\xBB\xBF" + header + good + "\n", 1, 0},
        {"a header further down is a damaged line", header + good + "\n" + header + good + "\n", 2,
         1},
        {"the fields a kept log cannot give left empty",
         header +
             "2026-12-20 10:00:00\t\t\t\tВелес\tloss\t3\t0\t\t\t\t\t2026-12-20_10-00-00-2.html\n",
         1, 0},
    };
    for (const Case& c : cases) {
        const History h = parse_history(c.text);
        EXPECT_EQ(h.entries.size(), c.entries) << c.what;
        EXPECT_EQ(h.skipped, c.skipped) << c.what;
    }
    // The counts above would not notice two swapped columns, so one sound line is checked field by
    // field. The order is date, city, kind, arms, opponents, result, damage, experience and money
    // gained, then level, experience and money after the battle, then the log.
    const History h = parse_history(header + good + "\n");
    ASSERT_EQ(h.entries.size(), 1u);
    const HistoryEntry& e = h.entries[0];
    EXPECT_EQ(e.date, "2026-12-20 10:00:00");
    EXPECT_EQ(e.city, City::dedoda);
    EXPECT_EQ(e.kind, BattleKind::single);
    EXPECT_EQ(e.arms, BattleArms::armed);
    EXPECT_EQ(e.result, BattleOutcome::win);
    EXPECT_EQ(e.damage, 57);
    EXPECT_EQ(e.exp_gained, 12);
    EXPECT_EQ(e.money_gained, 2);
    EXPECT_EQ(e.level, 3);
    EXPECT_EQ(e.exp, 112);
    EXPECT_EQ(e.money, 14.5);
    EXPECT_EQ(e.log, "2026-12-20_10-00-00.html");
    // What is written reads back as it was.
    EXPECT_EQ(history_line(e), good + "\n");
}

TEST(BattleHistory, SoundLinesKeepTheirOrderAroundDamagedOnes) {
    std::string text = std::string(kHistoryHeader) + "\n";
    std::vector<std::string> dates;
    // The day runs from 10 to 29 and then starts again at 10, so the dates are not in rising
    // order. A reader that sorted its lines would fail here; the order of the file has to be kept.
    // The seconds make each date different.
    for (int i = 0; i < 40; ++i) {
        const std::string date = "2026-12-" + std::to_string(10 + i % 20) +
                                 " 10:00:" + (i < 10 ? "0" : "") + std::to_string(i);
        std::string line = date + std::string(kGood.substr(19));
        // True for 3, 10, 17, 24, 31 and 38, which makes the six skipped lines expected below.
        // Position 25 lies inside the city's name, so the control character spoils the line
        // without touching its tabs.
        if (i % 7 == 3) line.insert(25, "\x01");  // damaged
        if (i % 11 == 5) text += "\n";            // an empty line before it
        text += line + "\n";
        if (i % 7 != 3) dates.push_back(date);
    }
    const History h = parse_history(text);
    EXPECT_EQ(h.skipped, 6u);
    ASSERT_EQ(h.entries.size(), dates.size());
    for (size_t i = 0; i < dates.size(); ++i) EXPECT_EQ(h.entries[i].date, dates[i]) << i;
}

// Money is mostly read by a short way for digits with a point; whatever way it takes, it must be
// the very number the general reading gives.
TEST(BattleHistory, MoneyReadsAsTheGeneralReadingOfItsText) {
    std::vector<std::string> texts = {
        "0",          "-0",  "0.5", "-12.25",          "2236.7",           ".5",
        "7.",         "1e3", "0,5", "123456789012345", "1234567890123456", "0.000000000000001",
        "99999999.99"};
    // A fixed start value gives the same 20000 texts on each run, so a failure can be repeated.
    uint64_t seed = 0x9E3779B97F4A7C15ULL;
    auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < 20000; ++i) {
        // Up to 17 digits on purpose: a double holds 15 decimal digits for certain, so the longer
        // texts go beyond what a short way with plain digits can do exactly and must still come
        // out right.
        const int digits = 1 + static_cast<int>(next() % 17);
        std::string t = next() % 5 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d) t += static_cast<char>('0' + next() % 10);
        // Three texts in four get a point. It is placed 0 to digits − 1 characters from the end,
        // so at least one digit always stands before it, and an offset of 0 gives a number that
        // ends in a point, such as "7.".
        if (next() % 4 != 0) t.insert(t.size() - static_cast<size_t>(next() % digits), ".");
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        std::string line(kGood);
        // Replaces the next to last column, the money after the battle: the text between the last
        // two tabs. The rest of the line stays sound, so the money alone decides whether it is
        // read.
        line.replace(line.rfind('\t', line.rfind('\t') - 1) + 1,
                     line.rfind('\t') - line.rfind('\t', line.rfind('\t') - 1) - 1, t);
        const auto e = parse_history_line(line);
        std::string dotted = t;
        // A decimal comma is accepted in the file while from_chars knows just the point, so the
        // text is changed before the two are compared: "0,5" has to read as 0.5.
        std::replace(dotted.begin(), dotted.end(), ',', '.');
        double want = 0;
        const auto [end, ec] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), want);
        // Both conditions are needed: from_chars stops quietly at the first character it cannot
        // use, so a text counts as a number just when the whole of it was taken. For any other
        // text the history must not give a money value either.
        if (ec != std::errc() || end != dotted.data() + dotted.size()) {
            EXPECT_FALSE(e && e->money) << t;
            continue;
        }
        ASSERT_TRUE(e && e->money) << t;
        // The bits are compared because == would hide two differences of interest here: −0 equals
        // 0, and a result off in the last place would be easy to wave through with a tolerance.
        EXPECT_EQ(std::bit_cast<uint64_t>(*e->money), std::bit_cast<uint64_t>(want)) << t;
    }
}

TEST(BattleHistory, ABattleAfterALineCutByAKillStartsALineOfItsOwn) {
    Ending e;
    const std::string header = std::string(kHistoryHeader) + "\n";
    // The file ends after 50 bytes of a line, without a line feed, as when the program is stopped
    // while writing. If the next battle were simply added at the end, both would run together into
    // one damaged line and the new battle would be lost too.
    write_text(e.history(), header + std::string(kGood) + "\n" + std::string(kGood.substr(0, 50)));
    e.finish(1, 0);
    const std::string text = file_text(e.history());
    EXPECT_TRUE(has(text, std::string(kGood.substr(0, 50)) + "\n")) << text;
    const History h = read_battle_history(e.w(), "Ратибор");
    // The whole line before the cut and the new battle are both read; the piece in between counts
    // as the one skipped line.
    ASSERT_EQ(h.entries.size(), 2u);
    EXPECT_EQ(h.skipped, 1u);
    EXPECT_EQ(h.entries[1].result, BattleOutcome::win);
    EXPECT_EQ(h.entries[1].log, utf8_of(path_from_utf8(e.w().battle.log_file).filename()));
}

TEST(BattleHistory, OfAHugeFileOnlyTheNewestPartIsRead) {
    Ending e;
    const std::string line = std::string(kGood) + "\n";
    std::string text = std::string(kHistoryHeader) + "\n";
    text.reserve(17 * 1024 * 1024 + line.size());
    // Foreign bytes first, then a battle at the very end.
    text.append(17 * 1024 * 1024, 'z');
    // The line feed ends the run of foreign bytes, so that the battle stands on a line of its own.
    // The seventeen megabytes before it hold no line feed at all, which means the part that is
    // read begins in the middle of a line.
    text += "\n" + line;
    write_text(e.history(), text);
    const History h = read_battle_history(e.w(), "Ратибор");
    EXPECT_TRUE(h.cut_at_start);
    ASSERT_EQ(h.entries.size(), 1u);
    EXPECT_EQ(h.entries[0].damage, 57);
    // The cut must also be told to the user: the page says that just the newer part of the file
    // was read, since its totals would otherwise look complete.
    HistoryView v;
    EXPECT_TRUE(has(history_block(e.w(), h, v), "прочитана только его новая часть"));
}

TEST(BattleHistory, ANameThatCannotBeAFileNameHasNoHistory) {
    Ending e;
    e.user().name = "../x";
    e.finish(1, 0);
    EXPECT_FALSE(history_path("../x"));
    EXPECT_FALSE(fs::exists(e.dir / "logs"));
    // From the logs folder the name "../x" would lead to this path, one level up. Both places are
    // checked, so a history written beside the logs folder would be noticed as well as one inside
    // it.
    EXPECT_FALSE(fs::exists(e.dir / "x"));
    EXPECT_TRUE(read_battle_history(e.w(), "../x").entries.empty());
}

// A save may hold a name with a leading space, which a new character cannot take: it keeps its
// battle logs, and its history lies beside them.
TEST(BattleHistory, ANameLoadedWithALeadingSpaceKeepsItsHistoryBesideItsLogs) {
    Ending e;
    e.user().name = " Ратибор";
    e.finish(1, 0);
    const fs::path folder = e.dir / "logs" / path_from_utf8(" Ратибор");
    // The log is looked for first, under the name with its space kept. If logs and history treated
    // the space differently, they would end up in two folders and the links from the history would
    // lead nowhere.
    EXPECT_TRUE(fs::exists(
        folder / path_from_utf8(utf8_of(path_from_utf8(e.w().battle.log_file).filename()))));
    EXPECT_EQ(read_battle_history(e.w(), " Ратибор").entries.size(), 1u);
    EXPECT_TRUE(fs::exists(folder / "history.tsv"));
}

TEST(BattleHistory, ThePageReadsTheFileAgainOnlyWhenItHasChanged) {
    Ending e;
    const std::string header = std::string(kHistoryHeader) + "\n";
    const std::string good = std::string(kGood) + "\n";
    write_text(e.history(), header + good);
    // A pointer is kept to see whether later calls hand out the same object. It does not hold a
    // copy: once a battle is added, `first` shows the new entry as well.
    const History* first = &user_battle_history(e.w());
    EXPECT_EQ(first->entries.size(), 1u);
    // A battle's line joins the history in memory.
    e.finish(1, 0);
    const History* second = &user_battle_history(e.w());
    EXPECT_EQ(second, first);
    ASSERT_EQ(second->entries.size(), 2u);
    EXPECT_EQ(second->entries[1].damage, 57);
    // The file is read independently of the kept history, to show that memory and disk hold the
    // same two battles.
    EXPECT_EQ(read_battle_history(e.w(), "Ратибор").entries.size(), 2u);
    // A file changed by another hand is read again.
    write_text(e.history(), header + good + good + good + "damaged\n");
    const History& third = user_battle_history(e.w());
    // The file now holds three sound lines and a damaged one. The kept history had two entries and
    // nothing skipped, so these numbers can only come from a new reading.
    EXPECT_EQ(third.entries.size(), 3u);
    EXPECT_EQ(third.skipped, 1u);
    // Another character has a history of its own.
    e.user().name = "Велес";
    EXPECT_TRUE(user_battle_history(e.w()).entries.empty());
}

// --- the logs kept before the history ------------------------------------------------------

// A kept log as keep_battle_log writes it, for a battle of the user against `foes`.
void kept_log(const fs::path& folder, const std::string& file, const std::string& result,
              const std::vector<std::string>& foes) {
    // The result comes first because the log is kept with its newest lines on top. Opponents are
    // recognisable by the B2 markup of the other side, while the user stands in B1. Names go in as
    // they are, so a caller has to pass them already escaped, as in "Змей &amp; Ко".
    std::string log = result;
    for (const std::string& f : foes)
        log += "<font class=date>1:2</font> <font class=B1>Ратибор</font> бьёт <font class=B2>" +
               f + "</font>.<br>";
    write_text(folder / path_from_utf8(file),
               utf8_to_cp1251("<html><body><h1>Бой: Ратибор, 20.12.2026 10:00:00</h1><div "
                              "class=\"log\">" +
                              log + "</div></body></html>"));
}

TEST(BattleHistory, TheLogsKeptBeforeTheHistoryAreReadIntoIt) {
    Ending e;
    const fs::path folder = e.dir / "logs" / path_from_utf8("Ратибор");
    kept_log(folder, "2026-12-20_10-00-00-2.html",
             "Победила команда <font class=B2>2</font>.<br>Нанесено урона: <b>9</b>. Получено "
             "опыта: <b>0</b>.<br>",
             {"Змей &amp; Ко"});
    kept_log(folder, "2026-12-20_10-00-00.html",
             "Победила команда <font class=B1>1</font>.<br>Нанесено урона: <b>31</b>. Получено "
             "опыта: <b>7</b>.<br>",
             {"Велес", "Кощей", "Велес"});
    kept_log(folder, "2026-12-19_23-59-59.html", "<b>Ничья.</b><br>", {"Велес"});
    // Its name is not a date, so it has to be passed over without counting as a damaged log:
    // `skipped` stays 0.
    write_text(folder / "notes.html", "not a log");

    // No history file exists yet, so this first reading builds the entries from the three logs and
    // writes them down at the same time.
    const History h = read_battle_history(e.w(), "Ратибор");
    EXPECT_EQ(h.skipped, 0u);
    ASSERT_EQ(h.entries.size(), 3u);
    EXPECT_EQ(h.entries[0].date, "2026-12-19 23:59:59");
    EXPECT_EQ(h.entries[0].result, BattleOutcome::draw);
    // An unknown value stays empty and does not become 0: the draw's log names no damage, and a 0
    // would later count as a real figure. In the same way one opponent does not prove a kind of
    // battle, so the kind is left open.
    EXPECT_FALSE(h.entries[0].damage);
    EXPECT_FALSE(h.entries[0].kind);
    // The files were written in another order, and a plain comparison of names would not do: "-"
    // sorts before ".", which would put "10-00-00-2.html" ahead of "10-00-00.html". The log
    // without a number is the earlier one of that second.
    EXPECT_EQ(h.entries[1].log, "2026-12-20_10-00-00.html");
    EXPECT_EQ(h.entries[1].result, BattleOutcome::win);
    EXPECT_EQ(h.entries[1].damage, 31);
    EXPECT_EQ(h.entries[1].exp_gained, 7);
    EXPECT_EQ(h.entries[1].kind, BattleKind::group);  // two opponents
    // Велес appears in two lines of this log but is one opponent. The names keep the order in
    // which the log first shows them, and no level is known because the log's lines hold none.
    const std::vector<HistoryOpponent> two = opponents_of(h.entries[1]);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].name, "Кощей");
    EXPECT_FALSE(two[1].level);
    EXPECT_EQ(h.entries[2].result, BattleOutcome::loss);
    const std::vector<HistoryOpponent> one = opponents_of(h.entries[2]);
    ASSERT_EQ(one.size(), 1u);
    // The escaped "&amp;" is turned back into its character, or the page would escape it a second
    // time.
    EXPECT_EQ(one[0].name, "Змей & Ко");
    EXPECT_FALSE(h.entries[2].city);
    EXPECT_EQ(h.entries[2].arms, BattleArms::unknown);
    EXPECT_FALSE(h.entries[2].money);
    // The history now exists, and the next battle's line follows the three.
    EXPECT_TRUE(fs::exists(e.history()));
    e.finish(1, 0);
    const auto lines = e.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("2026-12-19 23:59:59\t\t\t\tВелес\tdraw\t\t\t\t\t\t\t"));
    EXPECT_TRUE(has(lines[3], "\tВелес [4]\twin\t57\t"));
}

TEST(BattleHistory, TheFirstBattleAfterTheChangeReadsTheOldLogsButNotItsOwnTwice) {
    Ending e;
    kept_log(e.dir / "logs" / path_from_utf8("Ратибор"), "2026-12-20_10-00-00.html",
             "Победила команда <font class=B1>1</font>.<br>", {"Велес"});
    // When this battle adds its line there is no history file, so the old logs are read in first.
    // Its own log lies in the same folder by then and must be left out of that reading, or the
    // battle would stand in the file twice and three lines would be found.
    e.finish(0, 1);
    const auto lines = e.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("2026-12-20 10:00:00\t"));
    EXPECT_TRUE(has(lines[1], "\tloss\t"));
}

// --- the page --------------------------------------------------------------------------------

HistoryEntry battle(std::string date, BattleOutcome r, BattleKind k, BattleArms arms, int exp,
                    double money) {
    // All columns are filled, so a test has to set just what it looks at. Damage, level,
    // experience and money after the battle are the same for each entry; tests that need to tell
    // battles apart change them afterwards.
    HistoryEntry e;
    e.date = date;
    e.city = City::dedoda;
    e.kind = k;
    e.arms = arms;
    e.result = r;
    e.opponents = opponents_field({{"Велес", 4}});
    e.damage = 10;
    e.exp_gained = exp;
    e.money_gained = money;
    e.level = 1;
    e.exp = 100;
    e.money = 5;
    e.log = "2026-12-20_10-00-00.html";
    return e;
}

TEST(HistoryPage, TheTotalsCountWhatTheFilterChooses) {
    Ending e;
    History h;
    using O = BattleOutcome;
    // Four battles chosen so that the filters give different numbers: two wins, a loss and a draw,
    // spread over three kinds and both ways of fighting.
    h.entries = {
        battle("2026-12-18 10:00:00", O::win, BattleKind::single, BattleArms::armed, 12, 2),
        battle("2026-12-18 11:00:00", O::loss, BattleKind::single, BattleArms::fist, 0, 0),
        battle("2026-12-19 10:00:00", O::draw, BattleKind::group, BattleArms::armed, 0, 0),
        battle("2026-12-20 10:00:00", O::win, BattleKind::beginners, BattleArms::fist, 5, 0.5)};
    struct Case {
        std::string kind, result, totals;
    };
    const Case cases[] = {
        {"all", "all",
         "Боёв: <b>4</b></span><span>Побед: <b>2</b></span><span>Поражений: <b>1</b></span><span>"
         "Ничьих: <b>1</b></span><span>Побед в процентах: <b>50%</b></span><span>Опыта получено: "
         "<b>17</b></span><span>Денег заработано: <b>2.5 кр.</b>"},
        {"fist", "all",
         "Боёв: <b>2</b></span><span>Побед: <b>1</b></span><span>Поражений: <b>1</b>"},
        {"single", "win",
         "Боёв: <b>1</b></span><span>Побед: <b>1</b></span><span>Поражений: <b>0</b>"},
        {"group", "all", "Побед в процентах: <b>0%</b></span><span>Опыта получено: <b>0</b>"},
        {"beginners", "loss",
         "Боёв: <b>0</b></span><span>Побед: <b>0</b></span><span>Поражений: "
         "<b>0</b></span><span>Ничьих: <b>0</b></span><span>Побед в "
         "процентах: <b>—</b>"},
    };
    // The first filter takes a kind or a way of fighting: "fist" finds the single loss and the
    // beginners' win. Draws count in the percentage, so two wins out of four give 50%. A lone draw
    // gives 0%, while no battles at all give a dash, because there is nothing to divide by.
    for (const Case& c : cases) {
        HistoryView v;
        v.kind = c.kind;
        v.result = c.result;
        const std::string block = history_block(e.w(), h, v);
        EXPECT_TRUE(has(block, c.totals)) << c.kind << " " << c.result;
    }
    // Through the command, unknown words fall back to the whole history.
    write_text(e.history(), std::string(kHistoryHeader) + "\n" + history_line(h.entries[0]) +
                                history_line(h.entries[1]));
    e.write_cp1251("moiboi.txt", "PAGE|#history#|#hall#|#back#|#square#|#city#");
    // With a battle running the command would lead back to it instead of drawing the page.
    e.w().battle.running = false;
    // The arguments are page, kind and result. None of the three is known, so page 1 and "all"
    // twice are used, and the remembered place holds these replaced words and not what was sent.
    // That also keeps the "<script>" out of the page's links.
    const Command c = run(e.w(), "moiboi", {"x", "<script>", "none"});
    EXPECT_TRUE(has(c.page, "Боёв: <b>2</b>")) << c.page;
    EXPECT_FALSE(has(c.page, "<script>"));
    EXPECT_TRUE(has(c.page, "|poedinki|glavn|Центральная площадь|DedodaZoze"));
    EXPECT_EQ(place_command(e.w()), "moiboi=1;all;all;");
}

TEST(HistoryPage, FiftyBattlesAPageNewestFirst) {
    Ending e;
    History h;
    for (int i = 0; i < 120; ++i) {
        HistoryEntry b = battle("2026-12-20 10:00:00", BattleOutcome::win, BattleKind::single,
                                BattleArms::armed, i, 0);
        // The damage serves as a mark: each battle has its own number from 1000 to 1119, which can
        // be found in the page. The dates are all the same, so the newest battle can be known just
        // by its place at the end of the list.
        b.damage = 1000 + i;
        h.entries.push_back(b);
    }
    struct Case {
        int page;
        int first_damage;
        int last_damage;
        std::string pager;
    };
    const Case cases[] = {
        {1, 1119, 1070, "Страница 1 из 3: <b>1</b>"},
        {2, 1069, 1020, "Страница 2 из 3: <a href=\"about:moiboi=1;all;all;\">« новее</a>"},
        {3, 1019, 1000, "Страница 3 из 3: "},
        {99, 1019, 1000, "Страница 3 из 3: "},  // beyond the list: its last page
        {-4, 1119, 1070, "Страница 1 из 3: "},
    };
    for (const Case& c : cases) {
        HistoryView v;
        v.page = c.page;
        // Page 1 holds battles 119 down to 70, page 2 the next fifty and page 3 the remaining
        // twenty. A page number outside 1 to 3 is moved to the nearest end instead of giving an
        // empty table.
        const std::string block = history_block(e.w(), h, v);
        EXPECT_TRUE(has(block, c.pager)) << c.page;
        // Rows of battles carry a background colour, which sets them apart from the plain rows in
        // the charts' tables of numbers on the same page.
        EXPECT_EQ(count_of(block, "<tr bgcolor="),
                  static_cast<size_t>(c.first_damage - c.last_damage + 1))
            << c.page;
        const size_t first = block.find("<td class=\"n\">" + itos(c.first_damage) + "</td>");
        const size_t last = block.find("<td class=\"n\">" + itos(c.last_damage) + "</td>");
        EXPECT_NE(first, std::string::npos) << c.page;
        EXPECT_LT(first, last) << c.page;
        // The battle just newer than the first one shown belongs to the page before, so a page
        // that began one row too early would be caught here.
        EXPECT_FALSE(has(block, "<td class=\"n\">" + itos(c.first_damage + 1) + "</td>")) << c.page;
    }
    // Rows alternate their colours, starting with the lighter grey.
    const std::string block = history_block(e.w(), h, HistoryView{});
    EXPECT_LT(block.find("<tr bgcolor=#C7C7C7>"), block.find("<tr bgcolor=#D5D5D5>"));
}

TEST(HistoryPage, NothingTheFileHoldsBecomesMarkup) {
    Ending e;
    const std::string header = std::string(kHistoryHeader) + "\n";
    // Markup does not make a line damaged: the first battle is sound, and its names have to be
    // kept and escaped when drawn. The second has the right number of columns but "lost" is no
    // result the file knows, and the third is not valid UTF-8, so these are the two skipped.
    write_text(e.history(),
               header +
                   "2026-12-20 10:00:00\t\t\t\t<img src=x onerror=alert(1)> [3]|\"quoted\" & co\t"
                   "win\t\t\t\t\t\t\t2026-12-20_10-00-00.html\n" +
                   "2026-12-20 10:01:00\t\t\t\t<b>\tlost\t\t\t\t\t\t\t\n" + "\xC0\xC1\n");
    const History h = read_battle_history(e.w(), "Ратибор");
    ASSERT_EQ(h.entries.size(), 1u);
    EXPECT_EQ(h.skipped, 2u);
    const std::string block = history_block(e.w(), h, HistoryView{});
    EXPECT_FALSE(has(block, "<img src=x"));
    EXPECT_TRUE(has(block, "&lt;img src=x onerror=alert(1)&gt; [3], &quot;quoted&quot; &amp; co"));
    EXPECT_TRUE(has(block, "пропущено строк — 2"));
    EXPECT_TRUE(has(block, "href=\"" + battle_log_url("logs/Ратибор/2026-12-20_10-00-00.html") +
                               "\" target=\"_blank\""));
}

TEST(HistoryPage, TheChartsDrawTheWholeHistoryWithTheirNumbers) {
    Ending e;
    History h;
    // The numbers can be worked out by hand: five hundred battles on each of two days, every third
    // a loss, gives 167 losses and 333 wins a day. Experience runs from 100 to 1099, the level
    // from 0 to 9, and money from 10 to 10 + 999 × 0.5 = 509.5.
    for (int i = 0; i < 1000; ++i) {
        HistoryEntry b = battle("2026-12-" + std::string(i < 500 ? "19" : "20") + " 10:00:00",
                                i % 3 ? BattleOutcome::win : BattleOutcome::loss,
                                BattleKind::single, BattleArms::armed, 1, 0.5);
        b.exp = 100 + i;
        b.level = i / 100;
        b.money = 10 + i * 0.5;
        h.entries.push_back(b);
    }
    HistoryView v;
    // With this filter the table and totals hold losses alone, yet the charts' titles below still
    // have to name all 1000 battles and the wins.
    v.result = "loss";  // the filter leaves the charts whole
    const std::string block = history_block(e.w(), h, v);
    EXPECT_EQ(count_of(block, "<svg "), 3u);
    EXPECT_TRUE(has(block,
                    "<title>Опыт и уровень по боям: опыт от 100 до 1099, уровень от 0 до 9, "
                    "боёв: 1000.</title>"));
    EXPECT_TRUE(has(block,
                    "<title>Победы, поражения и ничьи по дням: 19.12 — побед 333, поражений 167, "
                    "ничьих 0; 20.12 — побед 333, поражений 167, ничьих 0.</title>"));
    EXPECT_TRUE(has(block,
                    "<title>Деньги после каждого боя: от 10 до 509.5 кр., больше всего "
                    "509.5 кр.</title>"));
    EXPECT_TRUE(has(block, "<tr><td>19.12</td><td>333</td><td>167</td><td>0</td></tr>"));
    EXPECT_TRUE(has(block, "<tr><td>1000</td><td>509.5</td></tr>"));
    EXPECT_TRUE(has(block, ">номер боя</text>"));
    // A thousand battles are drawn through at most 190 points a line.
    const size_t line = block.find("<polyline points=\"");
    // The 18 is the length of the opening text of the element up to its quote, so `points` holds
    // just the coordinates. Pairs are parted by single spaces, which makes the number of points
    // one more than the number of spaces.
    const size_t end = block.find('"', line + 18);
    const std::string points = block.substr(line + 18, end - line - 18);
    EXPECT_LE(std::count(points.begin(), points.end(), ' ') + 1, 2 * 190);

    // An empty history has no smallest or largest value to scale by; the charts must still be
    // drawn, with a title that says there are no battles yet.
    const std::string empty = history_block(e.w(), History{}, HistoryView{});
    EXPECT_TRUE(has(empty, "Боёв пока не было"));
    EXPECT_TRUE(has(empty, "<title>Деньги после каждого боя: пока нет боёв.</title>"));
}

// The character sheet opens in a tab of its own: the user's sheet carries the history as a
// section of its own page, which its "Мои бои" shows in that tab; nothing on it leads into the
// game's panes. Another character's sheet has no history.
TEST(HistoryPage, TheUsersOwnSheetShowsTheHistoryInItsOwnTab) {
    // One number below the limit of fifty rows and one above it. The totals count all battles in
    // both cases, while the table stops at fifty, and the note about the shortened list may appear
    // just in the second.
    for (int battles : {2, 60}) {
        Ending e;
        e.w().battle.running = false;
        std::string file = std::string(kHistoryHeader) + "\n";
        for (int i = 0; i < battles; ++i)
            file += history_line(battle("2026-12-20 10:00:00", BattleOutcome::win,
                                        BattleKind::group, BattleArms::armed, 1, 0));
        write_text(e.history(), file);
        // The sheet is written to a file in Windows-1251 and opened as a document of its own, so
        // the test reads it back from disk and converts it instead of looking at a returned page.
        run(e.w(), "info");
        ASSERT_EQ(e.platform.documents, std::vector<std::string>{"info/Ратибор.html"});
        const std::string sheet =
            cp1251_to_utf8(file_text(e.dir / "info" / path_from_utf8("Ратибор.html")));
        EXPECT_TRUE(has(sheet, "<a class=\"btn\" href=\"#boi\">Мои бои</a>")) << sheet;
        EXPECT_TRUE(has(sheet,
                        "<div class=\"sheetboi\" id=\"boi\"><div class=\"section\">Мои "
                        "бои</div>"));
        EXPECT_TRUE(has(sheet, "Боёв: <b>" + std::to_string(battles) + "</b>"));
        EXPECT_EQ(count_of(sheet, "<svg "), 3u);
        EXPECT_EQ(count_of(sheet, "<td class=\"opp\""), static_cast<size_t>(std::min(battles, 50)));
        EXPECT_EQ(has(sheet, "Здесь последние 50 боёв из 60."), battles == 60);
        // The sheet stands in a separate tab, outside the frames, where the panes and the "about:"
        // commands do not exist. The history block drawn for the game's own page uses such links,
        // so they have to be left out here.
        EXPECT_FALSE(has(sheet, "/p/wb/"));
        EXPECT_FALSE(has(sheet, "target=\"wb\""));
        EXPECT_FALSE(has(sheet, "about:"));
    }
    // The sheet of the opponent in front of the user during a battle.
    Ending e;
    // While a battle runs, the same command shows the opponent and not the user, which is how the
    // sheet of another character is reached here.
    e.w().battle.running = true;
    run(e.w(), "info");
    const std::string sheet =
        cp1251_to_utf8(file_text(e.dir / "info" / path_from_utf8("Велес.html")));
    EXPECT_FALSE(has(sheet, "Мои бои"));
    EXPECT_FALSE(has(sheet, "id=\"boi\""));
}

// A row names every opponent of its battle: up to four by name, a longer list by its first three
// and a count of the rest; the cell's tooltip names them all.
TEST(HistoryPage, ARowNamesEveryOpponentShorteningALongList) {
    Ending e;
    // One opponent has no level, as happens with names taken from an old log; it is shown without
    // brackets.
    const std::vector<HistoryOpponent> five = {
        {"Змей", 3}, {"Кощей", 4}, {"Леший", std::nullopt}, {"Водяной", 5}, {"Яга", 6}};
    struct Case {
        size_t count;
        std::string shown;
    };
    // Four names still fit, and five are cut to three, so the rest is always at least two: the row
    // never says that one more follows where the name itself could stand.
    const Case cases[] = {
        {1, "Змей [3]"},
        {4, "Змей [3], Кощей [4], Леший, Водяной [5]"},
        {5, "Змей [3], Кощей [4], Леший <span class=\"dsc\">и ещё 2</span>"},
    };
    for (const Case& c : cases) {
        History h;
        h.entries.push_back(battle("2026-12-20 10:00:00", BattleOutcome::loss, BattleKind::group,
                                   BattleArms::armed, 0, 0));
        const std::vector<HistoryOpponent> these(five.begin(), five.begin() + c.count);
        h.entries[0].opponents = opponents_field(these);
        std::string all;
        // Builds the tooltip that is expected in full for each length, so that a shortened row
        // still gives access to the names it leaves out.
        for (size_t i = 0; i < c.count; ++i)
            all += (i > 0 ? ", " : "") + these[i].name +
                   (these[i].level ? " [" + std::to_string(*these[i].level) + "]" : "");
        const std::string block = history_block(e.w(), h, HistoryView{});
        EXPECT_TRUE(has(block, "<td class=\"opp\" title=\"" + all + "\">" + c.shown + "</td>"))
            << c.count << block;
    }
}

// The chart of the days draws three series: wins, losses and draws, each its own bar in its own
// colour, named in the key, the text alternative and the table of numbers.
TEST(HistoryPage, TheDaysChartDrawsTheDrawsAsTheirOwnSeries) {
    Ending e;
    History h;
    using O = BattleOutcome;
    // The first day gets two wins, a loss and a draw; the loop below gives the second day three
    // draws and nothing else, so that a draw counted as a loss or dropped would change the numbers
    // at once.
    for (O r : {O::win, O::loss, O::draw, O::win})
        h.entries.push_back(
            battle("2026-12-19 10:00:00", r, BattleKind::group, BattleArms::armed, 0, 0));
    for (int i = 0; i < 3; ++i)
        h.entries.push_back(
            battle("2026-12-20 10:00:00", O::draw, BattleKind::single, BattleArms::armed, 0, 0));
    const std::string chart = days_chart(h.entries);
    EXPECT_TRUE(has(chart,
                    "<title>Победы, поражения и ничьи по дням: 19.12 — побед 2, поражений 1, "
                    "ничьих 1; 20.12 — побед 0, поражений 0, ничьих 3.</title>"))
        << chart;
    EXPECT_TRUE(has(chart, "<th>День</th><th>Побед</th><th>Поражений</th><th>Ничьих</th>"));
    EXPECT_TRUE(has(chart, "<tr><td>20.12</td><td>0</td><td>0</td><td>3</td></tr>"));
    EXPECT_TRUE(has(chart, "fill=\"#7a7468\">ничьи</text>"));
    // Each day three bars; the second day's draws reach the top (three is the most in a day).
    EXPECT_EQ(count_of(chart, "<rect "), 1u + 2 * 3 + 3);
    // The tallest bar sets the scale: three battles fill the height of 98, so two wins take 98 × 2
    // / 3 = 65.3. The second day's wins and losses are 0 and still have their bars in the count
    // above.
    EXPECT_TRUE(has(chart, "height=\"98\" fill=\"#7a7468\"/>"));
    EXPECT_TRUE(has(chart, "height=\"65.3\" fill=\"#0033aa\"/>"));  // two wins of three
    // The draws' bar stands right of the losses', which stands right of the wins'.
    const auto x_of = [&](std::string_view colour) {
        // The "/>" picks a closed shape of this colour and passes over the label in the key, whose
        // fill is followed by ">". From there the search goes back to the start of the same rect;
        // 9 is the length of its opening text up to the number, and stod stops at the closing
        // quote.
        const size_t at = chart.find(std::string("fill=\"") + std::string(colour) + "\"/>");
        const size_t x = chart.rfind("<rect x=\"", at);
        return std::stod(chart.substr(x + 9));
    };
    EXPECT_LT(x_of("#0033aa"), x_of("#aa0000"));
    EXPECT_LT(x_of("#aa0000"), x_of("#7a7468"));
}

TEST(HistoryPage, DuringABattleThePageLeadsBackToIt) {
    Ending e;
    e.w().battle.running = true;
    // The arguments are valid here, so the redirect can come only from the running battle. The
    // page must stay empty, since a user in the middle of a fight is sent back to it and sees no
    // history.
    const Command c = run(e.w(), "moiboi", {"1", "all", "all"});
    EXPECT_TRUE(c.page.empty());
    EXPECT_EQ(c.redirect, "about:fiz");
}

}  // namespace
}  // namespace rg
