/*
 * Keeps a table of named clips and gives the page their samples under integer ids. AddClip records
 * only the id and length; the costly synthesis waits in Make, reached from MakeNext or Play,
 * whichever comes first, and `made` keeps it to once per clip. `order` points into the `clips`
 * map, whose elements stay in place as it grows.
 */
#include "app/web/WebAudio.h"

#include <algorithm>
#include <cstdint>

#include "app/SoundSynth.h"

extern "C" {
void tf_audio_open();
void tf_audio_add(int id, const float* samples, int count, int rate);
void tf_audio_play(int id, float volume, int loop, double source);
void tf_audio_stop(double source);
void tf_audio_volume(double source, float volume);
}

namespace tf {
namespace {

// A source is named by its address; a double carries it to the page exactly.
double SourceId(const void* source) { return static_cast<double>(reinterpret_cast<uintptr_t>(source)); }

}  // namespace

WebAudio::WebAudio() { tf_audio_open(); }

void WebAudio::AddClip(const std::string& name, SoundKind kind, unsigned variant) {
    const std::size_t samples = ClipSampleCount(kind, rate);
    if (clips.count(name) || samples == 0) return;
    // The id is the table's size before insertion, so ids run 0, 1, 2 without gaps. At 22050 Hz,
    // 11025 samples last 0.5 s.
    Clip clip{static_cast<int>(clips.size()), static_cast<float>(samples) / rate, kind, variant};
    order.push_back(&clips.emplace(name, clip).first->second);
}

void WebAudio::Make(Clip& clip) {
    if (clip.made) return;
    clip.made = true;
    const std::vector<float> mono = SynthesizeClip(clip.kind, rate, clip.variant);
    tf_audio_add(clip.id, mono.data(), static_cast<int>(mono.size()), rate);
}

// Steps over clips that Play has already made.
bool WebAudio::MakeNext() {
    while (nextToMake < order.size() && order[nextToMake]->made) ++nextToMake;
    if (nextToMake == order.size()) return false;
    Make(*order[nextToMake++]);
    return true;
}

float WebAudio::ClipLength(const std::string& name) {
    auto it = clips.find(name);
    return it == clips.end() ? 0.5f : it->second.seconds;
}

void WebAudio::Play(const std::string& name, float volume, bool loop, const void* source) {
    auto it = clips.find(name);
    if (it == clips.end()) return;
    // The page must hold the samples before it is told to play their id.
    Make(it->second);
    tf_audio_play(it->second.id, std::clamp(volume, 0.f, 1.f), loop ? 1 : 0, SourceId(source));
}

void WebAudio::Stop(const void* source) { tf_audio_stop(SourceId(source)); }

void WebAudio::SetVolume(const void* source, float volume) {
    tf_audio_volume(SourceId(source), std::clamp(volume, 0.f, 1.f));
}

}  // namespace tf
