#include "games/fourcardpoker/FourCardPokerTutorialPages.h"

#include "casino/table/CasinoTutorialInfo.h"

// Every tip's info box is as tall as its text and has no picture.
#define FCP_TIP(title, info, width) {title, info, width, -1, 0, 0, 0, 0}
#define FCP_NO_TIP {"", "", 0, -1, 0, 0, 0, 0}

namespace {

const CasinoTutorialInfo kFourCardPokerTutorialTable[2] = {
    // Betting: no decision yet, so no hint.
    {0,
     0,
     "SID_TUTORIAL_TIPS",
     {
         FCP_TIP("SID_TUTORIAL_BETTING", "SID_TUTORIAL_4CARD_BETINSTRUCTIONS", 400),
         FCP_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_4CARD_STRATEGY", 400),
         FCP_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_4CARD_ANIMATIONS", 475),
         FCP_TIP("SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 475),
         FCP_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475),
         FCP_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_4CARD_GAMESETUP", 475),
         FCP_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475),
         FCP_NO_TIP,
         FCP_NO_TIP,
         FCP_TIP("SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400),
         FCP_TIP("SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400),
     }},
    // The decision: item 1 carries the live advice on the hand.
    {1,
     1,
     "SID_TUTORIAL_TIPS",
     {
         FCP_TIP("SID_TUTORIAL_PLAY", "SID_TUTORIAL_4CARD_PLAYINSTRUCTIONS", 400),
         FCP_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_4CARD_STATUS", 400),
         FCP_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_4CARD_DEALANIMATION", 475),
         FCP_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475),
         FCP_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_4CARD_GAMESETUP", 475),
         FCP_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475),
         FCP_NO_TIP,
         FCP_NO_TIP,
         FCP_NO_TIP,
         FCP_TIP("SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400),
         FCP_TIP("SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400),
     }},
};

}  // namespace

#undef FCP_TIP
#undef FCP_NO_TIP

const CasinoTutorialInfo& FourCardPokerTutorialPage(int page) {
    return kFourCardPokerTutorialTable[page == 1 ? 1 : 0];
}
