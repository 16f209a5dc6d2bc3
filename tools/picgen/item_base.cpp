/*
 * Turns the item base, key=value lines in Windows-1251, into a list of ItemInfo entries.
 * parse_item_base splits the bytes and opens a new entry at each name line; the lines after it go
 * through apply_line, which fills text fields, slot and weapon kind, flags, set bits or the map of
 * numeric properties. Later lines act on what earlier ones left in the entry, so line order
 * matters. The name check for pictures stands apart from the parsing.
 */
#include "item_base.h"

#include <charconv>
#include <cstring>

namespace picgen {

// A key's position is its bit in ItemInfo::sets: complectjer is bit 0, complectkrov bit 2, value
// 4. Reordering changes what the masks mean, and a kSetCount above the number of keys would leave
// null pointers for apply_flag to compare.
const char* const kSetKeys[kSetCount] = {
    "complectjer",  "complectzak", "complectkrov", "complectpauk", "complectbl",  "complectles",
    "complectogon", "complectos",  "complectlas",  "complectfear", "complectzab", "complectgold",
    "complectsum",  "complectuv",  "complectdark", "complectus",   "complectjar"};

namespace {

// itype -> slot and weapon kind; kind -1 keeps the kind the entry already has.
struct ItypeRow {
    int itype, slot, kind;
};
// The codes have gaps, so rows are searched by itype and not indexed. Code 18, for example, gives
// slot 1 and weapon kind 6.
constexpr ItypeRow kItypes[] = {
    {6, 12, -1}, {7, 7, -1},   {8, 13, -1}, {9, 2, 2},   {10, 2, 3},  {11, 0, 0},   {12, 6, -1},
    {13, 3, -1}, {14, 11, -1}, {15, 4, -1}, {16, 5, -1}, {17, 8, -1}, {18, 1, 6},   {19, 1, 7},
    {20, 1, 8},  {21, 1, 9},   {30, 1, 10}, {31, 1, 11}, {32, 1, 12}, {33, 14, -1}, {34, 15, -1},
    {40, 1, 13}, {41, 1, 14},  {42, 1, 15}, {43, 12, 1}, {44, 7, 1},  {45, 13, 1},  {46, 2, 1},
    {47, 0, 1},  {48, 6, 1},   {49, 3, 1},  {50, 11, 1}, {51, 4, 1},  {52, 5, 1},   {53, 8, 1},
    {54, 14, 1}, {55, 15, 1},  {56, 1, 16}, {57, 1, 17}, {58, 0, 2},  {59, 15, 2},  {60, 16, -1},
    {61, 17, 0},
};

// Codes 0 to 5 are weapon kinds themselves and go to slot 1. A code found neither there nor in the
// table, such as 22, leaves the entry unchanged.
void apply_itype(ItemInfo& it, int itype) {
    if (itype < 6) {
        it.slot = 1;
        it.weapon_kind = itype;
        return;
    }
    for (const ItypeRow& r : kItypes)
        if (r.itype == itype) {
            it.slot = r.slot;
            if (r.kind >= 0) it.weapon_kind = r.kind;
            return;
        }
}

// Accepts a whole decimal number with spaces or tabs around it: " 12 " gives 12. Empty text, "12a"
// and "+5" return false and leave out untouched.
bool to_int(const std::string& s, int& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && (*b == ' ' || *b == '\t')) ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
    long v = 0;
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e) return false;
    out = int(v);
    return true;
}

// Covers code points below 0x10000 in one to three bytes. 0x0435 takes the two-byte branch and
// becomes D0 B5.
void append_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Windows-1251 to UTF-8; `lower` folds capitals (Latin and Cyrillic) and reads ё as е.
std::string cp1251_to_utf8(const std::string& s, bool lower) {
    std::string out;
    // Each input byte yields at most two output bytes, as the highest code point made here is
    // 0x0451.
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += char(lower && c >= 'A' && c <= 'Z' ? c + 32 : c);
        } else if (c >= 0xC0) {
            // А..я; capitals fold onto the small letters.
            unsigned letter = lower && c < 0xE0 ? c + 0x20 : c;
            // The 64 letters run in the same order in both encodings. With lower set, 0xC0 becomes
            // 0xE0 and then 0x0430.
            append_utf8(out, 0x0410 + (letter - 0xC0));
        } else if (c == 0xA8 || c == 0xB8) {
            // These two letters lie outside the main run and need their own case.
            append_utf8(out, lower ? 0x0435 : (c == 0xA8 ? 0x0401 : 0x0451));
        } else {
            // Other high bytes, such as typographic quotes, become one space, so words around them
            // stay apart.
            out += ' ';
        }
    }
    return out;
}

// The flags of the item base: a line with the key sets the flag, whatever its value.
struct FlagKey {
    const char* key;
    bool ItemInfo::*flag;
};
constexpr FlagKey kFlagKeys[] = {
    {"art", &ItemInfo::art},
    {"elita", &ItemInfo::elita},
    {"foreign1", &ItemInfo::foreign1},
    {"pod", &ItemInfo::pod},
    {"pos", &ItemInfo::pos},
    {"two_handled", &ItemInfo::two_handled},
    {"second_weapon", &ItemInfo::second_weapon},
};

// Flags and set keys; false when the key is neither.
bool apply_flag(ItemInfo& it, const std::string& key) {
    // The return assigns and does not compare: it sets the flag through the member pointer and
    // yields true.
    for (const FlagKey& f : kFlagKeys)
        if (key == f.key) return it.*f.flag = true;
    for (int k = 0; k < kSetCount; ++k)
        if (key == kSetKeys[k]) {
            // Bits add up, so one entry can belong to several sets.
            it.sets |= 1u << k;
            return true;
        }
    return false;
}

// apply_flag runs before the numeric test, so a flag with a text value still counts, while a
// property without a number is dropped. The b_ prefix is removed only after the flag check, so
// b_art is stored as a property named art. When both spellings occur, the later line wins.
void apply_line(ItemInfo& it, const std::string& key, const std::string& value) {
    int num = 0;
    bool numeric = to_int(value, num);
    if (key == "shortname") {
        it.shortname = value;
    } else if (key == "bazar") {
        it.bazar = cp1251_to_lower_utf8(value);
    } else if (key == "itype") {
        if (numeric) apply_itype(it, num);
    } else if (key == "n_level") {
        if (numeric) it.n_level = num;
    } else if (!apply_flag(it, key) && numeric) {
        // "b_" and plain property keys mean the same property.
        std::string k = key.rfind("b_", 0) == 0 ? key.substr(2) : key;
        it.values[k] = num;
    }
}

}  // namespace

std::string cp1251_to_lower_utf8(const std::string& s) {
    return cp1251_to_utf8(s, true);
}

// Allows 1 to 100 ASCII letters, digits, underscores, hyphens and dots, without a leading dot or
// two dots in a row: "a.b" passes, "a..b" and "a/b" fail.
bool safe_picture_name(const std::string& n) {
    if (n.empty() || n.size() > 100 || n[0] == '.') return false;
    for (unsigned char c : n) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return n.find("..") == std::string::npos;
}

std::vector<ItemInfo> parse_item_base(const std::string& bytes) {
    std::vector<ItemInfo> items;
    ItemInfo head;  // lines before the first `name` fill an entry that is never drawn
    ItemInfo* cur = &head;
    for (size_t pos = 0; pos < bytes.size();) {
        size_t end = bytes.find('\n', pos);
        // A last line without a newline is still read; pos then passes the end and stops the loop.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Splits at the first equals sign, so the value may contain more of them. Keys are not
        // trimmed.
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "name") {
            // Growing the vector may move its entries, so cur is set anew here and the old pointer
            // is not used again.
            cur = &items.emplace_back();
            cur->name = cp1251_to_lower_utf8(value);
            cur->title = cp1251_to_utf8(value, false);
        } else {
            apply_line(*cur, key, value);
        }
    }
    std::vector<ItemInfo> named;
    // Entries without a shortname are dropped; the rest are moved out in file order.
    for (ItemInfo& it : items)
        if (!it.shortname.empty()) named.push_back(std::move(it));
    return named;
}

}  // namespace picgen
