// The battle history: the input is the content of the user's "logs/<name>/history.tsv", read as
// the history page reads it and drawn as the page draws it, first page and last, every filter.
// Whatever the file holds, the page shows none of it as markup of its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "combat/history.h"
#include "combat/history_page.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return -1;
    static rg::fuzz::StartedWorld started;
    static const bool folder =
        std::filesystem::create_directories(rg::fuzz::game_folder() / "logs" / "Летописец");
    (void)folder;
    rg::World& w = *started.world;
    w.user().name = "Летописец";
    rg::fuzz::write_game_file("logs/Летописец/history.tsv", rg::fuzz::as_text(data, size));
    const rg::History h = rg::read_battle_history(w, w.user().name);
    for (const char* kind : {"all", "fist", "group"})
        for (int page : {1, 1000}) {
            rg::HistoryView v;
            v.kind = kind;
            v.page = page;
            const std::string block = rg::history_block(w, h, v);
            // The only scripts and frames of a page are the template's.
            if (block.find("<script") != std::string::npos ||
                block.find("<iframe") != std::string::npos)
                std::abort();
        }
    return 0;
}
