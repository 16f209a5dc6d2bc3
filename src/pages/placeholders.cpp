/*
 * Replaces the "#...#" words of a page, in place, with text built from the world, which is only
 * read. fill_placeholders runs the caller's table first and the common words second, so a "#path#"
 * inside a text the table put in is still filled. Both passes note which words the page holds
 * before changing it and skip the entries it lacks.
 */
#include "pages/placeholders.h"

#include "base/text.h"
#include "world/world.h"

namespace rg {
namespace {

// One pass over the page: every "#word=N=word#" is replaced by value(character N). A
// placeholder whose N names no slot is left in place and the search goes on behind it; the
// values put in are never searched again.
void fill_numbered(const World& w, std::string& page, std::string_view word,
                   std::string (*value)(const player&)) {
    const std::string open = "#" + std::string(word) + "=";
    const std::string close = "=" + std::string(word) + "#";
    size_t pos = find_text(page, open);
    // Without an opening the page stays as it is and no copy is built.
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(page.size() + 256);
    // Everything before `done` is already in `out`. The page itself stays unchanged until the
    // swap, so positions found in it remain valid.
    size_t done = 0;
    while (pos != std::string::npos) {
        size_t digits_at = pos + open.size();
        size_t end = find_text(page, close, digits_at);
        // With no closing after this opening, no later opening can have one either; the rest is
        // copied as it stands.
        if (end == std::string::npos) break;
        auto slot = parse_slot_number(std::string_view(page).substr(digits_at, end - digits_at));
        if (!slot) {
            // The search resumes just behind this opening, not behind the closing, which may
            // belong to a later placeholder: in "#a=x #a=5=a#" the first try reads "x #a=5" and
            // fails, the second finds 5.
            pos = find_text(page, open, pos + 1);
            continue;
        }
        out.append(page, done, pos - done);
        out += value(w.players[*slot]);
        done = end + close.size();
        pos = find_text(page, open, done);
    }
    out.append(page, done, std::string::npos);
    page.swap(out);
}

// A numbered builder takes precedence over a block; an entry with neither changes nothing.
void fill_one(const World& w, std::string& page, const PagePlaceholder& p) {
    if (p.value) return fill_numbered(w, page, p.name, p.value);
    if (!p.block) return;
    const std::string placeholder = "#" + std::string(p.name) + "#";
    if (p.first_only) {
        if (const size_t at = find_text(page, placeholder); at != std::string::npos)
            page.replace(at, placeholder.size(), p.block(w));
        return;
    }
    // Checked first because p.block(w) would otherwise be built even with nothing to replace.
    if (find_text(page, placeholder) == std::string::npos) return;
    replace_all(page, placeholder, p.block(w));
}

}  // namespace

void fill_placeholders(const World& w, std::string& page, std::span<const PagePlaceholder> table) {
    fill_placeholder_table(w, page, table);
    fill_common_placeholders(w, page);
}

void fill_placeholder_table(const World& w, std::string& page,
                            std::span<const PagePlaceholder> table) {
    // Nothing of the table to fill on a page without a single "#".
    if (page.find('#') == std::string::npos) return;
    const PlaceholderWords present(page);
    for (const PagePlaceholder& p : table)
        if (present.has(p.name)) fill_one(w, page, p);
}

void fill_common_placeholders(const World& w, std::string& page) {
    const PlaceholderWords present(page);
    if (present.has("path")) replace_all(page, "#path#", w.page_root);
    if (present.has("gpath")) replace_all(page, "#gpath#", w.image_path);
    if (present.has("cpath")) replace_all(page, "#cpath#", w.capital_path);
    if (present.has("sec")) replace_all(page, "#sec#", itos(w.play_time % 60));
    if (present.has("min")) replace_all(page, "#min#", itos(w.play_time / 60));
    if (present.has("hour")) replace_all(page, "#hour#", itos((w.play_time / 60) % 60));
}

std::optional<size_t> parse_slot_number(std::string_view digits) {
    // At most three digits keeps n within 999, so the sum below cannot overflow; an empty text
    // would otherwise read as slot 0.
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    size_t n = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + static_cast<size_t>(ch - '0');
    }
    // fill_numbered indexes w.players with the result and relies on this bound.
    if (n >= kCharacterCount) return std::nullopt;
    return n;
}

}  // namespace rg
