#include "base/cp1251.h"

#include <array>
#include <cstdint>

namespace rg {
namespace {

// Code points of the bytes 0x80..0xFF; 0 marks the one unassigned byte (0x98).
constexpr std::array<uint16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
// 0xC0..0xFF are U+0410..U+044F and are handled arithmetically; the table above covers
// 0x80..0xBF (64 entries) and the rest of the array is unused.

void append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char encode_cp(uint32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
    for (size_t i = 0; i < 64; ++i)
        if (kHigh[i] == cp && cp != 0) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1251_to_utf8(std::string_view in) {
    std::string out;
    out.reserve(in.size() * 2);
    for (unsigned char c : in) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c >= 0xC0) {
            append_utf8(out, 0x0410 + (c - 0xC0));
        } else {
            uint16_t cp = kHigh[c - 0x80];
            append_utf8(out, cp ? cp : '?');
        }
    }
    return out;
}

void append_utf8_as_cp1251(std::string& out, std::string_view in) {
    // Every UTF-8 sequence gives at most one byte: the output is cut to size at the end. The
    // loop writes through a pointer because a log of hundreds of kilobytes is converted while
    // the player waits for the end of a battle.
    const size_t start = out.size();
    out.resize(start + in.size());
    char* dst = out.data() + start;
    const auto* src = reinterpret_cast<const unsigned char*>(in.data());
    const auto* const end = src + in.size();
    while (src < end) {
        const unsigned char c = *src;
        if (c < 0x80) {
            *dst++ = static_cast<char>(c);
            ++src;
            continue;
        }
        uint32_t cp = 0;
        size_t len = 0;
        if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            *dst++ = '?';
            ++src;
            continue;
        }
        if (static_cast<size_t>(end - src) < len) {
            *dst++ = '?';
            break;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            if ((src[k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (src[k] & 0x3Fu);
        }
        if (!ok) {
            *dst++ = '?';
            ++src;
            continue;
        }
        *dst++ = encode_cp(cp);
        src += len;
    }
    out.resize(static_cast<size_t>(dst - out.data()));
}

std::string utf8_to_cp1251(std::string_view in) {
    std::string out;
    append_utf8_as_cp1251(out, in);
    return out;
}

size_t utf8_length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace rg
