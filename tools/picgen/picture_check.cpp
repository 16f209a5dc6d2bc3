#include "picture_check.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "paint.h"

namespace picgen {

namespace {

bool may_share(const DrawnItem& a, const DrawnItem& b) {
    return a.twin_of == b.shortname || b.twin_of == a.shortname ||
           (!a.twin_of.empty() && a.twin_of == b.twin_of);
}

// Pixels that differ by more than a shade in some channel, or in whether they show at all.
int pixels_apart(const DrawnItem& a, const DrawnItem& b) {
    int apart = 0;
    const std::vector<uint32_t>& pa = *a.shown;
    const std::vector<uint32_t>& pb = *b.shown;
    for (size_t i = 0; i < pa.size(); ++i) {
        uint32_t x = pa[i], y = pb[i];
        if (x == y) continue;
        if ((x >> 24) != (y >> 24)) {
            ++apart;
            continue;
        }
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int((x >> shift) & 0xFF) - int((y >> shift) & 0xFF)) > 24) {
                ++apart;
                break;
            }
    }
    return apart;
}

void same_files(const std::vector<DrawnItem>& items, std::vector<std::string>& out) {
    std::map<uint32_t, std::vector<size_t>> by_hash;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::vector<uint8_t>& f = *items[i].file;
        by_hash[hash32(std::string(f.begin(), f.end()))].push_back(i);
    }
    for (const auto& [hash, group] : by_hash)
        for (size_t i = 0; i < group.size(); ++i)
            for (size_t j = i + 1; j < group.size(); ++j) {
                const DrawnItem& a = items[group[i]];
                const DrawnItem& b = items[group[j]];
                if (*a.file == *b.file && !may_share(a, b))
                    out.push_back(a.shortname + " and " + b.shortname + " have one picture");
            }
}

void too_alike(const std::vector<DrawnItem>& items, std::vector<std::string>& out) {
    std::map<ItemKind, std::vector<size_t>> by_kind;
    for (size_t i = 0; i < items.size(); ++i) by_kind[items[i].kind].push_back(i);
    for (const auto& [kind, group] : by_kind)
        for (size_t i = 0; i < group.size(); ++i)
            for (size_t j = i + 1; j < group.size(); ++j) {
                const DrawnItem& a = items[group[i]];
                const DrawnItem& b = items[group[j]];
                if (a.width != b.width || a.height != b.height || may_share(a, b)) continue;
                if (*a.file == *b.file) continue;  // reported as one picture
                int apart = pixels_apart(a, b);
                if (apart < least_difference(a.width, a.height))
                    out.push_back(a.shortname + " and " + b.shortname + " differ in only " +
                                  std::to_string(apart) + " pixels");
            }
}

}  // namespace

int least_difference(int width, int height) {
    return std::max(8, width * height / 100);
}

std::vector<std::string> shared_pictures(const std::vector<DrawnItem>& items) {
    std::vector<std::string> out;
    same_files(items, out);
    too_alike(items, out);
    return out;
}

}  // namespace picgen
