/*
 * Serves the Big Raise tutorial pages from one shared set, built from its string IDs on the first
 * call and kept for the program's life, so returned references stay valid.
 */
#include "games/bigraise/BigRaiseTutorialPages.h"

#include "games/studtable/strategy/StudTutorialPages.h"

const CasinoTutorialInfo& BigRaiseTutorialPage(int page) {
    static const StudTutorialPages pages({
        "SID_TUTORIAL_BIGRAISE_BETINSTRUCTIONS",
        "SID_TUTORIAL_BIGRAISE_STRATEGY",
        "SID_TUTORIAL_BIGRAISE_ANIMATIONS",
        "SID_TUTORIAL_BIGRAISE_GAMESETUP",
        "SID_TUTORIAL_BIGRAISE_PLAYINSTRUCTIONS",
        "SID_TUTORIAL_BIGRAISE_STATUS",
        "SID_TUTORIAL_BIGRAISE_DEALANIMATION",
        "SID_TUTORIAL_BIGRAISE_STATISTICS_MAC",
    });
    return pages.Page(page);
}
