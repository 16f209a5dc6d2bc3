// What the start-up has to say never keeps the game from its player: the address comes first,
// the start-up's message waits in a box for the shell (and is written to the log), and once it
// is answered the game goes on to its login window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "host_fixture.h"
#include "system/utf8_path.h"

namespace rg {
namespace {

namespace fs = std::filesystem;
using testing::EventReader;
using testing::GameProcess;
using testing::json;
using namespace std::chrono_literals;

std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void put(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}
// The shipped item base with its last `from` replaced by `to` (in its last item, so that the
// items every kit needs have been read before the reader stops).
void change_item_base(const fs::path& dir, const std::string& from, const std::string& to) {
    std::string base = bytes_of(dir / "itemsBase.txt");
    const size_t at = base.rfind(from);
    ASSERT_NE(at, std::string::npos) << from;
    put(dir / "itemsBase.txt", base.replace(at, from.size(), to));
}

constexpr const char* kDamagedJournal =
    "Журнал сохранений \"saves.journal\" повреждён; прерванное изменение отменено.";

struct Damage {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string text;  // the start-up's message; only its beginning for "starts with"
    bool starts_with = false;
};

// One start of the game in the damaged folder: the address, the box with the start-up's words
// (also in the log), and after its answer the login window.
void start_and_answer(const fs::path& dir, const Damage& d) {
    const fs::path log = dir.parent_path() / (dir.filename().string() + "-stderr.log");
    std::unique_ptr<GameProcess> g;
    ASSERT_NO_THROW(g = std::make_unique<GameProcess>(dir, std::vector<std::string>{"--seed", "1"},
                                                      std::vector<std::string>{}, RISTGRAD_BINARY,
                                                      log))
        << d.what << ": no address";
    EventReader events(*g);
    auto box = events.wait_type("box");
    ASSERT_TRUE(box) << d.what;
    const std::string text = (*box)["text"];
    if (d.starts_with)
        EXPECT_TRUE(text.starts_with(d.text)) << d.what << ": " << text;
    else
        EXPECT_EQ(text, d.text) << d.what;
    // The login window waits for the answer, as the game's start has always waited.
    EXPECT_FALSE(events.wait_for([](const json& e) { return e["type"] == "window"; }, 300ms))
        << d.what;
    httplib::Client c("127.0.0.1", g->port());
    c.set_default_headers({{"X-Ristgrad-Token", g->token()}, {"Host", g->host_header()}});
    auto answered =
        c.Post("/answer", json{{"id", (*box)["id"]}, {"value", true}}.dump(), "application/json");
    ASSERT_TRUE(answered) << d.what;
    EXPECT_EQ(answered->status, 204) << d.what;
    EXPECT_TRUE(events.wait_for([](const json& e) {
        return e["type"] == "window" && e["name"] == "vhod" && e["open"] == true;
    })) << d.what
        << ": no login window";
    g->stop();
    EXPECT_NE(bytes_of(log).find("ristgrad: at start: " + text), std::string::npos)
        << d.what << ": " << bytes_of(log);
    fs::remove(log);
}

TEST(HostStartUp, AMessageOfTheStartUpWaitsForTheShellAndTheGameGoesOn) {
    const Damage damages[] = {
        {"an unknown key in the item base",
         [](const fs::path& dir) { change_item_base(dir, "\r\ncost=", "\r\nzzz=1\r\ncost="); },
         "Ключ 'zzz' не найден!"},
        {"a price that is no number",
         [](const fs::path& dir) { change_item_base(dir, "\r\ncost=", "\r\ncost=abc\r\nweight="); },
         "Ошибка в файле вещей: у ключа 'cost' значение 'abc' не целое число. Чтение файла "
         "прервано."},
        {"a folder in the item base's place",
         [](const fs::path& dir) {
             fs::remove(dir / "itemsBase.txt");
             fs::create_directory(dir / "itemsBase.txt");
         },
         // (the words depend on how the reader meets a folder; the box and the game matter)
         "", true},
        {"a journal naming a file outside",
         [](const fs::path& dir) {
             put(dir / "saves.journal", "ristgrad saves journal\n../x.rgsav\nend\n");
         },
         kDamagedJournal},
        {"a journal cut short",
         [](const fs::path& dir) {
             put(dir / "saves.journal", "ristgrad saves journal\nА.rgsav\n");
         },
         kDamagedJournal},
        {"a binary journal",
         [](const fs::path& dir) {
             put(dir / "saves.journal", std::string("\x00\xff\x01\x80journal\n", 12));
         },
         kDamagedJournal},
        {"a journal with CR LF",
         [](const fs::path& dir) {
             put(dir / "saves.journal", "ristgrad saves journal\r\nА.rgsav\r\nend\r\n");
         },
         kDamagedJournal},
    };
    for (const Damage& d : damages) {
        TestWorld t;
        t.copy_shipped_game();
        d.make(t.dir);
        start_and_answer(t.dir, d);
    }
}

// A journal whose change cannot be completed stays for the next start, which says so again and
// plays on just as well.
TEST(HostStartUp, AKeptJournalIsToldAtEveryStartAndEveryStartPlays) {
    TestWorld t;
    t.copy_shipped_game();
    put(t.dir / "saves.journal", "ristgrad saves journal\nА.rgsav\nend\n");
    put(t.dir / path_from_utf8("А.rgsav.staged"), "new A");
    fs::create_directory(t.dir / path_from_utf8("А.rgsav"));
    const Damage kept{"a journal that cannot be completed",
                      {},
                      "Не удалось завершить прерванную передачу: файл \"А.rgsav\" не заменён."};
    for (int start = 0; start < 2; ++start) {
        start_and_answer(t.dir, kept);
        EXPECT_TRUE(fs::exists(t.dir / "saves.journal")) << "start " << start + 1;
    }
}

}  // namespace
}  // namespace rg
