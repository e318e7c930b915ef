#pragma once
// The Royal Match table as the player sees it: the blackjack table on its
// own felt, with a side-bet area and a won/lost badge at every seat, seat
// 0's hands lying higher and the single-hand stakes in their own places.
// Everything else is blackjack's display, scripts and panels.

#include <memory>

#include "games/blackjack/display/BlackjackDisplay.h"
#include "games/royalmatch/RoyalMatchTableLayout.h"

class RoyalMatchState;

inline BlackjackTablePoint RoyalMatchPoint(royalmatch_layout::Point p) { return {p.x, p.y}; }

constexpr int kRoyalMatchTableView = 65004;
constexpr int kRoyalMatchBadgeView = 3216018;
constexpr int kRoyalMatchBadgePriority = 100;
// The spot code that names a seat's side bet.
constexpr int kRoyalMatchSideBetSpot = 101;
// The Royal Match action items: 3233002 hit to 3233007 place last bet.
constexpr int kRoyalMatchMenuItemBase = 3233000;

// A Royal Match seat's main bet area (kind 100) or side-bet area (101).
class RoyalMatchBetArea : public BlackjackBetArea {
public:
    static constexpr int kMainKind = 100;
    static constexpr int kSideKind = 101;

    void SetKind(int k) { kind = k; }
    int GetKind() const { return kind; }
    bool IsSideBetArea() const { return kind == kSideKind; }

    // A side bet stands at the seat's side-bet point whatever the spot.
    int GetBetXNoRandom(int seat, int spot) override;
    int GetBetYNoRandom(int seat, int spot) override;
    // A side bet is never doubled: one stack of the whole amount.
    Money GetBetAmountToShow(int seat, int spot) override;
    void AddChipToStack(int seat, int spot, int n, int denominationIndex) override;

protected:
    // A doubled single hand keeps its first stack on its own spot, the twin
    // to its right, so the pair never reaches the seat's figure.
    int GetTwinShiftX(int seat, int spot, int spacing) override;

private:
    // Where Royal Match places the stake (true), or false where the
    // blackjack table's place holds (split hands, the insurance stake).
    bool GetRoyalMatchPoint(int seat, int spot, BlackjackTablePoint& at);

    int kind = kMainKind;
};

class RoyalMatchDisplay : public BlackjackDisplay {
public:
    RoyalMatchDisplay();
    ~RoyalMatchDisplay() override;

    void Init() override;
    // Spot 101 is the seat's side bet. The player's chips to bet stay as
    // they are.
    void ShowBet(int seat, int spot) override;
    void ClearBetChips(int seat, int spot) override;
    void HideBetTexts(BetAreaDisplay* except) override;
    // The pause after the side bets: the finished-viewing dialog when the
    // continue button is on, otherwise nothing. A tournament game is
    // counted at its end only.
    void ShowIntermissionDialog();
    // 1 for a lost side bet (0), else 0.
    int GetBetResultCel(int result) const { return result == 0 ? 1 : 0; }

    FlickPad* MakeFlickPad() override;
    zebScript* MakeHitScript(zebScript* caller) override;
    zebScript* MakeSayHumanLineScript(int action) override;
    void SwitchCardCountOff() override;
    int GetMenuItemBase() const override { return kRoyalMatchMenuItemBase; }

    // Null for a seat out of range or a picture the plane has deleted.
    RoyalMatchBetArea* GetSideBetArea(int seat);
    zebView* GetSideBetBadge(int seat);

protected:
    int GetTableView() const override { return kRoyalMatchTableView; }
    BlackjackBetArea* MakeBetArea(int seat) override;
    BlackjackTablePoint GetCardSlot(int seat, int slot) const override;
    void ShowSeatExtras() override;
    void RedrawTournamentStake(int seat) override;

private:
    RoyalMatchBetArea* sideBetAreas[4] = {};
    zebView* sideBetBadges[4] = {};
    std::unique_ptr<zebWatch> sideBetAreaWatches[4];
    std::unique_ptr<zebWatch> sideBetBadgeWatches[4];
};

// The table's state, when the blackjack globals hold a Royal Match game.
RoyalMatchState* RoyalMatchDisplayState();
