/*
 * Runs the one-seat slot room: it builds the theme, the machine on that theme, then the display,
 * and takes them down in reverse. Menu picks and keys become button clicks on the machine, which
 * answers through a relay that passes display calls on while a display exists and sends dialogs,
 * records and tutorial pages to the room. A map of item states decides which keys may click and
 * what a newly made actions menu shows. Money at the machine is settled when the room is left or
 * destroyed.
 */
#include "games/slots/SlotMachineRoom.h"

#include <cctype>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/HallOfFame.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebGlue.h"
#include "games/slots/SlotMachineDisplayFactory.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "games/slots/SlotThemes.h"
#include "games/slots/display/SlotMachineDisplay.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/Shell.h"

// Borrowed pointers to the current room and its parts. The room owns the parts, sets these as it
// builds them and nulls them as it is destroyed, so code reading them must allow for null.
SlotMachineRoom* slotMachineRoom = nullptr;
SlotMachineState* slotMachineState = nullptr;
SlotMachineUnit* slotMachineUnit = nullptr;
SlotMachineSeam* slotMachineDisplay = nullptr;

namespace {

constexpr int kSlotRoomMenuAfter = 100035;
constexpr int kSlotRoomFileMenu = 100001;
constexpr int kSlotRoomHelpMenu = 100055;
constexpr int kSlotRoomSoundPriority = 5;

// One row ties a key to its menu item and machine button. Keys must be lower case, since
// HandleMachineKey lowers what was typed before comparing.
struct SlotKey {
    char key;
    int item;
    int button;
};
constexpr SlotKey kSlotKeys[] = {
    {'b', kSlotBetOneItem, kSlotBetOne}, {'c', kSlotCashOutItem, kSlotCashOut}, {'m', kSlotBetMaxItem, kSlotBetMax},
    {'p', kSlotPlayMaxItem, kSlotPlayMax}, {'s', kSlotSpinItem, kSlotSpin},
};

bool IsBetItem(int item) { return item == kSlotBetOneItem || item == kSlotBetMaxItem || item == kSlotPlayMaxItem; }

}  // namespace

// Machine 30 at denomination 12 comes back as machine 8 at 3 with changed set, while 29 at 11
// passes as it is.
SlotRoomWords CheckSlotRoomWords(int machineId, int denomination) {
    SlotRoomWords words{machineId, denomination, false};
    if (machineId <= 0) words.machineId = 1;
    else if (machineId > 29) words.machineId = 8;
    if (denomination < 0 || denomination > 11) words.denomination = kSlotDollarDenomination;
    words.changed = words.machineId != machineId || words.denomination != denomination;
    return words;
}

void SlotMachineRoomScript::HandleStateChange() {
    // A cue while the room is being torn down finds nothing to show.
    if (slotMachineRoom == &room_) room_.RunScriptState(GetState());
}

// ---- Life ------------------------------------------------------------------------------------------------

SlotMachineRoom::SlotMachineRoom() {
    SetSlotRoomHostLookup([](SlotMachineRoom& room) -> SlotDisplayHost& { return room; });
    slotMachineUnit = nullptr;
    slotMachineState = nullptr;
    slotMachineDisplay = nullptr;
    slotMachineRoom = this;
}

SlotMachineRoom::~SlotMachineRoom() {
    // The display is still there for the record of a spin finished now.
    if (machine_) ReturnBetsToPlayer(0);
    // Cleared ahead of the script and display because HandleStateChange compares against it, and
    // so ignores a state change raised during the rest of the teardown. The test leaves a newer
    // room's pointer alone.
    if (slotMachineRoom == this) slotMachineRoom = nullptr;
    // A spin or pull the display runs ends before the display goes.
    if (script_) script_->SetScript(nullptr);
    // The display reaches the machine and theme through Machine() and Theme(), and the machine was
    // built from the theme, so what others refer to goes last.
    display_.reset();
    machine_.reset();
    theme_.reset();
    slotMachineDisplay = nullptr;
    slotMachineState = nullptr;
    slotMachineUnit = nullptr;
}

void SlotMachineRoom::CheckShellWords() {
    if (!epoProductShell) return;
    CasinoStateWords& state = epoProductShell->state;
    const SlotRoomWords words = CheckSlotRoomWords(state.machineType, state.machineValue);
    if (words.changed) {
        DebugString("slot machine entered with machine %d at denomination %d: playing machine %d at %d\n",
                    state.machineType, state.machineValue, words.machineId, words.denomination);
        state.machineType = words.machineId;
        state.machineValue = words.denomination;
    }
    machineId_ = words.machineId;
    denomination_ = words.denomination;
}

void SlotMachineRoom::InitMachine() {
    theme_ = MakeSlotTheme(machineId_);
    slotMachineUnit = theme_.get();
    theme_->Init();
}

// The order matters: the checked words choose the theme, the theme supplies the backdrop and feeds
// the machine, and the display asks the room for both by reference, so neither may be null by
// then.
void SlotMachineRoom::Init() {
    CasinoRoom::Init();
    CheckShellWords();
    InitMachine();
    // The machine stands on its theme's own backdrop.
    SetBackgroundView(theme_->GetBackgroundView());
    // The machine gets the relay because the display does not exist yet.
    machine_ = std::make_unique<SlotMachineState>(*theme_, relay_);
    slotMachineState = machine_.get();
    machine_->Init();
    // Made first: the display's signs and spins run under it.
    script_ = new SlotMachineRoomScript(*this);
    SetScript(script_);
    script_->UnSetNextState();
    display_ = MakeDisplay();
    slotMachineDisplay = display_.get();
    // Null for a display that is not the cabinet. No bill animation is set then, so InsertCredits
    // shows the machine at once, and HandleEvent passes keys to HandleMachineKey.
    cabinet_ = dynamic_cast<SlotMachineDisplay*>(display_.get());
    if (cabinet_) {
        cabinet_->Init();
        SetBillAnimation([this](Money moved) { cabinet_->InsertBill(moved); });
    }
    RefreshActionItems();
    ShowMachine();
}

std::unique_ptr<SlotMachineSeam> SlotMachineRoom::MakeDisplay() { return MakeSlotMachineDisplay(*this); }

void SlotMachineRoom::ShowMachine() {
    if (display_) display_->Show();
}

void SlotMachineRoom::RunScriptState(int state) {
    if (state == kBillShownState) {
        ShowMachine();
        return;
    }
    OSAssertNamed("false");
}

// ---- Buttons, menus and keys -----------------------------------------------------------------------------

void SlotMachineRoom::DoClick(int button) {
    if (machine_) machine_->DoClick(button);
}

void SlotMachineRoom::HandleMenuItemSelection(int item, int menu) {
    for (const SlotKey& k : kSlotKeys) {
        if (k.item != item) continue;
        if (machine_) machine_->DoClick(k.button);
        return;
    }
    CasinoRoom::HandleMenuItemSelection(item, menu);
}

// A typed 'B' is lowered to 'b', matches the first row and clicks kSlotBetOne if that item is on.
// When the item is off the loop runs out and the key counts as not used.
bool SlotMachineRoom::HandleMachineKey(int key) {
    if (!machine_) return false;
    // The cast is needed because std::tolower is undefined for negative values other than EOF.
    const int lower = std::tolower(static_cast<unsigned char>(key));
    for (const SlotKey& k : kSlotKeys) {
        if (k.key != lower || !IsActionItemEnabled(k.item)) continue;
        machine_->DoClick(k.button);
        return true;
    }
    return false;
}

void SlotMachineRoom::HandleEvent(zebEvent& event) {
    // The base goes first so that it can claim the key before the test below.
    CasinoRoom::HandleEvent(event);
    // Not claimed: the keys only mirror the menu items.
    if (!cabinet_ && event.type == kEventKeyPress && !event.IsClaimed() && !IsModalPlaneUp())
        HandleMachineKey(event.keyCode);
}

bool SlotMachineRoom::MenuBarCreated() {
    const int width = epoProductShell ? epoProductShell->GetActionMenuWidth() : 56;
    AddMenuButton(kActionsMenu, width, kSlotRoomMenuAfter);
    return Room::MenuBarCreated();
}

bool SlotMachineRoom::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == kSlotRoomMenuAfter) {
        menu->RemoveMenuItem(100038, 0);
        menu->RemoveMenuItem(100037, 0);
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 1);
    } else if (menu && id == kSlotRoomFileMenu) {
        for (int item : {100006, 100009, 100007, 100008}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(5017, -1, -2, false);
    } else if (menu && id == kSlotRoomHelpMenu) {
        menu->RemoveMenuItem(100058, 0);
        menu->AddMenuItem(5019, -1, -2, false);
    } else if (menu && id == kActionsMenu) {
        // Made when first opened: the items take the room's record.
        for (const SlotKey& k : kSlotKeys)
            if (zebMenuItem* item = menu->GetMenuItem(k.item)) item->EnableDisable(IsActionItemEnabled(k.item));
    }
    return CasinoRoom::MenuCreated(menu, id);
}

// The limit is tested first: with a limit of 3 and 3 credits bet the answer is no, whatever the
// money. With 2 bet, one credit on the meter is enough, and an empty meter leaves it to the
// player's money.
bool SlotMachineRoom::CanBetOneMore() {
    if (!machine_) return false;
    SlotMachineState& m = *machine_;
    if (m.GetCreditsBet() >= m.GetMaxCreditsCanBetForThisMachine()) return false;
    return m.GetCredits() >= 1 || m.HasEnoughMoneyToCoverCredits(m.GetNumBets());
}

// A request can be narrowed but not widened: turning Bet Max on while CanBetOneMore says no
// records it as off. The result is stored as well as sent to the menu, because keys and menus made
// later read the stored value.
void SlotMachineRoom::EnableActionItem(int item, bool on) {
    if (IsBetItem(item)) on = on && CanBetOneMore();
    itemOn_[item] = on;
    RoomEnableMenuItem(item, on);
}

bool SlotMachineRoom::IsActionItemEnabled(int item) {
    const auto it = itemOn_.find(item);
    return it != itemOn_.end() && it->second;
}

void SlotMachineRoom::RefreshActionItems() {
    if (!machine_) return;
    // Passing true leaves the bet items to CanBetOneMore. With 5 credits on the meter and none
    // bet, cash out goes on and spin goes off.
    for (int item : {kSlotBetOneItem, kSlotBetMaxItem, kSlotPlayMaxItem}) EnableActionItem(item, true);
    EnableActionItem(kSlotSpinItem, machine_->GetCreditsBet() != 0);
    EnableActionItem(kSlotCashOutItem, machine_->GetCredits() != 0);
}

// ---- Money -----------------------------------------------------------------------------------------------

void SlotMachineRoom::InsertCredits(int credits) {
    if (!machine_) return;
    const int before = machine_->GetCredits();
    const Money moved = machine_->AddCredits(credits);
    // The meter decides, not the amount asked for: if it did not rise, there is no bill to animate
    // and nothing to refresh.
    if (machine_->GetCredits() <= before) return;
    if (display_) display_->UpdateCreditsText();
    RefreshActionItems();
    if (display_) display_->SetBetButtonEnability();
    if (billAnimation_)
        billAnimation_(moved);
    else
        ShowMachine();
}

void SlotMachineRoom::HumanOutOfMoneyMadeChoice() {
    RefreshActionItems();
    if (display_) display_->SetBetButtonEnability();
}

bool SlotMachineRoom::PreGame() {
    return !machine_ || machine_->GetRoundPhase() != MachineRoundPhase::OutcomeDecided;
}

// Adds to the caller's running total without resetting it: $20 passed in with $5 at the machine
// comes out as $25. Seats other than 0 add nothing.
void SlotMachineRoom::GetTotalBet(int seat, Money& total) {
    if (seat != 0 || !machine_) return;
    total = total + machine_->GetMoneyWithoutOutcome();
}

// Win and stake are added together or not at all; with no decided spin both stay as the caller
// passed them.
void SlotMachineRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (seat != 0 || !machine_ || !machine_->SpinDecided()) return;
    back = back + machine_->GetDecidedSpinWin();
    staked = staked + machine_->GetDecidedSpinStake();
}

// FinishRoundBeforeLeaving and the destructor both come here, so one exit may settle twice and the
// second call must find nothing left to pay.
void SlotMachineRoom::ReturnBetsToPlayer(int seat) {
    if (seat != 0 || !machine_) return;
    machine_->LeaveMachine();
    if (display_) {
        display_->UpdateCreditsText();
        display_->SetBetButtonEnability();
    }
    RefreshActionItems();
}

void SlotMachineRoom::FinishRoundBeforeLeaving() { ReturnBetsToPlayer(0); }

// Adds the seat's net to the total in the host's block and saves: a stored $12.50 with a net of
// -$3.00 becomes $9.50. The net is not reset here, so a second call with the same net counts it
// again. Stored bytes that fail decoding count as zero and are replaced.
void SlotMachineRoom::SaveRegularNet(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    Shell* shell = TheShell();
    Player* host = shell ? shell->GetHost() : nullptr;
    if (!p || !host || !host->HasSettingsBlocks()) return;
    const int size = host->GetGameSpecificSettingsSize(kGame);
    auto* block = reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(kGame));
    // The encoder writes 8 bytes, so a block of another size is left alone.
    if (!block || size != static_cast<int>(kSlotMachineSettingsSize)) return;
    EncodeSlotMachineNet(DecodeSlotMachineNet(block, kSlotMachineSettingsSize) + p->net, block);
    p->SaveSettingsToFile();
}

void SlotMachineRoom::GetTableLimits(int* min, int* max) {
    if (min) *min = 1;
    if (max) *max = 1000000000;
}

CasinoPlayer* SlotMachineRoom::GetCurPlayer() { return ::GetPlayer(0); }

// ---- What the display asks -------------------------------------------------------------------------------

int SlotMachineRoom::Speed() {
    Shell* shell = TheShell();
    return shell ? shell->GetSpeed(0) : 0;
}

bool SlotMachineRoom::Animations() {
    Shell* shell = TheShell();
    return shell && shell->IsAnimations();
}

void SlotMachineRoom::PlaySound(int sound, int priority, int loops) {
    if (Shell* shell = TheShell()) shell->PlayASound(sound, nullptr, false, priority, loops, 1.0f, 0.5f, nullptr);
}

void SlotMachineRoom::ShowOutOfMoneyDialog(int seat) { CasinoRoom::ShowOutOfMoneyDialog(::GetPlayer(seat)); }

void SlotMachineRoom::StopSound(int sound) {
    if (Shell* shell = TheShell()) shell->StopSoundByResourceID(sound, false);
}

bool SlotMachineRoom::IsSoundPlaying(int sound) {
    Shell* shell = TheShell();
    return shell && shell->IsSoundPlayingByResourceID(sound);
}

void SlotMachineRoom::SubmitHallOfFameRecord(int seat, int category, Money value) {
    if (hallOfFame) hallOfFame->SubmitRecord(seat, category, value);
}

bool SlotMachineRoom::IsTutorialMode() { return epoProductShell && epoProductShell->IsTutorialMode(-1); }

void SlotMachineRoom::SetTutorialInfo(int items, const CasinoTutorialInfo& page) {
    if (tutorialDialog) tutorialDialog->SetTutorialInfo(items, page);
}

void SlotMachineRoom::ClearTutorialInfo() {
    if (tutorialDialog) tutorialDialog->ClearTutorialInfo();
}

// ---- The relay -------------------------------------------------------------------------------------------

void SlotMachineRoom::DisplayRelay::SpinReels() {
    // The machine holds this relay from before the display is made until after it is gone, hence
    // the null test. unique_ptr's reset() nulls display_ before deleting, so the test also covers
    // calls made while the display is being destroyed.
    if (room_.display_) room_.display_->SpinReels();
}
void SlotMachineRoom::DisplayRelay::ShowSpinResult() {
    if (room_.display_) room_.display_->ShowSpinResult();
}
void SlotMachineRoom::DisplayRelay::UpdatePayoutText() {
    if (room_.display_) room_.display_->UpdatePayoutText();
}
void SlotMachineRoom::DisplayRelay::UpdateCreditsText() {
    if (room_.display_) room_.display_->UpdateCreditsText();
}
void SlotMachineRoom::DisplayRelay::SetBetButtonEnability() {
    // Done before the null test, so the room's items follow the machine even without a display.
    room_.RefreshActionItems();
    if (room_.display_) room_.display_->SetBetButtonEnability();
}
void SlotMachineRoom::DisplayRelay::Show() {
    if (room_.display_) room_.display_->Show();
}
void SlotMachineRoom::DisplayRelay::ShowCashout() {
    if (room_.display_) room_.display_->ShowCashout();
}
bool SlotMachineRoom::DisplayRelay::IsSpinButtonEnabled() {
    // Without a display, the recorded state of the spin item answers.
    return room_.display_ ? room_.display_->IsSpinButtonEnabled() : room_.IsActionItemEnabled(kSlotSpinItem);
}
void SlotMachineRoom::DisplayRelay::ShowCreditDialog() { room_.CasinoRoom::ShowCreditDialog(); }
void SlotMachineRoom::DisplayRelay::ShowOutOfMoneyDialog(int seat) { room_.ShowOutOfMoneyDialog(seat); }
void SlotMachineRoom::DisplayRelay::PlaySound(int sound) {
    if (room_.display_)
        room_.display_->PlaySound(sound);
    else
        room_.PlaySound(sound, kSlotRoomSoundPriority, 1);
}
void SlotMachineRoom::DisplayRelay::SubmitHallOfFameRecord(int seat, int category, Money value) {
    room_.SubmitHallOfFameRecord(seat, category, value);
}
bool SlotMachineRoom::DisplayRelay::IsTutorialMode() { return room_.IsTutorialMode(); }
void SlotMachineRoom::DisplayRelay::SetTutorialInfo(int items, const CasinoTutorialInfo& page) {
    room_.SetTutorialInfo(items, page);
}
void SlotMachineRoom::DisplayRelay::ClearTutorialInfo() { room_.ClearTutorialInfo(); }
