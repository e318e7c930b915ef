// A human seated with a face-maker face: the figure shows and places the
// face, a face that does not load seats a plain human, and the figure's
// script blinks the face and moves its mouth.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "cards/CharacterResources.h"
#include "cards/FaceFiles.h"
#include "platform/app/Application.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterPart.h"
#include "shell/figures/CharacterScript.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/face_test_pieces.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

// The tag needs four characters, so the three letters are filled up with a space. Lists registered
// further down use this same type.
constexpr ResourceType kFaceFigureCDS = MakeResourceType('C', 'D', 'S', ' ');
// The blink test looks up this character's blink count and body view number and registers its own
// lists there. The face's script has to blink with the same character, or those lists would never
// be seen.
constexpr CIDEnum kFaceFigureBlinker = static_cast<CIDEnum>(13);

// Registers `bytes` with the main resource manager as a cel list called `number`. It goes through
// `pApp`, so a ShellHarness has to be alive before the call. The resource is added first and then
// released through the same manager.
void AddFaceFigureCelList(int number, const std::vector<uint8_t>& bytes) {
    ResourceManager* rm = pApp->mainResourceManager;
    auto* r = new Resource(kFaceFigureCDS, number, bytes.data(), static_cast<int>(bytes.size()), rm);
    rm->AddResource(r);
    rm->FreeResource(r);
}

// A human at the party table whose face file is `faceFile`; the faces
// folder holds 0000004.fac built from the test pieces.
struct FaceFigureSeat {
    // The order matters. The pieces and the face file must be in place before `figure.Init`, which
    // is where the figure gets its face from the player's settings. `faceFile` is written after
    // `player.Init`, so the name under test is the one the figure finds. The snprintf keeps the
    // name within its buffer.
    FaceFigureSeat(ShellHarness& h, const char* faceFile) {
        sysInfo.soundDisabled = 1;
        SeatHuman(h, 0, "Ann");
        h.EnterRoom(kPartyGame);
        AddFaceTestPieces();
        EXPECT_TRUE(SaveFaceFile(sysInfo.faceMakerFolder, "0000004.fac", FullTestFace()));
        player.Init(2, PLAYER_HUMAN_FACE);
        std::snprintf(player.GetCommonSettings().faceFile, sizeof player.GetCommonSettings().faceFile, "%s",
                      faceFile);
        figure.Init(&player, nullptr, true, false, false);
        figure.Posn(100, 200);
        figure.Show(true, 0);
    }
    // GetFace() is used without a null check, so this is for seats whose figure has a face object.
    FacialFeature* Part(int i) { return figure.GetFace()->GetPart(i); }

    // The figure is given a pointer to the player. Members are destroyed in reverse order, so the
    // player declared first outlives the figure.
    Player player;
    Character figure;
};

// The states a figure's script entered over `ticks` passes.
std::vector<int> FaceFigureStates(ShellHarness& h, Character& c, int ticks, const std::function<void()>& each) {
    std::vector<int> order;
    for (int i = 0; i < ticks; ++i) {
        h.RunTicks(1);
        const int state = c.GetScript()->GetState();
        // The state is read once after each pass and noted when it differs from the last one.
        // Samples idle, idle, blink, blink, idle give three entries. A state entered and left
        // within one pass would not show up.
        if (order.empty() || order.back() != state) order.push_back(state);
        // `each` runs on every pass, even when the state stayed the same, so callers can sample
        // parts at the same moment. An empty function is skipped.
        if (each) each();
    }
    return order;
}

}  // namespace

TEST(FaceFigure, AFaceMakerHumanShowsItsFaceWhereTheFigureStands) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceFigureSeat seat(h, "0000004.fac");
    EXPECT_EQ(seat.player.GetCommonSettings().type, PLAYER_HUMAN_FACE);
    FaceMakerFace* face = seat.figure.GetFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetFaceInfo(), FullTestFace());
    EXPECT_FALSE(seat.figure.IsHidden());
    EXPECT_TRUE(face->IsNotHidden());
    // The face takes the place of the ordinary body, so one is shown and the other hidden.
    EXPECT_TRUE(seat.figure.GetBody()->IsHidden());
    EXPECT_EQ(seat.Part(0)->GetX(), 100);
    EXPECT_EQ(seat.Part(0)->GetY(), 200);

    seat.figure.Posn(300, 120);
    EXPECT_EQ(seat.Part(16)->GetX(), 300);
    seat.figure.SetPri(250);
    // Part priorities are counted from the figure's own: 250 + 10 for part 0 and 250 + 120 for
    // part 26. The layers therefore keep their order when the whole figure moves forward or back.
    EXPECT_EQ(seat.Part(0)->GetPri(), 260);
    EXPECT_EQ(seat.Part(26)->GetPri(), 370);

    // The point is 50 right of and 62 below the figure's new position, so (350, 182). It hits
    // while the face shows, and the same point misses once the figure is hidden.
    zebEvent event;
    event.x = 300 + 50;
    event.y = 120 + 62;
    EXPECT_TRUE(seat.figure.OnMe(event));
    seat.figure.Hide(false);
    EXPECT_TRUE(seat.figure.IsHidden());
    EXPECT_FALSE(seat.figure.OnMe(event));
}

// A face that does not load shows a silhouette for the run; the profile
// keeps its choice (the file may come back or be mended).
TEST(FaceFigure, AFaceThatDoesNotLoadShowsASilhouetteAndKeepsTheChoice) {
    // Pending notices outlive a harness: they are read below after the loop's harnesses are gone.
    // Clearing them here and at the end keeps other tests' notices out of the counts, and these
    // out of theirs.
    ResetProfileNoticesForTests();
    // The first name would reach the saved face if it were taken as a path.
    for (const char* name : {"../faces/0000004.fac", "/etc/passwd", "0000009.fac", "", "0000004.fac.voc"}) {
        // The other names are an absolute path, a well-formed name with no file, an empty name,
        // and a real face name with a second ending. Each gets a fresh harness.
        ShellHarness h(HarnessOptions{kSkipIntro});
        FaceFigureSeat seat(h, name);
        EXPECT_EQ(seat.player.GetCommonSettings().type, PLAYER_HUMAN_FACE) << name;
        EXPECT_STREQ(seat.player.GetCommonSettings().faceFile, name) << name;
        EXPECT_FALSE(seat.figure.ShowsFace()) << name;
        // A failed load still leaves a face object, only hidden. ShowsFace() tells the two cases
        // apart; a null test on GetFace() would not.
        EXPECT_TRUE(seat.figure.GetFace()->IsHidden()) << name;
        EXPECT_TRUE(seat.figure.GetBody()->IsVisible()) << name;
        EXPECT_TRUE(seat.figure.GetHead()->IsVisible()) << name;
        EXPECT_FALSE(seat.figure.IsHidden()) << name;
    }
    EXPECT_TRUE(PendingProfileNotices().empty());

    // A face file that is there but is no face (all zeros) is told, once,
    // wherever its player sits down.
    ResetProfileNoticesForTests();
    {
        ShellHarness h(HarnessOptions{kSkipIntro});
        // The file has the full kFaceInfoSize length, so its contents and not its size must turn
        // it down. It is written before the seat is made, because seating loads the face.
        WriteTestFile(std::string(sysInfo.faceMakerFolder) + "/0000005.fac", std::string(kFaceInfoSize, '\0'));
        for (int seated = 0; seated < 2; ++seated) {
            FaceFigureSeat seat(h, "0000005.fac");
            EXPECT_FALSE(seat.figure.ShowsFace());
            EXPECT_STREQ(seat.player.GetCommonSettings().faceFile, "0000005.fac");
        }
        EXPECT_EQ(PendingProfileNotices().size(), 1u);
    }
    ResetProfileNoticesForTests();
}

TEST(FaceFigure, TheFaceBlinksWithTheBlinkCharactersLists) {
    ShellHarness h(HarnessOptions{kSkipIntro, 5});
    FaceFigureSeat seat(h, "0000004.fac");
    const int blinks = GetAIResources()[CharacterIDToGlobalIndex(kFaceFigureBlinker)].blinks;
    // Every list number the character may pick gets the same bytes, so the random choice cannot
    // change the result. `std::max` registers one list even when the blink count is 0. The bytes
    // are pairs of a cel and its ticks.
    for (int n = 0; n < std::max(blinks, 1); ++n)
        AddFaceFigureCelList(GetAIBodyViewNum(kFaceFigureBlinker, true) + n, {15, 4, 16, 4, 15, 4});
    std::vector<int> eyeCels;
    const std::vector<int> order = FaceFigureStates(h, seat.figure, 800, [&] {
        const int cel = seat.Part(5)->GetCel();
        if (eyeCels.empty() || eyeCels.back() != cel) eyeCels.push_back(cel);
    });
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4),
              (std::vector<int>{CharacterScript::kIdle, CharacterScript::kBlink, CharacterScript::kBlinkStep,
                                CharacterScript::kIdle}));
    ASSERT_GE(eyeCels.size(), 4u);
    // The list's cels 15, 16, 15 reach the eye as 1, 2, 1, after the resting cel 0. Only the first
    // four entries are compared, because 800 passes leave room for more blinks.
    EXPECT_EQ(std::vector<int>(eyeCels.begin(), eyeCels.begin() + 4), (std::vector<int>{0, 1, 2, 1}));
    EXPECT_EQ(seat.Part(5)->GetCel(), 0);
    EXPECT_TRUE(seat.figure.GetFace()->IsNotHidden());
}

TEST(FaceFigure, AHumansMouthMovesOnlyInPlayerCommentMode) {
    for (bool comments : {false, true}) {
        ShellHarness h(HarnessOptions{kSkipIntro});
        h.Shell().playerCommentMode = comments;
        FaceFigureSeat seat(h, "0000004.fac");
        CelList list;
        // Pairs of a mouth cel and its ticks: cel 3, then 6, then 0, for 6 ticks each. The 18
        // ticks end well inside the 30 passes sampled below.
        const uint8_t cels[] = {3, 6, 6, 6, 0, 6};
        list.Assign(cels, sizeof cels);
        seat.figure.talkExpression = 1;
        seat.figure.GetScript()->StartLine(list, nullptr, 1, 0, 0, true);
        // Zero ticks send the script into lip sync at the next pass, so sampling begins with the
        // line itself.
        seat.figure.GetScript()->SetNextStateTicks(CharacterScript::kLipSync, 0);
        std::vector<int> mouth, jaw, brows;
        // Cleared here so that the log check below counts only what the passes add.
        h.debugLog.clear();
        FaceFigureStates(h, seat.figure, 30, [&] {
            if (mouth.empty() || mouth.back() != seat.Part(16)->GetCel()) mouth.push_back(seat.Part(16)->GetCel());
            if (jaw.empty() || jaw.back() != seat.Part(3)->GetView()) jaw.push_back(seat.Part(3)->GetView());
            if (brows.empty() || brows.back() != seat.Part(19)->GetCel()) brows.push_back(seat.Part(19)->GetCel());
        });
        if (comments) {
            EXPECT_EQ(mouth, (std::vector<int>{3, 6, 0}));
            // The jaw follows the mouth: cel 3 gives the head view + 1, cel 6 gives + 3, and the
            // closed cel 0 goes back to the plain head.
            EXPECT_EQ(jaw, (std::vector<int>{kTestHead + 1, kTestHead + 3, kTestHead}));
            // The talking expression raises the brows until the line is over.
            EXPECT_EQ(brows, (std::vector<int>{1, 0}));
        } else {
            EXPECT_EQ(mouth, (std::vector<int>{0}));
            EXPECT_FALSE(h.debugLog.empty());
        }
    }
}

TEST(FaceFigure, APressOnATalkingFaceEndsItsLine) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    h.Shell().playerCommentMode = true;
    FaceFigureSeat seat(h, "0000004.fac");
    CelList list;
    // Two cels of 60 ticks each. Only two passes run before the press, so the line cannot have
    // ended by itself.
    const uint8_t cels[] = {3, 60, 6, 60};
    list.Assign(cels, sizeof cels);
    seat.figure.GetScript()->StartLine(list, nullptr, 1, 0, 0, true);
    seat.figure.GetScript()->SetNextStateTicks(CharacterScript::kLipSync, 0);
    h.RunTicks(2);
    ASSERT_TRUE(seat.figure.IsTalking());
    ASSERT_EQ(seat.Part(16)->GetCel(), 3);

    // A release, or a press on a hidden part, leaves the line alone.
    zebEvent release;
    release.type = kEventMouseUp;
    seat.Part(16)->HandleEvent(release);
    seat.Part(26)->Hide();
    zebEvent hiddenPress;
    hiddenPress.type = kEventMouseDown;
    seat.Part(26)->HandleEvent(hiddenPress);
    EXPECT_TRUE(seat.figure.IsTalking());

    zebEvent press;
    press.type = kEventMouseDown;
    // The press goes straight to the mouth part, yet it ends the whole figure's line. The mouth
    // goes from cel 3 back to 0, and the face stays shown.
    seat.Part(16)->HandleEvent(press);
    EXPECT_FALSE(seat.figure.IsTalking());
    EXPECT_EQ(seat.Part(16)->GetCel(), 0);
    EXPECT_TRUE(seat.figure.GetFace()->IsNotHidden());
}
