#include "character/sheet.h"

#include <filesystem>

#include "base/cp1251.h"
#include "base/text.h"
#include "character/clan_badges.h"
#include "character/equipment.h"
#include "character/inventory.h"
#include "character/names.h"
#include "character/stat_texts.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view LB = "<br>\n\r";

int prop_of(const player& c, prop::Index p) {
    return c.props[p];
}

// The character the battle page targets, or the user when there is none (or it is the user).
// Outside a battle the sheet is the user's own: the record keeps the last target after the end.
const player& info_subject(const World& w) {
    const player& u = w.user();
    const BattleSides& b = w.battle.sides;
    if (w.battle.running && w.battle.target_pos >= 0 && w.battle.target_pos < b.alive_count[1]) {
        size_t slot = b.alive[1][static_cast<size_t>(w.battle.target_pos)];
        if (slot < w.players.size() && w.players[slot].name != u.name) return w.players[slot];
    }
    return u;
}

// The stats and modifiers: the lines the sheet has always carried.
std::string sheet_stats(const player& c) {
    std::string line = "<b>" + shown_name(c.name) + "</b> <br>" + four_stats(c);
    if (c.level > 3) line += "Интеллект: " + itos(prop_of(c, prop::intellect)) + " <BR>";
    if (c.level > 6) line += "Мудрость: " + itos(prop_of(c, prop::wisdom)) + " ";
    line += "<hr><small>Уровень: " + itos(c.level) + "</small>";
    line += "<hr><small>удар: " + itos(prop_of(c, prop::min_damage)) + " - " +
            itos(prop_of(c, prop::max_damage)) + "</small>" + std::string(LB);
    for (const auto& [label, p] : kModifierLines)
        line += "<small>" + std::string(label) + ": " + itos(prop_of(c, p)) + "</small>" +
                std::string(LB);
    return line;
}

std::string clan_title(uint16_t clan) {
    if (clan >= 1 && clan <= 20) return "Клан " + std::string(clan_name(clan));
    if (clan == 21 || clan == 22) return std::string(clan_name(clan));
    return "Не состоит в клане";
}

// The worn items with their pictures, in the order of the slots.
std::string sheet_worn_items(const player& c) {
    std::string rows;
    bool odd = false;
    for (size_t s = 0; s < 14; ++s) {
        if (!worn_filled(c, s)) continue;
        const item& it = worn_item(c, s);
        rows += std::string("<tr bgcolor=") + (odd ? "#D5D5D5" : "#C7C7C7") +
                "><td align=center><img src=\"#gpath#/" + escape_html(it.shortname) +
                ".gif\" alt=\"\"></td><td><b>" + it.name +
                "</b><br><small>Долговечность: " + itos(it.wear) + "/" + itos(it.durability) +
                "</small></td></tr>";
        odd = !odd;
    }
    if (rows.empty()) rows = "<tr bgcolor=#C7C7C7><td colspan=2>Ничего не надето</td></tr>";
    return "<table class=\"items\" width=100% cellspacing=1 cellpadding=3>" + rows + "</table>";
}

// On the user's own sheet, the way to the list of battles. The sheet is a tab of its own, apart
// from the game's: the list is a section of the sheet, which the link shows in this very tab.
std::string history_link(bool shown) {
    if (!shown) return {};
    return "<br><a class=\"btn\" href=\"#boi\">Мои бои</a>";
}

// The sheet as a page of the game: the name, level and clan over the figure with the portrait
// and the worn items, the stats and modifiers beside it, and the list of worn items with the
// battle record, and after them the battle history when `history` holds it (hidden until its
// link is followed). It lies in "info/", so the game's pictures and styles are one folder up.
std::string info_sheet(World& w, const player& c, size_t slot, const std::string& history) {
    // The header leaves the body inside a centred table cell; the page closes it first, so that
    // the figure's markup is laid out as on the game's own pages.
    std::string body =
        "</td></tr></table><link rel=\"stylesheet\" type=\"text/css\" "
        "href=\"../styles/game.css\">"
        "<script type=\"text/javascript\" src=\"../styles/game.js\"></script>"
        "<div class=\"sheet\"><div class=\"place\"><h1>Анкета персонажа</h1><span "
        "class=\"city\">" +
        std::string(city_name(c.city)) +
        "</span></div>\r\n<div class=\"frame\"><div class=\"figcol\"><div class=\"who\"><b>" +
        shown_name(c.name) + "</b> [" + itos(c.level) + "] " + clan_badge(c.clan) +
        "</div><div class=\"figure\">#equip=" + itos(static_cast<long long>(slot)) +
        "#</div></div>\r\n<div class=\"gparam\">" + sheet_stats(c) +
        "</div>\r\n<div class=\"center\"><div class=\"section\">Снаряжение</div>" +
        sheet_worn_items(c) + "<div class=\"section\">Бои</div><div class=\"about\">Побед: <b>" +
        itos(c.wins) + "</b>, поражений: <b>" + itos(c.losses) + "</b>, ничьих: <b>" +
        itos(c.draws) + "</b>.<br>Опыт: " + itos(c.exp) + history_link(!history.empty()) +
        "</div><div class=\"section\">Клан</div><div class=\"about\">" + clan_title(c.clan) +
        "</div></div></div>";
    equipment_block(w, body, BlockMode::plain);
    // The user's own figure leaves the portrait to the page (other characters get theirs).
    replace_first(body, "#obraz#", portrait_snippet(c.obraz));
    replace_all(body, "#strong#", strong_text(c));
    replace_all(body, "#gpath#", "../ItImages");
    // The history goes in as it is: names it holds are never read as placeholders.
    if (!history.empty()) body += "\r\n<div class=\"sheetboi\" id=\"boi\">" + history + "</div>";
    return std::string(kPageHeader) + "\r\n" + body + "</div>";
}

}  // namespace

void character_sheet(World& w, Command& c, SheetHistory own_history) {
    const player& who = info_subject(w);
    // The sheet opens in a tab of its own; the pane goes back to the battle, or outside a
    // battle to the inventory page that offers the sheet.
    if (w.battle.running)
        c.redirect_to("about:fiz");
    else
        c.redirect_to(inventory_return(w.user(), 1));
    if (stored_name_problem(who.name)) {
        w.platform.message(
            "Имя \"" + who.name + "\" не годится для имени файла: анкета не записана.",
            BoxKind::warning, "Ристград");
        return;
    }
    const std::filesystem::path folder = path_from_utf8(game_file_path(w, "info"));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = who.name + ".html";
    const auto slot = static_cast<size_t>(&who - w.players.data());
    const std::string history = slot == kUserSlot && own_history ? own_history(w) : std::string();
    if (!write_file_bytes(utf8_of(folder / path_from_utf8(file)),
                          utf8_to_cp1251(info_sheet(w, who, slot, history))))
        throw CommandError("не удалось записать файл \"info/" + file + "\"");
    w.platform.open_document("info/" + file);
}

}  // namespace rg
