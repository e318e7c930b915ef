/*
 * Builds, feeds and tears down one multi-hand machine with its screen. MakeMachine joins the two
 * through a relay and only then starts the machine; DropMachine undoes this. HandleEvent keeps
 * keys from the base class while cards go out and otherwise passes events on. The screen maker and
 * the room pointer are shared by the whole program, not kept per room.
 */
#include "games/videopoker/VPMultiRoom.h"

#include <cctype>
#include <iterator>

#include "engine/core/zebEvent.h"
#include "games/videopoker/VPMultiState.h"
#include "games/videopoker/display/VPMultiDisplayFactory.h"

VPMultiRoom* vpMultiRoom = nullptr;

// The machine is made before its screen (the screen reads the machine), so
// the machine talks to this relay, which passes everything on once the
// screen exists.
class VPMultiDisplayRelay : public VPMultiDisplay {
public:
    void SetTarget(VPMultiDisplay* target) { target_ = target; }

    void ShowCard(CardValue card, int place) override {
        if (target_) target_->ShowCard(card, place);
    }
    void HideCard(int place) override {
        if (target_) target_->HideCard(place);
    }
    void ShowAfterDeal() override {
        if (target_) target_->ShowAfterDeal();
    }
    void ShowPreDeal() override {
        if (target_) target_->ShowPreDeal();
    }
    void ShowBetIncrease() override {
        if (target_) target_->ShowBetIncrease();
    }
    void ShowInitial() override {
        if (target_) target_->ShowInitial();
    }
    void ShowResult(int payout) override {
        if (target_) target_->ShowResult(payout);
    }
    void EnableHoldAllButton(bool on) override {
        if (target_) target_->EnableHoldAllButton(on);
    }
    void EnableDealButton(bool on) override {
        if (target_) target_->EnableDealButton(on);
    }
    void ShowCashOut() override {
        if (target_) target_->ShowCashOut();
    }
    void FlashBillInsert() override {
        if (target_) target_->FlashBillInsert();
    }
    void UpdateHands(bool lastGame) override {
        if (target_) target_->UpdateHands(lastGame);
    }
    void UpdateNumHands() override {
        if (target_) target_->UpdateNumHands();
    }

private:
    // Null until the screen exists and again during teardown; calls made then are dropped without
    // a trace.
    VPMultiDisplay* target_ = nullptr;
};

namespace {

// A row carries either a button constant or a number from 0 to 4 in its last two columns, with -1
// in the one it does not use.
const VideoPokerCommand kVPMultiRoomCommands[] = {
    {3220002, '1', -1, 0},
    {3220003, '2', -1, 1},
    {3220004, '3', -1, 2},
    {3220005, '4', -1, 3},
    {3220006, '5', -1, 4},
    {3220007, 'a', kVideoPokerHoldAll, -1},
    {3220008, 'b', kVideoPokerBetOne, -1},
    {3220009, 'm', kVideoPokerBetMax, -1},
    {3220010, 'd', kVideoPokerDealDraw, -1},
    {3220011, 'c', kVideoPokerCashOut, -1},
};

constexpr int kVPMultiMostHands = 50;

// Null selects MakeVPMultiDisplay. It is read in MakeMachine, so a change does not touch a screen
// already built.
VPMultiRoom::DisplayMaker vpMultiDisplayMaker = nullptr;

}  // namespace

void VPMultiRoom::SetDisplayMaker(DisplayMaker maker) { vpMultiDisplayMaker = maker; }

VPMultiRoom::VPMultiRoom()
    : VideoPokerRoomBase(kVPMultiGame, 3220001, kVPMultiRoomCommands, static_cast<int>(std::size(kVPMultiRoomCommands))) {
    vpMultiRoom = this;
}

VPMultiRoom::~VPMultiRoom() {
    // This has to run here: once this destructor ends, a virtual call from the base class can no
    // longer reach this class's DropMachine.
    DropMachine();
    // If a newer room has already taken the pointer, it stays with that room.
    if (vpMultiRoom == this) vpMultiRoom = nullptr;
}

void VPMultiRoom::MakeMachine() {
    relay_ = std::make_unique<VPMultiDisplayRelay>();
    machine_ = std::make_unique<VPMultiState>(*relay_, *this);
    SetMachineBase(machine_.get());
    const DisplayMaker make = vpMultiDisplayMaker ? vpMultiDisplayMaker : &MakeVPMultiDisplay;
    screen_ = make(*this, *machine_);
    // Must come before Init and InitialDeal, or everything they show would be lost in the relay.
    relay_->SetTarget(screen_.get());
    machine_->Init();
    machine_->InitialDeal();
}

void VPMultiRoom::DropMachine() {
    SetMachineBase(nullptr);
    // Cuts the link first, so nothing the machine does while it is destroyed can reach the screen.
    // The relay goes last because the machine was given a reference to it.
    if (relay_) relay_->SetTarget(nullptr);
    machine_.reset();
    screen_.reset();
    relay_.reset();
}

bool VPMultiRoom::AcceptsCommands() { return !machine_ || !machine_->IsDealAnimating(); }

void VPMultiRoom::HandleEvent(zebEvent& event) {
    // While the cards go out a click or S shows the rest; other keys wait.
    if (machine_ && machine_->IsDealAnimating() && !event.IsClaimed()) {
        // The cast keeps the argument in the range tolower accepts; a capital S works too.
        const bool skipKey =
            event.type == kEventKeyPress && std::tolower(static_cast<unsigned char>(event.keyCode)) == 's';
        if (event.type == kEventMouseDown || skipKey) {
            machine_->RequestSkip();
            event.Claim();
            return;
        }
        // Swallowed here without being claimed; events that are neither keys nor clicks still go
        // on to the base class.
        if (event.type == kEventKeyPress) return;
    }
    VideoPokerRoomBase::HandleEvent(event);
}

void VPMultiRoom::ShowBillInserted() {
    if (screen_) screen_->ShowInitial();
}

void VPMultiRoom::HumanOutOfMoneyMadeChoice() {
    if (!machine_) return;
    // SetupMaxHands never raises the count, so it is first set to the top and then cut down. If
    // PlayerCanBet refuses 50 and 25 hands but allows 10, the machine ends at 10.
    machine_->SetNumberOfHands(kVPMultiMostHands);
    machine_->SetupMaxHands(true);
    if (screen_) screen_->ShowInitial();
}
