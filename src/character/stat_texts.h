// The texts of a character's stats on the pages: the stat lines of the figure's hints, the
// panel's stats block ("#gparam#") and its shorter forms.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "items/keys.h"

namespace rg {

struct World;
struct player;

// The modifier lines of the stats block (the first seven) and of the information sheet (all).
inline constexpr std::array<std::pair<std::string_view, prop::Index>, 11> kModifierLines = {{
    {"мф. крит. удара (%)", prop::mf_crit},
    {"мф. антикрит. удара (%)", prop::mf_anticrit},
    {"мф. уворота (%)", prop::mf_dodge},
    {"мф. антиуворота (%)", prop::mf_antidodge},
    {"мф. контрудара (%)", prop::mf_counter},
    {"мф. парирования (%)", prop::mf_parry},
    {"мф. блокирования щитом (%)", prop::mf_shield},
    {"мф. броня головы (%)", prop::d_head},
    {"мф. броня груди (%)", prop::d_chest},
    {"мф. броня пояса (%)", prop::d_waist},
    {"мф. броня ног (%)", prop::d_legs},
}};

// "Сила: S<BR>Ловкость: D <BR>Интуиция: I <BR>Выносливость: V <BR>" (totals from `props`), the
// start of every stat text.
std::string four_stats(const player& c);

// four_stats, then the intellect line above level 3 and the wisdom line above level 6.
std::string stat_lines(const player& c);

// "#param=N=param#": the four stats, the level and the battle record.
std::string param_text(const player& c);

// "#strong#": the name in bold over the stat lines (the portrait's hint).
std::string strong_text(const player& c);

// The block put in place of "#gparam#": stats, the raising link while points are free,
// experience, level, battles, money and the modifiers.
std::string stats_block(const World& w, const player& c);

}  // namespace rg
