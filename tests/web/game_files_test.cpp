/*
 * Checks which request paths lead to a file of the game folder, the content type it gets, which
 * saves the chooser lists and which documents may be opened. GameFolder builds a real tree with
 * symlinks on disk, because a link's name alone does not tell where it leads. Paths go in raw,
 * still percent-encoded, so decoding is tested together with the refusals. The content type and
 * document tests work on strings alone and need no folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "test_world.h"
#include "web/game_files.h"

namespace rg {
namespace {
namespace fs = std::filesystem;

// Parent folders are made first because ofstream does not create them. The temporary stream closes
// at the end of its statement, so the file is complete on return.
void write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

struct GameFolder {
    // Must stay the first member: root and base are initialised from its dir, in the order of
    // declaration.
    TestWorld t;
    fs::path root = t.dir;
    std::string base = t.dir.string();
    GameFolder() {
        write(root / "ItImages" / "green.gif", "GIF89a");
        write(root / "capital" / "bg.jpg", "jpg");
        write(root / "shell" / "shell.js", "js");
        write(root / "styles" / "game.css", "css");
        write(root / "info" / "Игрок.html", "<html>");
        write(root / "bonusi.htm", "<html>");
        write(root / "Игрок.rgsav", "secret");
        write(root / "settings.set", "checked=0-0-0");
        write(root / "main.txt", "template");
        write(root / "itemsBase.txt", "items");
        // Lies beside the game folder and really exists, so a path that climbs out would find it;
        // with no file there, the refusals would prove nothing. Its name is built from the
        // folder's name.
        write(root.parent_path() / (root.filename().string() + "-outside.gif"), "outside");
        fs::create_symlink(root.parent_path() / (root.filename().string() + "-outside.gif"),
                           root / "ItImages" / "link.gif");
        fs::create_directories(root / "ItImages" / "sub");
        // Links inside the folder: to files that are not served, and to a served picture.
        fs::create_symlink("../settings.set", root / "ItImages" / "in.gif");
        // A relative target counts from the folder of the link, so from info this leads to the
        // save at the root. The link's own name looks like a page, and only its target gives it
        // away.
        fs::create_symlink("../Игрок.rgsav", root / "info" / "save.html");
        fs::create_symlink(root / "main.txt", root / "capital" / "main.jpg");
        // Both ends lie in served folders, so this link has to work while the others are refused.
        fs::create_symlink("../ItImages/green.gif", root / "capital" / "green.gif");
    }
    ~GameFolder() {
        std::error_code ec;
        // The file is beside root, so removing root would not take it along. The error_code
        // overload reports a failure without throwing, which a destructor must not do.
        fs::remove(root.parent_path() / (root.filename().string() + "-outside.gif"), ec);
    }
    bool served(const std::string& raw) { return resolve_game_file(root, base, raw).has_value(); }
};

TEST(GameFiles, ThePicturesShellAndPagesOfTheFolderAreServed) {
    GameFolder g;
    // Encoded and plain spellings must meet at the same file: %65 is "e", so gr%65en.gif is
    // green.gif, and the %D0 sequence is Игрок in UTF-8. A missing leading slash is accepted too.
    for (const std::string raw :
         {"/ItImages/green.gif", "/capital/bg.jpg", "/shell/shell.js", "/styles/game.css",
          "/info/%D0%98%D0%B3%D1%80%D0%BE%D0%BA.html", "/bonusi.htm", "ItImages/green.gif",
          "/ItImages/gr%65en.gif", "/capital/green.gif"})
        EXPECT_TRUE(g.served(raw)) << raw;
    // "#gpath#" builds absolute paths under the game folder.
    EXPECT_TRUE(g.served(g.base + "/ItImages/green.gif"));
    // Compared with the canonical path because the result has its links resolved, and the test
    // folder itself may be reached through one.
    EXPECT_EQ(*resolve_game_file(g.root, g.base, g.base + "/ItImages/green.gif"),
              fs::canonical(g.root / "ItImages" / "green.gif"));
}

TEST(GameFiles, NothingOutsideTheServedFoldersIsServed) {
    GameFolder g;
    const std::string outside = g.root.filename().string() + "-outside.gif";
    // %2e is a dot and %2f a slash, so /ItImages/%2e%2e/%2e%2e/ climbs from ItImages to root and
    // then to its parent, just as ../../ does. Some entries, such as /ItImages/./green.gif, would
    // reach a served picture but are refused for their form. %00 decodes to a zero byte, at which
    // C file calls would cut the name.
    for (const std::string& raw : std::vector<std::string>{
             "/../" + outside,
             "/ItImages/../../" + outside,
             "/ItImages/%2e%2e/%2e%2e/" + outside,
             "/ItImages/%2E%2E/green.gif",
             "/ItImages%2f..%2f..%2f" + outside,
             "/ItImages/..%2F..%2F" + outside,
             "/ItImages/.%2e/" + outside,
             "/ItImages/./green.gif",
             "/ItImages//green.gif",
             "/ItImages/green.gif/",
             "/ItImages\\..\\..\\" + outside,
             "/ItImages/green.gif%00.png",
             "/ItImages/link.gif",  // a symlink out of the folder
             "/ItImages/in.gif",    // symlinks to files of the folder that are not served
             "/info/save.html",
             "/capital/main.jpg",
             "/ItImages/sub",  // a folder is not a file
             "/ItImages",
             "/etc/passwd",
             "/",
             "",
             // The rest of the folder: saves, settings, templates, the item base.
             "/%D0%98%D0%B3%D1%80%D0%BE%D0%BA.rgsav",
             "/settings.set",
             "/main.txt",
             "/itemsBase.txt",
             g.base + "/settings.set",
             g.base + "/../" + outside,
             "/ItImages/missing.gif",
         })
        EXPECT_FALSE(g.served(raw)) << raw;
}

TEST(GameFiles, TypesFollowTheFileAndHtmlItsOwnCharset) {
    struct Case {
        const char* name;
        const char* head;
        const char* fallback;
        const char* type;
    };
    // The ending is matched without regard to case. For HTML a charset named in the head wins over
    // the fallback, as in bonusi.htm, where UTF-8 beats windows-1251 and comes out in lower case;
    // without one the fallback is used.
    const Case cases[] = {
        {"a.gif", "", "utf-8", "image/gif"},
        {"a.JPG", "", "utf-8", "image/jpeg"},
        {"a.png", "", "utf-8", "image/png"},
        {"a.css", "", "utf-8", "text/css; charset=utf-8"},
        {"a.js", "", "utf-8", "text/javascript; charset=utf-8"},
        {"info.html",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">", "utf-8",
         "text/html; charset=windows-1251"},
        {"bonusi.htm", "<meta charset=\"UTF-8\">", "windows-1251", "text/html; charset=utf-8"},
        {"x.html", "<html>", "windows-1251", "text/html; charset=windows-1251"},
        {"x.html", "<html>", "utf-8", "text/html; charset=utf-8"},
        {"x.bin", "", "utf-8", "application/octet-stream"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(content_type_for(c.name, c.head, c.fallback), c.type) << c.name;
}

TEST(GameFiles, TheChooserOffersTheSaveFilesSorted) {
    GameFolder g;
    write(g.root / "Beta.rgsav", "b");
    write(g.root / "Alpha.rgsav", "a");
    write(g.root / "notes.rgsav.txt", "n");
    // Only the ending, with no name before it, so it is not offered.
    write(g.root / ".rgsav", "x");
    // File systems on Linux accept this name although it is not valid UTF-8; the list leaves it
    // out.
    write(g.root / std::string("bad\xFF.rgsav"), "x");
    fs::create_directories(g.root / "dir.rgsav");
    // Игрок.rgsav comes from the fixture. It sorts last because its first UTF-8 byte, D0, is above
    // the Latin letters. The folder dir.rgsav is skipped despite its ending.
    EXPECT_EQ(list_save_files(g.root),
              (std::vector<std::string>{"Alpha.rgsav", "Beta.rgsav", "Игрок.rgsav"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(list_save_files(g.root / "missing").empty());
}

TEST(GameFiles, DocumentsOpenOnlyFromTheServedFolders) {
    EXPECT_EQ(document_url("bonusi.htm"), "/bonusi.htm");
    EXPECT_EQ(document_url("info/Игрок.html"), "/info/%D0%98%D0%B3%D1%80%D0%BE%D0%BA.html");
    // An unescaped # would start the fragment, and the browser would ask for "a b" only. The slash
    // between folder and file stays as it is.
    EXPECT_EQ(document_url("info/a b#c.html"), "/info/a%20b%23c.html");
    // "info/" names a served folder but no document in it, so it is refused like the paths
    // outside.
    for (const char* bad :
         {"../x.html", "/etc/passwd", "settings.set", "info/../x", "info/", "", "Игрок.rgsav"})
        EXPECT_FALSE(document_url(bad)) << bad;
}

}  // namespace
}  // namespace rg
