#include <windows.h>
// (after windows.h, which it needs)
#include <shellapi.h>

#include "web/browser.h"

namespace rg {

// The system's default browser opens the address; ShellExecuteW returns a value above 32 when
// it did.
bool open_in_browser(const std::string& url) {
    int n = ::MultiByteToWideChar(CP_UTF8, 0, url.data(), static_cast<int>(url.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, url.data(), static_cast<int>(url.size()), wide.data(), n);
    auto rc = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return rc > 32;
}

}  // namespace rg
