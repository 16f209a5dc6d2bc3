#include <windows.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "system/signals.h"

namespace rg {

// The console calls its handler through a plain function, so the one watcher of the process
// is reached through this pointer (set and cleared under the mutex).
struct EndRequests::State {
    std::function<void()> on_first;
    std::chrono::milliseconds grace{};
    int requests = 0;
    EndDeadline deadline;
};

namespace {

std::mutex watcher_mutex;
std::condition_variable watcher_gone;
EndRequests::State* watcher = nullptr;

// How long closing the console window may wait for the game to end: the system ends the
// process itself a few seconds after the window was closed.
constexpr auto kCloseWait = std::chrono::milliseconds(4500);

BOOL WINAPI on_console_event(DWORD event) {
    std::unique_lock lock(watcher_mutex);
    if (!watcher) return FALSE;
    EndRequests::State& s = *watcher;
    if (++s.requests > 1) std::_Exit(kEndedUnfinished);
    // Started under the mutex: once it is released the watcher may be gone.
    s.deadline.start(s.grace);
    std::function<void()> first = s.on_first;
    lock.unlock();
    first();
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // Returning lets the system end the process at once: wait for the game's own end.
        lock.lock();
        watcher_gone.wait_for(lock, kCloseWait, [] { return watcher == nullptr; });
    }
    return TRUE;
}

}  // namespace

// Nothing to block: the console's requests arrive on a thread of the system's own, and writing
// to a browser that went away only fails the write.
void prepare_process_for_end_requests() {}

EndRequests::EndRequests(std::function<void()> on_first, std::chrono::milliseconds grace)
    : state_(std::make_unique<State>()) {
    state_->on_first = std::move(on_first);
    state_->grace = grace;
    std::lock_guard lock(watcher_mutex);
    watcher = state_.get();
    ::SetConsoleCtrlHandler(on_console_event, TRUE);
}

void EndRequests::game_ended() {
    state_->deadline.extend(state_->grace);
}

EndRequests::~EndRequests() {
    std::lock_guard lock(watcher_mutex);
    ::SetConsoleCtrlHandler(on_console_event, FALSE);
    watcher = nullptr;
    watcher_gone.notify_all();
}

}  // namespace rg
