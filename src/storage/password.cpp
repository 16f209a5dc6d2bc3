#include "storage/password.h"

#include <sodium.h>

#include <array>

namespace rg {
namespace {

bool sodium_ready() {
    // sodium_init is idempotent and thread-safe: 0 the first time, 1 afterwards.
    return sodium_init() >= 0;
}

}  // namespace

std::optional<std::string> make_password_verifier(std::string_view password) {
    if (!sodium_ready()) return std::nullopt;
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), password.data(), password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(out.data());
}

bool password_matches(std::string_view verifier, std::string_view password) {
    if (!is_password_verifier(verifier) || !sodium_ready()) return false;
    // The library reads the verifier as a NUL-terminated text of at most STRBYTES bytes.
    std::array<char, crypto_pwhash_STRBYTES> str{};
    verifier.copy(str.data(), verifier.size());
    return crypto_pwhash_str_verify(str.data(), password.data(), password.size()) == 0;
}

bool is_password_verifier(std::string_view text) {
    if (text.size() >= crypto_pwhash_STRBYTES) return false;
    if (text.find('\0') != std::string_view::npos) return false;
    return text.starts_with("$argon2id$") || text.starts_with("$argon2i$");
}

}  // namespace rg
