// picgen ITEM_BASE OUT_DIR [--preview DIR] [--only TEXT]
//
// Draws every picture of the game folder into OUT_DIR: one item picture per item of the item
// base (a missing item base only leaves those out) and the fixed pictures of fixed_table.cpp.
// The output depends on nothing but the input: no clock, no unseeded randomness, and each
// picture is drawn on its own, so the number of threads never changes a byte.
// --preview writes a PNG of each finished picture (as the GIF shows it) for looking at;
// --only draws just the pictures whose path contains TEXT.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "encode.h"
#include "fixed.h"
#include "item_art.h"
#include "item_base.h"

namespace {

using namespace picgen;

struct Job {
    std::string path;
    int width, height;
    DrawFn draw;
};

bool ends_with(const std::string& s, const char* suffix) {
    std::string t = suffix;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

void write_preview(const std::string& dir, const std::string& path, const uint32_t* px, int w,
                   int h, int stride) {
    std::string out = dir + "/" + path + ".png";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(px)), CAIRO_FORMAT_ARGB32, w, h,
        stride * 4);
    cairo_surface_write_to_png(s, out.c_str());
    cairo_surface_destroy(s);
}

// Draws, encodes and writes one picture; false when the file could not be written.
bool run_job(const Job& job, const std::string& out_dir, const std::string& preview_dir) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
    cairo_t* cr = cairo_create(surface);
    job.draw(cr, job.width, job.height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    PixelView px{reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
                 job.width, job.height, cairo_image_surface_get_stride(surface) / 4};
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> shown;
    if (ends_with(job.path, ".jpg")) {
        bytes = encode_jpeg(px, 90);
        if (!preview_dir.empty())
            write_preview(preview_dir, job.path, px.data, job.width, job.height, px.stride);
    } else {
        GifOptions opt;
        opt.dither = job.width * job.height >= 20000;
        bytes = encode_gif(px, opt, preview_dir.empty() ? nullptr : &shown);
        if (!preview_dir.empty())
            write_preview(preview_dir, job.path, shown.data(), job.width, job.height, job.width);
    }
    cairo_surface_destroy(surface);
    if (bytes.empty() || !write_file(out_dir + "/" + job.path, bytes)) {
        std::fprintf(stderr, "picgen: cannot write %s\n", job.path.c_str());
        return false;
    }
    return true;
}

std::vector<ItemInfo> read_items(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "picgen: no item base at %s; drawing the fixed pictures only\n",
                     path.c_str());
        return {};
    }
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return parse_item_base(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picgen ITEM_BASE OUT_DIR [--preview DIR] [--only TEXT]\n");
        return 2;
    }
    std::string base_path = argv[1], out_dir = argv[2], preview_dir, only;
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--preview")
            preview_dir = argv[i + 1];
        else if (opt == "--only")
            only = argv[i + 1];
    }
    auto start = std::chrono::steady_clock::now();

    std::vector<Job> jobs;
    std::set<std::string> taken;
    for (const FixedPicture& f : fixed_pictures()) {
        taken.insert(f.path);
        jobs.push_back({f.path, f.width, f.height, f.draw});
    }
    std::vector<ItemInfo> items = read_items(base_path);
    int skipped = 0;
    for (const ItemInfo& it : items) {
        if (!safe_picture_name(it.shortname)) {
            std::fprintf(stderr, "picgen: shortname not usable as a file name, skipped: %s\n",
                         it.shortname.c_str());
            ++skipped;
            continue;
        }
        std::string path = "ItImages/" + it.shortname + ".gif";
        // A fixed picture of the same name wins; a repeated shortname keeps its first item, as
        // the catalogue lookup does.
        if (!taken.insert(path).second) continue;
        SlotSize size = slot_size(it.slot);
        jobs.push_back({path, size.width, size.height,
                        [it](cairo_t* cr, int w, int h) { draw_item(cr, w, h, it); }});
    }
    if (!only.empty()) {
        std::vector<Job> some;
        for (Job& j : jobs)
            if (j.path.find(only) != std::string::npos) some.push_back(std::move(j));
        jobs.swap(some);
    }

    // The largest pictures go first so the threads finish together.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return a.width * a.height > b.width * b.height;
    });
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, unsigned(std::max<size_t>(1, jobs.size())));
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++)
                if (!run_job(jobs[i], out_dir, preview_dir)) ++failed;
        });
    for (std::thread& t : pool) t.join();

    // Release the font caches so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();

    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("picgen: %zu pictures (%zu items read, %d skipped) in %.2f s on %u threads\n",
                jobs.size(), items.size(), skipped, secs, threads);
    return failed ? 1 : 0;
}
