// Multi-line video slots: every machine's exact return over every screen
// (each reel over its whole strip), through the machine's own model, at 15
// lines x 3 credits, 15 lines x 1 credit and 1 line x 1 credit; the bonus
// counted at its exact mean. A `#` line per machine gives P(bonus) and the
// bonus's mean. `--rules stops-skip-last` never stops on a strip's last index.

#include <cstdio>
#include <string>
#include <vector>

#include "OddsGame.h"
#include "games/videoslots/MLVSlotState.h"
#include "games/videoslots/OneOfNinePicks.h"

namespace {

struct VideoSlotBet {
    const char* name;
    int lines, perLine;
};
constexpr VideoSlotBet kBets[] = {{"15x3", 15, 3}, {"15x1", 15, 1}, {"1x1", 1, 1}};

struct Totals {
    double win = 0;  // line credits summed over every screen
    long hits = 0;   // screens paying a line or the bonus
    long bonuses = 0;
    long screens = 0;
};

// Every screen of the machine at one bet, each answered through the model.
Totals Enumerate(int machineId, const VideoSlotBet& bet, bool skipLast) {
    MLVSlotState model;
    model.Init(machineId);
    model.setTraceWins(false);
    model.setPaylineBet(bet.lines, true);
    model.setCreditsBetPerLine(bet.perLine);
    const MLVSlotMachineSpec& spec = model.machine();
    int limits[kMLVMaxReels] = {};
    for (int reel = 0; reel < spec.reels; ++reel) limits[reel] = spec.strips[reel].length - (skipLast ? 1 : 0);
    int stops[kMLVMaxReels] = {};
    Totals t;
    for (;;) {
        model.SetCredits(model.totalBet());
        model.reelSpinningStarted();
        model.reelNeedAnswers(stops);
        t.win += model.lastWin();
        const bool bonus = model.bonusOwed();
        t.bonuses += bonus ? 1 : 0;
        t.hits += (bonus || model.lastWin() > 0) ? 1 : 0;
        ++t.screens;
        model.endBonus();
        int reel = 0;
        while (reel < spec.reels && ++stops[reel] == limits[reel]) stops[reel++] = 0;
        if (reel == spec.reels) break;
    }
    return t;
}

int RunVideoSlots(const OddsOptions& options) {
    bool skipLast = false;
    if (options.rules == "stops-skip-last") skipLast = true;
    else if (!options.rules.empty()) {
        std::fprintf(stderr, "videoslots: unknown rules \"%s\" (only stops-skip-last)\n", options.rules.c_str());
        return 2;
    }
    for (int machineId = kMLVFirstMachine; machineId < kMLVFirstMachine + kMLVMachineCount; ++machineId) {
        const double bonusMean = OneOfNineExpectedCredits(OneOfNineBoardFor(machineId).prizes);
        double bonusChance = -1;
        for (const VideoSlotBet& bet : kBets) {
            const std::string name = std::to_string(machineId) + "-" + bet.name;
            if (!options.Wants(name)) continue;
            const Totals t = Enumerate(machineId, bet, skipLast);
            const double screens = static_cast<double>(t.screens);
            bonusChance = t.bonuses / screens;
            const double returned = (t.win / screens + bonusChance * bonusMean) / (bet.lines * bet.perLine);
            PrintOddsLineWithHits(name.c_str(), (returned - 1) * 100, 0.0, true, 100.0 * t.hits / screens);
            if (bet.lines == 15 && bet.perLine == 3)
                std::printf("# %d bonus %.10f (%ld of %ld) mean %.4f\n", machineId, bonusChance, t.bonuses, t.screens,
                            bonusMean);
        }
    }
    return 0;
}

const OddsGameRegistration videoSlotsRegistration("videoslots", RunVideoSlots);

}  // namespace
