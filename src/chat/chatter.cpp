#include "chat/chatter.h"

#include <array>

#include "base/text.h"
#include "character/nicknames.h"
#include "chat/chat_pane.h"
#include "chat/room.h"
#include "world/world.h"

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

// Text 9: the speaker is rude and the moderator silences it.
std::string rude_and_silenced(const World& w, const Speakers& s) {
    return "to [" + std::string(s.n1) + "] ты хуило ! " + chat_stamp(w) +
           "<img src=\"#gpath#/sleep.gif\">" +
           " Паладин \"Velmar\" наложил заклятие молчания на \"" + std::string(s.n0) +
           "\", сроком на 15 минут  ";
}

// Text 20: a battle announcement; the seconds run past 59 as they come.
std::string battle_announcement(const World& w, const Speakers& s) {
    const std::string level = itos(w.user().level);
    return itos(w.play_time / 60) + ":" + itos(w.play_time % 60 + 4) + " 3 (3-3) на 3 (3-3) (" +
           std::string(s.n1) + "[" + level + "]) против (" + std::string(s.n2) + "[" + level +
           "]) Бой начнется через 6.2 мин., " + "таймаут 3 минуты";
}

// One candidate line: a fixed text, the same text addressed to the second name ("to [n1] "
// first), or a line built from the moment and the names.
struct Candidate {
    std::string_view text;
    bool to_second = false;
    std::string (*build)(const World&, const Speakers&) = nullptr;
};

constexpr std::array<Candidate, kChatterCandidates> kCandidates = {{
    {"привет"},
    {"как дела ?", true},
    {"ты откуда ?"},
    {"я из Молдовы"},
    {"я из Питера"},
    {"я из Москвы"},
    {"to [Полуночник] споки"},
    {"я ж говорил"},
    {"Ну кто на меня, на отца ?"},
    {{}, false, rude_and_silenced},
    {"Кровососы..."},
    {"А вы думали это просто летучие мыши ?"},
    {"(green)фуфуфу(/font)"},
    {"(b)(red)qqq(/font)(/b)"},
    {"(green)дай плизз 3 кр ?(/font)"},
    {{}, false, spam_and_strike},
    {"(green)to [{n1}] давай поженимся ? ))(/font)"},
    {"(fuchsia)кто даст девушке кр ?\?(/font)"},
    {"Я ОТЕЦ"},
    {"(b) ХВАТИТ ФЛУДИТЬ !!! (/b)"},
    {{}, false, battle_announcement},
    {"кал"},
    {"бла бла бла"},
    {"<font color=red>проверка</font>"},
}};
static_assert(kChatterFriend == "Полуночник", "line 6 names the friend of the list");

std::string candidate(const World& w, const Speakers& s, int k) {
    if (k < 0 || k >= kChatterCandidates) return {};
    const Candidate& c = kCandidates[static_cast<size_t>(k)];
    if (c.build) return c.build(w, s);
    std::string text(c.text);
    // Line 16 addresses the second name inside its colour markup.
    replace_all(text, "{n1}", s.n1);
    if (c.to_second) return "to [" + std::string(s.n1) + "] " + text;
    return text;
}

// The speaker at room position `at` and the next two present after it.
Speakers present_speakers(const World& w, size_t at) {
    const size_t p = w.chat.room.size();
    return {nicknames[w.chat.room[at % p]], nicknames[w.chat.room[(at + 1) % p]],
            nicknames[w.chat.room[(at + 2) % p]]};
}

}  // namespace

std::string chatter_candidate(World& w, int i, int k) {
    if (i < 0 || i >= kChatterSpeakers) return {};
    open_room(w);
    return candidate(w, present_speakers(w, static_cast<size_t>(i) % w.chat.room.size()), k);
}

// The draws stay those of the rule, speaker place first, then the text; the place picks
// among the people present in the room (chat/room.h), which the line may change.
void chatter_tick(World& w) {
    const int i = Random(w.rng, kChatterSpeakers);
    const int k = Random(w.rng, kChatterCandidates);
    const RoomTurn turn = room_speaker(w, i, k);
    const Speakers s = present_speakers(w, turn.at);
    append_chat_line(w, spoken_head(w, s.n0) + candidate(w, s, k));
    w.platform.navigate(Pane::wb2, "about:addmess");
    if (room_after_line(w, turn.at, k) || turn.arrived)
        w.platform.navigate(Pane::wb3, "about:room");
    else
        redraw_room_if_user_changed(w);
}

}  // namespace rg
