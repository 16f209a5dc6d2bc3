/*
 * Implements the readiness loop with epoll, plus an eventfd that ends the wait. Sockets are
 * watched level-triggered, so one with unread bytes is reported again by the next wait, and a
 * socket stays watched until it is forgotten or closed.
 */
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>

#include "web/readiness.h"

namespace rg {

struct Readiness::State {
    int epoll = -1;
    int wake = -1;  // an eventfd that ends the wait
};

Readiness::Readiness() : state_(std::make_unique<State>()) {
    state_->epoll = ::epoll_create1(EPOLL_CLOEXEC);
    state_->wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = state_->wake;
    ::epoll_ctl(state_->epoll, EPOLL_CTL_ADD, state_->wake, &ev);
}

Readiness::~Readiness() {
    ::close(state_->epoll);
    ::close(state_->wake);
}

bool Readiness::watch(Socket s) {
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP;
    ev.data.fd = s;
    // Adding a descriptor that is still watched fails, so a socket must be forgotten before it is
    // watched again.
    return ::epoll_ctl(state_->epoll, EPOLL_CTL_ADD, s, &ev) == 0;
}

void Readiness::forget(Socket s) {
    ::epoll_ctl(state_->epoll, EPOLL_CTL_DEL, s, nullptr);
}

bool Readiness::wait(std::chrono::milliseconds timeout, const std::function<void(Socket)>& ready) {
    std::array<epoll_event, 64> events{};
    int n = ::epoll_wait(state_->epoll, events.data(), static_cast<int>(events.size()),
                         static_cast<int>(timeout.count()));
    // On a timeout n is 0 and on an interrupted wait -1; either way nothing is called and the
    // result is true.
    for (int i = 0; i < n; ++i) {
        int fd = events[static_cast<size_t>(i)].data.fd;
        if (fd == state_->wake) return false;
        ready(fd);
    }
    return true;
}

void Readiness::wake() {
    uint64_t one = 1;
    // The counter is never read back, so the eventfd stays readable and later waits end too.
    ssize_t n = ::write(state_->wake, &one, sizeof one);
    (void)n;
}

}  // namespace rg
