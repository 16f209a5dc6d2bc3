// The real ristgrad binary run in a game folder of a test: started on port 0 without a browser,
// its printed address parsed, and stopped (with the exit status kept) at the end. Also a raw
// HTTP exchange for requests no ordinary client would send.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace rg::testing {

class GameProcess {
  public:
    // `prefix` is a command the game is started through (such as "prlimit --fsize=N", or
    // "wine" for the Windows `program`); with `error_file` its standard error goes there. With
    // `open_browser` the game opens its window or tab as it would for a player (the test's
    // `extra` names the browser).
    explicit GameProcess(const std::filesystem::path& folder,
                         std::vector<std::string> extra = {"--seed", "1"},
                         std::vector<std::string> prefix = {},
                         std::string program = RISTGRAD_BINARY,
                         const std::filesystem::path& error_file = {}, bool open_browser = false) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        posix_spawn_file_actions_addclose(&fa, out[1]);
        std::string dir = folder.string();
        const std::string err = error_file.string();
        if (!err.empty())
            posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                             0600);
        posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
        std::vector<std::string> args = prefix;
        args.push_back(program);
        if (!open_browser) args.push_back("--no-browser");
        for (const char* a : {"--port", "0"}) args.push_back(a);
        args.insert(args.end(), {"--game-dir", dir});
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int rc = posix_spawnp(&pid_, argv[0], &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            throw std::runtime_error("the game binary cannot be started");
        }
        out_ = out[0];
        url_ = read_line(std::chrono::seconds(30));
        auto colon = url_.rfind(':');
        auto slash = url_.find('/', colon);
        auto t = url_.find("?t=");
        if (colon == std::string::npos || slash == std::string::npos || t == std::string::npos)
            throw std::runtime_error("the game printed no address");
        port_ = std::stoi(url_.substr(colon + 1, slash - colon - 1));
        token_ = url_.substr(t + 3);
        const std::string scheme = "http://";
        if (!url_.starts_with(scheme)) throw std::runtime_error("the game printed no address");
        host_ = url_.substr(scheme.size(), slash - scheme.size());
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (pid_ > 0) stop();
        if (out_ >= 0) close(out_);
    }

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    const std::string& token() const { return token_; }
    const std::string& url() const { return url_; }
    // "NAME:PORT" of the printed address: the only Host the game answers.
    const std::string& host_header() const { return host_; }

    // Whether the process has ended; keeps its status.
    bool ended() {
        if (pid_ <= 0) return true;
        int st = 0;
        if (waitpid(pid_, &st, WNOHANG) == pid_) {
            status_ = st;
            pid_ = -1;
            return true;
        }
        return false;
    }
    // Waits for the process to end by itself; its wait status, or nothing after `limit`.
    std::optional<int> wait_exit(std::chrono::milliseconds limit) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!ended()) {
            if (std::chrono::steady_clock::now() > until) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status_;
    }
    // Asks the process to end (SIGTERM), kills it when it does not; its wait status.
    int stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            if (!wait_exit(std::chrono::seconds(10))) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status_, 0);
                pid_ = -1;
            }
        }
        return status_;
    }
    // The rest of standard output after the address line (read once the process ended).
    std::string remaining_output() {
        std::string s;
        char buf[256];
        ssize_t n;
        while (out_ >= 0 && (n = read(out_, buf, sizeof buf)) > 0)
            s.append(buf, static_cast<size_t>(n));
        return s;
    }

  private:
    std::string read_line(std::chrono::seconds limit) {
        std::string line;
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char c;
            ssize_t n = read(out_, &c, 1);
            if (n <= 0) break;
            if (c == '\n') return line;
            if (c != '\r') line += c;  // the Windows program ends its lines with CR LF
        }
        throw std::runtime_error("the game printed no address in time");
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    int port_ = 0;
    std::string url_, token_, host_;
};

// A connection to 127.0.0.1:port, or -1.
inline int connect_loopback(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends as much of `bytes` as the peer takes; false once it stops taking them.
inline bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The status of the answer on fd (0: the connection closed without one).
inline int answer_status(int fd) {
    std::string answer;
    char buf[512];
    while (answer.find("\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) break;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        answer.append(buf, static_cast<size_t>(n));
    }
    if (answer.size() < 12 || !answer.starts_with("HTTP/1.")) return 0;
    return std::stoi(answer.substr(9, 3));
}

// Sends `request` as it stands to 127.0.0.1:port and returns the status code of the answer
// (0 when the connection closed without one).
inline int raw_status(int port, const std::string& request) {
    const int fd = connect_loopback(port);
    if (fd < 0) return -1;
    send_all(fd, request);
    const int status = answer_status(fd);
    close(fd);
    return status;
}

// A GET with the token, as automation sends it.
inline std::string raw_get(const GameProcess& g, const std::string& target) {
    return "GET " + target + " HTTP/1.1\r\nHost: " + g.host_header() +
           "\r\nX-Ristgrad-Token: " + g.token() + "\r\nConnection: close\r\n\r\n";
}

// What a start of the game that ends by itself said: its standard output and error and its
// wait status (killed after `limit` if it does not end by then). With `open_browser` it is a
// start as a player's, which opens the game.
struct Ended {
    std::string out, err;
    int status = -1;
};
inline Ended run_to_end(const std::filesystem::path& folder, std::vector<std::string> extra = {},
                        std::chrono::seconds limit = std::chrono::seconds(30),
                        bool open_browser = false) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&fa, fd);
    std::vector<std::string> args = {RISTGRAD_BINARY, "--port", "0", "--game-dir", folder.string()};
    if (!open_browser) args.insert(args.begin() + 1, "--no-browser");
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    close(err[1]);
    Ended e;
    const auto until = std::chrono::steady_clock::now() + limit;
    pollfd p[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open_streams = rc == 0 ? 2 : 0;
    while (open_streams > 0 && std::chrono::steady_clock::now() < until) {
        if (poll(p, 2, 100) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (p[i].fd < 0 || !(p[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[512];
            const ssize_t n = read(p[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? e.out : e.err).append(buf, static_cast<size_t>(n));
            } else {
                p[i].fd = -1;
                --open_streams;
            }
        }
    }
    if (rc == 0) {
        if (open_streams > 0) kill(pid, SIGKILL);
        waitpid(pid, &e.status, 0);
    }
    close(out[0]);
    close(err[0]);
    return e;
}

}  // namespace rg::testing
