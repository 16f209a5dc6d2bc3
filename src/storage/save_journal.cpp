#include "storage/save_journal.h"

#include <filesystem>
#include <system_error>

#include "character/names.h"
#include "system/files.h"
#include "system/folders.h"
#include "system/utf8_path.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kJournalHead = "ristgrad saves journal";
constexpr std::string_view kJournalEnd = "end";

void remove_file(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path_from_utf8(path), ec);
}

bool ends_with_any(std::string_view name, std::initializer_list<std::string_view> ends) {
    for (std::string_view e : ends)
        if (name.ends_with(e)) return true;
    return false;
}

// A file a journal may name: a save file directly in the game folder.
bool journal_file_name(std::string_view name) {
    return is_plain_file_name(name) && name.ends_with(".rgsav");
}

// The file names of a journal, or nothing when it is not one this program wrote.
std::optional<std::vector<std::string>> parse_journal(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) return std::nullopt;  // every line ends
        lines.emplace_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    if (lines.size() < 2 || lines.front() != kJournalHead || lines.back() != kJournalEnd)
        return std::nullopt;
    std::vector<std::string> names(lines.begin() + 1, lines.end() - 1);
    for (const std::string& n : names)
        if (!journal_file_name(n)) return std::nullopt;
    return names;
}

void remove_staged(const std::string& base, const std::vector<SaveWrite>& files) {
    for (const SaveWrite& f : files)
        remove_file(in_game_folder(base, f.file_name + std::string(kStagedSuffix)));
}

// The temporary files an interrupted write of the game leaves: "<file>.tmp" of the files it
// writes (saves, settings, the journal, sheets and kept logs).
bool stale_temporary(std::string_view name) {
    if (!name.ends_with(".tmp")) return false;
    name.remove_suffix(4);
    return ends_with_any(name, {".rgsav", ".set", ".journal", ".html", kStagedSuffix});
}

// Removes the stale temporary files of dir, and with staged_too its staged saves (counted in
// *staged as well). Only plain files of dir itself go: a link of any name, and whatever it leads
// to, stays, and a dir that is a link is not walked.
int remove_stale_in(const std::string& dir, bool staged_too, int* staged_count) {
    int removed = 0;
    const std::optional<std::vector<FolderEntry>> entries = folder_entries(dir);
    if (!entries) return 0;
    for (const FolderEntry& e : *entries) {
        if (e.kind != EntryKind::file) continue;
        const std::string& name = e.name;
        const bool staged = staged_too && name.ends_with(kStagedSuffix) &&
                            journal_file_name(name.substr(0, name.size() - kStagedSuffix.size()));
        if (!staged && !stale_temporary(name)) continue;
        if (!remove_plain_file(dir, name)) continue;
        ++removed;
        if (staged && staged_count) ++*staged_count;
    }
    return removed;
}

}  // namespace

FileResult write_saves_together(const World& w, const std::vector<SaveWrite>& files) {
    const std::string& base = w.base_path;
    std::string journal(kJournalHead);
    journal += '\n';
    for (const SaveWrite& f : files) {
        if (!journal_file_name(f.file_name))
            return {false, "Файл \"" + f.file_name + "\" не лежит в папке игры."};
        journal += f.file_name + "\n";
    }
    journal += kJournalEnd;
    journal += '\n';

    // Once the journal is written every rename must succeed: a folder where a file belongs is
    // found before.
    for (const SaveWrite& f : files) {
        std::error_code ec;
        const auto st =
            std::filesystem::symlink_status(path_from_utf8(in_game_folder(base, f.file_name)), ec);
        if (!ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
            return {false, "На месте файла \"" + f.file_name +
                               "\" стоит папка. Ни одно сохранение не изменилось."};
    }
    // 1. Every new content beside its file; until the journal exists nothing has changed.
    for (const SaveWrite& f : files) {
        const std::string staged = in_game_folder(base, f.file_name + std::string(kStagedSuffix));
        if (int err = write_file_replacing(staged, f.bytes)) {
            remove_staged(base, files);
            return {false, "Не удалось записать файл \"" + f.file_name + "\" (код " +
                               std::to_string(err) + "). Ни одно сохранение не изменилось."};
        }
    }
    // 2. The journal: from here on the change is made, whatever happens next.
    if (int err = write_file_replacing(in_game_folder(base, kSaveJournal), journal)) {
        remove_staged(base, files);
        return {false, "Не удалось записать журнал сохранений (код " + std::to_string(err) +
                           "). Ни одно сохранение не изменилось."};
    }
    // 3. Every staged file over its file, then the journal goes.
    for (const SaveWrite& f : files) {
        const std::string target = in_game_folder(base, f.file_name);
        if (rename_replacing(target + std::string(kStagedSuffix), target) != 0)
            return {false, "Не удалось заменить файл \"" + f.file_name +
                               "\". Изменение будет завершено при следующем запуске игры."};
    }
    flush_folder(base);
    remove_file(in_game_folder(base, kSaveJournal));
    flush_folder(base);
    return {};
}

Recovery recover_saves(const std::string& base_path) {
    Recovery r;
    const std::string journal_path = in_game_folder(base_path, kSaveJournal);
    std::error_code ec;
    bool keep_staged = false;  // a journal whose renames failed is tried again next time
    if (std::filesystem::is_regular_file(path_from_utf8(journal_path), ec)) {
        std::string text;
        std::optional<std::vector<std::string>> names;
        if (read_file_bytes(journal_path, text)) names = parse_journal(text);
        if (names) {
            for (const std::string& n : *names) {
                const std::string target = in_game_folder(base_path, n);
                const std::string staged = target + std::string(kStagedSuffix);
                if (!std::filesystem::exists(path_from_utf8(staged), ec))
                    continue;  // renamed already
                if (rename_replacing(staged, target) != 0)
                    r.problem =
                        "Не удалось завершить прерванную передачу: файл \"" + n + "\" не заменён.";
            }
            flush_folder(base_path);
            ++r.completed;
        } else {
            r.problem = "Журнал сохранений \"" + std::string(kSaveJournal) +
                        "\" повреждён; прерванное изменение отменено.";
        }
        // A journal that could not be completed stays for the next start.
        keep_staged = names && !r.problem.empty();
        if (!keep_staged) remove_file(journal_path);
        flush_folder(base_path);
    }
    // Staged files no journal names belong to a change that never took place. The walk stays
    // inside the game folder: a link in it (to a folder of logs elsewhere) is never entered.
    const std::string base = base_path.empty() ? "." : base_path;
    r.removed += remove_stale_in(base, !keep_staged, &r.rolled_back);
    r.removed += remove_stale_in(base + "/info", false, nullptr);
    const std::string logs = base + "/logs";
    if (const auto characters = folder_entries(logs))
        for (const FolderEntry& e : *characters)
            if (e.kind == EntryKind::folder)
                r.removed += remove_stale_in(logs + "/" + e.name, false, nullptr);
    return r;
}

}  // namespace rg
