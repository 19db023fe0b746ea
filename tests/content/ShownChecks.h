#pragma once
#include <ostream>

#include "engine/DisplayList.h"
#include "engine/Screen.h"
#include "engine/ScreenNames.h"

namespace tf {

class World;

// What the player sees now on `world`'s screen: text at least 12 pixels and inside the
// screen, no text over other text, buttons at least 44 pixels each way, inside the screen
// and clear of each other. Only what lies above the last shown window's dimming counts.
// Failures name `state`.
void CheckShownScreen(World& world, DisplayList& shown, const char* state);

}  // namespace tf
