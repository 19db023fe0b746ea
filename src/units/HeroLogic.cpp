/*
 * Sets up a unit to want late updates, and finds its observer through its battle, if any.
 */
#include "units/HeroLogic.h"

#include "units/BattleContext.h"
#include "units/UnitKinds.h"

namespace tf {

TENFOLD_UNIT_KIND(HeroLogic)

HeroLogic::HeroLogic() { wantsLateUpdate = true; }
HeroLogic::~HeroLogic() = default;

BattleObserver* HeroLogic::Observer() const { return battle ? battle->Observer() : nullptr; }

}  // namespace tf
