/*
 * Gives fuzz targets their disk folder and World; starting a World and writing a file both go
 * through game_folder(), so whichever comes first makes the copy.
 */
#include "fuzz_world.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/startup.h"
#include "base/random.h"

namespace rg::fuzz {

const std::filesystem::path& game_folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("ristgrad-fuzz-" + std::to_string(::getpid()));
        // Process ids recur, and the copy below fails on files left by an earlier run.
        std::filesystem::remove_all(d);
        std::filesystem::copy(RISTGRAD_GAME_STAGE, d, std::filesystem::copy_options::recursive);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(game_folder(), ec);
        });
        return d;
    }();
    return dir;
}

StartedWorld::StartedWorld() : world(std::make_unique<World>(platform)) {
    // Seeded before start_up, so draws made there repeat too.
    seed(world->rng, 12345);
    start_up(*world, game_folder().string(), 0);
}

void write_game_file(const std::string& name, std::string_view bytes) {
    // Creates no directories: a nested name needs its folder made beforehand.
    std::ofstream out(game_folder() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace rg::fuzz
