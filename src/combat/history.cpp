#include "combat/history.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <utility>

#include "base/cp1251.h"
#include "base/text.h"
#include "combat/battle_log_file.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "world/world.h"

namespace rg {

const std::string_view kHistoryHeader =
    "date\tcity\tkind\tarms\topponents\tresult\tdamage\texp_gained\tmoney_gained\tlevel\texp\t"
    "money\tlog";

namespace {

constexpr size_t kColumns = 13;
// A line longer than this is damaged: the largest battle's opponents take a few kilobytes.
constexpr size_t kLongestLine = 64 * 1024;
// Of a larger file only the newest part is read: over a hundred thousand battles, far beyond
// what a character fights, and a damaged file of gigabytes never stalls the page.
constexpr size_t kLargestRead = 16 * 1024 * 1024;
// A kept log page is read up to this size when the history is made from the logs.
constexpr size_t kLargestLog = 8 * 1024 * 1024;

constexpr std::array<std::string_view, 3> kKindWords = {"single", "beginners", "group"};
constexpr std::array<std::string_view, 4> kResultWords = {"", "win", "loss", "draw"};
constexpr std::array<std::string_view, 3> kArmsWords = {"", "fist", "armed"};
constexpr std::array<std::string_view, 2> kCityWords = {city_name(City::dedoda),
                                                        city_name(City::capital)};

// The words are a few bytes long: compared in place, they cost less than a call to compare.
template <size_t N>
std::optional<size_t> word_index(const std::array<std::string_view, N>& words, std::string_view s) {
    for (size_t i = 0; i < N; ++i)
        if (words[i].size() == s.size() && std::equal(s.begin(), s.end(), words[i].begin()))
            return i;
    return std::nullopt;
}

bool digits(std::string_view s, size_t from, size_t count) {
    if (from + count > s.size()) return false;
    for (size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// "YYYY-MM-DD HH:MM:SS" with `mid` between the date and the time and `time_sep` between the
// parts of the time, as the line ("' ', ':'") or a log's file name ('_', '-') writes it.
bool stamp_shape(std::string_view s, char mid, char time_sep) {
    if (s.size() < 19) return false;
    // Every place is checked, without a branch between them: a history reads two stamps a line.
    // The checks give numbers, so that `&` joins them without a jump.
    const auto digit = [&](size_t i) -> unsigned {
        return static_cast<unsigned char>(s[i] - '0') <= 9;
    };
    const auto is = [&](size_t i, char c) -> unsigned { return s[i] == c; };
    return (digit(0) & digit(1) & digit(2) & digit(3) & is(4, '-') & digit(5) & digit(6) &
            is(7, '-') & digit(8) & digit(9) & is(10, mid) & digit(11) & digit(12) &
            is(13, time_sep) & digit(14) & digit(15) & is(16, time_sep) & digit(17) & digit(18)) !=
           0;
}

// The name of a kept log: its stamp, an optional "-N" for a second battle within the second,
// and ".html". Nothing else may become a link.
bool kept_log_name(std::string_view s) {
    if (!stamp_shape(s, '_', '-') || !s.ends_with(".html")) return false;
    std::string_view rest = s.substr(19, s.size() - 19 - 5);
    if (rest.empty()) return true;
    return rest.size() >= 2 && rest.size() <= 4 && rest[0] == '-' &&
           digits(rest, 1, rest.size() - 1);
}

// A decimal whole number with an optional minus sign, of at most 18 characters.
std::optional<int64_t> whole(std::string_view s) {
    if (s.empty() || s.size() > 18) return std::nullopt;
    const bool minus = s[0] == '-';
    if (minus && s.size() == 1) return std::nullopt;
    int64_t v = 0;
    for (size_t i = minus ? 1 : 0; i < s.size(); ++i) {
        const auto d = static_cast<unsigned>(s[i] - '0');
        if (d > 9) return std::nullopt;
        v = v * 10 + d;
    }
    return minus ? -v : v;
}

// A field that may be empty: empty is nothing, anything else must be a whole number.
bool read_whole(std::string_view s, std::optional<int64_t>& out) {
    if (s.empty()) return true;
    out = whole(s);
    return out.has_value();
}

// Money as the history writes it mostly is: digits, and a point with a few more. Such a text is
// a whole number over a power of ten, and while both are exact doubles their quotient is the
// decimal rounded once, as the general reading below gives it.
std::optional<double> short_decimal(std::string_view s) {
    const bool minus = !s.empty() && s[0] == '-';
    uint64_t n = 0;
    int digits = 0, decimals = -1;
    for (size_t i = minus ? 1 : 0; i < s.size(); ++i) {
        if (s[i] == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        const auto d = static_cast<unsigned>(s[i] - '0');
        if (d > 9 || ++digits > 15) return std::nullopt;
        n = n * 10 + d;
        if (decimals >= 0) ++decimals;
    }
    if (digits == 0 || decimals == 0) return std::nullopt;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double v = static_cast<double>(n) / kPowers[decimals < 0 ? 0 : decimals];
    return minus ? -v : v;
}

// Money as the history writes it, with "."; a "," as another program may have written it.
bool read_money(std::string_view s, std::optional<double>& out) {
    if (s.empty()) return true;
    if ((out = short_decimal(s))) return true;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc() && end == s.data() + s.size())
        out = v;
    else
        out = s.size() <= 32 ? parse_double(s) : std::nullopt;
    return out && std::isfinite(*out);
}

std::string two(int v) {
    return (v < 10 ? "0" : "") + itos(v);
}

// A name as a field: the characters that separate fields, lines or opponents become spaces.
std::string field_name(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r' || c == '|') c = ' ';
    return out;
}

// Where the fields of a line end: field k runs from the tab before it (or the start) to
// `tab[k]` (or the end). The tabs are left unset until the line is split: reading a long history
// is mostly this, and clearing thirteen views per line cost more than finding the tabs.
struct Fields {
    std::string_view line;
    std::array<uint32_t, kColumns - 1> tab;

    std::string_view operator[](size_t k) const {
        const size_t from = k == 0 ? 0 : tab[k - 1] + 1;
        const size_t to = k + 1 == kColumns ? line.size() : tab[k];
        return {line.data() + from, to - from};
    }
};

// Splits a line (of at most kLongestLine bytes) into its kColumns fields, or false for another
// number of them. It looks at eight bytes at a time: a byte of the word that equals a tab
// becomes zero, which the borrow of a subtraction marks (a mark above a true one may be false,
// so each is checked).
bool split_fields(std::string_view line, Fields& f) {
    f.line = line;
    size_t n = 0;
    auto field_ends_at = [&](size_t at) {
        if (line[at] != '\t') return true;
        if (n + 1 == kColumns) return false;
        f.tab[n++] = static_cast<uint32_t>(at);
        return true;
    };
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        for (; i + 8 <= line.size(); i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, line.data() + i, 8);
            const uint64_t t = word ^ (kOnes * '\t');
            for (uint64_t marks = (t - kOnes) & ~t & (kOnes * 0x80); marks; marks &= marks - 1)
                if (!field_ends_at(i + static_cast<size_t>(std::countr_zero(marks)) / 8))
                    return false;
        }
    }
    for (; i < line.size(); ++i)
        if (!field_ends_at(i)) return false;
    return n + 1 == kColumns;
}

// Reads an opponents field; with `out`, into it. False for a damaged one.
bool parse_opponents(std::string_view s, std::vector<HistoryOpponent>* out) {
    while (!s.empty()) {
        const size_t bar = s.find('|');
        std::string_view one = s.substr(0, bar);
        s = bar == std::string_view::npos ? std::string_view() : s.substr(bar + 1);
        std::optional<int32_t> level;
        const size_t open = one.rfind(" [");
        if (open != std::string_view::npos && one.ends_with(']')) {
            const auto l = whole(one.substr(open + 2, one.size() - open - 3));
            if (!l || *l < -100000 || *l > 100000) return false;
            level = static_cast<int32_t>(*l);
            one = one.substr(0, open);
        }
        if (one.empty()) return false;
        if (out) out->push_back({std::string(one), level});
    }
    return true;
}

std::string format_stamp(std::time_t when) {
    std::tm t{};
    if (!::localtime_r(&when, &t)) t = std::tm{};
    return itos(t.tm_year + 1900) + "-" + two(t.tm_mon + 1) + "-" + two(t.tm_mday) + " " +
           two(t.tm_hour) + ":" + two(t.tm_min) + ":" + two(t.tm_sec);
}

// --- the kept logs ------------------------------------------------------------------------

std::string decode_entities(std::string_view s) {
    static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&amp;", "&"},   {"&lt;", "<"},  {"&gt;", ">"},
        {"&quot;", "\""}, {"&#39;", "'"}, {"&#92;", "\\"}};
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool done = false;
        if (s[i] == '&')
            for (const auto& [from, to] : kEntities)
                if (s.substr(i).starts_with(from)) {
                    out += to;
                    i += from.size();
                    done = true;
                    break;
                }
        if (!done) out += s[i++];
    }
    return out;
}

// The distinct names the log prints in a side's colours, in the order of their first line; the
// team number of the victory line is no name.
std::vector<std::string> side_names(std::string_view page, char side) {
    const std::string open = std::string("<font class=B") + side + ">";
    std::vector<std::string> names;
    for (size_t at = page.find(open); at != std::string_view::npos; at = page.find(open, at + 1)) {
        const size_t from = at + open.size();
        const size_t end = page.find("</font>", from);
        if (end == std::string_view::npos || end - from > 200) continue;
        if (page.substr(0, at).ends_with("Победила команда ")) continue;
        std::string name = decode_entities(page.substr(from, end - from));
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
        names.push_back(std::move(name));
        if (names.size() > 1000) break;
    }
    return names;
}

std::optional<int64_t> number_after(std::string_view page, std::string_view label) {
    const size_t at = page.find(label);
    if (at == std::string_view::npos) return std::nullopt;
    const size_t from = at + label.size();
    size_t end = from;
    while (end < page.size() && end - from < 12 &&
           ((page[end] >= '0' && page[end] <= '9') || (end == from && page[end] == '-')))
        ++end;
    return whole(page.substr(from, end - from));
}

// The newest lines of the log come first, so the first result line found is the battle's end.
BattleOutcome outcome_of(std::string_view page) {
    const size_t won = page.find("Победила команда <font class=B1>1</font>");
    const size_t lost = page.find("Победила команда <font class=B2>2</font>");
    const size_t draw = page.find("<b>Ничья.</b>");
    const size_t first = std::min({won, lost, draw});
    if (first == std::string_view::npos) return BattleOutcome::unknown;
    return first == won    ? BattleOutcome::win
           : first == lost ? BattleOutcome::loss
                           : BattleOutcome::draw;
}

std::string history_text(const std::vector<HistoryEntry>& entries) {
    std::string text(kHistoryHeader);
    text += '\n';
    for (const HistoryEntry& e : entries) text += history_line(e);
    return text;
}

// The entries of the logs kept in the folder, oldest first, but for `leave_out`.
std::vector<HistoryEntry> entries_from_kept_logs(const std::filesystem::path& folder,
                                                 std::string_view leave_out) {
    std::vector<std::pair<std::string, int>> files;  // stamp and number, for the order
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string file = utf8_of(it->path().filename());
        if (!kept_log_name(file) || file == leave_out) continue;
        const std::string_view rest = std::string_view(file).substr(19, file.size() - 24);
        files.emplace_back(file, rest.empty() ? 1 : static_cast<int>(*whole(rest.substr(1))));
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const std::string_view sa = std::string_view(a.first).substr(0, 19);
        const std::string_view sb = std::string_view(b.first).substr(0, 19);
        return sa != sb ? sa < sb : a.second < b.second;
    });
    std::vector<HistoryEntry> entries;
    for (const auto& listed : files) {
        const std::string& file = listed.first;
        // A log larger than the limit is left out, as one that cannot be read.
        read_file_tail(utf8_of(folder / path_from_utf8(file)), kLargestLog,
                       [&](std::string_view bytes, bool cut) {
                           if (cut) return;
                           if (auto e = entry_from_kept_log(file, cp1251_to_utf8(bytes)))
                               entries.push_back(*e);
                       });
    }
    return entries;
}

// The history made from the logs kept before it existed, written whole in one step. Nothing
// is written for a character that has kept no log.
std::string make_history_from_logs(const std::filesystem::path& folder, const std::string& path,
                                   std::string_view leave_out, bool write_empty) {
    const std::vector<HistoryEntry> entries = entries_from_kept_logs(folder, leave_out);
    std::string text = history_text(entries);
    if (!entries.empty() || write_empty) write_file_replacing(path, text);
    return text;
}

// The lines the reading below finds in a text: one per line feed, and one more for a last line
// without one. Counted in blocks of 255 into a byte, which the compiler turns into wide
// compares; a plain count widens every byte to a word and reads several times slower.
size_t lines_in(std::string_view text) {
    size_t lines = !text.empty() && text.back() != '\n' ? 1 : 0;
    for (size_t i = 0; i < text.size();) {
        const size_t stop = std::min(text.size(), i + 255);
        uint8_t block = 0;
        for (; i < stop; ++i) block += text[i] == '\n';
        lines += block;
    }
    return lines;
}

// Reads the lines of `text` into the entries from `slot` on, one per line: a slot whose line is
// empty or damaged is left as a fresh entry, without a date. Returns the damaged lines.
size_t read_lines(std::string_view text, HistoryEntry* slot) {
    size_t damaged = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        HistoryEntry& e = *slot++;
        if (line.empty() || line == "\r") continue;
        if (!read_history_line(line, e)) {
            e = HistoryEntry{};
            ++damaged;
        }
    }
    return damaged;
}

}  // namespace

std::optional<std::string> history_path(std::string_view name) {
    std::optional<std::string> folder = kept_logs_folder(name);
    if (folder) *folder += "/history.tsv";
    return folder;
}

std::string opponents_field(const std::vector<HistoryOpponent>& list) {
    std::string field;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) field += '|';
        field += field_name(list[i].name);
        if (list[i].level) field += " [" + itos(*list[i].level) + "]";
    }
    return field;
}

std::vector<HistoryOpponent> opponents_of(const HistoryEntry& e) {
    std::vector<HistoryOpponent> list;
    if (!parse_opponents(e.opponents, &list)) list.clear();
    return list;
}

HistoryEntry finished_battle_entry(const World& w, std::time_t when, std::string_view log_file) {
    const BattleSides& b = w.battle.sides;
    const player& u = w.user();
    HistoryEntry e;
    e.date = format_stamp(when);
    e.city = u.city;
    e.kind = w.battle.kind;
    e.arms = w.battle.armed ? BattleArms::armed : BattleArms::fist;
    std::vector<HistoryOpponent> opponents;
    for (size_t i = 0; i < b.roster_size[1]; ++i) {
        const uint16_t slot = b.roster[1][i];
        if (slot < w.players.size())
            opponents.push_back({w.players[slot].name, w.players[slot].level});
    }
    e.opponents = opponents_field(opponents);
    if (b.alive_count[0] == 0 && b.alive_count[1] == 0)
        e.result = BattleOutcome::draw;
    else
        e.result = b.alive_count[1] == 0 ? BattleOutcome::win : BattleOutcome::loss;
    e.damage = whole(w.battle.result.damage);
    e.exp_gained = whole(w.battle.result.experience);
    e.money_gained = w.battle.result.money;
    e.level = u.level;
    e.exp = u.exp;
    e.money = u.credits;
    const size_t slash = log_file.rfind('/');
    const std::string_view file =
        slash == std::string_view::npos ? log_file : log_file.substr(slash + 1);
    if (kept_log_name(file)) e.log = file;
    return e;
}

std::string history_line(const HistoryEntry& e) {
    auto number = [](const std::optional<int64_t>& v) { return v ? itos(*v) : std::string(); };
    auto money = [](const std::optional<double>& v) {
        return v && std::isfinite(*v) ? format_general(*v, '.') : std::string();
    };
    std::string line(e.date.view());
    line += '\t';
    if (e.city) line += city_name(*e.city);
    line += '\t';
    if (e.kind) line += kKindWords[static_cast<size_t>(*e.kind)];
    line += '\t';
    line += kArmsWords[static_cast<size_t>(e.arms)];
    line += '\t';
    // Set from a list, the field holds no tab or line feed; set otherwise, it is made so.
    for (char c : e.opponents) line += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    line += '\t';
    line += kResultWords[static_cast<size_t>(e.result)];
    line += '\t' + number(e.damage) + '\t' + number(e.exp_gained) + '\t' + money(e.money_gained) +
            '\t' + number(e.level) + '\t' + number(e.exp) + '\t' + money(e.money);
    line += '\t';
    if (kept_log_name(e.log.view())) line += e.log.view();
    line += '\n';
    return line;
}

std::optional<HistoryEntry> parse_history_line(std::string_view line) {
    HistoryEntry e;
    if (!read_history_line(line, e)) return std::nullopt;
    return e;
}

bool read_history_line(std::string_view line, HistoryEntry& e) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Every field but the opponents is read strictly, which turns foreign bytes away; the names
    // are checked for themselves.
    if (line.size() > kLongestLine) return false;
    Fields f;
    if (!split_fields(line, f)) return false;

    const std::string_view date = f[0], city_word = f[1], kind_word = f[2];
    if (date.size() != 19 || !stamp_shape(date, ' ', ':')) return false;
    e.date = date;
    if (!city_word.empty()) {
        const auto city = word_index(kCityWords, city_word);
        if (!city) return false;
        e.city = static_cast<City>(*city);
    }
    if (!kind_word.empty()) {
        const auto kind = word_index(kKindWords, kind_word);
        if (!kind) return false;
        e.kind = static_cast<BattleKind>(*kind);
    }
    const auto arms = word_index(kArmsWords, f[3]);
    const auto result = word_index(kResultWords, f[5]);
    const std::string_view opponents = f[4];
    if (!arms || !result || !valid_utf8(opponents, Utf8Controls::tab_only) ||
        !parse_opponents(opponents, nullptr))
        return false;
    e.opponents = opponents;
    e.arms = static_cast<BattleArms>(*arms);
    e.result = static_cast<BattleOutcome>(*result);
    if (!read_whole(f[6], e.damage) || !read_whole(f[7], e.exp_gained) ||
        !read_money(f[8], e.money_gained) || !read_whole(f[9], e.level) ||
        !read_whole(f[10], e.exp) || !read_money(f[11], e.money))
        return false;
    const std::string_view log = f[12];
    if (!log.empty() && !kept_log_name(log)) return false;
    e.log = log;
    return true;
}

History parse_history(std::string_view text) {
    History h;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.starts_with("date\t")) {
        const size_t end = text.find('\n');
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    // Every line is read in place into a slot of its own, so that a sound line costs no copy.
    h.entries.resize(lines_in(text));
    h.skipped = read_lines(text, h.entries.data());
    // Only empty and damaged lines leave a slot unused: a sound history moves nothing here.
    std::erase_if(h.entries, [](const HistoryEntry& e) { return e.date.empty(); });
    return h;
}

bool append_battle_history(World& w, std::time_t when) {
    const std::optional<std::string> rel = history_path(w.user().name);
    if (!rel) return false;
    const std::string path = game_file_path(w, *rel);
    const std::filesystem::path folder = path_from_utf8(path).parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const HistoryEntry entry = finished_battle_entry(w, when, w.battle.log_file);
    if (!file_state(path)) make_history_from_logs(folder, path, entry.log.view(), true);
    FileState before, after;
    const bool ok = append_line(path, kHistoryHeader, history_line(entry), before, after);
    // The history the page keeps takes the line too, when it is the file as it was.
    HistoryCache* cache = w.history_cache ? &*w.history_cache : nullptr;
    if (ok && cache && cache->path == path && cache->state == before) {
        cache->state = after;
        cache->history.entries.push_back(entry);
    } else {
        w.history_cache.reset();
    }
    return ok;
}

History read_battle_history(const World& w, std::string_view name) {
    const std::optional<std::string> rel = history_path(name);
    if (!rel) return {};
    const std::string path = game_file_path(w, *rel);
    History h;
    const bool read = read_file_tail(path, kLargestRead, [&](std::string_view text, bool cut) {
        // Of a file cut at the start, the first line is a part of one.
        if (cut) text.remove_prefix(std::min(text.size(), text.find('\n') + 1));
        h = parse_history(text);
        h.cut_at_start = cut;
    });
    if (read) return h;
    const std::filesystem::path folder = path_from_utf8(path).parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return h;
    return parse_history(make_history_from_logs(folder, path, {}, false));
}

const History& user_battle_history(const World& w) {
    const std::optional<std::string> rel = history_path(w.user().name);
    const std::string path = rel ? game_file_path(w, *rel) : std::string();
    const std::optional<FileState> now = file_state(path);
    if (HistoryCache* cache = w.history_cache ? &*w.history_cache : nullptr;
        cache && now && cache->path == path && cache->state == *now)
        return cache->history;
    HistoryCache& fresh = w.history_cache.emplace();
    fresh.path = path;
    fresh.history = read_battle_history(w, w.user().name);
    // The state after the reading: a history made from the kept logs has just been written.
    fresh.state = file_state(path).value_or(FileState{});
    return fresh.history;
}

std::optional<HistoryEntry> entry_from_kept_log(std::string_view file_name, std::string_view page) {
    if (!kept_log_name(file_name)) return std::nullopt;
    HistoryEntry e;
    e.date = std::string(file_name.substr(0, 10)) + " " + std::string(file_name.substr(11, 2)) +
             ":" + std::string(file_name.substr(14, 2)) + ":" +
             std::string(file_name.substr(17, 2));
    e.log = file_name;
    e.result = outcome_of(page);
    e.damage = number_after(page, "Нанесено урона: <b>");
    e.exp_gained = number_after(page, "Получено опыта: <b>");
    std::vector<HistoryOpponent> opponents;
    for (std::string& name : side_names(page, '2')) opponents.push_back({std::move(name), {}});
    e.opponents = opponents_field(opponents);
    // More than one fighter besides the user can only be a group battle; one against one may
    // have been a beginners' battle or a single one, which the log does not say.
    if (opponents.size() > 1 || side_names(page, '1').size() > 1) e.kind = BattleKind::group;
    return e;
}

}  // namespace rg
