// Who is in the chat room: the simulated people present, shown with the user in the right pane
// `wb3`, and the people the simulated chatter lets speak.
//
// The rules of the room (none of it is saved; every run opens with the same crowd):
// - The room holds people of the chatter's part of the nickname list (indices 0 to 221), kept
//   in the order of the list, never fewer than kRoomMin and never more than kRoomMax. It opens
//   with the kRoomOpening people at every thirteenth place of the list.
// - People come and go with what they say, so the room needs no draws of its own and changes
//   about once a minute: the greeting "привет" is said by a newcomer (the first of the list from
//   the drawn place on who is not present) while the room is not full; whoever says good night
//   ("споки") or is struck down by the moderator leaves after the line, while more than kRoomMin
//   are present.
// - A person's level and clan follow from their place in the list, so they stay the same
//   whenever that person comes back: levels 0 to 12, and a clan (1 to 20) for one in four.
// - The user is always on the list, first, with the character's own name, level and clan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "pages/command.h"

namespace rg {

struct World;

inline constexpr size_t kRoomPlaces = 222;  // nickname indices the room draws from
inline constexpr size_t kRoomMin = 12;
inline constexpr size_t kRoomMax = 20;
inline constexpr size_t kRoomOpening = 16;

// Fills the opening crowd when the room is empty (start-up, or a World built for a test).
void open_room(World& w);

// The level and clan of the simulated person at nickname index n.
int room_level(size_t n);
uint16_t room_clan(size_t n);

// The room's part of one chatter tick, with the draws i and k already made. A greeting (k = 0)
// brings a newcomer in when the room is not full; the speaker is the newcomer, or else the
// (i mod P)-th of the P present.
struct RoomTurn {
    size_t at = 0;         // the speaker's position in the room
    bool arrived = false;  // the speaker has just come in
};
RoomTurn room_speaker(World& w, int i, int k);
// After the speaker at room position `at` has said text k: a good night (k = 6) or the
// moderator's death spell (k = 15) sends it away while more than kRoomMin are present.
// Returns true when someone left.
bool room_after_line(World& w, size_t at, int k);

// The right pane's page: the template "room.txt" with "#room#" replaced by the list and
// "#roomcount#" by how many are on it (the user included).
std::string room_page(World& w);
// The right pane's command `room`: shows that page.
void room_list_page(World& w, Command& c);
// Draws the list again when the user's own entry (name, level, clan) is no longer what it shows.
void redraw_room_if_user_changed(World& w);

}  // namespace rg
