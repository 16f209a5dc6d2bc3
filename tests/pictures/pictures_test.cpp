// The staged game folder holds every picture the pages and the shell ask for: one per item of the
// item base, and the fixed pictures at the sizes the templates write into their img tags.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The macro must expand to the path of the staged folder; callers add the slash before each
// relative path.
const std::string kStage = RISTGRAD_GAME_STAGE;

// A file that cannot be opened yields an empty vector instead of an error, so a missing picture
// later shows up as size 0 by 0. Binary mode keeps bytes that look like line ends unchanged.
std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Zero by zero stands for "not a readable picture"; both size readers return it on failure.
struct Size {
    int w = 0, h = 0;
};

// The signature takes 6 bytes and the screen descriptor 7, hence the minimum of 13. Width and
// height are little-endian: the bytes 3C 00 50 00 mean 60 by 80. A GIF87a file is refused.
Size gif_size(const std::vector<uint8_t>& b) {
    if (b.size() < 13 || std::string(b.begin(), b.begin() + 6) != "GIF89a") return {};
    return {b[6] | (b[7] << 8), b[8] | (b[9] << 8)};
}

// Walks the segments after the two-byte start marker until it meets a frame header, C0 to C3,
// whose height comes before its width, both big-endian. A width of 1024 is stored as 04 00.
Size jpeg_size(const std::vector<uint8_t>& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return {};
    // The bound keeps the furthest read, at i + 8, inside the data.
    for (size_t i = 2; i + 9 < b.size();) {
        if (b[i] != 0xFF) return {};
        uint8_t marker = b[i + 1];
        size_t len = size_t(b[i + 2] << 8 | b[i + 3]);
        if (marker >= 0xC0 && marker <= 0xC3)
            return {b[i + 7] << 8 | b[i + 8], b[i + 5] << 8 | b[i + 6]};
        // The stored length counts its own two bytes but not the two of the marker, so both are
        // added. Even a length of 0 moves the position on, so the loop ends.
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
    // The low three bits N of the flags mean 2 to the power N + 1 colours of three bytes each; N =
    // 7 gives 768 bytes to skip.
    if (b[10] & 0x80) p += 3u << ((b[10] & 7) + 1);
    transparent = -1;
    while (p < b.size() && b[p] == 0x21) {  // extensions
        // In a graphic control extension bit 0 of the flags says whether a transparent colour is
        // set, and its index lies three bytes further on.
        if (p + 7 < b.size() && b[p + 1] == 0xF9 && (b[p + 3] & 1)) transparent = b[p + 6];
        // Past the introducer and label come sub-blocks, each led by its length; a zero length
        // closes the chain and is stepped over after the loop.
        p += 2;
        while (p < b.size() && b[p] != 0) p += b[p] + 1;
        ++p;
    }
    // The image descriptor is 10 bytes long, and its last byte holds the flags of an optional
    // local colour table, which is skipped like the global one.
    if (p + 10 >= b.size() || b[p] != 0x2C) return false;
    if (b[p + 9] & 0x80) p += 3u << ((b[p + 9] & 7) + 1);
    p += 10;
    const int min_bits = b[p++];
    // The sub-blocks are joined first because a code may begin in one and end in the next.
    std::vector<uint8_t> data;
    while (p < b.size() && b[p] != 0) {
        data.insert(data.end(), b.begin() + long(p) + 1, b.begin() + long(p) + 1 + b[p]);
        p += b[p] + 1;
    }
    // With 8 minimum bits, 256 is the clear code, 257 the end code and 258 the first code a new
    // entry can get; reading starts at 9 bits.
    const int clear = 1 << min_bits, end = clear + 1;
    std::vector<std::vector<int>> table;
    // The clear and end codes get empty entries so that a sequence's index in the table equals its
    // code.
    auto reset = [&] {
        table.assign(size_t(end) + 1, {});
        for (int i = 0; i < clear; ++i) table[size_t(i)] = {i};
    };
    reset();
    int bits = min_bits + 1, prev = -1;
    size_t bitpos = 0;
    pixels.clear();
    // A stream that stops without an end code leaves the loop here, and the pixel count at the end
    // decides whether it was complete.
    while (bitpos + size_t(bits) <= data.size() * 8) {
        int code = 0;
        // Codes are packed from the lowest bit up: with 3-bit codes, the byte 8C gives 4 first,
        // then 1.
        for (int i = 0; i < bits; ++i, ++bitpos)
            code |= ((data[bitpos / 8] >> (bitpos % 8)) & 1) << i;
        if (code == clear) {
            reset();
            bits = min_bits + 1;
            prev = -1;
            continue;
        }
        if (code == end) break;
        std::vector<int> entry;
        // A code equal to the table's size names the entry about to be added, which must be the
        // previous sequence plus its own first pixel: after {5} it means {5, 5}. Right after a
        // clear there is no previous code, so such a code is malformed.
        if (code < int(table.size()))
            entry = table[size_t(code)];
        else if (prev >= 0 && code == int(table.size()))
            entry = table[size_t(prev)], entry.push_back(table[size_t(prev)][0]);
        else
            return false;
        pixels.insert(pixels.end(), entry.begin(), entry.end());
        // Each code after the first following a clear adds the previous sequence plus the first
        // pixel of this one. Codes have at most 12 bits, so the table stops at 4096 entries.
        if (prev >= 0 && table.size() < 4096) {
            std::vector<int> grown = table[size_t(prev)];
            grown.push_back(entry[0]);
            table.push_back(grown);
            // When 8 entries fill the 3-bit range, the next new code will be 8 and needs 4 bits.
            // Widening one code early or late would misread the rest of the stream.
            if (int(table.size()) == (1 << bits) && bits < 12) ++bits;
        }
        prev = code;
    }
    // The caller indexes width times height pixels, so fewer must count as failure.
    return pixels.size() >= size_t(s.w) * size_t(s.h);
}

// Collects the values in file order and keeps duplicates. Windows line ends and a last line
// without a newline are both accepted; a missing file gives an empty list, which the item test
// rejects.
std::vector<std::string> item_shortnames() {
    std::vector<uint8_t> b = read_bytes(kStage + "/itemsBase.txt");
    std::string text(b.begin(), b.end());
    std::vector<std::string> names;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("shortname=", 0) == 0) names.push_back(line.substr(10));
        pos = end + 1;
    }
    return names;
}

// One row stands for a run of pictures of one size: e with 4 to 5 gives e4.gif and e5.gif, both 60
// by 20.
struct Family {
    std::string prefix;  // path before the number (or the whole path when first > last)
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

std::vector<std::pair<std::string, Size>> fixed_pictures() {
    std::vector<std::pair<std::string, Size>> all;
    for (const Family& f : kFixed) {
        // A whole-path row has first 1 and last 0, so the loop below does not run for it.
        if (f.first > f.last) all.push_back({f.prefix, {f.w, f.h}});
        for (int n = f.first; n <= f.last; ++n) {
            std::string num = std::to_string(n);
            // Names with _top_ use two digits: 9 becomes capital_top_09.gif, while 10 and 11 stay
            // as they are.
            if (f.prefix.find("_top_") != std::string::npos && n < 10) num = "0" + num;
            all.push_back({f.prefix + num + f.suffix, {f.w, f.h}});
        }
    }
    for (const char* p : kPlaces)
        all.push_back({std::string("ItImages/loc_") + p + ".gif", {500, 260}});
    for (const char* p : kPlaces)
        all.push_back({std::string("capital/loc_") + p + ".gif", {500, 260}});
    all.push_back({"capital/loc_park.gif", {500, 260}});
    return all;
}

TEST(Pictures, EveryFixedPictureExistsWithItsSize) {
    for (const auto& [path, size] : fixed_pictures()) {
        std::vector<uint8_t> b = read_bytes(kStage + "/" + path);
        // A missing file and a file of the wrong format both come back as 0 by 0 and fail against
        // the listed size.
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
        // Stops the test here, since decoding makes sense only for a picture with a known size.
        ASSERT_TRUE(slot_sizes.count({s.w, s.h})) << name << ": missing or not a slot size";
        std::vector<int> px;
        int transparent = -1;
        ASSERT_TRUE(decode_gif(b, px, transparent)) << name;
        std::set<int> colours;
        size_t opaque = 0;
        // Without a transparent colour the index is -1, which no pixel equals, so the whole
        // picture counts as opaque. At least one pixel in twenty must be: 240 of the 4800 in a 60
        // by 80 picture.
        for (size_t i = 0; i < size_t(s.w) * s.h; ++i)
            if (px[i] != transparent) ++opaque, colours.insert(px[i]);
        // A drawing, not an empty or flat picture (a slim dagger covers about a tenth).
        EXPECT_GE(opaque * 20, size_t(s.w) * s.h) << name;
        // Counts palette indices in use, not distinct RGB values.
        EXPECT_GE(colours.size(), 8u) << name;
    }
}

// Mixes each byte by xor and then multiplication, as FNV-1a does, wrapping at 64 bits. The values
// are compared only with each other within one run.
uint64_t content_hash(const std::string& path) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t c : read_bytes(path)) h = (h ^ c) * 1099511628211ull;
    return h;
}

TEST(Pictures, BadgesAndPortraitsAreAllDifferent) {
    // Equal contents fall together in a set, so a copied badge or portrait makes it smaller than
    // the number of files read. Absent files are caught by the size test, which lists the same
    // names.
    std::set<uint64_t> clans, portraits;
    for (int n = 1; n <= 22; ++n)
        clans.insert(content_hash(kStage + "/ItImages/clan" + std::to_string(n) + ".gif"));
    for (int n = 0; n <= 12; ++n)
        portraits.insert(content_hash(kStage + "/ItImages/o" + std::to_string(n) + ".gif"));
    EXPECT_EQ(clans.size(), 22u);
    EXPECT_EQ(portraits.size(), 13u);
}

}  // namespace
