#include "character/names.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/cp1251.h"
#include "base/text.h"

namespace rg {
namespace {

constexpr std::string_view kForbidden = "/\\:*?\"<>|";

// Windows refuses these as names whatever extension follows ("CON.rgsav" is the console).
bool reserved_device_name(std::string_view name) {
    static constexpr std::array<std::string_view, 6> kReserved = {"CON", "PRN",    "AUX",
                                                                  "NUL", "CONIN$", "CONOUT$"};
    // COM and LPT with a digit, or with the superscript digits Windows also counts.
    static constexpr std::array<std::string_view, 13> kPortDigits = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "¹", "²", "³"};
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    std::string upper(stem);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (std::find(kReserved.begin(), kReserved.end(), upper) != kReserved.end()) return true;
    if (!upper.starts_with("COM") && !upper.starts_with("LPT")) return false;
    const std::string_view digit = std::string_view(upper).substr(3);
    return std::find(kPortDigits.begin(), kPortDigits.end(), digit) != kPortDigits.end();
}

}  // namespace

std::optional<std::string> file_name_problem(std::string_view name) {
    if (name.empty()) return "Имя не может быть пустым.";
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return "В имени не может быть управляющих символов.";
        if (kForbidden.find(static_cast<char>(c)) != std::string_view::npos)
            return "В имени нельзя использовать символы / \\ : * ? \" < > |.";
    }
    if (name.find("..") != std::string_view::npos)
        return "В имени не может быть двух точек подряд.";
    if (name.find_first_not_of('.') == std::string_view::npos)
        return "Имя не может состоять из одних точек.";
    if (name.back() == '.') return "Имя не может кончаться точкой.";
    if (name.back() == ' ') return "Имя не может кончаться пробелом.";
    if (reserved_device_name(name)) return "Это имя зарезервировано системой.";
    // Characters outside the code page would come back as "?" from the save file.
    if (cp1251_to_utf8(utf8_to_cp1251(name)) != name)
        return "В имени можно использовать только русские и латинские буквы, цифры и знаки.";
    return std::nullopt;
}

std::optional<std::string> stored_name_problem(std::string_view name) {
    // The name itself is the log folder. The save file and the sheet only add an extension of
    // plain letters after a dot, which can make no name fail that passes on its own: a device
    // name is judged before the first dot, and a name may not end in a dot.
    return file_name_problem(name);
}

std::optional<std::string> name_problem(std::string_view name) {
    if (!name.empty() && name.front() == ' ') return "Имя не может начинаться с пробела.";
    return stored_name_problem(name);
}

std::string save_file_name(std::string_view name) {
    return std::string(name) + ".rgsav";
}

std::string field_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '|')
            out += "¦";
        else
            out += c;
    }
    return out;
}

std::string shown_name(std::string_view name) {
    // Names also stand inside script strings of the page (the portrait's hint), where an
    // entity would be decoded before the script runs: a quote or backslash gets a harmless form.
    return escape_html(name, {{'\'', "\u2019"}, {'\\', "&#92;"}});
}

}  // namespace rg
