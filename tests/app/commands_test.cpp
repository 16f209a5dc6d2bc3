#include <gtest/gtest.h>

#include "app/commands.h"

namespace rg {
namespace {

TEST(CityCommands, ACapitalCityTwinIsTheNameWithCapAfterIt) {
    EXPECT_EQ(city_command("kuz", City::dedoda), "kuz");
    EXPECT_EQ(city_command("kuz", City::capital), "kuzcap");
    EXPECT_EQ(city_command("", City::capital), "cap");
}

// Every page whose twin the pages write by the rule (links, ways back, redirects) has a row in
// either city, and both rows run the same handler with their own city.
TEST(CityCommands, EveryTwinThePagesNameIsARowOfTheTable) {
    const char* pages[] = {
        "main",         "glavn",         "strasch",      "nutrm",     "nutrs",      "nutrb",
        "vokz",         "save",          "load",         "close",     "invent",     "riseParams",
        "riseStat",     "riseWeapSkill", "riseMagic",    "riseosob",  "heal",       "moveStat",
        "dropSkills",   "prodgos",       "dropItemprod", "tradeSell", "tradeBuy",   "tradeSellItem",
        "tradeBuyItem", "kuz",           "repair",       "zayavka",   "zayavkanov", "zayavkagroup",
        "poedinki",
    };
    const CommandTable& table = main_commands();
    for (const char* page : pages)
        for (City city : {City::dedoda, City::capital})
            EXPECT_TRUE(table.has(city_command(page, city))) << city_command(page, city);
}

}  // namespace
}  // namespace rg
