#include "web/host.h"

#include <algorithm>
#include <iostream>
#include <random>
#include <thread>

#include "app/shell.h"
#include "app/startup.h"
#include "app/timers.h"
#include "base/random.h"
#include "system/browser.h"
#include "system/folder_lock.h"
#include "system/program.h"
#include "system/signals.h"
#include "system/utf8_path.h"
#include "web/game_folder.h"
#include "web/host_log.h"
#include "web/http_host.h"
#include "web/redirect_file.h"
#include "web/second_start.h"
#include "web/shipped_files.h"

namespace rg {
namespace fs = std::filesystem;
namespace {

uint64_t random_seed() {
    uint64_t v = 0;
    std::random_device device;
    v = (static_cast<uint64_t>(device()) << 32) ^ device();
    if (v == 0)
        v = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return v;
}

IntakeOptions intake_options() {
    IntakeOptions o;
    o.limits.body = kMaxBody;
    o.workers = kHttpThreads;
    return o;
}

// The one line a start that cannot have the folder says.
std::string folder_lock_refusal(const FolderLock& lock, const fs::path& folder) {
    if (lock.state() == FolderLockState::in_use)
        return "the game folder " + utf8_of(folder) +
               " is in use by another running program of the game; this one plays nothing";
    return "the game folder " + utf8_of(folder) + " cannot be locked (" +
           std::string(kFolderLockFile) + ": " + lock.error() + "); the game is not started";
}

// What a second start says when the running game answered it.
std::string second_start_line(ShowAnswer shown, const fs::path& folder) {
    const std::string running = "the game is already running in " + utf8_of(folder);
    switch (shown) {
        case ShowAnswer::window:
            return running + ": its window was brought to the front";
        case ShowAnswer::tab:
            return running + ": it opens in a new tab";
        case ShowAnswer::nothing:
            break;
    }
    return running + " and opens no browser (it was started so): use the address it printed";
}

}  // namespace

HttpHost::HttpHost(fs::path folder, const HostOptions& options)
    : folder_(std::move(folder)),
      base_path_(make_base_path(utf8_of(folder_))),
      options_(options),
      platform_(loop_, hub_, pages_, folder_),
      world_(platform_),
      server_(intake_options(), [this](const RequestFacts& facts) {
          return check_access(facts, site_, keys_) != Access::refused;
      }) {
    platform_.attach(world_);
    statics_.load(folder_);
    if (auto* shell = statics_.find("shell/shell.html"))
        shell_page_ = std::make_shared<const std::string>(
            versioned_shell_page(shell->bytes, statics_.root_url()));
}

int HttpHost::bind_port() {
    if (options_.port == 0) return server_.bind_to_any_port("127.0.0.1");
    return server_.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
}

void HttpHost::connect_to_the_game_thread() {
    hub_.on_connect = [this] {
        if (window_started_ && !window_seen_.exchange(true))
            host_log("the game's window shows the game");
    };
    loop_.on_error = [](const char*) { host_log("an event of the game failed"); };
    platform_.on_box_waiting = [this](const nlohmann::json& box) {
        // What the start-up has to say waits for the shell in its box, and goes to the log.
        if (starting_) host_log("at start: " + box.value("text", std::string()));
        for (const auto& job : running_) {
            {
                std::lock_guard lock(job->mutex);
                if (!job->done) job->late = true;
            }
            job->done_cv.notify_all();
        }
    };
    platform_.on_tray = [this](bool shown) { tray_changed(shown); };
    if (options_.open_browser)
        tray_ = TrayIcon::create({[this] { tray_show(); }, [this] { tray_exit(); }});
    // The game's timers, and the host's own look at a tab left alone.
    loop_.set_timers({[this] {
                          int64_t game = next_timer_due(world_);
                          int64_t host = next_host_due();
                          if (game < 0) return host;
                          return host < 0 ? game : std::min(game, host);
                      },
                      [this](int64_t now) {
                          if (int64_t host = next_host_due(); host >= 0 && host <= now)
                              check_absence();
                          platform_.run_outside_command([&] { fire_due_timers(world_, now); });
                      }});
}

void HttpHost::announce_and_start() {
    // The address goes out before the start-up runs: a box the start-up opens (a damaged item
    // base, a journal that cannot be applied) waits for the shell, which can connect only once
    // the browser has the address. A request that comes meanwhile waits behind the start-up on
    // this thread like any other.
    const std::string key = keys_.new_key();
    // Without a browser of its own the printed key is also the automation's (the header).
    if (!options_.open_browser) keys_.keep_for_automation(key);
    std::cout << site_origin(site_) << "/?t=" << key << std::endl;
    host_log("the game is served on 127.0.0.1:" + std::to_string(port_) + " as " + site_.name);
    show_game();
    platform_.run_outside_command([this] {
        seed(world_.rng, options_.seed ? *options_.seed : random_seed());
        starting_ = true;
        try {
            start_up(world_, utf8_of(folder_), loop_.now_ms(), statics_.root_url());
        } catch (const std::exception&) {
            // Only a fault of the program gets here. The rest of the start-up is skipped and
            // the windows open all the same, as after an item base that cannot be read.
            host_log("the start-up failed");
            platform_.message("Запуск игры не завершён: внутренняя ошибка программы.",
                              BoxKind::warning, "Ристград");
        }
        starting_ = false;
        on_activate(world_);
    });
}

int HttpHost::run() {
    configure();
    port_ = bind_port();
    if (port_ <= 0) {
        host_log("the port cannot be opened on 127.0.0.1");
        return 1;
    }
    server_.widen_backlog();
    std::thread listener([this] { server_.listen_after_bind(); });
    site_.port = port_;
    write_invitation();
    // The system's request to end closes the main window as the user would; a second one
    // ends the process at once.
    auto end_requests = std::make_unique<EndRequests>(
        [this] { loop_.post([this] { platform_.close_by_user(); }); });
    connect_to_the_game_thread();
    loop_.post([this] { announce_and_start(); });
    loop_.run_until(nullptr);
    // The game has ended, its auto-save done; what follows (the shell told, the window closed,
    // the server stopped) has the grace of an end request again.
    end_requests->game_ended();

    hub_.shut_down(std::chrono::seconds(1));
    close_own_window();
    remove_invitation();
    server_.stop_intake();
    server_.stop();
    listener.join();
    end_requests.reset();
    forget_redirects();
    host_log("the game has ended");
    return 0;
}

std::string HttpHost::new_address() {
    return site_origin(site_) + "/?t=" + keys_.new_key();
}

std::optional<HttpHost::Redirect> HttpHost::new_redirect() {
    const std::string key = keys_.new_key();
    const std::optional<fs::path> file =
        write_redirect_file(folder_, site_origin(site_) + "/?t=" + key);
    if (!file) {
        keys_.use_key(key);
        host_log(
            "no private file for the browser could be written; open the address printed "
            "above");
        return std::nullopt;
    }
    std::lock_guard lock(redirects_mutex_);
    redirects_.emplace(key, *file);
    return Redirect{key, *file};
}

void HttpHost::drop_redirect(const Redirect& r) {
    if (keys_.use_key(r.key)) forget_redirect(r.key);
}

bool HttpHost::open_in_browser_tab() {
    const std::optional<Redirect> r = new_redirect();
    if (!r) return false;
    if (open_in_browser(utf8_of(r->file))) return true;
    host_log("the browser could not be started; open the address printed above");
    drop_redirect(*r);
    return false;
}

void HttpHost::forget_redirect(std::string_view key) {
    std::lock_guard lock(redirects_mutex_);
    auto it = redirects_.find(key);
    if (it == redirects_.end()) return;
    std::error_code ec;
    fs::remove(it->second, ec);
    redirects_.erase(it);
}

void HttpHost::forget_redirects() {
    std::lock_guard lock(redirects_mutex_);
    std::error_code ec;
    for (const auto& [key, file] : redirects_) fs::remove(file, ec);
    redirects_.clear();
}

namespace {

// The uninstaller's tidy-up: the copies of the shipped files go, the player's own files stay.
int remove_shipped_files(const HostOptions& options) {
    auto game = chosen_game_folder(options);
    if (!game) return 1;
    std::error_code ec;
    if (!fs::is_directory(*game, ec)) {
        host_log("there is no game folder " + utf8_of(*game) + "; nothing removed");
        return 0;
    }
    // Not under a running game's feet.
    FolderLock lock(*game);
    if (lock.state() == FolderLockState::in_use) {
        host_log("the game is running in " + utf8_of(*game) + "; nothing removed");
        return 1;
    }
    std::string error;
    auto removed = remove_shipped_copies(*game, error);
    if (!removed) {
        // Nothing of the game's own is there: nothing to tidy.
        host_log(error + "; nothing removed");
        return 0;
    }
    host_log("removed " + std::to_string(*removed) + " of the game's own files from " +
             utf8_of(*game));
    return 0;
}

// A start on a folder another program holds: the running game shows itself and this one ends.
int second_start(const FolderLock& lock, const fs::path& folder, const HostOptions& options) {
    if (lock.state() == FolderLockState::in_use && options.open_browser)
        if (auto shown = ask_running_game_to_show(folder)) {
            host_log(second_start_line(*shown, folder));
            return *shown == ShowAnswer::nothing ? 1 : 0;
        }
    host_log(folder_lock_refusal(lock, folder));
    return 1;
}

}  // namespace

int run_game(const HostOptions& options) {
    connect_to_console();
    if (options.print_help) {
        std::cout << help_text();
        return 0;
    }
    if (options.print_version) {
        std::cout << version_line() << '\n';
        return 0;
    }
    if (options.remove_shipped_files) return remove_shipped_files(options);
    prepare_process_for_end_requests();
    auto folder = open_game_folder(options);
    if (!folder) return 1;
    log_to_game_folder_without_console(*folder);
    // One program per folder, for the whole run: the shipped files' refresh, the journal's
    // recovery and every save happen under the lock.
    FolderLock lock(*folder);
    if (!lock.may_play()) return second_start(lock, *folder, options);
    if (!prepare_game_folder(*folder)) return 1;
    auto host = std::make_unique<HttpHost>(*folder, options);
    return host->run();
}

}  // namespace rg
