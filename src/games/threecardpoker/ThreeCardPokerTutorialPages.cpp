#include "games/threecardpoker/ThreeCardPokerTutorialPages.h"

#include "casino/table/CasinoTutorialInfo.h"

// Every tip's info box is as tall as its text and has no picture.
#define TCP_TIP(title, info, width) {title, info, width, -1, 0, 0, 0, 0}
#define TCP_NO_TIP {"", "", 0, -1, 0, 0, 0, 0}

namespace {

const CasinoTutorialInfo kThreeCardPokerTutorialTable[2] = {
    // Betting: no decision yet, so no hint.
    {0,
     0,
     "SID_TUTORIAL_TIPS",
     {
         TCP_TIP("SID_TUTORIAL_BETTING", "SID_TUTORIAL_3CARD_BETINSTRUCTIONS", 400),
         TCP_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_3CARD_STRATEGY", 400),
         TCP_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_3CARD_ANIMATIONS", 475),
         TCP_TIP("SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 475),
         TCP_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475),
         TCP_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_3CARD_GAMESETUP", 475),
         TCP_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475),
         TCP_NO_TIP,
         TCP_NO_TIP,
         TCP_TIP("SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400),
         TCP_TIP("SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400),
     }},
    // The decision: item 1 carries the live advice on the hand.
    {1,
     1,
     "SID_TUTORIAL_TIPS",
     {
         TCP_TIP("SID_TUTORIAL_PLAY", "SID_TUTORIAL_3CARD_PLAYINSTRUCTIONS", 400),
         TCP_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_3CARD_STATUS", 400),
         TCP_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_3CARD_DEALANIMATION", 475),
         TCP_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475),
         TCP_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_3CARD_GAMESETUP", 475),
         TCP_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_3CARD_STATISTICS_MAC", 475),
         TCP_NO_TIP,
         TCP_NO_TIP,
         TCP_NO_TIP,
         TCP_TIP("SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400),
         TCP_TIP("SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400),
     }},
};

}  // namespace

#undef TCP_TIP
#undef TCP_NO_TIP

const CasinoTutorialInfo& ThreeCardPokerTutorialPage(int page) {
    return kThreeCardPokerTutorialTable[page == 1 ? 1 : 0];
}
