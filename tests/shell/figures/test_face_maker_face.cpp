// A face-maker face drawn from test-made pieces whose cel counts and bitmap
// offsets are known: which views and cels its 27 parts show, the box its
// pieces are kept in, speech cels, glasses and clicks.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/zebCycle.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebPlane.h"
#include "shell/figures/Character.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/figures/FaceMakerPlane.h"
#include "shell/rooms/Room.h"
#include "shell/face_test_pieces.h"
#include "shell/shell_harness.h"

namespace {

// A face on the main plane of the tests' product.
struct FaceOnTable {
    // Enters a room and registers the made pieces before the face is set up. No pieces are chosen
    // yet, so each test decides what shows, through SetAll or SetPiece. The position 200, 150 is
    // the base that later part coordinates and click points are counted from.
    explicit FaceOnTable(ShellHarness& h) {
        h.EnterRoom(testproduct::kPartyGame);
        AddFaceTestPieces();
        face.Init(nullptr, nullptr);
        face.Posn(200, 150);
    }
    void SetAll() {
        face.SetFaceInfo(FullTestFace());
        face.Show();
    }
    FacialFeature* Part(int i) { return face.GetPart(i); }

    FaceMakerFace face;
};

// The room a face's clicks go to, recording them.
class FaceClickRoom : public Room {
public:
    // A question mark is recorded when the character is null, so comparing the calls also proves
    // that the room was handed a real figure.
    void HandleMouseDownOnCharacter(zebEvent&, Character* c) override { calls.push_back(c ? "down" : "down?"); }
    int HandleMouseUpOnCharacter(zebEvent&, Character* c) override {
        calls.push_back(c ? "up" : "up?");
        return 0;
    }
    void HandleRightMouseDownOnCharacter(zebEvent&, Character*) override { calls.push_back("rdown"); }
    void HandleRightMouseUpOnCharacter(zebEvent&, Character*) override { calls.push_back("rup"); }
    std::vector<std::string> calls;
};

}  // namespace

TEST(FaceMakerFace, ResetHidesEveryPartWithSkinToneOneAndNoOffsets) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceOnTable t(h);
    EXPECT_EQ(t.face.GetPri(), 10);
    t.SetAll();
    // One offset on each axis is moved away from 0 first, so the zeros read after Reset are a real
    // change and not just the starting state.
    t.face.AdjustOffset(FMP_NOSE, true, 3);
    t.face.AdjustOffset(FMP_TORSO, false, -7);
    ASSERT_TRUE(t.face.IsNotHidden());

    t.face.Reset();
    EXPECT_TRUE(t.face.IsHidden());
    for (int i = 0; i < FaceMakerFace::kNumParts; ++i) EXPECT_TRUE(t.Part(i)->IsHidden()) << i;
    EXPECT_EQ(t.face.GetSkinTone(), 1);
    for (int piece = 0; piece < FMP_NUM_PIECES; ++piece) {
        EXPECT_EQ(t.face.GetFeatureViewNum(piece), 0);
        EXPECT_EQ(t.face.GetXOffset(piece), 0);
        EXPECT_EQ(t.face.GetYOffset(piece), 0);
    }
}

// Init is not called on this face, so GetPart gives null even for part 0, and each call here has
// to cope with having no parts to work on.
TEST(FaceMakerFace, AFaceWithoutPartsDoesNothingAndIsHidden) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceMakerFace face;
    face.SetPiece(FMP_HEAD, kTestHead);
    face.Show();
    face.Hide();
    face.SetTalkingCel(6, 1);
    EXPECT_TRUE(face.IsHidden());
    EXPECT_FALSE(face.IsNotHidden());
    EXPECT_EQ(face.GetPart(0), nullptr);
    zebEvent event;
    EXPECT_FALSE(face.OnMe(event));
}

TEST(FaceMakerFace, PartsShowTheirPiecesViewsAndCels) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceOnTable t(h);
    t.SetAll();
    // Torso and head: the skin tone's cel over a cel-4 view beneath.
    EXPECT_EQ(t.Part(0)->GetView(), kTestTorso);
    // The full test face has skin tone 2, which is why this cel comes back on the head's part 3,
    // while the layers beneath stay at cel 4 whatever the tone.
    EXPECT_EQ(t.Part(0)->GetCel(), 2);
    EXPECT_EQ(t.Part(1)->GetView(), kTestTorso);
    EXPECT_EQ(t.Part(1)->GetCel(), 4);
    EXPECT_EQ(t.Part(2)->GetView(), kTestClothing);
    EXPECT_EQ(t.Part(3)->GetView(), kTestHead);
    EXPECT_EQ(t.Part(3)->GetCel(), 2);
    EXPECT_EQ(t.Part(4)->GetCel(), 4);
    // Hair: its back view at cel 1.
    EXPECT_EQ(t.Part(11)->GetView(), kTestHair);
    EXPECT_EQ(t.Part(12)->GetView(), kTestHair);
    EXPECT_EQ(t.Part(12)->GetCel(), 1);
    // Three-view pieces take n, n + 1, n + 2.
    for (int k = 0; k < 3; ++k) {
        // Both eyes draw from the same three views. With k = 2, parts 7 and 10 show kTestEye + 2,
        // part 15 shows kTestNose + 2 and part 18 shows kTestMouth + 2.
        EXPECT_EQ(t.Part(5 + k)->GetView(), kTestEye + k);
        EXPECT_EQ(t.Part(8 + k)->GetView(), kTestEye + k);
        EXPECT_EQ(t.Part(13 + k)->GetView(), kTestNose + k);
        EXPECT_EQ(t.Part(16 + k)->GetView(), kTestMouth + k);
    }
    for (int i = 0; i < FaceMakerFace::kNumParts; ++i) EXPECT_TRUE(t.Part(i)->IsVisible()) << i;
    EXPECT_EQ(FaceMakerFace::GetNumViewsForPiece(FMP_LEFT_EYE), 3);
    EXPECT_EQ(FaceMakerFace::GetFeatureIndex(FMP_GLASSES), 26);
    EXPECT_EQ(t.face.GetFacialFeature(FMP_MOUTH), t.Part(16));
}

TEST(FaceMakerFace, PrioritiesStepAboveTheFacesOwnWithTheFirstEyeViewOnTop) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceOnTable t(h);
    // No pieces are set here: the parts take their priorities from SetPri alone, shown or not.
    t.face.SetPri(300);
    // Indexed by part. With the face at 300, part 5 gets 362 and part 7 gets 360, so the first eye
    // view covers the third. The under layers, parts 1, 4 and 12, get 301, 302 and 306, which puts
    // them behind the torso's part 0 at 310. The glasses, part 26, end in front at 420.
    const int steps[FaceMakerFace::kNumParts] = {10, 1,  15, 20, 2,  62, 61, 60, 62, 61, 60, 110, 6, 32,
                                                 31, 30, 52, 51, 50, 45, 44, 43, 42, 41, 40, 80,  120};
    for (int i = 0; i < FaceMakerFace::kNumParts; ++i) EXPECT_EQ(t.Part(i)->GetPri(), 300 + steps[i]) << i;
}

TEST(FaceMakerFace, PieceZeroHidesAndClearsItsPartsAndComesBackAtItsOffset) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceOnTable t(h);
    t.SetAll();
    t.face.AdjustOffset(FMP_NOSE, true, 4);
    t.face.AdjustOffset(FMP_NOSE, false, -6);
    t.face.ClearPiece(FMP_NOSE);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(t.Part(13 + k)->IsHidden());
        EXPECT_EQ(t.Part(13 + k)->GetView(), 0);
    }
    // The other pieces stay.
    EXPECT_TRUE(t.Part(16)->IsVisible());

    // Clearing the piece dropped its views but not its offsets, so the nose returns at 204, 144
    // without being adjusted again.
    t.face.SetPiece(FMP_NOSE, kTestNose);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(t.Part(13 + k)->IsVisible());
        EXPECT_EQ(t.Part(13 + k)->GetX(), 200 + 4);
        EXPECT_EQ(t.Part(13 + k)->GetY(), 150 - 6);
    }
    // Clearing the offsets moves the parts at once; no Show is needed in between.
    t.face.ClearOffsets(FMP_NOSE);
    EXPECT_EQ(t.Part(13)->GetX(), 200);

    // A damaged record's negative numbers show nothing and ask for no view.
    h.debugLog.clear();
    t.face.SetPiece(FMP_NOSE, -kTestNose);
    t.face.SetPiece(FMP_HEAD, -1);
    // Parts 3 and 4 belong to the head, 13 to 15 to the nose.
    for (int part : {3, 4, 13, 14, 15}) {
        EXPECT_TRUE(t.Part(part)->IsHidden()) << part;
        EXPECT_EQ(t.Part(part)->GetView(), 0) << part;
    }
    EXPECT_TRUE(h.debugLog.empty());
}

TEST(FaceMakerFace, HeadOffsetsAreKeptInTheBoxButTheTorsoIsNot) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceOnTable t(h);
    t.SetAll();
    // Head 60 x 70 at (20, 10) in a 100 x 84 box.
    EXPECT_EQ(t.face.GetTopOffsetLimit(FMP_HEAD), -10);
    // The limits are the room left between piece and box edge: 84 - 10 - 70 = 4 downwards and 100
    // - 20 - 60 = 20 to the right.
    EXPECT_EQ(t.face.GetBottomOffsetLimit(FMP_HEAD), 4);
    EXPECT_EQ(t.face.GetLeftOffsetLimit(FMP_HEAD), -20);
    EXPECT_EQ(t.face.GetRightOffsetLimit(FMP_HEAD), 20);
    // A move past the limit stops at the limit instead of being refused. The next one starts from
    // there: 4 - 100 = -96, which is held at -10.
    t.face.AdjustOffset(FMP_HEAD, false, 50);
    EXPECT_EQ(t.face.GetYOffset(FMP_HEAD), 4);
    t.face.AdjustOffset(FMP_HEAD, false, -100);
    EXPECT_EQ(t.face.GetYOffset(FMP_HEAD), -10);
    t.face.AdjustOffset(FMP_HEAD, true, 90);
    EXPECT_EQ(t.face.GetXOffset(FMP_HEAD), 20);
    EXPECT_EQ(t.Part(3)->GetX(), 200 + 20);

    // Eyes at bitmap x 5, 15 and 10: the left limit follows the largest.
    EXPECT_EQ(t.face.GetLeftOffsetLimit(FMP_LEFT_EYE), -15);
    // The right limit counts from the view at x 5, giving 81, though the left one came from x 15.
    // The bottom limit works out at 44.
    EXPECT_EQ(t.face.GetRightOffsetLimit(FMP_LEFT_EYE), 100 - 5 - 14);
    EXPECT_EQ(t.face.GetTopOffsetLimit(FMP_LEFT_EYE), -30);
    EXPECT_EQ(t.face.GetBottomOffsetLimit(FMP_LEFT_EYE), 84 - 32 - 8);

    // The torso moves freely, in 8-bit arithmetic.
    t.face.AdjustOffset(FMP_TORSO, true, 120);
    EXPECT_EQ(t.face.GetXOffset(FMP_TORSO), 120);
    t.face.AdjustOffset(FMP_TORSO, true, 10);
    // Moves add up: 120 + 10 = 130, which wraps to 130 - 256 = -126. No box limit steps in for the
    // torso.
    EXPECT_EQ(t.face.GetXOffset(FMP_TORSO), -126);
    t.face.AdjustOffset(FMP_CLOTHING, false, 100);
    EXPECT_EQ(t.face.GetYOffset(FMP_CLOTHING), 100);
}

TEST(FaceMakerFace, TalkingCelsMoveJawMouthEyesAndBrows) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceOnTable t(h);
    t.SetAll();
    FacialFeature* jaw = t.Part(3);

    // The first argument picks the speech or eye cel, the second the brow expression. Only the
    // upper head layer changes view for the jaw; part 4 beneath keeps the plain head.
    t.face.SetTalkingCel(6, 0);
    EXPECT_EQ(jaw->GetView(), kTestHead + 3);
    EXPECT_EQ(jaw->GetCel(), 2);  // the skin tone
    EXPECT_EQ(t.Part(4)->GetView(), kTestHead);
    EXPECT_EQ(t.Part(4)->GetCel(), 4);
    EXPECT_EQ(t.Part(16)->GetCel(), 6);
    EXPECT_EQ(t.Part(17)->GetCel(), 6);
    EXPECT_EQ(t.Part(18)->GetCel(), 0);  // a single cel: below its part index
    EXPECT_EQ(t.Part(25)->GetCel(), 6);

    // Cel 15 lies past the mouth cels, so it shuts jaw and mouth and moves the eyes instead. The
    // expression, 2, goes to all six brow parts on its own path.
    t.face.SetTalkingCel(15, 2);
    EXPECT_EQ(jaw->GetView(), kTestHead);
    EXPECT_EQ(t.Part(16)->GetCel(), 0);
    for (int part : {5, 6, 8, 9}) EXPECT_EQ(t.Part(part)->GetCel(), 1) << part;
    EXPECT_EQ(t.Part(7)->GetCel(), 0);
    for (int part = 19; part <= 24; ++part) EXPECT_EQ(t.Part(part)->GetCel(), 2) << part;

    // Cel 21 is past the last eye cel, so mouth and eyes both rest.
    t.face.SetTalkingCel(21, 0);
    EXPECT_EQ(jaw->GetView(), kTestHead);
    EXPECT_EQ(t.Part(16)->GetCel(), 0);
    EXPECT_EQ(t.Part(5)->GetCel(), 0);
    EXPECT_EQ(t.Part(19)->GetCel(), 0);

    // Every cel's jaw, mouth and eye cel; negative cels close the mouth.
    struct Expect {
        int cel, jaw, mouth, eye;
    };
    // The jaw column is added to the head's view number: cel 5 shows kTestHead + 2 with mouth cel
    // 5. Cels 1 to 14 are speech and 15 to 20 move the eyes, where 17 and 18 share eye cel 3, and
    // 19 and 20 share 4. Any other row is at rest.
    const Expect table[] = {{-3, 0, 0, 0},  {0, 0, 0, 0},   {1, 1, 1, 0},   {2, 0, 2, 0},   {3, 1, 3, 0},
                            {4, 1, 4, 0},   {5, 2, 5, 0},   {6, 3, 6, 0},   {7, 1, 7, 0},   {8, 2, 8, 0},
                            {9, 1, 9, 0},   {10, 1, 10, 0}, {11, 1, 11, 0}, {12, 1, 12, 0}, {13, 2, 13, 0},
                            {14, 2, 14, 0}, {15, 0, 0, 1},  {16, 0, 0, 2},  {17, 0, 0, 3},  {18, 0, 0, 3},
                            {19, 0, 0, 4},  {20, 0, 0, 4},  {21, 0, 0, 0},  {200, 0, 0, 0}};
    for (const Expect& e : table) {
        t.face.SetTalkingCel(e.cel, 1);
        EXPECT_EQ(jaw->GetView(), kTestHead + e.jaw) << e.cel;
        EXPECT_EQ(t.Part(16)->GetCel(), e.mouth) << e.cel;
        EXPECT_EQ(t.Part(8)->GetCel(), e.eye) << e.cel;
        // The expression stays at 1 for each row, so the brows must not depend on the speech cel.
        EXPECT_EQ(t.Part(22)->GetCel(), 1) << e.cel;
    }

    // An unknown expression rests the brows.
    h.debugLog.clear();
    t.face.SetTalkingCel(0, 7);
    // The loop above left the expression at 1, so resting at 0 is a visible change, and the bad
    // value also has to leave a message in the log.
    EXPECT_EQ(t.Part(19)->GetCel(), 0);
    EXPECT_FALSE(h.debugLog.empty());

    // Show closes the mouth and rests everything.
    t.face.SetTalkingCel(16, 2);
    t.face.Show();
    EXPECT_EQ(t.Part(8)->GetCel(), 0);
    EXPECT_EQ(t.Part(22)->GetCel(), 0);
}

TEST(FaceMakerFace, OnlyGlassesWithSeveralCelsAnimateAndKeepTheirCycle) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceOnTable t(h);
    t.SetAll();
    FacialFeature* glasses = t.Part(26);
    EXPECT_EQ(glasses->GetCycle(), nullptr);
    EXPECT_EQ(glasses->cycleSpeed, 4);

    t.face.SetPiece(FMP_GLASSES, kTestGlassesAnimated);
    // The pointer is kept so that the check after Show can tell the same cycle from a fresh one
    // that merely looks alike.
    zebCycle* cycle = glasses->GetCycle();
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(glasses->cycleSpeed, 10);
    t.face.Show();
    EXPECT_EQ(glasses->GetCycle(), cycle);
    std::vector<int> cels;
    for (int i = 0; i < 50; ++i) {
        h.RunTicks(1);
        // Only changes are noted, so a cel held for several ticks counts once. Four entries mean
        // the glasses changed cel at least three times in 50 ticks.
        if (cels.empty() || cels.back() != glasses->GetCel()) cels.push_back(glasses->GetCel());
    }
    EXPECT_GE(cels.size(), 4u);

    t.face.SetPiece(FMP_GLASSES, kTestGlasses);
    // Going back to glasses with a single cel must drop the cycle and restore the slower setting's
    // counterpart, 4, and not leave 10 behind.
    EXPECT_EQ(glasses->GetCycle(), nullptr);
    EXPECT_EQ(glasses->cycleSpeed, 4);
    t.face.ClearPiece(FMP_GLASSES);
    EXPECT_EQ(glasses->GetCycle(), nullptr);
}

TEST(FaceMakerFace, ClicksReachTheRoomExceptAReleaseInTheFaceMaker) {
    // Made first so that it goes after the shell: a room going tears the planes down.
    FaceClickRoom clicks;
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceOnTable t(h);
    t.SetAll();
    Character figure;
    // This nose belongs to a character, unlike the parts of the table's face, so both kinds can be
    // clicked in one test.
    FacialFeature nose(&figure);
    Room* before = room;
    room = &clicks;
    zebPlane* plane = t.Part(0)->GetPlane();
    ASSERT_NE(plane, nullptr);

    // Hands the event straight to the part, with no hit test, and tells whether it was claimed.
    // Each press makes a new event, so an earlier claim cannot carry over.
    auto press = [&](FacialFeature& part, bool release) {
        zebEvent event;
        event.plane = plane;
        if (release)
            part.HandleLeftMouseUp(event);
        else
            part.HandleLeftMouseDown(event);
        return event.IsClaimed();
    };
    EXPECT_TRUE(press(nose, false));
    EXPECT_TRUE(press(nose, true));
    // Parts of a face without a character only claim.
    EXPECT_TRUE(press(*t.Part(13), false));
    EXPECT_TRUE(press(*t.Part(13), true));
    // Four events were claimed but only the two on the character's nose reached the room.
    EXPECT_EQ(clicks.calls, (std::vector<std::string>{"down", "up"}));

    clicks.calls.clear();
    // With the parts' plane named as the dialog's, a press still reaches the room. The release is
    // claimed and ends the held state, but is not passed on.
    SetFaceMakerDialogPlane(plane);
    EXPECT_TRUE(press(nose, false));
    EXPECT_TRUE(press(nose, true));
    EXPECT_FALSE(nose.IsLeftHeld());
    SetFaceMakerDialogPlane(nullptr);
    EXPECT_EQ(clicks.calls, (std::vector<std::string>{"down"}));

    // The room pointer must stop naming the local room before the shell is torn down.
    room = before;
}

TEST(FaceMakerFace, OnMeFollowsSolidPixelsOfShownParts) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    FaceOnTable t(h);
    t.face.SetPiece(FMP_NOSE, kTestNose);
    zebEvent event;
    // The nose's solid pixels start 45 across and 40 down from the face, so 250, 195 is 5 pixels
    // inside them.
    event.x = 200 + 45 + 5;
    event.y = 150 + 40 + 5;
    EXPECT_TRUE(t.face.OnMe(event));
    // At x 205 the point is 40 pixels left of the nose, where no shown part has a pixel.
    event.x = 200 + 5;
    EXPECT_FALSE(t.face.OnMe(event));
    t.face.Hide();
    // The same point that hit before now misses, because the face is hidden.
    event.x = 200 + 45 + 5;
    EXPECT_FALSE(t.face.OnMe(event));
}
