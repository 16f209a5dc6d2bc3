/*
 * Tests the rules by which a request is let in. Each check hands the facts of a request, the
 * site's name and port, and the run's keys to check_access, which answers allowed, allowed_by_link
 * or refused. Judging a request does not spend a one-time key; a separate use_key call does, so a
 * link is first judged and then used up. The remaining tests cover what those rules rest on: the
 * limit on waiting keys, the cookie's text and parsing, and the random names and tokens.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "web/access.h"

namespace rg {
namespace {

// The name and port that every request is judged against. kHost and kOrigin spell the same pair as
// a browser would send it, so the three must be changed together.
const Site kSite{"ristgrad-0123456789abcdef.localhost", 4242};
const std::string kHost = "ristgrad-0123456789abcdef.localhost:4242";
const std::string kOrigin = "http://ristgrad-0123456789abcdef.localhost:4242";
// One row of the table below; `what` is printed when the row fails.
struct Case {
    const char* what;
    RequestFacts facts;
    Access expected;
};

// The keys of a run as the host holds them with --no-browser: the printed key waits for its one
// visit and is the automation's too; a second one-time key waits as well.
struct Keys {
    // Must stay declared before `printed` and `fresh`: members are initialized in order of
    // declaration, and both call new_key() on it.
    AccessKeys keys;
    std::string printed = keys.new_key();
    std::string fresh = keys.new_key();
    // Runs after the member initializers, so `printed` already holds its key here.
    Keys() { keys.keep_for_automation(printed); }
};

// The facts stand in the order host, origin, fetch site, cookie, token header, link key. Most
// refused rows carry a credential that is good elsewhere and spoil one other fact, so that fact
// alone must cause the refusal.
TEST(Access, OnlyTheUsersOwnBrowserOnThisMachineGetsIn) {
    Keys k;
    const std::string& token = k.printed;
    const std::string& session = k.keys.session();
    const std::string cookie = "ristgrad_4242=" + session;
    const std::string other_port_cookie = "ristgrad_4243=" + session;
    const std::string many = "a=1; ristgrad_4242=" + session + "; b=2";
    // The session value shifted by one digit and filled up with a 0: the length stays 32, so the
    // refusal cannot come from a length check alone.
    const std::string wrong = "ristgrad_4242=" + session.substr(1) + "0";
    const std::string key_as_cookie = "ristgrad_4242=" + token;
    // The first 8 of the key's 32 digits: a matching beginning must not be enough.
    const std::string short_token = token.substr(0, 8);
    const Case cases[] = {
        {"token header", {kHost, {}, {}, {}, token, {}}, Access::allowed},
        {"cookie", {kHost, {}, {}, cookie, {}, {}}, Access::allowed},
        {"cookie among others", {kHost, {}, {}, many, {}, {}}, Access::allowed},
        {"name in capitals",
         {"RISTGRAD-0123456789ABCDEF.LOCALHOST:4242", {}, {}, cookie, {}, {}},
         Access::allowed},
        {"link", {kHost, {}, "none", {}, {}, token}, Access::allowed_by_link},
        {"fresh link", {kHost, {}, {}, {}, {}, k.fresh}, Access::allowed_by_link},
        // The redirect file is a page of no site: its visit is "cross-site".
        {"link from a file", {kHost, {}, "cross-site", {}, {}, k.fresh}, Access::allowed_by_link},
        {"own origin", {kHost, kOrigin, "same-origin", cookie, {}, {}}, Access::allowed},
        {"nothing", {kHost, {}, {}, {}, {}, {}}, Access::refused},
        {"wrong session", {kHost, {}, {}, wrong, {}, {}}, Access::refused},
        // The key is not the session value, nor is a one-time key good in the header.
        {"key as cookie", {kHost, {}, {}, key_as_cookie, {}, {}}, Access::refused},
        {"fresh key in the header", {kHost, {}, {}, {}, k.fresh, {}}, Access::refused},
        {"session in the header", {kHost, {}, {}, {}, session, {}}, Access::refused},
        {"session as link", {kHost, {}, {}, {}, {}, session}, Access::refused},
        {"cookie of another port", {kHost, {}, {}, other_port_cookie, {}, {}}, Access::refused},
        {"wrong link", {kHost, {}, {}, {}, {}, "x"}, Access::refused},
        {"short header", {kHost, {}, {}, {}, short_token, {}}, Access::refused},
        {"foreign host", {"attacker.invalid:4242", {}, {}, {}, token, {}}, Access::refused},
        {"link of a foreign host",
         {"attacker.invalid:4242", {}, {}, {}, {}, token},
         Access::refused},
        {"other port",
         {"ristgrad-0123456789abcdef.localhost:4243", {}, {}, {}, token, {}},
         Access::refused},
        {"no port",
         {"ristgrad-0123456789abcdef.localhost", {}, {}, {}, token, {}},
         Access::refused},
        // The loopback address and the other names of this machine are not this run's name.
        {"loopback address", {"127.0.0.1:4242", {}, {}, {}, token, {}}, Access::refused},
        {"localhost", {"localhost:4242", {}, {}, cookie, {}, {}}, Access::refused},
        {"another run's name",
         {"ristgrad-0123456789abcdee.localhost:4242", {}, {}, {}, token, {}},
         Access::refused},
        {"a longer name",
         {"x.ristgrad-0123456789abcdef.localhost:4242", {}, {}, {}, token, {}},
         Access::refused},
        {"no host", {"", {}, {}, {}, token, {}}, Access::refused},
        {"lookalike host",
         {"ristgrad-0123456789abcdef.localhost.attacker.invalid:4242", {}, {}, {}, token, {}},
         Access::refused},
        {"foreign origin", {kHost, "http://attacker.invalid", {}, cookie, {}, {}}, Access::refused},
        {"origin of another port",
         {kHost, "http://ristgrad-0123456789abcdef.localhost:8080", {}, cookie, {}, {}},
         Access::refused},
        {"https origin",
         {kHost, "https://ristgrad-0123456789abcdef.localhost:4242", {}, cookie, {}, {}},
         Access::refused},
        {"null origin", {kHost, "null", {}, cookie, {}, {}}, Access::refused},
        {"link with a foreign origin",
         {kHost, "http://attacker.invalid", {}, {}, {}, token},
         Access::refused},
        // Another page of this host (another port) is "same-site" and carries the cookie.
        {"same-site", {kHost, {}, "same-site", cookie, {}, {}}, Access::refused},
        {"cross-site", {kHost, {}, "cross-site", cookie, {}, {}}, Access::refused},
        {"cross-site header", {kHost, {}, "cross-site", {}, token, {}}, Access::refused},
    };
    // All rows share one set of keys. That works because check_access leaves a key waiting:
    // `fresh` gets in by two different rows.
    for (const auto& c : cases)
        EXPECT_EQ(check_access(c.facts, kSite, k.keys), c.expected) << c.what;
}

TEST(Access, AKeyIsUsedUpByItsOneVisit) {
    Keys k;
    // The same facts are judged before and after the key's use, so only the state of the keys can
    // change the answer.
    const RequestFacts link{kHost, {}, "none", {}, {}, k.fresh};
    ASSERT_EQ(check_access(link, kSite, k.keys), Access::allowed_by_link);
    // Looking does not use it up; using does, once.
    EXPECT_TRUE(k.keys.key_waiting(k.fresh));
    EXPECT_TRUE(k.keys.use_key(k.fresh));
    // The second use of the same key must report failure, so a caller can tell a spent key from a
    // good one.
    EXPECT_FALSE(k.keys.use_key(k.fresh));
    EXPECT_EQ(check_access(link, kSite, k.keys), Access::refused);
    // The printed key's visit ends its use as a link, not in the header.
    EXPECT_TRUE(k.keys.use_key(k.printed));
    // The one string has two roles that end separately: as a link it is spent, while as the
    // automation's key it still admits.
    EXPECT_EQ(check_access({kHost, {}, {}, {}, {}, k.printed}, kSite, k.keys), Access::refused);
    EXPECT_EQ(check_access({kHost, {}, {}, {}, k.printed, {}}, kSite, k.keys), Access::allowed);
}

TEST(Access, WithoutAnAutomationKeyTheHeaderAdmitsNothing) {
    AccessKeys keys;
    const std::string key = keys.new_key();
    // A waiting key is good as a link only; without keep_for_automation the header does not accept
    // it.
    EXPECT_EQ(check_access({kHost, {}, {}, {}, key, {}}, kSite, keys), Access::refused);
    // An empty header must not count as equal to an automation key that was never set.
    EXPECT_EQ(check_access({kHost, {}, {}, {}, "", {}}, kSite, keys), Access::refused);
    EXPECT_FALSE(keys.automation_key(""));
}

TEST(Access, OnlySoManyKeysWaitTheOldestGoesFirst) {
    AccessKeys keys;
    std::vector<std::string> made;
    // The <= makes one key more than the limit. With a limit of 3, four keys would be made:
    // made[0] is dropped and made[1] to made[3] still wait.
    for (size_t i = 0; i <= AccessKeys::kMaxWaitingKeys; ++i) made.push_back(keys.new_key());
    EXPECT_FALSE(keys.key_waiting(made.front()));
    for (size_t i = 1; i < made.size(); ++i) EXPECT_TRUE(keys.key_waiting(made[i])) << i;
    // A set drops duplicates, so equal sizes mean that no key was given out twice.
    EXPECT_EQ(std::set<std::string>(made.begin(), made.end()).size(), made.size());
    EXPECT_EQ(keys.session().size(), 32u);
    // The temporary is a second set of keys, which must draw a session value of its own.
    EXPECT_NE(keys.session(), AccessKeys().session());
}

TEST(Access, TheCookieIsHttpOnlyStrictAndNamedByThePort) {
    // Browsers do not keep cookies apart by port, so the port goes into the name; otherwise two
    // games on one host name would overwrite each other's session. With neither Expires nor
    // Max-Age it is a session cookie.
    EXPECT_EQ(session_cookie_header(4242, "abc"),
              "ristgrad_4242=abc; HttpOnly; SameSite=Strict; Path=/");
}

TEST(Access, CookiesAreFoundByTheirWholeName) {
    EXPECT_EQ(cookie_value("a=1; b=2", "b"), "2");
    // Blanks around the name and the value are trimmed, and a closing semicolon adds no cookie.
    EXPECT_EQ(cookie_value(" b = 2 ;", "b"), "2");
    // A plain search for "b=" would find 1 here.
    EXPECT_FALSE(cookie_value("ab=1", "b"));
    EXPECT_FALSE(cookie_value("", "b"));
    // A cookie present without a value gives an empty string, unlike an absent one, which gives no
    // value.
    EXPECT_EQ(cookie_value("b=", "b"), "");
}

TEST(Access, EachRunHasANameOfItsOwnUnderLocalhost) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string name = make_site_name();
        // ASSERT rather than EXPECT: substr(9, 16) below throws on a name shorter than 9
        // characters.
        ASSERT_TRUE(name.starts_with("ristgrad-")) << name;
        ASSERT_TRUE(name.ends_with(".localhost")) << name;
        // "ristgrad-" is 9 characters, then 16 hex digits, then ".localhost" with 10: 35 in all.
        EXPECT_EQ(name.size(), 9u + 16u + 10u) << name;
        EXPECT_EQ(name.substr(9, 16).find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 20u);
    // The port is written out even when it is 80, the default of http.
    EXPECT_EQ(site_origin({"a.localhost", 80}), "http://a.localhost:80");
}

TEST(Access, TokensAreRandomHex) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string t = make_token();
        EXPECT_EQ(t.size(), 32u);
        EXPECT_EQ(t.find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(t);
    }
    // A repeated token would leave fewer than 20 in the set; with 32 random hex digits a chance
    // repeat is practically impossible.
    EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
}  // namespace rg
