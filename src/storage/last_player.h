// The name of the character last played, which the login window offers at the next start. It
// is kept beside the settings file, in "settings.login" (the name in Windows-1251, nothing
// else), so that "settings.set" keeps exactly the text its readers expect.
#pragma once

#include <string>

namespace rg {

struct World;

inline constexpr const char* kLastPlayerFile = "settings.login";

// Notes the user's character as the one last played: called when it was loaded or saved, so
// that the name offered always has a save file. A file that cannot be written is no error of
// the game: the login then offers what it offered before.
void remember_player(const World& w);

// The name the login window offers: the one noted, when it is still a name a character can
// have; "Игрок" otherwise (no file yet, or a file that holds anything else). A file that is
// there but cannot be read (something else in its place, too large) is reported in a box.
std::string last_player(const World& w);

}  // namespace rg
