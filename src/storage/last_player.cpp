#include "storage/last_player.h"

#include "base/cp1251.h"
#include "system/files.h"
#include "character/names.h"
#include "world/world.h"

namespace rg {

namespace {

// The creation window takes at most 15 characters; a loaded name may be longer, but not
// without end.
constexpr size_t kLongestName = 64;

// A name the login may offer: one a character may have, of a length the window can show.
bool offerable(std::string_view name) {
    return valid_character_name(name) && utf8_length(name) <= kLongestName;
}

}  // namespace

void remember_player(const World& w) {
    const std::string& name = w.user().name;
    if (!offerable(name)) return;
    write_file_replacing(game_file_path(w, kLastPlayerFile), utf8_to_cp1251(name), false);
}

std::string last_player(const World& w) {
    std::string bytes;
    if (!read_file_bytes(game_file_path(w, kLastPlayerFile), bytes)) return "Игрок";
    std::string name = cp1251_to_utf8(bytes);
    if (!offerable(name)) return "Игрок";
    return name;
}

}  // namespace rg
