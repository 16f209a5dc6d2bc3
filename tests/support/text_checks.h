// Small checks on page texts shared by the engine tests.
#pragma once

#include <string>
#include <string_view>

namespace rg {

// True when the page contains the part.
inline bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// How often the part occurs, overlapping occurrences counted.
inline size_t count_of(std::string_view text, std::string_view part) {
    size_t n = 0;
    for (size_t p = text.find(part); p != std::string_view::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

// How often the part occurs in the page (overlapping occurrences count).
inline size_t occurrences(std::string_view text, std::string_view part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace rg
