// Screening a request before the host stores it: the request line, the header count and size,
// and the body's length are checked on the raw bytes as they arrive, so a client can make the
// host keep no more than these limits, and a request reaches a worker only when it is whole.
#pragma once

#include <cstddef>
#include <string_view>

#include "web/access.h"

namespace rg {

struct HeadLimits {
    size_t request_line = 8 * 1024;   // longer is refused with 414
    size_t header_bytes = 16 * 1024;  // all header lines together
    size_t header_count = 100;
    size_t body = 64 * 1024;
    // A request line up to this length is still read to its end, so that its answer can
    // follow the access check; a longer one is refused as soon as it is seen.
    size_t longest_line_read = 64 * 1024;
};

struct ScreenedRequest {
    enum class State {
        incomplete,  // more bytes are needed
        complete,    // the head and the whole body have arrived
        refused,     // answer `status` and close the connection
    };
    State state = State::incomplete;
    int status = 0;
    // A refusal found after the whole head arrived: the access check comes first, and a
    // request that fails it is answered 403 instead, so a stranger learns nothing.
    bool after_access_check = false;
    // The head's end has been seen; `size` is then the length of the head and the body.
    bool head_done = false;
    size_t size = 0;
    // What the access check reads, pointing into the screened bytes.
    RequestFacts facts;
};

// Screens the bytes received so far on a connection (the start of one request).
ScreenedRequest screen_request(std::string_view received, const HeadLimits& limits = {});

}  // namespace rg
