#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "system/signals.h"

namespace rg {

namespace {

// Interrupt (Ctrl+C), terminate, and the hang-up of a terminal that was closed, unless the
// program was started to ignore it (nohup).
sigset_t end_signals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    struct sigaction hangup {};
    if (sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler != SIG_IGN)
        sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

struct EndRequests::State {
    std::atomic<bool> exiting{false};
    std::chrono::milliseconds grace{};
    EndDeadline deadline;  // destroyed after the watcher has been joined
    std::thread thread;
};

void prepare_process_for_end_requests() {
    // Signals are taken by one thread of their own; every thread started from here inherits
    // the mask.
    sigset_t set = end_signals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    signal(SIGPIPE, SIG_IGN);
    // Under a file-size limit a write that passes it must fail (and the save report it), not
    // end the process.
    signal(SIGXFSZ, SIG_IGN);
}

EndRequests::EndRequests(std::function<void()> on_first, std::chrono::milliseconds grace)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.grace = grace;
    s.thread = std::thread([&s, on_first = std::move(on_first)] {
        sigset_t set = end_signals();
        int sig = 0;
        sigwait(&set, &sig);
        if (s.exiting) return;
        s.deadline.start(s.grace);
        on_first();
        sigwait(&set, &sig);
        if (!s.exiting) std::_Exit(kEndedUnfinished);
    });
}

void EndRequests::game_ended() {
    state_->deadline.extend(state_->grace);
}

EndRequests::~EndRequests() {
    state_->exiting = true;
    pthread_kill(state_->thread.native_handle(), SIGTERM);
    state_->thread.join();
}

}  // namespace rg
