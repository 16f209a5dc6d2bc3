/*
 * Maps the small socket interface onto POSIX calls. Both sends pass MSG_NOSIGNAL, so writing to a
 * peer that has gone returns an error instead of raising SIGPIPE. The two calls that must not wait
 * pass MSG_DONTWAIT each time, which leaves the blocking mode of the socket itself unchanged.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "system/sockets.h"

namespace rg {

void close_socket(Socket s) {
    ::shutdown(s, SHUT_RDWR);
    ::close(s);
}

void stop_sending(Socket s) {
    ::shutdown(s, SHUT_WR);
}

void set_no_delay(Socket s) {
    int on = 1;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void widen_listen_queue(Socket s) {
    // Listening again on a listening socket only changes its queue.
    ::listen(s, SOMAXCONN);
}

void send_without_waiting(Socket s, std::string_view bytes) {
    ssize_t n = ::send(s, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    (void)n;
}

Arrival receive_arrived(Socket s, char* buf, size_t size, size_t& got) {
    got = 0;
    ssize_t n = ::recv(s, buf, size, MSG_DONTWAIT);
    if (n > 0) {
        got = static_cast<size_t>(n);
        return Arrival::bytes;
    }
    // An interrupted read counts as nothing yet, so a signal is not taken for a lost connection; a
    // count of 0 or another error falls through to closed.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return Arrival::nothing_yet;
    return Arrival::closed;
}

bool wait_until_ready(Socket s, bool for_writing, int ms) {
    short events = for_writing ? POLLOUT : POLLIN;
    pollfd p{s, events, 0};
    for (;;) {
        int rc = ::poll(&p, 1, ms);
        if (rc < 0 && errno == EINTR) continue;
        return rc > 0 && (p.revents & events) != 0;
    }
}

long receive_some(Socket s, char* buf, size_t size) {
    return ::recv(s, buf, size, 0);
}

long send_some(Socket s, const char* buf, size_t size) {
    for (;;) {
        ssize_t n = ::send(s, buf, size, MSG_NOSIGNAL);
        // -1 with EINTR means no bytes were taken, so repeating the same buffer duplicates
        // nothing.
        if (n < 0 && errno == EINTR) continue;
        return n;
    }
}

}  // namespace rg
