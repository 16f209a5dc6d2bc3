// The system's requests to end the program (interrupt, terminate and the terminal's hang-up on
// Linux; Ctrl+C, Ctrl+Break and closing the console window on Windows), in signals_posix.cpp and
// signals_windows.cpp. The first closes the main window as the user would; a second ends the
// process at once, and so does the first when the program has not ended within the grace.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace rg {

// How long the program has to end by itself after the first request: the close handler (the
// auto-save) and the host's shutdown take well under a second. A game thread that is held (a
// command that does not return) cannot run them at all, and nothing else may touch the game, so
// past the grace the process ends without them; the saves on disk are whole whenever it ends,
// as each is written beside its file and renamed over it.
inline constexpr std::chrono::milliseconds kEndGrace{5000};

// The status of a process ended by a second request or past the grace.
inline constexpr int kEndedUnfinished = 1;

// Before any thread starts: the requests are taken by the watcher only, and a browser that goes
// away mid-answer (or a write past a file-size limit) does not end the process.
void prepare_process_for_end_requests();

// Ends the process `grace` after start() unless it is destroyed first (the program ended by
// itself). Its own thread waits for either.
class EndDeadline {
  public:
    EndDeadline() = default;
    ~EndDeadline();
    EndDeadline(const EndDeadline&) = delete;
    EndDeadline& operator=(const EndDeadline&) = delete;
    // Starts the wait; a second call changes nothing.
    void start(std::chrono::milliseconds grace);
    // A started wait ends `grace` from now instead: the program has done one part of its end
    // and has the grace again for the next. Nothing when the wait has not started.
    void extend(std::chrono::milliseconds grace);

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool cancelled_ = false;
    std::chrono::steady_clock::time_point until_{};  // when the process ends, once started
    std::thread thread_;
};

class EndRequests {
  public:
    // Calls `on_first` (on a thread of its own) at the first request, and ends the process when
    // this watcher has not been destroyed within `grace` after it.
    explicit EndRequests(std::function<void()> on_first,
                         std::chrono::milliseconds grace = kEndGrace);
    // The game has ended (its close handler ran): the host's own shutdown that follows has the
    // grace again, counted from now, when a request started it.
    void game_ended();
    // Stops watching; a request after this is the system's default again only once the
    // process ends.
    ~EndRequests();
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

    struct State;

  private:
    std::unique_ptr<State> state_;
};

}  // namespace rg
