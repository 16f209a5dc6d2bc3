// Reading the item base for drawing: only what a picture can show (slot, kind, level, flags,
// sets, a few figures and the words of the name). The game's own reader is stricter; here an
// unknown key is simply kept, so a picture never blocks the build.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace picgen {

inline constexpr int kSetCount = 17;

struct ItemInfo {
    std::string shortname;
    std::string name;   // UTF-8, lower case (for matching words)
    std::string title;  // UTF-8, as written (for showing)
    std::string bazar;  // UTF-8, lower case
    int slot = 0;
    int weapon_kind = 0;
    int n_level = 0;
    bool art = false, elita = false, foreign1 = false, pod = false;
    bool two_handled = false, second_weapon = false, pos = false;
    uint32_t sets = 0;                  // bit k: member of set k (order of the set table)
    std::map<std::string, int> values;  // every other numeric key as written
    int value(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    }
};

// The seventeen set keys in the order of the set table.
extern const char* const kSetKeys[kSetCount];

// Parses Windows-1251 text with CR LF (or LF) lines; a `name` line opens the next item. Items
// without a shortname are dropped.
std::vector<ItemInfo> parse_item_base(const std::string& bytes);

// Lower-case UTF-8 of a Windows-1251 text.
std::string cp1251_to_lower_utf8(const std::string& s);

// A shortname is used as a file name: only letters, digits, '_', '-' and '.', no leading dot.
bool safe_picture_name(const std::string& shortname);

}  // namespace picgen
