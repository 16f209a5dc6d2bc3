/*
 * Text helpers that keep no changing state between calls: searching and replacing, collecting
 * placeholder words, converting numbers, escaping for HTML and URLs, and checking UTF-8. Both
 * replace functions search through find_text. The parsers accept a text only as a whole and
 * otherwise return nothing, so a caller can tell a bad number from a zero. Except in valid_utf8,
 * texts are handled byte by byte, and multi-byte characters pass through comparison and HTML
 * escaping unchanged unless an extra rule names one of their bytes.
 */
#include "base/text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace rg {

size_t find_text(std::string_view text, std::string_view needle, size_t from) {
    // Must come first: the subtraction below would wrap around for a start past the end. A start
    // exactly at the end is allowed.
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

// Collects each distinct word that stands between a '#' and a closing '#' or '=', so that has()
// can answer without scanning the text again. Words consist of ASCII letters, digits and
// underscores.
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
        // The second condition rejects an empty word, as in "##"; the first rejects a word cut off
        // by the end of the text.
        if (q < end && q > hash + 1 && (*q == '#' || *q == '=')) {
            std::string_view word(hash + 1, q - hash - 1);
            if (!has(word)) words_.emplace_back(word);
        }
        // The scan resumes just after the opening '#', not after the word, because a closing '#'
        // may also open the next word: "#a#b=" yields both a and b.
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
    // An empty pattern is found at every position without moving on, so the loop below would not
    // end.
    if (from.empty()) return;
    size_t pos = find_text(text, from);
    // Without a match the text stays untouched and nothing is allocated.
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(text.size() + 16);
    size_t last = 0;
    while (pos != std::string::npos) {
        out.append(text, last, pos - last);
        out.append(to);
        last = pos + from.size();
        // The search continues in the original text, so inserted text is never searched: replacing
        // "a" with "ab" in "aa" gives "abab" and stops.
        pos = find_text(text, from, last);
    }
    out.append(text, last, std::string::npos);
    text.swap(out);
}

std::string format_general(double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // This also catches negative zero, which the format below would print as "-0".
    if (value == 0) return "0";
    char buf[64];
    // Fifteen significant digits hide the tails of binary fractions: 0.1 + 0.2 prints as 0.3. From
    // 10^15 on the result has an exponent, as in "1e+15".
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
    // Requiring the parse to end at the end of the text rejects "12a"; a value outside 32 bits
    // sets ec. from_chars also refuses leading blanks and a plus sign.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> parse_double(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    std::string s(text);
    // Both separators are accepted whatever the system uses: "1,5" and "1.5" give the same number.
    for (char& c : s)
        if (c == ',') c = '.';
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars reads "inf" and "nan" as numbers, so these are turned away here.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string escape_html(std::string_view text, std::initializer_list<EscapeRule> extra) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        const EscapeRule* rule = nullptr;
        // An extra rule is looked up before the standard escapes and so overrides them; if two
        // rules name the same character, the later one wins.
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

std::string percent_encoded(std::string_view text, std::string_view plain) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that bytes from 0x80 up give a valid index after the shift. Each byte of a
        // multi-byte character is encoded separately: 0xD0 0xAF becomes "%D0%AF".
        const auto c = static_cast<unsigned char>(ch);
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || plain.find(ch) != std::string_view::npos;
        if (kept) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool ascii_iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Returns a narrower view of the same characters, valid only as long as they are. Line breaks are
// not trimmed, and a text of blanks alone gives an empty view.
std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

namespace {

// What a byte may lead: the length of its sequence (0 for none) and the range of the byte after
// it, which is what rules out overlong forms, surrogates and code points past U+10FFFF. One load
// a byte, where a chain of ranges costs several guesses: a history reads every opponent's name.
struct Utf8Lead {
    uint8_t length;
    uint8_t low, high;  // of the second byte
};

constexpr std::array<Utf8Lead, 256> utf8_leads(Utf8Controls controls) {
    // Entries not set below keep length 0 and are refused as leads: the continuation bytes 0x80 to
    // 0xBF, 0xC0 and 0xC1, which could only start overlong forms, and everything from 0xF5 up.
    std::array<Utf8Lead, 256> t{};
    for (size_t c = 0; c < 0x80; ++c) {
        const bool control = (c < 0x20 && c != '\t') || c == 0x7F;
        t[c].length = control && controls == Utf8Controls::tab_only ? 0 : 1;
    }
    for (size_t c = 0xC2; c <= 0xDF; ++c) t[c] = {2, 0x80, 0xBF};
    for (size_t c = 0xE1; c <= 0xEF; ++c) t[c] = {3, 0x80, 0xBF};
    t[0xE0] = {3, 0xA0, 0xBF};  // below is an overlong form
    t[0xED] = {3, 0x80, 0x9F};  // above are the surrogates
    for (size_t c = 0xF1; c <= 0xF3; ++c) t[c] = {4, 0x80, 0xBF};
    t[0xF0] = {4, 0x90, 0xBF};  // below is an overlong form
    t[0xF4] = {4, 0x80, 0x8F};  // above is past U+10FFFF
    return t;
}

}  // namespace

bool valid_utf8(std::string_view s, Utf8Controls controls) {
    static constexpr std::array<Utf8Lead, 256> kAny = utf8_leads(Utf8Controls::any);
    static constexpr std::array<Utf8Lead, 256> kTabOnly = utf8_leads(Utf8Controls::tab_only);
    const auto& leads = controls == Utf8Controls::any ? kAny : kTabOnly;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* const end = p + s.size();
    while (p < end) {
        const Utf8Lead l = leads[*p];
        // The remaining length is checked before any following byte is read, so a sequence cut off
        // by the end is invalid and not read past.
        if (l.length == 0 || static_cast<size_t>(end - p) < l.length) return false;
        if (l.length > 1) {
            // The second byte has its own range: 0xE0 0x80 0x80 fails because 0x80 is below 0xA0.
            // Later bytes need only be continuation bytes.
            if (p[1] < l.low || p[1] > l.high) return false;
            for (size_t k = 2; k < l.length; ++k)
                if ((p[k] & 0xC0) != 0x80) return false;
        }
        p += l.length;
    }
    return true;
}

std::string itos(long long value) {
    return std::to_string(value);
}

// Seconds appear only when the minutes are zero: 3725 gives 1 hour and 2 minutes, 3605 gives 1
// hour and 5 seconds, and 0 gives "0 сек.". A text ending in minutes keeps its trailing blank.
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
