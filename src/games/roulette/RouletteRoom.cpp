// The roulette room's life, room script, keys, menus, seat layout, the chip
// filter and what the model and the sequencer ask of it. The settings page
// is in RouletteRoomSettings.cpp.

#include "games/roulette/RouletteRoom.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "casino/table/BetTag.h"
#include "casino/table/CasinoNetPlaque.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebRoom.h"
#include "games/roulette/RouletteAI.h"
#include "games/roulette/RouletteDisplay.h"
#include "games/roulette/RouletteGame.h"
#include "games/roulette/RouletteGlobals.h"
#include "games/roulette/RouletteState.h"
#include "games/roulette/RouletteTutorialPages.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"

namespace {

constexpr int kRouletteTickState = 1;
constexpr int kRouletteNewGameState = 500;
constexpr int kRouletteGame = 12;
constexpr int kRouletteMenuButtonAfter = 100035;
constexpr int kRouletteFileMenu = 100001;
constexpr int kRouletteHelpMenu = 100055;
constexpr int kRouletteLoansItem = 5017;
constexpr int kRouletteTutorialModeItem = 5019;
constexpr int kRouletteGettingStartedItem = 100058;
constexpr int kRouletteDialogX = -180;
constexpr int kRouletteDialogY = 170;

constexpr int kRouletteCharacterX[kRouletteSeats] = {229, 386, 527, 527};
constexpr int kRouletteCharacterY[kRouletteSeats] = {306, 306, 242, 80};
constexpr sPOINT kRouletteStatsPosition[kRouletteSeats] = {{61, 286}, {227, 286}, {371, 191}, {371, 32}};

bool RouletteRoomSeat(int seat) { return seat >= 0 && seat < kRouletteSeats; }

// A player's roulette block when it is whole; null otherwise.
uint8_t* RouletteRoomBlock(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return nullptr;
    if (player->GetGameSpecificSettingsSize(kRouletteGame) < static_cast<int>(kRouletteBlockSize)) return nullptr;
    return reinterpret_cast<uint8_t*>(player->GetGameSpecificSettings(kRouletteGame));
}

void RouletteRoomAddToNet(CasinoPlayer* player, Money amount, bool tournament) {
    uint8_t* block = RouletteRoomBlock(player);
    if (!block) return;
    RouletteOptions o = ReadRouletteBlock(block, kRouletteBlockSize);
    Money& net = tournament ? o.tournamentNet : o.regularNet;
    net = net + amount;
    WriteRouletteBlock(o, block);
    player->SaveSettingsToFile();
}

int RouletteSeatOfCharacter(Character* character) {
    Player* p = character ? character->GetPlayer() : nullptr;
    return p ? p->GetSeat() : -1;
}

}  // namespace

// ---- Room script -------------------------------------------------------------------------------------

void RouletteRoomScript::HandleStateChange() {
    switch (GetState()) {
        case kRouletteTickState:
            if (rouletteGame) rouletteGame->Tick();
            break;
        case kRouletteNewGameState:
            if (rouletteState) rouletteState->ResetForNewGame();
            SetNextState(kRouletteTickState);
            SetTicks(0);
            break;
        default: OSAssert_("false", "rouletteroom", __LINE__); break;
    }
}

// ---- Life ------------------------------------------------------------------------------------------------

RouletteRoom::RouletteRoom() {
    SetBackgroundView(kRouletteTableView);
    rouletteRoom = this;
    rouletteState = nullptr;
    rouletteGame = nullptr;
    rouletteDisplay = nullptr;
    rouletteAI = nullptr;
}

RouletteRoom::~RouletteRoom() {
    rouletteRoom = nullptr;
    delete rouletteDisplay;
    rouletteDisplay = nullptr;
    delete rouletteGame;
    rouletteGame = nullptr;
    delete rouletteAI;
    rouletteAI = nullptr;
    delete rouletteState;
    rouletteState = nullptr;
}

void RouletteRoom::Init() {
    CasinoRoom::Init();
    // A damaged host block is logged and mended once here, not on every read.
    if (uint8_t* block = RouletteRoomBlock(TheShell() ? TheShell()->GetHost() : nullptr))
        WriteRouletteBlock(ReadRouletteBlock(block, kRouletteBlockSize), block);
    rouletteState = new RouletteState(*this);
    rouletteState->Init();
    rouletteAI = new RouletteAI(*rouletteState);
    rouletteGame = new RouletteGame(*rouletteState, *rouletteAI, *this);
    if (tutorialDialog) tutorialDialog->SetTutorialInfo(kRouletteTutorialItems, RouletteTutorialPage());
    rouletteDisplay = new RouletteDisplay;
    rouletteDisplay->Init();
    roomScript = new RouletteRoomScript;
    SetScript(roomScript);
    roomScript->UnSetNextState();
    PossiblyStartTournament();
    rouletteGame->StartGame();
}

// ---- Keys and menus ----------------------------------------------------------------------------------------

void RouletteRoom::HandleEvent(zebEvent& event) {
    if (!event.IsClaimed() && event.type == kEventKeyPress && rouletteState &&
        std::tolower(static_cast<unsigned char>(event.keyCode)) == 'p' &&
        RoomIsMenuItemEnabled(kRoulettePlaceLastBetsItem)) {
        event.Claim();
        rouletteState->RestoreLastBets(-1);
    }
    CasinoRoom::HandleEvent(event);
}

bool RouletteRoom::MenuBarCreated() {
    const int width = epoProductShell ? epoProductShell->GetActionMenuWidth() : 56;
    AddMenuButton(kRouletteActionMenu, width, kRouletteMenuButtonAfter);
    return Room::MenuBarCreated();
}

bool RouletteRoom::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == kRouletteFileMenu) {
        for (int item : {100006, 100007, 100008, 100009}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(kRouletteLoansItem, -1, -2, false);
    } else if (menu && id == kRouletteHelpMenu) {
        menu->AddMenuItem(kRouletteTutorialModeItem, -1, -2, false);
        menu->RemoveMenuItem(kRouletteGettingStartedItem, 0);
    }
    return CasinoRoom::MenuCreated(menu, id);
}

void RouletteRoom::HandleMenuItemSelection(int item, int menu) {
    if (item == kRoulettePlaceLastBetsItem) {
        if (rouletteState) rouletteState->RestoreLastBets(-1);
        return;
    }
    CasinoRoom::HandleMenuItemSelection(item, menu);
}

// ---- Hooks ---------------------------------------------------------------------------------------------------

bool RouletteRoom::PreGame() { return rouletteState ? rouletteState->PreGame() : true; }

int RouletteRoom::GetCharacterX(int seat) { return RouletteRoomSeat(seat) ? kRouletteCharacterX[seat] : 0; }
int RouletteRoom::GetCharacterY(int seat) { return RouletteRoomSeat(seat) ? kRouletteCharacterY[seat] : 0; }

CasinoPlayer* RouletteRoom::GetCurPlayer() { return rouletteState ? rouletteState->GetCurPlayer() : nullptr; }

sPOINT RouletteRoom::GetGamblerStatsPosition(int seat) {
    if (!RouletteRoomSeat(seat)) {
        OSAssert_("false", "rouletteroom", __LINE__);
        return sPOINT{0, 0};
    }
    return kRouletteStatsPosition[seat];
}

void RouletteRoom::ShowTournamentStatusDialog() {
    CasinoRoom::ShowTournamentStatusDialog();
    if (tournamentStatusDialog) tournamentStatusDialog->Posn(455, 0);
}

void RouletteRoom::HandlePlayerChange(bool, CIDEnum) {
    CasinoRoom::DeleteFinishedBettingDialog();
    if (Shell* s = TheShell()) s->StopAllTalkingWithCue();
    if (roomScript) roomScript->SetScript(nullptr);
    if (rouletteDisplay) rouletteDisplay->ShowPlayers();
    if (rouletteState) rouletteState->ResetForNewGame();
    if (rouletteGame) rouletteGame->Tick();
}

void RouletteRoom::HandleRightMouseDownOnCharacter(zebEvent& event, Character* character) {
    CasinoRoom::HandleRightMouseDownOnCharacter(event, character);
    const int seat = RouletteSeatOfCharacter(character);
    if (!rouletteState || !rouletteDisplay || !RouletteRoomSeat(seat)) return;
    if (rouletteDisplay->AreAnyChipsInMotion() || rouletteState->spinStarted || TimeToHideChips(seat)) return;
    rouletteState->chipFilterSeat = seat;
    rouletteDisplay->ShowBets();
}

void RouletteRoom::HandleRightMouseUpOnCharacter(zebEvent& event, Character* character) {
    CasinoRoom::HandleRightMouseUpOnCharacter(event, character);
    if (!rouletteState || !rouletteDisplay) return;
    if (rouletteDisplay->AreAnyChipsInMotion() || rouletteState->spinStarted || rouletteState->chipFilterSeat == -1)
        return;
    rouletteState->chipFilterSeat = -1;
    rouletteDisplay->ShowBets();
}

void RouletteRoom::SeatBankWasReset(int seat) {
    if (rouletteGame) rouletteGame->SeatBankWasReset(seat);
}

// ---- Betting and results ------------------------------------------------------------------------------------

void RouletteRoom::FinishedBetting() {
    if (!rouletteState) return;
    const int seat = rouletteState->GetCurPlayerIndex();
    CasinoPlayer* p = rouletteState->GetCurPlayer();
    if (!p) return;
    if (rouletteState->HasMoneyOnTheTable(seat) && p->IsHuman() && rouletteState->IsBetBelowMinimum(seat)) {
        TheCasinoSeam().ShowMessage("SID_CASINO_TABLEMINNOTMET_SHORT", "SID_CASINO_TABLEMINNOTMET_TITLE",
                                    kMessageFlagsOK);
        return;
    }
    if (rouletteState->HasMoneyOnTheTable(seat))
        p->bHasBet = 1;
    else
        p->bSitsOut = 1;
    p->ClearChipsBet();
    rouletteState->SaveLastBets(seat);
    CasinoRoom::DeleteFinishedBettingDialog();
    if (rouletteGame) rouletteGame->Tick();
}

void RouletteRoom::FinishedViewing(bool dontAskAgain) {
    if (dontAskAgain && rouletteState) {
        rouletteState->SetWantsToShowContinueButton(false);
        if (Shell* s = TheShell()) s->SaveHostSettings();
    }
    DeleteFinishedViewingResultsDialog();
    if (rouletteDisplay) rouletteDisplay->SweepWinningBets();
    Cue();
}

void RouletteRoom::HumanOutOfMoneyMadeChoice() { Cue(); }

void RouletteRoom::GetTotalBet(int seat, Money& total) {
    if (!rouletteState || !RouletteRoomSeat(seat)) return;
    total = rouletteState->StakesStillOut(seat);
}

void RouletteRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (rouletteState && RouletteRoomSeat(seat)) rouletteState->DecidedReturn(seat, back, staked);
}

BetAreaDisplay* RouletteRoom::GetRelatedBetArea(CasinoBet* bet) {
    if (!rouletteDisplay || !bet) return nullptr;
    for (int b = 0; b < kRouletteBets; ++b) {
        RouletteBetArea* area = rouletteDisplay->GetBetArea(b);
        if (area && area->GetOwner() == bet) return area;
    }
    return nullptr;
}

void RouletteRoom::HideAllBetTexts(BetAreaDisplay* except) {
    if (!rouletteDisplay) return;
    for (int b = 0; b < kRouletteBets; ++b) {
        RouletteBetArea* area = rouletteDisplay->GetBetArea(b);
        if (area && area != except) area->HideBetText();
    }
}

bool RouletteRoom::AdjustBetText(BetAreaDisplay* area, int, int, BetTag* tag, Money, zebActor* (*chips)[4][30]) {
    if (!area || !tag) return true;
    std::string text;
    size_t widest = 0;
    int lines = 0;
    for (int s = 0; s < kBetSeats; ++s) {
        if (!chips || !chips[s][0][0] || !area->GetOwner()) continue;
        CasinoPlayer* p = GetPlayer(s);
        char amount[64] = {};
        MoneyToString(area->GetOwner()->GetBet(s, 0), amount, false, true, true);
        const std::string line = std::string(p ? p->GetName() : "") + ": " + amount;
        widest = std::max(widest, line.size());
        text += line + "\n";
        ++lines;
    }
    tag->SetJust(17);
    tag->SetText(text.c_str());
    tag->SetWidth(static_cast<int>(widest) * 7 + 10);
    tag->SetHeight(18 * std::max(lines, 1));
    return true;
}

void RouletteRoom::ReturnBetsToPlayer(int seat) {
    // Once an exit has paid the round, its chips are only pictures.
    if (!rouletteState || roundSettledByExit_) return;
    rouletteState->ReturnBets(seat);
    // Decided stakes stay in sight for their settlement.
    if (rouletteDisplay && !rouletteState->HasMoneyOnTheTable(seat)) rouletteDisplay->HidePlayerBets(seat);
}

bool RouletteRoom::IsDealerVoiceOn() { return rouletteState && rouletteState->IsDealerVoiceOptionOn(); }

void RouletteRoom::SaveTournamentNet(int seat) {
    // Each seat's own block: a second human's results are his own.
    if (CasinoPlayer* p = GetPlayer(seat)) RouletteRoomAddToNet(p, p->tournamentNet, true);
}

void RouletteRoom::SaveRegularNet(int seat) {
    if (CasinoPlayer* p = GetPlayer(seat)) RouletteRoomAddToNet(p, p->net, false);
}

// ---- The model's table --------------------------------------------------------------------------------------

const uint8_t* RouletteRoom::GetHostBlock(size_t& size) {
    size = 0;
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    if (!host || !host->HasSettingsBlocks()) return nullptr;
    const int n = host->GetGameSpecificSettingsSize(kRouletteGame);
    const char* block = host->GetGameSpecificSettings(kRouletteGame);
    if (!block || n <= 0) return nullptr;
    size = static_cast<size_t>(n);
    return reinterpret_cast<const uint8_t*>(block);
}

void RouletteRoom::SaveHostBlock(const uint8_t* data, size_t size) {
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    if (!data || !host || !host->HasSettingsBlocks()) return;
    char* block = host->GetGameSpecificSettings(kRouletteGame);
    const int n = host->GetGameSpecificSettingsSize(kRouletteGame);
    if (!block || n <= 0) return;
    std::memcpy(block, data, std::min(size, static_cast<size_t>(n)));
    host->SaveSettingsToFile();
}

void RouletteRoom::HighlightPlaque(bool on, int seat, bool chipButtons) {
    CasinoRoom::HighlightPlaque(on, seat, chipButtons);
}

void RouletteRoom::UpdateMenuItems() {
    if (rouletteDisplay) rouletteDisplay->UpdateMenuItems();
}

bool RouletteRoom::HasDisplay() { return rouletteDisplay != nullptr; }

void RouletteRoom::ShowBet(int bet, int seat) {
    if (rouletteDisplay) rouletteDisplay->ShowBet(bet, seat, 0);
}

int RouletteRoom::GetTableMaximum() {
    int min = 0, max = 0;
    GetTableLimits(&min, &max);
    return max;
}

int RouletteRoom::ReadWinningNumberOverride() {
    VIniFile* ini = pApp ? pApp->iniFile : nullptr;
    return ini ? ini->ReadValue("RouletteWinningNumber", kRouletteNoOverride) : kRouletteNoOverride;
}

// ---- The sequencer's stage ---------------------------------------------------------------------------------

void RouletteRoom::Cue() {
    if (roomScript) roomScript->SetNextStateTicks(kRouletteTickState, 0);
}

void RouletteRoom::ArmNextTick() {
    if (roomScript) roomScript->SetNextState(kRouletteTickState);
}

void RouletteRoom::Show() {
    if (rouletteDisplay) rouletteDisplay->Show();
}

bool RouletteRoom::AreAnyChipsInMotion() { return rouletteDisplay && rouletteDisplay->AreAnyChipsInMotion(); }

void RouletteRoom::HideAllMenus() { zebRoom::HideAllMenus(); }

bool RouletteRoom::HideNetPlaques() {
    bool first = true;
    for (int s = 0; s < kRouletteSeats; ++s) {
        CasinoPlayer* p = rouletteState ? rouletteState->GetPlayer(s) : nullptr;
        if (!p || !p->netPlaque || p->netPlaque->IsHidden()) continue;
        p->HideNetPlaque(first ? roomScript : nullptr);
        first = false;
    }
    return !first;
}

void RouletteRoom::SpinWheel() {
    if (rouletteDisplay) rouletteDisplay->SpinWheel();
}

void RouletteRoom::HideCroupier() {
    if (RouletteDealer* d = rouletteDisplay ? rouletteDisplay->GetDealer() : nullptr) d->Hide();
}

void RouletteRoom::NoMoreBets() {
    RouletteDealer* d = rouletteDisplay ? rouletteDisplay->GetDealer() : nullptr;
    if (d) d->NoMoreBets();
    else Cue();
}

void RouletteRoom::SweepLosingBets() {
    RouletteDealer* d = rouletteDisplay ? rouletteDisplay->GetDealer() : nullptr;
    if (d) d->SweepLosingBets();
    else Cue();
}

void RouletteRoom::ShowWinMarker(int seat, int bet) {
    if (rouletteDisplay) rouletteDisplay->ShowWinMarker(seat, bet);
}

void RouletteRoom::SweepLosingBet(int seat, int bet) {
    if (rouletteDisplay) rouletteDisplay->SweepLosingBet(seat, bet);
}

void RouletteRoom::SweepWinningBets() {
    if (rouletteDisplay) rouletteDisplay->SweepWinningBets();
}

void RouletteRoom::ShowResultOnPlaque(int seat) {
    if (rouletteDisplay) rouletteDisplay->ShowResultOnPlaque(seat);
    else Cue();
}

void RouletteRoom::ShowFinishedBettingDialog() {
    CasinoRoom::ShowFinishedBettingDialog(kRouletteDialogX, kRouletteDialogY);
}

void RouletteRoom::ShowFinishedViewingDialog() {
    CasinoRoom::ShowFinishedViewingResultsDialog(kRouletteDialogX, kRouletteDialogY);
}

void RouletteRoom::CroupierSay(int base, bool forced, bool cue) {
    RouletteDealer* d = rouletteDisplay ? rouletteDisplay->GetDealer() : nullptr;
    if (!d) {
        if (cue) Cue();
        return;
    }
    if (forced) d->sayNextLine = 1;
    if (cue) ArmNextTick();
    d->SayRandomLine(base, cue ? roomScript : nullptr, 0);
    if (!cue && forced) d->sayNextLine = 0;
}

void RouletteRoom::CharacterSay(const ChosenLineInfo& line, int pause) {
    Shell* s = TheShell();
    if (!s || !roomScript) {
        Cue();
        return;
    }
    roomScript->SetNextState(kRouletteTickState);
    ChosenLineInfo info = line;
    s->DoLipSyncComplete(&info, roomScript, pause, true);
}

int RouletteRoom::NumAIsInGame() {
    Shell* s = TheShell();
    return s ? s->NumAIsInGame() : 0;
}

int RouletteRoom::GetRandomCharacterToTalk() {
    Shell* s = TheShell();
    return s ? s->GetRandomCharacterToTalk() : -1;
}

bool RouletteRoom::AnimationsOn() { return rouletteDisplay && rouletteDisplay->Animated(); }

int RouletteRoom::GetComputerPause() {
    Shell* s = TheShell();
    return s ? s->GetSpeed(2) : 0;
}
