#include "games/royalmatch/RoyalMatchOdds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

#include "casino/money/CasinoPlayer.h"
#include "games/royalmatch/RoyalMatchAI.h"
#include "games/royalmatch/RoyalMatchGame.h"
#include "games/royalmatch/RoyalMatchOddsStage.h"
#include "games/royalmatch/RoyalMatchOptions.h"
#include "games/royalmatch/RoyalMatchState.h"
#include "shell/GameSettings.h"

namespace {

int64_t RoyalMatchNetCents(const CasinoPlayer& player) {
    Money net{0, 0};
    player.GetNet(net);
    return net.Cents();
}

// Mean and standard error, in percent, of a run of values.
struct RoyalMatchOddsTally {
    double sum = 0, sumSquares = 0;
    long count = 0;
    void Add(double v) {
        sum += v;
        sumSquares += v * v;
        ++count;
    }
    double MeanPercent() const { return count ? 100.0 * sum / count : 0.0; }
    double ErrorPercent() const {
        if (!count) return 0.0;
        const double mean = sum / count;
        return 100.0 * std::sqrt(std::max(0.0, sumSquares / count - mean * mean) / count);
    }
};

enum class RoyalMatchOddsGameEnd { kPlayed, kUnaccounted, kStalled };

// One game after another through the round flow, the driver answering for
// the seat as its player would: bets, decisions, insurance, the viewing stops.
class RoyalMatchOddsDriver {
public:
    RoyalMatchOddsDriver(BlackjackOddsBench& bench, const std::vector<CardValue>& stacked)
        : bench_(bench),
          state_(static_cast<RoyalMatchState&>(bench.State())),
          stage_(state_),
          game_(state_, static_cast<RoyalMatchAI&>(bench.AI()), stage_) {
        stage_.stacked.assign(stacked.begin(), stacked.end());
        game_.Init();
        game_.StartGame(0);
    }

    // Plays one game. `side` is the side bet's result and `bonus` the
    // dealer's bonuses, in dollars; unaccounted when they do not explain
    // the bank's change, stalled when the flow stopped with nothing to wait for.
    RoyalMatchOddsGameEnd PlayGame(double& side, double& bonus) {
        CasinoPlayer& player = bench_.Player();
        const int64_t bankAtStart = player.GetBank().Cents();
        const int64_t netAtStart = RoyalMatchNetCents(player);
        int64_t sideCents = 0;
        bool sideSeen = false;
        using Wait = RoyalMatchOddsStage::Wait;
        for (int step = 0; step < kRoyalMatchOddsStepLimit; ++step) {
            while (stage_.cued) {
                stage_.cued = false;
                stage_.wait = Wait::None;
                game_.Tick();
            }
            const int seat = state_.GetCurPlayerIndex();
            switch (stage_.wait) {
                case Wait::Action:
                    if (game_.DoAction(seat, bench_.AI().GetAction(seat), false)) stage_.cued = true;
                    break;
                case Wait::Insurance:
                    state_.SetPlayerWantsInsurance(seat, false);
                    stage_.cued = true;
                    break;
                case Wait::Intermission:
                    // Only the side bets have been settled so far.
                    sideCents = RoyalMatchNetCents(player) - netAtStart;
                    sideSeen = true;
                    state_.intermission = 1;
                    stage_.cued = true;
                    break;
                case Wait::Continue: {
                    state_.intermission = 0;
                    const int64_t bonusCents =
                        (player.GetBank().Cents() - bankAtStart) - (RoyalMatchNetCents(player) - netAtStart);
                    side = sideCents / 100.0;
                    bonus = bonusCents / 100.0;
                    const bool sound = sideSeen && bonusCents % (100LL * kRoyalMatchDealerBonus) == 0 && bonusCents >= 0;
                    game_.StartGame(0);
                    bench_.KeepBankInRange();
                    return sound ? RoyalMatchOddsGameEnd::kPlayed : RoyalMatchOddsGameEnd::kUnaccounted;
                }
                case Wait::Betting:
                case Wait::None:
                    if (!Bet(seat)) return RoyalMatchOddsGameEnd::kStalled;
                    break;
                case Wait::Restart:
                    return RoyalMatchOddsGameEnd::kStalled;
            }
        }
        return RoyalMatchOddsGameEnd::kStalled;
    }

private:
    static constexpr int kRoyalMatchOddsStepLimit = 1000;

    // The seat's $10 and $1, confirmed as the finished-betting dialog does.
    bool Bet(int seat) {
        CasinoPlayer* p = state_.GetPlayer(seat);
        if (seat != BlackjackOddsBench::kSeat || !p || p->bHasBet) return false;
        Money stake{BlackjackOddsBench::kStake, 0};
        state_.GetMainBet(seat).AddToBet(stake, 0, true);
        Money dollar{1, 0};
        state_.GetSideBet(seat).AddToBet(dollar, 0, true);
        p->bHasBet = 1;
        stage_.cued = true;
        return true;
    }

    BlackjackOddsBench& bench_;
    RoyalMatchState& state_;
    RoyalMatchOddsStage stage_;
    RoyalMatchGame game_;
};

}  // namespace

const BlackjackOddsGame& BlackjackOddsGameOfRoyalMatch() {
    static const BlackjackOddsGame game{
        kRoyalMatchBlockSize,
        WriteRoyalMatchBlock,
        [](BlackjackTable& table) -> std::unique_ptr<BlackjackState> { return std::make_unique<RoyalMatchState>(table); },
        [](BlackjackState& state) -> std::unique_ptr<BlackjackAI> {
            return std::make_unique<RoyalMatchAI>(static_cast<RoyalMatchState&>(state));
        },
    };
    return game;
}

BlackjackMainBetResult SimulateRoyalMatchMainBet(const BlackjackOddsRules& rules, long rounds, int seed) {
    return SimulateBlackjackMainBet(rules, rounds, seed, BlackjackOddsGameOfRoyalMatch());
}

double RoyalMatchSideBetReturnPercent(const BlackjackOddsRules& rules) {
    BlackjackOddsBench bench(rules, BlackjackOddsGameOfRoyalMatch(), 1, PLAYER_AI);
    RoyalMatchState& state = static_cast<RoyalMatchState&>(bench.State());
    CasinoPlayer& player = bench.Player();
    constexpr int seat = BlackjackOddsBench::kSeat;

    // The shoe as the state fills it: each card and how many of it.
    std::map<CardValue, int> shoe;
    LogicalDeck& deck = state.GetDeck();
    for (int i = 0; i < deck.GetNumCards(); ++i) ++shoe[deck.GetCard(i)];
    const double cards = deck.GetNumCards();
    if (cards < 2) return 0.0;

    double total = 0;
    for (const auto& [first, firstCount] : shoe) {
        for (const auto& [second, secondCount] : shoe) {
            const double ways = static_cast<double>(firstCount) * (first == second ? secondCount - 1 : secondCount);
            if (ways <= 0) continue;
            state.ResetForNewGame();
            state.SetCurPlayerIndex(seat, false);
            Money stake{BlackjackOddsBench::kStake, 0};
            state.GetMainBet(seat).AddToBet(stake, 0, true);
            Money dollar{1, 0};
            state.GetSideBet(seat).AddToBet(dollar, 0, true);
            state.AddCard(seat, first, 0);
            state.AddCard(seat, second, 0);
            const int64_t before = player.GetBank().Cents();
            state.DetermineRmPayout(seat);
            const double paid = static_cast<double>(player.GetBank().Cents() - before) / 100.0;
            total += ways * (paid - 1.0);
        }
    }
    return 100.0 * total / (cards * (cards - 1));
}

RoyalMatchSideBonusResult SimulateRoyalMatchSideBonus(const BlackjackOddsRules& rules, long rounds, int seed,
                                                      const std::vector<CardValue>& stacked) {
    // The viewing stops are on: the first marks where the side bets are done.
    BlackjackOddsRules flowRules = rules;
    flowRules.options.showContinue = true;
    BlackjackOddsBench bench(flowRules, BlackjackOddsGameOfRoyalMatch(), seed, PLAYER_HUMAN_SHADOW);
    RoyalMatchOddsDriver driver(bench, stacked);
    RoyalMatchOddsTally both, sideOnly;
    RoyalMatchSideBonusResult result;
    for (long i = 0; i < rounds; ++i) {
        double side = 0, bonus = 0;
        const RoyalMatchOddsGameEnd end = driver.PlayGame(side, bonus);
        if (end != RoyalMatchOddsGameEnd::kPlayed) ++result.faults;
        // A flow that stopped cannot be driven on.
        if (end == RoyalMatchOddsGameEnd::kStalled) break;
        both.Add(side + bonus);
        sideOnly.Add(side);
        const long paid = std::lround(bonus / kRoyalMatchDealerBonus);
        result.bonuses += paid;
        result.bonusRounds += paid > 0;
    }
    result.rounds = both.count;
    result.returnPercent = both.MeanPercent();
    result.standardErrorPercent = both.ErrorPercent();
    result.sidePercent = sideOnly.MeanPercent();
    result.sideStandardErrorPercent = sideOnly.ErrorPercent();
    return result;
}
