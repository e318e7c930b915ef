// The appearance catalogue: card fronts, backs, backgrounds and songs, the
// host's choices and the room's override back.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cards/AppearanceCatalogue.h"
#include "shell/Player.h"
#include "platform/app/Application.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

}  // namespace

// Each name-key lookup answers an empty string, not a null, for a view number its table lacks:
// 2300026 is the last background and has a key, while 2300027, one past it, gets "".
TEST(AppearanceCatalogue, TablesAndTheirNameKeys) {
    EXPECT_EQ(appearance::CardBackNameKey(3150640), "SID_CARD_BIGCARDBACK_ARGYLE_BLUE");
    EXPECT_EQ(appearance::CardBackNameKey(3150771), "SID_CARD_BIGCARDBACK_POKER_UMBRELLAS");
    EXPECT_EQ(appearance::CardBackNameKey(3150672), "");
    EXPECT_EQ(appearance::CardFrontNameKey(3150156), "SID_CARD_BIGCARDFRONT_SOLITAIREJUMBO");
    EXPECT_EQ(appearance::BackgroundNameKey(2300026), "SID_SHELL_BACKGROUNDNAME_ZEN");
    EXPECT_EQ(appearance::BackgroundNameKey(2300027), "");
    EXPECT_EQ(appearance::SongNameKey(2405580), "SID_SHELL_BACKGROUNDMUSIC_SWINGTOWN");
    EXPECT_EQ(appearance::SongNameKey(2405009), "");
    EXPECT_TRUE(appearance::IsMultiCelDeck(3150000));
    EXPECT_FALSE(appearance::IsMultiCelDeck(2800));
    // The deck tests are separate questions about one view number: 3150000 is both multi-cel and
    // German but not French, while 3150002 is French.
    EXPECT_TRUE(appearance::IsGermanDeck(3150000));
    EXPECT_TRUE(appearance::IsFrenchDeck(3150002));
    EXPECT_FALSE(appearance::IsFrenchDeck(3150000));
}

// The lookups fail in different ways, and callers have to know which: a background index out of
// range gives -1 silently, a card back index out of range gives 0 and writes to the debug log, and
// an unknown card back name is a null pointer.
TEST(AppearanceCatalogue, ShellLookupsAndTheirFallbacks) {
    ShellHarness h({kSkipIntro});
    Shell& s = h.Shell();
    EXPECT_EQ(s.GetNumCardBacks(), 64);
    EXPECT_EQ(s.GetNumCardFronts(), 6);
    EXPECT_EQ(s.GetNumBackgroundViews(), 27);
    // Indexes 32 and 63 are 31 apart, and so are their view numbers 3150740 and 3150771; 63 is the
    // last valid index of the 64 backs.
    EXPECT_EQ(s.GetCardBackIndexFromViewNumber(3150740), 32);
    EXPECT_EQ(s.GetCardBackViewNumberFromIndex(63), 3150771);
    EXPECT_EQ(s.GetCardFrontViewNumberFromIndex(5), 3150160);
    // A background's preview has its own view number, 500 above the background's: 2300003 gives
    // 2300503.
    EXPECT_EQ(s.GetBackgroundPreviewFromViewNumber(2300003), 2300503);

    // Cleared first, so that an empty log afterwards speaks for the one lookup below. With 27
    // backgrounds the valid indexes are 0 to 26, which makes 27 the first bad one.
    h.debugLog.clear();
    EXPECT_EQ(s.GetBackgroundViewNumberFromIndex(27), -1);
    EXPECT_TRUE(h.debugLog.empty());

    struct Answer {
        int result;
        int asserts;
    };
    // Empties the log before calling f, so asserts counts only the entries that this single call
    // wrote and not those of earlier lookups.
    auto run = [&](auto&& f) {
        h.debugLog.clear();
        int r = f();
        return Answer{r, static_cast<int>(h.debugLog.size())};
    };
    Answer c = run([&] { return s.GetCardBackViewNumberFromIndex(64); });
    EXPECT_EQ(c.result, 0);
    EXPECT_EQ(c.asserts, 1);
    // Neither 2800 nor the default front 0 is in the list.
    c = run([&] { return s.GetCardFrontIndexFromViewNumber(2800); });
    EXPECT_EQ(c.result, 0);
    EXPECT_EQ(c.asserts, 2);
    c = run([&] { return s.GetBackgroundPreviewFromViewNumber(2300027); });
    EXPECT_EQ(c.result, 0);
    EXPECT_EQ(c.asserts, 1);
    h.debugLog.clear();
    EXPECT_EQ(s.GetCardBackNameFromViewNumber(1), nullptr);
    EXPECT_EQ(h.debugLog.size(), 1u);
    ASSERT_NE(s.GetCardBackNameFromViewNumber(3150662), nullptr);
    EXPECT_STREQ(s.GetCardBackNameFromViewNumber(3150662), "Scrollwork");
}

TEST(AppearanceCatalogue, TheHostsChoicesAndARandomBackground) {
    ShellHarness h({kSkipIntro, 5});
    SeatHuman(h, 0, "Ann");
    Shell& s = h.Shell();
    s.SetSelectedCardBackViewNumber(3150650);
    s.SetSelectedCardFrontViewNumber(3150148);
    s.SetSelectedBackgroundViewNumber(2300004);
    EXPECT_EQ(s.GetHost()->GetCommonSettings().cardBackViewNumber, 3150650);
    EXPECT_EQ(s.GetSelectedCardBackViewNumber(), 3150650);
    EXPECT_EQ(s.GetSelectedCardFrontViewNumber(), 3150148);
    EXPECT_EQ(s.GetCurrentGameCardFrontViewNumber(), 3150148);
    EXPECT_EQ(s.GetSelectedBackgroundViewNumber(), 2300004);

    // A stored -1 stands for a random background. The getter never hands the -1 on; it answers
    // with a catalogue view from 2300000 to 2300026.
    s.SetSelectedBackgroundViewNumber(-1);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        int v = s.GetSelectedBackgroundViewNumber();
        EXPECT_GE(v, 2300000);
        EXPECT_LE(v, 2300026);
        seen.insert(v);
    }
    // More than one distinct view in 40 requests shows that the draw is made per request, not once
    // when -1 is stored.
    EXPECT_GT(seen.size(), 1u);
}

// The room's override is consulted on every request: 3150771 hides the host's 3150650 while it is
// set, and 0 means no override, which brings the host's back into view again with nothing restored
// by hand.
TEST(AppearanceCatalogue, ARoomsOverrideBackWinsOverTheHosts) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.Shell().SetSelectedCardBackViewNumber(3150650);
    h.EnterRoom(kSoloGame);
    auto* table = static_cast<PlaceholderTableRoom*>(room);
    ASSERT_NE(table, nullptr);
    table->overrideCardBack = 3150771;
    EXPECT_EQ(h.Shell().GetSelectedCardBackViewNumber(), 3150771);
    table->overrideCardBack = 0;
    EXPECT_EQ(h.Shell().GetSelectedCardBackViewNumber(), 3150650);
}

TEST(AppearanceCatalogue, TheRoomsSongStartsOnceAndEndsWhenMusicIsOff) {
    // Has to come before a VSoundManager is made, since OpenAL Soft reads the variable when it
    // starts up. The last argument 0 leaves a value already in the environment alone.
    setenv("ALSOFT_DRIVERS", "null", 0);
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    TestProductShell& s = h.Shell();
    s.songs = {kit::kMedleySongs[0]};
    GameSettings& host = s.GetHost()->GetCommonSettings();
    host.backgroundMusic = 1;
    host.backgroundMusicWavNumber = kit::kMedleySongs[0];
    h.EnterRoom(kSoloGame);
    // A manager on the null device in place of the application's.
    VSoundManager* original = pApp->soundManager;
    // The flag is both input and output here: it is cleared so that the new manager tries to open
    // a device, and found set again afterwards if that failed. The old value is kept for both ways
    // out of the test.
    const int32_t wasDisabled = sysInfo.soundDisabled;
    sysInfo.soundDisabled = 0;
    pApp->soundManager = new VSoundManager;
    // GTEST_SKIP returns from the test at once, so the application's manager and flag must be put
    // back before it.
    if (sysInfo.soundDisabled) {
        delete pApp->soundManager;
        pApp->soundManager = original;
        sysInfo.soundDisabled = wasDisabled;
        GTEST_SKIP() << "no OpenAL device";
    }
    // Entering the room may already have touched the counter, so counting starts here. The first
    // request ends songs once before starting its own, which gives 1; the repeated request leaves
    // it at 1, and switching music off makes it 2.
    s.songsEnded = 0;
    s.TryToPlayBackgroundMusic();
    EXPECT_EQ(s.songsEnded, 1);
    EXPECT_TRUE(s.IsSongPlaying(kit::kMedleySongs[0]));
    // Asked again while it plays: nothing changes.
    s.TryToPlayBackgroundMusic();
    EXPECT_EQ(s.songsEnded, 1);
    EXPECT_TRUE(s.IsSongPlaying(kit::kMedleySongs[0]));
    // Music off: every song ends.
    host.backgroundMusic = 0;
    s.TryToPlayBackgroundMusic();
    EXPECT_EQ(s.songsEnded, 2);
    EXPECT_FALSE(s.IsSongPlaying(kit::kMedleySongs[0]));
    // The temporary manager is deleted while pApp still points to it; restoring the pointer first
    // would delete the application's own.
    delete pApp->soundManager;
    pApp->soundManager = original;
    sysInfo.soundDisabled = wasDisabled;
}
