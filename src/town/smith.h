// The blacksmith: repairing worn items, recharging used-up spell items and engraving weapons.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;

// The engraving as stored from the text the player typed: "%20" becomes a space, placeholders
// written in it are filled in, and it is kept as text that cannot become markup of a page
// (HTML characters escaped) or split a save-file field ("|" replaced). Nothing when the typed
// text is longer than kMaxEngravingLength characters, or the placeholders in it make the stored
// text longer than that many typed characters could be.
std::optional<std::string> engraving_text(World& w, std::string_view typed);

// `kuz` and `rem`, `kuzcap`: what the smith can repair or recharge in the backpack.
void smith_repair_page(World& w, Command& c);
// `repair` / `repaircap` entry: repairs the entry for its wear x 0.1 кр.
void repair_item(World& w, Command& c);
// `repairMagic` entry: recharges a used-up spell item.
void recharge_item(World& w, Command& c);
// `grav`: the weapons of the backpack to engrave; `vigr` entry;text engraves one for 30 кр.
void engraving_page(World& w, Command& c);
void engrave_item(World& w, Command& c);

}  // namespace rg
