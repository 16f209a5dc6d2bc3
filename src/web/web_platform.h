// The Platform of the game in the user's browser. Everything here runs on the game thread,
// except the pane pages, which the HTTP threads read to answer a pane's view.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "platform/platform.h"
#include "web/event_hub.h"
#include "web/event_loop.h"

namespace rg {

struct World;

// The page each pane shows now, as its view "/p/<pane>/" serves it. A page with a growing
// point (the chat's log) grows there at the cost of the addition, not of the page.
class PanePages {
  public:
    std::shared_ptr<const std::string> get(Pane pane) const;
    void set(Pane pane, std::string html, std::optional<size_t> grows_at = std::nullopt);
    // Replaces what follows the page's growing point by `added` and `ending`, the growing point
    // moving past `added`; false when the pane's page has no growing point.
    bool grow(Pane pane, std::string_view added, std::string_view ending);

  private:
    struct Page {
        std::string text;
        std::optional<size_t> grows_at;
        // The text as last handed out; made again after the page changed.
        mutable std::shared_ptr<const std::string> served;
    };
    mutable std::mutex mutex_;
    std::array<Page, kPaneCount> pages_;
};

// What a pane does with the result of one navigation.
struct PaneAnswer {
    enum class Kind { keep, view, go } kind = Kind::keep;  // 204, the view, another pane URL
    std::string url;                                       // for view and go
};

// Each waiting box is a nested event loop on the game thread's stack. The player's commands wait
// for the box, but the engine's own navigations and timers may open further boxes; beyond this
// many, a new command is refused before it runs (and the player is told once), so nothing can
// exhaust the stack.
inline constexpr int kMaxOpenBoxes = 32;

// The notice shown in place of a refused command while kMaxOpenBoxes boxes wait.
inline constexpr std::string_view kTooManyBoxes =
    "Открыто слишком много окон сообщений. Ответьте на них, прежде чем продолжать: "
    "это действие не выполнено.";

class WebPlatform : public Platform {
  public:
    WebPlatform(GameLoop& loop, EventHub& hub, PanePages& pages, std::filesystem::path folder);
    void attach(World& w);

    // The panes' routers; tests put their own in its place.
    using Router = RouteResult (*)(World&, Pane pane, std::string_view url);
    Router router = route_pane;
    // Called with the box's event when a box starts to wait: the browser requests whose
    // commands are running let go of their connections now and learn their result through the
    // event stream.
    std::function<void(const nlohmann::json& box)> on_box_waiting;
    // Called when the game goes to the notification area (true) or comes back from it.
    std::function<void(bool shown)> on_tray;
    // Whether the game is shown in a window of its own (for the page's leave question).
    void set_own_window(bool own) {
        own_window_ = own;
        update_leave_question();
    }

    // --- what the host runs on the game thread ----------------------------------------------
    // One navigation of a pane started by the browser: the command runs, its page is stored,
    // and the answer says what the browser's request gets. While a box waits, the player's
    // navigations and window actions are refused (the pane keeps its page): a box is modal.
    // Timers and the navigations the engine asks for itself go on.
    PaneAnswer browser_navigation(Pane pane, const std::string& url);
    // A navigation the engine asked for (or the late end of a browser one): the pane's view is
    // refreshed through a "navigate" event; redirects are followed here.
    void engine_navigation(Pane pane, std::string url);
    // The result of a browser navigation that was answered 204 before it finished.
    void deliver_late(Pane pane, const PaneAnswer& a);

    // A box answer from POST /answer: 204, 400 (a value the box does not take) or 404.
    int answer_box(int64_t id, const nlohmann::json& value);
    // An action of the shell's own windows (POST /ui), host actions included.
    void ui_action(const std::string& action, const std::map<std::string, std::string>& fields);
    // The system asked the process to end: the close handler runs, the shell is told, and the
    // loop stops. (The shell's close button is a window action: it asks as "Выход" does.)
    void close_by_user();
    // Runs `fn` as engine code outside any pane command (timers, start-up).
    void run_outside_command(const std::function<void()>& fn);
    // A choice of the notification-area icon's menu ("show", "exit"), refused while a box waits.
    void tray_choice(std::string_view name);

    // --- Platform ---------------------------------------------------------------------------
    void show_page(Pane pane, const std::string& html) override;
    void navigate(Pane pane, const std::string& url) override;
    void set_caption(const std::string& text) override;
    void set_file_entries_visible(bool visible) override;
    void set_menu_style(MenuStyle style) override;
    void minimize_to_tray() override;
    void restore_from_tray() override;
    void close_main_window() override;
    void message(const std::string& text, BoxKind kind, const std::string& title) override;
    bool ask_yes_no(const std::string& title, const std::string& text,
                    Answer preset = Answer::yes) override;
    std::optional<std::string> choose_save_file() override;
    void open_window(Window w) override;
    void close_window(Window w) override;
    void open_document(const std::string& path) override;

  private:
    struct Context {
        std::optional<Pane> pane;               // none outside any pane command
        std::optional<std::string> navigation;  // a navigation of that pane asked during it
    };
    struct WaitingBox {
        std::string kind;  // "info", "warning", "yesno", "choose"
        std::vector<std::string> files;
        bool answered = false;
        nlohmann::json value;
        bool waited = true;  // false for the notice of kTooManyBoxes, which holds no loop
    };

    RouteResult run_command(Pane pane, const std::string& url);
    // True while a box waits for the player.
    bool player_held_by_box() const;
    // True (after telling the player once) when a new command must not run now.
    bool too_many_boxes();
    void store(Pane pane, const RouteResult& r);
    nlohmann::json wait_for_answer(nlohmann::json event, WaitingBox box);
    nlohmann::json window_extra(Window w) const;
    void refresh_open_windows();
    void close_and_stop();
    // Tells the page whether closing it now would lose unsaved play.
    void update_leave_question();

    GameLoop& loop_;
    EventHub& hub_;
    PanePages& pages_;
    std::filesystem::path folder_;
    World* world_ = nullptr;

    std::vector<Context> contexts_;
    std::map<int64_t, WaitingBox> boxes_;
    int64_t next_box_id_ = 1;
    int waiting_boxes_ = 0;  // boxes whose nested loop is running
    bool notice_open_ = false;
    bool file_entries_visible_ = true;
    bool classic_menu_ = false;
    bool closing_ = false;
    bool own_window_ = false;
};

}  // namespace rg
