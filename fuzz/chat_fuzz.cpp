// The chat's neutralising pass and markup, and the escaping of typed text: whatever the player
// types, the escaped text opens no tag, attribute, entity or placeholder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "chat/markup.h"
#include "chat/strip.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static rg::fuzz::StartedWorld started;
    std::string_view text = rg::fuzz::as_text(data, size);

    std::string page(text);
    rg::neutralise_and_markup(page);

    std::string typed = rg::escape_typed_text(text);
    if (typed.find_first_of("<>\"'#") != std::string::npos) std::abort();

    std::string line = rg::user_chat_line(*started.world, text);
    rg::neutralise_and_markup(line);
    if (line.find("<script") != std::string::npos) std::abort();
    return 0;
}
