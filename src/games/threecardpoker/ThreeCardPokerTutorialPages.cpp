/*
 * Looks up a Three Card Poker tutorial page by number in one table of string keys, built on the
 * first call and then kept until the program ends.
 */
#include "games/threecardpoker/ThreeCardPokerTutorialPages.h"

#include "games/studtable/strategy/StudTutorialPages.h"

const CasinoTutorialInfo& ThreeCardPokerTutorialPage(int page) {
    static const StudTutorialPages pages({
        "SID_TUTORIAL_3CARD_BETINSTRUCTIONS",
        "SID_TUTORIAL_3CARD_STRATEGY",
        "SID_TUTORIAL_3CARD_ANIMATIONS",
        "SID_TUTORIAL_3CARD_GAMESETUP",
        "SID_TUTORIAL_3CARD_PLAYINSTRUCTIONS",
        "SID_TUTORIAL_3CARD_STATUS",
        "SID_TUTORIAL_3CARD_DEALANIMATION",
        "SID_TUTORIAL_3CARD_STATISTICS_MAC",
    });
    return pages.Page(page);
}
