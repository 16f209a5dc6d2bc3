#include "storage/saving.h"

#include <filesystem>

#include "character/box_resume.h"
#include "character/names.h"
#include "pages/command.h"
#include "storage/battle_lock.h"
#include "storage/last_player.h"
#include "storage/savefile.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kTitle = "Ристград";

void report(World& w, const FileResult& r) {
    if (!r) w.platform.message(r.message, BoxKind::warning, std::string(kTitle));
}

}  // namespace

void savegame_tick(World& w) {
    // The periodic save waits for the end of a battle rather than keep a character mid-fight.
    if (w.settings.set_sohrmin && !w.battle.running) save_user(w);
}

void set_refresh_marks(World& w) {
    w.trade.sell_refresh = true;
    w.trade.buy_refresh = true;
}

bool save_user(World& w) {
    // The start-up default character under the login's name is nobody's yet.
    if (!character_in_play(w)) return false;
    FileResult r = save_game(w, save_file_name(w.user().name));
    report(w, r);
    if (r.ok) remember_player(w);
    return r.ok;
}

std::optional<std::string> save_file_in_folder(const World& w, std::string_view file_name) {
    namespace fs = std::filesystem;
    const fs::path folder = path_from_utf8(w.base_path.empty() ? "." : w.base_path);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (it->symlink_status(type_ec).type() == fs::file_type::directory) continue;
        std::string name = utf8_of(it->path().filename());
        if (same_file_name(name, file_name)) return name;
    }
    // A folder that cannot be listed still answers for the name itself.
    const std::string path = game_file_path(w, file_name);
    if (is_plain_file_name(file_name) && name_taken(path) &&
        !fs::is_directory(path_from_utf8(path), ec))
        return std::string(file_name);
    return std::nullopt;
}

std::string return_page(const World& w) {
    return "about:" + city_command("glavn", w.user().city);
}

bool blocked_check(World& w) {
    if (w.user().transfer_count <= 2) return false;
    w.platform.message("Ваш персонаж заблокирован. =( Нефиг прокачиваться");
    // Closing passes through the close handler; the program ends whatever its save says.
    w.platform.close_main_window();
    return true;
}

namespace {

// Loading replaces the character in play as leaving does: what changed since it was last saved
// or loaded is lost, so the player is asked first ("Нет" preset), auto-save or not, since loading
// saves nothing. True when nothing would be lost, or the player agreed and nothing changed
// while asked.
bool loading_agreed(World& w, const std::string& file) {
    if (!unsaved_changes(w)) return true;
    const BoxResume before(w);
    return w.platform.ask_yes_no(
               "Зарвик", "Загрузить \"" + file + "\"? Несохранённые изменения будут потеряны.",
               Answer::no) &&
           !before.changed_and_said(w, "Игра не загружена.");
}

void load_chosen(World& w, const std::string& file) {
    if (FileResult r = load_game(w, file); r.ok)
        remember_player(w);
    else
        report(w, r);
}

}  // namespace

std::string load_from_dialog(World& w) {
    const auto chosen = w.platform.choose_save_file();
    // The dialog may have outlasted the start of a battle, which keeps the character.
    if (chosen && !refused_in_battle(w, kNoLoadInBattle)) {
        if (!is_plain_file_name(*chosen))
            w.platform.message("Файл \"" + *chosen + "\" не лежит в папке игры.", BoxKind::warning,
                               std::string(kTitle));
        else if (loading_agreed(w, *chosen))
            load_chosen(w, *chosen);
    }
    std::string page = return_page(w);
    blocked_check(w);
    set_refresh_marks(w);
    return page;
}

}  // namespace rg
