// Item behaviour the item base does not carry: elemental hits of some weapons and rings, the
// effects of elixirs and the spells of scrolls and staffs. Applied once, right after the item
// base is read.
#pragma once

namespace rg {

struct World;

// Applies the property overrides, then the elixir effects, then the spell items. A shortname
// the catalogue lacks is reported once by the lookup and its row is skipped.
void apply_builtin_items(World& w);

}  // namespace rg
