// The save file loader: the input is the unscrambled Windows-1251 text of a save. A text the
// loader takes must come back unchanged from a save and a second load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_world.h"
#include "storage/savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static rg::fuzz::StartedWorld started;
    const rg::World& w = *started.world;
    rg::fuzz::write_game_file("fuzz.rgsav", rg::scramble(rg::fuzz::as_text(data, size)));
    rg::player c = w.players[rg::kUserSlot];
    uint32_t play_time = 0;
    if (!rg::read_save(w, "fuzz.rgsav", c, play_time)) return 0;

    if (!rg::write_save(w, "again.rgsav", c, play_time)) std::abort();
    rg::player back = w.players[rg::kUserSlot];
    uint32_t back_time = 0;
    if (!rg::read_save(w, "again.rgsav", back, back_time)) std::abort();
    if (rg::save_text(back, back_time) != rg::save_text(c, play_time)) std::abort();
    return 0;
}
