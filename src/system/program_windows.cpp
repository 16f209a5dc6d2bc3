#include <windows.h>
// (after windows.h, which they need)
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>

#include "system/program.h"
#include "system/utf8_path.h"

namespace rg {
namespace fs = std::filesystem;

namespace {

std::string utf8_of_wide(const wchar_t* text) {
    return utf8_of(fs::path(text));
}

}  // namespace

fs::path program_path() {
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        if (n < buf.size()) return fs::path(buf.substr(0, n));
        buf.resize(buf.size() * 2);
    }
}

// %LOCALAPPDATA%\ristgrad: the player's own, not roaming to other machines with the profile.
std::optional<fs::path> per_user_game_folder() {
    PWSTR local = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &local) != S_OK) {
        ::CoTaskMemFree(local);
        return std::nullopt;
    }
    fs::path folder = fs::path(local) / L"ristgrad";
    ::CoTaskMemFree(local);
    return folder;
}

std::string per_user_folder_description() {
    return "%LOCALAPPDATA%\\ristgrad";
}

std::string per_user_folder_missing() {
    return "no per-user folder for the game (the system names no local application data folder)";
}

// The arguments as the system holds them, in UTF-16, not as the local code page spells them.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
    int n = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    if (!wide) return {argv, argv + argc};
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(utf8_of_wide(wide[i]));
    ::LocalFree(wide);
    return out;
}

namespace {

bool has_stream(DWORD which) {
    HANDLE h = ::GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE && ::GetFileType(h) != FILE_TYPE_UNKNOWN;
}

}  // namespace

// The program is a desktop one (no console of its own opens with it): from a console it joins
// that console, and output already taken by a pipe or a file stays there.
void connect_to_console() {
    bool out = has_stream(STD_OUTPUT_HANDLE);
    bool err = has_stream(STD_ERROR_HANDLE);
    if (out && err) return;
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

void log_to_game_folder_without_console(const fs::path& folder) {
    if (has_stream(STD_ERROR_HANDLE) || ::GetConsoleWindow() != nullptr) return;
    std::wstring log = (folder / L"ristgrad.log").wstring();
    // The address line too: a player who closed the browser finds it there.
    if (!has_stream(STD_OUTPUT_HANDLE)) _wfreopen(log.c_str(), L"a", stdout);
    _wfreopen(log.c_str(), L"a", stderr);
}

}  // namespace rg
