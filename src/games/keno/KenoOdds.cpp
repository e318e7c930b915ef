/*
 * Works out the percentage return of a set of keno bets exactly, by weighing every possible hit
 * count, not by playing sample draws. KenoOddsLines names each bet and has KenoOddsReturn price
 * it; that sums KenoPayout over the hit counts, each weighted by KenoHitChance, which is built
 * from binomial coefficients. Nothing is kept between calls.
 */
#include "games/keno/KenoOdds.h"

#include "games/keno/KenoPayTable.h"

namespace keno {
namespace {

// Multiplying before dividing keeps each partial result a whole binomial: for n = 5, k = 2 it goes
// 4, then 4 * 5 / 2 = 10. An impossible k gives 0, which KenoHitChance relies on for impossible
// splits.
double KenoOddsChoose(int n, int k) {
    if (k < 0 || k > n) return 0.0;
    double r = 1.0;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// The stake is subtracted, so a bet that never pays gives -100 and break-even gives 0.
double KenoOddsReturn(int type, int picks, int region, bool special, int bet) {
    double pay = 0.0;
    for (int hits = 0; hits <= region && hits <= kKenoNumbersDrawn; ++hits)
        pay += KenoHitChance(region, hits) * KenoPayout(type, picks, hits, special, bet);
    return 100.0 * (pay - bet) / bet;
}

}  // namespace

// Hits come from the region and the remaining drawn numbers from the rest of the board, as a share
// of all possible draws.
double KenoHitChance(int region, int hits) {
    return KenoOddsChoose(region, hits) * KenoOddsChoose(kKenoBoardNumbers - region, kKenoNumbersDrawn - hits) /
           KenoOddsChoose(kKenoBoardNumbers, kKenoNumbersDrawn);
}

std::vector<KenoOddsLine> KenoOddsLines() {
    std::vector<KenoOddsLine> lines;
    for (int picks = 1; picks <= kKenoMaxSpotPicks; ++picks)
        for (int bet : {picks >= 10 ? 2 : 1, 5, 10, 20})
            lines.push_back({std::to_string(picks) + "-spot-" + std::to_string(bet),
                             KenoOddsReturn(KENO_OWN_NUMBERS, picks, picks, false, bet)});
    for (int bet : {5, 10})
        lines.push_back({"20-spot-" + std::to_string(bet), KenoOddsReturn(KENO_OWN_NUMBERS, 20, 20, false, bet)});
    for (int picks = 4; picks <= 6; ++picks)
        for (int bet : {7, 14, 28, 70})
            lines.push_back({std::to_string(picks) + "-special-" + std::to_string(bet),
                             KenoOddsReturn(KENO_OWN_NUMBERS, picks, picks, true, bet)});
    lines.push_back({"edge-5", KenoOddsReturn(KENO_EDGE, 0, 32, false, 5)});
    lines.push_back({"top-bottom-5", KenoOddsReturn(KENO_TOP_BOTTOM, 0, 40, false, 5)});
    lines.push_back({"left-right-5", KenoOddsReturn(KENO_LEFT_RIGHT, 0, 40, false, 5)});
    return lines;
}

}  // namespace keno
