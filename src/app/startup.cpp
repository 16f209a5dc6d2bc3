#include "app/startup.h"

#include "app/timers.h"
#include "character/derived.h"
#include "character/inventory.h"
#include "character/levels.h"
#include "combat/opponents.h"
#include "items/builtins.h"
#include "items/catalogue.h"
#include "items/item_base.h"
#include "storage/last_player.h"
#include "storage/save_journal.h"
#include "world/world.h"

namespace rg {

std::string make_base_path(const std::string& current_dir) {
    std::string p = current_dir;
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

void start_up(World& w, const std::string& current_dir, int64_t now_ms,
              std::string_view page_root) {
    // 0. A change of several saves that a kill interrupted is completed (or undone), and what
    // interrupted writes left behind is removed, before anything reads a save.
    const Recovery recovered = recover_saves(make_base_path(current_dir));
    if (!recovered.problem.empty()) w.platform.message(recovered.problem, BoxKind::warning);
    init_timers(w, now_ms);
    // 1. The commentator waits for a battle.
    set_timer(w, TimerId::koment, false);
    // 2. The chat pane draws its first page; the right pane lists who is in the chat room.
    w.platform.navigate(Pane::wb2, "about:main_chat_pr");
    w.platform.navigate(Pane::wb3, "about:room");
    // 3. The rooms' regeneration timers run only inside the rooms.
    set_timer(w, TimerId::regenhpbolsch, false);
    set_timer(w, TimerId::regenhpsredn, false);
    set_timer(w, TimerId::regenhpmal, false);
    // 4. The empty item is not wearable.
    w.catalogue[0] = empty_item();
    // 5. Paths. Files are read under the base path; pages name pictures under the page root,
    // so that no page carries the folder's own name (which may hold "#", "?" or "%").
    w.base_path = make_base_path(current_dir);
    w.page_root = page_root.empty() ? w.base_path : std::string(page_root);
    w.image_path = w.page_root + "/ItImages";
    w.capital_path = w.page_root + "/capital";
    // The login window offers the character last played.
    w.login_name = last_player(w);
    // 6. The item base; a file that cannot be read leaves the game without items and without
    // a default character, as does a load error, which the reader has reported itself.
    const std::string base_file = item_base_path(w.base_path);
    const ItemBaseResult read = load_item_base(w, base_file);
    if (read == ItemBaseResult::unreadable) {
        w.platform.message("Ошибка ввода-вывода: не удалось прочитать файл " + base_file + ".",
                           BoxKind::warning);
        return;
    }
    if (read == ItemBaseResult::load_error) return;
    // 7. Built-in data.
    apply_builtin_items(w);
    fill_experience_table(w);
    build_kits(w);
    // 8. The default character.
    w.players[kUserSlot] = generate_character(w, 0, 1, "Игрок");
    player& u = w.user();
    u.free_skills += 1;
    recompute(w, u);
    add_user_item(w, w.catalogue[255]);
    u.free_stats += 3;
}

}  // namespace rg
