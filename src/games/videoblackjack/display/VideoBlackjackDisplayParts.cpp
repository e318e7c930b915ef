/*
 * Turns cards and numbers into picture cels and draws the hand totals and the meters with them.
 * Each display creates its digit views hidden in Init, which must come before Show, Hide or Posn
 * because those use the views unchecked. Show then converts the stored number into cels and hides
 * the places it does not need. The cash-out cycle at the end runs its prop's animation a single
 * time.
 */
#include "games/videoblackjack/display/VideoBlackjackDisplayParts.h"

#include <string>

#include "engine/core/zebView.h"
#include "games/videoblackjack/display/VideoBlackjackDisplayLayout.h"
#include "platform/base/DebugLog.h"

using namespace vb_layout;

namespace {

constexpr int kScorePriority = 5;
constexpr int kMeterPriority = 1;

// The caller owns the view; both displays delete theirs in their destructors.
zebView* NewDigit(int x, int y, int priority) {
    auto* v = new zebView;
    v->ParamInit(kDigitsView, x, y, priority, -1);
    v->Hide();
    return v;
}

}  // namespace

// Anything that cannot be shown as a face falls back to the card back. A king of suit 3 gives 3 *
// 13 + 13 - 1 = 51, the last face before the joker at 52.
int VideoBlackjackCardCel(CardValue card, bool faceUp) {
    if (!faceUp || card == kNoCard || card == kFaceDownCard) return kBackCel;
    const int rank = GetRank(card);
    if (rank == RANK_JOKER) return kJokerCel;
    // Suit blocks: spades, clubs, diamonds, hearts (suits 4, 1, 2, 3).
    static constexpr int kBlock[5] = {-1, 1, 2, 3, 0};
    const int suit = GetSuit(card);
    const int face = rank == RANK_ACE_HIGH ? 1 : rank;
    // Must precede the table lookup, which has entries only for suits up to 4.
    if (suit < 1 || suit > 4 || face < 1 || face > 13) return kBackCel;
    return kBlock[suit] * 13 + face - 1;
}

// The digit strip runs 1 to 9 and then 0, so 7 is cel 6 and 0 is cel 9.
int VideoBlackjackDigitCel(int digit) { return digit == 0 ? 9 : digit - 1; }

int VideoBlackjackDenominationCel(int denominationIndex) {
    switch (denominationIndex) {
        case 4: return 1;
        case 6: return 2;
        case 8: return 3;
        default: return 0;
    }
}

// ---- A hand's total ------------------------------------------------------------------------------------

VideoBlackjackScoreDisplay::~VideoBlackjackScoreDisplay() {
    for (zebView* d : digits_) delete d;
}

void VideoBlackjackScoreDisplay::Init(int x1, int y1, int x2, int y2) {
    digits_[0] = NewDigit(x1, y1, kScorePriority);
    digits_[1] = NewDigit(x2, y2, kScorePriority);
}

void VideoBlackjackScoreDisplay::Posn(int x1, int y1, int x2, int y2) {
    digits_[0]->Posn(x1, y1);
    digits_[1]->Posn(x2, y2);
}

void VideoBlackjackScoreDisplay::Show() {
    // Only two places exist: a negative total shows as 0 and higher ones keep their last two
    // digits. 21 sets cels 1 and 0, while 7 hides the tens place.
    const int total = total_ < 0 ? 0 : total_ % 100;
    digits_[1]->SetCel(VideoBlackjackDigitCel(total % 10));
    digits_[1]->Show();
    if (total >= 10) {
        digits_[0]->SetCel(VideoBlackjackDigitCel(total / 10));
        digits_[0]->Show();
    } else {
        digits_[0]->Hide();
    }
}

void VideoBlackjackScoreDisplay::Hide() {
    for (zebView* d : digits_) d->Hide();
}

bool VideoBlackjackScoreDisplay::IsShown() const { return digits_[1] && digits_[1]->IsNotHidden(); }

// ---- A meter ---------------------------------------------------------------------------------------------

VideoBlackjackTextDisplay::~VideoBlackjackTextDisplay() {
    delete label_;
    for (zebView* d : digits_) delete d;
}

void VideoBlackjackTextDisplay::Init(int labelView, int x, int y) {
    x_ = x;
    y_ = y;
    label_ = new zebView;
    label_->ParamInit(labelView, 0, 0, kMeterPriority, -1);
    label_->Hide();
    // Digit 0 is the rightmost; with x at 81 the next ones stand at 70 and 59.
    for (int i = 0; i < kDigits; ++i) digits_[i] = NewDigit(x - i * kDigitStep, y, kMeterPriority);
}

void VideoBlackjackTextDisplay::Show() {
    int value = value_ < 0 ? 0 : value_;
    if (value > kMaxValue) {
        OSAssertNamed("value<=MAX_CASINO_BET");
        value = kMaxValue;
    }
    const std::string text = std::to_string(value);
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < kDigits; ++i) {
        // Digit i counts from the right.
        if (i < n) {
            // For 250, digit 0 takes the '0' (cel 9), digit 1 the '5' (cel 4) and digit 2 the '2'
            // (cel 1).
            digits_[i]->SetCel(VideoBlackjackDigitCel(text[n - 1 - i] - '0'));
            digits_[i]->Show();
        } else {
            digits_[i]->Hide();
        }
    }
    label_->Show();
}

void VideoBlackjackTextDisplay::Hide() {
    label_->Hide();
    for (zebView* d : digits_) d->Hide();
}

bool VideoBlackjackTextDisplay::IsShown() const { return label_ && label_->IsNotHidden(); }

// Reads the number back from the visible cels, leftmost first, so it reports what is drawn and not
// value_. A hidden meter gives an empty string.
std::string VideoBlackjackTextDisplay::Reading() const {
    std::string text;
    for (int i = kDigits - 1; i >= 0; --i) {
        if (!digits_[i] || digits_[i]->IsHidden()) continue;
        const int cel = digits_[i]->GetCel();
        text += static_cast<char>('0' + (cel == 9 ? 0 : cel + 1));
    }
    return text;
}

// ---- Play once -----------------------------------------------------------------------------------------------

void VideoBlackjackCycleCashOut::Init(zebProp* prop, bool) {
    // The caller's second argument is ignored and false is always passed on.
    zebCycleForward::Init(prop, false);
    if (!prop) return;
    prop->SetCel(0);
    prop->Show();
}

void VideoBlackjackCycleCashOut::CycleDone() {
    // Rewinds to the first cel before the cycle ends, so the last picture does not linger on the
    // prop.
    prop_->SetCel(0);
    SetHideWhenDone(true);
    EndCycle();
}
