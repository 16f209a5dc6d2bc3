// The files a player carries between systems, written and read with the game's own code, so that
// a test can check that the Linux and the Windows program agree on them byte for byte:
//   file_exchange write GAME_FOLDER   writes "Вася.rgsav", "settings.set" and a kept battle log
//   file_exchange read GAME_FOLDER    loads them and prints what they hold, one fact a line
// The game folder is a copy of the shipped one; the character, the settings and the log's time
// are fixed, so every run writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/startup.h"
#include "base/cp1251.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "character/inventory.h"
#include "combat/battle_log_file.h"
#include "fake_platform.h"
#include "items/catalogue.h"
#include "storage/savefile.h"
#include "storage/settings.h"
#include "world/world.h"

namespace {

constexpr std::string_view kName = "Вася";
// 2026-03-14 15:09:26 UTC: the kept log's name and heading come from it.
constexpr std::time_t kBattleTime = 1773500966;

int write(rg::World& w, rg::FakePlatform& platform) {
    rg::player& u = w.user();
    u.name = std::string(kName);
    u.level = 3;
    u.credits = 1234.5;
    u.hp = 17.25;
    for (std::string_view item : {"horseshoe", "flail1"}) {
        int index = rg::find_item(w, item);
        if (index >= 0) rg::add_item(w, u, w.catalogue[static_cast<size_t>(index)]);
    }
    if (!rg::save_game(w, std::string(kName) + ".rgsav").ok) return 1;
    w.settings.set_autorun = true;
    w.settings.set_avtosohr = true;
    w.settings.set_sohrmin = false;
    if (!rg::write_settings(w)) return 1;
    w.battle.log = "<span class=\"B1\">Вася</span> ударил «в голову» — 3 урона.<br>";
    auto kept = rg::keep_battle_log(w, kBattleTime);
    if (!kept) return 1;
    std::cout << *kept << '\n';
    return platform.boxes.empty() ? 0 : 1;
}

int read(rg::World& w, const std::string& folder) {
    w.login_name = std::string(kName);
    if (!rg::load_game(w, std::string(kName) + ".rgsav").ok) return 1;
    const rg::player& u = w.user();
    std::cout << "name " << u.name << "\nlevel " << u.level << "\ncredits " << u.credits << "\nhp "
              << u.hp << "\nitems";
    for (const auto& it : u.invent) std::cout << ' ' << it.name;
    rg::read_settings(w);
    std::cout << "\nsettings " << w.settings.set_autorun << w.settings.set_avtosohr
              << w.settings.set_sohrmin << '\n';
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(rg::path_from_utf8(folder) / "logs")) {
        if (!e.is_regular_file()) continue;
        std::string bytes;
        if (!rg::read_file_bytes(rg::utf8_of(e.path()), bytes)) return 1;
        std::cout << "log "
                  << rg::generic_utf8_of(e.path().lexically_relative(rg::path_from_utf8(folder)))
                  << ' ' << bytes.size() << ' '
                  << (rg::cp1251_to_utf8(bytes).find("Вася</span> ударил") != std::string::npos)
                  << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 ||
        (std::string_view(argv[1]) != "write" && std::string_view(argv[1]) != "read")) {
        std::fprintf(stderr, "usage: file_exchange write|read GAME_FOLDER\n");
        return 2;
    }
    rg::FakePlatform platform;
    rg::World w(platform);
    rg::start_up(w, argv[2], 0);
    return std::string_view(argv[1]) == "write" ? write(w, platform) : read(w, argv[2]);
}
