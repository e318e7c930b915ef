/*
 * Joins a slot machine's model, which holds credits and outcomes, to its screen, which decides
 * which buttons are on. Menu choices and machine keys meet in RunAction, which asks the screen
 * before sending a command; clicks go to the screen directly. RefreshActionItems then copies the
 * button states into itemOn_, from which menus opened later take theirs. Money calls change the
 * model first and then have the screen redraw from it. The screen calls back into the room and its
 * model, so the model is made before the screen and destroyed after it.
 */
#include "games/videoslots/MLVSlotRoom.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebGlue.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "games/slots/SlotMachineState.h"
#include "games/videoslots/display/MLVSlotTutorialPage.h"
#include "platform/base/Clock.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/Shell.h"

// B, M, L, S and C: one more credit a line, bet max and spin, all fifteen
// lines, spin, cash out. The lines item follows the lines button.
const MLVSlotAction kMLVActions[kMLVActionCount] = {
    {3234007, 'b', 96}, {3234008, 'm', 95}, {3234009, 'l', 3234033}, {3234010, 's', 94}, {3234011, 'c', 84},
};

namespace {

constexpr int kOptionsMenu = 100035;
constexpr int kHelpMenu = 100055;
constexpr int kFileMenu = 100001;
constexpr int kGameNetBlock = 14;  // the reel slots' block holds the net
constexpr int kLinesButton = 97;

// Null means the item is not one of the machine's own, which is how HandleMenuItemSelection knows
// to pass a choice on to the casino room.
const MLVSlotAction* FindAction(int item) {
    for (const MLVSlotAction& a : kMLVActions)
        if (a.item == item) return &a;
    return nullptr;
}

// Stops the ini file forces (VideoSlotReel0 to 4), for scripted walks; -1 draws.
std::vector<int> ForcedStopsFromIni() {
    std::vector<int> stops;
    bool any = false;
    for (int reel = 0; reel < 5; ++reel) {
        char key[32];
        std::snprintf(key, sizeof key, "VideoSlotReel%d", reel);
        // A reel without a key still takes its place as -1, so positions match reels: with only
        // VideoSlotReel2 set to 7 the list is -1, -1, 7, -1, -1.
        stops.push_back(SlotAppIniValue(key, -1));
        any = any || stops.back() != -1;
    }
    // With no key set the model gets an empty list rather than five times -1.
    if (!any) stops.clear();
    return stops;
}

// The button whose state an action's item follows.
int ActionButton(const MLVSlotAction& action) { return action.command == 3234033 ? kLinesButton : action.command; }

}  // namespace

// The two words stand or fall together: a known machine with denomination 12 loses its machine too
// and becomes kMLVFirstMachine at denomination 3. Denominations 0 to 11 pass.
MLVSlotRoomWords CheckMLVSlotRoomWords(int machineId, int denomination) {
    MLVSlotRoomWords words{machineId, denomination, false};
    if (!FindMLVSlotMachine(machineId) || denomination < 0 || denomination > 11) {
        words.machineId = kMLVFirstMachine;
        words.denomination = kMLVDollarDenomination;
    }
    words.changed = words.machineId != machineId || words.denomination != denomination;
    return words;
}

// ---- Life -----------------------------------------------------------------------------------------------

MLVSlotRoom::MLVSlotRoom() = default;

MLVSlotRoom::~MLVSlotRoom() {
    // Whatever way the room goes, the machine is settled into the bank first.
    if (model_) model_->LeaveMachine();
    // The screen was made with this room as its host, and Model() dereferences model_, so the
    // screen must go while the model still exists.
    display_.reset();
    model_.reset();
}

void MLVSlotRoom::Init() {
    CasinoRoom::Init();
    if (epoProductShell) {
        CasinoStateWords& state = epoProductShell->state;
        // Without a shell this is skipped and words_ keeps its defaults, the first machine at the
        // dollar coin.
        words_ = CheckMLVSlotRoomWords(state.machineType, state.machineValue);
        if (words_.changed) {
            DebugString("video slots entered with machine %d at denomination %d: playing Couch Potato at $1\n",
                        state.machineType, state.machineValue);
            state.machineType = words_.machineId;
            state.machineValue = words_.denomination;
        }
    }
    // A second Init drops the old screen before its model is replaced, the same order as in the
    // destructor.
    display_.reset();
    model_ = std::make_unique<MLVSlotState>();
    model_->Init(words_.machineId);
    model_->setForcedAnswers(ForcedStopsFromIni());
    display_ = MakeDisplay(words_.machineId);
    if (display_) display_->Init(words_.machineId);
    if (tutorialDialog) {
        if (epoProductShell && epoProductShell->IsTutorialMode(-1))
            tutorialDialog->SetTutorialInfo(kMLVSlotTutorialItems, MLVSlotTutorialPage());
        else
            tutorialDialog->ClearTutorialInfo();
    }
    RefreshActionItems();
}

std::unique_ptr<VideoSlotDisplaySeam> MLVSlotRoom::MakeDisplay(int machineId) {
    return MakeVideoSlotDisplay(machineId, *this);
}

// A tick can turn the screen's buttons on or off without any input, so the menu items are brought
// up to date after each one.
void MLVSlotRoom::Doit() {
    CasinoRoom::Doit();
    if (display_) display_->Doit();
    RefreshActionItems();
}

// ---- Clicks, menus and keys -----------------------------------------------------------------------------------

void MLVSlotRoom::DoClick(int id) {
    if (display_) display_->DoCommand(id);
    RefreshActionItems();
}

// The button checked and the command sent can differ: item 3234009 needs button 97 on but sends
// command 3234033. The other items use one number for both. A refused item changes nothing.
bool MLVSlotRoom::RunAction(int item) {
    const MLVSlotAction* action = FindAction(item);
    if (!action || !display_ || !display_->isButtonEnabled(ActionButton(*action))) return false;
    display_->DoCommand(action->command);
    RefreshActionItems();
    return true;
}

// A machine item ends here even when RunAction refuses it; the casino room never sees it.
void MLVSlotRoom::HandleMenuItemSelection(int item, int menu) {
    if (FindAction(item)) {
        RunAction(item);
        return;
    }
    CasinoRoom::HandleMenuItemSelection(item, menu);
}

void MLVSlotRoom::HandleEvent(zebEvent& event) {
    // The machine's keys come first: L is the lines item while the machine
    // takes it, the loan dialog's key otherwise. While the reels turn every
    // key of the machine is the machine's, taken or not: a dialog opened
    // then would hold the spin until it closed. So while a won bonus waits
    // for its board or is being picked.
    if (!event.IsClaimed() && event.type == kEventKeyPress && !IsModalPlaneUp()) {
        // The cast to unsigned char comes first because tolower is undefined for negative values
        // other than EOF.
        const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(event.keyCode)));
        const bool spinning = display_ && display_->isReelsSpinning();
        const bool playing = spinning || (display_ && model_ && model_->bonusOwed());
        // The space bar brings a spin's result at once.
        if (key == ' ' && spinning) {
            display_->HurrySpin();
            RefreshActionItems();
            event.Claim();
        }
        // RunAction stands before playing in the test, so an action whose button is on still runs
        // during a spin; playing only adds the claim for a refused key. With neither, the key goes
        // on unclaimed.
        for (const MLVSlotAction& action : kMLVActions)
            if (action.key == key && (RunAction(action.item) || playing)) event.Claim();
    }
    CasinoRoom::HandleEvent(event);
}

void MLVSlotRoom::RefreshActionItems() {
    for (const MLVSlotAction& action : kMLVActions) {
        const bool on = display_ && display_->isButtonEnabled(ActionButton(action));
        const auto found = itemOn_.find(action.item);
        // Only changes reach the menu, though this runs on every tick. An item not yet in the map
        // counts as changed, so the first call sends all five states.
        if (found != itemOn_.end() && found->second == on) continue;
        itemOn_[action.item] = on;
        RoomEnableMenuItem(action.item, on);
    }
}

bool MLVSlotRoom::IsMenuItemEnabled(int item, bool enabled) {
    // Menus are made when first opened: they take the state the room keeps.
    if (const auto found = itemOn_.find(item); found != itemOn_.end()) enabled = found->second;
    return CasinoRoom::IsMenuItemEnabled(item, enabled);
}

bool MLVSlotRoom::MenuBarCreated() {
    const int width = epoProductShell ? epoProductShell->GetActionMenuWidth() : 56;
    AddMenuButton(kActionsMenu, width, kOptionsMenu);
    // Names Room's version, so an override in CasinoRoom would not run here.
    return Room::MenuBarCreated();
}

bool MLVSlotRoom::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == kOptionsMenu) {
        menu->RemoveMenuItem(100038, 0);
        menu->RemoveMenuItem(100037, 0);
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 1);
    } else if (menu && id == kHelpMenu) {
        menu->RemoveMenuItem(100058, 0);
        menu->AddMenuItem(5009, -1, -2, false);
        menu->AddMenuItem(5019, -1, -2, false);
    } else if (menu && id == kFileMenu) {
        for (int item : {100006, 100009, 100007, 100008}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(5017, -1, -2, false);
    } else if (menu && id == kActionsMenu) {
        // An item the room has not refreshed yet is added to the map as false and so shows as off.
        for (const MLVSlotAction& action : kMLVActions)
            if (zebMenuItem* item = menu->GetMenuItem(action.item)) item->EnableDisable(itemOn_[action.item]);
    }
    return CasinoRoom::MenuCreated(menu, id);
}

// ---- Money ----------------------------------------------------------------------------------------------

void MLVSlotRoom::GetTableLimits(int* min, int* max) {
    if (min) *min = 1;
    if (max) *max = 1000000000;
}

void MLVSlotRoom::InsertCredits(int credits) {
    if (!model_) return;
    // The meter is compared before and after, so the screen's insertion cue plays only if credits
    // really arrived; the readouts are redrawn either way.
    const int before = model_->GetCredits();
    model_->AddCredits(credits);
    if (display_) {
        if (model_->GetCredits() > before) display_->moneyWasInserted();
        display_->UpdateFromModel();
    }
    RefreshActionItems();
}

// False while the model has a round to play out, which makes leaving ask first; without a model
// there is nothing to ask about.
bool MLVSlotRoom::PreGame() { return !model_ || !model_->RoundPlaysOutWhenLeft(); }

// Adds to the caller's total instead of setting it, as GetDecidedReturn does with its two sums.
// Seats other than 0 add nothing.
void MLVSlotRoom::GetTotalBet(int seat, Money& total) {
    if (seat != 0 || !model_) return;
    total = total + model_->GetMoneyWithoutOutcome();
}

void MLVSlotRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (seat != 0 || !model_) return;
    back = back + model_->GetMoneyFromCredits(model_->DecidedCredits());
    staked = staked + model_->GetMoneyFromCredits(model_->DecidedStake());
}

void MLVSlotRoom::ReturnBetsToPlayer(int seat) {
    if (seat != 0 || !model_) return;
    // Also the Cash Out button: what the bank at its ceiling cannot take
    // stays on the meter, held for the player when the room goes.
    model_->LeaveMachine(false);
    if (const int kept = model_->creditsInMachine(); kept > 0)
        DebugString("video slots: the bank is at its ceiling; %d credits stay on the meter\n", kept);
    if (display_) display_->UpdateFromModel();
    RefreshActionItems();
}

void MLVSlotRoom::FinishRoundBeforeLeaving() { ReturnBetsToPlayer(0); }

void MLVSlotRoom::SaveRegularNet(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    Shell* shell = TheShell();
    Player* host = shell ? shell->GetHost() : nullptr;
    if (!p || !host || !host->HasSettingsBlocks()) return;
    const int size = host->GetGameSpecificSettingsSize(kGameNetBlock);
    auto* block = reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(kGameNetBlock));
    // Decoding and encoding work on kSlotMachineSettingsSize bytes, so a block of another size is
    // left untouched.
    if (!block || size != static_cast<int>(kSlotMachineSettingsSize)) {
        DebugString("video slots: the net block is missing or %d bytes; the net is not booked\n", size);
        return;
    }
    // The stored net is a running sum: 120 in the block and a net of -20 write back 100. Each call
    // adds p->net again and does not reset it.
    EncodeSlotMachineNet(DecodeSlotMachineNet(block, kSlotMachineSettingsSize) + p->net, block);
    p->SaveSettingsToFile();
}

// ---- What the screen asks ---------------------------------------------------------------------------------

int MLVSlotRoom::Speed() {
    Shell* shell = TheShell();
    return shell ? shell->GetSpeed(0) : 0;
}

// The count wraps after 2^32 ms, about 49.7 days. Take differences in uint32_t: from 4294967290 to
// 4 is still 10 ms.
uint32_t MLVSlotRoom::NowMs() { return static_cast<uint32_t>(TheClock().Microseconds() / 1000); }

int MLVSlotRoom::NowTicks() {
    Shell* shell = TheShell();
    return shell ? shell->GetTime() : 0;
}

// The two fade lengths are ignored, and without a shell nothing plays.
void MLVSlotRoom::PlaySound(int sound, int priority, int loops, int, int) {
    if (Shell* shell = TheShell()) shell->PlayASound(sound, nullptr, false, priority, loops, 1.0f, 0.5f, nullptr);
}

// No paused state is kept: the sound returns only through a new PlaySound.
void MLVSlotRoom::PauseSound(int sound) { StopSound(sound); }

void MLVSlotRoom::StopSound(int sound) {
    if (Shell* shell = TheShell()) shell->StopSoundByResourceID(sound, false);
}

void MLVSlotRoom::SetBackgroundSoundsQuiet(bool quiet) {
    if (epoProductShell) epoProductShell->SetBackgroundSoundsQuiet(quiet);
}

// With a shell, cashing out takes the shell's route for all players; without one the single seat
// is settled directly.
void MLVSlotRoom::CashOut() {
    if (epoProductShell) epoProductShell->ReturnBetsToAllPlayers();
    else ReturnBetsToPlayer(0);
}
