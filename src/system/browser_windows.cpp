#include <windows.h>
// (after windows.h, which it needs)
#include <shellapi.h>

#include "system/browser.h"
#include "system/utf8_path.h"

namespace rg {

// The system's default browser opens the address; ShellExecuteW returns a value above 32 when
// it did.
bool open_in_browser(const std::string& url) {
    auto rc = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", utf16_of(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return rc > 32;
}

}  // namespace rg
