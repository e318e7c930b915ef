// A stud room's answers about money on the table and the nets, and what the
// rules state asks of the room (StudTable).

#include <algorithm>
#include <cstring>

#include "casino/money/CasinoPlayer.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/room/StudRoom.h"
#include "games/studtable/rules/StudState.h"
#include "shell/Shell.h"

// ---- Money on the table ---------------------------------------------------------------------------

void StudRoom::GetTotalBet(int seat, Money& total) {
    total = state_ && seat >= 0 && seat < kStudSeats ? state_->GetTotalBet(seat) : Money{0, 0};
}

void StudRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (state_ && seat >= 0 && seat < kStudSeats) state_->GetDecidedReturn(seat, back, staked);
}

void StudRoom::HideAllBetTexts(BetAreaDisplay* except) {
    if (!display_) return;
    for (int i = 0; i < spec_.NumBets(); ++i) {
        StudBetArea* area = display_->GetBetArea(i);
        if (area && area != except) area->HideBetText();
    }
}

void StudRoom::ReturnBetsToPlayer(int seat) {
    // Once an exit has paid the round, what the table shows is paid already.
    if (state_ && !roundSettledByExit_) state_->ReturnBetsToPlayer(seat);
}

bool StudRoom::IsDealerVoiceOn() { return state_ && state_->IsDealerVoiceOptionOn(); }

// ---- Nets ------------------------------------------------------------------------------------------------------
// Each seat's own player keeps its nets: two humans in a tournament never
// share one.

void StudRoom::SaveTournamentNet(int seat) {
    if (state_) state_->SaveTournamentNet(seat);
}

void StudRoom::SaveRegularNet(int seat) {
    if (state_) state_->SaveRegularNet(seat);
}

// ---- What the rules state asks (StudTable) -------------------------------------------------------------

const uint8_t* StudRoom::GetHostBlock(size_t& size) {
    size = 0;
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    if (!host || !host->HasSettingsBlocks()) return nullptr;
    const int n = host->GetGameSpecificSettingsSize(spec_.game);
    const char* block = host->GetGameSpecificSettings(spec_.game);
    if (!block || n <= 0) return nullptr;
    size = static_cast<size_t>(n);
    return reinterpret_cast<const uint8_t*>(block);
}

void StudRoom::SaveHostBlock(const uint8_t* data, size_t size) {
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    if (!data || !host || !host->HasSettingsBlocks()) return;
    char* block = host->GetGameSpecificSettings(spec_.game);
    const int n = host->GetGameSpecificSettingsSize(spec_.game);
    if (!block || n <= 0) return;
    std::memcpy(block, data, std::min(size, static_cast<size_t>(n)));
    host->SaveSettingsToFile();
}

void StudRoom::HighlightPlaque(bool on, int seat, bool enableChips) {
    CasinoRoom::HighlightPlaque(on, seat, enableChips);
}

void StudRoom::CueScript() {
    if (roomScript_) roomScript_->SetNextStateTicks(1, 0);
}

void StudRoom::DeleteFinishedBettingDialog() { CasinoRoom::DeleteFinishedBettingDialog(); }

bool StudRoom::HasDisplay() { return display_ != nullptr; }

void StudRoom::ShowBet(int seat, int bet) {
    if (display_) display_->ShowBet(seat, bet);
}

void StudRoom::ShowAll() {
    if (display_) display_->Show();
}
