#include "system/signals.h"

#include <cstdlib>

namespace rg {

void EndDeadline::start(std::chrono::milliseconds grace) {
    std::lock_guard lock(mutex_);
    if (thread_.joinable() || cancelled_) return;
    thread_ = std::thread([this, grace] {
        std::unique_lock wait(mutex_);
        if (!ended_.wait_for(wait, grace, [this] { return cancelled_; }))
            std::_Exit(kEndedUnfinished);
    });
}

EndDeadline::~EndDeadline() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    ended_.notify_all();
    if (thread_.joinable()) thread_.join();
}

}  // namespace rg
