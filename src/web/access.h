// Who may talk to the game: only the user's own browser (or a test driving it) on this machine.
// The browser holds a session value of this run in a cookie. It gets it by visiting the address
// with a one-time key ("/?t=KEY"), which that visit uses up: a key seen later (in a shell's
// history, a process list, a file left behind) grants nothing. Requests started by another site
// are refused.
//
// The game is served under a host name of its own that only this run uses,
// "ristgrad-<random>.localhost" (browsers send every "*.localhost" name to the loopback address
// themselves). Cookies do not keep ports apart, so a cookie of 127.0.0.1 would reach every
// other server there; a cookie of this name reaches only this run of the game. The Host header
// must be exactly that name with our port.
#pragma once

#include <deque>
#include <mutex>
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

// The cookie that carries the session value; the port is in its name because the cookies of
// 127.0.0.1 are shared by every port.
std::string session_cookie_name(int port);
std::string session_cookie_header(int port, std::string_view session);

// The secrets of one run: the session value, the one-time keys waiting for their visit, and the
// key kept for automation. Safe to use from every thread.
class AccessKeys {
  public:
    // Unused keys kept at most; a newer one lets the oldest go.
    static constexpr size_t kMaxWaitingKeys = 16;

    AccessKeys();
    // The value of the session cookie (the same for the whole run).
    const std::string& session() const { return session_; }
    // A fresh one-time key.
    std::string new_key();
    // Whether `key` waits for its visit (without using it up).
    bool key_waiting(std::string_view key) const;
    // Uses `key` up; true only for the one call that found it waiting.
    bool use_key(std::string_view key);
    // `key` stays good for the whole run in the X-Ristgrad-Token header (the printed address's
    // key of --no-browser, for automation and tests).
    void keep_for_automation(std::string key);
    bool automation_key(std::string_view key) const;

  private:
    mutable std::mutex mutex_;
    const std::string session_;
    std::deque<std::string> waiting_;
    std::string automation_;
};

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
    std::optional<std::string_view> token_param;  // "t" of "GET /?t=KEY"
};

enum class Access {
    refused,
    allowed,
    // A one-time key that waits for its visit: once the caller has used it up, the shell is
    // served and the session cookie set.
    allowed_by_link,
};
// What a request may do; uses nothing up (see AccessKeys::use_key).
Access check_access(const RequestFacts& r, const Site& site, const AccessKeys& keys);

}  // namespace rg
