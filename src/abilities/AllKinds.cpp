#include "abilities/AllKinds.h"

// abilities/AbilityKindList.inc is made by the build from the files src/abilities/Hero_*.cpp.

namespace tf {

void UnitKindAnchor_HeroLogic();
#define UNIT_KIND(Kind) void UnitKindAnchor_##Kind();
#include "abilities/AbilityKindList.inc"
#undef UNIT_KIND

void RegisterAllKinds() {
    UnitKindAnchor_HeroLogic();  // the plain unit first
#define UNIT_KIND(Kind) UnitKindAnchor_##Kind();
#include "abilities/AbilityKindList.inc"
#undef UNIT_KIND
}

}  // namespace tf
