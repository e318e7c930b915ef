#pragma once
// The single-hand video poker room (game 17): one machine of the type and
// coin the menus chose, on the modern or the older screen by its type.

#include <memory>

#include "games/videopoker/VideoPokerRoomBase.h"

class VideoPokerState;
class VideoPokerScreen;

class VideoPokerRoom : public VideoPokerRoomBase {
public:
    VideoPokerRoom();
    ~VideoPokerRoom() override;

    bool ShouldNotChangeBackgroundView() override { return true; }
    void HumanOutOfMoneyMadeChoice() override;
    void DoClick(int button) override;

    VideoPokerState* GetMachine() { return machine_.get(); }
    VideoPokerScreen* GetScreen() { return screen_.get(); }

protected:
    void MakeMachine() override;
    void DropMachine() override;
    void ShowBillInserted() override;

private:
    std::unique_ptr<VideoPokerScreen> screen_;
    std::unique_ptr<VideoPokerState> machine_;
};

extern VideoPokerRoom* videoPokerRoom;
