/*
 * Feeds raw request bytes to screen_request and checks its verdict: wait for more bytes, take the
 * request, or refuse it with an HTTP status. The first test walks a table under tiny limits, so
 * that short strings can cross them. The second uses the default limits and shows that a refused
 * request still yields the header values the access check needs.
 */
#include <gtest/gtest.h>

#include "web/request_head.h"

namespace rg {
namespace {

using State = ScreenedRequest::State;

TEST(RequestHead, ARequestIsTakenOnlyWholeAndWithinTheLimits) {
    // Small enough for short inputs to cross: a fourth header passes 3, a Content-Length of 11
    // passes 10, and 200 bytes without a line end pass 128.
    const HeadLimits small{32, 64, 3, 10, 128};
    struct Case {
        const char* what;
        std::string bytes;
        State state;
        int status;  // refused: the answer; complete: the size of head and body
        bool after_access_check = false;
    };
    const std::string head = "GET /a HTTP/1.1\r\nHost: h\r\n";
    // Among the refusals, after_access_check is true exactly where the bytes hold a whole head
    // with its blank line; those cut off inside the head expect false. The sizes add up by line:
    // "a whole GET" is 17 + 9 + 2 = 28 bytes, "a whole POST" 17 + 19 + 2 + 5 = 43.
    const Case cases[] = {
        {"nothing yet", "", State::incomplete, 0},
        {"half a request line", "GET /a HT", State::incomplete, 0},
        {"headers without their end", head, State::incomplete, 0},
        {"a whole GET", head + "\r\n", State::complete, 28},
        {"lines ended by LF alone", "GET / HTTP/1.1\nHost: h\n\n", State::complete, 24},
        {"a body still coming", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nab", State::incomplete,
         0},
        {"a whole POST", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcde", State::complete, 43},
        {"a request line over the limit", "GET /" + std::string(40, 'a') + " HTTP/1.1\r\n\r\n",
         State::refused, 414, true},
        {"a request line past all reading", std::string(200, 'a'), State::refused, 414},
        {"a fourth header", head + "A: 1\r\nB: 2\r\nC: 3\r\n", State::refused, 431},
        {"headers over their bytes", head + "A: " + std::string(60, 'x'), State::refused, 431},
        {"two Host headers", head + "Host: h\r\n\r\n", State::refused, 400, true},
        {"a header without a colon", head + "junk\r\n\r\n", State::refused, 400, true},
        {"a body over the limit", "POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\n", State::refused,
         413, true},
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
         State::refused, 400, true},
        {"a length that is no number", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
         State::refused, 400, true},
        {"a chunked body", "POST / HTTP/1.1\r\ntransfer-encoding: chunked\r\n\r\n", State::refused,
         411, true},
    };
    for (const auto& c : cases) {
        ScreenedRequest s = screen_request(c.bytes, small);
        EXPECT_EQ(s.state, c.state) << c.what;
        if (c.state == State::refused) {
            EXPECT_EQ(s.status, c.status) << c.what;
            EXPECT_EQ(s.after_access_check, c.after_access_check) << c.what;
        }
        if (c.state == State::complete) {
            EXPECT_EQ(s.size, static_cast<size_t>(c.status)) << c.what;
        }
    }
}

TEST(RequestHead, TheAccessCheckReadsTheHeadersOfTheRequest) {
    // The facts point into the screened bytes.
    const std::string bytes =
        "GET /" + std::string(9000, 'a') +
        " HTTP/1.1\r\nhost: g.localhost:1\r\nCookie: c=1\r\nX-Ristgrad-Token:  t \r\n"
        "Origin: o\r\nSec-Fetch-Site: none\r\n\r\n";
    ScreenedRequest s = screen_request(bytes);
    // The long target causes the refusal, yet the headers behind it are read: a lower-case "host"
    // is matched, and the blanks around "t" are dropped.
    ASSERT_EQ(s.state, State::refused);
    EXPECT_EQ(s.status, 414);
    EXPECT_EQ(s.facts.host, "g.localhost:1");
    EXPECT_EQ(s.facts.cookie, "c=1");
    EXPECT_EQ(s.facts.token_header, "t");
    EXPECT_EQ(s.facts.origin, "o");
    EXPECT_EQ(s.facts.fetch_site, "none");
}

}  // namespace
}  // namespace rg
