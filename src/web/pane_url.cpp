/*
 * Converts between command texts and the URLs under "/p/<pane>/". Incoming text is decoded by
 * decode_pane_rest, while outgoing links and redirects get the pane prefix from rewrite_about_urls
 * and pane_location. The functions keep no state and work on bytes, with no regard to character
 * encoding.
 */
#include "web/pane_url.h"

#include <array>

namespace rg {
namespace {

// The position of a name is the numeric value of its Pane, as both lookups cast between the two;
// the order must follow the enum.
constexpr std::array<std::string_view, 4> kPaneNames = {"wb", "wb2", "wb3", "wb1"};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// "about:blank" itself, not a command that merely starts with "blank".
bool is_blank_url(std::string_view after_about) {
    if (!after_about.starts_with("blank")) return false;
    if (after_about.size() == 5) return true;
    char next = after_about[5];
    // A letter, digit, "_" or "=" after "blank" makes it a longer word or a command, such as
    // "blank=1"; a closing quote does not.
    bool word = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') ||
                (next >= '0' && next <= '9') || next == '_' || next == '=';
    return !word;
}

}  // namespace

std::string_view pane_name(Pane pane) {
    const auto i = static_cast<size_t>(pane);
    return i < kPaneNames.size() ? kPaneNames[i] : std::string_view();
}

std::optional<Pane> pane_from_name(std::string_view name) {
    for (size_t i = 0; i < kPaneNames.size(); ++i)
        if (kPaneNames[i] == name) return static_cast<Pane>(i);
    return std::nullopt;
}

// Decodes in a single pass, so "%2541" becomes "%41" and not "A". "a%3Db%20c%zz" gives
// "a=b%20c%zz".
std::string decode_pane_rest(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        // Both digits must lie inside the text, so a cut-off "%4" at the end is copied as it
        // stands.
        int hi = (c == '%' && i + 2 < raw.size()) ? hex_value(raw[i + 1]) : -1;
        int lo = hi >= 0 ? hex_value(raw[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
            out += c;
            continue;
        }
        if (hi == 2 && lo == 0) {
            // The browser control delivered an encoded space as it stood.
            out.append("%20");
        } else {
            out += static_cast<char>(hi * 16 + lo);
        }
        // Skips the two digits; the loop's own step skips the "%".
        i += 2;
    }
    return out;
}

bool is_pane_file_request(std::string_view raw_rest) {
    // Without "=" find() gives npos and the whole text is searched. A slash after it does not
    // count, so "x=a/b" is a command. The text is still raw, so "%2F" is not a slash here.
    std::string_view head = raw_rest.substr(0, raw_rest.find('='));
    return head.find('/') != std::string_view::npos;
}

std::string rewrite_about_urls(std::string_view html, std::string_view pane) {
    static constexpr std::string_view kAbout = "about:";
    std::string prefix = "/p/" + std::string(pane) + "/";
    std::string out;
    out.reserve(html.size() + html.size() / 16);
    // Everything before this position is already in out or has been replaced. Skipped matches
    // leave it alone, so their text goes out with the next piece or the tail.
    size_t copied = 0;
    for (size_t pos = html.find(kAbout); pos != std::string_view::npos;
         pos = html.find(kAbout, pos + kAbout.size())) {
        if (pos == 0) continue;
        char before = html[pos - 1];
        if (before != '"' && before != '\'' && before != '=') continue;
        if (is_blank_url(html.substr(pos + kAbout.size()))) continue;
        // For pane "wb", href="about:x=1" becomes href="/p/wb/x=1": the text up to the quote, the
        // prefix, then the rest from "x".
        out.append(html.substr(copied, pos - copied));
        out.append(prefix);
        copied = pos + kAbout.size();
    }
    out.append(html.substr(copied));
    return out;
}

namespace {

// Percent-encodes every byte that is neither unreserved nor one the caller keeps as it stands.
template <typename Keep>
void percent_encode(std::string& out, std::string_view text, Keep keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.reserve(out.size() + text.size());
    for (char ch : text) {
        // A plain char may be negative, and the shift below would then index outside kHex.
        auto c = static_cast<unsigned char>(ch);
        if (is_unreserved(c) || keep(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

}  // namespace

std::string encode_path_segment(std::string_view segment) {
    std::string out;
    percent_encode(out, segment, [](unsigned char) { return false; });
    return out;
}

// An escape already in the text survives the round trip: "a%20b" is written as "a%2520b", which
// decode_pane_rest turns back into "a%20b".
std::optional<std::string> pane_location(std::string_view pane, std::string_view command_url) {
    static constexpr std::string_view kAbout = "about:";
    if (!command_url.starts_with(kAbout)) return std::nullopt;
    std::string_view rest = command_url.substr(kAbout.size());
    std::string out = "/p/" + std::string(pane) + "/";
    // Characters a command text uses as they stand; "/" is escaped so that the text is never
    // taken for a file, "%" so that an escape in the text arrives as written.
    percent_encode(out, rest, [](unsigned char c) {
        return c == '=' || c == ';' || c == ':' || c == '@' || c == '!' || c == '$' || c == '&' ||
               c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' || c == ',' || c == '?';
    });
    return out;
}

}  // namespace rg
