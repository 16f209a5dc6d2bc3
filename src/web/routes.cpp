#include <cstdio>
#include <filesystem>

#include "system/files.h"
#include "system/utf8_path.h"
#include "web/game_files.h"
#include "web/host_log.h"
#include "web/http_host.h"
#include "web/pane_url.h"
#include "web/requests.h"

namespace rg {
namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

// How long a request waits for the game thread before it lets the browser go; a browser holds
// at most six connections per host, so none may wait for the user.
constexpr auto kGameThreadWait = std::chrono::milliseconds(1500);
constexpr auto kHeartbeat = std::chrono::seconds(5);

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

// The "t" of "/?t=KEY", exactly.
std::optional<std::string_view> link_token(std::string_view target) {
    static constexpr std::string_view kPrefix = "/?t=";
    if (!target.starts_with(kPrefix)) return std::nullopt;
    std::string_view t = target.substr(kPrefix.size());
    if (t.find_first_of("&=;#") != std::string_view::npos) return std::nullopt;
    return t;
}

}  // namespace

void HttpHost::configure() {
    server_.set_tcp_nodelay(true);
    server_.set_payload_max_length(kMaxBody);
    server_.set_keep_alive_max_count(1000);
    server_.set_pre_routing_handler(
        [this](const Request& req, Response& res) { return route(req, res); });
    server_.Post("/ui", [this](const Request& req, Response& res) { post_ui(req, res); });
    server_.Post("/answer", [this](const Request& req, Response& res) { post_answer(req, res); });
    server_.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
        host_log("a request failed");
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
    // A second start of the game holds no session: it shows the invitation's secret.
    if (req.method == "POST" && path_part(req.target) == "/show") {
        post_show(req, res);
        return Handled::Handled;
    }
    Access access = check_access(facts, site_, keys_);
    if (access == Access::allowed_by_link) {
        // The key's one visit is this one; a visit that lost the race for it is judged by what
        // else it carries.
        if (keys_.use_key(*facts.token_param)) {
            forget_redirect(*facts.token_param);
        } else {
            facts.token_param.reset();
            access = check_access(facts, site_, keys_);
        }
    }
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
    if (set_cookie) res.set_header("Set-Cookie", session_cookie_header(port_, keys_.session()));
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
    if (!path) return send_status(res, 404);
    const std::string file = utf8_of(*path);
    // Pictures and style sheets may be kept and asked for again with their tag, which is answered
    // before the file is read; info sheets change while the game runs and are never kept, nor
    // are the battle logs (logs/<name>/).
    const bool never_kept = path->parent_path().filename() == "info" ||
                            path->parent_path().parent_path().filename() == "logs";
    if (never_kept) {
        std::string bytes;
        if (!read_file_bytes(file, bytes, kLargestServedFile)) return send_status(res, 404);
        auto type = content_type_for(*path, bytes, "windows-1251");
        if (type.starts_with("text/html"))
            res.set_header("Content-Security-Policy", std::string(kPaneCsp));
        return send_bytes(res, std::make_shared<const std::string>(std::move(bytes)), type);
    }
    if (const std::optional<FileState> state = regular_file_state(file)) {
        std::string tag = file_tag(static_cast<uintmax_t>(state->size), state->mtime_ns);
        res.headers.erase("Cache-Control");
        res.set_header("Cache-Control", "no-cache");
        res.set_header("ETag", tag);
        if (header(req, "If-None-Match") == tag) return send_status(res, 304);
    }
    std::string bytes;
    if (!read_file_bytes(file, bytes, kLargestServedFile)) return send_status(res, 404);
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

void HttpHost::post_show(const Request& req, Response& res) {
    auto secret = header(req, "X-Ristgrad-Show");
    if (!host_allowed(header(req, "Host").value_or(""), site_) || req.has_header("Origin") ||
        !secret || !same_secret(*secret, show_secret_))
        return send_status(res, 403, "Доступ запрещён");
    auto shown = std::make_shared<std::string>("later");
    on_game_thread([this, shown] { *shown = show_again(); });
    res.status = 200;
    res.set_content(nlohmann::json{{"shown", *shown}}.dump(), "application/json");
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

}  // namespace rg
