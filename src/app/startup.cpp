#include "app/startup.h"

#include "app/timers.h"
#include "app/world.h"

namespace rg {

std::string make_base_path(const std::string& current_dir) {
    std::string p = current_dir;
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

void start_up(World& w, const std::string& current_dir, int64_t now_ms) {
    init_timers(w, now_ms);
    // 1. The commentator waits for a battle.
    set_timer(w, TimerId::koment, false);
    // 2. The chat pane draws its first page; the right pane stays empty.
    w.platform.navigate(Pane::wb2, "about:main_chat_pr");
    w.platform.navigate(Pane::wb3, "about:blank");
    // 3. The rooms' regeneration timers run only inside the rooms.
    set_timer(w, TimerId::regenhpbolsch, false);
    set_timer(w, TimerId::regenhpsredn, false);
    set_timer(w, TimerId::regenhpmal, false);
    // 4. The empty item is not wearable.
    w.catalogue[0] = empty_item();
    // 5. Paths.
    w.base_path = make_base_path(current_dir);
    w.image_path = w.base_path + "/ItImages";
    w.capital_path = w.base_path + "/capital";
}

}  // namespace rg
