// Who may talk to the game: only the user's own browser (or a test driving it) on this machine.
// A random token per run, handed over once in the URL and kept in a cookie; requests started by
// another site are refused.
//
// The game is served under a host name of its own that only this run uses,
// "ristgrad-<random>.localhost" (browsers send every "*.localhost" name to the loopback address
// themselves). Cookies do not keep ports apart, so a cookie of 127.0.0.1 would reach every
// other server there; a cookie of this name reaches only this run of the game. The Host header
// must be exactly that name with our port.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rg {

// 32 hex digits from the system's random source.
std::string make_token();

// Where this run of the game is served.
struct Site {
    std::string name;  // "ristgrad-<16 hex digits>.localhost"
    int port = 0;
};
// A fresh name from the system's random source.
std::string make_site_name();
// "http://NAME:PORT".
std::string site_origin(const Site& site);

// The cookie that carries the token; the port is in its name because the cookies of
// 127.0.0.1 are shared by every port.
std::string token_cookie_name(int port);
std::string token_cookie_header(int port, std::string_view token);

// The value of one cookie in a Cookie header, or nothing.
std::optional<std::string> cookie_value(std::string_view cookie_header, std::string_view name);

// Compares without stopping at the first difference.
bool same_secret(std::string_view a, std::string_view b);

// "NAME:PORT" (the name in any case).
bool host_allowed(std::string_view host, const Site& site);
// An Origin header of the game's own pages, "http://NAME:PORT".
bool origin_allowed(std::string_view origin, const Site& site);
// Sec-Fetch-Site: only the game's own pages ("same-origin") and the user's own action of opening
// the address ("none") may reach it; another site or another port of this host may not.
bool fetch_site_allowed(std::string_view sec_fetch_site);

struct RequestFacts {
    std::string_view host;
    std::optional<std::string_view> origin;
    std::optional<std::string_view> fetch_site;
    std::optional<std::string_view> cookie;
    std::optional<std::string_view> token_header;
    std::optional<std::string_view> token_param;  // "t" of "GET /?t=TOKEN"
};

enum class Access {
    refused,
    allowed,
    allowed_by_link,  // the one-time link: the shell is served and the cookie set
};
Access check_access(const RequestFacts& r, const Site& site, std::string_view token);

}  // namespace rg
