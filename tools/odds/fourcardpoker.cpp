// Four Card Poker: the ante and play simulated with the computer players'
// rules (the dealer's six cards make a full enumeration too long); the Aces
// Up exactly over every five-card hand, with the ante bonus's share.

#include <cstdio>

#include "OddsGame.h"
#include "games/fourcardpoker/FourCardPokerOdds.h"

namespace {

int RunFourCardPoker(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "fourcardpoker: no rules to choose (\"%s\")\n", options.rules.c_str());
        return 2;
    }
    if (options.Wants("ante-play")) {
        const long rounds = options.rounds > 0 ? options.rounds : 4000000;
        const FourCardPokerAntePlayResult r = SimulateFourCardPokerAntePlay(rounds, options.seed);
        PrintOddsLine("ante-play", r.returnPercent, r.standardErrorPercent, false);
        std::printf("# ante-play: %ld rounds, folded %.3f%%\n", r.rounds, 100.0 * r.folds / r.rounds);
    }
    if (options.Wants("aces-up")) {
        const FourCardPokerAcesUpResult a = EnumerateFourCardPokerAcesUp();
        PrintOddsLine("aces-up", a.acesUpReturn, 0.0, true);
        std::printf("# aces-up: %lld of %lld hands win\n", static_cast<long long>(a.winningHands),
                    static_cast<long long>(a.hands));
        std::printf("# ante bonus: %+.4f%% of the ante\n", a.anteBonusShare);
    }
    return 0;
}

const OddsGameRegistration fourCardPokerRegistration("fourcardpoker", RunFourCardPoker);

}  // namespace
