// Bank passwords are never kept: an account holds a verifier, a salted one-way digest of the
// password (Argon2id through libsodium, interactive limits), and a given password is checked
// against it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rg {

// A new verifier for the password (a fresh random salt every call), or nothing when the digest
// cannot be made (the library could not start or had no memory for it).
std::optional<std::string> make_password_verifier(std::string_view password);

// True when the password is the one the verifier was made from. An empty or malformed
// verifier matches nothing.
bool password_matches(std::string_view verifier, std::string_view password);

// True when the text has the form of a verifier (as opposed to a password kept in clear by an
// older save file).
bool is_password_verifier(std::string_view text);

}  // namespace rg
