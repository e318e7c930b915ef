/*
 * Builds this game's stud menu tables once, on the first call, from its setup, text keys and
 * decision keys; later calls return the same object, so a change made through the reference stays.
 */
#include "games/fourcardpoker/FourCardPokerMenus.h"

#include "games/fourcardpoker/FourCardPokerSetup.h"

StudMenuTables& FourCardPokerMenus() {
    static StudMenuTables tables = [] {
        StudMenuTexts texts;
        texts.placeLastBet = "SID_FOURCARDPOKER_PLACELASTBET";
        texts.decision[kFourCardPokerFold] = "SID_FOURCARDPOKER_FOLD";
        texts.decisionKey[kFourCardPokerFold] = 'F';
        texts.decision[kFourCardPokerPlay] = "SID_FOURCARDPOKER_PLAY";
        texts.decisionKey[kFourCardPokerPlay] = 'C';
        texts.payoffs = "SID_CASINO_MENU_FOURCARDPOKERPAYOFFS";
        return StudMenuTables(FourCardPokerSetup(), texts);
    }();
    return tables;
}
