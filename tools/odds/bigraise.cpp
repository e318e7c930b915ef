// Big Raise: the bonus exactly over every five-card hand; the ante with a
// big raise of three antes (as computer seats bet) or of one, simulated
// with the seat keeping bets at risk by the advice.

#include <cstdio>

#include "OddsGame.h"
#include "games/bigraise/BigRaiseOdds.h"

namespace {

int RunBigRaise(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "bigraise: no rules to choose (\"%s\")\n", options.rules.c_str());
        return 2;
    }
    if (options.Wants("bonus")) {
        const BigRaiseBonusResult b = EnumerateBigRaiseBonus();
        PrintOddsLine("bonus", b.returnPercent, 0.0, true);
        std::printf("# bonus: %lld of %lld hands win\n", static_cast<long long>(b.winningHands),
                    static_cast<long long>(b.hands));
    }
    const long rounds = options.rounds > 0 ? options.rounds : 4000000;
    for (int antes : {3, 1}) {
        const char* name = antes == 3 ? "ante-raise-3x" : "ante-raise-1x";
        if (!options.Wants(name)) continue;
        const BigRaiseAnteRaiseResult r = SimulateBigRaiseAnteRaise(rounds, options.seed, antes);
        PrintOddsLine(name, r.returnPercent, r.standardErrorPercent, false);
        std::printf("# %s: %ld rounds\n", name, r.rounds);
    }
    return 0;
}

const OddsGameRegistration bigRaiseRegistration("bigraise", RunBigRaise);

}  // namespace
