/*
 * Plays synthesised clips through SDL_mixer, keeping track of which source started the sound on
 * each channel. Clips are either added at once or ordered from a worker thread, which only
 * computes bytes and leaves them in a locked list. Pump moves them from there into the clip table
 * on the main thread and starts the loops that were waiting. A name is therefore unknown, pending
 * or ready, and Play treats each case differently.
 */
#include "app/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/SoundSynth.h"
#include "engine/Log.h"

namespace tf {
namespace {

constexpr int kChannels = 32;
constexpr float kTau = 6.2831853f;

// A small deterministic noise source for the synthesised clips.
struct Noise {
    uint32_t state = 0x12345678u;
    // A xorshift step; the state must never be zero, or it would stay zero. The low 16 bits are
    // mapped to -1..1: 0 gives -1 and 65535 gives 1.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state & 0xffff) / 32767.5f - 1.f;
    }
};

// A 1800 Hz tone of 35 ms, 1543 samples at 44100 Hz. It has decayed to about 0.4% of its level at
// the end, so the cut is not heard.
std::vector<float> Click(int rate) {
    std::vector<float> s(rate * 35 / 1000);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        s[i] = 0.5f * std::sin(kTau * 1800 * t) * std::exp(-t * 160);
    }
    return s;
}

// A falling thump under a burst of noise that dies away faster. The phase is quadratic in t, so
// the pitch drops by 600 Hz per second, from 140 Hz to 50 Hz at the end of the 150 ms.
std::vector<float> Hit(int rate) {
    std::vector<float> s(rate * 150 / 1000);
    Noise n;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float thump = std::sin(kTau * (140 - 300 * t) * t) * std::exp(-t * 28);
        s[i] = 0.55f * thump + 0.35f * n.Next() * std::exp(-t * 60);
    }
    return s;
}

std::vector<float> Whoosh(int rate) {
    std::vector<float> s(rate * 320 / 1000);
    Noise n;
    float low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float u = static_cast<float>(i) / s.size();
        const float k = 0.02f + 0.25f * u;  // the filter opens: the sound rises
        low += k * (n.Next() - low);
        // The half sine fades the clip in from zero and out again, so neither end clicks.
        s[i] = 0.7f * low * std::sin(3.14159265f * u);
    }
    return s;
}

// Mono samples in the device's format, the same sample on every channel.
std::vector<uint8_t> DeviceBytes(const std::vector<float>& mono, uint16_t format, int channels) {
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    std::vector<uint8_t> bytes(mono.size() * channels * bytesPerSample);
    uint8_t* out = bytes.data();
    for (float v : mono) {
        // Without the limit a loud sample would not fit the integer formats: 1.5 * 32767 is more
        // than 16 bits hold.
        v = std::clamp(v, -1.f, 1.f);
        for (int c = 0; c < channels; ++c) {
            if (SDL_AUDIO_ISFLOAT(format)) {
                std::memcpy(out, &v, 4);
            } else if (bytesPerSample == 2) {
                const int16_t s = static_cast<int16_t>(v * 32767);
                std::memcpy(out, &s, 2);
            } else if (bytesPerSample == 4) {
                // Computed in double: as a float 2147483647 rounds up to 2147483648, which a
                // full-scale sample could not store.
                const int32_t s = static_cast<int32_t>(v * 2147483647.0);
                std::memcpy(out, &s, 4);
            } else {
                *out = static_cast<uint8_t>(SDL_AUDIO_ISSIGNED(format) ? static_cast<int8_t>(v * 127) : 128 + v * 127);
            }
            out += bytesPerSample;
        }
    }
    return bytes;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warning(std::string("Audio: no audio device (") + SDL_GetError() + "); sounds are off");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log.Warning(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "); sounds are off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto a = std::make_unique<SdlAudio>();
    a->opened = true;
    // The device may have settled on other values than those asked for. They must be known before
    // the first clip is made, since raw clips are played without conversion.
    Mix_QuerySpec(&a->rate, &a->format, &a->channels);
    Mix_AllocateChannels(kChannels);
    a->channelSource.assign(kChannels, nullptr);
    a->channelChunk.assign(kChannels, nullptr);
    a->AddClip("click", Click(a->rate));
    a->AddClip("hit", Hit(a->rate));
    a->AddClip("whoosh", Whoosh(a->rate));
    return a;
}

// The worker is stopped and joined first, because it uses members of this object. Then the
// channels are halted before their chunks are freed, and the mixer is closed last. An object that
// did not come from Open has no mixer to release.
SdlAudio::~SdlAudio() {
    stopMaking = true;
    if (maker.joinable()) maker.join();
    if (!opened) return;
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::AddClip(const std::string& name, const std::vector<float>& mono) {
    if (clips.count(name) || pending.count(name)) return;  // a name keeps its first clip (its length is already known)
    Clip clip;
    clip.seconds = static_cast<float>(mono.size()) / rate;
    clip.bytes = DeviceBytes(mono, format, channels);
    // The chunk points into clip.bytes and does not copy them. Moving the clip into the map keeps
    // the vector's buffer, so the pointer stays valid; the bytes must not be changed or resized
    // afterwards.
    clip.chunk = Mix_QuickLoad_RAW(clip.bytes.data(), static_cast<Uint32>(clip.bytes.size()));
    if (clip.chunk) clips[name] = std::move(clip);
}

void SdlAudio::MakeClips(std::vector<ClipOrder> orders) {
    // A thread that was started stays joinable until the destructor, even when its work is done,
    // so later orders are ignored.
    if (maker.joinable()) return;
    std::vector<ClipOrder> todo;
    for (ClipOrder& o : orders) {
        if (clips.count(o.name) || pending.count(o.name)) continue;
        // Entered before the thread starts, so the length can be asked for at once; it also makes
        // a name repeated in the orders count only once.
        pending[o.name] = static_cast<float>(ClipSampleCount(o.kind, rate)) / rate;
        todo.push_back(std::move(o));
    }
    if (todo.empty()) return;
    // The worker gets its own copies of the orders and the device format; all it shares with the
    // main thread is stopMaking and, under the lock, made.
    maker = std::thread([this, todo = std::move(todo), r = rate, f = format, c = channels] {
        for (const ClipOrder& o : todo) {
            if (stopMaking) return;
            std::vector<float> mono = SynthesizeClip(o.kind, r, o.variant, &stopMaking);
            // Checked again because the flag may have been raised during the synthesis; that
            // result is dropped.
            if (stopMaking) return;
            Made m{o.name, DeviceBytes(mono, f, c)};
            const std::lock_guard<std::mutex> hold(madeLock);
            made.push_back(std::move(m));
        }
    });
}

void SdlAudio::Pause(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void SdlAudio::Pump() {
    std::vector<Made> in;
    {
        const std::lock_guard<std::mutex> hold(madeLock);
        // Only the swap happens under the lock, so neither thread waits while the other does real
        // work.
        in.swap(made);
    }
    if (in.empty()) return;
    for (Made& m : in) {
        auto p = pending.find(m.name);
        if (p == pending.end()) continue;
        Clip clip;
        clip.seconds = p->second;
        clip.bytes = std::move(m.bytes);
        clip.chunk = Mix_QuickLoad_RAW(clip.bytes.data(), static_cast<Uint32>(clip.bytes.size()));
        // Removed even when the chunk could not be made, or AllMade would never become true and
        // loops would wait for good.
        pending.erase(p);
        if (clip.chunk) clips[m.name] = std::move(clip);
    }
    std::vector<WaitingLoop> still;
    std::vector<WaitingLoop> ready;
    for (WaitingLoop& w : waiting) (pending.count(w.clip) ? still : ready).push_back(std::move(w));
    waiting = std::move(still);
    // Play calls Pump again. That is harmless to this loop, since ready is local and its entries
    // have already left waiting.
    for (const WaitingLoop& w : ready) Play(w.clip, w.volume, true, w.source);
}

float SdlAudio::ClipLength(const std::string& name) {
    if (auto it = clips.find(name); it != clips.end()) return it->second.seconds;
    if (auto it = pending.find(name); it != pending.end()) return it->second;
    return 0.5f;
}

// Entries are not cleared when a sound ends, so a match counts only while the channel is playing
// the very chunk that was recorded. A paused channel still counts as playing.
int SdlAudio::ChannelOf(const void* source) const {
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelSource[ch] == source && Mix_Playing(ch) && Mix_GetChunk(ch) == channelChunk[ch]) return ch;
    return -1;
}

void SdlAudio::Play(const std::string& name, float volume, bool loop, const void* source) {
    Pump();
    auto it = clips.find(name);
    const bool notYet = it == clips.end() && pending.count(name);
    // An unknown name leaves whatever the source is playing untouched.
    if (it == clips.end() && !notYet) return;
    // A source plays one clip at a time, as a sound player in a scene does.
    std::erase_if(waiting, [source](const WaitingLoop& w) { return w.source == source; });
    if (int ch = ChannelOf(source); ch >= 0) Mix_HaltChannel(ch);
    // The source's former sound has been stopped by now, even when a one-shot is skipped here.
    if (notYet) {
        if (loop) waiting.push_back({name, volume, source});
        return;
    }
    // Takes the first free channel; when all are busy the result is -1 and the sound is dropped.
    const int ch = Mix_PlayChannel(-1, it->second.chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return;
    // The mixer's scale ends at 128, so a volume of 0.5 becomes 64.
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    channelSource[ch] = source;
    channelChunk[ch] = it->second.chunk;
}

void SdlAudio::Stop(const void* source) {
    std::erase_if(waiting, [source](const WaitingLoop& w) { return w.source == source; });
    if (int ch = ChannelOf(source); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::SetVolume(const void* source, float volume) {
    // A loop still waiting has no channel yet, so the new volume is kept for its start.
    for (WaitingLoop& w : waiting)
        if (w.source == source) w.volume = volume;
    if (int ch = ChannelOf(source); ch >= 0)
        Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace tf
