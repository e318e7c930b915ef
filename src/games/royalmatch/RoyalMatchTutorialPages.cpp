#include "games/royalmatch/RoyalMatchTutorialPages.h"

// Every item's info box is as tall as its text and has no picture.
#define RM_TIP(title, info, width) {title, info, width, -1, 0, 0, 0, 0}
#define RM_NO_TIP {"", "", 0, -1, 0, 0, 0, 0}

namespace {

// The rows more than one page shows.
constexpr CasinoTutorialItem kRmTipDeal = RM_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_ROYALMATCH_DEAL", 475);
constexpr CasinoTutorialItem kRmTipCardCounting =
    RM_TIP("SID_TUTORIAL_CARDCOUNTING", "SID_TUTORIAL_ROYALMATCH_CARDCOUNTING", 475);
constexpr CasinoTutorialItem kRmTipPlayers = RM_TIP("SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475);
constexpr CasinoTutorialItem kRmTipChangeGame =
    RM_TIP("SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_ROYALMATCH_GAMESETUP", 475);
constexpr CasinoTutorialItem kRmTipStatistics =
    RM_TIP("SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475);
constexpr CasinoTutorialItem kRmTipPractice =
    RM_TIP("SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400);
constexpr CasinoTutorialItem kRmTipHint = RM_TIP("SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400);
constexpr CasinoTutorialItem kRmNoTip = RM_NO_TIP;

}  // namespace

namespace RoyalMatchTutorial {

const CasinoTutorialInfo garTutorialInfoTable[kBlackjackTutorialPages] = {
    // Betting.
    {kBlackjackTutorialBetting,
     0,
     "SID_TUTORIAL_TIPS",
     {
         RM_TIP("SID_TUTORIAL_BETTING", "SID_TUTORIAL_ROYALMATCH_BETINSTRUTIONS", 400),
         RM_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_ROYALMATCH_STRATEGY", 400),
         kRmTipDeal,
         RM_TIP("SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 475),
         kRmTipCardCounting,
         kRmTipPlayers,
         kRmTipChangeGame,
         kRmTipStatistics,
         kRmNoTip,
         kRmTipPractice,
         kRmTipHint,
     }},
    // Insurance: kept for completeness, no phase shows it.
    {kBlackjackTutorialInsurance,
     1,
     "SID_TUTORIAL_TIPS",
     {
         RM_TIP("SID_TUTORIAL_ROYALMATCH_INSURANCE", "SID_TUTORIAL_ROYALMATCH_INSURANCE_INSTRUCTIONS", 400),
         RM_TIP("SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_ROYALMATCH_NOINSURANCE", 400),
         RM_TIP("SID_TUTORIAL_DEALANIMATION", "SID_TUTORIAL_ROYALMATCH_DEALANIMATION", 475),
         RM_TIP("SID_TUTORIAL_CARDCOUNTING", "SID_TUTORIAL_ROYALMATCH_CARDCOUNTING2", 475),
         kRmTipPlayers,
         kRmTipChangeGame,
         kRmTipStatistics,
         kRmNoTip,
         kRmNoTip,
         kRmTipPractice,
         kRmTipHint,
     }},
    // Play.
    {kBlackjackTutorialPlay,
     1,
     "SID_TUTORIAL_TIPS",
     {
         RM_TIP("SID_TUTORIAL_PLAY", "SID_TUTORIAL_ROYALMATCH_STATUS", 400),
         RM_TIP("SID_TUTORIAL_STRATEGY", "SID_GENERIC_EMPTY", 400),
         kRmTipDeal,
         RM_TIP("SID_TUTORIAL_ROYALMATCH_MOUSETRICKS", "SID_TUTORIAL_ROYALMATCH_MOUSETRICKS_INSTRUCTIONS_MAC", 475),
         kRmTipCardCounting,
         kRmTipPlayers,
         kRmTipChangeGame,
         kRmTipStatistics,
         kRmNoTip,
         kRmTipPractice,
         kRmTipHint,
     }},
};

}  // namespace RoyalMatchTutorial

#undef RM_TIP
#undef RM_NO_TIP

const CasinoTutorialInfo& RoyalMatchTutorialPage(int page) {
    if (page < 0 || page >= kBlackjackTutorialPages) page = kBlackjackTutorialBetting;
    return RoyalMatchTutorial::garTutorialInfoTable[page];
}
