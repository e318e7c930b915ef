/*
 * Fills a personality with the numbers of one strategy. Each family setter goes through
 * LoadFamily, which settles the strategy number and then copies a ready set out of a table built
 * once, on first use; SetLimitStrategy copies its bet chances straight from the rows and checks
 * their sums. A rejected number leaves the data loaded earlier in place. The getters read the
 * personality's own copy, not the shared table.
 */
#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerHandTables.h"
#include "poker/ai/personality/PokerPersonality.h"

namespace {

// 0 asks for any strategy; anything else outside 1..10 is reported and loads nothing.
bool ResolveStrategy(short& id) {
    // The drawn number is written back through the reference, so the caller indexes with it. Each
    // loader draws for itself: SetPrimaryStrategy(0) may give Tx strategy 3 and Draw strategy 7.
    if (id == 0) id = static_cast<short>(random(10) + 1);
    return PokerCheck(id > 0 && id <= 10, "(shStrategyID > 0) && (shStrategyID <= 10)");
}

void LoadHandTables(PokerVariantFamily family, int column, PokerVariantStrategyInfo& info) {
    switch (family) {
        case PokerVariantFamily::Tx:
            for (int k = 0; k < kPokerOwnUseClasses; ++k)
                for (int n = 0; n < kPokerOwnUseCounts; ++n) info.OwnUse[k][n] = kPokerTxOwnUse[k][column][n];
            break;
        case PokerVariantFamily::Draw:
            for (int i = 0; i < kPokerDrawExpectedWinSize; ++i) info.ExpectedWin[i] = kPokerDrawExpectedWin[i][column];
            break;
        case PokerVariantFamily::Lowball:
            for (int i = 0; i < kPokerLowballExpectedWinSize; ++i)
                info.ExpectedWin[i] = kPokerLowballExpectedWin[i][column];
            break;
        default:
            break;
    }
}

// Every family's set for every strategy, assembled once from the rows, so a
// load is one copy.
struct AssembledSets {
    PokerVariantStrategyInfo set[kPokerVariantFamilyCount][kPokerStrategyCount];
    AssembledSets() {
        for (int f = 0; f < kPokerVariantFamilyCount; ++f) {
            const PokerFamilyProfile& profile = kPokerFamilyProfiles[f];
            for (int column = 0; column < kPokerStrategyCount; ++column) {
                // The set is placed by the entry's own family tag, not by f, so the order of
                // kPokerFamilyProfiles does not matter. Strategy 1 is column 0.
                PokerVariantStrategyInfo& info = set[static_cast<int>(profile.family)][column];
                for (int r = 0; r < profile.rowCount; ++r) info.Set(profile.rows[r].field, profile.rows[r].value[column]);
                LoadHandTables(profile.family, column, info);
            }
        }
    }
};

const PokerVariantStrategyInfo& AssembledSet(PokerVariantFamily family, int strategy) {
    static const AssembledSets sets;
    // The strategy has to be 1 to 10 by now, as ResolveStrategy ensures; 0 would index before the
    // array.
    return sets.set[static_cast<int>(family)][strategy - 1];
}

}  // namespace

void PokerPersonality::LoadFamily(PokerVariantFamily family, short shStrategyID) {
    if (ResolveStrategy(shStrategyID)) Info(family) = AssembledSet(family, shStrategyID);
}

void PokerPersonality::SetLimitStrategy(short shStrategyID) {
    if (ResolveStrategy(shStrategyID))
        for (int band = 0; band < kPokerLimitBands; ++band)
            for (int a = 0; a < kPokerLimitAggressions; ++a)
                limitBetChances_[band][a] = kPokerLimitBetChances[band][a][shStrategyID - 1];
    static const char* const kSumChecks[kPokerLimitAggressions] = {
        "(shMinimumBetChance[0]+shLowishBetChance[0]+shMedianBetChance[0]+shHighishBetChance[0]+shMaximumBetChance[0]) "
        "== 100",
        "(shMinimumBetChance[1]+shLowishBetChance[1]+shMedianBetChance[1]+shHighishBetChance[1]+shMaximumBetChance[1]) "
        "== 100",
        "(shMinimumBetChance[2]+shLowishBetChance[2]+shMedianBetChance[2]+shHighishBetChance[2]+shMaximumBetChance[2]) "
        "== 100",
    };
    // GetLimitChipBet draws 0 to 99 and gives whatever the first four bands leave to the maximum
    // bet, so each sum has to be 100. Strategy 1 at aggressiveness 1 has 2, 28, 40, 20 and 10: a
    // draw of 30 to 69 falls in the median band. After a rejected number the sums are taken over
    // the chances still held.
    for (int a = 0; a < kPokerLimitAggressions; ++a) {
        int sum = 0;
        for (int band = 0; band < kPokerLimitBands; ++band) sum += limitBetChances_[band][a];
        PokerCheck(sum == 100, kSumChecks[a]);
    }
}

void PokerPersonality::SetTxStrategy(short id) { LoadFamily(PokerVariantFamily::Tx, id); }
void PokerPersonality::SetOmStrategy(short id) { LoadFamily(PokerVariantFamily::Om, id); }
void PokerPersonality::SetOmHiLoStrategy(short id) { LoadFamily(PokerVariantFamily::OmHiLo, id); }
void PokerPersonality::Set7StudStrategy(short id) { LoadFamily(PokerVariantFamily::SevenStud, id); }
void PokerPersonality::Set7StudHiLoStrategy(short id) { LoadFamily(PokerVariantFamily::SevenStudHiLo, id); }
void PokerPersonality::SetDrawStrategy(short id) { LoadFamily(PokerVariantFamily::Draw, id); }
void PokerPersonality::SetLowballStrategy(short id) { LoadFamily(PokerVariantFamily::Lowball, id); }
void PokerPersonality::Set5StudStrategy(short id) { LoadFamily(PokerVariantFamily::FiveStud, id); }
void PokerPersonality::SetCincinnatiStrategy(short id) { LoadFamily(PokerVariantFamily::Cincinnati, id); }
void PokerPersonality::SetCrissCrossStrategy(short id) { LoadFamily(PokerVariantFamily::CrissCross, id); }

const PokerVariantStrategyInfo& PokerPersonality::GetVariantStrategyInfo(PokerVariantFamily family) const {
    return sets_[static_cast<int>(family)];
}

int16_t PokerPersonality::GetLimitBetChance(PokerLimitBand band, int aggressiveness) const {
    // Aggressiveness 4 is valid for GetLimitChipBet, which then bets the maximum, but it has no
    // column and answers 0 here.
    if (band < 0 || band >= kPokerLimitBands || aggressiveness < 1 || aggressiveness > kPokerLimitAggressions) return 0;
    return limitBetChances_[band][aggressiveness - 1];
}
