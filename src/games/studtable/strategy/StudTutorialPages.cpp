#include "games/studtable/strategy/StudTutorialPages.h"

#include <cstring>

namespace {

struct StudTip {
    const char* title;
    const char* info;
    int width;
};

// Every tip's info box is as tall as its text and has no picture; a null
// title leaves the item empty.
void StudFillPage(CasinoTutorialInfo& page, int phase, const StudTip (&tips)[CasinoTutorialInfo::kMaxItems]) {
    std::memset(&page, 0, sizeof page);
    page.state = phase;
    page.hintAvailable = phase;
    std::strncpy(page.title, "SID_TUTORIAL_TIPS", sizeof page.title - 1);
    for (int i = 0; i < CasinoTutorialInfo::kMaxItems; ++i) {
        CasinoTutorialItem& item = page.items[i];
        item.height = -1;
        if (!tips[i].title) continue;
        std::strncpy(item.title, tips[i].title, sizeof item.title - 1);
        std::strncpy(item.info, tips[i].info, sizeof item.info - 1);
        item.width = tips[i].width;
    }
}

}  // namespace

StudTutorialPages::StudTutorialPages(const StudTutorialKeys& k) {
    const StudTip none{nullptr, nullptr, 0};
    StudFillPage(pages_[0], 0,
                 {{"SID_TUTORIAL_BETTING", k.betInstructions, 400},
                  {"SID_TUTORIAL_STRATEGY", k.strategy, 400},
                  {"SID_TUTORIAL_DEALANIMATION", k.betAnimation, 475},
                  {"SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 475},
                  {"SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475},
                  {"SID_TUTORIAL_CHANGEGAME", k.gameSetup, 475},
                  {"SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475},
                  none,
                  none,
                  {"SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400},
                  {"SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400}});
    StudFillPage(pages_[1], 1,
                 {{"SID_TUTORIAL_PLAY", k.playInstructions, 400},
                  {"SID_TUTORIAL_STRATEGY", k.status, 400},
                  {"SID_TUTORIAL_DEALANIMATION", k.dealAnimation, 475},
                  {"SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475},
                  {"SID_TUTORIAL_CHANGEGAME", k.gameSetup, 475},
                  {"SID_TUTORIAL_STATISTICS", k.playStatistics, 475},
                  none,
                  none,
                  none,
                  {"SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400},
                  {"SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400}});
}
