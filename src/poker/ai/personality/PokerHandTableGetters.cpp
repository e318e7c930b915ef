/*
 * Answers lookups in a personality's hand tables: how readily it plays a hold'em strength class at
 * a player count, and the expected-win entries for draw and lowball hands. Arguments are checked
 * and reported first, and one outside the table yields 0 instead of a read. Only the hold'em
 * lookup shifts with the seat's mood; the other two return the stored entry as it is.
 */
#include <algorithm>

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerRandomSum.h"

namespace {

constexpr int kMaxHandStrength = kPokerOwnUseClasses;
constexpr int kMaxPlayers = kPokerOwnUseCounts + 1;

}  // namespace

double PokerPersonality::GetTxOwnUse(short shHandStrength, short shPlayerCount) const {
    // The single & evaluates all four checks, so a call with several bad arguments reports each of
    // them.
    const bool inTable = PokerCheck(shHandStrength > 0, "shHandStrength>0") &
                         PokerCheck(shHandStrength <= kMaxHandStrength,
                                    "shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH") &
                         PokerCheck(shPlayerCount >= 2, "shPlayerCount>=2") &
                         PokerCheck(shPlayerCount <= kMaxPlayers,
                                    "shPlayerCount<=pokerGame->GetNumberOfPlayersAtTable()");
    // Outside the table there is nothing to read.
    if (!inTable) return 0.0;
    // Classes start at 1 and player counts at 2, so class 1 with two players is cell [0][0].
    const int u = sets_[static_cast<int>(PokerVariantFamily::Tx)].OwnUse[shHandStrength - 1][shPlayerCount - 2];
    switch (mood_) {
        case 0:
            return u / 100.0;
        case 1:
            // Leading tightens play. The floor is applied before scaling: 20 less a drawn total of
            // 35 gives 0, not -0.15.
            return std::max(u - PokerRandomSum(30, 30), 0) / 100.0;
        case 2:
            // Trailing loosens play, up to certainty: 80 plus a drawn total of 45 would be 1.25
            // and is returned as 1.0.
            return std::min((u + PokerRandomSum(30, 30)) / 100.0, 1.0);
        case 3:
            return std::min((u + PokerRandomSum(60, 60)) / 100.0, 1.0);
        default:
            PokerCheck(false, "0");
            return 0.0;
    }
}

int16_t PokerPersonality::GetDrawExpectedWin(short shHandIndex) const {
    const bool inTable = PokerCheck(shHandIndex >= 0, "shHandIndex>=0") &&
                         PokerCheck(shHandIndex < kPokerDrawExpectedWinSize, "shHandIndex<PokerHand::DRAWNUMBEROFINDICES");
    return inTable ? sets_[static_cast<int>(PokerVariantFamily::Draw)].ExpectedWin[shHandIndex] : 0;
}

int16_t PokerPersonality::GetLowballExpectedWin(short shHandIndex) const {
    const bool inTable =
        PokerCheck(shHandIndex >= 0, "shHandIndex>=0") &&
        PokerCheck(shHandIndex < kPokerLowballExpectedWinSize, "shHandIndex<PokerHand::LOWBALLNUMBEROFINDICES");
    return inTable ? sets_[static_cast<int>(PokerVariantFamily::Lowball)].ExpectedWin[shHandIndex] : 0;
}
