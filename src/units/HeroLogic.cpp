#include "units/HeroLogic.h"

namespace tf {

HeroLogic::HeroLogic() = default;
HeroLogic::~HeroLogic() = default;

void HeroLogic::SetupStartLife() {}
void HeroLogic::SetupStartAbility() {}
Routine HeroLogic::HurtOff(bool) { co_return; }
Routine HeroLogic::UseAttack() { co_return; }
Routine HeroLogic::UseDistanceAttack() { co_return; }
Routine HeroLogic::DamageNumber(int, Color, bool) { co_return; }
Routine HeroLogic::UseAbility() { co_return; }
Routine HeroLogic::SetupTarget() { co_return; }

}  // namespace tf
