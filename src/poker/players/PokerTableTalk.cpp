// What the seats say at the poker table: each moment of a hand or a
// tournament names its situation and how eager the character is to speak;
// the shell decides whether a line is said and which.

#include "poker/players/PokerTableTalk.h"

#include "casino/money/CasinoPlayer.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerPlayer.h"
#include "shell/Shell.h"

namespace {

// How eager a seat is to say a line.
constexpr double kRarely = 0.125;
// These ratios travel unchanged through Talk into the request as its attitudeRatio; nothing on the
// way clamps or scales them.
constexpr double kReluctant = 0.25;
constexpr double kEven = 0.5;
constexpr double kKeen = 0.75;
constexpr double kCertain = 1.0;

// Sets the script's ticks to 0 so it isn't left on its earlier timing when a moment has no line. A
// null script is accepted and skipped, so callers need not test for one.
void CueNow(zebScript* script) {
    if (script) script->SetTicks(0);
}

// The sink used unless another is set. It hands the request to the shell, which then takes over
// the script's timing as well as the choice of line.
class ShellSpeechSink : public PokerSpeechSink {
public:
    void Say(ChosenLineInfo& request, zebScript* script, int ticks) override {
        Shell* shell = TheShell();
        if (!shell) {
            // With no shell there is nobody to set the script's ticks later, so they are set here;
            // without this the script would keep whatever timing it had.
            if (script) script->SetTicks(ticks);
            return;
        }
        // The request is passed by address and is a local of PokerPlayer::DoLipSyncComplete, so it
        // is gone once that call returns. A sink that needs it longer has to copy it.
        shell->DoLipSyncComplete(&request, script, ticks, true);
    }
};

ShellSpeechSink gShellSink;
// Never null: it starts at the shell sink and SetPokerSpeechSink swaps a null for that same sink.
// GetPokerSpeechSink relies on this when it dereferences without a test.
PokerSpeechSink* gSink = &gShellSink;

}  // namespace

// The levels are codes, not a rising scale: 2 gives 0.75 and 3 gives 1.0, but 4 drops to 0.25 and
// 5 to 0.125. Any other value, 0, 1 and negatives included, gives 0.5.
double PokerTalkLevelRatio(short level) {
    switch (level) {
        case 2: return kKeen;
        case 3: return kCertain;
        case 4: return kReluctant;
        case 5: return kRarely;
        default: return kEven;
    }
}

// The random draw comes in as a parameter, so the same arguments give the same situation. foldDraw
// matters only for action 0, where 0 picks the first line and any other value the shared one.
// NO_SITUATION tells the caller the action code is unknown.
SituationNumber PokerHumanActionSituation(int action, int foldDraw) {
    switch (action) {
        case 0: return foldDraw == 0 ? POKER_I_FOLD : SHARED_POKER_I_FOLD;
        case 1: return POKER_I_CHECK;
        case 2: return POKER_I_OPEN;
        case 3: return POKER_I_CALL;
        case 4: return POKER_I_RAISE;
        default: return NO_SITUATION;
    }
}

// Only the pointer is kept, so the caller still owns the sink and must keep it alive until another
// is set. Passing null goes back to the shell sink.
void SetPokerSpeechSink(PokerSpeechSink* sink) { gSink = sink ? sink : &gShellSink; }

PokerSpeechSink& GetPokerSpeechSink() { return *gSink; }

// ---- The seat's requests ------------------------------------------------------------------------

void PokerPlayer::DoLipSyncComplete(int situation, int backupSituation, double backupChance, double attitudeRatio,
                                    zebScript* script, int ticks) {
    // Each request for a line in this file passes through here, so this one test keeps unoccupied
    // seats silent. The sink is not reached in that case, which is why the script's ticks are set
    // on the spot.
    if (!IsInTheGame()) {
        // Nobody sits here (the widow, an empty seat): nothing to say.
        if (script) script->SetTicks(ticks);
        return;
    }
    ChosenLineInfo request;
    Shell::SetChosenLineInfo(request, playerNumber_, static_cast<SituationNumber>(situation),
                             static_cast<SituationNumber>(backupSituation), backupChance, attitudeRatio);
    GetPokerSpeechSink().Say(request, script, ticks);
}

// Asks for one situation with no backup: NO_SITUATION at a chance of 0.0. The ticks are 0, so at
// an empty seat the script ends up just as CueNow would leave it.
void PokerPlayer::Talk(zebScript* script, int situation, double attitudeRatio) {
    DoLipSyncComplete(situation, NO_SITUATION, 0.0, attitudeRatio, script, 0);
}

// Picks the situation before the request is built, and the one not picked is dropped rather than
// passed as a backup. The draw also comes before the seat test in DoLipSyncComplete, so an empty
// seat still uses up a random number.
void PokerPlayer::TalkEither(zebScript* script, int first, int second, double attitudeRatio) {
    Talk(script, random(2) == 0 ? first : second, attitudeRatio);
}

// Bypasses both the seat test and the speech sink, so a replacement sink never hears of these
// moments. With unrecorded set, a check that cannot pass is raised first, marking a moment that
// has no line to play; the script is cued after it.
void PokerPlayer::SayNothing(zebScript* script, bool unrecorded) {
    if (unrecorded) PokerCheck(false, "false");
    CueNow(script);
}

void PokerPlayer::DoTalking(zebScript* script, int situation, short level) {
    Talk(script, situation, PokerTalkLevelRatio(level));
}

// Turns a human player's action code into a spoken line. For action 3 no number is drawn, the
// situation is POKER_I_CALL and it is requested at 0.75, whereas DoICall asks for the same line at
// only 0.125.
void PokerPlayer::SayHumanAction(int action, zebScript* script) {
    // Only a fold has two lines to choose from.
    const int foldDraw = action == 0 ? random(2) : 0;
    const SituationNumber situation = PokerHumanActionSituation(action, foldDraw);
    // Reached for codes outside 0 to 4. The script is still cued, so an unknown action does not
    // leave it without its ticks.
    if (situation == NO_SITUATION) {
        SayNothing(script, true);
        return;
    }
    Talk(script, situation, kKeen);
}

// ---- Betting ------------------------------------------------------------------------------------

void PokerPlayer::DoIFold(zebScript* s) { Talk(s, POKER_I_FOLD, kReluctant); }
// The same line as DoIFold at twice the ratio, 0.5 against 0.25.
void PokerPlayer::DoIFoldLastRound(zebScript* s) { Talk(s, POKER_I_FOLD, kEven); }
void PokerPlayer::DoIFoldLargePot(zebScript* s) { Talk(s, POKER_I_FOLD_LARGE_POT, kKeen); }
void PokerPlayer::DoICheck(zebScript* s) { Talk(s, POKER_I_CHECK, kReluctant); }
void PokerPlayer::DoIRaise(zebScript* s) { Talk(s, POKER_I_RAISE, kKeen); }
void PokerPlayer::DoIRaiseFinalRound(zebScript* s) { Talk(s, POKER_I_RAISE, kKeen); }
void PokerPlayer::DoIOpen(zebScript* s) { Talk(s, POKER_I_OPEN, kKeen); }
void PokerPlayer::DoIAmAllIn(zebScript* s) { Talk(s, POKER_I_BET_IT_ALL, kKeen); }
void PokerPlayer::DoICall(zebScript* s) { Talk(s, POKER_I_CALL, kRarely); }
void PokerPlayer::DoICallLastRound(zebScript* s) { Talk(s, POKER_I_CALL_FINAL_ROUND, kKeen); }
// The same situation as DoICall, but at 0.75 instead of 0.125.
void PokerPlayer::DoICallLow(zebScript* s) { Talk(s, POKER_I_CALL, kKeen); }
void PokerPlayer::DoICallToSeeNextWidowCard(zebScript* s) { Talk(s, POKER_I_CALL_TO_SEE_ANOTHER_CARD, kKeen); }
void PokerPlayer::DoICallWithFullWidow(zebScript* s) { Talk(s, POKER_I_CALL_FINAL_ROUND, kKeen); }
void PokerPlayer::DoICallToSeeFlop(zebScript* s) { Talk(s, POKER_I_CALL_TO_SEE_FLOP, kKeen); }
void PokerPlayer::DoIRaiseWithLowHand(zebScript* s) { Talk(s, POKER_I_RAISE_WITH_GOOD_LOW_SHOW, kKeen); }
void PokerPlayer::DoIRaiseWithGoodHand(zebScript* s) { Talk(s, POKER_I_RAISE_GOOD_HAND_SHOWING, kKeen); }
void PokerPlayer::DoIRaiseWithBadHand(zebScript* s) { Talk(s, POKER_I_RAISE_POOR_HAND_SHOWING, kKeen); }

// ---- Cards dealt and drawn ----------------------------------------------------------------------

void PokerPlayer::DoIGotGoodCatch(zebScript* s) { Talk(s, POKER_MY_SHOWN_CARDS_IMPROVE, kKeen); }
// The speaker is this seat, remarking on someone else's cards. The request carries only the
// speaker's number, so the sink is not told who "you" is; the same holds for the other You moments
// below.
void PokerPlayer::DoYouGotGoodCatch(zebScript* s) { Talk(s, POKER_YOUR_SHOWN_CARDS_IMPROVE, kKeen); }
void PokerPlayer::DoITake1(zebScript* s) { Talk(s, POKER_I_TAKE_ONE, kKeen); }
void PokerPlayer::DoIStandPat(zebScript* s) { Talk(s, POKER_I_STAND_PAT, kKeen); }
void PokerPlayer::DoYouTake1(zebScript* s) { Talk(s, POKER_YOU_TAKE_ONE, kKeen); }
void PokerPlayer::DoYouStandPat(zebScript* s) { Talk(s, POKER_YOU_STAND_PAT, kKeen); }

// ---- The showdown -------------------------------------------------------------------------------

void PokerPlayer::DoIWin(zebScript* s) { TalkEither(s, POKER_I_WIN_HAND, GENERIC_I_WIN, kKeen); }
void PokerPlayer::DoIWinWithoutShowdown(zebScript* s) {
    TalkEither(s, POKER_I_WIN_HAND_WITHOUT_SHOWDOWN, GENERIC_I_WIN, kKeen);
}
// Makes the same request as DoIWin; a line meant only for good hands would need a situation of its
// own here.
void PokerPlayer::DoIWinWithGoodHand(zebScript* s) { TalkEither(s, POKER_I_WIN_HAND, GENERIC_I_WIN, kKeen); }
void PokerPlayer::DoIWinSmallPot(zebScript* s) { TalkEither(s, POKER_I_WIN_SMALL_POT, GENERIC_I_WIN, kKeen); }
void PokerPlayer::DoIWinLargePot(zebScript* s) { TalkEither(s, POKER_I_WIN_LARGE_POT, GENERIC_I_WIN, kKeen); }
// Winning both ways has a single situation, so no random number is drawn, unlike the other wins
// above.
void PokerPlayer::DoIWinItAll(zebScript* s) { Talk(s, POKER_I_WIN_HIGH_AND_LOW, kKeen); }
void PokerPlayer::DoYouWin(zebScript* s) { TalkEither(s, POKER_YOU_WIN_HAND, GENERIC_GOOD_FOR_YOU, kKeen); }
void PokerPlayer::DoYouWinWithoutShowdown(zebScript* s) {
    TalkEither(s, POKER_YOU_WIN_HAND_WITHOUT_SHOWDOWN, GENERIC_GOOD_FOR_YOU, kKeen);
}
void PokerPlayer::DoYouWinWithGoodHand(zebScript* s) {
    TalkEither(s, POKER_YOU_WIN_HAND, GENERIC_GOOD_FOR_YOU, kKeen);
}
void PokerPlayer::DoYouWinSmallPot(zebScript* s) {
    TalkEither(s, POKER_YOU_WIN_SMALL_POT, GENERIC_GOOD_FOR_YOU, kKeen);
}
void PokerPlayer::DoYouWinLargePot(zebScript* s) {
    TalkEither(s, POKER_YOU_WIN_LARGE_POT, GENERIC_VERY_GOOD_FOR_YOU, kKeen);
}
void PokerPlayer::DoYouWinItAll(zebScript* s) { Talk(s, POKER_YOU_WIN_HIGH_AND_LOW, kKeen); }
// Both choices are generic lines, so a plain loss never asks for a poker one.
void PokerPlayer::DoILost(zebScript* s) { TalkEither(s, GENERIC_NEGATIVE_SAD, GENERIC_I_AM_UNLUCKY, kKeen); }
void PokerPlayer::DoILostWithGoodHand(zebScript* s) {
    TalkEither(s, SHARED_POKER_I_LOST_WITH_GOOD_HAND, GENERIC_I_AM_UNLUCKY, kKeen);
}
void PokerPlayer::DoILostWithRunt(zebScript* s) {
    TalkEither(s, POKER_I_LOST_WITH_BAD_HAND, GENERIC_NEGATIVE_SAD, kKeen);
}
void PokerPlayer::DoWeTied(zebScript* s) { Talk(s, POKER_WE_TIED, kKeen); }
void PokerPlayer::DoWeSplit(zebScript* s) { Talk(s, POKER_WE_SPLIT_POT, kKeen); }

// ---- Tournaments --------------------------------------------------------------------------------

void PokerPlayer::DoIWonTournament(zebScript* s) { Talk(s, GENERIC_I_WON_TOURNAMENT, kCertain); }
// The final results, won or lost, are requested at 1.0; the running remarks from
// DoIAmWinningTheTournament on use 0.75.
void PokerPlayer::DoILostTournament(zebScript* s) { Talk(s, GENERIC_NEGATIVE_DESPAIR, kCertain); }
void PokerPlayer::DoYouWonTournament(zebScript* s) { Talk(s, GENERIC_YOU_WON_TOURNAMENT, kCertain); }
void PokerPlayer::DoYouLostTournament(zebScript* s) { Talk(s, GENERIC_BAD_FOR_YOU, kCertain); }
void PokerPlayer::DoIAmWinningTheTournament(zebScript* s) { Talk(s, GENERIC_I_AM_AHEAD_IN_TOURNAMENT, kKeen); }
void PokerPlayer::SayIAdvance(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_I_ADVANCE, kKeen); }
void PokerPlayer::SayIDoNotAdvance(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_I_DO_NOT_ADVANCE, kKeen); }
void PokerPlayer::SayYouAdvance(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_YOU_ADVANCE, kKeen); }
void PokerPlayer::SayYouDoNotAdvance(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_YOU_DO_NOT_ADVANCE, kKeen); }
void PokerPlayer::SayIWinTournament(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_I_WIN_TOURNAMENT, kKeen); }
void PokerPlayer::SayYouWinTournament(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_YOU_WIN_TOURNAMENT, kKeen); }
void PokerPlayer::SayIWillAdvance(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_I_WILL_ADVANCE, kKeen); }
void PokerPlayer::SayYouWillAdvance(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_YOU_WILL_ADVANCE, kKeen); }
void PokerPlayer::SayWeAreClose(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_WE_ARE_CLOSE, kKeen); }
void PokerPlayer::SayIAmAhead(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_I_AM_AHEAD, kKeen); }
void PokerPlayer::SayYouAreAhead(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_YOU_ARE_AHEAD, kKeen); }
void PokerPlayer::SayIAmBehind(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_I_AM_BEHIND, kKeen); }
void PokerPlayer::SayYouAreBehind(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_YOU_ARE_BEHIND, kKeen); }
void PokerPlayer::SayStakesGoingUp(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_STAKES_GOING_UP, kKeen); }
void PokerPlayer::SayYouAreWatching(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_YOU_ARE_WATCHING, kKeen); }
void PokerPlayer::SayIAmBankrupt(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_I_AM_BANKRUPT, kKeen); }
void PokerPlayer::SayYouAreBankrupt(zebScript* s) { Talk(s, POKER_TOURNAMENT_T_YOU_ARE_BANKRUPT, kKeen); }

// ---- Moments without a line ---------------------------------------------------------------------

void PokerPlayer::DoIBet(zebScript* s) { SayNothing(s, false); }
// Passing false makes this an expected silence: the script is cued and no check is raised.
void PokerPlayer::DoIBetFinalRound(zebScript* s) { SayNothing(s, false); }
void PokerPlayer::DoITake4or5(zebScript* s) { SayNothing(s, false); }
void PokerPlayer::DoYouTake4or5(zebScript* s) { SayNothing(s, false); }
void PokerPlayer::DoDeclareHigh(zebScript* s) { SayNothing(s, false); }
void PokerPlayer::DoDeclareLow(zebScript* s) { SayNothing(s, false); }
void PokerPlayer::DoDeclareHighLow(zebScript* s) { SayNothing(s, false); }
// From here down the moments pass true, so reaching one raises the failing check in SayNothing
// before the script is cued.
void PokerPlayer::DoIWillMatchBaseballPot(zebScript* s) { SayNothing(s, true); }
void PokerPlayer::DoIWontMatchBaseballPot(zebScript* s) { SayNothing(s, true); }
void PokerPlayer::DoIWillTakeAnotherBaseballCard(zebScript* s) { SayNothing(s, true); }
void PokerPlayer::DoIWillTakeSuitSplit(zebScript* s) { SayNothing(s, true); }
void PokerPlayer::DoIWinBothWaysWithSuitSplit(zebScript* s) { SayNothing(s, true); }
void PokerPlayer::DoISeeTheBitch(zebScript* s) { SayNothing(s, true); }
void PokerPlayer::DoIOpenJacksOrBetter(zebScript* s) { SayNothing(s, true); }
void PokerPlayer::DoIMoanAboutJacksOrBetterRedeal(zebScript* s) { SayNothing(s, true); }
void PokerPlayer::DoICommentAboutPassedTrash(zebScript* s) { SayNothing(s, true); }
