#include "web/host.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/shell.h"
#include "app/startup.h"
#include "app/timers.h"
#include "base/files.h"
#include "base/random.h"
#include "web/access.h"
#include "web/event_hub.h"
#include "web/event_loop.h"
#include "web/game_files.h"
#include "web/intake.h"
#include "web/pane_url.h"
#include "web/requests.h"
#include "web/shipped_files.h"
#include "web/static_files.h"
#include "web/web_platform.h"
#include "world/world.h"

#ifndef RISTGRAD_VERSION
#define RISTGRAD_VERSION "0"
#endif
#ifndef RISTGRAD_DATA_DIR
#define RISTGRAD_DATA_DIR ""
#endif

extern char** environ;

namespace rg {
namespace fs = std::filesystem;
namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

// How long a request waits for the game thread before it lets the browser go; a browser holds
// at most six connections per host, so none may wait for the user.
constexpr auto kGameThreadWait = std::chrono::milliseconds(1500);
constexpr auto kHeartbeat = std::chrono::seconds(5);
// Workers take a connection only once its request has arrived whole, so they are never held by
// a slow client: enough for the six connections of a browser tab, the event streams and a
// navigation or two waiting for the game thread.
constexpr size_t kHttpThreads = 32;
constexpr size_t kMaxBody = 64 * 1024;

// The pages' scripts are inline (handlers in the markup), so inline script must run; nothing
// else is allowed: no eval, no plug-ins, no other origin, no base URL.
constexpr std::string_view kPaneCsp =
    "default-src 'self'; script-src 'self' 'unsafe-inline'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data:; connect-src 'none'; object-src 'none'; base-uri 'none'; "
    "form-action 'self'; frame-src 'none'; frame-ancestors 'self'";
constexpr std::string_view kShellCsp =
    "default-src 'self'; img-src 'self' data:; style-src 'self'; script-src 'self'; "
    "connect-src 'self'; frame-src 'self'; object-src 'none'; base-uri 'none'; "
    "form-action 'none'; frame-ancestors 'none'";
// What a pane shows before its first page, and for "about:blank".
constexpr std::string_view kEmptyPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>html,body{margin:0;height:100%;"
    "background:#dedede}</style></head><body></body></html>";

void log(std::string_view text) {
    std::cerr << "ristgrad: " << text << '\n';
}

// Sends bytes with their length known: the library then leaves them uncompressed, which on the
// loopback is faster than any compression.
void send_bytes(Response& res, std::shared_ptr<const std::string> body, const std::string& type) {
    res.status = 200;
    if (body->empty()) {
        res.set_content("", type);
        return;
    }
    size_t n = body->size();
    res.set_content_provider(n, type,
                             [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 return sink.write(body->data() + offset, length);
                             });
}

void send_status(Response& res, int status, std::string_view text = {}) {
    res.status = status;
    if (!text.empty()) res.set_content(std::string(text), "text/plain; charset=utf-8");
}

std::optional<std::string_view> header(const Request& req, const char* name) {
    auto it = req.headers.find(name);
    if (it == req.headers.end()) return std::nullopt;
    return std::string_view(it->second);
}

// Versioned URLs name one content for ever; the rest is asked for again with its tag.
constexpr std::string_view kKeepForever = "public, max-age=31536000, immutable";

// The validator of a served file: its size and modification time.
std::string file_tag(uintmax_t size, long long mtime) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "\"%jx-%llx\"", size, static_cast<unsigned long long>(mtime));
    return buf;
}

std::string_view path_part(std::string_view target) {
    return target.substr(0, target.find('?'));
}

// The "t" of "/?t=TOKEN", exactly.
std::optional<std::string_view> link_token(std::string_view target) {
    static constexpr std::string_view kPrefix = "/?t=";
    if (!target.starts_with(kPrefix)) return std::nullopt;
    std::string_view t = target.substr(kPrefix.size());
    if (t.find_first_of("&=;#") != std::string_view::npos) return std::nullopt;
    return t;
}

void open_in_browser(const std::string& url) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    // Our standard output carries the one line with the address; the opener's chatter must
    // not join it.
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", &files, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        log("the browser could not be started; open the address printed above");
        return;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

uint64_t random_seed() {
    uint64_t v = 0;
    FILE* f = std::fopen("/dev/urandom", "rb");
    if (f) {
        if (std::fread(&v, sizeof v, 1, f) != 1) v = 0;
        std::fclose(f);
    }
    if (v == 0)
        v = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return v;
}

// A request waiting for the game thread. One that is not done in time, or whose work opens a
// box, is answered at once; a navigation then finishes through the event channel.
struct Job {
    std::mutex mutex;
    std::condition_variable done_cv;
    bool done = false;
    bool late = false;
    PaneAnswer answer;
};

IntakeOptions intake_options() {
    IntakeOptions o;
    o.limits.body = kMaxBody;
    o.workers = kHttpThreads;
    return o;
}

class HttpHost {
  public:
    HttpHost(fs::path folder, const HostOptions& options)
        : folder_(std::move(folder)),
          base_path_(make_base_path(folder_.string())),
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

    int run();

  private:
    void configure();
    Handled route(const Request& req, Response& res);
    void get(const Request& req, Response& res, Access access);
    void shell(Response& res, bool set_cookie);
    void events(Response& res);
    void pane(const Request& req, Response& res, std::string_view after_p);
    void navigation(Response& res, Pane pane, std::string url);
    void file(const Request& req, Response& res, std::string_view raw_path, bool versioned = false);
    void post_ui(const Request& req, Response& res);
    void post_answer(const Request& req, Response& res);
    // Runs `fn` on the game thread and waits for it up to the usual time; false when it did
    // not finish in that time (it still runs).
    // Runs fn on the game thread and waits about kGameThreadWait for it to end; a box that fn
    // opens lets the request go at once. False when fn did not end in time: the job is then
    // marked late and fn goes on by itself.
    bool post_and_wait(const std::shared_ptr<Job>& job, std::function<void()> fn);
    bool on_game_thread(std::function<void()> fn);

    fs::path folder_;
    std::string base_path_;
    HostOptions options_;
    StaticFiles statics_;
    std::shared_ptr<const std::string> shell_page_;
    std::string token_ = make_token();
    std::atomic<bool> exiting_{false};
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
};

void HttpHost::configure() {
    server_.set_tcp_nodelay(true);
    server_.set_payload_max_length(kMaxBody);
    server_.set_keep_alive_max_count(1000);
    server_.set_pre_routing_handler(
        [this](const Request& req, Response& res) { return route(req, res); });
    server_.Post("/ui", [this](const Request& req, Response& res) { post_ui(req, res); });
    server_.Post("/answer", [this](const Request& req, Response& res) { post_answer(req, res); });
    server_.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
        log("a request failed");
        send_status(res, 500, "Внутренняя ошибка");
    });
}

Handled HttpHost::route(const Request& req, Response& res) {
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("Cache-Control", "no-store");

    RequestFacts facts;
    facts.host = header(req, "Host").value_or("");
    facts.origin = header(req, "Origin");
    facts.fetch_site = header(req, "Sec-Fetch-Site");
    facts.cookie = header(req, "Cookie");
    facts.token_header = header(req, "X-Ristgrad-Token");
    if (req.method == "GET") facts.token_param = link_token(req.target);
    Access access = check_access(facts, site_, token_);
    if (access == Access::refused) {
        send_status(res, 403, "Доступ запрещён");
        return Handled::Handled;
    }
    if (req.method == "POST") {
        auto type = header(req, "Content-Type").value_or("");
        if (!type.starts_with("application/json")) {
            send_status(res, 415);
            return Handled::Handled;
        }
        return Handled::Unhandled;  // the POST handlers read the body
    }
    if (req.method != "GET") {
        send_status(res, 405);
        return Handled::Handled;
    }
    get(req, res, access);
    return Handled::Handled;
}

void HttpHost::get(const Request& req, Response& res, Access access) {
    std::string_view target = req.target;
    std::string_view path = path_part(target);
    if (path == "/") return shell(res, access == Access::allowed_by_link);
    if (path == "/events") return events(res);
    if (path == "/ping") return send_status(res, 204);
    if (target.starts_with("/p/")) return pane(req, res, target.substr(3));
    if (path.starts_with("/v/")) {
        std::string_view rest = path.substr(3);
        size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return send_status(res, 404);
        // A page of an older set (a character sheet written before a rebuild) still gets its
        // pictures, only not for keeps.
        return file(req, res, rest.substr(slash), rest.substr(0, slash) == statics_.version());
    }
    if (path == "/favicon.ico") return file(req, res, "/favicon.svg");
    file(req, res, path);
}

void HttpHost::shell(Response& res, bool set_cookie) {
    if (!shell_page_) return send_status(res, 500, "Файлы оболочки игры не найдены");
    if (set_cookie) res.set_header("Set-Cookie", token_cookie_header(port_, token_));
    res.set_header("Content-Security-Policy", std::string(kShellCsp));
    send_bytes(res, shell_page_, "text/html; charset=utf-8");
}

void HttpHost::events(Response& res) {
    auto stream = hub_.connect();
    res.set_header("X-Accel-Buffering", "no");
    res.set_chunked_content_provider(
        "text/event-stream",
        [this, stream](size_t offset, httplib::DataSink& sink) {
            std::string text = offset == 0 ? "retry: 1000\n\n" : "";
            bool finished = false;
            text += hub_.next_text(*stream, kHeartbeat, finished);
            if (!text.empty() && !sink.write(text.data(), text.size())) return false;
            if (finished) sink.done();
            return true;
        },
        [this, stream](bool) { hub_.disconnect(stream); });
}

void HttpHost::pane(const Request& req, Response& res, std::string_view after_p) {
    size_t slash = after_p.find('/');
    if (slash == std::string_view::npos) {
        auto idx = pane_from_name(path_part(after_p));
        if (!idx) return send_status(res, 404);
        return res.set_redirect("/p/" + std::string(pane_name(*idx)) + "/", 303);
    }
    auto idx = pane_from_name(after_p.substr(0, slash));
    if (!idx) return send_status(res, 404);
    std::string_view rest = after_p.substr(slash + 1);
    if (rest.empty()) {
        auto page = pages_.get(*idx);
        if (!page || page->empty()) page = std::make_shared<const std::string>(kEmptyPage);
        res.set_header("Content-Security-Policy", std::string(kPaneCsp));
        return send_bytes(res, std::move(page), "text/html; charset=utf-8");
    }
    if (is_pane_file_request(rest)) return file(req, res, path_part(rest));
    navigation(res, *idx, "about:" + decode_pane_rest(rest));
}

void HttpHost::navigation(Response& res, Pane pane, std::string url) {
    auto job = std::make_shared<Job>();
    bool finished = post_and_wait(job, [this, job, pane, url = std::move(url)] {
        PaneAnswer a = platform_.browser_navigation(pane, url);
        bool late = false;
        {
            std::lock_guard lock(job->mutex);
            late = job->late;
            // The answer and its mark together, so that the waiting side sees both or neither.
            if (!late) {
                job->answer = a;
                job->done = true;
            }
        }
        // Let go before the command ended: its page reaches the pane through an event.
        if (late) platform_.deliver_late(pane, a);
    });
    if (!finished) return send_status(res, 204);
    if (job->answer.kind == PaneAnswer::Kind::keep) return send_status(res, 204);
    res.set_redirect(job->answer.url, 303);
}

void HttpHost::file(const Request& req, Response& res, std::string_view raw_path, bool versioned) {
    if (auto rel = served_relative_path(base_path_, raw_path)) {
        if (const StaticFiles::File* f = statics_.find(*rel)) {
            res.headers.erase("Cache-Control");
            if (versioned) {
                res.set_header("Cache-Control", std::string(kKeepForever));
            } else {
                std::string tag = "\"" + statics_.version() + "\"";
                res.set_header("Cache-Control", "no-cache");
                res.set_header("ETag", tag);
                if (header(req, "If-None-Match") == tag) return send_status(res, 304);
            }
            if (f->type.starts_with("text/html"))
                res.set_header("Content-Security-Policy", std::string(kPaneCsp));
            // The bytes live as long as the host; the response only borrows them.
            const std::string& bytes = f->bytes;
            res.status = 200;
            if (bytes.empty()) return res.set_content("", f->type);
            res.set_content_provider(
                bytes.size(), f->type,
                [&bytes](size_t offset, size_t length, httplib::DataSink& sink) {
                    return sink.write(bytes.data() + offset, length);
                });
            return;
        }
    }
    auto path = resolve_game_file(folder_, base_path_, raw_path);
    std::string bytes;
    if (!path || !read_file_bytes(path->string(), bytes)) return send_status(res, 404);
    // Pictures and style sheets may be kept and asked for again with their tag; info sheets
    // change while the game runs and are never kept, nor are the battle logs (logs/<name>/).
    if (path->parent_path().filename() == "info" ||
        path->parent_path().parent_path().filename() == "logs") {
        auto type = content_type_for(*path, bytes, "windows-1251");
        if (type.starts_with("text/html"))
            res.set_header("Content-Security-Policy", std::string(kPaneCsp));
        return send_bytes(res, std::make_shared<const std::string>(std::move(bytes)), type);
    }
    std::error_code ec;
    auto mtime = fs::last_write_time(*path, ec);
    if (!ec) {
        std::string tag = file_tag(bytes.size(), mtime.time_since_epoch().count());
        res.headers.erase("Cache-Control");
        res.set_header("Cache-Control", "no-cache");
        res.set_header("ETag", tag);
        if (header(req, "If-None-Match") == tag) return send_status(res, 304);
    }
    std::string type = content_type_for(*path, bytes, "utf-8");
    if (type.starts_with("text/html"))
        res.set_header("Content-Security-Policy", std::string(kPaneCsp));
    send_bytes(res, std::make_shared<const std::string>(std::move(bytes)), type);
}

bool HttpHost::post_and_wait(const std::shared_ptr<Job>& job, std::function<void()> fn) {
    bool posted = loop_.post([this, job, fn = std::move(fn)] {
        // While fn runs, a box it opens lets the waiting request go at once.
        running_.push_back(job);
        struct Done {
            std::vector<std::shared_ptr<Job>>& running;
            Job& job;
            ~Done() {
                running.pop_back();
                {
                    std::lock_guard lock(job.mutex);
                    if (!job.late) job.done = true;
                }
                job.done_cv.notify_all();
            }
        } done{running_, *job};
        fn();
    });
    if (!posted) return false;
    std::unique_lock lock(job->mutex);
    job->done_cv.wait_for(lock, kGameThreadWait, [&] { return job->done || job->late; });
    if (!job->done) job->late = true;
    return job->done;
}

bool HttpHost::on_game_thread(std::function<void()> fn) {
    return post_and_wait(std::make_shared<Job>(), std::move(fn));
}

void HttpHost::post_ui(const Request& req, Response& res) {
    auto ui = parse_ui_request(req.body);
    if (!ui) return send_status(res, 400);
    on_game_thread([this, ui = std::move(*ui)] { platform_.ui_action(ui.action, ui.fields); });
    send_status(res, 204);
}

void HttpHost::post_answer(const Request& req, Response& res) {
    auto answer = parse_answer_request(req.body);
    if (!answer) return send_status(res, 400);
    auto status = std::make_shared<std::atomic<int>>(202);
    bool finished = on_game_thread([this, status, a = std::move(*answer)] {
        status->store(platform_.answer_box(a.id, a.value));
    });
    send_status(res, finished ? status->load() : 202);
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
        log("the port cannot be opened on 127.0.0.1");
        return 1;
    }
    server_.widen_backlog();
    std::thread listener([this] { server_.listen_after_bind(); });

    site_.port = port_;
    // Interrupt and terminate close the main window as the user would; a second one ends the
    // process at once.
    std::thread signals([this] {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        int sig = 0;
        sigwait(&set, &sig);
        if (exiting_) return;
        loop_.post([this] { platform_.close_by_user(); });
        sigwait(&set, &sig);
        if (!exiting_) std::_Exit(1);
    });

    loop_.on_error = [](const char*) { log("an event of the game failed"); };
    platform_.on_box_waiting = [this] {
        for (const auto& job : running_) {
            {
                std::lock_guard lock(job->mutex);
                if (!job->done) job->late = true;
            }
            job->done_cv.notify_all();
        }
    };
    loop_.set_timers({[this] { return next_timer_due(world_); },
                      [this](int64_t now) {
                          platform_.run_outside_command([&] { fire_due_timers(world_, now); });
                      }});
    loop_.post([this] {
        platform_.run_outside_command([this] {
            seed(world_.rng, options_.seed ? *options_.seed : random_seed());
            start_up(world_, folder_.string(), loop_.now_ms(), statics_.root_url());
            on_activate(world_);
        });
        // The address goes out only once the game has started: a first request must not wait
        // behind the start-up (it would be let go with 204 after the host's wait).
        std::string url = site_origin(site_) + "/?t=" + token_;
        std::cout << url << std::endl;
        log("the game is served on 127.0.0.1:" + std::to_string(port_) + " as " + site_.name);
        if (options_.open_browser) open_in_browser(url);
    });
    loop_.run_until(nullptr);

    hub_.shut_down(std::chrono::seconds(1));
    server_.stop_intake();
    server_.stop();
    listener.join();
    exiting_ = true;
    pthread_kill(signals.native_handle(), SIGTERM);
    signals.join();
    log("the game has ended");
    return 0;
}

constexpr std::string_view kUsage =
    "usage: ristgrad [--game-dir DIR] [--port N] [--no-browser] [--seed N]\n"
    "       ristgrad --version | --help\n";

constexpr std::string_view kHelp =
    "Ристград offline: a single-player fighting game played in your own browser.\n"
    "\n"
    "The program serves the game on 127.0.0.1, prints its address (with a one-time key) and\n"
    "opens it in your browser.\n"
    "\n"
    "  --game-dir DIR  keep the game (saves, settings, character sheets) in DIR instead of\n"
    "                  $XDG_DATA_HOME/ristgrad (by default ~/.local/share/ristgrad)\n"
    "  --port N        listen on port N (0, the default, takes any free port)\n"
    "  --no-browser    only print the address, do not open a browser\n"
    "  --seed N        start the random generator from N (the same game every time)\n"
    "  --version       print the version and exit\n"
    "  --help          print this text and exit\n";

}  // namespace

std::string version_line() {
    return "ristgrad " RISTGRAD_VERSION;
}

std::optional<HostOptions> parse_options(int argc, const char* const* argv) {
    HostOptions o;
    auto number = [](const char* text, uint64_t max) -> std::optional<uint64_t> {
        if (!text || !*text) return std::nullopt;
        uint64_t v = 0;
        for (const char* p = text; *p; ++p) {
            if (*p < '0' || *p > '9') return std::nullopt;
            unsigned d = static_cast<unsigned>(*p - '0');
            if (v > (max - d) / 10) return std::nullopt;
            v = v * 10 + d;
        }
        return v;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--no-browser") {
            o.open_browser = false;
        } else if (a == "--version") {
            o.print_version = true;
        } else if (a == "--help" || a == "-h") {
            o.print_help = true;
        } else if (a == "--port" && i + 1 < argc) {
            auto v = number(argv[++i], 65535);
            if (!v) return log("--port takes a number from 0 to 65535"), std::nullopt;
            o.port = static_cast<int>(*v);
        } else if (a == "--seed" && i + 1 < argc) {
            auto v = number(argv[++i], UINT64_MAX);
            if (!v) return log("--seed takes a whole number"), std::nullopt;
            o.seed = *v;
        } else if (a == "--game-dir" && i + 1 < argc) {
            o.game_dir = argv[++i];
            if (o.game_dir->empty()) return log("--game-dir takes a folder"), std::nullopt;
        } else {
            std::cerr << kUsage;
            return std::nullopt;
        }
    }
    return o;
}

namespace {

fs::path program_path() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

// The game folder ready to play in: its shipped files current, made the current directory.
// Nothing, after saying why on standard error, when there is no game to play.
std::optional<fs::path> prepare_game_folder(const HostOptions& options) {
    std::optional<fs::path> game;
    if (options.game_dir) {
        game = fs::absolute(*options.game_dir);
    } else {
        game = default_game_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        if (!game) {
            log("no per-user folder for the game (HOME is not set); name one with --game-dir");
            return std::nullopt;
        }
    }
    std::error_code ec;
    fs::create_directories(*game, ec);
    if (!fs::is_directory(*game, ec)) {
        log("the game folder " + game->string() + " cannot be created");
        return std::nullopt;
    }
    std::vector<fs::path> looked = shipped_folder_candidates(program_path(), RISTGRAD_DATA_DIR);
    bool refreshed = false;
    for (const fs::path& dir : looked) {
        auto manifest = read_manifest(dir);
        if (!manifest) continue;
        std::string error;
        if (!refresh_game_folder(dir, *manifest, *game, error)) {
            log("the game folder cannot be brought up to date: " + error);
            return std::nullopt;
        }
        refreshed = true;
        break;
    }
    // A folder that holds a complete game of its own plays without an installation.
    if (!refreshed && !read_manifest(*game)) {
        std::string where;
        for (const fs::path& dir : looked) where += "\n  " + dir.string();
        where += "\n  " + game->string();
        log("the game's own files (pages, pictures, item base) were not found; looked in:" + where +
            "\nReinstall the game, or run it from its build folder.");
        return std::nullopt;
    }
    fs::current_path(*game, ec);
    fs::path real = fs::canonical(*game, ec);
    return ec ? *game : real;
}

}  // namespace

int run_game(const HostOptions& options) {
    if (options.print_help) {
        std::cout << kUsage << '\n' << kHelp;
        return 0;
    }
    if (options.print_version) {
        std::cout << version_line() << '\n';
        return 0;
    }
    // Signals are taken by one thread of their own; every thread started from here inherits
    // the mask. A browser that goes away mid-answer must not end the process.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    signal(SIGPIPE, SIG_IGN);
    // Under a file-size limit a write that passes it must fail (and the save report it), not
    // end the process.
    signal(SIGXFSZ, SIG_IGN);

    auto folder = prepare_game_folder(options);
    if (!folder) return 1;
    auto host = std::make_unique<HttpHost>(*folder, options);
    return host->run();
}

}  // namespace rg
