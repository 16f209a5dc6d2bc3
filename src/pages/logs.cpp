/*
 * Puts each new entry in front of the message log, adding no separator.
 */
#include "pages/logs.h"

#include <string>

#include "world/world.h"

namespace rg {

void prepend_message_log(World& w, std::string_view entry) {
    w.message_log.insert(0, entry);
}

}  // namespace rg
