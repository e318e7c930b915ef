/*
 * Builds the tips page once, on the first call, and hands out the same object from then on, so
 * callers may keep the reference.
 */
#include "games/standaloneslots/VideoSlotTutorialPage.h"

#include <cstring>

const CasinoTutorialInfo& VideoSlotTutorialPage() {
    struct Tip {
        const char* title;
        const char* info;
    };
    // A shorter list than kVideoSlotTutorialItems would still compile and leave null pointers for
    // strncpy to read.
    static constexpr Tip kTips[kVideoSlotTutorialItems] = {
        {"SID_TUTORIAL_BETTING", "SID_VIDEOSLOTS_TUTORIAL_BETTING"},
        {"SID_TUTORIAL_STRATEGY", "SID_VIDEOSLOTS_TUTORIAL_STRATEGY"},
        {"SID_TUTORIAL_SLOTS_CASHOUT", "SID_VIDEOSLOTS_TUTORIAL_CASHOUT"},
        {"SID_TUTORIAL_CHANGEGAME", "SID_VIDEOSLOTS_TUTORIAL_CHANGEGAME"},
        {"SID_TUTORIAL_STATISTICS", "SID_VIDEOSLOTS_TUTORIAL_STATISTICS"},
    };
    static const CasinoTutorialInfo page = [] {
        CasinoTutorialInfo p;
        // The zero fill also ends the strings: each copy below stops one byte short of its field.
        std::memset(&p, 0, sizeof p);
        std::strncpy(p.title, "SID_TUTORIAL_TIPS", sizeof p.title - 1);
        for (int i = 0; i < kVideoSlotTutorialItems; ++i) {
            std::strncpy(p.items[i].title, kTips[i].title, sizeof p.items[i].title - 1);
            std::strncpy(p.items[i].info, kTips[i].info, sizeof p.items[i].info - 1);
            p.items[i].width = 240;
            p.items[i].height = -1;
        }
        return p;
    }();
    return page;
}
