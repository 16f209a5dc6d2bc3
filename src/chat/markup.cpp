#include "chat/markup.h"

#include "base/text.h"

namespace rg {
namespace {

// The rows after "%20", neutralising first, in the order of the two tables.
constexpr auto kScanRows = [] {
    std::array<TextRow, kNeutraliseRows.size() - 1 + kMarkupRows.size()> rows{};
    size_t n = 0;
    for (size_t i = 1; i < kNeutraliseRows.size(); ++i) rows[n++] = kNeutraliseRows[i];
    for (const auto& r : kMarkupRows) rows[n++] = r;
    return rows;
}();

// Replaces the rows in one left-to-right scan. This gives the same text as one full pass per
// row in table order because, for these rows, (1) a pattern's first character ("<" or "(")
// occurs nowhere else in any pattern and no pattern is a prefix of another, so the matches of
// different rows never overlap; (2) no replacement contains the first character of a later
// row, and no pattern holds "&" or "<" after its first character, so a replacement never
// makes a match for a later row. Only the "%20" row breaks (2) ("<font%20" becomes
// "<font "), which is why it runs as a pass of its own first. The redraw of a long log must
// stay fast: 27 full passes over a megabyte of log would not.
// The conditions above, checked for a table of rows.
constexpr bool one_scan_equals_passes(std::span<const TextRow> rows) {
    for (size_t j = 0; j < rows.size(); ++j) {
        const TextRow& r = rows[j];
        if (r.from.empty() || r.to.empty()) return false;
        for (size_t l = 0; l < rows.size(); ++l) {
            const TextRow& s = rows[l];
            if (s.from.find(r.from[0], 1) != std::string_view::npos) return false;
            if (l != j && s.from.starts_with(r.from)) return false;
            if (l > j && r.to.find(s.from[0]) != std::string_view::npos) return false;
            if (l > j && s.from.find(r.to[0], 1) != std::string_view::npos) return false;
        }
    }
    return true;
}
static_assert(one_scan_equals_passes(kScanRows));
static_assert(one_scan_equals_passes(std::span(kMarkupRows).first(kStartMarkupRows)));

void replace_rows_in_one_scan(std::string& text, std::span<const TextRow> rows) {
    std::array<bool, 256> starts{};
    for (const auto& r : rows) starts[static_cast<unsigned char>(r.from[0])] = true;
    std::string out;
    bool replaced = false;
    size_t copied = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        if (!starts[static_cast<unsigned char>(text[i])]) continue;
        std::string_view rest(text.data() + i, n - i);
        for (const auto& r : rows) {
            if (!rest.starts_with(r.from)) continue;
            if (!replaced) out.reserve(n + n / 4), replaced = true;
            out.append(text, copied, i - copied);
            out.append(r.to);
            copied = i + r.from.size();
            i = copied - 1;
            break;
        }
    }
    if (!replaced) return;
    out.append(text, copied, std::string::npos);
    text.swap(out);
}

}  // namespace

void neutralise_and_markup(std::string& page) {
    replace_all(page, kNeutraliseRows[0].from, kNeutraliseRows[0].to);
    replace_rows_in_one_scan(page, kScanRows);
}

void apply_start_markup(std::string& page) {
    replace_rows_in_one_scan(page, std::span(kMarkupRows).first(kStartMarkupRows));
}

std::string escape_typed_text(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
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
            // A typed "#gpath#" or "#plname=1=plname#" shows as typed, not as a value.
            case '#':
                out += "&num;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace rg
