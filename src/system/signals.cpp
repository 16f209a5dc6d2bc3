/*
 * Forces the process to end when its orderly end takes too long. One thread sleeps until a shared
 * deadline; extending or destroying the object changes that state under the mutex, then wakes it.
 */
#include "system/signals.h"

#include <cstdlib>

namespace rg {

void EndDeadline::start(std::chrono::milliseconds grace) {
    std::lock_guard lock(mutex_);
    if (thread_.joinable() || cancelled_) return;
    until_ = std::chrono::steady_clock::now() + grace;
    thread_ = std::thread([this] {
        std::unique_lock wait(mutex_);
        for (;;) {
            // With this copy the wait can tell a moved deadline, which loops again, from one that
            // passed.
            const auto until = until_;
            if (!changed_.wait_until(wait, until, [&] { return cancelled_ || until_ != until; }))
                std::_Exit(kEndedUnfinished);
            if (cancelled_) return;
        }
    });
}

void EndDeadline::extend(std::chrono::milliseconds grace) {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        until_ = std::chrono::steady_clock::now() + grace;
    }
    changed_.notify_all();
}

EndDeadline::~EndDeadline() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    changed_.notify_all();
    // Joined after the mutex is released, which the thread must retake to see `cancelled_`.
    if (thread_.joinable()) thread_.join();
}

}  // namespace rg
