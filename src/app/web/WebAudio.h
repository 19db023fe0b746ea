#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/BattleSounds.h"
#include "engine/Audio.h"

namespace tf {

// Plays clips by name through Web Audio (lib/audio.js), the clips made in memory by the
// game's sound synthesiser. A page has no threads, so the clips are made one a frame after
// the first frame (MakeNext), and one played sooner is made there and then; their lengths
// are known from the start. Sound starts with the player's first touch, as browsers ask;
// music asked for before then starts at that touch. An unknown name plays nothing and is
// said to last 0.5 s, as on the silent backend.
class WebAudio : public AudioBackend {
public:
    WebAudio();
    float ClipLength(const std::string& clip) override;
    void Play(const std::string& clip, float volume, bool loop, const void* source) override;
    void Stop(const void* source) override;
    void SetVolume(const void* source, float volume) override;

    // Adds a clip to be made; a name already there keeps its clip.
    void AddClip(const std::string& name, SoundKind kind, unsigned variant);
    // Makes the next clip not made yet, in the order added; false when all are made.
    bool MakeNext();
    int SampleRate() const { return rate; }

private:
    struct Clip {
        int id = 0;
        float seconds = 0;
        SoundKind kind = SoundKind::click;
        unsigned variant = 0;
        bool made = false;
    };
    void Make(Clip& clip);
    int rate = 22050;
    std::map<std::string, Clip> clips;
    std::vector<Clip*> order;  // as added
    std::size_t nextToMake = 0;
};

}  // namespace tf
