#include "casino/shell/CasinoMusic.h"

std::vector<CasinoMusicStep> PlanCasinoMusic(const CasinoMusicSituation& s) {
    using Kind = CasinoMusicStep::Kind;
    std::vector<CasinoMusicStep> steps;
    if (s.inCreditsRoom) {
        if (s.ambiance != 0 && s.ambiancePlaying) steps.push_back({Kind::End, s.ambiance, 0.0f});
        if (s.musicPlaying) steps.push_back({Kind::End, kCasinoMusicSong, 0.0f});
        steps.push_back({Kind::Play, kCasinoCreditsSong, 1.0f});
        return steps;
    }
    if (s.creditsSongPlaying) steps.push_back({Kind::End, kCasinoCreditsSong, 0.0f});
    if (!s.inCasinoRoom) return steps;

    if (s.ambiance != 0) {
        if (s.backgroundNoise && !s.ambiancePlaying)
            steps.push_back({Kind::Play, s.ambiance, 1.0f});
        else if (!s.backgroundNoise && s.ambiancePlaying)
            steps.push_back({Kind::End, s.ambiance, 0.0f});
    }

    const float volume = static_cast<float>(s.musicVolume) / 10.0f * (s.quiet ? 0.1f : 1.0f);
    bool playing = s.musicPlaying;
    if (s.backgroundMusic && !playing) {
        steps.push_back({Kind::Play, kCasinoMusicSong, volume});
        playing = true;
    } else if (!s.backgroundMusic && playing) {
        steps.push_back({Kind::End, kCasinoMusicSong, 0.0f});
        playing = false;
    }
    if (playing) steps.push_back({Kind::SetVolume, kCasinoMusicSong, volume});
    return steps;
}
