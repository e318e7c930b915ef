// The tutorial panel of the video blackjack machine: its two pages, and the
// advice on the current hand written into the playing page.

#include "games/videoblackjack/VideoBlackjackTutorial.h"

#include <cstring>
#include <string>

#include "casino/table/CasinoTutorialInfo.h"
#include "engine/text/zebStrings.h"
#include "games/videoblackjack/VideoBlackjackAdvice.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "shell/TextFormat.h"

namespace {

// A title and text pair of string keys. The pointers refer to string literals, and Fill copies the
// characters, so a page keeps no pointer to a Tip.
struct Tip {
    const char* title;
    const char* info;
};

// Builds a page from nothing. The memset does more than clear: each strncpy below stops one byte
// short of its field, so the last byte stays zero and a long key is cut but still terminated. The
// list must be no longer than page.items.
void Fill(CasinoTutorialInfo& page, int phase, std::initializer_list<Tip> tips) {
    std::memset(&page, 0, sizeof page);
    page.state = phase;
    // The phase number doubles as the hint flag: the page between games is 0 and has no hint, the
    // playing page is 1 and has one.
    page.hintAvailable = phase;
    std::strncpy(page.title, "SID_TUTORIAL_TIPS", sizeof page.title - 1);
    int i = 0;
    // Every item gets -1, including those past the last tip, so this must come after the memset,
    // which would set the heights back to 0.
    for (CasinoTutorialItem& item : page.items) item.height = -1;
    for (const Tip& tip : tips) {
        CasinoTutorialItem& item = page.items[i++];
        std::strncpy(item.title, tip.title, sizeof item.title - 1);
        std::strncpy(item.info, tip.info, sizeof item.info - 1);
        item.width = 400;
    }
}

}  // namespace

// The lambda runs once, on the first call, and its static array lives as long as the program, so
// the returned reference stays valid. A page number other than the playing one gives the page
// between games.
const CasinoTutorialInfo& VideoBlackjackTutorialPage(int page) {
    static const CasinoTutorialInfo* pages = [] {
        static CasinoTutorialInfo made[2];
        Fill(made[0], kVBTutorialBetween,
             {{"SID_TUTORIAL_BETTING", "SID_VB_TUTORIAL_BETTING_INFO"},
              {"SID_TUTORIAL_STRATEGY", "SID_VB_TUTORIAL_STRATEGY_INFO"},
              {"SID_TUTORIAL_VIDEOBLACKJACK_CASHOUT", "SID_VB_TUTORIAL_CASHOUT_INFO"},
              {"SID_TUTORIAL_CHANGEGAME", "SID_VB_TUTORIAL_CHANGEGAME_INFO"},
              {"SID_TUTORIAL_STATISTICS", "SID_VB_TUTORIAL_STATISTICS_INFO"}});
        Fill(made[1], kVBTutorialPlaying,
             {{"SID_TUTORIAL_PLAY", "SID_VB_TUTORIAL_PLAY_INFO"},
              {"SID_TUTORIAL_STRATEGY", "SID_VB_TUTORIAL_STRATEGY_INFO"},
              {"SID_TUTORIAL_VIDEOBLACKJACK_CASHOUT", "SID_VB_TUTORIAL_CASHOUT_INFO"},
              {"SID_TUTORIAL_CHANGEGAME", "SID_VB_TUTORIAL_CHANGEGAME_INFO"},
              {"SID_TUTORIAL_STATISTICS", "SID_VB_TUTORIAL_STATISTICS_INFO"},
              {"SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTBUTTON_INFO"}});
        return made;
    }();
    return pages[page == kVBTutorialPlaying ? 1 : 0];
}

// Falls back the same way as VideoBlackjackTutorialPage. The two counts must match the lists
// filled there, five tips and six, so a tip added to a list needs its constant raised too.
int VideoBlackjackTutorialItems(int page) {
    return page == kVBTutorialPlaying ? kVBTutorialPlayingItems : kVBTutorialBetweenItems;
}

// ---- The machine's advice ------------------------------------------------------------------------------

int VideoBlackjackState::GetUpCardValue() const {
    const CardValue up = GetUpCard();
    return VBCardIsAce(up) ? 11 : VBCardValue(up);
}

// Works on currentHand, which must be a player hand with the dealer's up card already dealt. The
// chart kind is chosen once from the action and the softness, and both the picture number and the
// marker are taken from it, so the marker belongs to the chart shown.
VBAdvice VideoBlackjackState::GetAdvice() {
    VBAdvice advice;
    const int hand = currentHand;
    advice.total = GetScore(hand);
    advice.soft = IsSoft(hand);
    advice.upCard = GetUpCardValue();
    advice.action = ai.GetPlayerAction(hand);
    const VBChartPictureKind kind = VBActionPicture(advice.action, advice.soft);
    advice.picture = VBChartPictureNumber(ai.UsesSuperChart(), kind);
    const VBPoint cell = VBMarkerOffset(kind, advice.total, advice.upCard, advice.soft);
    // The marker offset is relative to the chart's cells, so the place where the cells start is
    // added on both axes.
    advice.markerX = cell.x + kVBChartCellsX;
    advice.markerY = cell.y + kVBChartCellsY;
    // The explanation is not given the action. It is chosen from the same total, up card and
    // softness, and from whether a split or double is both allowed and affordable, so a change to
    // the strategy has to be matched there.
    advice.explanation = VBActionExplanation(advice.total, advice.upCard, advice.soft, PlayerCanSplit(),
                                             PlayerCanDouble());
    return advice;
}

// Hit and stand are listed without a test, so this suits only a hand still being decided. Double
// and split also depend on the money: a pair the player cannot pay to split does not list the
// split.
std::string VideoBlackjackState::GetActionsText() {
    std::string text = GSS("SID_VBLACKJACK_CHOOSEACTION");
    text += GSS("SID_VBLACKJACK_INSTRUCTIONS_HIT");
    text += GSS("SID_VBLACKJACK_INSTRUCTIONS_STAND");
    if (PlayerCanDouble()) text += GSS("SID_VBLACKJACK_INSTRUCTIONS_DOUBLEDOWN");
    if (PlayerCanSplit()) text += GSS("SID_VBLACKJACK_INSTRUCTIONS_SPLIT");
    return text;
}

std::string VideoBlackjackState::GetAdviceSummary(const VBAdvice& advice) {
    std::string reason;
    if (!advice.explanation.key.empty())
        reason = advice.explanation.takesNumber ? FormatString(advice.explanation.key.c_str(), advice.explanation.argument)
                                                : std::string(GSS(advice.explanation.key.c_str()));
    // An up card of 11 is shown as the ace's letter; 2 to 10 are shown as numbers.
    const std::string up = advice.upCard == 11 ? std::string(GSS("SID_VBLACKJACK_A")) : std::to_string(advice.upCard);
    return FormatString("SID_VBLACKJACK_HANDSUMMARY_FORMAT", GSS(advice.soft ? "SID_VBLACKJACK_SOFT" : "SID_VBLACKJACK_HARD"),
                        advice.total, GSS(VBHandStrengthKey(advice.total, advice.soft)), up,
                        GSS(VBDealerStrengthKey(advice.upCard)), GSS(VBActionTextKey(advice.action)), reason);
}

void VideoBlackjackState::UpdateTutorialText() {
    VideoBlackjackHost* h = Host();
    if (!h) return;
    // An open insurance question has to be answered before a play can be advised. A total of 21
    // still counts as deciding, 22 is bust, and the dealer's turn (hand 0) gets no advice.
    const bool deciding = gameInProgress && !gameSettled && !insuranceQuestionOpen &&
                          (currentHand == VB_PLAYER_HAND1 || currentHand == VB_PLAYER_HAND2) &&
                          GetScore(currentHand) < 22;
    if (!deciding) {
        h->ClearTutorial();
        return;
    }
    // The page goes up first, then its items 0 and 1 are overwritten with the actions and advice
    // for this hand. In the other order the page's fixed tips could replace the advice.
    h->ShowTutorialPage(kVBTutorialPlaying);
    h->SetTutorialText(0, GSS("SID_SHELL_PLAY"), GetActionsText().c_str());
    const VBAdvice advice = GetAdvice();
    h->SetTutorialText(1, GSS("SID_VBLACKJACK_STRATEGY"), GetAdviceSummary(advice).c_str());
    h->SetTutorialPicture(1, advice.picture, kVBChartMarkerView, advice.markerX, advice.markerY);
}
