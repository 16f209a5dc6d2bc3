#include "app/shell.h"

#include <array>
#include <string_view>

#include "app/world.h"

namespace rg {

void on_activate(World& w) {
    w.platform.open_window(Window::vhod);
}

void on_login_closed(World& w) {
    w.platform.navigate(Pane::wb1, "about:kn");
}

void on_close(World&) {}

std::string creation_name(std::string text) {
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

void regpl_create(World& w, const UiAction& a) {
    w.user().name = creation_name(field(a, "name"));
    w.platform.close_window(Window::regpl);
    w.platform.close_window(Window::vhod);
    on_login_closed(w);
    w.platform.navigate(Pane::wb, "about:main");
}

void vhod_enter(World& w, const UiAction& a) {
    w.login_name = field(a, "name");
    w.platform.navigate(Pane::wb, "about:loadpl");
}

struct UiEntry {
    std::string_view action;
    void (*run)(World&, const UiAction&);
};

constexpr UiEntry kActions[] = {
    {"vhod.enter", vhod_enter},
    {"vhod.new", [](World& w, const UiAction&) { w.platform.open_window(Window::regpl); }},
    {"regpl.create", regpl_create},
    {"regpl.close", [](World& w, const UiAction&) { w.platform.close_window(Window::regpl); }},
};

}  // namespace

void handle_ui_action(World& w, const UiAction& a) {
    for (const auto& e : kActions)
        if (e.action == a.action) return e.run(w, a);
}

}  // namespace rg
