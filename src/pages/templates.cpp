/*
 * Loads a page template as UTF-8 text and keeps it in the world's cache by path, reading the file
 * again when its state differs from the one stored.
 */
#include "pages/templates.h"

#include "base/cp1251.h"
#include "base/text.h"
#include "pages/command.h"
#include "system/files.h"
#include "world/world.h"

namespace rg {

std::string load_template(const World& w, std::string_view file_name) {
    const std::string path = game_file_path(w, file_name);
    auto fail = [&] {
        return CommandError("не удалось прочитать файл \"" + std::string(file_name) + "\"");
    };
    // Taken before the bytes are read: if the file changes in between, the older state is stored
    // and the next call reads again.
    const std::optional<FileState> stamp = regular_file_state(path);
    if (!stamp) throw fail();
    if (auto it = w.template_cache.find(path);
        it != w.template_cache.end() && it->second.state == *stamp)
        return it->second.text;

    std::string bytes;
    if (!read_file_bytes(path, bytes)) throw fail();
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\r' && c != '\n') text += c;
    auto& entry = w.template_cache[path];
    entry = World::CachedTemplate{*stamp, cp1251_to_utf8(text)};
    return entry.text;
}

}  // namespace rg
