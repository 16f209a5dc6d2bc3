// The server -> shell event channel. It keeps what a shell needs when it connects (the caption,
// the open windows, the menu, the tray, every box still waiting) and hands each event to the one
// stream that plays; a newer stream replaces the older one, which is told so and ends.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace rg {

// One JSON text of an event; texts that are not valid UTF-8 are repaired, never refused.
std::string event_text(const nlohmann::json& event);

class EventHub {
  public:
    struct Stream;

    // Game thread: the state a new stream starts from; each change is also sent.
    void set_caption(const std::string& text);
    void set_window(const std::string& name, bool open, const nlohmann::json& extra = {});
    // Changes the fields of an open window that a reconnecting shell gets, without sending.
    void refresh_window(const std::string& name, const nlohmann::json& extra);
    void set_menu(bool file_entries_visible, bool classic_style);
    void set_tray(bool shown);
    // How the game is shown (its own window or a tab) and whether closing it loses unsaved play,
    // for the page's own leave question: {"type": "desk", "window": bool, "ask": bool}.
    void set_desk(bool own_window, bool ask);
    void add_box(int64_t id, const nlohmann::json& event);
    // Sends "boxclose" when the box was still waiting.
    void remove_box(int64_t id);
    // An event that is not part of the state (navigate, open, close).
    void send(const nlohmann::json& event);

    // Called (on the connecting thread, outside the hub's lock) whenever a stream connects.
    std::function<void()> on_connect;

    // HTTP threads.
    std::shared_ptr<Stream> connect();
    // Waits up to `heartbeat` for events and returns their "data:" lines; a heartbeat comment
    // when none came. Sets `finished` when the stream must end after this text.
    std::string next_text(Stream& s, std::chrono::milliseconds heartbeat, bool& finished);
    void disconnect(const std::shared_ptr<Stream>& s);
    // Ends every stream once it has delivered what it holds; returns when they are gone or
    // after `grace`.
    void shut_down(std::chrono::milliseconds grace);

    int64_t streams_connected() const;

    // Whether a page of the game is connected, how many streams have ever connected, and when
    // the last one left (the start of the hub before any did).
    struct Presence {
        int64_t connected = 0;
        int64_t ever = 0;
        std::chrono::steady_clock::time_point last_left;
    };
    Presence presence() const;

  private:
    void push_locked(const std::string& text);
    std::shared_ptr<Stream> connect_locked();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<Stream> active_;
    int64_t connected_ = 0;
    int64_t ever_connected_ = 0;
    std::chrono::steady_clock::time_point last_left_ = std::chrono::steady_clock::now();
    bool shutting_down_ = false;

    std::string caption_ = "Ристград";
    std::map<std::string, nlohmann::json> windows_;  // open windows only
    nlohmann::json menu_ = {{"type", "menu"}, {"file", true}, {"style", "xp"}};
    bool tray_ = false;
    nlohmann::json desk_ = {{"type", "desk"}, {"window", false}, {"ask", false}};
    std::map<int64_t, std::string> boxes_;  // by id, which is the order of opening
};

struct EventHub::Stream {
    std::deque<std::string> queue;
    bool finished = false;  // replaced, or the program is closing
};

}  // namespace rg
