#include <gtest/gtest.h>

#include <algorithm>

#include "app/commands.h"
#include "base/cp1251.h"
#include "base/text.h"
#include "chat/chat_pane.h"
#include "chat/markup.h"
#include "chat/strip.h"
#include "test_world.h"

namespace rg {
namespace {

constexpr int kChatPane = static_cast<int>(Pane::wb2);

struct ChatWorld : TestWorld {
    ChatWorld() { write_cp1251("chat.txt", "<div id=log>#chat#</div><i>#gpath#</i>"); }
    std::string draw(std::string_view url) {
        RouteResult r = route_chat(w(), url);
        EXPECT_EQ(r.outcome, Outcome::show) << url;
        EXPECT_FALSE(r.redirect) << url;
        return r.page;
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
    ASSERT_EQ(t.w().chat_log.size(), 1u);
    EXPECT_EQ(t.w().chat_log[0], welcome_line());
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
    EXPECT_EQ(t.w().chat_log[1], "(br)два%20три <b>");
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
    EXPECT_TRUE(t.w().chat_log.empty());
    append_chat_line(t.w(), "(br)новое");
    // Unlike `clear` and the start drawing, a redraw neutralises the template's tags too.
    EXPECT_EQ(t.draw("about:addmess"),
              "<div id=log><br>новое\r\n</div>&lt;i&gt;" + t.dir.string() + "/ItImages&lt;/i&gt;");
}

TEST(ChatPane, OnlyItsOwnCommandsRunAndBlankIsLetThrough) {
    ChatWorld t;
    EXPECT_EQ(route_chat(t.w(), "about:blank").outcome, Outcome::allow);
    for (const char* url : {"about:Addmess", "about:kn", "about:main", "http://x.example/",
                            "about:addmess2", "about:clear2"}) {
        EXPECT_EQ(route_chat(t.w(), url).outcome, Outcome::cancel) << url;
    }
    EXPECT_TRUE(t.w().chat_log.empty());
    // Arguments are ignored: the pane's commands take none.
    EXPECT_EQ(route_chat(t.w(), "about:addmess=x;y;").outcome, Outcome::show);
    EXPECT_TRUE(t.w().chat_log.empty());
}

TEST(ChatPane, MissingTemplateStopsTheCommandWithABoxAndKeepsTheLog) {
    TestWorld t;
    append_chat_line(t.w(), "(br)строка");
    EXPECT_EQ(route_chat(t.w(), "about:addmess").outcome, Outcome::cancel);
    EXPECT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.w().chat_log.size(), 1u);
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
        t.w().chat_log.clear();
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
    ASSERT_TRUE(read_file_bytes((t.dir / "chat.txt").string(), bytes));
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
