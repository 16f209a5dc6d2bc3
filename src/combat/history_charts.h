// The three charts of the history page, drawn as inline SVG from the history itself: the
// experience and the level over the battles, wins and losses per day, the money after each
// battle. Each chart is a figure with its heading, the drawing (with a <title> that sums it up)
// and a table of the numbers it draws, for a reader who cannot see the drawing.
#pragma once

#include <string>
#include <vector>

#include "combat/history.h"

namespace rg {

// The battles are numbered from 1 in the order of the history (oldest first); a battle whose
// figure the history does not hold (a battle kept before the history existed) is left out.
std::string experience_chart(const std::vector<HistoryEntry>& entries);
std::string days_chart(const std::vector<HistoryEntry>& entries);
std::string money_chart(const std::vector<HistoryEntry>& entries);

// An amount of money as the history page and its charts print it: on whole hundredths, with ".".
std::string history_money_text(double v);

}  // namespace rg
