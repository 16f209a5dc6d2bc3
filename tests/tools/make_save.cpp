// Test fixture for the browser tests: writes the save file of a new character that owns the
// given items, with the game's own start-up and save code, so a test can log in with it.
//   make_save GAME_FOLDER NAME SHORTNAME...
#include <cstdio>
#include <string>

#include "app/startup.h"
#include "app/world.h"
#include "character/inventory.h"
#include "fake_platform.h"
#include "items/catalogue.h"
#include "storage/savefile.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_save GAME_FOLDER NAME SHORTNAME...\n");
        return 2;
    }
    rg::FakePlatform platform;
    rg::World w(platform);
    rg::start_up(w, argv[1], 0);
    w.user().name = argv[2];
    for (int i = 3; i < argc; ++i) {
        int index = rg::find_item(w, argv[i]);
        if (index < 0 || rg::add_item(w, w.user(), w.catalogue[static_cast<size_t>(index)]) < 0) {
            std::fprintf(stderr, "make_save: no item %s\n", argv[i]);
            return 1;
        }
    }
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
