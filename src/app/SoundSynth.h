#pragma once
#include <vector>

#include "content/BattleSounds.h"

namespace tf {

// Makes the game's sounds at start-up: mono samples (-1..1) at `rate` for a kind of clip.
// Music comes out as a loop that joins seamlessly. `variant` changes the details (pitch,
// timing) so that clips of one kind with different names do not sound identical.
std::vector<float> SynthesizeClip(SoundKind kind, int rate, unsigned variant = 0);

}  // namespace tf
