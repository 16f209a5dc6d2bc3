#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "system/app_window.h"
#include "system/spawn_posix.h"

namespace rg {
namespace {

bool executable_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> find_program(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string_view::npos) {
        std::string path(name);
        if (executable_file(path)) return path;
        return std::nullopt;
    }
    const char* env = std::getenv("PATH");
    std::string_view path = env ? env : "";
    size_t start = 0;
    while (start <= path.size()) {
        size_t colon = path.find(':', start);
        std::string_view dir = path.substr(
            start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        // Only absolute folders: an empty or relative entry would find a program of whatever
        // folder the game was started from.
        if (!dir.empty() && dir.front() == '/') {
            std::string candidate = std::string(dir) + "/" + std::string(name);
            if (executable_file(candidate)) return candidate;
        }
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return std::nullopt;
}

std::string window_browser_description() {
    return "chromium, google-chrome, microsoft-edge or brave, found on PATH";
}

// The X or Wayland screen is the browser's to measure: it keeps the window on the screen.
std::optional<WindowSize> screen_work_area() {
    return std::nullopt;
}

void let_others_come_forward() {}

struct AppWindow::State {
    pid_t pid = -1;
    std::thread waiter;
    std::mutex mutex;
    std::condition_variable ended_cv;
    bool ended = false;
};

AppWindow::AppWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<AppWindow> AppWindow::start(const std::string& program,
                                            const std::vector<std::string>& args,
                                            std::function<void(WindowEnd)> on_end) {
    const std::optional<pid_t> found =
        spawn_quietly(program, args, /*search_path=*/false, /*keep_errors=*/false);
    if (!found) return nullptr;
    const pid_t pid = *found;
    auto state = std::make_unique<State>();
    state->pid = pid;
    State& s = *state;
    const auto began = std::chrono::steady_clock::now();
    s.waiter = std::thread([&s, pid, began, on_end = std::move(on_end)] {
        // The process is marked ended before it is reaped, so that close() never signals a
        // later process that took its number.
        siginfo_t info{};
        while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 &&
               errno == EINTR) {
        }
        {
            std::lock_guard lock(s.mutex);
            s.ended = true;
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        s.ended_cv.notify_all();
        if (on_end)
            on_end({std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - began),
                    WIFEXITED(status) && WEXITSTATUS(status) == 0});
    });
    return std::unique_ptr<AppWindow>(new AppWindow(std::move(state)));
}

AppWindow::~AppWindow() {
    close();
    if (state_->waiter.joinable()) state_->waiter.join();
}

void AppWindow::raise() {}
void AppWindow::hide() {}
void AppWindow::show() {}

void AppWindow::close() {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    if (s.ended) return;
    // The browser closes its window on the terminate signal as on the window's own close.
    ::kill(s.pid, SIGTERM);
    if (s.ended_cv.wait_for(lock, std::chrono::seconds(3), [&] { return s.ended; })) return;
    ::kill(s.pid, SIGKILL);
    s.ended_cv.wait(lock, [&] { return s.ended; });
}

}  // namespace rg
