/*
 * Runs the horse racing room, joining the race card's state, the display, the race flow and two
 * scripts. The race button books the card and schedules the start state; from there the room
 * script goes through race, finish, results and new race, moved on by ticks, sound cues or
 * buttons. The second script tells the announcer when a line has ended. The state, flow and
 * announcer reach the bank, sounds and buttons through the hook methods near the end. Clicks,
 * hooks and script states test the shared pointers first, because those are null before Init and
 * during teardown.
 */
#include "games/horseracing/HorseRacingRoom.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "games/horseracing/HorseRacingDisplay.h"
#include "games/horseracing/HorseRacingSettings.h"
#include "platform/resources/ResourceManager.h"
#include "shell/Player.h"
#include "shell/Shell.h"

// The room's constructor sets the first pointer and Init creates the other two objects; the
// destructor deletes those two and clears the pointers.
HorseRacingRoom* horseRacingRoom = nullptr;
HorseRacingState* horseRacingState = nullptr;
HorseRacingDisplay* horseRacingDisplay = nullptr;

namespace {

constexpr int kHorseRoomFileMenu = 100001;
constexpr int kHorseRoomHelpMenu = 100055;
constexpr int kHorseRoomMenuAfter = 100035;
constexpr int kHorseRoomLoansItem = 5017;
constexpr int kHorseRoomSoundPriority = 5;
constexpr int kHorseRoomLoopPriority = 10;
// The loop count passed for the looping race sounds; single sounds pass 1.
constexpr int kHorseRoomEndless = 0;

// A plain function, since the display takes its random source as a function pointer.
int HorseRoomRandom3() { return random(3); }

// The host's horse-racing block when it is whole; null otherwise.
uint8_t* HorseRoomHostBlock() {
    Shell* shell = TheShell();
    Player* host = shell ? shell->GetHost() : nullptr;
    if (!host || !host->HasSettingsBlocks()) return nullptr;
    // Decoding and encoding work on kHorseRacingSettingsSize bytes, so a shorter block counts as
    // none.
    if (host->GetGameSpecificSettingsSize(HorseRacingRoom::kGame) < static_cast<int>(kHorseRacingSettingsSize))
        return nullptr;
    return reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(HorseRacingRoom::kGame));
}

void HorseRoomPreload(int sound) {
    ResourceManager* manager = DefaultResourceManager();
    if (!manager) return;
    // Only what the pack holds: a missing line stays silent.
    if (Resource* r = manager->LoadResource(kResOGG, sound, true)) manager->FreeResource(r);
}

}  // namespace

// ---- Scripts ---------------------------------------------------------------------------------------------

void HorseRacingRoomScript::HandleStateChange() {
    // Script states run in the room, which holds the objects they need; without a room the change
    // is dropped.
    if (horseRacingRoom) horseRacingRoom->RunScriptState(*this, GetState());
}

void HorseAnnouncerScript::HandleStateChange() {
    // The script stays on state 1: every cue is "the line ended".
    SetNextState(1);
    // Called after the next state is set, so if the announcer stops its lines in response,
    // StopLines has the last word and clears that state.
    if (announcer_) announcer_->SoundEnded();
}

// ---- Life ------------------------------------------------------------------------------------------------

HorseRacingRoom::HorseRacingRoom() {
    if (ResourceManager* manager = DefaultResourceManager()) {
        // Each number starts a run of three textures, so 120004 covers 120004 to 120006. Each one
        // is freed as soon as it is loaded.
        for (int first : {120004, 120016, 120025, 120033, 120037})
            for (int view = first; view < first + 3; ++view)
                if (Resource* r = manager->LoadResource(kResTEX, view, true)) manager->FreeResource(r);
    }
    horseRacingRoom = this;
    // Both stay null until Init, so a click or hook that comes earlier returns without acting.
    horseRacingState = nullptr;
    horseRacingDisplay = nullptr;
}

HorseRacingRoom::~HorseRacingRoom() {
    // A room torn down without being left still settles its booked race.
    FinishRoundBeforeLeaving();
    // The display's announcer goes with it: nothing may cue it after.
    delete announcerScript_;
    announcerScript_ = nullptr;
    delete horseRacingDisplay;
    horseRacingDisplay = nullptr;
    delete flow_;
    flow_ = nullptr;
    // The display keeps a reference to the state, so the state is deleted after it.
    delete horseRacingState;
    horseRacingState = nullptr;
    // Another room may have registered itself since; its pointer must stay.
    if (horseRacingRoom == this) horseRacingRoom = nullptr;
}

void HorseRacingRoom::Init() {
    CasinoRoom::Init();
    // A damaged host block is logged and mended once here.
    if (uint8_t* block = HorseRoomHostBlock())
        EncodeHorseRacingSettings(DecodeHorseRacingSettings(block, kHorseRacingSettingsSize), block);
    // The order matters: the display needs the state, its Init makes the announcer, and the
    // announcer's script and the flow are both built with that announcer.
    horseRacingState = new HorseRacingState(this);
    horseRacingState->NewCard();
    horseRacingDisplay = new HorseRacingDisplay(*horseRacingState, ZEBMainPlane());
    horseRacingDisplay->Init(this);
    announcerScript_ = new HorseAnnouncerScript(horseRacingDisplay->Announcer());
    announcerScript_->SetNextState(1);
    flow_ = new HorseRaceFlow(*horseRacingState, *this, horseRacingDisplay->Announcer());
    roomScript_ = new HorseRacingRoomScript;
    SetScript(roomScript_);
    // Nothing is pending while the card is open; the race button sets the first state.
    roomScript_->UnSetNextState();
    if (PlayerOutOfMoney()) ShowOutOfMoney();
}

void HorseRacingRoom::Doit() {
    CasinoRoom::Doit();
    // SetScript was given just the room script, so the announcer's script has to be driven here.
    if (announcerScript_) announcerScript_->Doit();
}

// ---- Clicks and menus --------------------------------------------------------------------------------------

bool HorseRacingRoom::PlayerOutOfMoney() {
    CasinoPlayer* p = GetPlayer(0);
    // The card raises a stake of 1 to 2, so a bank of 1 cannot cover a bet and counts as out of
    // money. Without a player the answer is false.
    return p && p->GetBankDollars() <= 1;
}

void HorseRacingRoom::ShowOutOfMoney() { ShowOutOfMoneyDialog(GetPlayer(0)); }

bool HorseRacingRoom::SubmitRaceCard() {
    if (!flow_ || !horseRacingState) return false;
    CasinoPlayer* p = GetPlayer(0);
    // Without a player the card is judged against a bank of 0.
    const RaceCardResult result = flow_->SubmitCard(p ? p->GetBankDollars() : 0);
    // The card's tidying ("1" is 2, "0" is nothing) shows in the boxes.
    if (horseRacingDisplay) {
        horseRacingDisplay->ShowStakeTexts();
        horseRacingDisplay->RefreshCard();
    }
    if (result.verdict == RaceCardVerdict::Accepted) return true;
    // A refusal may carry no message; the caller still gets false and then checks for an empty
    // bank.
    if (result.message) TheCasinoSeam().ShowMessage(result.message, result.title, kMessageFlagsOK);
    return false;
}

void HorseRacingRoom::DoClick(int id) {
    if (!horseRacingState || !horseRacingDisplay || !roomScript_) return;
    switch (id) {
        case HorseRacingDisplay::kRaceButton:
            // A second click during the delay before the start finds the card booked and cannot
            // book it again.
            if (!horseRacingState->preGame || horseRacingState->IsBooked()) return;
            if (SubmitRaceCard()) {
                MarkCardBooked(true);
                roomScript_->SetNextStateTicks(kHorseRacingStartState, kHorseRacingStartDelay);
            }
            else if (PlayerOutOfMoney())
                ShowOutOfMoney();
            return;
        case HorseRacingDisplay::kClearButton:
            if (!horseRacingState->IsBooked()) horseRacingDisplay->ClearBets();
            return;
        // The finish state has already set the results state to come next, so zero ticks makes it
        // due at once.
        case HorseRacingDisplay::kPhotoButton: roomScript_->SetTicks(0); return;
        case HorseRacingDisplay::kMainScreenButton:
            if (Shell* shell = TheShell()) shell->SetNextRoom(shell->GetMainScreenRoomNumber());
            return;
        case HorseRacingDisplay::kNewRaceButton:
            // The standings wait with the new race state set; this releases it, and the announcer
            // is cut off in case the results are still being read.
            roomScript_->SetTicks(0);
            if (HorseAnnouncer* a = horseRacingDisplay->Announcer()) a->ShutUp();
            return;
        default: break;
    }
    const int first = HorseRacingDisplay::kFirstTypeButton;
    // A booked card is the race's: its types stay as booked.
    if (id < first || id >= first + 3 * kHorseCount || horseRacingState->IsBooked()) return;
    // Three IDs per horse, counted from 5: ID 12 is 7 past the first, which gives horse 2 and type
    // 1.
    const int horse = (id - first) / 3;
    const int type = (id - first) % 3;
    zebPlane* plane = ZEBMainPlane();
    zebRadioButton* button = plane ? plane->GetRadioButton(id, horse) : nullptr;
    // Only the button that ends up selected counts; one that was switched off changes nothing.
    if (!button || !button->IsSelected()) return;
    if (horseRacingState->Horse(horse).betType == type) return;
    horseRacingState->ChooseBetType(horse, type);
    horseRacingDisplay->ShowStakeTexts();
    horseRacingDisplay->RefreshCard();
}

// Without a state no race can be on, so the answer is true.
bool HorseRacingRoom::PreGame() { return horseRacingState ? horseRacingState->preGame != 0 : true; }

bool HorseRacingRoom::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == kHorseRoomMenuAfter) {
        menu->RemoveMenuItem(100038, 0);
    } else if (menu && id == kHorseRoomHelpMenu) {
        menu->RemoveMenuItem(100058, 0);
    } else if (menu && id == kHorseRoomFileMenu) {
        // The items are changed before the base class gets the menu, so it sees the altered one.
        for (int item : {100006, 100007, 100008, 100009}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(kHorseRoomLoansItem, -1, -2, false);
    }
    return CasinoRoom::MenuCreated(menu, id);
}

void HorseRacingRoom::SaveRegularNet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    uint8_t* block = HorseRoomHostBlock();
    if (!p || !block) return;
    HorseRacingSettings settings = DecodeHorseRacingSettings(block, kHorseRacingSettingsSize);
    // The block is decoded, changed and encoded whole, so the other settings are kept. The net is
    // added to the stored figure: 40 with a net of -15 becomes 25. A second call with the same net
    // would add it again.
    settings.regularNet = settings.regularNet + p->net;
    EncodeHorseRacingSettings(settings, block);
    p->SaveSettingsToFile();
}

void HorseRacingRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (seat != 0 || !flow_ || flow_->UnsettledStakes() == 0) return;
    // Both amounts are added to what the caller passes in, not set, so the caller must start them
    // off. Seat 0 is the one seat with a race card.
    back = back + MakeMoney(flow_->DecidedPayout(), 0);
    staked = staked + MakeMoney(flow_->UnsettledStakes(), 0);
}

void HorseRacingRoom::ReturnBetsToPlayer(int seat) {
    if (seat != 0 || !flow_ || flow_->UnsettledStakes() == 0) return;
    flow_->RefundCard();
    MarkCardBooked(false);
}

void HorseRacingRoom::FinishRoundBeforeLeaving() {
    // With no unsettled stakes there is no race to finish, so calling this after the payout or
    // without a booking does nothing.
    if (!flow_ || !horseRacingState || flow_->UnsettledStakes() == 0) return;
    // A quit nobody was asked about already gave the card's price back.
    if (epoProductShell && epoProductShell->StakesGivenBackOnQuit()) return;
    // Unseen and unheard: no announcer calls the rest of the race.
    horseRacingState->SetHooks(nullptr);
    if (HorseAnnouncer* a = horseRacingDisplay ? horseRacingDisplay->Announcer() : nullptr) a->ShutUp();
    flow_->FinishUnseen();
    // The hooks go back on because the room may live on after this. The flow was handed the room
    // separately in Init, so unhooking the state did not cut that link.
    horseRacingState->SetHooks(this);
    MarkCardBooked(false);
}

void HorseRacingRoom::MarkCardBooked(bool booked) {
    // The flag goes up when the card is accepted and comes down after the payout, a refund or an
    // unseen finish.
    if (CasinoPlayer* p = GetPlayer(0)) p->bHasBet = booked ? 1 : 0;
}

// ---- The race script ----------------------------------------------------------------------------------------

void HorseRacingRoom::RunScriptState(HorseRacingRoomScript& script, int state) {
    if (!horseRacingState || !horseRacingDisplay || !flow_) return;
    switch (state) {
        case kHorseRacingStartState: {
            // The start line or the end of the call sound moves the script on.
            script.SetNextState(kHorseRacingRaceState);
            horseRacingDisplay->StartRace(*flow_);
            HorseAnnouncer* a = horseRacingDisplay->Announcer();
            // When the announcer reports ticks still to wait, its script is timed by them, so the
            // call goes on without a sound's end to cue it.
            if (a && a->Talking() && a->PendingTicks() > 0 && announcerScript_) {
                announcerScript_->SetNextState(1);
                announcerScript_->SetTicks(a->PendingTicks());
            }
            return;
        }
        case kHorseRacingRaceState: {
            // A sound cue can lead here without the StartRace hook, which starts the flow itself;
            // the test keeps it from being started twice.
            if (!flow_->Running()) flow_->Go();
            // The state sets itself again with zero ticks, so each pass runs one race tick until
            // the race is over.
            script.SetNextState(kHorseRacingRaceState);
            script.SetTicks(0);
            const HorseRaceTick tick = flow_->RaceTick();
            horseRacingDisplay->RaceTick(flow_->Stepper(), tick);
            // Replaces the state set above; the ticks are still zero, so the finish follows
            // without a wait.
            if (tick.raceOver) script.SetNextState(kHorseRacingFinishState);
            return;
        }
        case kHorseRacingFinishState:
            script.SetNextState(kHorseRacingResultsState);
            // A true result shows the photo screen, and the script waits for the photo button or
            // another cue. Otherwise zero ticks leads straight on to the standings.
            if (flow_->EndRace())
                horseRacingDisplay->SetupPhotoScreen(HorseRoomRandom3);
            else
                script.SetTicks(0);
            return;
        case kHorseRacingResultsState:
            horseRacingDisplay->SetupStandingsScreen();
            // Paid after the standings are set up, and before the bet flag is cleared.
            flow_->PayStandings();
            MarkCardBooked(false);
            script.SetNextState(kHorseRacingNewRaceState);
            return;
        case kHorseRacingNewRaceState:
            // The new race comes first, so the card screen is drawn from the fresh state. No next
            // state is set, which leaves the script idle until the race button.
            flow_->NewRace();
            horseRacingDisplay->SetupBettingScreen();
            if (PlayerOutOfMoney()) ShowOutOfMoney();
            return;
        default: return;
    }
}

// ---- Hooks ---------------------------------------------------------------------------------------------------

void HorseRacingRoom::AnnouncerShutUp() {
    // The announcer belongs to the display, so without a display there is nobody to silence.
    if (HorseAnnouncer* a = horseRacingDisplay ? horseRacingDisplay->Announcer() : nullptr) a->ShutUp();
}

void HorseRacingRoom::AnnouncerSpeedingUp(int horse) {
    if (HorseAnnouncer* a = horseRacingDisplay ? horseRacingDisplay->Announcer() : nullptr) a->SpeedingUp(horse);
}

void HorseRacingRoom::PayoutChanged(int horse) {
    if (horseRacingDisplay) horseRacingDisplay->UpdatePayout(horse);
}

bool HorseRacingRoom::UseAnnouncer() const {
    Shell* shell = TheShell();
    const uint8_t* block = HorseRoomHostBlock();
    // Read afresh on each call, so changed settings count from the next question on. Without a
    // host block the default settings apply.
    const HorseRacingSettings settings =
        block ? DecodeHorseRacingSettings(block, kHorseRacingSettingsSize) : HorseRacingSettings{};
    return UseHorseAnnouncer(shell && shell->IsBackgroundMusic(), settings);
}

void HorseRacingRoom::AddToBankAndNet(int dollars) {
    CasinoPlayer* p = GetPlayer(0);
    if (!p || dollars == 0) return;
    // The net books only what the bank took: a credit may stop at the ceiling.
    const Money applied = p->AddToBank(MakeMoney(dollars, 0));
    // If the bank takes 300 of a 500 credit, the net rises by 300.
    p->AddToNet(applied);
    ShowHostNameAndBankOnMenuBar();
}

void HorseRacingRoom::PlaySound(int sound, bool loop, bool cue) {
    if (loop) {
        // A loop keeps its resource in a slot so that StopSound can end it later. Single sounds
        // keep none, and their end can cue the room script instead.
        Resource** slot = sound == kHorseRaceLoopB ? &loopB_ : &loopA_;
        PlayRoomSound(sound, nullptr, false, kHorseRoomLoopPriority, kHorseRoomEndless, slot);
        return;
    }
    PlayRoomSound(sound, cue ? roomScript_ : nullptr, false, kHorseRoomSoundPriority, 1, nullptr);
}

bool HorseRacingRoom::IsSoundPlaying(int sound) const { return IsRoomSoundPlaying(sound); }

void HorseRacingRoom::StopSound(int sound) {
    // Any sound other than kHorseRaceLoopB is taken as loop A. The stop goes by the stored
    // resource, and the slot is then emptied.
    Resource*& resource = sound == kHorseRaceLoopB ? loopB_ : loopA_;
    StopRoomSound(sound, resource);
    resource = nullptr;
}

void HorseRacingRoom::PlayLine(int sound, HorseVoiceSlot slot, bool cue, bool compressed) {
    // Lines in slot A or B can be stopped by StopLines; a line in any other slot keeps no resource
    // and plays out.
    Resource** out = slot == HorseVoiceSlot::A ? &slotA_ : slot == HorseVoiceSlot::B ? &slotB_ : nullptr;
    // The state is set before the sound plays, because StopLines may have cleared it and the cue
    // needs a state to enter.
    if (cue && announcerScript_) announcerScript_->SetNextState(1);
    PlayRoomSound(sound, cue ? announcerScript_ : nullptr, compressed, kHorseRoomSoundPriority, 1, out);
}

void HorseRacingRoom::StopLines() {
    // StopRoomSound ignores the sound number, so 0 will do; the resource says what to stop, and an
    // empty slot stops nothing.
    StopRoomSound(0, slotA_);
    StopRoomSound(0, slotB_);
    slotA_ = slotB_ = nullptr;
    // A cue already due (a line that never played) must not run on.
    if (announcerScript_) announcerScript_->UnSetNextState();
}

void HorseRacingRoom::Preload(int sound) { HorseRoomPreload(sound); }

void HorseRacingRoom::StartRace() {
    if (flow_) flow_->Go();
    if (roomScript_) {
        // The flow is running by now, so the race state begins ticking without starting it again.
        roomScript_->SetNextState(kHorseRacingRaceState);
        roomScript_->SetTicks(0);
    }
}

void HorseRacingRoom::SetPhotoButtonEnabled(bool enabled) {
    if (!horseRacingDisplay) return;
    if (enabled)
        horseRacingDisplay->EnableButton(HorseRacingDisplay::kPhotoButton);
    else
        horseRacingDisplay->DisableButton(HorseRacingDisplay::kPhotoButton);
}

void HorseRacingRoom::SetExcitingRace() {
    if (horseRacingDisplay) horseRacingDisplay->SetExcitingRace();
}

// ---- Sounds through the shell ------------------------------------------------------------------------------

int HorseRacingRoom::PlayRoomSound(int sound, zebScript* cue, bool compressed, int priority, int loops,
                                   Resource** out) {
    if (!ZEBshell) {
        // With no shell no sound will end, so the cue is made due at once; otherwise the waiting
        // script would stall.
        if (cue) cue->SetTicks(0);
        return 0;
    }
    return ZEBshell->PlayASound(sound, cue, compressed, priority, loops, 1.0f, 0.5f, out);
}

bool HorseRacingRoom::IsRoomSoundPlaying(int sound) const {
    return ZEBshell && ZEBshell->IsSoundPlayingByResourceID(sound);
}

void HorseRacingRoom::StopRoomSound(int, Resource* resource) {
    if (ZEBshell && resource) ZEBshell->StopSoundByResource(resource, false);
}
