#include "games/craps/CrapsTutorialPage.h"

#include <cstring>

namespace {

CasinoTutorialInfo CrapsBuildTutorialPage() {
    static const char* const tips[CasinoTutorialInfo::kMaxItems][2] = {
        {"SID_TUTORIAL_BETTING", "SID_TUTORIAL_REPLACED"},
        {"SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_REPLACED"},
        {"SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS"},
        {"SID_TUTORIAL_CRAPS_PASSBETS", "SID_TUTORIAL_CRAPS_PASSBETS_TEXT"},
        {"SID_TUTORIAL_CRAPS_COMEBETS", "SID_TUTORIAL_CRAPS_COMEBETS_TEXT"},
        {"SID_TUTORIAL_CRAPS_FREEODDS", "SID_TUTORIAL_CRAPS_FREEODDS_TEXT"},
        {"SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_PLAYERS_INSTRUCTIONS"},
        {"SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_CRAPS_GAMESETUP"},
        {"SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS"},
        {"SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS"},
        {"SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS"},
    };
    CasinoTutorialInfo page;
    std::memset(&page, 0, sizeof page);
    page.state = 0;
    page.hintAvailable = 1;
    std::strncpy(page.title, "SID_TUTORIAL_TIPS", sizeof page.title - 1);
    for (int i = 0; i < CasinoTutorialInfo::kMaxItems; ++i) {
        CasinoTutorialItem& item = page.items[i];
        std::strncpy(item.title, tips[i][0], sizeof item.title - 1);
        std::strncpy(item.info, tips[i][1], sizeof item.info - 1);
        // The live advice, practice and hint boxes are narrower than the tips'.
        item.width = i <= 1 || i >= 9 ? 400 : 475;
        item.height = -1;
    }
    return page;
}

}  // namespace

const CasinoTutorialInfo& CrapsTutorialPage() {
    static const CasinoTutorialInfo page = CrapsBuildTutorialPage();
    return page;
}
