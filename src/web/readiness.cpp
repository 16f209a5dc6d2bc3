// The readiness loop on Asio's reactor, the same on every system (on Windows built without
// completion ports, so that a socket can be watched, handed to a worker and watched again).
#include <asio.hpp>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "web/readiness.h"

namespace rg {

struct Readiness::State {
    struct Watched {
        std::unique_ptr<asio::ip::tcp::socket> socket;
        uint64_t id = 0;     // tells a socket from a later one under the same handle
        bool armed = false;  // a wait for bytes is pending
    };

    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::mutex mutex;
    std::unordered_map<Socket, Watched> watched;
    std::vector<Socket> ready;
    uint64_t next_id = 1;
    std::atomic<bool> woken{false};

    // With the mutex held.
    void arm(Socket s, Watched& w) {
        w.armed = true;
        w.socket->async_wait(asio::socket_base::wait_read,
                             [this, s, id = w.id](const asio::error_code& ec) {
                                 if (ec) return;  // forgotten meanwhile
                                 std::lock_guard lock(mutex);
                                 auto it = watched.find(s);
                                 if (it == watched.end() || it->second.id != id) return;
                                 it->second.armed = false;
                                 ready.push_back(s);
                             });
    }
};

Readiness::Readiness() : state_(std::make_unique<State>()) {}

Readiness::~Readiness() {
    std::lock_guard lock(state_->mutex);
    asio::error_code ec;
    for (auto& [s, w] : state_->watched) w.socket->release(ec);
    state_->watched.clear();
}

bool Readiness::watch(Socket s) {
    State& st = *state_;
    std::lock_guard lock(st.mutex);
    auto socket = std::make_unique<asio::ip::tcp::socket>(st.io);
    asio::error_code ec;
    socket->assign(asio::ip::tcp::v4(), s, ec);
    if (ec) return false;
    auto [it, fresh] =
        st.watched.insert_or_assign(s, State::Watched{std::move(socket), st.next_id++});
    st.arm(s, it->second);
    return true;
}

void Readiness::forget(Socket s) {
    State& st = *state_;
    std::lock_guard lock(st.mutex);
    auto it = st.watched.find(s);
    if (it == st.watched.end()) return;
    // The socket stays open: whoever forgets it hands it on or closes it.
    asio::error_code ec;
    it->second.socket->release(ec);
    st.watched.erase(it);
}

bool Readiness::wait(std::chrono::milliseconds timeout, const std::function<void(Socket)>& ready) {
    State& st = *state_;
    if (st.woken) return false;
    // One wait for the first of: bytes, a nudge or wake, the timeout. (Asio's own timed run
    // wakes every second however long it was asked to wait.)
    asio::steady_timer timer(st.io);
    timer.expires_after(timeout);
    timer.async_wait([](const asio::error_code&) {});
    st.io.run_one();
    timer.cancel();
    st.io.poll();
    if (st.woken) return false;
    std::vector<Socket> now;
    {
        std::lock_guard lock(st.mutex);
        now.swap(st.ready);
    }
    for (Socket s : now) ready(s);
    // Sockets still watched wait for their next bytes.
    std::lock_guard lock(st.mutex);
    for (Socket s : now) {
        auto it = st.watched.find(s);
        if (it != st.watched.end() && !it->second.armed) st.arm(s, it->second);
    }
    return true;
}

void Readiness::nudge() {
    asio::post(state_->io, [] {});
}

void Readiness::wake() {
    state_->woken = true;
    asio::post(state_->io, [] {});
}

}  // namespace rg
