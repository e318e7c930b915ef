/*
 * Estimates how an observed seat behaves by mixing the observer's own profile with the counts in
 * PokerMemory. Both estimates follow one path: check the arguments, work out a prior from the
 * profile, return it alone if the seat is bad or nothing has been seen, and otherwise average it
 * with the observed rate. A weight from the profile says how many observations the prior is worth,
 * so the estimate moves toward the evidence as counts grow. Nothing here changes the memory, and
 * the profile fields are read directly, without the mood shifts of the personality's getters.
 */
#include <algorithm>

#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"

double PokerMemory::WinWithoutShowdownRatio(F family, const PokerPersonality& own, short shSeat, short shPlayerCount,
                                            bool inTournament) const {
    // Indexed by PokerMemoryFamily, so the entries must stay in that enum's order. It covers the
    // ten families that the getters below pass; PassTheTrash has no entry, and a getter for it
    // would need one.
    static constexpr PokerVariantFamily kProfileOf[] = {
        PokerVariantFamily::Tx,         PokerVariantFamily::Om,       PokerVariantFamily::OmHiLo,
        PokerVariantFamily::SevenStud,  PokerVariantFamily::FiveStud, PokerVariantFamily::SevenStudHiLo,
        PokerVariantFamily::Draw,       PokerVariantFamily::Lowball,  PokerVariantFamily::Cincinnati,
        PokerVariantFamily::CrissCross,
    };
    // Checked before the player count so that both faults get reported, but acted on later: a bad
    // seat still has a usable prior, a bad player count does not.
    const bool seatKnown = CheckSeat(shSeat);
    if (!CheckPlayerCount(shPlayerCount)) return 0.0;
    const PokerVariantStrategyInfo& profile = own.GetVariantStrategyInfo(kProfileOf[static_cast<int>(family)]);
    // Before anything is seen, the observer expects the table's share of
    // pots taken without a showdown to fall evenly on the players.
    const double prior = profile.Get(PokerStrategyField::NoShowdownWinPercent) / 100.0 / shPlayerCount;
    if (!seatKnown) return prior;
    const Block& block = BlockOf(family);
    const int hands = block.handsSeen[shSeat][shPlayerCount - 2];
    // Also keeps the division at the end away from 0 / 0 when the weight is 0.
    if (hands == 0) return prior;
    const int wins = block.winsWithoutShowdown[shSeat][shPlayerCount - 2];
    int weight = profile.Get(PokerStrategyField::NoShowdownWinMemoryWeight);
    // Tournament hands are fewer and count for more.
    if (inTournament) weight /= 2;
    // The prior counts as `weight` hands won at its rate; no weight leaves what was seen.
    weight = std::max(weight, 0);
    // A prior of 0.08 with weight 20, after 6 wins in 30 hands, gives (1.6 + 6) / 50 = 0.152,
    // between the prior and the observed 0.2.
    return (prior * weight + wins) / (hands + weight);
}

// This getter and those after it, down to CrissCross, only fix the family; checks, prior and
// blending are shared.
double PokerMemory::GetTxWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                 bool inTournament) const {
    return WinWithoutShowdownRatio(F::TexasHoldem, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::GetOmWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                 bool inTournament) const {
    return WinWithoutShowdownRatio(F::OmahaHoldem, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::GetOmHiLoWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                     bool inTournament) const {
    return WinWithoutShowdownRatio(F::OmahaHoldemHiLo, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::Get7StudWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                    bool inTournament) const {
    return WinWithoutShowdownRatio(F::SevenStud, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::Get5StudWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                    bool inTournament) const {
    return WinWithoutShowdownRatio(F::FiveStud, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::Get7StudHiLoWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                        bool inTournament) const {
    return WinWithoutShowdownRatio(F::SevenStudHiLo, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::GetDrawWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                   bool inTournament) const {
    return WinWithoutShowdownRatio(F::Draw, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::GetLowballWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                      bool inTournament) const {
    return WinWithoutShowdownRatio(F::Lowball, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::GetCincinnatiWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                         bool inTournament) const {
    return WinWithoutShowdownRatio(F::Cincinnati, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::GetCrissCrossWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                         bool inTournament) const {
    return WinWithoutShowdownRatio(F::CrissCross, own, shSeat, shPlayerCount, inTournament);
}

double PokerMemory::GetTxExpectedUse(const PokerPersonality& own, short shSeat, short shHandStrength,
                                     short shPlayerCount) const {
    const bool seatKnown = CheckSeat(shSeat);
    // A bad class or player count leaves no cell to read, so the answer is 0. A bad seat is only
    // remembered, since the prior does not depend on the seat.
    const bool inTable = CheckHandStrength(shHandStrength) & CheckPlayerCount(shPlayerCount);
    if (!inTable) return 0.0;
    const PokerVariantStrategyInfo& profile = own.GetVariantStrategyInfo(PokerVariantFamily::Tx);
    const int bias = profile.Get(PokerStrategyField::ExpectedUseBias);
    const int n = shPlayerCount - 2;
    // How much of the whole deal of starting hands the observer would play,
    // class by class, weighted by how often each class is dealt.
    const auto weightedUse = [&](int strength) {
        // The bias is added in percentage points before weighting, so with a bias of 5 a class the
        // observer does not play still counts as played 5 percent of the time.
        return (profile.OwnUse[strength - 1][n] + bias) / 100.0 *
               PokerHand::GetTexasHoldemHandStrengthProbability(static_cast<short>(strength));
    };
    double allHands = 0.0;
    // Summing all the classes turns the weighted uses into shares: a class worth 0.05 of a total
    // of 0.25 gets a prior of 0.2.
    for (int k = 1; k <= kStrengthClasses; ++k) allHands += weightedUse(k);
    // A player who would play nothing has no share to give any class.
    if (!PokerCheck(allHands > 0.0, "dblAllHandsExpectedUse>0.0")) return 0.0;
    const double prior = weightedUse(shHandStrength) / allHands;
    if (!seatKnown) return std::min(prior, 1.0);
    const int showdowns = BlockOf(F::TexasHoldem).showdownsSeen[shSeat][n];
    if (showdowns == 0) return std::min(prior, 1.0);
    // Class cells rise and halve along with showdownsSeen, so this share cannot pass 1.
    const double shown = static_cast<double>(txShowdownsByHandStrength_[shSeat][shHandStrength - 1][n]) / showdowns;
    const int weight = profile.Get(PokerStrategyField::ShowdownMemoryWeight);
    // Without a weight on the prior the showdowns alone speak.
    if (weight <= 0) return std::min(shown, 1.0);
    // Measures the evidence in units of the prior's weight, the prior itself being one unit. With
    // weight 20 and 40 showdowns seen is 2; a shown share of 0.3 and a prior of 0.15 then give
    // (0.6 + 0.15) / 3 = 0.25.
    const double seen = static_cast<double>(showdowns) / weight;
    return std::min((shown * seen + prior) / (seen + 1.0), 1.0);
}
