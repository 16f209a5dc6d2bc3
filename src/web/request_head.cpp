#include "web/request_head.h"

#include "base/text.h"

namespace rg {
namespace {

// A Content-Length value: decimal digits only; nothing for anything else or an absurd length.
std::optional<size_t> parse_length(std::string_view v) {
    if (v.empty() || v.size() > 15) return std::nullopt;
    size_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<size_t>(c - '0');
    }
    return n;
}

// Refused before the head is whole: nothing of it is kept or checked.
ScreenedRequest refuse(int status) {
    ScreenedRequest r;
    r.state = ScreenedRequest::State::refused;
    r.status = status;
    return r;
}

}  // namespace

ScreenedRequest screen_request(std::string_view in, const HeadLimits& limits) {
    ScreenedRequest r;
    size_t line_end = in.find('\n');
    if (line_end == std::string_view::npos) {
        if (in.size() > limits.longest_line_read) return refuse(414);
        return r;
    }
    std::string_view request_line = in.substr(0, line_end);
    if (request_line.ends_with('\r')) request_line.remove_suffix(1);
    if (request_line.size() > limits.longest_line_read) return refuse(414);

    int problem = 0;  // the first fault found, answered once the whole head is known
    auto note = [&](int status) {
        if (problem == 0) problem = status;
    };
    if (request_line.size() > limits.request_line) note(414);
    if (request_line.empty()) note(400);

    size_t pos = line_end + 1;
    const size_t headers_start = pos;
    size_t count = 0;
    bool has_host = false;
    std::optional<size_t> length;
    for (;;) {
        size_t end = in.find('\n', pos);
        size_t header_bytes = (end == std::string_view::npos ? in.size() : end) - headers_start;
        if (header_bytes > limits.header_bytes) return refuse(431);
        if (end == std::string_view::npos) return r;
        std::string_view line = in.substr(pos, end - pos);
        pos = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) break;
        if (++count > limits.header_count) return refuse(431);
        size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            note(400);
            continue;
        }
        std::string_view name = line.substr(0, colon);
        std::string_view value = trim_blanks(line.substr(colon + 1));
        if (ascii_iequals(name, "Host")) {
            if (has_host) note(400);  // two Host headers: which one names us is unclear
            has_host = true;
            r.facts.host = value;
        } else if (ascii_iequals(name, "Origin")) {
            r.facts.origin = value;
        } else if (ascii_iequals(name, "Sec-Fetch-Site")) {
            r.facts.fetch_site = value;
        } else if (ascii_iequals(name, "Cookie")) {
            r.facts.cookie = value;
        } else if (ascii_iequals(name, "X-Ristgrad-Token")) {
            r.facts.token_header = value;
        } else if (ascii_iequals(name, "Content-Length")) {
            auto n = parse_length(value);
            if (!n || (length && *length != *n)) note(400);
            if (n && *n > limits.body) note(413);
            length = n;
        } else if (ascii_iequals(name, "Transfer-Encoding")) {
            // Chunked or otherwise encoded bodies have no length to check in advance; the
            // game's own pages always send one.
            note(411);
        }
    }
    if (problem != 0) {
        r.state = ScreenedRequest::State::refused;
        r.status = problem;
        r.after_access_check = true;
        return r;
    }
    r.head_done = true;
    r.size = pos + length.value_or(0);
    if (in.size() >= r.size) r.state = ScreenedRequest::State::complete;
    return r;
}

}  // namespace rg
