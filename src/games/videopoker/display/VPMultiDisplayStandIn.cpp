// Until the multi-hand screen arrives its room plays on a screen that shows
// nothing.

#include "games/videopoker/display/VPMultiDisplayFactory.h"

namespace {

// Gives each display call an empty body, so the machine can drive its screen as usual without
// testing for a missing one.
class VPMultiBlankDisplay : public VPMultiDisplay {
public:
    void ShowCard(CardValue, int) override {}
    void HideCard(int) override {}
    void ShowAfterDeal() override {}
    void ShowPreDeal() override {}
    void ShowBetIncrease() override {}
    void ShowInitial() override {}
    void ShowResult(int) override {}
    void EnableHoldAllButton(bool) override {}
    void EnableDealButton(bool) override {}
    void ShowCashOut() override {}
    void FlashBillInsert() override {}
    void UpdateHands(bool) override {}
    void UpdateNumHands() override {}
};

}  // namespace

// Shares its signature with the factory that builds VPMultiScreen, so a program can link only one
// of the two definitions.
std::unique_ptr<VPMultiDisplay> MakeVPMultiDisplay(VideoPokerRoomSeam&, VPMultiState&) {
    return std::make_unique<VPMultiBlankDisplay>();
}
