/*
 * Runs one stud hand as a state machine: ChangeState calls a short step, which names the state
 * that follows and what it waits for. A street goes round the table one seat at a time and ends at
 * the dealer; betting follows, and EndOfRound then starts another street or the showdown. What
 * must survive between steps sits in StudScriptState, in the table's stud hand state and in the
 * table's current seat. The street number, cardsInStudHand, steers the branches, so it has to be
 * raised before a street's first card is dealt.
 */
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/stud/PokerStudPlayScript.h"

#include <vector>

#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"
#include "poker/table/panels/PokerHomePanel.h"
#include "poker/table/stud/PokerStudScriptSeats.h"
#include "poker/table/stud/PokerStudScriptState.h"
#include "shell/Shell.h"

namespace studplay {

// Serves both as the number of the last street in the seven-card games and as the count at which
// pass the trash begins its pass.
constexpr int kSevenCards = 7;
// Must stay equal to kSpeedSetting in the home games' code, since both read the same shell
// setting.
constexpr int kPauseSpeedSetting = 4;
// Between the streets: the round's last words stay up while the next
// street is dealt (each seat's go as its card comes), so the wait itself
// is short; before the showdown the whole round's words stay a full second.
constexpr int kRoundEndTicks = 30;
constexpr int kLastRoundEndTicks = 60;
// Must stay equal to kWildBaseball in the home games' code; the two files test the same wild card
// rule.
constexpr int kBaseballWildCards = 1;


}  // namespace studplay

PokerStudPlayScript::PokerStudPlayScript(PokerGame& table) : table_(table) {}

// The base class sees the state first, then the matching step runs. A state without a case does
// nothing here and names no successor, so a new state needs its own line or the hand stops there.
void PokerStudPlayScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    switch (state) {
        case kStart: Start(); break;
        case kShowHumanHand: ShowHumanHand(); break;
        case kBringIn: BringIn(); break;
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
        case kStartStreet: StartStreet(); break;
        case kDealStreetCard: DealStreetCard(); break;
        case kAfterSeatCard: AfterSeatCard(); break;
        case kPairCatch: PairCatch(); break;
        case kStreetDealt: StreetDealt(); break;
        case kExtraBaseballCard: ExtraBaseballCard(); break;
        case kMatchOrFold: MatchOrFold(); break;
        case kWaitForMatch: WaitForMatch(); break;
        case kFoldForMatch: FoldForMatch(); break;
        case kMatchPot: MatchPot(); break;
        // The pot match is a detour from an ordinary card. It rejoins the street at
        // kAfterSeatCard, which still has to lay out the seat's hand and choose between the next
        // seat and the end of the street.
        case kAfterMatch: SetNextStateTicks(kAfterSeatCard, 30); break;
        case kSeeTheQueen: SeeTheQueen(); break;
        case kBeforeRedeal: SetNextStateSeconds(kClearForRedeal, 3); break;
        case kClearForRedeal: ClearForRedeal(); break;
        case kShuffleForRedeal: ShuffleForRedeal(); break;
        case kRedealAnteStart: RedealAnteStart(); break;
        case kRedealAnte: RedealAnte(); break;
        case kAfterRedealAnte: AfterRedealAnte(); break;
        case kRedealCard: RedealCard(); break;
        // A new deal goes back to the very first step, so the street count is set afresh and the
        // hand is counted as seen once more. The pot is not touched on this way back.
        case kRedealDone: SetNextStateTicks(kStart, 0); break;
        case kPassStart: PassStart(); break;
        case kPassChoose: PassChoose(); break;
        case kWaitForPass: WaitForPass(); break;
        case kPassNext: PassNext(); break;
        case kPassCards: PassCards(); break;
        case kAfterPass: AfterPass(); break;
        case kDiscardStart: DiscardStart(); break;
        case kDiscardSeat: DiscardSeat(); break;
        case kWaitForDiscard: WaitForDiscard(); break;
        case kDiscardNext: DiscardNext(); break;
        case kRollStart: RollStart(); break;
        case kRollSeat: RollSeat(); break;
        case kDeclareStart: DeclareStart(); break;
        case kDeclareSeat: DeclareSeat(); break;
        case kWaitForDeclare: WaitForDeclare(); break;
        case kDeclareNext: DeclareNext(); break;
        case kDeclareComputers: DeclareComputers(); break;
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

bool PokerStudPlayScript::HighLow() const {
    return table_.GetRuleSet().GetHighlowType() == PokerGameRuleSet::HIGHLOW;
}

// Gathers what the talk and hint rules need to know about a seat. The card count is the table's
// street number, so a seat that took an extra baseball card is still reported with the same count
// as its neighbours.
PokerStudLineFacts PokerStudPlayScript::Facts(PokerPlayer& seat) {
    PokerStudLineFacts f;
    const PokerGameRuleSet& rules = table_.GetRuleSet();
    f.gameNumber = rules.GetGameNumber();
    // The rule set played: a home game runs under the stud table's master game.
    f.variant = rules.GetGameRules();
    f.highLow = HighLow();
    // Baseball also sets wildCards below, because its rule number is not 0; code that wants the
    // other wild games must test both flags.
    f.baseball = rules.GetWildCardRules() == studplay::kBaseballWildCards;
    f.wildCards = rules.GetWildCardRules() != 0;
    f.cards = table_.GetStudHandState().cardsInStudHand;
    f.showing = seat.GetLogicalStudHandShowing();
    return f;
}

PokerHandValue PokerStudPlayScript::ShowingValue(PokerPlayer& seat) {
    return seat.GetLogicalStudHandShowing().GetBestHandValue(true, true, true, true, false, false, false);
}
PokerHandValue PokerStudPlayScript::HighValue(PokerPlayer& seat) {
    return seat.GetLogicalHand().GetBestHandValue(true, true, true, true, false, false, false);
}
PokerHandValue PokerStudPlayScript::LowValue(PokerPlayer& seat) {
    return seat.GetLogicalHand().GetBestHandValue(false, true, true, false, false, false, false);
}

namespace studplay {

// The ACTIVE seat whose up cards are worst (or best), from the seat after
// the dealer round: only a strictly worse (better) hand replaces the first found.
int ShowingSeat(PokerGame& table, bool worst) {
    int chosen = -1;
    PokerHandValue kept;
    const int seats = table.GetNumberOfPlayersAtTable();
    const bool baseball = table.GetRuleSet().GetWildCardRules() == kBaseballWildCards;
    for (int step = 1; step <= seats; ++step) {
        const int seat = (table.GetDealer() + step) % seats;
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (!p || p->GetPlayerStatus() != PokerSeatView::ACTIVE) continue;
        // Baseball's up cards are read through their own logical hand, so ShowingValue alone would
        // rank these seats differently.
        const PokerHandValue v = baseball ? p->GetLogicalBaseballHandShowing().GetBestHandValue(
                                                true, true, true, true, false, false, false)
                                          : PokerStudPlayScript::ShowingValue(*p);
        // The test for chosen < 0 has to come first: until a seat is found, kept holds no real
        // hand to compare with.
        if (chosen < 0 || (worst ? v < kept : v > kept)) {
            kept = v;
            chosen = seat;
        }
    }
    return chosen;
}

}  // namespace studplay

int PokerStudPlayScript::BringInSeat(PokerGame& table) { return studplay::ShowingSeat(table, true); }
int PokerStudPlayScript::OpenerSeat(PokerGame& table) { return studplay::ShowingSeat(table, false); }

// A negative index means that the seat has no place in the pot, and it counts as nothing put in.
long PokerStudPlayScript::PutIn(int potIndex) {
    return potIndex >= 0 ? static_cast<long>(table_.GetPot().GetChipsPutIn(static_cast<short>(potIndex))) : 0;
}

// The caller must take `before` from PutIn ahead of the action, because the amount reported is a
// difference: 10 chips before and 30 after tell of 20. A missing seat reports 0.
void PokerStudPlayScript::TellAct(int seat, int action, long before) {
    PokerPlayer* p = table_.GetPokerPlayer(seat);
    PokerHandTellAct(seat, action, p ? PutIn(p->GetPlayerPotIndex()) - before : 0);
}

// ---- The road of the hand -----------------------------------------------------------------------------------

void PokerStudPlayScript::Start() {
    PokerStudScriptState& hand = StudScriptState();
    const int game = table_.GetGameNumber();
    const bool sevenCards = game == kSevenCardStud || game == kPassTheTrash;
    // Seven players with seven cards use 49 cards of the deck, while eight would need 56. Such a
    // hand, or one with fewer than two players, goes straight to the finish without a card or a
    // payment.
    if (hand.playersInPot < 2 || (sevenCards && hand.playersInPot > 7)) {
        SetNextStateTicks(kFinish, 0);
        return;
    }
    // This is the number of cards already out, not the next street. StartStreet adds one before it
    // deals, so seven-card stud goes from 2 to 3 and five-card stud from 1 to 2. Pass the trash
    // has all 7 cards and deals no streets.
    table_.GetStudHandState().cardsInStudHand = game == kSevenCardStud ? 2 : game == kFiveCardStud ? 1 : 7;
    RecordSeen();
    // Rolled again for each seat seen, as the hands were counted: the last roll stands.
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        for (int b = 0; b < table_.GetNumberOfPlayersAtTable(); ++b)
            if (HoldemSeatInHand(table_.GetPokerPlayer(b)))
                seer->SetIsFeelingLucky(random(100) < seer->GetFeelingLuckyThreshold());
    }
    SetNextStateTicks(kShowHumanHand, 0);
}

// Both loops cover the whole table, so a seat also counts its own hand as seen. Empty seats keep
// no count, but a seated player who is out of this hand still does.
void PokerStudPlayScript::RecordSeen() {
    const short players = static_cast<short>(StudScriptState().playersInPot);
    const bool highLow = HighLow();
    const int game = table_.GetGameNumber();
    for (int a = 0; a < table_.GetNumberOfPlayersAtTable(); ++a) {
        PokerPlayer* seer = table_.GetPokerPlayer(a);
        if (!seer || seer->GetPlayerType() == PokerSeatView::EMPTY) continue;
        PokerMemory& memory = seer->GetMemory();
        for (int b = 0; b < table_.GetNumberOfPlayersAtTable(); ++b) {
            if (!HoldemSeatInHand(table_.GetPokerPlayer(b))) continue;
            const short seen = static_cast<short>(b);
            // The order of the tests decides the tally: the game number comes first, so five-card
            // stud stays in its own count even when played high-low. Suit splits are counted with
            // high-low, since they too divide the pot.
            if (game == kFiveCardStud)
                memory.RecordA5StudHandSeen(seen, players);
            else if (game == kPassTheTrash)
                memory.RecordAPassTheTrashHandSeen(seen, players);
            else if (highLow || table_.GetRuleSet().GetSuitSplitRules() != 0)
                memory.RecordA7StudHiLoHandSeen(seen, players);
            else
                memory.RecordA7StudHandSeen(seen, players);
        }
    }
}

void PokerStudPlayScript::ShowHumanHand() {
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat); StudSeatHuman(p) && HoldemSeatInHand(p)) {
            // Pass the trash has its full hand by now, so the cards are sorted and shown and no
            // hole cards are marked.
            if (PassTheTrash()) {
                p->SortAndShow();
                continue;
            }
            p->ShowHandFaceUp();
            p->MarkCardsInHand(p->GetLogicalStudHandHoleCards(), PokerPlayer::MARK_HOLE_CARDS);
        }
    // With nothing left to deal, pass the trash goes directly to a betting round; the other games
    // deal their next street first.
    SetNextStateTicks(PassTheTrash() ? kLaterRound : kStartStreet, table_.GetPaceTicks(30));
}

void PokerStudPlayScript::StartStreet() {
    // A seat dealt this street keeps its last action's words until its card comes.
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat); p && !StudSeatDealt(p)) HoldemHidePlayTags(*p);
    // Allows one remark about a good catch per street; PairCatch sets it again.
    StudScriptState().bWhinedAlreadyThisRound = false;
    ++table_.GetStudHandState().cardsInStudHand;
    // DealStreetCard moves on before it deals, so starting at the dealer gives the first card to
    // the seat after him and the last one to the dealer.
    table_.SetCurrentPlayer(table_.GetDealer());
    SetNextStateTicks(kDealStreetCard, 0);
}

void PokerStudPlayScript::DealStreetCard() {
    PokerStudScriptState& hand = StudScriptState();
    // After a four the same seat is served again, so the current player must not move; the extra
    // card then goes to the second row.
    if (!hand.bDealAnExtraCard) table_.IncreaseCurrentPlayer();
    const bool secondRow = hand.bDealAnExtraCard;
    // Cleared before the deal, because SpecialCardDealt may set it again when the extra card is
    // itself a four.
    hand.bDealAnExtraCard = false;
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const int seatNumber = table_.GetCurrentPlayer();
    hand.nDealResult = PokerGame::DEALT;
    // Set before DealTo gets this script to cue. For an ordinary card no ticks are given, since
    // its landing moves the script on.
    SetNextState(kAfterSeatCard);
    // Seats not dealt in still pass through kAfterSeatCard, without a wait, because that step is
    // where the end of the street is noticed.
    if (!StudSeatDealt(seat)) {
        SetTicks(0);
        return;
    }
    HoldemHidePlayTags(*seat);
    const int cards = table_.GetStudHandState().cardsInStudHand;
    // From the seventh card on, the game's deal rules are not handed over; DealTo gets 0, as it
    // does for the face-down cards of a new deal.
    const int ruleCode = cards > 6 ? 0 : table_.GetRuleSet().GetStudDealRules();
    // A computer's seventh card goes face down, its back drawn over its other cards.
    const bool downOnTop = cards == studplay::kSevenCards && !StudSeatHuman(seat);
    hand.nDealResult = table_.DealTo(seat, 1, !downOnTop, this, downOnTop, ruleCode, secondRow);
    if (hand.nDealResult == PokerGame::DECK_USED_UP) {
        // No card flies, so no landing will cue the script.
        SpecialCardDealt(hand.nDealResult);
        return;
    }
    zebList* row = secondRow ? seat->GetHandSecondRow() : seat->GetHand();
    if (auto* card = row ? dynamic_cast<Card*>(row->At(0)) : nullptr) PokerHandTellDeal(seatNumber, card->GetValue());
    // The card is still in flight here. This only replaces the state that its landing will lead
    // to, so kAfterSeatCard stands unless the result calls for something else.
    if (hand.nDealResult != PokerGame::DEALT) SpecialCardDealt(hand.nDealResult);
}

void PokerStudPlayScript::AfterSeatCard() {
    PokerStudScriptState& hand = StudScriptState();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    // The street ends at the dealer's seat number, whether or not he was dealt a card, so a dealer
    // who has folded does not keep it going.
    const bool dealerDealt = table_.GetCurrentPlayer() == table_.GetDealer();
    SetNextState(dealerDealt ? kStreetDealt : kDealStreetCard);
    // Every card of the hand in its place.
    if (seat && StudSeatDealt(seat)) seat->LayOutHand();
    const int cards = table_.GetStudHandState().cardsInStudHand;
    if (StudSeatHuman(seat) && StudSeatDealt(seat) && cards == studplay::kSevenCards)
        seat->MarkCardsInHand(seat->GetLogicalStudHandHoleCards(), PokerPlayer::MARK_HOLE_CARDS);
    // A remark takes the place of the state chosen above; PairCatch works that choice out again,
    // so the two conditions must stay alike.
    if (seat && StudSeatDealt(seat) && StudPairCatch(Facts(*seat), hand.bWhinedAlreadyThisRound))
        SetNextState(kPairCatch);
    SetTicks(0);
}

// A computer praises its own catch, while a human's catch is praised by a randomly picked ACTIVE
// computer. The spoken line gets this script to cue; when nobody can speak, zero ticks must be set
// or the hand would stand still.
void PokerStudPlayScript::PairCatch() {
    StudScriptState().bWhinedAlreadyThisRound = true;
    SetNextState(table_.GetCurrentPlayer() == table_.GetDealer() ? kStreetDealt : kDealStreetCard);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    if (seat && seat->GetPlayerType() == PokerSeatView::COMPUTER) {
        HoldemSay(*seat, PokerHoldemLine::kIGotGoodCatch, this);
        return;
    }
    std::vector<PokerPlayer*> commenters;
    for (int s = 0; s < table_.GetNumberOfPlayersAtTable(); ++s)
        if (PokerPlayer* p = table_.GetPokerPlayer(s);
            p && p->GetPlayerType() == PokerSeatView::COMPUTER && p->GetPlayerStatus() == PokerSeatView::ACTIVE)
            commenters.push_back(p);
    if (StudSeatHuman(seat) && !commenters.empty())
        HoldemSay(*commenters[static_cast<size_t>(random(static_cast<int>(commenters.size())))],
                  PokerHoldemLine::kYouGotGoodCatch, this);
    else
        SetTicks(0);
}

void PokerStudPlayScript::StreetDealt() {
    const int cards = table_.GetStudHandState().cardsInStudHand;
    // Seven-card stud first bets on its third card, five-card stud on its second. A forced
    // bring-in belongs to casino betting, so under home rules even the first street opens as a
    // later round does.
    const bool firstStreet = cards == (table_.GetGameNumber() == kSevenCardStud ? 3 : 2);
    const bool casinoBetting = table_.GetRuleSet().GetBettingRules() == 0;
    SetNextStateTicks(firstStreet && casinoBetting ? kBringIn : kLaterRound, 0);
}

// Turns the pot's answer in nNextPlayer into the next state. The betting turn is closed first, so
// it is off on all four ways out.
void PokerStudPlayScript::Route() {
    PokerStudScriptState& hand = StudScriptState();
    table_.SetBettingTurn(false);
    switch (PokerRoutePotResult(table_, hand.nNextPlayer)) {
        case PokerPotRoute::kEndOfRound: SetNextStateTicks(kEndOfRound, 0); break;
        case PokerPotRoute::kLastSeat: SetNextStateTicks(kPayLastSeat, 0); break;
        case PokerPotRoute::kRefund: SetNextStateTicks(kRefund, 0); break;
        case PokerPotRoute::kTurn: SetNextStateTicks(kTurnStart, 0); break;
    }
}

void PokerStudPlayScript::Refund() {
    PokerPayRefund(table_);
    // With a refund made nobody is left to bet against. The remaining streets are still dealt, and
    // the flag keeps a three in baseball from asking for a pot match.
    StudScriptState().bNoMoreBetting = true;
    SetNextStateTicks(kEndOfRound, 4);
}

// Compares the street number and not a seat's own cards, so extra baseball cards do not bring the
// end nearer.
bool PokerStudPlayScript::LastStreetDealt() const {
    if (PassTheTrash()) return false;  // its rolls and declarations come after the seventh card
    const int last = table_.GetGameNumber() == kFiveCardStud ? 5 : studplay::kSevenCards;
    return table_.GetStudHandState().cardsInStudHand >= last;
}

void PokerStudPlayScript::EndOfRound() {
    // Cleared ahead of every branch, so that one round's floor does not carry over into the next.
    table_.SetRoundBetFloor(0);
    const int cards = table_.GetStudHandState().cardsInStudHand;
    if (PassTheTrash()) {
        // Seven cards: the pass; eight: the discard; then a card rolled each round, the declarations after the fourth.
        const int next = cards == studplay::kSevenCards ? kPassStart
                         : cards == studplay::kSevenCards + 1 ? kDiscardStart
                         : cards == 4 ? kDeclareStart
                                      : kRollStart;
        SetNextStateTicks(next, table_.GetPaceTicks(studplay::kRoundEndTicks));
        return;
    }
    // Five-card stud at 5 goes to the showdown, while seven-card stud at 5 deals its sixth card.
    // The hand is marked as decided before the first pot is shown.
    if (LastStreetDealt()) {
        StudScriptState().bFirstShowdown = true;
        table_.MarkHandDecided();
        SetNextStateTicks(kNextPot, table_.GetPaceTicks(studplay::kLastRoundEndTicks));
    } else {
        SetNextStateTicks(kStartStreet, table_.GetPaceTicks(studplay::kRoundEndTicks));
    }
}

void PokerStudPlayScript::Pause() {
    Shell* shell = TheShell();
    // Without a shell the speed counts as 0, so there is no wait. Setting 0 waits 0 seconds, 1
    // waits 2, 2 waits 3, and any other value waits 3.
    const int speed = shell ? shell->GetSpeed(studplay::kPauseSpeedSetting) : 0;
    // The finished hand stays in view under the Deal panel: the fastest setting need not wait.
    SetNextStateSeconds(kAfterPause, speed == 0 ? 0 : speed >= 1 && speed <= 2 ? speed + 1 : 3);
}

// The statistics and the end of the hand are dealt with before control goes back to the room. Keep
// that call last, since the script's work is over with it.
void PokerStudPlayScript::Finish() {
    table_.UpdateHumanStats();
    table_.NowOKToSwitchGames();
    PokerHandTellEnd();
    PokerHandBackToRoom(*this);
}
