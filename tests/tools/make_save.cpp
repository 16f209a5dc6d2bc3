// Test fixture for the browser tests: writes the save file of a new character that owns the
// given items, with the game's own start-up and save code, so a test can log in with it.
//   make_save GAME_FOLDER NAME [--effect TITLE] [--spell-title TEXT] [--hp H] [--free-stats N]
//             [--free-skills N] [--credits K] [--city C] [--exp E] [--stat KEY=V] [--wear W]
//             [--account NUMBER PASSWORD NOTEPAD] SHORTNAME...
// --effect gives the character an hour of "strength +1" under that title; --spell-title
// replaces the spell title of every given item that carries a spell (texts a save file may
// hold, such as markup, for the tests that show them); --hp sets the current health,
// --free-stats and --free-skills the free points, --credits the money in hand and --city the
// city; --exp moves the character along the experience table to E (levels, points and money as
// earned, before the free points and money given here); --stat sets one stat (repeatable);
// --wear wears every given item by W. A character given stats starts with full health.
// --account opens bank account NUMBER with PASSWORD and NOTEPAD as the notepad.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/startup.h"
#include "character/derived.h"
#include "character/inventory.h"
#include "character/levels.h"
#include "fake_platform.h"
#include "items/catalogue.h"
#include "items/keys.h"
#include "storage/savefile.h"
#include "world/world.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: make_save GAME_FOLDER NAME [--effect TITLE] [--spell-title TEXT] "
                     "[--hp H] [--free-stats N] [--free-skills N] [--credits K] [--city C] "
                     "[--exp E] [--stat KEY=V] [--wear W] [--account NUMBER PASSWORD NOTEPAD] "
                     "SHORTNAME...\n");
        return 2;
    }
    rg::FakePlatform platform;
    rg::World w(platform);
    rg::start_up(w, argv[1], 0);
    rg::player& u = w.user();
    u.name = argv[2];
    const char* spell_title = nullptr;
    int wear = 0;
    bool stats_given = false;
    // The experience first, so that the points and money given on the command line are what
    // the character holds.
    for (int i = 3; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--exp") {
            u.exp = static_cast<uint32_t>(std::stoul(argv[i + 1]));
            rg::apply_experience(w, u);
        }
    for (int i = 3; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--effect" && i + 1 < argc) {
            rg::sostayanie e;
            e.key1 = "strength";
            e.value1 = 1;
            e.duration = 3600;
            e.title = argv[++i];
            u.sost.push_back(e);
            continue;
        }
        if (arg == "--hp" && i + 1 < argc) {
            u.hp = std::stod(argv[++i]);
            continue;
        }
        if (arg == "--credits" && i + 1 < argc) {
            u.credits = std::stod(argv[++i]);
            continue;
        }
        if (arg == "--free-stats" && i + 1 < argc) {
            u.free_stats = static_cast<uint16_t>(std::stoi(argv[++i]));
            continue;
        }
        if (arg == "--account" && i + 3 < argc) {
            u.bank[1].schet = std::stoi(argv[++i]);
            u.bank[1].passschet = argv[++i];  // the save turns it into its verifier
            u.bank[1].notepad = argv[++i];
            continue;
        }
        if (arg == "--free-skills" && i + 1 < argc) {
            u.free_skills = static_cast<uint16_t>(std::stoi(argv[++i]));
            continue;
        }
        if (arg == "--city" && i + 1 < argc) {
            u.city = std::stod(argv[++i]) == 1 ? rg::City::capital : rg::City::dedoda;
            continue;
        }
        if (arg == "--exp" && i + 1 < argc) {
            ++i;
            continue;
        }
        if (arg == "--wear" && i + 1 < argc) {
            wear = std::stoi(argv[++i]);
            continue;
        }
        if (arg == "--stat" && i + 1 < argc) {
            const std::string kv = argv[++i];
            const size_t eq = kv.find('=');
            const int s = rg::key_index(kv.substr(0, eq), rg::stat_keys);
            if (eq == std::string::npos || s < 0) {
                std::fprintf(stderr, "make_save: no stat %s\n", kv.c_str());
                return 1;
            }
            u.stats[static_cast<size_t>(s)] = static_cast<int16_t>(std::stoi(kv.substr(eq + 1)));
            stats_given = true;
            continue;
        }
        if (arg == "--spell-title" && i + 1 < argc) {
            spell_title = argv[++i];
            continue;
        }
        int index = rg::find_item(w, argv[i]);
        if (index < 0 || rg::add_item(w, u, w.catalogue[static_cast<size_t>(index)]) < 0) {
            std::fprintf(stderr, "make_save: no item %s\n", argv[i]);
            return 1;
        }
    }
    for (size_t e = 1; e < u.invent.size(); ++e) u.invent[e].wear = static_cast<uint16_t>(wear);
    // Stats given here come with the health they allow, so that the character can fight.
    rg::recompute(w, u);
    if (stats_given) u.hp = u.props[rg::prop::health];
    if (spell_title)
        for (auto& it : u.invent)
            if (!it.magic.spell.empty()) it.magic.spell_title = spell_title;
    if (!platform.boxes.empty()) {
        std::fprintf(stderr, "make_save: %s\n", platform.boxes.front().text.c_str());
        return 1;
    }
    auto result = rg::save_game(w, std::string(argv[2]) + ".rgsav");
    if (!result.ok) {
        std::fprintf(stderr, "make_save: the save failed\n");
        return 1;
    }
    return 0;
}
