#pragma once
// The small sign beside a seat's name plaque that shows the seat's last
// result at the craps and roulette tables: a caption and an amount. It
// flips into view (view 1250 run once, cel 0 at rest) and flips away when
// the next game starts; the texts stand only on the resting plaque.
//
// The seat's CasinoPlayer owns it (InitPlaque, ShowNetPlaque,
// HideNetPlaque); the flips cue the script that asked for them.

#include "casino/table/PlayOnceCycle.h"
#include "engine/core/zebView.h"

class zebScript;
class zebText;

class CasinoNetPlaque : public zebProp {
public:
    static constexpr int kView = 1250;

    CasinoNetPlaque() = default;
    ~CasinoNetPlaque() override;
    CasinoNetPlaque(const CasinoNetPlaque&) = delete;
    CasinoNetPlaque& operator=(const CasinoNetPlaque&) = delete;

    // The picture, then the two lines (made once, hidden).
    void Init() override;
    // The lines, then the picture.
    void Hide() override;
    // Puts both lines on the plaque; they show only when the plaque does.
    void SetNet(const char* upper, const char* lower);

    void ShowTexts();
    void HideTexts();
    zebText* GetUpperText() const { return upperText; }
    zebText* GetLowerText() const { return lowerText; }

private:
    void PlaceText(zebText* text, const char* words, int dy);

    zebText* upperText = nullptr;
    zebText* lowerText = nullptr;
};

// Flips the plaque in: the picture shows at once, the lines at the end.
class CasinoShowNetPlaqueCycle : public PlayOnceCycle {
public:
    explicit CasinoShowNetPlaqueCycle(zebScript* script) : PlayOnceCycle(script) {}
    void Init(zebProp* prop, bool hideWhenDone) override;
    void CycleDone() override;
};

// Flips the plaque away: the lines go at once, the picture at the end.
class CasinoHideNetPlaqueCycle : public PlayOnceCycle {
public:
    explicit CasinoHideNetPlaqueCycle(zebScript* script) : PlayOnceCycle(script) {}
    void Init(zebProp* prop, bool hideWhenDone) override;
    void CycleDone() override;
};

// Hides and frees the net plaque of every seat, empty seats too (the
// characters are going, or the table is).
void DeleteSeatNetPlaques();
