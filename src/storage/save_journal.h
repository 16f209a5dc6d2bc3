// Several save files changed as one: a transfer takes from one character and gives to another,
// and a kill at any moment must leave both files as they were or both as they are meant to be.
//
// Committing writes every new content beside its file ("<file>.staged", flushed to disk), then
// the journal "saves.journal" that names them (its appearance is the commit), then renames each
// staged file over its file and removes the journal. At start-up, before any save is read,
// recover_saves completes a change whose journal is there (renaming what is still staged) and
// rolls back one that never reached its journal (its staged files are removed), and removes the
// temporary files an interrupted write left behind.
#pragma once

#include <string>
#include <vector>

#include "storage/savefile.h"

namespace rg {

struct World;

inline constexpr std::string_view kSaveJournal = "saves.journal";
inline constexpr std::string_view kStagedSuffix = ".staged";

struct SaveWrite {
    std::string file_name;  // a plain file name of the game folder
    std::string bytes;      // the whole file as it is to lie on disk
};

// Writes every file or none. A failure before the journal leaves every file as it was (and is
// reported in the result); a failure after it (a rename refused) leaves the journal, so that the
// next start completes the change.
FileResult write_saves_together(const World& w, const std::vector<SaveWrite>& files);

// What recover_saves did, for the start-up's report and for tests.
struct Recovery {
    int completed = 0;    // journals whose change was completed
    int rolled_back = 0;  // staged files of changes that never reached their journal
    int removed = 0;      // temporary and staged files removed
    std::string problem;  // a sentence for the player when a file could not be put right
};
// The game folder at start-up: see above. Files other than the game's own are never touched.
Recovery recover_saves(const std::string& base_path);

}  // namespace rg
