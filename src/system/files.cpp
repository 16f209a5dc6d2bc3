#include "system/files.h"

namespace rg {

bool write_file_bytes(const std::string& path, std::string_view bytes) {
    return write_file_replacing(path, bytes) == 0;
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
