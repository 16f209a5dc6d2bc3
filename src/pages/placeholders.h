// The placeholders of a game page. The page engine fills its own common ones; the placeholders
// that need a character (the character panel's) come as a table from the layer that knows
// characters, and one pass here fills them: no layer but this one walks a page for them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rg {

struct World;
struct player;

// One placeholder of a table, with the one builder that fills it:
//  - `block`: every "#name#" of the page becomes block(world) (only the first with
//    `first_only`); the block is built only when the page holds the placeholder;
//  - `value`: every "#name=N=name#", N naming a character slot (parse_slot_number), becomes
//    value(character N); one whose N names no slot is left as it is.
struct PagePlaceholder {
    std::string_view name;                          // the word between the "#"
    std::string (*block)(const World&) = nullptr;   // builds a plain placeholder's text
    std::string (*value)(const player&) = nullptr;  // builds a numbered one's, per character
    bool first_only = false;                        // only the first "#name#" is replaced
};

// Fills the table's placeholders in the table's order (a look at the page first tells which it
// holds, so a placeholder that a filled text brings with it is not filled again unless the page
// held it too), then the common placeholders.
void fill_placeholders(const World& w, std::string& page, std::span<const PagePlaceholder> table);
// The table's placeholders alone.
void fill_placeholder_table(const World& w, std::string& page,
                            std::span<const PagePlaceholder> table);

// The common placeholders ("#path#", "#gpath#", "#cpath#", "#sec#", "#min#", "#hour#"), each
// replaced everywhere.
void fill_common_placeholders(const World& w, std::string& page);

// The character slot a numbered placeholder names: plain decimal without sign or leading zeros,
// 0 to 205. Anything else names no slot.
std::optional<size_t> parse_slot_number(std::string_view digits);

}  // namespace rg
