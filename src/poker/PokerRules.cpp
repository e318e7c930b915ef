/*
 * Fills a table's rule fields from a variant's row, or from a master game number that either picks
 * one of variants 0 to 6 or resets most fields. The variant number is stored before its row is
 * looked up, so the name lookup follows the last number given even when no row exists.
 */
#include "poker/PokerRules.h"

#include "poker/PokerAssert.h"
#include "poker/PokerVariantTable.h"

namespace {

void WriteUnlessLeft(int32_t& field, int32_t value) {
    // The row's marker value keeps what the field already held, so a result can depend on the
    // variant chosen earlier.
    if (value != PokerVariant::kLeaveAsIs) field = value;
}

}  // namespace

void PokerGameRuleSet::SetGameRules(int variant) {
    gameRules_ = variant;
    const PokerVariant* row = FindPokerVariant(variant);
    if (!PokerCheck(row != nullptr, "0")) return;
    WriteUnlessLeft(gameNumber_, row->gameNumber);
    WriteUnlessLeft(gameType_, row->gameType);
    WriteUnlessLeft(highlowType_, row->highlowType);
    WriteUnlessLeft(highlowRules_, row->highlowRules);
    WriteUnlessLeft(bettingRules_, row->bettingRules);
    WriteUnlessLeft(wildCardRules_, row->wildCardRules);
    WriteUnlessLeft(studDealRules_, row->studDealRules);
    WriteUnlessLeft(suitSplitRules_, row->suitSplitRules);
    WriteUnlessLeft(openingRules_, row->openingRules);
}

void PokerGameRuleSet::ApplyMasterGameNumber(int master) {
    // The variant number, high-low rules and stud deal rules keep their values here.
    if (master == kMasterGameNone) {
        gameType_ = -1;
        bettingRules_ = -1;
        gameNumber_ = -1;
        openingRules_ = 0;
        highlowType_ = 0;
        wildCardRules_ = 0;
        suitSplitRules_ = 0;
        return;
    }
    if (master >= 0 && master <= 6) {
        SetGameRules(master);
        return;
    }
    // Nothing chooses a home variant or dealer's choice for a hand.
    PokerCheck(false, "0");
}

// Master 3 gives 1 whatever is stored; master 7 or -1 returns storedGameType.
int32_t PokerGameRuleSet::GameTypeForMaster(int master, int32_t storedGameType) {
    if (master >= 0 && master <= 2) return 2;
    if (master == 3 || master == 4) return 1;
    if (master == 5 || master == 6) return 0;
    return storedGameType;
}

const char* PokerGameRuleSet::GetCurrentGameTextId() const { return PokerGameNameTextId(gameRules_); }
