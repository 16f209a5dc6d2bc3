// The host's connections between requests. A worker thread of the HTTP library takes a
// connection only when a whole request has arrived on it: until then (and while a kept-alive
// connection waits for its next request) one thread watches every connection (the readiness loop),
// screens what arrives (request/head limits) and drops what does not finish in time. A client
// that sends slowly, or never finishes, therefore holds no worker, and the game's own tab is
// answered however many such connections are open.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "system/sockets.h"
#include "web/readiness.h"
#include "web/request_head.h"

namespace rg {

struct IntakeOptions {
    HeadLimits limits;
    // From a request's first byte (or the connection's opening) until all of it has arrived.
    std::chrono::milliseconds request_time{5000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds keep_alive{5000};
    // Connections waiting at once; beyond it the one waiting longest is closed.
    size_t max_waiting = 512;
    // Requests on one connection before it is closed.
    size_t max_requests = 1000;
    size_t workers = 32;
};

// An HTTP server of the library whose connections pass through the intake. `allowed` is the
// access check, used to answer a request refused by the screening with 403 when it also fails
// the check.
class GuardedServer : public httplib::Server {
  public:
    GuardedServer(IntakeOptions options, std::function<bool(const RequestFacts&)> allowed);
    ~GuardedServer() override;

    // Closes every waiting connection and stops the intake and its workers (before stop()).
    void stop_intake();

    // Connections waiting in the intake now (for tests and load figures).
    size_t waiting() const;

    // After binding: lets the system queue as many new connections as it allows. The library
    // listens with a queue of 5, which under a flood of connections leaves a new one (the
    // player's own) waiting for the client's retry, a second or more.
    void widen_backlog();

  private:
    struct Waiting {
        Socket fd;
        std::string bytes;
        std::chrono::steady_clock::time_point deadline;
        size_t requests = 0;   // answered on this connection so far
        bool started = false;  // a byte of the current request has arrived
        // Refused and answered: what the client still sends is read and dropped for a moment,
        // so that closing does not reset the connection before the client reads the answer.
        bool draining = false;
        // The head has been screened whole; the body (of this length in all) is awaited.
        size_t awaited = 0;
    };

    bool process_and_close_socket(socket_t sock) override;
    void add(Waiting w);
    void run_intake();
    void on_readable(Socket fd);
    void take(Waiting w, const ScreenedRequest& s);
    void serve(Waiting w);
    void drop(Socket fd);
    void close_oldest();
    // How long the intake may wait before a connection's time is up (with the mutex held).
    std::chrono::milliseconds until_first_deadline();

    IntakeOptions options_;
    std::function<bool(const RequestFacts&)> allowed_;
    Readiness readiness_;
    mutable std::mutex mutex_;
    bool stopped_ = false;
    std::unordered_map<Socket, Waiting> waiting_;
    // When the intake's current wait ends by itself; a connection due earlier nudges it.
    std::chrono::steady_clock::time_point wakes_at_ = std::chrono::steady_clock::time_point::max();
    std::unique_ptr<httplib::ThreadPool> workers_;
    std::thread thread_;
};

}  // namespace rg
