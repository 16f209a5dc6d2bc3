// Test fixture for the browser tests: writes the save file of a new character that owns the
// given items, with the game's own start-up and save code, so a test can log in with it.
//   make_save GAME_FOLDER NAME [--effect TITLE] [--spell-title TEXT] [--hp H] [--free-stats N]
//             SHORTNAME...
// --effect gives the character an hour of "strength +1" under that title; --spell-title
// replaces the spell title of every given item that carries a spell (texts a save file may
// hold, such as markup, for the tests that show them); --hp sets the current health and
// --free-stats the free stat points.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/startup.h"
#include "character/inventory.h"
#include "fake_platform.h"
#include "items/catalogue.h"
#include "storage/savefile.h"
#include "world/world.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: make_save GAME_FOLDER NAME [--effect TITLE] [--spell-title TEXT] "
                     "[--hp H] [--free-stats N] SHORTNAME...\n");
        return 2;
    }
    rg::FakePlatform platform;
    rg::World w(platform);
    rg::start_up(w, argv[1], 0);
    rg::player& u = w.user();
    u.name = argv[2];
    const char* spell_title = nullptr;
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
        if (arg == "--free-stats" && i + 1 < argc) {
            u.free_stats = static_cast<uint16_t>(std::stoi(argv[++i]));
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
