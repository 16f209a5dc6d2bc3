// The game as a program of its own: it opens in a browser's application window, whose end is
// the main window's close; without one, in a tab of the default browser, which the game ends
// after a long absence. On systems that have one, the notification-area icon: for "Свернуть" in
// the window, for the whole run in a tab.
#include <chrono>

#include "system/browser.h"
#include "system/private_files.h"
#include "web/absence.h"
#include "web/host_log.h"
#include "web/http_host.h"
#include "web/redirect_file.h"
#include "web/second_start.h"

namespace rg {
namespace fs = std::filesystem;

std::optional<std::chrono::milliseconds> until_absence_ends_game(
    int64_t connected, std::chrono::steady_clock::time_point last_left,
    std::chrono::steady_clock::time_point tab_opened, std::chrono::steady_clock::time_point now) {
    if (connected > 0) return kLongestAbsence;
    const auto since = std::max(last_left, tab_opened);
    if (now - since >= kLongestAbsence) return std::nullopt;
    return std::chrono::ceil<std::chrono::milliseconds>(since + kLongestAbsence - now);
}

void HttpHost::show_game() {
    if (!options_.open_browser) return;
    WindowChoice choice =
        choose_window(options_.tab, options_.browser, window_browser_names(), find_program);
    if (!choice.note.empty()) host_log(choice.note + "; the game opens in the default browser");
    if (choice.kind == WindowChoice::Kind::app_window) {
        // The window opens the redirect file, so that its key is on no command line.
        const std::optional<Redirect> r = new_redirect();
        if (!r) return;
        const fs::path profile = folder_ / std::string(kWindowProfileFolder);
        prepare_window_profile(profile);
        const auto args = window_arguments(
            file_url(r->file), profile, fitting_window_size(screen_work_area()), kNamesWindowClass);
        streams_before_window_ = hub_.presence().ever;
        window_started_ = true;
        window_ =
            AppWindow::start(choice.program, args, [this](WindowEnd end) { window_ended(end); });
        if (window_) {
            shown_ = Shown::window;
            platform_.set_own_window(true);
            host_log("the game opens in a window of its own (" + choice.program + ")");
            return;
        }
        drop_redirect(*r);
        host_log("the browser " + choice.program +
                 " could not be started; the game opens in the default browser");
    }
    show_in_tab(true);
}

void HttpHost::show_in_tab(bool open) {
    shown_ = Shown::tab;
    platform_.set_own_window(false);
    tab_opened_ = std::chrono::steady_clock::now();
    absence_check_ms_ = loop_.now_ms() + kLongestAbsence.count();
    // A program without a console is never invisible: its icon is the way back to the game.
    if (tray_) tray_->add();
    if (open) open_in_browser_tab();
}

void HttpHost::window_ended(WindowEnd end) {
    loop_.post([this, end] {
        if (shown_ != Shown::window) return;
        if (hub_.presence().ever == streams_before_window_) {
            window_.reset();
            const std::string lived = std::to_string(end.lived.count()) + " ms";
            if (end.clean) {
                // No page ever came from it: the browser handed the address to one of its own
                // that was already open. The game plays on there, as in a tab.
                host_log("the window's browser handed the game to one already open after " + lived +
                         "; the game plays on as in a tab");
                show_in_tab(false);
            } else {
                host_log("the window's browser failed after " + lived +
                         "; the game opens in the default browser");
                show_in_tab(true);
            }
            return;
        }
        host_log("the game's window was closed");
        platform_.close_by_user();
    });
}

void HttpHost::check_absence() {
    absence_check_ms_ = -1;
    if (shown_ != Shown::tab) return;
    const EventHub::Presence p = hub_.presence();
    auto next = until_absence_ends_game(p.connected, p.last_left, tab_opened_,
                                        std::chrono::steady_clock::now());
    if (!next) {
        host_log("no page of the game has been open for five minutes: the game ends");
        platform_.close_by_user();
        return;
    }
    absence_check_ms_ = loop_.now_ms() + next->count();
}

void HttpHost::tray_changed(bool shown) {
    if (shown_ != Shown::window) return;
    if (shown) {
        if (tray_) tray_->add();
        // Without an icon to come back by, the window stays (the page draws its stand-in).
        if (tray_ && window_) window_->hide();
    } else {
        if (window_) window_->show();
        if (tray_) tray_->remove();
    }
}

void HttpHost::open_new_tab() {
    open_in_browser_tab();
}

void HttpHost::tray_show() {
    loop_.post([this] {
        platform_.tray_choice("show");
        if (shown_ == Shown::window && window_) window_->raise();
        if (shown_ == Shown::tab) open_new_tab();
    });
}

void HttpHost::tray_exit() {
    loop_.post([this] {
        // The question is the game's box: its window comes back for it, or a tab opens when
        // none is there to show it.
        const bool hidden = shown_ == Shown::window && window_ && world_.tray_icon;
        if (hidden) window_->show();
        if (shown_ == Shown::tab && hub_.presence().connected == 0) open_new_tab();
        platform_.tray_choice("exit");
        if (hidden && !loop_.stopped() && world_.tray_icon) window_->hide();
    });
}

std::string HttpHost::show_again() {
    if (shown_ == Shown::window && window_) {
        platform_.tray_choice("show");
        window_->raise();
        // Where the system gives the program no way to raise another's window, the page asks
        // for the focus itself.
        hub_.send({{"type", "raise"}});
        return "window";
    }
    // Told to open no browser, the game opens none for a second start either.
    if (shown_ == Shown::nowhere) return "nothing";
    platform_.tray_choice("show");
    open_new_tab();
    return "tab";
}

void HttpHost::write_invitation() {
    const fs::path file = folder_ / std::string(kShowFile);
    std::error_code ec;
    fs::remove(file, ec);  // a crashed run's
    const ShowInvitation inv{site_.name + ":" + std::to_string(port_), port_, show_secret_};
    invitation_written_ = write_private_file(file, invitation_text(inv));
    if (!invitation_written_)
        host_log("a second start will not find this game (" + std::string(kShowFile) +
                 " cannot be written)");
}

void HttpHost::remove_invitation() {
    if (!invitation_written_) return;
    std::error_code ec;
    fs::remove(folder_ / std::string(kShowFile), ec);
}

void HttpHost::close_own_window() {
    // The page closes its own window on the game's end; one still open is asked to close.
    window_.reset();
    tray_.reset();
}

}  // namespace rg
