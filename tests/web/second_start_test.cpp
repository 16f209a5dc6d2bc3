// What a second start finds of the running game: the invitation file (only its user may read
// it) and POST /show, which takes the invitation's secret and nothing else.
#include "web/second_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "host_fixture.h"

namespace rg {
namespace {

using testing::Game;
namespace fs = std::filesystem;

TEST(SecondStart, AnInvitationIsReadBackExactlyAndAnythingElseIsRefused) {
    const ShowInvitation inv{"ristgrad-0123456789abcdef.localhost:4321", 4321,
                             "0123456789abcdef0123456789abcdef"};
    const std::string text = invitation_text(inv);
    auto back = parse_invitation(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->host, inv.host);
    EXPECT_EQ(back->port, 4321);
    EXPECT_EQ(back->secret, inv.secret);
    const std::string refused[] = {
        "",
        "ristgrad show\n",
        text.substr(0, text.size() - 1),  // the last line unfinished
        text + "more\n",
        "ristgrad shown\nh:1\n1\n0123456789abcdef0123456789abcdef\n",
        "ristgrad show\nh:1\n0\n0123456789abcdef0123456789abcdef\n",
        "ristgrad show\nh:1\n65536\n0123456789abcdef0123456789abcdef\n",
        "ristgrad show\nh:1\n12a\n0123456789abcdef0123456789abcdef\n",
        "ristgrad show\nh:1\n1\n0123456789ABCDEF0123456789abcdef\n",
        "ristgrad show\nh:1\n1\n0123\n",
        "ristgrad show\nevil.example/x:1\n1\n0123456789abcdef0123456789abcdef\n",
        "ristgrad show\n\n1\n0123456789abcdef0123456789abcdef\n",
    };
    for (const std::string& t : refused) EXPECT_FALSE(parse_invitation(t)) << t;
}

TEST(SecondStart, TheRunningGameInvitesOnlyItsOwnUserAndShowsItselfForTheSecret) {
    Game g;
    const fs::path file = g.folder.dir / std::string(kShowFile);
    ASSERT_TRUE(fs::exists(file));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "others may read the invitation";
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto inv = parse_invitation(text);
    ASSERT_TRUE(inv);
    EXPECT_EQ(inv->port, g.p().port());
    EXPECT_EQ(inv->host, g.p().host_header());

    auto show = [&](httplib::Headers h) {
        httplib::Client c("127.0.0.1", g.p().port());
        auto r = c.Post("/show", h, "{}", "application/json");
        return r ? r->status : -1;
    };
    // Neither the session's key, a wrong secret, another Host nor a page of a site may ask.
    EXPECT_EQ(show({{"Host", inv->host}, {"X-Ristgrad-Token", g.p().token()}}), 403);
    EXPECT_EQ(show({{"Host", inv->host}, {"X-Ristgrad-Show", std::string(32, '0')}}), 403);
    EXPECT_EQ(show({{"Host", "127.0.0.1:" + std::to_string(inv->port)},
                    {"X-Ristgrad-Show", inv->secret}}),
              403);
    EXPECT_EQ(show({{"Host", inv->host},
                    {"X-Ristgrad-Show", inv->secret},
                    {"Origin", "http://evil.example"}}),
              403);
    // The secret: a game told to open no browser (--no-browser) opens none now either.
    EXPECT_EQ(ask_running_game_to_show(g.folder.dir), ShowAnswer::nothing);

    // The invitation goes with the game.
    g.p().stop();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(ask_running_game_to_show(g.folder.dir));
}

}  // namespace
}  // namespace rg
