// Small text helpers shared by every subsystem: placeholder replacement, the general
// floating-point text form of numbers, and number parsing as the game reads numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

// Position of `needle` in `text` at or after `from`, or npos. Pages are full of '#' (colours and
// placeholders), which makes a first-character scan slow; this uses a skipping search.
size_t find_text(std::string_view text, std::string_view needle, size_t from = 0);

// The words of every "#word#" and "#word=" of a text. A page fill asks it first, so the passes
// of placeholders a page does not contain cost nothing.
class PlaceholderWords {
  public:
    explicit PlaceholderWords(std::string_view text);
    bool has(std::string_view word) const;

  private:
    std::vector<std::string> words_;
};

// Replaces the first occurrence; returns whether there was one.
bool replace_first(std::string& text, std::string_view from, std::string_view to);
// Replaces every occurrence, scanning left to right; inserted text is not searched again.
void replace_all(std::string& text, std::string_view from, std::string_view to);

// The general form of a floating-point number: shortest text with at most 15 significant
// digits, no decimal part for whole numbers, `separator` as the decimal separator.
std::string format_general(double value, char separator = '.');

// Decimal integer with an optional minus sign, nothing else (no spaces, no plus), fitting in
// 32 bits. Returns nothing for any other text.
std::optional<int32_t> parse_int32(std::string_view text);
// A decimal number; both '.' and ',' are accepted as the separator.
std::optional<double> parse_double(std::string_view text);

// Text shown as text inside HTML: & < > " ' become entities. `extra` replaces further characters
// (or gives ' another form) where the context needs it, checked before the standard ones.
struct EscapeRule {
    char ch;
    std::string_view with;
};
std::string escape_html(std::string_view text, std::initializer_list<EscapeRule> extra = {});

// Text for a URL: ASCII letters, digits and the bytes of `plain` stay, every other byte becomes
// %XX (upper-case hex).
std::string percent_encoded(std::string_view text, std::string_view plain);

// ASCII letters compared without case (header names, host names); other bytes as they are.
bool ascii_iequals(std::string_view a, std::string_view b);
// The text without the spaces and tabs at either end.
std::string_view trim_blanks(std::string_view s);

// Well-formed UTF-8: every sequence complete, no overlong form, no surrogate, nothing past
// U+10FFFF. With Utf8Controls::tab_only no control character but the tab either (ASCII below
// 0x20 and 0x7F), as a field of a tab-separated line must be.
enum class Utf8Controls : uint8_t { any, tab_only };
bool valid_utf8(std::string_view s, Utf8Controls controls = Utf8Controls::any);

// Decimal text of an integer (no leading zeros).
std::string itos(long long value);

// "1 часов 2 мин. ", "45 сек." for a 16-bit count of seconds.
std::string duration_text(uint16_t seconds);

}  // namespace rg
