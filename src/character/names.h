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

// Why the text cannot name a file directly inside the game folder on Linux and on Windows, as a
// sentence for the player, or nothing when it can. Refused: an empty name; "/", "\", the
// characters Windows forbids in file names (: * ? " < > |) and control characters; ".."
// anywhere; a name that is only dots; a name ending in a dot or a space (Windows drops them, so
// the file written is another one); the reserved device names whatever extension follows (CON,
// PRN, AUX, NUL, CONIN$, CONOUT$, COM0 to COM9, LPT0 to LPT9, also with the superscript digits
// ¹ ² ³); characters that Windows-1251 cannot hold (the save file keeps names in that code page).
std::optional<std::string> file_name_problem(std::string_view file_name);

// Why the text cannot be a character's name, or nothing when it can. A name becomes the save
// file "<name>.rgsav", the sheet "info/<name>.html" and the log folder "logs/<name>": each must
// pass file_name_problem, and a new name may neither begin nor end with a space (such a name
// looks like another one everywhere it is shown).
std::optional<std::string> name_problem(std::string_view name);
inline bool valid_character_name(std::string_view name) {
    return !name_problem(name);
}

// Why a name read from a save file cannot be written again: its save file, sheet or log folder
// could not be made. Leading spaces, which files may hold, pass here, so that such a save still
// loads.
std::optional<std::string> stored_name_problem(std::string_view name);

// True when the text names a file directly inside the game folder (a file name chosen in the
// load dialog, "<name>.rgsav").
inline bool is_plain_file_name(std::string_view file_name) {
    return !file_name_problem(file_name);
}

// The save file of a character: name + ".rgsav".
std::string save_file_name(std::string_view name);

// The longest texts a player types into a save: the notepad is repeated in every item group of
// the file and an engraving sits on every weapon, so these bounds keep a save of 999 items far
// below the largest file the reader takes (storage/savefile.h). Counted in characters
// (utf8_length).
inline constexpr size_t kMaxNotepadLength = 1000;
inline constexpr size_t kMaxEngravingLength = 100;

// The text with every "|" replaced by "¦", so that it cannot split a save-file field. The
// blacksmith (engraving) and the bank (notepad) pass typed texts through it.
std::string field_text(std::string_view text);

// A character's name as it goes into a page. A name comes from the login window or a save
// file, so the characters that would open markup or end a quoted script text are written as
// entities ("'" as the typographic apostrophe, which reads the same).
std::string shown_name(std::string_view name);

}  // namespace rg
