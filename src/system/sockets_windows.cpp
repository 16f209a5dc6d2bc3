/*
 * Maps the same socket interface onto Winsock. Winsock's send and recv have no flag for a single
 * call without waiting, so the non-waiting operations first ask wait_until_ready with a timeout of
 * 0 and touch the socket only when it reports ready. Buffer sizes are narrowed to int, the type
 * Winsock takes.
 */
#include <winsock2.h>
#include <ws2tcpip.h>

#include "system/sockets.h"

namespace rg {

void close_socket(Socket s) {
    ::shutdown(s, SD_BOTH);
    ::closesocket(s);
}

void stop_sending(Socket s) {
    ::shutdown(s, SD_SEND);
}

void set_no_delay(Socket s) {
    BOOL on = TRUE;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

void widen_listen_queue(Socket s) {
    ::listen(s, SOMAXCONN);
}

bool wait_until_ready(Socket s, bool for_writing, int ms) {
    WSAPOLLFD p{};
    p.fd = s;
    p.events = for_writing ? POLLWRNORM : POLLRDNORM;
    int rc = ::WSAPoll(&p, 1, ms);
    // The end of the connection counts as readable: the read then finds it.
    return rc > 0 && (p.revents & (p.events | POLLHUP | POLLERR)) != 0;
}

void send_without_waiting(Socket s, std::string_view bytes) {
    if (!wait_until_ready(s, true, 0)) return;
    ::send(s, bytes.data(), static_cast<int>(bytes.size()), 0);
}

Arrival receive_arrived(Socket s, char* buf, size_t size, size_t& got) {
    got = 0;
    // Without this test recv would block on a blocking socket that has no data.
    if (!wait_until_ready(s, false, 0)) return Arrival::nothing_yet;
    int n = ::recv(s, buf, static_cast<int>(size), 0);
    if (n > 0) {
        got = static_cast<size_t>(n);
        return Arrival::bytes;
    }
    // A count of 0, the peer's orderly end, goes past this test and is reported as closed.
    if (n < 0 && ::WSAGetLastError() == WSAEWOULDBLOCK) return Arrival::nothing_yet;
    return Arrival::closed;
}

long receive_some(Socket s, char* buf, size_t size) {
    return ::recv(s, buf, static_cast<int>(size), 0);
}

long send_some(Socket s, const char* buf, size_t size) {
    return ::send(s, buf, static_cast<int>(size), 0);
}

}  // namespace rg
