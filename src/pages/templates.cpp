#include "pages/templates.h"

#include "base/cp1251.h"
#include "base/text.h"
#include "pages/command.h"
#include "system/files.h"
#include "world/world.h"

namespace rg {

namespace {

// A page's template takes a few kilobytes; one of megabytes is none.
constexpr size_t kLargestTemplate = 4u << 20;

}  // namespace

std::string load_template(const World& w, std::string_view file_name) {
    const std::string path = game_file_path(w, file_name);
    auto fail = [&](FileProblem problem) {
        return CommandError("не удалось прочитать файл \"" + std::string(file_name) +
                            "\": " + file_problem_text(problem, kLargestTemplate));
    };
    const std::optional<FileState> stamp = regular_file_state(path);
    if (!stamp) throw fail(file_state(path) ? FileProblem::not_a_file : FileProblem::missing);
    if (auto it = w.template_cache.find(path);
        it != w.template_cache.end() && it->second.state == *stamp)
        return it->second.text;

    std::string bytes;
    if (const FileRead read = read_file_bytes(path, bytes, kLargestTemplate); !read)
        throw fail(read.problem);
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\r' && c != '\n') text += c;
    auto& entry = w.template_cache[path];
    entry = World::CachedTemplate{*stamp, cp1251_to_utf8(text)};
    return entry.text;
}

}  // namespace rg
