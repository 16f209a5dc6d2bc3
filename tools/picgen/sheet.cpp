/*
 * Turns the planned items and their drawn sizes into a browsable page and a tab-separated list.
 * write_sheet works out how the page reaches the pictures, pairs each item with its size and sorts
 * the pairs by kind. page depends on that sort, because it opens a new group wherever the kind
 * changes, and it hands each entry to figure for its cell. table is built from the unsorted plan,
 * so the two outputs differ in order.
 */
#include "sheet.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/text.h"
#include "encode.h"

namespace picgen {

namespace {

// Names come from the item base: written into the page as text, never as markup.
std::string escape(const std::string& s) {
    return rg::escape_html(s);
}

// One flow of pictures, each silhouette's run opened by a cell that names it.
const char* const kHead =
    "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">\n"
    "<title>Item pictures</title>\n<style>\n"
    "body { background: #CFCFCF; font: 10px/1.2 sans-serif; margin: 6px; color: #222; }\n"
    "h1 { font-size: 14px; margin: 2px 0 6px; }\n"
    ".grid { display: flex; flex-wrap: wrap; gap: 3px; align-items: flex-start; }\n"
    ".kind { width: 84px; min-height: 60px; background: #5A5A5A; color: #FFF; font-weight: bold;"
    " padding: 3px; box-sizing: border-box; }\n"
    "figure { margin: 0; width: 84px; text-align: center; background: #C7C7C7; padding: 2px;"
    " box-sizing: border-box; }\n"
    "figure img { display: block; margin: 0 auto 1px; }\n"
    "figcaption small { color: #555; }\n</style></head>\n<body>\n";

// A negative level is shown as 0, and the twin line appears only when twin_of is set. The file
// name is glued straight onto `pictures`, which must therefore end in a slash.
std::string figure(const PlannedItem& p, SlotSize size, const std::string& pictures) {
    std::string level = std::to_string(std::max(0, p.own.n_level));
    std::string twin = p.twin_of.empty() ? "" : "<br><small>= " + escape(p.twin_of) + "</small>";
    return "<figure data-shortname=\"" + escape(p.own.shortname) + "\" data-kind=\"" +
           std::string(kind_name(p.picture.kind)) + "\"><img src=\"" + escape(pictures) +
           escape(p.own.shortname) + ".gif\" width=\"" + std::to_string(size.width) +
           "\" height=\"" + std::to_string(size.height) + "\" alt=\"\"><figcaption>" +
           escape(p.own.title) + "<br><small>" + std::string(kind_name(p.picture.kind)) +
           ", level " + level + "<br>" + escape(p.own.shortname) + "</small>" + twin +
           "</figcaption></figure>\n";
}

// Points into the caller's plan, so sorting moves small entries and the plan must outlive them.
struct Entry {
    const PlannedItem* item;
    SlotSize size;
};

std::string page(const std::vector<Entry>& sorted, const std::string& pictures) {
    std::string html = kHead;
    html += "<h1>" + std::to_string(sorted.size()) + " items</h1>\n<div class=\"grid\">\n";
    for (size_t i = 0; i < sorted.size(); ++i) {
        const ItemKind kind = sorted[i].item->picture.kind;
        // Kinds A, A, B give headings before entries 0 and 2; testing i == 0 first keeps sorted[i
        // - 1] in range.
        if (i == 0 || sorted[i - 1].item->picture.kind != kind)
            html += "<div class=\"kind\">" + std::string(kind_name(kind)) + "</div>\n";
        html += figure(*sorted[i].item, sorted[i].size, pictures);
    }
    return html + "</div>\n</body></html>\n";
}

// Writes n_level as it is: a level of -1 stays -1 here, though the page shows 0.
std::string table(const std::vector<PlannedItem>& plan) {
    std::string tsv = "shortname\tkind\tlevel\ttwin_of\tname\n";
    for (const PlannedItem& p : plan)
        tsv += p.own.shortname + "\t" + std::string(kind_name(p.picture.kind)) + "\t" +
               std::to_string(p.own.n_level) + "\t" + p.twin_of + "\t" + p.own.title + "\n";
    return tsv;
}

bool write_text(const std::string& path, const std::string& text) {
    return write_file(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

bool write_sheet(const std::string& dir, const std::string& game_dir,
                 const std::vector<PlannedItem>& plan, const std::vector<SlotSize>& sizes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // For dir "out/sheet" and game_dir "out/game" this gives "../game/ItImages", so both folders
    // can move together.
    std::string pictures =
        fs::relative(fs::absolute(game_dir) / "ItImages", fs::absolute(dir), ec).generic_string();
    // The relative path is empty when none exists, as between two drives; the absolute path then
    // stands in.
    if (ec || pictures.empty()) pictures = fs::absolute(game_dir).generic_string() + "/ItImages";
    pictures += "/";
    std::vector<Entry> sorted;
    // Stops at the shorter vector: an item without a size is left off the page but still listed in
    // items.tsv.
    for (size_t i = 0; i < plan.size() && i < sizes.size(); ++i)
        sorted.push_back({&plan[i], sizes[i]});
    // Stable, so items of one kind keep their order from the plan.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.item->picture.kind < b.item->picture.kind;
    });
    // If index.html fails, items.tsv is not attempted.
    return write_text(dir + "/index.html", page(sorted, pictures)) &&
           write_text(dir + "/items.tsv", table(plan));
}

}  // namespace picgen
