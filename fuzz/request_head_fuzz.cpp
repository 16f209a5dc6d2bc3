// The screening of a request as it arrives: for every split of the input into a received
// prefix, the screening must agree with itself (a request found whole or refused stays so when
// more bytes follow) and never claim more than was received.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_world.h"
#include "web/request_head.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using State = rg::ScreenedRequest::State;
    const rg::HeadLimits limits{256, 512, 8, 1024, 2048};
    std::string_view in = rg::fuzz::as_text(data, size);
    rg::ScreenedRequest whole = rg::screen_request(in, limits);
    if (whole.state == State::complete && whole.size > in.size()) std::abort();
    if (whole.state == State::refused && whole.status == 0) std::abort();
    // A prefix that is already decided decides the whole input the same way.
    size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    rg::ScreenedRequest part = rg::screen_request(in.substr(0, cut), limits);
    if (part.state == State::refused &&
        (whole.state != State::refused || whole.status != part.status))
        std::abort();
    if (part.state == State::complete &&
        (whole.state != State::complete || whole.size != part.size))
        std::abort();
    return 0;
}
