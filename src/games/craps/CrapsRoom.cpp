// The craps room's life, room script, keys, menus, seats, bets and nets,
// and what the rules state asks of the table.

#include "games/craps/CrapsRoom.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/BetTag.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "games/craps/CrapsAI.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsDisplay.h"
#include "games/craps/CrapsGame.h"
#include "games/craps/CrapsGlobals.h"
#include "games/craps/CrapsLayout.h"
#include "games/craps/CrapsRoomStage.h"
#include "games/craps/CrapsState.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"

namespace {

// The tick state drives the game. The two banter states hand over to each other until something
// else sets the script's state, and the new game state resets the rules and then goes back to
// ticking.
constexpr int kCrapsRoomTickState = 1;
constexpr int kCrapsRoomBanterWaitState = 2;
constexpr int kCrapsRoomBanterState = 3;
constexpr int kCrapsRoomNewGameState = 500;
constexpr int kCrapsRoomActionMenu = 3202001;
constexpr int kCrapsRoomLastBetItem = 3202002;
constexpr int kCrapsRoomRollItem = 3202003;
constexpr int kCrapsRoomMenuButtonAfter = 100035;

constexpr int kCrapsRoomFileMenu = 100001;
constexpr int kCrapsRoomHelpMenu = 100055;
constexpr int kCrapsRoomSignInItem = 100006;
constexpr int kCrapsRoomNewItem = 100009;
constexpr int kCrapsRoomSaveItem = 100007;
constexpr int kCrapsRoomRestoreItem = 100008;
constexpr int kCrapsRoomGettingStartedItem = 100058;
constexpr int kCrapsRoomLoansItem = 5017;
constexpr int kCrapsRoomTutorialModeItem = 5019;

// The right seats' plates stand at the screen's edge, clear of the
// proposition bets' column.
constexpr int kCrapsRoomCharacterX[4] = {229, 386, 541, 541};
constexpr int kCrapsRoomCharacterY[4] = {306, 306, 242, 80};
constexpr sPOINT kCrapsRoomStatsPosition[4] = {{61, 286}, {227, 286}, {371, 191}, {371, 32}};

bool CrapsRoomSeat(int seat) { return seat >= 0 && seat < kCrapsSeats; }

// Returns null unless the player has a block of at least kCrapsSettingsSize bytes, so callers can
// decode and encode the full size without running past its end.
uint8_t* CrapsPlayerBlock(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return nullptr;
    if (player->GetGameSpecificSettingsSize(kCrapsGameNumber) < static_cast<int>(kCrapsSettingsSize)) return nullptr;
    return reinterpret_cast<uint8_t*>(player->GetGameSpecificSettings(kCrapsGameNumber));
}

// Adds to the stored net instead of replacing it, so passing the same result twice counts it
// twice. The whole block is decoded and written back, which carries the other settings along, and
// the player's file is saved at once.
void CrapsAddToNet(CasinoPlayer* player, Money amount, bool tournament) {
    uint8_t* block = CrapsPlayerBlock(player);
    if (!block) return;
    CrapsSettings s = DecodeCrapsSettings(block, kCrapsSettingsSize);
    Money& net = tournament ? s.tournamentNet : s.regularNet;
    net = net + amount;
    EncodeCrapsSettings(s, block);
    player->SaveSettingsToFile();
}

}  // namespace

// ---- Room script ----

void CrapsRoomScript::HandleStateChange() {
    switch (GetState()) {
    case kCrapsRoomTickState:
        if (crapsGame) crapsGame->Tick();
        break;
    case kCrapsRoomBanterWaitState: {
        Shell* s = TheShell();
        // The pause grows with the shell's speed value: 10 gives 10 * 6 + 160 = 220 ticks, and
        // without a shell it is 160.
        SetNextStateTicks(kCrapsRoomBanterState, (s ? s->GetSpeed(2) : 0) * 6 + 160);
        break;
    }
    case kCrapsRoomBanterState: {
        CasinoPlayer* cur = crapsState ? crapsState->GetCurPlayer() : nullptr;
        CrapsStickMan* stick = crapsDisplay ? crapsDisplay->GetStickMan() : nullptr;
        // Banter is meant for a human who still has to bet, and only while one of the two dialogs
        // is up.
        const bool humanBetting = cur && cur->IsHuman() && !cur->bHasBet && (finishedBettingDialog || finishedViewingDialog);
        if (stick && crapsState && humanBetting) {
            // Say is given this script and the wait state, so the next pause is entered by way of
            // the spoken line.
            stick->Say(CrapsBanterCall(*crapsState), this, kCrapsRoomBanterWaitState);
        } else {
            // Nothing to say now. Going back with 0 ticks is no busy loop, because the wait state
            // adds its own pause before the next try.
            SetNextStateTicks(kCrapsRoomBanterWaitState, 0);
        }
        break;
    }
    case kCrapsRoomNewGameState:
        if (crapsState) crapsState->ResetForNewGame();
        SetNextState(kCrapsRoomTickState);
        SetTicks(0);
        break;
    default: OSAssertNamed("false"); break;
    }
}

// ---- Life ----

CrapsRoom::CrapsRoom() {
    SetBackgroundView(crapslayout::kBackground);
    // The global is set here, but the parts are made only in Init. Until then they stay null, and
    // the methods below test for that before using them.
    crapsRoom = this;
    crapsState = nullptr;
    crapsGame = nullptr;
    crapsDisplay = nullptr;
    crapsAI = nullptr;
}

// The game goes before the AI and the state because it was built on references to both, and the
// state goes last because the AI refers to it too. The stage is a smart pointer member, so it is
// released after this body and outlives the game.
CrapsRoom::~CrapsRoom() {
    crapsRoom = nullptr;
    delete crapsGame;
    crapsGame = nullptr;
    delete crapsDisplay;
    crapsDisplay = nullptr;
    delete crapsAI;
    crapsAI = nullptr;
    delete crapsState;
    crapsState = nullptr;
}

// The order follows the references: the state takes this room as its hooks, the AI takes the
// state, and the game takes state, AI and stage. The tournament check comes before StartGame, so
// the first round already knows whether it belongs to a tournament.
void CrapsRoom::Init() {
    CasinoRoom::Init();
    crapsState = new CrapsState(*this);
    crapsState->Init();
    crapsAI = new CrapsAI(*crapsState);
    stage = std::make_unique<CrapsRoomStage>(*this);
    crapsGame = new CrapsGame(*crapsState, *crapsAI, *stage);
    crapsGame->Init();
    crapsDisplay = new CrapsDisplay;
    crapsDisplay->Init();
    roomScript = new CrapsRoomScript;
    SetScript(roomScript);
    roomScript->UnSetNextState();
    PossiblyStartTournament();
    crapsGame->StartGame(0);
}

// ---- Keys and menus ----

void CrapsRoom::HandleEvent(zebEvent& event) {
    // The casino room sees the event first, and a key it claims is not used again here.
    CasinoRoom::HandleEvent(event);
    if (event.IsClaimed() || !crapsState || event.type != kEventKeyPress) return;
    // The cast keeps a negative char away from tolower, which is undefined for such values.
    const int key = std::tolower(static_cast<unsigned char>(event.keyCode));
    if (key == 't') {
        ShowHint();
    } else if (key == 'p') {
        crapsState->PlaceLastBet(crapsState->GetCurPlayerIndex());
    } else if (key == 'r') {
        // The roll key goes through the hand's MenuThrow, as the menu item does, and not straight
        // to the dice.
        if (CrapsHand* arm = crapsDisplay ? crapsDisplay->GetHand() : nullptr) arm->MenuThrow();
    }
}

bool CrapsRoom::MenuBarCreated() {
    // 56 is the width used when there is no product shell to ask.
    const int width = epoProductShell ? epoProductShell->GetActionMenuWidth() : 56;
    AddMenuButton(kCrapsRoomActionMenu, width, kCrapsRoomMenuButtonAfter);
    return Room::MenuBarCreated();
}

bool CrapsRoom::MenuCreated(zebMenu* menu, int id) {
    // The items are changed before the base class is called, so CasinoRoom works on the menu in
    // its final form.
    if (menu && id == kCrapsRoomFileMenu) {
        for (int item : {kCrapsRoomSignInItem, kCrapsRoomNewItem, kCrapsRoomSaveItem, kCrapsRoomRestoreItem}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(kCrapsRoomLoansItem, -1, -2, false);
    } else if (menu && id == kCrapsRoomHelpMenu) {
        menu->RemoveMenuItem(kCrapsRoomGettingStartedItem, 0);
        menu->AddMenuItem(kCrapsRoomTutorialModeItem, -1, -2, false);
    }
    return CasinoRoom::MenuCreated(menu, id);
}

void CrapsRoom::HandleMenuItemSelection(int item, int menu) {
    if (item == kCrapsRoomLastBetItem && crapsState) {
        crapsState->PlaceLastBet(crapsState->GetCurPlayerIndex());
    } else if (item == kCrapsRoomRollItem) {
        if (CrapsHand* arm = crapsDisplay ? crapsDisplay->GetHand() : nullptr) arm->MenuThrow();
    }
    // Passed on even when the item was handled above, so the base class sees every selection.
    CasinoRoom::HandleMenuItemSelection(item, menu);
}

// ---- Hooks ----

bool CrapsRoom::PreGame() { return crapsState ? crapsState->PreGame() : true; }

void CrapsRoom::HandlePlayerChange(bool, CIDEnum) {
    // Talk is stopped and the script detached before the reset, so a cue from the old round does
    // not drive the new one. The tick comes last and starts from the cleared state.
    if (Shell* s = TheShell()) s->StopAllTalkingWithCue();
    if (roomScript) roomScript->SetScript(nullptr);
    if (crapsDisplay) crapsDisplay->Show();
    if (crapsState) crapsState->ResetForNewGame();
    if (crapsGame) crapsGame->Tick();
}

int CrapsRoom::GetCharacterX(int seat) { return CrapsRoomSeat(seat) ? kCrapsRoomCharacterX[seat] : 0; }
int CrapsRoom::GetCharacterY(int seat) { return CrapsRoomSeat(seat) ? kCrapsRoomCharacterY[seat] : 0; }
int CrapsRoom::GetCurPlayerIndex() { return crapsState ? crapsState->GetCurPlayerIndex() : -1; }
CasinoPlayer* CrapsRoom::GetCurPlayer() { return crapsState ? crapsState->GetCurPlayer() : nullptr; }

sPOINT CrapsRoom::GetGamblerStatsPosition(int seat) {
    if (!CrapsRoomSeat(seat)) {
        OSAssertNamed("false");
        return sPOINT{0, 0};
    }
    return kCrapsRoomStatsPosition[seat];
}

// The seat whose character this is, or -1.
static int CrapsSeatOfCharacter(Character* character) {
    Shell* s = TheShell();
    // Without a shell the loop never starts, and a null character matches no seat, so both cases
    // end in -1.
    for (int seat = 0; s && seat < kCrapsSeats; ++seat)
        if (character && s->GetCharacter(seat) == character) return seat;
    return -1;
}

// Holding the right button on a character shows only that seat's bets. It works while a human is
// betting or the results are being viewed; in other cases the event is left unclaimed.
void CrapsRoom::HandleRightMouseDownOnCharacter(zebEvent& event, Character* character) {
    if (!crapsState || !crapsDisplay) return;
    const int seat = CrapsSeatOfCharacter(character);
    if (seat < 0) return;
    CasinoPlayer* cur = crapsState->GetCurPlayer();
    // Somebody must still have to bet, and the current player must not be a computer. A missing
    // current player passes this test.
    const bool humanBetting = crapsState->GetNextPlayerToBet() != -1 && !(cur && !cur->IsHuman());
    if (!humanBetting && !finishedViewingDialog) return;
    if (TimeToHideChips(seat)) return;
    event.Claim();
    // Remembered so that the release knows there is something to undo; -1 means that no seat is
    // singled out.
    crapsState->focusSeat = seat;
    crapsDisplay->HideAllBetsExcept(seat);
}

void CrapsRoom::HandleRightMouseUpOnCharacter(zebEvent& event, Character* character) {
    CasinoRoom::HandleRightMouseUpOnCharacter(event, character);
    if (!crapsState || crapsState->focusSeat == -1) return;
    event.Claim();
    crapsState->focusSeat = -1;
    if (crapsDisplay) crapsDisplay->UnhideAllBets();
}

int CrapsRoom::HandleMouseUpOnCharacter(zebEvent& event, Character* character) {
    // The other button's release also ends the singled-out view, so the hidden bets come back
    // whichever release arrives.
    HandleRightMouseUpOnCharacter(event, character);
    return CasinoRoom::HandleMouseUpOnCharacter(event, character);
}

// Ends the current player's betting in three steps: a single strategy hint, the table minimum,
// then the seat's flags. The first two return early and leave the betting dialog open, so the
// player can change the bets and finish again.
void CrapsRoom::FinishedBetting() {
    if (!crapsState) return;
    const int seat = crapsState->GetCurPlayerIndex();
    CasinoPlayer* p = crapsState->GetCurPlayer();
    if (p && CasinoStageCues::IsPracticeMode() && !crapsState->tutorialShown && crapsState->ChoseBadPlay(seat)) {
        // Set before the dialog is shown, so the next press gets past this check even if the bad
        // play still stands.
        crapsState->tutorialShown = 1;
        crapsState->SetTutorialText(false);
        if (tutorialDialog) tutorialDialog->ShowStrategy();
        return;
    }
    if (crapsDisplay) crapsDisplay->HideAllAreaHighlights();
    // Only a seat with money out is held to the minimum. An empty seat passes and is marked as
    // sitting out below.
    if (p && p->IsHuman() && crapsState->HasMoneyOnTheTable(seat) && crapsState->IsBetBelowMinimum(seat)) {
        ZEBMessageBox(GSS("SID_CASINO_TABLEMINNOTMET_SHORT"), GSS("SID_CASINO_TABLEMINNOTMET_TITLE"), 0);
        return;
    }
    if (p) {
        if (crapsState->HasMoneyOnTheTable(seat))
            p->bHasBet = 1;
        else
            p->bSitsOut = 1;
        p->ClearChipsBet();
    }
    CasinoRoom::DeleteFinishedBettingDialog();
    // Zero ticks wakes the game at once, so it can act on the flags just set.
    if (roomScript) roomScript->SetNextStateTicks(kCrapsRoomTickState, 0);
}

void CrapsRoom::FinishedViewing(bool dontAskAgain) {
    // The setting says whether to show the button, the opposite of the argument, hence the
    // negation.
    if (crapsState) crapsState->SetShouldShowContinueButton(!dontAskAgain);
    DeleteFinishedViewingResultsDialog();
    if (roomScript) roomScript->SetTicks(0);
}

void CrapsRoom::HumanOutOfMoneyMadeChoice() {
    if (roomScript) roomScript->SetNextStateTicks(kCrapsRoomTickState, 0);
}

// ---- Bets and nets ----

void CrapsRoom::GetTotalBet(int seat, Money& total) {
    // Cleared first, so an invalid seat or a room without a state reports a total of zero.
    total = Money{0, 0};
    if (crapsState && CrapsRoomSeat(seat)) total = crapsState->StakesStillOut(seat);
}

void CrapsRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    // Unlike GetTotalBet, this leaves both amounts untouched when there is no state or the seat is
    // out of range, so the caller must set them beforehand.
    if (crapsState && CrapsRoomSeat(seat)) crapsState->DecidedReturn(seat, back, staked);
}

void CrapsRoom::HideAllBetTexts(BetAreaDisplay* except) {
    if (!crapsDisplay) return;
    // Slots without an area are skipped. A null exception matches none of the areas, so every text
    // is hidden.
    for (int slot = 0; slot < kCrapsSlots; ++slot)
        if (CrapsBetArea* area = crapsDisplay->GetBetArea(slot); area && area != except) area->HideBetText();
}

bool CrapsRoom::AdjustBetText(BetAreaDisplay*, int seat, int, BetTag* tag, Money amount, zebActor* (*)[4][30]) {
    CasinoPlayer* p = crapsState ? crapsState->GetPlayer(seat) : nullptr;
    if (!p || !tag) return false;
    char money[24];
    MoneyToString(amount, money, true, true, false);
    char text[128];
    // snprintf cuts a long name to fit the 128 bytes and still ends the text properly.
    std::snprintf(text, sizeof text, "%s: %s", p->GetName(), money);
    tag->SetText(text);
    return true;
}

bool CrapsRoom::CanPlaceABet(int seat) {
    CasinoPlayer* p = crapsState ? crapsState->GetPlayer(seat) : nullptr;
    // Only the human whose turn it is may bet, and bHasBet, set by FinishedBetting, closes the
    // seat again.
    return p && p->IsHuman() && seat == crapsState->GetCurPlayerIndex() && !p->bHasBet;
}

void CrapsRoom::ReturnBetsToPlayer(int seat) {
    // Once an exit has paid the round, its chips are only pictures.
    if (crapsState && !roundSettledByExit_) crapsState->ReturnBetsToPlayer(seat);
}

bool CrapsRoom::IsDealerVoiceOn() { return crapsState && crapsState->IsDealerVoiceOptionOn(); }

void CrapsRoom::SaveTournamentNet(int seat) {
    // The player's net for this session is added to the stored total, so this should run once for
    // each result.
    if (CasinoPlayer* p = GetPlayer(seat)) CrapsAddToNet(p, p->tournamentNet, true);
}

void CrapsRoom::SaveRegularNet(int seat) {
    if (CasinoPlayer* p = GetPlayer(seat)) CrapsAddToNet(p, p->net, false);
}

// The odds multiple scales the table maximum: triple odds at a $500 maximum allow $1500.
int CrapsRoom::GetMaxCrapsOddsBet() { return crapsState ? crapsState->GetFreeOdds() * GetMaxDollarBet() : 0; }

BetAreaDisplay* CrapsRoom::GetRelatedBetArea(CasinoBet* bet) {
    if (!crapsDisplay || !crapsState) return nullptr;
    // Looks the bet up by pointer identity, so only a bet object owned by the state finds its
    // area.
    for (int slot = 0; slot < kCrapsSlots; ++slot)
        if (crapsState->GetBet(slot) == bet) return crapsDisplay->GetBetArea(slot);
    return nullptr;
}

void CrapsRoom::DoHint(bool) {
    const int p = crapsState ? crapsState->GetCurPlayerIndex() : -1;
    if (p == -1) {
        OSAssertNamed("p != -1");
        return;
    }
    if (crapsDisplay) crapsDisplay->HideAllAreaHighlights();
    // With a point on, the hint covers come, don't come and their odds. A seat that already has a
    // line bet then gets the odds area and stops; one without falls through to the two line bets,
    // the same hint as on the come-out.
    if (crapsState->point != 0) {
        FlashAreaHighlight(CrapsBetID::come);
        FlashAreaHighlight(CrapsBetID::dontCome);
        crapsState->CheckForComeOddsBets(p, true, true);
        crapsState->CheckForDontComeOddsBets(p, true, true);
        if (crapsState->MadeThisBet(p, CrapsBetID::passLine) || crapsState->MadeThisBet(p, CrapsBetID::dontPass)) {
            FlashAreaHighlight(CrapsBetID::passOdds);
            return;
        }
    }
    FlashAreaHighlight(CrapsBetID::passLine);
    FlashAreaHighlight(CrapsBetID::dontPass);
}

void CrapsRoom::SeatBankWasReset(int seat) {
    // The casino replaced the bank: the seat's results so far no longer count.
    if (CasinoPlayer* p = GetPlayer(seat)) {
        p->ClearGameStats(-1);
        p->SetLastNet(Money{0, 0});
    }
}

// ---- What the rules ask (CrapsTableHooks) ----

uint8_t* CrapsRoom::GetCrapsSettingsBlock(int seat) {
    Shell* s = TheShell();
    if (!s) return nullptr;
    // Seat -1 stands for the host, whose block is reached through the shell and not through a
    // chair. Other seats outside the table give null.
    if (seat == -1) return CrapsPlayerBlock(s->GetHost());
    return CrapsRoomSeat(seat) ? CrapsPlayerBlock(GetPlayer(seat)) : nullptr;
}

void CrapsRoom::SaveHostSettings() {
    if (Shell* s = TheShell())
        if (Player* host = s->GetHost()) host->SaveSettingsToFile();
}

bool CrapsRoom::PlayerInGame(int seat) {
    CasinoPlayer* p = CrapsRoomSeat(seat) ? GetPlayer(seat) : nullptr;
    Shell* s = TheShell();
    // An occupied chair is enough when there is no shell; otherwise the shell must also count the
    // player as in the game.
    return p && !p->IsEmpty() && (!s || s->IsPlayerInGame(p));
}

int CrapsRoom::NumPlayersInGame() {
    int n = 0;
    for (int seat = 0; seat < kCrapsSeats; ++seat) n += PlayerInGame(seat) ? 1 : 0;
    return n;
}

int CrapsRoom::GetIniInt(const char* key, int defaultValue) {
    // Without an application or ini file the caller's default comes back, so with a default of 0
    // the dice stay random.
    if (!pApp || !pApp->iniFile || !key) return defaultValue;
    return pApp->iniFile->ReadValue(key, defaultValue);
}

// The qualified names are needed here and in the similar forwards below: a plain call would find
// this same method and recurse without end.
int CrapsRoom::GetTournamentHand() { return CasinoRoom::GetTournamentHand(); }
int CrapsRoom::GetTournamentLength() { return CasinoRoom::GetTournamentLength(); }
bool CrapsRoom::AdvanceTournamentHand() { return CasinoRoom::AdvanceTournamentHand(); }

void CrapsRoom::HighlightPlaque(bool on, int seat, bool chips) { CasinoRoom::HighlightPlaque(on, seat, chips); }

void CrapsRoom::FlashAreaHighlight(int betID) {
    // Init runs the state's and the game's own Init before the display exists, so the display
    // hooks have to accept a null one.
    if (crapsDisplay) crapsDisplay->FlashAreaHighlight(betID);
}

void CrapsRoom::RemoveAreaHighlights() {
    if (crapsDisplay) crapsDisplay->HideAllAreaHighlights();
}

void CrapsRoom::MovePuck(int total) {
    if (crapsDisplay) crapsDisplay->MovePuck(total);
}

void CrapsRoom::ShowChipStack(int slot, int seat) {
    if (crapsDisplay) crapsDisplay->ShowBet(slot, seat);
}

bool CrapsRoom::IsChipStackShown(int slot, int seat) {
    CrapsBetArea* area = crapsDisplay ? crapsDisplay->GetBetArea(slot) : nullptr;
    // The first chip position stands for the whole stack: no chip there means that none is shown.
    return area && area->GetChip(seat, 0, 0) != nullptr;
}

void CrapsRoom::ShowWinLoseMarker(int slot, int seat, int code) {
    if (CrapsBetArea* area = crapsDisplay ? crapsDisplay->GetBetArea(slot) : nullptr) area->ShowWinLoseMarker(seat, code);
}

void CrapsRoom::RefreshDisplay() {
    if (crapsDisplay) crapsDisplay->Show();
}

void CrapsRoom::EnableBetAdjustmentChips() {}

void CrapsRoom::DeleteFinishedBettingDialog() { CasinoRoom::DeleteFinishedBettingDialog(); }

void CrapsRoom::ContinueRound() {
    // The same wake-up that FinishedBetting uses: zero ticks, so the game's next Tick is not
    // delayed.
    if (roomScript) roomScript->SetNextStateTicks(kCrapsRoomTickState, 0);
}

void CrapsRoom::StartRollingDice() {
    if (crapsDisplay) crapsDisplay->StartRollingDice();
}

int CrapsRoom::AskYesNo(const std::string& text, const char* captionKey) {
    // The text arrives ready to show, while the caption is a key that is looked up here. The
    // button code is returned unchanged, and SetNextPlayerToRollTheDice compares it with
    // kMessageYes.
    return ZEBMessageBox(text.c_str(), GSS(captionKey), kMessageFlagsYesNo);
}

void CrapsRoom::ModifyTutorialText(int item, const std::string& title, const std::string& text) {
    if (tutorialDialog) tutorialDialog->ModifyTutorialText(item, title.c_str(), text.c_str());
}
