#include "games/roulette/RouletteOdds.h"

#include <cmath>
#include <memory>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/roulette/RouletteAI.h"
#include "games/roulette/RouletteGame.h"
#include "games/roulette/RouletteStage.h"
#include "games/roulette/RouletteState.h"
#include "platform/base/OSRandom.h"
#include "shell/PlayerShellHooks.h"

namespace {

// A table of its own: seats, the model and the hooks, put back on exit.
struct RouletteOddsTable {
    RouletteOddsTable() {
        SetPlayerShellHooks(&product);
        SetCasinoSeam(&seam);
        state = std::make_unique<RouletteState>(table);
        seam.state = state.get();
        state->Init();
    }
    ~RouletteOddsTable() {
        seam.state = nullptr;
        state.reset();
        seam.seats.clear();
        players.clear();
        SetCasinoSeam(nullptr);
        SetPlayerShellHooks(nullptr);
    }
    CasinoPlayer& Seat(int seat, int type, CIDEnum cid, Money bank) {
        auto p = std::make_unique<CasinoPlayer>();
        p->Init(seat, type);
        p->SetName("Odds");
        if (cid != NOBODY) p->SetAIID(cid);
        if (seam.seats.size() <= static_cast<size_t>(seat)) seam.seats.resize(static_cast<size_t>(seat) + 1, nullptr);
        seam.seats[static_cast<size_t>(seat)] = p.get();
        p->SetBank(bank);
        players.push_back(std::move(p));
        return *players.back();
    }

    RouletteBareProduct product;
    RouletteBareSeam seam;
    NullRouletteTable table;
    std::unique_ptr<RouletteState> state;
    std::vector<std::unique_ptr<CasinoPlayer>> players;
};

struct RouletteKind {
    const char* name;
    std::vector<int> bets;
};

std::vector<int> RouletteBetRange(int from, int to) {
    std::vector<int> v;
    for (int b = from; b <= to; ++b) v.push_back(b);
    return v;
}

std::vector<RouletteKind> RouletteKinds() {
    std::vector<int> splits = RouletteBetRange(38, 98);
    splits.push_back(157);
    return {
        {"straight", RouletteBetRange(0, 37)}, {"split", splits},
        {"street", RouletteBetRange(99, 110)}, {"trio", RouletteBetRange(158, 160)},
        {"corner", RouletteBetRange(111, 132)}, {"five-number", {133}},
        {"six-line", RouletteBetRange(134, 144)}, {"column", RouletteBetRange(145, 147)},
        {"dozen", RouletteBetRange(148, 150)}, {"low", {151}},
        {"high", {156}}, {"red", {153}},
        {"black", {154}}, {"even", {152}},
        {"odd", {155}},
    };
}

// The exact return of one bet alone, in percent.
double RouletteExactReturnOfBet(int bet) {
    const Money stake{10, 0};
    double back = 0;
    RouletteOddsTable t;
    CasinoPlayer& p = t.Seat(0, PLAYER_HUMAN_FACE, NOBODY, Money{1000, 0});
    for (int pocket = 0; pocket < kRoulettePockets; ++pocket) {
        t.state->ResetForNewGame();
        p.SetBank(Money{1000, 0});
        t.state->SetCurPlayerIndex(0, false);
        Money amount = stake;
        t.state->GetBet(bet).AddToBet(amount, 0, false);
        t.state->SetWinningNumber(pocket);
        t.state->GetBet(bet).Payout(0, 0, t.state->IsAWinningBet(bet) ? 1 : 0, t.state->GetPayoutMultiplier(bet), 1);
        back += static_cast<double>(p.GetBank().Cents() - (Money{1000, 0} - stake).Cents());
    }
    return 100.0 * (back / kRoulettePockets - stake.Cents()) / stake.Cents();
}

// Measures the stakes laid on each spin.
class RouletteOddsStage : public RouletteInstantStage {
public:
    using RouletteInstantStage::RouletteInstantStage;

    double roundStaked = 0, roundExpected = 0;

    void SpinWheel() override {
        roundStaked = roundExpected = 0;
        for (int b = 0; b < kRouletteBets; ++b) {
            const double edge = b == 133 ? -3.0 / 38.0 : -2.0 / 38.0;
            for (int s = 0; s < kRouletteSeats; ++s) {
                const double cents = static_cast<double>(state_.GetBet(b).GetBet(s, 0).Cents());
                roundStaked += cents;
                roundExpected += cents * edge;
            }
        }
        RouletteInstantStage::SpinWheel();
    }
};

}  // namespace

std::vector<RouletteOddsLine> ComputeRouletteExactReturns() {
    std::vector<RouletteOddsLine> lines;
    for (const RouletteKind& kind : RouletteKinds()) {
        double sum = 0;
        for (int bet : kind.bets) sum += RouletteExactReturnOfBet(bet);
        lines.push_back({kind.name, sum / static_cast<double>(kind.bets.size())});
    }
    return lines;
}

RouletteTableSim SimulateRouletteTable(long rounds, int seed) {
    RouletteTableSim sim;
    OSRandom random(seed);
    RandomGeneratorScope drawFrom(random);
    RouletteOddsTable t;
    t.seam.minBet = 5;
    t.seam.maxBet = 1000;
    const CIDEnum cids[kRouletteSeats] = {static_cast<CIDEnum>(20), static_cast<CIDEnum>(22),
                                          static_cast<CIDEnum>(25), static_cast<CIDEnum>(28)};
    for (int s = 0; s < kRouletteSeats; ++s) t.Seat(s, PLAYER_AI, cids[s], Money{1000000, 0});
    RouletteAI ai(*t.state);
    RouletteOddsStage stage(*t.state);
    stage.attract = true;
    RouletteGame game(*t.state, ai, stage);

    double staked = 0, net = 0, expected = 0;
    double sumSq = 0;
    std::vector<double> stakes, nets;
    long seen = 0;
    game.StartGame();
    while (stage.rounds < rounds && stage.cued) {
        stage.cued = false;
        game.Tick();
        if (stage.rounds != seen) {
            seen = stage.rounds;
            double roundNet = 0;
            for (int s = 0; s < kRouletteSeats; ++s)
                roundNet += static_cast<double>(t.state->GetPlayer(s)->lastNet.Cents());
            stakes.push_back(stage.roundStaked);
            nets.push_back(roundNet);
            staked += stage.roundStaked;
            net += roundNet;
            expected += stage.roundExpected;
        }
    }
    sim.rounds = static_cast<long>(stakes.size());
    sim.staked = staked / 100.0;
    if (staked <= 0 || stakes.size() < 2) return sim;
    const double r = net / staked;
    for (size_t i = 0; i < stakes.size(); ++i) {
        const double d = nets[i] - r * stakes[i];
        sumSq += d * d;
    }
    const double n = static_cast<double>(stakes.size());
    const double meanStake = staked / n;
    sim.returnPercent = 100.0 * r;
    sim.standardErrorPercent = 100.0 * std::sqrt(sumSq / (n * (n - 1))) / meanStake;
    sim.expectedPercent = 100.0 * expected / staked;
    return sim;
}

// ---- The bare table -------------------------------------------------------------------------------

CasinoPlayer* RouletteBareSeam::GetCurPlayer() { return state ? state->GetCurPlayer() : curPlayer; }

void RouletteBareSeam::GetTotalBet(int seat, Money& total) {
    if (state) total = total + state->StakesStillOut(seat);
}

void RouletteInstantStage::SpinWheel() {
    RouletteFinishSpin(state_, RouletteDrawStopCel());
    cued = true;
}

void RouletteInstantStage::FillSeatWithNewAIPlayer(int seat) {
    if (CasinoPlayer* p = state_.GetPlayer(seat)) p->SetBank(Money{500, 0});
}
