/*
 * Pairs a text label with a shadow rectangle that follows its moves, fades and hides. The first
 * Show creates the shadow; the other methods reach it through GetShadow, which gives null once the
 * plane has deleted it, so the next Show builds another.
 */
#include "casino/table/BetTag.h"

namespace {
constexpr int kBetTagShadowOffset = 2;
// Seven digits and their separators no longer fit the narrow tag.
constexpr int kBetTagTextWideAbove = 999999;
constexpr int kBetTagTextWideWidth = 85;
constexpr int kBetTagTextNarrowWidth = 65;
}  // namespace

BetTag::~BetTag() {
    // Fetched before the watch is reset, since GetShadow returns null without one and the
    // rectangle would leak.
    zebRect* s = GetShadow();
    shadowWatch.reset();
    delete s;
    shadow = nullptr;
}

zebRect* BetTag::GetShadow() const {
    if (!shadowWatch || !shadowWatch->Alive()) return nullptr;
    return shadow;
}

void BetTag::Show() {
    zebText::Show();
    zebRect* s = GetShadow();
    if (!s) {
        s = shadow = new zebRect;
        shadowWatch = std::make_unique<zebWatch>(s->Lifetime());
        s->SetPlane(plane_);
        s->ParamInit(GetWidth(), GetHeight(), GetX() + kBetTagShadowOffset, GetY() + kBetTagShadowOffset,
                     GetPri() - 2, -1);
        s->SetInnerColor(1, 1, 1);
        s->SetOutlineColor(0, 0, 0);
    } else {
        // A width changed since the last Show, as by SetCardTableBetTagText, reaches the shadow
        // only here.
        s->SetSize(GetWidth(), GetHeight());
        s->Posn(GetX() + kBetTagShadowOffset, GetY() + kBetTagShadowOffset);
        s->SetPri(GetPri() - 2);
    }
    // A see-through tag over a solid shadow would look like a dark smudge.
    if (GetGlyphAlpha() == 255)
        s->Show();
    else
        s->Hide();
}

void BetTag::Posn(int x, int y) {
    zebText::Posn(x, y);
    if (zebRect* s = GetShadow()) s->Posn(x + kBetTagShadowOffset, y + kBetTagShadowOffset);
}

void BetTag::SetAlpha(unsigned char alpha) {
    zebText::SetAlpha(alpha);
    zebRect* s = GetShadow();
    // A hidden tag's shadow stays hidden; the next Show decides from the glyph alpha.
    if (!s || IsHidden()) return;
    if (alpha == 255)
        s->Show();
    else
        s->Hide();
}

void BetTag::Hide() {
    // Restores full opacity so a tag hidden mid-fade returns with its shadow.
    zebText::SetAlpha(255);
    zebText::Hide();
    if (zebRect* s = GetShadow()) s->Hide();
}

void SetCardTableBetTagText(BetTag* tag, Money amount) {
    if (!tag) return;
    // Cents don't count: $999,999.99 keeps width 65, $1,000,000 takes 85.
    tag->SetWidth(amount.dollars > kBetTagTextWideAbove ? kBetTagTextWideWidth : kBetTagTextNarrowWidth);
    char text[64];
    tag->SetText(MoneyToString(amount, text, true, true, false));
}
