/*
 * Drives a real machine, with no screen and no room, through many seeded games and reduces their
 * nets to a mean and a standard error. PlayGames installs a casino seam with one computer player,
 * refills the meter, clicks bet max and lets the chosen policy act until the game settles. The
 * game's net is the change in bank plus machine money, divided by the stake. The difference run
 * calls it once per machine with the same seed and compares the kept nets game by game.
 */
#include "games/videoblackjack/VideoBlackjackSim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "platform/base/OSRandom.h"
#include "shell/PlayerShellHooks.h"

namespace {

constexpr int kSimDenomination = 3;  // $1 a credit
// The meter is set back to this before each game. At $1 a credit it is $100,000, far below the
// $100,000,000 above which FinishGame cashes the meter out by force.
constexpr int kSimMeter = 100000;
constexpr int kSimBankDollars = 100000000;
// Nets are divided by this many credits, so it must match the bet that the bet-max click places.
constexpr int kSimStake = 5;
// A game takes a handful of decisions; this many means it went wrong.
constexpr int kMaxDecisions = 40;

// A player with the casino block, so the bank holds every cent.
class SimPlayerHooks : public PlayerShellHooks {
public:
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
};

// Both ends count as inside.
bool Between(int value, int low, int high) { return value >= low && value <= high; }

// Doubles when allowed, else the fallback.
int DoubleOr(VideoBlackjackState& m, int fallback) { return m.PlayerCanDouble() ? kVBActionDouble : fallback; }

}  // namespace

// The tests run in order: no hit allowed, pair, soft total, hard total. A pair that is not split
// falls through and is played by its total, so 9-9 against a 7 stands as hard 18 and 5-5 is played
// as a hard 10.
int VBBasicStrategyAction(VideoBlackjackState& m) {
    const int hand = m.GetCurrentHand();
    const int t = m.GetScore(hand);
    // An up-card ace, whether counted as 1 or 11, lies outside every range tested below.
    const int u = m.GetUpCardValue();
    const bool soft = m.IsSoft(hand);
    if (!m.PlayerCanHit()) return kVBActionStand;
    if (m.PlayerCanSplit() && m.HasPair(hand)) {
        const int rank = GetRank(m.GetCard(hand, 0));
        // Aces are told by VBCardIsAce, because an ace can carry a low or a high rank.
        const bool ace = VBCardIsAce(m.GetCard(hand, 0));
        if (ace || rank == 8) return kVBActionSplit;
        if (rank == 9 && (Between(u, 2, 6) || Between(u, 8, 9))) return kVBActionSplit;
        if ((rank == 2 || rank == 3 || rank == 6 || rank == 7) && Between(u, 2, 7)) return kVBActionSplit;
        if (rank == 4 && Between(u, 4, 6)) return kVBActionSplit;
    }
    // The fallback of a refused double depends on the total: soft 18 and 19 stand, soft 17 and
    // less hit.
    if (soft) {
        if (t >= 20) return kVBActionStand;
        if (t == 19) return u == 6 ? DoubleOr(m, kVBActionStand) : kVBActionStand;
        if (t == 18) {
            if (Between(u, 3, 6)) return DoubleOr(m, kVBActionStand);
            return (u == 9 || u == 10) ? kVBActionHit : kVBActionStand;
        }
        if (t == 17) return Between(u, 2, 6) ? DoubleOr(m, kVBActionHit) : kVBActionHit;
        if (t >= 13) return Between(u, 4, 6) ? DoubleOr(m, kVBActionHit) : kVBActionHit;
        return kVBActionHit;
    }
    if (t >= 17) return kVBActionStand;
    if (t >= 13) return Between(u, 2, 6) ? kVBActionStand : kVBActionHit;
    if (t == 12) return Between(u, 4, 6) ? kVBActionStand : kVBActionHit;
    if (t == 11) return DoubleOr(m, kVBActionHit);
    if (t == 10) return Between(u, 2, 9) ? DoubleOr(m, kVBActionHit) : kVBActionHit;
    if (t == 9) return Between(u, 2, 6) ? DoubleOr(m, kVBActionHit) : kVBActionHit;
    if (t == 8) {
        // A hard 8 made of 2 and 6 is kept from doubling: against a 5 it hits, while 5 and 3
        // double.
        const bool twoSix = m.GetHandSize(hand) == 2 &&
                            ((GetRank(m.GetCard(hand, 0)) == 2 && GetRank(m.GetCard(hand, 1)) == 6) ||
                             (GetRank(m.GetCard(hand, 0)) == 6 && GetRank(m.GetCard(hand, 1)) == 2));
        return (Between(u, 5, 6) && !twoSix) ? DoubleOr(m, kVBActionHit) : kVBActionHit;
    }
    return kVBActionHit;
}

namespace {

// A game's own seed, well mixed: neighbouring seeds start alike.
int GameSeed(int seed, long game) {
    // The seed fills the high 32 bits and the game number is added below, so seed 1, game 2 starts
    // from 0x0000000100000002. The cast through uint32_t keeps a negative seed from spreading its
    // sign bits.
    uint64_t z = (static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 32) + static_cast<uint64_t>(game);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeping 31 bits means the int is never negative.
    return static_cast<int>(z & 0x7FFFFFFF);
}

// Plays the games; with `nets`, each game's net per stake is kept, and each
// game deals from a deck shuffled afresh from the game's own seed, so that
// two machines given the same seed see the same cards game by game.
VBSimResult PlayGames(int machineType, VBSimPolicy policy, long games, int seed, std::vector<float>* nets) {
    // Every draw of the run, the seat's set-up included, from its own generator.
    OSRandom random(seed);
    RandomGeneratorScope drawFrom(random);
    NullCasinoSeam seam;
    seam.machineId = machineType;
    seam.machineValue = kSimDenomination;
    // The seam is global and the new one lives on this stack frame, so the old one must be back
    // before returning.
    CasinoSeam* previous = &TheCasinoSeam();
    SetCasinoSeam(&seam);
    SimPlayerHooks hooks;
    CasinoPlayer player(&hooks);
    player.Init(0, PLAYER_AI);
    player.SetName("Odds");
    seam.seats = {&player};
    player.GetCasinoSettings().SetBank(Money{kSimBankDollars, 0});

    VBSimResult result;
    {
        // The inner block destroys the machine while the seam, player and generator it uses still
        // exist.
        VideoBlackjackState m;
        // Set before Init, because Init already shuffles from this source.
        m.SetRandomSource(&random);
        m.Init();
        const int64_t stakeCents = m.GetMoneyFromCredits(kSimStake).Cents();
        double sum = 0, sumSquares = 0;
        for (long game = 0; game < games; ++game) {
            if (nets) {
                // The random sequence starts over for each game, so the number of draws taken by
                // earlier games does not shift it.
                random.Seed(GameSeed(seed, game));
                m.Shuffle();
            }
            m.SetCredits(kSimMeter);
            // Measured after the refill and before the bet. A game that ends 5 credits up gives
            // 500 / 500 = 1, and a lost single bet gives -1.
            const int64_t before = player.GetBank().Cents() + m.GetMoneyFromCredits(kSimMeter).Cents();
            // Without a room script the deal runs to its end inside this click, so the loop starts
            // with a decision to make or a game already settled.
            m.DoClick(kVBButtonBetMax);
            for (int step = 0; step < kMaxDecisions && !m.IsGameSettled(); ++step) {
                if (m.IsInsuranceQuestionOpen()) {
                    m.PlayerWantsInsurance(false);
                    continue;
                }
                const int action =
                    policy == VBSimPolicy::Chart ? m.GetRecommendedAction() : VBBasicStrategyAction(m);
                switch (action) {
                    case kVBActionHit: m.Hit(); break;
                    case kVBActionDouble: m.Double(); break;
                    case kVBActionSplit: m.Split(); break;
                    default: m.Stand(); break;
                }
            }
            // An unsettled game ends the run uncounted, so the averages divide by result.games and
            // not by the number asked for.
            if (!m.IsGameSettled()) break;
            const int64_t after = player.GetBank().Cents() + m.GetMoneyOnTable().Cents();
            const double net = static_cast<double>(after - before) / static_cast<double>(stakeCents);
            if (nets) nets->push_back(static_cast<float>(net));
            sum += net;
            sumSquares += net * net;
            ++result.games;
        }
        if (result.games > 0) {
            const double n = static_cast<double>(result.games);
            const double mean = sum / n;
            // Sample variance, taken as 0 for a single game. Nets of 1 and -1 give mean 0,
            // variance 2 and a standard error of 100 percent. Rounding can leave a tiny negative
            // value, hence the max before the root.
            const double variance = n > 1 ? (sumSquares - n * mean * mean) / (n - 1) : 0.0;
            result.returnPercent = 100.0 * mean;
            result.standardErrorPercent = 100.0 * std::sqrt(std::max(variance, 0.0) / n);
        }
    }
    SetCasinoSeam(previous);
    return result;
}

}  // namespace

VBSimResult SimulateVideoBlackjack(int machineType, VBSimPolicy policy, long games, int seed) {
    return PlayGames(machineType, policy, games, seed, nullptr);
}

VBSimDifference SimulateVideoBlackjackDifference(VBSimPolicy policy, long games, int seed) {
    std::vector<float> classic, super;
    classic.reserve(static_cast<size_t>(games));
    super.reserve(static_cast<size_t>(games));
    PlayGames(kVBClassic, policy, games, seed, &classic);
    PlayGames(kVBSuper, policy, games, seed, &super);
    VBSimDifference result;
    // A run can stop early, so only games finished on both machines are compared; index i is the
    // same game in both lists.
    const size_t n = std::min(classic.size(), super.size());
    if (n == 0) return result;
    double sum = 0, sumSquares = 0;
    for (size_t i = 0; i < n; ++i) {
        // Games that end alike on both machines cancel to 0, which keeps the spread of the
        // differences small.
        const double d = static_cast<double>(classic[i]) - static_cast<double>(super[i]);
        sum += d;
        sumSquares += d * d;
    }
    const double count = static_cast<double>(n);
    const double mean = sum / count;
    const double variance = n > 1 ? (sumSquares - count * mean * mean) / (count - 1) : 0.0;
    result.games = static_cast<long>(n);
    result.differencePercent = 100.0 * mean;
    result.standardErrorPercent = 100.0 * std::sqrt(std::max(variance, 0.0) / count);
    return result;
}

// The name must match exactly. Either output may be null, and an unknown name leaves both
// untouched.
bool VBSimLine(const std::string& name, int* machineType, VBSimPolicy* policy) {
    const struct {
        const char* name;
        int type;
        VBSimPolicy policy;
    } lines[] = {{"classic-chart", kVBClassic, VBSimPolicy::Chart},
                 {"super-chart", kVBSuper, VBSimPolicy::Chart},
                 {"classic-basic", kVBClassic, VBSimPolicy::Basic},
                 {"super-basic", kVBSuper, VBSimPolicy::Basic}};
    for (const auto& line : lines) {
        if (name != line.name) continue;
        if (machineType) *machineType = line.type;
        if (policy) *policy = line.policy;
        return true;
    }
    return false;
}
