// Ante and betting rounds: whose turn it is, what each action costs and
// when the round is over.
#include <algorithm>

#include "poker/PokerAssert.h"
#include "poker/PokerPot.h"

// Only a seat number out of range makes this return false; the other rules are just reported
// through PokerCheck. The range test has to come before the two lines that index pbAllIn and
// pbFolded with the seat.
bool PokerPot::CheckRoundStart(short firstSeat) {
    PokerCheck(bInitialized, "bInitialized");
    PokerCheck(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    PokerCheck(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    PokerCheck(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    if (!CheckSeat(firstSeat, "shInitialPlayer >= 0", "shInitialPlayer < shTotalPlayers")) return false;
    PokerCheck(!pbAllIn[firstSeat], "!pbAllIn[shInitialPlayer]");
    PokerCheck(!pbFolded[firstSeat], "!pbFolded[shInitialPlayer]");
    return true;
}

// A refused seat or a negative ante leaves the pot as it was, while an ante of zero is accepted.
void PokerPot::StartAnteRound(int64_t anteChips, short firstSeat) {
    if (!CheckRoundStart(firstSeat)) return;
    if (!PokerCheck(anteChips >= 0, "lAnteChips >= 0")) return;
    shCurrentPlayer = firstSeat;
    bAnteRoundInProgress = true;
    // NextAnteSeat ends the round when it reaches a seat whose flag is set, so flags left over
    // from an earlier round would stop this one after the first ante.
    std::fill(pbActedThisRound.begin(), pbActedThisRound.end(), false);
    lAnteChips = anteChips;
}

// The seat's chips and the pot total have to rise together, because GetChipsInThisPot later takes
// the same amounts out of both.
void PokerPot::PutIn(short seat, int64_t chips) {
    plChipsInPot[seat] += chips;
    lTotalPot += chips;
}

// Looks for the next active seat upwards from the current one, wrapping round: with four seats and
// seat 2 current it tries 3, 0 and 1. If none of them is active, seat stays the current one, which
// has just anted, so its flag ends the round.
int PokerPot::NextAnteSeat() {
    short seat = shCurrentPlayer;
    for (short step = 1; step < shTotalPlayers; ++step) {
        const short t = static_cast<short>((shCurrentPlayer + step) % shTotalPlayers);
        if (IsActive(t)) {
            seat = t;
            break;
        }
    }
    if (!pbActedThisRound[seat]) {
        shCurrentPlayer = seat;
        return seat;
    }
    bAnteRoundInProgress = false;
    // With two or more active seats betting can follow. Otherwise nobody is left to bet against,
    // and the refund is worked out before the caller is told.
    if (ActivePlayersLeft() > 1) return ENDOFROUND;
    GenerateRefund();
    return REFUND;
}

int PokerPot::Ante() {
    if (!PokerCheck(bAnteRoundInProgress, "bAnteRoundInProgress") || !HasSeats()) return ENDOFROUND;
    PokerCheck(!pbActedThisRound[shCurrentPlayer], "!pbActedThisRound[shCurrentPlayer]");
    PutIn(shCurrentPlayer, lAnteChips);
    // The flag must be set before NextAnteSeat runs, since that method may fall back to this very
    // seat and has to see that it has paid.
    pbActedThisRound[shCurrentPlayer] = true;
    return NextAnteSeat();
}

int PokerPot::AnteAllIn(int64_t partialChips) {
    if (!PokerCheck(bAnteRoundInProgress, "bAnteRoundInProgress") || !HasSeats()) return ENDOFROUND;
    PokerCheck(!pbActedThisRound[shCurrentPlayer], "!pbActedThisRound[shCurrentPlayer]");
    if (!PokerCheck(partialChips >= 0, "lPartialAnteChips >= 0")) return shCurrentPlayer;
    PokerCheck(partialChips <= lAnteChips, "lPartialAnteChips <= lAnteChips");
    // Zero stands for the whole ante: with an ante of 10, passing 0 puts in 10 and passing 4 puts
    // in 4.
    PutIn(shCurrentPlayer, partialChips == 0 ? lAnteChips : partialChips);
    pbActedThisRound[shCurrentPlayer] = true;
    pbAllIn[shCurrentPlayer] = true;
    return NextAnteSeat();
}

// Opens a round in which maxRaises limits the raises. The per-round counters and flags are cleared
// here, while the pshTotal counters and the chips of each seat carry on.
void PokerPot::StartBettingRound(short firstSeat, short maxRaises) {
    if (!CheckRoundStart(firstSeat)) return;
    shRaisesLeft = maxRaises;
    bBettingRoundInProgress = true;
    if (table_) table_->OnBettingRoundStarted();
    shCurrentPlayer = firstSeat;
    // Levels are measured in everything a seat has put in, not just in this round's chips. If the
    // first seat has already put in 10, the level starts at 10 and a bet of 20 lifts it to 30.
    lCallLevel = plChipsInPot[firstSeat];
    std::fill(pbActedThisRound.begin(), pbActedThisRound.end(), false);
    std::fill(pshBetsOrRaisesThisRound.begin(), pshBetsOrRaisesThisRound.end(), 0);
    std::fill(pshCallsThisRound.begin(), pshCallsThisRound.end(), 0);
    std::fill(pshChecksThisRound.begin(), pshChecksThisRound.end(), 0);
}

// The price is the gap between the level and what the seat has in: at level 30 a seat with 10 in
// owes 20.
int64_t PokerPot::GetChipsNeededToCall() const {
    PokerCheck(bBettingRoundInProgress, "bBettingRoundInProgress");
    if (!HasSeats()) return 0;
    return lCallLevel - plChipsInPot[shCurrentPlayer];
}

// This and IsCallPossible split on the same difference, zero here and above zero there, so they
// cannot both hold for one seat.
bool PokerPot::IsCheckOrBetPossible() const {
    return bBettingRoundInProgress && HasSeats() && lCallLevel - plChipsInPot[shCurrentPlayer] == 0;
}

bool PokerPot::IsCallPossible() const {
    return bBettingRoundInProgress && HasSeats() && lCallLevel - plChipsInPot[shCurrentPlayer] > 0;
}

bool PokerPot::IsRaisePossible() const {
    // A raise is made only over a bet.
    if (!IsCallPossible()) return false;
    const short active = ActivePlayersLeft();
    // With a single active seat there is nobody left to answer a raise.
    if (active == 1) return false;
    // Any value but zero lets the raise through. A round started with a negative maxRaises
    // therefore has no cap, as DoRaise only moves the count further from zero.
    if (shRaisesLeft != 0) return true;
    // The cap is used up: it does not apply heads-up, except in a tournament.
    if (table_ && table_->InATournament()) return false;
    return active == 2;
}

bool PokerPot::CheckBettingAction() const {
    return PokerCheck(bBettingRoundInProgress, "bBettingRoundInProgress") && HasSeats();
}

// The numbers keep growing from round to round, so the highest one among some seats marks the
// latest to bet or raise. LastBettor relies on this order for who shows first and who gets odd
// chips.
void PokerPot::TakeOrderNumber(short seat) { pshLastBetOrRaiseIndex[seat] = shNextBetOrRaiseIndex++; }

// Moves the turn to the next active seat and returns it, without asking whether that seat has
// already acted; the callers decide that. If no other seat is active the round is closed here, and
// callers treat the negative result as final.
int PokerPot::SetNextBettingPlayer() {
    for (short step = 1; step < shTotalPlayers; ++step) {
        const short t = static_cast<short>((shCurrentPlayer + step) % shTotalPlayers);
        if (IsActive(t)) {
            shCurrentPlayer = t;
            return t;
        }
    }
    // Nobody else can act.
    bBettingRoundInProgress = false;
    if (TotalPlayersLeft() <= 1) return ONEPLAYERLEFT;
    if (!PokerCheck(ActivePlayersLeft() <= 1, "ActivePlayersLeft() <= 1")) return ONEPLAYERLEFT;
    GenerateRefund();
    return REFUND;
}

int PokerPot::Check() {
    if (!CheckBettingAction()) return ENDOFROUND;
    PokerCheck(IsCheckOrBetPossible(), "IsCheckOrBetPossible()");
    const short s = shCurrentPlayer;
    pbActedThisRound[s] = true;
    ++pshChecksThisRound[s];
    ++pshTotalChecks[s];
    const int t = SetNextBettingPlayer();
    // A negative result is a code and not a seat, so it must leave before the arrays are indexed
    // with it.
    if (!PokerCheck(t >= 0, "shReturn >= 0")) return t;
    // Both tests are needed. A seat that acted before a raise no longer matches the level, and a
    // blind that kept its option matches without having acted. When three seats check in turn, the
    // third check leads back to the first seat, which passes both, and the round ends.
    if (pbActedThisRound[t] && plChipsInPot[t] == lCallLevel) {
        bBettingRoundInProgress = false;
        return ENDOFROUND;
    }
    return t;
}

// Unlike Check and Call this has no test for the end of the round: the bet lifts the level above
// what the other seats have in, so they still have to answer.
int PokerPot::DoBet(int64_t betChips, bool allIn) {
    if (!CheckBettingAction()) return ENDOFROUND;
    // Chips are never taken back out through a bet.
    if (!PokerCheck(betChips > 0, "lBetChips > 0") && betChips < 0) return shCurrentPlayer;
    PokerCheck(IsCheckOrBetPossible(), "IsCheckOrBetPossible()");
    const short s = shCurrentPlayer;
    PutIn(s, betChips);
    lCallLevel += betChips;
    TakeOrderNumber(s);
    ++pshBetsOrRaisesThisRound[s];
    ++pshTotalBetsOrRaises[s];
    if (allIn)
        pbAllIn[s] = true;
    else
        pbActedThisRound[s] = true;
    const int t = SetNextBettingPlayer();
    PokerCheck(t >= 0, "shReturn >= 0");
    return t;
}

// The amount is what goes on top of the call, not the total the seat puts in. A negative amount is
// refused and the turn stays where it is.
int PokerPot::DoRaise(int64_t raiseChips, bool allIn) {
    if (!CheckBettingAction()) return ENDOFROUND;
    if (!PokerCheck(raiseChips > 0, "lRaiseChips > 0") && raiseChips < 0) return shCurrentPlayer;
    PokerCheck(IsRaisePossible(), "IsRaisePossible()");
    const short s = shCurrentPlayer;
    // At level 30, a seat with 10 in that raises by 20 needs 20 to call and so puts in 40. Its
    // total of 50 becomes the new level.
    const int64_t needed = std::max<int64_t>(0, lCallLevel - plChipsInPot[s]);
    PutIn(s, needed + raiseChips);
    lCallLevel = plChipsInPot[s];
    TakeOrderNumber(s);
    ++pshBetsOrRaisesThisRound[s];
    ++pshTotalBetsOrRaises[s];
    --shRaisesLeft;
    pbActedThisRound[s] = true;
    if (allIn) pbAllIn[s] = true;
    const int t = SetNextBettingPlayer();
    PokerCheck(t >= 0, "shReturn >= 0");
    return t;
}

int PokerPot::Bet(int64_t betChips) { return DoBet(betChips, false); }

int PokerPot::BetAllIn(int64_t betChips) { return DoBet(betChips, true); }

int PokerPot::Raise(int64_t raiseChips) { return DoRaise(raiseChips, false); }

int PokerPot::RaiseAllIn(int64_t raiseChips) { return DoRaise(raiseChips, true); }

// Runs an ordinary bet and then takes back its traces as a choice. The seat is saved first because
// DoBet moves shCurrentPlayer on. With the option kept, a later caller finds the blind matching
// the level but not marked as acted, so the turn goes back to it instead of ending the round.
int PokerPot::BlindBet(int64_t betChips, bool keepOption) {
    const short s = shCurrentPlayer;
    const int result = DoBet(betChips, false);
    // A count of zero means DoBet did not place the bet, so there is nothing to take back.
    if (!SeatInRange(s) || pshBetsOrRaisesThisRound[s] == 0) return result;
    // A forced bet is not a choice: it does not count as one, and with the
    // option kept the action comes back to the seat.
    --pshBetsOrRaisesThisRound[s];
    --pshTotalBetsOrRaises[s];
    if (keepOption) pbActedThisRound[s] = false;
    return result;
}

// Only the choice counters are undone. The raise still uses up one of shRaisesLeft, and the seat
// keeps its order number as the latest to raise.
int PokerPot::BlindRaise(int64_t raiseChips, bool keepOption) {
    const short s = shCurrentPlayer;
    const int result = DoRaise(raiseChips, false);
    if (!SeatInRange(s) || pshBetsOrRaisesThisRound[s] == 0) return result;
    --pshBetsOrRaisesThisRound[s];
    --pshTotalBetsOrRaises[s];
    if (keepOption) pbActedThisRound[s] = false;
    return result;
}

// The round ends when the turn comes to a seat that has acted and matches the level; a seat that
// still owes chips, or one with its option open, is returned to act.
int PokerPot::Call() {
    if (!CheckBettingAction()) return ENDOFROUND;
    PokerCheck(IsCallPossible(), "IsCallPossible()");
    const short s = shCurrentPlayer;
    PutIn(s, std::max<int64_t>(0, lCallLevel - plChipsInPot[s]));
    pbActedThisRound[s] = true;
    ++pshCallsThisRound[s];
    ++pshTotalCalls[s];
    const int t = SetNextBettingPlayer();
    if (t < 0) return t;
    if (pbActedThisRound[t] && plChipsInPot[t] == lCallLevel) {
        bBettingRoundInProgress = false;
        if (ActivePlayersLeft() == 1) {
            GenerateRefund();
            return REFUND;
        }
        return ENDOFROUND;
    }
    return t;
}

int PokerPot::CallAllIn(int64_t callChips) {
    if (!CheckBettingAction()) return ENDOFROUND;
    if (!PokerCheck(callChips >= 0, "lCallChips >= 0")) return shCurrentPlayer;
    PokerCheck(IsCallPossible(), "IsCallPossible()");
    const short s = shCurrentPlayer;
    // Zero stands for the full price of the call. A smaller amount leaves lCallLevel alone: at
    // level 50, a seat with 10 in that adds 25 stops at 35, and the showdown later separates the
    // chips above that.
    PutIn(s, callChips == 0 ? std::max<int64_t>(0, lCallLevel - plChipsInPot[s]) : callChips);
    pbAllIn[s] = true;
    ++pshCallsThisRound[s];
    ++pshTotalCalls[s];
    const int t = SetNextBettingPlayer();
    if (t < 0) return t;
    if (plChipsInPot[t] == lCallLevel) {
        // This comes before the test for having acted, because a last active seat that already
        // matches has nobody to bet against, even if its option is still open.
        if (ActivePlayersLeft() < 2) {
            bBettingRoundInProgress = false;
            GenerateRefund();
            return REFUND;
        }
        if (pbActedThisRound[t]) {
            bBettingRoundInProgress = false;
            return ENDOFROUND;
        }
    }
    return t;
}

// The chips of a folded seat stay in plChipsInPot, where GetChipsInThisPot still collects them for
// the winners.
int PokerPot::Fold() {
    if (!CheckBettingAction()) return ENDOFROUND;
    pbFolded[shCurrentPlayer] = true;
    const int t = SetNextBettingPlayer();
    if (t < 0) return t;
    if (TotalPlayersLeft() == 1) {
        bBettingRoundInProgress = false;
        return ONEPLAYERLEFT;
    }
    const bool matched = plChipsInPot[t] == lCallLevel;
    if (ActivePlayersLeft() <= 1) {
        // The last seat that can act must still call or fold, unless it
        // already matches and nothing more can be bet.
        if (!matched) return t;
        bBettingRoundInProgress = false;
        GenerateRefund();
        return REFUND;
    }
    if (pbActedThisRound[t] && matched) {
        bBettingRoundInProgress = false;
        return ENDOFROUND;
    }
    return t;
}

// Marks a seat all in between rounds. A refund is worked out only if two or more players are left
// but at most one of them can still bet.
int PokerPot::AllIn(short seat) {
    PokerCheck(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    PokerCheck(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    PokerCheck(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    if (!CheckSeat(seat, "shPlayer >= 0", "shPlayer < shTotalPlayers")) return ENDOFROUND;
    PokerCheck(!pbAllIn[seat], "!pbAllIn[shPlayer]");
    PokerCheck(!pbFolded[seat], "!pbFolded[shPlayer]");
    pbAllIn[seat] = true;
    if (ActivePlayersLeft() <= 1 && TotalPlayersLeft() >= 2) {
        GenerateRefund();
        return REFUND;
    }
    return ENDOFROUND;
}

void PokerPot::AddBonusChips(int64_t bonusChips) {
    if (!PokerCheck(bonusChips > 0, "lBonusChips > 0")) return;
    PokerCheck(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    PokerCheck(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    PokerCheck(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    // Chips that no seat could ever claim are not taken.
    if (ActivePlayersLeft() == 0) return;
    // Bonus chips enter the total once, but each active seat gets the full amount as its interest,
    // because interest is a level and not a share. With 100 added and three active seats, the pot
    // grows by 100 and each interest by 100. An inactive seat keeps its lower interest and so can
    // fall into a later showdown.
    lTotalPot += bonusChips;
    lTotalBonusChips += bonusChips;
    for (short i = 0; i < shTotalPlayers; ++i)
        if (IsActive(i)) plBonusChipInterest[i] += bonusChips;
}
