/*
 * Holds the file code that needs no system calls: a bounded read loop fed by a per-system
 * callback, the wording of read failures, and a true-or-false form of the replacing write.
 */
#include "system/files.h"

#include <algorithm>

#include "system/bounded_read.h"

namespace rg {

bool write_file_bytes(const std::string& path, std::string_view bytes) {
    return write_file_replacing(path, bytes) == 0;
}

FileProblem read_open_file(int64_t size, size_t most, std::string& out,
                           const std::function<long(char* buf, size_t n)>& read_some) {
    out.clear();
    if (size < 0 || static_cast<uint64_t>(size) > most) return FileProblem::too_large;
    // One byte beyond the bound tells a file that grew past it since it was examined.
    out.resize(static_cast<size_t>(size) + 1);
    size_t done = 0;
    for (;;) {
        // A full buffer means more than the examined size arrived. For size 100 it holds 101
        // bytes: 100 read, then a 0 ends the loop; if the 101st byte comes, it grows to 202,
        // capped at most + 1. Filling that last byte proves the file too large.
        if (done == out.size()) {
            if (done > most) {
                out.clear();
                return FileProblem::too_large;
            }
            out.resize(std::min(out.size() * 2, most + 1));
        }
        const long n = read_some(out.data() + done, out.size() - done);
        if (n < 0) {
            out.clear();
            return FileProblem::unreadable;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    out.resize(done);
    return FileProblem::none;
}

std::string file_problem_text(FileProblem problem, size_t most) {
    switch (problem) {
        case FileProblem::none:
            return "он прочитан";
        case FileProblem::missing:
            return "его нет";
        case FileProblem::not_a_file:
            return "на его месте не обычный файл, а папка, устройство или канал";
        case FileProblem::too_large:
            // The largest unit that divides the bound exactly is used, so no rounding occurs: 4096
            // gives 4 КБ, 5000 stays in bytes, and 1.5 times 2^20 gives 1536 КБ.
            if (most >= (1u << 20) && most % (1u << 20) == 0)
                return "он больше " + std::to_string(most >> 20) + " МБ";
            if (most >= 1024 && most % 1024 == 0)
                return "он больше " + std::to_string(most >> 10) + " КБ";
            return "он больше " + std::to_string(most) + " байт";
        case FileProblem::unreadable:
            break;
    }
    return "ошибка ввода-вывода";
}

}  // namespace rg
