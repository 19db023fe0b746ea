#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;

namespace tf {

class Log;

// Plays clips by name through SDL2_mixer. The clips are synthesised in memory at start-up
// ("click", "hit", "whoosh"); an unknown name plays nothing and is said to last 0.5 s,
// as on the silent backend.
class SdlAudio : public AudioBackend {
public:
    // Null (with a log line) when the audio device cannot be opened; play goes on silent.
    static std::unique_ptr<SdlAudio> Open(Log& log);
    SdlAudio() = default;  // use Open
    ~SdlAudio() override;

    float ClipLength(const std::string& clip) override;
    void Play(const std::string& clip, float volume, bool loop, const void* source) override;
    void Stop(const void* source) override;
    void SetVolume(const void* source, float volume) override;

    // Adds a clip made of mono samples at SampleRate(); a name already there keeps its clip.
    void AddClip(const std::string& name, const std::vector<float>& mono);
    int SampleRate() const { return rate; }

private:
    struct Clip {
        std::vector<uint8_t> bytes;  // in the device format
        Mix_Chunk* chunk = nullptr;
        float seconds = 0;
    };
    int ChannelOf(const void* source) const;

    bool opened = false;
    int rate = 44100;
    int channels = 2;
    uint16_t format = 0;
    std::map<std::string, Clip> clips;
    std::vector<const void*> channelSource;   // who started what plays on each channel
    std::vector<Mix_Chunk*> channelChunk;
};

}  // namespace tf
