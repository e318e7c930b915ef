/*
 * Builds the menu tables of both Pai Gow variations on the first call and keeps them for later
 * ones; any variation but Fortune gets the plain table.
 */
#include "games/paigow/PaiGowMenus.h"

#include "games/paigow/PaiGowSetup.h"

namespace {

StudMenuTables PaiGowMakeMenus(int variation) {
    StudMenuTexts texts;
    texts.placeLastBet = "SID_PAIGOWPOKER_PLACELASTBET";
    return StudMenuTables(PaiGowSetup(variation), texts);
}

}  // namespace

StudMenuTables& PaiGowMenus(int variation) {
    static StudMenuTables plain = PaiGowMakeMenus(kPaiGowPlainVariation);
    static StudMenuTables fortune = PaiGowMakeMenus(kPaiGowFortuneVariation);
    return variation == kPaiGowFortuneVariation ? fortune : plain;
}
