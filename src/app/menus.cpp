// The menu bar of the main window and the notification-area icon with its pop-up menu.
#include <string_view>

#include "app/shell.h"
#include "character/names.h"
#include "storage/battle_lock.h"
#include "storage/leaving.h"
#include "storage/saving.h"
#include "world/world.h"

namespace rg {
namespace {

// "Свернуть": the icon appears (once, however often this runs) and the main window hides.
void minimise(World& w) {
    if (w.tray_icon) return;
    w.tray_icon = true;
    w.platform.minimize_to_tray();
}

// Left click on the icon and "Показать": the icon goes and the main window shows again.
void restore(World& w) {
    if (!w.tray_icon) return;
    w.tray_icon = false;
    w.platform.restore_from_tray();
}

// "Сохранить" and "Загрузить" exist only while their entries are visible (never in battle).
void menu_save(World& w) {
    if (!w.file_entries_visible || refused_in_battle(w, kNoSaveInBattle)) return;
    if (save_user(w))
        w.platform.message("Игра успешно сохранена в \"" + save_file_name(w.user().name) + "\" .");
}

void menu_load(World& w) {
    if (!w.file_entries_visible || refused_in_battle(w, kNoLoadInBattle)) return;
    w.platform.navigate(Pane::wb, load_from_dialog(w));
}

template <Window win>
void open_modal(World& w) {
    open_window(w, win);
}

struct MenuEntry {
    std::string_view name;
    void (*run)(World&);
};

// The entries in the order of the menu bar.
constexpr MenuEntry kMenu[] = {
    {"svernut", minimise},
    {"Save", menu_save},
    {"load", menu_load},
    {"vihod", [](World& w) { leave_asking(w); }},
    {"bonusi", [](World& w) { w.platform.open_document("bonusi.htm"); }},
    {"Nastoyki", open_settings},
    {"tablopita", open_modal<Window::tableopit>},
    {"tablurona", open_modal<Window::tableur>},
    {"xpstyler", [](World& w) { w.platform.set_menu_style(MenuStyle::xp); }},
    {"style9x", [](World& w) { w.platform.set_menu_style(MenuStyle::classic); }},
    // "Помощь" opens the game's own help page, so that no entry of the bar leads nowhere.
    {"help", [](World& w) { w.platform.open_document("help.htm"); }},
    {"about", open_modal<Window::about>},
};

constexpr MenuEntry kTray[] = {
    {"restore", restore},
    {"show", restore},
    {"exit",
     [](World& w) {
         if (w.platform.ask_yes_no("Зарвик", "Вы действительно хотите выйти ?", Answer::no))
             leave_program(w);
     }},
};

}  // namespace

void menu_action(World& w, std::string_view name) {
    for (const auto& e : kMenu)
        if (e.name == name) return e.run(w);
}

void tray_action(World& w, std::string_view name) {
    for (const auto& e : kTray)
        if (e.name == name) return e.run(w);
}

}  // namespace rg
