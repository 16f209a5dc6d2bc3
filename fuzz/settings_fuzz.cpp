// The settings reader: the input is the content of "settings.set".
#include <cstddef>
#include <cstdint>

#include "fuzz_world.h"
#include "storage/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static rg::fuzz::StartedWorld started;
    rg::World& w = *started.world;
    rg::fuzz::write_game_file("settings.set", rg::fuzz::as_text(data, size));
    read_settings(w);
    return 0;
}
