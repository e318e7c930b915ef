/*
 * Builds the tutorial's set of text keys on the first call and keeps it for later ones; the keys
 * are matched by position, so their order must stay.
 */
#include "games/fourcardpoker/FourCardPokerTutorialPages.h"

#include "games/studtable/strategy/StudTutorialPages.h"

const CasinoTutorialInfo& FourCardPokerTutorialPage(int page) {
    static const StudTutorialPages pages({
        "SID_TUTORIAL_4CARD_BETINSTRUCTIONS",
        "SID_TUTORIAL_4CARD_STRATEGY",
        "SID_TUTORIAL_4CARD_ANIMATIONS",
        "SID_TUTORIAL_4CARD_GAMESETUP",
        "SID_TUTORIAL_4CARD_PLAYINSTRUCTIONS",
        "SID_TUTORIAL_4CARD_STATUS",
        "SID_TUTORIAL_4CARD_DEALANIMATION",
        "SID_TUTORIAL_STATISTICS_INSTRUCTIONS",
    });
    return pages.Page(page);
}
