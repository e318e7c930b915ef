// Showdowns: the side pots from the highest level down, who shows first,
// the winners of each pot or of each half of a high-low split, and the odd
// chips.
#include <algorithm>

#include "poker/PokerAssert.h"
#include "poker/PokerPot.h"

namespace {

// A starting point for the search for the best high, and the value given to a seat that has lost
// its claim to one.
PokerHandValue NoHighHand() {
    PokerHandValue v;
    v.SetTo(PokerHandValue::NoPair, PokerHandValue::EmptyValue);
    return v;
}

// The counterpart for lows, where smaller is better: the highest category with an ace, so that it
// loses to ordinary lows.
PokerHandValue NoLowHand() {
    PokerHandValue v;
    v.SetTo(PokerHandValue::FiveOfAKind, PokerHandValue::AceHighValue);
    return v;
}

}  // namespace

// Opens one pot. The caller then asks GetShowdownPlayer for seats and records their hands until it
// returns ENDOFROUND, and settles the pot with GetShowdownWinner or GenerateHighLowShowdownSplit.
// Settling lowers the levels, so the next call here finds the next pot down, until it returns
// false.
bool PokerPot::GenerateNextShowdown() {
    PokerCheck(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    PokerCheck(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    if (!HasSeats()) return false;

    Level top;
    bool anyLeft = false;
    for (short i = 0; i < shTotalPlayers; ++i) {
        if (pbFolded[i]) continue;
        // The first seat left is taken whatever its level; later ones must be higher.
        if (!anyLeft || LevelOf(i) > top) top = LevelOf(i);
        anyLeft = true;
    }
    lCurrentShowdownLevel = top.chips;
    lCurrentShowdownBonusLevel = top.bonus;

    // Chips still in the pot below every seat's level can only be stray: a
    // last pot at level zero sweeps them to the seats left, so none is lost.
    const bool nothingAtStake = top.chips <= 0 && top.bonus <= 0;
    if (!anyLeft || (nothingAtStake && lTotalPot <= 0)) {
        bShowdownInProgress = false;
        bHaveShowdownResult = false;
        // The hand is over, and CheckRoundStart will report any new round until the pot has been
        // set up again.
        bInitialized = false;
        PokerCheck(lTotalPot == 0, "lTotalPot == 0L");
        PokerCheck(lTotalBonusChips == 0, "lTotalBonusChips == 0L");
        return false;
    }
    // Clearing this makes GetShowdownPlayer choose the first seat to show afresh for each pot.
    shFirstShowdownPlayer = -1;
    bShowdownInProgress = true;
    bHaveShowdownResult = false;
    return true;
}

// Names the next seat that has to show but records nothing, so it repeats the same seat until a
// hand is set for it. Hands shown for a higher pot stay valid: if seats 0 and 2 have 100 in and
// seat 1 has 50, the first pot asks for 0 and 2, and the second only for 1.
short PokerPot::GetShowdownPlayer() {
    if (!PokerCheck(bShowdownInProgress, "bShowdownInProgress") || !HasSeats()) return ENDOFROUND;
    const Level level{lCurrentShowdownLevel, lCurrentShowdownBonusLevel};
    auto atLevel = [&](short i) { return !pbFolded[i] && LevelOf(i) == level; };

    if (shFirstShowdownPlayer < 0) {
        // The last seat to bet or raise shows first; when nobody at this
        // level did, the highest seat.
        Flags atThisLevel(static_cast<size_t>(shTotalPlayers), 0);
        for (short i = 0; i < shTotalPlayers; ++i) atThisLevel[i] = atLevel(i);
        shFirstShowdownPlayer = LastBettor(atThisLevel);
        if (shFirstShowdownPlayer < 0) return ENDOFROUND;
    }
    if (!pbInShowdownYet[shFirstShowdownPlayer]) return shFirstShowdownPlayer;
    // The others follow in seat order after the first one, wrapping round the table.
    for (short step = 1; step < shTotalPlayers; ++step) {
        const short t = static_cast<short>((shFirstShowdownPlayer + step) % shTotalPlayers);
        if (atLevel(t) && !pbInShowdownYet[t]) return t;
    }
    return ENDOFROUND;
}

// Guards both ways of recording a hand. A false result means that nothing may be stored, since a
// seat at the wrong level would otherwise be compared for this pot.
bool PokerPot::CheckShowdownSeat(short seat, bool checkBonusLevel) const {
    if (!PokerCheck(bShowdownInProgress, "bShowdownInProgress")) return false;
    if (!CheckSeat(seat, "shShowdownPlayer >= 0", "shShowdownPlayer < shTotalPlayers")) return false;
    if (!PokerCheck(!pbFolded[seat], "!pbFolded[shShowdownPlayer]")) return false;
    PokerCheck(!pbInShowdownYet[seat], "!pbInShowdownYet[shShowdownPlayer]");
    // A seat below this level would compete for chips it never matched.
    if (!PokerCheck(plChipsInPot[seat] == lCurrentShowdownLevel,
                    "plChipsInPot[shShowdownPlayer] == lCurrentShowdownLevel"))
        return false;
    const bool bonusMatches = plBonusChipInterest[seat] == lCurrentShowdownBonusLevel;
    if (checkBonusLevel)
        return PokerCheck(bonusMatches, "plBonusChipInterest[shShowdownPlayer] == lCurrentShowdownBonusLevel");
    // Not an assertion here, but the hand still may not compete for bonus
    // chips the seat has no claim on.
    if (!bonusMatches)
        DebugString("High-low showdown: seat %d has a bonus interest of %lld, not this pot's %lld; its hand is not "
                    "recorded\n",
                    seat, static_cast<long long>(plBonusChipInterest[seat]),
                    static_cast<long long>(lCurrentShowdownBonusLevel));
    return bonusMatches;
}

void PokerPot::SetShowdownPlayer(short seat, PokerHandValue value) {
    if (!CheckShowdownSeat(seat, true)) return;
    pbInShowdownYet[seat] = true;
    // The same value goes into both arrays, so GetShowdownWinner can judge the hand as a high or
    // as a low.
    pphvHigh[seat] = value;
    pphvLow[seat] = value;
    pdeclShowdown[seat] = CARDSSPEAK;
}

void PokerPot::SetHighLowShowdownPlayer(short seat, PokerHandValue high, PokerHandValue low, Declaration declaration) {
    if (!CheckShowdownSeat(seat, false)) return;
    pbInShowdownYet[seat] = true;
    pphvHigh[seat] = high;
    pphvLow[seat] = low;
    // A value outside the range falls back to letting the cards speak. The test relies on
    // CARDSSPEAK and DECLAREHIGHLOW being the ends of that range.
    pdeclShowdown[seat] = (declaration >= CARDSSPEAK && declaration <= DECLAREHIGHLOW) ? declaration : CARDSSPEAK;
}

// The level is part of the test, so the answer can change once GetChipsInThisPot has lowered the
// seats. Winners have to be marked before that call.
bool PokerPot::IsContender(short seat) const {
    return !pbFolded[seat] && pbInShowdownYet[seat] &&
           LevelOf(seat) == Level{lCurrentShowdownLevel, lCurrentShowdownBonusLevel};
}

// Takes this pot out of the totals and brings the seats down to the next level. With 100, 100 and
// 40 in from the seats left, 70 from a folded one, and the 40 still to show, it collects 60, 60
// and 30, which is 150, and leaves 40 at each seat.
int64_t PokerPot::GetChipsInThisPot() {
    // M: the next lower level, that of the seats still to show.
    Level lower;
    bool anyLower = false;
    for (short i = 0; i < shTotalPlayers; ++i) {
        // By now the seats at the current level have shown, so those that have not are the ones
        // waiting at lower levels.
        if (pbFolded[i] || pbInShowdownYet[i]) continue;
        if (!anyLower || LevelOf(i) > lower) lower = LevelOf(i);
        anyLower = true;
    }

    // The last pot takes every bonus chip still in the pot.
    int64_t bonus = anyLower ? lCurrentShowdownBonusLevel - lower.bonus : lTotalBonusChips;
    bonus = std::clamp<int64_t>(bonus, 0, lTotalBonusChips);
    lTotalBonusChips -= bonus;
    lTotalPot -= bonus;
    int64_t potChips = bonus;

    for (short i = 0; i < shTotalPlayers; ++i) {
        // The previous pot's payouts are wiped before new ones are written, so a caller has to
        // read them before settling the next pot. The code that hands out odd chips adds to these
        // fields and counts on the zero.
        if (pbInShowdownYet[i]) plShowdownChips[i] = plHighShowdownChips[i] = plLowShowdownChips[i] = 0;
        // A seat with no more in than the lower level gives nothing yet; its chips wait for a
        // later pot.
        if (plChipsInPot[i] > lower.chips) {
            const int64_t excess = plChipsInPot[i] - lower.chips;
            potChips += excess;
            lTotalPot -= excess;
            plChipsInPot[i] = lower.chips;
        }
        if (!pbFolded[i] && plBonusChipInterest[i] > lower.bonus) plBonusChipInterest[i] = lower.bonus;
    }
    return potChips;
}

// Returns -1 if no seat is flagged. The callers that use the result directly as an index do so
// only when there is a winner to flag.
short PokerPot::LastBettor(const Flags& among) const {
    short last = -1;
    for (short i = 0; i < shTotalPlayers; ++i)
        if (among[i] && (last < 0 || pshLastBetOrRaiseIndex[i] > pshLastBetOrRaiseIndex[last])) last = i;
    return last;
}

short PokerPot::GetShowdownWinner(bool high) {
    if (!PokerCheck(bShowdownInProgress, "bShowdownInProgress") || !HasSeats()) return ENDOFROUND;
    PokerCheck(GetShowdownPlayer() == ENDOFROUND, "GetShowdownPlayer() == ENDOFROUND");
    bHighLowShowdownInProgress = false;
    // True means there is nothing to announce. Only the winners of a tie are set to false further
    // down, for GetNextShowdownTieWinner to find.
    std::fill(pbTieNotificationYet.begin(), pbTieNotificationYet.end(), true);

    const std::vector<PokerHandValue>& values = high ? pphvHigh : pphvLow;
    auto better = [high](const PokerHandValue& a, const PokerHandValue& b) { return high ? a > b : a < b; };
    short first = -1;
    short count = 0;
    for (short i = 0; i < shTotalPlayers; ++i) {
        if (!IsContender(i)) continue;
        // A better hand restarts the count and an equal one adds to it, so a single pass gives
        // both the best value and the number of seats that hold it.
        if (first < 0 || better(values[i], values[first])) {
            first = i;
            count = 1;
        } else if (values[i] == values[first]) {
            ++count;
        }
    }
    // Without a shown hand there is nobody to pay; the chips stay put.
    if (!PokerCheck(first >= 0, "shFirstWinningIndex >= 0")) return ENDOFROUND;

    Flags winners(static_cast<size_t>(shTotalPlayers), false);
    // The winners are noted before the chips are collected, because collecting lowers the levels
    // that IsContender compares.
    for (short i = 0; i < shTotalPlayers; ++i) winners[i] = IsContender(i) && values[i] == values[first];

    const int64_t potChips = GetChipsInThisPot();
    bHaveShowdownResult = true;
    if (count == 1) {
        plShowdownChips[first] = potChips;
        return first;
    }
    // With 101 chips and two winners each gets 50, and the odd chip goes to whichever of them bet
    // or raised last.
    const int64_t share = potChips / count;
    for (short i = 0; i < shTotalPlayers; ++i) {
        if (!winners[i]) continue;
        plShowdownChips[i] = share;
        pbTieNotificationYet[i] = false;
    }
    plShowdownChips[LastBettor(winners)] += potChips - share * count;
    return TIE;
}

int64_t PokerPot::GetShowdownChips(short seat) const {
    PokerCheck(bHaveShowdownResult, "bHaveShowdownResult");
    PokerCheck(!bHighLowShowdownInProgress, "!bHighLowShowdownInProgress");
    if (!CheckSeat(seat, "shShowdownPlayer >= 0", "shShowdownPlayer < shTotalPlayers")) return 0;
    PokerCheck(pbInShowdownYet[seat], "pbInShowdownYet[shShowdownPlayer]");
    return plShowdownChips[seat];
}

// Hands out the tied winners one per call, lowest seat first, and returns -1 when there are no
// more.
short PokerPot::GetNextShowdownTieWinner() {
    for (short i = 0; i < shTotalPlayers && HasSeats(); ++i) {
        if (pbTieNotificationYet[i]) continue;
        pbTieNotificationYet[i] = true;
        return i;
    }
    return -1;
}

// Finds the best hand each way, drops seats that declared both ways without holding both, searches
// again and then marks the winners of each half. The order matters: a dropped seat must not keep a
// half from the seats behind it. A low counts only if it is below the qualifier.
void PokerPot::GenerateHighLowShowdownSplit(PokerHandValue qualifier) {
    if (!PokerCheck(bShowdownInProgress, "bShowdownInProgress") || !HasSeats()) return;
    PokerCheck(GetShowdownPlayer() == ENDOFROUND, "GetShowdownPlayer() == ENDOFROUND");
    std::fill(pbTieNotificationYet.begin(), pbTieNotificationYet.end(), true);
    std::fill(pbHighWinner.begin(), pbHighWinner.end(), false);
    std::fill(pbLowWinner.begin(), pbLowWinner.end(), false);
    shHighWinners = shLowWinners = 0;
    shLastHighWinner = shLastLowWinner = -1;

    const size_t n = static_cast<size_t>(shTotalPlayers);
    Flags contender(n, false);
    short contenders = 0;
    short bothWays = 0;
    for (short i = 0; i < shTotalPlayers; ++i) {
        contender[i] = IsContender(i);
        if (!contender[i]) continue;
        ++contenders;
        if (pdeclShowdown[i] == DECLAREHIGHLOW) ++bothWays;
    }
    if (!PokerCheck(contenders > 0, "shFirstWinner>=0")) return;
    bHaveShowdownResult = true;

    PokerHandValue bestHigh;
    PokerHandValue bestLow;
    auto findBest = [&] {
        bestHigh = NoHighHand();
        // Starting from the qualifier means that bestLow stays equal to it when no low is good
        // enough, which is how holdsBestLow knows there is none.
        bestLow = qualifier;
        for (short i = 0; i < shTotalPlayers; ++i) {
            if (!contender[i]) continue;
            if (pdeclShowdown[i] != DECLARELOW && pphvHigh[i] > bestHigh) bestHigh = pphvHigh[i];
            if (pdeclShowdown[i] != DECLAREHIGH && pphvLow[i] < bestLow) bestLow = pphvLow[i];
        }
    };
    // A low must beat the qualifier outright; one that only equals it does not count.
    auto holdsBestLow = [&](short i) { return bestLow < qualifier && pphvLow[i] == bestLow; };
    auto holdsBestHigh = [&](short i) { return pphvHigh[i] == bestHigh; };

    findBest();
    const bool everyoneBothWays = bothWays == contenders;
    // If every contender declared both ways, dropping the ones that fail could leave nobody, so
    // that case is settled further down.
    if (bothWays > 0 && !everyoneBothWays) {
        // Declaring both ways means winning or tying both, or nothing.
        for (short i = 0; i < shTotalPlayers; ++i) {
            if (!contender[i] || pdeclShowdown[i] != DECLAREHIGHLOW) continue;
            if (holdsBestHigh(i) && holdsBestLow(i)) continue;
            // The blank values replace the stored hand. The seat does not show again, so they also
            // stand for it in the lower pots.
            pphvHigh[i] = NoHighHand();
            pphvLow[i] = NoLowHand();
        }
        findBest();
    }

    Flags highWin(n, false);
    Flags lowWin(n, false);
    for (short i = 0; i < shTotalPlayers; ++i) {
        if (!contender[i]) continue;
        const Declaration d = pdeclShowdown[i];
        if (d == DECLAREHIGHLOW) {
            // Ties are enough, but one half alone is not: the seat takes part in both or in
            // neither.
            highWin[i] = lowWin[i] = holdsBestHigh(i) && holdsBestLow(i);
        } else {
            highWin[i] = holdsBestHigh(i) && (d == CARDSSPEAK || d == DECLAREHIGH);
            lowWin[i] = holdsBestLow(i) && (d == CARDSSPEAK || d == DECLARELOW);
        }
    }
    bHighLowShowdownInProgress = true;

    auto countOf = [&](const Flags& flags) {
        return static_cast<short>(std::count(flags.begin(), flags.end(), true));
    };
    short highCount = countOf(highWin);
    short lowCount = countOf(lowWin);
    if (highCount == 0 && lowCount == 0 && everyoneBothWays) {
        // Nobody made both ways: each half goes to its best hand among them.
        for (short i = 0; i < shTotalPlayers; ++i) {
            if (!contender[i]) continue;
            highWin[i] = holdsBestHigh(i);
            lowWin[i] = holdsBestLow(i);
        }
        highCount = countOf(highWin);
        lowCount = countOf(lowWin);
    }
    if (highCount == 0 && lowCount == 0) {
        // No half has a rightful winner: the best high hands take the pot.
        bestHigh = NoHighHand();
        for (short i = 0; i < shTotalPlayers; ++i)
            if (contender[i] && pphvHigh[i] > bestHigh) bestHigh = pphvHigh[i];
        for (short i = 0; i < shTotalPlayers; ++i) highWin[i] = contender[i] && holdsBestHigh(i);
        highCount = countOf(highWin);
    }

    // The chips are collected only now, after the winners are fixed, for the same reason as in
    // GetShowdownWinner. This also clears the payout fields that the split adds to.
    const int64_t potChips = GetChipsInThisPot();
    SplitHighLow(potChips, highWin, lowWin, highCount, lowCount);
}

void PokerPot::SplitHighLow(int64_t potChips, const Flags& highWin, const Flags& lowWin,
                            short highCount, short lowCount) {
    int64_t highAmount = 0;
    int64_t lowShare = 0;
    // With no winning low there is no halving, and the whole pot goes to the high side.
    if (lowCount == 0) {
        highAmount = potChips;
    } else if (highCount == 0) {
        lowShare = potChips / lowCount;
        plLowShowdownChips[LastBettor(lowWin)] += potChips - lowShare * lowCount;
    } else {
        // With 103 chips, one high and two lows, half is 51, each low gets 25, and the extra of 52
        // minus 50 is 2. The high then takes 53, and the parts add up to 103 again.
        const int64_t half = potChips / 2;
        lowShare = half / lowCount;
        // The odd chip of the halving and the low half's remainder.
        const int64_t extra = (potChips - half) - lowShare * lowCount;
        highAmount = half + extra;
        // Tied highs would have to break up the odd chip, so a lone low gets it instead. With 101
        // chips and two highs, each high gets 25 and the low 51.
        if (highCount >= 2 && lowCount == 1) {
            highAmount = half;
            lowShare += extra;
        }
    }
    if (highCount > 0) {
        const int64_t highShare = highAmount / highCount;
        for (short i = 0; i < shTotalPlayers; ++i)
            if (highWin[i]) plHighShowdownChips[i] = highShare;
        plHighShowdownChips[LastBettor(highWin)] += highAmount - highShare * highCount;
    }
    // Adding rather than assigning keeps the remainder that may already have been given to one of
    // the low winners.
    for (short i = 0; i < shTotalPlayers; ++i)
        if (lowWin[i]) plLowShowdownChips[i] += lowShare;

    shHighWinners = highCount;
    shLowWinners = lowCount;
    for (short i = 0; i < shTotalPlayers; ++i) {
        pbHighWinner[i] = highWin[i];
        pbLowWinner[i] = lowWin[i];
        // The last seat marked is the right answer only when there is one winner, and
        // GetHighLowShowdownWinner reads it only then.
        if (highWin[i]) shLastHighWinner = i;
        if (lowWin[i]) shLastLowWinner = i;
    }
}

// Gives the seat if a half has one winner, and otherwise a code for none or for several. After a
// tie the seats come from GetNextHighLowShowdownTieWinner.
short PokerPot::GetHighLowShowdownWinner(bool high) const {
    PokerCheck(bHaveShowdownResult, "bHaveShowdownResult");
    PokerCheck(bHighLowShowdownInProgress, "bHighLowShowdownInProgress");
    const short count = high ? shHighWinners : shLowWinners;
    if (count == 0) return NOWINNER;
    if (count > 1) return TIE;
    const short seat = high ? shLastHighWinner : shLastLowWinner;
    PokerCheck(seat >= 0, high ? "shLastHighWinner >= 0" : "shLastLowWinner >= 0");
    return seat;
}

// Each call uses up one flag of the chosen half. The winner counts are not touched, so
// GetHighLowShowdownWinner keeps giving the same answer.
short PokerPot::GetNextHighLowShowdownTieWinner(bool high) {
    Flags& flags = high ? pbHighWinner : pbLowWinner;
    for (short i = 0; i < shTotalPlayers && HasSeats(); ++i) {
        if (!flags[i]) continue;
        flags[i] = false;
        return i;
    }
    return -1;
}

// The two halves are kept apart, so a seat that won both has to be asked for twice and the amounts
// added.
int64_t PokerPot::GetHighLowShowdownChips(short seat, bool high) const {
    PokerCheck(bHaveShowdownResult, "bHaveShowdownResult");
    PokerCheck(bHighLowShowdownInProgress, "bHighLowShowdownInProgress");
    if (!CheckSeat(seat, "shShowdownPlayer >= 0", "shShowdownPlayer < shTotalPlayers")) return 0;
    PokerCheck(pbInShowdownYet[seat], "pbInShowdownYet[shShowdownPlayer]");
    return high ? plHighShowdownChips[seat] : plLowShowdownChips[seat];
}
