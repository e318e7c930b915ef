// Pot set-up, queries and the refund of chips nobody can match.
#include "poker/PokerPot.h"

#include <algorithm>

#include "poker/PokerAssert.h"

PokerHandValue PokerPot::HighLowQualifier(LowQualifier rule) {
    PokerHandValue qualifier;
    switch (rule) {
        // The bar is a nine and not an eight because a low has to beat it; a tie would not do.
        case LowQualifier::EightsOrBetter: qualifier.SetTo(PokerHandValue::NoPair, PokerHandValue::NineValue); break;
        case LowQualifier::SuitSplit: qualifier.SetTo(PokerHandValue::OnePair, PokerHandValue::AceLowValue); break;
        case LowQualifier::AnyLow: qualifier.SetTo(PokerHandValue::FiveOfAKind, PokerHandValue::AceHighValue); break;
    }
    return qualifier;
}

// Also run by the destructor and at the start of Initialize. With the seat count at 0, HasSeats
// turns false and the seat queries answer 0 or false without touching the emptied vectors. Round
// flags and chip totals are not reset here but in Initialize.
void PokerPot::Cleanup() {
    shTotalPlayers = 0;
    bInitialized = false;
    for (auto* flags : {&pbFolded, &pbAllIn, &pbActedThisRound, &pbInShowdownYet, &pbTieNotificationYet,
                        &pbHighWinner, &pbLowWinner})
        flags->clear();
    for (auto* counts : {&pshLastBetOrRaiseIndex, &pshBetsOrRaisesThisRound, &pshCallsThisRound,
                         &pshChecksThisRound, &pshTotalBetsOrRaises, &pshTotalCalls, &pshTotalChecks})
        counts->clear();
    for (auto* chips :
         {&plChipsInPot, &plBonusChipInterest, &plShowdownChips, &plHighShowdownChips, &plLowShowdownChips})
        chips->clear();
    pphvHigh.clear();
    pphvLow.clear();
    pdeclShowdown.clear();
}

void PokerPot::Initialize(short totalPlayers) {
    // Cleaning up before the check means that a refused call leaves a pot without seats, not the
    // pot of the hand before.
    Cleanup();
    // A pot of fewer than two seats has nothing to referee.
    if (!PokerCheck(totalPlayers >= 2, "n >= 2")) return;

    const size_t n = static_cast<size_t>(totalPlayers);
    shTotalPlayers = totalPlayers;
    bBettingRoundInProgress = bAnteRoundInProgress = false;
    bShowdownInProgress = bHighLowShowdownInProgress = bHaveShowdownResult = false;
    lTotalPot = lTotalBonusChips = lCallLevel = lAnteChips = lRefundChips = 0;
    lCurrentShowdownLevel = lCurrentShowdownBonusLevel = 0;
    shRefundPlayer = -1;
    shCurrentPlayer = 0;
    shFirstShowdownPlayer = -1;
    shRaisesLeft = 0;
    shHighWinners = shLowWinners = 0;
    shLastHighWinner = shLastLowWinner = -1;
    bInitialized = true;

    // Every per-seat vector gets exactly n entries. HasSeats compares only the size of pbFolded
    // with the seat count, so a new per-seat vector has to be sized here as well.
    for (auto* flags : {&pbFolded, &pbAllIn, &pbActedThisRound, &pbInShowdownYet, &pbTieNotificationYet,
                        &pbHighWinner, &pbLowWinner})
        flags->assign(n, false);
    for (auto* counts : {&pshLastBetOrRaiseIndex, &pshBetsOrRaisesThisRound, &pshCallsThisRound,
                         &pshChecksThisRound, &pshTotalBetsOrRaises, &pshTotalCalls, &pshTotalChecks})
        counts->assign(n, 0);
    for (auto* chips :
         {&plChipsInPot, &plBonusChipInterest, &plShowdownChips, &plHighShowdownChips, &plLowShowdownChips})
        chips->assign(n, 0);
    pphvHigh.assign(n, PokerHandValue{});
    pphvLow.assign(n, PokerHandValue{});
    pdeclShowdown.assign(n, CARDSSPEAK);
    // No tied winner waits to be announced before a pot is settled.
    pbTieNotificationYet.assign(n, true);

    // Every seat that bets or raises will rank above every seat that did
    // not; among the latter the higher seat ranks higher.
    for (short i = 0; i < totalPlayers; ++i) pshLastBetOrRaiseIndex[i] = i;
    // With six seats the numbers 0 to 5 are in use, so the next one is 6 and ranks above them all.
    shNextBetOrRaiseIndex = totalPlayers;
    // Comes last, so the table is told only once the pot is completely set up.
    if (table_) table_->OnPotInitialized();
}

// A round still in progress is only logged; the totals are cleared all the same. The counts for
// the current round are left alone.
void PokerPot::ResetCheckBetRaiseTotals() {
    PokerCheck(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    PokerCheck(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    PokerCheck(!bShowdownInProgress, "!bShowdownInProgress");
    std::fill(pshTotalBetsOrRaises.begin(), pshTotalBetsOrRaises.end(), 0);
    std::fill(pshTotalCalls.begin(), pshTotalCalls.end(), 0);
    std::fill(pshTotalChecks.begin(), pshTotalChecks.end(), 0);
}

// The range tests come first and each failure ends the check, so one bad seat logs one message.
// The caller passes the texts so that the log shows its own condition. On a cleaned-up pot the
// seat count is 0, so any seat fails by the second test.
bool PokerPot::CheckSeat(short seat, const char* lowText, const char* highText) const {
    if (!PokerCheck(seat >= 0, lowText)) return false;
    if (!PokerCheck(seat < shTotalPlayers, highText)) return false;
    return PokerCheck(HasSeats(), "bInitialized");
}

// Counts seats that can still act, so all-in seats are left out, while TotalPlayersLeft includes
// them. Of four seats with one folded and one all in, this gives 2 and the other 3.
short PokerPot::ActivePlayersLeft() const {
    short count = 0;
    if (!HasSeats()) return 0;
    for (short i = 0; i < shTotalPlayers; ++i)
        if (IsActive(i)) ++count;
    return count;
}

short PokerPot::TotalPlayersLeft() const {
    short count = 0;
    if (!HasSeats()) return 0;
    for (short i = 0; i < shTotalPlayers; ++i)
        if (!pbFolded[i]) ++count;
    return count;
}

// A seat outside the pot gives false, so false alone does not prove that the seat is still in the
// hand.
bool PokerPot::IsFolded(short seat) const { return SeatInRange(seat) && pbFolded[seat]; }

bool PokerPot::IsAllIn(short seat) const { return SeatInRange(seat) && pbAllIn[seat]; }

// Outside a betting round the answer is 0 without a log entry; a bad seat during a round is
// logged.
int64_t PokerPot::GetPlayerChipsInPot(short seat) const {
    if (!bInitialized || !bBettingRoundInProgress) return 0;
    if (!CheckSeat(seat, "shPlayer >= 0", "shPlayer < shTotalPlayers")) return 0;
    return plChipsInPot[seat];
}

int64_t PokerPot::GetChipsPutIn(short seat) const {
    if (!bInitialized || !SeatInRange(seat)) return 0;
    return plChipsInPot[seat];
}

namespace {

// Does no range check of its own, so callers must have passed CheckSeat first. The hand-long
// totals are read through it too.
int RoundCount(const std::vector<int32_t>& counts, short seat) {
    return counts[static_cast<size_t>(seat)];
}

}  // namespace

// Asking outside a betting round is logged but still answered, with whatever the counters hold.
// The calls and checks queries below do the same.
int PokerPot::GetBetsOrRaisesThisRound(short seat) const {
    PokerCheck(bBettingRoundInProgress, "bBettingRoundInProgress");
    if (!CheckSeat(seat, "shPlayer >= 0", "shPlayer < shTotalPlayers")) return 0;
    return RoundCount(pshBetsOrRaisesThisRound, seat);
}

int PokerPot::GetCallsThisRound(short seat) const {
    PokerCheck(bBettingRoundInProgress, "bBettingRoundInProgress");
    if (!CheckSeat(seat, "shPlayer >= 0", "shPlayer < shTotalPlayers")) return 0;
    return RoundCount(pshCallsThisRound, seat);
}

int PokerPot::GetChecksThisRound(short seat) const {
    PokerCheck(bBettingRoundInProgress, "bBettingRoundInProgress");
    if (!CheckSeat(seat, "shPlayer >= 0", "shPlayer < shTotalPlayers")) return 0;
    return RoundCount(pshChecksThisRound, seat);
}

// The totals are not tied to a round, so unlike the per-round queries this one does not ask for a
// round in progress.
int PokerPot::GetTotalBetsOrRaises(short seat) const {
    if (!CheckSeat(seat, "shPlayer >= 0", "shPlayer < shTotalPlayers")) return 0;
    return RoundCount(pshTotalBetsOrRaises, seat);
}

int PokerPot::GetTotalCalls(short seat) const {
    if (!CheckSeat(seat, "shPlayer >= 0", "shPlayer < shTotalPlayers")) return 0;
    return RoundCount(pshTotalCalls, seat);
}

int PokerPot::GetTotalChecks(short seat) const {
    if (!CheckSeat(seat, "shPlayer >= 0", "shPlayer < shTotalPlayers")) return 0;
    return RoundCount(pshTotalChecks, seat);
}

// Meant for a hand where no more betting is possible but at least two seats remain. Both
// conditions are only logged, and before any refund has been worked out the answer is -1.
short PokerPot::GetRefundPlayer() const {
    PokerCheck(ActivePlayersLeft() <= 1, "ActivePlayersLeft() <= 1");
    PokerCheck(TotalPlayersLeft() >= 2, "TotalPlayersLeft() >= 2");
    return shRefundPlayer;
}

int64_t PokerPot::GetRefundChips() const {
    PokerCheck(ActivePlayersLeft() <= 1, "ActivePlayersLeft() <= 1");
    PokerCheck(TotalPlayersLeft() >= 2, "TotalPlayersLeft() >= 2");
    return lRefundChips;
}

// Gives the last seat that has not folded, or -1 when there is not exactly one, so the caller must
// test for -1 before paying out.
short PokerPot::GetNoShowdownWinningPlayer() const {
    PokerCheck(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    PokerCheck(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    // With two or more seats left the pot belongs to a showdown, not to one seat.
    if (!PokerCheck(TotalPlayersLeft() == 1, "TotalPlayersLeft() == 1")) return -1;
    for (short i = 0; i < shTotalPlayers; ++i)
        if (!pbFolded[i]) return i;
    return -1;
}

// Cuts the pot down to what others can match. Say seat 0 has 100 in, seat 1 has 60, and seat 2
// folded with 80 in. Seat 0 gets back 40 and drops to 60, then the folded seat's 20 above 60 go to
// it as well: the refund is 60 and the pot falls from 240 to 180.
void PokerPot::GenerateRefund() {
    // R: the seat with the most in the pot; S: the most among the others.
    short refundSeat = -1;
    // Levels compare chips first and bonus interest second. Only a strictly higher level replaces
    // the seat found so far, so the lowest seat wins a tie, and the refund is then 0.
    for (short i = 0; i < shTotalPlayers; ++i)
        if (!pbFolded[i] && (refundSeat < 0 || LevelOf(i) > LevelOf(refundSeat))) refundSeat = i;
    short matchedSeat = -1;
    for (short i = 0; i < shTotalPlayers; ++i)
        if (!pbFolded[i] && i != refundSeat && (matchedSeat < 0 || LevelOf(i) > LevelOf(matchedSeat)))
            matchedSeat = i;

    lRefundChips = 0;
    shRefundPlayer = refundSeat;
    // With fewer than two seats left nothing moves. The refund chips already stand at 0, but the
    // refund player may have been set.
    if (!PokerCheck(refundSeat >= 0 && matchedSeat >= 0, "TotalPlayersLeft() >= 2")) return;

    // Cannot be negative, since the refund seat has the highest level and chips decide it first.
    const int64_t unmatched = plChipsInPot[refundSeat] - plChipsInPot[matchedSeat];
    plChipsInPot[refundSeat] -= unmatched;
    lTotalPot -= unmatched;
    lRefundChips = unmatched;

    // Bonus chips only R has a claim on go back with the refund.
    const int64_t bonus =
        std::clamp<int64_t>(plBonusChipInterest[refundSeat] - plBonusChipInterest[matchedSeat], 0, lTotalBonusChips);
    // The lower clamp matters because a seat with more chips in can have less bonus interest; the
    // upper one keeps the refund within the bonus chips there are. Bonus chips are part of
    // lTotalPot too, so both totals go down.
    lTotalBonusChips -= bonus;
    lTotalPot -= bonus;
    plBonusChipInterest[refundSeat] -= bonus;
    lRefundChips += bonus;

    // Folded seats' chips above R's matched level could only ever be won by R.
    for (short i = 0; i < shTotalPlayers; ++i) {
        // Must follow the reduction above: the refund seat's chips now stand at the matched level,
        // which is the limit for the folded seats.
        if (!pbFolded[i] || plChipsInPot[i] <= plChipsInPot[refundSeat]) continue;
        const int64_t excess = plChipsInPot[i] - plChipsInPot[refundSeat];
        plChipsInPot[i] -= excess;
        lTotalPot -= excess;
        lRefundChips += excess;
    }
}
