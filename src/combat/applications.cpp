// The battle hall pages. The forms are fixed fragments; their buttons call the scripts of the
// templates (genBattle, genBattle1, genBattle2, genBattle4), which send `startBattle`. A
// template may carry "#hall#", the hall command of its city, for its way back.
#include "combat/applications.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "character/equipment.h"
#include "character/panel.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {
namespace {

// The decorative open challenge of the single forms: a challenger at the user's own level.
std::string challenge_line(std::string_view time, std::string_view challenger) {
    // Both arguments are pasted unescaped, the challenger inside a quoted script string, so they
    // must be fixed texts without quotes. The "#pllev=1=pllev#" and "#gpath#" marks stay in the
    // result for application_page to fill.
    return "<table class=\"challenges\" cellspacing=\"0\" cellpadding=\"3\"><tr><td>"
           "<INPUT TYPE=button value=\"Принять вызов\" onclick=\"genBattle2 ()\"> "
           "<input type=\"radio\" name=\"gocombat\" value=\"1\"> <font class=date>" +
           std::string(time) + "</font> <script>drwfl(\"" + std::string(challenger) +
           "\",2,#pllev=1=pllev#)</script> против <i>никого</i> "
           "<img src=\"#gpath#/fighttype1.gif\" width=\"16\" height=\"16\" alt=\"Физический "
           "бой\"> <INPUT TYPE=button value=\"Принять вызов\" onclick=\"genBattle2 ()\">"
           "</td></tr></table>";
}

// Shared by the opponent choice of the single forms and by both the allies' and the opponents'
// choice of the group form, so a change here reaches all three.
constexpr std::string_view kLevelOptions =
    "<option value=\"3\">только моего уровня</option>"
    "<option value=\"4\">не старше меня более чем на уровень</option>"
    "<option value=\"5\">не младше меня более чем на уровень</option>"
    "<option value=\"6\">мой уровень +/- 1</option>";

// The "travma" box changes nothing in a battle: ticked, it says so under itself.
constexpr std::string_view kCheckBoxes =
    "<tr><td colspan=\"2\"><label><input type=\"checkbox\" name=\"k\"> кулачный бой</label><br>"
    "<label><input type=\"checkbox\" name=\"travma\" "
    "onclick=\"document.getElementById('travmanote').style.display=this.checked?'':'none'\"> "
    "бой без правил (<font class=dsc>проигравшая сторона получает инвалидность</font>)</label>"
    "<div class=\"note\" id=\"travmanote\" style=\"display:none\">В этой игре бой без правил "
    "идёт как обычный: проигравший не получает ни травмы, ни инвалидности.</div></td></tr>";

// Builds the challenge first and the user's own application below it. The two use different
// scripts: accepting the challenge calls genBattle2, while the start button calls genBattle4.
std::string single_form(std::string_view time, std::string_view challenger, bool check_boxes) {
    std::string f = challenge_line(time, challenger);
    f += "<table class=\"apply\" cellspacing=\"0\" cellpadding=\"4\"><tr><td colspan=\"2\" "
         "class=\"head\">Подать заявку на бой</td></tr><tr><td>Уровень противника</td><td>"
         "<select name=\"supfufelomi2\">";
    f += kLevelOptions;
    f += "</select></td></tr>";
    if (check_boxes) f += kCheckBoxes;
    f += "<tr><td colspan=\"2\"><INPUT TYPE=button value=\"Начать бой\" onclick=\"genBattle4 "
         "()\"></td></tr></table>";
    return f;
}

std::string group_form() {
    // Both ends of the level range are the same placeholder, so each team's range covers a single
    // level once it is filled in.
    constexpr std::string_view kTeam = "<b>3</b> (#pllev=1=pllev#-#pllev=1=pllev#) ";
    std::string f =
        "<input type=\"hidden\" name=\"fufel1\" value=\"3\"><input type=\"hidden\" "
        "name=\"fufel2\" value=\"3\"><input type=\"hidden\" name=\"supfufel1\" value=\"3\">"
        "<input type=\"hidden\" name=\"supfufel2\" value=\"3\">"
        "<table class=\"challenges\" cellspacing=\"0\" cellpadding=\"3\"><tr><td>";
    f += kTeam;
    f += "<script>drwfl(\"Игрок 1\",2,#pllev=1=pllev#)</script> против ";
    f += kTeam;
    f +=
        "<script>drwfl(\"Игрок 4\",2,#pllev=1=pllev#)</script> <img src=\"#gpath#/fighttype1.gif\" "
        "width=\"16\" height=\"16\" alt=\"Физический бой\">, до начала боя <font "
        "class=date>01:43</font></td></tr></table>"
        "<table class=\"apply\" cellspacing=\"0\" cellpadding=\"4\"><tr><td colspan=\"2\" "
        "class=\"head\">Подать заявку на бой</td></tr>"
        "<tr><td>Ваша команда</td><td><input type=\"text\" name=\"nlogin1\" size=\"3\" "
        "maxlength=\"2\"> бойцов</td></tr>"
        "<tr><td>Уровни союзников</td><td><select name=\"levellogin1\">";
    f += kLevelOptions;
    f += "</select></td></tr><tr><td>Противники</td><td><input type=\"text\" name=\"nlogin2\" "
         "size=\"3\" maxlength=\"2\"> бойцов</td></tr>"
         "<tr><td>Уровни противников</td><td><select name=\"levellogin2\">";
    f += kLevelOptions;
    f += "</select></td></tr>";
    f += kCheckBoxes;
    f += "<tr><td colspan=\"2\"><INPUT TYPE=button value=\"начать бой\" onclick=\"genBattle "
         "()\"></td></tr></table>";
    return f;
}

constexpr std::string_view kFromFirstLevel =
    "<center><b>Только с первого уровня. Вы еще не доросли до серьезных битв</b></center>";
constexpr std::string_view kFromFourthLevel =
    "<center><b>Только с 4-го уровня. Вы еще не доросли до серьезных битв</b></center>";
constexpr std::string_view kGrownUp = "<center><br><b>Вы уже выросли из ползунков :)</b></center>";
constexpr std::string_view kGroupFromSecond =
    "<center><b>В групповые бои только со второго уровня</b></center>";

// The value decides two things: which HTML form_text builds and, through application_kind, how the
// battle is recorded. A new value needs a case in the first and a look at the second.
enum class Form { single_with_boxes, single, single_dog, beginners_with_boxes, beginners, group };

// One row of kPages, holding everything in which the application pages differ, so that
// application_page can serve them all. The views point at string literals, so the table owns no
// memory.
struct ApplicationPage {
    std::string_view page;  // the DedodaZoze command; the page's own is its twin in `city`
    City city;              // the city whose battle hall it belongs to
    std::string_view template_file;
    std::string_view placeholder;
    bool records_location;
    Form form;
    std::string_view refusal;
    bool (*admits)(int level);
    std::string_view title;  // the page's heading, which names the way back to it
};

// This text is both what application_page remembers and what page_applied_from compares with, so
// both must go on getting it from here.
std::string command(const ApplicationPage& p) {
    return city_command(p.page, p.city);
}

constexpr bool from_level_1(int l) {
    return l >= 1;
}
constexpr bool from_level_2(int l) {
    return l >= 2;
}
constexpr bool from_level_4(int l) {
    return l >= 4;
}
// The exact opposite of from_level_1: at any level a city's beginners' page and its main single
// page never both show a form, and never both refuse.
constexpr bool level_0(int l) {
    return l <= 0;
}

// A row's index is its number in the command table, in w.place and in application_command, so
// reordering rows changes which page a number opens and which kind of battle is recorded. Both
// group rows share one template and differ only in city. Each placeholder must match the text in
// its template, since that is where the form goes.
constexpr ApplicationPage kPages[] = {
    {"zayavka", City::dedoda, "zayavka.txt", "#zayava#", true, Form::single_with_boxes,
     kFromFirstLevel, from_level_1, "Одиночные бои"},
    {"zayavka", City::capital, "zayavkacap.txt", "#zayava#", true, Form::single, kFromFirstLevel,
     from_level_1, "Одиночные бои"},
    {"zayavkadog", City::dedoda, "zayavkadog.txt", "#zayavadog#", false, Form::single_dog,
     kFromFourthLevel, from_level_4, "Бои с 4-го уровня"},
    {"zayavkanov", City::dedoda, "zayavkanov.txt", "#zayavanov#", true, Form::beginners_with_boxes,
     kGrownUp, level_0, "Бои новичков"},
    {"zayavkanov", City::capital, "zayavkanovcap.txt", "#zayavanov#", true, Form::beginners,
     kGrownUp, level_0, "Бои новичков"},
    {"zayavkagroup", City::dedoda, "zayavkagroup.txt", "#zayavagroup#", true, Form::group,
     kGroupFromSecond, from_level_2, "Групповые бои"},
    {"zayavkagroup", City::capital, "zayavkagroup.txt", "#zayavagroup#", true, Form::group,
     kGroupFromSecond, from_level_2, "Групповые бои"},
};

// The application page last shown, when it belongs to the city the user is in now.
const ApplicationPage* page_applied_from(const World& w) {
    // The city is compared as well as the command: after "zayavka" was shown in one city, a user
    // who is now in the other gets no match, and the callers fall back.
    for (const ApplicationPage& p : kPages)
        if (p.city == w.user().city && command(p) == w.battle.application_page) return &p;
    return nullptr;
}

std::string form_text(Form f) {
    switch (f) {
        case Form::single_with_boxes:
            return single_form("14:52", "Игрок", true);
        case Form::single:
            return single_form("14:52", "Игрок", false);
        case Form::single_dog:
            return single_form("14:52", "Игрок 1", false);
        case Form::beginners_with_boxes:
            return single_form("15:28", "Игрок 1", true);
        case Form::beginners:
            return single_form("15:28", "Игрок 1", false);
        case Form::group:
            return group_form();
    }
    // Reached only by a value that is none of the enumerators; the page would then show no form.
    return {};
}

// Draws one row's page. The form has to go in before fill_placeholders runs, because it carries
// placeholders of its own that would otherwise show as raw text.
void application_page(World& w, Command& c, const ApplicationPage& p) {
    // The number stored here is later used by application_kind as an index into kPages. A row with
    // records_location false, here only "zayavkadog", leaves the user's place as it was.
    if (p.records_location) w.place = {Page::applications, p.city, c.number};
    // Remembered before the level is checked, so a page that showed only its refusal also counts
    // as the one last shown.
    w.battle.application_page = command(p);
    c.page = load_template(w, p.template_file);
    replace_first(c.page, p.placeholder,
                  p.admits(w.user().level) ? form_text(p.form) : std::string(p.refusal));
    // The way back leads to the hall of the page's own city, taken from the row and not from the
    // user.
    replace_all(c.page, "#hall#", city_command("poedinki", p.city));
    fill_placeholders(w, c.page, character_panel());
}

// The header documents rows 0 to 6, so adding or removing a row stops the build here until the
// number, and with it that list, is looked at again.
static_assert(std::size(kPages) == 7);

}  // namespace

// With the group page of the user's present city last shown, this is that page's command after
// "about:"; once the user is in the other city, it is that city's hall instead.
std::string application_return(const World& w) {
    if (const ApplicationPage* p = page_applied_from(w)) return "about:" + command(*p);
    return "about:" + city_command("poedinki", w.user().city);
}

std::string application_return_button(const World& w) {
    const ApplicationPage* p = page_applied_from(w);
    if (!p) return {};
    // The command sits in single quotes inside a double-quoted attribute, so neither it nor the
    // title may contain quotes. Both come from the fixed table.
    return "<input type=\"button\" value=\"" + std::string(p->title) +
           "\" onclick=\"document.location='about:" + command(*p) + "'\">";
}

// The command's own name ("poedinki" or "poedinkicap", as the table row has it) names the
// template.
void battle_hall_page(World& w, Command& c) {
    // Replaces an application page recorded earlier, so application_kind no longer takes its form
    // from that page.
    w.place = {Page::battle_hall, c.city};
    c.page = load_template(w, c.name + ".txt");
    fill_figure(w, c.page, BlockMode::plain);
    fill_placeholders(w, c.page, character_panel());
}
void applications_page(World& w, Command& c) {
    // The row's number picks the page; the table lists only numbers of kPages.
    if (c.number < 0 || static_cast<size_t>(c.number) >= std::size(kPages)) return;
    // A number outside the table has returned above, leaving the page, the place and the
    // remembered application untouched.
    application_page(w, c, kPages[static_cast<size_t>(c.number)]);
}

std::string application_command(int row) {
    if (row < 0 || static_cast<size_t>(row) >= std::size(kPages)) return {};
    return command(kPages[static_cast<size_t>(row)]);
}

BattleKind application_kind(const World& w, std::array<int, 2> sizes) {
    const Place& p = w.place;
    // The page is checked before the number, because the number is an index into kPages only when
    // the user's place is an application page. Anywhere else the form counts as single.
    const bool applied = p.page == Page::applications && p.number >= 0 &&
                         static_cast<size_t>(p.number) < std::size(kPages);
    const Form form = applied ? kPages[static_cast<size_t>(p.number)].form : Form::single;
    // Size is tested before the beginners' forms, so it wins: from row 3, one against one is a
    // beginners' battle, but three against three is a group battle. From row 5 even one against
    // one is recorded as a group battle.
    if (sizes[0] != 1 || sizes[1] != 1 || form == Form::group) return BattleKind::group;
    return form == Form::beginners || form == Form::beginners_with_boxes ? BattleKind::beginners
                                                                         : BattleKind::single;
}

}  // namespace rg
