// The staged game folder holds every picture the pages and the shell ask for: one per item of the
// item base, and the fixed pictures at the sizes the templates write into their img tags. No two
// different items share a picture, and each item is drawn with the silhouette its name calls
// for (the contact sheet's items.tsv, written beside the game folder, says which).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The build supplies this path as a string literal. It must not end in a slash: the file names are
// appended with one, and sheet_items and picgen cut at the last slash to reach the folders beside
// it.
const std::string kStage = RISTGRAD_GAME_STAGE;

// A file that cannot be opened gives an empty vector, which the size functions below report as 0
// by 0.
std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The default of 0 by 0 stands for a picture that is missing or not readable.
struct Size {
    int w = 0, h = 0;
};

// Width and height stand in bytes 6 to 9, low byte first: F4 01 is 244 + 256 = 500. The 13 bytes
// asked for are the signature and the screen descriptor, and the length must be tested before the
// signature is copied.
Size gif_size(const std::vector<uint8_t>& b) {
    if (b.size() < 13 || std::string(b.begin(), b.begin() + 6) != "GIF89a") return {};
    return {b[6] | (b[7] << 8), b[8] | (b[9] << 8)};
}

// Walks the JPEG's segments from marker to marker until it meets a frame header, the segment that
// holds the size.
Size jpeg_size(const std::vector<uint8_t>& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return {};
    // The bound keeps the furthest read, b[i + 8], inside the data.
    for (size_t i = 2; i + 9 < b.size();) {
        if (b[i] != 0xFF) return {};
        uint8_t marker = b[i + 1];
        // The length is stored high byte first and counts its own two bytes but not the two of the
        // marker, hence the step of 2 + len below.
        size_t len = size_t(b[i + 2] << 8 | b[i + 3]);
        // In a frame header the height comes before the width, so the two are swapped on return.
        if (marker >= 0xC0 && marker <= 0xC3)
            return {b[i + 7] << 8 | b[i + 8], b[i + 5] << 8 | b[i + 6]};
        i += 2 + len;
    }
    return {};
}

// Decodes the first image of a GIF into palette indices; `transparent` is the index of the
// transparent colour or -1. Returns false on a malformed file.
bool decode_gif(const std::vector<uint8_t>& b, std::vector<int>& pixels, int& transparent) {
    Size s = gif_size(b);
    if (s.w == 0) return false;
    size_t p = 13;
    // The top bit says that a global palette follows, and the low three bits give its size: a
    // value of 7 means 256 colours, so 3 << 8 = 768 bytes are skipped.
    if (b[10] & 0x80) p += 3u << ((b[10] & 7) + 1);
    transparent = -1;
    while (p < b.size() && b[p] == 0x21) {  // extensions
        // Label 0xF9 is the graphic control extension. Bit 0 of its flags says whether the
        // transparent index, three bytes further on, counts.
        if (p + 7 < b.size() && b[p + 1] == 0xF9 && (b[p + 3] & 1)) transparent = b[p + 6];
        // Steps over the introducer and the label, then over the length-prefixed blocks up to the
        // zero length that ends them.
        p += 2;
        while (p < b.size() && b[p] != 0) p += b[p] + 1;
        ++p;
    }
    if (p + 10 >= b.size() || b[p] != 0x2C) return false;
    // A local palette is skipped too, since only indices are wanted here.
    if (b[p + 9] & 0x80) p += 3u << ((b[p + 9] & 7) + 1);
    p += 10;
    const int min_bits = b[p++];
    // The blocks are joined first, because a code may begin in one and end in the next.
    std::vector<uint8_t> data;
    while (p < b.size() && b[p] != 0) {
        data.insert(data.end(), b.begin() + long(p) + 1, b.begin() + long(p) + 1 + b[p]);
        p += b[p] + 1;
    }
    // With a minimum of 2 bits the colours are codes 0 to 3, clear is 4, end is 5 and the first
    // new string gets 6.
    const int clear = 1 << min_bits, end = clear + 1;
    std::vector<std::vector<int>> table;
    auto reset = [&] {
        // Clear and end get empty rows, so that the table's size is always the next free code.
        table.assign(size_t(end) + 1, {});
        for (int i = 0; i < clear; ++i) table[size_t(i)] = {i};
    };
    reset();
    // Codes start one bit wider than the colours, to make room for clear and end. A prev of -1
    // means that no string came since the last clear.
    int bits = min_bits + 1, prev = -1;
    size_t bitpos = 0;
    pixels.clear();
    // Fewer bits than one code at the end are padding.
    while (bitpos + size_t(bits) <= data.size() * 8) {
        int code = 0;
        // GIF packs codes from the lowest bit of each byte upwards.
        for (int i = 0; i < bits; ++i, ++bitpos)
            code |= ((data[bitpos / 8] >> (bitpos % 8)) & 1) << i;
        if (code == clear) {
            // A clear code empties the table and brings back the starting width. Without resetting
            // prev, the next code would add a string made from the old table.
            reset();
            bits = min_bits + 1;
            prev = -1;
            continue;
        }
        if (code == end) break;
        std::vector<int> entry;
        // A code equal to the table's size names the string that is only now being made: the
        // previous string plus its own first pixel. After {5} that is {5, 5}. A code further ahead
        // cannot occur in a sound stream.
        if (code < int(table.size()))
            entry = table[size_t(code)];
        else if (prev >= 0 && code == int(table.size()))
            entry = table[size_t(prev)], entry.push_back(table[size_t(prev)][0]);
        else
            return false;
        pixels.insert(pixels.end(), entry.begin(), entry.end());
        // The first code after a clear adds nothing, as it has no forerunner. Codes have 12 bits
        // at most, so a table of 4096 strings stays as it is until the next clear.
        if (prev >= 0 && table.size() < 4096) {
            std::vector<int> grown = table[size_t(prev)];
            grown.push_back(entry[0]);
            table.push_back(grown);
            // The width grows as soon as the next free code no longer fits: with 3 bits, when the
            // table reaches 8 strings.
            if (int(table.size()) == (1 << bits) && bits < 12) ++bits;
        }
        prev = code;
    }
    // Too few pixels for the stated size mean a cut-off picture. Callers rely on this when they
    // index up to w * h.
    return pixels.size() >= size_t(s.w) * size_t(s.h);
}

// The picture as it shows: one RGB value per pixel, -1 for a transparent one.
std::vector<int> shown_pixels(const std::vector<uint8_t>& b) {
    std::vector<int> px;
    int transparent = -1;
    // Colours are looked up in the global palette only, so a picture without one gives an empty
    // result, like a malformed file.
    if (!decode_gif(b, px, transparent) || !(b[10] & 0x80)) return {};
    const size_t colours = size_t(1) << ((b[10] & 7) + 1);
    Size s = gif_size(b);
    std::vector<int> out(size_t(s.w) * s.h);
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t c = size_t(px[i]);
        // An index beyond the palette has no colour to show and is treated as transparent.
        if (px[i] == transparent || c >= colours) {
            out[i] = -1;
            continue;
        }
        // The palette begins right after the 13 header bytes, three bytes to a colour: index 2
        // starts at byte 19.
        const size_t at = 13 + 3 * c;
        // Packed as 0xRRGGBB, so a colour is never negative and cannot be taken for the -1 of a
        // transparent pixel.
        out[i] = b[at] << 16 | b[at + 1] << 8 | b[at + 2];
    }
    return out;
}

// Lists the shortnames in file order and keeps repeated ones. The text is compared byte by byte
// without conversion from its encoding.
std::vector<std::string> item_shortnames() {
    std::vector<uint8_t> b = read_bytes(kStage + "/itemsBase.txt");
    std::string text(b.begin(), b.end());
    std::vector<std::string> names;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        // The last line may lack a line end.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // rfind from position 0 asks whether the line starts with the key, and 10 is the length of
        // "shortname=".
        if (line.rfind("shortname=", 0) == 0) names.push_back(line.substr(10));
        pos = end + 1;
    }
    return names;
}

struct Family {
    std::string prefix;  // path before the number (or the whole path when first > last)
    // Both ends belong to the range: "ItImages/e" with 4 and 5 means e4.gif and e5.gif. A row with
    // 1 and 0 is an empty range and names one file.
    int first, last;
    std::string suffix;
    int w, h;
};

// Every fixed picture the templates, the character panel and the shell name, with its size.
const Family kFixed[] = {
    {"ItImages/e", 0, 0, ".gif", 60, 60},
    {"ItImages/e", 1, 1, ".gif", 60, 60},
    {"ItImages/e", 2, 2, ".gif", 60, 80},
    {"ItImages/e", 3, 3, ".gif", 60, 40},
    {"ItImages/e", 4, 5, ".gif", 60, 20},
    {"ItImages/e", 6, 7, ".gif", 60, 40},
    {"ItImages/e", 8, 10, ".gif", 20, 20},
    {"ItImages/e", 11, 11, ".gif", 60, 60},
    {"ItImages/e", 12, 12, ".gif", 60, 40},
    {"ItImages/es.gif", 1, 0, "", 40, 25},
    {"ItImages/o", 0, 12, ".gif", 120, 220},
    {"ItImages/green.gif", 1, 0, "", 10, 8},
    {"ItImages/yellow.gif", 1, 0, "", 10, 8},
    {"ItImages/red.gif", 1, 0, "", 10, 8},
    {"ItImages/inf.gif", 1, 0, "", 12, 11},
    {"ItImages/up.gif", 1, 0, "", 11, 11},
    {"ItImages/clear.gif", 1, 0, "", 1, 1},
    {"ItImages/podarok.gif", 1, 0, "", 16, 16},
    {"ItImages/demonsgr.gif", 1, 0, "", 16, 16},
    {"ItImages/fighttype1.gif", 1, 0, "", 16, 16},
    {"ItImages/sleep.gif", 1, 0, "", 16, 16},
    {"ItImages/death.gif", 1, 0, "", 16, 16},
    {"ItImages/nav_go.gif", 1, 0, "", 16, 16},
    {"ItImages/btn_bg.gif", 1, 0, "", 1, 22},
    {"ItImages/b___filter_on.gif", 1, 0, "", 30, 30},
    {"ItImages/b___filter_off.gif", 1, 0, "", 30, 30},
    {"ItImages/clan", 1, 22, ".gif", 24, 15},
    {"ItImages/align2.gif", 1, 0, "", 12, 15},
    {"ItImages/align3.gif", 1, 0, "", 12, 15},
    {"ItImages/align4.gif", 1, 0, "", 12, 15},
    {"ItImages/align5.1.gif", 1, 0, "", 12, 15},
    {"ItImages/demons_top_01.gif", 1, 0, "", 24, 32},
    {"ItImages/capital_top_01.gif", 1, 0, "", 26, 32},
    {"ItImages/sand_top_03.gif", 1, 0, "", 20, 32},
    {"ItImages/sand_top_05.gif", 1, 0, "", 116, 24},
    {"ItImages/demons_top_06.gif", 1, 0, "", 116, 24},
    {"ItImages/capital_top_06.gif", 1, 0, "", 116, 24},
    {"ItImages/demons_top_09.gif", 1, 0, "", 30, 17},
    {"ItImages/demons_top_10.gif", 1, 0, "", 32, 17},
    {"ItImages/demons_top_11.gif", 1, 0, "", 30, 17},
    {"ItImages/capital_top_", 9, 9, ".gif", 35, 17},
    {"ItImages/capital_top_", 10, 11, ".gif", 35, 17},
    {"ItImages/devils_top_14.gif", 1, 0, "", 10, 17},
    {"ItImages/sand_top_17.gif", 1, 0, "", 116, 12},
    {"ItImages/demons_top_18.gif", 1, 0, "", 116, 12},
    {"ItImages/capital_top_18.gif", 1, 0, "", 116, 12},
    {"ItImages/fireball30.gif", 1, 0, "", 40, 25},
    {"ItImages/showstorm15.gif", 1, 0, "", 40, 25},
    {"ItImages/lighting_bolt70.gif", 1, 0, "", 40, 25},
    {"ItImages/cureHP60.gif", 1, 0, "", 40, 25},
    {"ItImages/cureHP600.gif", 1, 0, "", 40, 25},
    {"ItImages/win_vhod.jpg", 1, 0, "", 1024, 768},
    {"ItImages/win_regpl.jpg", 1, 0, "", 729, 234},
    {"ItImages/win_about.jpg", 1, 0, "", 105, 137},
    {"ItImages/btn_enter.jpg", 1, 0, "", 120, 32},
    {"ItImages/btn_new.jpg", 1, 0, "", 160, 32},
    {"ItImages/btn_create.jpg", 1, 0, "", 120, 32},
    {"ItImages/btn_close.jpg", 1, 0, "", 20, 20},
};

// The inn and the hotel have a picture of each room besides the one of the house.
const char* const kPlaces[] = {"main", "strasch", "nutr",   "nutrm",  "nutrs", "nutrb",
                               "vokz", "shop",    "shopcv", "trade",  "kuz",   "bank",
                               "heal", "obrazi",  "clani",  "zayavka"};

// Expands the tables into one path and size per file, relative to the game folder.
std::vector<std::pair<std::string, Size>> fixed_pictures() {
    std::vector<std::pair<std::string, Size>> all;
    for (const Family& f : kFixed) {
        if (f.first > f.last) all.push_back({f.prefix, {f.w, f.h}});
        // Runs no turn when first is greater than last, so a single file is added just once, by
        // the line above.
        for (int n = f.first; n <= f.last; ++n) {
            std::string num = std::to_string(n);
            // Numbers in the _top_ names have two digits: 9 becomes 09, while 10 and 11 stay.
            if (f.prefix.find("_top_") != std::string::npos && n < 10) num = "0" + num;
            all.push_back({f.prefix + num + f.suffix, {f.w, f.h}});
        }
    }
    for (const char* p : kPlaces)
        all.push_back({std::string("ItImages/loc_") + p + ".gif", {500, 260}});
    for (const char* p : kPlaces)
        all.push_back({std::string("capital/loc_") + p + ".gif", {500, 260}});
    // The park has a picture in the capital only.
    all.push_back({"capital/loc_park.gif", {500, 260}});
    return all;
}

TEST(Pictures, EveryFixedPictureExistsWithItsSize) {
    for (const auto& [path, size] : fixed_pictures()) {
        std::vector<uint8_t> b = read_bytes(kStage + "/" + path);
        // A missing or broken file has size 0 by 0 and fails with its path. The loop goes on, so
        // one run lists all of the bad pictures.
        Size got = path.ends_with(".jpg") ? jpeg_size(b) : gif_size(b);
        EXPECT_EQ(got.w, size.w) << path;
        EXPECT_EQ(got.h, size.h) << path;
    }
}

TEST(Pictures, EveryItemOfTheItemBaseHasADrawnPicture) {
    std::vector<std::string> names = item_shortnames();
    ASSERT_FALSE(names.empty()) << "no items in " << kStage << "/itemsBase.txt";
    const std::set<std::pair<int, int>> slot_sizes = {{60, 60}, {60, 80}, {60, 40},
                                                      {60, 20}, {20, 20}, {40, 25}};
    for (const std::string& name : names) {
        std::vector<uint8_t> b = read_bytes(kStage + "/ItImages/" + name + ".gif");
        Size s = gif_size(b);
        // Stops at the first bad picture. A missing file is caught here as well, since 0 by 0 is
        // no slot size.
        ASSERT_TRUE(slot_sizes.count({s.w, s.h})) << name << ": missing or not a slot size";
        std::vector<int> px;
        int transparent = -1;
        ASSERT_TRUE(decode_gif(b, px, transparent)) << name;
        std::set<int> colours;
        // At least a twentieth of the picture must be opaque, which is 180 of the 3600 pixels at
        // 60 by 60.
        size_t opaque = 0;
        for (size_t i = 0; i < size_t(s.w) * s.h; ++i)
            if (px[i] != transparent) ++opaque, colours.insert(px[i]);
        // A drawing, not an empty or flat picture (a slim dagger covers about a tenth).
        EXPECT_GE(opaque * 20, size_t(s.w) * s.h) << name;
        // Palette indices are counted here, not the colours behind them.
        EXPECT_GE(colours.size(), 8u) << name;
    }
}

// Xor followed by a multiplication makes the order of the bytes matter, and the unsigned product
// simply wraps at 64 bits. A missing file hashes to the starting value, so two missing files count
// as equal.
uint64_t content_hash(const std::string& path) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t c : read_bytes(path)) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Equal files fall together in a set, so a size below 22 or 13 means that at least two pictures
// are the same.
TEST(Pictures, BadgesAndPortraitsAreAllDifferent) {
    std::set<uint64_t> clans, portraits;
    for (int n = 1; n <= 22; ++n)
        clans.insert(content_hash(kStage + "/ItImages/clan" + std::to_string(n) + ".gif"));
    for (int n = 0; n <= 12; ++n)
        portraits.insert(content_hash(kStage + "/ItImages/o" + std::to_string(n) + ".gif"));
    EXPECT_EQ(clans.size(), 22u);
    EXPECT_EQ(portraits.size(), 13u);
}

// One item as the item base has it and as the contact sheet lists it.
struct Item {
    // item_base leaves name, kind and twin_of empty, and only sheet_items fills them.
    std::string shortname, name, kind, twin_of;
    int level = 0;
};

// The item base's blocks: shortname and level of each item (the name comes from the sheet, in
// UTF-8).
std::map<std::string, Item> item_base() {
    std::vector<uint8_t> b = read_bytes(kStage + "/itemsBase.txt");
    std::istringstream in(std::string(b.begin(), b.end()));
    std::map<std::string, Item> items;
    Item cur;
    // Stores the finished block and starts an empty one, so that no level carries over to the next
    // item. A block without a shortname is dropped, and a repeated shortname replaces the earlier
    // item.
    auto flush = [&] {
        if (!cur.shortname.empty()) items[cur.shortname] = cur;
        cur = {};
    };
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        // A name line opens a new block, so the one before it must be stored before the other keys
        // are read.
        if (key == "name") flush();
        if (key == "shortname") cur.shortname = value;
        if (key == "n_level") cur.level = std::atoi(value.c_str());
    }
    // No name line follows the last block, so it has to be stored here.
    flush();
    return items;
}

// items.tsv of the contact sheet: shortname, kind, level, twin_of, name.
std::map<std::string, Item> sheet_items() {
    const std::string stage = kStage;
    // The sheet's folder lies beside the stage: for build/game it is build/picture-sheet. If the
    // file is missing, the map stays empty, and the tests check for that.
    std::ifstream in(stage.substr(0, stage.find_last_of('/')) + "/picture-sheet/items.tsv");
    std::map<std::string, Item> items;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        // An empty twin_of still makes a cell, because a tab follows it. Only a row that really is
        // short gets skipped.
        if (cells.size() < 5) continue;
        // The cells are put into the order of Item's fields, in which the name comes second and
        // the level last.
        items[cells[0]] = {cells[0], cells[4], cells[1], cells[3], std::atoi(cells[2].c_str())};
    }
    return items;
}

// The twin of the other city: the same shortname with "cap" in front or behind.
bool may_share(const Item& a, const Item& b) {
    // Looks in one direction only, whether l is s with "cap" added, so it is asked both ways
    // below: "ring" and "capring" match in either order.
    auto adds_cap = [](const std::string& l, const std::string& s) {
        return l == "cap" + s || l == s + "cap";
    };
    return adds_cap(a.shortname, b.shortname) || adds_cap(b.shortname, a.shortname);
}

TEST(Pictures, EveryDeclaredTwinIsTheSameThingOfTheOtherCity) {
    std::map<std::string, Item> base = item_base(), sheet = sheet_items();
    ASSERT_FALSE(sheet.empty()) << "no contact sheet beside " << kStage;
    int twins = 0;
    for (const auto& [name, item] : sheet) {
        if (item.twin_of.empty()) continue;
        ++twins;
        // Has to come before the lookup with [], which would add an empty item for an unknown twin
        // instead of failing.
        ASSERT_TRUE(base.count(item.twin_of)) << name << " twins an unknown item";
        // References into a std::map stay valid when another lookup inserts an element.
        const Item &a = base[name], &b = base[item.twin_of];
        EXPECT_TRUE(may_share(a, b)) << name << " and " << item.twin_of;
        EXPECT_EQ(a.level, b.level) << name;
        // The kind is taken from the sheet for both, as the item base does not state it.
        EXPECT_EQ(sheet[name].kind, sheet[item.twin_of].kind) << name;
        // The same slot: pictures of one size.
        Size sa = gif_size(read_bytes(kStage + "/ItImages/" + name + ".gif"));
        Size sb = gif_size(read_bytes(kStage + "/ItImages/" + item.twin_of + ".gif"));
        EXPECT_TRUE(sa.w == sb.w && sa.h == sb.h) << name;
    }
    // Without a single twin the loop would check nothing and the test would pass for no reason.
    EXPECT_GT(twins, 0);
}

// Pixels of two pictures of one size that differ by more than a shade.
int pixels_apart(const std::vector<int>& a, const std::vector<int>& b) {
    int apart = 0;
    // Both vectors must be equally long, which holds because the caller compares only pictures of
    // one size.
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        // Transparent on one side only counts as a difference, whatever the colour on the other
        // side is.
        if (a[i] < 0 || b[i] < 0) {
            ++apart;
            continue;
        }
        // Compares red, green and blue separately and counts a pixel once, at the first channel
        // more than 24 apart: 0x20 against 0x38 is still the same shade, against 0x39 it is not.
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(((a[i] >> shift) & 0xFF) - ((b[i] >> shift) & 0xFF)) > 24) {
                ++apart;
                break;
            }
    }
    return apart;
}

TEST(Pictures, NoTwoDifferentItemsShareAPicture) {
    std::map<std::string, Item> sheet = sheet_items();
    ASSERT_FALSE(sheet.empty()) << "no contact sheet beside " << kStage;
    struct Drawn {
        // Points into the sheet's map, which outlives the list and whose elements do not move.
        const Item* item;
        Size size;
        std::vector<int> px;
    };
    std::vector<Drawn> drawn;
    for (const std::string& name : item_shortnames()) {
        std::vector<uint8_t> b = read_bytes(kStage + "/ItImages/" + name + ".gif");
        // Guards the lookup in the next line, which would otherwise insert an empty item for an
        // unknown name.
        ASSERT_TRUE(sheet.count(name)) << name << " is not on the contact sheet";
        drawn.push_back({&sheet[name], gif_size(b), shown_pixels(b)});
        ASSERT_FALSE(drawn.back().px.empty()) << name;
    }
    // The same picture, or one that only a few pixels tell apart from another of its kind.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn &a = drawn[i], &b = drawn[j];
            if (a.size.w != b.size.w || a.size.h != b.size.h) continue;
            // Declared twins may look the same. It is enough that one of the two names the other.
            if (a.item->twin_of == b.item->shortname || b.item->twin_of == a.item->shortname)
                continue;
            // Identical pictures are wrong even for items of different kinds, so this comes before
            // the kinds are compared.
            if (a.px == b.px) {
                ADD_FAILURE() << a.item->shortname << " and " << b.item->shortname
                              << " have one picture";
                continue;
            }
            if (a.item->kind != b.item->kind) continue;
            // One pixel in a hundred must differ, but no fewer than 8: 60 by 60 asks for 36, while
            // 20 by 20 would ask for just 4 and gets 8.
            int least = std::max(8, a.size.w * a.size.h / 100);
            EXPECT_GE(pixels_apart(a.px, b.px), least)
                << a.item->shortname << " and " << b.item->shortname << " look alike";
        }
}

// picgen of this build, beside the staged game folder's build.
std::string picgen() {
    return kStage.substr(0, kStage.find_last_of('/')) + "/tools/picgen/picgen";
}

// Runs picgen on an item base of the given text; its exit status, with its messages in `log`.
int draw_folder(const std::string& base_text, std::string& log) {
    const std::string dir = testing::TempDir() + "picgen_rule";
    // Clears what a run that broke off may have left, so that an old log or picture cannot affect
    // the result.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the text is complete on disk
    // before picgen starts.
    std::ofstream(dir + "/itemsBase.txt", std::ios::binary) << base_text;
    const std::string cmd =
        picgen() + " " + dir + "/itemsBase.txt " + dir + "/game > " + dir + "/log.txt 2>&1";
    // This is the raw status from std::system, fit for a comparison with 0 but not to be read as
    // picgen's own exit code.
    int status = std::system(cmd.c_str());
    // The log must be read before the folder is removed below.
    std::vector<uint8_t> b = read_bytes(dir + "/log.txt");
    log.assign(b.begin(), b.end());
    std::filesystem::remove_all(dir);
    return status;
}

TEST(Pictures, TwoItemsGivenOnePictureFailTheDrawing) {
    // Rings named after two empty ring slots get the slots' pictures, which are one picture.
    std::string log;
    // The drawing must fail as a whole, so a clash of pictures shows up in the build and not only
    // in these tests.
    EXPECT_NE(draw_folder("name=A\r\nshortname=e8\r\nitype=17\r\n"
                          "name=B\r\nshortname=e9\r\nitype=17\r\n",
                          log),
              0);
    EXPECT_NE(log.find("two items share a picture: e8 and e9 have one picture"), std::string::npos)
        << log;
    // Two rings of their own are drawn apart and pass.
    EXPECT_EQ(draw_folder("name=A\r\nshortname=ring_a\r\nitype=17\r\n"
                          "name=B\r\nshortname=ring_b\r\nitype=17\r\n",
                          log),
              0)
        << log;
}

// Names of the item base and the silhouette each must get.
struct Silhouette {
    // Must equal the sheet's name letter for letter, since it is used as the lookup key.
    const char* name;
    const char* kind;
};
// The whole name decides, not one word of it: "Моргенштерн Караульного" is a morning_star, but
// "Моргенштерн на Цепи" is a chain_flail. A plain "Топор" is an axe, and "Бородовидный Топор" a
// bearded_axe.
const Silhouette kSilhouettes[] = {
    {"Нож Подмастерья", "knife"},
    {"Заточка Бродяги", "knife"},
    {"Кинжал Новобранца", "dagger"},
    {"Стилет Карманника", "stiletto"},
    {"Кукри Горного Стрелка", "kukri"},
    {"Коготь Бури", "claw"},
    {"Гладиус Арены", "short_sword"},
    {"Меч Наёмника", "sword"},
    {"Эспадон Рыцаря-Командора", "great_sword"},
    {"Фламберг Странника", "flamberge"},
    {"Сабля Степного Всадника", "saber"},
    {"Ятаган Южных Песков", "scimitar"},
    {"Катана Островного Мастера", "katana"},
    {"Топор Ополченца", "axe"},
    {"Колун Лесоруба", "cleaver"},
    {"Бородовидный Топор", "bearded_axe"},
    {"Секира Северянина", "battle_axe"},
    {"Томагавк Заокеанского Вождя", "tomahawk"},
    {"Булава Сторожа", "mace"},
    {"Шестопёр Ополченца", "flanged_mace"},
    {"Моргенштерн Караульного", "morning_star"},
    {"Скипетр Железного Вождя", "scepter"},
    {"Молот Кузнеца", "war_hammer"},
    {"Кувалда Горного Лорда", "great_hammer"},
    {"Сучковатая Дубина", "club"},
    {"Дубинка Городского Дозора", "cudgel"},
    {"Цеп Мельника", "flail"},
    {"Кистень Ямщика", "chain_flail"},
    {"Моргенштерн на Цепи", "chain_flail"},
    {"Посох Странника", "staff"},
    {"Боевой Посох Магистра", "battle_staff"},
    {"Боевая Трость Студента Академии", "cane"},
    {"Рогатина Охотника", "spear"},
    {"Алебарда Привратника", "halberd"},
    {"Глефа Лунного Дозора", "glaive"},
    {"Бердыш Стрелецкого Головы", "bardiche"},
    {"Войлочная Шапка", "hat"},
    {"Треуголка", "tricorne"},
    {"Тюрбан Пустынного Странника", "turban"},
    {"Кожаный Шлем", "leather_cap"},
    {"Каска Городской Стражи", "kettle_hat"},
    {"Морион", "morion"},
    {"Клёпаный Шишак", "spangenhelm"},
    {"Шлем с Наносником", "nasal_helm"},
    {"Барбют Наёмника", "barbute"},
    {"Армет Королевской Гвардии", "great_helm"},
    {"Шлем Рогатого Вождя", "horned_helm"},
    {"Корона Павших Королей", "crown"},
    {"Венец Каменного Оракула", "circlet"},
    {"Лавровый Венок", "wreath"},
    {"Шлем Ополченца", "spangenhelm"},      // a plain helmet of level 2 is open
    {"Шлем Вечного Дозора", "great_helm"},  // and of level 21 closed
    {"Рубаха Новобранца", "shirt"},
    {"Кольчужная Рубаха", "chainmail"},
    {"Камзол Подмастерья", "doublet"},
    {"Кафтан Столичного Ополчения", "caftan"},
    {"Стёганка", "gambeson"},
    {"Холщовая Роба", "robe"},
    {"Мантия Ученика", "mantle"},
    {"Кимоно Странствующего Монаха", "kimono"},
    {"Кожаная Куртка", "leather_jacket"},
    {"Клёпаная Кожанка", "studded_leather"},
    {"Кольчуга Ополченца", "chainmail"},
    {"Чешуйчатый Доспех", "scale_armour"},
    {"Ламеллярный Доспех", "lamellar"},
    {"Бригантина Наёмника", "brigandine"},
    {"Кираса Королевской Гвардии", "cuirass"},
    {"Латы Речного Рыцаря", "plate_armour"},
    {"Верёвочный Пояс", "rope_belt"},
    {"Кушак Звездочёта", "sash"},
    {"Кожаный Ремень", "leather_belt"},
    {"Перевязь Городской Стражи", "baldric"},
    {"Кольчужный Пояс", "chain_belt"},
    {"Пояс с Бляхами", "plated_belt"},
    {"Медные Серьги", "earrings"},
    {"Амулет Ополченца", "amulet"},
    {"Медальон Путника", "medallion"},
    {"Ожерелье из Речных Камней", "necklace"},
    {"Оберег из Волчьего Клыка", "charm"},
    {"Орден Маршала", "order"},
    {"Медное Кольцо", "ring"},
    {"Перстень Наёмника", "signet_ring"},
    {"Печатка Паука", "seal_ring"},
    {"Кожаные Наручи", "bracers"},
    {"Кожаные Перчатки", "gloves"},
    {"Рабочие Рукавицы", "mittens"},
    {"Латные Рукавицы", "gauntlets"},
    {"Краги Кирасира", "cuffed_gloves"},
    {"Плетёный Браслет", "bracelet"},
    {"Деревянный Щит", "wooden_shield"},
    {"Круглый Щит Северянина", "round_shield"},
    {"Баклер Дуэлянта", "buckler"},
    {"Каплевидный Щит", "kite_shield"},
    {"Щит Ополченца", "heater_shield"},
    {"Павеза Арбалетчика", "pavise"},
    {"Скутум Имперского Легиона", "scutum"},
    {"Эгида Первого Рассвета", "aegis"},
    {"Лапти", "lapti"},
    {"Сандалии Южного Купца", "sandals"},
    {"Башмаки Горожанина", "shoes"},
    {"Кожаные Сапоги", "boots"},
    {"Ботфорты Мушкетёра", "jackboots"},
    {"Латные Сапоги", "armoured_boots"},
    {"Зелье Могущества", "elixir"},
    {"Шоколадный Паладин", "sweet"},
    {"Свиток Огненного Шара", "scroll"},
    {"Записки Комментатора", "book"},
    {"Зеркало Двойника", "mirror"},
    {"Ромашка", "chamomile"},
    {"Букет Полевых Цветов", "wildflowers"},
    {"Красная Роза", "rose"},
    {"Букет Васильков", "cornflower"},
    {"Охапка Сирени", "lilac"},
    {"Букет Пионов", "peony"},
    {"Белая Лилия", "lily"},
    {"Букет Тюльпанов", "tulip"},
    {"Букет Ландышей", "lily_of_the_valley"},
    {"Букет Хризантем", "chrysanthemum"},
    {"Корзина Орхидей", "orchid"},
    {"Еловая Ветка", "fir_branch"},
    {"Ёлочная Игрушка", "bauble"},
    {"Хлопушка", "cracker"},
    {"Бенгальский Огонь", "sparkler"},
    {"Маленькая Ёлочка", "fir_tree"},
    {"Мешок Деда Мороза", "sack"},
    {"Сердце из Шоколада", "heart"},
    {"Плюшевый Дракончик", "plush_dragon"},
    {"Фарфоровая Кукла", "doll"},
    {"Музыкальная Шкатулка", "music_box"},
    {"Шкатулка с Секретом", "puzzle_box"},
    {"Клык Волколака", "fang"},
    {"Старая Карта Подземелий", "map"},
    {"Ключ от Сундука Кладовщика", "key"},
    {"Подкова на Счастье", "horseshoe"},
    {"Письмо из Столицы", "letter"},
    {"Необработанный Самоцвет", "gemstone"},
};

TEST(Pictures, EachItemHasTheSilhouetteItsNameCallsFor) {
    std::map<std::string, std::string> kind_by_name;
    // Items of the same name share one entry, and the last in shortname order gives its kind.
    for (const auto& [shortname, item] : sheet_items()) kind_by_name[item.name] = item.kind;
    ASSERT_FALSE(kind_by_name.empty()) << "no contact sheet beside " << kStage;
    std::set<std::string> kinds;
    for (const Silhouette& s : kSilhouettes) {
        // Stops at a name the sheet does not have, before the lookup below could add it with an
        // empty kind.
        ASSERT_TRUE(kind_by_name.count(s.name)) << s.name << " is not in the item base";
        EXPECT_EQ(kind_by_name[s.name], s.kind) << s.name;
        // A set counts a repeated kind such as chain_flail once, so the check below measures
        // different silhouettes and not rows.
        kinds.insert(s.kind);
    }
    EXPECT_GE(kinds.size(), 120u);  // the table covers (almost) every silhouette
}

}  // namespace
