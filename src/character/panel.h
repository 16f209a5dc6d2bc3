// The character panel: the placeholders of the user's character (and numbered ones of any
// character) that every page may contain, and the character information sheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;
struct player;

void fill_character_panel(World& w, std::string& page);
// Every placeholder a game page may hold: the character panel's first, then the common ones
// of the page engine ("#path#", "#gpath#", "#cpath#", "#sec#", "#min#", "#hour#").
void fill_placeholders(World& w, std::string& page);
// The block put in place of "#gparam#".
std::string stats_block(const World& w, const player& c);

// The character slot a numbered placeholder names: plain decimal without sign or leading zeros,
// 0 to 205. Anything else names no slot.
std::optional<size_t> parse_slot_number(std::string_view digits);

// A character's name as it goes into a page. A name comes from the login window or a save
// file, so the characters that would open markup or end a quoted script text are written as
// entities ("'" as the typographic apostrophe, which reads the same).
std::string shown_name(std::string_view name);

// "Сила: S<BR>Ловкость: D <BR>Интуиция: I <BR>Выносливость: V <BR>", then the intellect line
// above level 3 and the wisdom line above level 6 (totals from `props`).
std::string stat_lines(const player& c);

// The name of clan 1 to 22 (badges, clan pages); empty for any other number.
std::string_view clan_name(int clan);

// Portrait snippet N (0..12) shown on the pages with the character's figure; empty for any
// other number.
std::string portrait_snippet(int obraz);

// The clan badge of "#clanchik#": the alignment picture and the clan's own (empty for no clan).
std::string clan_badge(uint16_t clan);

// The battle history section of the user's own sheet; the layer that keeps the history builds
// it.
using SheetHistory = std::string (*)(const World& w);

// `info`: writes the character information sheet "info/<name>.html" and opens it. With
// `own_history` the user's own sheet carries the section it builds, and the sheet's "Мои бои"
// shows it in the sheet's own tab; without, the sheet has no "Мои бои".
void character_sheet(World& w, Command& c, SheetHistory own_history = nullptr);

// The complete HTML head of the character information sheet.
extern const std::string_view kPageHeader;

}  // namespace rg
