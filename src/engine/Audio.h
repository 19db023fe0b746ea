#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"

namespace tf {

// A sound clip by name; its length is known to the game (e.g. to return a player to the pool).
struct AudioClip {
    std::string name;
    float length = 0.f;
    bool operator==(const AudioClip&) const = default;
};

// Where sounds go. Headless runs use the silent backend (which still knows clip lengths).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual float ClipLength(const std::string& clip) = 0;
    virtual void Play(const std::string& clip, float volume, bool loop, const void* source) = 0;
    virtual void Stop(const void* source) = 0;
    virtual void SetVolume(const void* source, float volume) = 0;
};

class SilentAudio : public AudioBackend {
public:
    float ClipLength(const std::string&) override { return 0.5f; }
    void Play(const std::string&, float, bool, const void*) override {}
    void Stop(const void*) override {}
    void SetVolume(const void*, float) override {}
};

class Audio {
public:
    Audio() : backend(std::make_unique<SilentAudio>()) {}
    void SetBackend(std::unique_ptr<AudioBackend> b) { backend = b ? std::move(b) : std::make_unique<SilentAudio>(); }
    AudioBackend& Backend() { return *backend; }
    AudioClip Clip(const std::string& name) { return {name, backend->ClipLength(name)}; }

private:
    std::unique_ptr<AudioBackend> backend;
};

// A sound source on a scene object.
struct AudioSource : ComponentOf<AudioSource> {
    AudioSource() { wantsStart = false; }
    AudioClip clip;
    float volume = 1.f;
    bool loop = false;
    void Play();
    void Stop();
    void SetVolume(float v);
    void OnDestroy() override { Stop(); }
};

}  // namespace tf
