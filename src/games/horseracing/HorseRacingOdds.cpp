/*
 * Runs whole races without a room and turns their payouts into a mean return and a standard error
 * for each kind of bet. Each race deals a card, steps to its finish, and is then booked once per
 * bet type against the same result. The gains go into running sums, so memory does not grow with
 * the number of races.
 */
#include "games/horseracing/HorseRacingOdds.h"

#include <cmath>

#include "engine/core/zebGlue.h"
#include "games/horseracing/HorseRaceStepper.h"
#include "games/horseracing/HorseRacingState.h"
#include "platform/base/OSRandom.h"

namespace {

struct HorseOddsTally {
    double sum = 0, sumSquares = 0;
    void Add(double x) {
        sum += x;
        sumSquares += x * x;
    }
};

// The shortest (or longest) win price, the lower number among equals.
int HorseOddsPick(const HorseRacingState& state, bool longest) {
    int pick = 0;
    for (int h = 1; h < kHorseCount; ++h) {
        const HorseOdds& a = state.Horse(h).odds[kHorseBetWin];
        const HorseOdds& b = state.Horse(pick).odds[kHorseBetWin];
        // Cross-multiplying compares the prices without division: 5-2 against 3-1 gives 5 x 1 = 5
        // and 3 x 2 = 6, so 5-2 is shorter. This needs denominators above zero.
        const long lhs = static_cast<long>(a.num) * b.den, rhs = static_cast<long>(b.num) * a.den;
        if (longest ? lhs > rhs : lhs < rhs) pick = h;
    }
    return pick;
}

}  // namespace

std::vector<HorseRacingOddsLine> SimulateHorseRacing(long races, int seed) {
    OSRandom random(seed);
    RandomGeneratorScope drawFrom(random);
    HorseRacingState state;
    HorseRaceStepper stepper(state);
    // Offsets of three groups of three tallies; the bet type, 0 to 2, is added to them.
    enum { kAll = 0, kFavourite = 3, kLongshot = 6 };
    HorseOddsTally tallies[9];
    const int stake = 10;
    for (long race = 0; race < races; ++race) {
        state.NewCard();
        // Picked from the fresh card, before the race is set up and run.
        const int favourite = HorseOddsPick(state, false), longshot = HorseOddsPick(state, true);
        state.SetupForRace();
        int now = 0;
        stepper.Start(now);
        for (;;) {
            now = stepper.NextEventTick(now);
            if (stepper.Tick(now).raceOver) break;
        }
        for (int type = kHorseBetWin; type <= kHorseBetShow; ++type) {
            int back[kHorseCount];
            for (int h = 0; h < kHorseCount; ++h) {
                state.SetBetType(h, type);
                state.SetStakeText(h, "10");
                state.BookHorse(h);
                back[h] = state.GetFinalPayout(h);
            }
            int all = 0;
            for (int b : back) all += b;
            // Gain per dollar staked: a payout of 25 on 10 counts 1.5, a payout of 0 counts -1.
            tallies[kAll + type].Add(double(all - stake * kHorseCount) / (stake * kHorseCount));
            tallies[kFavourite + type].Add(double(back[favourite] - stake) / stake);
            tallies[kLongshot + type].Add(double(back[longshot] - stake) / stake);
        }
    }
    static const char* const names[9] = {"win",          "place",           "show",
                                         "win-favourite", "place-favourite", "show-favourite",
                                         "win-longshot",  nullptr,           "show-longshot"};
    std::vector<HorseRacingOddsLine> lines;
    for (int i = 0; i < 9; ++i) {
        // The longshot's place bet is tallied but has no name, so it gets no line.
        if (!names[i]) continue;
        // With no races the divisor is 1, so the lines read 0 instead of dividing by zero.
        const double n = races > 0 ? double(races) : 1.0;
        const double mean = tallies[i].sum / n;
        // Rounding can push the difference slightly below zero, which the square root could not
        // take.
        const double variance = std::fmax(0.0, tallies[i].sumSquares / n - mean * mean);
        // Gains of 1.5 and -1 over two races give a mean of 25 percent and an error of about 88.4.
        lines.push_back({names[i], 100.0 * mean, 100.0 * std::sqrt(variance / n)});
    }
    return lines;
}
