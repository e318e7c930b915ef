/*
 * Runs a one-seat room around a single slot machine and the screen that draws it; the two concrete
 * rooms supply the machine, the screen and the song data. Each pass of Doit turns elapsed time
 * into machine ticks, then syncs the screen and after it the menu items. Buttons, keys and menu
 * items meet in RunCommand, which acts only if the screen reports the command as on. The
 * destructor and the leaving path both settle through ReturnBetsToPlayer. Until Init has run,
 * machine_ and screen_ are null and commands and ticks do nothing.
 */
#include "games/standaloneslots/StandaloneSlotRoom.h"

#include <algorithm>
#include <cctype>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "games/standaloneslots/RoadPizzaMachine.h"
#include "games/standaloneslots/ThreeWishesMachine.h"
#include "games/standaloneslots/VideoSlotTutorialPage.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "games/standaloneslots/display/RoadPizzaScreenView.h"
#include "games/standaloneslots/display/ThreeWishesScreenView.h"
#include "shell/Player.h"
#include "shell/Shell.h"

namespace {

constexpr int kMenuAfter = 100035;
constexpr int kFileMenu = 100001;
constexpr int kHelpMenu = 100055;
// A pass after a long stall catches up at most this many ticks.
constexpr int kMostTicksAPass = 120;

struct CommandKey {
    VideoSlotCommand command;
    int item;
    char key;
};
// A row ties a command to its menu item and its lower-case key; HandleEvent lowers the typed key
// before comparing, so a capital letter here would not match.
constexpr CommandKey kCommands[] = {
    {VideoSlotCommand::PlayMax, 3207006, 'p'}, {VideoSlotCommand::BetMax, 3207005, 'm'},
    {VideoSlotCommand::BetOne, 3207004, 'b'},  {VideoSlotCommand::Spin, 3207003, 's'},
    {VideoSlotCommand::CashOut, 3207002, 'c'},
};

// StandaloneSlotRoom keeps a reference to its entry, not a copy, so these must have static
// lifetime.
const StandaloneSlotGame kRoadPizzaGame{20, kRoadPizzaSongSound, 2700};
const StandaloneSlotGame kThreeWishesGame{19, kThreeWishesSongSound, 3600};

int Now() { return ZEBshell ? ZEBshell->GetTime() : 0; }

}  // namespace

StandaloneSlotRoom::StandaloneSlotRoom(const StandaloneSlotGame& game) : game_(game) {
    if (ZEBshell) ZEBshell->SetGameName(GSS("SID_VIDEOSLOTS"));
    SetBackgroundView(0);
    SetBackgroundColor(0, 0, 0);
}

StandaloneSlotRoom::~StandaloneSlotRoom() {
    // Settling comes first because it uses both machine and screen; the screen then goes before
    // the machine, whose reference it was built from.
    if (machine_) ReturnBetsToPlayer(0);
    screen_.reset();
    machine_.reset();
}

void StandaloneSlotRoom::Init() {
    CasinoRoom::Init();
    // Both clocks start now, so the first Doit does not tick through time before Init, and the
    // song is due as soon as the clock moves on.
    lastTick_ = nextSongTime_ = Now();
    machine_ = MakeMachine();
    machine_->InitGame();
    screen_ = MakeScreen(*machine_);
    screen_->Build();
    SyncMenuItems();
    if (tutorialDialog) tutorialDialog->SetTutorialInfo(kVideoSlotTutorialItems, VideoSlotTutorialPage());
}

void StandaloneSlotRoom::Doit() {
    if (machine_) {
        const int now = Now();
        // A jump of 500 ticks runs 120 and drops the other 380, because lastTick_ moves to now
        // either way; a clock that steps back gives 0 ticks instead of a negative count.
        const int ticks = std::clamp(now - lastTick_, 0, kMostTicksAPass);
        lastTick_ = now;
        for (int i = 0; i < ticks; ++i) machine_->Tick();
        screen_->Sync();
        SyncMenuItems();
        if (machine_->IsWaiting()) PossiblyPlaySong();
    }
    CasinoRoom::Doit();
}

void StandaloneSlotRoom::PossiblyPlaySong() {
    Shell* shell = TheShell();
    if (!shell || !shell->IsBackgroundMusic() || Now() <= nextSongTime_) return;
    // The next due time is set even when another song is playing, so with a period of 2700 the
    // room's own song gets its next chance 2700 ticks later, not on the next pass.
    nextSongTime_ = Now() + game_.songPeriod;
    if (!shell->IsAnySongPlaying()) shell->PlaySong(game_.song, 1.0f);
}

// ---- Commands ------------------------------------------------------------------------------------------

bool StandaloneSlotRoom::RunCommand(VideoSlotCommand command) {
    if (!machine_ || !screen_ || !screen_->IsCommandOn(command)) return false;
    if (Shell* shell = TheShell()) shell->PlayASound(kVideoSlotClickSound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
    switch (command) {
    case VideoSlotCommand::PlayMax: machine_->PlayMaximum(); break;
    case VideoSlotCommand::BetMax: machine_->BetMaximum(); break;
    case VideoSlotCommand::BetOne: machine_->BetOne(); break;
    case VideoSlotCommand::Spin: machine_->Spin(); break;
    case VideoSlotCommand::CashOut: machine_->CashOut(); break;
    }
    machine_->RefreshButtons();
    screen_->Sync();
    SyncMenuItems();
    return true;
}

void StandaloneSlotRoom::DoClick(int button) {
    if (!machine_ || !screen_) return;
    // The money slot is not a VideoSlotCommand: it opens the credit dialog, and a click on it
    // while the machine is busy does nothing here.
    if (button == kVideoSlotMoneySlotID) {
        if (machine_->IsWaiting()) ShowCreditDialog();
        return;
    }
    VideoSlotCommand command;
    if (screen_->CommandOfButton(button, command)) RunCommand(command);
}

void StandaloneSlotRoom::HandleMenuItemSelection(int item, int menu) {
    for (const CommandKey& c : kCommands) {
        if (c.item != item) continue;
        // The item belongs to this room even when the command is refused, so the result is ignored
        // and the base class is not asked.
        RunCommand(c.command);
        return;
    }
    CasinoRoom::HandleMenuItemSelection(item, menu);
}

void StandaloneSlotRoom::HandleEvent(zebEvent& event) {
    // The base class goes first; an event it claimed, or one that comes while a modal plane is up,
    // must not reach the machine.
    CasinoRoom::HandleEvent(event);
    if (event.IsClaimed() || IsModalPlaneUp()) return;
    // A click or the space bar during a spin brings its result at once.
    const bool hurry = event.type == kEventMouseDown || (event.type == kEventKeyPress && event.keyCode == ' ');
    // The event is claimed in each phase other than waiting, even one where the machine's Hurry
    // does nothing, such as Three Wishes taking in credits.
    if (hurry && machine_ && screen_ && !machine_->IsWaiting()) {
        machine_->Hurry();
        machine_->RefreshButtons();
        screen_->Sync();
        SyncMenuItems();
        event.Claim();
        return;
    }
    if (event.type != kEventKeyPress) return;
    // Lower-casing lets S work as s; the cast to unsigned char keeps the argument within the range
    // tolower accepts.
    const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(event.keyCode)));
    for (const CommandKey& c : kCommands) {
        if (c.key != key) continue;
        if (RunCommand(c.command)) event.Claim();
        return;
    }
}

void StandaloneSlotRoom::SyncMenuItems() {
    if (!screen_) return;
    for (const CommandKey& c : kCommands) {
        const bool on = screen_->IsCommandOn(c.command);
        // itemOn_ remembers the last state sent, so RoomEnableMenuItem is called only on a change;
        // an item not yet in the map is sent once.
        const auto it = itemOn_.find(c.item);
        if (it != itemOn_.end() && it->second == on) continue;
        itemOn_[c.item] = on;
        RoomEnableMenuItem(c.item, on);
    }
}

bool StandaloneSlotRoom::IsMenuItemEnabled(int item, bool enabled) {
    // For the room's own command items the remembered state replaces the caller's value; other
    // items pass through, and the base class decides last.
    if (const auto it = itemOn_.find(item); it != itemOn_.end()) enabled = it->second;
    return CasinoRoom::IsMenuItemEnabled(item, enabled);
}

bool StandaloneSlotRoom::MenuBarCreated() {
    const int width = epoProductShell ? epoProductShell->GetActionMenuWidth() : 56;
    AddMenuButton(kVideoSlotActionsMenu, width, kMenuAfter);
    RoomDisableMenuItem(100038);
    return Room::MenuBarCreated();
}

bool StandaloneSlotRoom::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == kMenuAfter) {
        menu->RemoveMenuItem(100038, 0);
        menu->RemoveMenuItem(100037, 0);
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 1);
    } else if (menu && id == kFileMenu) {
        for (int item : {100006, 100009, 100007, 100008}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(5017, -1, -2, false);
    } else if (menu && id == kHelpMenu) {
        menu->RemoveMenuItem(100058, 0);
        menu->AddMenuItem(5019, -1, -2, false);
    }
    return CasinoRoom::MenuCreated(menu, id);
}

// ---- Money ---------------------------------------------------------------------------------------------

CasinoPlayer* StandaloneSlotRoom::GetCurPlayer() { return ::GetPlayer(0); }

void StandaloneSlotRoom::GetTableLimits(int* min, int* max) {
    if (min) *min = 1;
    if (max) *max = 1000000000;
}

void StandaloneSlotRoom::HumanOutOfMoneyMadeChoice() {
    if (machine_) machine_->RefreshButtons();
    SyncMenuItems();
}

void StandaloneSlotRoom::InsertCredits(int credits) {
    if (machine_ && credits > 0) machine_->InsertAndShow(credits);
}

bool StandaloneSlotRoom::PreGame() {
    return !machine_ || machine_->GetRoundPhase() != MachineRoundPhase::OutcomeDecided;
}

void StandaloneSlotRoom::GetTotalBet(int seat, Money& total) {
    // Adds to total instead of setting it, so the caller's earlier sum is kept; seats other than 0
    // add nothing.
    if (seat == 0 && machine_) total = total + machine_->CreditsToMoney(machine_->CreditsWithoutOutcome());
}

void StandaloneSlotRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (seat != 0 || !machine_) return;
    back = back + machine_->CreditsToMoney(machine_->DecidedPay());
    staked = staked + machine_->CreditsToMoney(machine_->DecidedStake());
}

void StandaloneSlotRoom::ReturnBetsToPlayer(int seat) {
    if (seat != 0 || !machine_) return;
    machine_->LeaveMachine();
    machine_->RefreshButtons();
    if (screen_) screen_->Sync();
    SyncMenuItems();
}

void StandaloneSlotRoom::FinishRoundBeforeLeaving() { ReturnBetsToPlayer(0); }

void StandaloneSlotRoom::SaveRegularNet(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    Shell* shell = TheShell();
    Player* host = shell ? shell->GetHost() : nullptr;
    if (!p || !host || !host->HasSettingsBlocks()) return;
    const int size = host->GetGameSpecificSettingsSize(kVideoSlotReelGame);
    auto* block = reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(kVideoSlotReelGame));
    // The size must match exactly before the block is decoded; a missing or differently sized
    // block is left untouched and nothing is saved.
    if (!block || size != static_cast<int>(kSlotMachineSettingsSize)) return;
    // The visit's net is added to the stored one: 200 stored and a net of -50 leave 150. p->net is
    // not cleared here, so a second call with the same net would count it twice.
    EncodeSlotMachineNet(DecodeSlotMachineNet(block, kSlotMachineSettingsSize) + p->net, block);
    p->SaveSettingsToFile();
}

// ---- Host ----------------------------------------------------------------------------------------------

bool StandaloneSlotRoom::SoundEffectsOn() {
    Shell* shell = TheShell();
    return shell && shell->IsSoundEffects();
}

bool StandaloneSlotRoom::AnimationsOn() {
    Shell* shell = TheShell();
    return !shell || shell->IsAnimations();
}

void StandaloneSlotRoom::ShowOutOfMoneyDialog() { CasinoRoom::ShowOutOfMoneyDialog(::GetPlayer(0)); }

void StandaloneSlotRoom::StopSound(int sound) {
    if (ZEBshell) ZEBshell->StopSoundByResourceID(sound, false);
}

// ---- The two rooms -------------------------------------------------------------------------------------

RoadPizzaRoom::RoadPizzaRoom() : StandaloneSlotRoom(kRoadPizzaGame) {}

std::unique_ptr<VideoSlotMeter> RoadPizzaRoom::MakeMachine() { return std::make_unique<RoadPizzaMachine>(*this); }

std::unique_ptr<VideoSlotScreen> RoadPizzaRoom::MakeScreen(VideoSlotMeter& machine) {
    // The cast holds because Init passes in the machine that this class's own MakeMachine built;
    // the two overrides must be changed together.
    return std::make_unique<RoadPizzaScreenView>(static_cast<RoadPizzaMachine&>(machine));
}

ThreeWishesRoom::ThreeWishesRoom() : StandaloneSlotRoom(kThreeWishesGame) {}

std::unique_ptr<VideoSlotMeter> ThreeWishesRoom::MakeMachine() { return std::make_unique<ThreeWishesMachine>(*this); }

std::unique_ptr<VideoSlotScreen> ThreeWishesRoom::MakeScreen(VideoSlotMeter& machine) {
    // As in RoadPizzaRoom, the cast relies on MakeMachine of this same class.
    return std::make_unique<ThreeWishesScreenView>(static_cast<ThreeWishesMachine&>(machine));
}
