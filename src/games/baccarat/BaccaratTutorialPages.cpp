#include "games/baccarat/BaccaratTutorialPages.h"

// Every tip's info box is as tall as its text and has no picture.
#define BAC_TIP(title, info, width) {title, info, width, -1, 0, 0, 0, 0}
#define BAC_NO_TIP {"", "", 0, -1, 0, 0, 0, 0}

namespace BaccaratTutorial {

// Baccarat asks for nothing but bets, so one page serves the whole game;
// it has no practice mode and no Hint.
const CasinoTutorialInfo garTutorialInfoTable[kBaccaratTutorialPages] = {
    {0,
     0,
     "SID_TUTORIAL_TIPS",
     {
         BAC_TIP("SID_TUTORIAL_BETTING", "SID_TUTORIAL_BACCARAT_BETINSTRUCTIONS", 400),
         BAC_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_BACCARAT_STRATEGY", 400),
         BAC_TIP("SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 475),
         BAC_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475),
         BAC_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_BACCARAT_GAMESETUP", 475),
         BAC_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475),
         BAC_NO_TIP,
         BAC_NO_TIP,
         BAC_NO_TIP,
         BAC_NO_TIP,
         BAC_NO_TIP,
     }},
};

}  // namespace BaccaratTutorial

#undef BAC_TIP
#undef BAC_NO_TIP

const CasinoTutorialInfo& BaccaratTutorialPage(int) { return BaccaratTutorial::garTutorialInfoTable[0]; }
