/*
 * Adjusts a hero card's values once and points a cloned card's references at its own parts.
 */
#include "battle/effects/HeroInformation.h"

#include "units/effects/RemapComponent.h"
#include "engine/Saturating.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

void HeroInformation::ApplyCreationAdjustments() {
    if (adjusted) return;
    // Set first, so a later Start changes nothing: a life of 150 becomes 300, not 600.
    adjusted = true;
    heroLife = SatMul(heroLife, 2);
    heroAbility += 1;
    if (heroType == TypeHero::Wizard) heroDamageMax = 0;
}

void HeroInformation::Start() { ApplyCreationAdjustments(); }

void HeroInformation::RemapReferences(const CloneMap& map) {
    heroLvl = RemapComponent(heroLvl, map);
    heroBorder = RemapComponent(heroBorder, map);
    // An object outside the cloned tree is not in the map and is kept; null stays null.
    auto object = [&map](SceneObject* o) {
        auto it = o ? map.find(o) : map.end();
        return it != map.end() ? it->second : o;
    };
    heroOpen = object(heroOpen);
    heroClose = object(heroClose);
}

}  // namespace tf
