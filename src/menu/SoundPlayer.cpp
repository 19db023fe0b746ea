/*
 * Restarts a pooled player with a new clip and hands its object back after the given seconds.
 */
#include "menu/SoundPlayer.h"

#include "engine/SceneObject.h"
#include "units/effects/ObjectPool.h"

namespace tf {

void SoundPlayer::Play(const AudioClip& clip, float volume, bool loop, float seconds) {
    // The timer of an earlier Play would otherwise stop the new clip and return the object too
    // soon.
    pending.Stop();
    AudioSource* source = gameObject().GetComponent<AudioSource>();
    if (!source) source = &gameObject().AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->loop = loop;
    source->Play();
    pending = StartRoutine(ReturnAfter(seconds));
}

Routine SoundPlayer::ReturnAfter(float seconds) {
    co_await WaitRealtime(seconds);
    if (AudioSource* source = gameObject().GetComponent<AudioSource>()) source->Stop();
    ObjectPool::Unspawn(gameObject());
}

}  // namespace tf
