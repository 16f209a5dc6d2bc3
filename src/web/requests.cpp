/*
 * Turns a POST body into a typed request or into nothing, which post_ui and post_answer answer
 * with 400. Both parsers go through parse_object first, so broken JSON or a top-level array is
 * refused in one place, before a field is read.
 */
#include "web/requests.h"

namespace rg {
namespace {

std::optional<nlohmann::json> parse_object(std::string_view body) {
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value
    // for the next line to catch.
    nlohmann::json j = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

bool valid_action(const std::string& a) {
    if (a.empty() || a.size() > 64) return false;
    for (char c : a) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::optional<UiRequest> parse_ui_request(std::string_view body) {
    auto j = parse_object(body);
    if (!j) return std::nullopt;
    auto action = j->find("action");
    if (action == j->end() || !action->is_string()) return std::nullopt;
    UiRequest out;
    out.action = action->get<std::string>();
    if (!valid_action(out.action)) return std::nullopt;
    // A number must parse as an integer: 5 becomes "5", while 5.0 is a floating-point value to the
    // library and refuses the whole request, as an array does.
    for (const auto& [key, v] : j->items()) {
        if (key == "action") continue;
        if (v.is_string())
            out.fields[key] = v.get<std::string>();
        else if (v.is_boolean())
            out.fields[key] = v.get<bool>() ? "1" : "0";
        else if (v.is_number_integer())
            out.fields[key] = v.dump();
        else if (v.is_null())
            out.fields[key] = "";
        else
            return std::nullopt;
    }
    return out;
}

std::optional<AnswerRequest> parse_answer_request(std::string_view body) {
    auto j = parse_object(body);
    if (!j) return std::nullopt;
    auto id = j->find("id");
    if (id == j->end() || !id->is_number_integer()) return std::nullopt;
    AnswerRequest out;
    out.id = id->get<int64_t>();
    if (auto v = j->find("value"); v != j->end()) out.value = *v;
    return out;
}

}  // namespace rg
