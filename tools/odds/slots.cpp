// Reel slots: every theme's exact return at every coin count (with its hit
// frequency), each at $1 with every progressive pool at its start, and a
// progressive's at every other coin too, at each bet that can win its pool; a
// played simulation per theme at its largest bet through the machine and
// its headless driver; the accept loop's keep rates and the progressives'
// chances as comments. `--rules design` searches new strips instead.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "OddsGame.h"
#include "casino/money/NullCasinoSeam.h"
#include "casino/shell/ProgressivePools.h"
#include "engine/core/zebGlue.h"
#include "games/slots/SlotHeadlessDriver.h"
#include "games/slots/SlotMachineState.h"
#include "games/slots/SlotReturnCalculator.h"
#include "games/slots/SlotStripSearch.h"
#include "games/slots/SlotThemes.h"
#include "platform/base/OSRandom.h"

namespace {

constexpr int kDollarDenomination = 3;

std::string Bet(int machineId, int coins, const char* suffix = "") {
    return "machine-" + std::to_string(machineId) + "-" + std::to_string(coins) + suffix;
}

bool HasAcceptLoop(const SlotMachineUnit& theme) {
    return theme.GetNumLines() > 1 && !(theme.IsProgressive() && theme.GetType() != 1);
}

void PrintRate(int machineId, const char* kind, long kept, long passes) {
    const double rate = passes ? static_cast<double>(kept) / passes : 0;
    const double se = passes ? std::sqrt(rate * (1 - rate) / passes) : 0;
    std::printf("# accept machine-%d %s %.4f %.4f\n", machineId, kind, rate, se);
}

void PlayTheme(int machineId, long rounds, NullCasinoSeam& seam) {
    const auto theme = MakeSlotTheme(machineId);
    const int coins = theme->GetMaxCreditsCanBet();
    SlotHeadlessDriver driver;
    SlotMachineState machine(*theme, driver, nullptr);
    driver.Attach(&machine);
    machine.Init();
    SlotPassCounts counts;
    machine.SetPassCounts(&counts);
    double sum = 0, squares = 0;
    for (long round = 0; round < rounds; ++round) {
        machine.SetCredits(coins);
        machine.BetMax();
        machine.DoClick(kSlotSpin);
        const double net = static_cast<double>(machine.GetCredits()) / coins - 1;
        sum += net;
        squares += net * net;
        for (int pool = 0; pool < kNumProgressivePools; ++pool) seam.pools[pool] = ProgressivePoolStart(pool);
    }
    const double mean = sum / rounds;
    const double variance = std::max(0.0, squares / rounds - mean * mean);
    PrintOddsLine(Bet(machineId, coins, "-play").c_str(), mean * 100, std::sqrt(variance / rounds) * 100, false);
    if (HasAcceptLoop(*theme)) {
        PrintRate(machineId, "lose", counts.loseKept, counts.lose);
        PrintRate(machineId, "one", counts.oneKept, counts.one);
    }
}

// A progressive pays its pool in credits of the coin played, and a pool
// serves several coins (the classic's first from 5 to 25 cents): its
// return differs by the coin at every bet that can win the pool, with every
// pool at its start. Lines "machine-ID-COINS-at-CENTSc".
void PrintProgressiveByDenomination(int machineId, SlotMachineUnit& theme, int coins, const OddsOptions& options,
                                    const NullCasinoSeam& seam) {
    static constexpr int kCents[12] = {5, 10, 25, 100, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};
    for (int denomination = 0; denomination < 12; ++denomination) {
        if (denomination == kDollarDenomination) continue;  // the line above
        const std::string bet = Bet(machineId, coins, ("-at-" + std::to_string(kCents[denomination]) + "c").c_str());
        if (!options.Wants(bet)) continue;
        const SlotProgressiveOffer offer = SlotProgressiveOfferFor(machineId, denomination, seam.pools);
        const SlotExactFigures figures = SlotExactReturn(theme, coins, offer);
        PrintOddsLineWithHits(bet.c_str(), figures.returnPercent, 0.0, true, figures.hitPercent);
    }
}

int Design(const OddsOptions& options) {
    SlotStripSearchGoal goal;
    if (options.rounds > 0) goal.steps = static_cast<int>(options.rounds);
    for (int machineId : kSlotMachineIds) {
        if (machineId == 1 || machineId == 25 || machineId == 29) continue;  // 1 as given; 25, 29 share
        if (!options.Wants("machine-" + std::to_string(machineId))) continue;
        double distance = 0;
        const SlotStrips strips = SearchSlotStrips(machineId, SlotThemeStrips(machineId), goal, distance);
        std::printf("%s", SlotStripsSource(strips, machineId).c_str());
        std::fprintf(stderr, "machine %d: %.4f outside the band\n", machineId, distance);
    }
    return 0;
}

int RunSlots(const OddsOptions& options) {
    if (options.rules == "design") return Design(options);
    if (!options.rules.empty()) {
        std::fprintf(stderr, "slots: unknown rules \"%s\" (only design)\n", options.rules.c_str());
        return 2;
    }
    NullCasinoSeam seam;
    seam.machineValue = kDollarDenomination;
    SetCasinoSeam(&seam);
    for (int machineId : kSlotMachineIds) {
        const auto theme = MakeSlotTheme(machineId);
        const SlotProgressiveOffer offer = SlotProgressiveOfferFor(machineId, kDollarDenomination, seam.pools);
        for (int coins = 1; coins <= theme->GetMaxCreditsCanBet(); ++coins) {
            const std::string bet = Bet(machineId, coins);
            const bool wanted = options.Wants(bet);
            if (!wanted && !theme->IsProgressive()) continue;
            const SlotExactFigures figures = SlotExactReturn(*theme, coins, offer);
            if (wanted) {
                PrintOddsLineWithHits(bet.c_str(), figures.returnPercent, 0.0, true, figures.hitPercent);
                if (theme->IsProgressive())
                    std::printf("# jackpot %s %.10f\n", bet.c_str(), figures.jackpotProbability);
            }
            if (figures.jackpotProbability > 0) PrintProgressiveByDenomination(machineId, *theme, coins, options, seam);
        }
    }
    OSRandom random(options.seed);
    RandomGeneratorScope drawFrom(random);
    const long rounds = options.rounds > 0 ? options.rounds : 100000;
    for (int machineId : kSlotMachineIds) {
        const auto theme = MakeSlotTheme(machineId);
        if (options.Wants(Bet(machineId, theme->GetMaxCreditsCanBet(), "-play"))) PlayTheme(machineId, rounds, seam);
    }
    SetCasinoSeam(nullptr);
    return 0;
}

const OddsGameRegistration slotsRegistration("slots", RunSlots);

}  // namespace
