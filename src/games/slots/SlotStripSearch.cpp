/*
 * Walks at random through reel strips and weights towards a wanted return band, with the exact
 * return calculation as its measure. SearchSlotStrips copies the current strips, lets Mutate
 * change the copy, and accepts or drops it by its Distance. The best strips are held apart from
 * the current ones, since the walk may also go uphill. SlotStripsSource turns a result into text
 * for the source table.
 */
#include "games/slots/SlotStripSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "casino/shell/ProgressivePools.h"
#include "engine/core/zebGlue.h"
#include "games/slots/SlotReturnCalculator.h"
#include "games/slots/SlotThemes.h"

namespace {

// How far the returns at $1 (every pool at its start) of one theme stay
// from the band, summed over the coin counts; 0 inside it. A progressive
// that could never be won counts as far off.
double ThemeDistance(int machineId, const SlotStrips& strips, const SlotStripSearchGoal& goal) {
    const auto theme = MakeSlotTheme(machineId, &strips);
    int32_t starts[5];
    for (int i = 0; i < 5; ++i) starts[i] = ProgressivePoolStart(i);
    const SlotProgressiveOffer jackpot = SlotProgressiveOfferFor(machineId, 3, starts);
    double sum = 0;
    for (int coins = 1; coins <= theme->GetMaxCreditsCanBet(); ++coins) {
        const SlotExactFigures figures = SlotExactReturn(*theme, coins, jackpot);
        const double ret = 100 + figures.returnPercent;
        // With a band of 92 to 94, a return of 90.5 adds 1.5 and 95 adds 1; at 93 both differences
        // are negative and nothing is added.
        sum += std::max(0.0, std::max(goal.low - ret, ret - goal.high));
        if (theme->IsProgressive() && coins == theme->GetMaxCreditsCanBet() && figures.jackpotProbability <= 0) sum += 1;
    }
    return sum;
}

// Themes that share strips are designed together.
double Distance(int machineId, const SlotStrips& strips, const SlotStripSearchGoal& goal) {
    double sum = ThemeDistance(machineId, strips, goal);
    if (machineId == 23 || machineId == 27) sum += ThemeDistance(machineId + 2, strips, goal);
    return sum;
}

bool Carries(const int8_t* set, int symbol) {
    for (; *set >= 0; ++set)
        if (*set == symbol) return true;
    return false;
}

int CountOn(const SlotStrips& s, int reel, int symbol) {
    return static_cast<int>(std::count(s.symbols[reel], s.symbols[reel] + 11, symbol));
}

// Every symbol cell can stop on the centre line, and the blanks together
// can too.
bool KindsWeighted(const SlotStrips& s, int reel) {
    // SlotSpinDecider::RedrawUntil may ask for either kind of cell on a reel, and would run to its
    // draw cap if that kind had no weight.
    int blank = 0;
    for (int cell = 0; cell < 22; ++cell) {
        if (cell % 2 == 0 && s.weights[reel][cell] == 0) return false;
        if (cell % 2) blank += s.weights[reel][cell];
    }
    return blank >= 2;
}

bool Mutate(int machineId, SlotStrips& s) {
    const int reel = random(3);
    // Two times in three one unit of weight moves, which leaves the reel's total as it was. A move
    // that breaks KindsWeighted is undone.
    if (random(3)) {
        const int from = random(22), to = random(22);
        if (from == to || s.weights[reel][from] == 0) return false;
        --s.weights[reel][from];
        ++s.weights[reel][to];
        if (KindsWeighted(s, reel)) return true;
        ++s.weights[reel][from];
        --s.weights[reel][to];
        return false;
    }
    const int8_t* set = SlotThemeSymbolSet(machineId, reel);
    int size = 0;
    while (set[size] >= 0) ++size;
    const int cell = random(11);
    const int old = s.symbols[reel][cell];
    const int next = set[random(size)];
    // The last copy of a symbol on a reel is never replaced, so no symbol vanishes from it.
    if (next == old || CountOn(s, reel, old) < 2 || !Carries(set, next)) return false;
    s.symbols[reel][cell] = static_cast<int8_t>(next);
    return true;
}

}  // namespace

// A start already inside the band comes back unchanged. Steps whose mutations were all refused
// still count towards goal.steps.
SlotStrips SearchSlotStrips(int machineId, const SlotStrips& start, const SlotStripSearchGoal& goal, double& distance) {
    SlotStrips best = start, current = start;
    distance = Distance(machineId, best, goal);
    double now = distance;
    // Annealing: a worse change is kept now and then, less often as the
    // walk goes on, so that the walk can leave a dead end.
    for (int step = 0; step < goal.steps && distance > 0; ++step) {
        SlotStrips trial = current;
        bool changed = false;
        // Mutate stands before the || so that each of the one to three moves is tried, even after
        // one has succeeded.
        for (int moves = 1 + random(3); moves > 0; --moves) changed = Mutate(machineId, trial) || changed;
        if (!changed) continue;
        const double d = Distance(machineId, trial, goal);
        // Falls from 2 towards 0. Halfway it is 1, where a trial worse by 1 is kept with chance
        // exp(-1), about 37 in 100.
        const double temperature = 2.0 * (1.0 - static_cast<double>(step) / goal.steps);
        const bool keep = d <= now || (temperature > 0 && random(1000000) < 1000000 * std::exp((now - d) / temperature));
        if (!keep) continue;
        current = trial;
        now = d;
        if (now < distance) {
            best = current;
            distance = now;
        }
    }
    return best;
}

std::string SlotStripsSource(const SlotStrips& s, int machineId) {
    std::string text = "    {{";
    // Sixteen characters hold the longest piece: a comma, a space, an int of up to 11 characters
    // and the final null.
    char number[16];
    for (int reel = 0; reel < 3; ++reel) {
        text += reel ? ", {" : "{";
        for (int i = 0; i < 11; ++i) {
            std::snprintf(number, sizeof number, i ? ", %d" : "%d", s.symbols[reel][i]);
            text += number;
        }
        text += "}";
    }
    text += "},\n     {";
    for (int reel = 0; reel < 3; ++reel) {
        text += reel ? ", {" : "{";
        for (int i = 0; i < 22; ++i) {
            std::snprintf(number, sizeof number, i ? ", %d" : "%d", s.weights[reel][i]);
            text += number;
        }
        text += "}";
    }
    std::snprintf(number, sizeof number, "%d", machineId);
    return text + "}},  // " + number + "\n";
}
