/*
 * Hands playback to the world's audio backend, with `this` identifying the source.
 */
#include "engine/Audio.h"
#include "engine/World.h"

namespace tf {

void AudioSource::Play() {
    if (!HasOwner() || clip.name.empty()) return;
    world().audio.Backend().Play(clip.name, volume, loop, this);
}

void AudioSource::Stop() {
    if (HasOwner()) world().audio.Backend().Stop(this);
}

void AudioSource::SetVolume(float v) {
    // Stored even without an owner, so a later Play uses it.
    volume = v;
    if (HasOwner()) world().audio.Backend().SetVolume(this, v);
}

}  // namespace tf
