// The real game for the host tests: a copy of the staged game folder with small pages of the
// test's own, the program started in it, clients that name its host, and a reader of its event
// stream.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "game_process.h"
#include "test_world.h"

namespace rg::testing {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr char kProbeGif[] = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";

// A game folder of the test: the staged game with small pages of the test's own, so that what
// a page shows can be recognised.
struct Game {
    TestWorld folder;
    std::unique_ptr<GameProcess> process;

    // `prepare` changes the folder before the game starts in it.
    explicit Game(const std::function<void(TestWorld&)>& prepare = {}) {
        folder.copy_shipped_game();
        folder.write_cp1251("main.txt",
                            "<html><body><div id=\"loc\">ГЛАВНАЯ</div><a href=\"about:vokz\">Вокзал"
                            "</a> <a href=\"about:blank\">пусто</a><img src=\"#gpath#/probe.gif\">"
                            "</body></html>");
        folder.write_cp1251("vokz.txt",
                            "<html><body><div id=\"loc\">ВОКЗАЛ</div><table>#pereezd##goroda#"
                            "</table></body></html>");
        std::filesystem::create_directories(folder.dir / "ItImages");
        std::filesystem::create_directories(folder.dir / "info");
        std::ofstream(folder.dir / "ItImages" / "probe.gif", std::ios::binary)
            .write(kProbeGif, sizeof kProbeGif - 1);
        folder.write_cp1251("info/Проба.html", "<html><body>Сила: 3</body></html>");
        std::filesystem::create_directories(folder.dir / "logs" / "Проба");
        folder.write_cp1251("logs/Проба/2026-01-02_03-04-05.html",
                            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                            "charset=windows-1251\"></head><body>Победила команда</body></html>");
        folder.write_cp1251("Игрок.rgsav", "secret");
        if (prepare) prepare(folder);
        process = std::make_unique<GameProcess>(folder.dir);
    }
    GameProcess& p() { return *process; }
    // A client of 127.0.0.1 that names the game's host (unless a request names its own).
    std::unique_ptr<httplib::Client> client(bool with_token = true, bool with_host = true) {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", p().port());
        c->set_read_timeout(20, 0);
        httplib::Headers h;
        if (with_token) h.emplace("X-Ristgrad-Token", p().token());
        if (with_host) h.emplace("Host", p().host_header());
        c->set_default_headers(h);
        return c;
    }
    int get(const std::string& target, httplib::Headers h = {}) {
        auto r = client(true, !h.contains("Host"))->Get(target.c_str(), h);
        return r ? r->status : -1;
    }
    int post(const std::string& path, const std::string& body, httplib::Headers h = {}) {
        auto r = client(true, !h.contains("Host"))->Post(path.c_str(), h, body, "application/json");
        return r ? r->status : -1;
    }
};

// Collects the events of one stream on a thread of its own.
class EventReader {
  public:
    explicit EventReader(GameProcess& g) {
        thread_ = std::thread([this, port = g.port(), token = g.token(), host = g.host_header()] {
            httplib::Client c("127.0.0.1", port);
            c.set_read_timeout(60, 0);
            std::string buffer;
            c.Get("/events", {{"X-Ristgrad-Token", token}, {"Host", host}},
                  [&](const char* data, size_t n) {
                      buffer.append(data, n);
                      size_t end;
                      while ((end = buffer.find("\n\n")) != std::string::npos) {
                          std::string block = buffer.substr(0, end);
                          buffer.erase(0, end + 2);
                          if (block.starts_with("data: ")) {
                              std::lock_guard lock(mutex_);
                              events_.push_back(json::parse(block.substr(6)));
                              cv_.notify_all();
                          }
                      }
                      std::lock_guard lock(mutex_);
                      return !stop_;
                  });
            std::lock_guard lock(mutex_);
            ended_ = true;
            cv_.notify_all();
        });
    }
    ~EventReader() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        thread_.join();
    }
    // The first event from index `from` on that satisfies `pred`.
    std::optional<json> wait_for(const std::function<bool(const json&)>& pred,
                                 std::chrono::milliseconds limit = 10s, size_t from = 0) {
        std::unique_lock lock(mutex_);
        std::optional<json> found;
        cv_.wait_for(lock, limit, [&] {
            for (size_t i = from; i < events_.size(); ++i)
                if (pred(events_[i])) return found = events_[i], true;
            return false;
        });
        return found;
    }
    // Whether `n` events that satisfy `pred` arrive in time.
    bool wait_count(const std::function<bool(const json&)>& pred, size_t n,
                    std::chrono::milliseconds limit = 10s) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, limit, [&] {
            return static_cast<size_t>(std::count_if(events_.begin(), events_.end(), pred)) >= n;
        });
    }
    std::optional<json> wait_type(const std::string& type, std::chrono::milliseconds limit = 10s) {
        return wait_for([&](const json& e) { return e["type"] == type; }, limit);
    }
    size_t count() {
        std::lock_guard lock(mutex_);
        return events_.size();
    }
    // The events from index `from` on, as they stand now.
    std::vector<json> since(size_t from) {
        std::lock_guard lock(mutex_);
        if (from >= events_.size()) return {};
        return {events_.begin() + static_cast<std::ptrdiff_t>(from), events_.end()};
    }
    bool wait_ended(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, limit, [&] { return ended_; });
    }

  private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<json> events_;
    bool stop_ = false;
    bool ended_ = false;
};

}  // namespace rg::testing
