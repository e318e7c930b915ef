// Seats with figures: tags cleared across the table, the random talker,
// and who is talking.

#include <gtest/gtest.h>

#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"
#include "engine/text/zebText.h"
#include "shell/shell_harness.h"

using namespace testproduct;

TEST(SeatFigures, TagsLeaveEveryPlateButTheOneKept) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.EnterRoom(kPartyGame);
    Shell& s = h.Shell();
    ASSERT_EQ(s.NumPlayersInGame(), 4);
    for (int seat = 0; seat < 4; ++seat) {
        Player* p = s.GetPlayer(seat);
        // Seats that got no figure on entering the room are given one, so that all four have a
        // plate to tag.
        if (!p->GetCharacter()) p->InitCharacter(p->GetAIID(), nullptr, true, true, true);
        ASSERT_NE(p->GetCharacter(), nullptr);
        ASSERT_EQ(p->GetCharacter()->GetPlaque()->AddPlaqueTag(kit::kPlaqueTags[0], 0, nullptr), 0);
    }
    s.ClearAllPlayerPlaqueTagsUsingView(kit::kPlaqueTags[0], 2);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(s.GetCharacter(seat)->GetPlaque()->GetTag(0) != nullptr, seat == 2) << seat;

    // Talkers are computer seats only.
    for (int i = 0; i < 20; ++i) {
        // The choice is random, hence the twenty draws. Seat 0 holds the human, and -1 would mean
        // that nobody can talk, so a valid answer starts at 1.
        int seat = s.GetRandomCharacterToTalk();
        ASSERT_GE(seat, 1);
        EXPECT_TRUE(s.IsPlayerAI(seat));
    }
    EXPECT_FALSE(s.IsAnyCharacterTalking());
    h.debugLog.clear();
    // A seat number out of range falls back to seat 0's figure and leaves one line in the debug
    // log.
    EXPECT_EQ(s.GetCharacter(99), s.GetCharacter(0));
    EXPECT_EQ(h.debugLog.size(), 1u);
}

TEST(SeatFigures, AHumansOnlyTableHasNoTalker) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.EnterRoom(kSoloGame);
    // With no computer seat to choose from, the answer is -1, which callers must check before
    // using it as a seat.
    EXPECT_EQ(h.Shell().GetRandomCharacterToTalk(), -1);
}

TEST(SeatFigures, ASeatsFigureSitsWhereTheTablePutsItAndCarriesTheScore) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.EnterRoom(kPartyGame);
    Player* p = h.Shell().GetPlayer(1);
    p->InitCharacter(p->GetAIID(), nullptr, true, true, true);
    Character* figure = p->GetCharacter();
    ASSERT_NE(figure, nullptr);
    // Nothing here calls Posn: InitCharacter itself puts the figure at the room's coordinates for
    // the seat.
    EXPECT_EQ(figure->GetX(), room->GetCharacterX(1));
    EXPECT_EQ(figure->GetY(), room->GetCharacterY(1));
    EXPECT_FALSE(figure->IsHidden());
    EXPECT_TRUE(p->SetScore(250));
    EXPECT_STREQ(figure->GetPlaque()->GetScoreText()->GetText(), "250");
    EXPECT_FALSE(p->IsTalking());
    EXPECT_FALSE(p->IsTalkingOrWaitingToTalk());

    Player loose;
    loose.Init(5, PLAYER_HUMAN_SHADOW);
    h.debugLog.clear();
    // This player never had a figure, so there is no plate to write the score on, and the call
    // only logs a line.
    loose.SetScoreText("9");
    EXPECT_EQ(h.debugLog.size(), 1u);
    // The figure pointer taken above must not be used after this.
    p->DeleteCharacter();
    EXPECT_EQ(p->GetCharacter(), nullptr);
}
