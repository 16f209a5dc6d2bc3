// The equipment block and the dressing commands. The block is drawn from the layout
// "equip.txt": its 14 tooltip markers "alt=@" belong to worn slots 0 to 13 in the order they
// appear, and "#0#" ... "#13#" take the slots' picture names.
#include "character/equipment.h"

#include "base/text.h"
#include "character/derived.h"
#include "character/dressing.h"
#include "character/inventory.h"
#include "character/names.h"
#include "character/stat_texts.h"
#include "items/keys.h"
#include "pages/placeholders.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr size_t kShownWornSlots = 14;  // worn slots 0 to 13 are drawn

// Battle buttons only make sense while the user can still act (is among the living of side 1,
// whatever health the record shows) and both sides stand.
bool battle_live(const World& w) {
    return w.user().hp > 0 && among_living(w.battle.sides, 0, kUserSlot) &&
           w.battle.sides.alive_count[1] > 0;
}

std::string spell_slots_table(const World& w, const player& c, BlockMode& mode) {
    std::string out = "<table cellspacing=\"0\" cellpadding=\"0\"><tr>";
    for (size_t k = 0; k < kSpellSlots; ++k) {
        if (mode == BlockMode::battle && !battle_live(w)) mode = BlockMode::plain;
        if (spell_filled(c, k)) {
            const item& it = spell_item(c, k);
            std::string handler;
            if (mode == BlockMode::inventory)
                handler = " onclick=\"document.location='about:layOffScr=" + itos(k) +
                          ";'\" style=\"cursor:hand\"";
            else if (mode == BlockMode::battle)
                handler =
                    " onclick=\"magic (" + itos(c.magic_slots[k]) + ")\" style=\"cursor:hand\"";
            out += "<td><img src=\"#gpath#/" + escape_html(it.shortname) +
                   ".gif\" width=\"40\" height=\"25\" alt=\"" + escape_html(it.magic.spell_title) +
                   " (осталось: " + itos(int{it.magic.charges_max} - it.magic.charges_used) +
                   ")\"" + handler + "></td>";
        } else {
            out +=
                "<td><img src=\"#gpath#/es.gif\" width=\"40\" height=\"25\" alt=\"Пустой "
                "слот\"></td>";
        }
        if (k == 5) out += "</tr></table><table cellspacing=\"0\" cellpadding=\"0\"><tr>";
    }
    out += " </tr></table>";
    return out;
}

// The tooltip of a filled slot: name, durability and the item's non-zero figures, then the
// slot's handler text (which closes the tooltip itself) and the closing quote.
std::string tooltip(const item& it, std::string_view handler) {
    std::string t = "alt=\"" + escape_html(it.name) + "\nДолговечность: " + itos(it.wear) + "/" +
                    itos(it.durability);
    const Props& p = it.props;
    if (p[prop::health] != 0) t += "\nУровень жизни: +" + itos(p[prop::health]);
    constexpr std::pair<std::string_view, prop::Index> kArmour[] = {
        {"броня головы: ", prop::d_head},
        {"броня груди: ", prop::d_chest},
        {"броня пояса: ", prop::d_waist},
        {"броня ног: ", prop::d_legs},
    };
    for (const auto& [label, key] : kArmour)
        if (p[key] != 0) t += "\n" + std::string(label) + itos(p[key] / 3) + " - " + itos(p[key]);
    if (p[prop::min_damage] >= 1 && p[prop::max_damage] >= 1)
        t += "\nУрон: " + itos(p[prop::min_damage]) + " - " + itos(p[prop::max_damage]);
    return t + std::string(handler) + "\"";
}

struct SlotView {
    std::string picture;
    std::string alt;
};

SlotView slot_view(const World& w, const player& c, size_t s, BlockMode mode) {
    size_t shown = s;
    // The slot-13 wearable takes the armour position while no armour is worn; its own position
    // then shows empty, so that it is not drawn twice.
    const bool robe_as_armour = !worn_filled(c, kSlotArmour) && worn_filled(c, kSlotRobe);
    if (s == kSlotArmour && robe_as_armour) shown = kSlotRobe;
    if (!worn_filled(c, shown) || (s == kSlotRobe && robe_as_armour)) {
        size_t e = (s == 9 || s == 10) ? 8 : s;
        return {"e" + itos(e) + ".gif", "alt=\"Пустой слот\""};
    }
    const item& it = worn_item(c, shown);
    // The handler goes after the picture name and after the tooltip; the quote that follows
    // each (the template's, the tooltip's own) ends its style attribute. The battle button's
    // text therefore carries no closing quote of its own, which would leave a stray one.
    std::string handler;
    if (mode == BlockMode::inventory) {
        handler = "\" onclick=\"document.location='about:layOff=" + itos(shown) +
                  ";'\" style=\"cursor:hand";
    } else if (mode == BlockMode::battle && it.pos && w.user().hp > 0 &&
               it.magic.charges_used < it.magic.charges_max) {
        handler = "\" onclick=\"magicpos (" + itos(c.equip[shown]) + ")\"  style=\"cursor:hand";
    }
    return {escape_html(it.shortname) + ".gif" + handler, tooltip(it, handler)};
}

// "#" + digits + "#" at pos naming a worn slot 0 to 13: the slot and the marker's length.
std::optional<std::pair<size_t, size_t>> slot_marker(std::string_view text, size_t pos) {
    size_t end = text.find('#', pos + 1);
    if (end == std::string_view::npos || end == pos + 1 || end - pos > 3) return std::nullopt;
    size_t n = 0;
    for (size_t i = pos + 1; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        n = n * 10 + static_cast<size_t>(text[i] - '0');
    }
    if (n >= kShownWornSlots || (end - pos > 2 && text[pos + 1] == '0')) return std::nullopt;
    return std::pair{n, end - pos + 1};
}

std::string character_block(World& w, const std::string& layout, size_t n, BlockMode mode) {
    const player& c = w.players[n];
    const bool user = n == kUserSlot;
    // Take-off links and battle buttons act on the user's own items only.
    if (!user) mode = BlockMode::plain;

    std::string out;
    out.reserve(layout.size() + 2048);
    if (user) {
        bool any = false;
        for (size_t k = 0; k < kSpellSlots; ++k) any = any || spell_filled(c, k);
        if (any) out += spell_slots_table(w, c, mode);
    }
    if (mode == BlockMode::battle && (w.user().hp <= 0 || w.battle.sides.alive_count[0] == 0 ||
                                      w.battle.sides.alive_count[1] == 0))
        mode = BlockMode::inventory;

    std::array<SlotView, kShownWornSlots> views;
    for (size_t s = 0; s < kShownWornSlots; ++s) views[s] = slot_view(w, c, s, mode);

    // One pass over the layout: tooltip markers in order, picture markers by number.
    constexpr std::string_view kAlt = "alt=@";
    size_t next_alt = 0;
    size_t i = 0;
    while (i < layout.size()) {
        if (layout.compare(i, kAlt.size(), kAlt) == 0) {
            out += next_alt < kShownWornSlots ? views[next_alt].alt : "alt=\"\"";
            ++next_alt;
            i += kAlt.size();
            continue;
        }
        if (layout[i] == '#') {
            if (auto m = slot_marker(layout, i)) {
                out += views[m->first].picture;
                i += m->second;
                continue;
            }
        }
        out += layout[i++];
    }
    if (!user) {
        replace_first(out, "#obraz#", portrait_snippet(c.obraz));
        replace_all(out, "#strong#", "<b>" + shown_name(c.name) + " </b><br>" + stat_lines(c));
    }
    return out;
}

}  // namespace

void equipment_block(World& w, std::string& page, BlockMode mode) {
    constexpr std::string_view kOpen = "#equip=";
    size_t pos = find_text(page, kOpen);
    if (pos == std::string::npos) return;
    std::string layout;
    bool loaded = false;
    std::string out;
    size_t done = 0;
    while (pos != std::string::npos) {
        size_t digits = pos + kOpen.size();
        size_t end = page.find('#', digits);
        if (end == std::string::npos) break;
        auto n = parse_slot_number(std::string_view(page).substr(digits, end - digits));
        if (!n) {
            pos = find_text(page, kOpen, pos + 1);
            continue;
        }
        if (!loaded) {
            layout = load_template(w, "equip.txt");
            loaded = true;
            out.reserve(page.size() + 2 * layout.size());
        }
        out.append(page, done, pos - done);
        out += character_block(w, layout, *n, mode);
        done = end + 1;
        pos = find_text(page, kOpen, done);
    }
    if (!loaded) return;
    out.append(page, done, std::string::npos);
    page.swap(out);
}

void fill_figure(World& w, std::string& page, BlockMode mode) {
    equipment_block(w, page, mode);
    replace_first(page, "#obraz#", portrait_snippet(w.user().obraz));
}

// --- commands -----------------------------------------------------------------------------

void put_on_item(World& w, Command& c) {
    player& u = w.user();
    int tab = 1;
    if (auto a = index_arg(c, 0); a && is_owned_index(u, static_cast<size_t>(*a))) {
        const auto index = static_cast<size_t>(*a);
        const item& it = u.invent[index];
        if (meets_requirements(u.props, it.props, it.reqs)) {
            if (it.slot == kSlotScroll) {
                place_scroll(u, index);
                recompute(w, u);
                tab = 2;
            } else {
                dress(w, u, index);
            }
        }
    }
    c.redirect_to(inventory_return(u, tab));
}

void take_off_item(World& w, Command& c) {
    player& u = w.user();
    if (auto s = index_arg(c, 0)) take_off(u, *s);
    recompute(w, u);
    c.redirect_to(inventory_return(u, 1));
}

void take_off_scroll(World& w, Command& c) {
    player& u = w.user();
    if (auto k = index_arg(c, 0)) take_off_spell(u, *k);
    c.redirect_to(inventory_return(u, 1));
}

void take_off_everything(World& w, Command& c) {
    player& u = w.user();
    u.equip.fill(0);
    u.magic_slots.fill(0);
    recompute(w, u);
    c.redirect_to("about:invent=1;");
}

std::string portrait_snippet(int obraz) {
    if (obraz < 0 || obraz > 12) return {};
    return "<div style=\"position:absolute; filter:progid:DXImageTransform.Microsoft.Alpha( "
           "Opacity=100, Style=0);\"> <td align=\"center\" valign=\"top\"><img "
           "src=\"#gpath#/o" +
           itos(obraz) +
           ".gif\"  width=\"120\" height=\"220\"  onmouseout=\"hideshow();\" "
           "onmousemove=\"fastshow2('<strong></strong>#strong#');\" /></td></div>";
}

}  // namespace rg
