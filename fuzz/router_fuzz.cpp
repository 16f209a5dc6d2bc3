// The pane routers on a started World: each input line is one navigation, its first byte
// choosing the pane and the rest the text after "/p/<pane>/" as the host receives it. The
// World lives on from input to input, as a long game does (a fresh start-up per input would
// spend nearly all the time in reading the item base); only the logs, which grow without
// bound by design, are emptied.
#include <cstddef>
#include <cstdint>

#include "app/commands.h"
#include "fuzz_world.h"
#include "web/pane_url.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return -1;
    static rg::fuzz::StartedWorld started;
    rg::World& w = *started.world;
    w.chat.log.clear();
    w.message_log.clear();
    w.battle.log.clear();
    std::string_view text = rg::fuzz::as_text(data, size);
    int lines = 0;
    while (!text.empty() && lines++ < 32) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty()) continue;
        const auto pane =
            static_cast<rg::Pane>(static_cast<unsigned char>(line[0]) % rg::kPaneCount);
        rg::navigate_fully(w, pane, "about:" + rg::decode_pane_rest(line.substr(1)));
    }
    return 0;
}
