/*
 * Keeps the crowd as a sorted list of nickname indices in w.chat.room and draws it, after the
 * user, as the right pane's page. For one chatter line room_speaker comes first, and the position
 * it returns goes to room_after_line, so the crowd must not change between the two calls.
 * room_page also stores the user's entry as drawn, which redraw_room_if_user_changed compares with
 * a fresh one.
 */
#include "chat/room.h"

#include <algorithm>

#include "base/text.h"
#include "character/clan_badges.h"
#include "character/nicknames.h"
#include "character/panel.h"
#include "chat/markup.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {
namespace {

static_assert(kRoomPlaces <= kNicknameCount);
static_assert(kRoomMin >= 3, "the chatter names the speaker and the next two present");
static_assert(kRoomOpening >= kRoomMin && kRoomOpening <= kRoomMax);
static_assert((kRoomOpening - 1) * 13 < kRoomPlaces);

constexpr int kGreeting = 0;     // "привет"
constexpr int kGoodNight = 6;    // "to [...] споки"
constexpr int kStruckDown = 15;  // the flood and the moderator's death spell

bool present(const World& w, size_t n) {
    return std::binary_search(w.chat.room.begin(), w.chat.room.end(), static_cast<uint8_t>(n));
}

// The binary search gives the place of n when present, otherwise the place where inserting n keeps
// the list sorted.
size_t position_of(const World& w, size_t n) {
    auto it = std::lower_bound(w.chat.room.begin(), w.chat.room.end(), static_cast<uint8_t>(n));
    return static_cast<size_t>(it - w.chat.room.begin());
}

// The first place of the list from `from` on (wrapping round) whose person is not present.
size_t newcomer(const World& w, size_t from) {
    // With the opening crowd, from = 13 finds 13 present and returns 14; from = 221 would wrap to
    // 0 next.
    for (size_t step = 0; step < kRoomPlaces; ++step) {
        size_t n = (from + step) % kRoomPlaces;
        if (!present(w, n)) return n;
    }
    return from % kRoomPlaces;
}

// The name goes into the HTML as it is, so callers must escape it first.
std::string entry(std::string_view name, int level, uint16_t clan, bool me) {
    std::string out = me ? "<div class=\"who me\">" : "<div class=\"who\">";
    out += "<span class=\"nick\" title=\"Написать\">" + std::string(name) + "</span> [" +
           itos(level) + "]";
    const std::string badge = clan_badge(clan);
    if (!badge.empty()) out += " <span class=\"badge\">" + badge + "</span>";
    return out + "</div>\n";
}

std::string user_entry(const World& w) {
    const player& u = w.user();
    return entry(escape_typed_text(u.name), u.level, u.clan, true);
}

}  // namespace

void open_room(World& w) {
    if (!w.chat.room.empty()) return;
    // The indices 0, 13, ..., 195 are pushed in ascending order, which the binary searches rely
    // on.
    for (size_t j = 0; j < kRoomOpening; ++j) w.chat.room.push_back(static_cast<uint8_t>(j * 13));
}

// For n = 13 this is (91 + 2) % 13 = 2.
int room_level(size_t n) {
    return static_cast<int>((n * 7 + n / 5) % 13);
}

// Zero means no clan; n = 13 gives 1 + 39 % 20 = 20.
uint16_t room_clan(size_t n) {
    if (n % 4 != 1) return 0;
    return static_cast<uint16_t>(1 + (n * 3) % 20);
}

RoomTurn room_speaker(World& w, int i, int k) {
    open_room(w);
    const size_t drawn = static_cast<size_t>(std::max(i, 0));
    if (k == kGreeting && w.chat.room.size() < kRoomMax) {
        const size_t n = newcomer(w, drawn);
        const size_t at = position_of(w, n);
        w.chat.room.insert(w.chat.room.begin() + static_cast<std::ptrdiff_t>(at),
                           static_cast<uint8_t>(n));
        return {at, true};
    }
    // With 16 present, a draw of 219 picks position 11. open_room has run, so the divisor is not
    // zero.
    return {drawn % w.chat.room.size(), false};
}

bool room_after_line(World& w, size_t at, int k) {
    if (k != kGoodNight && k != kStruckDown) return false;
    if (w.chat.room.size() <= kRoomMin || at >= w.chat.room.size()) return false;
    w.chat.room.erase(w.chat.room.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

std::string room_page(World& w) {
    open_room(w);
    std::string list = user_entry(w);
    for (uint8_t n : w.chat.room)
        list += entry(escape_typed_text(nicknames[n]), room_level(n), room_clan(n), false);
    w.chat.room_drawn_user = user_entry(w);
    std::string page = load_template(w, "room.txt");
    replace_first(page, "#roomcount#", itos(static_cast<long long>(w.chat.room.size() + 1)));
    replace_first(page, "#room#", list);
    // Placeholders are filled last, over the inserted list too; escaping "#" in names keeps them
    // from being read as placeholders.
    fill_placeholders(w, page, character_panel());
    return page;
}

void room_list_page(World& w, Command& c) {
    c.page = room_page(w);
}

void redraw_room_if_user_changed(World& w) {
    if (user_entry(w) != w.chat.room_drawn_user) w.platform.navigate(Pane::wb3, "about:room");
}

}  // namespace rg
