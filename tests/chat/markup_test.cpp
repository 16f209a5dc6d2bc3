#include <gtest/gtest.h>

#include <random>

#include "base/text.h"
#include "chat/markup.h"

namespace rg {
namespace {

struct Case {
    const char* input;
    const char* expected;
};

TEST(ChatMarkup, RedrawNeutralisesTypedTagsAndConvertsTheMarkup) {
    const Case cases[] = {
        // Typed tags show as text; the same tags from the markup take effect.
        {"<b>слово</b>", "&lt;b&gt;слово&lt;/b&gt;"},
        {"(b)слово(/b)", "<b>слово</b>"},
        {"<B>(b)</B>", "&lt;B&gt;<b>&lt;/B&gt;"},
        // Encoded spaces show as spaces.
        {"всем%20привет%20!", "всем привет !"},
        // Only the opening tag of a fourth-level heading is neutralised, only the closing tag
        // of a fifth-level one.
        {"<h4>Заголовок</h4>", "&lt;h4&gt;Заголовок</h4>"},
        {"<h5>Мелко</h5>", "<h5>Мелко&lt;/h5&gt;"},
        {"<h1>a</h1><h2>b</h2><h3>c</h3>",
         "&lt;h1&gt;a&lt;/h1&gt;&lt;h2&gt;b&lt;/h2&gt;&lt;h3&gt;c&lt;/h3&gt;"},
        {"<i>к</i><u>п</u>", "&lt;i&gt;к&lt;/i&gt;&lt;u&gt;п&lt;/u&gt;"},
        // The line break tag loses its closing semicolon, as it always has.
        {"a<br>b", "a&lt;br&gtb"},
        // Markup is case-sensitive.
        {"(B)жирно(/B) (RED)красно(/FONT) (Br)", "(B)жирно(/B) (RED)красно(/FONT) (Br)"},
        // Candidate 23 of the chatter shows its tags as text.
        {"<font color=red>проверка</font>", "&lt;font color=red>проверка&lt;/font&gt;"},
        // Candidate 13 shows "qqq" in bold red.
        {"(b)(red)qqq(/font)(/b)", "<b><font color=red>qqq</font></b>"},
        {"(br)(font class=date)62:5(/font) (green)a(/font)(fuchsia)b(/font)",
         "<br><font class=date>62:5</font> <font color=green>a</font><font "
         "color=Fuchsia>b</font>"},
        // An encoded space completes a row that comes later in the tables.
        {"<font%20color=red>x", "&lt;font color=red>x"},
        {"(font%20class=date)1:2(/font)", "<font class=date>1:2</font>"},
        // Other tags reach the page unchanged.
        {"[<span class=b1 oncontextmenu=\"OpenMenu()\">Ник</span>] <img src=x>",
         "[<span class=b1 oncontextmenu=\"OpenMenu()\">Ник</span>] <img src=x>"},
        {"<a href=\"x\" target=_blank>Ристград</a>", "<a href=\"x\" target=_blank>Ристград</a>"},
        {"", ""},
        {"((b)(/b))<<b>>", "(<b></b>)<&lt;b&gt;>"},
    };
    for (const auto& c : cases) {
        std::string page = c.input;
        neutralise_and_markup(page);
        EXPECT_EQ(page, c.expected) << c.input;
    }
}

TEST(ChatMarkup, StartDrawingConvertsOnlyTheFirstFiveRowsAndNeutralisesNothing) {
    const Case cases[] = {
        {"(red)Внимание !(/font)", "<font color=red>Внимание !</font>"},
        {"(b)a(/b)(br)", "<b>a</b><br>"},
        {"(green)a(/font)(fuchsia)(font class=date)", "(green)a</font>(fuchsia)(font class=date)"},
        {"<b>%20</b>", "<b>%20</b>"},
    };
    for (const auto& c : cases) {
        std::string page = c.input;
        apply_start_markup(page);
        EXPECT_EQ(page, c.expected) << c.input;
    }
}

// The redraw as the rules state it: one full pass per row, in table order.
std::string passes_one_by_one(std::string text) {
    for (const auto& r : kNeutraliseRows) replace_all(text, r.from, r.to);
    for (const auto& r : kMarkupRows) replace_all(text, r.from, r.to);
    return text;
}

TEST(ChatMarkup, RedrawGivesTheSameTextAsOnePassPerRowInTableOrder) {
    // Pieces of every pattern, so that random texts hit whole, broken and adjacent patterns.
    const std::vector<std::string> pieces = {
        "<",
        ">",
        "(",
        ")",
        "/",
        "b",
        "B",
        "br",
        "font",
        " ",
        "%",
        "20",
        "%20",
        "h4",
        "h5",
        "i",
        "u",
        "red",
        "=",
        "date",
        "class",
        "&",
        "lt;",
        "<b>",
        "(b)",
        "(/b)",
        "(/font)",
        "<font ",
        "(font class=date)",
        "green",
        "fuchsia",
        "я",
        "\r\n",
        "#gpath#",
    };
    std::mt19937 gen(7);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int k = length(gen); k > 0; --k) text += pieces[pick(gen)];
        std::string fast = text;
        neutralise_and_markup(fast);
        ASSERT_EQ(fast, passes_one_by_one(text)) << text;
    }
}

TEST(ChatMarkup, TypedTextIsEscapedSoThatItShowsAsTyped) {
    const Case cases[] = {
        {"<b>", "&lt;b&gt;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;"},
        {"\"'&", "&quot;&apos;&amp;"},
        {"&lt;", "&amp;lt;"},
        {"#gpath#", "&num;gpath&num;"},
        {"привет%20всем (b)да(/b)", "привет%20всем (b)да(/b)"},
    };
    for (const auto& c : cases) EXPECT_EQ(escape_typed_text(c.input), c.expected) << c.input;
}

}  // namespace
}  // namespace rg
