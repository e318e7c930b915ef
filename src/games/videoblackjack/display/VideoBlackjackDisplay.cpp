/*
 * Draws the blackjack machine's table: cards, totals, result tags, meters and flashing signs.
 * Totals and results are asked of the machine at the moment of drawing, so the machine must change
 * its hands before the matching call here. Init makes the views once and sets built_, and many
 * methods return at once before that. The views are then reused from game to game by changing
 * their picture, place and visibility. While the demonstration hand is dealt, the card and result
 * sounds and the flashing are left out.
 */
#include "games/videoblackjack/display/VideoBlackjackDisplay.h"

#include "casino/money/CasinoSeam.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "games/videoblackjack/display/VideoBlackjackDisplayLayout.h"
#include "platform/base/DebugLog.h"

using namespace vb_layout;

namespace {

constexpr int kTextPriority = 1;
constexpr int kTagPriority = 400;
constexpr int kSignPriority = 600;
constexpr int kSplitIndicatorPriority = 1;
constexpr int kPanelPriority = 500;
constexpr int kRulesPriority = 500;
constexpr int kGameOverPriority = 5;
constexpr int kBillInsertPriority = 500;
constexpr int kHintPriority = 5;
// The slot number is added to this, so the six cards of a hand take priorities 100 to 105.
constexpr int kCardPriority = 100;
constexpr int kBillAnimationPriority = 3;
constexpr int kCashOutPriority = 100;
// Ticks per cel of the flashing props.
constexpr int kFlashSpeed = 6;
constexpr int kPanelSpeed = 5;
constexpr int kBillInsertSpeed = 12;

// The caller owns the new view; the display's destructor deletes those kept in its members.
zebView* NewView(int view, int x, int y, int priority, bool shown) {
    auto* v = new zebView;
    v->ParamInit(view, x, y, priority, -1);
    v->ShowHide(shown);
    return v;
}

// A new prop starts hidden and without a cycle, so it stays still until a cycle is set on it.
zebProp* NewProp(int view, int x, int y, int priority, int speed) {
    auto* p = new zebProp;
    p->ParamInit(view, x, y, priority, -1);
    p->cycleSpeed = speed;
    p->Hide();
    return p;
}

// A bust shares the losing sound through the default case.
int ResultSound(int result) {
    switch (result) {
        case VB_RESULT_WIN: return kVBSoundWin;
        case VB_RESULT_BLACKJACK: return kVBSoundBlackjack;
        case VB_RESULT_PUSH: return kVBSoundPush;
        case VB_RESULT_SPECIAL: return kVBSoundSpecial;
        default: return kVBSoundLose;
    }
}

}  // namespace

// Keeps references and makes no views yet; the host and the machine must outlive the display.
VideoBlackjackDisplay::VideoBlackjackDisplay(VideoBlackjackHost& host, VideoBlackjackState& machine, zebRoom* room)
    : host_(host), machine_(machine), room_(room) {}

// Deletes the views, props and touch buttons held here. The host, the machine and the room are
// borrowed and left alone.
VideoBlackjackDisplay::~VideoBlackjackDisplay() {
    for (zebView* t : texts_) delete t;
    for (zebProp* t : tags_) delete t;
    for (auto& hand : cards_)
        for (zebView* c : hand) delete c;
    for (zebButton* b : touch_) delete b;
    // The machine buttons belong to the room's plane.
    delete denomination_;
    delete splitIndicator_;
    delete panel_;
    delete rules_;
    delete gameOver_;
    delete billInsert_;
    delete hint_;
    delete billAnimation_;
    delete cashOutAnimation_;
}

// ---- Building ---------------------------------------------------------------------------------------------

void VideoBlackjackDisplay::Init() {
    if (ZEBshell) ZEBshell->SetGameName(GSS("SID_VIDEOBLACKJACK"));
    if (room_) room_->SetBackgroundView(kBackground);
    MakeAnimations();
    MakeScoresAndMeters();
    MakeSigns();
    MakeCards();
    MakeResultTags();
    AddMachineButtons();
    AddTouchButtons();
    AddText();
    // Set once the views exist, and before ShowInitial, because the methods that test built_ would
    // otherwise do nothing.
    built_ = true;
    ShowInitial();
}

void VideoBlackjackDisplay::MakeAnimations() {
    billAnimation_ = NewProp(kBillAnimation, 0, 0, kBillAnimationPriority, 1);
    cashOutAnimation_ = NewProp(kCashOutAnimation, 0, 0, kCashOutPriority, 0);
}

void VideoBlackjackDisplay::MakeScoresAndMeters() {
    for (int h = 0; h < kVBHands; ++h) {
        const DigitPair& p = kScorePlaces[h];
        scores_[h].Init(p.x1, p.y1, p.x2, p.y2);
    }
    betMeter_.Init(kBetLabel, kBetMeterX, kMeterY);
    creditsMeter_.Init(kCreditsLabel, kCreditsMeterX, kMeterY);
    betMeter_.Show();
    creditsMeter_.Show();
}

void VideoBlackjackDisplay::MakeSigns() {
    // The panel and the rules picture follow the machine type at the moment this runs, so the type
    // must be settled before Init.
    const bool super = machine_.GetMachineType() == kVBSuper;
    denomination_ = NewView(kDenominationSign, 0, 0, kSignPriority, true);
    denomination_->SetCel(VideoBlackjackDenominationCel(TheCasinoSeam().GetMachineValue()));
    splitIndicator_ = NewView(kSplitIndicator, 0, 0, kSplitIndicatorPriority, false);
    panel_ = NewProp(super ? kSuperPanel : kClassicPanel, 0, 0, kPanelPriority, kPanelSpeed);
    panel_->Show();
    rules_ = NewView(super ? kSuperRules : kClassicRules, 0, 0, kRulesPriority, false);
    gameOver_ = NewProp(kGameOver, kGameOverX, kGameOverY, kGameOverPriority, kFlashSpeed);
    billInsert_ = NewProp(kBillInsert, 0, 0, kBillInsertPriority, kBillInsertSpeed);
    hint_ = NewView(kHintHit, 0, 0, kHintPriority, false);
}

// One view for each slot of each hand, 18 in all, made hidden. Dealing a card later changes a
// view's picture and place and creates nothing.
void VideoBlackjackDisplay::MakeCards() {
    for (int h = 0; h < kVBHands; ++h)
        for (int s = 0; s < VB_MAX_CARDS_PER_HAND; ++s)
            cards_[h][s] = NewView(kDeckViews[h], kSlotDX[s], kSlotDY[s], kCardPriority + s, false);
}

// The win picture and the two-card place are just starting values; the result methods set both
// again before a tag is shown.
void VideoBlackjackDisplay::MakeResultTags() {
    for (int h = 0; h < kVBHands; ++h)
        tags_[h] = NewProp(kTagViews[VB_RESULT_WIN], kHandTags[h].twoX, kHandTags[h].y, kTagPriority, kFlashSpeed);
}

void VideoBlackjackDisplay::AddText() {
    texts_[kPlayerCaptionText] = NewView(kPlayerCaption, 0, 0, kTextPriority, false);
    texts_[kDealerCaptionText] = NewView(kDealerCaption, 0, 0, kTextPriority, false);
    texts_[kInsuranceText] = NewView(kInsuranceQuestion, 0, 0, kTextPriority, false);
    texts_[kInsurancePaidText] = NewView(kInsurancePaid, 0, 0, kTextPriority, false);
}

// ---- Cards and totals ----------------------------------------------------------------------------------------

bool VideoBlackjackDisplay::DealingDemo() const { return machine_.IsDealingDemoHand(); }

void VideoBlackjackDisplay::PlaySound(int sound) { host_.PlaySound(sound); }

// Clears the cards and the display's own record of them. The totals and result tags are not
// touched here.
void VideoBlackjackDisplay::ClearHands() {
    if (!built_) return;
    for (int h = 0; h < kVBHands; ++h)
        for (int s = 0; s < VB_MAX_CARDS_PER_HAND; ++s) {
            cards_[h][s]->Hide();
            shownCards_[h][s] = kNoCard;
            cardFaceUp_[h][s] = false;
        }
}

// The machine must already hold the card when this is called: the total drawn at the end comes
// from the machine's hand, not from the card passed in.
void VideoBlackjackDisplay::AddCard(CardValue card, int hand, int slot, bool faceUp, bool sideways) {
    if (!built_ || hand < 0 || hand >= kVBHands || slot < 0 || slot >= VB_MAX_CARDS_PER_HAND) return;
    if (!DealingDemo()) PlaySound(kVBSoundCard);
    shownCards_[hand][slot] = card;
    cardFaceUp_[hand][slot] = faceUp;
    zebView* view = cards_[hand][slot];
    // The view is set on every deal because a slot may still have the sideways picture of an
    // earlier game. A sideways card is placed at 0, 0 instead of at its slot's offset.
    view->SetView(sideways ? kSidewaysDeckViews[hand] : kDeckViews[hand]);
    if (sideways)
        view->Posn(0, 0);
    else
        view->Posn(kSlotDX[slot], kSlotDY[slot]);
    view->SetPri(kCardPriority + slot);
    view->SetCel(VideoBlackjackCardCel(card, faceUp));
    view->Show();
    // The dealer's total leaves the hole card out while it is the only
    // other card.
    const bool withHole = hand != VB_DEALER_HAND || machine_.GetHandSize(VB_DEALER_HAND) > 2;
    // With a 10 in the hole and a 6 showing, the dealer holds two cards and the total reads 6. If
    // a 5 is then drawn the hand has three cards, the hole card counts, and it reads 21.
    ShowScore(hand, withHole);
}

// The total is read again from the machine, so the card must have left the machine's hand first or
// it would still be counted.
void VideoBlackjackDisplay::RemoveCard(int hand, int slot) {
    if (!built_ || hand < 0 || hand >= kVBHands || slot < 0 || slot >= VB_MAX_CARDS_PER_HAND) return;
    shownCards_[hand][slot] = kNoCard;
    cards_[hand][slot]->Hide();
    ShowScore(hand, true);
}

void VideoBlackjackDisplay::ShowDealerHandFaceUp() {
    if (!built_) return;
    cardFaceUp_[VB_DEALER_HAND][0] = true;
    // The hole card is read from the machine again before it is turned. With no card in slot 0 the
    // picture is left alone, but the total is still redrawn.
    const CardValue hole = machine_.GetCard(VB_DEALER_HAND, 0);
    if (hole != kNoCard) {
        shownCards_[VB_DEALER_HAND][0] = hole;
        cards_[VB_DEALER_HAND][0]->SetCel(VideoBlackjackCardCel(hole, true));
    }
    ShowScore(VB_DEALER_HAND, true);
}

void VideoBlackjackDisplay::ShowScore(int hand, bool includeHoleCard) {
    if (hand < 0 || hand >= kVBHands) return;
    // Hand 1's total has a different place in a split game. Setting it on each call moves it over
    // at the split and back in the next unsplit game.
    if (hand == VB_PLAYER_HAND1) {
        const DigitPair& p = machine_.IsSplit() ? kSplitHand1ScorePlace : kScorePlaces[VB_PLAYER_HAND1];
        scores_[hand].Posn(p.x1, p.y1, p.x2, p.y2);
    }
    const int total = machine_.GetScore(hand, includeHoleCard);
    scores_[hand].SetScore(total);
    // No card counted yet (the hole card alone): no total.
    if (total > 0)
        scores_[hand].Show();
    else
        scores_[hand].Hide();
}

void VideoBlackjackDisplay::ShowPlayerAndDealerDetails() {
    if (!built_) return;
    texts_[kPlayerCaptionText]->Show();
    texts_[kDealerCaptionText]->Show();
}

void VideoBlackjackDisplay::ShowSplitIndicator(int hand) {
    if (!built_) return;
    // Cel 0 marks hand 1; any other hand number gives cel 1.
    splitIndicator_->SetCel(hand == VB_PLAYER_HAND1 ? 0 : 1);
    splitIndicator_->Show();
}

void VideoBlackjackDisplay::HideSplitIndicator() {
    if (built_) splitIndicator_->Hide();
}

// ---- Results ------------------------------------------------------------------------------------------------

void VideoBlackjackDisplay::ShowGameResult() {
    const bool split = machine_.IsSplit();
    // A split hand 1 that went bust showed its tag at the bust.
    if (!split || !machine_.Busted(VB_PLAYER_HAND1)) ShowPlayerHandResult(VB_PLAYER_HAND1);
    // Hand 2 has a result only in a split game; without a split its result is VB_RESULT_NONE,
    // which has no tag.
    if (split) ShowPlayerHandResult(VB_PLAYER_HAND2);
    ShowDealerHandResult();
    // The hand reads LOSE; the band says the insurance paid for it.
    const bool insurancePaid = machine_.IsInsured() && machine_.InstantBlackjack(VB_DEALER_HAND);
    // Setting the band both ways also takes down the one left from an earlier game.
    texts_[kInsurancePaidText]->ShowHide(insurancePaid);
}

void VideoBlackjackDisplay::ShowPlayerHandResult(int hand) {
    if (!built_ || (hand != VB_PLAYER_HAND1 && hand != VB_PLAYER_HAND2)) return;
    const int result = machine_.GetPlayersHandResult(hand);
    zebProp* tag = tags_[hand];
    if (result == VB_RESULT_NONE)
        OSAssertNamed("0");
    else
        tag->SetView(kTagViews[result]);
    const TagPlaces& at = kHandTags[hand];
    // A blackjack is itself a two-card hand, so it has to be tested before the hand size.
    // Otherwise the tag would take the ordinary two-card place.
    const int x = result == VB_RESULT_BLACKJACK ? at.blackjackX
                  : machine_.GetHandSize(hand) == 2 ? at.twoX
                                                    : at.moreX;
    tag->Posn(x, at.y);
    // Removes the flashing left from an earlier game. The cycle is set again below for the winning
    // results only, so a losing, bust or push tag stands still.
    tag->SetCycle(nullptr);
    tag->SetCel(0);
    tag->Show();
    if (result == VB_RESULT_BLACKJACK || result == VB_RESULT_WIN || result == VB_RESULT_SPECIAL)
        FlashGameResult(hand);
    if (!DealingDemo()) PlaySound(ResultSound(result));
}

// The dealer has a tag only for a bust. Any other result hides it, which also clears a bust tag
// from the game before.
void VideoBlackjackDisplay::ShowDealerHandResult() {
    zebProp* tag = tags_[VB_DEALER_HAND];
    if (machine_.GetDealersHandResult() != VB_RESULT_BUST) {
        StopAnimation(tag);
        tag->Hide();
        return;
    }
    const TagPlaces& at = kHandTags[VB_DEALER_HAND];
    tag->SetView(kTagViews[VB_RESULT_BUST]);
    tag->Posn(machine_.GetHandSize(VB_DEALER_HAND) == 2 ? at.twoX : at.moreX, at.y);
    tag->SetCel(0);
    tag->Show();
}

void VideoBlackjackDisplay::FlashGameResult(int hand) {
    if (DealingDemo()) return;
    tags_[hand]->SetCycle(new zebCycleForward);
}

// The panel keeps its cycle until Show stops it once a new bet is in.
void VideoBlackjackDisplay::FlashPanel() {
    if (!built_ || DealingDemo()) return;
    panel_->SetCycle(new zebCycleForward);
}

// Turning the sign on also starts the bill insert when the meter is empty. Turning it off leaves
// the bill insert as it is.
void VideoBlackjackDisplay::FlashGameOver(bool on) {
    if (on) {
        gameOver_->Show();
        if (machine_.GetCredits() == 0) FlashBillInsert(true);
        return;
    }
    StopAnimation(gameOver_);
    gameOver_->Hide();
}

void VideoBlackjackDisplay::FlashBillInsert(bool on) {
    if (!built_) return;
    // During the demonstration hand a request to turn it on falls through to the code that stops
    // and hides it.
    if (on && !DealingDemo()) {
        // A cycle already running is kept, so repeated calls do not restart the flashing from its
        // first cel.
        if (!billInsert_->GetCycle()) billInsert_->SetCycle(new zebCycleForward);
        billInsert_->Show();
        return;
    }
    StopAnimation(billInsert_);
    billInsert_->Hide();
}

// Goes back to the first cel but leaves the prop shown or hidden as it was; callers that want it
// gone must hide it too.
void VideoBlackjackDisplay::StopAnimation(zebProp* prop) {
    prop->SetCycle(nullptr);
    prop->SetCel(0);
}

void VideoBlackjackDisplay::ShowCashOut() {
    if (!built_) return;
    // The machine plays the coins' sound; the animation plays none.
    cashOutAnimation_->SetCycle(new VideoBlackjackCycleCashOut);
    // Flashes whatever the meter holds, unlike FlashGameOver, which looks at the credits first.
    FlashBillInsert(true);
}

void VideoBlackjackDisplay::InsertBill() {
    if (!built_) return;
    PlaySound(kVBSoundBill);
    billAnimation_->cycleSpeed = 1;
    billAnimation_->SetCycle(new VideoBlackjackCycleCashOut);
    // A bill can go in while a hand is being played. Then just the credits are redrawn, and the
    // return to the initial display is kept for when no game is undecided.
    if (machine_.IsGameInProgress() && !machine_.IsGameSettled())
        ShowCredits();
    else
        ShowInitial();
}

// The bill animation is cleared on every call, but the rest waits for a bet, so the last game's
// signs go on flashing until the player bets again.
void VideoBlackjackDisplay::Show() {
    if (!built_) return;
    StopAnimation(billAnimation_);
    billAnimation_->Hide();
    if (machine_.GetCreditsBet() <= 0) return;
    StopAnimation(gameOver_);
    // Stopping does not hide: the last game's tags stay on the screen, now still.
    for (zebProp* tag : tags_) StopAnimation(tag);
    StopAnimation(panel_);
}
