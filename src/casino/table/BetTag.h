#pragma once
// The small label with a bet's amount shown while the pointer rests on a
// chip stack. It carries a dark drop shadow two pixels down and right, which
// only shows while the label is fully opaque.

#include <memory>

#include "engine/text/zebText.h"
#include "shell/Money.h"

class BetTag : public zebText {
public:
    BetTag() = default;
    ~BetTag() override;

    void Posn(int x, int y) override;
    void Hide() override;
    void Show() override;
    void SetAlpha(unsigned char alpha);

    // Null until the first Show.
    zebRect* GetShadow() const;

private:
    zebRect* shadow = nullptr;
    // The plane may delete the shadow with its cast before the tag goes.
    std::unique_ptr<zebWatch> shadowWatch;
};

// The card tables' tag text: dollars and cents with the sign, on a tag
// widened for amounts past $999,999. Nothing for no tag.
void SetCardTableBetTagText(BetTag* tag, Money amount);
