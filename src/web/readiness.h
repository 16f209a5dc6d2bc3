// The intake's readiness loop: one thread waits until bytes arrive on any of the connections
// it watches, on Asio's reactor on every system.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "system/sockets.h"

namespace rg {

class Readiness {
  public:
    Readiness();
    ~Readiness();
    Readiness(const Readiness&) = delete;
    Readiness& operator=(const Readiness&) = delete;

    // Any thread. False when the socket cannot be watched.
    bool watch(Socket s);
    // Any thread: the socket is no longer watched (before it is closed or handed on).
    void forget(Socket s);
    // The waiting thread: waits up to `timeout` and calls `ready` for every watched socket on
    // which bytes (or the end) have arrived. False once wake() was called.
    bool wait(std::chrono::milliseconds timeout, const std::function<void(Socket)>& ready);
    // Any thread: the wait returns false, now and from then on.
    void wake();
    // Any thread: the current (or next) wait returns at once, so that its caller can wait
    // again with a new timeout.
    void nudge();

    struct State;

  private:
    std::unique_ptr<State> state_;
};

}  // namespace rg
