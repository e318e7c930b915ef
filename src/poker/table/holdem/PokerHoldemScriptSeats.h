#pragma once
// What the hold'em play script shows and says at a seat: the seat tags and
// card marks, and the spoken lines, each line named so that the choice of
// line can be told apart from its saying.

#include <cstdint>

#include "poker/PokerHand.h"
#include "poker/PokerHandValue.h"

class PokerPlayer;
class zebScript;

enum class PokerHoldemLine : int {
    kNone = 0,
    kIFold, kIFoldLargePot, kIFoldLastRound, kICheck,
    kICall, kICallToSeeFlop, kICallToSeeNextWidowCard, kICallWithFullWidow,
    kIBet, kIBetFinalRound, kIRaise, kIRaiseFinalRound, kIAmAllIn,
    kIAmWinningTheTournament, kIWin, kIWinWithGoodHand, kIWinLargePot, kIWinSmallPot, kIWinWithoutShowdown,
    kWeTied, kWeSplit, kIWinItAll,
    kYouWin, kYouWinWithGoodHand, kYouWinLargePot, kYouWinSmallPot, kYouWinWithoutShowdown, kYouWinItAll,
    kILost, kILostWithGoodHand, kILostWithRunt,
    kIWonTournament, kYouWonTournament,
    // The draw games' exchange.
    kITake1, kIStandPat, kITake4or5, kYouTake1, kYouStandPat, kYouTake4or5,
    // Stud's own lines.
    kICallLow, kIRaiseWithGoodHand, kIRaiseWithBadHand, kIRaiseWithLowHand, kIGotGoodCatch, kYouGotGoodCatch,
};

// The seat says the line and `cue` goes on when it ends (at once when
// nothing is said). The hand events' onLine hears every line first.
void HoldemSay(PokerPlayer& seat, PokerHoldemLine line, zebScript* cue);
// Whether a player at the table is saying a line or about to.
bool PokerAnyoneTalking();
// A computer's line about its action, said while the action goes on; left
// unsaid while another player is talking, so that nobody talks over another.
void HoldemSayWithAction(PokerPlayer& seat, PokerHoldemLine line);
// The human's voice for an action code, said as a computer's line is: with
// the action, which the table carries out without waiting for the line.
void HoldemSayHumanAction(PokerPlayer& seat, int action);

// Play tags: 4 fold, 5 check, 7 blind raise, 9 all in, 99 thinking.
enum : int { kHoldemTagFold = 4, kHoldemTagCheck = 5, kHoldemTagBlindRaise = 7, kHoldemTagAllIn = 9,
             kHoldemTagThinking = 99 };
void HoldemShowPlayTag(PokerPlayer& seat, int code, int64_t dollars);
void HoldemHidePlayTags(PokerPlayer& seat);
void HoldemShowHandTag(PokerPlayer& seat, const PokerHandValue& value);
void HoldemShowLowHandTag(PokerPlayer& seat, const PokerHandValue& low);
// Hides the hand and low-hand tags and the card marks.
void HoldemHideHandTags(PokerPlayer& seat);
enum class PokerHoldemWin : int { kWhole, kHigh, kLow };
void HoldemShowWinnerTag(PokerPlayer& seat, PokerHoldemWin which);
