#pragma once
// A number drawn with digit sprites: up to eight digits and two commas,
// placed by one of the screen's layouts (vpm::NumberType).

#include "engine/core/zebView.h"
#include "games/videopoker/display/VPMultiLayout.h"
#include "games/videopoker/display/VPMultiOwned.h"

class VPNumber {
public:
    // Builds the hidden digit and comma views.
    void Init();
    // The layout: its sprites, its growth and its row.
    void SetType(int type);
    // Places the digits; shows nothing (Show does).
    void SetValue(int value);
    // The digits in use and the commas the value needs.
    void Show();
    void Hide();
    void SetY(int y);
    void SetPri(int priority);
    void SetAlpha(unsigned char alpha);
    // A row of six maxed-out signs in place of the digits.
    void SetMaxedOut();

    int GetType() const { return type_; }
    int GetValue() const { return value_; }
    bool IsMaxedOut() const { return maxedOut_; }
    // The digit view of a place, for the tests.
    zebView* Digit(int place) { return place >= 0 && place < vpm::kMaxDigits ? digits_[place].Get() : nullptr; }
    zebView* Comma(int which) { return which >= 0 && which < 2 ? commas_[which].Get() : nullptr; }
    bool InUse(int place) const { return place >= 0 && place < vpm::kMaxDigits && inUse_[place]; }

private:
    void Place();

    VPMultiOwned<zebView> digits_[vpm::kMaxDigits];
    VPMultiOwned<zebView> commas_[2];
    bool inUse_[vpm::kMaxDigits] = {};
    int type_ = vpm::kNumberRowLeft;
    int value_ = 0;
    int y_ = 0;
    bool maxedOut_ = false;
    bool shown_ = false;
};
