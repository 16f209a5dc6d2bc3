// Following a pane's redirects, for every navigation that is not the browser's own (the engine's
// navigations and the tests' navigate_fully).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace rg {

// The URLs of one navigation, the first and the redirects after it, that are run at most: as
// many as a browser follows before it gives up.
inline constexpr int kMaxNavigationHops = 20;

// Runs `step` on `url`, then on each URL it returns, until it returns nothing or
// kMaxNavigationHops URLs have run.
inline void follow_redirects(
    std::string url, const std::function<std::optional<std::string>(const std::string&)>& step) {
    for (int hop = 1;; ++hop) {
        std::optional<std::string> next = step(url);
        if (!next || hop == kMaxNavigationHops) return;
        url = std::move(*next);
    }
}

}  // namespace rg
