/*
 * Holds the one table that drives the statuses. GiveStatus reads a row for reflection and the
 * timer handle, FlagFor for the flag, name and ending, and ResetPerson walks the rows to clear
 * flags.
 */
#include "units/StatusTable.h"

namespace tf {

const std::array<StatusRule, 17>& StatusRules() {
    using H = HeroLogic;
    using E = StatusEnd;
    // Rows must stay in the order of Status, because RuleOf uses the enumerator as an index:
    // poison is 6, so it needs the seventh row. A new status needs an enumerator, a row and a
    // larger array size. The table is static because FlagFor keeps a reference to its row across
    // its wait; a temporary table would be gone when the timer resumes.
    static const std::array<StatusRule, 17> rules{{
        {Status::stun, "Stun", &H::nowIsStun, &H::tempStun, true, E::flagAndTarget, true},
        // Rage stays on through a reset: its damage change is undone only by its timer.
        {Status::rage, "Rage", &H::nowIsRage, &H::tempRage, false, E::ownRoutine, false},
        {Status::armorUp, "ShieldUp", &H::nowIsShieldUp, &H::tempArmorUp, false, E::flag, true},
        {Status::berserk, "Berserk", &H::nowIsBerserk, &H::tempBerserk, false, E::ownRoutine, true},
        {Status::evasion, "Evasion", &H::nowIsEvasion, &H::tempEvasion, false, E::flag, true},
        {Status::fear, "Fear", &H::nowIsFear, &H::tempFear, true, E::flag, true},
        {Status::poison, "Poison", &H::nowIsPoison, &H::tempPoison, false, E::ownRoutine, true},
        {Status::provocation, "Provocation", &H::nowIsProvocation, &H::tempProvocation, false, E::flagAndTarget, true},
        {Status::astral, "Astral", &H::nowIsAstral, &H::tempAstral, false, E::flag, true},
        {Status::mirror, "Mirror", &H::nowIsMirror, &H::tempMirror, false, E::flag, true},
        {Status::hypnosis, "Hypnosis", &H::nowIsHypnosis, &H::tempHypnosis, true, E::ownRoutine, true},
        {Status::motivation, "Motivation", &H::nowIsMotivation, &H::tempMotivation, false, E::flag, true},
        {Status::weakness, "Weakness", &H::nowIsWeakness, &H::tempWeakness, true, E::flag, true},
        {Status::damageBack, "DamageBack", &H::nowIsDamageBack, &H::tempDamageBack, false, E::flag, true},
        {Status::cold, "Cold", &H::nowIsCold, &H::tempCold, true, E::ownRoutine, true},
        {Status::fire, "Fire", &H::nowIsFire, &H::tempFire, true, E::flag, true},
        {Status::lightning, "Lightning", &H::nowIsLightning, &H::tempLightning, true, E::flag, true},
    }};
    return rules;
}

}  // namespace tf
