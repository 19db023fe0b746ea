/*
 * Computes the game's sounds as single-channel float samples from sine tones, filtered noise and
 * plucked strings. SynthesizeClip picks the recipe for a kind, layers its voices in a Mix as long
 * as ClipSeconds says, and has Done scale the sum to a chosen peak. Music builds its loops from
 * the same voices, bar by bar. The randomness comes from seeds derived from the variant, not from
 * a clock, so asking again for the same kind, rate and variant in one build gives the same
 * samples.
 */
#include "app/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tf {
namespace {

constexpr float kTau = 6.2831853f;

// An xorshift generator. A state of 0 would stay 0 for good, which is why Hiss and Pluck set the
// lowest bit of their seed. The low 16 bits are scaled to -1..1: 0 gives -1 and 65535 gives 1.
struct Noise {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state & 0xffff) / 32767.5f - 1.f;
    }
};

// Twelve semitones double the frequency: 0 is 440 Hz, -12 is 220 Hz and 3 is about 523 Hz.
float Note(float semitonesFromA4) { return 440.f * std::pow(2.f, semitonesFromA4 / 12.f); }

// A buffer that sounds are mixed into; with `wrap` what runs past the end comes in at the
// start (loops).
struct Mix {
    int rate;
    std::vector<float> s;
    bool wrap = false;
    // Truncates seconds times rate just as ClipSampleCount does, so the buffer has the length
    // announced there.
    Mix(int r, float seconds) : rate(r), s(static_cast<std::size_t>(seconds * r), 0.f) {}
    // Without `wrap`, samples past the end are dropped, so a voice may outlast its clip. With it,
    // index 1003 in a buffer of 1000 lands on 3.
    void Add(std::size_t i, float v) {
        if (i < s.size()) s[i] += v;
        else if (wrap && !s.empty()) s[i % s.size()] += v;
    }
    float T(std::size_t i) const { return static_cast<float>(i) / rate; }
    // Negative times become 0, because the unsigned index can't hold them; the jittered starts in
    // the frost and fire clips can fall below zero.
    std::size_t At(float seconds) const { return static_cast<std::size_t>(std::max(0.f, seconds) * rate); }

    // A tone with partials (relative amplitudes), an attack and an exponential decay.
    void Tone(float start, float length, float freq, float amp, std::initializer_list<float> partials, float attack,
              float decay, float sweep = 0, float vibrato = 0) {
        const std::size_t a = At(start), n = At(length);
        // One running phase per partial, at most eight; the break below keeps longer lists inside
        // the array.
        float phase[8] = {};
        for (std::size_t k = 0; k < n; ++k) {
            const float t = T(k);
            // Ramps up over the attack, decays exponentially and fades out over the last 1/40 s,
            // so that the tone doesn't end in a click. The lower bound on the attack avoids
            // dividing by zero.
            const float env = std::min(1.f, t / std::max(attack, 1e-4f)) * std::exp(-t * decay) *
                              std::min(1.f, (length - t) * 40.f);
            // `sweep` is the share of the base frequency gained or lost per second, and `vibrato`
            // the depth of a 5.5 Hz wobble.
            const float f = freq * (1 + sweep * t) * (1 + vibrato * std::sin(kTau * 5.5f * t));
            float v = 0;
            int h = 0;
            for (float p : partials) {
                // The phase is summed step by step instead of computed from t, so a moving
                // frequency causes no jumps. Entry h sounds at h + 1 times the base, and a 0 in
                // the list leaves that harmonic out.
                phase[h] += kTau * f * (h + 1) / rate;
                v += p * std::sin(phase[h]);
                if (++h == 8) break;
            }
            Add(a + k, amp * env * v);
        }
    }
    // Noise through a one-pole low-pass whose cutoff moves from c0 to c1 (0..1).
    void Hiss(float start, float length, float amp, float c0, float c1, float attack, float decay, uint32_t seed,
              bool high = false) {
        Noise n{seed | 1u};
        float low = 0;
        const std::size_t a = At(start), m = At(length);
        for (std::size_t k = 0; k < m; ++k) {
            const float t = T(k), u = t / length;
            const float c = c0 + (c1 - c0) * u;
            const float x = n.Next();
            // The closer c is to 1, the faster `low` follows the noise and the brighter it sounds.
            // With `high` the remainder x - low is used, which keeps the fast changes instead.
            low += c * (x - low);
            const float env = std::min(1.f, t / std::max(attack, 1e-4f)) * std::exp(-t * decay) * std::min(1.f, (length - t) * 40.f);
            Add(a + k, amp * env * (high ? x - low : low));
        }
    }
    // A plucked string (Karplus-Strong).
    void Pluck(float start, float length, float freq, float amp, uint32_t seed, float damping = 0.996f) {
        // The length of the delay line sets the pitch. It is cut to whole samples, so 440 Hz at a
        // rate of 44100 gets 100 samples and sounds at about 441 Hz; the minimum of 2 keeps two
        // different samples to average.
        const int period = std::max(2, static_cast<int>(rate / freq));
        std::vector<float> line(static_cast<std::size_t>(period));
        Noise n{seed | 1u};
        for (float& v : line) v = n.Next();
        const std::size_t a = At(start), m = At(length);
        for (std::size_t k = 0; k < m; ++k) {
            const std::size_t i = k % line.size(), j = (k + 1) % line.size();
            const float v = line[i];
            // Each pass replaces a sample with the damped mean of itself and its neighbour. That
            // smooths the starting noise, so the bright part dies away first and the tone after
            // it.
            line[i] = damping * 0.5f * (line[i] + line[j]);
            Add(a + k, amp * v * std::min(1.f, (length - T(k)) * 30.f));
        }
    }
    // The sweep gives the thump: 110 Hz falls to about 37 Hz by the end of the 0.3 s.
    void Kick(float start, float amp) { Tone(start, 0.3f, 110, amp, {1}, 0.002f, 14, -2.2f); }
    void Snare(float start, float amp, uint32_t seed) {
        Hiss(start, 0.2f, amp, 0.6f, 0.4f, 0.001f, 22, seed);
        Tone(start, 0.12f, 190, amp * 0.5f, {1}, 0.001f, 30);
    }
    void Hat(float start, float amp, uint32_t seed) { Hiss(start, 0.06f, amp, 0.9f, 0.9f, 0.001f, 70, seed, true); }

    // Scales the loudest sample to `peak`, so the amplitudes in a recipe matter only relative to
    // each other. Silence is left alone to avoid dividing by zero. The buffer is moved out, so
    // this is the last call on a Mix.
    std::vector<float> Done(float peak) {
        float m = 0;
        for (float v : s) m = std::max(m, std::fabs(v));
        if (m > 0)
            for (float& v : s) v *= peak / m;
        return std::move(s);
    }
};

// ---- music: chords as semitones from A4, one per bar

struct Song {
    float bpm;
    int bars;
    int chords[8][3];
    int bass[8];
    bool battle;
    // Four beats to the bar: 8 bars at 84 bpm last about 22.9 s, and 16 bars at 132 bpm about 29.1
    // s.
    float Seconds() const { return 60.f / bpm * 4 * bars; }
};

// Counted from A4, {3, 7, 10} is C, E and G, so the bars run C, Am, F, G, C, F, G, G, with the
// root of each chord in the bass.
constexpr Song kMenuSong{84, 8, {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {3, 7, 10}, {-4, 0, 3}, {-2, 2, 5}, {-2, 2, 5}},
                         {3, 0, -4, -2, 3, -4, -2, -2}, false};
// Runs Am, F, G, Em, Am, F, Dm, E. The eight entries serve 16 bars because Music takes the bar
// number modulo 8.
constexpr Song kBattleSong{132, 16, {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -2, 2}, {0, 3, 7}, {-4, 0, 3}, {-7, -4, 0}, {-5, -1, 2}},
                           {0, -4, -2, -5, 0, -4, -7, -5}, true};

std::vector<float> Music(const Song& song, int rate, unsigned variant, const std::atomic<bool>* cancel) {
    const float beat = 60.f / song.bpm, bar = beat * 4;
    Mix m(rate, song.Seconds());
    // Notes that ring past the last bar continue at the start, so the loop has no gap at the seam.
    m.wrap = true;
    const uint32_t seed = 0x51ED + variant * 977;
    // A melody from the chord tones, the same every time.
    Noise pick{seed};
    for (int b = 0; b < song.bars; ++b) {
        // Checked once per bar, so a cancelled call ends after at most one more bar and returns an
        // empty buffer. Relaxed order is enough because the flag guards no other data here.
        if (cancel && cancel->load(std::memory_order_relaxed)) return {};
        const int* ch = song.chords[b % 8];
        const float t0 = b * bar;
        // Pad
        for (int k = 0; k < 3; ++k)
            m.Tone(t0, bar * 1.02f, Note(static_cast<float>(ch[k] - 12)), song.battle ? 0.05f : 0.07f, {1, 0.3f, 0.1f}, 0.25f, 0.4f);
        // Bass
        const float bassF = Note(static_cast<float>(song.bass[b % 8] - 24));
        if (song.battle) {
            for (int e = 0; e < 8; ++e)
                m.Tone(t0 + e * beat * 0.5f, beat * 0.45f, bassF, 0.16f, {1, 0.5f, 0.33f, 0.25f}, 0.005f, 6);
        } else {
            m.Tone(t0, beat * 1.9f, bassF, 0.16f, {1, 0.3f}, 0.01f, 1.5f);
            // One and a half times the frequency is a fifth above the root, played on the third
            // beat.
            m.Tone(t0 + beat * 2, beat * 1.9f, bassF * 1.5f, 0.12f, {1, 0.3f}, 0.01f, 1.5f);
        }
        // Arpeggio / lead
        const int steps = song.battle ? 8 : 8;
        for (int e = 0; e < steps; ++e) {
            const float t = t0 + e * beat * 0.5f;
            // Next() is spread over -1..1, so about 35% of the off-beat notes are left out. A
            // number is drawn only on those steps, so a change to the test shifts the melody that
            // follows.
            if (song.battle && (e % 2 == 1) && (pick.Next() > 0.3f)) continue;
            // Odd bars start on the second chord tone, the later half of a bar is an octave
            // higher, and battle adds one more. In battle bar 1, step 5 takes ch[0], -4, and ends
            // at 20.
            const int tone = ch[(e + (b % 2)) % 3] + (e >= 4 ? 12 : 0) + (song.battle ? 12 : 0);
            if (song.battle)
                m.Tone(t, beat * 0.45f, Note(static_cast<float>(tone)), 0.07f, {1, 0, 0.33f, 0, 0.2f}, 0.005f, 7, 0, 0.004f);
            else
                m.Pluck(t, beat * 1.5f, Note(static_cast<float>(tone)), 0.13f, seed + static_cast<uint32_t>(b * 8 + e));
        }
        // Drums
        if (song.battle) {
            for (int q = 0; q < 4; ++q) {
                // Kick on every beat, heavier on the first and third, snare on the second and
                // fourth, and a hat halfway between beats.
                m.Kick(t0 + q * beat, q % 2 == 0 ? 0.5f : 0.35f);
                if (q % 2 == 1) m.Snare(t0 + q * beat, 0.22f, seed + static_cast<uint32_t>(b * 4 + q));
                m.Hat(t0 + q * beat + beat * 0.5f, 0.08f, seed + 99 + static_cast<uint32_t>(b * 4 + q));
            }
        } else if (b % 2 == 1) {
            m.Hat(t0 + beat * 3.5f, 0.04f, seed + static_cast<uint32_t>(b));
        }
    }
    return m.Done(0.55f);
}

}  // namespace

// Gives the length without synthesizing anything. The recipes size their buffers from it, so a
// longer voice needs a longer time here or its end is cut.
float ClipSeconds(SoundKind kind) {
    switch (kind) {
        case SoundKind::click: return 0.05f;
        case SoundKind::windowOpen: return 0.35f;
        case SoundKind::windowClose: return 0.3f;
        case SoundKind::reward: return 0.7f;
        case SoundKind::battleStart: return 1.2f;
        case SoundKind::win: return 1.8f;
        case SoundKind::lose: return 1.6f;
        case SoundKind::blade: return 0.3f;
        case SoundKind::heavy: return 0.4f;
        case SoundKind::bow: return 0.4f;
        case SoundKind::magicShot: return 0.45f;
        case SoundKind::cast: return 0.8f;
        case SoundKind::heal: return 1.0f;
        case SoundKind::shield: return 0.8f;
        case SoundKind::frost: return 0.8f;
        case SoundKind::fire: return 0.9f;
        case SoundKind::thunder: return 1.3f;
        case SoundKind::summon: return 1.2f;
        case SoundKind::menuMusic: return kMenuSong.Seconds();
        case SoundKind::battleMusic: return kBattleSong.Seconds();
    }
    return 0;
}

std::size_t ClipSampleCount(SoundKind kind, int rate) { return static_cast<std::size_t>(ClipSeconds(kind) * rate); }

// Hashes a name to a variant: "ab" gives 97 * 31 + 98 = 3105, and an empty name 0. Overflow wraps,
// as unsigned arithmetic does, and the cast keeps bytes above 127 positive whether or not char is
// signed.
unsigned ClipVariant(std::string_view name) {
    unsigned variant = 0;
    for (char c : name) variant = variant * 31u + static_cast<unsigned char>(c);
    return variant;
}

std::vector<float> SynthesizeClip(SoundKind kind, int rate, unsigned variant, const std::atomic<bool>* cancel) {
    // Five pitches chosen by variant % 5: 0.92, 0.96, 1.00, 1.04 and 1.08 times the written
    // frequency.
    const float detune = 1.f + 0.04f * static_cast<float>(variant % 5) - 0.08f;
    const uint32_t seed = 0x9E37u + variant * 7919u;
    switch (kind) {
        case SoundKind::click: {
            Mix m(rate, ClipSeconds(kind));
            m.Tone(0, 0.05f, 1800, 0.6f, {1, 0.2f}, 0.0005f, 120);
            m.Hiss(0, 0.015f, 0.2f, 0.8f, 0.8f, 0.0005f, 200, seed);
            return m.Done(0.5f);
        }
        case SoundKind::windowOpen: {
            Mix m(rate, ClipSeconds(kind));
            m.Hiss(0, 0.35f, 0.6f, 0.02f, 0.3f, 0.12f, 4, seed);
            // Rises from 420 to about 647 Hz, while the closing sound falls from 700 to about 409
            // Hz.
            m.Tone(0.02f, 0.3f, 420, 0.25f, {1, 0.3f}, 0.08f, 5, 1.8f);
            return m.Done(0.55f);
        }
        case SoundKind::windowClose: {
            Mix m(rate, ClipSeconds(kind));
            m.Hiss(0, 0.3f, 0.6f, 0.3f, 0.02f, 0.02f, 6, seed);
            m.Tone(0, 0.26f, 700, 0.22f, {1, 0.3f}, 0.01f, 8, -1.6f);
            return m.Done(0.5f);
        }
        case SoundKind::reward: {
            Mix m(rate, ClipSeconds(kind));
            // Three notes 0.07 s apart, each four semitones up. The doubling adds an octave, so
            // they start at about 2093 Hz.
            for (int i = 0; i < 3; ++i)
                m.Tone(0.07f * i, 0.5f, Note(15.f + 4 * i) * 2, 0.3f, {1, 0, 0.4f, 0, 0.15f}, 0.002f, 7);
            m.Hiss(0, 0.5f, 0.08f, 0.9f, 0.9f, 0.01f, 8, seed, true);
            return m.Done(0.7f);
        }
        case SoundKind::battleStart: {
            Mix m(rate, ClipSeconds(kind));
            m.Tone(0, 1.1f, 220, 0.3f, {1, 0.7f, 0.5f, 0.35f, 0.2f}, 0.06f, 1.6f, 0, 0.006f);
            m.Tone(0.05f, 1.05f, 330, 0.22f, {1, 0.6f, 0.4f, 0.25f}, 0.08f, 1.6f, 0, 0.006f);
            m.Kick(0, 0.6f);
            m.Kick(0.35f, 0.5f);
            return m.Done(0.8f);
        }
        case SoundKind::win: {
            Mix m(rate, ClipSeconds(kind));
            const int notes[] = {3, 7, 10, 15};
            for (int i = 0; i < 4; ++i)
                m.Tone(0.14f * i, i == 3 ? 1.4f : 0.5f, Note(static_cast<float>(notes[i])), 0.28f, {1, 0, 0.35f, 0, 0.15f}, 0.005f,
                       i == 3 ? 2.2f : 5);
            for (int k : {3, 7, 10}) m.Tone(0.56f, 1.2f, Note(static_cast<float>(k)), 0.12f, {1, 0.4f}, 0.05f, 2);
            return m.Done(0.8f);
        }
        case SoundKind::lose: {
            Mix m(rate, ClipSeconds(kind));
            const int notes[] = {-2, -5, -9};
            for (int i = 0; i < 3; ++i)
                m.Tone(0.32f * i, i == 2 ? 1.0f : 0.45f, Note(static_cast<float>(notes[i])), 0.3f, {1, 0.5f, 0.15f}, 0.02f,
                       i == 2 ? 2.5f : 4, -0.02f);
            return m.Done(0.7f);
        }
        case SoundKind::blade: {
            Mix m(rate, ClipSeconds(kind));
            m.Hiss(0, 0.12f, 0.5f, 0.05f, 0.6f, 0.02f, 20, seed, true);
            // These frequencies aren't whole multiples of one another, so they ring like struck
            // metal rather than as a chord.
            for (float f : {2100.f, 3270.f, 4710.f}) m.Tone(0.05f, 0.25f, f * detune, 0.12f, {1}, 0.001f, 22);
            m.Tone(0.05f, 0.12f, 160 * detune, 0.35f, {1}, 0.001f, 30, -1.5f);
            return m.Done(0.75f);
        }
        case SoundKind::heavy: {
            Mix m(rate, ClipSeconds(kind));
            m.Tone(0, 0.35f, 95 * detune, 0.7f, {1, 0.3f}, 0.002f, 10, -1.2f);
            m.Hiss(0, 0.2f, 0.5f, 0.3f, 0.05f, 0.001f, 18, seed);
            return m.Done(0.85f);
        }
        case SoundKind::bow: {
            Mix m(rate, ClipSeconds(kind));
            m.Pluck(0, 0.3f, 190 * detune, 0.6f, seed, 0.99f);
            m.Hiss(0.02f, 0.3f, 0.35f, 0.05f, 0.25f, 0.03f, 9, seed + 1);
            return m.Done(0.7f);
        }
        case SoundKind::magicShot: {
            Mix m(rate, ClipSeconds(kind));
            m.Tone(0, 0.4f, 1250 * detune, 0.4f, {1, 0.3f}, 0.005f, 7, -1.6f, 0.03f);
            m.Hiss(0, 0.35f, 0.2f, 0.2f, 0.05f, 0.01f, 8, seed);
            return m.Done(0.65f);
        }
        case SoundKind::cast: {
            Mix m(rate, ClipSeconds(kind));
            for (int i = 0; i < 4; ++i)
                m.Tone(0.06f * i, 0.6f, Note(3.f + 5 * i) * detune, 0.18f, {1, 0.2f}, 0.05f, 4, 0.5f, 0.01f);
            m.Hiss(0, 0.7f, 0.12f, 0.5f, 0.9f, 0.2f, 3, seed, true);
            return m.Done(0.65f);
        }
        case SoundKind::heal: {
            Mix m(rate, ClipSeconds(kind));
            for (int i = 0; i < 3; ++i) m.Tone(0.09f * i, 0.85f, Note(27.f + 4 * i), 0.2f, {1, 0, 0.25f}, 0.01f, 3.5f);
            m.Hiss(0, 0.8f, 0.06f, 0.95f, 0.95f, 0.2f, 3, seed, true);
            return m.Done(0.6f);
        }
        case SoundKind::shield: {
            Mix m(rate, ClipSeconds(kind));
            m.Tone(0, 0.7f, 880 * detune, 0.3f, {1, 0, 0.5f, 0, 0.3f}, 0.002f, 5);
            m.Tone(0, 0.7f, 110, 0.25f, {1, 0.4f}, 0.05f, 3);
            return m.Done(0.65f);
        }
        case SoundKind::frost: {
            Mix m(rate, ClipSeconds(kind));
            Noise n{seed};
            // Nine short pings between 2400 and 3800 Hz, each moved by up to 0.02 s so that they
            // don't tick evenly.
            for (int i = 0; i < 9; ++i)
                m.Tone(0.06f * i + 0.02f * n.Next(), 0.25f, 2400 + 1400 * (0.5f + 0.5f * n.Next()), 0.12f, {1}, 0.001f, 16);
            m.Hiss(0, 0.7f, 0.25f, 0.4f, 0.8f, 0.05f, 4, seed + 5, true);
            return m.Done(0.6f);
        }
        case SoundKind::fire: {
            Mix m(rate, ClipSeconds(kind));
            m.Hiss(0, 0.85f, 0.7f, 0.03f, 0.12f, 0.1f, 3, seed);
            Noise n{seed + 3};
            // Twelve crackles of 20 ms, moved by up to 0.03 s and seeded one by one so that no two
            // repeat the same noise.
            for (int i = 0; i < 12; ++i) m.Hiss(0.07f * i + 0.03f * n.Next(), 0.02f, 0.3f, 0.7f, 0.7f, 0.001f, 100, seed + i, true);
            return m.Done(0.7f);
        }
        case SoundKind::thunder: {
            Mix m(rate, ClipSeconds(kind));
            m.Hiss(0, 0.15f, 0.8f, 0.8f, 0.4f, 0.001f, 12, seed, true);
            m.Hiss(0.05f, 1.2f, 0.9f, 0.02f, 0.01f, 0.05f, 2.5f, seed + 1);
            m.Tone(0.05f, 1.0f, 55, 0.3f, {1, 0.5f}, 0.05f, 3);
            return m.Done(0.85f);
        }
        case SoundKind::summon: {
            Mix m(rate, ClipSeconds(kind));
            m.Tone(0, 1.1f, 62, 0.4f, {1, 0.6f, 0.4f, 0.3f}, 0.2f, 1.8f, 0.8f, 0.02f);
            m.Tone(0, 1.1f, 93, 0.25f, {1, 0.4f}, 0.3f, 1.8f, 0.8f, 0.02f);
            m.Hiss(0, 1.1f, 0.15f, 0.1f, 0.4f, 0.4f, 2, seed);
            return m.Done(0.75f);
        }
        // Only the music takes `cancel`; the other clips last at most 1.8 s and run to the end.
        case SoundKind::menuMusic:
            return Music(kMenuSong, rate, variant, cancel);
        case SoundKind::battleMusic:
            return Music(kBattleSong, rate, variant, cancel);
    }
    // A value outside the enum gives an empty clip, in line with the 0 from ClipSeconds.
    return {};
}

}  // namespace tf
