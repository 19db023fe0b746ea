#include "abilities/AllKinds.h"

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
