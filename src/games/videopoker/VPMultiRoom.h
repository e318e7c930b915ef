#pragma once
// The multi-hand video poker room (game 18): the main hand and up to 49
// extra hands drawn from its holds. While the cards go out the menus and
// keys wait; a click or S shows the rest of the deal at once.

#include <memory>

#include "games/videopoker/VideoPokerRoomBase.h"

class VPMultiState;
class VPMultiDisplay;
class VPMultiDisplayRelay;

class VPMultiRoom : public VideoPokerRoomBase {
public:
    using DisplayMaker = std::unique_ptr<VPMultiDisplay> (*)(VideoPokerRoomSeam&, VPMultiState&);

    VPMultiRoom();
    ~VPMultiRoom() override;

    void HandleEvent(zebEvent& event) override;
    void HumanOutOfMoneyMadeChoice() override;

    VPMultiState* GetMachine() { return machine_.get(); }
    VPMultiDisplay* GetScreen() { return screen_.get(); }

    // The screen the next rooms build (tests record what the machine shows);
    // null restores the real one.
    static void SetDisplayMaker(DisplayMaker maker);

protected:
    void MakeMachine() override;
    void DropMachine() override;
    void ShowBillInserted() override;
    bool AcceptsCommands() override;

private:
    std::unique_ptr<VPMultiDisplayRelay> relay_;
    std::unique_ptr<VPMultiState> machine_;
    std::unique_ptr<VPMultiDisplay> screen_;
};

extern VPMultiRoom* vpMultiRoom;
