// "Мои бои": the user's battle history as a page of the main pane, with the totals, the charts,
// a filter by kind and result, and the list, newest first, fifty battles a page.
#pragma once

#include <string>

#include "combat/history.h"
#include "pages/command.h"
#include "world/place.h"

namespace rg {

struct World;

// What the list shows: a kind ("all", "beginners", "single", "group", "fist", "armed"), a
// result ("all", "win", "loss", "draw") and the page, from 1.
struct HistoryView {
    std::string kind = "all";
    std::string result = "all";
    int page = 1;
};

// `moiboi=<page>;<kind>;<result>;`: the history page. Anything the arguments do not name shows
// the whole history, and a page beyond the list its last page.
void history_page(World& w, Command& c);
// The command of the history page a place records ("moiboi=<page>;<kind>;<result>;").
std::string history_command(const Place& p);

// The page's own part (what goes into "#history#") for the history and the view.
std::string history_block(const World& w, const History& h, const HistoryView& view);

// The history as the user's own character sheet carries it: the totals and charts of every
// battle and the newest fifty, without the filter and the pages (the sheet is a file of its
// own, with no way to the game's commands).
std::string sheet_history_block(const World& w, const History& h);
// The sheet's section "Мои бои" with the user's history and a way to hide it again.
std::string sheet_history(const World& w);

// `info`: the character sheet (character/sheet.h), the user's own with its battle history, so
// that the sheet's "Мои бои" shows the history in the sheet's own tab.
void character_sheet_with_history(World& w, Command& c);

}  // namespace rg
