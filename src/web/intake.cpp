#include "web/intake.h"

#include <algorithm>

namespace rg {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIoTimeoutMs = 5000;
constexpr auto kDrainTime = std::chrono::milliseconds(1000);

std::string_view reason_phrase(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Error";
    }
}

// Best effort: the answer is small and the connection closes after it.
void send_refusal(Socket fd, int status) {
    send_without_waiting(fd, "HTTP/1.1 " + std::to_string(status) + " " +
                                 std::string(reason_phrase(status)) +
                                 "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

// One request's stream for the library: it reads the bytes the intake gathered first, then
// the socket; writes wait a bounded time for a client that does not read.
class GatheredStream : public httplib::Stream {
  public:
    GatheredStream(Socket fd, std::string bytes) : fd_(fd), bytes_(std::move(bytes)) {}

    bool is_readable() const override {
        return offset_ < bytes_.size() || wait_until_ready(fd_, false, kIoTimeoutMs);
    }
    bool is_writable() const override { return wait_until_ready(fd_, true, kIoTimeoutMs); }

    // Gathered and fresh bytes are not mixed in one call: with 300 bytes left and a size of 4096
    // this returns 300, and the next call turns to the socket.
    ssize_t read(char* ptr, size_t size) override {
        if (offset_ < bytes_.size()) {
            size_t n = std::min(size, bytes_.size() - offset_);
            std::copy_n(bytes_.data() + offset_, n, ptr);
            offset_ += n;
            return static_cast<ssize_t>(n);
        }
        if (!wait_until_ready(fd_, false, kIoTimeoutMs)) return -1;
        return receive_some(fd_, ptr, size);
    }

    // Gives back the full size or -1, never a partial count. The 5000 ms limit applies to each
    // wait, not to the whole write.
    ssize_t write(const char* ptr, size_t size) override {
        size_t sent = 0;
        while (sent < size) {
            if (!wait_until_ready(fd_, true, kIoTimeoutMs)) return -1;
            long n = send_some(fd_, ptr + sent, size - sent);
            if (n <= 0) return -1;
            sent += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        socket_address(fd_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        socket_address(fd_, false, ip, port);
    }
    socket_t socket() const override { return fd_; }

    // What arrived after the request (a pipelined next one), for the intake.
    std::string rest() && { return bytes_.substr(std::min(offset_, bytes_.size())); }

  private:
    Socket fd_;
    std::string bytes_;
    size_t offset_ = 0;
};

}  // namespace

GuardedServer::GuardedServer(IntakeOptions options,
                             std::function<bool(const RequestFacts&)> allowed)
    : options_(options), allowed_(std::move(allowed)) {
    workers_ = std::make_unique<httplib::ThreadPool>(options_.workers);
    // The library's own threads only hand accepted connections over.
    new_task_queue = [] { return new httplib::ThreadPool(4); };
    // An idle listener costs no wake-up.
    set_idle_interval(kListenerIdleSeconds, 0);
    thread_ = std::thread([this] { run_intake(); });
}

GuardedServer::~GuardedServer() {
    stop_intake();
}

// The order matters. Once stopped_ is set, add() closes what it is given instead of storing it.
// The intake thread is joined before the workers shut down because it queues work for them, and
// the workers finish before the last sweep because serve() may still call add(). A second call
// returns at once.
void GuardedServer::stop_intake() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
    }
    readiness_.wake();
    thread_.join();
    workers_->shutdown();
    std::lock_guard lock(mutex_);
    for (auto& [fd, w] : waiting_) close_socket(fd);
    waiting_.clear();
}

size_t GuardedServer::waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

void GuardedServer::widen_backlog() {
    widen_listen_queue(svr_sock_);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    set_no_delay(sock);
    // started is already true, so the first byte does not restart the deadline: the first request
    // has request_time counted from here. The socket stays open, now owned by the intake.
    add({sock, {}, Clock::now() + options_.request_time, 0, true});
    return true;
}

void GuardedServer::add(Waiting w) {
    // Bytes already gathered (a pipelined request) are screened at once.
    if (!w.bytes.empty()) {
        ScreenedRequest s = screen_request(w.bytes, options_.limits);
        if (s.state != ScreenedRequest::State::incomplete) return take(std::move(w), s);
        if (s.head_done) w.awaited = s.size;
    }
    std::lock_guard lock(mutex_);
    if (stopped_) return close_socket(w.fd);
    if (waiting_.size() >= options_.max_waiting) close_oldest();
    Socket fd = w.fd;
    // The intake waits until the first connection's time is up: one due sooner than that wakes
    // it to wait again, shorter.
    if (w.deadline < wakes_at_) {
        wakes_at_ = w.deadline;
        readiness_.nudge();
    }
    waiting_.emplace(fd, std::move(w));
    if (!readiness_.watch(fd)) {
        waiting_.erase(fd);
        close_socket(fd);
    }
}

// Expects mutex_ to be held. The oldest is the entry with the earliest deadline, found by a scan
// of the whole map.
void GuardedServer::close_oldest() {
    auto oldest = waiting_.end();
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
        if (oldest == waiting_.end() || it->second.deadline < oldest->second.deadline) oldest = it;
    if (oldest == waiting_.end()) return;
    // Forgotten before it is closed: the system may give a closed descriptor's number to a new
    // connection at once.
    readiness_.forget(oldest->first);
    close_socket(oldest->first);
    waiting_.erase(oldest);
}

void GuardedServer::drop(Socket fd) {
    readiness_.forget(fd);
    close_socket(fd);
    waiting_.erase(fd);
}

std::chrono::milliseconds GuardedServer::until_first_deadline() {
    // With nothing to time the intake sleeps until bytes or a connection arrive: an idle game
    // costs no wake-up here.
    constexpr auto kIdle = std::chrono::hours(1);
    auto now = Clock::now();
    auto first = now + kIdle;
    for (const auto& [fd, w] : waiting_) first = std::min(first, w.deadline);
    wakes_at_ = first;
    if (first <= now) return std::chrono::milliseconds(0);
    // Rounded up: a wait that ends a moment early would find nothing due and wait again.
    return std::chrono::ceil<std::chrono::milliseconds>(first - now);
}

void GuardedServer::run_intake() {
    for (;;) {
        std::chrono::milliseconds wait;
        {
            std::lock_guard lock(mutex_);
            wait = until_first_deadline();
        }
        if (!readiness_.wait(wait, [this](Socket fd) { on_readable(fd); })) return;
        std::lock_guard lock(mutex_);
        auto now = Clock::now();
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (it->second.deadline > now) {
                ++it;
                continue;
            }
            readiness_.forget(it->first);
            close_socket(it->first);
            it = waiting_.erase(it);
        }
    }
}

void GuardedServer::on_readable(Socket fd) {
    std::unique_lock lock(mutex_);
    auto it = waiting_.find(fd);
    // Another thread may have closed this connection in close_oldest() after its readiness was
    // reported.
    if (it == waiting_.end()) return;
    Waiting& w = it->second;
    char buf[16 * 1024];
    bool new_line = false;
    for (;;) {
        size_t got = 0;
        Arrival arrival = receive_arrived(fd, buf, sizeof buf, got);
        if (arrival == Arrival::closed) return drop(fd);
        if (arrival == Arrival::nothing_yet) break;
        if (w.draining) continue;
        // The first byte of a later request replaces the keep-alive deadline with request_time.
        // Further bytes do not extend it.
        if (!w.started) {
            w.started = true;
            w.deadline = Clock::now() + options_.request_time;
        }
        std::string_view chunk(buf, got);
        new_line = new_line || chunk.find('\n') != std::string_view::npos;
        w.bytes.append(chunk);
        // Never more than one request's worth: the limits decide once they are passed.
        const auto& l = options_.limits;
        if (w.bytes.size() > l.longest_line_read + l.header_bytes + l.body) break;
    }
    if (w.draining) return;
    // Screening reads the whole head; it is worth doing only when a line has ended (or a limit
    // may have been passed), so a client sending a byte at a time costs little.
    const auto& l = options_.limits;
    // The head is known, so only the total counts: a head of 200 bytes with a Content-Length of
    // 1000 is not screened again before 1200 bytes are there.
    if (w.awaited != 0) {
        if (w.bytes.size() < w.awaited) return;
    } else if (!new_line && w.bytes.size() <= l.longest_line_read &&
               w.bytes.size() <= l.header_bytes) {
        return;
    }
    ScreenedRequest s = screen_request(w.bytes, l);
    if (s.state == ScreenedRequest::State::incomplete) {
        if (s.head_done) w.awaited = s.size;
        return;
    }
    // From here the intake thread must not read this socket, or it would take bytes meant for the
    // worker.
    readiness_.forget(fd);
    // w refers to the map entry, so its contents are moved out before the erase.
    Waiting taken = std::move(w);
    waiting_.erase(it);
    // take() may call add(), which locks mutex_ again, and a std::mutex cannot be locked twice by
    // one thread.
    lock.unlock();
    take(std::move(taken), s);
}

void GuardedServer::take(Waiting w, const ScreenedRequest& s) {
    if (s.state == ScreenedRequest::State::refused) {
        // A body over the limit is normally answered 413, but 403 when the access check fails too.
        // A refusal made before the head was whole keeps its own status, as there are no facts to
        // check.
        int status = s.after_access_check && !allowed_(s.facts) ? 403 : s.status;
        send_refusal(w.fd, status);
        stop_sending(w.fd);
        // With no bytes left, add() skips the screening and just stores the connection. Otherwise
        // it would be refused again and come straight back here.
        w.bytes = {};
        w.draining = true;
        w.deadline = Clock::now() + kDrainTime;
        return add(std::move(w));
    }
    // The pool keeps its jobs as std::function, which can be copied; the shared pointer keeps such
    // a copy from duplicating the request's bytes.
    auto shared = std::make_shared<Waiting>(std::move(w));
    workers_->enqueue([this, shared] { serve(std::move(*shared)); });
}

void GuardedServer::serve(Waiting w) {
    ++w.requests;
    // requests already includes this one, so with a limit of 1000 the thousandth answer is the
    // last.
    bool last = w.requests >= options_.max_requests;
    GatheredStream stream(w.fd, std::move(w.bytes));
    bool closed = false;
    bool ok = process_request(stream, last, closed, nullptr);
    if (!ok || closed || last || !is_running()) return close_socket(w.fd);
    w.bytes = std::move(stream).rest();
    w.started = !w.bytes.empty();
    // The old total belongs to the request just served and would hold back a shorter next one.
    w.awaited = 0;
    // Pipelined bytes mean the next request has begun, so it gets request_time; an idle connection
    // gets keep_alive.
    w.deadline = Clock::now() + (w.started ? options_.request_time : options_.keep_alive);
    add(std::move(w));
}

}  // namespace rg
