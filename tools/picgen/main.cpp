// picgen ITEM_BASE OUT_DIR [--preview DIR] [--only TEXT] [--sheet DIR]
//
// Draws every picture of the game folder into OUT_DIR: one item picture per item of the item
// base (a missing item base only leaves those out) and the fixed pictures of fixed_table.cpp.
// Then it checks that no two different items share a picture (an item and its twin of the other
// city may) and fails when two do. The output depends on nothing but the input: no clock, no
// unseeded randomness, and each picture is drawn on its own, so the number of threads never
// changes a byte.
// --preview writes a PNG of each finished picture (as the GIF shows it) for looking at;
// --only draws just the pictures whose path contains TEXT (and checks nothing);
// --sheet writes the contact sheet of the item pictures into DIR (sheet.h).
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "encode.h"
#include "fixed.h"
#include "item_art.h"
#include "item_base.h"
#include "item_plan.h"
#include "picture_check.h"
#include "sheet.h"

namespace {

using namespace picgen;

struct Options {
    std::string base_path, out_dir, preview_dir, only, sheet_dir;
};

struct Job {
    std::string path;
    int width, height;
    DrawFn draw;
};

// What a job left: the file's bytes, the pixels the GIF shows, whether the file was written.
struct Result {
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> shown;
    bool written = false;
};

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

// Draws and encodes one picture.
Result draw_job(const Job& job, const std::string& preview_dir) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
    cairo_t* cr = cairo_create(surface);
    job.draw(cr, job.width, job.height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    PixelView px{reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
                 job.width, job.height, cairo_image_surface_get_stride(surface) / 4};
    Result r;
    if (job.path.ends_with(".jpg")) {
        r.bytes = encode_jpeg(px, 90);
        if (!preview_dir.empty())
            write_preview(preview_dir, job.path, px.data, job.width, job.height, px.stride);
    } else {
        GifOptions opt;
        opt.dither = job.width * job.height >= 20000;
        r.bytes = encode_gif(px, opt, &r.shown);
        if (!preview_dir.empty())
            write_preview(preview_dir, job.path, r.shown.data(), job.width, job.height, job.width);
    }
    cairo_surface_destroy(surface);
    return r;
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

std::string item_path(const ItemInfo& it) {
    return "ItImages/" + it.shortname + ".gif";
}

// The fixed pictures, then one job per planned item; a fixed picture of the same name wins.
std::vector<Job> make_jobs(const std::vector<PlannedItem>& plan) {
    std::vector<Job> jobs;
    std::set<std::string> taken;
    for (const FixedPicture& f : fixed_pictures()) {
        taken.insert(f.path);
        jobs.push_back({f.path, f.width, f.height, f.draw});
    }
    for (const PlannedItem& p : plan) {
        if (!taken.insert(item_path(p.own)).second) continue;
        SlotSize size = slot_size(p.own.slot);
        const ItemPicture& picture = p.picture;
        jobs.push_back({item_path(p.own), size.width, size.height,
                        [picture](cairo_t* cr, int w, int h) { draw_item(cr, w, h, picture); }});
    }
    return jobs;
}

// Draws and writes every job on all threads, the largest pictures first so the threads finish
// together.
std::vector<Result> draw_all(std::vector<Job>& jobs, const Options& o) {
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return a.width * a.height > b.width * b.height;
    });
    std::vector<Result> results(jobs.size());
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, unsigned(std::max<size_t>(1, jobs.size())));
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) {
                results[i] = draw_job(jobs[i], o.preview_dir);
                results[i].written = !results[i].bytes.empty() &&
                                     write_file(o.out_dir + "/" + jobs[i].path, results[i].bytes);
            }
        });
    for (std::thread& t : pool) t.join();
    return results;
}

int report_unwritten(const std::vector<Job>& jobs, const std::vector<Result>& results) {
    int failed = 0;
    for (size_t i = 0; i < jobs.size(); ++i)
        if (!results[i].written) {
            std::fprintf(stderr, "picgen: cannot write %s\n", jobs[i].path.c_str());
            ++failed;
        }
    return failed;
}

// The items with the pictures they got, for the check.
std::vector<DrawnItem> drawn_items(const std::vector<PlannedItem>& plan,
                                   const std::vector<Job>& jobs,
                                   const std::vector<Result>& results) {
    std::map<std::string, size_t> by_path;
    for (size_t i = 0; i < jobs.size(); ++i) by_path[jobs[i].path] = i;
    std::vector<DrawnItem> items;
    for (const PlannedItem& p : plan) {
        const size_t i = by_path.at(item_path(p.own));
        items.push_back({p.own.shortname, p.twin_of, p.picture.kind, jobs[i].width, jobs[i].height,
                         &results[i].bytes, &results[i].shown});
    }
    return items;
}

bool parse_options(int argc, char** argv, Options& o) {
    if (argc < 3) return false;
    o.base_path = argv[1];
    o.out_dir = argv[2];
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--preview")
            o.preview_dir = argv[i + 1];
        else if (opt == "--only")
            o.only = argv[i + 1];
        else if (opt == "--sheet")
            o.sheet_dir = argv[i + 1];
        else
            return false;
    }
    return true;
}

void keep_only(std::vector<Job>& jobs, const std::string& only) {
    std::vector<Job> some;
    for (Job& j : jobs)
        if (j.path.find(only) != std::string::npos) some.push_back(std::move(j));
    jobs.swap(some);
}

// The size each item's picture was drawn at, in the order of the plan.
std::vector<SlotSize> drawn_sizes(const std::vector<PlannedItem>& plan,
                                  const std::vector<Job>& jobs) {
    std::map<std::string, SlotSize> by_path;
    for (const Job& j : jobs) by_path[j.path] = {0, j.width, j.height};
    std::vector<SlotSize> sizes;
    for (const PlannedItem& p : plan) {
        auto it = by_path.find(item_path(p.own));
        sizes.push_back(it != by_path.end() ? it->second : slot_size(p.own.slot));
    }
    return sizes;
}

// Reports every pair of items that share a picture; the number of them.
size_t check_pictures(const std::vector<PlannedItem>& plan, const std::vector<Job>& jobs,
                      const std::vector<Result>& results) {
    std::vector<std::string> shared = shared_pictures(drawn_items(plan, jobs, results));
    for (const std::string& line : shared)
        std::fprintf(stderr, "picgen: two items share a picture: %s\n", line.c_str());
    return shared.size();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_options(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: picgen ITEM_BASE OUT_DIR [--preview DIR] [--only TEXT] "
                     "[--sheet DIR]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    std::vector<ItemInfo> items = read_items(o.base_path);
    std::vector<PlannedItem> plan = plan_items(items);
    for (const ItemInfo& it : items)
        if (!safe_picture_name(it.shortname))
            std::fprintf(stderr, "picgen: shortname not usable as a file name, skipped: %s\n",
                         it.shortname.c_str());
    std::vector<Job> jobs = make_jobs(plan);
    if (!o.only.empty()) keep_only(jobs, o.only);
    std::vector<Result> results = draw_all(jobs, o);
    int failed = report_unwritten(jobs, results);
    size_t shared = o.only.empty() ? check_pictures(plan, jobs, results) : 0;
    if (!o.sheet_dir.empty() && !write_sheet(o.sheet_dir, o.out_dir, plan, drawn_sizes(plan, jobs)))
        ++failed;

    // Release the font caches so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();

    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("picgen: %zu pictures (%zu items read, %zu drawn) in %.2f s\n", jobs.size(),
                items.size(), plan.size(), secs);
    return failed || shared ? 1 : 0;
}
