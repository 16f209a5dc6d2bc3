#include <windows.h>
// (after windows.h, which they need)
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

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

namespace {

// The log file in place of the missing console. The C runtime's own standard streams cannot be
// reopened onto it in a process started without standard handles (their descriptors are -2 and
// reopening fails), so the program's streams write to the file's handle themselves. Each write
// is appended at the file's end in one call (a second start of the game may add its line while
// the first runs), with the CR LF line ends of a Windows text file.
class LogFileBuffer : public std::streambuf {
  public:
    explicit LogFileBuffer(HANDLE file) : file_(file) {}

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return put(&ch, 1) ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return put(s, static_cast<size_t>(n)) ? n : 0;
    }

  private:
    bool put(const char* s, size_t n) {
        std::string text;
        text.reserve(n + 8);
        for (size_t i = 0; i < n; ++i) {
            if (s[i] == '\n') text += '\r';
            text += s[i];
        }
        DWORD written = 0;
        return ::WriteFile(file_, text.data(), static_cast<DWORD>(text.size()), &written,
                           nullptr) &&
               written == text.size();
    }
    HANDLE file_;
};

}  // namespace

void log_to_game_folder_without_console(const fs::path& folder) {
    if (has_stream(STD_ERROR_HANDLE) || ::GetConsoleWindow() != nullptr) return;
    const std::wstring log = (folder / L"ristgrad.log").wstring();
    // Appending only, shared with a second start, never through a reparse point, and not
    // inherited by the programs the game starts.
    HANDLE file = ::CreateFileW(
        log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    // It serves the streams until the process ends, after every static object that may still
    // write a line: it is never destroyed.
    auto* buffer = new LogFileBuffer(file);
    // The address line too: a player who closed the browser finds it there.
    if (!has_stream(STD_OUTPUT_HANDLE)) {
        std::cout.rdbuf(buffer);
        std::cout.clear();
    }
    std::cerr.rdbuf(buffer);
    std::cerr.clear();
}

}  // namespace rg
