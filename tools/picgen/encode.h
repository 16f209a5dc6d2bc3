// Turning a drawn cairo surface into the bytes of a GIF or JPEG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace picgen {

// Pixels as cairo leaves them: premultiplied ARGB32, `stride` in pixels.
struct PixelView {
    const uint32_t* data;
    int width, height, stride;
};

struct GifOptions {
    // Half-transparent edge pixels are blended over this colour: the grey of the game's lists.
    uint32_t matte = 0xCFCFCF;
    bool dither = false;
};

// GIF89a with at most 256 colours; fully transparent pixels (alpha below one half) share one
// transparent index announced by a graphics control extension. When `preview` is given it gets
// the picture as the GIF shows it (ARGB, transparent pixels zero).
std::vector<uint8_t> encode_gif(const PixelView& px, const GifOptions& opt,
                                std::vector<uint32_t>* preview = nullptr);

// Baseline JPEG; transparent parts are blended over black.
std::vector<uint8_t> encode_jpeg(const PixelView& px, int quality);

// Writes through a temporary file and a rename, creating missing folders.
bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace picgen
