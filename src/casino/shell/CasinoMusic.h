#pragma once
// What the casino's music does when it is brought in line with the
// settings and the room: the credits song in the credits room; elsewhere,
// in the game rooms and the main navigation screen, the room's ambiance
// when background noise is on and the casino music at the host's volume
// (a tenth of it while the sounds are turned down) when music is on.

#include <vector>

constexpr int kCasinoMusicSong = 2405530;
constexpr int kCasinoCreditsSong = 3200001;

struct CasinoMusicSituation {
    bool inCreditsRoom = false;
    // A game room or the main navigation screen.
    bool inCasinoRoom = false;
    int ambiance = 0;  // 0: none
    bool ambiancePlaying = false;
    bool musicPlaying = false;
    bool creditsSongPlaying = false;
    bool backgroundNoise = false;
    bool backgroundMusic = false;
    int musicVolume = 10;  // the host's setting, 0 to 10
    bool quiet = false;
};

struct CasinoMusicStep {
    enum class Kind { Play, End, SetVolume };
    Kind kind;
    int song;
    float volume;  // Play and SetVolume

    bool operator==(const CasinoMusicStep&) const = default;
};

std::vector<CasinoMusicStep> PlanCasinoMusic(const CasinoMusicSituation& situation);
