/*
 * Carries the player's input to one machine and the machine's requests back to the casino room.
 * Menu items and keys are looked up in a command table and run by RunCommand, which selects a card
 * or goes through DoClick. The machine switches items through EnableMenuItem, and the states kept
 * in itemOn_ then decide which keys work and how a menu opened later looks. Init has to run before
 * anything reaches a machine; until then machine_ is null and input and money calls pass it by.
 * Money questions are answered for seat 0 alone.
 */
#include "games/videopoker/VideoPokerRoomBase.h"

#include <algorithm>
#include <cctype>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebStrings.h"
#include "games/videopoker/VideoPokerEntryBlock.h"
#include "games/videopoker/VideoPokerStateBase.h"
#include "platform/base/DebugLog.h"

namespace vp_room_parts {

constexpr int kOptionsMenu = 100035;
constexpr int kHelpMenu = 100055;
constexpr int kFileMenu = 100001;
// The same id as kOptionsMenu: the action menu's button is placed by reference to that menu.
constexpr int kMenuButtonAfter = 100035;
// Lower case, because HandleEvent lowers the pressed key before it compares.
constexpr int kHintKey = 't';

// The room's own script: idle, it only hosts the deal animations.
class VideoPokerRoomScript : public zebScript {};

// The shell's words, or defaults without a shell.
VideoPokerWords ShellWords() {
    if (!epoProductShell) return VideoPokerWords{0, kVideoPokerDefaultDenomination};
    return VideoPokerWords{epoProductShell->state.machineType, epoProductShell->state.machineValue};
}

}  // namespace vp_room_parts

// The command table is kept by pointer, not copied, so it must outlive the room. The machine can't
// be made here: MakeMachine is virtual and the derived room isn't constructed yet, so Init makes
// it.
VideoPokerRoomBase::VideoPokerRoomBase(int game, int actionMenu, const VideoPokerCommand* commands, int numCommands)
    : game_(game), actionMenu_(actionMenu), commands_(commands), numCommands_(numCommands) {
    SetBackgroundColor(0, 0, 0);
}

// machine_ is a plain pointer and isn't deleted here; the derived room owns the machine.
VideoPokerRoomBase::~VideoPokerRoomBase() = default;

void VideoPokerRoomBase::Init() {
    CasinoRoom::Init();
    words_ = CheckVideoPokerWords(game_, vp_room_parts::ShellWords());
    // The checked words go back to the shell before MakeMachine runs, so the shell and GetWords
    // agree by the time the machine is built.
    if (epoProductShell) {
        epoProductShell->state.machineType = words_.machineType;
        epoProductShell->state.machineValue = words_.denomination;
    }
    auto* script = new vp_room_parts::VideoPokerRoomScript;
    SetScript(script);
    script->UnSetNextState();
    MakeMachine();
}

bool VideoPokerRoomBase::PreGame() { return !machine_ || machine_->PreGame(); }

void VideoPokerRoomBase::GetTableLimits(int* min, int* max) {
    if (min) *min = 1;
    if (max) *max = 1000000000;
}

// ---- Commands ---------------------------------------------------------------------------------------

const VideoPokerCommand* VideoPokerRoomBase::FindCommand(int item) const {
    for (int i = 0; i < numCommands_; ++i)
        if (commands_[i].item == item) return &commands_[i];
    return nullptr;
}

const VideoPokerCommand* VideoPokerRoomBase::FindKey(char key) const {
    for (int i = 0; i < numCommands_; ++i)
        if (commands_[i].key == key) return &commands_[i];
    return nullptr;
}

// A place of 0 or more wins over the button, so place 0, the first card, counts as a card. DoClick
// is virtual, so a button passes through the derived room's own handling. The callers test
// AcceptsCommands first, because the card branch doesn't.
void VideoPokerRoomBase::RunCommand(const VideoPokerCommand& command) {
    if (!machine_) return;
    if (command.place >= 0)
        machine_->SelectCard(command.place);
    else
        DoClick(command.button);
}

void VideoPokerRoomBase::DoClick(int button) {
    if (machine_ && AcceptsCommands()) machine_->DoClick(button);
}

void VideoPokerRoomBase::DoHint(bool) {
    if (machine_ && AcceptsCommands()) machine_->HoldTheAdvice();
}

void VideoPokerRoomBase::HandleMenuItemSelection(int item, int menu) {
    if (const VideoPokerCommand* command = FindCommand(item)) {
        if (AcceptsCommands()) RunCommand(*command);
        // A known item ends here even when the room refuses it just now; the base class never sees
        // it.
        return;
    }
    CasinoRoom::HandleMenuItemSelection(item, menu);
}

void VideoPokerRoomBase::HandleEvent(zebEvent& event) {
    // The base class goes first, and a key it claims never reaches the machine.
    CasinoRoom::HandleEvent(event);
    if (event.IsClaimed() || event.type != kEventKeyPress || !machine_) return;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(event.keyCode)));
    if (key == vp_room_parts::kHintKey) {
        if (!ItemOn(kVideoPokerHintItem)) return;
        event.Claim();
        ShowHint();
        return;
    }
    const VideoPokerCommand* command = FindKey(key);
    // A key works only while its menu item does.
    if (!command || !ItemOn(command->item)) return;
    // Claimed before AcceptsCommands is asked, so a key refused for the moment isn't offered to
    // anyone else. A key whose item is off stays unclaimed.
    event.Claim();
    if (AcceptsCommands()) RunCommand(*command);
}

bool VideoPokerRoomBase::ItemOn(int item) const {
    // Uses find, not itemOn_[item], which would insert the item as off.
    const auto found = itemOn_.find(item);
    return found == itemOn_.end() || found->second;
}

void VideoPokerRoomBase::EnableMenuItem(int item, bool on) {
    // The machine sets its items at every step of a hand; only a change goes
    // to the menus, whose search for an item walks every item of every menu.
    const auto known = itemOn_.find(item);
    // An item not yet in the map goes through even when switched on, the state ItemOn already
    // assumes, because the menu's own state may differ.
    if (known != itemOn_.end() && known->second == on) return;
    itemOn_[item] = on;
    RoomEnableMenuItem(item, on);
}

bool VideoPokerRoomBase::IsMenuItemEnabled(int item, bool enabled) {
    // Menus are made when first opened: they take the state the room keeps.
    if (itemOn_.count(item)) enabled = itemOn_[item];
    return CasinoRoom::IsMenuItemEnabled(item, enabled);
}

bool VideoPokerRoomBase::MenuBarCreated() {
    const int width = epoProductShell ? epoProductShell->GetActionMenuWidth() : 56;
    AddMenuButton(actionMenu_, width, vp_room_parts::kMenuButtonAfter);
    return Room::MenuBarCreated();
}

bool VideoPokerRoomBase::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == vp_room_parts::kOptionsMenu) {
        for (int item : {100038, 100037}) menu->RemoveMenuItem(item, 0);
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 1);
    } else if (menu && id == vp_room_parts::kHelpMenu) {
        menu->RemoveMenuItem(100058, 0);
        menu->AddMenuItem(kVideoPokerHintItem, -1, -2, false);
        menu->AddMenuItem(kVideoPokerTutorialItem, -1, -2, false);
    } else if (menu && id == vp_room_parts::kFileMenu) {
        for (int item : {100006, 100009, 100007, 100008}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(kVideoPokerLoanItem, -1, -2, false);
    }
    return CasinoRoom::MenuCreated(menu, id);
}

// ---- Money ----------------------------------------------------------------------------------------------

void VideoPokerRoomBase::InsertCredits(int credits) {
    // The meter is compared before and after, so the bill is shown only if credits really arrived:
    // 100 to 120 shows it, 100 to 100 doesn't.
    if (!machine_) return;
    const int before = machine_->GetCredits();
    machine_->AddCredits(credits);
    if (machine_->GetCredits() > before) ShowBillInserted();
}

void VideoPokerRoomBase::GetTotalBet(int seat, Money& total) {
    if (seat != 0 || !machine_) return;
    total = total + machine_->GetMoneyWithoutOutcome();
}

// Adds to both sums rather than setting them. Before a deal both decided amounts are 0, and the
// bet is counted by GetTotalBet instead.
void VideoPokerRoomBase::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (seat != 0 || !machine_) return;
    back = back + machine_->GetMoneyFromCredits(machine_->DecidedPayCredits());
    staked = staked + machine_->GetMoneyFromCredits(machine_->DecidedStakeCredits());
}

void VideoPokerRoomBase::SettleMachine() {
    if (machine_) machine_->LeaveMachine();
}

void VideoPokerRoomBase::ReturnBetsToPlayer(int seat) {
    if (seat == 0) SettleMachine();
}

void VideoPokerRoomBase::FinishRoundBeforeLeaving() { SettleMachine(); }

void VideoPokerRoomBase::SaveRegularNet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    // The settings are written only when AddToVideoPokerNet reports success.
    if (!p || !AddToVideoPokerNet(p, p->net)) return;
    p->SaveSettingsToFile();
}

// ---- Tutorial and dialogs -----------------------------------------------------------------------------------

bool VideoPokerRoomBase::IsPracticeMode() { return epoProductShell && epoProductShell->IsPracticeMode(game_); }

void VideoPokerRoomBase::ShowOutOfMoneyDialog() { CasinoRoom::ShowOutOfMoneyDialog(GetPlayer(0)); }

void VideoPokerRoomBase::ShowHideTutorial() {
    CasinoRoom::ShowHideTutorial();
    // Tested after the base call, which may leave no dialog open.
    if (tutorialDialog) tutorialDialog->SetOpensOnClick(true);
}

void VideoPokerRoomBase::ShowTutorialPage(int page) {
    if (tutorialDialog) tutorialDialog->SetTutorialInfo(CasinoTutorialInfo::kMaxItems, VideoPokerTutorialPage(page));
}

// Index 1 is the strategy tip on both tutorial pages, so its place there must not move. With no
// dialog or no key the tip keeps its text.
void VideoPokerRoomBase::ShowAdvice(const char* textKey) {
    if (tutorialDialog && textKey) tutorialDialog->ModifyTutorialText(1, "", GSS(textKey));
}

void VideoPokerRoomBase::ShowStrategy() {
    if (tutorialDialog) tutorialDialog->ShowStrategy();
}

// Returning null tells the machine to finish a deal without animation, as StartDealScript does.
// Without a shell, animations count as on.
zebScript* VideoPokerRoomBase::GetRoomScript() {
    if (!animateDeals_) return nullptr;
    if (epoProductShell && !epoProductShell->IsAnimations()) return nullptr;
    return GetScript();
}
