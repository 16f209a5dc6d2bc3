// Build step: writes the game's item base "itemsBase.txt" (Windows-1251, CR LF, one key=value
// a line, a `name` line opening each item) from the UTF-8 sources under data/items.
//
// Source files are "*.items", read in path order. Each item is a block:
//
//     # a comment line
//     @defaults            keys given here apply to every later item of the same file
//     itype = 11           (an item's own line for the same key wins)
//
//     [helmet1]            the item's shortname
//     name = Кожаный шлем
//     n_level = 1
//     bazar = A long description may go on
//       on indented lines; they are joined with one space.
//     second_weapon        a flag key stands alone (or with "= 1")
//     @index = 255         the item's catalogue position (1-based); the others fill the rest
//
// Mistakes that the game's reader would turn into a broken catalogue (an unknown key stops its
// loading, a second `itype` adds a second attack, a missing durability throws the item away
// the moment it is owned) are refused here, with the file and line, so that they stop the build.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1251.h"
#include "system/files.h"

namespace {

// Checked in two places: read_index() bounds a wanted position with it and main() the total number
// of items. Both messages spell out 3000, so they have to change together with it.
constexpr size_t kMaxItems = 3000;

// The 75 property keys in the game's order.
// clang-format off
constexpr std::array<std::string_view, 75> kPropKeys = {
    "min_damage", "max_damage", "cost", "weight", "strength", "dexterity", "intuition", "vinos",
    "intellect", "wisdom", "health", "mana", "earth", "water", "air", "fire", "light", "gray",
    "dark", "dagger", "club", "axe", "wand", "sword", "d_head", "d_chest", "d_waist", "d_legs",
    "d_damage", "d_dagger", "d_axe", "d_club", "d_sword", "d_magic", "d_earth", "d_water", "d_air",
    "d_fire", "d_light", "d_gray", "d_dark", "mf_crit", "mf_anticrit", "mf_dodge", "mf_antidodge",
    "mf_through_armor", "mf_parry", "mf_crit_power", "mf_counter", "mf_shield", "mf_dagger",
    "mf_axe", "mf_club", "mf_sword", "mf_damage", "mf_magic", "mf_earth", "mf_water", "mf_air",
    "mf_fire", "b_health_regen", "b_mana_regen", "b_blocks", "b_attacks", "magic_hit_water",
    "magic_hit_long_water", "magic_hit_fire", "magic_hit_long_fire", "magic_hit_air",
    "magic_hit_earth", "zapas", "stil", "d_stil", "mf_stil", "magic_hit_stil"};
// clang-format on

constexpr std::array<std::string_view, 19> kStatKeys = {
    "strength", "dexterity", "intuition", "vinos", "intellect", "wisdom", "mana",
    "earth",    "water",     "air",       "fire",  "light",     "gray",   "dark",
    "dagger",   "club",      "axe",       "wand",  "sword"};

constexpr std::array<std::string_view, 17> kSetKeys = {
    "complectjer",  "complectzak", "complectkrov", "complectpauk", "complectbl",  "complectles",
    "complectogon", "complectos",  "complectlas",  "complectfear", "complectzab", "complectgold",
    "complectsum",  "complectuv",  "complectdark", "complectus",   "complectjar"};

// With kSetKeys these are the keys that may stand on a line without "=". Their presence is the
// whole meaning: render() writes "1" for them whether the source had "1" or nothing.
constexpr std::array<std::string_view, 7> kFlagKeys = {
    "pod", "art", "pos", "second_weapon", "two_handled", "elita", "foreign1"};

// Keys the reader skips: writing them would only pretend to do something.
constexpr std::array<std::string_view, 8> kIgnoredKeys = {
    "n_alignment",    "new",          "description",   "part_of", "b_blocks",
    "b_mana_expense", "b_mana_regen", "b_health_regen"};

// The itype values the reader knows; any other value leaves the item a helmet by accident.
constexpr std::array<int, 47> kItypes = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 30, 31,
    32, 33, 34, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
// Kept out of kItypes so that check_value() can give 60 a message of its own, while 61 is accepted
// beside the table.
constexpr int kItypeSlot16 = 60;
constexpr int kItypeOther = 61;

template <size_t N>
bool contains(const std::array<std::string_view, N>& table, std::string_view key) {
    return std::find(table.begin(), table.end(), key) != table.end();
}

bool is_flag_key(std::string_view key) {
    return contains(kFlagKeys, key) || contains(kSetKeys, key);
}

enum class KeyKind { Text, Number, Flag };

// One key with its value, still in UTF-8. `where` is "path:number" of the line that holds the key,
// and it stays so when continuation lines are added or a default is copied into an item.
struct Line {
    std::string key;
    std::string value;
    std::string where;
};

struct Item {
    std::string shortname;
    std::string where;
    std::vector<Line> lines;  // without the shortname; defaults already merged in
    int index = 0;            // wanted catalogue position, 0 when free
};

// Reporting does not stop the work: the tool goes on to find as many mistakes as it can in one
// run, and main() looks at `count` once, before anything is written.
struct Problems {
    int count = 0;
    void report(const std::string& where, const std::string& text) {
        std::fprintf(stderr, "%s: %s\n", where.c_str(), text.c_str());
        ++count;
    }
};

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

// Takes an optional minus and 1 to 10 digits, and nothing else: "+5", "-", "1.5" and inner blanks
// give nullopt. Ten digits reach at most 9999999999, so the sum cannot overflow int64_t; the
// narrower limits are left to the callers.
std::optional<int64_t> parse_int(std::string_view s) {
    if (s.empty()) return std::nullopt;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size() || s.size() - i > 10) return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return s[0] == '-' ? -v : v;
}

bool valid_shortname(std::string_view s) {
    if (s.empty() || s.size() > 60) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

// Checks one key and value against the format of the item base; returns what kind of value
// the key takes, or an error text.
std::optional<KeyKind> classify(const std::string& key, std::string& error) {
    // The order of the tests matters. `n_level` and `n_endurance` have to be accepted before the
    // "n_" branch, which would refuse them because "level" and "endurance" are not stat keys.
    if (key == "name" || key == "bazar") return KeyKind::Text;
    if (key == "n_level" || key == "cost" || key == "itype" || key == "durability" ||
        key == "n_endurance")
        return KeyKind::Number;
    if (is_flag_key(key)) return KeyKind::Flag;
    // Comes before the prefixes are taken apart, so that `n_alignment` or `b_mana_regen` is
    // reported as ignored and not as a wrong stat or an unknown key.
    if (contains(kIgnoredKeys, key)) {
        error = "key '" + key + "' is ignored by the game's reader; leave it out";
        return std::nullopt;
    }
    std::string_view prop = key;
    if (key.rfind("n_", 0) == 0) {
        if (contains(kStatKeys, std::string_view(key).substr(2))) return KeyKind::Number;
        error = "key '" + key + "': '" + key.substr(2) + "' is not a stat key";
        return std::nullopt;
    }
    // One "b_" is dropped and the rest looked up as a property: `b_strength` is checked as
    // "strength" and passes as a number, just as plain `strength` does.
    if (key.rfind("b_", 0) == 0) prop = std::string_view(key).substr(2);
    if (prop == "attacks" || prop == "b_attacks" || prop == "b_blocks") {
        error =
            "key '" + key + "' must not appear: attack and block zones come from the itype line";
        return std::nullopt;
    }
    // Plain `cost` has already returned as a number, so what arrives here is `b_cost`.
    if (prop == "cost" && key != "cost") {
        error = "key '" + key + "' sets only half of the price; write 'cost'";
        return std::nullopt;
    }
    if (contains(kPropKeys, prop)) return KeyKind::Number;
    error = "unknown key '" + key + "'";
    return std::nullopt;
}

// Converts there and back: a character that is lost or replaced on the way to Windows-1251 makes
// the result differ from the source text.
bool round_trips(const std::string& utf8) {
    return rg::cp1251_to_utf8(rg::utf8_to_cp1251(utf8)) == utf8;
}

void check_value(const Line& line, KeyKind kind, Problems& problems) {
    const std::string& v = line.value;
    // The bytes are read as unsigned because UTF-8 bytes from 0x80 up would be negative in a
    // signed char and pass for control characters, which would refuse every Cyrillic text. A tab
    // inside a value is caught here, since trim() takes tabs only from the ends.
    for (unsigned char c : v)
        if (c < 0x20) problems.report(line.where, "control character in the value");
    if (!round_trips(v))
        problems.report(line.where, "value has characters that Windows-1251 cannot hold");
    if (kind == KeyKind::Text) {
        if (line.key == "name" && v.empty()) problems.report(line.where, "empty name");
        return;
    }
    // `pod = 0` is refused, not read as "off": a flag is switched off by leaving its line out.
    if (kind == KeyKind::Flag) {
        if (!v.empty() && v != "1")
            problems.report(line.where, "flag '" + line.key + "' takes no value");
        return;
    }
    auto n = parse_int(v);
    if (!n) {
        problems.report(line.where, "'" + line.key + "' needs a whole number, got '" + v + "'");
        return;
    }
    // The remaining checks are ranges by key. Keys without a range of their own fall through to
    // the last test, the signed 16-bit one; durability alone may go up to 65535.
    const std::string& k = line.key;
    if (k == "itype") {
        bool known =
            std::find(kItypes.begin(), kItypes.end(), *n) != kItypes.end() || *n == kItypeOther;
        if (*n == kItypeSlot16)
            problems.report(line.where, "itype 60 has no place to be worn; use another kind");
        else if (!known)
            problems.report(line.where, "itype " + v + " is not a known item kind");
    } else if (k == "durability") {
        if (*n < 1 || *n > 65535) problems.report(line.where, "durability must be 1 to 65535");
    } else if (k == "n_level") {
        if (*n < 0 || *n > 21) problems.report(line.where, "n_level must be 0 to 21");
    } else if (k == "cost") {
        if (*n < 0 || *n > 32767) problems.report(line.where, "cost must be 0 to 32767");
    } else if (*n < -32768 || *n > 32767) {
        problems.report(line.where, "'" + k + "' is outside the 16-bit range");
    }
}

// Splits one source file into items and default lines. read_source() fills it as an aggregate, by
// position, so a member added or moved here must be matched there. `items` has to be a list of
// this file alone, because the defaults are later merged into everything in it.
struct FileParser {
    std::string path;
    std::string text;
    Problems& problems;
    std::vector<Item>& items;

    std::vector<Line> defaults;
    bool in_defaults = false;
    // Points into `items`, whose push_back may move the elements; open_item() is the one place
    // that adds to the list, and it sets the pointer again straight after.
    Item* current = nullptr;

    void add_line(Line line) {
        if (in_defaults) {
            defaults.push_back(std::move(line));
        } else if (current) {
            current->lines.push_back(std::move(line));
        } else {
            problems.report(line.where, "key before the first [shortname] block");
        }
    }

    // The item is added even when its shortname is refused, so that the keys below it still have
    // an owner and do not each bring a "key before the first block" message.
    void open_item(const std::string& shortname, const std::string& where) {
        in_defaults = false;
        items.push_back(Item{shortname, where, {}, 0});
        current = &items.back();
        if (!valid_shortname(shortname))
            problems.report(
                where, "shortname '" + shortname + "' must be Latin letters, digits and '_' only");
    }

    void parse() {
        size_t pos = 0;
        int number = 0;
        // The line whose value an indented line would continue, or null when there is none. It
        // points into a vector that grows, so it is taken anew after each add_line().
        Line* last = nullptr;
        // With `<=` a text that ends in a line break gets one more pass over an empty last line:
        // for "a=1\n" `pos` becomes 4, the size, and the break on `end == text.size()` then ends
        // the loop.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            std::string raw = text.substr(pos, end - pos);
            pos = end + 1;
            ++number;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            std::string where = path + ":" + std::to_string(number);
            std::string line = trim(raw);
            if (line.empty() || line[0] == '#') {
                // A blank line ends a long value, but a comment line does not, so a comment may
                // stand between two continuation lines.
                if (line.empty()) last = nullptr;
                // Needed here as well as at the bottom of the loop, because `continue` skips that
                // one.
                if (end == text.size()) break;
                continue;
            }
            // Asks `raw`, since trim() has already taken the indent off `line`. After a key line
            // an indented line is joined to its value whatever it holds, even "cost = 5" or "[x]";
            // with no line to continue it is read like any other.
            bool indented = raw[0] == ' ' || raw[0] == '\t';
            if (indented && last) {
                last->value += " " + line;
            } else if (line[0] == '[') {
                if (line.back() != ']') problems.report(where, "unclosed [shortname]");
                // For a lone "[" the count size() - 2 wraps round to a huge number, which substr()
                // cuts to what is left, so the shortname comes out empty and open_item() reports
                // it.
                open_item(trim(std::string_view(line).substr(1, line.size() - 2)), where);
                last = nullptr;
            } else if (line == "@defaults") {
                if (current) problems.report(where, "@defaults must come before the items");
                in_defaults = true;
                // A further @defaults block ahead of the items replaces the earlier one and does
                // not add to it.
                defaults.clear();
                last = nullptr;
            } else if (line.rfind("@index", 0) == 0) {
                read_index(line, where);
                last = nullptr;
            } else {
                size_t eq = line.find('=');
                Line l;
                l.where = where;
                // Without "=" `eq` is npos and the whole line becomes the key. Only the first "="
                // splits, so `bazar = a=b` keeps the value "a=b".
                l.key = trim(std::string_view(line).substr(0, eq));
                l.value =
                    eq == std::string::npos ? "" : trim(std::string_view(line).substr(eq + 1));
                if (eq == std::string::npos && !is_flag_key(l.key)) {
                    problems.report(where, "expected key = value, got '" + line + "'");
                } else {
                    add_line(std::move(l));
                    last = in_defaults ? &defaults.back()
                                       : (current ? &current->lines.back() : nullptr);
                }
            }
            if (end == text.size()) break;
        }
    }

    void read_index(const std::string& line, const std::string& where) {
        size_t eq = line.find('=');
        std::optional<int64_t> n;
        // A missing "=" leaves `n` empty and ends in the same message as a bad number. Whether the
        // position fits the real number of items is known only after all files are read, so
        // place() checks that.
        if (eq != std::string::npos) n = parse_int(trim(line.substr(eq + 1)));
        if (!current || in_defaults) {
            problems.report(where, "@index belongs inside an item");
        } else if (!n || *n < 1 || *n > static_cast<int64_t>(kMaxItems)) {
            problems.report(where, "@index needs a position from 1 to 3000");
        } else {
            current->index = static_cast<int>(*n);
        }
    }
};

// Defaults go in front of each item's own lines; an item's own key replaces them.
void merge_defaults(Item& item, const std::vector<Line>& defaults) {
    // With defaults `itype = 11` and `cost = 5`, an item with its own `itype = 3` ends up with
    // cost=5, itype=3. A key the item itself gives twice stays twice, for check_item() to report.
    std::vector<Line> merged;
    for (const Line& d : defaults) {
        bool own = std::any_of(item.lines.begin(), item.lines.end(),
                               [&](const Line& l) { return l.key == d.key; });
        if (!own) merged.push_back(d);
    }
    merged.insert(merged.end(), item.lines.begin(), item.lines.end());
    item.lines = std::move(merged);
}

void read_source(const std::filesystem::path& file, std::vector<Item>& items, Problems& problems) {
    std::string text;
    if (!rg::read_file_bytes(file.string(), text)) {
        problems.report(file.string(), "cannot read the file");
        return;
    }
    // The file's items are collected apart from the shared list so that its defaults reach no
    // other file. They are merged after parsing, when the default lines are complete.
    std::vector<Item> own;
    FileParser parser{file.string(), text, problems, own, {}, false, nullptr};
    parser.parse();
    for (Item& item : own) {
        merge_defaults(item, parser.defaults);
        items.push_back(std::move(item));
    }
}

// Works on the merged lines, so a required key may come from @defaults. A wrong default is
// reported once for every item that takes it over, which can make the problem count larger than
// the number of wrong lines.
void check_item(const Item& item, Problems& problems) {
    std::set<std::string> seen;
    for (const Line& line : item.lines) {
        std::string error;
        auto kind = classify(line.key, error);
        if (!kind) {
            problems.report(line.where, error);
            continue;
        }
        if (!seen.insert(line.key).second)
            problems.report(line.where, "key '" + line.key + "' given twice for " + item.shortname);
        check_value(line, *kind, problems);
    }
    for (const char* required : {"name", "itype", "durability", "cost"})
        if (!seen.count(required))
            problems.report(item.where, item.shortname + " has no '" + required + "'");
}

// Items that ask for a position take it; the others keep their order in the gaps.
std::vector<const Item*> place(const std::vector<Item>& items, Problems& problems) {
    // One slot for each item, filled in two passes so that the free items cannot take a wanted
    // position. For A, B with @index 1, and C the order becomes B, A, C. The pointers lead into
    // `items`, which must not change while the result is in use.
    std::vector<const Item*> order(items.size(), nullptr);
    for (const Item& item : items) {
        if (item.index == 0) continue;
        if (static_cast<size_t>(item.index) > items.size()) {
            problems.report(item.where, "@index " + std::to_string(item.index) + " is beyond the " +
                                            std::to_string(items.size()) + " items of the base");
        } else if (order[item.index - 1]) {
            problems.report(item.where, "@index " + std::to_string(item.index) +
                                            " is already taken by " +
                                            order[item.index - 1]->shortname);
        } else {
            order[item.index - 1] = &item;
        }
    }
    // Moves only forward, past the slots already taken. An item whose @index was refused is not
    // placed at all, so slots can stay null, but then a problem has been counted and main() does
    // not come to render().
    size_t next = 0;
    for (const Item& item : items) {
        if (item.index != 0) continue;
        while (next < order.size() && order[next]) ++next;
        if (next < order.size()) order[next] = &item;
    }
    return order;
}

std::string render(const std::vector<const Item*>& order) {
    std::string out;
    // Only the value is converted: the keys have passed classify(), whose tables are plain ASCII,
    // and so read the same in Windows-1251.
    auto put = [&out](std::string_view key, std::string_view value) {
        out += key;
        out += '=';
        out += rg::utf8_to_cp1251(value);
        out += "\r\n";
    };
    for (const Item* item : order) {
        if (!item) continue;
        // `name` opens the entry, so it comes first; the rest keep their source order.
        for (const Line& l : item->lines)
            if (l.key == "name") put(l.key, l.value);
        put("shortname", item->shortname);
        for (const Line& l : item->lines) {
            if (l.key == "name") continue;
            put(l.key, is_flag_key(l.key) ? std::string_view("1") : std::string_view(l.value));
        }
    }
    return out;
}

}  // namespace

// Returns 2 for a wrong call and 1 when the sources are refused or a file operation fails, so that
// the build stops on either.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: itembase SOURCE_DIR OUTPUT_FILE\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // With `ec` a failure to open or advance the walk ends the loop without an exception. It has
    // to be tested afterwards, or a partly read folder would pass for a complete one.
    for (fs::recursive_directory_iterator it(argv[1], ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".items")
            files.push_back(it->path());
    if (ec) {
        std::fprintf(stderr, "itembase: cannot read %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    // The order in which a folder is walked is unspecified. Sorting fixes the order of the items,
    // and with it the catalogue positions of those without @index.
    std::sort(files.begin(), files.end());

    Problems problems;
    std::vector<Item> items;
    for (const fs::path& file : files) read_source(file, items, problems);

    // Keeps pointers into `items`, so it is filled only after the last file has been read and the
    // list no longer grows.
    std::map<std::string, const Item*> by_name;
    for (const Item& item : items) {
        check_item(item, problems);
        // emplace() leaves an existing entry as it is, so the message for a repeated shortname
        // names the place where it was first used.
        auto [it, fresh] = by_name.emplace(item.shortname, &item);
        if (!fresh)
            problems.report(item.where, "shortname '" + item.shortname + "' is already used at " +
                                            it->second->where);
    }
    if (items.empty()) problems.report(argv[1], "no items found in *.items files");
    if (items.size() > kMaxItems)
        problems.report(argv[1],
                        std::to_string(items.size()) + " items; the catalogue holds at most 3000");
    std::vector<const Item*> order = place(items, problems);

    // Placing has run by now even if earlier checks failed, so its complaints appear in the same
    // run. From here on every item is complete and has a slot, as render() needs; after a problem
    // an existing output file stays untouched.
    if (problems.count > 0) {
        std::fprintf(stderr, "itembase: %d problem(s); %s not written\n", problems.count, argv[2]);
        return 1;
    }
    if (!rg::write_file_bytes(argv[2], render(order))) {
        std::fprintf(stderr, "itembase: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("itembase: %zu items from %zu files\n", items.size(), files.size());
    return 0;
}
