#include <gtest/gtest.h>

#include <algorithm>

#include "app/commands.h"
#include "base/cp1251.h"
#include "base/text.h"
#include "character/panel.h"
#include "chat/chat_pane.h"
#include "chat/markup.h"
#include "chat/strip.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "test_world.h"

namespace rg {
namespace {

constexpr int kChatPane = static_cast<int>(Pane::wb2);

// The pane's page as the host keeps it: a full page, or the page so far grown by additions.
struct ShownPage {
    std::string text;
    std::optional<size_t> grows_at;
    void take(const RouteResult& r) {
        if (r.outcome == Outcome::add) {
            ASSERT_TRUE(grows_at && r.growth);
            text.resize(*grows_at);
            text += r.page;
            *grows_at += r.growth->at;
            return;
        }
        ASSERT_EQ(r.outcome, Outcome::show);
        text = r.page;
        grows_at.reset();
        if (r.growth) grows_at = r.growth->at;
    }
};

struct ChatWorld : TestWorld {
    ShownPage shown;
    ChatWorld() { write_cp1251("chat.txt", "<div id=log>#chat#</div><i>#gpath#</i>"); }
    std::string draw(std::string_view url) {
        RouteResult r = route_chat(w(), url);
        EXPECT_NE(r.outcome, Outcome::cancel) << url;
        EXPECT_FALSE(r.redirect) << url;
        shown.take(r);
        return shown.text;
    }
};

TEST(ChatPane, FirstDrawingShowsOnlyTheWelcomeLineInRedWithTheGameLinked) {
    ChatWorld t;
    std::string page = t.draw("about:main_chat_pr");
    // The template's own tags are not neutralised by the start drawing.
    EXPECT_EQ(page,
              "<div id=log><font color=red>Внимание !</font>  Вы играете в оффлайн версию онлайн "
              "игры \"<a href=\"/help.htm\" target=_blank>Ристград</a>\". "
              "Удачи в игре.\r\n</div><i>" +
                  t.dir.string() + "/ItImages</i>");
    ASSERT_EQ(t.w().chat.log.size(), 1u);
    EXPECT_EQ(t.w().chat.log[0], welcome_line());
}

TEST(ChatPane, RedrawJoinsTheLinesWithCrLfAndConvertsThem) {
    ChatWorld t;
    t.write_cp1251("chat.txt", "<div>#chat#</div>#chat#");
    append_chat_line(t.w(), "(br)(font class=date)1:2(/font) (b)раз(/b)");
    append_chat_line(t.w(), "(br)два%20три <b>");
    const std::string expected =
        "<div><br><font class=date>1:2</font> <b>раз</b>\r\n<br>два три &lt;b&gt;\r\n</div>"
        "#chat#";
    EXPECT_EQ(t.draw("about:addmess"), expected);
    EXPECT_EQ(t.draw("about:main_chat"), expected);
    // Drawing changes nothing in the log itself.
    EXPECT_EQ(t.w().chat.log[1], "(br)два%20три <b>");
}

TEST(ChatPane, LaterRedrawsKeepTheWelcomeLink) {
    ChatWorld t;
    t.draw("about:main_chat_pr");
    std::string page = t.draw("about:addmess");
    EXPECT_NE(page.find("<font color=red>Внимание !</font>"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"/help.htm\" target=_blank>Ристград</a>"), std::string::npos);
}

TEST(ChatPane, ClearEmptiesTheLogAndTheNextLineStartsANewOne) {
    ChatWorld t;
    t.draw("about:main_chat_pr");
    append_chat_line(t.w(), "(br)старое");
    EXPECT_EQ(t.draw("about:clear"), "<div id=log></div><i>" + t.dir.string() + "/ItImages</i>");
    EXPECT_TRUE(t.w().chat.log.empty());
    append_chat_line(t.w(), "(br)новое");
    // Unlike `clear` and the start drawing, a redraw neutralises the template's tags too.
    EXPECT_EQ(t.draw("about:addmess"),
              "<div id=log><br>новое\r\n</div>&lt;i&gt;" + t.dir.string() + "/ItImages&lt;/i&gt;");
}

// What the pane shows after lines arrive one by one is what a full redraw shows, byte for byte,
// while each arrival carries only its own line: lines with markup, several lines in one entry,
// pictures, lines to the player, and the player's own typed text.
TEST(ChatPane, ALineAddedToTheOpenPageShowsWhatAFullRedrawShows) {
    ChatWorld t;
    t.copy_shipped_game();
    t.user().name = "Игрок";
    t.draw("about:main_chat_pr");
    const std::string stamp = "(br)(font class=date)1:5(/font) ";
    const std::string said = stamp + " [<span class=b1 oncontextmenu=\"OpenMenu()\">Зорро</span>] ";
    const std::vector<std::string> lines = {
        said + "привет",
        said + "to [Игрок] как дела ?",
        said + "(b)(red)qqq(/font)(/b)",
        said + "<font color=red>проверка</font>",
        said + "to [Игрок] ты хуило ! " + stamp +
            "<img src=\"#gpath#/sleep.gif\"> Паладин "
            "\"Velmar\" наложил заклятие молчания на \"Зорро\", сроком на 15 минут  ",
        said + "(red) набор " + said + "набор(/font)" + stamp +
            "<img src=\"#gpath#/death.gif\"> Паладин \"Velmar\" наложил заклинание смерти на "
            "\"Зорро\"(/font)",
        stamp + "(fuchsia)кто даст девушке кр ?\?(/font)%20и%20ещё",
        user_chat_line(t.w(), "<b>жирно</b> #gpath# (b)да(/b) \"кавычки\" & about:main"),
        user_chat_line(t.w(), "to [Зорро] <script>alert(1)</script>%20привет"),
    };
    size_t one_line = 0;
    for (const std::string& line : lines) {
        append_chat_line(t.w(), line);
        RouteResult r = route_chat(t.w(), "about:addmess");
        ASSERT_EQ(r.outcome, Outcome::add) << line;
        ASSERT_TRUE(r.growth);
        EXPECT_EQ(r.growth->to, r.growth->from + 1);
        std::string added = r.page.substr(0, r.growth->at);
        std::string alone = line + "\r\n";
        neutralise_and_markup(alone);
        fill_placeholders(t.w(), alone, character_panel());
        EXPECT_EQ(added, alone) << line;
        t.shown.take(r);
        EXPECT_EQ(t.shown.text, chat_page(t.w())) << line;
        one_line = r.page.size() - r.growth->at;
    }
    // The cost of a line does not grow with the log: the same line after two thousand more
    // carries the same text.
    for (int i = 0; i < 2000; ++i) append_chat_line(t.w(), lines[i % lines.size()]);
    t.draw("about:main_chat");
    append_chat_line(t.w(), lines[0]);
    RouteResult late = route_chat(t.w(), "about:addmess");
    ASSERT_EQ(late.outcome, Outcome::add);
    EXPECT_LT(late.page.size(), lines[0].size() + one_line + 64);
    t.shown.take(late);
    EXPECT_EQ(t.shown.text, chat_page(t.w()));
    // Clearing draws the whole (empty) page; the pane that showed nothing gets a whole page.
    EXPECT_EQ(route_chat(t.w(), "about:clear").outcome, Outcome::show);
    append_chat_line(t.w(), lines[1]);
    EXPECT_EQ(route_chat(t.w(), "about:addmess").outcome, Outcome::add);
    EXPECT_EQ(route_chat(t.w(), "about:blank").outcome, Outcome::allow);
    append_chat_line(t.w(), lines[2]);
    EXPECT_EQ(route_chat(t.w(), "about:addmess").outcome, Outcome::show);
}

TEST(ChatPane, OnlyItsOwnCommandsRunAndBlankIsLetThrough) {
    ChatWorld t;
    EXPECT_EQ(route_chat(t.w(), "about:blank").outcome, Outcome::allow);
    for (const char* url : {"about:Addmess", "about:kn", "about:main", "http://x.example/",
                            "about:addmess2", "about:clear2"}) {
        EXPECT_EQ(route_chat(t.w(), url).outcome, Outcome::cancel) << url;
    }
    EXPECT_TRUE(t.w().chat.log.empty());
    // Arguments are ignored: the pane's commands take none.
    EXPECT_EQ(route_chat(t.w(), "about:addmess=x;y;").outcome, Outcome::show);
    EXPECT_TRUE(t.w().chat.log.empty());
}

TEST(ChatPane, MissingTemplateStopsTheCommandWithABoxAndKeepsTheLog) {
    TestWorld t;
    append_chat_line(t.w(), "(br)строка");
    EXPECT_EQ(route_chat(t.w(), "about:addmess").outcome, Outcome::cancel);
    EXPECT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.w().chat.log.size(), 1u);
}

// What the player types must show as typed, whatever it is; the chat's own markup still works.
TEST(ChatPane, TypedTextNeverActsAsMarkupOrScript) {
    ChatWorld t;
    t.write_cp1251("chat.txt", "#chat#");
    t.user().name = "Игрок";
    struct TypedCase {
        const char* typed;
        const char* shown;
    };
    const TypedCase cases[] = {
        {"<b>жирно</b>", "&lt;b&gt;жирно&lt;/b&gt;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;"},
        {"\"><svg onload=alert(1)>", "&quot;&gt;&lt;svg onload=alert(1)&gt;"},
        // The closing tag of a fourth-level heading is escaped too now: the typed heading
        // shows as typed in full.
        {"<h4>крупно</h4>", "&lt;h4&gt;крупно&lt;/h4&gt;"},
        {"<font%20color=red>к</font>", "&lt;font color=red&gt;к&lt;/font&gt;"},
        {"#gpath#", "&num;gpath&num;"},
        {"(b)жирно(/b)%20(red)красно(/font)", "<b>жирно</b> <font color=red>красно</font>"},
    };
    for (const auto& c : cases) {
        t.w().chat.log.clear();
        append_chat_line(t.w(), user_chat_line(t.w(), c.typed));
        EXPECT_EQ(t.draw("about:addmess"),
                  "<br><font class=date>0:0</font>  [<span class=b1 "
                  "oncontextmenu=\"OpenMenu()\">Игрок</span>] " +
                      std::string(c.shown) + "\r\n")
            << c.typed;
    }
}

TEST(ChatPane, ShippedTemplateHasTheLogAndSurvivesTheRedrawUnchanged) {
    TestWorld t;
    t.copy_shipped_game();
    std::string bytes;
    ASSERT_TRUE(read_file_bytes(utf8_of(t.dir / "chat.txt"), bytes));
    std::string tmpl = cp1251_to_utf8(bytes);
    for (char c : {'\r', '\n'}) tmpl.erase(std::remove(tmpl.begin(), tmpl.end(), c), tmpl.end());
    ASSERT_NE(tmpl.find("#chat#"), std::string::npos);
    for (const char* needed : {"function OpenMenu()", ".date", ".b1", "chatline", "scrollTo"})
        EXPECT_NE(tmpl.find(needed), std::string::npos) << needed;
    // Every redraw runs the 28 passes over the template too: none may touch it.
    std::string redrawn = tmpl;
    neutralise_and_markup(redrawn);
    EXPECT_EQ(redrawn, tmpl);
    // "<" comparisons, pictures and styles survive a long log drawn into it.
    append_chat_line(t.w(), welcome_line());
    append_chat_line(t.w(), user_chat_line(t.w(), "<b>x</b>"));
    std::string page = route_chat(t.w(), "about:addmess").page;
    EXPECT_NE(page.find("&lt;b&gt;x&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(page.find("#chat#"), std::string::npos);
    EXPECT_EQ(page.find("#gpath#"), std::string::npos);
}

}  // namespace
}  // namespace rg
