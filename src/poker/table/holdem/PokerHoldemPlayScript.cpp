/*
 * Drives a hold'em hand from the blinds to the return to the room, one state at a time. A betting
 * result is left in the shared script state as nNextPlayer, and Route turns it into another turn,
 * a refund, the end of the round or payment of the last seat. Between rounds the count of shared
 * cards decides whether more are dealt or the showdown begins. Once a refund closes the betting,
 * the remaining cards are still dealt but the turns are skipped.
 */
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/holdem/PokerHoldemPlayScript.h"

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/core/PokerBlindPosting.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptState.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"
#include "shell/Shell.h"

namespace holdemplay {

constexpr int kOmahaGameNumber = 4;
constexpr int kFlopCards = 3;
constexpr int kRiverCards = 5;
// Names which of the shell's speed settings governs the pause after the hand.
constexpr int kPauseSpeedSetting = 4;

}  // namespace holdemplay

PokerHoldemPlayScript::PokerHoldemPlayScript(PokerGame& table) : table_(table), game_(GameOf(table)) {}

// Any game number other than Omaha's is taken as Texas hold'em; the high-low type is looked at
// only for Omaha.
PokerHoldemGame PokerHoldemPlayScript::GameOf(PokerGame& table) {
    if (table.GetGameNumber() != holdemplay::kOmahaGameNumber) return PokerHoldemGame::kTexas;
    return table.GetRuleSet().GetHighlowType() == PokerGameRuleSet::HIGHLOW ? PokerHoldemGame::kOmahaHighLow
                                                                           : PokerHoldemGame::kOmaha;
}

void PokerHoldemPlayScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    switch (state) {
        case kStart: Start(); break;
        case kShowHumanHand: ShowHumanHand(); break;
        case kBlinds: PostBlinds(); break;
        case kLaterRound: StartLaterRound(); break;
        case kTurnStart: StartTurn(); break;
        case kDecide: Decide(); break;
        case kWaitForHuman: WaitForHuman(); break;
        case kHumanHints: ShowHumanHints(); break;
        case kComputerLine: SayComputerLine(); break;
        case kCarryOut: CarryOut(); break;
        case kRoute: Route(); break;
        case kRefund: Refund(); break;
        case kEndOfRound: EndOfRound(); break;
        case kDealWidowCard: DealWidowCard(); break;
        case kNextPot: NextPot(); break;
        case kShowSeat: ShowSeat(); break;
        case kPayPot: PayPot(); break;
        case kPayLastSeat: PayLastSeat(); break;
        case kAfterHand: AfterHand(); break;
        case kTournamentOver: TournamentOver(); break;
        case kPause: Pause(); break;
        // These two numbers have no name in the enum; they simply pass on to the finish, and Pause
        // uses 30 as its way there.
        case 30:
        case 31: SetNextStateTicks(kFinish, 0); break;
        case kFinish: Finish(); break;
        default: break;
    }
}

// A pot index of -1 marks a seat outside the hand and gives 0, so callers may pass it without a
// test.
long PokerHoldemPlayScript::PutIn(int potIndex) {
    return potIndex >= 0 ? static_cast<long>(table_.GetPot().GetChipsPutIn(static_cast<short>(potIndex))) : 0;
}

// Reports how many chips the action added, not the seat's total: with 40 in before and 60 now, it
// tells 20. The caller must therefore read the earlier figure before it touches the pot.
void PokerHoldemPlayScript::TellAct(int seat, int action, long before) {
    PokerPlayer* p = table_.GetPokerPlayer(seat);
    PokerHandTellAct(seat, action, p ? PutIn(p->GetPlayerPotIndex()) - before : 0);
}

// ---- The road of the hand -----------------------------------------------------------------------------------

void PokerHoldemPlayScript::Start() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    if (hand.playersInPot < 2) {
        SetNextStateTicks(kFinish, 0);
        return;
    }
    // The shared cards are counted from zero, which both the dealing of the flop and the test for
    // the river rely on.
    table_.GetHoldemHandState().cardsInWidow = 0;
    RecordSeen(false);
    // Rolled again for each seat seen, as the hands were counted: the last roll stands.
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        for (int b = 0; b < table_.GetNumberOfPlayersAtTable(); ++b)
            if (HoldemSeatActive(table_.GetPokerPlayer(b)))
                seer->SetIsFeelingLucky(random(100) < seer->GetFeelingLuckyThreshold());
    }
    SetNextStateTicks(kShowHumanHand, 4);
}

void PokerHoldemPlayScript::ShowHumanHand() {
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat); p && p->GetPlayerType() == PokerSeatView::HUMAN) {
            p->SortHand();
            p->ShowHandFaceUp();
        }
    SetNextStateTicks(kBlinds, 4);
}

// Opens the first betting round and posts the forced bets. More than two players post a small and
// a big blind; two players post one bet of the table's first chip amount. The round must be
// started with the first seat's pot index before the executor bets for it.
void PokerHoldemPlayScript::PostBlinds() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerPot& pot = table_.GetPot();
    table_.SetRoundBetFloor(0);
    const int first = HoldemNextSeat(table_, table_.GetDealer(), HoldemSeatInHand);
    table_.SetCurrentPlayer(first);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const bool twoBlinds = hand.playersInPot > 2;
    pot.StartBettingRound(static_cast<short>(seat ? seat->GetPlayerPotIndex() : 0),
                          PokerPot::MaxRaisesForRound(twoBlinds));
    PokerHoldemExecutor exec(table_);
    // Read before the blind goes in, so TellAct can report just the chips of this bet.
    const long before = PutIn(seat ? seat->GetPlayerPotIndex() : -1);
    hand.nNextPlayer =
        exec.DoBestBlindBet(static_cast<long>(twoBlinds ? table_.GetCasinoBlindChipAmount() : table_.GetCasinoFirstChipAmount()));
    TellAct(first, kPokerActBlind, before);
    if (twoBlinds) {
        table_.MakePotChipNoise();
        // Only a seat posts the big blind; any other result takes the usual road.
        if (hand.nNextPlayer >= 0) {
            // The pot answers with a pot index, which has to be turned into a table seat before
            // that player can be made current; the two differ as soon as a seat sits out.
            table_.SetCurrentPlayer(table_.GetPlayerWithPotIndex(hand.nNextPlayer));
            if (PokerPlayer* big = table_.GetCurrentPokerPlayer()) PostBigBlind(*big);
        }
    }
    table_.MakePotChipNoise();
    SetNextStateTicks(kRoute, 0);
}

// Replaces the small blind's result with the one that follows the big blind, so Route continues
// from the seat after both forced bets.
void PokerHoldemPlayScript::PostBigBlind(PokerPlayer& seat) {
    PokerHoldemHandState& state = table_.GetHoldemHandState();
    const PokerBigBlindResult posted = PostBigBlindRaise(table_, seat, state.lBankChips);
    HoldemScriptState().nNextPlayer = posted.nextPlayer;
    state.nNextTalk = posted.allIn ? 6 : 0;
}

// Starts the betting after new shared cards with the first active seat after the dealer. Seats
// that are folded or all in are passed over.
void PokerHoldemPlayScript::StartLaterRound() {
    table_.SetRoundBetFloor(0);
    // After a refund the seat is forced to -1, so each later round ends at once and only the cards
    // still to come are dealt.
    const int seat = HoldemScriptState().bNoMoreBetting ? -1 : HoldemNextSeat(table_, table_.GetDealer(), HoldemSeatActive);
    PokerPlayer* p = seat >= 0 ? table_.GetPokerPlayer(seat) : nullptr;
    if (!p || p->GetPlayerStatus() != PokerSeatView::ACTIVE) {
        // Nobody left to bet: after the river nothing is left to decide.
        if (RiverDealt()) table_.MarkHandDecided();
        SetNextStateTicks(kEndOfRound, table_.GetPaceTicks(30));
        return;
    }
    table_.SetCurrentPlayer(seat);
    table_.GetPot().StartBettingRound(static_cast<short>(p->GetPlayerPotIndex()), PokerPot::MaxRaisesForRound(false));
    SetNextStateTicks(kTurnStart, 0);
}

// Chooses the next step from the result of the last pot action, whether a blind or a turn produced
// it.
void PokerHoldemPlayScript::Route() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    // The turn is over as soon as its result is routed; a further turn has to open the flag again.
    table_.SetBettingTurn(false);
    switch (PokerRoutePotResult(table_, hand.nNextPlayer)) {
        case PokerPotRoute::kEndOfRound: SetNextStateTicks(kEndOfRound, 0); break;
        case PokerPotRoute::kLastSeat: SetNextStateTicks(kPayLastSeat, 0); break;
        case PokerPotRoute::kRefund: SetNextStateTicks(kRefund, 0); break;
        case PokerPotRoute::kTurn: SetNextStateTicks(kTurnStart, 0); break;
    }
}

// Gives back chips through the shared payment step and closes the betting for the rest of the
// hand, since StartLaterRound reads the flag set here.
void PokerHoldemPlayScript::Refund() {
    PokerPayRefund(table_);
    HoldemScriptState().bNoMoreBetting = true;
    SetNextStateTicks(kEndOfRound, 4);
}

bool PokerHoldemPlayScript::RiverDealt() const {
    return table_.GetHoldemHandState().cardsInWidow >= holdemplay::kRiverCards;
}

// Before the river this leads back to dealing, and after it to the first pot of the showdown. The
// hand is marked decided before the pause, not when the cards are shown.
void PokerHoldemPlayScript::EndOfRound() {
    table_.SetRoundBetFloor(0);
    if (RiverDealt()) {
        HoldemScriptState().bFirstShowdown = true;
        table_.MarkHandDecided();
        SetNextStateTicks(kNextPot, table_.GetPaceTicks(60));
    } else {
        SetNextStateTicks(kDealWidowCard, table_.GetPaceTicks(60));
    }
}

// Deals one shared card and picks what follows from the count. Counts 1 and 2 come back here for
// the rest of the flop, and 3 opens a betting round; on later visits 4 and 5 each open a round at
// once, so the turn and the river are single cards.
void PokerHoldemPlayScript::DealWidowCard() {
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat)) HoldemHidePlayTags(*p);
    PokerHoldemHandState& state = table_.GetHoldemHandState();
    PokerPlayer* widow = table_.GetWidow();
    // The count rises even if the deck has nothing left, so the hand still reaches its end instead
    // of asking for the same card again.
    ++state.cardsInWidow;
    SetNextState(state.cardsInWidow < holdemplay::kFlopCards ? kDealWidowCard : kLaterRound);
    if (!widow || table_.DealTo(widow, 1, true, this, false, 0, false) == PokerGame::DECK_USED_UP)
        SetTicks(0);
    else if (auto* card = dynamic_cast<Card*>(widow->GetHand()->At(0)))
        PokerHandTellDeal(-1, card->GetValue());
    // The flop is recorded once, when its third card is dealt.
    if (state.cardsInWidow != holdemplay::kFlopCards) return;
    RecordSeen(true);
}

// Pairs each occupied seat with every active seat, itself included, and notes the sighting in the
// observer's memory. An observer need not be in the hand. The game chosen at construction selects
// which tally is used, so Omaha high and high-low are counted apart.
void PokerHoldemPlayScript::RecordSeen(bool flop) {
    const short players = static_cast<short>(HoldemScriptState().playersInPot);
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        PokerMemory& memory = seer->GetMemory();
        for (int b = 0; b < table_.GetNumberOfPlayersAtTable(); ++b) {
            if (!HoldemSeatActive(table_.GetPokerPlayer(b))) continue;
            const short seen = static_cast<short>(b);
            switch (game_) {
                case PokerHoldemGame::kTexas:
                    if (flop) memory.RecordATexasHoldemFlopSeen(seen, players);
                    else memory.RecordATexasHoldemHandSeen(seen, players);
                    break;
                case PokerHoldemGame::kOmaha:
                    if (flop) memory.RecordAnOmahaHoldemFlopSeen(seen, players);
                    else memory.RecordAnOmahaHoldemHandSeen(seen, players);
                    break;
                case PokerHoldemGame::kOmahaHighLow:
                    if (flop) memory.RecordAnOmahaHoldemHiLoFlopSeen(seen, players);
                    else memory.RecordAnOmahaHoldemHiLoHandSeen(seen, players);
                    break;
            }
        }
    }
}

// Holds the finished hand on the table before state 30 leads to the finish. Setting 0 waits 0
// seconds, 1 waits 2, 2 waits 3, and any other value waits 3; without a shell the setting counts
// as 0.
void PokerHoldemPlayScript::Pause() {
    Shell* shell = TheShell();
    const int speed = shell ? shell->GetSpeed(holdemplay::kPauseSpeedSetting) : 0;
    // The finished hand stays in view under the Deal panel: the fastest setting need not wait.
    SetNextStateSeconds(30, speed == 0 ? 0 : speed >= 1 && speed <= 2 ? speed + 1 : 3);
}

// The human's statistics are updated and game switching is allowed before the room takes over, so
// the room finds both settled. The call to the room stays last.
void PokerHoldemPlayScript::Finish() {
    table_.UpdateHumanStats();
    table_.NowOKToSwitchGames();
    PokerHandTellEnd();
    PokerHandBackToRoom(*this);
}
