#include "chat/chatter.h"

#include "app/world.h"
#include "base/text.h"
#include "character/nicknames.h"
#include "chat/chat_pane.h"

namespace rg {
namespace {

static_assert(kChatterSpeakers + 2 <= kNicknameCount,
              "the chatter reads two names past the speaker");

struct Speakers {
    std::string_view n0, n1, n2;
};

std::string advertisement() {
    return "ВСЕМ ВСЕМ ВСЕМ ! Проводится набор в клан " + std::string(kChatterClan) +
           " заходите на " + std::string(kChatterClanSite) + " и подавайте заявки";
}

// Text 15: the speaker floods the advertisement seven times and the moderator strikes.
std::string spam_and_strike(const World& w, const Speakers& s) {
    const std::string ad = advertisement();
    const std::string head = spoken_head(w, s.n0);
    std::string text = "(red) " + ad + " ";
    for (int n = 0; n < 6; ++n) text += head + ad;
    text += "(/font)";
    text += chat_stamp(w) + "<img src=\"#gpath#/death.gif\">" +
            " Паладин \"Velmar\" наложил заклинание смерти на \"" + std::string(s.n0) + "\"(/font)";
    return text;
}

std::string candidate(const World& w, const Speakers& s, int k) {
    const std::string n1(s.n1);
    const std::string level = itos(w.user().level);
    switch (k) {
        case 0:
            return "привет";
        case 1:
            return "to [" + n1 + "] как дела ?";
        case 2:
            return "ты откуда ?";
        case 3:
            return "я из Молдовы";
        case 4:
            return "я из Питера";
        case 5:
            return "я из Москвы";
        case 6:
            return "to [" + std::string(kChatterFriend) + "] споки";
        case 7:
            return "я ж говорил";
        case 8:
            return "Ну кто на меня, на отца ?";
        case 9:  // the speaker is rude and the moderator silences it
            return "to [" + n1 + "] ты хуило ! " + chat_stamp(w) +
                   "<img src=\"#gpath#/sleep.gif\">" +
                   " Паладин \"Velmar\" наложил заклятие молчания на \"" + std::string(s.n0) +
                   "\", сроком на 15 минут  ";
        case 10:
            return "Кровососы...";
        case 11:
            return "А вы думали это просто летучие мыши ?";
        case 12:
            return "(green)фуфуфу(/font)";
        case 13:
            return "(b)(red)qqq(/font)(/b)";
        case 14:
            return "(green)дай плизз 3 кр ?(/font)";
        case 15:
            return spam_and_strike(w, s);
        case 16:
            return "(green)to [" + n1 + "] давай поженимся ? ))(/font)";
        case 17:
            return "(fuchsia)кто даст девушке кр ?\?(/font)";
        case 18:
            return "Я ОТЕЦ";
        case 19:
            return "(b) ХВАТИТ ФЛУДИТЬ !!! (/b)";
        case 20:  // a battle announcement; the seconds run past 59 as they come
            return itos(w.play_time / 60) + ":" + itos(w.play_time % 60 + 4) +
                   " 3 (3-3) на 3 (3-3) (" + n1 + "[" + level + "]) против (" + std::string(s.n2) +
                   "[" + level + "]) Бой начнется через 6.2 мин., " + "таймаут 3 минуты";
        case 21:
            return "кал";
        case 22:
            return "бла бла бла";
        case 23:
            return "<font color=red>проверка</font>";
        default:
            return {};
    }
}

}  // namespace

std::string chatter_candidate(const World& w, int i, int k) {
    if (i < 0 || i >= kChatterSpeakers) return {};
    const auto at = static_cast<size_t>(i);
    return candidate(w, {nicknames[at], nicknames[at + 1], nicknames[at + 2]}, k);
}

void chatter_tick(World& w) {
    const int i = Random(w.rng, kChatterSpeakers);
    const int k = Random(w.rng, kChatterCandidates);
    append_chat_line(
        w, spoken_head(w, nicknames[static_cast<size_t>(i)]) + chatter_candidate(w, i, k));
    w.platform.navigate(Pane::wb2, "about:addmess");
}

}  // namespace rg
