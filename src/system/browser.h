// Opening an address in the user's default browser (browser_posix.cpp, browser_windows.cpp).
#pragma once

#include <string>

namespace rg {

// Starts the browser and returns at once; false when it could not be started.
bool open_in_browser(const std::string& url);

}  // namespace rg
