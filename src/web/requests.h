// The bodies of the shell's two POST requests, checked before anything reaches the game.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rg {

// The deepest nesting of objects and arrays a body may have: the shell's bodies are one flat
// object. A deeper body is refused before it is parsed.
inline constexpr size_t kDeepestRequest = 8;

// POST /ui {action, ...fields}. The action is 1 to 64 characters of letters, digits, "." and
// "_"; every other member becomes a field: a text as it is, true/false as "1"/"0", a whole
// number in decimal, null as an empty text. Anything else refuses the request.
struct UiRequest {
    std::string action;
    std::map<std::string, std::string> fields;
};
std::optional<UiRequest> parse_ui_request(std::string_view body);

// POST /answer {id, value}: a whole-number id and any value (a missing one is null); whether
// the box takes that value is the box's own check.
struct AnswerRequest {
    int64_t id = 0;
    nlohmann::json value;
};
std::optional<AnswerRequest> parse_answer_request(std::string_view body);

}  // namespace rg
