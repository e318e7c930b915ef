// What bringing the casino music in line does, room by room and setting by
// setting.

#include <gtest/gtest.h>

#include <vector>

#include "casino/shell/CasinoMusic.h"

namespace {

using MusicKind = CasinoMusicStep::Kind;

// Checks the steps planned to bring the songs in line with a situation, without playing any sound.
// Each test starts from a table with both songs wanted and neither playing, changes some fields
// and looks at the steps that come back, where the order counts. A wanted song that is silent gets
// a Play, an unwanted one that is playing gets an End, and the music's volume is set even when the
// music is already playing.
CasinoMusicSituation TableWithMusicAndNoise() {
    CasinoMusicSituation s;
    s.inCasinoRoom = true;
    s.ambiance = 3200003;
    s.backgroundNoise = true;
    s.backgroundMusic = true;
    s.musicVolume = 8;
    return s;
}

TEST(CasinoMusicTest, AtATableBothStartAndTheMusicTakesTheHostsVolume) {
    const std::vector<CasinoMusicStep> expected = {
        {MusicKind::Play, 3200003, 1.0f},
        {MusicKind::Play, kCasinoMusicSong, 0.8f},
        {MusicKind::SetVolume, kCasinoMusicSong, 0.8f},
    };
    EXPECT_EQ(PlanCasinoMusic(TableWithMusicAndNoise()), expected);
}

TEST(CasinoMusicTest, PlayingSongsAreNotStartedAgainAndQuietIsATenth) {
    CasinoMusicSituation s = TableWithMusicAndNoise();
    s.ambiancePlaying = true;
    s.musicPlaying = true;
    s.quiet = true;
    const std::vector<CasinoMusicStep> got = PlanCasinoMusic(s);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, MusicKind::SetVolume);
    // The volume setting 8 gives 0.8 and quiet takes a tenth of it, 0.08. The tolerance allows for
    // float rounding.
    EXPECT_NEAR(got[0].volume, 0.08f, 1e-6);
}

TEST(CasinoMusicTest, SwitchedOffSongsEnd) {
    CasinoMusicSituation s = TableWithMusicAndNoise();
    s.ambiancePlaying = true;
    s.musicPlaying = true;
    s.backgroundNoise = false;
    s.backgroundMusic = false;
    const std::vector<CasinoMusicStep> expected = {{MusicKind::End, 3200003, 0.0f}, {MusicKind::End, kCasinoMusicSong, 0.0f}};
    EXPECT_EQ(PlanCasinoMusic(s), expected);
    // Once ended, music that is off is not started again.
    s.ambiancePlaying = false;
    s.musicPlaying = false;
    EXPECT_TRUE(PlanCasinoMusic(s).empty());
}

TEST(CasinoMusicTest, TheCreditsRoomPlaysItsOwnSongAlone) {
    CasinoMusicSituation s = TableWithMusicAndNoise();
    s.inCasinoRoom = false;
    s.inCreditsRoom = true;
    // Both songs are playing, so both have to end before the credits song starts.
    s.ambiancePlaying = true;
    s.musicPlaying = true;
    const std::vector<CasinoMusicStep> expected = {
        {MusicKind::End, 3200003, 0.0f}, {MusicKind::End, kCasinoMusicSong, 0.0f}, {MusicKind::Play, kCasinoCreditsSong, 1.0f}};
    EXPECT_EQ(PlanCasinoMusic(s), expected);
}

TEST(CasinoMusicTest, OutsideTheCasinoRoomsOnlyTheCreditsSongEnds) {
    CasinoMusicSituation s = TableWithMusicAndNoise();
    // The switches for noise and music stay on, yet neither is started, because this is not a
    // casino room.
    s.inCasinoRoom = false;
    s.creditsSongPlaying = true;
    const std::vector<CasinoMusicStep> expected = {{MusicKind::End, kCasinoCreditsSong, 0.0f}};
    EXPECT_EQ(PlanCasinoMusic(s), expected);
    // A room without an ambiance still has the music.
    s.inCasinoRoom = true;
    s.creditsSongPlaying = false;
    // Without an ambiance there is no song to play for the noise, although its switch is still on.
    s.ambiance = 0;
    const std::vector<CasinoMusicStep> music = {{MusicKind::Play, kCasinoMusicSong, 0.8f},
                                                {MusicKind::SetVolume, kCasinoMusicSong, 0.8f}};
    EXPECT_EQ(PlanCasinoMusic(s), music);
}

}  // namespace
