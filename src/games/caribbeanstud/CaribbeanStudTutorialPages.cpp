#include "games/caribbeanstud/CaribbeanStudTutorialPages.h"

#include "casino/table/CasinoTutorialInfo.h"

// Every tip's info box is as tall as its text and has no picture.
#define CS_TIP(title, info, width) {title, info, width, -1, 0, 0, 0, 0}
#define CS_NO_TIP {"", "", 0, -1, 0, 0, 0, 0}

namespace {

const CasinoTutorialInfo kCaribbeanStudTutorialTable[2] = {
    // Betting: no decision yet, so no hint.
    {0,
     0,
     "SID_TUTORIAL_TIPS",
     {
         CS_TIP("SID_TUTORIAL_BETTING", "SID_TUTORIAL_CARIBBEANSTUD_BETINSTRUCTIONS", 400),
         CS_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_CARIBBEANSTUD_STRATEGY", 400),
         CS_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_CARIBBEANSTUD_ANIMATIONS", 475),
         CS_TIP("SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 475),
         CS_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475),
         CS_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_CARIBBEANSTUD_GAMESETUP", 475),
         CS_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475),
         CS_NO_TIP,
         CS_NO_TIP,
         CS_TIP("SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400),
         CS_TIP("SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400),
     }},
    // The decision: item 1 carries the live advice on the hand.
    {1,
     1,
     "SID_TUTORIAL_TIPS",
     {
         CS_TIP("SID_TUTORIAL_PLAY", "SID_TUTORIAL_CARIBBEANSTUD_PLAYINSTRUCTIONS", 400),
         CS_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_CARIBBEANSTUD_STATUS", 400),
         CS_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_CARIBBEANSTUD_DEALANIMATION", 475),
         CS_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475),
         CS_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_CARIBBEANSTUD_GAMESETUP", 475),
         CS_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475),
         CS_NO_TIP,
         CS_NO_TIP,
         CS_NO_TIP,
         CS_TIP("SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400),
         CS_TIP("SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400),
     }},
};

}  // namespace

#undef CS_TIP
#undef CS_NO_TIP

const CasinoTutorialInfo& CaribbeanStudTutorialPage(int page) {
    return kCaribbeanStudTutorialTable[page == 1 ? 1 : 0];
}
