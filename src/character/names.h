// What may become a file name of the game folder, and texts that go into save-file fields.
//
// A character's name becomes "<name>.rgsav", "info/<name>.html" and the target of transfers,
// so a name must be a plain file name in the folder on every system the game folder may be
// copied to. Save-file fields are separated by "|", so texts typed by the player (engraving,
// notepad) have it replaced as they are entered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rg {

// Why the text cannot be a character's name, as a sentence for the player, or nothing when it
// can. Refused: an empty name; "/", "\", the characters Windows forbids in file names
// (: * ? " < > |) and control characters; ".." anywhere; a name that is only dots; the
// reserved device names (CON, NUL, COM1, ...); characters that Windows-1251 cannot hold
// (the save file keeps names in that code page).
std::optional<std::string> name_problem(std::string_view name);
inline bool valid_character_name(std::string_view name) {
    return !name_problem(name);
}

// True when the text names a file directly inside the game folder: the same rules as a
// character's name (a file name chosen in the load dialog, "<name>.rgsav").
inline bool is_plain_file_name(std::string_view file_name) {
    return valid_character_name(file_name);
}

// The save file of a character: name + ".rgsav".
std::string save_file_name(std::string_view name);

// The text with every "|" replaced by "¦", so that it cannot split a save-file field. The
// blacksmith (engraving) and the bank (notepad) pass typed texts through it.
std::string field_text(std::string_view text);

}  // namespace rg
