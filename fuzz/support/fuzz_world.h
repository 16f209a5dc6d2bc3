// What the fuzz targets share: a window system that answers every box at once and keeps
// nothing, a game folder copied from the build's staged one, and a World started in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/quiet_platform.h"
#include "world/world.h"

namespace rg::fuzz {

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
