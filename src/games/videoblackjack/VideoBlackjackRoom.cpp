/*
 * Joins one video blackjack machine to the casino shell. Init checks the shell's machine words,
 * then builds the machine and its screen and links the two. Clicks, menu items and keys are looked
 * up in one command table and go either to the machine's buttons or to the screen's touch buttons,
 * but only when no machine script runs. In the other direction the machine calls the room for
 * scripts, speed, sounds, dialogs, menu states and tutorial pages. Every way of leaving ends in
 * SettleMachine, and the visit's net is then added to the player's block.
 */
#include "games/videoblackjack/VideoBlackjackRoom.h"

#include <cctype>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebScript.h"
#include "games/videoblackjack/VideoBlackjackDisplayFactory.h"
#include "games/videoblackjack/VideoBlackjackNet.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "games/videoblackjack/VideoBlackjackTutorial.h"
#include "games/videoblackjack/VideoBlackjackTypes.h"
#include "games/videoblackjack/VideoBlackjackWords.h"
#include "platform/base/DebugLog.h"

// Set by the constructor. The destructor clears it only if it still points to the same room, so a
// room made in the meantime keeps its place.
VideoBlackjackRoom* videoBlackjackRoom = nullptr;

namespace {

constexpr int kOptionsMenu = 100035;
constexpr int kHelpMenu = 100055;
constexpr int kFileMenu = 100001;
constexpr int kMenuButtonAfter = 100035;
constexpr int kSoundPriority = 5;
constexpr int kReturnKey = 13;
constexpr int kHintKey = 't';

// The room's own script: state 1 refreshes the machine's screen; the
// machine's animations run under it.
class VideoBlackjackRoomScript : public zebScript {
public:
    explicit VideoBlackjackRoomScript(VideoBlackjackRoom& room) : room_(room) {}
    // State 1 is the only one this script knows; any other is reported and ignored.
    void HandleStateChange() override {
        if (GetState() != 1) {
            OSAssertNamed("false");
            return;
        }
        if (VideoBlackjackSeam* screen = room_.GetScreen()) screen->Show();
    }

private:
    VideoBlackjackRoom& room_;
};

// A menu item the room routes, with its key: to a machine button or a touch
// button of the screen.
struct VBCommand {
    int item;
    int key;
    int machineButton;  // or -1
    int touchButton;    // or -1
};

// Each row names one target, a machine button or a touch button, and has -1 for the other; RunItem
// relies on that. Letters are lower case because HandleEvent lowers the key before the lookup. The
// hint key is missing here since it has no button and is handled apart.
constexpr VBCommand kCommands[] = {
    {kVBItemBetOne, 'b', kVBButtonBetOne, -1},   {kVBItemBetMax, 'm', kVBButtonBetMax, -1},
    {kVBItemCashOut, 'c', kVBButtonCashOut, -1}, {kVBItemDeal, kReturnKey, -1, kVBTouchDeal},
    {kVBItemHit, 'h', -1, kVBTouchHit},          {kVBItemStand, 's', -1, kVBTouchStand},
    {kVBItemDouble, 'd', -1, kVBTouchDouble},    {kVBItemSplit, 'p', -1, kVBTouchSplit},
    {kVBItemYes, 'y', -1, kVBTouchYes},          {kVBItemNo, 'n', -1, kVBTouchNo},
};

// A 0 means that this value is not searched for, so callers pass either an item or a key. The
// first matching row wins.
const VBCommand* FindCommand(int item, int key) {
    for (const VBCommand& command : kCommands)
        if ((item != 0 && command.item == item) || (key != 0 && command.key == key)) return &command;
    return nullptr;
}

}  // namespace

VideoBlackjackRoom::VideoBlackjackRoom() {
    videoBlackjackRoom = this;
    SetBackgroundColor(0, 0, 0);
}

VideoBlackjackRoom::~VideoBlackjackRoom() {
    // The machine goes first: its scripts and screen calls stop with it.
    if (machine_) machine_->SetDisplay(nullptr);
    // Reset by hand because members are destroyed in reverse order of declaration, which would
    // take the screen before the machine.
    machine_.reset();
    screen_.reset();
    if (videoBlackjackRoom == this) videoBlackjackRoom = nullptr;
}

void VideoBlackjackRoom::Init() {
    CasinoRoom::Init();
    VideoBlackjackWords words{kVBClassic, kVBDefaultDenomination};
    if (epoProductShell) words = {epoProductShell->state.machineType, epoProductShell->state.machineValue};
    // The checked words go back to the shell below, so the shell and the machine agree on type and
    // coin. Without a shell the classic machine with the default coin is used.
    words = CheckVideoBlackjackWords(words);
    if (epoProductShell) {
        epoProductShell->state.machineType = words.machineType;
        epoProductShell->state.machineValue = words.denomination;
    }
    auto* script = new VideoBlackjackRoomScript(*this);
    SetScript(script);
    script->UnSetNextState();

    machine_ = std::make_unique<VideoBlackjackState>(this);
    // The screen is built from the machine, so the machine has to exist first; it gets its display
    // before Init and InitialDeal run.
    screen_ = MakeVideoBlackjackDisplay(*this, *machine_);
    machine_->SetDisplay(screen_.get());
    machine_->Init();
    machine_->InitialDeal();
    // The flow's start: the demonstration game stays on the screen.
    machine_->ResetForNewGame();
    // State 1 shows the screen, so it is asked for last, when the machine is ready.
    script->SetNextStateTicks(1, 0);
}

// A room without a machine counts as being before a game.
bool VideoBlackjackRoom::PreGame() { return !machine_ || machine_->PreGame(); }

void VideoBlackjackRoom::GetTableLimits(int* min, int* max) {
    if (min) *min = 1;
    if (max) *max = 1000000000;
}

// ---- Commands ---------------------------------------------------------------------------------------------

bool VideoBlackjackRoom::AcceptsCommands() { return machine_ && screen_ && !machine_->IsScriptRunning(); }

void VideoBlackjackRoom::DoClick(int button) {
    if (AcceptsCommands()) machine_->DoClick(button);
}

void VideoBlackjackRoom::DoHint(bool) {
    // CanAct keeps hints to the player's own turn: none before the deal, during the insurance
    // question or after the settlement.
    if (AcceptsCommands() && machine_->CanAct()) screen_->ShowHints();
}

void VideoBlackjackRoom::RunItem(int item) {
    const VBCommand* command = FindCommand(item, 0);
    // A command that comes while a script runs is dropped, not kept for later.
    if (!command || !AcceptsCommands()) return;
    if (command->machineButton >= 0)
        machine_->DoClick(command->machineButton);
    else
        screen_->ClickTouchButton(command->touchButton);
}

void VideoBlackjackRoom::HandleMenuItemSelection(int item, int menu) {
    const VBCommand* command = FindCommand(item, 0);
    if (!command) {
        CasinoRoom::HandleMenuItemSelection(item, menu);
        return;
    }
    RunItem(item);
    // Items with a touch button also go on to the casino room, even if RunItem dropped them; bet,
    // maximum bet and cash out end here.
    if (command->touchButton >= 0) CasinoRoom::HandleMenuItemSelection(item, menu);
}

void VideoBlackjackRoom::HandleEvent(zebEvent& event) {
    CasinoRoom::HandleEvent(event);
    // The casino room has had the event first, and a key it claimed must not act a second time on
    // the machine.
    if (event.IsClaimed() || event.type != kEventKeyPress || !machine_) return;
    // The cast is needed because tolower is defined only for unsigned char values and EOF. H and h
    // then find the same command.
    const int key = std::tolower(static_cast<unsigned char>(event.keyCode));
    if (key == kHintKey) {
        if (!ItemOn(kVBItemHint)) return;
        // Claimed even when a running script keeps the hint from showing, so the key does nothing
        // else meanwhile. With the hint item off it stays unclaimed.
        event.Claim();
        if (AcceptsCommands()) ShowHint();
        return;
    }
    const VBCommand* command = FindCommand(0, key);
    // A key works only while its menu item does.
    if (!command || !ItemOn(command->item)) return;
    event.Claim();
    RunItem(command->item);
}

bool VideoBlackjackRoom::ItemOn(int item) const {
    const auto found = itemOn_.find(item);
    return found == itemOn_.end() || found->second;
}

void VideoBlackjackRoom::EnableMenuItem(int item, bool on) {
    // Kept here as well as sent to the menu: ItemOn uses it to gate the keys, and
    // IsMenuItemEnabled gives it to menus made later.
    itemOn_[item] = on;
    RoomEnableMenuItem(item, on);
}

bool VideoBlackjackRoom::IsMenuItemEnabled(int item, bool enabled) {
    // Menus are made when first opened: they take the state the room keeps.
    if (itemOn_.count(item)) enabled = itemOn_[item];
    return CasinoRoom::IsMenuItemEnabled(item, enabled);
}

bool VideoBlackjackRoom::MenuBarCreated() {
    // Without a shell to measure the action menu, a fixed width stands in.
    const int width = epoProductShell ? epoProductShell->GetActionMenuWidth() : 56;
    AddMenuButton(kVBMenuActions, width, kMenuButtonAfter);
    // Calls Room directly and so passes over whatever CasinoRoom would do at this step.
    return Room::MenuBarCreated();
}

bool VideoBlackjackRoom::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == kOptionsMenu) {
        for (int item : {100038, 100037}) menu->RemoveMenuItem(item, 0);
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 1);
    } else if (menu && id == kHelpMenu) {
        menu->RemoveMenuItem(100058, 0);
        menu->AddMenuItem(kVBItemHint, -1, -2, false);
        menu->AddMenuItem(kVBItemTutorial, -1, -2, false);
    } else if (menu && id == kFileMenu) {
        for (int item : {100006, 100009, 100007, 100008}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(kVBItemLoan, -1, -2, false);
    }
    // The casino room gets every menu, changed above or not, after the room's own items are in
    // place.
    return CasinoRoom::MenuCreated(menu, id);
}

// ---- Money ------------------------------------------------------------------------------------------------------

void VideoBlackjackRoom::InsertCredits(int credits) {
    if (!machine_) return;
    // The meter is compared before and after, so the bill is shown going in only if credits were
    // really added.
    const int before = machine_->GetCredits();
    machine_->AddCredits(credits);
    if (machine_->GetCredits() > before && screen_) screen_->InsertBill();
}

void VideoBlackjackRoom::HumanOutOfMoneyMadeChoice() {
    if (screen_) screen_->ShowInitial();
}

void VideoBlackjackRoom::GetTotalBet(int seat, Money& total) {
    // Only seat 0 plays here. The sum is added to what the caller already holds, so total must
    // come in with a value.
    if (seat != 0 || !machine_) return;
    total = total + machine_->GetMoneyWithoutOutcome();
}

void VideoBlackjackRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (seat != 0 || !machine_) return;
    // Both sums are added to the caller's, as in GetTotalBet, and stay as they are for other
    // seats.
    back = back + machine_->GetDecidedReturn();
    staked = staked + machine_->GetDecidedStake();
}

void VideoBlackjackRoom::SettleMachine() {
    if (machine_) machine_->LeaveMachine();
}

void VideoBlackjackRoom::ReturnBetsToPlayer(int seat) {
    if (seat == 0) SettleMachine();
}

void VideoBlackjackRoom::FinishRoundBeforeLeaving() { SettleMachine(); }

void VideoBlackjackRoom::SaveRegularNet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    // The visit's net is added to the stored one, so a second call with the same net would count
    // it twice. The file is written only if the block took the sum.
    if (!p || !AddToVideoBlackjackNet(p, p->net)) return;
    p->SaveSettingsToFile();
}

// ---- What the machine asks ------------------------------------------------------------------------------------------

zebScript* VideoBlackjackRoom::GetRoomScript() {
    // A null script tells the machine to take its steps at once. That happens when the room's own
    // switch or the shell's animation setting is off.
    if (!animate_) return nullptr;
    if (epoProductShell && !epoProductShell->IsAnimations()) return nullptr;
    return GetScript();
}

int VideoBlackjackRoom::GetSpeedTicks() { return epoProductShell ? epoProductShell->GetSpeed(4) : 0; }

void VideoBlackjackRoom::PlaySound(int sound) { TheCasinoSeam().PlaySound(sound, kSoundPriority); }

void VideoBlackjackRoom::ShowOutOfMoneyDialog() { CasinoRoom::ShowOutOfMoneyDialog(GetPlayer(0)); }

void VideoBlackjackRoom::ShowTutorialPage(int page) {
    // The tutorial dialog may not exist; this and the three calls below then do nothing.
    if (tutorialDialog) tutorialDialog->SetTutorialInfo(VideoBlackjackTutorialItems(page), VideoBlackjackTutorialPage(page));
}

void VideoBlackjackRoom::SetTutorialText(int item, const char* title, const char* text) {
    if (tutorialDialog) tutorialDialog->ModifyTutorialText(item, title, text);
}

void VideoBlackjackRoom::SetTutorialPicture(int item, int picture, int marker, int x, int y) {
    if (tutorialDialog) tutorialDialog->ModifyTutorialPicture(item, picture, marker, sPOINT{x, y});
}

void VideoBlackjackRoom::ClearTutorial() {
    if (tutorialDialog) tutorialDialog->ClearTutorialInfo();
}
