// The private runtime folder and its files on Linux: $XDG_RUNTIME_DIR only when nobody else may
// enter it, else a folder of the game's own made private; files of mode 0600, never through a
// link and never over an existing name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "system/private_files.h"
#include "test_world.h"

namespace rg {
namespace {

namespace fs = std::filesystem;

// Sets XDG_RUNTIME_DIR for one test and puts the old value back.
struct RuntimeVariable {
    std::optional<std::string> old;
    explicit RuntimeVariable(const char* value) {
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) old = v;
        if (value)
            ::setenv("XDG_RUNTIME_DIR", value, 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~RuntimeVariable() {
        if (old)
            ::setenv("XDG_RUNTIME_DIR", old->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
};

unsigned mode_of(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST(PrivateFiles, TheRuntimeFolderIsTheUsersOnlyWhenNobodyElseMayEnterIt) {
    TestWorld t;
    const fs::path runtime = t.dir / "run";
    const fs::path game = t.dir / "game";
    fs::create_directories(game);
    fs::create_directory(runtime);
    const struct {
        const char* what;
        unsigned mode;  // of the runtime folder; 0 for a variable that names no folder
        bool used;
    } cases[] = {
        {"private", 0700, true},
        {"open to the group", 0750, false},
        {"open to all", 0777, false},
        {"no such folder", 0, false},
    };
    for (const auto& c : cases) {
        std::string named = c.mode ? runtime.string() : (t.dir / "absent").string();
        if (c.mode) fs::permissions(runtime, fs::perms(c.mode));
        RuntimeVariable v(named.c_str());
        EXPECT_EQ(private_runtime_folder(game), c.used ? runtime : game / ".runtime") << c.what;
        // The runtime folder itself is never changed.
        if (c.mode) {
            EXPECT_EQ(mode_of(runtime), c.mode) << c.what;
        }
    }
    RuntimeVariable relative("run");
    EXPECT_EQ(private_runtime_folder(game), game / ".runtime");
}

TEST(PrivateFiles, TheGamesOwnRuntimeFolderIsMadePrivateAndNeverALink) {
    TestWorld t;
    RuntimeVariable none(nullptr);
    EXPECT_EQ(private_runtime_folder(t.dir), t.dir / ".runtime");
    EXPECT_EQ(mode_of(t.dir / ".runtime"), 0700u);
    // One that others may enter is narrowed.
    fs::permissions(t.dir / ".runtime", fs::perms(0755));
    EXPECT_EQ(private_runtime_folder(t.dir), t.dir / ".runtime");
    EXPECT_EQ(mode_of(t.dir / ".runtime"), 0700u);
    // A link in its place is not followed, nor is what it names changed.
    fs::remove(t.dir / ".runtime");
    const fs::path elsewhere = t.dir / "elsewhere";
    fs::create_directory(elsewhere);
    fs::permissions(elsewhere, fs::perms(0755));
    fs::create_directory_symlink(elsewhere, t.dir / ".runtime");
    EXPECT_EQ(private_runtime_folder(t.dir), std::nullopt);
    EXPECT_EQ(mode_of(elsewhere), 0755u);
}

TEST(PrivateFiles, APrivateFileIsNewAndTheUsersAlone) {
    TestWorld t;
    const mode_t old_mask = ::umask(0);
    const fs::path file = t.dir / "page.html";
    EXPECT_TRUE(write_private_file(file, "secret"));
    ::umask(old_mask);
    EXPECT_EQ(mode_of(file), 0600u);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "secret");
    // An existing name, or a link, is left as it is.
    EXPECT_FALSE(write_private_file(file, "other"));
    const fs::path target = t.dir / "target";
    fs::create_symlink(target, t.dir / "link.html");
    EXPECT_FALSE(write_private_file(t.dir / "link.html", "secret"));
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace rg
