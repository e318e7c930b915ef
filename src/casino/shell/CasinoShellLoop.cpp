// What runs beside the games on every pass: the casino music, the
// background keno draws and the progressive pools' drift.

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoMusic.h"
#include "casino/shell/CasinoShell.h"
#include "casino/shell/ProgressivePools.h"
#include "engine/core/zebGlue.h"
#include "platform/app/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/DebugLog.h"
#include "platform/sound/VSoundManager.h"
#include "shell/profile/ProfileNotices.h"

void CasinoShell::Doit() {
    // The last pass's bets and bank changes reach the files first.
    KeepStakes();
    // Notices of the last pass's bank changes, before anything moves on.
    ShowQueuedNotices();
    ShowProfileNotices();
    if (pendingNotOpenGame_ != -1) {
        const int game = pendingNotOpenGame_;
        pendingNotOpenGame_ = -1;
        ShowGameNotOpen(game);
    }

    Shell::Doit();
    // This pass's bets (the input is handled inside it) before keno or the
    // pools write anything.
    KeepStakes();

    const int64_t t = TheClock().CalendarSeconds();
    if (t <= 0) OSAssertNamed("t > 0");
    if (static_cast<uint64_t>(t - lastSongReset_) > static_cast<uint64_t>(kMusicRestartSeconds)) {
        lastSongReset_ = t;
        if (pApp && pApp->soundManager) {
            ++musicRestarts;
            pApp->soundManager->StopAllSongs();
            TryToPlayBackgroundMusic();
        }
    }

    if (GetCurrentRoom()) CasinoRoom::DoKeno();

    if (GetTime() > state.nextJackpotTick) DriftPools();
}

void CasinoShell::DriftPools() {
    state.nextJackpotTick = GetTime() + kJackpotDriftTicks;
    // The drift only draws: a reseed from the clock here would make a seeded
    // run's chance follow the (counted) clock instead of its seed.
    DriftProgressivePools(progressiveJackpots, [](int limit) { return random(limit); });
}

void CasinoShell::SetProgressiveJackpot(int key) {
    const int pool = ProgressivePoolOfKey(key);
    if (pool == -1) {
        OSAssertNamed("false");
        return;
    }
    progressiveJackpots[pool] = ProgressivePoolStart(pool);
}

// ---- Music ---------------------------------------------------------------------------------

void CasinoShell::TryToPlayBackgroundMusic() {
    CasinoMusicSituation now;
    now.inCreditsRoom = GetCurrentRoomNum() == kCreditsRoom;
    now.inCasinoRoom = InAGameRoom(-1) || GetCurrentRoomNum() == kMainNavigationRoom;
    now.ambiance = epoProductRoom ? epoProductRoom->GetCasinoBackgroundAmbiance() : 0;
    now.ambiancePlaying = now.ambiance != 0 && IsSongPlaying(now.ambiance);
    now.musicPlaying = IsSongPlaying(kCasinoMusic);
    now.creditsSongPlaying = IsSongPlaying(kCreditsSong);
    now.backgroundNoise = IsBackgroundNoise();
    now.backgroundMusic = IsBackgroundMusic();
    now.musicVolume = GetBackgroundMusicVolume();
    now.quiet = bBackgroundSoundsQuiet != 0;
    for (const CasinoMusicStep& step : PlanCasinoMusic(now)) {
        switch (step.kind) {
            case CasinoMusicStep::Kind::Play:
                PlaySong(step.song, step.volume);
                break;
            case CasinoMusicStep::Kind::End:
                EndSong(step.song);
                break;
            case CasinoMusicStep::Kind::SetVolume:
                SetSongVolume(step.song, step.volume);
                break;
        }
    }
}

void CasinoShell::EndAllSongs() {
    bBackgroundSoundsQuiet = 0;
    // The casino music plays on across rooms; only the room's ambiance ends.
    const int ambiance = epoProductRoom ? epoProductRoom->GetCasinoBackgroundAmbiance() : 0;
    if (ambiance != 0) EndSong(ambiance);
}

void CasinoShell::SetBackgroundSoundsQuiet(bool quiet) {
    bBackgroundSoundsQuiet = quiet ? 1 : 0;
    TryToPlayBackgroundMusic();
}
