#pragma once
// The blackjack table as the player sees it: the cards of four seats and
// the dealer, each hand's total and result badge, the bets as chip stacks,
// the dealer's animated figure, the shuffle marker, and the panels through
// which a human decides. It keeps no game state: every picture is derived
// from BlackjackState, and whoever changes the state calls Show().
//
// Seats sit round the table, from the viewer's right to the left, in the
// order 2, 0, 1, 3: that is a seat's table position (0 to 3), by which the
// per-seat pictures are numbered. Seat 4 is the dealer.

#include <cstdint>
#include <memory>

#include "casino/table/BetAreaDisplay.h"
#include "casino/table/CasinoDealer.h"
#include "casino/table/LiveFeature.h"
#include "engine/core/zebObject.h"

class BetTag;
class BlackjackActionDialog;
class BlackjackCardCountDialog;
class BlackjackInsuranceDialog;
class BlackjackState;
class FlickPad;
class zebProp;
class zebScript;
class zebView;

struct BlackjackTablePoint {
    int x, y;
};

constexpr int kBlackjackTableView = 5005;
constexpr int kBlackjackBetAreaView = 5006;
constexpr int kBlackjackDealerCardView = 5007;
constexpr int kBlackjackDoubledCardView = 5008;
constexpr int kBlackjackResultView = 5042;
constexpr int kBlackjackShuffleMarkerView = 5025;
constexpr int kBlackjackShuffleMarkerDownView = 5041;
constexpr int kBlackjackCardBackCel = 53;

constexpr int kBlackjackFirstChipView = 5009;
constexpr int kBlackjackPlaceLastBetItem = 3201007;
// The action items are the menu base + 2 (hit) to + 6 (surrender), + 7
// place last bet.
constexpr int kBlackjackMenuItemBase = 3201000;
constexpr int kBlackjackPlaceLastBetOffset = 7;

// Table position of seats 0 to 3.
constexpr int kBlackjackTablePosition[4] = {1, 2, 0, 3};

// One seat's (or the dealer's) cards, hand totals and result badges.
class BlackjackPlayerDisplay : public zebObject {
public:
    BlackjackPlayerDisplay() = default;
    ~BlackjackPlayerDisplay() override;

    void Init(int seat);
    void Show();
    // Every card of the hand; `faceUp` overrides the face-down rule.
    void ShowHand(int hand, bool faceUp);
    void ShowCards();
    void UpdateHandCounts();
    void UpdateHandResults();
    int GetHandCountX(int hand);
    int GetHandCountY(int hand);

    int GetSeat() const { return seat; }
    // Null for a place out of range or a picture the plane has deleted.
    zebView* GetCardView(int hand, int index);
    BetTag* GetHandTotalTag(int hand);
    zebView* GetResultBadge(int hand);
    // Whether the card was last drawn face down.
    bool ShowsBack(int hand, int index) const;
    // Draws the card's picture; BlackjackDisplay::ShowCard decides it.
    void DrawCard(int hand, int index, int view, int x, int y, int cel, bool back, unsigned char alpha);

private:
    int32_t seat = 0;
    BetTag* totals[4] = {};
    zebView* badges[4] = {};
    zebView* cards[4][22] = {};
    std::unique_ptr<zebWatch> totalWatches[4];
    std::unique_ptr<zebWatch> badgeWatches[4];
    std::unique_ptr<zebWatch> cardWatches[4][22];
    // Kept apart from the cel: a view whose picture is missing keeps no
    // cel, and a card must never read as face up because of that.
    bool back[4][22] = {};
};

// The dealer's voice (a dealer with no picture of its own: at rest the
// dealer is part of the table picture).
class BlackjackDealerDisplay : public CasinoDealer {
public:
    // The figure's ready-to-rest pose on the display's two halves, a cel
    // every 4 ticks; `script` is cued when the right half's pose ends.
    void ReadyToRest(zebScript* script);
    void RestToReady(zebScript* script);
    void DealToReady(zebScript* script);

private:
    void PlayPose(int leftView, int rightView, zebScript* script);
};

// A seat's bet spots, with the second stack drawn beside a doubled hand.
class BlackjackBetArea : public BetAreaDisplay {
public:
    BlackjackBetArea();
    ~BlackjackBetArea() override;

    void AddChipToStack(int seat, int spot, int n, int denominationIndex) override;
    void ClearChips(int seat, int spot) override;
    void ClearChipStack() override;
    Money GetBetAmountToShow(int seat, int spot) override;
    int GetChipView() override;
    int GetBottomChipPri() override { return 75; }
    int GetBetX(int seat, int spot) override;
    int GetBetY(int seat, int spot) override;
    int GetBetTextX(int seat, int spot) override;
    int GetBetTextY(int seat, int spot) override;
    // The stake's place without the jitter; tables on other felts move it.
    virtual int GetBetXNoRandom(int seat, int spot);
    virtual int GetBetYNoRandom(int seat, int spot);

    // Null when there is none (or the plane deleted it).
    zebActor* GetTwinChip(int spot, int n);
    // The seat the area serves, kept apart from the owner: the room deletes
    // the state, and with it the owner, before the display.
    void SetSeat(int s) { ownSeat = s; }
    int GetSeat() const { return ownSeat; }

protected:
    // The slot a stake stands in (the last one the insurance point), or -1
    // when the seat has no stake to place there.
    int GetBetSlot(int seat, int spot) const;
    // How far a doubled stake's first stack moves left to make room for its
    // twin `spacing` pixels to the right of it.
    virtual int GetTwinShiftX(int seat, int spot, int spacing);

private:
    void ClearTwinChips(int spot);

    int32_t ownSeat = -1;

    zebActor* twins[4][30] = {};
    std::unique_ptr<zebWatch> twinWatches[4][30];
};

class BlackjackDisplay : public zebObject {
public:
    BlackjackDisplay() = default;
    ~BlackjackDisplay() override;

    virtual void Init();
    void Show();
    void ShowCard(int seat, int hand, int index, bool faceUp);
    bool OnlyShowCardBack(int seat, int hand, int index);
    int GetCardView(int seat, int hand, int index);
    int GetCardX(int seat, int hand, int index);
    int GetCardY(int seat, int hand, int index);
    int GetCardOffset(int numHands, int hand);
    virtual void ShowBet(int seat, int spot);
    // Takes the chips of a lost stake off the table.
    virtual void ClearBetChips(int seat, int spot);
    // Every bet area's amount tag but `except`'s goes.
    virtual void HideBetTexts(BetAreaDisplay* except);
    // Each insured seat's stake gets a tag over it saying the insurance
    // lost (the dealer has no blackjack); a seat no longer insured loses
    // its tag.
    void MarkInsuranceLost();
    BetTag* GetInsuranceLostTag(int seat);
    // The place-last-bet menu item.
    void UpdateMenuItems();
    void ShowContinueDialog();

    // ---- Panels (BlackjackDisplayPanels.cpp) -------------------------------------------------
    void ShowActionDialog();
    void DeleteActionDialog();
    void UpdateActionMenuItems(bool enable);
    void ShowInsuranceDialog();
    void DeleteInsuranceDialog();
    void ShowCardCountDialog();
    void DeleteCardCountDialog();

    // ---- What a table built on this one makes its own ----------------------------------------
    virtual FlickPad* MakeFlickPad();
    virtual zebScript* MakeHitScript(zebScript* caller);
    virtual zebScript* MakeSayHumanLineScript(int action);
    // The card-count panel's close box: the option goes off in the host's
    // saved settings.
    virtual void SwitchCardCountOff();
    // The table's action items are numbered from here.
    virtual int GetMenuItemBase() const { return kBlackjackMenuItemBase; }

    // ---- Parts ---------------------------------------------------------------------------------
    // Null for a seat out of range, or a part the plane has deleted.
    BlackjackPlayerDisplay* GetPlayerDisplay(int seat) const;
    BlackjackBetArea* GetBetArea(int seat);
    BlackjackDealerDisplay* GetDealer();
    zebProp* GetLeftHalf();
    zebProp* GetRightHalf();
    zebView* GetShuffleMarker();
    BlackjackActionDialog* GetActionDialog() const { return actionDialog; }
    BlackjackInsuranceDialog* GetInsuranceDialog() const { return insuranceDialog; }
    BlackjackCardCountDialog* GetCardCountDialog() const { return cardCountDialog; }
    FlickPad* GetFlickPad() const { return flickPad; }
    // The panels forget themselves when they close on their own.
    void ForgetInsuranceDialog() { insuranceDialog = nullptr; }
    void ForgetCardCountDialog() { cardCountDialog = nullptr; }

protected:
    virtual int GetTableView() const { return kBlackjackTableView; }
    virtual BlackjackBetArea* MakeBetArea(int seat);
    // Where a seat's hands lie: slot 0 a single hand, 1 and 2 two hands
    // side by side, 3 a third above them, 4 and 5 the top row of four.
    virtual BlackjackTablePoint GetCardSlot(int seat, int slot) const;
    // Pictures of a seat beyond its cards, drawn after the shuffle marker.
    virtual void ShowSeatExtras() {}
    // A tournament stake drawn again once the chips may show.
    virtual void RedrawTournamentStake(int seat);

private:
    BlackjackPlayerDisplay* players[5] = {};
    BlackjackBetArea* betAreas[4] = {};
    FlickPad* flickPad = nullptr;
    BlackjackDealerDisplay* dealer = nullptr;
    BlackjackInsuranceDialog* insuranceDialog = nullptr;
    BlackjackActionDialog* actionDialog = nullptr;
    BlackjackCardCountDialog* cardCountDialog = nullptr;
    zebProp* leftHalf = nullptr;
    zebProp* rightHalf = nullptr;
    zebView* shuffleMarker = nullptr;
    std::unique_ptr<zebWatch> betAreaWatches[4];
    std::unique_ptr<zebWatch> dealerWatch;
    std::unique_ptr<zebWatch> leftHalfWatch;
    std::unique_ptr<zebWatch> rightHalfWatch;
    std::unique_ptr<zebWatch> shuffleMarkerWatch;
    BetTag* insuranceLost[4] = {};
    std::unique_ptr<zebWatch> insuranceLostWatches[4];
};
