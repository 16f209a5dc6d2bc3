// A second start on a game folder that a running program holds shows that game and ends. The
// running program leaves in the game folder a file that only this user may read, naming where it
// listens and a secret of its own; the second start asks it through POST /show with that secret
// (an address and a secret nobody else can read: the channel only the same user can use), and
// the running program brings its window to the front or opens a new tab with a fresh one-time
// key. The file names no key that grants play: only the running program opens the game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rg {

// The file of the running program's invitation, in the game folder.
inline constexpr std::string_view kShowFile = "ristgrad.show";

struct ShowInvitation {
    std::string host;    // the Host the running program answers ("NAME:PORT")
    int port = 0;        // where it listens on 127.0.0.1, 1 to 65535
    std::string secret;  // the value of the X-Ristgrad-Show header it takes, 32 hex digits
};

// "ristgrad show\nHOST\nPORT\nSECRET\n", and back; nothing for any other text.
std::string invitation_text(const ShowInvitation& inv);
std::optional<ShowInvitation> parse_invitation(std::string_view text);

// How the running program showed the game.
enum class ShowAnswer { window, tab, nothing };

// The second start: asks the program whose invitation lies in `folder` to show the game.
// Nothing when there is no invitation or no program answered it.
std::optional<ShowAnswer> ask_running_game_to_show(const std::filesystem::path& folder);

}  // namespace rg
