/*
 * Carries a room through its life: setting up menus and seats, handling input, running each pass
 * and releasing what it owns. HandleEvent and Doit both let the engine's base class work first and
 * then free tutorials that ended meanwhile. Input stamps lastActivityTicks, which IdleChatter, run
 * on each pass, compares with the clock to decide when a character should speak. While a modal
 * dialog holds the caller, ModalDoit keeps only the seated figures moving.
 */
#include "shell/rooms/Room.h"

#include <algorithm>
#include <ctime>

#include "engine/core/zebEvent.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "platform/app/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/OSFunctions.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterScript.h"
#include "shell/rooms/MessageBox.h"
#include "shell/rooms/Tutorial.h"
#include "shell/winanim/WinAnimation.h"

// The four places repeat, so seats i and i + 4 share one: seats 1 and 5 are both at (265, 70).
const sPOINT kSettingsDialogSeatPositions[8] = {{12, 70},  {265, 70}, {265, 229}, {12, 229},
                                                {12, 70},  {265, 70}, {265, 229}, {12, 229}};

// Starting from the current tick keeps a new room from looking idle at once.
Room::Room() { lastActivityTicks = GetTickCount(); }

Room::~Room() {
    if (shell) shell->SetGameName(nullptr);
    if (Shell* s = TheShell()) std::fill(std::begin(s->highScoreMarkers), std::end(s->highScoreMarkers), -1);
    FreeScoresAndRewards();
    delete tutorial;
    FreeEndedTutorials();
    delete winAnimation;
}

void Room::Init() {
    zebRoom::Init();
    Shell* s = TheShell();
    if (s && pApp && pApp->soundManager) s->TryToPlayBackgroundMusic();
    CreateMenuBar();
    FixupFullScreenMenu();
    DisableCurrentGamesGotoMenuItem();
    if (s && s->InAGameRoom(-1)) {
        s->FillGameSeats();
        MakeRewardTag();
    }
}

void Room::StampActivity() { lastActivityTicks = GetTickCount(); }

void Room::HandleEvent(zebEvent& event) {
    // Mouse movement alone does not count as activity, so it does not put off the idle chatter.
    if (event.type != kEventMouseMove) StampActivity();
    if (event.type == kEventMouseDown) {
        if (winAnimation && winAnimation->running) StopWinAnimation(true);
        DeleteHighScoresDialog();
        if (attractMode) SetAttractMode(false, 0);
    }
    zebRoom::HandleEvent(event);
    // Waits until the base class has finished, because a tutorial can be ended by the very click
    // being handled.
    FreeEndedTutorials();
}

void Room::Doit() {
    zebRoom::Doit();
    // Outside a replay the save menus are touched only if the room opts in through the hook; they
    // are then enabled while the room's script exists and has no sub-script.
    if (GetReplayInProgress())
        EnableSaveMenus(false);
    else if (EnableSaveMenusExceptWhenRoomScriptRunning())
        EnableSaveMenus(script_ && !script_->GetScript());
    IdleChatter();
    FreeEndedTutorials();
}

void Room::IdleChatter() {
    Shell* s = TheShell();
    if (!s || !s->CharactersTalkDuringDelays() || IsTutorialInProgress()) return;
    const uint32_t now = GetTickCount();
    Character* turn = WhoseTurn();
    Player* player = turn ? turn->GetPlayer() : nullptr;
    // Only while a human keeps the table waiting.
    if (!player || player->GetCommonSettings().type == PLAYER_AI) {
        // Restarts the wait, so time spent on a computer's turn is not counted against the human
        // who plays next.
        lastActivityTicks = now;
        return;
    }
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x100 is
    // 512 ms.
    if (now - lastActivityTicks <= kIdleChatterMs) return;
    // Stamped before a speaker is chosen, so a turn that finds none also waits a full interval
    // before trying again.
    lastActivityTicks = now;
    const int seat = s->GetRandomCharacterToTalk();
    if (seat == -1) return;
    const int situation = PickTimeOfDayLine();
    if (situation == -1) return;
    ChosenLineInfo info;
    Shell::SetChosenLineInfo(info, seat, static_cast<SituationNumber>(situation), NO_SITUATION, 0.0, 0.5);
    s->DoLipSyncComplete(&info, nullptr, 0, true);
}

int Room::PickTimeOfDayLine(int hour, int weekday) {
    static const int kWeekdayLines[7] = {1004, 1002, 1006, 1007, 1005, 1001, 1003};
    int candidate = -1;
    // Hours 4, 10, 11 and 13 to 21 have no line of their own and go straight to the weekday's.
    if (hour >= 5 && hour <= 9) candidate = 1093;
    else if (hour == 12) candidate = 1095;
    else if (hour >= 22 || hour <= 3) candidate = 1094;
    if (candidate != -1 && random(3) != 0) return candidate;
    // The double modulo keeps the index in 0 to 6 even for negative input: -1 becomes 6. Entry 0
    // is Sunday, as in tm_wday.
    return kWeekdayLines[((weekday % 7) + 7) % 7];
}

int Room::PickTimeOfDayLine() {
    // The run's calendar: a counted run's moves with its ticks.
    const std::time_t now = static_cast<std::time_t>(TheClock().CalendarSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return PickTimeOfDayLine(local.tm_hour, local.tm_wday);
}

void Room::ModalDoit() {
    // The seats' figures blink and speak on behind dialogs; nothing else of
    // the room advances.
    Shell* s = TheShell();
    if (!s) return;
    for (int seat = 0; seat < s->GetMaxPlayersInAnyGame() && seat < s->NumSeats(); ++seat) {
        Player* p = s->GetPlayer(seat);
        Character* c = p && !p->IsEmpty() ? p->GetCharacter() : nullptr;
        // Runs the figure's script directly, since the room's own Doit is not called from here.
        if (c && c->GetScript()) c->GetScript()->Doit();
    }
}

// The box is allocated here and deleted by ReleaseMessageBox, so each one obtained must be handed
// back there.
zebMessageBox* Room::GetNewMessageBox() { return new ShellMessageBox(true, nullptr); }

bool Room::ReleaseMessageBox(zebMessageBox* box) {
    delete box;
    return true;
}

void Room::HandleBackgroundViewChange() {
    Shell* s = TheShell();
    if (s && s->InAGameRoom(-1) && !ShouldNotChangeBackgroundView()) SetBackgroundView(s->GetSelectedBackgroundViewNumber());
}

void Room::GetSettingsDialogPlayerPositions(sPOINT* out) {
    Shell* s = TheShell();
    if (!out || !s) return;
    // Capped at the table's eight entries; out needs room for n points, and anything beyond them
    // is left untouched.
    int n = std::min(s->GetMaxPlayersInAnyGame(), 8);
    for (int i = 0; i < n; ++i) out[i] = kSettingsDialogSeatPositions[i];
}
