// The environment dialog over the tests' product: the bytes OK and Apply
// write into the host's player file and the ini, Cancel writing nothing,
// the song controls for 0, 1 and 2 songs, the rollover help and the menu.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebListBox.h"
#include "engine/controls/zebSlider.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "shell/startup/ShellInfo.h"
#include "shell/settings/EnvironmentDialog.h"
#include "shell/shell_harness.h"

using namespace testproduct;

namespace {

// Name of the player file the fixture gives the host. The tests that compare the stored bytes read
// them back under this name.
constexpr const char* kEnvHostFile = "user0.log";

// A file that does not exist reads as an empty string, so a before and after comparison also fails
// when a file that was absent turns up with content.
std::string EnvFileBytes(const std::string& name) { return TestFileExists(name) ? ReadTestFile(name) : ""; }

// Reads a big-endian number: the bytes 00 00 00 01 give 1. Each char goes through uint8_t first,
// because a signed char of 0x80 or more would otherwise extend its sign into the higher bytes.
// Nothing checks the range here, so the caller must know that at + 3 still lies inside the string.
uint32_t EnvU32At(const std::string& bytes, size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// Gives each test its own shell whose host has fixed settings, held in memory and saved to a
// player file. A test opens the dialog with Open(), works its controls, and then compares Host()
// for the memory side and EnvFileBytes() for the file side.
class EnvironmentDialogTest : public ::testing::Test {
protected:
    // The values are set before the save, so memory and file start out equal. The tests count on
    // these numbers: speed 3, attitude 5, volume 4, and only the sound effects switched on. The
    // checks are EXPECT because GoogleTest's fatal ASSERT macros return from the function and
    // cannot be used in a constructor.
    EnvironmentDialogTest() : h({kSkipIntro}) {
        Player* host = h.Shell().GetHost();
        GameSettings& g = host->GetCommonSettings();
        g.animations = 0;
        g.soundEffects = 1;
        g.speech = 0;
        g.speed = 3;
        g.attitude = 5;
        g.backgroundMusic = 0;
        g.backgroundMusicVolume = 4;
        g.backgroundMusicWavNumber = kOutdoorsSong;
        EXPECT_TRUE(host->SetFileName(kEnvHostFile));
        EXPECT_TRUE(host->SaveSettingsToFile());
    }
    // Closes a dialog the test left open. This body runs before the member h is destroyed, so the
    // room that deletes the dialog still exists; the global pointer would otherwise outlast the
    // harness.
    ~EnvironmentDialogTest() override {
        if (environmentDialog) h.CurrentRoom()->DeleteEnvironmentDialog();
    }

    // Runs one tick after opening, so the tests work on a dialog the shell has already turned over
    // once. It hands back the global pointer, which the callers check for null before using it.
    EnvironmentDialog* Open() {
        h.CurrentRoom()->ShowEnvironmentDialog();
        h.RunTicks(1);
        return environmentDialog;
    }
    // Clicks the control's left end, where its box sits.
    void ClickFeature(zebFeature* f) {
        // A fatal assertion leaves only this helper. With a missing control the test is marked
        // failed, no click is sent, and the calling test carries on with its next line.
        ASSERT_NE(f, nullptr);
        // A control's position is relative to the dialog, so the dialog's origin is added to get
        // the screen point that Click takes.
        h.Click(environmentDialog->GetX() + f->GetX() + 5, environmentDialog->GetY() + f->GetY() + 5);
    }
    // Returns the live settings by reference. Tests write through it to prepare a case and read
    // through it to see what the dialog stored in memory.
    GameSettings& Host() { return h.Shell().GetHost()->GetCommonSettings(); }

    ShellHarness h;
};

}  // namespace

TEST_F(EnvironmentDialogTest, TheMenuItemOpensOneDialog) {
    EXPECT_TRUE(h.CurrentRoom()->IsMenuItemEnabled(100036, true));
    EXPECT_EQ(h.CurrentRoom()->HandleMenuCommand(100036, Room::kOptionsMenu), 1);
    EnvironmentDialog* first = environmentDialog;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(h.Shell().GetModalPlane(), first);
    // The same command again while the dialog is open must leave the global pointer alone; a
    // second dialog would show up as another address.
    h.CurrentRoom()->HandleMenuCommand(100036, Room::kOptionsMenu);
    EXPECT_EQ(environmentDialog, first);
}

TEST_F(EnvironmentDialogTest, ApplyWritesTheHostFileAndTheIni) {
    ASSERT_NE(Open(), nullptr);
    EnvironmentDialog* d = environmentDialog;
    // The controls show the settings: speed 3 is the slider at 7.
    EXPECT_FALSE(d->GetCheckBox(EnvironmentDialog::kAnimationsBox)->IsSelected());
    EXPECT_TRUE(d->GetCheckBox(EnvironmentDialog::kSoundEffectsBox)->IsSelected());
    EXPECT_FALSE(d->GetCheckBox(EnvironmentDialog::kSpeechBox)->IsSelected());
    // The slider runs against the stored value. Speed 3 shows as 7 here, and the slider at 10 is
    // stored as 0 further down, which both fit 10 minus the value. The attitude slider shows its
    // number unchanged.
    EXPECT_EQ(d->GetSlider(EnvironmentDialog::kSpeedSlider)->GetCurValue(), 7);
    EXPECT_EQ(d->GetSlider(EnvironmentDialog::kAttitudeSlider)->GetCurValue(), 5);
    // The harness's ini skips the movie.
    EXPECT_FALSE(d->GetCheckBox(EnvironmentDialog::kIntroMovieBox)->IsSelected());

    const std::string before = EnvFileBytes(kEnvHostFile);
    // The highest offset read below is 105, so this fatal check keeps the indexing inside the
    // string.
    ASSERT_GT(before.size(), 106u);
    // Each click flips its box from the fixture's state: animations 0 to 1, sound effects 1 to 0,
    // speech 0 to 1, and the intro movie from off to on. Every one of them therefore has a change
    // that Apply must carry over.
    ClickFeature(d->GetCheckBox(EnvironmentDialog::kAnimationsBox));
    ClickFeature(d->GetCheckBox(EnvironmentDialog::kSoundEffectsBox));
    ClickFeature(d->GetCheckBox(EnvironmentDialog::kSpeechBox));
    ClickFeature(d->GetCheckBox(EnvironmentDialog::kIntroMovieBox));
    d->GetSlider(EnvironmentDialog::kSpeedSlider)->SetCurValue(10, true);
    d->GetSlider(EnvironmentDialog::kAttitudeSlider)->SetCurValue(8, true);
    // Nothing is stored before Apply.
    EXPECT_EQ(EnvFileBytes(kEnvHostFile), before);
    // The setting in memory has to wait for Apply just as the file does.
    EXPECT_EQ(Host().speed, 3);

    ASSERT_TRUE(h.ClickModalControl(EnvironmentDialog::kApply));
    std::string after = EnvFileBytes(kEnvHostFile);
    // Equal sizes mean that nothing was inserted or cut, so the same offsets can be compared in
    // both copies and the replacements below stay in range.
    ASSERT_EQ(after.size(), before.size());
    // The three switches are four-byte numbers at 92, 96 and 100; speed and attitude follow as
    // single bytes at 104 and 105.
    EXPECT_EQ(EnvU32At(after, 92), 1u);   // animations
    EXPECT_EQ(EnvU32At(after, 96), 0u);   // sound effects
    EXPECT_EQ(EnvU32At(after, 100), 1u);  // speech
    EXPECT_EQ(uint8_t(after[104]), 0);    // speed: slider at fast
    EXPECT_EQ(uint8_t(after[105]), 8);    // attitude
    // Every other byte stays.
    for (size_t i : {92, 96, 100}) after.replace(i, 4, before, i, 4);
    // Puts the old bytes back over the five expected changes. Whatever still differs in the next
    // comparison is a byte that Apply had no reason to touch.
    after.replace(104, 2, before, 104, 2);
    EXPECT_EQ(after, before);
    // The ini key is the opposite of the check box: a ticked intro movie is written as SkipMovie=0
    // and a cleared one as SkipMovie=1.
    EXPECT_NE(ReadTestFile("Casino.ini").find("SkipMovie=0"), std::string::npos);
    EXPECT_TRUE(shellInfo.introWanted);
    EXPECT_EQ(environmentDialog, d);  // Apply keeps it open

    // The movie off again, then OK: the ini says so and the dialog closes.
    ClickFeature(d->GetCheckBox(EnvironmentDialog::kIntroMovieBox));
    ASSERT_TRUE(h.ClickModalControl(EnvironmentDialog::kOK));
    EXPECT_NE(ReadTestFile("Casino.ini").find("SkipMovie=1"), std::string::npos);
    EXPECT_FALSE(shellInfo.introWanted);
    EXPECT_EQ(environmentDialog, nullptr);
    // The shell answers with the stored speed, 0, and not with the slider's position of 10.
    EXPECT_EQ(h.Shell().GetSpeed(0), 0);
}

TEST_F(EnvironmentDialogTest, CancelWritesNothing) {
    // Both files are copied before the dialog opens, so a write caused by merely opening it would
    // fail the test as well.
    const std::string ini = EnvFileBytes("Casino.ini");
    const std::string before = EnvFileBytes(kEnvHostFile);
    ASSERT_NE(Open(), nullptr);
    EnvironmentDialog* d = environmentDialog;
    ClickFeature(d->GetCheckBox(EnvironmentDialog::kAnimationsBox));
    ClickFeature(d->GetCheckBox(EnvironmentDialog::kIntroMovieBox));
    // Position 0 is the far end from the 7 that stands for the stored speed 3, so a value that
    // slipped through Cancel would show.
    d->GetSlider(EnvironmentDialog::kSpeedSlider)->SetCurValue(0, true);
    ASSERT_TRUE(h.ClickModalControl(EnvironmentDialog::kCancel));
    h.RunTicks(1);
    EXPECT_EQ(environmentDialog, nullptr);
    EXPECT_EQ(EnvFileBytes(kEnvHostFile), before);
    EXPECT_EQ(EnvFileBytes("Casino.ini"), ini);
    EXPECT_EQ(Host().animations, 0);
    EXPECT_EQ(Host().speed, 3);
    // The movie box was ticked before Cancel, yet the shell's own flag keeps the value it had from
    // the ini.
    EXPECT_FALSE(shellInfo.introWanted);
}

TEST_F(EnvironmentDialogTest, SongControlsFollowTheNumberOfSongs) {
    // Each row pairs a song list with the controls expected for it. No song gives none of them,
    // one song gives the music box and a volume slider, and two songs give the music box and a
    // list in place of the slider.
    struct Case {
        std::vector<int> songs;
        bool musicBox, volume, list;
    } cases[] = {
        {{}, false, false, false},
        {{kOutdoorsSong}, true, true, false},
        {{kOutdoorsSong, kStormSong}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.songs.size());
        // All the rows share one shell and one host. The settings are put back each time because a
        // round stores its results: the row with one song leaves the music on and the volume at 9.
        h.Shell().songs = c.songs;
        Host().backgroundMusic = 0;
        Host().backgroundMusicVolume = 4;
        Host().backgroundMusicWavNumber = kOutdoorsSong;
        ASSERT_NE(Open(), nullptr);
        EnvironmentDialog* d = environmentDialog;
        EXPECT_EQ(d->GetCheckBox(EnvironmentDialog::kMusicBox) != nullptr, c.musicBox);
        EXPECT_EQ(d->GetSlider(EnvironmentDialog::kVolumeSlider) != nullptr, c.volume);
        EXPECT_EQ(d->GetListBox(EnvironmentDialog::ED_LISTBOX_BACKGROUDMUSIC) != nullptr, c.list);
        if (c.volume) {
            EXPECT_EQ(d->GetSlider(EnvironmentDialog::kVolumeSlider)->GetCurValue(), 4);
            // Moves the volume from 4 to 9, so the check after OK can tell a stored slider from an
            // untouched setting.
            d->GetSlider(EnvironmentDialog::kVolumeSlider)->SetCurValue(9, true);
        }
        // The music starts at 0, so one click turns it on and OK must store 1. Without the box
        // nothing can change it and 0 has to remain.
        if (c.musicBox) ClickFeature(d->GetCheckBox(EnvironmentDialog::kMusicBox));
        ASSERT_TRUE(h.ClickModalControl(EnvironmentDialog::kOK));
        EXPECT_EQ(Host().backgroundMusic, c.musicBox ? 1 : 0);
        EXPECT_EQ(Host().backgroundMusicVolume, c.volume ? 9 : 4);
        // No row picks another song, so the stored song must survive OK whether or not a list was
        // there to show it.
        EXPECT_EQ(Host().backgroundMusicWavNumber, kOutdoorsSong);
        h.RunTicks(1);
    }
}

TEST_F(EnvironmentDialogTest, TheSongListSortsItsNamesAndIsLiveOnlyInGameRooms) {
    // The songs are handed over with the storm first, while the list is expected to start with the
    // outdoors song. The order therefore cannot come from the shell's own list.
    h.Shell().songs = {kStormSong, kOutdoorsSong};
    ASSERT_NE(Open(), nullptr);
    zebListBox* list = environmentDialog->GetListBox(EnvironmentDialog::ED_LISTBOX_BACKGROUDMUSIC);
    ASSERT_NE(list, nullptr);
    // Two songs and the entry for a random one, which stands last, outside the sorting.
    ASSERT_EQ(list->GetNumItems(), 3);
    EXPECT_STREQ(list->GetTextForItem(0), GSS("SID_SHELL_BACKGROUNDMUSIC_OUTDOORS"));
    EXPECT_STREQ(list->GetTextForItem(1), GSS("SID_SHELL_BACKGROUNDMUSIC_STORM"));
    EXPECT_STREQ(list->GetTextForItem(2), GSS("SID_SHELL_RANDOM"));
    // The selected row is found from the stored song number: the fixture stored the outdoors song,
    // which is row 0 after sorting.
    EXPECT_EQ(environmentDialog->GetListBoxSelectedWavNumber(), kOutdoorsSong);
    // Outside a game room the choice would not be heard.
    EXPECT_FALSE(list->IsEnabled());
    h.CurrentRoom()->DeleteEnvironmentDialog();
    h.RunTicks(1);

    h.EnterRoom(kPartyGame);
    ASSERT_NE(Open(), nullptr);
    list = environmentDialog->GetListBox(EnvironmentDialog::ED_LISTBOX_BACKGROUDMUSIC);
    EXPECT_TRUE(list->IsEnabled());
    // Row 2 is the random entry. It has no song number of its own and is stored as -1.
    list->SelectItem(2, true);
    ASSERT_TRUE(h.ClickModalControl(EnvironmentDialog::kOK));
    EXPECT_EQ(Host().backgroundMusicWavNumber, -1);
    auto* table = static_cast<PlaceholderTableRoom*>(h.CurrentRoom());
    // The room hears of the change exactly once for one OK.
    EXPECT_EQ(table->environmentChanges, 1);
    // A random song: every request draws one of the two.
    for (int i = 0; i < 8; ++i) {
        // Only membership is checked, not that both songs turn up, so an unlucky run of eight
        // equal draws cannot fail the test.
        const int song = h.Shell().GetSelectedBackgroundMusicWavNumber();
        EXPECT_TRUE(song == kOutdoorsSong || song == kStormSong) << song;
    }
}

TEST_F(EnvironmentDialogTest, RolloverHelpNamesEachControlAndEmptiesOffThem) {
    // With exactly one song the music box and the volume slider both exist, and the table below
    // needs the two of them.
    h.Shell().songs = {kOutdoorsSong};
    ASSERT_NE(Open(), nullptr);
    EnvironmentDialog* d = environmentDialog;
    zebText* text = d->GetHelpBox()->GetHelpText();
    ASSERT_NE(text, nullptr);
    // Hands a mouse move straight to the help box, without going through the harness's pointer.
    // The coordinates are relative to the dialog here, so its origin is not added as it is in
    // ClickFeature. A null text counts as empty, and the returned string is a copy that the next
    // move cannot change.
    auto move = [&](int x, int y) {
        zebEvent e;
        e.type = kEventMouseMove;
        e.x = x;
        e.y = y;
        d->GetHelpBox()->HandleEvent(e);
        return std::string(text->GetText() ? text->GetText() : "");
    };
    const struct {
        zebFeature* feature;
        const char* key;
    } controls[] = {
        {d->GetButton(0), "SID_SHELL_ENVIRONMENT_ROLLOVER_OK"},
        {d->GetButton(1), "SID_SHELL_ENVIRONMENT_ROLLOVER_CANCEL"},
        {d->GetButton(2), "SID_SHELL_ENVIRONMENT_ROLLOVER_APPLY"},
        {d->GetCheckBox(3), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEECH"},
        {d->GetCheckBox(4), "SID_SHELL_ENVIRONMENT_ROLLOVER_ANIMATIONS"},
        {d->GetCheckBox(6), "SID_SHELL_ENVIRONMENT_ROLLOVER_SOUNDS"},
        {d->GetCheckBox(7), "SID_SHELL_ENVIRONMENT_ROLLOVER_MOVIE"},
        {d->GetCheckBox(12), "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC"},
        {d->GetSlider(9), "SID_SHELL_ENVIRONMENT_ROLLOVER_ATTITUDE"},
        {d->GetSlider(10), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEED"},
        {d->GetSlider(13), "SID_SHELL_ENVIRONMENT_ROLLOVER_VOLUME"},
    };
    for (const auto& c : controls) {
        // Fatal, because the position is read through this pointer on the next line; the key in
        // the message tells which control was missing.
        ASSERT_NE(c.feature, nullptr) << c.key;
        EXPECT_EQ(move(c.feature->GetX() + 3, c.feature->GetY() + 3), GSS(c.key)) << c.key;
        // Off every control the line empties.
        EXPECT_EQ(move(150, 250), "") << c.key;
    }
    // A product without background noise has no noise box to explain.
    EXPECT_EQ(d->GetCheckBox(5), nullptr);
}

TEST_F(EnvironmentDialogTest, AStoredSongTheListLacksIsKeptByOk) {
    // No list entry carries this number, so the list opens with nothing selected. OK must then
    // leave the setting as it is and must not take the missing selection for a choice, such as the
    // -1 of the random entry.
    Host().backgroundMusicWavNumber = 2405019;  // not one of the product's songs
    // In a game room the list is enabled, so the number is not kept merely because the list was
    // out of use.
    h.EnterRoom(kPartyGame);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(environmentDialog->GetListBox(EnvironmentDialog::ED_LISTBOX_BACKGROUDMUSIC)->GetSelectedListText(),
              nullptr);
    ASSERT_TRUE(h.ClickModalControl(EnvironmentDialog::kOK));
    EXPECT_EQ(Host().backgroundMusicWavNumber, 2405019);
}
