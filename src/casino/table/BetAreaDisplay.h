#pragma once
// One bet spot on a table. Its own view is the clickable area; above it
// stand the chip stacks showing a CasinoBet's amounts for five seats and
// four spots. A left click places the current player's bet to place, a right
// click takes it back; a tag with the amount shows while the pointer rests
// on a stack, and follows that stack: it reads the new amount when the
// stack is rebuilt and goes with the last of the stake. Each table game
// derives its areas from this one and gives the layout (positions, chip
// view, priorities).

#include <memory>

#include "casino/money/CasinoBet.h"
#include "casino/money/ChipStack.h"
#include "engine/core/zebView.h"
#include "shell/Money.h"

class BetTag;

class BetAreaDisplay : public zebView {
public:
    BetAreaDisplay();
    ~BetAreaDisplay() override;

    // Deletes the stack's old chips and splits the amount anew, largest
    // chips at the bottom, at most 30 of them.
    virtual void ShowChipStack(int seat, int spot);
    virtual void AddChipToStack(int seat, int spot, int n, int denominationIndex);
    virtual void ClearChips(int seat, int spot);
    virtual void ClearChipStack();
    virtual Money GetBetAmountToShow(int seat, int spot);
    virtual int GetChipView() { return 5009; }
    virtual int GetBottomChipPri() { return 20; }
    virtual int GetBetX(int seat, int spot) { return 0; }
    virtual int GetBetY(int seat, int spot) { return 0; }
    virtual int GetBetShiftX(int seat, int spot) { return 0; }
    // Each chip sits this far above the one below.
    virtual int GetBetShiftY(int seat, int spot) { return -4; }
    virtual int GetBetTextX(int seat, int spot) { return GetBetX(seat, spot); }
    virtual int GetBetTextY(int seat, int spot) { return GetBetY(seat, spot); }
    // Whether a chip of any stack is under the pointer; writes its place.
    virtual bool OnMe(zebEvent& event, int* seat, int* spot);
    virtual void ShowBetText(int seat, int spot);

    using zebView::OnMe;
    // A press this spot would take is its own, so no spot beneath it
    // (Royal Match's main bet under the crown) is left holding the press:
    // a double click's second release would bet there too.
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleRightMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    void HandleRightMouseUp(zebEvent& event) override;
    bool ShouldHandleRightMouseDown(zebEvent& event) override;
    void HandleMouseMove(zebEvent& event) override;
    void Show() override;

    void SetOwner(CasinoBet* bet) { owner = bet; }
    CasinoBet* GetOwner() const { return owner; }
    void ShowChips();
    // Hides every chip, deleting none.
    void HideChips();
    void HideChipStack(int seat, int spot);
    // -1 for an empty stack.
    int GetHighestChipInStackIndex(int seat, int spot);
    void HideBetText();

    // For the game rooms and tests: the chip actors and the tag (null until
    // a tag was first needed).
    zebActor* GetChip(int seat, int spot, int n);
    BetTag* GetTag() { return LiveTag(); }

protected:
    CasinoBet* owner = nullptr;
    zebActor* chips[kBetSeats][kBetSpots][kMaxChipsInStack];
    BetTag* tag = nullptr;

private:
    void BuildChipStack(int seat, int spot);
    // The tag shown over (seat, spot) reads the stake now there, or goes
    // with the last of it.
    void FollowStackWithTag(int seat, int spot);

    // The stack the tag is shown over; -1 while it is hidden.
    int tagSeat = -1, tagSpot = -1;

    // A plane emptying its cast deletes the chips and the tag on its own;
    // the watches tell which ones are still ours to touch.
    zebActor* LiveChip(int seat, int spot, int n);
    BetTag* LiveTag();
    void ForgetChip(int seat, int spot, int n);

    std::unique_ptr<zebWatch> chipWatches[kBetSeats][kBetSpots][kMaxChipsInStack];
    std::unique_ptr<zebWatch> tagWatch;
};
