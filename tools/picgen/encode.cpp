/*
 * Turns premultiplied ARGB pixels into GIF or JPEG bytes in memory, and stores such bytes on disk.
 * The GIF path flattens the pixels over a matte, counts the distinct colours, derives a palette
 * from them, maps the opaque pixels to palette indices and hands the indices to giflib. The mask
 * of transparent pixels made by the flattening steers the later steps, and palette slot 0 is set
 * aside whenever the mask has a set pixel. The JPEG path needs none of this and feeds rows
 * straight to libjpeg.
 */
#include "encode.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace picgen {

namespace {

struct Rgb8 {
    int r, g, b;
};

Rgb8 split(uint32_t c) {
    return {int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
}
// Nothing is masked here, so each channel must already lie in 0 to 255; a larger value would spill
// into the channel above it.
uint32_t join(int r, int g, int b) {
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// A premultiplied pixel blended over an opaque matte colour.
uint32_t over_matte(uint32_t px, Rgb8 m) {
    int a = int(px >> 24);
    Rgb8 p = split(px);
    // The pixel's colour already carries its alpha, so only the matte is scaled, and the 127
    // rounds the division to nearest. Alpha 128, red 100 and matte red 207 give 100 + (207 * 127 +
    // 127) / 255 = 203.
    int ia = 255 - a;
    return join(std::min(255, p.r + (m.r * ia + 127) / 255),
                std::min(255, p.g + (m.g * ia + 127) / 255),
                std::min(255, p.b + (m.b * ia + 127) / 255));
}

struct Entry {
    uint32_t rgb;
    uint32_t count;
};

int channel(uint32_t rgb, int ch) {
    return int((rgb >> (16 - 8 * ch)) & 0xFF);
}

// A box of median cut: a run of the histogram and how worth splitting it is.
struct Box {
    size_t lo, hi;  // [lo, hi)
    int channel;    // the channel with the widest weighted range
    double score;   // how much splitting this box is worth
};

Box make_box(const std::vector<Entry>& colors, size_t lo, size_t hi) {
    // A box with a single colour keeps the score -1, which median_cut reads as nothing left to
    // split.
    Box b{lo, hi, 0, -1};
    if (hi - lo < 2) return b;
    // Green is weighted up, blue down: the eye separates greens best.
    static const int weight[3] = {3, 4, 2};
    int best = -1;
    for (int ch = 0; ch < 3; ++ch) {
        int mn = 255, mx = 0;
        for (size_t i = lo; i < hi; ++i) {
            int v = channel(colors[i].rgb, ch);
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
        // Ranges of 20 in red, 16 in green and 25 in blue weigh 60, 64 and 50, so such a box is
        // split along green.
        int w = (mx - mn) * weight[ch];
        if (w > best) best = w, b.channel = ch;
    }
    double count = 0;
    for (size_t i = lo; i < hi; ++i) count += colors[i].count;
    // The range counts squared but the pixels only by their root, so a wide box with few pixels
    // can beat a narrow crowded one: range 64 over 100 pixels scores 40960, range 20 over 10000
    // pixels 40000.
    b.score = double(best) * best * std::sqrt(count);
    return b;
}

// Sorts the box along its channel and returns where half of its pixels lie on each side.
size_t median_of(std::vector<Entry>& colors, const Box& b) {
    const int ch = b.channel;
    // Only the box's own run is reordered, so the ranges held by the other boxes still name the
    // same colours.
    std::sort(colors.begin() + long(b.lo), colors.begin() + long(b.hi),
              [ch](const Entry& x, const Entry& y) {
                  int a = channel(x.rgb, ch), c = channel(y.rgb, ch);
                  return a != c ? a < c : x.rgb < y.rgb;
              });
    double total = 0;
    for (size_t k = b.lo; k < b.hi; ++k) total += colors[k].count;
    double acc = 0;
    size_t cut = b.lo + 1;
    // Stopping one entry short keeps the cut between lo + 1 and hi - 1, so neither half is empty.
    // Counts 6, 2, 2 cut after the first entry; counts 1, 1, 8 never reach half before the loop
    // ends and cut before the last.
    for (size_t k = b.lo; k < b.hi - 1; ++k) {
        acc += colors[k].count;
        cut = k + 1;
        if (acc >= total / 2) break;
    }
    return cut;
}

// Weights each colour by its pixels: three black pixels and one with red 200 average to red 50.
// The box must not be empty, since n is the divisor.
uint32_t box_mean(const std::vector<Entry>& colors, const Box& b) {
    double r = 0, g = 0, bl = 0, n = 0;
    for (size_t k = b.lo; k < b.hi; ++k) {
        Rgb8 c = split(colors[k].rgb);
        r += c.r * double(colors[k].count);
        g += c.g * double(colors[k].count);
        bl += c.b * double(colors[k].count);
        n += colors[k].count;
    }
    return join(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(bl / n)));
}

// Median cut over the colour histogram; sorting always breaks ties on the colour itself so the
// palette never depends on anything but the picture.
std::vector<uint32_t> median_cut(std::vector<Entry> colors, size_t want) {
    std::vector<Box> boxes{make_box(colors, 0, colors.size())};
    while (boxes.size() < want) {
        size_t pick = 0;
        // The strict comparison lets the earliest box win a tie, which keeps the choice
        // repeatable.
        for (size_t i = 1; i < boxes.size(); ++i)
            if (boxes[i].score > boxes[pick].score) pick = i;
        if (boxes[pick].score <= 0) break;
        // A copy, because boxes[pick] is overwritten by the first half before b.hi is read for the
        // second.
        Box b = boxes[pick];
        size_t cut = median_of(colors, b);
        boxes[pick] = make_box(colors, b.lo, cut);
        boxes.push_back(make_box(colors, cut, b.hi));
    }
    std::vector<uint32_t> palette;
    for (const Box& b : boxes) palette.push_back(box_mean(colors, b));
    return palette;
}

// Nearest palette entry of a colour. Pictures with few colours are looked up exactly; for the
// rest colours are looked up by their top six bits per channel, which keeps the table small.
struct Opaque {
    int r, g, b;
    size_t index;  // in the palette
};

// The opaque palette entries, split into channels and ordered by green.
std::vector<Opaque> opaque_by_green(const std::vector<uint32_t>& palette, size_t first) {
    std::vector<Opaque> out;
    for (size_t i = first; i < palette.size(); ++i) {
        Rgb8 c = split(palette[i]);
        out.push_back({c.r, c.g, c.b, i});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Opaque& a, const Opaque& b) { return a.g < b.g; });
    return out;
}

// Answers colour lookups from a cache in front of search: a map keyed by the full colour or, when
// coarse, a table with one slot per cell of similar colours. The palette is held by reference, so
// it must outlive the mapper and stay unchanged, as by_green and the cached answers derive from
// it. Members are initialised in the order declared: palette, first and coarse must stay above
// table and by_green.
struct Mapper {
    const std::vector<uint32_t>& palette;
    size_t first;  // index of the first opaque palette entry
    bool coarse;
    std::unordered_map<uint32_t, uint8_t> exact;
    // -1 marks a cell not searched yet; the slots are 16 bits wide so that this mark stays apart
    // from the indices 0 to 255.
    std::vector<int16_t> table = std::vector<int16_t>(coarse ? (1u << 18) : 0, -1);
    std::vector<Opaque> by_green = opaque_by_green(palette, first);

    // The entry with the least weighted distance, the first one among equals. The entries are
    // visited by their distance in green, the heaviest channel, outward from the colour's own
    // green; once green alone is farther than the best found, no entry further out can win.
    uint8_t search(Rgb8 c) const {
        long best = -1;
        size_t best_i = first;
        auto consider = [&](size_t k) {
            const Opaque& p = by_green[k];
            long d = 3L * (c.r - p.r) * (c.r - p.r) + 4L * (c.g - p.g) * (c.g - p.g) +
                     2L * (c.b - p.b) * (c.b - p.b);
            // The visiting order follows green, not the palette, so a tie has to be settled by
            // comparing the palette indices.
            if (best < 0 || d < best || (d == best && p.index < best_i)) best = d, best_i = p.index;
        };
        const size_t n = by_green.size();
        // up starts at the first entry whose green is not below the colour's, and down just under
        // it; the two then walk apart.
        size_t up = size_t(std::lower_bound(by_green.begin(), by_green.end(), c.g,
                                            [](const Opaque& p, int g) { return p.g < g; }) -
                           by_green.begin());
        size_t down = up;
        for (;;) {
            const long dg_up = up < n ? long(by_green[up].g - c.g) : -1;
            const long dg_down = down > 0 ? long(c.g - by_green[down - 1].g) : -1;
            // 4 * dg * dg is the least distance an entry with that green can have. With best at
            // 100, a green difference of 5 gives 100 and is still visited, as it may tie with a
            // lower index; 6 gives 144 and closes the side.
            const bool up_open = dg_up >= 0 && (best < 0 || 4 * dg_up * dg_up <= best);
            const bool down_open = dg_down >= 0 && (best < 0 || 4 * dg_down * dg_down <= best);
            if (!up_open && !down_open) break;
            if (up_open && (!down_open || dg_up <= dg_down))
                consider(up++);
            else
                consider(--down);
        }
        return uint8_t(best_i);
    }

    uint8_t nearest(uint32_t rgb) {
        if (coarse) {
            Rgb8 c = split(rgb);
            uint32_t key = uint32_t((c.r >> 2) << 12 | (c.g >> 2) << 6 | (c.b >> 2));
            int16_t& slot = table[key];
            // The cell is searched by a colour from its middle, not by the one that asked first,
            // so the answer does not depend on pixel order. Channel values 100 to 103 share a cell
            // and are all searched as 102.
            if (slot < 0) slot = search({(c.r & ~3) | 2, (c.g & ~3) | 2, (c.b & ~3) | 2});
            return uint8_t(slot);
        }
        auto it = exact.find(rgb);
        if (it != exact.end()) return it->second;
        uint8_t i = search(split(rgb));
        exact.emplace(rgb, i);
        return i;
    }
};

// Write callback for giflib: UserData is the pointer given to EGifOpen, and returning len reports
// that the whole chunk was taken.
int gif_append(GifFileType* gif, const GifByteType* data, int len) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + len);
    return len;
}

// The picture flattened for a GIF: opaque colours over the matte and the mask of the pixels
// that turn transparent.
struct Flat {
    std::vector<uint32_t> rgb;
    std::vector<uint8_t> clear;
    bool any_clear = false;
};

Flat flatten(const PixelView& px, Rgb8 matte) {
    const int w = px.width, h = px.height;
    Flat f{std::vector<uint32_t>(size_t(w) * h), std::vector<uint8_t>(size_t(w) * h), false};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = px.data[size_t(y) * px.stride + x];
            size_t i = size_t(y) * w + x;
            f.clear[i] = (p >> 24) < 128;
            f.any_clear |= f.clear[i] != 0;
            // Black is 0 as well, so later steps must tell transparent pixels by the mask and not
            // by this value.
            f.rgb[i] = f.clear[i] ? 0 : over_matte(p, matte);
        }
    return f;
}

// Sorts 24-bit colours in two passes of twelve bits each.
void radix_sort(std::vector<uint32_t>& v) {
    std::vector<uint32_t> tmp(v.size());
    for (int shift : {0, 12}) {
        std::vector<size_t> start(4097, 0);
        // Counting digit d at d + 1 makes start[d], after the running sum, the first place for
        // that digit. Digits 2, 0, 2 send the 0 to place 0 and the twos to places 1 and 2.
        for (uint32_t c : v) ++start[((c >> shift) & 0xFFF) + 1];
        for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
        // Equal digits keep their order, so the pass over the high bits preserves the order made
        // by the low bits.
        for (uint32_t c : v) tmp[start[(c >> shift) & 0xFFF]++] = c;
        v.swap(tmp);
    }
}

std::vector<Entry> histogram(const Flat& f) {
    std::vector<uint32_t> sorted;
    for (size_t i = 0; i < f.rgb.size(); ++i)
        if (!f.clear[i]) sorted.push_back(f.rgb[i]);
    radix_sort(sorted);
    std::vector<Entry> hist;
    for (uint32_t c : sorted) {
        if (!hist.empty() && hist.back().rgb == c)
            ++hist.back().count;
        else
            hist.push_back({c, 1});
    }
    return hist;
}

// The palette: the transparent entry first when there is one, then every colour when they fit,
// else the median cut of them.
std::vector<uint32_t> make_palette(const Flat& f, uint32_t matte, bool& exact) {
    std::vector<Entry> hist = histogram(f);
    // A picture with 256 opaque colours fits exactly, but a single transparent pixel lowers the
    // room to 255 and sends it through the median cut.
    const size_t room = 256 - (f.any_clear ? 1 : 0);
    std::vector<uint32_t> palette;
    if (f.any_clear) palette.push_back(matte);
    exact = hist.size() <= room;
    if (exact) {
        for (const Entry& e : hist) palette.push_back(e.rgb);
    } else {
        std::vector<uint32_t> cut = median_cut(hist, room);
        palette.insert(palette.end(), cut.begin(), cut.end());
    }
    if (palette.empty()) palette.push_back(0);
    return palette;
}

// Floyd-Steinberg, with the error damped a little so flat areas stay calm.
void dither(const Flat& f, int w, int h, Mapper& mapper, std::vector<uint8_t>& index) {
    // Two rows of error, three floats per pixel, with a spare cell at either end. Pixel x owns
    // cell x + 1, so spreading to its left and right neighbours needs no bounds check.
    std::vector<float> err(size_t(w + 2) * 2 * 3, 0.f);
    auto row = [&](int r) { return err.data() + size_t(r & 1) * (w + 2) * 3; };
    for (int y = 0; y < h; ++y) {
        float* cur = row(y);
        float* nxt = row(y + 1);
        std::fill(nxt, nxt + (w + 2) * 3, 0.f);
        for (int x = 0; x < w; ++x) {
            size_t i = size_t(y) * w + x;
            // Transparent pixels neither take nor pass on error; their index stays at the 0 set by
            // the caller.
            if (f.clear[i]) continue;
            Rgb8 c = split(f.rgb[i]);
            float v[3] = {c.r + cur[(x + 1) * 3], c.g + cur[(x + 1) * 3 + 1],
                          c.b + cur[(x + 1) * 3 + 2]};
            int q[3];
            for (int k = 0; k < 3; ++k) q[k] = std::clamp(int(std::lround(v[k])), 0, 255);
            uint8_t idx = mapper.nearest(join(q[0], q[1], q[2]));
            index[i] = idx;
            Rgb8 p = split(mapper.palette[idx]);
            // The error is taken from the unclamped value. Wanting 110 and getting 100 spreads 8:
            // 3.5 to the right, 1.5 below left, 2.5 below and 0.5 below right.
            float e[3] = {(v[0] - p.r) * 0.8f, (v[1] - p.g) * 0.8f, (v[2] - p.b) * 0.8f};
            for (int k = 0; k < 3; ++k) {
                cur[(x + 2) * 3 + k] += e[k] * 7 / 16;
                nxt[x * 3 + k] += e[k] * 3 / 16;
                nxt[(x + 1) * 3 + k] += e[k] * 5 / 16;
                nxt[(x + 2) * 3 + k] += e[k] * 1 / 16;
            }
        }
    }
}

// GIF89a bytes of palette indices, with index 0 transparent when `transparent` is set.
std::vector<uint8_t> write_gif(const std::vector<uint8_t>& index, int w, int h,
                               const std::vector<uint32_t>& palette, bool transparent) {
    // A GIF colour map holds a power of two entries: 5 colours need 3 bits, and the 3 unused slots
    // stay black.
    int bits = 1;
    while ((1u << bits) < palette.size()) ++bits;
    std::vector<GifColorType> colors(size_t(1) << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i) {
        Rgb8 c = split(palette[i]);
        colors[i] = {GifByteType(c.r), GifByteType(c.g), GifByteType(c.b)};
    }
    std::vector<uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, gif_append, &error);
    if (!gif) return {};
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(1 << bits, colors.data());
    bool ok = map && EGifPutScreenDesc(gif, w, h, bits, 0, map) == GIF_OK;
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = 0;
    gcb.TransparentColor = transparent ? 0 : NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    // The control block applies to the image that follows it, so it has to go out before the image
    // descriptor.
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, const_cast<GifByteType*>(index.data()) + size_t(y) * w, w) == GIF_OK;
    // Closing writes the trailer through gif_append and frees the handle, so it runs after a
    // failure too and before out is returned. An empty result tells the caller of the failure.
    EGifCloseFile(gif, &error);
    if (map) GifFreeMapObject(map);
    if (!ok) return {};
    return out;
}

}  // namespace

std::vector<uint8_t> encode_gif(const PixelView& px, const GifOptions& opt,
                                std::vector<uint32_t>* preview) {
    const int w = px.width, h = px.height;
    Flat f = flatten(px, split(opt.matte));
    bool exact = false;
    std::vector<uint32_t> palette = make_palette(f, opt.matte, exact);
    Mapper mapper{palette, f.any_clear ? 1u : 0u, !exact && opt.dither, {}};
    std::vector<uint8_t> index(size_t(w) * h, 0);
    // When every colour is in the palette each opaque pixel matches at distance 0, leaving no
    // error to spread.
    if (exact || !opt.dither) {
        for (size_t i = 0; i < f.rgb.size(); ++i)
            index[i] = f.clear[i] ? 0 : mapper.nearest(f.rgb[i]);
    } else {
        dither(f, w, h, mapper, index);
    }
    if (preview) {
        preview->assign(size_t(w) * h, 0);
        for (size_t i = 0; i < index.size(); ++i)
            (*preview)[i] = f.clear[i] ? 0 : (0xFF000000u | palette[index[i]]);
    }
    return write_gif(index, w, h, palette, f.any_clear);
}

std::vector<uint8_t> encode_jpeg(const PixelView& px, int quality) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and sets mem and size when compression finishes; the bytes are
    // copied out below before the buffer is freed.
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = JDIMENSION(px.width);
    cinfo.image_height = JDIMENSION(px.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it must be set first; quality and optimize_coding
    // come after, or the defaults would replace them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> line(size_t(px.width) * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint32_t* src = px.data + size_t(cinfo.next_scanline) * px.stride;
        for (int x = 0; x < px.width; ++x) {
            // Premultiplied channels copied without their alpha equal a blend over black.
            line[size_t(x) * 3] = (src[x] >> 16) & 0xFF;
            line[size_t(x) * 3 + 1] = (src[x] >> 8) & 0xFF;
            line[size_t(x) * 3 + 2] = src[x] & 0xFF;
        }
        JSAMPROW rows[1] = {line.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> out(mem, mem + size);
    free(mem);
    return out;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    // The error code is not looked at here: a folder that could not be made shows up when the
    // temporary file fails to open.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::string tmp = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename. The temporary file sits beside
        // its target, so the rename stays within one folder and a failed write leaves the old
        // picture in place.
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!f) return false;
    }
    fs::rename(tmp, p, ec);
    return !ec;
}

}  // namespace picgen
