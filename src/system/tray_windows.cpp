/*
 * Keeps a notification-area icon on a hidden window owned by a dedicated thread. create() starts
 * that thread and waits until run() has published the window or failed to make one. After that
 * add(), remove() and the destructor only post messages, and procedure() carries them out on the
 * window's thread, where the menu and the callbacks run as well. `shown` is atomic because other
 * threads read it while that thread changes it.
 */
#include <windows.h>
// (after windows.h, which it needs)
#include <shellapi.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "system/tray.h"
#include "system/utf8_path.h"

namespace rg {
namespace {

constexpr wchar_t kClassName[] = L"RistgradTray";
// The icon's record: icon 100 of its window, the callback message WM_USER + 100.
constexpr UINT kIconId = 100;
constexpr UINT kCallback = WM_USER + 100;
// Sent by add() and remove() so that the icon is changed on its window's own thread.
constexpr UINT kAdd = WM_APP + 1;
constexpr UINT kRemove = WM_APP + 2;
constexpr UINT_PTR kShowItem = 1;
constexpr UINT_PTR kExitItem = 2;

}  // namespace

struct TrayIcon::State {
    Choices choices;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable ready_cv;
    // Kept apart from `window` so that create() can tell "not finished" from "finished without a
    // window".
    bool ready = false;
    HWND window = nullptr;
    std::atomic<bool> shown{false};
    UINT taskbar_created = 0;

    // The window handle and uID together identify the icon, so adding and deleting must build the
    // same pair.
    NOTIFYICONDATAW record() const {
        NOTIFYICONDATAW n{};
        n.cbSize = sizeof n;
        n.hWnd = window;
        n.uID = kIconId;
        n.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        n.uCallbackMessage = kCallback;
        n.hIcon = ::LoadIconW(::GetModuleHandleW(nullptr), L"MAINICON");
        if (!n.hIcon) n.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
        std::wstring tip = utf16_of(kTrayTip);
        // Copies at most one character less than the field holds; the zeroed record supplies the
        // terminator, and a longer tip is cut.
        tip.copy(n.szTip, std::size(n.szTip) - 1);
        return n;
    }

    void put_icon() {
        NOTIFYICONDATAW n = record();
        ::Shell_NotifyIconW(NIM_ADD, &n);
        shown = true;
    }
    void take_icon() {
        // Makes a second removal harmless: WM_DESTROY calls this even when kRemove has already
        // taken the icon away.
        if (!shown) return;
        NOTIFYICONDATAW n = record();
        ::Shell_NotifyIconW(NIM_DELETE, &n);
        shown = false;
    }

    void pop_up_menu() {
        HMENU menu = ::CreatePopupMenu();
        // Runs parallel to kTrayMenu, with 0 in the separator's place. A change to the menu's
        // entries or their order must be made here too.
        UINT_PTR ids[] = {kShowItem, 0, kExitItem};
        for (size_t i = 0; i < std::size(kTrayMenu); ++i) {
            if (std::string_view(kTrayMenu[i]) == "-")
                ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            else
                ::AppendMenuW(menu, MF_STRING, ids[i], utf16_of(kTrayMenu[i]).c_str());
        }
        POINT at{};
        ::GetCursorPos(&at);
        // The menu closes when the user clicks elsewhere only if its window is the foreground
        // one; the empty message afterwards lets it go on the first click.
        ::SetForegroundWindow(window);
        // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed, and
        // then neither callback runs.
        UINT chosen = static_cast<UINT>(::TrackPopupMenu(
            menu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, window, nullptr));
        ::PostMessageW(window, WM_NULL, 0, 0);
        ::DestroyMenu(menu);
        if (chosen == kShowItem && choices.show) choices.show();
        if (chosen == kExitItem && choices.exit) choices.exit();
    }

    static LRESULT CALLBACK procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
        // Null until WM_NCCREATE stores the State pointer passed to CreateWindowExW; messages that
        // arrive earlier go to the default procedure.
        auto* s = reinterpret_cast<State*>(::GetWindowLongPtrW(w, GWLP_USERDATA));
        if (msg == WM_NCCREATE) {
            auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
            ::SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        } else if (s) {
            if (msg == kAdd) {
                // Repeated add() calls leave one icon.
                if (!s->shown) s->put_icon();
                return 0;
            }
            if (msg == kRemove) {
                s->take_icon();
                return 0;
            }
            if (msg == kCallback) {
                UINT mouse = LOWORD(lp);
                if (mouse == WM_RBUTTONDOWN) s->pop_up_menu();
                if (mouse == WM_LBUTTONDOWN && s->choices.show) s->choices.show();
                return 0;
            }
            // Explorer started again: its notification area has forgotten the icon.
            if (msg == s->taskbar_created && s->taskbar_created != 0) {
                // The flag is still true from before the restart, so put_icon() is called
                // directly; kAdd would do nothing here.
                if (s->shown) s->put_icon();
                return 0;
            }
            // The destructor's WM_CLOSE gets here through DefWindowProcW, which destroys the
            // window. The icon goes while its window handle is still valid, and the quit message
            // then ends the loop in run().
            if (msg == WM_DESTROY) {
                s->take_icon();
                ::PostQuitMessage(0);
                return 0;
            }
        }
        return ::DefWindowProcW(w, msg, wp, lp);
    }

    void run() {
        HINSTANCE instance = ::GetModuleHandleW(nullptr);
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = procedure;
        c.hInstance = instance;
        c.lpszClassName = kClassName;
        ::RegisterClassExW(&c);
        taskbar_created = ::RegisterWindowMessageW(L"TaskbarCreated");
        // A top-level window that is never shown (a message-only window would not hear that
        // Explorer started again).
        HWND w = ::CreateWindowExW(0, kClassName, L"Ристград", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                   nullptr, instance, this);
        {
            std::lock_guard lock(mutex);
            window = w;
            ready = true;
        }
        ready_cv.notify_all();
        if (!w) return;
        MSG m;
        // Both WM_QUIT (0) and a failure (-1) end the loop.
        while (::GetMessageW(&m, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&m);
            ::DispatchMessageW(&m);
        }
    }
};

std::unique_ptr<TrayIcon> TrayIcon::create(Choices choices) {
    auto state = std::make_unique<State>();
    state->choices = std::move(choices);
    // Refers to the heap object, so the thread's reference stays valid when the unique_ptr is
    // moved into the TrayIcon.
    State& s = *state;
    s.thread = std::thread([&s] { s.run(); });
    std::unique_lock lock(s.mutex);
    s.ready_cv.wait(lock, [&] { return s.ready; });
    if (!s.window) {
        lock.unlock();
        // run() returns by itself without a window, but the thread must still be joined:
        // destroying a joinable std::thread terminates the program.
        s.thread.join();
        return nullptr;
    }
    lock.unlock();
    return std::unique_ptr<TrayIcon>(new TrayIcon(std::move(state)));
}

TrayIcon::TrayIcon(std::unique_ptr<State> state) : state_(std::move(state)) {}

TrayIcon::~TrayIcon() {
    ::PostMessageW(state_->window, WM_CLOSE, 0, 0);
    // The thread uses State until its loop ends, so State may go only after this. The destructor
    // must not run inside a menu callback, where the thread would be joining itself.
    state_->thread.join();
}

void TrayIcon::add() {
    ::PostMessageW(state_->window, kAdd, 0, 0);
}

void TrayIcon::remove() {
    ::PostMessageW(state_->window, kRemove, 0, 0);
}

bool TrayIcon::shown() const {
    // Reports what the window's thread has done so far; directly after add() it may still be
    // false.
    return state_->shown;
}

}  // namespace rg
