// Filling a page's placeholders, the numbered ones of every character slot among them, on a
// started World.
#include <cstddef>
#include <cstdint>

#include "fuzz_world.h"
#include "character/panel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return -1;
    static rg::fuzz::StartedWorld started;
    std::string page(rg::fuzz::as_text(data, size));
    rg::fill_placeholders(*started.world, page);
    return 0;
}
