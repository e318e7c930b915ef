// The computer players' bets: a random multiple of the table minimum by
// the character's multiplier and streak, and in a tournament a chase of
// the leader over the last hands.

#include <algorithm>
#include <cstdint>

#include "engine/core/zebGlue.h"
#include "games/paigow/PaiGowAI.h"
#include "platform/base/DebugLog.h"

namespace {

// Chooses a computer player's stake. GetBet is the way in: outside a tournament it uses FormulaBet
// with the character's multiplier and streak, and inside one it asks FigureTournamentBet, which
// may chase the leader near the end and otherwise falls back on the same formula. GetBet then fits
// the amount to the table limits and the bank. The three tables are indexed by the character
// number, 0 to 9.
constexpr int kNormalMultiplier[10] = {8, 10, 2, 1, 5, 5, 8, 4, 6, 10};
constexpr int kLeadMultiplier[10] = {4, 10, 8, 1, 5, 10, 10, 6, 10, 10};
constexpr int kComebackMultiplier[10] = {8, 10, 5, 5, 5, 2, 8, 4, 4, 10};

// min x (1 + random(5)) x (m / (1 + random(5))) + min x streak x
// (m / (1 + random(5))), the draws in that order.
int64_t FormulaBet(int minBet, int multiplier, int streak) {
    // Separate statements fix the order of the draws, which C++ leaves open within one expression.
    // The divisions drop fractions: minimum 10, multiplier 8, streak 2 and draws 2, 1, 3 give 10 x
    // 3 x 4 + 10 x 2 x 2 = 160. A negative streak can take the result below zero.
    const int64_t times = 1 + random(5);
    const int64_t part1 = multiplier / (1 + random(5));
    const int64_t part2 = multiplier / (1 + random(5));
    return minBet * times * part1 + int64_t{minBet} * streak * part2;
}

int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

bool PaiGowAI::NeedToStartComeback(int seat) {
    if (!betting_) return false;
    const double highest = betting_->GetHighestScoreInTournament().dollars;
    const double bank = betting_->GetBankDollars(seat);
    // At least half the leader's score behind: 500 against 1000 qualifies, 501 does not.
    return highest > bank && (highest - bank) / highest >= 0.5;
}

bool PaiGowAI::NeedToExtendLead(int seat) {
    if (!betting_) return false;
    const double highest = betting_->GetHighestScoreInTournament().dollars;
    const double bank = betting_->GetBankDollars(seat);
    // With nobody above zero there is no lead to measure.
    if (highest <= 0) return false;
    // Level with or above the highest score, and ahead by a quarter of it: 250 on a score of 1000.
    return highest <= bank && betting_->GetAmountLeadingTournamentBy().dollars / highest >= 0.25;
}

int PaiGowAI::GetCharMultiplier(int seat) {
    if (!betting_) return 1;
    const int ai = betting_->GetAINumber(seat);
    if (ai < 0 || ai >= 10) {
        OSAssertNamed("false");
        return 1;
    }
    if (betting_->InATournament()) {
        if (NeedToExtendLead(seat)) return kLeadMultiplier[ai];
        if (NeedToStartComeback(seat)) return kComebackMultiplier[ai];
    }
    return kNormalMultiplier[ai];
}

int PaiGowAI::FigureTournamentBet(int seat) {
    if (!betting_) return 0;
    const int minBet = betting_->GetMinDollarBet(), maxBet = betting_->GetMaxDollarBet();
    const int bank = betting_->GetBankDollars(seat);
    const int highest = betting_->GetHighestScoreInTournament().dollars;
    const int length = betting_->GetTournamentLength(), hand = betting_->GetTournamentHand();
    const int cap = std::min(maxBet, bank);
    // Covers the last four hands: 7 to 10 in a tournament of 10.
    if (length - hand <= 3) {
        const bool trailing = bank < highest;
        const int64_t gap = int64_t{highest} - bank;
        int64_t bet = 0;
        if (hand == length) {
            // On the final hand the stake is the gap plus one minimum bet, tried when the bank and
            // the table maximum cover the gap.
            if (trailing && cap >= gap) bet = minBet + gap;
        } else if (trailing && cap >= gap) {
            bet = gap / (1 + random(5));
        } else if (trailing) {
            bet = NeedToStartComeback(seat) ? cap / (1 + random(3)) : 0;
        }
        // Rounds up to a multiple of 5: 12 becomes 15 and 10 stays 10. Zero stays zero and means
        // no chase, so the formula decides.
        bet = (bet + 4) / 5 * 5;
        if (bet != 0) return ClampToInt(bet);
    }
    return ClampToInt(FormulaBet(minBet, GetCharMultiplier(seat), betting_->GetStreak(seat)));
}

int PaiGowAI::GetBet(int seat) {
    if (!betting_) return 0;
    const int minBet = betting_->GetMinDollarBet(), maxBet = betting_->GetMaxDollarBet();
    const int bank = betting_->GetBankDollars(seat);
    const int multiplier = GetCharMultiplier(seat);
    int streak = betting_->GetStreak(seat);
    if (streak < -4) streak = -(1 + random(5));
    if (bank < minBet) OSAssertNamed("bank >= minBet");
    int64_t bet = betting_->InATournament() ? FigureTournamentBet(seat) : FormulaBet(minBet, multiplier, streak);
    bet = std::min<int64_t>(bet, maxBet);
    bet = std::min<int64_t>(bet, bank);
    // The minimum is applied last and so wins over the other limits; it also lifts a zero or
    // negative formula result.
    bet = std::max<int64_t>(bet, minBet);
    return ClampToInt(bet);
}
