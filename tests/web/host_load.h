// Loads and floods against the real game, shared by the host tests and the host benchmark:
// requests of many clients at once, headers and bodies far over the limits, and clients that
// never finish their request. Loopback only; every loop is bounded in count.
#pragma once

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "host_fixture.h"

namespace rg::testing {

// Resident memory of a process in KB (VmRSS), 0 when unknown.
inline size_t rss_kb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6));
    return 0;
}

// Open descriptors of a process.
inline size_t fd_count(pid_t pid) {
    size_t n = 0;
    std::string dir = "/proc/" + std::to_string(pid) + "/fd";
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}

// `connections` clients at once, each starting a request and sending `bytes` of short headers
// after it (or until the game stops taking them); the status each got.
inline std::vector<int> header_flood(int port, int connections, size_t bytes) {
    std::vector<int> statuses(static_cast<size_t>(connections), -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < connections; ++i)
        threads.emplace_back([&, i] {
            int fd = connect_loopback(port);
            if (fd < 0) return;
            std::string chunk;
            while (chunk.size() < 64 * 1024) chunk += "a: b\r\n";
            send_all(fd, "GET / HTTP/1.1\r\n");
            for (size_t sent = 0; sent < bytes && send_all(fd, chunk); sent += chunk.size()) {
            }
            statuses[static_cast<size_t>(i)] = answer_status(fd);
            close(fd);
        });
    for (auto& t : threads) t.join();
    return statuses;
}

// `connections` chunked POSTs at once with the token, each of `bytes` of body.
inline std::vector<int> chunked_flood(const GameProcess& g, int connections, size_t bytes) {
    std::vector<int> statuses(static_cast<size_t>(connections), -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < connections; ++i)
        threads.emplace_back([&, i] {
            int fd = connect_loopback(g.port());
            if (fd < 0) return;
            std::string chunk = "10000\r\n" + std::string(0x10000, '{') + "\r\n";
            send_all(fd, "POST /ui HTTP/1.1\r\nHost: " + g.host_header() +
                             "\r\nX-Ristgrad-Token: " + g.token() +
                             "\r\nContent-Type: application/json\r\nTransfer-Encoding: "
                             "chunked\r\n\r\n");
            for (size_t sent = 0; sent < bytes && send_all(fd, chunk); sent += 0x10000) {
            }
            send_all(fd, "0\r\n\r\n");
            statuses[static_cast<size_t>(i)] = answer_status(fd);
            close(fd);
        });
    for (auto& t : threads) t.join();
    return statuses;
}

// Clients that send half a request and then one byte at a time, every `pause`, for as long as
// they are kept (or until the game closes them).
class SlowClients {
  public:
    SlowClients(const GameProcess& g, int count,
                std::chrono::milliseconds pause = std::chrono::milliseconds(200)) {
        for (int i = 0; i < count; ++i) {
            int fd = connect_loopback(g.port());
            if (fd < 0) continue;
            send_all(fd, "GET /p/wb/ HTTP/1.1\r\nHost: " + g.host_header() + "\r\nX-Slow: ");
            fds_.push_back(fd);
        }
        thread_ = std::thread([this, pause] {
            while (!stop_) {
                for (int& fd : fds_) {
                    if (fd < 0) continue;
                    pollfd p{fd, POLLIN, 0};
                    char c;
                    if ((poll(&p, 1, 0) > 0 && recv(fd, &c, 1, MSG_DONTWAIT) <= 0) ||
                        !send_all(fd, "x")) {
                        close(fd);
                        fd = -1;
                        --open_;
                    }
                }
                std::this_thread::sleep_for(pause);
            }
        });
        open_ = static_cast<int>(fds_.size());
    }
    ~SlowClients() {
        stop_ = true;
        thread_.join();
        for (int fd : fds_)
            if (fd >= 0) close(fd);
    }
    // Connections the game has not closed yet.
    int open() const { return open_; }

  private:
    std::vector<int> fds_;
    std::atomic<int> open_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Answers every box of the game as it opens: information boxes with OK, questions with a
// random answer, the file chooser with "cancel".
class BoxAnswerer {
  public:
    BoxAnswerer(const GameProcess& g, EventReader& events) : events_(events) {
        thread_ = std::thread([this, &g] {
            httplib::Client c("127.0.0.1", g.port());
            c.set_default_headers({{"X-Ristgrad-Token", g.token()}, {"Host", g.host_header()}});
            std::mt19937 gen(5);
            size_t seen = 0;
            while (!stop_) {
                auto fresh = events_.since(seen);
                seen += fresh.size();
                for (const auto& e : fresh) {
                    if (e["type"] != "box" && e["type"] != "choose") continue;
                    json value = e["type"] == "choose"  ? json()
                                 : e["kind"] == "yesno" ? json(gen() % 2 == 0)
                                                        : json(true);
                    if (c.Post("/answer", json{{"id", e["id"]}, {"value", value}}.dump(),
                               "application/json"))
                        ++answered_;
                }
                if (fresh.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~BoxAnswerer() {
        stop_ = true;
        thread_.join();
    }
    int answered() const { return answered_; }

  private:
    EventReader& events_;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

// Pane navigations of random commands: known ones of the three routers, unknown ones and
// malformed ones (bad escapes, stray bytes, long arguments). Commands that end the game or
// replace the character are left out.
inline std::string random_navigation(std::mt19937& gen) {
    static const std::vector<std::string> kKnown = {
        "wb/glavn",
        "wb/vokz",
        "wb/strasch",
        "wb/nutrm",
        "wb/invent=1;",
        "wb/invent=2;",
        "wb/invent=3;",
        "wb/invent=4;",
        "wb/main",
        "wb/capmain",
        "wb/riseStat=1;",
        "wb/riseParams=1;",
        "wb/putOn=1;",
        "wb/sniat=1;",
        "wb/useItem=1;",
        "wb/sortInvent=1;",
        "wb/info",
        "wb/tablurona",
        "wb/tablopita",
        "wb/bazar",
        "wb2/main_chat_pr",
        "wb2/main_chat",
        "wb1/kn",
        "wb1/kukuper",
        "wb1/addmess=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82;",
        "wb1/clear",
        "wb1/invent",
        "wb3/blank",
    };
    static const std::vector<std::string> kMalformed = {
        "wb/zz=%",          "wb/zz=%G1%",       "wb/zz=%%%;", "wb/putOn=99999;",
        "wb/putOn=-1;",     "wb/invent=1;2;3;", "wb/=",       "wb/invent=%FF%FE;",
        "wb/riseStat=0;0;", "wb/zz=%00;",       "wb2/zz",     "wb1/zz=;;;;",
    };
    switch (gen() % 4) {
        case 0:
        case 1:
            return kKnown[gen() % kKnown.size()];
        case 2:
            return kMalformed[gen() % kMalformed.size()];
        default: {
            static constexpr char kHex[] = "0123456789ABCDEF";
            std::string s = "wb/x";
            size_t n = gen() % 40;
            for (size_t i = 0; i < n; ++i) {
                unsigned b = gen() % 256;
                s += {'%', kHex[b >> 4], kHex[b & 15]};
            }
            return s;
        }
    }
}

struct LoadResult {
    std::vector<double> ms;  // the time of every navigation, sorted
    int failed = 0;          // answered with neither 303 nor 204, or not at all
    double percentile(double p) const {
        if (ms.empty()) return 0;
        size_t i = std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())));
        return ms[i];
    }
};

// `clients` clients at once send `total` pane navigations between them, each on a kept-alive
// connection.
inline LoadResult navigation_load(const GameProcess& g, int clients, int total, uint32_t seed) {
    std::vector<std::vector<double>> times(static_cast<size_t>(clients));
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            httplib::Client c("127.0.0.1", g.port());
            c.set_keep_alive(true);
            c.set_read_timeout(20, 0);
            c.set_default_headers({{"X-Ristgrad-Token", g.token()}, {"Host", g.host_header()}});
            std::mt19937 gen(seed + static_cast<uint32_t>(i));
            for (int n = i; n < total; n += clients) {
                std::string target = "/p/" + random_navigation(gen);
                auto start = std::chrono::steady_clock::now();
                auto r = c.Get(target.c_str());
                auto took = std::chrono::steady_clock::now() - start;
                times[static_cast<size_t>(i)].push_back(
                    std::chrono::duration<double, std::milli>(took).count());
                if (!r || (r->status != 303 && r->status != 204)) ++failed;
            }
        });
    for (auto& t : threads) t.join();
    LoadResult out;
    for (auto& v : times) out.ms.insert(out.ms.end(), v.begin(), v.end());
    std::sort(out.ms.begin(), out.ms.end());
    out.failed = failed;
    return out;
}

}  // namespace rg::testing
