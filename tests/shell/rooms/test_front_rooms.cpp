// The shell's front rooms on the tests' product: the intro's splash and the
// ways out of it, the credits scrolling and leaving on a release, and the
// main screen's buttons, highlight, face-maker preview and face parade.

#include <gtest/gtest.h>

#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/text/zebStrings.h"
#include "shell/Player.h"
#include "shell/facemaker/FaceMakerDialog.h"
#include "shell/screens/CreditsRoom.h"
#include "shell/dialogs/GameSelectDialog.h"
#include "shell/screens/IntroScreenRoom.h"
#include "shell/screens/MainScreenRoom.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

zebPlane* FrontPlane(ShellHarness& h) { return h.Shell().GetMainPlane(); }

// The cast gives null as soon as another room is current, so callers ask again after running ticks
// instead of keeping the room.
IntroScreenRoom* Intro(ShellHarness& h) { return dynamic_cast<IntroScreenRoom*>(h.CurrentRoom()); }

// The index is the button's place in the kit's tables. The three games' numbers are also their
// buttons' places, so a game constant can be passed as well; 3 is the face maker and 4 the
// credits.
sPOINT ButtonCentre(int index) {
    const sPOINT at = kit::kMainScreenButtonsAt[static_cast<size_t>(index)];
    const sPOINT size = kit::kMainScreenButtonSizes[static_cast<size_t>(index)];
    return sPOINT{at.x + size.x / 2, at.y + size.y / 2};
}

}  // namespace

TEST(IntroRoom, ThePictureFadesInRestsFadesOutAndTheMainScreenFollows) {
    ShellHarness h;
    ASSERT_NE(Intro(h), nullptr);
    // The splash actor is asked for after the first tick, not straight after the start.
    h.RunTicks(1);
    zebActor* splash = Intro(h)->GetSplashActor();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(Intro(h)->GetCurrentPicture(), kit::kSplash);
    // Centred on the screen.
    EXPECT_EQ(splash->GetX() + splash->GetWidth() / 2, 320);
    EXPECT_EQ(splash->GetY() + splash->GetHeight() / 2, 240);
    int lastAlpha = splash->GetAlpha();
    h.RunTicks(40);
    EXPECT_GT(splash->GetAlpha(), lastAlpha);
    // Fully in after about 22 steps of 4 ticks; it stays three seconds.
    h.RunTicks(80);
    EXPECT_GT(splash->GetAlpha(), 240);
    // This is tick 271. The fade in takes about 88 ticks and the rest 180, so the picture is at
    // the very end of its rest and still nearly opaque, which is why the limit is 240 and not 255.
    h.RunTicks(150);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kIntroRoom);
    EXPECT_GT(Intro(h)->GetSplashActor()->GetAlpha(), 240);
    // Out, no further picture: the main screen.
    h.RunTicks(200);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
    EXPECT_NE(dynamic_cast<LobbyRoom*>(h.CurrentRoom()), nullptr);
}

TEST(IntroRoom, AClickOrAKeyInAFadeLeavesWithinTwoPasses) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "key" : "click");
        ShellHarness h;
        // Ten ticks are well inside the fade of about 88, and the motion checked below proves that
        // the fade is still running when the input comes.
        h.RunTicks(10);  // fading in
        ASSERT_NE(Intro(h), nullptr);
        ASSERT_NE(Intro(h)->GetSplashActor()->GetMotion(), nullptr);
        if (key)
            h.Key(' ');
        else
            h.Click(300, 200);
        h.RunTicks(2);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
    }
}

TEST(IntroRoom, WithoutASplashPictureItLeavesAtOnce) {
    for (int splash : {0, 3201199}) {
        // The last option holds the start back, so the splash number can be changed before the
        // intro reads it. Zero means no splash at all, while the other number has no picture
        // behind it; both must lead straight on.
        ShellHarness h({"", 1, true, false});
        h.Shell().firstSplash = splash;
        h.Start();
        h.RunTicks(1);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom) << splash;
    }
}

TEST(IntroRoom, TheIniRoomIsFollowedOnlyWhenARoomAnswersToIt) {
    // Each case pairs a settings text with the room that must be current after the intro. 1002, 1,
    // 1000 and 1003 have rooms that can be entered; the last three must all end at the main
    // screen.
    const struct {
        const char* ini;
        int room;
    } cases[] = {
        {"[Settings]\nRoom=1002\n", Shell::kCreditsRoom},
        {"[Settings]\nRoom=1\n", kPartyGame},
        {"[Settings]\nRoom=1000\n", Shell::kMainScreenRoom},
        {"[Settings]\nRoom=1003\n", Shell::kSyncViewerRoom},
        // No room answers to these: the main screen rather than a blank,
        // stuck screen (or the intro over and over).
        {"[Settings]\nRoom=4711\n", Shell::kMainScreenRoom},
        {"[Settings]\nRoom=-5\n", Shell::kMainScreenRoom},
        {"[Settings]\nRoom=1001\n", Shell::kMainScreenRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        ShellHarness h({c.ini});
        // The click cuts the intro short, so two ticks are enough to reach the room that follows.
        h.Click(320, 240);
        h.RunTicks(2);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), c.room);
        // The number alone is not enough: a room number without a room object would be the blank
        // screen this guards against.
        EXPECT_NE(h.CurrentRoom(), nullptr);
    }
}

TEST(CreditsRoomTest, TheCreditsStartBelowTheScreenAndRiseTwelvePixelsASecond) {
    ShellHarness h({kSkipIntro});
    h.EnterRoom(Shell::kCreditsRoom);
    ASSERT_NE(dynamic_cast<CreditsRoom*>(h.CurrentRoom()), nullptr);
    zebView* credits = FrontPlane(h)->GetView(CreditsRoom::kCreditsViewID);
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->GetView(), kit::kCreditsView);
    ASSERT_NE(FrontPlane(h)->GetView(CreditsRoom::kCoverViewID), nullptr);
    h.RunTicks(1);
    const int start = credits->GetY();
    // The screen is 480 lines high, and the first tick may already have raised the credits by one,
    // hence 479.
    EXPECT_GE(start, 479);
    EXPECT_EQ(credits->GetX(), kit::kCreditsViewX);
    h.RunTicks(60);
    // Sixty ticks are one second. One pixel of slack covers the rounding of a position that moves
    // by a fifth of a pixel a tick.
    EXPECT_NEAR(start - credits->GetY(), 12, 1);
}

TEST(CreditsRoomTest, OnceThroughTheCreditsStartAgainFromBelow) {
    ShellHarness h({kSkipIntro});
    // Large steps get the whole text past the screen within the 400 ticks of the loop below; at
    // twelve pixels a second that would take far longer.
    h.Shell().creditsDelta = 200;
    h.EnterRoom(Shell::kCreditsRoom);
    zebView* credits = FrontPlane(h)->GetView(CreditsRoom::kCreditsViewID);
    ASSERT_NE(credits, nullptr);
    int lowest = 480;
    bool wrapped = false;
    int last = credits->GetY();
    for (int i = 0; i < 400 && !wrapped; ++i) {
        h.RunTicks(1);
        lowest = std::min(lowest, credits->GetY());
        // The text only moves up, so its Y falls until it starts over. A Y greater than the last
        // one is therefore the sign of the jump back to the bottom.
        wrapped = credits->GetY() > last;
        last = credits->GetY();
    }
    EXPECT_TRUE(wrapped);
    // The text is gone once its Y is below minus its height. With steps of 200 the last position
    // seen may be that much short of it: at a height of 1000 it must have been seen below -800
    // before the jump.
    EXPECT_LT(lowest, -credits->GetHeight() + 200);
    EXPECT_GE(last, 280);  // back at the start, less a step or so
}

TEST(CreditsRoomTest, APressStaysAReleaseOrAKeyGoesToTheMainScreen) {
    {
        ShellHarness h({kSkipIntro});
        h.EnterRoom(Shell::kCreditsRoom);
        // Press and release are sent apart, because only the release may leave. Reacting to the
        // press would carry the release over into the main screen, where it could land on a
        // button.
        ZEBHandleMouse(nullptr, 300, 200, 0, true);
        h.RunTicks(2);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kCreditsRoom);
        ZEBHandleMouse(nullptr, 300, 200, 0, false);
        h.RunTicks(1);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
    }
    {
        ShellHarness h({kSkipIntro});
        h.EnterRoom(Shell::kCreditsRoom);
        h.Key('x');
        h.RunTicks(1);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
    }
}

TEST(CreditsRoomTest, NoCoverAddsNoSecondView) {
    ShellHarness h({kSkipIntro});
    // The cover is set to 0 before the room is entered, since the room adds its views on entry.
    h.Shell().creditsCover = 0;
    h.EnterRoom(Shell::kCreditsRoom);
    EXPECT_NE(FrontPlane(h)->GetView(CreditsRoom::kCreditsViewID), nullptr);
    EXPECT_EQ(FrontPlane(h)->GetView(CreditsRoom::kCoverViewID), nullptr);
}

TEST(MainScreen, FirstRunAsksForASignInAndShowsAButtonPerGame) {
    ShellHarness h(FirstRunOptions());
    auto* lobby = dynamic_cast<LobbyRoom*>(h.CurrentRoom());
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(mainScreenRoom, lobby);
    // Exactly one sign-in request is expected, with -1 as its argument; a second request would
    // make the vectors differ.
    EXPECT_EQ(lobby->loginRequests, std::vector<int>{-1});
    ASSERT_EQ(lobby->GetNumButtons(), kNumLobbyButtons);
    const int ids[kNumLobbyButtons] = {kSoloGame, kPartyGame, kDuelGame, kFaceMakerButton, kCreditsButton};
    for (int i = 0; i < kNumLobbyButtons; ++i) {
        zebButton* button = lobby->GetButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetID(), ids[i]);
        // Each button has two cels of the shared picture, so button 3 starts at cel 6 and button 4
        // at cel 8.
        EXPECT_EQ(button->GetCel(), 2 * i);
        EXPECT_FALSE(button->IsHidden());
    }
    EXPECT_TRUE(lobby->GetFacePreview()->IsHidden());
    EXPECT_NE(lobby->GetSlideshow(), nullptr);
    EXPECT_TRUE(lobby->RoomHasMenu());
}

TEST(MainScreen, TheCreditsButtonLeadsToTheCredits) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    const sPOINT c = ButtonCentre(4);
    h.Click(c.x, c.y);
    h.RunTicks(1);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kCreditsRoom);
}

// The highlight is one view moved through its cels, where the cel is the button's index. The face
// preview shows only with button 3, so the pointer first visits a game's button, then the face
// maker, then an empty spot where both must hide again.
TEST(MainScreen, TheHighlightAndThePreviewFollowThePointer) {
    ShellHarness h({kSkipIntro});
    auto* lobby = dynamic_cast<LobbyRoom*>(h.CurrentRoom());
    ASSERT_NE(lobby, nullptr);
    zebView* highlight = FrontPlane(h)->GetView(MainScreenRoom::kHighlightViewID);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->GetView(), kit::kMainScreenHighlight);
    EXPECT_TRUE(highlight->IsHidden());

    sPOINT c = ButtonCentre(kDuelGame);
    ZEBHandleMouseMove(c.x, c.y);
    h.RunTicks(1);
    EXPECT_FALSE(highlight->IsHidden());
    EXPECT_EQ(highlight->GetCel(), kDuelGame);
    EXPECT_TRUE(lobby->GetFacePreview()->IsHidden());

    c = ButtonCentre(3);  // the face maker
    ZEBHandleMouseMove(c.x, c.y);
    h.RunTicks(1);
    EXPECT_FALSE(highlight->IsHidden());
    EXPECT_EQ(highlight->GetCel(), 3);
    EXPECT_FALSE(lobby->GetFacePreview()->IsHidden());

    // The corner lies outside all the buttons.
    ZEBHandleMouseMove(5, 5);
    h.RunTicks(1);
    EXPECT_TRUE(highlight->IsHidden());
    EXPECT_TRUE(lobby->GetFacePreview()->IsHidden());
}

TEST(MainScreen, TwoButtonsUnderThePointerNeverLightTogether) {
    // The start is held back, as the button's new place must be set before the main screen lays
    // out its buttons.
    ShellHarness h({kSkipIntro, 1, true, false});
    // The Party button moved half over the Solo one.
    h.Shell().lobbyButtonsAt[kPartyGame] = sPOINT{28, 126 + 32};
    h.Start();
    SeatHuman(h, 0, "Ann");
    auto* lobby = dynamic_cast<LobbyRoom*>(h.CurrentRoom());
    ASSERT_NE(lobby, nullptr);
    zebButton* solo = lobby->GetButton(kSoloGame);
    zebButton* party = lobby->GetButton(kPartyGame);
    // On Solo alone, then where both are.
    ZEBHandleMouseMove(171, 140);
    h.RunTicks(1);
    EXPECT_EQ(solo->GetState(), zebButton::kHighlighted);
    // Three moves of one pixel each make sure that the two buttons do not take turns in lighting
    // while the pointer stays in the overlap.
    for (int i = 0; i < 3; ++i) {
        ZEBHandleMouseMove(171 + i, 176);
        h.RunTicks(1);
        EXPECT_NE(solo->GetState(), zebButton::kHighlighted);
        EXPECT_NE(party->GetState(), zebButton::kHighlighted);
    }
    // Below the overlap Party alone lights.
    ZEBHandleMouseMove(171, 215);
    h.RunTicks(1);
    EXPECT_EQ(party->GetState(), zebButton::kHighlighted);
    EXPECT_NE(solo->GetState(), zebButton::kHighlighted);
}

TEST(MainScreen, TheFaceMakerButtonStaysInTheRoom) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    const sPOINT c = ButtonCentre(3);
    h.Click(c.x, c.y);
    h.RunTicks(2);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
    // -1 means that no change of room is waiting, so the room will not be left on a later pass
    // either.
    EXPECT_EQ(h.Shell().GetNextRoom(), -1);
    // It opens the face maker over the room.
    EXPECT_NE(dynamic_cast<FaceMakerDialog*>(h.Shell().GetModalPlane()), nullptr);
}

TEST(MainScreen, TheParadeCrossFadesThroughEveryFaceInOrder) {
    ShellHarness h({kSkipIntro});
    auto* lobby = dynamic_cast<LobbyRoom*>(h.CurrentRoom());
    ASSERT_NE(lobby, nullptr);
    zebView* a = lobby->GetFaceA();
    zebView* b = lobby->GetFaceB();
    ASSERT_EQ(a->LastCel(), kit::kNumSampleFaces - 1);
    // The front face (the opaque layer) after each half cycle.
    std::vector<int> shown;
    bool sawCrossFade = false;
    // Each step covers about one half cycle. Twice the number of faces and a few more leave enough
    // steps for a full round, even if some samples fall into a fade and show no front face.
    for (int step = 0; step < 2 * kit::kNumSampleFaces + 4; ++step) {
        for (int t = 0; t < 61; ++t) {  // 1.02 s of 60 ticks a second
            h.RunTicks(1);
            // Both layers must be partly visible in the same tick. A hard switch from one face to
            // the next would not satisfy this.
            sawCrossFade = sawCrossFade || (a->GetAlpha() > 20 && a->GetAlpha() < 230 && b->GetAlpha() > 20);
        }
        // Only a fully opaque layer counts as the front face, and -1 stands for a sample taken in
        // mid-fade. Below, a face seen twice in a row is noted once, so the list holds only
        // changes.
        const int front = a->GetAlpha() == 255 ? a->GetCel() : b->GetAlpha() == 255 ? b->GetCel() : -1;
        if (front != -1 && (shown.empty() || shown.back() != front)) shown.push_back(front);
    }
    EXPECT_TRUE(sawCrossFade);
    // One more entry than there are faces means that the parade must have gone from the last face
    // back to the first at least once.
    ASSERT_GE(shown.size(), static_cast<size_t>(kit::kNumSampleFaces + 1));
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], (shown[i - 1] + 1) % kit::kNumSampleFaces) << i;
}

TEST(MainScreen, TheDefaultHostIsWrittenToItsPlayerFile) {
    ShellHarness h({kSkipIntro});
    ASSERT_NE(mainScreenRoom, nullptr);
    EXPECT_TRUE(mainScreenRoom->LoadDefaultUser());
    Player* host = h.Shell().GetHost();
    EXPECT_EQ(host->GetCommonSettings().type, PLAYER_HUMAN_SHADOW);
    EXPECT_STREQ(host->GetName(), GSS("SID_SHELL_HOST"));
    // The default host first gets number 99. When that file is taken, as in the second call below,
    // the new one goes to the lowest number, 0.
    EXPECT_STREQ(host->GetFileName(), "user99.log");
    const std::string stored = ReadTestFile("user99.log");
    EXPECT_FALSE(stored.empty());

    // Another start: the stored host is never written over; the next free
    // number takes the new one.
    EXPECT_TRUE(mainScreenRoom->LoadDefaultUser());
    EXPECT_STREQ(host->GetFileName(), "user0.log");
    EXPECT_EQ(ReadTestFile("user99.log"), stored);
    EXPECT_TRUE(TestFileExists("user0.log"));
}

TEST(GameSelect, TheFirstChoiceStandsUntilAnotherIsPickedAndOkCloses) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    for (int count : {2, 3}) {
        SCOPED_TRACE(count);
        auto* dialog = new GameSelectDialog;
        if (count == 2)
            dialog->Init("Which table?", "Solo", "Party");
        else
            dialog->Init("Which table?", "Solo", "Party", "Duel");
        dialog->Show();
        // The choices are numbered from 1, and the first is selected without any click.
        EXPECT_EQ(dialog->GetSelectedItem(), 1);
        zebRadioButtonGroup* group = dialog->GetRadioGroup(GameSelectDialog::kRadioGroup);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Size(), count);
        // The id equals the count here, so this picks the last choice of either form of the
        // dialog.
        group->SelectButtonByID(count);
        EXPECT_EQ(dialog->GetSelectedItem(), count);
        EXPECT_EQ(h.Shell().GetModalPlane(), dialog);
        ASSERT_TRUE(h.ClickModalControl(GameSelectDialog::kOkButton));
        // As with other dialogs, OK only asks for the closing; the modal plane is gone after the
        // next pass.
        h.RunTicks(1);
        EXPECT_EQ(h.Shell().GetModalPlane(), nullptr);
    }
}

TEST(FaceDemo, TheCyclerRepeatsEveryCelButTheLast) {
    ShellHarness h({kSkipIntro});
    zebProp* faces = FrontPlane(h)->AddViewAsProp(nullptr, 77, kit::kSampleFaces, 0, 0, 500, nullptr, nullptr, 0,
                                                  255, false);
    faces->cycleSpeed = 2;
    auto* cycler = new FaceDemoCycler;
    // The cycler is told the true last cel and turns back one before it. With 5 cels, 0 to 4, it
    // would show 0, 1, 2, 3 and then 0 again.
    cycler->SetEndCel(faces->LastCel());
    faces->SetCycle(cycler);
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
        h.RunTicks(1);
        // The cel holds for more than one tick, so only changes are noted; otherwise the order
        // check below would see repeats.
        if (seen.empty() || seen.back() != faces->GetCel()) seen.push_back(faces->GetCel());
    }
    ASSERT_GE(seen.size(), 12u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NE(seen[i], kit::kNumSampleFaces - 1) << i;
        if (i > 0) {
            // The remainder is taken by one less than the number of faces, because the last cel is
            // left out of the round.
            EXPECT_EQ(seen[i], (seen[i - 1] + 1) % (kit::kNumSampleFaces - 1)) << i;
        }
    }
    EXPECT_EQ(faces->GetCycle(), cycler);  // it never ends
}
