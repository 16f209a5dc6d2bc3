/*
 * Runs the game's timers and posted tasks one at a time on the thread that calls run_until. Other
 * threads only add tasks or ask for a stop, under the mutex, and wake the loop. The lock is
 * released while game code runs, so that code can post, stop, or call run_until again for a nested
 * level sharing the same queue and timers.
 */
#include "web/event_loop.h"

#include <exception>

namespace rg {

int64_t GameLoop::now_ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

bool GameLoop::post(Task task) {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return false;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_all();
    return true;
}

void GameLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
}

bool GameLoop::stopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

// One step: the due timers if any, else one task, else a wait for either. Returns false once
// the loop has stopped. Called with the lock held; runs game code with it released.
bool GameLoop::step(std::unique_lock<std::mutex>& lock) {
    if (stopped_) return false;
    auto guarded = [this](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            if (on_error) on_error(e.what());
        } catch (...) {
            if (on_error) on_error("unknown exception");
        }
    };
    // next_due is called with the mutex held, so it must not call post, stop or stopped.
    int64_t due = timers_.next_due ? timers_.next_due() : -1;
    int64_t now = now_ms();
    if (due >= 0 && due <= now) {
        lock.unlock();
        guarded([&] { timers_.fire(now); });
        lock.lock();
        return !stopped_;
    }
    if (!tasks_.empty()) {
        // Taken off the queue before it runs, since a nested loop inside the task would otherwise
        // run it again.
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        guarded(task);
        lock.lock();
        return !stopped_;
    }
    // With a timer due at 1200 and now at 1005 this waits at most 195 ms. An early wake is
    // harmless: the next step looks at everything afresh.
    if (due >= 0)
        wake_.wait_for(lock, std::chrono::milliseconds(due - now));
    else
        wake_.wait(lock);
    return !stopped_;
}

void GameLoop::run_until(const std::function<bool()>& done) {
    ++depth_;
    std::unique_lock lock(mutex_);
    while (true) {
        lock.unlock();
        // Asked without the lock, so it may use the loop's own methods, and asked before the first
        // step, so a condition that already holds runs nothing. An empty done means running until
        // stop.
        bool finished = done && done();
        lock.lock();
        if (finished || !step(lock)) break;
    }
    --depth_;
}

}  // namespace rg
