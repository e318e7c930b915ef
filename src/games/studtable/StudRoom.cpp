#include "games/studtable/StudRoom.h"

#include "games/studtable/StudDisplay.h"
#include "games/studtable/StudGame.h"
#include "games/studtable/StudRoomStage.h"
#include "games/studtable/StudState.h"

void StudRoomScript::HandleStateChange() {}
void StudSettingsHelpText::HandleEvent(zebEvent&) {}

StudRoom::StudRoom(const StudTableSpec& spec) : spec_(spec) { SetBackgroundView(spec.texBase); }
StudRoom::~StudRoom() = default;
void StudRoom::Init() { CasinoRoom::Init(); }
void StudRoom::HandleEvent(zebEvent& event) { CasinoRoom::HandleEvent(event); }
bool StudRoom::MenuBarCreated() { return Room::MenuBarCreated(); }
bool StudRoom::MenuCreated(zebMenu* menu, int id) { return CasinoRoom::MenuCreated(menu, id); }
void StudRoom::HandleMenuItemSelection(int item, int menu) { CasinoRoom::HandleMenuItemSelection(item, menu); }
bool StudRoom::PreGame() { return true; }
void StudRoom::InitSettingsDialog(zebTab*, zebTab*, zebDialogBox*, int) {}
void StudRoom::HandleSettingsChange(zebDialogBox*, int) {}
void StudRoom::HandlePlayerChange(bool, CIDEnum) {}
int StudRoom::GetCharacterX(int) { return 0; }
int StudRoom::GetCharacterY(int) { return 0; }
CasinoPlayer* StudRoom::GetCurPlayer() { return nullptr; }
void StudRoom::FinishedBetting() {}
void StudRoom::FinishedViewing(bool) {}
void StudRoom::HumanOutOfMoneyMadeChoice() {}
void StudRoom::GetTotalBet(int, Money&) {}
void StudRoom::HideAllBetTexts(BetAreaDisplay*) {}
void StudRoom::ReturnBetsToPlayer(int) {}
bool StudRoom::IsDealerVoiceOn() { return false; }
void StudRoom::SaveTournamentNet(int) {}
void StudRoom::SaveRegularNet(int) {}
void StudRoom::DoHint(bool) {}
sPOINT StudRoom::GetGamblerStatsPosition(int) { return sPOINT{0, 0}; }
void StudRoom::SeatBankWasReset(int) {}
const uint8_t* StudRoom::GetHostBlock(size_t& size) {
    size = 0;
    return nullptr;
}
void StudRoom::SaveHostBlock(const uint8_t*, size_t) {}
void StudRoom::HighlightPlaque(bool, int, bool) {}
void StudRoom::CueScript() {}
void StudRoom::DeleteFinishedBettingDialog() {}
bool StudRoom::HasDisplay() { return false; }
void StudRoom::ShowBet(int, int) {}
void StudRoom::ShowAll() {}
