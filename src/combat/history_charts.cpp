/*
 * Turns a list of battle history entries into three HTML figures, each an inline SVG with a table
 * of its numbers folded below. The two line charts pass the entries through the same steps: a
 * series of points that skips missing figures, a thinned copy of it, a scale fitted to that copy,
 * then a polyline and axis labels placed by the same scale. The chart by days counts results per
 * date instead and draws bars. All of it is string building with no state kept between calls, and
 * the entries must come oldest first, because positions in the list become battle numbers and the
 * day grouping walks back from its end.
 */
#include "combat/history_charts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/money.h"
#include "base/text.h"

namespace rg {
namespace {

// The drawing's own units; the page scales it to the width of its column.
constexpr double kWidth = 260;
constexpr double kHeight = 140;
constexpr double kLeft = 38;
constexpr double kRight = 30;
constexpr double kTop = 18;
constexpr double kBottom = 24;
// The plot is what the margins leave: 260 - 38 - 30 = 192 units wide and 140 - 18 - 24 = 98 high.
// The axis labels, names and keys are drawn in the margins, so a smaller margin runs text into the
// plot or out of the picture.
constexpr double kPlotW = kWidth - kLeft - kRight;
constexpr double kPlotH = kHeight - kTop - kBottom;
// A line is drawn through at most this many points (about one per unit of width), and the table
// of numbers holds at most this many rows.
constexpr size_t kMostPoints = 190;
// Both limits are passed to thin(), which divides by the limit less one, so neither may go below
// 2.
constexpr size_t kMostRows = 12;
constexpr size_t kDays = 14;

// The game's colours: our side's blue, the enemy's red, the ink, the rules of the page.
constexpr std::string_view kBlue = "#0033aa";
constexpr std::string_view kRed = "#aa0000";
constexpr std::string_view kInk = "#4b3a1c";
constexpr std::string_view kGold = "#a06a00";
constexpr std::string_view kGrey = "#7a7468";  // neither side's: the draws
constexpr std::string_view kRule = "#a89a7a";
constexpr std::string_view kPaper = "#f2efe8";

// One value of a line. The battle number is the entry's index plus one, so entries[battle - 1]
// leads back to the entry even after points were skipped or thinned out.
struct Point {
    size_t battle;  // 1-based
    double value;
};

// Prints a coordinate with at most one decimal: 13.714 gives "13.7" and 38 gives "38".
// std::to_chars ignores the locale, so the decimal mark is a point, as SVG needs.
std::string num(double v) {
    // An infinity or a NaN would be printed as a word and spoil the attribute it stands in.
    if (!std::isfinite(v)) v = 0;
    std::array<char, 32> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::round(v * 10) / 10,
                                 std::chars_format::fixed, 1);
    std::string s(buf.data(), r.ptr);
    if (s.ends_with(".0")) s.resize(s.size() - 2);
    return s;
}

// Evenly spread points of a series, always with its first and its last.
std::vector<Point> thin(const std::vector<Point>& all, size_t most) {
    // Past this line the series is longer than the limit, so the step between picked indexes is
    // above one and no point is taken twice.
    if (all.size() <= most) return all;
    std::vector<Point> out;
    out.reserve(most);
    // Multiplying before dividing spreads the rounding over the series. With 20 points and a limit
    // of 12 the indexes are k * 19 / 11: 0, 1, 3, 5 and so on up to 19, the last point.
    for (size_t k = 0; k < most; ++k) out.push_back(all[k * (all.size() - 1) / (most - 1)]);
    return out;
}

// Maps a battle number to x and a value to y inside the plot. The default range of 0 to 1 keeps
// y() from dividing by zero when no series was given.
struct Scale {
    double low = 0;
    double high = 1;
    size_t first = 1;
    size_t last = 1;
    double x(size_t battle) const {
        // A single battle has no range to divide by and is put in the middle of the plot, at 38 +
        // 96 = 134.
        if (last == first) return kLeft + kPlotW / 2;
        return kLeft +
               kPlotW * static_cast<double>(battle - first) / static_cast<double>(last - first);
    }
    // SVG's y grows downwards, so the value is subtracted from the bottom edge: low lands at 116
    // and high at 18.
    double y(double v) const { return kTop + kPlotH - kPlotH * (v - low) / (high - low); }
};

// Fits a scale to the points, which must be in battle order, since the first and last give the x
// range. With from_zero the axis starts at 0, or at the lowest value when that is negative.
Scale scale_of(const std::vector<Point>& pts, bool from_zero) {
    Scale s;
    if (pts.empty()) return s;
    s.first = pts.front().battle;
    s.last = pts.back().battle;
    auto [lo, hi] = std::minmax_element(
        pts.begin(), pts.end(), [](const Point& a, const Point& b) { return a.value < b.value; });
    s.low = from_zero ? std::min(0.0, lo->value) : lo->value;
    s.high = hi->value;
    // Keeps the range at least 1 wide, so a flat series does not divide by zero in y(). A series
    // of zeros gets 0 to 1 and lies on the bottom edge.
    if (s.high - s.low < 1) s.high = s.low + 1;
    return s;
}

// Opens the drawing with its title and the plot's background, leaving the svg element open for the
// caller to close after the body. The title goes in as it is, so it must hold no markup
// characters.
std::string svg_open(std::string_view title) {
    return "<svg class=\"chart\" viewBox=\"0 0 " + num(kWidth) + " " + num(kHeight) +
           "\" role=\"img\" xmlns=\"http://www.w3.org/2000/svg\"><title>" + std::string(title) +
           "</title><rect x=\"" + num(kLeft) + "\" y=\"" + num(kTop) + "\" width=\"" + num(kPlotW) +
           "\" height=\"" + num(kPlotH) + "\" fill=\"" + std::string(kPaper) + "\" stroke=\"" +
           std::string(kRule) + "\"/>";
}

std::string text_at(double x, double y, std::string_view anchor, std::string_view colour,
                    std::string_view text) {
    return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" text-anchor=\"" + std::string(anchor) +
           "\" fill=\"" + std::string(colour) + "\">" + std::string(text) + "</text>";
}

// The value axis on the left (or the right), its two ends and its name above it.
std::string value_axis(const Scale& s, bool right, std::string_view colour, std::string_view name,
                       std::string (*label)(double)) {
    // The labels stand 3 units outside the plot and are anchored on the side nearest to it, so a
    // longer number grows away from the drawing.
    const double x = right ? kLeft + kPlotW + 3 : kLeft - 3;
    const std::string_view anchor = right ? "start" : "end";
    return text_at(x, kTop + 4, anchor, colour, label(s.high)) +
           text_at(x, kTop + kPlotH, anchor, colour, label(s.low)) +
           text_at(right ? kWidth - 2 : 2, kTop - 5, right ? "end" : "start", colour, name);
}

// The axis of the battles: the numbers of the first and the last battle drawn.
std::string battle_axis(const Scale& s) {
    const double y = kTop + kPlotH + 11;
    std::string out = text_at(kLeft, y, "start", kInk, itos(static_cast<long long>(s.first)));
    // With one battle both ends are the same number, which is printed once.
    if (s.last != s.first)
        out += text_at(kLeft + kPlotW, y, "end", kInk, itos(static_cast<long long>(s.last)));
    return out + text_at(kLeft + kPlotW / 2, kHeight - 2, "middle", kInk, "номер боя");
}

std::string polyline(const std::vector<Point>& pts, const Scale& s, std::string_view colour,
                     bool steps) {
    // A polyline of one point draws nothing, so a lone battle is shown as a dot.
    if (pts.size() == 1)
        return "<circle cx=\"" + num(s.x(pts[0].battle)) + "\" cy=\"" + num(s.y(pts[0].value)) +
               "\" r=\"2.5\" fill=\"" + std::string(colour) + "\"/>";
    std::string d;
    for (size_t i = 0; i < pts.size(); ++i) {
        const std::string x = num(s.x(pts[i].battle));
        // In steps mode the old value is first carried to the new battle's x, then the line goes
        // straight up or down. Level 1 at battle 1 and level 2 at battle 5 make a jump at 5, not a
        // slope between them.
        if (steps && i > 0) d += x + "," + num(s.y(pts[i - 1].value)) + " ";
        d += x + "," + num(s.y(pts[i].value)) + " ";
    }
    // Drops the trailing space. The series must not be empty here, which the charts check before
    // drawing.
    d.pop_back();
    return "<polyline points=\"" + d + "\" fill=\"none\" stroke=\"" + std::string(colour) +
           "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>";
}

std::string nothing_drawn() {
    return text_at(kLeft + kPlotW / 2, kTop + kPlotH / 2 + 4, "middle", kInk, "пока нет боёв");
}

std::string whole_label(double v) {
    return itos(static_cast<long long>(std::llround(v)));
}

// The figure around a drawing: its heading, the drawing, and the numbers as a table.
std::string figure(std::string_view heading, const std::string& svg, std::string_view columns,
                   const std::string& rows) {
    return "<figure class=\"chartbox\"><figcaption>" + std::string(heading) + "</figcaption>" +
           svg + "<details><summary>Числа</summary><table class=\"chartnums\"><tr>" +
           std::string(columns) + "</tr>" + rows + "</table></details></figure>";
}

// Collects one figure of the history. A battle without the figure gives no point but still uses up
// its number, so the numbers agree between charts.
std::vector<Point> series(const std::vector<HistoryEntry>& entries,
                          std::optional<double> (*pick)(const HistoryEntry&)) {
    std::vector<Point> pts;
    pts.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        if (const auto v = pick(entries[i])) pts.push_back({i + 1, *v});
    return pts;
}

std::optional<double> exp_of(const HistoryEntry& e) {
    return e.exp ? std::optional<double>(static_cast<double>(*e.exp)) : std::nullopt;
}
std::optional<double> level_of(const HistoryEntry& e) {
    return e.level ? std::optional<double>(static_cast<double>(*e.level)) : std::nullopt;
}
std::optional<double> money_of(const HistoryEntry& e) {
    return e.money;
}

// A key in the strip above the drawing, beside the names of the axes.
std::string legend(double x, std::string_view colour, std::string_view text) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(kTop - 9) +
           "\" width=\"8\" height=\"3\" fill=\"" + std::string(colour) + "\"/>" +
           text_at(x + 11, kTop - 5, "start", colour, text);
}
// A rect grows downwards from its y, so the top is worked out from the bottom edge: a height of 49
// starts at 116 - 49 = 67.
std::string bar_rect(double x, double width, double height, std::string_view colour) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(kTop + kPlotH - height) + "\" width=\"" +
           num(width) + "\" height=\"" + num(height) + "\" fill=\"" + std::string(colour) + "\"/>";
}

}  // namespace

// The experience series decides whether anything is drawn, and the level is an addition that may
// be missing. The two have value scales of their own, experience on the left and level on the
// right.
std::string experience_chart(const std::vector<HistoryEntry>& entries) {
    const std::vector<Point> all_exp = series(entries, exp_of);
    const std::vector<Point> exp = thin(all_exp, kMostPoints);
    const std::vector<Point> level = thin(series(entries, level_of), kMostPoints);
    std::string title = "Опыт и уровень по боям: ";
    std::string body;
    if (exp.empty()) {
        title += "пока нет боёв.";
        body = nothing_drawn();
    } else {
        Scale se = scale_of(exp, true);
        Scale sl = scale_of(level, true);
        // The level may be missing in some battles, so its own first and last could differ. Taking
        // the range of the experience puts the same battle at the same x on both lines.
        sl.first = se.first;
        sl.last = se.last;
        title +=
            "опыт от " + whole_label(exp.front().value) + " до " + whole_label(exp.back().value);
        if (!level.empty()) {
            title += ", уровень от " + whole_label(level.front().value) + " до " +
                     whole_label(level.back().value);
            // The level goes into the body first, because later SVG elements are painted on top
            // and the experience line should stay visible.
            body = polyline(level, sl, kRed, true) +
                   value_axis(sl, true, kRed, "уровень", whole_label) +
                   legend(kLeft + 86, kRed, "уровень");
        }
        // Counted before thinning, so the title gives the number of battles with a known
        // experience, not of points drawn.
        title += ", боёв: " + itos(static_cast<long long>(all_exp.size())) + ".";
        body += polyline(exp, se, kBlue, false) +
                value_axis(se, false, kBlue, "опыт", whole_label) + battle_axis(se) +
                legend(kLeft + 40, kBlue, "опыт");
    }
    std::string rows;
    // Thins the drawn points again, so each row of the table is also a point of the line.
    for (const Point& p : thin(exp, kMostRows)) {
        const HistoryEntry& e = entries[p.battle - 1];
        rows += "<tr><td>" + itos(static_cast<long long>(p.battle)) + "</td><td>" +
                whole_label(p.value) + "</td><td>" + (e.level ? itos(*e.level) : "") + "</td></tr>";
    }
    return figure("Опыт и уровень", svg_open(title) + body + "</svg>",
                  "<th>Бой</th><th>Опыт</th><th>Уровень</th>", rows);
}

// Groups the entries by date and draws up to kDays such groups. Days without a battle take no room
// on the axis.
std::string days_chart(const std::vector<HistoryEntry>& entries) {
    struct Day {
        std::string date;  // "YYYY-MM-DD"
        int wins = 0;
        int losses = 0;
        int draws = 0;
    };
    // The last days on which the character fought, oldest first.
    std::vector<Day> days;
    // Goes from the newest entry back and compares with the last day only, so entries of one date
    // must stand together.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const std::string date(it->date.view().substr(0, 10));
        if (days.empty() || days.back().date != date) {
            // An older date when the list is full ends the walk, so the rest of a long history is
            // not read.
            if (days.size() == kDays) break;
            days.push_back({date});
        }
        // Each comparison adds 0 or 1. A battle with an unknown result adds to none of the three,
        // yet its day still gets a place.
        days.back().wins += it->result == BattleOutcome::win;
        days.back().losses += it->result == BattleOutcome::loss;
        days.back().draws += it->result == BattleOutcome::draw;
    }
    std::reverse(days.begin(), days.end());
    // Turns "2026-12-21" into "21.12".
    auto shown = [](const std::string& date) {
        return date.substr(8, 2) + "." + date.substr(5, 2);
    };

    std::string title = "Победы, поражения и ничьи по дням: ";
    std::string body;
    std::string rows;
    if (days.empty()) {
        title += "пока нет боёв.";
        body = nothing_drawn();
    }
    // Starting at 1 keeps the bar heights from dividing by zero on days with only unknown results.
    int most = 1;
    for (const Day& d : days) most = std::max({most, d.wins, d.losses, d.draws});
    const double slot = kPlotW / static_cast<double>(std::max<size_t>(days.size(), 1));
    // Three bars a day side by side: wins, losses, draws.
    const double bar = std::min(7.0, slot * 0.27);
    for (size_t i = 0; i < days.size(); ++i) {
        const Day& d = days[i];
        const double mid = kLeft + slot * (static_cast<double>(i) + 0.5);
        // kPlotH is a double, so the division keeps its fraction: 3 wins of a most of 4 give 98 *
        // 3 / 4 = 73.5.
        body += bar_rect(mid - 1.5 * bar - 0.5, bar, kPlotH * d.wins / most, kBlue) +
                bar_rect(mid - 0.5 * bar, bar, kPlotH * d.losses / most, kRed) +
                bar_rect(mid + 0.5 * bar + 0.5, bar, kPlotH * d.draws / most, kGrey);
        // Past 7 days every second date is printed to keep them from overlapping. The parity is
        // taken from the last index, so the newest day is labelled: with 14 days these are the odd
        // indexes.
        if (days.size() <= 7 || i % 2 == (days.size() - 1) % 2)
            body += text_at(mid, kTop + kPlotH + 11, "middle", kInk, shown(d.date));
        title += (i > 0 ? "; " : "") + shown(d.date) + " — побед " + itos(d.wins) + ", поражений " +
                 itos(d.losses) + ", ничьих " + itos(d.draws);
        rows += "<tr><td>" + shown(d.date) + "</td><td>" + itos(d.wins) + "</td><td>" +
                itos(d.losses) + "</td><td>" + itos(d.draws) + "</td></tr>";
    }
    if (!days.empty()) {
        title += ".";
        // Only the two value labels use this scale. Its low stays 0, the line the bars stand on.
        Scale s;
        s.high = most;
        body += value_axis(s, false, kInk, "боёв", whole_label) +
                text_at(kLeft + kPlotW / 2, kHeight - 2, "middle", kInk, "день") +
                legend(kLeft + 2, kBlue, "победы") + legend(kLeft + 52, kRed, "поражения") +
                legend(kLeft + 120, kGrey, "ничьи");
    }
    return figure("Победы, поражения и ничьи по дням", svg_open(title) + body + "</svg>",
                  "<th>День</th><th>Побед</th><th>Поражений</th><th>Ничьих</th>", rows);
}

// Draws one line with one axis; entries that hold no money figure leave gaps in the battle
// numbers.
std::string money_chart(const std::vector<HistoryEntry>& entries) {
    const std::vector<Point> money = thin(series(entries, money_of), kMostPoints);
    std::string title = "Деньги после каждого боя: ";
    std::string body;
    if (money.empty()) {
        title += "пока нет боёв.";
        body = nothing_drawn();
    } else {
        const Scale s = scale_of(money, true);
        title += "от " + history_money_text(money.front().value) + " до " +
                 history_money_text(money.back().value) + " кр., больше всего " +
                 history_money_text(s.high) + " кр.";
        body = polyline(money, s, kGold, false) +
               value_axis(s, false, kGold, "кр.", history_money_text) + battle_axis(s);
    }
    std::string rows;
    for (const Point& p : thin(money, kMostRows))
        rows += "<tr><td>" + itos(static_cast<long long>(p.battle)) + "</td><td>" +
                history_money_text(p.value) + "</td></tr>";
    return figure("Деньги после боя", svg_open(title) + body + "</svg>", "<th>Бой</th><th>Кр.</th>",
                  rows);
}

// Has the shape of a label function, so value_axis takes it directly, and the list of battles
// prints its amounts through it too.
std::string history_money_text(double v) {
    return format_general(round_money(v));
}

}  // namespace rg
