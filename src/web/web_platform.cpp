/*
 * Runs commands on the game loop and turns their results into stored pane pages and hub events. A
 * browser navigation passes through run_command, which calls the router, and store, which updates
 * PanePages; its redirect goes back to the browser or on to engine_navigation. A box holds its
 * command in a nested run of the loop until answer_box marks it, and meanwhile navigations from
 * the browser, window actions and tray choices are refused. attach must come before any command,
 * since commands use world_ unchecked.
 */
#include "web/web_platform.h"

#include <algorithm>

#include "app/experience_table.h"
#include "app/shell.h"
#include "pages/redirects.h"
#include "storage/leaving.h"
#include "web/game_files.h"
#include "web/host_log.h"
#include "web/pane_url.h"
#include "world/world.h"

namespace rg {
namespace {

// Indexed by the value of Window, so the order here must follow the enum.
constexpr std::array<std::string_view, 6> kWindowNames = {"vhod",  "regpl",   "nastr",
                                                          "about", "tableur", "tableopit"};

std::string window_name(Window w) {
    return std::string(kWindowNames[static_cast<size_t>(w)]);
}

std::string view_url(Pane pane) {
    return "/p/" + std::string(pane_name(pane)) + "/";
}

nlohmann::json navigate_event(Pane pane, const std::string& url) {
    return {{"type", "navigate"}, {"pane", pane_name(pane)}, {"url", url}};
}

}  // namespace

// The first call after a change copies the text into a shared string, and later calls hand out the
// same one. set and grow only drop their reference to it, so a reader that still holds the old
// page keeps it whole and unchanged.
std::shared_ptr<const std::string> PanePages::get(Pane pane) const {
    std::lock_guard lock(mutex_);
    const Page& p = pages_[static_cast<size_t>(pane)];
    if (!p.served) p.served = std::make_shared<const std::string>(p.text);
    return p.served;
}

void PanePages::set(Pane pane, std::string html, std::optional<size_t> grows_at) {
    std::lock_guard lock(mutex_);
    Page& p = pages_[static_cast<size_t>(pane)];
    p.text = std::move(html);
    // A growing point past the end is dropped, so that the resize in grow can only cut the text,
    // never pad it.
    p.grows_at = grows_at && *grows_at <= p.text.size() ? grows_at : std::nullopt;
    p.served.reset();
}

bool PanePages::grow(Pane pane, std::string_view added, std::string_view ending) {
    std::lock_guard lock(mutex_);
    Page& p = pages_[static_cast<size_t>(pane)];
    if (!p.grows_at) return false;
    // The old ending is cut off and the new one put behind the addition. With "ab</ul>" growing at
    // 2, adding "c" and the ending "</ul>" gives "abc</ul>", which grows at 3 next time.
    p.text.resize(*p.grows_at);
    p.text += added;
    p.grows_at = p.text.size();
    p.text += ending;
    p.served.reset();
    return true;
}

WebPlatform::WebPlatform(GameLoop& loop, EventHub& hub, PanePages& pages,
                         std::filesystem::path folder)
    : loop_(loop), hub_(hub), pages_(pages), folder_(std::move(folder)) {}

void WebPlatform::attach(World& w) {
    world_ = &w;
    update_leave_question();
}

// --- commands -------------------------------------------------------------------------------

bool WebPlatform::too_many_boxes() {
    // At the limit every command is refused, but one notice stands for all of them until it is
    // answered. Nothing waits for the notice: it does not raise waiting_boxes_ or nest the loop
    // once more.
    if (waiting_boxes_ < kMaxOpenBoxes) return false;
    if (!notice_open_) {
        notice_open_ = true;
        int64_t id = next_box_id_++;
        WaitingBox box;
        box.kind = "warning";
        box.waited = false;
        boxes_.emplace(id, std::move(box));
        hub_.add_box(id, {{"type", "box"},
                          {"id", id},
                          {"kind", "warning"},
                          {"title", "Ристград"},
                          {"text", std::string(kTooManyBoxes)}});
    }
    return true;
}

RouteResult WebPlatform::run_command(Pane pane, const std::string& url) {
    if (too_many_boxes()) return {};
    World& w = *world_;
    // The larger of the two times is taken so that the world's clock never runs backwards.
    w.now_ms = std::max(w.now_ms, loop_.now_ms());
    // A stack, because a box opened by this command runs the loop, and posted commands may start
    // before this one returns. navigate looks at the top entry only.
    contexts_.push_back({pane, std::nullopt});
    RouteResult r;
    // Nothing thrown leaves this block, so the entry pushed above is popped in every case.
    try {
        r = router(w, pane, url);
    } catch (...) {
        // The router reports a failing handler itself; this is what fails around it.
        host_log("a command failed outside its handler");
        r = RouteResult{};
    }
    std::optional<std::string> asked = std::move(contexts_.back().navigation);
    contexts_.pop_back();
    update_leave_question();
    // A navigation of the command's own pane comes after the command, like its redirect; being
    // the later request, it wins.
    if (asked) r.redirect = std::move(asked);
    return r;
}

void WebPlatform::store(Pane pane, const RouteResult& r) {
    const std::string_view name = pane_name(pane);
    // Without growth the head is the whole page and the ending is empty. The min keeps both substr
    // calls in range.
    const std::string_view page = r.page;
    // The links of the two parts are rewritten apart, so that the growing point stays put.
    const size_t at = r.growth ? std::min(r.growth->at, page.size()) : page.size();
    std::string head = rewrite_about_urls(page.substr(0, at), name);
    std::string ending = rewrite_about_urls(page.substr(at), name);
    if (r.outcome == Outcome::show) {
        std::optional<size_t> grows_at;
        // Measured after rewriting, because changed links can make the head longer or shorter than
        // r.growth->at.
        if (r.growth) grows_at = head.size();
        pages_.set(pane, head + ending, grows_at);
    } else if (r.outcome == Outcome::add) {
        if (!pages_.grow(pane, head, ending)) {
            host_log("an addition reached a page that cannot grow");
            return;
        }
        // The open page adds the entries itself; a page loaded later has them already.
        if (r.growth->from != r.growth->to)
            hub_.send({{"type", "append"},
                       {"pane", name},
                       {"from", r.growth->from},
                       {"to", r.growth->to},
                       {"html", head}});
    } else if (r.outcome == Outcome::allow) {
        // An allowed navigation empties the stored page; an outcome with no branch here, such as
        // cancel, leaves it as it was.
        pages_.set(pane, std::string());
    }
}

bool WebPlatform::player_held_by_box() const {
    // Counts only boxes that hold the loop, so an open notice from too_many_boxes does not stop
    // the player here.
    return waiting_boxes_ > 0;
}

PaneAnswer WebPlatform::browser_navigation(Pane pane, const std::string& url) {
    // A box is modal: what the player sends while one waits, from any pane or tab, is refused
    // and the pane keeps its page.
    if (player_held_by_box()) return {};
    RouteResult r = run_command(pane, url);
    // Stored before the redirect is looked at, because a result may carry a page as well as a
    // redirect.
    store(pane, r);
    if (r.redirect) {
        if (auto loc = pane_location(pane_name(pane), *r.redirect))
            return {PaneAnswer::Kind::go, *loc};
        // Not a command URL: the router decides about it like about any navigation.
        std::string next = *r.redirect;
        // Posted so that the request is not kept waiting for the redirect chain; next is captured
        // by value, as r is gone when it runs.
        loop_.post([this, pane, next] { engine_navigation(pane, next); });
    }
    // A pane that navigated by itself is about to leave its document: it gets the page it
    // asked for, grown or not.
    if (r.outcome == Outcome::cancel) return {};
    return {PaneAnswer::Kind::view, view_url(pane)};
}

void WebPlatform::engine_navigation(Pane pane, std::string url) {
    bool changed = false;
    follow_redirects(std::move(url), [&](const std::string& next) {
        RouteResult r = run_command(pane, next);
        store(pane, r);
        // An addition does not count as a change, since store has already sent the open page its
        // append event. The navigate event goes out once, after the last redirect.
        if (r.outcome == Outcome::show || r.outcome == Outcome::allow) changed = true;
        return r.redirect;
    });
    if (changed) hub_.send(navigate_event(pane, view_url(pane)));
}

void WebPlatform::deliver_late(Pane pane, const PaneAnswer& a) {
    if (a.kind != PaneAnswer::Kind::keep) hub_.send(navigate_event(pane, a.url));
}

void WebPlatform::run_outside_command(const std::function<void()>& fn) {
    World& w = *world_;
    w.now_ms = std::max(w.now_ms, loop_.now_ms());
    // An entry without a pane matches none in navigate, so a navigation asked for in fn is posted,
    // even when a command of that same pane waits further down the stack.
    contexts_.push_back({std::nullopt, std::nullopt});
    try {
        fn();
    } catch (...) {
        contexts_.pop_back();
        update_leave_question();
        // Unlike run_command, this passes the exception on, so the entry has to be popped here
        // first.
        throw;
    }
    contexts_.pop_back();
    update_leave_question();
}

void WebPlatform::update_leave_question() {
    if (!world_) return;
    // Worked out anew after every command, because any of them may change what leaving_asks sees.
    // Once closing_ is set, the question stays off.
    hub_.set_desk(own_window_, !closing_ && leaving_asks(*world_));
}

void WebPlatform::tray_choice(std::string_view name) {
    if (player_held_by_box() || closing_) return;
    run_outside_command([&] { tray_action(*world_, name); });
    refresh_open_windows();
}

// --- boxes ----------------------------------------------------------------------------------

nlohmann::json WebPlatform::wait_for_answer(nlohmann::json event, WaitingBox box) {
    int64_t id = next_box_id_++;
    event["id"] = id;
    // Entered before the hub learns of the box, so that an answer finds it.
    boxes_.emplace(id, std::move(box));
    hub_.add_box(id, event);
    if (on_box_waiting) on_box_waiting(event);
    // Raised before the loop runs, because what the player sends during that run must already be
    // refused.
    ++waiting_boxes_;
    // The entry is looked up by id each time, as other boxes come and go meanwhile. With box 2
    // opened over box 1, an early answer to 1 stays in its entry until the run for box 2 has
    // returned.
    loop_.run_until([this, id] {
        auto it = boxes_.find(id);
        return it == boxes_.end() || it->second.answered;
    });
    --waiting_boxes_;
    nlohmann::json value;
    if (auto it = boxes_.find(id); it != boxes_.end()) {
        value = std::move(it->second.value);
        boxes_.erase(it);
    }
    hub_.remove_box(id);
    return value;
}

// The results are HTTP statuses: 404 for a box that is unknown or already answered, 400 for a
// value that does not fit its kind, 204 when taken. After a 400 the box stays open and can be
// answered again.
int WebPlatform::answer_box(int64_t id, const nlohmann::json& value) {
    auto it = boxes_.find(id);
    if (it == boxes_.end() || it->second.answered) return 404;
    WaitingBox& b = it->second;
    bool ok = false;
    if (b.kind == "yesno") {
        ok = value.is_boolean();
    } else if (b.kind == "choose") {
        // A name is accepted only from the list gathered when the box was opened, so an answer
        // cannot point to another file. Null means that none was chosen.
        ok = value.is_null() ||
             (value.is_string() &&
              std::find(b.files.begin(), b.files.end(), value.get<std::string>()) != b.files.end());
    } else {
        ok = value.is_null() || value == true;
    }
    if (!ok) return 400;
    // No wait_for_answer will erase a notice, so it goes here, and the next refused command may
    // show a new one. b refers to the erased entry and must not be used afterwards.
    if (!b.waited) {
        boxes_.erase(it);
        notice_open_ = false;
        hub_.remove_box(id);
        return 204;
    }
    // Marked and not erased: wait_for_answer still has to take the value out.
    b.answered = true;
    b.value = value;
    // Answered boxes leave the state at once, even when a newer box still holds the loop.
    hub_.remove_box(id);
    return 204;
}

void WebPlatform::message(const std::string& text, BoxKind kind, const std::string& title) {
    WaitingBox box;
    box.kind = kind == BoxKind::warning ? "warning" : "info";
    nlohmann::json ev = {{"type", "box"},
                         {"kind", box.kind},
                         {"title", title.empty() ? "Ристград" : title},
                         {"text", text}};
    wait_for_answer(std::move(ev), std::move(box));
}

bool WebPlatform::ask_yes_no(const std::string& title, const std::string& text, Answer preset) {
    WaitingBox box;
    box.kind = "yesno";
    nlohmann::json ev = {{"type", "box"},
                         {"kind", "yesno"},
                         {"title", title.empty() ? "Ристград" : title},
                         {"text", text},
                         {"preset", preset == Answer::no ? "no" : "yes"}};
    nlohmann::json v = wait_for_answer(std::move(ev), std::move(box));
    // Anything but true counts as no, whatever the preset, which only travels in the event.
    return v.is_boolean() && v.get<bool>();
}

std::optional<std::string> WebPlatform::choose_save_file() {
    WaitingBox box;
    box.kind = "choose";
    box.files = list_save_files(folder_);
    nlohmann::json ev = {{"type", "choose"},
                         {"title", "Открыть"},
                         {"filter", "Save RG (*.rgsav)"},
                         {"files", box.files}};
    nlohmann::json v = wait_for_answer(std::move(ev), std::move(box));
    if (v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

// --- shell windows and actions --------------------------------------------------------------

nlohmann::json WebPlatform::window_extra(Window win) const {
    const World& w = *world_;
    if (win == Window::nastr)
        return {{"state",
                 {{"autorun", w.settings.set_autorun},
                  {"avtosohr", w.settings.set_avtosohr},
                  {"sohrmin", w.settings.set_sohrmin}}}};
    // The login window's name field offers the character last played.
    if (win == Window::vhod) return {{"login", w.login_name}};
    if (win == Window::tableopit) {
        std::vector<ExperienceRow> rows = experience_table_rows(w);
        // With no rows the window gets the same empty object as one that needs no extra data.
        if (!rows.empty()) return {{"rows", rows}};
    }
    return nlohmann::json::object();
}

void WebPlatform::refresh_open_windows() {
    if (world_ && window_open(*world_, Window::nastr))
        hub_.refresh_window("nastr", window_extra(Window::nastr));
}

void WebPlatform::ui_action(const std::string& action,
                            const std::map<std::string, std::string>& fields) {
    if (player_held_by_box()) return;
    UiAction a{action, fields};
    run_outside_command([&] { handle_ui_action(*world_, a); });
    refresh_open_windows();
}

void WebPlatform::close_and_stop() {
    if (closing_) return;
    // Set before the handler runs, so that a close asked for from inside it returns at the check
    // above instead of running the handler twice.
    closing_ = true;
    try {
        run_outside_command([&] { on_close(*world_); });
    } catch (...) {
        // A failed handler does not keep the program open: the close event and the stop still
        // follow.
        host_log("the close handler failed");
    }
    hub_.send({{"type", "close"}});
    loop_.stop();
}

void WebPlatform::close_by_user() {
    close_and_stop();
}

// --- Platform -------------------------------------------------------------------------------

void WebPlatform::show_page(Pane pane, const std::string& html) {
    // No growing point is given, so grow refuses additions to this page until store sets one that
    // has it.
    pages_.set(pane, rewrite_about_urls(html, pane_name(pane)));
    hub_.send(navigate_event(pane, view_url(pane)));
}

void WebPlatform::navigate(Pane pane, const std::string& url) {
    // Dropped here because PanePages uses the pane as an index without checking it.
    if (static_cast<size_t>(pane) >= kPaneCount) return;
    // The running command's own pane is not navigated at once: the URL waits in the context, a
    // later one replacing it, and run_command returns it as the redirect. Any other pane's
    // navigation is posted to the loop.
    if (!contexts_.empty() && contexts_.back().pane == pane) {
        contexts_.back().navigation = url;
        return;
    }
    loop_.post([this, pane, url] { engine_navigation(pane, url); });
}

void WebPlatform::set_caption(const std::string& text) {
    hub_.set_caption(text);
}

void WebPlatform::set_file_entries_visible(bool visible) {
    // The hub takes both menu settings together, so each setter remembers its own and sends the
    // other along unchanged.
    file_entries_visible_ = visible;
    hub_.set_menu(file_entries_visible_, classic_menu_);
}

void WebPlatform::set_menu_style(MenuStyle style) {
    classic_menu_ = style == MenuStyle::classic;
    hub_.set_menu(file_entries_visible_, classic_menu_);
}

void WebPlatform::minimize_to_tray() {
    hub_.set_tray(true);
    if (on_tray) on_tray(true);
}

void WebPlatform::restore_from_tray() {
    hub_.set_tray(false);
    if (on_tray) on_tray(false);
}

void WebPlatform::close_main_window() {
    close_and_stop();
}

void WebPlatform::open_window(Window w) {
    // The extra data is that of the moment of opening; only nastr gets it again, through
    // refresh_open_windows.
    hub_.set_window(window_name(w), true, window_extra(w));
}

void WebPlatform::close_window(Window w) {
    hub_.set_window(window_name(w), false);
}

void WebPlatform::open_document(const std::string& path) {
    if (auto url = document_url(path))
        hub_.send({{"type", "open"}, {"url", *url}});
    else
        host_log("a document outside the served folders was not opened");
}

}  // namespace rg
