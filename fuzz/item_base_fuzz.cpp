// The item base reader: the input is the Windows-1251 file, read into a catalogue that holds
// the built-in empty item only.
#include <cstddef>
#include <cstdint>

#include "fuzz_world.h"
#include "items/catalogue.h"
#include "items/item_base.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static rg::QuietPlatform platform;
    static rg::World w(platform);
    rg::fuzz::write_game_file("fuzzItems.txt", rg::fuzz::as_text(data, size));
    w.catalogue.assign(rg::kCatalogueSize, rg::item{});
    w.catalogue[0] = rg::empty_item();
    w.catalogue_count = 0;
    rg::load_item_base(w, (rg::fuzz::game_folder() / "fuzzItems.txt").string());
    return 0;
}
