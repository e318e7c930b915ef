// The lobby buttons' sounds, one pair per button colour, and the casino's
// songs: a click like a chip set down with a tone of its colour, and a soft
// chime for the pointer arriving, pitched along a pentatonic scale so the
// colours sound as one set.

#include <cmath>
#include <vector>

#include "mkresources/casino/CasinoLobby.h"
#include "mkresources/sound/CasinoMusic.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyKit.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/ArtNoise.h"

namespace {

// Synthesises the lobby's audio in code and stores it in the pack as Ogg Vorbis.
// AddCasinoLobbySounds drives it all: for each button colour it encodes a mono click and a mono
// rollover into the kit archive, then passes the songs through AddSong to the stream folder. Both
// effects take their pitch from the same step table, so a colour index must stay below
// kButtonColours.
constexpr long kLobbyEffectRate = 22050;
constexpr long kLobbySongRate = 22050;
// Pentatonic steps (semitones above C6) of the colours.
constexpr int kColourSteps[lobbykit::kButtonColours] = {0, 2, 4, 7, 9, 12};

std::vector<float> LobbyClick(int colour) {
    const size_t n = static_cast<size_t>(0.11 * kLobbyEffectRate);
    std::vector<float> out(n);
    ArtNoise noise(static_cast<unsigned>(3200500 + colour));
    // Twelve steps double the frequency: step 9 gives 1046.5 * 2^(9/12), about 1760 Hz.
    const double tone = 1046.5 * std::pow(2.0, kColourSteps[colour] / 12.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kLobbyEffectRate;
        // The clack and grit die within a few milliseconds and form the knock; the body's 35 ms
        // decay leaves the colour's tone ringing after them.
        const double clack = std::sin(2 * M_PI * 3100 * t) * std::exp(-t / 0.004) +
                             0.6 * std::sin(2 * M_PI * 4700 * t) * std::exp(-t / 0.003);
        const double grit = (static_cast<double>(noise.GetRandom(65536u)) / 32768.0 - 1.0) * std::exp(-t / 0.0015);
        const double body = std::sin(2 * M_PI * tone * t) * std::exp(-t / 0.035);
        // Ramps up over about 18 samples, so the sound starts from silence without a jump.
        const double attack = std::min(1.0, t / 0.0008);
        // The weights add up to at most 0.28 * 1.6 + 0.22 + 0.3 = 0.968, which keeps the mix
        // inside full scale.
        out[i] = static_cast<float>(attack * (0.28 * clack + 0.22 * grit + 0.3 * body));
    }
    return out;
}

std::vector<float> LobbyRollover(int colour) {
    const size_t n = static_cast<size_t>(0.09 * kLobbyEffectRate);
    std::vector<float> out(n);
    // The base lies seven semitones above the click's, so a colour's chime sounds a fifth over its
    // click.
    const double f = 1568.0 * std::pow(2.0, kColourSteps[colour] / 12.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kLobbyEffectRate;
        const double attack = std::min(1.0, t / 0.002);
        // The octave partial fades faster than the whole, so the chime opens bright and ends
        // nearly pure. Even at step 12 it reaches only about 6272 Hz, below half the sample rate.
        const double s = std::sin(2 * M_PI * f * t) + 0.25 * std::sin(2 * M_PI * 2 * f * t) * std::exp(-t / 0.01);
        out[i] = static_cast<float>(attack * 0.14 * s * std::exp(-t / 0.022));
    }
    return out;
}

void AddSong(Pack& pack, int number, const std::vector<float>& samples) {
    // The samples are encoded as two channels at kLobbySongRate, so a song must be synthesised at
    // that same rate to keep its pitch and length.
    pack.Add(Pack::Kind::Stream, kit::kStreamFolder, kResOGG, number, EncodeVorbis(samples, 2, kLobbySongRate, 0.25f));
}

}  // namespace

void AddCasinoLobbySounds(Pack& pack) {
    for (int colour = 0; colour < lobbykit::kButtonColours; ++colour) {
        // Numbers advance by two per colour, so colour 3 clicks at kClickSound + 6 and chimes at
        // kRolloverSound + 6.
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, lobbykit::kClickSound + 2 * colour,
                 EncodeVorbis(LobbyClick(colour), 1, kLobbyEffectRate, 0.5f));
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, lobbykit::kRolloverSound + 2 * colour,
                 EncodeVorbis(LobbyRollover(colour), 1, kLobbyEffectRate, 0.5f));
    }
    AddSong(pack, lobbykit::kCasinoMusic, SynthesiseCasinoMusic(kLobbySongRate));
    AddSong(pack, lobbykit::kLobbyAmbiance, SynthesiseFloorAmbiance(kLobbySongRate, 1.0, 3200000));
    AddSong(pack, lobbykit::kRoomAmbiance, SynthesiseFloorAmbiance(kLobbySongRate, 0.35, 3200003));
    AddSong(pack, lobbykit::kCreditsSong, SynthesiseCasinoCredits(kLobbySongRate));
}
