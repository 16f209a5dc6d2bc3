// The game thread's event loop: tasks posted by the HTTP threads and the window timers, run one
// at a time on the one thread that owns the World. A box runs the loop again, nested, until it
// is answered, so timers and navigations keep going behind it as they did behind a modal box.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace rg {

class GameLoop {
  public:
    using Task = std::function<void()>;
    struct TimerSource {
        std::function<int64_t()> next_due;  // earliest due time in ms, or -1
        std::function<void(int64_t now_ms)> fire;
    };

    // Milliseconds of the steady clock since the loop was made.
    int64_t now_ms() const;

    // Any thread. False when the loop has stopped; the task is then dropped.
    bool post(Task task);
    // Any thread. Every running level of the loop returns as soon as it can.
    void stop();
    bool stopped() const;

    // Game thread only.
    void set_timers(TimerSource source) { timers_ = std::move(source); }
    // Runs tasks and due timers until `done` holds after a step, or the loop stops. Tasks and
    // timers that throw are reported by `on_error` and do not stop the loop.
    void run_until(const std::function<bool()>& done);
    // The number of nested levels currently running (0 outside run_until).
    int depth() const { return depth_; }

    std::function<void(const char* what)> on_error;

  private:
    bool step(std::unique_lock<std::mutex>& lock);

    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;
    bool stopped_ = false;
    TimerSource timers_;
    int depth_ = 0;
};

}  // namespace rg
