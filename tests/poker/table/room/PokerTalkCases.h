/*
 * Holds the expected behaviour of the seats' talk methods as data, so a test can loop over rows
 * instead of spelling out a case for each method. One table pairs a method with the situations,
 * ratio and usage expected of it, and a second lists methods that ask for no line. Both get their
 * name and method pointer from the POKER_TALK macro, which is dropped once they are built. The
 * closing list holds bare situations with no methods, for checking that the voices cover the
 * human's actions.
 */
#pragma once
// Every talk operation of a poker seat with what it asks for: its
// situation (or the two a random(2) chooses between), how eager the seat is
// to say it, and whether the casino's hands ever call it.

#include "cards/Situations.h"
#include "poker/players/PokerPlayer.h"

using PokerTalkOperation = void (PokerPlayer::*)(zebScript*);

// A plain aggregate filled by position: POKER_TALK supplies the first two fields and the row
// spells out the other four. Keep the field order in step with the rows; swapping first and second
// would still compile, since they share a type, and would quietly reverse which draw gives which
// situation.
struct PokerTalkCase {
    // Text of the method's own name, which tells apart rows that agree in everything else, such as
    // DoIRaise and DoIRaiseFinalRound.
    const char* name;
    // A pointer to a member, so it needs a seat to be called on: (seat.*row.operation)(script).
    PokerTalkOperation operation;
    // For DoIWin a draw of 0 gives POKER_I_WIN_HAND and a draw of 1 gives GENERIC_I_WIN; DoIFold
    // has one situation and so gives POKER_I_FOLD without drawing.
    SituationNumber first;   // said when random(2) is 0, or alone
    // Whether this is set also tells if the method uses up a random number, which matters to a
    // test that seeds or counts the draws.
    SituationNumber second;  // NO_SITUATION: no draw
    // Higher is more eager. The rows run from 0.125 for the plain call to 1.0 for winning or
    // losing a tournament, with 0.75 the usual value. These are binary fractions that a double
    // holds exactly, so they can be compared for equality.
    double ratio;
    // False does not mean silent: DoIOpen is marked false and still has a situation and a ratio to
    // be checked.
    bool usedByHands;
};

// Expands to two initialisers, so it only makes sense inside a row's braces: POKER_TALK(DoIFold)
// becomes "DoIFold", &PokerPlayer::DoIFold. Writing the name once keeps the text and the pointer
// from drifting apart, and a method that is renamed or changes its signature stops the build here.
#define POKER_TALK(op) #op, &PokerPlayer::op

// A situation does not identify a method, so look rows up by name or pointer. DoIFold and
// DoIFoldLastRound both ask for POKER_I_FOLD and differ only in ratio, 0.25 against 0.5, while
// DoICallLastRound and DoICallWithFullWidow share a situation and a ratio but differ in
// usedByHands. GENERIC_NEGATIVE_SAD comes first for DoILost and second for DoILostWithRunt, so the
// order within a pair matters too.
inline const PokerTalkCase kPokerTalkCases[] = {
    {POKER_TALK(DoIFold), POKER_I_FOLD, NO_SITUATION, 0.25, true},
    {POKER_TALK(DoIFoldLastRound), POKER_I_FOLD, NO_SITUATION, 0.5, true},
    {POKER_TALK(DoIFoldLargePot), POKER_I_FOLD_LARGE_POT, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoICheck), POKER_I_CHECK, NO_SITUATION, 0.25, true},
    {POKER_TALK(DoIRaise), POKER_I_RAISE, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoIRaiseFinalRound), POKER_I_RAISE, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoIOpen), POKER_I_OPEN, NO_SITUATION, 0.75, false},
    {POKER_TALK(DoIAmAllIn), POKER_I_BET_IT_ALL, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoICall), POKER_I_CALL, NO_SITUATION, 0.125, true},
    {POKER_TALK(DoICallLastRound), POKER_I_CALL_FINAL_ROUND, NO_SITUATION, 0.75, false},
    {POKER_TALK(DoICallLow), POKER_I_CALL, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoICallToSeeNextWidowCard), POKER_I_CALL_TO_SEE_ANOTHER_CARD, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoICallWithFullWidow), POKER_I_CALL_FINAL_ROUND, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoICallToSeeFlop), POKER_I_CALL_TO_SEE_FLOP, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoIRaiseWithLowHand), POKER_I_RAISE_WITH_GOOD_LOW_SHOW, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoIRaiseWithGoodHand), POKER_I_RAISE_GOOD_HAND_SHOWING, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoIRaiseWithBadHand), POKER_I_RAISE_POOR_HAND_SHOWING, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoIGotGoodCatch), POKER_MY_SHOWN_CARDS_IMPROVE, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoYouGotGoodCatch), POKER_YOUR_SHOWN_CARDS_IMPROVE, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoITake1), POKER_I_TAKE_ONE, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoIStandPat), POKER_I_STAND_PAT, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoYouTake1), POKER_YOU_TAKE_ONE, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoYouStandPat), POKER_YOU_STAND_PAT, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoIWin), POKER_I_WIN_HAND, GENERIC_I_WIN, 0.75, true},
    {POKER_TALK(DoIWinWithoutShowdown), POKER_I_WIN_HAND_WITHOUT_SHOWDOWN, GENERIC_I_WIN, 0.75, true},
    {POKER_TALK(DoIWinWithGoodHand), POKER_I_WIN_HAND, GENERIC_I_WIN, 0.75, true},
    {POKER_TALK(DoIWinSmallPot), POKER_I_WIN_SMALL_POT, GENERIC_I_WIN, 0.75, true},
    {POKER_TALK(DoIWinLargePot), POKER_I_WIN_LARGE_POT, GENERIC_I_WIN, 0.75, true},
    {POKER_TALK(DoIWinItAll), POKER_I_WIN_HIGH_AND_LOW, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoYouWin), POKER_YOU_WIN_HAND, GENERIC_GOOD_FOR_YOU, 0.75, true},
    {POKER_TALK(DoYouWinWithoutShowdown), POKER_YOU_WIN_HAND_WITHOUT_SHOWDOWN, GENERIC_GOOD_FOR_YOU, 0.75, true},
    {POKER_TALK(DoYouWinWithGoodHand), POKER_YOU_WIN_HAND, GENERIC_GOOD_FOR_YOU, 0.75, true},
    {POKER_TALK(DoYouWinSmallPot), POKER_YOU_WIN_SMALL_POT, GENERIC_GOOD_FOR_YOU, 0.75, true},
    {POKER_TALK(DoYouWinLargePot), POKER_YOU_WIN_LARGE_POT, GENERIC_VERY_GOOD_FOR_YOU, 0.75, true},
    {POKER_TALK(DoYouWinItAll), POKER_YOU_WIN_HIGH_AND_LOW, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoILost), GENERIC_NEGATIVE_SAD, GENERIC_I_AM_UNLUCKY, 0.75, true},
    {POKER_TALK(DoILostWithGoodHand), SHARED_POKER_I_LOST_WITH_GOOD_HAND, GENERIC_I_AM_UNLUCKY, 0.75, true},
    {POKER_TALK(DoILostWithRunt), POKER_I_LOST_WITH_BAD_HAND, GENERIC_NEGATIVE_SAD, 0.75, true},
    {POKER_TALK(DoWeTied), POKER_WE_TIED, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoWeSplit), POKER_WE_SPLIT_POT, NO_SITUATION, 0.75, true},
    {POKER_TALK(DoIWonTournament), GENERIC_I_WON_TOURNAMENT, NO_SITUATION, 1.0, true},
    {POKER_TALK(DoILostTournament), GENERIC_NEGATIVE_DESPAIR, NO_SITUATION, 1.0, true},
    {POKER_TALK(DoYouWonTournament), GENERIC_YOU_WON_TOURNAMENT, NO_SITUATION, 1.0, true},
    {POKER_TALK(DoYouLostTournament), GENERIC_BAD_FOR_YOU, NO_SITUATION, 1.0, true},
    {POKER_TALK(DoIAmWinningTheTournament), GENERIC_I_AM_AHEAD_IN_TOURNAMENT, NO_SITUATION, 0.75, true},
    {POKER_TALK(SayIAdvance), POKER_TOURNAMENT_T_I_ADVANCE, NO_SITUATION, 0.75, true},
    {POKER_TALK(SayIDoNotAdvance), POKER_TOURNAMENT_T_I_DO_NOT_ADVANCE, NO_SITUATION, 0.75, true},
    {POKER_TALK(SayYouAdvance), POKER_TOURNAMENT_T_YOU_ADVANCE, NO_SITUATION, 0.75, true},
    {POKER_TALK(SayYouDoNotAdvance), POKER_TOURNAMENT_T_YOU_DO_NOT_ADVANCE, NO_SITUATION, 0.75, true},
    {POKER_TALK(SayIWinTournament), POKER_TOURNAMENT_T_I_WIN_TOURNAMENT, NO_SITUATION, 0.75, true},
    {POKER_TALK(SayYouWinTournament), POKER_TOURNAMENT_T_YOU_WIN_TOURNAMENT, NO_SITUATION, 0.75, true},
    {POKER_TALK(SayIWillAdvance), POKER_TOURNAMENT_T_I_WILL_ADVANCE, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayYouWillAdvance), POKER_TOURNAMENT_T_YOU_WILL_ADVANCE, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayWeAreClose), POKER_TOURNAMENT_T_WE_ARE_CLOSE, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayIAmAhead), POKER_TOURNAMENT_T_I_AM_AHEAD, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayYouAreAhead), POKER_TOURNAMENT_T_YOU_ARE_AHEAD, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayIAmBehind), POKER_TOURNAMENT_T_I_AM_BEHIND, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayYouAreBehind), POKER_TOURNAMENT_T_YOU_ARE_BEHIND, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayStakesGoingUp), POKER_TOURNAMENT_T_STAKES_GOING_UP, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayYouAreWatching), POKER_TOURNAMENT_T_YOU_ARE_WATCHING, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayIAmBankrupt), POKER_TOURNAMENT_T_I_AM_BANKRUPT, NO_SITUATION, 0.75, false},
    {POKER_TALK(SayYouAreBankrupt), POKER_TOURNAMENT_T_YOU_ARE_BANKRUPT, NO_SITUATION, 0.75, false},
};

// Moments without a line; `unrecorded` ones also log that nobody recorded one.
struct PokerSilentTalkCase {
    // Filled by POKER_TALK together with the pointer below, so these two fields must stay first
    // and in this order.
    const char* name;
    // Has the same type as in the spoken table, so one helper can call the methods of both.
    PokerTalkOperation operation;
    // Separates two kinds of silence: with false no such log line is expected, with true a test
    // should find one.
    bool unrecorded;
};

// There is no situation or ratio here because nothing is asked for. No method appears in both
// tables; one that gains a line has to move to kPokerTalkCases, with its situation and ratio, or
// the two would contradict each other.
inline const PokerSilentTalkCase kPokerSilentTalkCases[] = {
    {POKER_TALK(DoIBet), false},
    {POKER_TALK(DoIBetFinalRound), false},
    {POKER_TALK(DoITake4or5), false},
    {POKER_TALK(DoYouTake4or5), false},
    {POKER_TALK(DoDeclareHigh), false},
    {POKER_TALK(DoDeclareLow), false},
    {POKER_TALK(DoDeclareHighLow), false},
    {POKER_TALK(DoIWillMatchBaseballPot), true},
    {POKER_TALK(DoIWontMatchBaseballPot), true},
    {POKER_TALK(DoIWillTakeAnotherBaseballCard), true},
    {POKER_TALK(DoIWillTakeSuitSplit), true},
    {POKER_TALK(DoIWinBothWaysWithSuitSplit), true},
    {POKER_TALK(DoISeeTheBitch), true},
    {POKER_TALK(DoIOpenJacksOrBetter), true},
    {POKER_TALK(DoIMoanAboutJacksOrBetterRedeal), true},
    {POKER_TALK(DoICommentAboutPassedTrash), true},
};

#undef POKER_TALK

// The human's spoken actions: each voice has a line for every one.
inline const SituationNumber kPokerHumanActionSituations[] = {
    POKER_I_FOLD, SHARED_POKER_I_FOLD, POKER_I_CHECK, POKER_I_OPEN, POKER_I_CALL, POKER_I_RAISE,
};
