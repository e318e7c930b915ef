/*
 * Turns a number into a row of digit and comma sprites that other parts of the screen can move,
 * fade and hide as one. The type and the value go through vpm::LayOutNumber; Place copies the
 * result into cels and positions, and Show decides which sprites are seen. Init has to run first,
 * as the other methods work on the views it makes and pass over a missing one.
 */
#include "games/videopoker/display/VPMultiNumber.h"

namespace {
constexpr int kDigitPriority = 1802;
// Place uses a digit as its own cel, so cels 0 to 9 are taken and the comma follows them.
constexpr int kCommaCel = 10;
constexpr int kMaxedOutDigits = 6;
}  // namespace

void VPNumber::Init() {
    for (auto& d : digits_) {
        auto* view = new zebView;
        view->ParamInit(vpm::kSmallDigits, 0, 0, kDigitPriority, -1);
        view->Hide();
        d.Keep(view);
    }
    for (auto& c : commas_) {
        auto* view = new zebView;
        view->ParamInit(vpm::kSmallDigits, 0, 0, kDigitPriority, -1);
        view->SetCel(kCommaCel);
        view->Hide();
        c.Keep(view);
    }
}

void VPNumber::SetType(int type) {
    if (!vpm::IsNumberType(type)) type = vpm::kNumberRowLeft;
    type_ = type;
    maxedOut_ = false;
    const int sprite = vpm::NumberSprite(type);
    for (auto& d : digits_)
        if (zebView* v = d.Get()) v->SetView(sprite);
    for (auto& c : commas_)
        if (zebView* v = c.Get()) {
            v->SetView(sprite);
            v->SetCel(kCommaCel);
        }
    // A pay-table row keeps the y its owner gives through SetY; the other types have a fixed row.
    if (type != vpm::kNumberRowLeft && type != vpm::kNumberRowRight) SetY(vpm::NumberY(type));
    Place();
}

void VPNumber::SetValue(int value) {
    // Eight places are the limit: -5 becomes 0 and 123456789 becomes 99999999.
    if (value < 0) value = 0;
    if (value > vpm::kMaxNumber) value = vpm::kMaxNumber;
    value_ = value;
    // SetType clears the flag and puts the digit sheet back; otherwise the digits would be looked
    // up in the maxed-out view.
    if (maxedOut_) SetType(type_);
    Place();
}

void VPNumber::Place() {
    const vpm::NumberLayout layout = vpm::LayOutNumber(type_, value_);
    for (int i = 0; i < vpm::kMaxDigits; ++i) {
        inUse_[i] = i < layout.digits;
        zebView* v = digits_[i].Get();
        if (!v || !inUse_[i]) continue;
        v->SetCel(layout.digit[i]);
        v->Posn(layout.x[i], y_);
    }
    if (zebView* c = commas_[0].Get()) c->Posn(layout.comma1X, y_);
    if (zebView* c = commas_[1].Get()) c->Posn(layout.comma2X, y_);
    // A longer value needs its new places shown at once, as from 999 to 1000.
    if (shown_) Show();
}

void VPNumber::Show() {
    shown_ = true;
    for (int i = 0; i < vpm::kMaxDigits; ++i)
        if (zebView* v = digits_[i].Get()) v->ShowHide(inUse_[i]);
    const vpm::NumberLayout layout = vpm::LayOutNumber(type_, value_);
    if (zebView* c = commas_[0].Get()) c->ShowHide(!maxedOut_ && layout.comma1X != 0);
    if (zebView* c = commas_[1].Get()) c->ShowHide(!maxedOut_ && layout.comma2X != 0);
}

void VPNumber::Hide() {
    shown_ = false;
    for (auto& d : digits_)
        if (zebView* v = d.Get()) v->Hide();
    for (auto& c : commas_)
        if (zebView* v = c.Get()) v->Hide();
}

void VPNumber::SetY(int y) {
    y_ = y;
    for (auto& d : digits_)
        if (zebView* v = d.Get()) v->Posn(v->GetX(), y);
    for (auto& c : commas_)
        if (zebView* v = c.Get()) v->Posn(v->GetX(), y);
}

void VPNumber::SetPri(int priority) {
    for (auto& d : digits_)
        if (zebView* v = d.Get()) v->SetPri(priority);
    for (auto& c : commas_)
        if (zebView* v = c.Get()) v->SetPri(priority);
}

void VPNumber::SetAlpha(unsigned char alpha) {
    for (auto& d : digits_)
        if (zebView* v = d.Get()) v->SetAlpha(alpha);
    for (auto& c : commas_)
        if (zebView* v = c.Get()) v->SetAlpha(alpha);
}

void VPNumber::SetMaxedOut() {
    // The six places of a six-digit value on this layout.
    const vpm::NumberLayout layout = vpm::LayOutNumber(type_, 999999);
    maxedOut_ = true;
    for (int i = 0; i < vpm::kMaxDigits; ++i) {
        // Places 6 and 7 go out of use. value_ keeps the last number, so GetValue does not report
        // the sign.
        inUse_[i] = i < kMaxedOutDigits;
        zebView* v = digits_[i].Get();
        if (!v || !inUse_[i]) continue;
        v->SetView(vpm::kMaxedOutDigit);
        v->SetCel(0);
        v->Posn(layout.x[i], y_);
    }
    if (shown_) Show();
}
