#include "games/letitride/LetItRideTutorialPages.h"

#include "games/studtable/strategy/StudTutorialPages.h"

const CasinoTutorialInfo& LetItRideTutorialPage(int page) {
    static const StudTutorialPages pages({
        "SID_TUTORIAL_LETITRIDE_BETINSTRUCTIONS",
        "SID_TUTORIAL_LETITRIDE_STRATEGY",
        "SID_TUTORIAL_LETITRIDE_DEALANIMATION",
        "SID_TUTORIAL_LETITRIDE_GAMESETUP",
        "SID_TUTORIAL_LETITRIDE_PLAYINSTRUCTIONS",
        "SID_TUTORIAL_LETITRIDE_STATUS",
        "SID_TUTORIAL_LETITRIDE_DEALANIMATION",
        "SID_TUTORIAL_LETITRIDE_STATISTICS_MAC",
    });
    return pages.Page(page);
}
