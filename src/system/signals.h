// The system's requests to end the program (interrupt and terminate on Linux; Ctrl+C, Ctrl+Break
// and closing the console window on Windows), in signals_posix.cpp and signals_windows.cpp. The
// first closes the main window as the user would; a second ends the process at once.
#pragma once

#include <functional>
#include <memory>

namespace rg {

// Before any thread starts: the requests are taken by the watcher only, and a browser that goes
// away mid-answer (or a write past a file-size limit) does not end the process.
void prepare_process_for_end_requests();

class EndRequests {
  public:
    // Calls `on_first` (on a thread of its own) at the first request.
    explicit EndRequests(std::function<void()> on_first);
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
