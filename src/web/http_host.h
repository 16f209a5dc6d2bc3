// The web host's one object: the game thread's loop, the World and its browser Platform, and
// the HTTP server in front of them. routes.cpp answers the requests; host.cpp starts the host,
// runs the game thread and shuts it all down.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "system/app_window.h"
#include "system/tray.h"
#include "web/access.h"
#include "web/event_hub.h"
#include "web/event_loop.h"
#include "web/intake.h"
#include "web/options.h"
#include "web/static_files.h"
#include "web/web_platform.h"
#include "world/world.h"

namespace rg {

// Workers take a connection only once its request has arrived whole, so they are never held by
// a slow client: enough for the six connections of a browser tab, the event streams and a
// navigation or two waiting for the game thread.
constexpr size_t kHttpThreads = 32;
constexpr size_t kMaxBody = 64 * 1024;
// The largest file of the game folder the host serves (a picture, an info sheet, a kept log).
constexpr size_t kLargestServedFile = 16u << 20;

// A request waiting for the game thread. One that is not done in time, or whose work opens a
// box, is answered at once; a navigation then finishes through the event channel.
struct Job {
    std::mutex mutex;
    std::condition_variable done_cv;
    bool done = false;
    bool late = false;
    PaneAnswer answer;
};

class HttpHost {
  public:
    HttpHost(std::filesystem::path folder, const HostOptions& options);

    int run();

    // The game's address with a fresh one-time key: a new tab or window of the user's gets in
    // with it once (the tray's "Показать", a second start). Any thread.
    std::string new_address();
    // Opens the user's browser on the game with a fresh key, through a redirect file (see
    // web/redirect_file.h); false, after a message, when it cannot. Any thread.
    bool open_in_browser_tab();
    // A fresh key and the redirect file that leads to it (after a message, nothing when no
    // private file can be written), and the same given up unused.
    struct Redirect {
        std::string key;
        std::filesystem::path file;
    };
    std::optional<Redirect> new_redirect();
    void drop_redirect(const Redirect& r);

  private:
    using Request = httplib::Request;
    using Response = httplib::Response;
    using Handled = httplib::Server::HandlerResponse;

    void configure();
    // The start, in its steps: the port (or -1), the game thread's handlers and timers, and
    // (on the game thread) the printed address followed by the game's own start-up.
    int bind_port();
    void connect_to_the_game_thread();
    void announce_and_start();
    Handled route(const Request& req, Response& res);
    void get(const Request& req, Response& res, Access access);
    void shell(Response& res, bool set_cookie);
    void events(Response& res);
    void pane(const Request& req, Response& res, std::string_view after_p);
    void navigation(Response& res, Pane pane, std::string url);
    void file(const Request& req, Response& res, std::string_view raw_path, bool versioned = false);
    void post_ui(const Request& req, Response& res);
    void post_answer(const Request& req, Response& res);
    // Runs fn on the game thread and waits about kGameThreadWait for it to end; a box that fn
    // opens lets the request go at once. False when fn did not end in time: the job is then
    // marked late and fn goes on by itself.
    bool post_and_wait(const std::shared_ptr<Job>& job, std::function<void()> fn);
    bool on_game_thread(std::function<void()> fn);
    // The redirect file of a key that has been used (or of every key, at the end) is removed.
    void forget_redirect(std::string_view key);
    void forget_redirects();

    // --- desktop.cpp: the game's own window, the notification-area icon, a tab left alone ---
    // How the game is shown: nowhere by the program (--no-browser), in its own window, or in a
    // tab of the default browser.
    enum class Shown { nowhere, window, tab };
    // Opens the game as the options and the installed browsers say (game thread).
    void show_game();
    // The default browser's tab (a new one when `open`): the icon for the whole run and the
    // watch for a long absence.
    void show_in_tab(bool open);
    // The window's browser process ended (its waiting thread).
    void window_ended(WindowEnd end);
    // The game went to the notification area or came back (game thread).
    void tray_changed(bool shown);
    // The icon's choices (its thread).
    void tray_show();
    void tray_exit();
    // A new tab of the default browser with the game.
    void open_new_tab();
    // When the host itself must look again (ms of the loop, or -1), and the look.
    int64_t next_host_due() const { return absence_check_ms_; }
    void check_absence();
    // Closes the window the game opened, when the game ends by itself.
    void close_own_window();
    // A second start asked to see the game: the window comes to the front (out of the
    // notification area), or a new tab opens; a game started with --no-browser opens none.
    // "window", "tab" or "nothing" (game thread).
    std::string show_again();
    // POST /show of a second start, with the invitation's secret instead of a session.
    void post_show(const Request& req, Response& res);
    // The invitation file of second starts, while the game runs.
    void write_invitation();
    void remove_invitation();

    std::filesystem::path folder_;
    std::string base_path_;
    HostOptions options_;
    StaticFiles statics_;
    std::shared_ptr<const std::string> shell_page_;
    AccessKeys keys_;
    // The redirect files that wait for their key's visit, by key.
    std::mutex redirects_mutex_;
    std::map<std::string, std::filesystem::path, std::less<>> redirects_;
    int port_ = 0;
    Site site_{make_site_name(), 0};

    GameLoop loop_;
    EventHub hub_;
    PanePages pages_;
    WebPlatform platform_;
    World world_;
    GuardedServer server_;
    // Browser requests whose work is on the game thread's stack (game thread only).
    std::vector<std::shared_ptr<Job>> running_;
    // While the start-up runs (game thread only).
    bool starting_ = false;

    Shown shown_ = Shown::nowhere;  // game thread
    std::unique_ptr<AppWindow> window_;
    std::unique_ptr<TrayIcon> tray_;
    int64_t streams_before_window_ = 0;        // streams that had connected when the window started
    std::atomic<bool> window_started_{false};  // a window's browser was started
    std::atomic<bool> window_seen_{false};     // and a page has connected since
    std::chrono::steady_clock::time_point tab_opened_;
    int64_t absence_check_ms_ = -1;  // game thread
    const std::string show_secret_ = make_token();
    bool invitation_written_ = false;
};

}  // namespace rg
