// Item pictures: every item of the item base gets a drawing made from its data, so a new item
// needs no artist. The item's kind and the words of its name choose the silhouette (item_kind.h),
// its level and rarity the metal, the size and the ornament, and its place among the items of
// the same silhouette the details that keep it apart from them.
#pragma once

#include <cairo.h>

#include "item_base.h"
#include "item_kind.h"

namespace picgen {

// Picture sizes by slot code. The equipment figure and every item list rely on these.
struct SlotSize {
    int slot, width, height;
};
inline constexpr SlotSize kSlotSizes[] = {
    {0, 60, 60},   // helmet
    {1, 60, 60},   // weapon
    {2, 60, 80},   // armour
    {3, 60, 40},   // belt
    {4, 60, 20},   // earrings
    {5, 60, 20},   // necklace
    {6, 60, 40},   // bracers
    {7, 60, 40},   // gloves
    {8, 20, 20},   // ring (also the ring slots 9 and 10)
    {9, 20, 20},   // ring slot 2
    {10, 20, 20},  // ring slot 3
    {11, 60, 60},  // shield / left hand
    {12, 60, 40},  // boots
    {13, 60, 80},  // robe or cloak
    {14, 60, 60},  // elixir
    {15, 40, 25},  // scroll
};
inline constexpr SlotSize kOtherSlotSize = {-1, 60, 60};  // 16, 17 and anything else

SlotSize slot_size(int slot);

// One item as it is drawn: its data, its silhouette, and its rank among the items drawn with the
// same silhouette and grade (0 for the first in the item base), which picks the details that set
// it apart from them.
struct ItemPicture {
    const ItemInfo* item = nullptr;  // owned by the caller, alive while drawing
    ItemKind kind = ItemKind::Trinket;
    int variant = 0;
};

// Draws the item into a w x h picture (transparent background).
void draw_item(cairo_t* cr, int w, int h, const ItemPicture& p);

// The faint outline of a kind, for the empty-slot pictures.
void draw_item_silhouette(cairo_t* cr, int w, int h, ItemKind kind);

// Spell kinds shown by scroll seals, staff orbs and the spell pictures.
enum class SpellKind { Fire, Water, Air, Earth, Heal, Clone, Sharpen, Note, Arcane };
SpellKind spell_kind_of(const ItemInfo& it);
// A 40 x 25 spell plaque with the emblem of the spell kind.
void draw_spell_plaque(cairo_t* cr, int w, int h, SpellKind kind, int power);
// Only the emblem, centred at (cx, cy) with radius r.
void draw_spell_emblem(cairo_t* cr, double cx, double cy, double r, SpellKind kind);

}  // namespace picgen
