#include "combat/battle_log.h"

#include <string>

#include "base/cp1251.h"
#include "world/world.h"

namespace rg {

void prepend_battle_log(World& w, std::string_view entry) {
    // The log counts characters, not UTF-8 bytes.
    if (w.user().team != 0 && utf8_length(w.battle.log) > 5500) {
        size_t byte_pos = w.battle.log.rfind("dv ()");
        if (byte_pos != std::string::npos) {
            // p is the 1-based character position; keep the first p - 9 characters.
            size_t p = utf8_length(std::string_view(w.battle.log).substr(0, byte_pos)) + 1;
            size_t keep = p > 9 ? p - 9 : 0;
            size_t bytes = 0, chars = 0;
            while (bytes < w.battle.log.size() && chars < keep) {
                ++bytes;
                while (bytes < w.battle.log.size() &&
                       (static_cast<unsigned char>(w.battle.log[bytes]) & 0xC0) == 0x80)
                    ++bytes;
                ++chars;
            }
            w.battle.log.resize(bytes);
        }
    }
    w.battle.log.insert(0, entry);
    w.battle.log_entries.emplace_back(entry);
}

}  // namespace rg
