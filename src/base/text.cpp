/*
 * Provides the text primitives for building pages and reading values: searching and replacing,
 * collecting placeholder words, converting numbers, and escaping HTML. Both replace functions
 * search through find_text, so an offset means the same on every system. The parsers accept a text
 * only as a whole and return nothing otherwise, leaving the fallback to the caller.
 */
#include "base/text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace rg {

// The result counts from the start of `text`, not from `from`. An empty needle matches at `from`
// itself, even at the very end, while a `from` past the end finds nothing.
size_t find_text(std::string_view text, std::string_view needle, size_t from) {
    if (from > text.size()) return std::string_view::npos;
    if (needle.empty()) return from;
#ifdef _WIN32
    // The C library of Windows has no memmem.
    return text.find(needle, from);
#else
    const void* hit =
        ::memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
    if (!hit) return std::string_view::npos;
    return static_cast<size_t>(static_cast<const char*>(hit) - text.data());
#endif
}

// Collects the distinct words that stand between '#' and a closing '#' or '=', in order of first
// appearance. A lone "##" or a word cut off by the end of the text gives nothing.
PlaceholderWords::PlaceholderWords(std::string_view text) {
    auto word_char = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    };
    const char* begin = text.data();
    const char* end = begin + text.size();
    for (const char* p = begin; p < end;) {
        const char* hash = static_cast<const char*>(std::memchr(p, '#', end - p));
        if (!hash) break;
        const char* q = hash + 1;
        while (q < end && word_char(*q)) ++q;
        if (q < end && q > hash + 1 && (*q == '#' || *q == '=')) {
            std::string_view word(hash + 1, q - hash - 1);
            if (!has(word)) words_.emplace_back(word);
        }
        // The scan resumes just after the opening '#', not after the word, because a closing '#'
        // may open the next one: "#a#b#" yields both a and b.
        p = hash + 1;
    }
}

bool PlaceholderWords::has(std::string_view word) const {
    for (const auto& w : words_)
        if (w == word) return true;
    return false;
}

bool replace_first(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return false;
    size_t pos = find_text(text, from);
    if (pos == std::string::npos) return false;
    text.replace(pos, from.size(), to);
    return true;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position without advancing, and the loop would not end.
    if (from.empty()) return;
    size_t pos = find_text(text, from);
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(text.size() + 16);
    size_t last = 0;
    while (pos != std::string::npos) {
        out.append(text, last, pos - last);
        out.append(to);
        last = pos + from.size();
        // The search goes on in the original text, so a replacement that itself contains `from` is
        // not replaced again. Building a second string also avoids shifting the tail at each
        // match.
        pos = find_text(text, from, last);
    }
    out.append(text, last, std::string::npos);
    text.swap(out);
}

std::string format_general(double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Catches negative zero as well, which would otherwise print as "-0".
    if (value == 0) return "0";
    char buf[64];
    // Fifteen significant digits hide binary tails: 0.1 + 0.2 prints as 0.3. Very large or small
    // values come out in exponent form.
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string s = buf;
    if (separator != '.')
        for (char& c : s)
            if (c == '.') c = separator;
    return s;
}

std::optional<int32_t> parse_int32(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int32_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Both checks are needed: ec reports overflow or no digits, while ptr short of the end reveals
    // trailing characters, as in "12a". Leading blanks and a plus sign are refused too.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> parse_double(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    std::string s(text);
    // Either separator is accepted, so "1,5" and "1.5" both give 1.5.
    for (char& c : s)
        if (c == ',') c = '.';
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also understands "inf" and "nan", which the finiteness test rejects.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string escape_html(std::string_view text, std::initializer_list<EscapeRule> extra) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        const EscapeRule* rule = nullptr;
        // Extra rules are consulted before the standard escapes and can override them; if two name
        // the same character, the later one wins. Their text is inserted as it is, without further
        // escaping.
        for (const auto& r : extra)
            if (r.ch == c) rule = &r;
        if (rule) {
            out += rule->with;
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Letters outside ASCII are compared byte by byte in the default C locale, so differing Cyrillic
// capitals do not match.
bool ascii_iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string itos(long long value) {
    return std::to_string(value);
}

// Seconds appear only when the minutes part is zero: 3725 gives "1 часов 2 мин. " and drops the 5
// seconds, while 3600 gives "1 часов 0 сек.".
std::string duration_text(uint16_t s) {
    std::string out;
    unsigned h = s / 3600;
    if (h > 0) out += itos(h) + " часов ";
    unsigned m = (s / 60) % 60;
    if (m > 0)
        out += itos(m) + " мин. ";
    else
        out += itos(s % 60) + " сек.";
    return out;
}

}  // namespace rg
