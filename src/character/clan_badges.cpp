/*
 * Turns a clan number into its display name or its HTML badge; clans 1 to 20 share one name table,
 * while 21 and 22 are handled separately in both functions.
 */
#include "character/clan_badges.h"

#include <array>

#include "base/text.h"

namespace rg {
namespace {

// Clan names of the badges' tooltips, clans 1 to 20.
constexpr std::array<std::string_view, 20> kClanNames = {
    "Стражи Рассвета",  "Ночные Волки",     "Чёрный Ворон",   "Лесное Братство", "Вольные Кузнецы",
    "Багровый Клинок",  "Тени Пустоши",     "Железный Кулак", "Сумрачный Орден", "Костяная Корона",
    "Пепельные Змеи",   "Речные Странники", "Кровавый Закат", "Могильщики",      "Дети Полуночи",
    "Хранители Тракта", "Серый Туман",      "Огненный Шторм", "Каменные Демоны", "Лунные Псы",
};

}  // namespace

std::string_view clan_name(int clan) {
    // The range test comes first because zero or a negative number would become a huge index in
    // the cast; clan 4 reads entry 3.
    if (clan >= 1 && clan <= 20) return kClanNames[static_cast<size_t>(clan - 1)];
    if (clan == 21) return "Белое Братство";
    if (clan == 22) return "Хаос";
    return {};
}

std::string clan_badge(uint16_t clan) {
    if (clan >= 1 && clan <= 20) {
        // Clan 4 gets align2.gif, then clan4.gif; clan 2 gets align3.gif, then clan2.gif.
        const bool neutral = clan == 1 || clan == 4 || clan == 5 || clan == 12 || clan == 16;
        std::string_view image = neutral ? "align2.gif" : "align3.gif";
        std::string_view text = neutral ? "Нейтральная склонность" : "Темная склонность";
        return "<img src=\"#gpath#/" + std::string(image) + "\" alt=\"" + std::string(text) +
               "\"><img src=\"#gpath#/clan" + itos(clan) + ".gif\" alt=\"Клан " +
               std::string(kClanNames[clan - 1u]) + "\">";
    }
    // One picture only, with the name repeated from clan_name, so a renaming must change both.
    if (clan == 21) return "<img src=\"#gpath#/align5.1.gif\" alt=\"Белое Братство\">";
    if (clan == 22) return "<img src=\"#gpath#/align4.gif\" alt=\"Хаос\">";
    return {};
}

}  // namespace rg
