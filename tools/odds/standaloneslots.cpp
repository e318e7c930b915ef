// The stand-alone video slots' exact returns, played through the machines
// themselves. Every way a spin's draw can go is enumerated: the machine
// draws under a script that serves one path's values (one value standing
// for each run of values that draw alike, weighted by its chance), and
// plays the rest of the spin tick by tick, bonus frames and countdown
// included, paying onto its own meter.
// `odds threewishes`: each bet without the multiplier, each bet played every
// spin with it, and betting 1 but 3 while a multiplier shows; the chain
// over the multiplier states takes each state's pays and next states from
// the machine.
// `odds roadpizza`: each bet without the pizza, and with it over a cycle of
// spins up to four 8s plus the spins the timed countdown lets the player
// start (`--rules pause-N`: N ticks between a payout and the next spin, 0
// by default); the pizza's pay found by a chain over the sets of slices
// whose steps and pays the machine plays.

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "OddsGame.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScriptedRandom.h"
#include "games/standaloneslots/RoadPizzaMachine.h"
#include "games/standaloneslots/ThreeWishesMachine.h"
#include "platform/base/OSRandom.h"
#include "shell/PlayerShellHooks.h"

namespace {

// Seat 0 with a large bank on a seam and a generator of its own: the
// machines buy their credits and book their nets through it.
class Bench : public PlayerShellHooks {
public:
    explicit Bench(int seed) : random_(seed), drawFrom_(random_) {
        SetPlayerShellHooks(this);
        seam_.machineValue = kVideoSlotDollarDenomination;
        player_ = std::make_unique<CasinoPlayer>();
        player_->Init(0, PLAYER_HUMAN_SHADOW);
        player_->GetCasinoSettings().SetBank(Money{100000000, 0});
        seam_.seats = {player_.get()};
        SetCasinoSeam(&seam_);
    }
    ~Bench() override {
        SetCasinoSeam(nullptr);
        player_.reset();
        SetPlayerShellHooks(nullptr);
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }

private:
    // First made and last gone: what the script does not serve comes from here.
    OSRandom random_;
    RandomGeneratorScope drawFrom_;

public:
    VideoSlotHost host;  // sound off, animations on

private:
    NullCasinoSeam seam_;
    std::unique_ptr<CasinoPlayer> player_;
};

// One way a spin's draw goes: the values served, in order, and its chance.
struct DrawPath {
    std::vector<std::pair<int, int>> draws;
    double chance = 0;
    int outcome = -1;  // the winning symbol of the first draw, -1 a loss
};

// How many of `draws` values of the first draw give each outcome (index
// symbols, the last a loss), and the first value of each.
template <int kOutcomes, class OutcomeOfDraw>
void CountOutcomes(int draws, OutcomeOfDraw outcomeOf, std::array<int, kOutcomes + 1>& counts,
                   std::array<int, kOutcomes + 1>& first) {
    counts.fill(0);
    first.fill(-1);
    for (int r = 0; r < draws; ++r) {
        const int o = outcomeOf(r);
        const int i = o < 0 ? kOutcomes : o;
        if (counts[i]++ == 0) first[i] = r;
    }
}

// The paths must cover every draw once.
void CheckChances(const std::vector<DrawPath>& paths) {
    double sum = 0;
    for (const DrawPath& p : paths) sum += p.chance;
    if (std::fabs(sum - 1) > 1e-9) throw std::runtime_error("the draw paths do not add up to every draw");
}

// Ticks the machine until it waits (or has drawn); a machine stuck longer
// than any spin and bonus takes is a fault, not a figure.
template <class Machine, class Done>
void TickUntil(Machine& m, Done done) {
    for (int ticks = 0; !done(); ++ticks) {
        if (ticks > 100000) throw std::runtime_error("the machine never came back to the player");
        m.Tick();
    }
}

// One spin at the bet whose draw the path serves, played to its end; the
// credits it paid (the bet not taken off).
template <class Machine>
int64_t PlaySpin(Machine& m, int bet, const DrawPath& path) {
    TickUntil(m, [&] { return m.IsWaiting(); });
    if (m.Credits() < 100000) m.InsertCredits(1000000);
    while (m.Bet() < bet) m.BetOne();
    const int64_t before = m.Credits();
    {
        // The spin draws its symbols as it starts.
        ScriptedRandom script;
        for (const auto& [limit, value] : path.draws) script.Expect(limit, value);
        m.Spin();
        TickUntil(m, [&] { return m.SymbolsDrawn(); });
        if (!script.Faults().empty())
            throw std::runtime_error("the machine's draw left the enumerated path: " + script.Faults().front());
    }
    TickUntil(m, [&] { return m.IsWaiting(); });
    return m.Credits() - before;
}

// ---- Three Wishes ----------------------------------------------------------------------------

std::vector<DrawPath> ThreeWishesDrawPaths(double& lose, double& lamps) {
    std::array<int, kThreeWishesSymbols + 1> counts{}, first{};
    CountOutcomes<kThreeWishesSymbols>(kThreeWishesDraws, ThreeWishesWinningSymbolOfDraw, counts, first);
    std::vector<DrawPath> paths;
    for (int s = 0; s < kThreeWishesSymbols; ++s)
        if (counts[s]) paths.push_back({{{kThreeWishesDraws, first[s]}}, double(counts[s]) / kThreeWishesDraws, s});
    // A loss: two symbols, and a third that differs from the first when the two match.
    const double loss = double(counts[kThreeWishesSymbols]) / kThreeWishesDraws;
    for (int s0 = 0; s0 < kThreeWishesSymbols; ++s0)
        for (int s1 = 0; s1 < kThreeWishesSymbols; ++s1) {
            const int n2 = s1 == s0 ? kThreeWishesSymbols - 1 : kThreeWishesSymbols;
            for (int v2 = 0; v2 < n2; ++v2)
                paths.push_back({{{kThreeWishesDraws, first[kThreeWishesSymbols]},
                                  {kThreeWishesSymbols, s0},
                                  {kThreeWishesSymbols, s1},
                                  {n2, v2}},
                                 loss / (kThreeWishesSymbols * kThreeWishesSymbols * n2),
                                 -1});
        }
    CheckChances(paths);
    lose = loss;
    lamps = double(counts[kThreeWishesMultiplierSymbol]) / kThreeWishesDraws;
    return paths;
}

// States of the chain: 0 no multiplier, 1 + i multiplier index i showing.
constexpr int kThreeWishesStates = 1 + kThreeWishesMultipliers;

// What one spin from a state does at one bet: over every path (and every
// multiplier three lamps draw), the mean pay and the chance of each next state.
struct ThreeWishesStep {
    double pay = 0;
    std::array<double, kThreeWishesStates> next{};
};

class ThreeWishesPlay {
public:
    explicit ThreeWishesPlay(Bench& bench) : machine_(bench.host) {
        std::array<int, kThreeWishesMultipliers + 1> counts{}, first{};
        CountOutcomes<kThreeWishesMultipliers>(kThreeWishesDraws, ThreeWishesMultiplierOfDraw, counts, first);
        if (counts[kThreeWishesMultipliers]) throw std::runtime_error("a multiplier draw gives none");
        for (int i = 0; i < kThreeWishesMultipliers; ++i) multiplierChance_[i] = double(counts[i]) / kThreeWishesDraws;
        paths_ = ThreeWishesDrawPaths(lose_, lamps_);
        for (const DrawPath& p : paths_)
            if (p.outcome == kThreeWishesMultiplierSymbol) lampsPath_ = p;
    }

    double Lose() const { return lose_; }
    double Lamps() const { return lamps_; }

    ThreeWishesStep Step(int state, int bet) {
        ThreeWishesStep step;
        for (const DrawPath& p : paths_) {
            const bool lamps = p.outcome == kThreeWishesMultiplierSymbol;
            for (int i = 0; i < (lamps ? kThreeWishesMultipliers : 1); ++i) {
                const double chance = p.chance * (lamps ? multiplierChance_[i] : 1);
                EnterState(state);
                if (lamps) machine_.ForceNextMultiplier(i);
                step.pay += chance * static_cast<double>(PlaySpin(machine_, bet, p));
                step.next[1 + machine_.Multiplier()] += chance;
            }
        }
        return step;
    }

private:
    // A fresh visit, then three lamps with the state's multiplier.
    void EnterState(int state) {
        machine_.InitGame();
        if (state == 0) return;
        machine_.ForceNextMultiplier(state - 1);
        PlaySpin(machine_, 1, lampsPath_);
        if (machine_.Multiplier() != state - 1) throw std::runtime_error("three lamps did not show the multiplier");
    }

    ThreeWishesMachine machine_;
    std::vector<DrawPath> paths_;
    DrawPath lampsPath_;
    std::array<double, kThreeWishesMultipliers> multiplierChance_{};
    double lose_ = 0, lamps_ = 0;
};

// The return of playing the bet of each state, in the long run.
double ChainReturn(const std::array<int, kThreeWishesStates>& bets,
                   const std::array<std::array<ThreeWishesStep, kThreeWishesMaxBet + 1>, kThreeWishesStates>& steps) {
    std::array<double, kThreeWishesStates> chance{};
    chance[0] = 1;
    for (int round = 0; round < 1000; ++round) {
        std::array<double, kThreeWishesStates> next{};
        for (int s = 0; s < kThreeWishesStates; ++s)
            for (int t = 0; t < kThreeWishesStates; ++t) next[t] += chance[s] * steps[s][bets[s]].next[t];
        chance = next;
    }
    double pay = 0, stake = 0;
    for (int s = 0; s < kThreeWishesStates; ++s) {
        pay += chance[s] * steps[s][bets[s]].pay;
        stake += chance[s] * bets[s];
    }
    return 100 * (pay / stake - 1);
}

int RunThreeWishes(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "threewishes: unknown rules \"%s\"\n", options.rules.c_str());
        return 2;
    }
    Bench bench(options.seed);
    ThreeWishesPlay play(bench);
    std::array<std::array<ThreeWishesStep, kThreeWishesMaxBet + 1>, kThreeWishesStates> steps{};
    for (int s = 0; s < kThreeWishesStates; ++s)
        for (int bet = 1; bet <= kThreeWishesMaxBet; ++bet) steps[s][bet] = play.Step(s, bet);
    std::printf("# %.2f%% of spins lose; three lamps on %.2f%% of spins\n", 100 * play.Lose(), 100 * play.Lamps());
    for (int bet = 1; bet <= kThreeWishesMaxBet; ++bet) {
        const std::string name = "base-" + std::to_string(bet);
        PrintOddsLine(name.c_str(), 100 * (steps[0][bet].pay / bet - 1), 0, true);
    }
    for (int bet = 1; bet <= kThreeWishesMaxBet; ++bet) {
        std::array<int, kThreeWishesStates> bets;
        bets.fill(bet);
        const std::string name = "bet-" + std::to_string(bet);
        PrintOddsLine(name.c_str(), ChainReturn(bets, steps), 0, true);
    }
    std::array<int, kThreeWishesStates> raise;
    raise.fill(kThreeWishesMaxBet);
    raise[0] = 1;
    PrintOddsLine("raise-under-multiplier", ChainReturn(raise, steps), 0, true);
    return 0;
}

// ---- Road Pizza ------------------------------------------------------------------------------

constexpr int kRoadPizzaOutcomes = kRoadPizzaSymbols + 1;  // the symbols, then a loss

std::vector<DrawPath> RoadPizzaDrawPaths(std::array<double, kRoadPizzaOutcomes>& outcomeChance) {
    std::array<int, kRoadPizzaOutcomes> counts{}, first{};
    CountOutcomes<kRoadPizzaSymbols>(kRoadPizzaDraws, RoadPizzaWinningSymbolOfDraw, counts, first);
    std::vector<DrawPath> paths;
    // A win: the reel that keeps the symbol, then each other reel wild (0) or not (1 of 1 to 4).
    for (int s = 0; s < kRoadPizzaSymbols; ++s) {
        if (!counts[s]) continue;
        for (int k = 0; k < kRoadPizzaReels; ++k)
            for (int wilds = 0; wilds < 8; ++wilds) {
                DrawPath p{{{kRoadPizzaDraws, first[s]}, {kRoadPizzaReels, k}}, double(counts[s]) / kRoadPizzaDraws, s};
                p.chance /= kRoadPizzaReels;
                for (int i = 0; i < 3; ++i) {
                    const bool wild = wilds & (1 << i);
                    p.draws.push_back({5, wild ? 0 : 1});
                    p.chance *= wild ? 0.2 : 0.8;
                }
                paths.push_back(p);
            }
    }
    // A loss: every way the four symbols are drawn.
    const double loss = double(counts[kRoadPizzaSymbols]) / kRoadPizzaDraws;
    for (int s0 = 0; s0 < 10; ++s0)
        for (int s1 = 0; s1 < 10; ++s1) {
            const bool differ = s0 != s1 && s0 != kRoadPizzaWild && s1 != kRoadPizzaWild;
            const int n2 = differ ? 10 : 9;
            for (int v2 = 0; v2 < n2; ++v2) {
                const int s2 = differ ? v2 : (v2 > 0 ? v2 + 1 : 0);
                const bool free3 = differ || (s0 != s2 && s0 != kRoadPizzaWild && s2 != kRoadPizzaWild);
                const int n3 = free3 ? 10 : 8;
                for (int v3 = 0; v3 < n3; ++v3)
                    paths.push_back({{{kRoadPizzaDraws, first[kRoadPizzaSymbols]}, {10, s0}, {10, s1}, {n2, v2}, {n3, v3}},
                                     loss / (100.0 * n2 * n3),
                                     -1});
            }
        }
    CheckChances(paths);
    for (int o = 0; o < kRoadPizzaOutcomes; ++o) outcomeChance[o] = double(counts[o]) / kRoadPizzaDraws;
    return paths;
}

// The pizza as a set of slices: bit i for the i-th symbol that makes one.
constexpr std::array<int, kRoadPizzaSlices> kSliceSymbols = {0, 2, 3, 4, 5, 6, 7};
constexpr int kPizzaSets = 1 << kRoadPizzaSlices;

int SetOfPizza(const RoadPizzaPizza& pizza) {
    int set = 0;
    for (int k = 0; k < pizza.Count(); ++k)
        for (int i = 0; i < kRoadPizzaSlices; ++i)
            if (pizza.Slot(k) == kSliceSymbols[i]) set |= 1 << i;
    return set;
}

class RoadPizzaPlay {
public:
    explicit RoadPizzaPlay(Bench& bench) : machine_(bench.host) {
        paths_ = RoadPizzaDrawPaths(outcomeChance_);
        // The first path of each outcome stands for it in the pizza's chain.
        for (const DrawPath& p : paths_) {
            const int o = p.outcome < 0 ? kRoadPizzaSymbols : p.outcome;
            if (outcomePath_[o].draws.empty()) outcomePath_[o] = p;
        }
    }

    double OutcomeChance(int outcome) const { return outcomeChance_[outcome]; }

    // Credits a spin pays at the bet, averaged over every draw, with no pizza time.
    double SpinPay(int bet) {
        double pay = 0;
        for (const DrawPath& p : paths_) {
            machine_.InitGame();
            pay += p.chance * static_cast<double>(PlaySpin(machine_, bet, p));
        }
        return pay;
    }

    // Spins the player starts in pizza time, waiting `pause` ticks before each.
    int CountdownSpins(int pause) {
        StartPizzaTime();
        int spins = 0;
        for (;;) {
            for (int i = 0; i < pause; ++i) machine_.Tick();
            if (!machine_.PizzaTime()) return spins;
            PlaySpin(machine_, 1, outcomePath_[kRoadPizzaSymbols]);
            ++spins;
        }
    }

    // The set a spin of each outcome leaves from each set, in pizza time.
    std::array<std::array<int, kRoadPizzaOutcomes>, kPizzaSets> Steps() {
        std::array<std::array<int, kRoadPizzaOutcomes>, kPizzaSets> steps{};
        for (int set = 0; set < kPizzaSets; ++set)
            for (int o = 0; o < kRoadPizzaOutcomes; ++o) {
                BuildPizza(set);
                PlaySpin(machine_, 1, outcomePath_[o]);
                if (!machine_.PizzaTime()) throw std::runtime_error("the countdown ended while the pizza was built");
                steps[set][o] = SetOfPizza(machine_.Pizza());
            }
        return steps;
    }

    // What the pizza of each set pays when the countdown runs out.
    std::array<double, kPizzaSets> Pays() {
        std::array<double, kPizzaSets> pays{};
        for (int set = 0; set < kPizzaSets; ++set) {
            BuildPizza(set);
            int64_t paid = 0;
            while (machine_.PizzaTime()) paid += PlaySpin(machine_, 1, outcomePath_[kRoadPizzaSymbols]);
            pays[set] = static_cast<double>(paid);
        }
        return pays;
    }

private:
    void StartPizzaTime() {
        machine_.InitGame();
        PlaySpin(machine_, 1, outcomePath_[kRoadPizzaPizzaSymbol]);
        if (!machine_.PizzaTime()) throw std::runtime_error("four 8s did not start pizza time");
    }
    // Pizza time with a slice of each symbol of the set.
    void BuildPizza(int set) {
        StartPizzaTime();
        for (int i = 0; i < kRoadPizzaSlices; ++i)
            if (set & (1 << i)) PlaySpin(machine_, 1, outcomePath_[kSliceSymbols[i]]);
        if (SetOfPizza(machine_.Pizza()) != set) throw std::runtime_error("the pizza did not take its slices");
    }

    RoadPizzaMachine machine_;
    std::vector<DrawPath> paths_;
    std::array<DrawPath, kRoadPizzaOutcomes> outcomePath_{};
    std::array<double, kRoadPizzaOutcomes> outcomeChance_{};
};

int RunRoadPizza(const OddsOptions& options) {
    int pause = 0;
    if (!options.rules.empty()) {
        const std::string prefix = "pause-";
        char* end = nullptr;
        long n = -1;
        if (options.rules.rfind(prefix, 0) == 0 && options.rules.size() > prefix.size())
            n = std::strtol(options.rules.c_str() + prefix.size(), &end, 10);
        if (n < 0 || n > 3600 || (end && *end)) {
            std::fprintf(stderr, "roadpizza: unknown rules \"%s\" (pause-0 to pause-3600)\n", options.rules.c_str());
            return 2;
        }
        pause = static_cast<int>(n);
    }
    Bench bench(options.seed);
    RoadPizzaPlay play(bench);
    std::array<double, kRoadPizzaMaxBet + 1> spinPay{};
    for (int bet = 1; bet <= kRoadPizzaMaxBet; ++bet) spinPay[bet] = play.SpinPay(bet);
    const int spins = play.CountdownSpins(pause);
    const auto steps = play.Steps();
    const auto pays = play.Pays();
    std::array<double, kPizzaSets> chance{};
    chance[0] = 1;
    for (int spin = 0; spin < spins; ++spin) {
        std::array<double, kPizzaSets> next{};
        for (int set = 0; set < kPizzaSets; ++set)
            for (int o = 0; o < kRoadPizzaOutcomes; ++o) next[steps[set][o]] += chance[set] * play.OutcomeChance(o);
        chance = next;
    }
    double pizza = 0;
    for (int set = 0; set < kPizzaSets; ++set) pizza += chance[set] * pays[set];
    // Spins up to and with the four 8s that start the countdown.
    const double before = 1 / play.OutcomeChance(kRoadPizzaPizzaSymbol);
    std::printf("# a cycle of %.1f spins to four 8s plus %d countdown spins (%d ticks between spins); "
                "the pizza pays %.4f credits on average\n",
                before, spins, pause, pizza);
    for (int bet = 1; bet <= kRoadPizzaMaxBet; ++bet) {
        const std::string name = "base-" + std::to_string(bet);
        PrintOddsLine(name.c_str(), 100 * (spinPay[bet] / bet - 1), 0, true);
    }
    for (int bet = 1; bet <= kRoadPizzaMaxBet; ++bet) {
        const double cycle = before + spins;
        const std::string name = "bet-" + std::to_string(bet);
        PrintOddsLine(name.c_str(), 100 * ((spinPay[bet] * cycle + pizza) / (bet * cycle) - 1), 0, true);
    }
    return 0;
}

int Guarded(int (*run)(const OddsOptions&), const OddsOptions& options, const char* game) {
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", game, e.what());
        return 1;
    }
}

const OddsGameRegistration threeWishesRegistration(
    "threewishes", [](const OddsOptions& o) { return Guarded(RunThreeWishes, o, "threewishes"); });
const OddsGameRegistration roadPizzaRegistration(
    "roadpizza", [](const OddsOptions& o) { return Guarded(RunRoadPizza, o, "roadpizza"); });

}  // namespace
