#include "storage/save_commands.h"

#include <array>
#include <filesystem>
#include <span>

#include "app/shell.h"
#include "app/world.h"
#include "pages/commands.h"
#include "storage/names.h"
#include "storage/savefile.h"

namespace rg {
namespace {

constexpr std::string_view kTitle = "Ристград";

void report(World& w, const FileResult& r) {
    if (!r) w.platform.message(r.message, BoxKind::warning, std::string(kTitle));
}

void set_refresh_marks(World& w) {
    w.sell_refresh = true;
    w.buy_refresh = true;
}

void save_command(World& w, Command& c, const char* page) {
    if (refused_in_battle(w, kNoSaveInBattle)) {
        c.redirect_to("about:fiz");
        return;
    }
    if (save_user(w)) w.platform.message("Игра сохранена в файл " + save_file_name(w.user().name));
    c.redirect_to(page);
}

void save(World& w, Command& c) {
    save_command(w, c, "about:glavn");
}
void savecap(World& w, Command& c) {
    save_command(w, c, "about:glavncap");
}

// Entering the game from the login window with the name typed there.
void loadpl(World& w, Command& c) {
    if (refused_in_battle(w, kNoLoadInBattle)) {
        c.redirect_to("about:fiz");
        return;
    }
    const std::string file = save_file_name(w.login_name);
    std::error_code ec;
    // A name that cannot be a file of the game folder names no save either.
    const bool exists =
        is_plain_file_name(file) &&
        std::filesystem::is_regular_file(w.base_path.empty() ? file : w.base_path + "/" + file, ec);
    if (!exists) {
        w.platform.message("Файл не найден." + std::string(13, ' '), BoxKind::warning,
                           "Zarvik by Velmar");
        return;
    }
    FileResult r = load_game(w, file);
    if (!r) {
        report(w, r);  // the login window stays open; the user may pick another name
        return;
    }
    close_login(w);
    blocked_check(w);
    c.redirect_to(w.user().city == 1 ? "about:maincap" : "about:main");
    set_refresh_marks(w);
}

void load(World& w, Command& c) {
    if (refused_in_battle(w, kNoLoadInBattle)) {
        c.redirect_to("about:fiz");
        return;
    }
    c.redirect_to(load_from_dialog(w));
}

void close_command(World& w, Command& c, const char* page) {
    if (w.platform.ask_yes_no("Зарвик", "Вы действительно хотите выйти ?") && leave_program(w))
        return;
    c.redirect_to(page);
}

void close(World& w, Command& c) {
    close_command(w, c, "about:glavn");
}
void closecap(World& w, Command& c) {
    close_command(w, c, "about:glavncap");
}

constexpr std::array<CommandEntry, 7> kCommands = {{
    {"save", save},
    {"savecap", savecap},
    {"loadpl", loadpl},
    {"load", load},
    {"loadcap", load},
    {"close", close},
    {"closecap", closecap},
}};

}  // namespace

bool refused_in_battle(World& w, std::string_view refusal) {
    if (!w.battle_running) return false;
    w.platform.message(std::string(refusal), BoxKind::warning, std::string(kTitle));
    return true;
}

bool save_user(World& w) {
    FileResult r = save_game(w, save_file_name(w.user().name));
    report(w, r);
    return r.ok;
}

std::string return_page(const World& w) {
    return w.user().city == 1 ? "about:glavncap" : "about:glavn";
}

bool blocked_check(World& w) {
    if (w.user().transfer_count <= 2) return false;
    w.platform.message("Ваш персонаж заблокирован. =( Нефиг прокачиваться");
    // Closing passes through the close handler; the program ends whatever its save says.
    w.platform.close_main_window();
    return true;
}

std::string load_from_dialog(World& w) {
    if (auto chosen = w.platform.choose_save_file()) {
        if (!is_plain_file_name(*chosen))
            w.platform.message("Файл \"" + *chosen + "\" не лежит в папке игры.", BoxKind::warning,
                               std::string(kTitle));
        else
            report(w, load_game(w, *chosen));
    }
    std::string page = return_page(w);
    blocked_check(w);
    set_refresh_marks(w);
    return page;
}

std::span<const CommandEntry> storage_commands() {
    return kCommands;
}

}  // namespace rg
