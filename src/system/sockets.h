// The few socket calls of the intake, the same on every system (sockets_posix.cpp,
// sockets_windows.cpp): a request is read and answered through these alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rg {

// The system's handle of a socket, as its socket calls take it (Winsock's SOCKET is an unsigned
// pointer-sized number, a file descriptor elsewhere).
#ifdef _WIN32
using Socket = std::uintptr_t;
#else
using Socket = int;
#endif

// How long the HTTP library's listener waits for a new connection before it looks again, in
// seconds; 0 where its accept simply blocks until one comes (or the socket closes). On Windows
// the library always waits in select, by default 10 ms at a time: closing the listening socket
// ends that wait, so it may be long.
#ifdef _WIN32
inline constexpr int kListenerIdleSeconds = 3600;
#else
inline constexpr int kListenerIdleSeconds = 0;
#endif

// Closes both directions and the socket.
void close_socket(Socket s);
// Sends no more; what the client sends can still be read.
void stop_sending(Socket s);
void set_no_delay(Socket s);
// Lets the system queue as many new connections on a listening socket as it allows.
void widen_listen_queue(Socket s);

// Sends what the system takes now, without waiting (best effort, for short refusals).
void send_without_waiting(Socket s, std::string_view bytes);

// What one read without waiting found.
enum class Arrival { bytes, nothing_yet, closed };
// Reads at most `size` bytes that have already arrived into `buf`; `got` is their count.
Arrival receive_arrived(Socket s, char* buf, size_t size, size_t& got);

// Waits up to `ms` for the socket to become readable (or writable); false when it did not.
bool wait_until_ready(Socket s, bool for_writing, int ms);
// One blocking read or write, as the system's recv and send: the count, 0 at the end, or -1.
long receive_some(Socket s, char* buf, size_t size);
long send_some(Socket s, const char* buf, size_t size);

// The address of the connection's own end, or the peer's.
void socket_address(Socket s, bool peer, std::string& ip, int& port);

}  // namespace rg
