#include "abilities/Hero_MagickShield.h"

namespace tf {

TENFOLD_UNIT_KIND(Hero_MagickShield)

}  // namespace tf
