// The stand-alone video slots' sounds: chimes, whooshes and squeaks made
// from a few tones, and the two machines' looping songs (a neon diner's
// shuffle and a palace's drone and melody).

#include <cmath>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/sound/SongMix.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/slots/VideoSlotStandaloneArt.h"
#include "platform/resources/ResourceType.h"

namespace {

constexpr long kRate = 22050;

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate)); }

// A tone gliding from hz to toHz, with a soft attack and an exponential decay.
void Tone(std::vector<float>& out, double at, double length, double hz, double toHz, double decay, double gain,
          double bright = 0.3) {
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t n = static_cast<size_t>(length * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = hz + (toHz - hz) * t / length;
        phase += 2 * M_PI * f / kRate;
        const double env = std::min(1.0, t * 400) * std::exp(-t * decay);
        out[start + i] += static_cast<float>(gain * env * (std::sin(phase) + bright * std::sin(2 * phase)));
    }
}

void Hiss(std::vector<float>& out, double at, double length, double hz, double gain, unsigned seed) {
    ArtNoise r(seed);
    SoundResonator res(hz, 2, kRate);
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t n = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / n;
        out[start + i] += static_cast<float>(gain * std::sin(M_PI * t) * res.Step(SoundNoise(r)));
    }
}

std::vector<float> Made(std::vector<float> s, float peak) {
    NormaliseSound(s, peak);
    return s;
}

std::vector<float> Arpeggio(std::initializer_list<int> notes, double step, double decay) {
    std::vector<float> s = Silence(step * notes.size() + 0.5);
    double at = 0;
    for (int note : notes) {
        Tone(s, at, 0.6, MidiToHz(note), MidiToHz(note), decay, 0.5);
        at += step;
    }
    return Made(s, 0.6f);
}

std::vector<float> Glide(double seconds, double from, double to, double decay) {
    std::vector<float> s = Silence(seconds);
    Tone(s, 0, seconds, from, to, decay, 0.6, 0.6);
    return Made(s, 0.55f);
}

std::vector<float> Whoosh(double seconds, double hz, unsigned seed) {
    std::vector<float> s = Silence(seconds);
    Hiss(s, 0, seconds, hz, 0.8, seed);
    return Made(s, 0.5f);
}

std::vector<float> Thump() {
    std::vector<float> s = Silence(0.25);
    Tone(s, 0, 0.25, 160, 60, 18, 0.9, 0.1);
    Hiss(s, 0, 0.05, 2500, 0.3, 103012);
    return Made(s, 0.7f);
}

// A looping song of `bars` bars of four beats over a bass line.
std::vector<float> Song(const std::vector<int>& melody, const std::vector<int>& bass, double beat, int drone) {
    const double seconds = beat * melody.size();
    SongMix mix(kRate, seconds);
    auto note = [&](double at, double length, int midi, double gain, double pan, double decay) {
        const size_t start = static_cast<size_t>(at * kRate);
        const size_t n = static_cast<size_t>(length * kRate);
        const double hz = MidiToHz(midi);
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double env = std::min(1.0, t * 200) * std::exp(-t * decay);
            const double v = gain * env * (std::sin(2 * M_PI * hz * t) + 0.25 * std::sin(4 * M_PI * hz * t));
            mix.Add(start + i, v, pan);
        }
    };
    for (size_t i = 0; i < melody.size(); ++i)
        if (melody[i] > 0) note(i * beat, beat * 1.5, melody[i], 0.22, 0.6, 3.5);
    for (size_t i = 0; i < melody.size(); i += 2) note(i * beat, beat * 2, bass[(i / 2) % bass.size()], 0.3, 0.4, 2.0);
    if (drone > 0) note(0, seconds, drone, 0.08, 0.5, 0.05);
    return mix.Interleaved(0.9f);
}

void Effect(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kRate, 0.3f));
}

void Stream(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Stream, kit::kStreamFolder, kResOGG, number, EncodeVorbis(samples, 2, kRate, 0.2f));
}

}  // namespace

void AddVideoSlotStandaloneSounds(Pack& pack) {
    Effect(pack, 103000, Arpeggio({72, 76, 79, 84}, 0.09, 5));         // a win
    Effect(pack, 103001, Arpeggio({67, 71, 74, 79, 83, 86}, 0.07, 4)); // the multiplier's frame
    Effect(pack, 103003, Whoosh(0.6, 900, 103003));                    // the lamp's smoke
    Effect(pack, 103005, Whoosh(0.3, 1800, 103005));                   // the reels rattle
    Effect(pack, 103007, Whoosh(0.3, 1400, 103007));
    Effect(pack, 103006, Glide(0.3, 900, 1400, 6));                    // squeaks of the winning symbols
    Effect(pack, 103008, Glide(0.3, 1200, 700, 6));
    Effect(pack, 103009, Glide(0.35, 600, 1500, 5));
    Effect(pack, 103015, Glide(0.3, 1000, 1600, 7));
    Effect(pack, 103017, Arpeggio({76, 79, 84, 88, 91}, 0.08, 4));
    Effect(pack, 103012, Thump());                                     // the reels stop
    Effect(pack, 103013, Glide(0.17, 500, 300, 8));                    // the reels slow
    Effect(pack, 103014, Whoosh(3.4, 700, 103014));                    // the reels spin
    Effect(pack, 103016, Arpeggio({60, 64, 67, 72}, 0.06, 6));         // the pizza oven's bell
    Effect(pack, 103018, Arpeggio({72, 76, 79, 84, 79, 84, 88}, 0.1, 3));
    Effect(pack, 103020, Glide(0.6, 400, 120, 3));                     // the pizza thrown away
    Effect(pack, 103021, Arpeggio({65, 69, 72, 77}, 0.07, 5));
    Stream(pack, 103004, Song({72, 0, 76, 79, 81, 79, 76, 0, 74, 0, 77, 81, 79, 77, 74, 0},
                              {48, 52, 55, 53, 50, 55, 48, 43}, 0.2, 0));
    Stream(pack, 103002, Song({69, 70, 73, 0, 74, 73, 70, 69, 0, 67, 69, 70, 69, 0, 0, 0},
                              {45, 45, 50, 45}, 0.35, 45));
}
