/*
 * Checks who may reach the local web interface and how the names and secrets of a run are formed.
 * The main test is a table of request facts that check_access judges against one fixed site and
 * token. The smaller tests cover the pieces such a request is built from: the cookie header, the
 * cookie lookup, the site name with its origin, and the token.
 */
#include <gtest/gtest.h>

#include <set>

#include "web/access.h"

namespace rg {
namespace {

// The name and port of the run; the host and origin strings below are built from the same two
// values and have to stay in step with them.
const Site kSite{"ristgrad-0123456789abcdef.localhost", 4242};
const std::string kHost = "ristgrad-0123456789abcdef.localhost:4242";
const std::string kOrigin = "http://ristgrad-0123456789abcdef.localhost:4242";
const std::string kToken = "0123456789abcdef0123456789abcdef";

struct Case {
    const char* what;
    // Filled by position: host, origin, the browser's fetch-site value, cookies, the token from
    // the header and the token from the link. Empty braces mean that the request did not carry
    // that part.
    RequestFacts facts;
    Access expected;
};

TEST(Access, OnlyTheUsersOwnBrowserOnThisMachineGetsIn) {
    const std::string cookie = "ristgrad_4242=" + kToken;
    const std::string other_port_cookie = "ristgrad_4243=" + kToken;
    const std::string many = "a=1; ristgrad_4242=" + kToken + "; b=2";
    // The first digit is dropped and a "0" added at the end. The length stays 32, so the refusal
    // has to come from the content.
    const std::string wrong = "ristgrad_4242=" + kToken.substr(1) + "0";
    // A correct beginning of the token must not be enough.
    const std::string short_token = kToken.substr(0, 8);
    // Most refused rows carry a valid token or cookie and get one other fact wrong, so the row
    // shows that this fact alone causes the refusal. Host names match in any letter case, but name
    // and port must both be this run's. A valid link token gives allowed_by_link, a result the
    // caller can tell apart from allowed.
    const Case cases[] = {
        {"token header", {kHost, {}, {}, {}, kToken, {}}, Access::allowed},
        {"cookie", {kHost, {}, {}, cookie, {}, {}}, Access::allowed},
        {"cookie among others", {kHost, {}, {}, many, {}, {}}, Access::allowed},
        {"name in capitals",
         {"RISTGRAD-0123456789ABCDEF.LOCALHOST:4242", {}, {}, cookie, {}, {}},
         Access::allowed},
        {"link", {kHost, {}, "none", {}, {}, kToken}, Access::allowed_by_link},
        {"own origin", {kHost, kOrigin, "same-origin", cookie, {}, {}}, Access::allowed},
        {"nothing", {kHost, {}, {}, {}, {}, {}}, Access::refused},
        {"wrong token", {kHost, {}, {}, wrong, {}, {}}, Access::refused},
        {"cookie of another port", {kHost, {}, {}, other_port_cookie, {}, {}}, Access::refused},
        {"wrong link", {kHost, {}, {}, {}, {}, "x"}, Access::refused},
        {"short header", {kHost, {}, {}, {}, short_token, {}}, Access::refused},
        {"foreign host", {"attacker.invalid:4242", {}, {}, {}, kToken, {}}, Access::refused},
        {"other port",
         {"ristgrad-0123456789abcdef.localhost:4243", {}, {}, {}, kToken, {}},
         Access::refused},
        {"no port",
         {"ristgrad-0123456789abcdef.localhost", {}, {}, {}, kToken, {}},
         Access::refused},
        // The loopback address and the other names of this machine are not this run's name.
        {"loopback address", {"127.0.0.1:4242", {}, {}, {}, kToken, {}}, Access::refused},
        {"localhost", {"localhost:4242", {}, {}, cookie, {}, {}}, Access::refused},
        {"another run's name",
         {"ristgrad-0123456789abcdee.localhost:4242", {}, {}, {}, kToken, {}},
         Access::refused},
        {"a longer name",
         {"x.ristgrad-0123456789abcdef.localhost:4242", {}, {}, {}, kToken, {}},
         Access::refused},
        {"no host", {"", {}, {}, {}, kToken, {}}, Access::refused},
        {"lookalike host",
         {"ristgrad-0123456789abcdef.localhost.attacker.invalid:4242", {}, {}, {}, kToken, {}},
         Access::refused},
        {"foreign origin", {kHost, "http://attacker.invalid", {}, cookie, {}, {}}, Access::refused},
        {"origin of another port",
         {kHost, "http://ristgrad-0123456789abcdef.localhost:8080", {}, cookie, {}, {}},
         Access::refused},
        {"https origin",
         {kHost, "https://ristgrad-0123456789abcdef.localhost:4242", {}, cookie, {}, {}},
         Access::refused},
        {"null origin", {kHost, "null", {}, cookie, {}, {}}, Access::refused},
        // Another page of this host (another port) is "same-site" and carries the cookie.
        {"same-site", {kHost, {}, "same-site", cookie, {}, {}}, Access::refused},
        {"cross-site", {kHost, {}, "cross-site", cookie, {}, {}}, Access::refused},
    };
    // The row's description is printed on failure, since the line number is the same for all rows.
    for (const auto& c : cases)
        EXPECT_EQ(check_access(c.facts, kSite, kToken), c.expected) << c.what;
}

// Browsers do not separate cookies by port, so the port in the name keeps two programs on one host
// apart. HttpOnly hides the token from page scripts, and SameSite=Strict keeps it out of requests
// started by other sites.
TEST(Access, TheCookieIsHttpOnlyStrictAndNamedByThePort) {
    EXPECT_EQ(token_cookie_header(4242, "abc"),
              "ristgrad_4242=abc; HttpOnly; SameSite=Strict; Path=/");
}

TEST(Access, CookiesAreFoundByTheirWholeName) {
    EXPECT_EQ(cookie_value("a=1; b=2", "b"), "2");
    // Spaces around the name and the value are dropped, and the trailing semicolon adds no cookie.
    EXPECT_EQ(cookie_value(" b = 2 ;", "b"), "2");
    // "ab" ends in "b" but is a different cookie.
    EXPECT_FALSE(cookie_value("ab=1", "b"));
    EXPECT_FALSE(cookie_value("", "b"));
    // A cookie with an empty value is found and gives an empty string, unlike a missing one, which
    // gives no value.
    EXPECT_EQ(cookie_value("b=", "b"), "");
}

TEST(Access, EachRunHasANameOfItsOwnUnderLocalhost) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string name = make_site_name();
        ASSERT_TRUE(name.starts_with("ristgrad-")) << name;
        ASSERT_TRUE(name.ends_with(".localhost")) << name;
        // 9 characters of "ristgrad-", 16 hex digits and 10 of ".localhost" make 35.
        EXPECT_EQ(name.size(), 9u + 16u + 10u) << name;
        EXPECT_EQ(name.substr(9, 16).find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(name);
    }
    // A set drops duplicates, so 20 entries mean that no name came up twice.
    EXPECT_EQ(seen.size(), 20u);
    // The port is written out even when it is 80, the default for http.
    EXPECT_EQ(site_origin({"a.localhost", 80}), "http://a.localhost:80");
}

// A token has 32 lower-case hex digits, and 20 tokens in a row must all differ.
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
