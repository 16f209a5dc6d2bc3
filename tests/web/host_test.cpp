// The real ristgrad binary on an ephemeral port in a copy of the game folder: who gets in, which
// files leave the folder, what bad input does, and how a box and a late navigation travel.
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "host_fixture.h"

namespace rg {
namespace {

using nlohmann::json;
using testing::EventReader;
using testing::Game;
using testing::GameProcess;
using testing::kProbeGif;
using testing::raw_get;
using testing::raw_status;
using namespace std::chrono_literals;

// Escapes each byte, letters and digits included, so the result is plain ASCII and three times as
// long as the input; an empty string stays empty. The loop variable is unsigned so that a byte
// above 7F gives table indexes from 0 to 15: 0xD0 becomes kHex[13] and kHex[0], "%D0". With a
// signed char the shift could give a negative index.
std::string percent(const std::string& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) out += {'%', kHex[c >> 4], kHex[c & 15]};
    return out;
}

TEST(Host, RequestsWithoutTheTokenAreRefused) {
    Game g;
    auto bare = g.client(false);
    for (const char* target : {"/p/wb/", "/p/wb/main", "/events", "/ItImages/probe.gif",
                               "/shell/shell.js", "/ping", "/p/wb/?t=x", "/?t=wrong"}) {
        auto r = bare->Get(target);
        ASSERT_TRUE(r) << target;
        EXPECT_EQ(r->status, 403) << target;
    }
    auto wrong = bare->Get("/p/wb/", {{"Cookie", "ristgrad_" + std::to_string(g.p().port()) +
                                                     "=00000000000000000000000000000000"}});
    EXPECT_EQ(wrong->status, 403);
    auto other_port = bare->Get("/p/wb/", {{"Cookie", "ristgrad_1=" + g.p().token()}});
    EXPECT_EQ(other_port->status, 403);
    other_port = bare->Get(
        "/p/wb/", {{"Cookie", "ristgrad_" + std::to_string(g.p().port()) + "=" + g.p().token()}});
    EXPECT_EQ(other_port->status, 403);
    auto r = bare->Post("/ui", R"({"action":"window.close"})", "application/json");
    EXPECT_EQ(r->status, 403);
    EXPECT_FALSE(g.p().ended());
}

TEST(Host, TheLinksOneVisitTradesTheKeyForASessionOfItsOwn) {
    Game g;
    auto bare = g.client(false);
    const std::string link = "/?t=" + g.p().token();
    auto shell = bare->Get(link.c_str());
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->status, 200);
    const std::string name = "ristgrad_" + std::to_string(g.p().port());
    const std::string set_cookie = shell->get_header_value("Set-Cookie");
    const std::string suffix = "; HttpOnly; SameSite=Strict; Path=/";
    ASSERT_TRUE(set_cookie.starts_with(name + "=") && set_cookie.ends_with(suffix)) << set_cookie;
    const std::string session =
        set_cookie.substr(name.size() + 1, set_cookie.size() - name.size() - 1 - suffix.size());
    EXPECT_EQ(session.size(), 32u);
    EXPECT_EQ(session.find_first_not_of("0123456789abcdef"), std::string::npos) << session;
    EXPECT_NE(session, g.p().token()) << "the cookie is the key itself";
    EXPECT_NE(shell->body.find("/shell/shell.js"), std::string::npos);
    EXPECT_EQ(shell->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(shell->get_header_value("Content-Security-Policy").find("default-src 'self'"),
              std::string::npos);

    // The session admits the shell's requests.
    const std::string cookie = name + "=" + session;
    auto view = bare->Get("/p/wb/", {{"Cookie", "other=1; " + cookie}});
    EXPECT_EQ(view->status, 200);
    auto again = bare->Get("/", {{"Cookie", cookie}});
    EXPECT_EQ(again->status, 200);
    EXPECT_TRUE(again->get_header_value("Set-Cookie").empty());

    // The key was good for that one visit: again, from anywhere, it grants nothing; nor is it
    // the session value.
    for (int i = 0; i < 3; ++i) {
        auto reused = bare->Get(link.c_str());
        ASSERT_TRUE(reused);
        EXPECT_EQ(reused->status, 403) << "visit " << i + 2;
        EXPECT_TRUE(reused->get_header_value("Set-Cookie").empty());
    }
    EXPECT_EQ(bare->Get("/p/wb/", {{"Cookie", name + "=" + g.p().token()}})->status, 403);
    EXPECT_EQ(bare->Get(link.c_str(), {{"Cookie", cookie}})->status, 200);
    // Without a browser of the game's own the printed key stays the automation's.
    EXPECT_EQ(g.get("/p/wb/"), 200);
}

TEST(Host, AForeignHostOrOriginIsRefusedEvenWithTheToken) {
    Game g;
    std::string port = std::to_string(g.p().port());
    // A foreign name can resolve to the loopback address, so reaching the port does not prove that
    // the request was meant for the game. The Host has to match in name and port; even the numeric
    // address with the right port is refused.
    for (const std::string& host : std::vector<std::string>{
             "attacker.invalid:" + port, "127.0.0.1:1", "127.0.0.1", "127.0.0.2:" + port,
             "localhost.attacker.invalid:" + port,
             // Only this run's own name is the game's.
             "127.0.0.1:" + port, "localhost:" + port, "other.localhost:" + port})
        EXPECT_EQ(g.get("/p/wb/", {{"Host", host}}), 403) << host;
    // The same path under the game's own name passes, which shows that the refusals above come
    // from the Host alone.
    EXPECT_EQ(g.get("/p/wb/", {{"Host", g.p().host_header()}}), 200);
    const std::string own = "http://" + g.p().host_header();
    // An origin is scheme, host and port together: the last entry differs from the accepted one
    // only by https. Browsers send "null" for a page without a usable origin, such as a sandboxed
    // frame.
    for (const std::string& origin :
         std::vector<std::string>{"http://attacker.invalid", "http://127.0.0.1:1", "null",
                                  "https://127.0.0.1:" + port, "http://127.0.0.1:" + port,
                                  "http://localhost:" + port, "https://" + g.p().host_header()})
        EXPECT_EQ(g.post("/ui", R"({"action":"test.nothing"})", {{"Origin", origin}}), 403)
            << origin;
    EXPECT_EQ(g.post("/ui", R"({"action":"test.nothing"})", {{"Origin", own}}), 204);
    // The browser sets this header and page scripts cannot change it. "same-site" is refused too,
    // because it also covers pages on another port of the same host.
    EXPECT_EQ(g.get("/p/wb/", {{"Sec-Fetch-Site", "same-site"}}), 403);
    EXPECT_EQ(g.get("/p/wb/", {{"Sec-Fetch-Site", "cross-site"}}), 403);
    EXPECT_EQ(g.get("/p/wb/", {{"Sec-Fetch-Site", "same-origin"}}), 200);
    // HTTP/1.0 allows a request without a Host header; a missing name is refused like a wrong one,
    // although the token is right.
    EXPECT_EQ(testing::raw_status(g.p().port(), "GET /p/wb/ HTTP/1.0\r\nX-Ristgrad-Token: " +
                                                    g.p().token() + "\r\n\r\n"),
              403);
}

TEST(Host, PathsLeavingTheGameFolderAreNotFound) {
    Game g;
    std::string base = g.folder.dir.string();
    // Named after this test's own folder, so that runs with different folders do not share the
    // file. It ends in .gif, a type that is served, so a 404 cannot be put down to the file type.
    const std::string outside = g.folder.dir.filename().string() + "-outside.gif";
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the first request.
    std::ofstream(g.folder.dir.parent_path() / outside) << "outside";
    // The link's own path has no dots and lies inside the folder; only following the link shows
    // that it leads out.
    std::filesystem::create_symlink(g.folder.dir.parent_path() / outside,
                                    g.folder.dir / "ItImages" / "link.gif");
    // The first targets climb out with plain dots, escaped dots, escaped slashes, absolute paths
    // and pane prefixes: in /ItImages/../../ the first step back reaches the folder and the second
    // its parent. The last ones stay inside but name things that are not served: the save,
    // settings, game lists, a directory, a missing picture and an unknown pane.
    for (const std::string& target : std::vector<std::string>{
             "/../" + outside,
             "/ItImages/../../" + outside,
             "/ItImages/%2e%2e/%2e%2e/" + outside,
             "/ItImages%2F..%2F..%2F" + outside,
             "/ItImages/..%2f..%2f" + outside,
             "/ItImages/link.gif",
             "/etc/passwd",
             "/etc/hostname",
             base + "/../" + outside,
             base + "/ItImages/../../" + outside,
             "/p/wb/ItImages/../../" + outside,
             "/p/wb/ItImages/%2e%2e/%2e%2e/" + outside,
             "/p/wb/..%2F..%2F" + outside + "/x",
             "/%D0%98%D0%B3%D1%80%D0%BE%D0%BA.rgsav",
             "/settings.set",
             "/main.txt",
             "/itemsBase.txt",
             "/ItImages/",
             "/ItImages/missing.gif",
             "/p/wb4/main",
         })
        EXPECT_EQ(raw_status(g.p().port(), raw_get(g.p(), target)), 404) << target;
    // The file lies beside the folder, so it is removed by hand. The checks above are EXPECT and
    // not ASSERT, so this line is reached even after one of them fails.
    std::filesystem::remove(g.folder.dir.parent_path() / outside);
}

TEST(Host, FilesOfTheFolderAreServedWithTheirTypes) {
    Game g;
    auto c = g.client();
    std::string base = g.folder.dir.string();
    // One picture under four addresses: from the root, by the folder's absolute path, relative to
    // a pane's page, and with a query, which is not part of the file name.
    for (const std::string& target :
         std::vector<std::string>{"/ItImages/probe.gif", base + "/ItImages/probe.gif",
                                  "/p/wb/ItImages/probe.gif", "/p/wb2/ItImages/probe.gif?x=1"}) {
        auto r = c->Get(target.c_str());
        ASSERT_TRUE(r) << target;
        EXPECT_EQ(r->status, 200) << target;
        EXPECT_EQ(r->get_header_value("Content-Type"), "image/gif") << target;
        // The length is passed explicitly, because a picture may hold zero bytes and a string
        // built from the pointer alone would stop at the first; the 1 taken off is the array's
        // closing zero.
        EXPECT_EQ(r->body, std::string(kProbeGif, sizeof kProbeGif - 1)) << target;
    }
    auto info = c->Get("/info/%D0%9F%D1%80%D0%BE%D0%B1%D0%B0.html");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->status, 200);
    // Info sheets are announced as windows-1251 while shell and pane pages are utf-8; a wrong
    // charset here would garble the Cyrillic text.
    EXPECT_EQ(info->get_header_value("Content-Type"), "text/html; charset=windows-1251");
    auto js = c->Get("/shell/shell.js");
    ASSERT_TRUE(js);
    EXPECT_EQ(js->status, 200);
    EXPECT_EQ(js->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
}

TEST(Host, PicturesAreAskedForAgainWithTheirTagAndInfoSheetsAreNeverKept) {
    Game g;
    auto c = g.client();
    auto pic = c->Get("/ItImages/probe.gif");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->status, 200);
    // The headers are counted because get_header_value returns just one of them and would hide a
    // second, contradicting one.
    EXPECT_EQ(pic->get_header_value_count("Cache-Control"), 1u);
    // "no-cache" lets the browser keep the picture but makes it ask before each use, which is what
    // the tag below is for.
    EXPECT_EQ(pic->get_header_value("Cache-Control"), "no-cache");
    const std::string tag = pic->get_header_value("ETag");
    ASSERT_FALSE(tag.empty());
    // The tag came from the root address and is sent to the pane's address: both lead to the same
    // file and must accept the same tag.
    auto again = c->Get("/p/wb/ItImages/probe.gif", {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
    auto other = c->Get("/ItImages/probe.gif", {{"If-None-Match", "\"0-0\""}});
    EXPECT_EQ(other->status, 200);
    EXPECT_EQ(other->body, std::string(kProbeGif, sizeof kProbeGif - 1));

    auto info = c->Get("/info/%D0%9F%D1%80%D0%BE%D0%B1%D0%B0.html");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->status, 200);
    EXPECT_EQ(info->get_header_value_count("Cache-Control"), 1u);
    // "no-store" forbids keeping a copy at all, so there is nothing to ask about again and no tag
    // is sent.
    EXPECT_EQ(info->get_header_value("Cache-Control"), "no-store");
    EXPECT_FALSE(info->has_header("ETag"));

    // A kept battle log is the player's own growing record: served as it is on disk, never kept.
    auto log = c->Get("/logs/%D0%9F%D1%80%D0%BE%D0%B1%D0%B0/2026-01-02_03-04-05.html");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->status, 200);
    EXPECT_EQ(log->get_header_value("Content-Type"), "text/html; charset=windows-1251");
    EXPECT_EQ(log->get_header_value("Cache-Control"), "no-store");
    EXPECT_FALSE(log->has_header("ETag"));
    // The escaped slash would lead from the logs up to the save in the game folder, which must
    // stay out of reach here as well.
    EXPECT_EQ(c->Get("/logs/..%2FИгрок.rgsav")->status, 404);
}

// The version in a page's picture URLs: "/v/<16 hex digits>".
std::string versioned_root(const std::string& page) {
    size_t at = page.find("/v/");
    // "/v/" and 16 digits make 19 characters. A page without the mark, or one that ends too soon,
    // gives an empty string: with the mark at 12 in a page of 30, 31 is past the end. The digits
    // themselves are not checked, so callers test the size first.
    if (at == std::string::npos || at + 19 > page.size()) return {};
    return page.substr(at, 19);
}

TEST(Host, VersionedFilesAreKeptForGoodAndEverythingElseIsAskedForAgain) {
    Game g;
    auto c = g.client();
    // Puts the city page into the pane first; the version is then read from the picture URLs of
    // that page.
    ASSERT_EQ(c->Get("/p/wb/main")->status, 303);
    const std::string root = versioned_root(c->Get("/p/wb/")->body);
    ASSERT_EQ(root.size(), 19u);
    auto pic = c->Get((root + "/ItImages/probe.gif").c_str());
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->status, 200);
    EXPECT_EQ(pic->body, std::string(kProbeGif, sizeof kProbeGif - 1));
    // Keeping a file for a year without asking works only because the version is part of the URL:
    // a changed set of files is named by new URLs.
    EXPECT_EQ(pic->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
    EXPECT_EQ(pic->get_header_value("Content-Type"), "image/gif");
    // The shell's own files and the shared style sheet are named the same way.
    auto shell = c->Get("/");
    EXPECT_NE(shell->body.find("src=\"" + root + "/shell/shell.js\""), std::string::npos);
    EXPECT_NE(shell->body.find("src=\"" + root + "/ItImages/btn_enter.jpg\""), std::string::npos);
    EXPECT_EQ(c->Get((root + "/styles/game.css").c_str())->get_header_value("Cache-Control"),
              "public, max-age=31536000, immutable");
    // A URL of an older set still shows the picture, but only until the next visit.
    auto old = c->Get("/v/0123456789abcdef/ItImages/probe.gif");
    EXPECT_EQ(old->status, 200);
    // A lasting copy here would tie today's picture to the URL of another set.
    EXPECT_EQ(old->get_header_value("Cache-Control"), "no-cache");
    // Character sheets change while the game runs; the player's files are never served.
    EXPECT_EQ(c->Get((root + "/info/" + percent("Проба.html")).c_str())
                  ->get_header_value("Cache-Control"),
              "no-store");
    // The version in front does not widen what is served: saves, game lists and a step back with
    // escaped dots are refused as they are without it. The last "/v/" is spelled as a std::string
    // because a braced list in a loop needs a single element type.
    for (const std::string& path :
         {root + "/" + percent("Игрок.rgsav"), root + "/itemsBase.txt",
          root + "/%2E%2E/ItImages/probe.gif", root, std::string("/v/"), root + "/main.txt"})
        EXPECT_EQ(g.get(path), 404) << path;
    // The game's icon answers the browser's own question for it.
    auto icon = c->Get("/favicon.ico");
    EXPECT_EQ(icon->status, 200);
    EXPECT_EQ(icon->get_header_value("Content-Type"), "image/svg+xml");
}

TEST(Host, AnUnknownCommandKeepsThePanesPage) {
    Game g;
    auto c = g.client();
    auto before = c->Get("/p/wb/");
    auto r = c->Get("/p/wb/zzunknown=1;2;");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 204);
    auto after = c->Get("/p/wb/");
    // A 204 tells the browser to stay on the page it shows, so the page the game holds for the
    // pane must not change either.
    EXPECT_EQ(before->body, after->body);
    EXPECT_EQ(after->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(after->get_header_value("Cache-Control"), "no-store");
    auto bare = c->Get("/p/wb");
    // Without the final slash the browser would resolve a relative link against /p/ and lose the
    // pane's name, hence the redirect.
    EXPECT_EQ(bare->status, 303);
    EXPECT_EQ(bare->get_header_value("Location"), "/p/wb/");
}

TEST(Host, ACommandsPageIsKeptAsThePanesViewWithItsLinksForThePane) {
    Game g;
    auto c = g.client();
    auto r = c->Get("/p/wb/main");
    ASSERT_TRUE(r);
    // The command answers with a redirect and not with the page, so the address the browser ends
    // on is the view, which can be loaded again freely.
    EXPECT_EQ(r->status, 303);
    EXPECT_EQ(r->get_header_value("Location"), "/p/wb/");
    auto view = c->Get("/p/wb/");
    EXPECT_NE(view->body.find("ГЛАВНАЯ"), std::string::npos);
    EXPECT_NE(view->body.find("href=\"/p/wb/vokz\""), std::string::npos);
    EXPECT_NE(view->body.find("href=\"about:blank\""), std::string::npos);
    // Pictures are named under the version of the set, never under the folder's own path.
    EXPECT_NE(view->body.find("/ItImages/probe.gif"), std::string::npos);
    EXPECT_EQ(view->body.find(g.folder.dir.string()), std::string::npos);
    // Reloading the view shows the page again without running the command again.
    auto reload = c->Get("/p/wb/");
    EXPECT_EQ(reload->body, view->body);
    // The redirect of a command is the browser's next request (a journey without a ticket leads
    // back to the station).
    auto travel = c->Get("/p/wb/capmainper");
    EXPECT_EQ(travel->status, 303);
    EXPECT_EQ(travel->get_header_value("Location"), "/p/wb/vokz");
}

TEST(Host, BadInputIsAnsweredAndNeverEndsTheProgram) {
    Game g;
    // The fixed seed gives the same bytes on each run with the same standard library, so a failing
    // input can be repeated.
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> byte(0, 255);
    auto random_bytes = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(byte(gen));
        return s;
    };
    // Cut or wrong escapes, an escaped zero and line break, thousands of separators, and bytes
    // that are not UTF-8: in C3 28 the second byte is no continuation, FF never occurs, and ED A0
    // 80 would be a surrogate. All stay under the 8 KB limit, so they reach the command code and
    // do not end as 414.
    std::vector<std::string> commands = {
        "zz=%",
        "zz=%G1%",
        "zz=%%%;",
        "zz=%1",
        "zz=%C3%28;",
        "zz=%FF%FE;",
        "zz=%ED%A0%80;",
        "zz=%00;",
        "zz%0D%0Ax=1;",
        "zz=" + std::string(4000, ';'),
        std::string(3000, ';'),
        "zz=%D0%;",
    };
    // Lengths run from 1 to 196 bytes, at most 588 characters once escaped. The "zz" in front
    // keeps random bytes from spelling a known command, so 204 can be expected for each.
    for (int i = 0; i < 40; ++i) commands.push_back("zz" + percent(random_bytes(1 + i * 5)));
    for (const auto& cmd : commands)
        EXPECT_EQ(raw_status(g.p().port(), raw_get(g.p(), "/p/wb/" + cmd)), 204) << cmd;

    // Raw bytes no browser would send: answered (as a command, a file or a bad request).
    for (int i = 0; i < 40; ++i) {
        std::string raw;
        // A space or line break would end the target or the request line early, so these and zero
        // bytes are dropped. Other bytes stay, such as a slash or a stray percent sign, which is
        // why more than one status is accepted below.
        for (char c : random_bytes(50))
            if (c != ' ' && c != '\r' && c != '\n' && c != '\0') raw += c;
        int status = raw_status(g.p().port(), raw_get(g.p(), "/p/wb/zz" + raw));
        EXPECT_TRUE(status == 204 || status == 400 || status == 404) << status;
    }
    // A URL over 8 KB is refused as too long, after the access check.
    for (size_t n : {9u << 10, 60u << 10, 1u << 20})
        EXPECT_EQ(raw_status(g.p().port(), raw_get(g.p(), "/p/wb/zz=" + std::string(n, 'a'))), 414)
            << n;
    // The same overlong URL without the token gets 403 and not 414, so the length limit is not
    // shown to strangers.
    EXPECT_EQ(
        raw_status(g.p().port(), "GET /p/wb/zz=" + std::string(9 << 10, 'a') +
                                     " HTTP/1.1\r\nHost: " + g.p().host_header() + "\r\n\r\n"),
        403);
    EXPECT_EQ(raw_status(g.p().port(), "\x16\x03\x01 garbage\r\n\r\n"), 400);
    EXPECT_EQ(g.post("/ui", "{not json"), 400);
    // Spaces alone are no valid JSON either; 413 in place of 400 shows that the size is judged
    // before the body is parsed.
    EXPECT_EQ(g.post("/ui", std::string(100 * 1024, ' ')), 413);
    EXPECT_EQ(g.post("/answer", R"({"id":1,"value":true})"), 404);
    // A browser may send text/plain to another site without asking that site first, while
    // application/json needs its consent; so the type is enforced even though the body is valid
    // JSON.
    auto r = g.client()->Post("/ui", R"({"action":"x"})", "text/plain");
    EXPECT_EQ(r->status, 415);
    // After all the bad input the game must still answer and its process must still run.
    EXPECT_EQ(g.get("/ping"), 204);
    EXPECT_FALSE(g.p().ended());
}

TEST(Host, ABoxHoldsNoConnectionAndItsCommandEndsThroughTheEventStream) {
    Game g;
    EventReader events(g.p());
    // Waits until the stream delivers, so that it is known to be open before the command that
    // raises the box.
    ASSERT_TRUE(events.wait_type("caption"));
    auto c = g.client();
    // Too little money for the fare: the box waits, and the request is let go meanwhile (it is
    // answered although nobody has answered the box yet).
    auto r = c->Get("/p/wb/capmain");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 204);
    auto box = events.wait_type("box");
    ASSERT_TRUE(box);
    EXPECT_EQ((*box)["text"], "Недостаточно денег для переезда");
    EXPECT_EQ((*box)["kind"], "info");
    EXPECT_EQ((*box)["title"], "Ристград");
    int64_t id = (*box)["id"];

    // The clock keeps ticking behind the box.
    size_t seen = events.count();
    EXPECT_TRUE(events.wait_for([](const json& e) { return e["type"] == "caption"; }, 3s, seen));

    // A value of the wrong type is refused without using up the box, and so is an unknown id: the
    // correct answer two lines below still finds it open.
    EXPECT_EQ(g.post("/answer", json{{"id", id}, {"value", "x"}}.dump()), 400);
    EXPECT_EQ(g.post("/answer", json{{"id", id + 100}, {"value", true}}.dump()), 404);
    EXPECT_EQ(g.post("/answer", json{{"id", id}, {"value", true}}.dump()), 204);
    // The type is tested first in each of these conditions because && stops there: events of other
    // types may lack the later keys, and reading a missing key of a const json object is not
    // allowed.
    EXPECT_TRUE(
        events.wait_for([&](const json& e) { return e["type"] == "boxclose" && e["id"] == id; }));
    // The request ended with 204 long ago, so the command's redirect can no longer travel in its
    // response and comes as an event instead.
    auto nav =
        events.wait_for([](const json& e) { return e["type"] == "navigate" && e["pane"] == "wb"; });
    ASSERT_TRUE(nav);
    EXPECT_EQ((*nav)["url"], "/p/wb/vokz");
    // An answered box is gone; a second answer to the same id finds nothing and cannot run the
    // command's ending twice.
    EXPECT_EQ(g.post("/answer", json{{"id", id}, {"value", true}}.dump()), 404);

    // The event only names the address. The page has to request it, and only then does the pane's
    // view become the station.
    auto station = c->Get("/p/wb/vokz");
    EXPECT_EQ(station->status, 303);
    EXPECT_NE(c->Get("/p/wb/")->body.find("ВОКЗАЛ"), std::string::npos);
}

TEST(Host, AWindowActionThatOpensABoxIsAnsweredAtOnce) {
    Game g;
    EventReader events(g.p());
    ASSERT_TRUE(events.wait_type("caption"));
    // "Выход" of the tray menu asks before it leaves; the action is answered before the box is.
    EXPECT_EQ(g.post("/ui", R"({"action":"tray.exit"})"), 204);
    auto box = events.wait_type("box");
    ASSERT_TRUE(box);
    EXPECT_EQ((*box)["kind"], "yesno");
    EXPECT_EQ((*box)["text"], "Вы действительно хотите выйти ?");
    // The answer is "no", so after the box closes the program must still be running.
    EXPECT_EQ(g.post("/answer", json{{"id", (*box)["id"]}, {"value", false}}.dump()), 204);
    EXPECT_TRUE(events.wait_type("boxclose"));
    EXPECT_FALSE(g.p().ended());
}

// Four tabs send a command that asks at once: the first one's box is modal, so the other three
// are refused and change nothing; once it is answered, only that command goes on.
TEST(Host, FourRacingCommandsOpenOneBoxAndTheOthersAreRefused) {
    Game g;
    EventReader events(g.p());
    ASSERT_TRUE(events.wait_type("caption"));
    std::vector<std::thread> requests;
    // All four get 204, the one that opened the box as well as those refused, so the status cannot
    // tell them apart and the events have to. The lambdas refer to the test's local `g`, so the
    // threads are joined before anything else.
    for (int i = 0; i < 4; ++i)
        requests.emplace_back([&] { EXPECT_EQ(g.get("/p/wb/capmain"), 204); });
    for (auto& t : requests) t.join();
    auto box = events.wait_type("box");
    ASSERT_TRUE(box);
    const int64_t id = (*box)["id"];
    EXPECT_EQ(g.post("/answer", json{{"id", id}, {"value", true}}.dump()), 204);
    EXPECT_TRUE(
        events.wait_for([&](const json& e) { return e["type"] == "boxclose" && e["id"] == id; }));
    // The one command ends with its redirect to the station; no other box ever opened.
    EXPECT_TRUE(events.wait_count(
        [](const json& e) { return e["type"] == "navigate" && e["url"] == "/p/wb/vokz"; }, 1));
    // That something does not happen can only be shown by waiting, so a passing run spends the
    // full half second here. The first box is excluded by its id, since the reader still holds its
    // event.
    EXPECT_FALSE(events.wait_for([&](const json& e) { return e["type"] == "box" && e["id"] != id; },
                                 std::chrono::milliseconds(500)));
}

TEST(Host, EveryStreamStartsWithTheWindowAsItIsAndANewerOneReplacesIt) {
    Game g;
    EventReader first(g.p());
    auto caption = first.wait_type("caption");
    ASSERT_TRUE(caption);
    EXPECT_TRUE((*caption)["text"].is_string());
    auto menu = first.wait_type("menu");
    ASSERT_TRUE(menu);
    EXPECT_EQ((*menu)["file"], true);
    EXPECT_EQ((*menu)["style"], "xp");
    auto login = first.wait_type("window");
    ASSERT_TRUE(login);
    // With no character played before, the name field offers the default name.
    EXPECT_EQ(*login,
              (json{{"type", "window"}, {"name", "vhod"}, {"open", true}, {"login", "Игрок"}}));

    // The first reader stays open on purpose: it must be told that it was replaced and then see
    // its stream end, while the new one gets the window's state from the start.
    EventReader second(g.p());
    EXPECT_TRUE(second.wait_type("window"));
    EXPECT_TRUE(first.wait_type("replaced"));
    EXPECT_TRUE(first.wait_ended(5s));
}

TEST(Host, CreatingACharacterClosesTheWindowsAndShowsTheCityPage) {
    Game g;
    EventReader events(g.p());
    ASSERT_TRUE(events.wait_type("window"));
    EXPECT_EQ(g.post("/ui", R"({"action":"vhod.new"})"), 204);
    EXPECT_TRUE(events.wait_for([](const json& e) {
        return e["type"] == "window" && e["name"] == "regpl" && e["open"] == true;
    }));
    EXPECT_EQ(g.post("/ui", R"({"action":"regpl.create","name":"Тестер"})"), 204);
    // The login window was already reported once as open, so the condition asks for `open` to be
    // false and does not match that earlier event.
    EXPECT_TRUE(events.wait_for([](const json& e) {
        return e["type"] == "window" && e["name"] == "vhod" && e["open"] == false;
    }));
    EXPECT_TRUE(events.wait_for(
        [](const json& e) { return e["type"] == "navigate" && e["pane"] == "wb"; }));
    EXPECT_NE(g.client()->Get("/p/wb/")->body.find("ГЛАВНАЯ"), std::string::npos);
}

TEST(Host, ClosingTheMainWindowEndsTheProgramCleanly) {
    Game g;
    EventReader events(g.p());
    ASSERT_TRUE(events.wait_type("caption"));
    EXPECT_EQ(g.post("/ui", R"({"action":"window.close"})"), 204);
    EXPECT_TRUE(events.wait_type("close"));
    // The wait is bounded, so a program that hangs on its way out fails the next check and does
    // not stall the whole run.
    auto status = g.p().wait_exit(10s);
    ASSERT_TRUE(status);
    // True only if the process exited by itself; one ended by a signal fails here, and its exit
    // code would have no meaning.
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(g.p().remaining_output(), "");
}

TEST(Host, TerminatingTheProcessEndsItCleanly) {
    Game g;
    EventReader events(g.p());
    ASSERT_TRUE(events.wait_type("caption"));
    int status = g.p().stop();
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Asked after the process is gone: the reader keeps what it received, so the farewell event
    // can still be found.
    EXPECT_TRUE(events.wait_type("close"));
}

TEST(Host, TheAddressIsTheOnlyLineOnStandardOutput) {
    Game g;
    EXPECT_TRUE(g.p().url().starts_with("http://ristgrad-"));
    EXPECT_TRUE(g.p().host_header().ends_with(".localhost:" + std::to_string(g.p().port())));
    EXPECT_EQ(g.p().token().size(), 32u);
    // The process is stopped first, because only then is its output complete and an empty rest
    // proves that nothing followed the address.
    g.p().stop();
    EXPECT_EQ(g.p().remaining_output(), "");
}

}  // namespace
}  // namespace rg
