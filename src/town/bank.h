// The bank: one account per character (bank entry 1 of the record) opened for a fee and
// guarded by a password, its account page with deposits, withdrawals, exchange, notepad and
// closing, and the exchange of cash without an account.
//
// The account moves through: no number -> provisional number (offered on the opening page) ->
// open (a password verifier is set) -> logged in (the password was given since the entry page
// was last shown). The password is checked against its verifier only by a login that gives
// one; every other command reads the logged-in mark instead.
#pragma once

#include <cstdint>

#include "pages/command.h"

namespace rg {

struct World;
struct player;
struct Rng;

// The lowest account number the bank hands out.
inline constexpr int32_t kLowestAccountNumber = 12938;

// A new account number for a character of the given level and wins.
int32_t draw_account_number(Rng& rng, int32_t level, uint16_t wins);

// True when the account has a number and a password.
bool account_open(const player& c);

// Router commands. Entry and opening: `bank`, `bankotkrit`, `bankotkritie`, `bankvhod`.
void bank_entry_page(World& w, Command& c);
void bank_opening_page(World& w, Command& c);
void open_bank_account(World& w, Command& c);
void bank_login(World& w, Command& c);
// The account page's commands, each for the logged-in account only: `bankpolojkr`,
// `banksniatkr`, `banksniatekr`, `bankobmene`, `bankpass`, `banknotepad`, `bankclose`.
void bank_deposit(World& w, Command& c);
void bank_withdraw_credits(World& w, Command& c);
void bank_withdraw_euro_credits(World& w, Command& c);
void bank_exchange_euro_credits(World& w, Command& c);
void bank_change_password(World& w, Command& c);
void bank_store_notepad(World& w, Command& c);
void close_bank_account(World& w, Command& c);
// Cash without an account: `obmen` (кр. into екр.), `obmene` (екр. into кр.).
void change_credits_to_euro(World& w, Command& c);
void change_euro_to_credits(World& w, Command& c);

}  // namespace rg
