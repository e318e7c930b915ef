// The hall of fame's wall of plaques (opened from the menu, closed by any
// mouse-down or Escape) and the burst over the room when a record falls.

#include <string>

#include "casino/dialogs/CasinoHallOfFameDialog.h"
#include "casino/dialogs/HofAnimation.h"
#include "casino/money/HallOfFame.h"
#include "casino_room_support.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"
#include "engine/text/zebStrings.h"
#include "shell/TextFormat.h"
#include "platform/base/AtomicFile.h"
#include "shell/figures/Character.h"
#include "shell/figures/FaceMakerFace.h"

namespace {

constexpr int kHofDisplayMenuItem = 5018;

std::string HofDisplayText(zebPlane* plane, int id) {
    zebText* t = plane ? plane->GetTextItem(id) : nullptr;
    return t && t->GetText() ? t->GetText() : "<none>";
}

}  // namespace

class CasinoHallOfFameDisplay : public CasinoRoomFixture {
protected:
    CasinoHallOfFameDialog* Open() {
        Shell().HandleMenuItemSelection(kHofDisplayMenuItem, -1);
        return hallOfFame ? hallOfFame->GetHallOfFameDialog() : nullptr;
    }
    // Rewrites the file with some records changed and reads it back, as a
    // later run of the program would find them.
    template <class Change>
    void ChangeRecords(Change change) {
        ASSERT_NE(hallOfFame, nullptr);
        HallOfFameData data;
        for (int c = 0; c < HOF_NUM_RECORDS; ++c) data.records[c] = *hallOfFame->GetRecord(c);
        change(data);
        const std::vector<uint8_t> bytes = EncodeHallOfFame(data);
        ASSERT_TRUE(WriteFileAtomically(kHallOfFameFileName, bytes.data(), bytes.size()));
        ASSERT_TRUE(hallOfFame->ReadHOF());
    }
    bool ClosedAfterAPass() {
        h.RunTicks(1);
        return hallOfFame->GetHallOfFameDialog() == nullptr;
    }
};

TEST_F(CasinoHallOfFameDisplay, TheDefaultPlaquesShowTheirTextsAndHolders) {
    CasinoHallOfFameDialog* wall = Open();
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->IsNotHidden());
    EXPECT_TRUE(wall->IsModal());
    EXPECT_EQ(Open(), wall) << "a second request shows the same wall";

    struct Row {
        int category;
        std::string value;
        bool gameLine;
    };
    // The best session is the most its holder was ahead, and says so.
    const Row rows[] = {{0, "$650,000.00", false},
                        {1, FormatString("SID_CASINO_HOF_SESSIONPEAK_FORMAT", "$10.00"), true},
                        {2, "$12,500.00", true},
                        {3, "12", true},           {4, "$25,000.00", true},  {5, "$5,000.00", true},
                        {6, "$10,000.00", false},  {7, "$300.00", false},    {8, "10", false},
                        {9, "8", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.category);
        const int base = 10 * r.category + 100;
        EXPECT_EQ(HofDisplayText(wall, base), HallOfFame::GetCategoryName(r.category));
        EXPECT_EQ(HofDisplayText(wall, base + 1), hallOfFameDefault[r.category].holder);
        EXPECT_EQ(HofDisplayText(wall, base + 2), r.value);
        EXPECT_EQ(wall->GetTextItem(base + 3) != nullptr, r.gameLine);
        if (r.gameLine) { EXPECT_EQ(HofDisplayText(wall, base + 3), hallOfFame->GetGameName(r.category)); }
        EXPECT_EQ(HofDisplayText(wall, base + 4), hallOfFame->GetRecord(r.category)->date);

        const HallOfFameDefault& d = hallOfFameDefault[r.category];
        if (d.hasFace == 0) {
            Player* holder = wall->GetPortraitPlayer(r.category);
            ASSERT_NE(holder, nullptr);
            ASSERT_NE(holder->GetCharacter(), nullptr);
            EXPECT_EQ(holder->GetAIID(), d.character);
            EXPECT_EQ(holder->GetCharacter()->GetX(), CasinoHallOfFameDialog::PortraitX(r.category));
            EXPECT_EQ(wall->GetShadowView(r.category, false), nullptr);
        } else {
            zebView* lower = wall->GetShadowView(r.category, false);
            zebView* upper = wall->GetShadowView(r.category, true);
            ASSERT_NE(lower, nullptr);
            ASSERT_NE(upper, nullptr);
            EXPECT_EQ(lower->GetView(), d.shadowView);
            EXPECT_EQ(upper->GetView(), d.shadowView);
            EXPECT_GT(upper->GetPri(), lower->GetPri());
            EXPECT_TRUE(lower->IsNotHidden());
            EXPECT_TRUE(upper->IsNotHidden());
            EXPECT_EQ(upper->GetCel(), 0);
            // The body under the head: the figure's last cel.
            EXPECT_GT(lower->LastCel(), 0);
            EXPECT_EQ(lower->GetCel(), lower->LastCel());
            EXPECT_EQ(wall->GetFace(r.category), nullptr);
            EXPECT_EQ(wall->GetPortraitPlayer(r.category)->GetCharacter(), nullptr);
        }
    }
    // The default computer holders of the first column's top and the
    // second row's right plaque.
    EXPECT_EQ(wall->GetPortraitPlayer(0)->GetAIID(), 23);
    EXPECT_EQ(wall->GetPortraitPlayer(3)->GetAIID(), 22);
}

TEST_F(CasinoHallOfFameDisplay, APlaqueWithoutAGameLineSetsNameAndValueSixPixelsLower) {
    CasinoHallOfFameDialog* wall = Open();
    ASSERT_NE(wall, nullptr);
    // Categories 0 and 1 share a row; only 1 records its game.
    for (int line = 1; line <= 2; ++line) {
        zebText* without = wall->GetTextItem(100 + line);
        zebText* with = wall->GetTextItem(110 + line);
        ASSERT_NE(without, nullptr);
        ASSERT_NE(with, nullptr);
        EXPECT_EQ(without->GetY() - with->GetY(), 6) << "line " << line;
    }
    // The category and date lines stay where they are.
    EXPECT_EQ(wall->GetTextItem(100)->GetY(), wall->GetTextItem(110)->GetY());
    EXPECT_EQ(wall->GetTextItem(104)->GetY(), wall->GetTextItem(114)->GetY());
}

TEST_F(CasinoHallOfFameDisplay, ReadRecordsShowFacesCentsAndPlainCounts) {
    FACEINFO face{};
    face.piece[FMP_HEAD] = 1020004;
    face.piece[FMP_HAIR] = 1000150;
    face.skinTone = 2;
    ChangeRecords([&](HallOfFameData& d) {
        HallOfFameRecord& best = d.records[1];
        std::snprintf(best.name, sizeof best.name, "%s", "Robin");
        best.hasFace = 1;
        best.shadowView = -1;
        best.face = face;
        best.amount = Money{1234, 5};
        d.records[3].count = 1017;
        // A computer holder who is not one of the defaults.
        d.records[6].hasFace = 0;
        d.records[6].character = 19;
        d.records[6].shadowView = -1;
        d.records[6].extra = -1;
        // A holder number from a damaged file that names no character.
        d.records[0].character = 77;
    });
    CasinoHallOfFameDialog* wall = Open();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(HofDisplayText(wall, 111), "Robin");
    EXPECT_EQ(HofDisplayText(wall, 112), FormatString("SID_CASINO_HOF_SESSIONPEAK_FORMAT", "$1,234.05"));
    EXPECT_EQ(HofDisplayText(wall, 132), "1017");
    FaceMakerFace* shown = wall->GetFace(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsNotHidden());
    EXPECT_EQ(shown->GetFaceInfo().piece[FMP_HEAD], 1020004);
    EXPECT_EQ(shown->GetFaceInfo().piece[FMP_HAIR], 1000150);
    EXPECT_EQ(shown->GetSkinTone(), 2);
    EXPECT_EQ(wall->GetShadowView(1, false), nullptr);
    ASSERT_NE(wall->GetPortraitPlayer(6)->GetCharacter(), nullptr);
    EXPECT_EQ(wall->GetPortraitPlayer(6)->GetAIID(), 19);
    EXPECT_EQ(wall->GetPortraitPlayer(0)->GetCharacter(), nullptr);
    EXPECT_EQ(HofDisplayText(wall, 101), hallOfFameDefault[0].holder) << "the rest of the plaque stands";
}

TEST_F(CasinoHallOfFameDisplay, AnyMouseDownOrEscapeClosesOtherKeysDoNot) {
    struct Case {
        const char* what;
        bool mouse;
        int x, y;
        char key;
        bool closes;
    };
    const Case cases[] = {
        {"click on a plaque", true, 200, 60, 0, true},
        {"click on a portrait", true, 40, 40, 0, true},
        {"click in a corner", true, 2, 478, 0, true},
        {"Escape", false, 0, 0, 27, true},
        {"a letter", false, 0, 0, 'a', false},
        {"Return", false, 0, 0, 13, false},
        {"space", false, 0, 0, ' ', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CasinoHallOfFameDialog* wall = Open();
        ASSERT_NE(wall, nullptr);
        h.RunTicks(1);
        if (c.mouse)
            h.Click(c.x, c.y);
        else
            h.Key(c.key);
        EXPECT_EQ(ClosedAfterAPass(), c.closes);
        if (c.closes) {
            EXPECT_FALSE(Shell().planes.Contains(wall)) << "the wall's plane is gone";
        } else {
            EXPECT_TRUE(wall->IsNotHidden());
            h.Key(27);
            EXPECT_TRUE(ClosedAfterAPass());
        }
    }
}

TEST_F(CasinoHallOfFameDisplay, ClosingLetsTheComputerHoldersGo) {
    CasinoHallOfFameDialog* wall = Open();
    ASSERT_NE(wall, nullptr);
    Player* kahuna = wall->GetPortraitPlayer(0);
    ASSERT_NE(kahuna->GetCharacter(), nullptr);
    h.Key(27);
    EXPECT_TRUE(wall->IsClosing());
    EXPECT_EQ(kahuna->GetCharacter(), nullptr) << "deleted at the close, before the plane goes";
    EXPECT_TRUE(ClosedAfterAPass());
    // Opened again, the wall is built afresh.
    CasinoHallOfFameDialog* again = Open();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->GetPortraitPlayer(0)->GetCharacter(), nullptr);
}

TEST_F(CasinoHallOfFameDisplay, TheWallStillOpenAtQuitGoesWithTheShell) {
    // Nothing to assert beyond a clean end: the sanitizer sees every part.
    ASSERT_NE(Open(), nullptr);
    h.RunTicks(2);
}

// ---- The burst ---------------------------------------------------------------------

class CasinoHofAnimation : public CasinoRoomFixture {
protected:
    // Runs passes until the burst has stopped; false when it never does.
    bool RunUntilStopped(HofAnimation* burst) {
        for (int i = 0; i < 2000 && burst->IsActive(); ++i) h.RunTicks(1);
        return !burst->IsActive();
    }
};

TEST_F(CasinoHofAnimation, ARecordPlaysTheBurstOverTheRoomOnceThenItHides) {
    TestCasinoTable& t = EnterTable();
    EXPECT_EQ(t.GetHofAnimation(), nullptr);
    t.DoHallOfFameAnimation();
    HofAnimation* burst = t.GetHofAnimation();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->IsActive());
    EXPECT_EQ(burst->GetView(), HofAnimation::kView);
    EXPECT_EQ(burst->GetPri(), 2000);
    EXPECT_EQ(burst->GetX(), 0);
    EXPECT_EQ(burst->GetY(), 0);
    EXPECT_EQ(burst->cycleSpeed, 3);
    h.RunTicks(1);
    EXPECT_TRUE(burst->IsNotHidden());
    EXPECT_NE(burst->GetCycle(), nullptr);

    ASSERT_TRUE(RunUntilStopped(burst));
    EXPECT_TRUE(burst->IsHidden());
    EXPECT_EQ(burst->GetCycle(), nullptr);
    EXPECT_EQ(burst->GetScript(), nullptr);

    // A later record replays the same burst from its first cel.
    t.DoHallOfFameAnimation();
    EXPECT_EQ(t.GetHofAnimation(), burst);
    h.RunTicks(1);
    EXPECT_TRUE(burst->IsNotHidden());
    EXPECT_EQ(burst->GetCel(), 0);
    EXPECT_TRUE(RunUntilStopped(burst));
}

TEST_F(CasinoHofAnimation, ASecondRecordWhileItPlaysNeitherRestartsNorStacksIt) {
    TestCasinoTable& t = EnterTable();
    t.DoHallOfFameAnimation();
    HofAnimation* burst = t.GetHofAnimation();
    ASSERT_NE(burst, nullptr);
    h.RunTicks(1);
    zebScript* script = burst->GetScript();
    zebCycle* cycle = burst->GetCycle();
    ASSERT_NE(script, nullptr);
    ASSERT_NE(cycle, nullptr);
    const int props = Shell().GetMainPlane()->GetProps().Size();

    // Through the hall of fame, as the records arrive: two categories.
    ASSERT_NE(hallOfFame, nullptr);
    hallOfFame->StartSession();
    hallOfFame->NotifyRecordBroken(1);
    hallOfFame->NotifyRecordBroken(4);
    t.DoHallOfFameAnimation();
    EXPECT_EQ(t.GetHofAnimation(), burst);
    EXPECT_EQ(burst->GetScript(), script);
    EXPECT_EQ(burst->GetCycle(), cycle);
    EXPECT_EQ(Shell().GetMainPlane()->GetProps().Size(), props);
    EXPECT_TRUE(RunUntilStopped(burst));
}

TEST_F(CasinoHofAnimation, LeavingTheRoomMidBurstFreesIt) {
    // The bursts the main plane holds (by their picture).
    auto bursts = [this] {
        int n = 0;
        zebList& props = Shell().GetMainPlane()->GetProps();
        for (int i = 0; i < props.Size(); ++i)
            if (auto* v = dynamic_cast<zebView*>(props.At(i)); v && v->GetView() == HofAnimation::kView) ++n;
        return n;
    };
    TestCasinoTable& t = EnterTable();
    t.DoHallOfFameAnimation();
    h.RunTicks(1);
    HofAnimation* burst = t.GetHofAnimation();
    ASSERT_NE(burst, nullptr);
    ASSERT_TRUE(burst->IsActive());
    ASSERT_NE(burst->GetScript(), nullptr);
    EXPECT_EQ(bursts(), 1);
    LeaveTable();
    // Gone from the plane with its room: the passes after touch nothing of
    // it (a freed burst still listed would be run, and the sanitizer says so).
    EXPECT_EQ(bursts(), 0);
    h.RunTicks(2);
    EXPECT_EQ(bursts(), 0);
    // The next room starts without a burst of its own.
    TestCasinoTable& next = EnterTable();
    EXPECT_EQ(next.GetHofAnimation(), nullptr);
    EXPECT_EQ(bursts(), 0);
}

// Whose record it is: a human's plays the burst with his name under it; a
// computer player's (a newcomer's first hands often break one) is a line at
// the top that leaves the table in view, then goes.
TEST_F(CasinoHofAnimation, TheBurstNamesTheHolderAndAComputerPlayersRecordLeavesTheTableInView) {
    CasinoPlayer& host = Human(0, "Host", 1000);
    CasinoPlayer& clement = Computer(1, static_cast<CIDEnum>(20), 500);
    TestCasinoTable& t = EnterTable();
    ASSERT_NE(hallOfFame, nullptr);
    hallOfFame->ResetRecord(HOF_RECORD_BEST_SESSION);  // $10, whatever an earlier test left
    hallOfFame->StartSession();
    const std::string session = HallOfFame::GetCategoryName(HOF_RECORD_BEST_SESSION);

    // The host's record: the burst, his name under it, no plate.
    host.AddToNet(Money{25, 0});
    ASSERT_STREQ(hallOfFame->GetRecord(HOF_RECORD_BEST_SESSION)->name, "Host");
    HofAnimation* burst = t.GetHofAnimation();
    ASSERT_NE(burst, nullptr);
    h.RunTicks(1);
    EXPECT_TRUE(burst->IsNotHidden());
    ASSERT_NE(burst->GetCaption(), nullptr);
    EXPECT_TRUE(burst->GetCaption()->IsNotHidden());
    EXPECT_EQ(std::string(burst->GetCaption()->GetText()),
              FormatString("SID_CASINO_HOF_YOURRECORD_FORMAT", "Host", session));
    zebRect* plate = burst->GetPlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->IsHidden()) << "under the burst's ribbon, without the plate";
    ASSERT_TRUE(RunUntilStopped(burst));
    EXPECT_TRUE(burst->GetCaption()->IsHidden());

    // A computer player's: no burst over the table, a line on a plate in the
    // top right corner a while.
    hallOfFame->StartSession();
    clement.AddToNet(Money{30, 0});
    ASSERT_STREQ(hallOfFame->GetRecord(HOF_RECORD_BEST_SESSION)->name, clement.GetName());
    h.RunTicks(1);
    EXPECT_TRUE(burst->IsHidden()) << "no burst over the table for a computer player's record";
    ASSERT_NE(burst->GetCaption(), nullptr);
    EXPECT_TRUE(burst->GetCaption()->IsNotHidden());
    EXPECT_EQ(std::string(burst->GetCaption()->GetText()),
              FormatString("SID_CASINO_HOF_OTHERSRECORD_FORMAT", clement.GetName(), session));
    EXPECT_TRUE(plate->IsNotHidden());
    EXPECT_GE(plate->GetX(), 400);
    EXPECT_LE(plate->GetY() + plate->GetHeight(), 60);
    EXPECT_GE(burst->GetCaption()->GetX(), plate->GetX());
    EXPECT_LE(burst->GetCaption()->GetY() + burst->GetCaption()->GetHeight(), plate->GetY() + plate->GetHeight());
    h.RunTicks(HofAnimation::kQuietTicks + 2);
    EXPECT_FALSE(burst->IsActive());
    EXPECT_TRUE(burst->GetCaption()->IsHidden());
    EXPECT_TRUE(plate->IsHidden());
}
