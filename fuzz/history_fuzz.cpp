// The battle history: the input is the content of the user's "logs/<name>/history.tsv", read as
// the history page reads it and drawn as the page draws it, first page and last, every filter.
// Whatever the file holds, the page shows none of it as markup of its own; and the reading of the
// whole file finds the lines, in their order, that reading each line by itself finds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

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

    std::string_view text = rg::fuzz::as_text(data, size);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    size_t sound = 0, damaged = 0;
    for (bool first = true; !text.empty(); first = false) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if ((first && line.starts_with("date\t")) || line.empty() || line == "\r") continue;
        const auto e = rg::parse_history_line(line);
        if (!e) {
            ++damaged;
            continue;
        }
        if (sound >= h.entries.size() || !(h.entries[sound].date == e->date.view()) ||
            h.entries[sound].opponents != e->opponents ||
            h.entries[sound].log.view() != e->log.view())
            std::abort();
        ++sound;
    }
    if (sound != h.entries.size() || damaged != h.skipped) std::abort();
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
