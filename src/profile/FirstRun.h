#pragma once
#include <vector>

#include "platform/PreferenceStore.h"

namespace tf {

class SceneObject;

// The starting hero every fresh profile owns.
inline constexpr const char* kStartingHero = "Avenger";

// While the tutorial is not over, every start erases the store and writes the initial
// profile. Returns whether it did.
bool FirstRunReset(PreferenceStore& prefs);

// Writes {n}_HeroPositionX/Y for the ten squad slots from placement cell n + 4. A slot
// whose cell is missing is left as it is.
void WriteDefaultPlacement(PreferenceStore& prefs, const std::vector<SceneObject*>& cellBattle);

// The start-up placement step: writes the defaults only while 0_HeroPositionX reads 0.0.
// Returns whether it wrote them.
bool WriteDefaultPlacementIfUnset(PreferenceStore& prefs, const std::vector<SceneObject*>& cellBattle);

}  // namespace tf
