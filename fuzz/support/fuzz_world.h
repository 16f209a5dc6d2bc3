// What the fuzz targets share: a window system that answers every box at once and keeps
// nothing, a game folder copied from the build's staged one, and a World started in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/world.h"
#include "platform/platform.h"

namespace rg::fuzz {

// Boxes are answered "No" (or cancelled) at once, so no input waits; nothing is recorded, so a
// long run keeps a steady memory.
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
    bool ask_yes_no(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> choose_save_file() override { return std::nullopt; }
    void open_window(Window) override {}
    void close_window(Window) override {}
    void open_document(const std::string&) override {}
};

// A private copy of the staged game folder, made once per process and removed at its exit.
const std::filesystem::path& game_folder();

// A World after the real start-up in game_folder(), with a fixed seed.
struct StartedWorld {
    QuietPlatform platform;
    std::unique_ptr<World> world;
    StartedWorld();
};

// The input as text.
inline std::string_view as_text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes bytes to a file of game_folder() (replacing it).
void write_game_file(const std::string& name, std::string_view bytes);

}  // namespace rg::fuzz
