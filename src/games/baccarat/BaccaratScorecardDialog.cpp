#include "games/baccarat/BaccaratScorecardDialog.h"

#include <string>

#include "engine/controls/zebButton.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/baccarat/BaccaratGlobals.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratScoreCard.h"
#include "games/baccarat/BaccaratState.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kScoreCardDragStrip = 20;
constexpr int kScoreCardTextFont = 31;
constexpr int kScoreCardBoldFont = 69;

constexpr int kScoreCardCloseButton = 0;
constexpr int kScoreCardCloseView = 3200229;
constexpr int kScoreCardCloseX = 20;
constexpr int kScoreCardCloseY = 379;
constexpr int kScoreCardClosePriority = 2;
constexpr int kScoreCardCloseFont = 72;
constexpr int kScoreCardClosePressedFont = 75;
constexpr int kScoreCardCloseDisabledFont = 74;
constexpr char kScoreCardReturnKey = 13;

constexpr int kScoreCardHeadings = 1;
constexpr int kScoreCardHeadingsX = 117;
constexpr int kScoreCardHeadingsY = 34;

// Counters: label id 2k + 2, value id 2k + 3, one row every 25 pixels.
constexpr int kScoreCardCounters = 5;
constexpr int kScoreCardCounterTop = 35;
constexpr int kScoreCardCounterStep = 25;
constexpr int kScoreCardLabelX = 10;
constexpr int kScoreCardLabelWidth = 50;
constexpr int kScoreCardValueX = 65;
constexpr int kScoreCardValueWidth = 20;
constexpr int kScoreCardCounterHeight = 21;
constexpr int kScoreCardCounterPriority = 10;
constexpr const char* kScoreCardCounterLabels[kScoreCardCounters] = {
    "SID_BACCARAT_SHOE_COLON", "SID_BACCARAT_HANDS_COLON", "SID_BACCARAT_PLAYED_COLON",
    "SID_BACCARAT_WON_COLON",  "SID_BACCARAT_LOST_COLON",
};

// The grid: hand number, banker column, player column.
constexpr int kScoreCardHandId = 20;
constexpr int kScoreCardBankerId = 40;
constexpr int kScoreCardPlayerId = 60;
constexpr int kScoreCardGridTop = 60;
constexpr int kScoreCardGridStep = 18;
constexpr int kScoreCardRowHeight = 17;
constexpr int kScoreCardHandX = 124;
constexpr int kScoreCardHandWidth = 19;
constexpr int kScoreCardHandPriority = 5;
constexpr int kScoreCardBankerX = 144;
constexpr int kScoreCardPlayerX = 170;
constexpr int kScoreCardTallyWidth = 25;
constexpr int kScoreCardTallyPriority = 10;
constexpr int kScoreCardCircleInset = 2;
constexpr int kScoreCardCirclePriority = 5;
constexpr int kScoreCardLastHand = kBaccaratScoreCardHands - 1;
constexpr int kScoreCardLastPage = 95;

constexpr int kScoreCardScrollerX = 201;
constexpr int kScoreCardScrollerY = 58;
constexpr int kScoreCardScrollerWidth = 15;
constexpr int kScoreCardScrollerHeight = 345;
constexpr int kScoreCardScrollerPriority = 5;

constexpr int kScoreCardLeftCentred = zebText::kJustLeft | zebText::kJustCentreDown;
constexpr int kScoreCardRightCentred = zebText::kJustRight | zebText::kJustCentreDown;
constexpr int kScoreCardCentred = zebText::kJustCentreAcross | zebText::kJustCentreDown;

// Before any state exists the card is a new shoe's: shoe 1, nothing recorded.
const BaccaratScoreCard& ScoreCardOfSeat(int seat) {
    static const BaccaratScoreCard empty;
    return baccaratState ? baccaratState->GetScoreCard(seat) : empty;
}

}  // namespace

void ScoreCardScroller::DoRefresh(int top) {
    KenoScrollBox::DoRefresh(top);
    BaccaratScorecardDialog* dialog = baccaratRoom ? baccaratRoom->GetScorecardDialog() : nullptr;
    if (dialog) dialog->UpdateGrid(top);
}

BaccaratScorecardDialog::BaccaratScorecardDialog(int s) : zebDialogBox(false, nullptr), seat(s) {}

BaccaratScorecardDialog::~BaccaratScorecardDialog() {
    delete scroller;
    scroller = nullptr;
}

void BaccaratScorecardDialog::Init() {
    SetBackgroundView(kBaccaratScoreCardView, 0);
    SetDraggableArea(kScoreCardDragStrip);

    AddButton(nullptr, kScoreCardCloseButton, kScoreCardCloseView, kScoreCardCloseX, kScoreCardCloseY,
              kScoreCardClosePriority, GSS("SID_BACCARAT_CLOSE"), kScoreCardCloseFont, kScoreCardClosePressedFont,
              kScoreCardCloseDisabledFont, -1, kScoreCardReturnKey);
    AddView(nullptr, kScoreCardHeadings, kBaccaratScoreCardHeadingsView, kScoreCardHeadingsX, kScoreCardHeadingsY, 1,
            0, 255, false);

    for (int k = 0; k < kScoreCardCounters; ++k) {
        const int y = kScoreCardCounterTop + kScoreCardCounterStep * k;
        AddText(nullptr, 2 * k + 2, GSS(kScoreCardCounterLabels[k]), kScoreCardTextFont, kScoreCardLabelWidth,
                kScoreCardCounterHeight, kScoreCardLabelX, y, kScoreCardCounterPriority, kScoreCardLeftCentred, -1);
        AddText(nullptr, 2 * k + 3, "0", kScoreCardTextFont, kScoreCardValueWidth, kScoreCardCounterHeight,
                kScoreCardValueX, y, kScoreCardCounterPriority, kScoreCardRightCentred, -1);
    }

    for (int r = 0; r < kBaccaratScoreCardRows; ++r) {
        const int y = kScoreCardGridTop + kScoreCardGridStep * r;
        AddText(nullptr, kScoreCardHandId + r, std::to_string(r + 1).c_str(), kScoreCardTextFont,
                kScoreCardHandWidth, kScoreCardRowHeight, kScoreCardHandX, y, kScoreCardHandPriority,
                kScoreCardCentred, -1);
        for (int column : {kScoreCardBankerId, kScoreCardPlayerId}) {
            const int x = column == kScoreCardBankerId ? kScoreCardBankerX : kScoreCardPlayerX;
            AddText(nullptr, column + r, "", kScoreCardTextFont, kScoreCardTallyWidth, kScoreCardRowHeight, x, y,
                    kScoreCardTallyPriority, kScoreCardCentred, -1);
            if (zebView* circle = AddView(nullptr, column + r, kBaccaratScoreCardCircleView,
                                          x + kScoreCardCircleInset, y, kScoreCardCirclePriority, 0, 255, false))
                circle->Hide();
        }
    }

    InitScroller();

    // Open on the page that holds the last recorded hand. The scroller fills
    // the room's open card; a card the room does not hold yet fills itself.
    const int first = FirstRowForHands(ScoreCardOfSeat(seat).currentHand);
    scroller->DoRefresh(first);
    if (!baccaratRoom || baccaratRoom->GetScorecardDialog() != this) UpdateGrid(first);
}

void BaccaratScorecardDialog::DoClick(int) {
    if (baccaratRoom && baccaratRoom->GetScorecardDialog() == this)
        baccaratRoom->DeleteScorecardDialog();
    else
        Delete();  // a card the room does not hold still closes
}

void BaccaratScorecardDialog::InitScroller() {
    if (scroller) return;
    scroller = new ScoreCardScroller;
    scroller->SetViews(KenoScrollBox::kDefaultUpView, KenoScrollBox::kDefaultDownView,
                       KenoScrollBox::kDefaultThumbView);
    scroller->SetPlane(this);
    scroller->Init();
    scroller->Posn(kScoreCardScrollerX, kScoreCardScrollerY);
    scroller->SetSize(kScoreCardScrollerWidth, kScoreCardScrollerHeight);
    scroller->SetPri(kScoreCardScrollerPriority);
    scroller->Enable();
    scroller->SetAlpha(0);
    scroller->Show();
}

void BaccaratScorecardDialog::UpdateGrid(int first) {
    if (first < 0 || first > kScoreCardLastHand) OSAssert_("(0<=start) && (start<=98)", "baccaratdisplay", __LINE__);
    const BaccaratScoreCard& card = ScoreCardOfSeat(seat);

    const int32_t counters[kScoreCardCounters] = {card.shoeNumber, card.handsPlayed, card.handsBetOn, card.handsWon,
                                                  card.handsLost};
    for (int k = 0; k < kScoreCardCounters; ++k) SetGridItem(2 * k + 3, counters[k], false);

    for (int r = 0; r < kBaccaratScoreCardRows; ++r) {
        for (int id : {kScoreCardHandId, kScoreCardBankerId, kScoreCardPlayerId}) SetGridItem(id + r, "", false);
        HideCircle(kScoreCardBankerId + r);
        HideCircle(kScoreCardPlayerId + r);
    }

    for (int r = 0; r < kBaccaratScoreCardRows; ++r) {
        const int hand = first + r;
        // A start out of range leaves its rows blank rather than reading
        // outside the card.
        if (hand < 0) continue;
        if (hand > kScoreCardLastHand) break;
        SetGridItem(kScoreCardHandId + r, hand + 1, false);
        const int flags = card.flags[hand];
        const int tally = card.tallies[hand];
        const bool won = (flags & kHandHumanWon) != 0;
        if (flags & kHandTie) {
            const char* tie = GSS("SID_BACCARAT_TIE_MARKING");
            SetGridItem(kScoreCardBankerId + r, tie, won);
            SetGridItem(kScoreCardPlayerId + r, tie, won);
        }
        if (flags & kHandBankerWon) {
            SetGridItem(kScoreCardBankerId + r, tally, won);
            if (flags & kHandNoBet) CircleItem(kScoreCardBankerId + r);
        }
        if (flags & kHandPlayerWon) {
            SetGridItem(kScoreCardPlayerId + r, tally, won);
            if (flags & kHandNoBet) CircleItem(kScoreCardPlayerId + r);
        }
    }
}

void BaccaratScorecardDialog::SetGridItem(int id, int value, bool emphasised) {
    SetGridItem(id, std::to_string(value).c_str(), emphasised);
}

void BaccaratScorecardDialog::SetGridItem(int id, const char* text, bool emphasised) {
    zebText* item = GetTextItem(id);
    if (!item) return;
    item->SetText(text);
    item->SetFont(emphasised ? kScoreCardBoldFont : kScoreCardTextFont, -1, defaultFTColor);
}

void BaccaratScorecardDialog::CircleItem(int id) {
    if (zebView* circle = GetView(id)) circle->Show();
}

void BaccaratScorecardDialog::HideCircle(int id) {
    if (zebView* circle = GetView(id)) circle->Hide();
}

int BaccaratScorecardDialog::FirstRowForHands(int hands) {
    // A page every 19 hands; the last one shows hands 96 to 99.
    for (int start = 0; start < kScoreCardLastPage; start += kBaccaratScoreCardRows)
        if (hands <= start + kBaccaratScoreCardRows) return start;
    return kScoreCardLastPage;
}
