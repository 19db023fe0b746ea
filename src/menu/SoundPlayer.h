#pragma once
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/RoutineHandle.h"

namespace tf {

// A pooled sound player: plays one clip and goes back to the pool after a time, stopping
// its sound. The time is real time, so a paused game still hands back its click sounds.
class SoundPlayer : public ComponentOf<SoundPlayer> {
public:
    void Play(const AudioClip& clip, float volume, bool loop, float seconds);

private:
    Routine ReturnAfter(float seconds);
    RoutineHandle pending;
};

}  // namespace tf
