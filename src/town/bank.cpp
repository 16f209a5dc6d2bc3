/*
 * Builds the bank's pages and carries out its commands on one account slot, bank[1]. The opening
 * page puts a provisional number into the slot, and open_bank_account turns it into an open
 * account by taking the fee and storing a password verifier. bank_login sets the logged-in mark,
 * which on_account requires before it runs an account command and draws the account page again;
 * showing the entry page clears the mark. The cash exchange commands at the end work on the
 * player's purse alone and need no account.
 */
#include "town/bank.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "base/cp1251.h"
#include "base/money.h"
#include "base/random.h"
#include "base/text.h"
#include "character/names.h"
#include "character/panel.h"
#include "pages/templates.h"
#include "storage/password.h"
#include "town/page_frame.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kBankPage = "about:bank";
constexpr std::string_view kWarningTitle = "Zarvik by Velmar";
constexpr double kOpeningFee = 3;
constexpr int kAccountRate = 10;  // 1 екр. = 10 кр. on the account page
constexpr int kCashRate = 100;    // 100 кр. = 1 екр. at `obmen` and `obmene`

// Every access to the account goes to slot 1, here or by direct index, so the two forms name the
// same record.
bankir& account(World& w) {
    return w.user().bank[1];
}

void warn(World& w, const std::string& text) {
    w.platform.message(text, BoxKind::warning, std::string(kWarningTitle));
}

// A typed password or notepad text: the page's script sends spaces as "%20".
std::string typed(const std::string& arg) {
    std::string out = arg;
    replace_all(out, "%20", " ");
    return out;
}

// The money an amount counts: credits ("кр.") or euro-credits ("екр.").
enum class Unit { kr, ekr };

std::string_view unit_text(Unit u) {
    return u == Unit::kr ? "кр." : "екр.";
}

// The amount of the command's first argument: a whole number from 1 up. Anything else (a part
// of a credit, a sign, a word, nothing) moves nothing, and the warning says what the bank takes.
std::optional<int32_t> amount(World& w, const Command& c, Unit unit) {
    const std::string_view text = c.arg(0);
    auto a = parse_int32(text);
    if (a && *a > 0) return a;
    // Tells a number that is too large from text that is no whole number. "3000000000" is all
    // digits but gives no 32-bit value, so the first warning names the limit. "0" does parse and
    // "1.5" is not all digits, so both get the second warning.
    const bool digits_only = !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
        return ch >= '0' && ch <= '9';
    });
    if (digits_only && !a)
        warn(w, "Банк не принимает сумм больше " + itos(std::numeric_limits<int32_t>::max()) + " " +
                    std::string(unit_text(unit)));
    else
        warn(w, "Банк принимает только целые суммы — не меньше 1 " + std::string(unit_text(unit)) +
                    ", без дробной части.");
    // The warning has been shown by now; callers only need to leave the balances alone.
    return std::nullopt;
}

// A password that opens or guards an account: not empty and not a single space.
bool usable_password(const std::string& p) {
    // A lone space typed on the page arrives as "%20" and becomes " " in typed(), so it is refused
    // like an empty password. Two spaces would pass.
    return !p.empty() && p != " ";
}

// The text of the notepad as it is stored: as typed, except that "|" would split a save-file
// field. It is escaped where it goes into the page (notepad_box), as a notepad read from a
// save file must be.
std::string notepad_text(const std::string& arg) {
    return field_text(typed(arg));
}

// ---------------------------------------------------------------------------------------------
// Pages

constexpr std::string_view kLoginForm =
    "<TABLE><TR><TD colspan=2>Номер счёта <INPUT TYPE=text name=schet size=12 "
    "maxlength=15></td></tr><TR><TD>Пароль &nbsp;&nbsp;<INPUT style='width:90;' type=password "
    "value=\"\" name=passschet></td><TD style='padding: 0, 0, 3, 5'></TD></tr><TR><TD colspan=2 "
    "align=center><INPUT TYPE=submit value=\"Войти\" onclick=\"vhod ()\"></td></tr></TABLE>";

constexpr std::string_view kOpeningOffer =
    "Хотите открыть свой счёт? услуга платная: <B>3.00 кр.</B> <INPUT TYPE=submit "
    "value=\"Открыть счёт\" onclick=\"location.href='about:bankotkrit'\">";

void show_entry_page(World& w, Command& c) {
    // Showing this page ends the visit to the account: the refresh button's bare number no longer
    // works until the password is given again.
    w.bank_visit.logged_in = false;
    c.page = load_template(w, "bank.txt");
    fill_way_back(w, c.page);
    fill_figure(w, c.page, BlockMode::plain);
    const bankir& b = account(w);
    // A provisional number without a password does not count as open, so the player still sees the
    // offer and not the login form.
    if (account_open(w.user())) {
        replace_all(c.page, "#schet#", "Ваш счёт: " + itos(b.schet));
        replace_all(c.page, "#schetvhod#", kLoginForm);
    } else {
        replace_all(c.page, "#schet#", kOpeningOffer);
        replace_all(c.page, "#schetvhod#", "");
    }
    fill_placeholders(w, c.page, character_panel());
}

// Reads the number from the account slot, so bank_opening_page must have put one there before
// calling this.
std::string opening_text(const World& w) {
    return "<table align=right><tr><td><INPUT TYPE=submit value=\"Обновить\" "
           "onclick=\"location.href='about:bankotkrit'\"></td></tr></table> "
           "<br><br><br><br>Запишите номер вашего счёта: <b>" +
           itos(w.user().bank[1].schet) +
           "</b><br>Номер счёта и пароль строго привязанны только к вашему персонажу. Только "
           "персонаж <b>" +
           shown_name(w.user().name) +
           "</b> может использовать этот счёт, никто другой, даже зная ваш номер и пароль, не "
           "получит доступа к нему!" +
           "<br><br>Придумайте пароль к счёту<br><input type=password "
           "name=passschet><br><br><input "
           "type=submit value=\"    Открыть счёт    \" onclick=\"otkrit ()\">";
}

// Returns a whole table cell, so the caller must place it inside a row.
std::string fieldset(std::string_view legend, const std::string& body) {
    return "<TD valign=top><FIELDSET><LEGEND><B>" + std::string(legend) + "</B></LEGEND>" + body +
           "</FIELDSET></TD>";
}

// The refresh button sends the number and an empty second argument; bank_login takes that form as
// a refresh, not as a login.
std::string account_head(int32_t number) {
    return "<TABLE width=100% cellspacing=0 cellpadding=0><TR><TD><table align=right><tr><td>"
           "<INPUT TYPE=button value=\"Вернуться\" onclick=\"location.href='about:bank'\"> "
           "<INPUT TYPE=button value=\"обновить\" onclick=\"location.href='about:bankvhod=" +
           itos(number) +
           ";'\"></td></tr></table></TD></TR><TR><TD align=center><H4>Управление "
           "счётом</h4></TD></TR></TABLE>";
}

// The #...# marks are not filled here. They stay in the text until the page is put together, so
// this text has to be inserted before the last placeholder pass.
std::string balance_and_notice() {
    return "<TABLE class=\"bank\" width=100% cellspacing=4><TR>" +
           fieldset("У вас на счету ",
                    "<TABLE><TR><TD>Кредитов:</TD><TD><B>#bkr#</B></TD></TR><TR><TD>"
                    "Еврокредитов:</TD><TD><B>#bekr#</B></TD></TR><TR><TD colspan=2><HR></TD>"
                    "</TR><TR><TD>При себе наличных:</TD><TD><B>#gKr# кр., #geKr# .екр</B></TD>"
                    "</TR></TABLE>") +
           "<TD valign=top align=right width=45%><FONT COLOR=red>Внимание!</FONT> Некоторые "
           "услуги банка платные, о размере взымаемой комиссии написанно в соответствующем "
           "разделе.</TD></TR></TABLE>";
}

std::string money_boxes() {
    return "<TABLE class=\"bank\" width=100% cellspacing=4><TR>" +
           fieldset("Пополнить счёт",
                    "Сумма <INPUT TYPE=text name=klvkr size=6 maxlength=10> кр. <INPUT "
                    "TYPE=submit value=\"Положить кредиты на счет\" onclick=\"polojkr ()\">") +
           fieldset("Снять со счета",
                    "Сумма <INPUT TYPE=text name=klvkr1 size=6 maxlength=10> кр. <INPUT "
                    "TYPE=submit value=\"Снять кредиты со счета\" onclick=\"sniatkr ()\"><HR>"
                    "Сумма <INPUT TYPE=text name=klvekr size=6 maxlength=10> екр. <INPUT "
                    "TYPE=submit value=\"Снять еврокредиты со счета\" onclick=\"sniatekr ()\">") +
           "</TR><TR>" +
           fieldset("Перевести кредиты на другой счет", "<i><временно недоступно></i>") +
           fieldset("Перевести еврокредиты на другой счет", "<i><временно не доступно></i>") +
           "</TR><TR>" +
           fieldset("Обменный пункт",
                    "Обменять еврокредиты на кредиты.<BR>Курс <B>1 екр.</B> = <B>10.00 "
                    "кр.</B><BR>Сумма <INPUT TYPE=text name=convertekr size=6 maxlength=10> екр. "
                    "<INPUT TYPE=submit value=\"Обменять\" onclick=\"obmene ()\">") +
           fieldset("Курс еврокредита к мировой валюте",
                    "Данные на сегодня<BR>1 екр. = <b>0.1 WMZ</b><BR>1 екр. = <b>0.1 WME</b><BR>1 "
                    "екр. = <b>3.3 WMR</b>") +
           "</TR></TABLE>";
}

std::string settings_box(const bankir& b) {
    // The box offers closing only when both balances are zero; 1 кр. or 1 екр. left on the account
    // hides the button.
    std::string out =
        "<TABLE class=\"bank\" width=100% cellspacing=4><TR><TD valign=top><FIELDSET><LEGEND><B>"
        "Настройки</B></LEGEND>У вас разрешена высылка номера счета и пароля на email. Если вы не "
        "уверены в своем email, или убеждены, что не забудете свой номер счета и пароль к нему, то "
        "можете запретить высылку пароля на email. Это убережет вас от кражи кредитов с вашего "
        "счета в случае взлома вашего email. Но если вы сами забудете свой номер счета и/или "
        "пароль, вам уже никто не поможет!<BR> <i><временно не доступно></i><HR>Сменить пароль "
        "<INPUT type=password name=newpass value=\"\"> <INPUT TYPE=submit value=\"Сменить "
        "пароль\" onclick=\"smenapass ()\">";
    if (b.balance_kr == 0 && b.balance_ekr == 0)
        out +=
            "<HR>Т.к. ваш счет с нулевым балансом, вы можете его в любой момент закрыть <INPUT "
            "TYPE=submit name=close value=\"Закрыть счет\" onclick=\"closeschet ()\">";
    out += "</FIELDSET></TD></TR></TABLE>";
    return out;
}

// The notepad inside the text area: nothing of it can close the area or open markup. Notepads of
// older saves were stored escaped already; an "&" is left as it is, so they read as they did (in
// a text area a stray "&" can only spell a character, never a tag).
std::string notepad_box(const bankir& b) {
    return "<TABLE class=\"bank\" width=100% cellspacing=4><TR>" +
           fieldset("Записная книжка",
                    "Здесь вы можете записывать любую информацию для себя. Номера счетов друзей, "
                    "кто кому чего должен и прочее. Записная книжка общая для всех счетов.<BR>"
                    "<TEXTAREA name=notepad rows=11 cols=67>" +
                        escape_html(b.notepad, {{'&', "&"}}) +
                        "</TEXTAREA><BR><INPUT TYPE=submit value=\"Сохранить изменения\" "
                        "onclick=\"notepadd ()\">") +
           "</TR></TABLE>";
}

void show_account_page(World& w, Command& c) {
    const bankir& b = account(w);
    // Built from the account as it stands now, so a command has to change the balances before this
    // function is called for the page to show the new state.
    const std::string text = account_head(b.schet) + balance_and_notice() + money_boxes() +
                             settings_box(b) + notepad_box(b);
    c.page = load_template(w, "bankotkrit.txt");
    fill_way_back(w, c.page);
    fill_figure(w, c.page, BlockMode::plain);
    replace_all(c.page, "#schet#", text);
    replace_all(c.page, "#schetvhod#", "");
    // Has to come after the account text is inserted: that text brings in #bkr#, #bekr#, #gKr# and
    // #geKr#, which an earlier pass would not have seen.
    fill_placeholders(w, c.page, character_panel());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Commands of the entry and opening pages

void bank_entry_page(World& w, Command& c) {
    w.place = {Page::bank};
    show_entry_page(w, c);
}

void bank_opening_page(World& w, Command& c) {
    w.place = {Page::bank};
    // The shared generator is reseeded from the clock on each visit to this page, even when no
    // number is drawn.
    seed(w.rng, static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    player& u = w.user();
    bankir& b = u.bank[1];
    if (b.schet < 1 && b.passschet.empty())
        w.bank_visit.offered_number = draw_account_number(w.rng, u.level, u.wins);
    // Stores the number before any password exists. On a refresh schet is already at least 1, so
    // both conditions fail and the player keeps the number they may have written down.
    if (b.schet < 1) b.schet = w.bank_visit.offered_number;
    c.page = load_template(w, "bankotkrit.txt");
    fill_way_back(w, c.page);
    fill_figure(w, c.page, BlockMode::plain);
    replace_all(c.page, "#schet#", opening_text(w));
    replace_all(c.page, "#schetvhod#", "");
    fill_placeholders(w, c.page, character_panel());
}

void open_bank_account(World& w, Command& c) {
    w.place = {Page::bank};
    player& u = w.user();
    bankir& b = u.bank[1];
    const std::string p = typed(c.arg(0));
    // Opening needs a provisional number and no password yet. Coming here without the opening
    // page, or with an account already open, changes nothing and charges nothing.
    if (b.schet < 1 || !b.passschet.empty()) {
        c.redirect_to(std::string(kBankPage));
        return;
    }
    // The provisional number stays in the slot, so the opening page shows the same one again for
    // another try.
    if (!usable_password(p)) {
        c.redirect_to("about:bankotkrit");
        return;
    }
    // Exactly 3.00 кр. is enough, since only a smaller sum is refused.
    if (u.credits < kOpeningFee) {
        // The provisional number goes before the box, which timers outlast.
        b.passschet.clear();
        b.schet = 0;
        w.platform.message(" У вас не достаточно денег для открытия счёта ! ");
        c.redirect_to(std::string(kBankPage));
        return;
    }
    // Made before the fee is taken, so a failure here costs the player nothing and leaves the
    // provisional number in place.
    auto verifier = make_password_verifier(p);
    if (!verifier) {
        warn(w, "Счёт не открыт: не удалось защитить пароль. Попробуйте ещё раз.");
        c.redirect_to(std::string(kBankPage));
        return;
    }
    add_money(u.credits, -kOpeningFee);
    // This is the step that opens the account: account_open needs a number and a non-empty
    // verifier, and until now only the number was there.
    b.passschet = std::move(*verifier);
    c.redirect_to(std::string(kBankPage));
}

// A login gives the number and the password; the account page's refresh button gives only the
// number, which is enough while the mark stands. The digest runs only for a given password of
// the right, open account.
void bank_login(World& w, Command& c) {
    w.place = {Page::bank};
    const player& u = w.user();
    auto n = parse_int32(c.arg(0));
    const std::string p = typed(c.arg(1));
    // account_open keeps out a provisional number, which could match what was typed but has no
    // verifier to check against.
    const bool right_account = n && *n == u.bank[1].schet && account_open(u);
    // The refresh path: with the mark set, the number alone shows the page. The same request
    // without the mark falls through to the redirect.
    if (right_account && p.empty() && w.bank_visit.logged_in) {
        show_account_page(w, c);
        return;
    }
    // The empty-password test comes before the match, so a bare number without the mark never
    // reaches the digest.
    if (right_account && !p.empty() && password_matches(u.bank[1].passschet, p)) {
        w.bank_visit.logged_in = true;
        show_account_page(w, c);
        return;
    }
    c.redirect_to(std::string(kBankPage));
}

namespace {

// ---------------------------------------------------------------------------------------------
// Commands of the account page: each needs the logged-in mark and shows the account page again.

using AccountAction = void (*)(World&, const Command&);

// The action is a template argument, so each command gets its own instance with the same gate in
// front and the same page behind. A new account command needs only an action and a one-line
// wrapper like those at the end.
template <AccountAction action>
void on_account(World& w, Command& c) {
    w.place = {Page::bank};
    // Both tests are needed: the mark says that a login took place, account_open that there is
    // still an account to work on.
    if (!w.bank_visit.logged_in || !account_open(w.user())) {
        c.redirect_to(std::string(kBankPage));
        return;
    }
    // An action that refuses has shown its warning and returned early; the page is drawn either
    // way, then with unchanged figures.
    action(w, c);
    show_account_page(w, c);
}

// True when adding a to the balance keeps it a 32-bit number.
bool fits(int32_t balance, int32_t a) {
    // The sum is formed in 64 bits, because in 32 bits 2147483647 + 1 would overflow before it
    // could be compared. Only the upper limit is tested, so `a` must not be negative; amount()
    // gives at least 1.
    return static_cast<int64_t>(balance) + a <= std::numeric_limits<int32_t>::max();
}

// All refusals come before the first change, so a deposit moves the whole sum or nothing. The cash
// is checked first, then the room left on the account.
void deposit(World& w, const Command& c) {
    auto a = amount(w, c, Unit::kr);
    if (!a) return;
    player& u = w.user();
    if (*a > u.credits) {
        warn(w, "Не хватает денег");
        return;
    }
    if (!fits(u.bank[1].balance_kr, *a)) {
        warn(w, "На счету не может лежать больше " + itos(std::numeric_limits<int32_t>::max()) +
                    " кр.");
        return;
    }
    // Negating cannot overflow, as amount() gives only values from 1 up.
    add_money(u.credits, -*a);
    u.bank[1].balance_kr += *a;
}

void withdraw_kr(World& w, const Command& c) {
    auto a = amount(w, c, Unit::kr);
    if (!a) return;
    player& u = w.user();
    // Also keeps the balance from going below zero: the amount is at most the balance, so taking
    // everything leaves exactly 0.
    if (*a > u.bank[1].balance_kr) {
        warn(w, "У вас на счету нету стока денег");
        return;
    }
    add_money(u.credits, *a);
    u.bank[1].balance_kr -= *a;
}

// The same steps as withdraw_kr on the euro-credit balance and purse. The unit passed to amount()
// changes only the wording of its warnings, not the value.
void withdraw_ekr(World& w, const Command& c) {
    auto a = amount(w, c, Unit::ekr);
    if (!a) return;
    player& u = w.user();
    if (*a > u.bank[1].balance_ekr) {
        warn(w, "У вас на счету нету стока денег");
        return;
    }
    add_money(u.euro_credits, *a);
    u.bank[1].balance_ekr -= *a;
}

// Needs the login but moves only cash: the euro-credits come from the purse and the credits go
// back there, while the account's balances stay as they are. Exchanging 5 екр. gives 50 кр.
void exchange_on_account(World& w, const Command& c) {
    auto a = amount(w, c, Unit::ekr);
    if (!a) return;
    player& u = w.user();
    if (*a > u.euro_credits) {
        warn(w, "У вас нету стока денег");
        return;
    }
    // Converted to double before multiplying: 300000000 екр. would give 3000000000 кр., more than
    // a 32-bit product can hold.
    add_money(u.credits, static_cast<double>(*a) * kAccountRate);
    add_money(u.euro_credits, -*a);
}

// The logged-in mark stands for the old password. An empty new password would leave an
// account that opens without one, so it changes nothing, as at opening.
void change_password(World& w, const Command& c) {
    const std::string p = typed(c.arg(0));
    // Returns without a warning; the account page simply appears again and the old password stays
    // valid.
    if (!usable_password(p)) return;
    auto verifier = make_password_verifier(p);
    if (!verifier) {
        warn(w, "Пароль не изменён: не удалось защитить пароль. Попробуйте ещё раз.");
        return;
    }
    // Replaced only once the new verifier exists, so a failure above keeps the old password. The
    // logged-in mark is left set, and the player goes on without a new login.
    account(w).passschet = std::move(*verifier);
}

void store_notepad(World& w, const Command& c) {
    std::string text = notepad_text(c.arg(0));
    // Measured after "%20" has become a space, and in characters, not bytes: a Cyrillic letter
    // takes two bytes in UTF-8 but counts once. Text that is too long is refused whole, and the
    // stored notepad stays as it was.
    if (utf8_length(text) > kMaxNotepadLength) {
        warn(w, "Записная книжка вмещает не больше " + itos(kMaxNotepadLength) +
                    " знаков. Запись не сохранена.");
        return;
    }
    account(w).notepad = std::move(text);
}

}  // namespace

void close_bank_account(World& w, Command& c) {
    w.place = {Page::bank};
    if (w.bank_visit.logged_in && account_open(w.user())) {
        bankir& b = account(w);
        // Number 0 and an empty verifier bring the slot back to the state in which the opening
        // page draws a new number.
        b.schet = 0;
        b.passschet.clear();
        w.bank_visit.logged_in = false;
    }
    // The redirect follows in either case; without a login or an open account it is the only
    // effect.
    c.redirect_to(std::string(kBankPage));
}

// ---------------------------------------------------------------------------------------------
// Cash exchange without an account

void change_credits_to_euro(World& w, Command& c) {
    auto a = amount(w, c, Unit::kr);
    player& u = w.user();
    if (a) {
        if (*a > u.credits) {
            w.platform.message("У вас не достаточно денег.");
        } else {
            add_money(u.credits, -*a);
            // The cast keeps the fraction: 250 кр. become 2.5 екр., where integer division would
            // give 2.
            add_money(u.euro_credits, static_cast<double>(*a) / kCashRate);
        }
    }
    c.redirect_to(std::string(kBankPage));
}

void change_euro_to_credits(World& w, Command& c) {
    // The amount is counted in credits here as well: the player names the credits wanted, and the
    // price in euro-credits is derived from it. Asking for 250 кр. costs 2.5 екр.
    auto a = amount(w, c, Unit::kr);
    player& u = w.user();
    if (a) {
        const double ekr = static_cast<double>(*a) / kCashRate;
        // Compares the derived price, not the typed amount, so 100 кр. can be had with 1 екр. in
        // the purse.
        if (ekr > u.euro_credits) {
            w.platform.message("У вас не достаточно денег.");
        } else {
            add_money(u.credits, *a);
            add_money(u.euro_credits, -ekr);
        }
    }
    c.redirect_to(std::string(kBankPage));
}

int32_t draw_account_number(Rng& rng, int32_t level, uint16_t wins) {
    // Summed in 64 bits because the level term grows without a fixed limit: at level 200000 it may
    // pass 2300000000, beyond a 32-bit number. The draws stand in separate statements, which fixes
    // their order; within one expression the compiler could choose it, and the same seed could
    // then give another number.
    int64_t n = Random(rng, 12895);
    n += Random(rng, 4956784);
    n += Random(rng, 284398382);
    n += Random(rng, 29840);
    n += static_cast<int64_t>(Random(rng, level)) * 11573;
    n += Random(rng, wins);
    // A number that would not fit the account field is drawn again like a low one.
    if (n < kLowestAccountNumber || n > std::numeric_limits<int32_t>::max())
        n = kLowestAccountNumber + Random(rng, 28394);
    // The narrowing loses nothing for a sum that passed the range test, as that test has bounded
    // it by the 32-bit maximum.
    return static_cast<int32_t>(n);
}

// The slot has three states: number 0 means no account, a number with an empty verifier is only an
// offer, and both together make an open account. Code that changes one of the two fields therefore
// decides whether the player can log in.
bool account_open(const player& c) {
    return c.bank[1].schet >= 1 && !c.bank[1].passschet.empty();
}

// These wrappers give the actions an ordinary command signature; calling an action directly would
// skip the login test and leave the page undrawn.
void bank_deposit(World& w, Command& c) {
    on_account<deposit>(w, c);
}
void bank_withdraw_credits(World& w, Command& c) {
    on_account<withdraw_kr>(w, c);
}
void bank_withdraw_euro_credits(World& w, Command& c) {
    on_account<withdraw_ekr>(w, c);
}
void bank_exchange_euro_credits(World& w, Command& c) {
    on_account<exchange_on_account>(w, c);
}
void bank_change_password(World& w, Command& c) {
    on_account<change_password>(w, c);
}
void bank_store_notepad(World& w, Command& c) {
    on_account<store_notepad>(w, c);
}

}  // namespace rg
