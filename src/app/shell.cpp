#include "app/shell.h"

#include <array>
#include <string_view>

#include "base/text.h"
#include "character/names.h"
#include "combat/applications.h"
#include "combat/history_page.h"
#include "pages/command.h"
#include "storage/battle_lock.h"
#include "town/flowers.h"
#include "town/shops.h"
#include "world/world.h"

namespace rg {

void on_activate(World& w) {
    w.platform.open_window(Window::vhod);
}

void on_login_closed(World& w) {
    w.platform.navigate(Pane::wb1, "about:kn");
    // The room's list shows the character that has just entered.
    w.platform.navigate(Pane::wb3, "about:room");
}

void close_login(World& w) {
    w.platform.close_window(Window::regpl);
    w.platform.close_window(Window::vhod);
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

void redraw_main_pane(World& w) {
    const std::string command = place_command(w);
    if (command.empty()) return;  // no page shown yet
    w.platform.navigate(Pane::wb, "about:" + command);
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
    w.platform.close_window(win);
}

struct UiEntry {
    std::string_view action;
    void (*run)(World&, const UiAction&);
};

constexpr UiEntry kActions[] = {
    {"vhod.enter", vhod_enter},
    {"vhod.new", [](World& w, const UiAction&) { w.platform.open_window(Window::regpl); }},
    {"regpl.create", regpl_create},
    {"regpl.close", close_only<Window::regpl>},
    {"nastr.toggle", nastr_toggle},
    {"nastr.close", [](World& w, const UiAction&) { settings_close(w); }},
    {"about.key", about_key_action},
    {"about.close", close_only<Window::about>},
    {"tableur.close", close_only<Window::tableur>},
    {"tableopit.close", close_only<Window::tableopit>},
};

}  // namespace

void handle_ui_action(World& w, const UiAction& a) {
    std::string_view action = a.action;
    if (action.starts_with("menu.")) return menu_action(w, action.substr(5));
    if (action.starts_with("tray.")) return tray_action(w, action.substr(5));
    for (const auto& e : kActions)
        if (e.action == action) return e.run(w, a);
}

}  // namespace rg
