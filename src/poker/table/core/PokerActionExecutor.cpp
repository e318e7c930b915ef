/*
 * Carries out the current seat's action for three poker families through one template, with the
 * family differences supplied by the policy functions at the top. The usual path recounts the bank
 * into the hand state's lBankChips, settles the chips, tests them against that bank, leaves a talk
 * code in nNextTalk and, unless it is a dry run, pays from the bank before the pot acts. The pot
 * tag is shown last. lBankChips is shared state that GoAllIn reads back, so the count has to come
 * first.
 */
#include "poker/table/core/PokerActionExecutor.h"

#include <string>

#include "poker/PokerAssert.h"
#include "poker/PokerPot.h"
#include "poker/table/core/PokerGame.h"
#include "poker/players/PokerSeatTags.h"
#include "shell/Money.h"

// ---- Later rounds --------------------------------------------------------------------------------------

bool LaterHoldemRound(PokerTableView& table) {
    // The test is strict: 3 widow cards still bet the first size, and the fourth moves the round
    // to the second.
    return table.GetHoldemHandState().cardsInWidow > PokerHoldemPolicy::kLaterRoundAboveWidowCards;
}

bool LaterStudRound(PokerTableView& table) {
    return table.GetStudHandState().cardsInStudHand >= PokerStudPolicy::kLaterRoundFromCards;
}

bool LaterDrawRound(PokerTableView& table) { return table.GetDrawHandState().bDoneDrawYet; }

bool LaterBettingRound(PokerTableView& table, int family) {
    switch (family) {
        case kPokerDrawFamily: return LaterDrawRound(table);
        case kPokerStudFamily: return LaterStudRound(table);
        case kPokerHoldemFamily: return LaterHoldemRound(table);
        // An unknown family fails the check and then counts as an early round.
        default: PokerCheck(false, "family 0 to 2"); return false;
    }
}

// ---- Policies ------------------------------------------------------------------------------------------

PokerHoldemHandState& PokerHoldemPolicy::State(PokerTableView& table) { return table.GetHoldemHandState(); }
bool PokerHoldemPolicy::LaterRound(PokerTableView& table) { return LaterHoldemRound(table); }
bool PokerHoldemPolicy::BetShowsRaise(PokerTableView& table) { return State(table).cardsInWidow == 0; }

PokerDrawHandState& PokerDrawPolicy::State(PokerTableView& table) { return table.GetDrawHandState(); }
bool PokerDrawPolicy::LaterRound(PokerTableView& table) { return LaterDrawRound(table); }
bool PokerDrawPolicy::BetShowsRaise(PokerTableView& table) { return !State(table).bDoneDrawYet; }

PokerStudHandState& PokerStudPolicy::State(PokerTableView& table) { return table.GetStudHandState(); }
bool PokerStudPolicy::LaterRound(PokerTableView& table) { return LaterStudRound(table); }
bool PokerStudPolicy::BetShowsRaise(PokerTableView& table) {
    // A hand of 3 cards shows the raise tag, one of 4 shows the open tag.
    return State(table).cardsInStudHand <= kFirstRoundCards;
}
long PokerStudPolicy::BringInChips(PokerTableView& table) {
    return static_cast<long>(table.GetCasinoBlindChipAmount());
}
bool PokerStudPolicy::NextRaisePartial(PokerTableView& table) { return State(table).bNextRaisePartial; }
void PokerStudPolicy::ClearNextRaisePartial(PokerTableView& table) { State(table).bNextRaisePartial = false; }

// ---- The executor --------------------------------------------------------------------------------------

template <class Policy>
PokerPlayer* PokerActionExecutor<Policy>::Seat() const {
    // The check reports an empty seat but execution may go on, so callers that use the pointer
    // test it again before any chips move.
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    PokerCheck(seat != nullptr, "pokerGame->GetCurrentPokerPlayer()");
    return seat;
}

template <class Policy>
void PokerActionExecutor<Policy>::CountBankChips() const {
    PokerPlayer* seat = Seat();
    // The fallback of 1 keeps the division below from dividing by zero. Whole chips only are
    // counted: a bank of 27 dollars at 5 dollars a chip gives 5 chips, so going all in pays 25 and
    // 2 dollars stay in the bank.
    const long chipValue = table_.GetLowChipAmount() > 0 ? table_.GetLowChipAmount() : 1;
    State().lBankChips = seat && seat->GetBank() > 0 ? seat->GetBank() / chipValue : 0;
}

template <class Policy>
PokerBetContext PokerActionExecutor<Policy>::Context() const {
    PokerBetContext context;
    context.firstBet = static_cast<long>(table_.GetCasinoFirstChipAmount());
    context.secondBet = static_cast<long>(table_.GetCasinoSecondChipAmount());
    context.bringIn = Policy::BringInChips(table_);
    context.chipValue = table_.GetLowChipAmount() > 0 ? table_.GetLowChipAmount() : 1;
    // Read straight from the table rather than through Seat(), so an empty seat gives a bank of 0
    // without an assertion.
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    context.bankChips = seat && seat->GetBank() > 0 ? seat->GetBank() / context.chipValue : 0;
    context.neededToCall = static_cast<long>(table_.GetPot().GetChipsNeededToCall());
    context.laterRound = Policy::LaterRound(table_);
    context.nextRaisePartial = Policy::NextRaisePartial(table_);
    return context;
}

template <class Policy>
long PokerActionExecutor<Policy>::HumanNoLimitChips() const {
    PokerActionPanel* panel = table_.GetActionPanel();
    // A result of 0 means no amount was named; ChooseAmount then falls back to the round's fixed
    // size.
    if (!panel) return 0;
    const std::string text = panel->GetBetAmountText();
    // The parser skips signs: a negative amount would read as a positive bet.
    if (text.find('-') != std::string::npos) return 0;
    const Money amount = StringToMoney(text.c_str());
    return NoLimitAmountChips(amount.dollars, table_.GetLowChipAmount());
}

template <class Policy>
long PokerActionExecutor<Policy>::ChooseAmount(long amount, bool raise, bool dryRun) {
    PokerPlayer* seat = Seat();
    // For a human at a no-limit table the caller's amount is ignored, even when it is positive.
    long chips = table_.IsNoLimitTable() && seat && seat->IsHuman() ? HumanNoLimitChips() : amount;
    if (chips < 1) {
        PokerBetContext context = Context();
        // Only a raise can complete a bring-in. Dropping the flag for a bet keeps the partial size
        // out of its amount.
        context.nextRaisePartial = raise && context.nextRaisePartial;
        chips = FixedBetChips(context);
    }
    // Stakes not set yet still make a bet of something.
    if (chips < 1) chips = 1;
    // The floor is read once, so that both the lift and the new floor start from the same value. A
    // dry run that stored the new floor would change the sizing of the real action that follows
    // it.
    const long floor = table_.GetRoundBetFloor();
    chips = LiftToRoundFloor(chips, floor);
    if (!dryRun) table_.SetRoundBetFloor(RoundFloorAfter(chips, floor));
    return chips;
}

template <class Policy>
void PokerActionExecutor<Policy>::Pay(PokerPlayer& seat, long chips, int tag, int64_t tagDollars) {
    seat.DecreaseBank(static_cast<int>(chips * table_.GetLowChipAmount()));
    seat.ShowBank();
    // Code 0 returns before lastTag_ is written, so LastPlayTag() keeps reporting the previous
    // tag.
    if (tag == 0) return;
    seat.ShowPlayTag(tag, tagDollars);
    lastTag_ = {tag, tagDollars};
}

// Relies on the caller having run CountBankChips for this seat, since the stake is lBankChips and
// not a fresh reading of the bank. Calls, bets, raises, blinds and antes differ only in the pot
// action they pass in.
template <class Policy>
template <class PotAction>
int PokerActionExecutor<Policy>::GoAllIn(bool dryRun, PotAction action) {
    if (dryRun) return kDryRun;
    PokerPlayer* seat = Seat();
    if (!seat) return -1;
    const long chips = State().lBankChips;
    const int64_t dollars = static_cast<int64_t>(chips) * table_.GetLowChipAmount();
    Pay(*seat, chips, kPlayTagAllIn, dollars);
    seat->SetPlayerStatus(PokerSeatView::ALLIN);
    const int result = action(chips);
    table_.ShowPotTag(dollars);
    return result;
}

template <class Policy>
int PokerActionExecutor<Policy>::DoBestCall(bool dryRun) {
    CountBankChips();
    PokerPot& pot = table_.GetPot();
    const long bank = State().lBankChips;
    const long needed = static_cast<long>(pot.GetChipsNeededToCall());
    // Chosen before the dry-run return, because the talk code is the one thing a dry run must
    // leave behind.
    if (CallGoesAllIn(needed, bank)) {
        State().nNextTalk = Policy::kTalk.allIn;
        return GoAllIn(dryRun, [&pot](long chips) { return pot.CallAllIn(chips); });
    }
    State().nNextTalk = Policy::kTalk.call;
    if (dryRun) return kDryRun;
    PokerPlayer* seat = Seat();
    if (!seat) return -1;
    const int64_t dollars = static_cast<int64_t>(needed) * table_.GetLowChipAmount();
    // pot.Call() takes no amount, so the seat pays the pot's own figure, read before the call
    // changes it.
    Pay(*seat, needed, kPlayTagCall, dollars);
    const int result = pot.Call();
    table_.ShowPotTag(dollars);
    return result;
}

template <class Policy>
int PokerActionExecutor<Policy>::DoBestBet(bool dryRun, long amount) {
    CountBankChips();
    const long chips = ChooseAmount(amount, false, dryRun);
    PokerPot& pot = table_.GetPot();
    const long bank = State().lBankChips;
    if (BetGoesAllIn(chips, bank)) {
        State().nNextTalk = Policy::kTalk.allIn;
        return GoAllIn(dryRun, [&pot](long all) { return pot.BetAllIn(all); });
    }
    State().nNextTalk = Policy::kTalk.bet;
    if (dryRun) return kDryRun;
    PokerPlayer* seat = Seat();
    if (!seat) return -1;
    const int64_t dollars = static_cast<int64_t>(chips) * table_.GetLowChipAmount();
    Pay(*seat, chips, Policy::BetShowsRaise(table_) ? kPlayTagRaise : kPlayTagOpen, dollars);
    const int result = pot.Bet(chips);
    table_.ShowPotTag(dollars);
    return result;
}

template <class Policy>
int PokerActionExecutor<Policy>::DoBestRaise(bool dryRun, long amount) {
    CountBankChips();
    // These chips are the raise above the call, not the total paid. With 10 chips, 5 needed and 2
    // dollars a chip, 15 chips leave the bank, the play tag shows 20 dollars and the pot tag 30.
    const long chips = ChooseAmount(amount, true, dryRun);
    PokerPot& pot = table_.GetPot();
    const long bank = State().lBankChips;
    const long needed = static_cast<long>(pot.GetChipsNeededToCall());
    // The call counts the bank again and sets its own talk code. The partial-raise flag stays set,
    // as no raise was made.
    if (RaiseFallsToCall(needed, bank)) return DoBestCall(dryRun);
    if (RaiseGoesAllIn(chips, needed, bank)) {
        State().nNextTalk = Policy::kTalk.allIn;
        // GoAllIn would also stop a dry run, but only after the flag below had been cleared, and
        // the real raise would then be sized differently.
        if (dryRun) return kDryRun;
        Policy::ClearNextRaisePartial(table_);
        // The pot gets only the part above the call: a bank of 12 with 5 needed raises by 7.
        return GoAllIn(dryRun, [&pot, needed](long all) { return pot.RaiseAllIn(all - needed); });
    }
    State().nNextTalk = Policy::kTalk.raise;
    if (dryRun) return kDryRun;
    PokerPlayer* seat = Seat();
    if (!seat) return -1;
    const long chipValue = table_.GetLowChipAmount();
    Pay(*seat, chips + needed, kPlayTagRaise, static_cast<int64_t>(chips) * chipValue);
    // Cleared only now, after ChooseAmount has used the flag to size this raise; the next raise is
    // sized without it.
    Policy::ClearNextRaisePartial(table_);
    const int result = pot.Raise(chips);
    table_.ShowPotTag(static_cast<int64_t>(chips + needed) * chipValue);
    return result;
}

template <class Policy>
int PokerActionExecutor<Policy>::DoBestBlindBet(long amount)
    requires Policy::kHasBlind
{
    CountBankChips();
    PokerPot& pot = table_.GetPot();
    const long bank = State().lBankChips;
    // The blind is taken as given: neither the fixed size nor the round's floor is applied to it.
    if (BetGoesAllIn(amount, bank)) {
        State().nNextTalk = Policy::kTalk.allIn;
        return GoAllIn(false, [&pot](long all) { return pot.BetAllIn(all); });
    }
    State().nNextTalk = Policy::kTalk.blind;
    PokerPlayer* seat = Seat();
    if (!seat) return -1;
    const int64_t dollars = static_cast<int64_t>(amount) * table_.GetLowChipAmount();
    Pay(*seat, amount, kPlayTagBlindOpen, dollars);
    const int result = pot.BlindBet(amount, true);
    table_.ShowPotTag(dollars);
    return result;
}

template <class Policy>
int PokerActionExecutor<Policy>::DoBestAnte()
    requires Policy::kHasAnte
{
    CountBankChips();
    PokerPot& pot = table_.GetPot();
    const long bank = State().lBankChips;
    const long ante = static_cast<long>(table_.GetAnteChipAmount());
    // A bank equal to the ante also goes all in, and then an all-in tag is shown although a plain
    // ante shows none. Neither path touches nNextTalk.
    if (ante >= bank) return GoAllIn(false, [&pot](long all) { return pot.AnteAllIn(all); });
    PokerPlayer* seat = Seat();
    if (!seat) return -1;
    Pay(*seat, ante, 0, 0);
    const int result = pot.Ante();
    table_.ShowPotTag(static_cast<int64_t>(ante) * table_.GetLowChipAmount());
    return result;
}

template <class Policy>
long PokerActionExecutor<Policy>::FigureBestAmount() {
    const PokerBetContext context = Context();
    // Here lBankChips becomes what is left after a call, not the whole bank. The DoBest methods
    // recount it before relying on it.
    State().lBankChips = ChipsLeftAfterCall(context);
    // The leading :: is needed because the member of the same name hides the free sizing function.
    return ::FigureBestAmount(context);
}

template <class Policy>
char PokerActionExecutor<Policy>::TranslateCardValue(const PokerCardValue& value)
    requires(Policy::kFamily == kPokerHoldemFamily)
{
    if (value == PokerHandValue::AceLowValue) return 'A';
    // Adding to '0' gives a single digit, as in 5 giving '5', so the range has to be tested first.
    if (value >= PokerHandValue::TwoValue && value <= PokerHandValue::EightValue)
        return static_cast<char>('0' + value.ucValue);
    PokerCheck(false, "0");
    return '?';
}

// The template bodies live here and the header declares these instances extern, so a new policy
// needs a line in both places or its users will not link. Members whose requires clause fails are
// left out: stud gets DoBestAnte but no DoBestBlindBet.
template class PokerActionExecutor<PokerHoldemPolicy>;
template class PokerActionExecutor<PokerDrawPolicy>;
template class PokerActionExecutor<PokerStudPolicy>;
