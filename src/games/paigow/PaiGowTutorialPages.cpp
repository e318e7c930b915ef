/*
 * Builds the two tutorial pages, one for phase 0 and one for phase 1, from short lists of text
 * identifiers. Both are made together on the first request and kept for the rest of the run, so
 * callers share the same read-only objects.
 */
#include "games/paigow/PaiGowTutorialPages.h"

#include <cstring>

namespace {

struct PaiGowTip {
    const char* title;
    const char* info;
};

// Every tip's box is as tall as its text, with no picture; a null title
// leaves the item empty.
CasinoTutorialInfo PaiGowMakePage(int phase, std::initializer_list<PaiGowTip> tips) {
    CasinoTutorialInfo page;
    // The zero fill also supplies the string terminators: each strncpy stops one byte short of its
    // field, so the last byte stays zero even when the text is cut.
    std::memset(&page, 0, sizeof page);
    page.state = phase;
    page.hintAvailable = phase;
    std::strncpy(page.title, "SID_TUTORIAL_TIPS", sizeof page.title - 1);
    int i = 0;
    for (const PaiGowTip& tip : tips) {
        // Tips beyond the page's capacity are dropped.
        if (i >= CasinoTutorialInfo::kMaxItems) break;
        CasinoTutorialItem& item = page.items[i++];
        std::strncpy(item.title, tip.title, sizeof item.title - 1);
        std::strncpy(item.info, tip.info, sizeof item.info - 1);
        item.width = 475;
    }
    // This covers unused slots too, which keep a width of 0, and has to follow the zero fill.
    for (auto& item : page.items) item.height = -1;
    return page;
}

}  // namespace

const CasinoTutorialInfo& PaiGowTutorialPage(int page) {
    static const CasinoTutorialInfo pages[2] = {
        PaiGowMakePage(0, {{"SID_TUTORIAL_BETTING", "SID_TUTORIAL_BETINSTRUTIONS"},
                           {"SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_PAIGOW_STRATEGY"},
                           {"SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_PAIGOW_DEAL"},
                           {"SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS"},
                           {"SID_TUTORIAL_PAIGOW_BANKER", "SID_TUTORIAL_PAIGOW_BANKERINSTRUCTIONS"},
                           {"SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER"},
                           {"SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_PAIGOW_GAMESETUP"},
                           {"SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS"}}),
        PaiGowMakePage(1, {{"SID_TUTORIAL_PLAY", "SID_TUTORIAL_PAIGOW_PLAYINSTRUCTIONS"},
                           {"SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_PAIGOW_STATUS"},
                           {"SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_PAIGOW_DEAL"},
                           {"SID_TUTORIAL_PAIGOW_BANKER", "SID_TUTORIAL_PAIGOW_BANKERINSTRUCTIONS"},
                           {"SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER"},
                           {"SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_PAIGOW_GAMESETUP"},
                           {"SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS"}}),
    };
    // Any number other than 1, even a negative one, gives the first page, so the index stays
    // within the array.
    return pages[page == 1 ? 1 : 0];
}
