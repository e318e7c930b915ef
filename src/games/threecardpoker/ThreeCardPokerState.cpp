/*
 * Keeps the bets and decisions of a Three Card Poker table on top of the shared stud state and
 * turns the rules' verdicts into payouts. A chip must pass AcceptChip, the seat's choice reaches
 * WantsToFold through ApplyDecision, and Payout settles the seat against the dealer. SeatMoney
 * goes through the same judgement and settlement as Payout but pays nothing, so the figures it
 * reports and the later payouts rest on the same results.
 */
#include "games/threecardpoker/ThreeCardPokerState.h"

#include <climits>

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"

namespace {
// The odds a won bet of `kind` is paid at.
int TcpWinOdds(int kind, int handValue) {
    // Ante and play pay even money; only Pair Plus depends on the hand.
    return kind == kThreeCardPokerPairPlusBet ? ThreeCardPokerPairPlusOdds(handValue) : 1;
}
}  // namespace

void ThreeCardPokerBet::Payout(int seat, int result, int handValue, bool anteBonus) {
    if (anteBonus) {
        // The bonus is paid apart from the stake, which stays in place until the ante itself is
        // settled by a later call.
        PayBonus(seat, ThreeCardPokerAnteBonusOdds(handValue));
        return;
    }
    StudBet::Payout(seat, result, TcpWinOdds(Kind(), handValue), 1);
}

// Works out what a payment brings without moving money. It picks the odds the same way as Payout
// above, and the two must change together or SeatMoney would report other amounts than are paid.
Money ThreeCardPokerBet::Brings(int kind, Money stake, int result, int handValue, bool anteBonus) {
    if (anteBonus) return StudWinnings(stake, ThreeCardPokerAnteBonusOdds(handValue), 1);
    return StudPayoutReturn(stake, result, TcpWinOdds(kind, handValue), 1);
}

ThreeCardPokerState::ThreeCardPokerState(StudTable& table) : StudState(ThreeCardPokerSetup(), table) {}

void ThreeCardPokerState::Init() { StudState::Init(); }

std::unique_ptr<StudBet> ThreeCardPokerState::MakeBet(int index) {
    return std::make_unique<ThreeCardPokerBet>(*this, index);
}

ThreeCardPokerBet& ThreeCardPokerState::GetTcpBet(int seat, int kind) {
    // The cast holds because MakeBet creates every bet of this state as a ThreeCardPokerBet.
    return static_cast<ThreeCardPokerBet&>(GetBet(seat, kind));
}

// ---- Rule queries ----------------------------------------------------------------------------

int ThreeCardPokerState::GetHandResult(int seat) const {
    return ThreeCardPokerHandResult(GetHand(seat), GetHand(kStudDealerSeat));
}

int ThreeCardPokerState::GetHandValue(int seat) const { return ThreeCardPokerHandValue(GetHand(seat)); }

bool ThreeCardPokerState::DidDealerQualify() const { return ThreeCardPokerDealerQualifies(GetHand(kStudDealerSeat)); }

bool ThreeCardPokerState::DidDealerQualifyWithQueen() const {
    return ThreeCardPokerDealerQualifiesWithQueen(GetHand(kStudDealerSeat));
}

bool ThreeCardPokerState::PlacedAnAnteBet(int seat) const { return PlacedBet(seat, kThreeCardPokerAnteBet); }
bool ThreeCardPokerState::PlacedAPairPlusBet(int seat) const { return PlacedBet(seat, kThreeCardPokerPairPlusBet); }

bool ThreeCardPokerState::WonPairPlusBet(int seat) const {
    return PlacedAPairPlusBet(seat) && ThreeCardPokerIsPairOrBetter(GetHand(seat));
}

bool ThreeCardPokerState::WouldHaveWonPairPlusBet(int seat) const {
    // A seat that is not playing has no Pair Plus bet either, so IsPlaying is needed to keep it
    // out.
    return IsPlaying(seat) && !PlacedAPairPlusBet(seat) && ThreeCardPokerIsPairOrBetter(GetHand(seat));
}

// ---- Decisions, chips and settlement ---------------------------------------------------------

void ThreeCardPokerState::WantsToFold(int seat, bool fold) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    if (!fold) {
        // The play bet matches the ante; the chip rules kept the bank able to.
        Money ante = GetStake(seat, kThreeCardPokerAnteBet);
        // curPlayer_ names this seat while the play bet is added and is put back afterwards, so
        // the table's own turn is not disturbed.
        const int saved = curPlayer_;
        curPlayer_ = seat;
        GetBet(seat, kThreeCardPokerPlayBet).AddToBet(ante, 0, true);
        curPlayer_ = saved;
        return;
    }
    SetFolded(seat, true);
    // Cleared before the losses are booked; clearing it afterwards would wipe out whatever they
    // recorded.
    p->SetLastNet(Money{0, 0});
    // Lives until the method ends, so both losses are booked and bFinishedThisGame is set before
    // it goes out of scope.
    BankOperation settlement;
    for (int kind : {kThreeCardPokerAnteBet, kThreeCardPokerPairPlusBet})
        if (PlacedBet(seat, kind)) GetTcpBet(seat, kind).Payout(seat, kThreeCardPokerLoses, 0, false);
    // From here on SeatMoney reports nothing for this seat.
    p->bFinishedThisGame = 1;
}

// Any choice other than fold counts as playing.
void ThreeCardPokerState::ApplyDecision(int seat, int choice) { WantsToFold(seat, choice == kThreeCardPokerFold); }

// Decides whether a chip may be placed and tells a human player why not. It leaves amount
// unchanged and judges the sum the chip would come to after the minimum and the bank limit are
// applied.
bool ThreeCardPokerState::AcceptChip(StudBet& bet, Money& amount, int) {
    const int kind = bet.Kind();
    // The play bet passes unchecked, since WantsToFold places it to match an ante whose cover was
    // tested here.
    if (kind != kThreeCardPokerAnteBet && kind != kThreeCardPokerPairPlusBet) return true;
    // Taking chips back is always allowed.
    if (amount.dollars < 0 || (amount.dollars == 0 && amount.cents < 0)) return true;
    CasinoPlayer* p = GetCurPlayer();
    if (!p) return false;
    const int seat = GetCurPlayerIndex();
    const int min = TheCasinoSeam().GetMinDollarBet();
    const bool empty = !bet.HasABetPlacedHere(seat, 0);
    // What the player wanted, without the minimum (the circle is passed as not empty) and without
    // the bank limit (INT_MAX). It is used only to choose the message; the verdict rests on chip
    // below.
    const int asked = ThreeCardPokerChipAmount(amount.dollars, p->GetDollarBetToBePlaced(), min, false, INT_MAX);
    const int chip =
        ThreeCardPokerChipAmount(amount.dollars, p->GetDollarBetToBePlaced(), min, empty, p->GetBankDollars());
    const auto verdict = CheckThreeCardPokerChip(static_cast<ThreeCardPokerBetKind>(kind), chip,
                                                 GetStake(seat, kThreeCardPokerAnteBet).dollars, p->GetBankDollars());
    if (verdict == ThreeCardPokerChipVerdict::kAccepted) return true;
    // Computer players are refused without a message box.
    if (!p->IsHuman()) return false;
    // A chip raised to the minimum is refused for the minimum: the chip
    // asked for would have fitted, so the text names the minimum.
    const bool raised = empty && asked < min &&
                        CheckThreeCardPokerChip(static_cast<ThreeCardPokerBetKind>(kind), asked,
                                                GetStake(seat, kThreeCardPokerAnteBet).dollars,
                                                p->GetBankDollars()) == ThreeCardPokerChipVerdict::kAccepted;
    // With a minimum of 10, a bank of 15 and a 5 dollar chip on an empty ante circle, the chip is
    // raised to 10 and refused, as 20 exceeds 15. The 5 asked for would need only 10, so the
    // minimum is named as the reason.
    if (raised)
        TheCasinoSeam().ShowBetRefusal(ThreeCardPokerRaisedChipRefusalKey(verdict), "SID_CASINO_BETTING", min);
    else
        TheCasinoSeam().ShowMessage(ThreeCardPokerChipRefusalKey(verdict), "SID_CASINO_BETTING", kMessageFlagsOK);
    return false;
}

ThreeCardPokerStakes ThreeCardPokerState::StakesOf(int seat) const {
    ThreeCardPokerStakes stakes;
    stakes.ante = GetStake(seat, kThreeCardPokerAnteBet);
    stakes.play = GetStake(seat, kThreeCardPokerPlayBet);
    stakes.pairPlus = GetStake(seat, kThreeCardPokerPairPlusBet);
    return stakes;
}

// Reports each bet's stake, whether its result is known yet and what it brings back. Pair Plus can
// be known before the other bets, which wait for the dealer's hand to be face up.
StudSeatMoney ThreeCardPokerState::SeatMoney(int seat) {
    const CasinoPlayer* p = GetPlayer(seat);
    // A finished seat, such as one that has folded, is already settled and must not be counted
    // again.
    if (!p || p->bFinishedThisGame) return StudSeatMoney{};
    const ThreeCardPokerStakes stakes = StakesOf(seat);
    const bool dealerUp = IsHandFaceUp(kStudDealerSeat);
    // Pair Plus beside an ante waits on the seat's choice (a fold loses it).
    const bool pairPlusKnown = dealerUp || (DecisionMade(seat) && !IsFolded(seat));
    Money back[kStudMaxBetsPerSeat] = {};
    if (dealerUp || pairPlusKnown) {
        // This may read the dealer's hand while it is still face down. Only Pair Plus is then
        // passed on as known, and its payment depends on the seat's hand alone.
        const ThreeCardPokerOutcome outcome = JudgeThreeCardPokerSeat(GetHand(seat), GetHand(kStudDealerSeat));
        const ThreeCardPokerSettlement settlement = SettleThreeCardPokerOutcome(outcome, stakes, IsFolded(seat));
        for (int i = 0; i < settlement.count; ++i) {
            const ThreeCardPokerPayment& pay = settlement.payments[i];
            // Amounts are added up by bet kind because the ante can have two payments, its bonus
            // and its own result.
            back[pay.bet] = back[pay.bet] + ThreeCardPokerBet::Brings(pay.bet, GetStake(seat, pay.bet), pay.result,
                                                                      outcome.handValue, pay.anteBonus);
        }
    }
    StudSeatMoney money;
    for (int kind = 0; kind < spec_.betsPerSeat && kind < kStudMaxBetsPerSeat; ++kind)
        money.Add(GetStake(seat, kind), kind == kThreeCardPokerPairPlusBet ? pairPlusKnown : dealerUp, back[kind]);
    return money;
}

void ThreeCardPokerState::Payout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    p->SetLastNet(Money{0, 0});
    // Stakes and outcome are read before the first payout, so paying one bet cannot change how the
    // next is judged.
    const ThreeCardPokerStakes stakes = StakesOf(seat);
    const ThreeCardPokerOutcome outcome = JudgeThreeCardPokerSeat(GetHand(seat), GetHand(kStudDealerSeat));
    const ThreeCardPokerSettlement settlement = SettleThreeCardPokerOutcome(outcome, stakes, IsFolded(seat));
    // Every bet is paid before the bank's notices act: a bank replaced on
    // the way takes the rest of the payouts.
    BankOperation operation;
    for (int i = 0; i < settlement.count; ++i) {
        const ThreeCardPokerPayment& pay = settlement.payments[i];
        ThreeCardPokerBet& bet = GetTcpBet(seat, pay.bet);
        // The settlement supplies the order, the result and the bonus flag; the bet works out the
        // amount from its own stake and odds. The bonus comes before the ante in that order, so it
        // is already there when the ante is merged below.
        bet.Payout(seat, pay.result, outcome.handValue, pay.anteBonus);
        // The bonus beside the ante joins it once the ante is settled.
        if (pay.bet == kThreeCardPokerAnteBet && !pay.anteBonus) bet.MergeBonusIntoStake(seat);
    }
}
