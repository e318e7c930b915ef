/*
 * Carries a script's choice of line, tag or winner mark over to calls on one PokerPlayer. A line
 * goes through HoldemSay, which tells the hand events its number, looks up the matching method
 * with TalkOf and calls it with the cue script. The two functions that speak along with an action
 * first ask PokerAnyoneTalking and drop the voice when someone is already speaking. The tag
 * functions pass straight on to the seat, and nothing is stored here between calls.
 */
#include "poker/table/holdem/PokerHoldemScriptSeats.h"

#include "engine/core/zebScript.h"
#include "poker/players/PokerPlayer.h"
#include "poker/table/core/PokerHandEvents.h"
#include "shell/Player.h"
#include "shell/Shell.h"

namespace holdemseats {

using Line = PokerHoldemLine;
using Say = void (PokerPlayer::*)(zebScript*);

// Gives a member function pointer, so the caller can test for null before speaking. The switch has
// no default, which lets a compiler warn when a new PokerHoldemLine value gets no case; such a
// value would end at the null return like kNone and stay silent.
Say TalkOf(Line line) {
    switch (line) {
        case Line::kIFold: return &PokerPlayer::DoIFold;
        case Line::kIFoldLargePot: return &PokerPlayer::DoIFoldLargePot;
        case Line::kIFoldLastRound: return &PokerPlayer::DoIFoldLastRound;
        case Line::kICheck: return &PokerPlayer::DoICheck;
        case Line::kICall: return &PokerPlayer::DoICall;
        case Line::kICallToSeeFlop: return &PokerPlayer::DoICallToSeeFlop;
        case Line::kICallToSeeNextWidowCard: return &PokerPlayer::DoICallToSeeNextWidowCard;
        case Line::kICallWithFullWidow: return &PokerPlayer::DoICallWithFullWidow;
        case Line::kIBet: return &PokerPlayer::DoIBet;
        case Line::kIBetFinalRound: return &PokerPlayer::DoIBetFinalRound;
        case Line::kIRaise: return &PokerPlayer::DoIRaise;
        case Line::kIRaiseFinalRound: return &PokerPlayer::DoIRaiseFinalRound;
        case Line::kIAmAllIn: return &PokerPlayer::DoIAmAllIn;
        case Line::kIAmWinningTheTournament: return &PokerPlayer::DoIAmWinningTheTournament;
        case Line::kIWin: return &PokerPlayer::DoIWin;
        case Line::kIWinWithGoodHand: return &PokerPlayer::DoIWinWithGoodHand;
        case Line::kIWinLargePot: return &PokerPlayer::DoIWinLargePot;
        case Line::kIWinSmallPot: return &PokerPlayer::DoIWinSmallPot;
        case Line::kIWinWithoutShowdown: return &PokerPlayer::DoIWinWithoutShowdown;
        case Line::kWeTied: return &PokerPlayer::DoWeTied;
        case Line::kWeSplit: return &PokerPlayer::DoWeSplit;
        case Line::kIWinItAll: return &PokerPlayer::DoIWinItAll;
        case Line::kYouWin: return &PokerPlayer::DoYouWin;
        case Line::kYouWinWithGoodHand: return &PokerPlayer::DoYouWinWithGoodHand;
        case Line::kYouWinLargePot: return &PokerPlayer::DoYouWinLargePot;
        case Line::kYouWinSmallPot: return &PokerPlayer::DoYouWinSmallPot;
        case Line::kYouWinWithoutShowdown: return &PokerPlayer::DoYouWinWithoutShowdown;
        case Line::kYouWinItAll: return &PokerPlayer::DoYouWinItAll;
        case Line::kILost: return &PokerPlayer::DoILost;
        case Line::kILostWithGoodHand: return &PokerPlayer::DoILostWithGoodHand;
        case Line::kILostWithRunt: return &PokerPlayer::DoILostWithRunt;
        case Line::kIWonTournament: return &PokerPlayer::DoIWonTournament;
        case Line::kYouWonTournament: return &PokerPlayer::DoYouWonTournament;
        case Line::kITake1: return &PokerPlayer::DoITake1;
        case Line::kIStandPat: return &PokerPlayer::DoIStandPat;
        case Line::kITake4or5: return &PokerPlayer::DoITake4or5;
        case Line::kYouTake1: return &PokerPlayer::DoYouTake1;
        case Line::kYouStandPat: return &PokerPlayer::DoYouStandPat;
        case Line::kYouTake4or5: return &PokerPlayer::DoYouTake4or5;
        case Line::kICallLow: return &PokerPlayer::DoICallLow;
        case Line::kIRaiseWithGoodHand: return &PokerPlayer::DoIRaiseWithGoodHand;
        case Line::kIRaiseWithBadHand: return &PokerPlayer::DoIRaiseWithBadHand;
        case Line::kIRaiseWithLowHand: return &PokerPlayer::DoIRaiseWithLowHand;
        case Line::kIGotGoodCatch: return &PokerPlayer::DoIGotGoodCatch;
        case Line::kYouGotGoodCatch: return &PokerPlayer::DoYouGotGoodCatch;
        case Line::kNone: break;
    }
    return nullptr;
}

}  // namespace holdemseats

// The number told to the hand events is the enumerator's position (kNone 0, kIFold 1, kICheck 4),
// so inserting a line in the middle of PokerHoldemLine shifts the numbers after it.
void HoldemSay(PokerPlayer& seat, PokerHoldemLine line, zebScript* cue) {
    PokerHandTellLine(seat.GetSeatNumber(), static_cast<int>(line));
    const holdemseats::Say say = holdemseats::TalkOf(line);
    // The seat's method takes over the cue when there is a line. Without one nobody else would
    // wake the cue, so its ticks are set to 0 here; a null cue means that nothing waits.
    if (say)
        (seat.*say)(cue);
    else if (cue)
        cue->SetTicks(0);
}

// Asks the shell's seats, not those of one poker table. Without a shell the loop does not run and
// the answer is false, and a seat without a player is passed over.
bool PokerAnyoneTalking() {
    Shell* shell = TheShell();
    for (int seat = 0; shell && seat < shell->NumSeats(); ++seat)
        if (Player* p = shell->GetPlayer(seat); p && p->IsTalkingOrWaitingToTalk()) return true;
    return false;
}

// Both branches report the line exactly once: HoldemSay tells it itself, and the other branch
// tells it without the voice. The null cue keeps the action from waiting for the speech.
void HoldemSayWithAction(PokerPlayer& seat, PokerHoldemLine line) {
    if (!PokerAnyoneTalking())
        HoldemSay(seat, line, nullptr);
    else
        PokerHandTellLine(seat.GetSeatNumber(), static_cast<int>(line));
}

// A human line that meets other talk is dropped, not queued, and unlike a computer's line it is
// not reported through PokerHandTellLine here.
void HoldemSayHumanAction(PokerPlayer& seat, int action) {
    if (!PokerAnyoneTalking()) seat.SayHumanAction(action, nullptr);
}

void HoldemShowPlayTag(PokerPlayer& seat, int code, int64_t dollars) { seat.ShowPlayTag(code, dollars); }
void HoldemHidePlayTags(PokerPlayer& seat) { seat.HidePlayTags(); }
void HoldemShowHandTag(PokerPlayer& seat, const PokerHandValue& value) { seat.ShowHandTag(value); }
void HoldemShowLowHandTag(PokerPlayer& seat, const PokerHandValue& low) { seat.ShowLowHandTag(low); }
void HoldemHideHandTags(PokerPlayer& seat) {
    seat.HideHandTag();
    seat.HideLowHandTag();
    // The Omaha showdown marks cards along with its tags, so the marks have to go with them or
    // they would stay on the next cards shown.
    seat.UnmarkAllCardsInHand();
}
void HoldemShowWinnerTag(PokerPlayer& seat, PokerHoldemWin which) {
    switch (which) {
        case PokerHoldemWin::kWhole: seat.ShowWinnerTag(); break;
        case PokerHoldemWin::kHigh: seat.ShowHighWinnerTag(); break;
        case PokerHoldemWin::kLow: seat.ShowLowWinnerTag(0); break;
    }
}
