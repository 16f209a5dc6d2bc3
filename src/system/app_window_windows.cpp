/*
 * Finds a program by path or through the registry, starts it as a child process and steers its
 * top-level windows by process id. Starting creates a shared state and a waiter thread; that
 * thread notes the end under the mutex, wakes a pending close and then calls the caller's
 * callback. Raising, hiding, showing and closing take the same mutex and leave windows alone once
 * the end is noted. Destruction closes the process, joins the thread and only then releases the
 * process handle.
 */
#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "system/app_window.h"
#include "system/utf8_path.h"

namespace rg {
namespace {

bool is_file(const std::wstring& path) {
    DWORD a = ::GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The program an App Paths entry names (its default value), when the file is there.
std::optional<std::wstring> app_path(HKEY root, const std::wstring& name) {
    std::wstring key = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + name;
    wchar_t buf[MAX_PATH * 2];
    // In bytes, not characters: 520 wide characters make 1040. A longer value fails the call and
    // counts as no entry.
    DWORD size = sizeof buf;
    if (::RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ, nullptr,
                       buf, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring path(buf);
    // Some installers write the value in quotes.
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"')
        path = path.substr(1, path.size() - 2);
    if (!is_file(path)) return std::nullopt;
    return path;
}

// One argument as CommandLineToArgvW reads it back: quoted, with the backslashes before a quote
// (and before the closing quote) doubled.
std::wstring command_line_argument(const std::wstring& arg) {
    std::wstring out = L"\"";
    size_t slashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        // A run of backslashes is held back until the next character decides its length: before a
        // quote, one becomes 2 * 1 + 1 = 3, so a\"b turns into a\\\"b; before other characters the
        // run stays as it was.
        if (c == L'"')
            out.append(slashes * 2 + 1, L'\\');
        else
            out.append(slashes, L'\\');
        slashes = 0;
        out += c;
    }
    out.append(slashes * 2, L'\\');
    return out + L"\"";
}

struct Search {
    DWORD pid;
    std::vector<HWND> found;
};

// The browser's own top-level windows (its main window and the windows it owns).
std::vector<HWND> windows_of(DWORD pid) {
    Search s{pid, {}};
    ::EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(p);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(w, &owner);
            // Windows that have an owner are left out; hidden ones stay in, so callers test
            // visibility themselves.
            if (owner == s.pid && ::GetWindow(w, GW_OWNER) == nullptr) s.found.push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.found;
}

}  // namespace

std::optional<std::string> find_program(std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::wstring wide = utf16_of(name);
    // A name with a slash is a path and skips the registry. Otherwise the user's own entry wins
    // over the machine's, and an entry whose file is gone falls through to the next root.
    if (name.find_first_of("\\/") != std::string_view::npos)
        return is_file(wide) ? std::optional<std::string>(std::string(name)) : std::nullopt;
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        if (auto p = app_path(root, wide)) return utf8_of(std::filesystem::path(*p));
    return std::nullopt;
}

std::string window_browser_description() {
    return "Microsoft Edge, else Google Chrome, as the registry's App Paths name them";
}

std::optional<WindowSize> screen_work_area() {
    RECT r{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0)) return std::nullopt;
    return WindowSize{r.right - r.left, r.bottom - r.top};
}

void let_others_come_forward() {
    ::AllowSetForegroundWindow(ASFW_ANY);
}

// The waiter thread keeps a reference to this, so it must stay at one address until that thread is
// joined. The mutex guards `ended` and `hidden`; `process` and `pid` are set before the thread
// starts. While the handle is open Windows does not reuse the pid, so windows_of() cannot match
// another process.
struct AppWindow::State {
    HANDLE process = nullptr;
    DWORD pid = 0;
    std::thread waiter;
    std::mutex mutex;
    std::condition_variable ended_cv;
    bool ended = false;
    std::vector<HWND> hidden;  // the windows hide() hid
};

AppWindow::AppWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<AppWindow> AppWindow::start(const std::string& program,
                                            const std::vector<std::string>& args,
                                            std::function<void(WindowEnd)> on_end) {
    std::wstring exe = utf16_of(program);
    std::wstring line = command_line_argument(exe);
    for (const std::string& a : args) line += L" " + command_line_argument(utf16_of(a));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command line, hence the mutable buffer.
    if (!::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &si, &pi))
        return nullptr;
    ::CloseHandle(pi.hThread);
    auto state = std::make_unique<State>();
    state->process = pi.hProcess;
    state->pid = pi.dwProcessId;
    State& s = *state;
    const auto began = std::chrono::steady_clock::now();
    // on_end runs on this thread with the mutex released, so it may call hide() or close(), which
    // return at once. It must not destroy the AppWindow: the destructor would join the thread from
    // within itself.
    s.waiter = std::thread([&s, began, on_end = std::move(on_end)] {
        ::WaitForSingleObject(s.process, INFINITE);
        {
            std::lock_guard lock(s.mutex);
            s.ended = true;
        }
        s.ended_cv.notify_all();
        DWORD code = 1;
        ::GetExitCodeProcess(s.process, &code);
        if (on_end)
            on_end({std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - began),
                    code == 0});
    });
    return std::unique_ptr<AppWindow>(new AppWindow(std::move(state)));
}

AppWindow::~AppWindow() {
    close();
    if (state_->waiter.joinable()) state_->waiter.join();
    ::CloseHandle(state_->process);
}

void AppWindow::raise() {
    std::lock_guard lock(state_->mutex);
    if (state_->ended) return;
    for (HWND w : windows_of(state_->pid)) {
        if (!::IsWindowVisible(w)) continue;
        if (::IsIconic(w)) ::ShowWindow(w, SW_RESTORE);
        ::SetForegroundWindow(w);
    }
}

void AppWindow::hide() {
    std::lock_guard lock(state_->mutex);
    if (state_->ended) return;
    for (HWND w : windows_of(state_->pid)) {
        if (!::IsWindowVisible(w)) continue;
        ::ShowWindow(w, SW_HIDE);
        state_->hidden.push_back(w);
    }
}

void AppWindow::show() {
    std::lock_guard lock(state_->mutex);
    // Emptying the list makes a second show() do nothing, and windows that hide() did not hide are
    // not revealed.
    std::vector<HWND> hidden = std::move(state_->hidden);
    state_->hidden.clear();
    if (state_->ended) return;
    for (HWND w : hidden) {
        if (!::IsWindow(w)) continue;
        ::ShowWindow(w, SW_SHOW);
        ::SetForegroundWindow(w);
    }
}

void AppWindow::close() {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    if (s.ended) return;
    // As the window's own close button does; a browser that does not go is ended.
    for (HWND w : windows_of(s.pid)) ::PostMessageW(w, WM_CLOSE, 0, 0);
    // Waiting releases the mutex, which lets the waiter thread set `ended`. Exit code 1 from the
    // forced end makes on_end report false.
    if (s.ended_cv.wait_for(lock, std::chrono::seconds(3), [&] { return s.ended; })) return;
    ::TerminateProcess(s.process, 1);
    s.ended_cv.wait(lock, [&] { return s.ended; });
}

}  // namespace rg
