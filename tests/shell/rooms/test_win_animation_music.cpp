// The room's song pauses while a win animation runs and plays on when it
// stops, also when a second start replaces the first run.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/Application.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"
#include "shell/test_win_animation_support.h"

namespace {

// The song the table plays and the tests look up by this id, so that starting it, checking it and
// finding its slot all mean the same one.
constexpr int kSong = kit::kMedleySongs[0];

// The solo table playing its song on a manager over OpenAL's null device.
struct MusicTable {
    // The members are built before this body runs, so the variable is set after the table exists
    // but before Start makes its sound manager. The last argument, 0, keeps a driver choice
    // already in the environment.
    MusicTable() { setenv("ALSOFT_DRIVERS", "null", 0); }
    WinTable t;
    VSoundManager* original = pApp->soundManager;
    int32_t wasDisabled = sysInfo.soundDisabled;

    bool Start() {
        TestProductShell& s = t.h.Shell();
        s.songs = {kSong};
        GameSettings& host = s.GetHost()->GetCommonSettings();
        host.backgroundMusic = 1;
        host.backgroundMusicWavNumber = kSong;
        sysInfo.soundDisabled = 0;
        pApp->soundManager = new VSoundManager;
        // The flag was cleared before the manager was made, so finding it set means that making
        // the manager raised it. The test is then skipped.
        if (sysInfo.soundDisabled) return false;
        s.TryToPlayBackgroundMusic();
        EXPECT_TRUE(s.IsSongPlaying(kSong));
        return true;
    }
    bool Paused() {
        const int slot = pApp->soundManager->GetSongIndexByResourceID(kSong);
        return slot != -1 && pApp->soundManager->IsSongPaused(slot) != 0;
    }
    // This body runs before t is destroyed, so the table goes down with the original manager and
    // flag back in place. If Start never replaced the manager, the pointers are equal and nothing
    // is deleted.
    ~MusicTable() {
        if (pApp->soundManager != original) delete pApp->soundManager;
        pApp->soundManager = original;
        sysInfo.soundDisabled = wasDisabled;
    }
};

}  // namespace

TEST(WinAnimationMusic, AClickResumesTheSongTheShowPaused) {
    MusicTable m;
    if (!m.Start()) GTEST_SKIP() << "no OpenAL device";
    m.t.table->DoWinAnimation(nullptr, 0, 9);
    EXPECT_EQ(m.t.Show()->pausedSong, kSong);
    EXPECT_TRUE(m.Paused());
    m.t.h.RunTicks(20);
    m.t.h.Click(600, 120);
    EXPECT_EQ(m.t.Show(), nullptr);
    EXPECT_FALSE(m.Paused());
}

TEST(WinAnimationMusic, AReplacedRunLeavesItsSongPausedUntilTheNewRunEnds) {
    MusicTable m;
    if (!m.Start()) GTEST_SKIP() << "no OpenAL device";
    m.t.table->DoWinAnimation(nullptr, 0, 12);
    m.t.h.RunTicks(30);
    m.t.table->DoWinAnimation(nullptr, 0, 5);
    // The song was already paused when the second show began, yet that show must still name it, so
    // that its end can resume it.
    EXPECT_EQ(m.t.Show()->pausedSong, kSong);
    EXPECT_TRUE(m.Paused());
    m.t.RunToEnd();
    EXPECT_FALSE(m.Paused());
}
