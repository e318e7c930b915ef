// CasinoRoom: life, events, passes, menus, idle chatter, hints and the
// tutorial item.

#include "casino/rooms/CasinoRoom.h"

#include <cctype>
#include <ctime>

#include "casino/dialogs/HofAnimation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/HallOfFame.h"
#include "casino/rooms/MenuFrame.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/BettingControls.h"
#include "casino/table/CasinoNetPlaque.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "cards/ChosenLineInfo.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"
#include "platform/base/Clock.h"
#include "platform/base/OSFunctions.h"
#include "shell/RoomInterface.h"

namespace {

constexpr int kRoomHintItem = 5009;
constexpr int kRoomLoansItem = 5017;
constexpr int kRoomHallOfFameItem = 5018;
constexpr int kRoomTutorialItem = 5019;
constexpr int kRoomKenoLoungeItem = 3203001;
constexpr int kRoomKenoTicketsItem = 3203002;
constexpr int kRoomPokerTournamentsItem = 3205001;
constexpr int kRoomPokerTournamentsAfter = 3205000;
constexpr int kRoomFileMenuAfter = 100004;
constexpr int kRoomKenoLounge = 8;
constexpr int kRoomTableSeats = 4;
constexpr int kRoomMenuFrameY = 450;
constexpr int kRoomMenuFramePriority = 9999;
// A bar of more buttons than this takes the wide frame.
constexpr int kRoomNarrowMenuBarButtons = 4;

// Takes a feature of the main plane off it and deletes it.
template <class Feature>
void CasinoRoomDeleteFeature(Feature*& f) {
    if (!f) return;
    if (zebPlane* plane = f->GetPlane())
        plane->DeleteFeature(f, -1);
    else
        delete f;
    f = nullptr;
}

}  // namespace

int32_t CasinoRoom::nextKenoTime = -1;

CasinoRoom::CasinoRoom() { timeOfLastEvent = GetTickCount(); }

CasinoRoom::~CasinoRoom() {
    Shell* s = TheShell();
    const int seats = s ? s->GetMaxPlayersInAnyGame() : 0;
    // The humans' money set aside for a tournament comes back first, and
    // their files stop saying a tournament runs.
    for (int i = 0; i < seats; ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (p && p->IsHuman() && (p->tournamentSetAside != Money{0, 0} || p->GetTableTournament().present))
            p->ReturnExtraMoneyFromTournamentBank();
    }
    // Leaving the room ends its tournament. The shell already names the
    // next room here, so the flag is cleared whatever that room is.
    if (epoProductShell) epoProductShell->state.bInTournament = 0;
    DeleteTournamentStatusDialog();
    DeleteFinishedBettingDialog();
    DeleteFinishedViewingResultsDialog();
    // No dialog of this room may outlive it: a pop-up still up (the mouse
    // held on a character) or any other slot is emptied too.
    DeleteGamblerStatsDialog();
    DeleteOutOfMoneyDialog();
    DeleteLoanDialog();
    DeleteCreditDialog();
    DeleteCreditCardDialog();
    DeleteRepayLoanDialog();
    DeleteTournamentDialog();
    DeleteTournamentWinnerDialog();
    DeleteHallOfFameDialog();
    HighlightPlaque(false, -1, false);
    // The seats' net plaques belong to this table's drawing.
    DeleteSeatNetPlaques();
    for (int i = 0; i < seats; ++i)
        if (CasinoPlayer* p = GetPlayer(i)) p->ClearForNewGame();
    delete bettingControls;
    bettingControls = nullptr;
    CasinoRoomDeleteFeature(menuFrame);
    CasinoRoomDeleteFeature(hostNameText);
    CasinoRoomDeleteFeature(hostBankText);
    // The tutorial panel lives as long as the room that made it.
    delete tutorialDialog;
    tutorialDialog = nullptr;
    delete hofAnimation;
    hofAnimation = nullptr;
}

void CasinoRoom::Init() {
    Room::Init();
    const bool gameRoom = InCasinoGameRoom();
    if (gameRoom) SetInitialBanksForPlayers();
    MakeMenuFrame(gameRoom);

    // The loan item: off while a tournament is entered and at the tables;
    // the machines (one player) keep it on, a multi-seat table turns it on
    // while the human bets (HighlightPlaque).
    if (EnteringATournament() || gameRoom) SetLoanItem(false);
    if (!EnteringATournament() && gameRoom) {
        RoomInterface* entry = epoProductShell->GetCurrentRoomInterface();
        if (entry && entry->GetMaxPlayers() == 1) SetLoanItem(true);
    }
    if (GameUsesBetAdjustmentChips()) ShowBetAdjustmentChips();
    ShowHideTutorial();

    if (!EnteringATournament()) {
        Shell* s = TheShell();
        const int seats = s ? s->GetMaxPlayersInAnyGame() : 0;
        for (int i = 0; i < seats; ++i) {
            CasinoPlayer* p = GetPlayer(i);
            if (!p || !p->IsHuman()) continue;
            if (p->CanRepayALoan()) {
                p->RepayALoan(false);
                ShowRepayLoanDialog(p->GetName());
            }
            if (p->AwardNextCreditCard()) ShowCreditCardDialog(p);
        }
    }
    if (hallOfFame) hallOfFame->StartSession();
}

// The frame over the menu bar; where the bank shows on it, it slides in and
// the host's name and bank appear once it is in place.
void CasinoRoom::MakeMenuFrame(bool gameRoom) {
    zebPlane* plane = ZEBMainPlane();
    if (!plane || menuFrame) return;
    const int view =
        GetNumMenuBarButtons() > kRoomNarrowMenuBarButtons ? MenuFrame::kWideView : MenuFrame::kNarrowView;
    menuFrame = new MenuFrame;
    plane->AddViewAsProp(menuFrame, -1, view, 0, kRoomMenuFrameY, kRoomMenuFramePriority, nullptr, nullptr, 0, 255,
                         false);
    const bool bankOnBar = ShowBankOnMenuBar();
    if (gameRoom || bankOnBar)
        menuFrame->Show();
    else
        menuFrame->Hide();
    if (!bankOnBar) return;
    menuFrame->SetCycle(new zebCycleForwardToEnd);
    // A frame of one cel is in place already.
    ShowHostNameAndBankOnMenuBar();
}

void CasinoRoom::Doit() {
    Room::Doit();
    if (GetMenuItem(kRoomKenoTicketsItem, 0)) {
        CasinoPlayer* host = GetPlayer(0);
        RoomEnableMenuItem(kRoomKenoTicketsItem, !(host && host->bHasBet));
    }
    // Idle chatter: a computer character remarks on the day or the hour
    // after five quiet minutes, then at most every five minutes.
    const uint32_t now = GetTickCount();
    if (now - timeOfLastEvent <= kIdleChatterMs) return;
    timeOfLastEvent = now;
    Shell* s = TheShell();
    if (!s) return;
    const int seat = s->GetRandomCharacterToTalk();
    if (seat == -1) return;
    const SituationNumber situation = PickTimeOfDayLine();
    if (situation == NO_SITUATION) return;
    ChosenLineInfo info;
    Shell::SetChosenLineInfo(info, seat, situation, NO_SITUATION, 0.0, 0.25);
    s->DoLipSyncComplete(&info, nullptr, 0, true);
}

SituationNumber CasinoRoom::PickTimeOfDayLine(int hour, int weekday) {
    static const SituationNumber kCasinoWeekdayLines[7] = {
        GENERIC_DAY_SUNDAY,   GENERIC_DAY_MONDAY, GENERIC_DAY_TUESDAY,  GENERIC_DAY_WEDNESDAY,
        GENERIC_DAY_THURSDAY, GENERIC_DAY_FRIDAY, GENERIC_DAY_SATURDAY,
    };
    SituationNumber candidate = GENERIC_TIME_LATE;
    if (hour >= 4 && hour <= 21) candidate = NO_SITUATION;
    if (hour >= 5 && hour <= 9) candidate = GENERIC_TIME_MORNING;
    if (hour == 12)
        candidate = GENERIC_TIME_LUNCH;
    else if (hour > 16 && weekday == 5)
        candidate = GENERIC_TIME_FRIDAY_NIGHT;
    if (candidate != NO_SITUATION && random(3) != 0) return candidate;
    return kCasinoWeekdayLines[((weekday % 7) + 7) % 7];
}

SituationNumber CasinoRoom::PickTimeOfDayLine() {
    const std::time_t now = static_cast<std::time_t>(TheClock().CalendarSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return PickTimeOfDayLine(local.tm_hour, local.tm_wday);
}

void CasinoRoom::HandleEvent(zebEvent& event) {
    if (event.type != kEventMouseMove) timeOfLastEvent = GetTickCount();
    // A click or key ends the tutorial panel's forced unfolding.
    if ((event.type == kEventMouseDown || event.type == kEventKeyPress) && tutorialDialog &&
        tutorialDialog->IsForcedOpen())
        tutorialDialog->Close();
    if (event.type == kEventKeyPress && !event.IsClaimed() && !IsModalPlaneUp() &&
        std::tolower(static_cast<unsigned char>(event.keyCode)) == 'l' && LoanItemOn())
        ShowLoanDialog();
    Room::HandleEvent(event);
}

bool CasinoRoom::MenuCreated(zebMenu* menu, int id) {
    if (id == kGoToMenu || id == kGameGoToMenu) {
        if (!Room::MenuCreated(menu, id)) return false;
        if (menu) menu->AddMenuItem(kRoomPokerTournamentsItem, -1, kRoomPokerTournamentsAfter, true);
        return true;
    }
    if ((id == kFileMenu || id == kGameFileMenu) && menu) menu->AddMenuItem(kRoomHallOfFameItem, -1, kRoomFileMenuAfter, false);
    const bool made = Room::MenuCreated(menu, id);
    // A menu made after the loan item was switched takes the room's state.
    for (int i = 0; menu && i < menu->GetNumItemsInMenu(); ++i) {
        zebMenuItem* item = menu->GetMenuItemByIndex(i);
        if (item->GetID() == kRoomLoansItem) item->EnableDisable(LoanItemOn());
    }
    return made;
}

void CasinoRoom::HandleMenuItemSelection(int item, int menu) {
    switch (item) {
        case kRoomTutorialItem: {
            if (CasinoPlayer* host = GetPlayer(0)) {
                host->SetTutorialMode(!host->WantsTutorialMode(-1), -1);
                if (Shell* s = TheShell()) s->SaveHostSettings();
            }
            ShowHideTutorial();
            break;
        }
        case kRoomHintItem:
            ShowHint();
            break;
        case kRoomKenoLoungeItem:
            if (Shell* s = TheShell()) s->GoToGame(kRoomKenoLounge, -1);
            return;
        case kRoomKenoTicketsItem:
            for (int seat = 0; seat < kRoomTableSeats; ++seat) ReturnBetsToPlayer(seat);
            ShowKenoDialog();
            return;
        default:
            break;
    }
    Room::HandleMenuItemSelection(item, menu);
}

void CasinoRoom::ShowHideTutorial() {
    if (!InCasinoGameRoom()) return;
    RoomInterface* entry = epoProductShell->GetCurrentRoomInterface();
    if (!entry || !entry->RoomHasTutorial()) return;
    if (!tutorialDialog) {
        tutorialDialog = new CasinoTutorialDialog;
        tutorialDialog->Init();
        const sPOINT at = GetTutorialPosition();
        tutorialDialog->Posn(at.x, at.y);
    }
    if (epoProductShell->IsTutorialMode(-1)) {
        tutorialDialog->Show();
        tutorialDialog->DrawContents();
        CheckMenuItemOn(kRoomTutorialItem);
    } else {
        tutorialDialog->Hide();
        CheckMenuItemOff(kRoomTutorialItem);
        RoomDisableMenuItem(kRoomHintItem);
    }
}

void CasinoRoom::ShowHint() {
    if (InATournament()) return;
    // The room's own answer, as its menu shows it: a machine keeps its items'
    // state itself, which the tutorial panel's page does not overrule.
    const bool itemOn = GetMenuItem(kRoomHintItem, 0) && RoomIsMenuItemEnabled(kRoomHintItem);
    if (IsMenuItemEnabled(kRoomHintItem, itemOn)) DoHint(false);
}

void CasinoRoom::ContinueTick(int ticks) {
    if (script_) script_->SetNextStateTicks(1, ticks);
}

void CasinoRoom::ContinueTickAfter(zebScript* script) {
    if (!script_) return;
    script_->SetNextStateTicks(1, -1);
    script_->SetScript(script);
}

CasinoPlayer* CasinoRoom::GetCurPlayer() { return GetPlayer(0); }

CasinoPlayer* CasinoRoom::GetPlayerWithThisCharacter(Character* character) {
    Shell* s = TheShell();
    const int seats = s ? s->GetMaxPlayersInAnyGame() : 0;
    for (int i = 0; i < seats; ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (p && p->GetCharacter() == character) return p;
    }
    return nullptr;
}

bool CasinoRoom::ShowPlayerBank(int seat) {
    if (ShowBankOnMenuBar())
        ShowHostNameAndBankOnMenuBar();
    else
        ShowBankOnPlaque(seat, false);
    return true;
}

// ---- The chip rack ---------------------------------------------------------------------------

void CasinoRoom::ShowBetAdjustmentChips() {
    if (!bettingControls) bettingControls = new BettingControls;
    bettingControls->ShowChipButtons();
}

void CasinoRoom::EnableBetAdjustmentChips() {
    if (bettingControls) bettingControls->EnableChipButtons();
}
