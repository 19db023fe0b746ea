#pragma once

namespace tf {

class World;
class SceneObject;
class MoveBeforeBattle;

// The unit information card of the placement, built with the window kit on `layer` (a
// screen canvas) and handed to the placement controller: the unit's name in the title band
// between its type icon and rarity stars, level, attack, life, physical resistance and
// ability cooldown with their bars, the ability's name and description, and the previous,
// close and next buttons. In landscape it stands at the right edge, clear of the start
// button; on portrait screens it takes the top of the screen.
void BuildUnitCard(World& world, SceneObject& layer, MoveBeforeBattle& placement);

}  // namespace tf
