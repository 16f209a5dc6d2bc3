/*
 * Looks for items whose finished pictures cannot be told apart, in two steps: identical files
 * among all items, then nearly equal pixels among items of one silhouette and size. Twins are
 * exempt from both. Nearly equal pictures of different silhouettes are not compared. The report
 * lines come out in the same order however the threads run.
 */
#include "picture_check.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <thread>

namespace picgen {

namespace {

// Two items that twin the same third item may share as well, since both carry its drawing.
bool may_share(const DrawnItem& a, const DrawnItem& b) {
    return a.twin_of == b.shortname || b.twin_of == a.shortname ||
           (!a.twin_of.empty() && a.twin_of == b.twin_of);
}

// Pixels that differ by more than a shade in some channel, or in whether they show at all;
// counting stops at `enough`.
int pixels_apart(const DrawnItem& a, const DrawnItem& b, int enough) {
    // Both pictures must have the same size, which alike_in() checks first. A channel difference
    // of 24 is still the same shade, 25 counts, and a pixel counts once however many channels
    // differ.
    int apart = 0;
    const std::vector<uint32_t>& pa = *a.shown;
    const std::vector<uint32_t>& pb = *b.shown;
    for (size_t i = 0; i < pa.size() && apart < enough; ++i) {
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
        uint32_t h = 2166136261u;
        for (uint8_t c : *items[i].file) h = (h ^ c) * 16777619u;
        by_hash[h].push_back(i);
    }
    // The hash only narrows the search; the bytes are compared too, because different files can
    // have equal hashes.
    for (const auto& [hash, group] : by_hash)
        for (size_t i = 0; i < group.size(); ++i)
            for (size_t j = i + 1; j < group.size(); ++j) {
                const DrawnItem& a = items[group[i]];
                const DrawnItem& b = items[group[j]];
                if (*a.file == *b.file && !may_share(a, b))
                    out.push_back(a.shortname + " and " + b.shortname + " have one picture");
            }
}

// The pairs of one silhouette's items that look alike.
void alike_in(const std::vector<DrawnItem>& items, const std::vector<size_t>& group,
              std::vector<std::string>& out) {
    for (size_t i = 0; i < group.size(); ++i)
        for (size_t j = i + 1; j < group.size(); ++j) {
            const DrawnItem& a = items[group[i]];
            const DrawnItem& b = items[group[j]];
            if (a.width != b.width || a.height != b.height || may_share(a, b)) continue;
            if (*a.file == *b.file) continue;  // reported as one picture
            const int least = least_difference(a.width, a.height);
            // Counting stops at the limit, so a count below it is complete and the number reported
            // is exact.
            const int apart = pixels_apart(a, b, least);
            if (apart < least)
                out.push_back(a.shortname + " and " + b.shortname + " differ in only " +
                              std::to_string(apart) + " pixels");
        }
}

// Each silhouette's items compared among themselves, the silhouettes shared out over threads.
void too_alike(const std::vector<DrawnItem>& items, std::vector<std::string>& out) {
    std::map<ItemKind, std::vector<size_t>> by_kind;
    for (size_t i = 0; i < items.size(); ++i) by_kind[items[i].kind].push_back(i);
    std::vector<const std::vector<size_t>*> groups;
    for (const auto& [kind, group] : by_kind) groups.push_back(&group);
    // Each group has its own result slot, written by the one thread that drew its index, so no
    // lock is needed. Joining the slots in group order keeps the report independent of timing.
    std::vector<std::vector<std::string>> found(groups.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        pool.emplace_back([&] {
            for (size_t g = next++; g < groups.size(); g = next++)
                alike_in(items, *groups[g], found[g]);
        });
    for (std::thread& t : pool) t.join();
    for (const std::vector<std::string>& f : found) out.insert(out.end(), f.begin(), f.end());
}

}  // namespace

int least_difference(int width, int height) {
    // One pixel in a hundred, but at least 8: a 60 by 60 picture needs 36, a 20 by 20 one needs 8
    // rather than 4.
    return std::max(8, width * height / 100);
}

std::vector<std::string> shared_pictures(const std::vector<DrawnItem>& items) {
    std::vector<std::string> out;
    same_files(items, out);
    too_alike(items, out);
    return out;
}

}  // namespace picgen
