// Handles of the imagined players of the offline world: generated fighters take one of the first
// 220, the simulated chat speaks with them. Handles are shown inside chat markup and HTML and
// go into URLs, so they keep to letters, digits and a few harmless signs.
#include "character/nicknames.h"

namespace rg {

// A handle's position matters as well as its text: the first 220 are the first 44 rows, ending
// with "Spartacus", and inserting a name above that point pushes another one out of that range.
// The length is fixed by kNicknameCount. Too many names do not compile, and too few leave empty
// entries at the end, which the check below refuses.
constexpr std::array<std::string_view, kNicknameCount> nicknames = {
    "Арбалетчик",    "Алёша",        "Hobbit",        "Batman_ru",    "Пивовар",
    "Highlander",    "Федя_Кот",     "Варвар",        "BloodRaven",   "Секирщик",
    "Dwarf_Lord",    "Тёмный_Лорд",  "Horus",         "WhiteTiger",   "Druid",
    "Зверобой",      "BadBoy",       "Громобой",      "Ратибор",      "Ураган",
    "Fenrir",        "Смерч",        "Трактирщик",    "IceQueen",     "Пламя",
    "Shaolin",       "Орк_Громила",  "Вован_Бой",     "Kratos",       "Кузнец",
    "Казак_Лихой",   "Ares",         "Витязь",        "Assassin",     "Купец",
    "Светик",        "Мышка",        "Ювелир",        "SilverFox",    "Меняла",
    "Злой_Гоблин",   "Змей_Горыныч", "Пушистик",      "Sorcerer",     "Predator",
    "SteelHeart",    "Мельник",      "IronFist",      "Гном_Ворчун",  "GoldenEagle",
    "Молния",        "BlackMamba",   "Wolverine",     "Олечка",       "Катюша",
    "Lancelot",      "Zorro",        "Ваня_Pro",      "Vasek",        "Петя_Run",
    "Бродяга",       "Drakula",      "Метель",        "Demon_Slayer", "StormBringer",
    "Крутой_Boss",   "Ranger",       "Lexa",          "Гроза",        "Гладиатор",
    "DarkKnight",    "Мститель",     "Ninja_Pro",     "Наёмник",      "Искра",
    "ShadowHunter",  "Thor",         "Богатырь",      "Anubis",       "Алёнка",
    "Молотобоец",    "Дровосек",     "Necromancer",   "Щитоносец",    "Северянин",
    "Maks_Pro",      "Werewolf",     "Леший",         "Antoxa",       "Странник",
    "Ronin",         "Joker",        "Zheka",         "Химера",       "Лисёнок",
    "Колдун",        "Рыжий_Кот",    "Берсерк",       "Tolyan",       "Sasha_Кулак",
    "Troll_Face",    "Светозар",     "Кощей",         "Ледяной_Волк", "Warlock",
    "FireStarter",   "Пепел",        "Ёжик_в_тумане", "Следопыт",     "Gendalf",
    "Serega_NN",     "NoMercy",      "NightWolf",     "Petrovich",    "Monk_77",
    "Добрыня",       "Vovan",        "Gargoyle",      "Рудокоп",      "Маша_Sweet",
    "Сталевар",      "Циклоп",       "Оруженосец",    "Snake_Eyes",   "Sniper",
    "Отшельник",     "Барсик",       "Лучник",        "Копейщик",     "Соловей",
    "Venom",         "Тигрёнок",     "Lisa_Лиса",     "Грифон",       "Тролль",
    "Vampirchik",    "Охотник",      "Кентавр",       "Aragorn",      "SilentBlade",
    "Тень",          "Святогор",     "Ветерок",       "Вьюга",        "Kot_Matroskin",
    "Шахтёр",        "Буревестник",  "Егерь",         "Зайка_Ok",     "Zeus",
    "Илюха_Муромец", "Robin_Hood",   "Ярополк",       "Пилигрим",     "Lord_Тьмы",
    "Demon_Лорд",    "Frodo",        "Mad_Max",       "Дикарь",       "RedDragon",
    "Odin_Son",      "Goblin_King",  "Колобок",       "Убийца_666",   "Баба_Яга",
    "Valkyrie",      "Медведь",      "Шаман",         "Велимир",      "Kostyan",
    "Уголёк",        "Kiska_Мурка",  "Тима_Gamer",    "Conan_ru",     "Чародей",
    "Шарик",         "ElfLady",      "Sanek",         "Василиск",     "Ловчий",
    "Полночь",       "Excalibur",    "Dimon",         "Мечник",       "Паладин",
    "Loki",          "Призрак",      "Paladin_X",     "Алхимик",      "Shogun",
    "Nastya_Ok",     "Hades",        "Samurai",       "Некромант",    "GhostRider",
    "Grom_X",        "Белка",        "Волчонок",      "Злой_Dark",    "Сумрак",
    "Рома_X",        "Мурзик",       "Феникс",        "Дракоша",      "Killer666",
    "Berserker",     "Рыцарь_Света", "Maximus",       "Волкодав",     "Ведьмак",
    "Merlin",        "LuckyStrike",  "Xena_Warrior",  "Чёрный_Ворон", "Викинг",
    "Saruman",       "DeathDealer",  "Nikitos",       "Огнеслав",     "Spartacus",
    "Рассвет",       "Orc_Boss",     "Morgana",       "Знахарь",      "Кеша_Star",
    "Gimli",         "Terminator",   "Минотавр",      "Бешеный_Ёж",   "Hitman47",
    "Ra_Sun",
};

namespace {

// Latin letters, digits, '_', '-', '.', '!', '~', '^', '*', space, and Russian letters.
constexpr bool handle_is_clean(std::string_view name) {
    // Counts characters, not bytes. The loop header steps both counters, and the body steps i once
    // more for a two-byte Russian letter: "Ёжик_в_тумане" is 24 bytes but 13 letters, within the
    // limit of 15. Digits and signs count as letters too.
    size_t letters = 0;
    for (size_t i = 0; i < name.size(); ++i, ++letters) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool ascii = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '!' ||
                           c == '~' || c == '^' || c == '*' || c == ' ';
        if (ascii) continue;
        // In UTF-8 the Russian letters start with 0xD0 or 0xD1. The second test refuses a letter
        // cut off at the end of the name, so that reading the next byte stays inside it.
        if ((c != 0xD0 && c != 0xD1) || i + 1 >= name.size()) return false;
        const auto next = static_cast<unsigned char>(name[++i]);
        // А..п and Ё after 0xD0, р..я and ё after 0xD1: the letters Windows-1251 can hold.
        const bool letter = c == 0xD0 ? (next == 0x81 || (next >= 0x90 && next <= 0xBF))
                                      : (next == 0x91 || (next >= 0x80 && next <= 0x8F));
        // "Ё" is 0xD0 0x81 and passes, while the Ukrainian "і", 0xD1 0x96, shares its lead byte
        // with "р" but is refused for its second byte. Markup signs such as < and & do not get
        // this far, since they fail the lead byte test.
        if (!letter) return false;
    }
    // Checked after the loop, when the count is complete; an empty name counts 0 and is refused.
    return letters >= 3 && letters <= 15;
}

constexpr bool handles_are_clean_and_distinct() {
    for (size_t i = 0; i < nicknames.size(); ++i) {
        if (!handle_is_clean(nicknames[i])) return false;
        // Starting at i + 1 compares each pair once and no handle with itself. The comparison is
        // byte for byte, so "Vovan" and "vovan" would count as two handles. The work grows with
        // the square of the list, 26,565 pairs for 231 names, all of it while compiling.
        for (size_t j = i + 1; j < nicknames.size(); ++j)
            if (nicknames[i] == nicknames[j]) return false;
    }
    return true;
}
// A bad or repeated handle stops the build, so nothing has to be checked at run time. The test
// reads UTF-8 bytes, so string literals must be compiled as UTF-8: in Windows-1251 "Алёша" would
// begin with 0xC0 and be refused.
static_assert(handles_are_clean_and_distinct(),
              "every handle must be distinct, 3 to 15 letters, without markup characters");

}  // namespace
}  // namespace rg
