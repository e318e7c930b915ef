#include "games/bigraise/BigRaiseTutorialPages.h"

#include "casino/table/CasinoTutorialInfo.h"

// Every tip's info box is as tall as its text and has no picture.
#define BR_TIP(title, info, width) {title, info, width, -1, 0, 0, 0, 0}
#define BR_NO_TIP {"", "", 0, -1, 0, 0, 0, 0}

namespace {

const CasinoTutorialInfo kBigRaiseTutorialTable[2] = {
    // Betting: no decision yet, so no hint.
    {0,
     0,
     "SID_TUTORIAL_TIPS",
     {
         BR_TIP("SID_TUTORIAL_BETTING", "SID_TUTORIAL_BIGRAISE_BETINSTRUCTIONS", 400),
         BR_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_BIGRAISE_STRATEGY", 400),
         BR_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_BIGRAISE_ANIMATIONS", 475),
         BR_TIP("SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 475),
         BR_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475),
         BR_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_BIGRAISE_GAMESETUP", 475),
         BR_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475),
         BR_NO_TIP,
         BR_NO_TIP,
         BR_TIP("SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400),
         BR_TIP("SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400),
     }},
    // The decision: item 1 carries the live advice on the hand.
    {1,
     1,
     "SID_TUTORIAL_TIPS",
     {
         BR_TIP("SID_TUTORIAL_PLAY", "SID_TUTORIAL_BIGRAISE_PLAYINSTRUCTIONS", 400),
         BR_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_BIGRAISE_STATUS", 400),
         BR_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_BIGRAISE_DEALANIMATION", 475),
         BR_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475),
         BR_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_BIGRAISE_GAMESETUP", 475),
         BR_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_BIGRAISE_STATISTICS_MAC", 475),
         BR_NO_TIP,
         BR_NO_TIP,
         BR_NO_TIP,
         BR_TIP("SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400),
         BR_TIP("SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400),
     }},
};

}  // namespace

#undef BR_TIP
#undef BR_NO_TIP

const CasinoTutorialInfo& BigRaiseTutorialPage(int page) { return kBigRaiseTutorialTable[page == 1 ? 1 : 0]; }
