#include "chat/markup.h"

#include <algorithm>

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

// Whether one left-to-right scan over these rows gives the same text as one full pass per row
// in table order (see replace_rows_in_one_scan).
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

// Rows grouped by the first character of their pattern, so a candidate position only tries
// the rows that can match there.
template <size_t N>
struct RowIndex {
    std::array<std::array<uint8_t, N>, 256> rows{};
    std::array<uint8_t, 256> count{};
};

template <size_t N>
constexpr RowIndex<N> index_rows(std::span<const TextRow, N> rows) {
    RowIndex<N> index;
    for (size_t r = 0; r < N; ++r) {
        auto c = static_cast<unsigned char>(rows[r].from[0]);
        index.rows[c][index.count[c]++] = static_cast<uint8_t>(r);
    }
    return index;
}

constexpr std::span<const TextRow, kScanRows.size()> kScan(kScanRows);
constexpr auto kScanIndex = index_rows(kScan);
constexpr auto kStart = std::span(kMarkupRows).first<kStartMarkupRows>();
constexpr auto kStartIndex = index_rows(kStart);
static_assert(one_scan_equals_passes(kScan));
static_assert(one_scan_equals_passes(kStart));

bool matches_at(std::string_view text, size_t i, std::string_view pattern) {
    if (pattern.size() > text.size() - i) return false;
    for (size_t k = 1; k < pattern.size(); ++k)
        if (text[i + k] != pattern[k]) return false;
    return true;
}

// Replaces the rows in one left-to-right scan. This gives the same text as one full pass per
// row in table order because, for these rows, (1) a pattern's first character ("<" or "(")
// occurs nowhere else in any pattern and no pattern is a prefix of another, so the matches of
// different rows never overlap; (2) no replacement contains the first character of a later
// row, and no pattern holds "&" or "<" after its first character, so a replacement never
// makes a match for a later row. Only the "%20" row breaks (2) ("<font%20" becomes "<font ",
// "(font%20class=date)" becomes markup), which is why it runs as a pass of its own first. The
// redraw of a long log must stay fast: 27 full passes over a megabyte of log would not.
template <size_t N>
void replace_rows_in_one_scan(std::string& text, std::span<const TextRow, N> rows,
                              const RowIndex<N>& index) {
    const std::string_view in = text;
    // The next position of each character that starts a row, found with memchr: most of a
    // chat page is plain text between them.
    std::array<char, N> firsts{};
    std::array<size_t, N> next{};
    size_t kinds = 0;
    for (size_t c = 0; c < 256; ++c) {
        if (index.count[c] == 0) continue;
        firsts[kinds] = static_cast<char>(c);
        next[kinds] = in.find(firsts[kinds]);
        ++kinds;
    }
    std::string out;
    bool replaced = false;
    size_t copied = 0;
    for (;;) {
        size_t i = std::string_view::npos;
        for (size_t f = 0; f < kinds; ++f) {
            if (next[f] < copied) next[f] = in.find(firsts[f], copied);
            i = std::min(i, next[f]);
        }
        if (i == std::string_view::npos) break;
        const auto c = static_cast<unsigned char>(in[i]);
        const TextRow* match = nullptr;
        for (uint8_t k = 0; k < index.count[c] && !match; ++k)
            if (matches_at(in, i, rows[index.rows[c][k]].from)) match = &rows[index.rows[c][k]];
        if (!match) {
            // Not a row here: look for the next candidate after it.
            for (size_t f = 0; f < kinds; ++f)
                if (next[f] == i) next[f] = in.find(firsts[f], i + 1);
            continue;
        }
        if (!replaced) out.reserve(in.size() + in.size() / 4), replaced = true;
        out.append(in, copied, i - copied);
        out.append(match->to);
        copied = i + match->from.size();
    }
    if (!replaced) return;
    out.append(in, copied, std::string::npos);
    text.swap(out);
}

}  // namespace

void neutralise_and_markup(std::string& page) {
    replace_all(page, kNeutraliseRows[0].from, kNeutraliseRows[0].to);
    replace_rows_in_one_scan(page, kScan, kScanIndex);
}

void apply_start_markup(std::string& page) {
    replace_rows_in_one_scan(page, kStart, kStartIndex);
}

std::string escape_typed_text(std::string_view text) {
    // A typed "#gpath#" or "#plname=1=plname#" shows as typed, not as a value.
    return escape_html(text, {{'#', "&num;"}});
}

}  // namespace rg
