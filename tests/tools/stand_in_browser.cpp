// A browser for the tests of the game's own window: started as the game starts its window's
// browser, it writes its arguments to "arguments" in the profile folder it was given, visits the
// address as the window would (keeping the session cookie in "cookie" there, for the test), and
// holds the game's event stream open like the window's page. It ends when the test writes
// "close" in the profile folder (the user closed the window), or when the game ends (the page
// closes its window), unless RISTGRAD_STAND_IN says otherwise:
//   handoff   ends at once without visiting (a browser that handed the address to another)
//   stubborn  does not end when the game ends (the game must close it)
// With RISTGRAD_STAND_IN_PLAY naming a character, it plays as the page's user would: creates
// that character, ticks the auto-save and writes "ready" in the profile folder; then each
// "action" file the test writes there is sent as the page's click (POST /ui) and taken away.
// On Windows it shows a window of its own, as a browser would, and writes into "visibility"
// whether that window is shown ("shown") or hidden ("hidden") whenever that changes.
//
// Started with the address alone it is the default browser opening a tab: its folder is a new
// "tab-N" in RISTGRAD_STAND_IN_TABS. A page that is asked "Вы действительно хотите выйти ?"
// answers "Да" and writes the question into "asked".
//
// `stand_in_browser --tray left|exit` (Windows) is the user at the game's notification-area icon:
// a left click, or "Выход" of its pop-up menu.
#include <httplib.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string after(const std::string& arg, const std::string& prefix) {
    return arg.starts_with(prefix) ? arg.substr(prefix.size()) : std::string();
}

// A file address's path ("file:///C:/x%20y" is "C:/x y" on Windows).
fs::path file_path(std::string_view url) {
    std::string path;
    for (size_t i = 7; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            path += static_cast<char>(std::stoi(std::string(url.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    }
#ifdef _WIN32
    if (path.size() > 2 && path[0] == '/' && path[2] == ':') path.erase(0, 1);
#endif
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

// The address the window opens: an http address, or a local file (its address or its path)
// that leads to one.
std::string game_address(std::string url) {
    if (!url.starts_with("http://")) {
        std::ifstream in(url.starts_with("file://") ? file_path(url) : fs::path(url));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::smatch m;
        if (std::regex_search(text, m,
                              std::regex(R"(http://[A-Za-z0-9.\-]+:[0-9]+/\?t=[0-9a-f]+)")))
            return m.str();
        return {};
    }
    return url;
}

#ifdef _WIN32
// The user's click on the game's icon: its window hears the icon's messages (WM_USER + 100).
int tray(const std::string& what) {
    HWND icon = nullptr;
    for (int i = 0; i < 100 && !icon; ++i) {
        icon = ::FindWindowW(L"RistgradTray", nullptr);
        if (!icon) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!icon) return 7;
    if (what == "left") return ::PostMessageW(icon, WM_USER + 100, 100, WM_LBUTTONDOWN) ? 0 : 8;
    ::PostMessageW(icon, WM_USER + 100, 100, WM_RBUTTONDOWN);
    HWND menu = nullptr;
    for (int i = 0; i < 100 && !menu; ++i) {
        menu = ::FindWindowW(L"#32768", nullptr);
        if (!menu || !::IsWindowVisible(menu)) menu = nullptr;
        if (!menu) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!menu) return 9;
    // "Показать", the separator, "Выход".
    ::PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    ::PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    ::PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    return 0;
}

fs::path visibility_file;

LRESULT CALLBACK window_procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SHOWWINDOW) {
        std::ofstream(visibility_file) << (wp ? "shown" : "hidden");
        return 0;
    }
    return ::DefWindowProcW(w, msg, wp, lp);
}

// A window of the browser's own on a thread of its own.
void show_a_window(const fs::path& profile) {
    visibility_file = profile / "visibility";
    std::thread([] {
        WNDCLASSW c{};
        c.lpfnWndProc = window_procedure;
        c.hInstance = ::GetModuleHandleW(nullptr);
        c.lpszClassName = L"StandInBrowser";
        ::RegisterClassW(&c);
        HWND w = ::CreateWindowW(L"StandInBrowser", L"Stand-in", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                                 300, nullptr, nullptr, c.hInstance, nullptr);
        ::ShowWindow(w, SW_SHOW);
        MSG m;
        while (::GetMessageW(&m, nullptr, 0, 0) > 0) ::DispatchMessageW(&m);
    }).detach();
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    if (argc == 3 && std::string(argv[1]) == "--tray") return tray(argv[2]);
#endif
    std::string url;
    fs::path profile;
    std::string all;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        all += a + "\n";
        if (auto v = after(a, "--app="); !v.empty()) url = v;
        if (auto v = after(a, "--user-data-dir="); !v.empty()) profile = v;
    }
    // A tab of the default browser: the address alone.
    if (argc == 2 && url.empty()) {
        url = argv[1];
        const char* tabs = std::getenv("RISTGRAD_STAND_IN_TABS");
        if (!tabs || !*tabs) return 3;
        for (int n = 1; profile.empty(); ++n) {
            fs::path p = fs::path(tabs) / ("tab-" + std::to_string(n));
            std::error_code ec;
            if (fs::create_directories(p, ec)) profile = p;
            if (n > 100) return 3;
        }
    }
    if (profile.empty()) return 3;
    fs::create_directories(profile);
    std::ofstream(profile / "arguments") << all;
    std::ofstream(profile / "starts", std::ios::app) << "started\n";
    const char* mode_env = std::getenv("RISTGRAD_STAND_IN");
    const std::string mode = mode_env ? mode_env : "";
    if (mode == "handoff") return 0;

    const std::string address = game_address(url);
    std::ofstream(profile / "address") << address;
    std::smatch m;
    if (!std::regex_match(address, m, std::regex(R"(http://([^/:]+):([0-9]+)(/.*))"))) return 4;
    const std::string host = m[1].str() + ":" + m[2].str();
    const int port = std::stoi(m[2].str());
    const std::string target = m[3].str();

    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(120, 0);
    auto shell = c.Get(target.c_str(), {{"Host", host}, {"Sec-Fetch-Site", "none"}});
    if (!shell || shell->status != 200) return 5;
    std::string cookie = shell->get_header_value("Set-Cookie");
    cookie = cookie.substr(0, cookie.find(';'));
    {
        std::ofstream out(profile / "cookie.part");
        out << cookie;
    }
    fs::rename(profile / "cookie.part", profile / "cookie");

    std::atomic<bool> game_closed{false};
#ifdef _WIN32
    show_a_window(profile);
#endif
    const char* play = std::getenv("RISTGRAD_STAND_IN_PLAY");
    if (const char* name = play; name && *name) {
        const httplib::Headers h = {{"Host", host}, {"Cookie", cookie}};
        for (std::string body :
             {std::string(R"({"action":"vhod.new"})"),
              R"({"action":"regpl.create","name":")" + std::string(name) + R"("})",
              std::string(R"({"action":"menu.Nastoyki"})"),
              std::string(R"({"action":"nastr.toggle","box":"avtosohr","checked":true})"),
              std::string(R"({"action":"nastr.close"})")}) {
            auto r = c.Post("/ui", h, body, "application/json");
            if (!r || r->status != 204) return 6;
        }
        std::ofstream(profile / "ready") << "ready";
    }

    std::thread stream([&] {
        httplib::Client e("127.0.0.1", port);
        e.set_read_timeout(120, 0);
        std::string seen;
        std::ofstream events(profile / "events", std::ios::app);
        e.Get("/events", {{"Host", host}, {"Cookie", cookie}}, [&](const char* data, size_t n) {
            seen.append(data, n);
            events.write(data, static_cast<std::streamsize>(n));
            events.flush();
            // The exit question is answered "Да" (once: the box is gone after it).
            const std::string question = "Вы действительно хотите выйти ?";
            if (size_t at = seen.find(question); at != std::string::npos) {
                std::smatch id;
                std::string event = seen.substr(seen.rfind("data: ", at));
                if (std::regex_search(event, id, std::regex(R"("id":([0-9]+))"))) {
                    std::ofstream(profile / "asked") << question;
                    httplib::Client a("127.0.0.1", port);
                    a.Post("/answer", {{"Host", host}, {"Cookie", cookie}},
                           R"({"id":)" + id[1].str() + R"(,"value":true})", "application/json");
                }
                seen.erase(0, at + question.size());
            }
            if (seen.find("\"type\":\"close\"") != std::string::npos) {
                game_closed = true;
                return false;
            }
            if (seen.size() > 65536) seen.erase(0, seen.size() - 4096);
            return true;
        });
        // A stream that ends otherwise (another page took over) leaves the window open, as the
        // page's notice does.
    });
    stream.detach();
    for (;;) {
        if (fs::exists(profile / "close")) break;
        if (game_closed && mode != "stubborn") break;
        if (play && *play && fs::exists(profile / "action")) {
            std::ifstream in(profile / "action");
            std::string body((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            in.close();
            if (!body.empty() && body.back() == '\n') body.pop_back();
            c.Post("/ui", {{"Host", host}, {"Cookie", cookie}}, body, "application/json");
            std::error_code ec;
            fs::remove(profile / "action", ec);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ofstream(profile / "closed") << "closed";
    std::_Exit(0);
}
