/*
 * Runs the paired save write, the recovery after a kill and the start-up against real files, and
 * judges them by what the folder holds afterwards. Each test fills a folder with the files that
 * some step of a change would leave, makes one of these calls and reads the files back. The cases
 * rest on one order of steps: new contents go to .staged files, the journal is put in place, the
 * staged files are renamed over the saves, and the journal is removed last.
 */
#include "storage/save_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "test_world.h"

namespace rg {
namespace {

// A whole journal for the pair: the header line, one file name per line and the closing "end".
// Without that last line a journal counts as cut short and must move nothing.
constexpr const char* kJournalText = "ristgrad saves journal\nА.rgsav\nБ.rgsav\nend\n";

// Names are UTF-8 and relative to the game folder. put() makes no folders, so a test has to create
// a subfolder before it writes into it.
struct Folder : TestWorld {
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir / path_from_utf8(name), std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) const {
        std::string b;
        // An unreadable file compares as "(none)", which differs from an empty one, so a lost save
        // is visible in the failed comparison.
        if (!read_file_bytes(utf8_of(dir / path_from_utf8(name)), b)) return "(none)";
        return b;
    }
    bool exists(const std::string& name) const {
        return std::filesystem::exists(dir / path_from_utf8(name));
    }
};

TEST(SaveJournal, BothFilesChangeTogetherAndNothingIsLeftBeside) {
    Folder f;
    // Only the first save exists beforehand, so one call covers both replacing a save and creating
    // one.
    f.put("А.rgsav", "old A");
    FileResult r = write_saves_together(f.w(), {{"А.rgsav", "new A"}, {"Б.rgsav", "new B"}});
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(f.get("А.rgsav"), "new A");
    EXPECT_EQ(f.get("Б.rgsav"), "new B");
    for (const auto& e : std::filesystem::directory_iterator(f.dir))
        EXPECT_TRUE(utf8_of(e.path().filename()).ends_with(".rgsav")) << e.path();
}

TEST(SaveJournal, AFileThatCannotBeReplacedChangesNeitherFile) {
    Folder f;
    f.put("А.rgsav", "old A");
    // A folder standing under the second save's name cannot be replaced by a file. The first save
    // has no such obstacle, yet it must keep its old contents too.
    std::filesystem::create_directories(f.dir / path_from_utf8("Б.rgsav"));
    FileResult r = write_saves_together(f.w(), {{"А.rgsav", "new A"}, {"Б.rgsav", "new B"}});
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("Ни одно сохранение не изменилось"), std::string::npos) << r.message;
    EXPECT_EQ(f.get("А.rgsav"), "old A");
    EXPECT_FALSE(f.exists("А.rgsav.staged"));
    EXPECT_FALSE(f.exists(std::string(kSaveJournal)));
}

// What a kill leaves at each step of a change, and what the next start makes of it: both files
// old, or both new.
TEST(SaveJournal, TheNextStartCompletesOrUndoesWhatAKillInterrupted) {
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, std::string>> left;  // files as the kill left them
        const char* a;
        const char* b;
        int completed;
        int rolled_back;
    };
    // The journal decides the outcome: without saves.journal the staged files are dropped, with it
    // the change is finished. completed counts changes, not files: it is 1 whether two renames,
    // one or none remain. rolled_back counts staged files: 1 in the first case, where the
    // half-written .staged.tmp is not counted, and 2 in the second.
    const Case cases[] = {
        {"killed while staging",
         {{"А.rgsav.staged", "new A"}, {"Б.rgsav.staged.tmp", "ne"}},
         "old A",
         "old B",
         0,
         1},
        {"killed before the journal was in place",
         {{"А.rgsav.staged", "new A"}, {"Б.rgsav.staged", "new B"}, {"saves.journal.tmp", "ri"}},
         "old A",
         "old B",
         0,
         2},
        {"killed after the journal",
         {{"А.rgsav.staged", "new A"},
          {"Б.rgsav.staged", "new B"},
          {"saves.journal", kJournalText}},
         "new A",
         "new B",
         1,
         0},
        {"killed between the renames",
         {{"А.rgsav", "new A"}, {"Б.rgsav.staged", "new B"}, {"saves.journal", kJournalText}},
         "new A",
         "new B",
         1,
         0},
        {"killed before the journal was removed",
         {{"А.rgsav", "new A"}, {"Б.rgsav", "new B"}, {"saves.journal", kJournalText}},
         "new A",
         "new B",
         1,
         0},
    };
    for (const Case& k : cases) {
        Folder f;
        f.put("А.rgsav", "old A");
        f.put("Б.rgsav", "old B");
        // Laid over the old pair, so a case that lists А.rgsav itself, as after the first rename,
        // replaces "old A" with "new A".
        for (const auto& [name, bytes] : k.left) f.put(name, bytes);
        const Recovery r = recover_saves(f.dir.string());
        EXPECT_EQ(f.get("А.rgsav"), k.a) << k.label;
        EXPECT_EQ(f.get("Б.rgsav"), k.b) << k.label;
        EXPECT_EQ(r.completed, k.completed) << k.label;
        EXPECT_EQ(r.rolled_back, k.rolled_back) << k.label;
        EXPECT_TRUE(r.problem.empty()) << k.label << ": " << r.problem;
        for (const auto& e : std::filesystem::directory_iterator(f.dir))
            EXPECT_TRUE(utf8_of(e.path().filename()).ends_with(".rgsav"))
                << k.label << ": " << e.path();
    }
}

// Temporary files an interrupted write left are removed; the player's own files never are.
TEST(SaveJournal, StaleTemporaryFilesGoAndThePlayersOwnFilesStay) {
    Folder f;
    std::filesystem::create_directories(f.dir / "info");
    std::filesystem::create_directories(f.dir / "logs" / path_from_utf8("Аня"));
    const char* stale[] = {"Аня.rgsav.tmp", "settings.set.tmp", "saves.journal.tmp",
                           "info/Аня.html.tmp", "logs/Аня/2026-01-01_10-00-00.html.tmp"};
    // The ending .tmp or .staged alone is not enough to remove a file: x.tmp in a log folder
    // stays, while an .html.tmp beside it goes.
    const char* kept[] = {"заметки.tmp", "Аня.rgsav", "info/Аня.html", "logs/Аня/x.tmp",
                          "Аня.txt.staged"};
    for (const char* n : stale) f.put(n, "x");
    for (const char* n : kept) f.put(n, "x");
    const Recovery r = recover_saves(f.dir.string());
    EXPECT_EQ(r.removed, 5);
    for (const char* n : stale) EXPECT_FALSE(f.exists(n)) << n;
    for (const char* n : kept) EXPECT_TRUE(f.exists(n)) << n;
}

// A journal this program did not write (damaged, or naming files outside the folder) moves
// nothing; its change is undone and the player is told.
TEST(SaveJournal, AForeignJournalMovesNothing) {
    // In turn: a path that leaves the folder, a missing "end", a wrong header, and a name that is
    // not a save.
    for (const char* journal :
         {"ristgrad saves journal\n../x.rgsav\nend\n", "ristgrad saves journal\nА.rgsav\n",
          "something else\n", "ristgrad saves journal\nsettings.set\nend\n"}) {
        Folder f;
        f.put("А.rgsav", "old A");
        f.put("А.rgsav.staged", "new A");
        f.put("saves.journal", journal);
        const Recovery r = recover_saves(f.dir.string());
        EXPECT_EQ(f.get("А.rgsav"), "old A") << journal;
        EXPECT_FALSE(r.problem.empty()) << journal;
        EXPECT_FALSE(f.exists("saves.journal")) << journal;
        EXPECT_FALSE(f.exists("А.rgsav.staged")) << journal;
    }
}

// The start-up itself puts the folder in order before anything reads a save.
TEST(SaveJournal, TheStartUpCompletesAJournalAndRemovesStaleFiles) {
    Folder f;
    f.copy_shipped_game();
    f.put("А.rgsav", "old A");
    f.put("Б.rgsav.staged", "new B");
    f.put("saves.journal", kJournalText);
    f.put("Аня.rgsav.tmp", "half a save");
    start_up(f.w(), f.dir.string(), 0);
    EXPECT_EQ(f.get("А.rgsav"), "old A");  // its staged file had been renamed already
    EXPECT_EQ(f.get("Б.rgsav"), "new B");
    EXPECT_FALSE(f.exists("saves.journal"));
    EXPECT_FALSE(f.exists("Аня.rgsav.tmp"));
    // Finishing an interrupted change is routine, so the player gets no message box.
    EXPECT_TRUE(f.platform.boxes.empty());
}

}  // namespace
}  // namespace rg
