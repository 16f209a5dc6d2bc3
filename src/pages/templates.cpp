#include "pages/templates.h"

#include <sys/stat.h>

#include "app/world.h"
#include "base/cp1251.h"
#include "base/text.h"
#include "character/panel.h"
#include "pages/command.h"

namespace rg {

std::string load_template(const World& w, std::string_view file_name) {
    std::string path =
        w.base_path.empty() ? std::string(file_name) : w.base_path + "/" + std::string(file_name);
    auto fail = [&] {
        return CommandError("не удалось прочитать файл \"" + std::string(file_name) + "\"");
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) throw fail();
    const int64_t mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const int64_t size = static_cast<int64_t>(st.st_size);
    if (auto it = w.template_cache.find(path);
        it != w.template_cache.end() && it->second.mtime_ns == mtime && it->second.size == size)
        return it->second.text;

    std::string bytes;
    if (!read_file_bytes(path, bytes)) throw fail();
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\r' && c != '\n') text += c;
    auto& entry = w.template_cache[path];
    entry = World::CachedTemplate{mtime, size, cp1251_to_utf8(text)};
    return entry.text;
}

void fill_common_placeholders(const World& w, std::string& page) {
    const PlaceholderWords present(page);
    if (present.has("path")) replace_all(page, "#path#", w.page_root);
    if (present.has("gpath")) replace_all(page, "#gpath#", w.image_path);
    if (present.has("cpath")) replace_all(page, "#cpath#", w.capital_path);
    if (present.has("sec")) replace_all(page, "#sec#", itos(w.play_time % 60));
    if (present.has("min")) replace_all(page, "#min#", itos(w.play_time / 60));
    if (present.has("hour")) replace_all(page, "#hour#", itos((w.play_time / 60) % 60));
}

void fill_placeholders(World& w, std::string& page) {
    fill_character_panel(w, page);
    fill_common_placeholders(w, page);
}

void prepend_battle_log(World& w, std::string_view entry) {
    // The log counts characters, not UTF-8 bytes.
    if (w.user().team != 0 && utf8_length(w.battle_log) > 5500) {
        size_t byte_pos = w.battle_log.rfind("dv ()");
        if (byte_pos != std::string::npos) {
            // p is the 1-based character position; keep the first p - 9 characters.
            size_t p = utf8_length(std::string_view(w.battle_log).substr(0, byte_pos)) + 1;
            size_t keep = p > 9 ? p - 9 : 0;
            size_t bytes = 0, chars = 0;
            while (bytes < w.battle_log.size() && chars < keep) {
                ++bytes;
                while (bytes < w.battle_log.size() &&
                       (static_cast<unsigned char>(w.battle_log[bytes]) & 0xC0) == 0x80)
                    ++bytes;
                ++chars;
            }
            w.battle_log.resize(bytes);
        }
    }
    w.battle_log.insert(0, entry);
}

void prepend_message_log(World& w, std::string_view entry) {
    w.message_log.insert(0, entry);
}

std::string duration_text(uint16_t s) {
    std::string out;
    unsigned h = s / 3600;
    if (h > 0) out += itos(h) + " часов ";
    unsigned m = (s / 60) % 60;
    if (m > 0)
        out += itos(m) + " мин. ";
    else
        out += itos(s % 60) + " сек.";
    return out;
}

}  // namespace rg
