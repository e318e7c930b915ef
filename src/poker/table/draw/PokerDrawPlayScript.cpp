/*
 * Runs a draw or lowball hand as a state machine: each state does one step, then names the next
 * state and the delay before it. The blinds and the turns leave a pot result in nNextPlayer, and
 * Route turns it into the next turn, a refund, the end of the round or payment of the last seat.
 * The end of a round leads to the draw the first time and to the showdown once the draw is done.
 * Progress lives in the shared draw script state and the table's draw hand state, which the deal
 * must have set up first.
 */
#include "poker/table/draw/PokerDrawPlayScript.h"

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/core/PokerBlindPosting.h"
#include "poker/table/draw/PokerDrawScriptState.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"
#include "shell/Shell.h"

namespace drawplay {

constexpr int kPauseSpeedSetting = 4;
constexpr int kEndOfRoundSeconds = 1;

}  // namespace drawplay

// The hold'em codes have no separate raise below all in: from raise on the
// draw's codes are one higher.
int HoldemTalkOfDraw(int drawCode) { return drawCode >= kDrawTalkRaise ? drawCode - 1 : drawCode; }
// With R as the draw's raise code, both R-1 and R become R-1 in hold'em, and R-1 comes back as R.
// A draw code of R-1 therefore does not survive the round trip, while the other codes do.
int DrawTalkOfHoldem(int holdemCode) { return holdemCode >= kDrawTalkRaise - 1 ? holdemCode + 1 : holdemCode; }

// The rule set is asked once, so lowball_ stays fixed for the life of the script.
PokerDrawPlayScript::PokerDrawPlayScript(PokerGame& table)
    : table_(table), lowball_(table.GetRuleSet().GetHighlowType() == PokerGameRuleSet::LOW) {}

// The base class records the change first, so that the state method called below can schedule the
// next state on top of it.
void PokerDrawPlayScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    switch (state) {
        case kStart: Start(); break;
        case kShowHumanHand: ShowHumanHand(); break;
        case kBlinds: PostBlinds(); break;
        case kLaterRound: StartLaterRound(); break;
        case kTurnStart: StartTurn(); break;
        case kDecide: Decide(); break;
        case kWaitForHuman: WaitForHuman(); break;
        case kHumanHandTag: ShowHumanHandTag(); break;
        case kComputerLine: SayComputerLine(); break;
        case kCarryOut: CarryOut(); break;
        case kRoute: Route(); break;
        case kRefund: Refund(); break;
        case kEndOfRound: EndOfRound(); break;
        case kBeginDraw: BeginDraw(); break;
        case kWhoseExchange: WhoseExchange(); break;
        case kComputerChoice: ComputerChoice(); break;
        case kAnnounce: Announce(); break;
        case kThrow: ThrowFlagged(); break;
        case kHumanChoice: HumanChoice(); break;
        case kDealReplacement: DealReplacement(); break;
        case kShowResult: ShowResult(); break;
        case kCommentOnHuman: CommentOnHuman(); break;
        case kNextExchange: NextExchange(); break;
        case kEndOfDraw:
            // Every card is out: with nobody left to bet nothing is left to decide.
            if (FirstToBetAfterDraw() < 0) table_.MarkHandDecided();
            // The later round is entered even when nobody can bet; StartLaterRound asks the same
            // question again and goes straight on to the end of the round.
            SetNextStateTicks(kLaterRound, table_.GetPaceTicks(30));
            break;
        case kNextPot: NextPot(); break;
        case kShowSeat: ShowSeat(); break;
        case kPayPot: PayPot(); break;
        case kPayLastSeat: PayLastSeat(); break;
        case kAfterHand: AfterHand(); break;
        case kTournamentOver: TournamentOver(); break;
        case kPause: Pause(); break;
        case kAfterPause: SetNextStateTicks(kFinish, 0); break;
        case kFinish: Finish(); break;
        default: break;
    }
}

// Chips the seat of this pot index has put in so far. A negative index, which a seat outside the
// hand has, counts as 0 and never reaches the pot.
long PokerDrawPlayScript::PutIn(int potIndex) {
    return potIndex >= 0 ? static_cast<long>(table_.GetPot().GetChipsPutIn(static_cast<short>(potIndex))) : 0;
}

// `before` must be read with PutIn ahead of the action. The difference is what the action cost: 4
// chips before and 10 after are told as 6.
void PokerDrawPlayScript::TellAct(int seat, int action, long before) {
    PokerPlayer* p = table_.GetPokerPlayer(seat);
    PokerHandTellAct(seat, action, p ? PutIn(p->GetPlayerPotIndex()) - before : 0);
}

// ---- The road of the hand -----------------------------------------------------------------------------------

void PokerDrawPlayScript::Start() {
    PokerDrawScriptState& hand = DrawScriptState();
    // One player alone has nobody to play against, so the hand ends here without blinds, draw or
    // payment.
    if (hand.playersInPot < 2) {
        SetNextStateTicks(kFinish, 0);
        return;
    }
    // EndOfRound reads this flag to tell the round before the draw from the one after it, so it
    // must be false before any betting.
    table_.GetDrawHandState().bDoneDrawYet = false;
    const short players = static_cast<short>(hand.playersInPot);
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        // Any occupied seat keeps count of the hands it sees, including one that is not playing
        // this hand itself. Only active seats count as seen.
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        for (int b = 0; b < table_.GetNumberOfPlayersAtTable(); ++b) {
            if (!HoldemSeatActive(table_.GetPokerPlayer(b))) continue;
            if (lowball_)
                seer->GetMemory().RecordALowballHandSeen(static_cast<short>(b), players);
            else
                seer->GetMemory().RecordADrawHandSeen(static_cast<short>(b), players);
            // Rolled again for each seat seen: the last roll stands.
            seer->SetIsFeelingLucky(random(100) < seer->GetFeelingLuckyThreshold());
        }
    }
    SetNextStateTicks(kShowHumanHand, 4);
}

void PokerDrawPlayScript::ShowHumanHand() {
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat); p && p->GetPlayerType() == PokerSeatView::HUMAN) {
            // The cards are sorted before they are shown, so the human first sees them in their
            // final order.
            p->SortHand();
            p->ShowHandFaceUp();
        }
    SetNextStateTicks(kBlinds, 4);
}

void PokerDrawPlayScript::PostBlinds() {
    PokerDrawScriptState& hand = DrawScriptState();
    PokerPot& pot = table_.GetPot();
    table_.SetRoundBetFloor(0);
    const int first = HoldemNextSeat(table_, table_.GetDealer(), HoldemSeatInHand);
    table_.SetCurrentPlayer(first);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    // With more than two players a small and a big blind are posted. With exactly two, the first
    // seat after the dealer posts the casino's first chip amount and nobody posts a second blind.
    const bool twoBlinds = hand.playersInPot > 2;
    // The betting round has to be open before the blind goes in, and it starts at the pot index of
    // the seat that posts first.
    pot.StartBettingRound(static_cast<short>(seat ? seat->GetPlayerPotIndex() : 0),
                          PokerPot::MaxRaisesForRound(twoBlinds));
    PokerDrawExecutor exec(table_);
    // Taken before the blind is posted, because TellAct works out the amount from the difference.
    const long before = PutIn(seat ? seat->GetPlayerPotIndex() : -1);
    hand.nNextPlayer = exec.DoBestBlindBet(
        static_cast<long>(twoBlinds ? table_.GetCasinoBlindChipAmount() : table_.GetCasinoFirstChipAmount()));
    TellAct(first, kPokerActBlind, before);
    if (twoBlinds) {
        table_.MakePotChipNoise();
        // Only a seat posts the big blind; any other result is routed as it stands.
        const int bigSeat = hand.nNextPlayer >= 0 ? table_.GetPlayerWithPotIndex(hand.nNextPlayer) : -1;
        // The small blind can end with a result that is no seat. The big blind is then skipped and
        // Route deals with that result unchanged.
        if (bigSeat < 0) {
            PokerCheck(false, "nNextPlayer >= 0");
            PokerHandTellFault("the small blind named no seat to post the big blind");
        } else {
            table_.SetCurrentPlayer(bigSeat);
            if (PokerPlayer* big = table_.GetCurrentPokerPlayer()) {
                const PokerBigBlindResult posted = PostBigBlindRaise(table_, *big, table_.GetDrawHandState().lBankChips);
                // The big blind's result replaces the small blind's, so Route goes on from the
                // seat after both blinds have been handled.
                hand.nNextPlayer = posted.nextPlayer;
                table_.GetDrawHandState().nNextTalk = posted.allIn ? kDrawTalkAllIn : kDrawTalkNone;
            }
        }
    }
    table_.MakePotChipNoise();
    SetNextStateTicks(kRoute, 0);
}

// Both the end of the draw and the later round ask this, so they agree on whether betting goes on.
// After a refund the answer is -1 whatever the seats hold. Otherwise it is the next active seat
// after the dealer.
int PokerDrawPlayScript::FirstToBetAfterDraw() {
    return DrawScriptState().bNoMoreBetting ? -1 : HoldemNextSeat(table_, table_.GetDealer(), HoldemSeatActive);
}

void PokerDrawPlayScript::StartLaterRound() {
    // The floor is cleared before the round opens, so nothing carries over from the bets before
    // the draw.
    table_.SetRoundBetFloor(0);
    const int seat = FirstToBetAfterDraw();
    PokerPlayer* p = seat >= 0 ? table_.GetPokerPlayer(seat) : nullptr;
    if (!p) {
        // Nobody can bet, so no betting round is opened in the pot and the hand moves on to
        // EndOfRound after a short delay.
        SetNextStateTicks(kEndOfRound, table_.GetPaceTicks(30));
        return;
    }
    table_.SetCurrentPlayer(seat);
    table_.GetPot().StartBettingRound(static_cast<short>(p->GetPlayerPotIndex()), PokerPot::MaxRaisesForRound(false));
    SetNextStateTicks(kTurnStart, 0);
}

void PokerDrawPlayScript::Route() {
    PokerDrawScriptState& hand = DrawScriptState();
    table_.SetBettingTurn(false);
    // The three named results are tested before the value is used as a pot index, and only an
    // index that belongs to a seat leads to another turn.
    const int next = hand.nNextPlayer;
    if (next == PokerPot::ENDOFROUND) {
        SetNextStateTicks(kEndOfRound, 0);
    } else if (next == PokerPot::ONEPLAYERLEFT) {
        SetNextStateTicks(kPayLastSeat, 0);
    } else if (next == PokerPot::REFUND) {
        SetNextStateTicks(kRefund, 0);
    } else if (next >= 0 && table_.GetPlayerWithPotIndex(next) >= 0) {
        // The pot names a pot index while the table wants a seat. The current player must be set
        // before kTurnStart, which works on that seat.
        table_.SetCurrentPlayer(table_.GetPlayerWithPotIndex(next));
        SetNextStateTicks(kTurnStart, 0);
    } else {
        // A result the pot never gives: the round ends as it would with -1.
        PokerCheck(false, "0");
        PokerHandTellFault("a pot result that names no seat ends the betting round");
        SetNextStateTicks(kEndOfRound, 0);
    }
}

void PokerDrawPlayScript::Refund() {
    PokerPot& pot = table_.GetPot();
    const long chips = static_cast<long>(pot.GetRefundChips());
    if (chips > 0) {
        if (PokerPlayer* p = table_.GetPokerPlayerWithPotIndex(pot.GetRefundPlayer())) {
            // Refund chips are low chips, so 3 chips at a low chip of 10 return 30 dollars to the
            // bank.
            p->IncreaseBank(static_cast<int>(chips * table_.GetLowChipAmount()));
            p->ShowBank();
            PokerHandTellRefund(p->GetSeatNumber(), chips);
        }
        table_.HidePotTag();
        table_.ShowPotTag(pot.GetTotalChipsInPot() * table_.GetLowChipAmount());
        // Chips handed back were never won: no hall-of-fame record.
    }
    // Set even when there were no chips to return, and it makes FirstToBetAfterDraw answer -1. A
    // refund before the draw thus still lets the cards be exchanged, but no betting follows them.
    DrawScriptState().bNoMoreBetting = true;
    SetNextStateTicks(kEndOfRound, 4);
}

void PokerDrawPlayScript::EndOfRound() {
    table_.SetRoundBetFloor(0);
    if (table_.GetDrawHandState().bDoneDrawYet) {
        // Marks the next pot paid as the hand's first showdown. It is set here, once betting is
        // over, and not for the round before the draw.
        DrawScriptState().bFirstShowdown = true;
        table_.MarkHandDecided();
        SetNextStateTicks(kNextPot, table_.GetPaceTicks(60 * drawplay::kEndOfRoundSeconds));
    } else {
        SetNextStateTicks(kBeginDraw, table_.GetPaceTicks(60 * drawplay::kEndOfRoundSeconds));
    }
}

void PokerDrawPlayScript::Pause() {
    Shell* shell = TheShell();
    const int speed = shell ? shell->GetSpeed(drawplay::kPauseSpeedSetting) : 0;
    // The finished hand stays in view under the Deal panel: the fastest setting need not wait.
    SetNextStateSeconds(kAfterPause, speed == 0 ? 0 : speed >= 1 && speed <= 2 ? speed + 1 : 3);
}

void PokerDrawPlayScript::Finish() {
    // The statistics and the end of the hand are dealt with while the script is still attached.
    // Detaching comes last, and no member is used after it.
    table_.UpdateHumanStats();
    table_.NowOKToSwitchGames();
    PokerHandTellEnd();
    // The client is cued to run at once and then drops this script. The cast gives null for a
    // client that is not a script, and then nothing is detached.
    if (auto* caller = dynamic_cast<zebScript*>(GetClient())) {
        caller->SetTicks(0);
        caller->SetScript(nullptr);
    }
}
