#pragma once
#include "engine/Painters.h"

namespace tf {

// The world sprites the game paints: projectiles ("arrow", "magic_bolt"), the placement
// "cell", the effect shapes ("fx_flame", "fx_snowflake", ...), weapons lying on their own
// ("weapon_warrior", "weapon_archer", other "weapon_..." a staff), a unit's "shadow" and
// "selection" ring.
void AddSpritePainters(Painters& painters);

}  // namespace tf
