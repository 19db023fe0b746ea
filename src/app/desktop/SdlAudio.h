#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/BattleSounds.h"
#include "engine/Audio.h"

struct Mix_Chunk;

namespace tf {

class Log;

// Plays clips by name through SDL2_mixer. The clips are synthesised in memory: three small
// ones at start-up ("click", "hit", "whoosh"), the game's own on a worker thread (MakeClips)
// so that the window does not wait for them. A clip still being made already has its length;
// played before it is ready, a one-shot is skipped and a loop (music) starts once it is made.
// An unknown name plays nothing and is said to last 0.5 s, as on the silent backend.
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

    // A clip to make off the main thread: its name and what it sounds like.
    struct ClipOrder {
        std::string name;
        SoundKind kind;
        unsigned variant = 0;
    };
    // Starts making the clips, in the order given, on a worker thread (once per backend).
    void MakeClips(std::vector<ClipOrder> orders);
    // Takes in the clips made since the last call and starts the music waiting for them;
    // called every frame.
    void Pump();
    // Holds every playing sound and the music where they are (the game went to the
    // background), or lets them go on.
    void Pause(bool paused);
    // True when every clip asked of MakeClips is in.
    bool AllMade() const { return pending.empty(); }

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

    // Made on the worker, taken in on the main thread (SDL_mixer is only called there).
    struct Made {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    struct WaitingLoop {
        std::string clip;
        float volume;
        const void* source;
    };
    std::map<std::string, float> pending;  // name -> seconds, for clips not made yet
    std::vector<WaitingLoop> waiting;      // loops asked for before their clip was made
    std::mutex madeLock;
    std::vector<Made> made;
    std::atomic<bool> stopMaking{false};
    std::thread maker;
};

}  // namespace tf
