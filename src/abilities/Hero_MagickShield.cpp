#include "abilities/AbilityFramework.h"

namespace tf {

// No cast of its own: the plain ability of the unit (heals or damages its ability target).
class Hero_MagickShield : public AbilityKindOf<Hero_MagickShield> {};

TENFOLD_UNIT_KIND(Hero_MagickShield)

}  // namespace tf
