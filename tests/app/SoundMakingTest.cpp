#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/SoundSynth.h"
#include "app/desktop/SdlAudio.h"
#include "engine/Log.h"

namespace tf {
namespace {

constexpr SoundKind kAllKinds[] = {
    SoundKind::click,  SoundKind::windowOpen, SoundKind::windowClose, SoundKind::reward,    SoundKind::battleStart,
    SoundKind::win,    SoundKind::lose,       SoundKind::blade,       SoundKind::heavy,     SoundKind::bow,
    SoundKind::magicShot, SoundKind::cast,    SoundKind::heal,        SoundKind::shield,    SoundKind::frost,
    SoundKind::fire,   SoundKind::thunder,    SoundKind::summon,      SoundKind::menuMusic, SoundKind::battleMusic,
};

// The game reads clip lengths before the sounds are made; they must be what is made.
TEST(SoundSynth, LengthsAreKnownBeforeTheClipsAreMade) {
    for (SoundKind kind : kAllKinds)
        for (int rate : {22050, 44100}) {
            const std::vector<float> clip = SynthesizeClip(kind, rate, ClipVariant("Sounds/Any"));
            EXPECT_EQ(clip.size(), ClipSampleCount(kind, rate)) << static_cast<int>(kind) << " at " << rate;
            EXPECT_GT(clip.size(), 0u);
        }
}

TEST(SoundSynth, MusicStopsWhenCancelled) {
    const std::atomic<bool> cancel{true};
    EXPECT_TRUE(SynthesizeClip(SoundKind::battleMusic, 22050, 0, &cancel).empty());
    EXPECT_EQ(SynthesizeClip(SoundKind::click, 22050, 0, &cancel).size(), ClipSampleCount(SoundKind::click, 22050));
}

// On the dummy audio driver: clips made on the worker have their lengths at once, a loop asked
// for early starts once its clip is in, and a stop before then keeps it from starting.
TEST(SdlAudio, ClipsMadeOnAWorkerStartTheMusicWaitingForThem) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    log.SetQuiet(true);
    auto audio = SdlAudio::Open(log);
    ASSERT_TRUE(audio) << "no dummy audio device";
    const int rate = audio->SampleRate();
    const int music = 1, stopped = 2;
    audio->MakeClips({{"Music/Menu", SoundKind::menuMusic, 3}, {"Music/Level", SoundKind::battleMusic, 4},
                      {"Sounds/Click", SoundKind::click, 5}});
    EXPECT_FLOAT_EQ(audio->ClipLength("Music/Level"),
                    static_cast<float>(ClipSampleCount(SoundKind::battleMusic, rate)) / rate);
    EXPECT_FLOAT_EQ(audio->ClipLength("Unknown"), 0.5f);
    audio->Play("Music/Menu", 0.5f, true, &music);
    audio->Play("Music/Level", 0.5f, true, &stopped);
    audio->Stop(&stopped);
    for (int i = 0; i < 600 && !audio->AllMade(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio->Pump();
    }
    ASSERT_TRUE(audio->AllMade());
    int playing = 0;
    for (int ch = 0; ch < 32; ++ch) playing += Mix_Playing(ch);
    EXPECT_EQ(playing, 1);  // the menu music; the stopped one never started
    audio.reset();
}

TEST(SdlAudio, ClosingWhileClipsAreMadeDoesNotWaitForThem) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    log.SetQuiet(true);
    auto audio = SdlAudio::Open(log);
    ASSERT_TRUE(audio);
    audio->MakeClips({{"Music/Level", SoundKind::battleMusic, 4}, {"Music/Menu", SoundKind::menuMusic, 3}});
    audio.reset();  // joins the worker, which stops at the next bar
    SUCCEED();
}

}  // namespace
}  // namespace tf
