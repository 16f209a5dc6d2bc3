// The chat's state: the log, what the chat pane's page holds of it, and the chat room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rg {

struct ChatState {
    // Lines in the chat's own markup, never trimmed.
    std::vector<std::string> log;
    // Entries ever appended, never reset: the chat pane's pages carry it, so that a page and
    // the entries added after it can be matched.
    uint64_t lines_total = 0;
    // lines_total when the chat pane's page was drawn, while that page is what a redraw draws
    // and can grow by the entries added since; nothing otherwise.
    std::optional<uint64_t> pane_drawn;
    size_t pane_lines = 0;  // lines of the log that page holds
    // The chat room (chat/room.h): nickname indices (0 to 221) of the simulated people present,
    // in the order of the list.
    std::vector<uint8_t> room;
    // The user's entry (name, level, clan) as the right pane's list last showed it: a change of
    // it redraws the list.
    std::string room_drawn_user;
};

}  // namespace rg
