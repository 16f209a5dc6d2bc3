#include "app/shell.h"

#include <array>
#include <string_view>

#include "base/text.h"
#include "character/names.h"
#include "combat/applications.h"
#include "combat/history_page.h"
#include "pages/command.h"
#include "storage/battle_lock.h"
#include "storage/leaving.h"
#include "storage/saving.h"
#include "town/flowers.h"
#include "town/shops.h"
#include "world/world.h"

namespace rg {

void open_window(World& w, Window win) {
    w.open_windows[static_cast<size_t>(win)] = true;
    w.platform.open_window(win);
}

void close_window(World& w, Window win) {
    w.open_windows[static_cast<size_t>(win)] = false;
    w.platform.close_window(win);
}

void on_activate(World& w) {
    open_window(w, Window::vhod);
}

void on_login_closed(World& w) {
    w.platform.navigate(Pane::wb1, "about:kn");
    // The room's list shows the character that has just entered.
    w.platform.navigate(Pane::wb3, "about:room");
}

void close_login(World& w) {
    close_window(w, Window::regpl);
    close_window(w, Window::vhod);
    on_login_closed(w);
}

namespace {

// The pages whose place is one command: its DedodaZoze name, whose twin shows a CapitalCity
// place (city_command), or the one name of a page both cities share (recorded in DedodaZoze).
struct PlaceCommand {
    Page page;
    std::string_view command;
};
constexpr PlaceCommand kPlaceCommands[] = {
    {Page::arrival, "main"},
    {Page::square, "glavn"},
    {Page::street, "strasch"},
    {Page::park, "park"},  // only "parkcap" is a row
    {Page::small_room, "nutrm"},
    {Page::medium_room, "nutrs"},
    {Page::big_room, "nutrb"},
    {Page::station, "vokz"},
    {Page::bank, "bank"},
    {Page::transfers, "pered"},
    {Page::clans, "clani"},
    {Page::clan_registration, "regclani"},
    {Page::portraits, "obrazi"},
    {Page::healer, "heal"},
    {Page::state_buying, "prodgos"},
    {Page::commission_sell, "tradeSell"},
    {Page::commission_buy, "tradeBuy"},
    {Page::smith, "kuz"},
    {Page::engraving, "grav"},
    {Page::battle_hall, "poedinki"},
    {Page::battle, "fiz"},
};

}  // namespace

std::string place_command(const World& w) {
    const Place& p = w.place;
    switch (p.page) {
        case Page::none:
            return {};
        case Page::inventory:
            return p.city == City::capital ? city_command("invent", p.city)
                                           : "invent=" + itos(p.number) + ";";
        case Page::raising:
            // Whichever city's link led there, the raising page comes back in the city the
            // user is in.
            return city_command("riseParams", w.user().city);
        case Page::shop_department:
            return department_command(p.number, p.kind);
        case Page::shop_section:
            return section_command(p.number);
        case Page::flower_section:
            return flower_section_command(p.number);
        case Page::applications:
            return application_command(p.number);
        case Page::history:
            return history_command(p);
        default:
            break;
    }
    for (const PlaceCommand& row : kPlaceCommands)
        if (row.page == p.page) return city_command(row.command, p.city);
    return {};
}

std::optional<std::string> location_url(const World& w) {
    std::string command = place_command(w);
    if (command.empty()) return std::nullopt;  // no page shown yet
    return "about:" + command;
}

void redraw_main_pane(World& w) {
    if (auto url = location_url(w)) w.platform.navigate(Pane::wb, *url);
}

namespace {

// The first `count` characters of a UTF-8 text.
std::string first_characters(std::string text, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == count) {
            text.resize(i);
            break;
        }
        ++chars;
    }
    return text;
}

}  // namespace

std::string creation_name(std::string text) {
    text = first_characters(std::move(text), kMaxNameLength);
    if (text.empty()) text = "Игрок";
    if (text == "Velmar") text = "Неа, не пойдёт";
    if (text == " " || text == "  " || text == "   ") text = "Игрок";
    static constexpr std::array<std::string_view, 4> kRefused = {"хуй", "хер", "мутант", "член"};
    for (auto word : kRefused)
        if (text == word) text = "Игрок";
    return text;
}

namespace {

std::string field(const UiAction& a, const std::string& key) {
    auto it = a.fields.find(key);
    return it == a.fields.end() ? std::string() : it->second;
}

// A new character saves to the file of its name, which may already hold a character (on
// Windows under the same name written in other capitals): the player says first whether that
// one may go. True when there is no such save, or the player agreed and the creation window is
// still open after the question.
bool replacing_agreed(World& w, const std::string& name) {
    const std::string file = save_file_name(name);
    const std::optional<std::string> existing = save_file_in_folder(w, file);
    if (!existing) return true;
    const std::string question = "Сохранение \"" + *existing +
                                 "\" уже есть в папке игры. Новый персонаж \"" + name +
                                 "\" при первом же сохранении запишется на его место, и прежний "
                                 "персонаж пропадёт. Создать нового персонажа?";
    return w.platform.ask_yes_no("Регистрация", question, Answer::no) &&
           window_open(w, Window::regpl) && !refused_in_battle(w, kNoCreateInBattle);
}

// Creating a character: the start-up default character takes the name. A name that cannot
// become a save file is refused and the creation window stays open.
void regpl_create(World& w, const UiAction& a) {
    if (refused_in_battle(w, kNoCreateInBattle)) return;
    std::string name = creation_name(field(a, "name"));
    if (auto problem = name_problem(name)) {
        w.platform.message("Такое имя нельзя дать персонажу. " + *problem, BoxKind::warning,
                           "Регистрация");
        return;
    }
    if (!replacing_agreed(w, name)) return;
    w.user().name = std::move(name);
    w.bank_visit.logged_in = false;
    // The city page goes first: it reads the settings, which may stop the chatter, and the
    // strip drawn when the login closes must show that state in its filter picture.
    w.platform.navigate(Pane::wb, "about:main");
    close_login(w);
}

void vhod_enter(World& w, const UiAction& a) {
    w.login_name = field(a, "name");
    w.platform.navigate(Pane::wb, "about:loadpl");
}

void nastr_toggle(World& w, const UiAction& a) {
    const std::string checked = field(a, "checked");
    settings_toggle(w, field(a, "box"), checked == "true" || checked == "1");
}

// The shell sends the typed character and the physical key.
void about_key_action(World& w, const UiAction& a) {
    if (about_key(w, field(a, "code") == "KeyS" ? "KeyS" : field(a, "key"))) redraw_main_pane(w);
}

template <Window win>
void close_only(World& w, const UiAction&) {
    close_window(w, win);
}

bool any_window_open(const World& w) {
    for (bool open : w.open_windows)
        if (open) return true;
    return false;
}

struct UiEntry {
    std::string_view action;
    Window window;  // the window whose action it is
    void (*run)(World&, const UiAction&);
};

constexpr UiEntry kActions[] = {
    {"vhod.enter", Window::vhod, vhod_enter},
    {"vhod.new", Window::vhod, [](World& w, const UiAction&) { open_window(w, Window::regpl); }},
    {"regpl.create", Window::regpl, regpl_create},
    {"regpl.close", Window::regpl, close_only<Window::regpl>},
    {"nastr.toggle", Window::nastr, nastr_toggle},
    {"nastr.close", Window::nastr, [](World& w, const UiAction&) { settings_close(w); }},
    {"about.key", Window::about, about_key_action},
    {"about.close", Window::about, close_only<Window::about>},
    {"tableur.close", Window::tableur, close_only<Window::tableur>},
    {"tableopit.close", Window::tableopit, close_only<Window::tableopit>},
};

}  // namespace

void handle_ui_action(World& w, const UiAction& a) {
    std::string_view action = a.action;
    // The main window's close button asks as "Выход" does; it is the window's frame, which a
    // modal window above it does not disable.
    if (action == "window.close") {
        leave_asking(w);
        return;
    }
    if (action.starts_with("menu.")) {
        if (!any_window_open(w)) menu_action(w, action.substr(5));
        return;
    }
    if (action.starts_with("tray.")) return tray_action(w, action.substr(5));
    for (const auto& e : kActions)
        if (e.action == action && window_open(w, e.window)) return e.run(w, a);
}

}  // namespace rg
