#include <gtest/gtest.h>

#include <random>

#include "app/commands.h"
#include "web/pane_url.h"

namespace rg {
namespace {

struct DecodeCase {
    const char* raw;      // the request target after "/p/<pane>/"
    const char* command;  // what the router is handed after "about:"
};

TEST(PaneUrl, TheRouterSeesTheTextTheBrowserControlDelivered) {
    const DecodeCase cases[] = {
        {"main", "main"},
        {"shop=3;7;", "shop=3;7;"},
        // Cyrillic arrives percent-encoded as UTF-8 and reaches the router as its bytes.
        {"addmess=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82;", "addmess=Привет;"},
        // A space stays "%20": the handlers of free text turn it into a space themselves.
        {"addmess=hello%20world;", "addmess=hello%20world;"},
        {"addmess=a%20%20b;", "addmess=a%20%20b;"},
        // An encoded ";" is a ";" by the time the router splits the arguments.
        {"addmess=a%3Bb;", "addmess=a;b;"},
        {"addmess=a%3bb;", "addmess=a;b;"},
        // "?" and what follows it are part of the command text.
        {"poslatsms?text=1", "poslatsms?text=1"},
        {"addmess=why%3F;", "addmess=why?;"},
        // Escapes that are not two hex digits stay as written.
        {"x=%;", "x=%;"},
        {"x=%G1;", "x=%G1;"},
        {"x=%4", "x=%4"},
        {"x=100%", "x=100%"},
        // One pass only: "%2520" is the text "%20".
        {"x=%2520;", "x=%20;"},
        {"x=%2F;", "x=/;"},
        {"x=+;", "x=+;"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_pane_rest(c.raw), c.command) << c.raw;
}

TEST(PaneUrl, DecodingGivesRawBytesForInvalidUtf8AndNulls) {
    EXPECT_EQ(decode_pane_rest("x=%FF%FE;"), std::string("x=\xFF\xFE;"));
    EXPECT_EQ(decode_pane_rest("x=%00;"), std::string("x=\0;", 4));
}

TEST(PaneUrl, ThousandsOfSemicolonsBecomeThatManyArguments) {
    std::string raw = "zz=" + std::string(4000, ';');
    ParsedUrl p = parse_command_url("about:" + decode_pane_rest(raw));
    EXPECT_EQ(p.name, "zz");
    EXPECT_EQ(p.args.size(), 4000u);
}

TEST(PaneUrl, FilesAreTheTextsWithASlashBeforeTheFirstEquals) {
    EXPECT_TRUE(is_pane_file_request("ItImages/green.gif"));
    EXPECT_TRUE(is_pane_file_request("styles/game.css?v=2"));
    EXPECT_FALSE(is_pane_file_request("addmess=a/b;"));
    EXPECT_FALSE(is_pane_file_request("main"));
    EXPECT_FALSE(is_pane_file_request("x%2Fy"));
}

struct RewriteCase {
    const char* page;
    const char* shown;
};

TEST(PaneUrl, PagesGetTheirAboutLinksTurnedIntoPaneUrls) {
    const RewriteCase cases[] = {
        {"<a href=\"about:main\">", "<a href=\"/p/wb/main\">"},
        {"onclick=\"location.href='about:invent=1;'\"",
         "onclick=\"location.href='/p/wb/invent=1;'\""},
        {"<form action=about:poslatsms>", "<form action=/p/wb/poslatsms>"},
        {"<a href=\"about:blank\">", "<a href=\"about:blank\">"},
        {"src='about:blank'", "src='about:blank'"},
        {"href=\"about:blankets\"", "href=\"/p/wb/blankets\""},
        {"href=\"about:blank=1;\"", "href=\"/p/wb/blank=1;\""},
        // Prose keeps its words.
        {"Напишите about:main в строке", "Напишите about:main в строке"},
        {"about:main", "about:main"},
        {"a=\"about:x\" b='about:y'", "a=\"/p/wb/x\" b='/p/wb/y'"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(rewrite_about_urls(c.page, "wb"), c.shown) << c.page;
    EXPECT_EQ(rewrite_about_urls("href=\"about:kn\"", "wb1"), "href=\"/p/wb1/kn\"");
}

TEST(PaneUrl, ARedirectComesBackToTheRouterAsTheBrowserWouldDeliverIt) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        int n = round % 40;
        for (int i = 0; i < n; ++i) text += static_cast<char>(byte(gen));
        auto loc = pane_location("wb", "about:" + text);
        ASSERT_TRUE(loc);
        const std::string prefix = "/p/wb/";
        ASSERT_TRUE(loc->starts_with(prefix));
        std::string raw = loc->substr(prefix.size());
        // Whatever the text, it is a command, never a file, and the target has no byte a
        // request line cannot carry.
        EXPECT_FALSE(is_pane_file_request(raw));
        for (char c : raw) {
            auto u = static_cast<unsigned char>(c);
            EXPECT_TRUE(u > 0x20 && u < 0x7F && c != '#') << static_cast<int>(u);
        }
        std::string expected;
        for (char c : text) expected += c == ' ' ? std::string("%20") : std::string(1, c);
        EXPECT_EQ(decode_pane_rest(raw), expected);
    }
    EXPECT_EQ(*pane_location("wb", "about:vokz"), "/p/wb/vokz");
    EXPECT_EQ(*pane_location("wb1", "about:addmess=a b;"), "/p/wb1/addmess=a%20b;");
    EXPECT_FALSE(pane_location("wb", "http://example.invalid/"));
}

TEST(PaneUrl, PaneNamesAreTheFourPanes) {
    EXPECT_EQ(pane_from_name("wb"), Pane::wb);
    EXPECT_EQ(pane_from_name("wb2"), Pane::wb2);
    EXPECT_EQ(pane_from_name("wb3"), Pane::wb3);
    EXPECT_EQ(pane_from_name("wb1"), Pane::wb1);
    for (const char* bad : {"", "wb4", "WB", "wb0", "p"}) EXPECT_FALSE(pane_from_name(bad)) << bad;
    EXPECT_EQ(pane_name(Pane::wb1), "wb1");
    EXPECT_EQ(pane_name(static_cast<Pane>(4)), "");
}

}  // namespace
}  // namespace rg
