// Enumerates all 22,100 x 49 x 48 deals. Every five-card hand is valued
// once by the rules and kept in a table indexed by its cards, and every
// four-card decision is asked of the advice once; the deals are then
// counted by (decisions, hand value) and each count settled at the end by
// what the game's own state pays a hand of that value.

#include "games/letitride/LetItRideOdds.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "games/letitride/LetItRideAdvice.h"
#include "games/letitride/LetItRideRules.h"
#include "games/letitride/LetItRideSetup.h"
#include "games/letitride/LetItRideState.h"
#include "games/studtable/flow/StudOdds.h"
#include "games/studtable/flow/StudOddsTable.h"

namespace {

constexpr int kLirDeck = 52;
constexpr int kLirValues = 11;  // hand values 1..10

CardValue LirCard(int index) { return MakeCard(2 + index % 13, SUIT_CLUBS + index / 13); }

// Binomial coefficients C(n, k) for n < 52, k <= 5: the combinatorial
// number system turns a sorted set of cards into a dense index.
struct LirChoose {
    int64_t c[kLirDeck + 1][6] = {};
    LirChoose() {
        for (int n = 0; n <= kLirDeck; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5 && k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
        }
    }
    // Cards strictly ascending.
    int64_t Index(const int* cards, int count) const {
        int64_t index = 0;
        for (int i = 0; i < count; ++i) index += c[cards[i]][i + 1];
        return index;
    }
};

// Every five-card hand's value, by index.
std::vector<uint8_t> LirValueTable(const LirChoose& choose) {
    std::vector<uint8_t> values(static_cast<size_t>(choose.c[kLirDeck][5]));
    int s[5];
    CardValue hand[5];
    for (s[4] = 4; s[4] < kLirDeck; ++s[4])
        for (s[3] = 3; s[3] < s[4]; ++s[3])
            for (s[2] = 2; s[2] < s[3]; ++s[2])
                for (s[1] = 1; s[1] < s[2]; ++s[1])
                    for (s[0] = 0; s[0] < s[1]; ++s[0]) {
                        for (int i = 0; i < 5; ++i) hand[i] = LirCard(s[i]);
                        values[choose.Index(s, 5)] = static_cast<uint8_t>(LetItRideHandValue(hand));
                    }
    return values;
}

// The sorted union of a sorted hand and one or two more cards.
int LirMerge(const int* hand, int n, int x, int y, int* out) {
    int extra[2] = {x, y};
    const int extras = y < 0 ? 1 : 2;
    if (extras == 2 && extra[0] > extra[1]) std::swap(extra[0], extra[1]);
    int i = 0, j = 0, k = 0;
    while (i < n || j < extras) {
        if (j >= extras || (i < n && hand[i] < extra[j])) out[k++] = hand[i++];
        else out[k++] = extra[j++];
    }
    return k;
}

// The net in cents of one initial stake of $1 a bet, by the two decisions
// (take back 0, ride 1) and the final hand's value: each settled once, at
// the game's own state, as the table settles it, with $10 a bet.
class LirTableNets {
public:
    LirTableNets() {
        // A hand of each value, the first found among every five-card hand.
        std::array<std::array<CardValue, 5>, kLirValues> hands{};
        std::array<bool, kLirValues> found{};
        ForEachStudFiveCards(StudOddsDeck(), [&](const CardValue* hand) {
            const int v = LetItRideHandValue(hand);
            if (v <= 0 || v >= kLirValues || found[v]) return;
            found[v] = true;
            std::copy(hand, hand + 5, hands[v].begin());
        });
        StudOddsTable<LetItRideState> table(LetItRideSetup(), 1, kLirTableStake);
        for (int r0 = 0; r0 < 2; ++r0)
            for (int r1 = 0; r1 < 2; ++r1)
                for (int v = 1; v < kLirValues; ++v)
                    if (found[v]) cents_[r0][r1][v] = Settle(table, r0 == 1, r1 == 1, hands[v].data());
    }
    int64_t Cents(bool rideFirst, bool rideSecond, int value) const { return cents_[rideFirst][rideSecond][value]; }

private:
    static constexpr int kLirTableStake = 10;

    static int64_t Settle(StudOddsTable<LetItRideState>& table, bool rideFirst, bool rideSecond,
                          const CardValue* hand) {
        LetItRideState& state = table.S();
        table.NewRound(state);
        // One click puts the same on all three circles.
        table.Stake(state, kLetItRideLastBet, kLirTableStake);
        for (int i = 0; i < 3; ++i) state.SetPlayerCard(0, i, hand[i]);
        for (int i = 0; i < kLetItRideCommunityCards; ++i) state.SetPlayerCard(kStudDealerSeat, i, hand[3 + i]);
        state.ApplyDecision(0, rideFirst ? kLetItRideRide : kLetItRideTakeBack);
        state.AdvanceToNextActionRound();
        state.ApplyDecision(0, rideSecond ? kLetItRideRide : kLetItRideTakeBack);
        state.AdvanceToNextActionRound();
        return table.SettleCents(state) / kLirTableStake;
    }

    int64_t cents_[2][2][kLirValues] = {};
};

// Deals counted by the two decisions (take back 0, ride 1) and the value.
using LirTally = std::array<std::array<std::array<int64_t, kLirValues>, 2>, 2>;

void LirSettle(const LirTally& tally, const LirTableNets& nets, int64_t deals, double& returnPercent,
               double& atRisk) {
    int64_t cents = 0, bets = 0;
    for (int r0 = 0; r0 < 2; ++r0)
        for (int r1 = 0; r1 < 2; ++r1)
            for (int v = 1; v < kLirValues; ++v) {
                const int64_t n = tally[r0][r1][v];
                if (n == 0) continue;
                cents += n * nets.Cents(r0 == 1, r1 == 1, v);
                bets += n * (1 + r0 + r1);
            }
    const double stakeCents = static_cast<double>(deals) * kLetItRideBetsPerSeat * 100.0;
    returnPercent = 100.0 * static_cast<double>(cents) / stakeCents;
    atRisk = static_cast<double>(bets) / static_cast<double>(deals);
}

}  // namespace

LetItRideOddsResult EnumerateLetItRide() {
    const LirChoose choose;
    const std::vector<uint8_t> values = LirValueTable(choose);
    // The advice on each four-card hand: -1 not asked yet.
    std::vector<int8_t> fourCardAdvice(static_cast<size_t>(choose.c[kLirDeck][4]), -1);

    // One bet's net in cents by value (the last bet alone), for the expectations.
    const LirTableNets nets;
    int64_t oneBet[kLirValues] = {};
    for (int v = 1; v < kLirValues; ++v) oneBet[v] = nets.Cents(false, false, v);

    LetItRideOddsResult result;
    LirTally advice{}, best{};
    int own[3];
    for (own[2] = 2; own[2] < kLirDeck; ++own[2])
        for (own[1] = 1; own[1] < own[2]; ++own[1])
            for (own[0] = 0; own[0] < own[1]; ++own[0]) {
                const CardValue hand3[3] = {LirCard(own[0]), LirCard(own[1]), LirCard(own[2])};
                const bool rideFirst = LetItRideWantsToRide(hand3, 3);
                // Final values by first community card, both orders of each pair counted.
                int64_t byFirst[kLirDeck][kLirValues] = {};
                bool used[kLirDeck] = {};
                for (int c : own) used[c] = true;
                int five[5];
                for (int d = 0; d < kLirDeck; ++d) {
                    if (used[d]) continue;
                    for (int e = d + 1; e < kLirDeck; ++e) {
                        if (used[e]) continue;
                        LirMerge(own, 3, d, e, five);
                        const int v = values[choose.Index(five, 5)];
                        ++byFirst[d][v];
                        ++byFirst[e][v];
                    }
                }
                bool rideSecond[kLirDeck] = {}, bestSecond[kLirDeck] = {};
                int64_t firstExpectation = 0;
                int four[4];
                for (int d = 0; d < kLirDeck; ++d) {
                    if (used[d]) continue;
                    LirMerge(own, 3, d, -1, four);
                    int8_t& cached = fourCardAdvice[choose.Index(four, 4)];
                    if (cached < 0) {
                        const CardValue hand4[4] = {LirCard(four[0]), LirCard(four[1]), LirCard(four[2]),
                                                    LirCard(four[3])};
                        cached = LetItRideWantsToRide(hand4, 4) ? 1 : 0;
                    }
                    rideSecond[d] = cached == 1;
                    int64_t expectation = 0;
                    for (int v = 1; v < kLirValues; ++v) expectation += byFirst[d][v] * oneBet[v];
                    bestSecond[d] = expectation > 0;
                    firstExpectation += expectation;
                    ++result.secondDecisions;
                    if (rideSecond[d] ? expectation >= 0 : expectation <= 0) ++result.secondDecisionsAdviceBest;
                }
                const bool bestFirst = firstExpectation > 0;
                ++result.firstDecisions;
                if (rideFirst ? firstExpectation >= 0 : firstExpectation <= 0) ++result.firstDecisionsAdviceBest;
                for (int d = 0; d < kLirDeck; ++d) {
                    if (used[d]) continue;
                    for (int v = 1; v < kLirValues; ++v) {
                        const int64_t n = byFirst[d][v];
                        advice[rideFirst][rideSecond[d]][v] += n;
                        best[bestFirst][bestSecond[d]][v] += n;
                        result.deals += n;
                    }
                }
                ++result.threeCardHands;
            }
    LirSettle(advice, nets, result.deals, result.threeBetsReturn, result.betsAtRisk);
    LirSettle(best, nets, result.deals, result.threeBetsBestReturn, result.betsAtRiskBest);
    return result;
}
