#pragma once
#include <atomic>
#include <cstddef>
#include <string_view>
#include <vector>

#include "content/BattleSounds.h"

namespace tf {

// Makes the game's sounds: mono samples (-1..1) at `rate` for a kind of clip. Music comes
// out as a loop that joins seamlessly. `variant` changes the details (pitch, timing) so that
// clips of one kind with different names do not sound identical. Music is slow to make; when
// `cancel` turns true meanwhile it stops early and returns nothing.
std::vector<float> SynthesizeClip(SoundKind kind, int rate, unsigned variant = 0,
                                  const std::atomic<bool>* cancel = nullptr);

// The length of a kind of clip, known without making it: SynthesizeClip returns exactly
// ClipSampleCount samples, so the game can read lengths before the sounds are made.
float ClipSeconds(SoundKind kind);
std::size_t ClipSampleCount(SoundKind kind, int rate);

// The variant a clip's name gives it (the same name always sounds the same).
unsigned ClipVariant(std::string_view name);

}  // namespace tf
