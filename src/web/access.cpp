/*
 * Decides whether a request may reach the game, and makes the secrets and the site name that
 * decision rests on. A one-time key from new_key comes back in the visited address, where
 * check_access only recognises it; the caller then spends it with use_key and hands out the
 * session cookie. Later requests are let in by that cookie, or by the automation key in a header.
 * The key lists are shared between threads under one mutex, while the session value is constant
 * and read without it.
 */
#include "web/access.h"

#include <sodium.h>

#include <array>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "base/text.h"

namespace rg {
namespace {

std::string random_hex(size_t n) {
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure and calling it each time is fine.
    if (sodium_init() < 0) throw std::runtime_error("the system's random source cannot be read");
    std::vector<unsigned char> bytes(n);
    randombytes_buf(bytes.data(), bytes.size());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        // High half first: the byte 0xA7 becomes "a7", so n bytes give 2n digits.
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace

std::string make_token() {
    return random_hex(16);
}

std::string make_site_name() {
    return "ristgrad-" + random_hex(8) + ".localhost";
}

std::string site_origin(const Site& site) {
    return "http://" + site.name + ":" + std::to_string(site.port);
}

std::string session_cookie_name(int port) {
    return "ristgrad_" + std::to_string(port);
}

std::string session_cookie_header(int port, std::string_view session) {
    // With no Expires or Max-Age the cookie lasts as long as the browser's session, and with no
    // Domain it goes back to this exact host only. HttpOnly hides it from page scripts.
    return session_cookie_name(port) + "=" + std::string(session) +
           "; HttpOnly; SameSite=Strict; Path=/";
}

AccessKeys::AccessKeys() : session_(make_token()) {}

std::string AccessKeys::new_key() {
    std::string key = make_token();
    std::lock_guard lock(mutex_);
    // The 17th unused key pushes out the first.
    if (waiting_.size() >= kMaxWaitingKeys) waiting_.pop_front();
    waiting_.push_back(key);
    return key;
}

bool AccessKeys::key_waiting(std::string_view key) const {
    std::lock_guard lock(mutex_);
    bool found = false;
    for (const std::string& k : waiting_) found |= same_secret(k, key);
    return found;
}

bool AccessKeys::use_key(std::string_view key) {
    // Finding and erasing happen under one lock, so of two visits racing with the same key only
    // one gets true.
    std::lock_guard lock(mutex_);
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (!same_secret(*it, key)) continue;
        waiting_.erase(it);
        return true;
    }
    return false;
}

void AccessKeys::keep_for_automation(std::string key) {
    std::lock_guard lock(mutex_);
    automation_ = std::move(key);
}

bool AccessKeys::automation_key(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // Two empty strings count as equal in same_secret, so without the first test an empty header
    // would pass when no key was kept.
    return !automation_.empty() && same_secret(automation_, key);
}

std::optional<std::string> cookie_value(std::string_view header, std::string_view name) {
    size_t start = 0;
    // `<=` lets a header that ends in ';' give one last empty part, which has no '=' and is
    // skipped. From "a=1; b=x=y" the name "b" gives "x=y", as only the first '=' splits; the first
    // cookie of a name wins.
    while (start <= header.size()) {
        size_t semi = header.find(';', start);
        std::string_view part = trim_blanks(header.substr(
            start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        size_t eq = part.find('=');
        if (eq != std::string_view::npos && trim_blanks(part.substr(0, eq)) == name)
            return std::string(trim_blanks(part.substr(eq + 1)));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    return std::nullopt;
}

bool same_secret(std::string_view a, std::string_view b) {
    // The length may show through the timing; the keys made here all have 32 digits, so it tells
    // nothing about their content.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool host_allowed(std::string_view host, const Site& site) {
    // The colon belongs to the suffix, so port 80 does not match a host ending in ":8080".
    std::string suffix = ":" + std::to_string(site.port);
    if (!host.ends_with(suffix)) return false;
    return ascii_iequals(host.substr(0, host.size() - suffix.size()), site.name);
}

bool origin_allowed(std::string_view origin, const Site& site) {
    static constexpr std::string_view kScheme = "http://";
    // An opaque origin, sent as "null", fails here too.
    if (!origin.starts_with(kScheme)) return false;
    return host_allowed(origin.substr(kScheme.size()), site);
}

bool fetch_site_allowed(std::string_view site) {
    return site == "same-origin" || site == "none";
}

Access check_access(const RequestFacts& r, const Site& site, const AccessKeys& keys) {
    // Host and Origin are checked before any secret, so even a good key or cookie does not help a
    // request made under another name. Absent optional headers are passed over, as browsers do not
    // send them all each time, but they grant nothing by themselves.
    if (!host_allowed(r.host, site)) return Access::refused;
    if (r.origin && !origin_allowed(*r.origin, site)) return Access::refused;
    // The visit with a one-time key comes from wherever the user opened the address: a page of
    // the user's own runtime folder sends the browser on ("cross-site" to it). No other site can
    // know the key, and the visit only hands out the cookie, which SameSite keeps from them.
    if (r.token_param && keys.key_waiting(*r.token_param)) return Access::allowed_by_link;
    if (r.fetch_site && !fetch_site_allowed(*r.fetch_site)) return Access::refused;
    if (r.token_header && keys.automation_key(*r.token_header)) return Access::allowed;
    if (r.cookie) {
        auto v = cookie_value(*r.cookie, session_cookie_name(site.port));
        // A visit with a spent key also ends up here, so reopening the old address still works in
        // a browser that holds the cookie.
        if (v && same_secret(*v, keys.session())) return Access::allowed;
    }
    return Access::refused;
}

}  // namespace rg
