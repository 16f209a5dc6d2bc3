// Filling a page's placeholders, the numbered ones of every character slot among them, on a
// started World.
#include <cstddef>
#include <cstdint>

#include "character/panel.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return -1;
    static rg::fuzz::StartedWorld started;
    std::string page(rg::fuzz::as_text(data, size));
    rg::fill_placeholders(*started.world, page, rg::character_panel());
    return 0;
}
