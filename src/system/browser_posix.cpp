#include <sys/wait.h>

#include <thread>

#include "system/browser.h"
#include "system/spawn_posix.h"

namespace rg {

bool open_in_browser(const std::string& url) {
    // Our standard output carries the one line with the address; the opener's chatter must
    // not join it (its complaints may go to the log).
    const std::optional<pid_t> pid =
        spawn_quietly("xdg-open", {url}, /*search_path=*/true, /*keep_errors=*/true);
    if (!pid) return false;
    std::thread([pid = *pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace rg
