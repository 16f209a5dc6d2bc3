// Reading the host's event stream in tests: the JSON objects of its "data:" lines.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

// Every event of a stretch of the stream, in order ("data: {...}" blocks ending in a blank
// line); heartbeats and other lines are skipped.
inline std::vector<nlohmann::json> parse_events(std::string_view text) {
    std::vector<nlohmann::json> out;
    size_t pos = 0;
    while ((pos = text.find("data: ", pos)) != std::string_view::npos) {
        size_t end = text.find("\n\n", pos);
        if (end == std::string_view::npos) break;
        out.push_back(nlohmann::json::parse(text.substr(pos + 6, end - pos - 6)));
        pos = end;
    }
    return out;
}

// The "type" of every event, in order.
inline std::vector<std::string> event_types(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.at("type"));
    return out;
}

}  // namespace rg
