#include <gtest/gtest.h>

#include <stdexcept>

#include "base/text.h"
#include "pages/placeholders.h"
#include "test_world.h"

namespace rg {
namespace {

TEST(Placeholders, CommonPlaceholdersAreReplacedEverywhere) {
    struct Case {
        uint32_t play_time;
        const char* sec;
        const char* min;
        const char* hour;
    };
    for (const Case c : {Case{3725, "5", "62", "2"}, Case{59, "59", "0", "0"},
                         Case{0, "0", "0", "0"}, Case{7260, "0", "121", "1"}}) {
        TestWorld t;
        t.w().play_time = c.play_time;
        std::string page = "#sec#|#min#|#hour#|#sec#";
        fill_common_placeholders(t.w(), page);
        EXPECT_EQ(page, std::string(c.sec) + "|" + c.min + "|" + c.hour + "|" + c.sec);
    }
    TestWorld t;
    std::string page = "#gpath#/a.gif #gpath#/b.gif #gpath#/c.gif #cpath#/d #path#";
    fill_common_placeholders(t.w(), page);
    const std::string base = t.w().base_path;
    EXPECT_EQ(page, base + "/ItImages/a.gif " + base + "/ItImages/b.gif " + base +
                        "/ItImages/c.gif " + base + "/capital/d " + base);
}

// A small table: a block, a block of which only the first is replaced, a numbered placeholder,
// and a block whose builder must never run because no page below holds it.
constexpr PagePlaceholder kTable[] = {
    {.name = "log", .block = [](const World& w) { return w.message_log; }},
    {.name = "lev", .value = [](const player& c) { return itos(c.level); }},
    {.name = "once", .block = [](const World&) { return std::string("1"); }, .first_only = true},
    {.name = "never",
     .block = [](const World&) -> std::string { throw std::logic_error("built for nothing"); }},
};

TEST(Placeholders, ATableIsFilledInOrderAndBuildsOnlyWhatThePageHolds) {
    TestWorld t;
    t.w().players[7].level = 9;
    t.w().message_log = "#lev=7=lev# #gpath#";
    struct Case {
        std::string page, filled;
    };
    const std::string images = t.w().image_path;
    const Case cases[] = {
        {"", ""},
        {"no placeholder", "no placeholder"},
        {"#once# #once#", "1 #once#"},
        {"#lev=7=lev#|#lev=0=lev#|#lev=206=lev#|#lev=07=lev#", "9|0|#lev=206=lev#|#lev=07=lev#"},
        // The log brings a numbered placeholder with it: the page held one too, so the numbered
        // row, which comes after, fills both; the common placeholders come last of all.
        {"#log# #lev=7=lev#", "9 " + images + " 9"},
        // Without one on the page the brought one stays.
        {"#log#", "#lev=7=lev# " + images},
        {"#unknown# #never", "#unknown# #never"},
    };
    for (const Case& c : cases) {
        std::string page = c.page;
        fill_placeholders(t.w(), page, kTable);
        EXPECT_EQ(page, c.filled) << c.page;
    }
}

}  // namespace
}  // namespace rg
