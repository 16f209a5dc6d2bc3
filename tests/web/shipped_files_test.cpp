// The player's game folder and the shipped files it is kept current with.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "system/program.h"
#include "test_world.h"
#include "web/shipped_files.h"

namespace rg {
namespace {

namespace fs = std::filesystem;

// Parent folders are made first because an ofstream creates none. An existing file is replaced
// whole, which is how the tests edit a copy.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a missing copy shows as a failed
// comparison with the expected text, not as an exception.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A shipped folder with the given files and a manifest stamped `stamp`.
void ship(const fs::path& dir, const std::string& stamp,
          const std::vector<std::pair<std::string, std::string>>& files) {
    // Without this a file of the earlier set, such as ItImages/old.gif, would still lie in the
    // shipped folder of the new one.
    fs::remove_all(dir);
    // The stamp line comes first, then one relative name per line: "1 aaaa" with main.txt gives
    // the lines "ristgrad 1 aaaa" and "main.txt".
    std::string manifest = "ristgrad " + stamp + "\n";
    for (const auto& [name, text] : files) {
        write(dir / name, text);
        manifest += name + "\n";
    }
    write(dir / "shipped.manifest", manifest);
}

// Both paths are made from t.dir, so t must stay declared before them. The game folder's name has
// Cyrillic letters, spaces and signs special to shells and URLs, so a refresh has to take it as a
// plain path.
struct Folders {
    TestWorld t;
    fs::path shipped = t.dir / "share";
    fs::path game = t.dir / "Мои игры #5 ?%&";
    bool refresh() {
        auto m = read_manifest(shipped);
        EXPECT_TRUE(m);
        std::string error;
        // Without a manifest m is empty and must not be dereferenced; the && leaves the refresh
        // out then.
        bool ok = m && refresh_game_folder(shipped, *m, game, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
};

TEST(ShippedFiles, ANewVersionReplacesTheShippedFilesAndNeverThePlayersOwn) {
    Folders f;
    ship(f.shipped, "1 aaaa", {{"main.txt", "v1"}, {"ItImages/old.gif", "old"}});
    ASSERT_TRUE(f.refresh());
    EXPECT_EQ(read(f.game / "main.txt"), "v1");
    // The player's files, among them a name a careless set could list.
    write(f.game / "Тестер.rgsav", "save");
    write(f.game / "settings.set", "checked=1-0-1");
    write(f.game / "info" / "Тестер.html", "sheet");
    write(f.game / "logs" / "1.html", "log");
    // Three names here belong to the player. settings.set and info/Тестер.html are already in the
    // game folder and must not be overwritten; x.rgsav is not there and must not be created.
    ship(f.shipped, "2 bbbb",
         {{"main.txt", "v2"},
          {"ItImages/new.gif", "new"},
          {"settings.set", "checked=0-0-0"},
          {"info/Тестер.html", "shipped"},
          {"x.rgsav", "shipped"}});
    ASSERT_TRUE(f.refresh());
    EXPECT_EQ(read(f.game / "main.txt"), "v2");
    EXPECT_EQ(read(f.game / "ItImages" / "new.gif"), "new");
    // A picture the new set no longer has is gone; the player's files are as they were.
    EXPECT_FALSE(fs::exists(f.game / "ItImages" / "old.gif"));
    EXPECT_EQ(read(f.game / "Тестер.rgsav"), "save");
    EXPECT_EQ(read(f.game / "settings.set"), "checked=1-0-1");
    EXPECT_EQ(read(f.game / "info" / "Тестер.html"), "sheet");
    EXPECT_EQ(read(f.game / "logs" / "1.html"), "log");
    EXPECT_FALSE(fs::exists(f.game / "x.rgsav"));
    // The manifest is copied byte for byte, so it also lists the names that were held back.
    EXPECT_EQ(read(f.game / "shipped.manifest"), read(f.shipped / "shipped.manifest"));
}

TEST(ShippedFiles, TheSameVersionOnlyRestoresMissingFiles) {
    Folders f;
    ship(f.shipped, "1 aaaa", {{"main.txt", "v1"}, {"vokz.txt", "station"}});
    ASSERT_TRUE(f.refresh());
    // A file the player edited stays while the version is the same; a removed one comes back.
    write(f.game / "main.txt", "edited");
    fs::remove(f.game / "vokz.txt");
    // The shipped folder is unchanged, so both manifests carry the stamp "1 aaaa", and only the
    // absence of vokz.txt calls for a copy.
    ASSERT_TRUE(f.refresh());
    EXPECT_EQ(read(f.game / "main.txt"), "edited");
    EXPECT_EQ(read(f.game / "vokz.txt"), "station");
}

TEST(ShippedFiles, AManifestNamingAPathOutsideTheFolderIsRefused) {
    TestWorld t;
    for (const char* line : {"../evil.txt", "/etc/passwd", "a//b", "a/./b", "a\\b"}) {
        // The header and main.txt are valid, so only the last name can be the reason, and one bad
        // name refuses the whole manifest.
        write(t.dir / "shipped.manifest", std::string("ristgrad 1 x\nmain.txt\n") + line + "\n");
        EXPECT_FALSE(read_manifest(t.dir)) << line;
    }
    write(t.dir / "shipped.manifest", "not a manifest\nmain.txt\n");
    EXPECT_FALSE(read_manifest(t.dir));
    EXPECT_FALSE(read_manifest(t.dir / "nowhere"));
}

TEST(ShippedFiles, UninstallingRemovesTheCopiesOfShippedFilesAndNothingElse) {
    Folders f;
    ship(f.shipped, "1 aaaa",
         {{"main.txt", "page"},
          {"ItImages/a.gif", "a"},
          {"ItImages/deep/b.gif", "b"},
          {"shell/shell.js", "js"},
          {"capital/c.jpg", "c"}});
    // The refresh also leaves shipped.manifest in the game folder. The removal is given no other
    // folder and takes its list from there.
    ASSERT_TRUE(f.refresh());
    // The player's own files, and things of no list.
    write(f.game / "Вася.rgsav", "save");
    write(f.game / "settings.set", "checked=0-2-0");
    write(f.game / "settings.login", "Вася");
    write(f.game / "info" / "Вася.html", "sheet");
    write(f.game / "logs" / "Вася" / "history.tsv", "h");
    // Not in the list, though its folder is: it must stay, and so it keeps ItImages from being
    // removed.
    write(f.game / "ItImages" / "mine.gif", "mine");
    // A half-made copy is known by the name of a listed file plus ".part". It has to go too, or
    // shell would not be empty and would stay.
    write(f.game / "shell" / "shell.js.part", "half");
    // A folder of the list that was made a link to somewhere else: nothing there is touched.
    const fs::path elsewhere = f.t.dir / "elsewhere";
    // It has the name of the listed capital/c.jpg, so a removal that followed the link would
    // delete it.
    write(elsewhere / "c.jpg", "not the game's");
    fs::remove_all(f.game / "capital");
    fs::create_directory_symlink(elsewhere, f.game / "capital");

    std::string error;
    auto removed = remove_shipped_copies(f.game, error);
    ASSERT_TRUE(removed) << error;
    // The manifest and the emptied folders go as well without being counted, and capital/c.jpg,
    // now behind a link, is not counted either.
    EXPECT_EQ(*removed, 5u);  // four copies and the half-made one
    for (const char* gone : {"main.txt", "ItImages/a.gif", "ItImages/deep/b.gif", "ItImages/deep",
                             "shell/shell.js", "shell/shell.js.part", "shell", "shipped.manifest"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(f.game / gone))) << gone;
    for (const char* kept : {"Вася.rgsav", "settings.set", "settings.login", "info/Вася.html",
                             "logs/Вася/history.tsv", "ItImages/mine.gif"})
        EXPECT_TRUE(fs::exists(f.game / kept)) << kept;
    EXPECT_EQ(read(elsewhere / "c.jpg"), "not the game's");
    EXPECT_EQ(read(f.game / "Вася.rgsav"), "save");

    // Once more: no list, nothing to do.
    EXPECT_FALSE(remove_shipped_copies(f.game, error));
    EXPECT_TRUE(fs::exists(f.game / "Вася.rgsav"));
}

TEST(ShippedFiles, TheGameFolderIsThePlayersDataFolder) {
    EXPECT_EQ(default_game_folder("/x/data", "/home/p"), fs::path("/x/data/ristgrad"));
    // A relative XDG_DATA_HOME is to be ignored.
    EXPECT_EQ(default_game_folder("data", "/home/p"), fs::path("/home/p/.local/share/ristgrad"));
    // An unset variable (null) and an empty one both lead to the folder under the home directory.
    EXPECT_EQ(default_game_folder(nullptr, "/home/p"), fs::path("/home/p/.local/share/ristgrad"));
    EXPECT_EQ(default_game_folder("", "/home/p"), fs::path("/home/p/.local/share/ristgrad"));
    EXPECT_FALSE(default_game_folder(nullptr, nullptr));
    EXPECT_FALSE(default_game_folder(nullptr, ""));
    // The first two come from the program's own path: /opt/rg/bin/ristgrad lies in /opt/rg/bin,
    // which gives ../share/ristgrad and then game beside the program. The installed folder comes
    // last.
    auto c = shipped_folder_candidates("/opt/rg/bin/ristgrad", "/usr/share/ristgrad");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], fs::path("/opt/rg/share/ristgrad"));
    EXPECT_EQ(c[1], fs::path("/opt/rg/bin/game"));
    EXPECT_EQ(c[2], fs::path("/usr/share/ristgrad"));
}

}  // namespace
}  // namespace rg

namespace rg {
namespace {

// Runs a shell command line; its exit status, with standard output and error in `out`.
int run(const std::string& command, std::string& out, const fs::path& scratch) {
    fs::path log = scratch / "out.txt";
    // The redirection belongs to the last command of the line and is opened after a cd in front of
    // it. The single quotes carry spaces in the path, but the path must not itself contain a
    // single quote.
    int rc = std::system((command + " >'" + log.string() + "' 2>&1").c_str());
    out = read(log);
    // std::system gives a wait status that has to be unpacked: an exit with 2 comes back as 2, and
    // a shell that did not exit normally as -1.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(Program, WithoutShippedFilesAnywhereItSaysSoAndEnds) {
    TestWorld t;
    // The program alone, away from its build: nothing beside it, nothing installed.
    fs::create_directories(t.dir / "bin");
    // The folders looked for relative to the program are now inside the test's own folder, where
    // neither share/ristgrad nor bin/game exists.
    fs::copy_file(RISTGRAD_BINARY, t.dir / "bin" / "ristgrad");
    fs::permissions(t.dir / "bin" / "ristgrad", fs::perms::owner_exec, fs::perm_options::add);
    std::string out;
    // After the cd both bin/ristgrad and empty are taken from the test's folder. Leak detection is
    // off because in a sanitizer build a leak report would change the output and the exit status
    // checked below.
    int rc = run("cd '" + t.dir.string() +
                     "' && ASAN_OPTIONS=detect_leaks=0 bin/ristgrad "
                     "--no-browser --game-dir empty",
                 out, t.dir);
    EXPECT_EQ(rc, 1) << out;
    EXPECT_NE(out.find("the game's own files (pages, pictures, item base) were not found"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find((t.dir / "share" / "ristgrad").string()), std::string::npos) << out;
    EXPECT_EQ(out.find("http://"), std::string::npos) << out;
}

TEST(Program, RemovesTheShippedFilesOfItsGameFolderForTheUninstaller) {
    TestWorld t;
    t.copy_shipped_game();
    write(t.dir / "Вася.rgsav", "save");
    std::string out;
    // out.txt goes beside the game folder, not into it, so the log is not among the files being
    // cleaned up.
    EXPECT_EQ(run("ASAN_OPTIONS=detect_leaks=0 " + std::string(RISTGRAD_BINARY) +
                      " --remove-shipped-files --game-dir '" + t.dir.string() + "'",
                  out, t.dir / ".."),
              0)
        << out;
    EXPECT_NE(out.find("removed "), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(t.dir / "main.txt"));
    EXPECT_FALSE(fs::exists(t.dir / "itemsBase.txt"));
    EXPECT_FALSE(fs::exists(t.dir / "shipped.manifest"));
    EXPECT_FALSE(fs::exists(t.dir / "ItImages"));
    EXPECT_EQ(read(t.dir / "Вася.rgsav"), "save");
}

TEST(Program, TellsItsVersionAndOptions) {
    TestWorld t;
    std::string out;
    EXPECT_EQ(run(std::string(RISTGRAD_BINARY) + " --version", out, t.dir), 0);
    EXPECT_TRUE(out.starts_with("ristgrad ")) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_EQ(run(std::string(RISTGRAD_BINARY) + " --help", out, t.dir), 0);
    for (const char* option :
         {"--game-dir DIR", "--port N", "--no-browser", "--seed N", "--version",
          "~/.local/share/ristgrad", "--browser PROGRAM", "--tab", "chromium, google-chrome",
          "microsoft-edge or brave", "--remove-shipped-files", "five minutes"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
    // Status 2 for an unknown option is distinct from the 1 for missing shipped files. run()
    // replaces out each time, so the help text has to be checked before this call.
    EXPECT_EQ(run(std::string(RISTGRAD_BINARY) + " --bogus", out, t.dir), 2);
    EXPECT_NE(out.find("usage: ristgrad"), std::string::npos) << out;
}

}  // namespace
}  // namespace rg
