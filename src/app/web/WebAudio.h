#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace tf {

// Plays clips by name through Web Audio (lib/audio.js), the clips made in memory by the
// game's sound synthesiser. Sound starts with the player's first touch, as browsers ask;
// music asked for before then starts at that touch. An unknown name plays nothing and is
// said to last 0.5 s, as on the silent backend.
class WebAudio : public AudioBackend {
public:
    WebAudio();
    float ClipLength(const std::string& clip) override;
    void Play(const std::string& clip, float volume, bool loop, const void* source) override;
    void Stop(const void* source) override;
    void SetVolume(const void* source, float volume) override;

    // Adds a clip of mono samples at SampleRate(); a name already there keeps its clip.
    void AddClip(const std::string& name, const std::vector<float>& mono);
    int SampleRate() const { return rate; }

private:
    struct Clip {
        int id = 0;
        float seconds = 0;
    };
    int rate = 22050;
    std::map<std::string, Clip> clips;
};

}  // namespace tf
