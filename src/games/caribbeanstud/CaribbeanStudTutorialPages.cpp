#include "games/caribbeanstud/CaribbeanStudTutorialPages.h"

#include "games/studtable/strategy/StudTutorialPages.h"

const CasinoTutorialInfo& CaribbeanStudTutorialPage(int page) {
    static const StudTutorialPages pages({
        "SID_TUTORIAL_CARIBBEANSTUD_BETINSTRUCTIONS",
        "SID_TUTORIAL_CARIBBEANSTUD_STRATEGY",
        "SID_TUTORIAL_CARIBBEANSTUD_ANIMATIONS",
        "SID_TUTORIAL_CARIBBEANSTUD_GAMESETUP",
        "SID_TUTORIAL_CARIBBEANSTUD_PLAYINSTRUCTIONS",
        "SID_TUTORIAL_CARIBBEANSTUD_STATUS",
        "SID_TUTORIAL_CARIBBEANSTUD_DEALANIMATION",
        "SID_TUTORIAL_STATISTICS_INSTRUCTIONS",
    });
    return pages.Page(page);
}
