// Table talk in the poker room over the built pack: every character the
// casino seats has a line for each moment its hands talk about, every human
// voice the six spoken actions, and a computer at the table says its line
// and lets the waiting script go on when the line ends.

#include <gtest/gtest.h>

#include "PokerRoomTestSupport.h"
#include "PokerTalkCases.h"
#include "cards/CharacterLines.h"
#include "engine/core/zebScript.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"

namespace {

class PokerRoomTalkTest : public PokerRoomFixture {};

struct TalkWaiter : zebScript {
    void HandleStateChange() override { ++cues; }
    int cues = 0;
};

TEST_F(PokerRoomTalkTest, EveryCharacterHasALineForEveryMomentOfTheHands) {
    Shell& shell = h.Shell();
    ASSERT_EQ(shell.GetNumAICharacters(), 10);
    for (int i = 0; i < shell.GetNumAICharacters(); ++i) {
        const CIDEnum cid = shell.GetAICharacterID(i);
        for (const PokerTalkCase& c : kPokerTalkCases) {
            if (!c.usedByHands) continue;
            EXPECT_TRUE(shell.IsAnyLineAvailable(cid, c.first, NOBODY)) << cid << " " << c.name;
            if (c.second != NO_SITUATION) {
                EXPECT_TRUE(shell.IsAnyLineAvailable(cid, c.second, NOBODY)) << cid << " " << c.name << " (2)";
            }
        }
    }
    const int* voices = shell.GetAvailableHumanVoices();
    int count = 0;
    for (; voices[count] != -1; ++count)
        for (SituationNumber situation : kPokerHumanActionSituations)
            EXPECT_TRUE(shell.IsAnyLineAvailable(static_cast<CIDEnum>(voices[count]), situation, NOBODY))
                << voices[count] << " " << GetSituationName(situation);
    EXPECT_EQ(count, 10);
}

TEST_F(PokerRoomTalkTest, AComputerSaysItsLineAndTheScriptGoesOnWhenItEnds) {
    Enter();
    GameSettings& host = h.Shell().GetHost()->GetCommonSettings();
    host.speech = 1;
    host.attitude = 10;  // with an eager line, always speaks
    PokerPlayer* seat = Table().GetPokerPlayer(PokerRoom::PokerSeatOfRoomSeat(2));
    ASSERT_NE(seat, nullptr);
    ASSERT_EQ(seat->GetPlayerType(), PokerSeatView::COMPUTER);
    Character* figure = seat->GetCharacter();
    ASSERT_NE(figure, nullptr);
    const CIDEnum cid = h.Shell().GetPlayer(seat->GetPlayerNumber())->GetAIID();

    TalkWaiter waiter;
    seat->DoIRaise(&waiter);
    EXPECT_TRUE(figure->IsTalkingOrWaitingToTalk());
    EXPECT_EQ(waiter.cues, 0);
    int said = 0;
    for (int line = 0; line < h.Shell().GetCharacterLines().GetNumLinesInSituation(cid, POKER_I_RAISE); ++line)
        said += h.Shell().GetCharacterLines().IsLineUsed(cid, POKER_I_RAISE, line);
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(h.RunUntil([&] { return waiter.cues > 0; }, 600, [&] { waiter.Doit(); }));
    EXPECT_FALSE(figure->IsTalking());

    // A moment without a line goes on at once.
    TalkWaiter quiet;
    seat->DoIBet(&quiet);
    EXPECT_FALSE(figure->IsTalkingOrWaitingToTalk());
    quiet.Doit();
    EXPECT_EQ(quiet.cues, 1);
}

}  // namespace
