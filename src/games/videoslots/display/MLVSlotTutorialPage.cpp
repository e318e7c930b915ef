/*
 * Builds the tutorial panel's record on the first call and returns that same constant object
 * afterwards, its rows filled from two parallel arrays of SID_ names.
 */
#include "games/videoslots/display/MLVSlotTutorialPage.h"

#include <cstring>

const CasinoTutorialInfo& MLVSlotTutorialPage() {
    static const CasinoTutorialInfo page = [] {
        CasinoTutorialInfo p;
        // The zero fill must come first: every strncpy below stops one byte short of its field, so
        // the last byte stays 0 and an id that is too long is cut but still terminated.
        std::memset(&p, 0, sizeof p);
        std::strncpy(p.title, "SID_TUTORIAL_TIPS", sizeof p.title - 1);
        const char* titles[kMLVSlotTutorialItems] = {"SID_TUTORIAL_BETTING", "SID_TUTORIAL_STRATEGY",
                                                     "SID_TUTORIAL_SLOTS_CASHOUT", "SID_TUTORIAL_CHANGEGAME",
                                                     "SID_TUTORIAL_STATISTICS"};
        const char* infos[kMLVSlotTutorialItems] = {"SID_VSLOTS_TUTORIAL_BETTING", "SID_VSLOTS_TUTORIAL_STRATEGY",
                                                    "SID_VSLOTS_TUTORIAL_CASHOUT", "SID_VSLOTS_TUTORIAL_CHANGEGAME",
                                                    "SID_VSLOTS_TUTORIAL_STATISTICS"};
        for (int i = 0; i < kMLVSlotTutorialItems; ++i) {
            std::strncpy(p.items[i].title, titles[i], sizeof p.items[i].title - 1);
            std::strncpy(p.items[i].info, infos[i], sizeof p.items[i].info - 1);
            p.items[i].width = 240;
            p.items[i].height = -1;
        }
        return p;
    }();
    return page;
}
