/*
 * Snapshots the user's character and battle flag, then compares them with the live world, zeroing
 * hp and mana on both sides.
 */
#include "character/box_resume.h"

#include <string>

#include "world/world.h"

namespace rg {
namespace {

// Works on a by-value copy, so the live character keeps its hp and mana.
player without_restoring_values(player c) {
    c.hp = 0;
    c.mana = 0;
    return c;
}

}  // namespace

BoxResume::BoxResume(const World& w)
    : user_(without_restoring_values(w.user())), battle_(w.battle.running) {}

bool BoxResume::changed(const World& w) const {
    // A differing battle flag settles the answer without copying the character.
    return w.battle.running != battle_ || without_restoring_values(w.user()) != user_;
}

bool BoxResume::changed_and_said(World& w, std::string_view not_done) const {
    if (!changed(w)) return false;
    w.platform.message(std::string(kChangedWhileBoxOpen) + " " + std::string(not_done),
                       BoxKind::warning, "Ристград");
    return true;
}

}  // namespace rg
