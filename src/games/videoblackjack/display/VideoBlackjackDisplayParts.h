#pragma once
// The video blackjack screen's small parts: the cel of a card and of a
// digit, a hand's two-digit total, a meter of up to ten digits with its
// label, a touch button that hands its click to the screen, and the
// animation that plays a prop once and hides it.

#include <functional>
#include <string>

#include "cards/Card.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebCycle.h"

class zebView;

// Cel of a card on a hand's view: 13 a suit (spades, clubs, diamonds,
// hearts; ace first), then the joker, then the back.
int VideoBlackjackCardCel(CardValue card, bool faceUp);
// Cel of a digit (0-9) on the digits view: 1 to 9 first, 0 last.
int VideoBlackjackDigitCel(int digit);
// The credit sign's cel by the shell's denomination index ($1, $5, $25, $100).
int VideoBlackjackDenominationCel(int denominationIndex);

// A hand's total: a 9 or less shows the right-hand digit only.
class VideoBlackjackScoreDisplay {
public:
    VideoBlackjackScoreDisplay() = default;
    ~VideoBlackjackScoreDisplay();
    VideoBlackjackScoreDisplay(const VideoBlackjackScoreDisplay&) = delete;
    VideoBlackjackScoreDisplay& operator=(const VideoBlackjackScoreDisplay&) = delete;

    void Init(int x1, int y1, int x2, int y2);
    void Posn(int x1, int y1, int x2, int y2);
    void SetScore(int total) { total_ = total; }
    int GetScore() const { return total_; }
    void Show();
    void Hide();
    bool IsShown() const;
    zebView* Digit(int i) const { return digits_[i]; }

private:
    zebView* digits_[2] = {};
    int total_ = 0;
};

// A meter: a label and ten digits written right to left from (x, y).
class VideoBlackjackTextDisplay {
public:
    static constexpr int kDigits = 10;
    static constexpr int kMaxValue = 1000000000;

    VideoBlackjackTextDisplay() = default;
    ~VideoBlackjackTextDisplay();
    VideoBlackjackTextDisplay(const VideoBlackjackTextDisplay&) = delete;
    VideoBlackjackTextDisplay& operator=(const VideoBlackjackTextDisplay&) = delete;

    void Init(int labelView, int x, int y);
    void SetValue(int value) { value_ = value; }
    int GetValue() const { return value_; }
    void Show();
    void Hide();
    bool IsShown() const;
    // What the lit digits read, left to right ("" when hidden).
    std::string Reading() const;

private:
    zebView* label_ = nullptr;
    zebView* digits_[kDigits] = {};
    int value_ = 0;
    int x_ = 0, y_ = 0;
};

// A touch button of the play area: its click goes to the screen by id.
class VideoBlackjackTouchButton : public zebButton {
public:
    explicit VideoBlackjackTouchButton(std::function<void(int)> clicked) : clicked_(std::move(clicked)) {}
    void DoClick() override { clicked_(GetID()); }

private:
    std::function<void(int)> clicked_;
};

// Plays the prop's cels once from cel 0, then leaves it hidden at cel 0:
// the coins of a cash-out, and the bill going in.
class VideoBlackjackCycleCashOut : public zebCycleForward {
public:
    void Init(zebProp* prop, bool hideWhenDone) override;
    void CycleDone() override;
};
