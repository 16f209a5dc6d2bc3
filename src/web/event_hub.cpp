/*
 * Passes the game's events to the browser page over one live stream and remembers the state a
 * newly connected page must be given. The setters change that state and queue the event under the
 * same mutex, so the two stay in step. A stream's owner calls connect, then next_text until it
 * reports the end, then disconnect exactly once, because shut_down waits for the count to reach
 * zero. One condition variable wakes both the waiting streams and the shut-down.
 */
#include "web/event_hub.h"

namespace rg {
namespace {

// A stream that falls this far behind is ended; its shell reconnects and starts afresh from
// the state instead of from a backlog.
constexpr size_t kMaxQueued = 10000;

}  // namespace

std::string event_text(const nlohmann::json& event) {
    // The dump has no indentation and escapes line breaks inside strings, so an event is always
    // one line and fits the single "data: " line next_text gives it.
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The caller holds mutex_. Without a live stream the event is dropped; a later stream learns of it
// only through the kept state.
void EventHub::push_locked(const std::string& text) {
    if (!active_ || active_->finished) return;
    // The event that finds 10000 queued is itself dropped and ends the stream; next_text still
    // delivers the queued ones first.
    if (active_->queue.size() >= kMaxQueued) {
        active_->finished = true;
    } else {
        active_->queue.push_back(text);
    }
    changed_.notify_all();
}

void EventHub::set_caption(const std::string& text) {
    std::lock_guard lock(mutex_);
    caption_ = text;
    push_locked(event_text({{"type", "caption"}, {"text", text}}));
}

void EventHub::set_window(const std::string& name, bool open, const nlohmann::json& extra) {
    nlohmann::json ev = {{"type", "window"}, {"name", name}, {"open", open}};
    if (open && extra.is_object())
        for (const auto& [k, v] : extra.items()) ev[k] = v;
    std::lock_guard lock(mutex_);
    if (open)
        windows_[name] = ev;
    else
        windows_.erase(name);
    push_locked(event_text(ev));
}

void EventHub::refresh_window(const std::string& name, const nlohmann::json& extra) {
    std::lock_guard lock(mutex_);
    auto it = windows_.find(name);
    if (it == windows_.end() || !extra.is_object()) return;
    for (const auto& [k, v] : extra.items()) it->second[k] = v;
}

void EventHub::set_menu(bool file_entries_visible, bool classic_style) {
    std::lock_guard lock(mutex_);
    menu_["file"] = file_entries_visible;
    menu_["style"] = classic_style ? "classic" : "xp";
    push_locked(event_text(menu_));
}

void EventHub::set_tray(bool shown) {
    std::lock_guard lock(mutex_);
    tray_ = shown;
    push_locked(event_text({{"type", "tray"}, {"shown", shown}}));
}

void EventHub::set_desk(bool own_window, bool ask) {
    std::lock_guard lock(mutex_);
    if (desk_["window"] == own_window && desk_["ask"] == ask) return;
    desk_["window"] = own_window;
    desk_["ask"] = ask;
    push_locked(event_text(desk_));
}

void EventHub::add_box(int64_t id, const nlohmann::json& event) {
    std::string text = event_text(event);
    std::lock_guard lock(mutex_);
    boxes_[id] = text;
    push_locked(text);
}

void EventHub::remove_box(int64_t id) {
    std::lock_guard lock(mutex_);
    if (boxes_.erase(id) == 0) return;
    push_locked(event_text({{"type", "boxclose"}, {"id", id}}));
}

void EventHub::send(const nlohmann::json& event) {
    std::string text = event_text(event);
    std::lock_guard lock(mutex_);
    push_locked(text);
}

std::shared_ptr<EventHub::Stream> EventHub::connect() {
    auto s = connect_locked();
    // connect_locked has released the mutex by now, so the callback may call the hub; under the
    // lock such a call would deadlock.
    if (on_connect) on_connect();
    return s;
}

std::shared_ptr<EventHub::Stream> EventHub::connect_locked() {
    auto s = std::make_shared<Stream>();
    std::lock_guard lock(mutex_);
    ++connected_;
    ++ever_connected_;
    // A stream that comes during the shut-down is counted all the same, since its disconnect will
    // subtract one.
    if (shutting_down_) {
        s->finished = true;
        return s;
    }
    if (active_ && !active_->finished) {
        // Goes straight into the old queue, past the length limit, so that a page far behind is
        // told too.
        active_->queue.push_back(event_text({{"type", "replaced"}}));
        active_->finished = true;
    }
    // What the shell needs to draw the window as it stands, then the boxes oldest first.
    s->queue.push_back(event_text({{"type", "caption"}, {"text", caption_}}));
    s->queue.push_back(event_text(menu_));
    s->queue.push_back(event_text(desk_));
    if (tray_) s->queue.push_back(event_text({{"type", "tray"}, {"shown", true}}));
    for (const auto& [name, ev] : windows_) s->queue.push_back(event_text(ev));
    for (const auto& [id, text] : boxes_) s->queue.push_back(text);
    // The state above and the takeover share one lock: an earlier change is already in the queue,
    // a later one is pushed to this stream, and none is lost or sent twice.
    active_ = s;
    changed_.notify_all();
    return s;
}

std::string EventHub::next_text(Stream& s, std::chrono::milliseconds heartbeat, bool& finished) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, heartbeat,
                      [&] { return !s.queue.empty() || s.finished || shutting_down_; });
    std::string out;
    // The queue is emptied even when the stream is finished, so last events such as "replaced"
    // still go out.
    while (!s.queue.empty()) {
        out += "data: ";
        out += s.queue.front();
        out += "\n\n";
        s.queue.pop_front();
    }
    finished = s.finished || shutting_down_;
    if (out.empty() && !finished) out = ": \n\n";
    return out;
}

void EventHub::disconnect(const std::shared_ptr<Stream>& s) {
    std::lock_guard lock(mutex_);
    --connected_;
    if (connected_ == 0) last_left_ = std::chrono::steady_clock::now();
    // A replaced stream may leave after its successor has taken over, and must not clear that one.
    if (active_ == s) active_.reset();
    changed_.notify_all();
}

void EventHub::shut_down(std::chrono::milliseconds grace) {
    std::unique_lock lock(mutex_);
    shutting_down_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, grace, [&] { return connected_ == 0; });
}

EventHub::Presence EventHub::presence() const {
    std::lock_guard lock(mutex_);
    return {connected_, ever_connected_, last_left_};
}

int64_t EventHub::streams_connected() const {
    std::lock_guard lock(mutex_);
    return connected_;
}

}  // namespace rg
