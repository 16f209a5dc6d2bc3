// The real game with something other than a regular file in the place of a file it reads (a
// FIFO, a folder, a huge sparse file): it neither waits on it nor reads it, says so, and plays on;
// asked to end, it ends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "host_fixture.h"
#include "host_load.h"
#include "system/utf8_path.h"

namespace rg {
namespace {

using testing::EventReader;
using testing::Game;
using namespace std::chrono_literals;
using nlohmann::json;

namespace fs = std::filesystem;

void make_fifo(const TestWorld& t, const std::string& name) {
    const fs::path path = t.dir / path_from_utf8(name);
    fs::create_directories(path.parent_path());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << name;
}

// Creates the character "Тропа", which shows the square.
void create_character(Game& g, EventReader& events) {
    ASSERT_TRUE(events.wait_type("window"));
    ASSERT_EQ(g.post("/ui", R"({"action":"vhod.new"})"), 204);
    ASSERT_EQ(g.post("/ui", R"({"action":"regpl.create","name":"Тропа"})"), 204);
}

// The text of the main pane's page after a navigation to `command`, or the status that was not
// a page.
std::string page_after(Game& g, const std::string& command) {
    auto c = g.client();
    auto r = c->Get(("/p/wb/" + command).c_str());
    if (!r) return "no answer";
    if (r->status != 303) return "status " + std::to_string(r->status);
    auto page = c->Get(r->get_header_value("Location").c_str());
    return page ? page->body : "no answer";
}

// Ends the game as the system asks it to; whether it ended by itself, in time.
bool ends_when_asked(Game& g) {
    ::kill(g.p().pid(), SIGTERM);
    const std::optional<int> status = g.p().wait_exit(8s);
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// The login's last name is read at start: a FIFO in its place once kept the address from ever
// being printed, and a sparse file of 40 GiB was read whole (or never started). The program
// starts at once, says why in its box when the shell connects, and offers the default name.
TEST(SpecialFiles, SomethingElseAsTheLoginFileIsReportedAndTheGameStarts) {
    struct Case {
        const char* what;
        std::function<void(TestWorld&)> prepare;
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO", [](TestWorld& t) { make_fifo(t, "settings.login"); },
         "на его месте не обычный файл, а папка, устройство или канал"},
        {"40 GiB",
         [](TestWorld& t) {
             t.write_cp1251("settings.login", "Герой");
             fs::resize_file(t.dir / "settings.login", 40ull << 30);
         },
         "он больше 256 байт"},
    };
    for (const Case& c : cases) {
        Game g(c.prepare);  // the address is printed, or this throws
        EventReader events(g.p());
        const auto box = events.wait_for([](const json& e) { return e["type"] == "box"; });
        ASSERT_TRUE(box) << c.what;
        EXPECT_EQ((*box)["text"],
                  std::string("Не удалось прочитать имя последнего персонажа из файла "
                              "\"settings.login\": ") +
                      c.reason + ".")
            << c.what;
        EXPECT_EQ(g.post("/answer", json{{"id", (*box)["id"]}, {"value", true}}.dump()), 204);
        const auto login = events.wait_for(
            [](const json& e) { return e["type"] == "window" && e["name"] == "vhod"; });
        ASSERT_TRUE(login) << c.what;
        EXPECT_EQ((*login)["login"], "Игрок") << c.what;
        EXPECT_LT(testing::rss_kb(g.p().pid()), 1024u * 1024u) << c.what;
        EXPECT_TRUE(ends_when_asked(g)) << c.what;
    }
}

// A FIFO (or a folder) as "settings.set": every visit to the square, which reads the file, is
// stopped with a box that says why, and the game answers on.
TEST(SpecialFiles, SomethingElseAsTheSettingsFileIsReportedAndTheGameGoesOn) {
    for (bool fifo : {true, false}) {
        Game g([&](TestWorld& t) {
            if (fifo)
                make_fifo(t, "settings.set");
            else
                fs::create_directory(t.dir / "settings.set");
        });
        EventReader events(g.p());
        create_character(g, events);
        const auto box = events.wait_for([](const json& e) { return e["type"] == "box"; });
        ASSERT_TRUE(box) << fifo;
        EXPECT_EQ((*box)["text"],
                  "Команда не выполнена: не удалось прочитать файл \"settings.set\": на его месте "
                  "не обычный файл, а папка, устройство или канал");
        EXPECT_EQ(g.post("/answer", json{{"id", (*box)["id"]}, {"value", true}}.dump()), 204);
        EXPECT_NE(page_after(g, "vokz").find("ВОКЗАЛ"), std::string::npos) << fifo;
        EXPECT_TRUE(ends_when_asked(g)) << fifo;
    }
}

// What the battle history reads: its file, and the kept logs it is first made from. Whatever
// stands in their place, "Мои бои" answers; a history that is there but no file is reported
// and left as it is. A sheet the host serves is refused the same way.
TEST(SpecialFiles, TheHistoryPageAnswersWhateverStandsInItsFilesPlaces) {
    struct Case {
        const char* what;
        std::function<void(TestWorld&)> prepare;
        const char* shows;
    };
    const Case cases[] = {
        {"a FIFO as the history", [](TestWorld& t) { make_fifo(t, "logs/Тропа/history.tsv"); },
         "Файл истории не прочитан: на его месте не обычный файл, а папка, устройство или "
         "канал."},
        {"a folder as the history",
         [](TestWorld& t) {
             fs::create_directories(t.dir / path_from_utf8("logs/Тропа/history.tsv"));
         },
         "Файл истории не прочитан"},
        {"a FIFO as a kept log",
         [](TestWorld& t) { make_fifo(t, "logs/Тропа/2026-01-02_03-04-05.html"); },
         "Боёв пока не было"},
    };
    for (const Case& c : cases) {
        Game g([&](TestWorld& t) {
            c.prepare(t);
            make_fifo(t, "info/Чужой.html");
        });
        EventReader events(g.p());
        create_character(g, events);
        ASSERT_TRUE(events.wait_for([](const json& e) {
            return e["type"] == "navigate" && e["pane"] == "wb";
        })) << c.what;
        const std::string page = page_after(g, "moiboi");
        EXPECT_NE(page.find(c.shows), std::string::npos) << c.what << "\n" << page;
        EXPECT_EQ(g.get("/info/%D0%A7%D1%83%D0%B6%D0%BE%D0%B9.html"), 404);
        EXPECT_EQ(g.get("/ping"), 204);
        EXPECT_TRUE(ends_when_asked(g)) << c.what;
    }
}

}  // namespace
}  // namespace rg
