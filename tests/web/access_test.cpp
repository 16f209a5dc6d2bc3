#include <gtest/gtest.h>

#include <set>

#include "web/access.h"

namespace rg {
namespace {

constexpr int kPort = 4242;
const std::string kToken = "0123456789abcdef0123456789abcdef";

struct Case {
    const char* what;
    RequestFacts facts;
    Access expected;
};

TEST(Access, OnlyTheUsersOwnBrowserOnThisMachineGetsIn) {
    const std::string cookie = "ristgrad_4242=" + kToken;
    const std::string other_port_cookie = "ristgrad_4243=" + kToken;
    const std::string many = "a=1; ristgrad_4242=" + kToken + "; b=2";
    const std::string wrong = "ristgrad_4242=" + kToken.substr(1) + "0";
    const std::string short_token = kToken.substr(0, 8);
    const Case cases[] = {
        {"token header", {"127.0.0.1:4242", {}, {}, {}, kToken, {}}, Access::allowed},
        {"cookie", {"127.0.0.1:4242", {}, {}, cookie, {}, {}}, Access::allowed},
        {"cookie among others", {"localhost:4242", {}, {}, many, {}, {}}, Access::allowed},
        {"LOCALHOST", {"LOCALHOST:4242", {}, {}, cookie, {}, {}}, Access::allowed},
        {"link", {"127.0.0.1:4242", {}, "none", {}, {}, kToken}, Access::allowed_by_link},
        {"own origin",
         {"127.0.0.1:4242", "http://127.0.0.1:4242", "same-origin", cookie, {}, {}},
         Access::allowed},
        {"nothing", {"127.0.0.1:4242", {}, {}, {}, {}, {}}, Access::refused},
        {"wrong token", {"127.0.0.1:4242", {}, {}, wrong, {}, {}}, Access::refused},
        {"cookie of another port",
         {"127.0.0.1:4242", {}, {}, other_port_cookie, {}, {}},
         Access::refused},
        {"wrong link", {"127.0.0.1:4242", {}, {}, {}, {}, "x"}, Access::refused},
        {"short header", {"127.0.0.1:4242", {}, {}, {}, short_token, {}}, Access::refused},
        {"foreign host", {"attacker.invalid:4242", {}, {}, {}, kToken, {}}, Access::refused},
        {"other port", {"127.0.0.1:4243", {}, {}, {}, kToken, {}}, Access::refused},
        {"no port", {"127.0.0.1", {}, {}, {}, kToken, {}}, Access::refused},
        {"no host", {"", {}, {}, {}, kToken, {}}, Access::refused},
        {"lookalike host",
         {"127.0.0.1.attacker.invalid:4242", {}, {}, {}, kToken, {}},
         Access::refused},
        {"foreign origin",
         {"127.0.0.1:4242", "http://attacker.invalid", {}, cookie, {}, {}},
         Access::refused},
        {"origin of another port",
         {"127.0.0.1:4242", "http://127.0.0.1:8080", {}, cookie, {}, {}},
         Access::refused},
        {"https origin",
         {"127.0.0.1:4242", "https://127.0.0.1:4242", {}, cookie, {}, {}},
         Access::refused},
        {"null origin", {"127.0.0.1:4242", "null", {}, cookie, {}, {}}, Access::refused},
        // Another page of this host (another port) is "same-site" and carries the cookie.
        {"same-site", {"127.0.0.1:4242", {}, "same-site", cookie, {}, {}}, Access::refused},
        {"cross-site", {"127.0.0.1:4242", {}, "cross-site", cookie, {}, {}}, Access::refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_access(c.facts, kPort, kToken), c.expected) << c.what;
}

TEST(Access, TheCookieIsHttpOnlyStrictAndNamedByThePort) {
    EXPECT_EQ(token_cookie_header(4242, "abc"),
              "ristgrad_4242=abc; HttpOnly; SameSite=Strict; Path=/");
}

TEST(Access, CookiesAreFoundByTheirWholeName) {
    EXPECT_EQ(cookie_value("a=1; b=2", "b"), "2");
    EXPECT_EQ(cookie_value(" b = 2 ;", "b"), "2");
    EXPECT_FALSE(cookie_value("ab=1", "b"));
    EXPECT_FALSE(cookie_value("", "b"));
    EXPECT_EQ(cookie_value("b=", "b"), "");
}

TEST(Access, TokensAreRandomHex) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string t = make_token();
        EXPECT_EQ(t.size(), 32u);
        EXPECT_EQ(t.find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(t);
    }
    EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
}  // namespace rg
