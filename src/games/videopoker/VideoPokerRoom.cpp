/*
 * Builds the single-hand machine with its screen, tears both down, and passes input to them. The
 * machine is constructed with the screen and the screen is attached to the machine, so the screen
 * is made first and freed last. Card clicks go to the machine, other buttons to the base class.
 */
#include "games/videopoker/VideoPokerRoom.h"

#include <iterator>

#include "games/videopoker/VideoPokerState.h"
#include "games/videopoker/display/VideoPokerDisplayScreen.h"

VideoPokerRoom* videoPokerRoom = nullptr;

namespace {

// The last two fields exclude each other: a hold row has a card place from 0 to 4 and no command,
// the others a command and -1.
const VideoPokerCommand kVideoPokerRoomCommands[] = {
    {3208002, '1', -1, 0},
    {3208003, '2', -1, 1},
    {3208004, '3', -1, 2},
    {3208005, '4', -1, 3},
    {3208006, '5', -1, 4},
    {3208007, 'a', kVideoPokerHoldAll, -1},
    {3208008, 'r', kVideoPokerDiscardAll, -1},
    {3208009, 'b', kVideoPokerBetOne, -1},
    {3208010, 'm', kVideoPokerBetMax, -1},
    {3208011, 'd', kVideoPokerDealDraw, -1},
    {3208012, 'c', kVideoPokerCashOut, -1},
};

}  // namespace

VideoPokerRoom::VideoPokerRoom()
    : VideoPokerRoomBase(kVideoPokerGame, 3208001, kVideoPokerRoomCommands,
                         static_cast<int>(std::size(kVideoPokerRoomCommands))) {
    videoPokerRoom = this;
}

VideoPokerRoom::~VideoPokerRoom() {
    DropMachine();
    // The check keeps the pointer intact if another room has replaced it in the meantime.
    if (videoPokerRoom == this) videoPokerRoom = nullptr;
}

void VideoPokerRoom::MakeMachine() {
    const int machineType = GetWords().machineType;
    if (!VideoPokerTypeHasModernLayout(machineType)) SetBackgroundView(GetVideoPokerLayout(machineType).backgroundView);
    screen_ = std::make_unique<VideoPokerScreen>(*this, machineType);
    machine_ = std::make_unique<VideoPokerState>(*screen_, *this);
    SetMachineBase(machine_.get());
    screen_->Attach(machine_.get());
    screen_->Init();
    machine_->Init();
    machine_->InitialDeal();
}

void VideoPokerRoom::DropMachine() {
    // The base class and the screen let go of the machine before it is freed, so neither keeps a
    // dangling pointer.
    SetMachineBase(nullptr);
    if (screen_) screen_->Attach(nullptr);
    machine_.reset();
    screen_.reset();
}

void VideoPokerRoom::DoClick(int button) {
    // A click on a card holds or releases it.
    const int place = button - kVideoPokerCardButtonBase;
    // A button below the card range gives a negative place and falls through to the base class.
    if (machine_ && place >= 0 && place < kVideoPokerCards) {
        machine_->ClickedThisCard(machine_->GetCardAtPlace(place));
        return;
    }
    VideoPokerRoomBase::DoClick(button);
}

void VideoPokerRoom::ShowBillInserted() {
    if (screen_) screen_->InsertBill();
}

void VideoPokerRoom::HumanOutOfMoneyMadeChoice() {
    if (screen_) screen_->ShowInitial();
}
