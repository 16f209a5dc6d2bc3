// Save files travel between players: every text field a save holds is shown as text on every
// page of the shipped game that shows it, never as markup.
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/startup.h"
#include "character/inventory.h"
#include "character/names.h"
#include "items/catalogue.h"
#include "storage/savefile.h"
#include "test_world.h"
#include "text_checks.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kMarkup = "<img src=x onerror=alert(1)>";

TEST(SaveTexts, EveryTextOfASaveIsTextOnEveryPage) {
    TestWorld t;
    t.copy_shipped_game();
    start_up(t.w(), t.dir.string(), 0);
    World& w = t.w();
    player& u = w.user();
    u.name = "Гость";
    u.level = 5;
    for (const char* shortname : {"knife1", "cureHP60", "pot_base_0_ny_ele", "armor7"}) {
        const int index = find_item(w, shortname);
        ASSERT_GT(index, 0) << shortname;
        add_item(w, u, w.catalogue[static_cast<size_t>(index)]);
    }
    // Every text field of the file: the header's, the item groups', the effect group's and the
    // account's (repeated in the extension group).
    const std::string text(kMarkup);
    u.extra_text1 = u.extra_text2 = text;
    for (size_t e = 1; e < u.inv_count; ++e) {
        u.invent[e].engraving = text;
        if (!u.invent[e].magic.spell.empty()) u.invent[e].magic.spell_title = text;
    }
    sostayanie effect;
    effect.key1 = effect.key2 = effect.key3 = effect.key4 = effect.key5 = text;
    effect.source = effect.title = text;
    effect.duration = 3600;
    u.sost.push_back(effect);
    u.bank[1] = {54321, 10, 0, text, ""};
    ASSERT_TRUE(save_game(w, "Гость.rgsav"));
    ASSERT_TRUE(load_game(w, "Гость.rgsav"));
    w.user().bank[1].passschet = "x";  // an open account, entered already
    w.bank_visit.logged_in = true;

    const char* pages[] = {
        "about:main",
        "about:invent=1;",
        "about:invent=2;",
        "about:invent=3;",
        "about:invent=4;",
        "about:inventcap",
        "about:pered",
        "about:grav",
        "about:kuz",
        "about:prodgos",
        "about:tradeSell",
        "about:riseParams",
        "about:bankvhod=54321;",
        "about:clani",
        "about:heal",
        "about:info",
    };
    for (const char* url : pages) {
        RouteResult r = navigate_fully(w, Pane::wb, url);
        EXPECT_EQ(r.outcome, Outcome::show) << url;
        EXPECT_GT(r.page.size(), 200u) << url;
        EXPECT_FALSE(has(r.page, kMarkup)) << url;
        EXPECT_FALSE(has(r.page, "<img src=x")) << url;
    }
    // The pages that show them show them as text.
    EXPECT_TRUE(has(navigate_fully(w, Pane::wb, "about:invent=1;").page, "&lt;img src=x"));
    EXPECT_TRUE(has(navigate_fully(w, Pane::wb, "about:bankvhod=54321;").page, "&lt;img src=x"));
}

}  // namespace
}  // namespace rg
