// The item base file reader: fills the catalogue from "itemsBase.txt", a Windows-1251 list of
// key=value lines where every `name` line opens the next entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rg {

struct World;

// The 17 item sets in the order of an item's set flags: the item base key that marks a member,
// the set's display name and how many items the set has.
struct ItemSet {
    std::string_view key;
    std::string_view name;
    int size;
};
inline constexpr std::array<ItemSet, 17> item_sets = {{
    {"complectjer", "Комплект Жернова", 5},
    {"complectzak", "Комплект Заката", 12},
    {"complectkrov", "Комплект Кровавой Луны", 13},
    {"complectpauk", "Комплект Паука", 13},
    {"complectbl", "Комплект Бликов", 6},
    {"complectles", "Комплект Лесной", 13},
    {"complectogon", "Комплект Огненной Зари", 12},
    {"complectos", "Комплект Осадный", 10},
    {"complectlas", "Комплект Ласки", 5},
    {"complectfear", "Fear Complect", 13},
    {"complectzab", "Комплект Забытых Времен", 13},
    {"complectgold", "Gold Complect", 13},
    {"complectsum", "Комплект Сумеречных Гроз", 5},
    {"complectuv", "Комплект Утреннего Водопада", 5},
    {"complectdark", "DarkSteel Complect", 13},
    {"complectus", "Комплект Утреннего Солнца", 13},
    {"complectjar", "Комплект Ярости", 11},
}};

enum class ItemBaseResult {
    ok,          // the whole file was read and the price factors applied
    stopped,     // an unknown key stopped reading (reported); the entries read so far stay
    load_error,  // a bad number or a 3001st item stopped reading (reported); start-up stops
    unreadable,  // the file could not be opened or read; nothing was reported
};

// Reads the file into w.catalogue from the current catalogue count on, showing the count as
// the window caption while it reads.
ItemBaseResult load_item_base(World& w, const std::string& path);

// The file name start-up reads: the base path and "itemsBase.txt".
std::string item_base_path(const std::string& base_path);

}  // namespace rg
