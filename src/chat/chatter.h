// The simulated chatter: every tick of `bottimer` one of 24 made-up lines, spoken by one of
// the people in the chat room, lands in the chat.
#pragma once

#include <string>
#include <string_view>

namespace rg {

struct World;

// The fixed texts of the candidates that name someone outside the list or advertise a clan.
inline constexpr std::string_view kChatterFriend = "Полуночник";
inline constexpr std::string_view kChatterClan = "Стальные Вороны";
inline constexpr std::string_view kChatterClanSite = "www.stalnye-vorony.example";
inline constexpr int kChatterCandidates = 24;
// The speaker is drawn from 0..219; the addressee and the second fighter follow it.
inline constexpr int kChatterSpeakers = 220;

// Candidate text k (0..23) for the speaker that the drawn place i (0..219) picks among the
// people in the chat room, at the current play time and level; an empty text for any other k
// or i. With every name of the list present, place i is the i-th nickname.
std::string chatter_candidate(World& w, int i, int k);

// One tick: draws the speaker's place, then the candidate, appends the line and redraws the
// chat, and the room's list when someone came or went (chat/room.h).
void chatter_tick(World& w);

}  // namespace rg
