#include "web/host.h"

#include <algorithm>
#include <iostream>
#include <random>
#include <thread>

#include "app/shell.h"
#include "app/startup.h"
#include "app/timers.h"
#include "base/random.h"
#include "system/program.h"
#include "system/signals.h"
#include "system/utf8_path.h"
#include "web/game_folder.h"
#include "web/host_log.h"
#include "web/http_host.h"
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

}  // namespace

HttpHost::HttpHost(fs::path folder, const HostOptions& options)
    : folder_(std::move(folder)),
      base_path_(make_base_path(utf8_of(folder_))),
      options_(options),
      platform_(loop_, hub_, pages_, folder_),
      world_(platform_),
      server_(intake_options(), [this](const RequestFacts& facts) {
          return check_access(facts, site_, token_) != Access::refused;
      }) {
    platform_.attach(world_);
    statics_.load(folder_);
    if (auto* shell = statics_.find("shell/shell.html"))
        shell_page_ = std::make_shared<const std::string>(
            versioned_shell_page(shell->bytes, statics_.root_url()));
}

int HttpHost::run() {
    configure();
    if (options_.port == 0) {
        port_ = server_.bind_to_any_port("127.0.0.1");
    } else if (server_.bind_to_port("127.0.0.1", options_.port)) {
        port_ = options_.port;
    } else {
        port_ = -1;
    }
    if (port_ <= 0) {
        host_log("the port cannot be opened on 127.0.0.1");
        return 1;
    }
    server_.widen_backlog();
    hub_.on_connect = [this] {
        if (window_started_ && !window_seen_.exchange(true))
            host_log("the game's window shows the game");
    };
    std::thread listener([this] { server_.listen_after_bind(); });

    site_.port = port_;
    write_invitation();
    // The system's request to end closes the main window as the user would; a second one
    // ends the process at once.
    auto end_requests = std::make_unique<EndRequests>(
        [this] { loop_.post([this] { platform_.close_by_user(); }); });

    loop_.on_error = [](const char*) { host_log("an event of the game failed"); };
    platform_.on_box_waiting = [this] {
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
    loop_.post([this] {
        platform_.run_outside_command([this] {
            seed(world_.rng, options_.seed ? *options_.seed : random_seed());
            start_up(world_, utf8_of(folder_), loop_.now_ms(), statics_.root_url());
            on_activate(world_);
        });
        // The address goes out only once the game has started: a first request must not wait
        // behind the start-up (it would be let go with 204 after the host's wait).
        std::string url = site_origin(site_) + "/?t=" + token_;
        std::cout << url << std::endl;
        host_log("the game is served on 127.0.0.1:" + std::to_string(port_) + " as " + site_.name);
        show_game(url);
    });
    loop_.run_until(nullptr);

    hub_.shut_down(std::chrono::seconds(1));
    close_own_window();
    remove_invitation();
    server_.stop_intake();
    server_.stop();
    listener.join();
    end_requests.reset();
    host_log("the game has ended");
    return 0;
}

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
    if (options.remove_shipped_files) {
        auto game = chosen_game_folder(options);
        if (!game) return 1;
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
    prepare_process_for_end_requests();
    auto folder = prepare_game_folder(options);
    if (!folder) return 1;
    log_to_game_folder_without_console(*folder);
    auto host = std::make_unique<HttpHost>(*folder, options);
    return host->run();
}

}  // namespace rg
