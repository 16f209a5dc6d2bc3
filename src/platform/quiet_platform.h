// A window system for runs without a player (the balance tool, the fuzz targets): it shows
// nothing, records nothing and answers every box at once with "No" (a chooser with nothing),
// so no command waits and a long run keeps a steady memory.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace rg {

struct QuietPlatform : Platform {
    void show_page(Pane, const std::string&) override {}
    void navigate(Pane, const std::string&) override {}
    void set_caption(const std::string&) override {}
    void set_file_entries_visible(bool) override {}
    void set_menu_style(MenuStyle) override {}
    void minimize_to_tray() override {}
    void restore_from_tray() override {}
    void close_main_window() override {}
    void message(const std::string&, BoxKind, const std::string&) override {}
    bool ask_yes_no(const std::string&, const std::string&, Answer) override { return false; }
    std::optional<std::string> choose_save_file() override { return std::nullopt; }
    void open_window(Window) override {}
    void close_window(Window) override {}
    void open_document(const std::string&) override {}
};

}  // namespace rg
