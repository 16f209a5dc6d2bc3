/*
 * Builds the two clan pages and carries out the commands that change who belongs to a clan. Both
 * pages make a list of rows or text and hand it to show_with_list, and the links in those rows
 * carry the clan number that clan_number later checks. Each command sets its redirect first and
 * then tests for a battle, so later early returns still have a page to lead to. Founding changes
 * the user's own record, while giving, accepting and removing share change_picked, which loads
 * another character's save and lets a lambda decide. Membership rests on three fields that must
 * agree: clan, in_clan and clan_head.
 */
#include "town/clans.h"

#include <optional>
#include <string>

#include "base/money.h"
#include "base/text.h"
#include "character/clan_badges.h"
#include "character/panel.h"
#include "pages/templates.h"
#include "storage/saving.h"
#include "town/page_frame.h"
#include "town/transfers.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kClanPage = "about:clani";
// Compared with the whole character name. A match gets the full linked list on the clan page and
// is what give_clan requires.
constexpr std::string_view kAdmin = "Velmar";
constexpr std::string_view kExcluded = "Velmar сука";

// The picture and name of clan n; the administration and registration lists put a link in
// front (the closing "</a>" belongs to the row either way).
std::string clan_row(int n) {
    const std::string name(clan_name(n));
    return "<img src=\"#gpath#/clan" + itos(n) + ".gif\" alt=\"" + name +
           "\"></a> &nbsp;&nbsp;&nbsp; - &nbsp;&nbsp;&nbsp; " + name + "<br><br>";
}

// Opens the anchor that clan_row closes: linked_row("vsiatclan", 3) starts a link to
// about:vsiatclan=3; around the picture clan3.gif.
std::string linked_row(std::string_view command, int n) {
    return "<A HREF=\"about:" + std::string(command) + "=" + itos(n) + ";\">" + clan_row(n);
}

// The head of a clan other than Chaos may take members in and send them away.
bool leads_clan(const player& u) {
    return u.in_clan && u.clan_head && u.clan != 22;
}

constexpr std::string_view kHeadText =
    "<b>Звание: <font color=red>Глава клана</font>.</b><br>Глава клана может принимать других "
    "игроков в клан (у других игроков эта функция отключена). Для того чтобы принять в клан "
    "нужно: нажать кнопку \"Принять в клан\" и потом выбрать сохранение игрока, которого вы "
    "хотите принять. Игрок принимается на условии, что у него есть 100 кр, поэтому лучше зайти "
    "заранее на игрока (<font color=red><b>не менее 4 уровня</b></font>) и посмотреть есть ли у "
    "него эти деньги. Дальше как вы дадите значок игроку, вам надо зайти на него и передать кр на "
    "своего игрока. Всё очень просто. Так же можно и выгнать игрока из клана<br><br><INPUT "
    "TYPE=button value=\"Принять в клан\" onclick=\"document.location='about:peredachaclana'\"> "
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <INPUT TYPE=button value=\"Выгнать из клана\" "
    "onclick=\"document.location='about:sniatieclana'\">";

void show_with_list(World& w, Command& c, Page page, std::string_view tmpl,
                    const std::string& list) {
    w.place = {page};
    c.page = load_template(w, tmpl);
    fill_way_back(w, c.page);
    fill_figure(w, c.page, BlockMode::plain);
    // The list goes in before fill_placeholders runs, because its rows carry #gpath# marks of
    // their own that have to be present for that pass.
    replace_first(c.page, "#items#", list);
    fill_placeholders(w, c.page, character_panel());
}

}  // namespace

void clan_page(World& w, Command& c) {
    const player& u = w.user();
    std::string list;
    // The name is tested before the head's rights, so this character gets the list even while
    // leading a clan.
    if (u.name == kAdmin)
        for (int n = 1; n <= kClanCount; ++n) list += linked_row("viborclana", n);
    else if (leads_clan(u))
        list = kHeadText;
    else
        list = "Вы в хаосе !";
    show_with_list(w, c, Page::clans, "clani.txt", list);
}

void clan_registration_page(World& w, Command& c) {
    const player& u = w.user();
    std::string list;
    for (int n = 1; n <= kFoundableClans; ++n) {
        // The test does not depend on n, so a character sees either every row or none. Outside a
        // clan the rows are links, and for a clan head they are plain. An ordinary member matches
        // neither branch and gets an empty list.
        if (u.name != kExcluded && !u.clan_head && !u.in_clan)
            list += linked_row("vsiatclan", n);
        else if (u.clan_head && u.in_clan && u.name != kExcluded)
            list += clan_row(n);
    }
    show_with_list(w, c, Page::clan_registration, "regclani.txt", list);
}

namespace {

// A clan number of a URL: 1 to last, or nothing.
std::optional<int> clan_number(const Command& c, int last) {
    // The caller's limit decides what passes: 21 is refused with kFoundableClans as the last
    // number and accepted with kClanCount.
    auto n = parse_int32(c.arg(0));
    if (!n || *n < 1 || *n > last) return std::nullopt;
    return *n;
}

}  // namespace

void found_clan(World& w, Command& c) {
    c.redirect_to("about:invent=1;");
    if (refused_during_battle(w, c, kNoClanChangeInBattle)) return;
    auto n = clan_number(c, kFoundableClans);
    if (!n) return;
    // From here the character is written twice whatever the outcome, once before the change and
    // once after it. A bad clan number has already returned and writes nothing.
    save_user(w);
    player& u = w.user();
    // Exactly 500 credits are enough. Membership and lack of money share one refusal message.
    if (!u.in_clan && u.credits >= kClanPrice) {
        u.clan = static_cast<uint16_t>(*n);
        u.in_clan = true;
        u.clan_head = true;
        add_money(u.credits, -kClanPrice);
        w.platform.message("Вы были удачно приняты в клан");
    } else {
        w.platform.message("Вы уже в клане или у вас не достаточно денег.");
    }
    save_user(w);
}

namespace {

// The common part of the commands that change a picked character's clan: `decide` looks at the
// loaded character, changes it when it should and returns the message, or nothing to show none;
// it tells through `changed` whether that character's file is to be written.
template <typename Decide>
void change_picked(World& w, Command& c, Decide decide) {
    const auto file = pick_other_save(w, c, kNoClanChangeInBattle, "Клан не изменён.");
    if (!file) return;
    OtherCharacterChange change(w);
    // The order matters: the current character is saved before the other one is loaded, and the
    // picked character is saved only after the decision. If the load yields nothing, the function
    // returns without a commit or a message.
    change.save_current();
    auto other = change.load(*file);
    if (!other) return;
    bool changed = false;
    const std::string message = decide(other->c, changed);
    if (changed) change.save(other->c, other->play_time);
    // A refusal by the lambda also reaches the commit, only without a save of the picked
    // character, so its message too appears only when the commit succeeds.
    if (!change.commit()) return;
    w.platform.message(message);
}

}  // namespace

void give_clan(World& w, Command& c) {
    c.redirect_to(std::string(kClanPage));
    if (refused_during_battle(w, c, kNoClanChangeInBattle)) return;
    if (w.user().name != kAdmin) return;
    auto n = clan_number(c, kClanCount);
    if (!n) return;
    // Read before the pick begins. It only selects the wording of the success message and has no
    // part in who may give a clan.
    const bool from_registration = w.place.page == Page::clan_registration;
    change_picked(w, c, [&](player& o, bool& changed) -> std::string {
        if (o.in_clan) return "Этот игрок уже в клане.";
        o.clan = static_cast<uint16_t>(*n);
        o.in_clan = true;
        // A clan given here makes the character its head, whereas accept_clan_member leaves
        // clan_head as it was loaded.
        o.clan_head = true;
        changed = true;
        return from_registration ? "Вы были удачно приняты в клан"
                                 : "Клан успешно был дан \"" + o.name + "\"";
    });
}

void accept_clan_member(World& w, Command& c) {
    c.redirect_to(std::string(kClanPage));
    if (refused_during_battle(w, c, kNoClanChangeInBattle)) return;
    if (!leads_clan(w.user())) return;
    // Copied before the pick, so the decision works with the head's clan as it stood when the
    // rights were checked.
    const uint16_t clan = w.user().clan;
    change_picked(w, c, [&](player& o, bool& changed) -> std::string {
        if (o.in_clan) return "Этот игрок уже в клане.";
        o.clan = clan;
        o.in_clan = true;
        changed = true;
        return "\"" + o.name + "\" успешно принят в клан.";
    });
}

void remove_clan_member(World& w, Command& c) {
    c.redirect_to(std::string(kClanPage));
    if (refused_during_battle(w, c, kNoClanChangeInBattle)) return;
    if (!leads_clan(w.user())) return;
    const uint16_t clan = w.user().clan;
    change_picked(w, c, [&](player& o, bool& changed) -> std::string {
        // The head is tested first to get a message of its own. With the user leading clan 5, the
        // head of 5 stops here, a member or head of 7 stops at the next test, and an ordinary
        // member of 5 is removed.
        if (o.in_clan && o.clan_head && o.clan == clan) return "Главу нельзя выгнать из клана :)";
        if (!o.in_clan || o.clan != clan) return "Этот игрок не в клане или у него другой клан.";
        // clan_head needs no reset: a character of this clan who passed the first test cannot have
        // it set.
        o.clan = 0;
        o.in_clan = false;
        changed = true;
        return "Клан успешно снят с \"" + o.name + "\"";
    });
}

}  // namespace rg
