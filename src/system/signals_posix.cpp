#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "system/signals.h"

namespace rg {

namespace {

sigset_t end_signals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

struct EndRequests::State {
    std::atomic<bool> exiting{false};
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

EndRequests::EndRequests(std::function<void()> on_first) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.thread = std::thread([&s, on_first = std::move(on_first)] {
        sigset_t set = end_signals();
        int sig = 0;
        sigwait(&set, &sig);
        if (s.exiting) return;
        on_first();
        sigwait(&set, &sig);
        if (!s.exiting) std::_Exit(1);
    });
}

EndRequests::~EndRequests() {
    state_->exiting = true;
    pthread_kill(state_->thread.native_handle(), SIGTERM);
    state_->thread.join();
}

}  // namespace rg
