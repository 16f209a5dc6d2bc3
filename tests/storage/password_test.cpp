/*
 * Checks that a password is kept as a salted verifier which accepts that password alone, and that
 * damaged verifiers are refused.
 */
#include <gtest/gtest.h>

#include "storage/password.h"

namespace rg {
namespace {

TEST(Password, AVerifierMatchesOnlyItsOwnPassword) {
    auto v = make_password_verifier("пароль 1");
    ASSERT_TRUE(v);
    EXPECT_TRUE(is_password_verifier(*v));
    EXPECT_EQ(v->find("пароль"), std::string::npos);
    EXPECT_TRUE(password_matches(*v, "пароль 1"));
    EXPECT_FALSE(password_matches(*v, "пароль 2"));
    EXPECT_FALSE(password_matches(*v, ""));

    // A fresh salt every time: the same password gives another verifier.
    auto again = make_password_verifier("пароль 1");
    ASSERT_TRUE(again);
    EXPECT_NE(*again, *v);
}

TEST(Password, MalformedVerifiersMatchNothing) {
    // Each text is tried against itself, so a stored plain password must not match even when the
    // player types exactly the same characters.
    for (const char* bad : {"", "пароль", "$argon2id$", "$argon2id$v=19$garbage", "$2y$10$abc"})
        EXPECT_FALSE(password_matches(bad, bad)) << bad;
    EXPECT_FALSE(password_matches(std::string(300, 'a'), "a"));
    EXPECT_FALSE(is_password_verifier("plain"));
    // The right prefix is not enough to make a verifier.
    EXPECT_FALSE(is_password_verifier("$argon2id$" + std::string(200, 'x')));
}

}  // namespace
}  // namespace rg
