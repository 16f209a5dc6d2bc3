#include "web/intake.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <array>
#include <cerrno>

namespace rg {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIoTimeoutMs = 5000;
constexpr auto kDrainTime = std::chrono::milliseconds(1000);

void close_socket(int fd) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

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
void send_refusal(int fd, int status) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " +
                       std::string(reason_phrase(status)) +
                       "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    ssize_t n = ::send(fd, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    (void)n;
}

void address_of(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    int rc = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len)
                  : ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    if (rc != 0 || addr.ss_family != AF_INET) return;
    const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(in->sin_port);
}

// One request's stream for the library: it reads the bytes the intake gathered first, then
// the socket; writes wait a bounded time for a client that does not read.
class GatheredStream : public httplib::Stream {
  public:
    GatheredStream(int fd, std::string bytes) : fd_(fd), bytes_(std::move(bytes)) {}

    bool is_readable() const override { return offset_ < bytes_.size() || poll_for(POLLIN); }
    bool is_writable() const override { return poll_for(POLLOUT); }

    ssize_t read(char* ptr, size_t size) override {
        if (offset_ < bytes_.size()) {
            size_t n = std::min(size, bytes_.size() - offset_);
            std::copy_n(bytes_.data() + offset_, n, ptr);
            offset_ += n;
            return static_cast<ssize_t>(n);
        }
        if (!poll_for(POLLIN)) return -1;
        return ::recv(fd_, ptr, size, 0);
    }

    ssize_t write(const char* ptr, size_t size) override {
        size_t sent = 0;
        while (sent < size) {
            if (!poll_for(POLLOUT)) return -1;
            ssize_t n = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return -1;
            sent += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        address_of(fd_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        address_of(fd_, false, ip, port);
    }
    socket_t socket() const override { return fd_; }

    // What arrived after the request (a pipelined next one), for the intake.
    std::string rest() && { return bytes_.substr(std::min(offset_, bytes_.size())); }

  private:
    bool poll_for(short events) const {
        pollfd p{fd_, events, 0};
        for (;;) {
            int rc = ::poll(&p, 1, kIoTimeoutMs);
            if (rc < 0 && errno == EINTR) continue;
            return rc > 0 && (p.revents & events) != 0;
        }
    }

    int fd_;
    std::string bytes_;
    size_t offset_ = 0;
};

}  // namespace

GuardedServer::GuardedServer(IntakeOptions options,
                             std::function<bool(const RequestFacts&)> allowed)
    : options_(options), allowed_(std::move(allowed)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
    workers_ = std::make_unique<httplib::ThreadPool>(options_.workers);
    // The library's own threads only hand accepted connections over.
    new_task_queue = [] { return new httplib::ThreadPool(4); };
    thread_ = std::thread([this] { run_intake(); });
}

GuardedServer::~GuardedServer() {
    stop_intake();
    ::close(epoll_);
    ::close(wake_);
}

void GuardedServer::stop_intake() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
    }
    uint64_t one = 1;
    ssize_t n = ::write(wake_, &one, sizeof one);
    (void)n;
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
    // Listening again on a listening socket only changes its queue.
    ::listen(svr_sock_, SOMAXCONN);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    int on = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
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
    int fd = w.fd;
    waiting_.emplace(fd, std::move(w));
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP;
    ev.data.fd = fd;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev) != 0) {
        waiting_.erase(fd);
        close_socket(fd);
    }
}

void GuardedServer::close_oldest() {
    auto oldest = waiting_.end();
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
        if (oldest == waiting_.end() || it->second.deadline < oldest->second.deadline) oldest = it;
    if (oldest == waiting_.end()) return;
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, oldest->first, nullptr);
    close_socket(oldest->first);
    waiting_.erase(oldest);
}

void GuardedServer::drop(int fd) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
    close_socket(fd);
    waiting_.erase(fd);
}

void GuardedServer::run_intake() {
    std::array<epoll_event, 64> events{};
    for (;;) {
        int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), 100);
        for (int i = 0; i < n; ++i) {
            int fd = events[static_cast<size_t>(i)].data.fd;
            if (fd == wake_) return;
            on_readable(fd);
        }
        std::lock_guard lock(mutex_);
        auto now = Clock::now();
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (it->second.deadline > now) {
                ++it;
                continue;
            }
            ::epoll_ctl(epoll_, EPOLL_CTL_DEL, it->first, nullptr);
            close_socket(it->first);
            it = waiting_.erase(it);
        }
    }
}

void GuardedServer::on_readable(int fd) {
    std::unique_lock lock(mutex_);
    auto it = waiting_.find(fd);
    if (it == waiting_.end()) return;
    Waiting& w = it->second;
    char buf[16 * 1024];
    bool new_line = false;
    for (;;) {
        ssize_t got = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return drop(fd);
        if (got < 0) break;
        if (w.draining) continue;
        if (!w.started) {
            w.started = true;
            w.deadline = Clock::now() + options_.request_time;
        }
        std::string_view chunk(buf, static_cast<size_t>(got));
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
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
    Waiting taken = std::move(w);
    waiting_.erase(it);
    lock.unlock();
    take(std::move(taken), s);
}

void GuardedServer::take(Waiting w, const ScreenedRequest& s) {
    if (s.state == ScreenedRequest::State::refused) {
        int status = s.after_access_check && !allowed_(s.facts) ? 403 : s.status;
        send_refusal(w.fd, status);
        ::shutdown(w.fd, SHUT_WR);
        w.bytes = {};
        w.draining = true;
        w.deadline = Clock::now() + kDrainTime;
        return add(std::move(w));
    }
    auto shared = std::make_shared<Waiting>(std::move(w));
    workers_->enqueue([this, shared] { serve(std::move(*shared)); });
}

void GuardedServer::serve(Waiting w) {
    ++w.requests;
    bool last = w.requests >= options_.max_requests;
    GatheredStream stream(w.fd, std::move(w.bytes));
    bool closed = false;
    bool ok = process_request(stream, last, closed, nullptr);
    if (!ok || closed || last || !is_running()) return close_socket(w.fd);
    w.bytes = std::move(stream).rest();
    w.started = !w.bytes.empty();
    w.awaited = 0;
    w.deadline = Clock::now() + (w.started ? options_.request_time : options_.keep_alive);
    add(std::move(w));
}

}  // namespace rg
