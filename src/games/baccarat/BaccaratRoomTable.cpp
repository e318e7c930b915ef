// The baccarat room's answers about money on the table and the nets, and
// what the rules state asks of the room (BaccaratTable).

#include <algorithm>
#include <cstring>

#include "casino/money/CasinoPlayer.h"
#include "casino/table/BetTag.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratGlobals.h"
#include "games/baccarat/BaccaratOptions.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratState.h"
#include "shell/Shell.h"

namespace {

constexpr int kBacTableCardSoundPriority = 5;

bool BacTableValidSeat(int seat) { return seat >= 0 && seat < kBaccaratSeats; }

// A player's baccarat block when it is whole; null otherwise, so a block
// too short to hold the nets is never written into.
uint8_t* BacTablePlayerBlock(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return nullptr;
    if (player->GetGameSpecificSettingsSize(kBaccaratGame) < static_cast<int>(kBaccaratBlockSize)) return nullptr;
    return reinterpret_cast<uint8_t*>(player->GetGameSpecificSettings(kBaccaratGame));
}

// Adds the amount to one of the block's nets and saves the player's file.
void BacTableAddToNet(CasinoPlayer* player, Money amount, bool tournament) {
    uint8_t* block = BacTablePlayerBlock(player);
    if (!block) return;
    BaccaratOptions o = ReadBaccaratBlock(block, kBaccaratBlockSize);
    Money& net = tournament ? o.tournamentNet : o.regularNet;
    net = net + amount;
    WriteBaccaratBlock(o, block);
    player->SaveSettingsToFile();
}

}  // namespace

// ---- Money on the table ---------------------------------------------------------------------------

void BaccaratRoom::GetTotalBet(int seat, Money& total) {
    total = Money{0, 0};
    if (baccaratState && BacTableValidSeat(seat)) total = baccaratState->UndecidedStakes(seat);
}

void BaccaratRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (baccaratState && BacTableValidSeat(seat)) baccaratState->DecidedReturn(seat, back, staked);
}

bool BaccaratRoom::AdjustBetText(BetAreaDisplay*, int, int, BetTag* tag, Money amount, zebActor* (*)[4][30]) {
    SetCardTableBetTagText(tag, amount);
    return true;
}

void BaccaratRoom::ReturnBetsToPlayer(int seat) {
    // Once an exit has paid the round, its chips are only pictures.
    if (baccaratState && !roundSettledByExit_) baccaratState->ReturnBetsToPlayer(seat);
}

bool BaccaratRoom::IsDealerVoiceOn() { return baccaratState && baccaratState->IsDealerVoiceOptionOn(); }

// ---- Nets ---------------------------------------------------------------------------------------------------

void BaccaratRoom::SaveTournamentNet(int seat) {
    if (CasinoPlayer* p = GetPlayer(seat)) BacTableAddToNet(p, p->tournamentNet, true);
}

void BaccaratRoom::SaveRegularNet(int seat) {
    if (CasinoPlayer* p = GetPlayer(seat)) BacTableAddToNet(p, p->net, false);
}

// ---- What the rules state asks (BaccaratTable) -------------------------------------------------------------

const uint8_t* BaccaratRoom::GetHostBlock(size_t& size) {
    size = 0;
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    if (!host || !host->HasSettingsBlocks()) return nullptr;
    const int n = host->GetGameSpecificSettingsSize(kBaccaratGame);
    const char* block = host->GetGameSpecificSettings(kBaccaratGame);
    if (!block || n <= 0) return nullptr;
    size = static_cast<size_t>(n);
    return reinterpret_cast<const uint8_t*>(block);
}

void BaccaratRoom::SaveHostBlock(const uint8_t* data, size_t size) {
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    if (!data || !host || !host->HasSettingsBlocks()) return;
    char* block = host->GetGameSpecificSettings(kBaccaratGame);
    const int n = host->GetGameSpecificSettingsSize(kBaccaratGame);
    if (!block || n <= 0) return;
    std::memcpy(block, data, std::min(size, static_cast<size_t>(n)));
    host->SaveSettingsToFile();
}

void BaccaratRoom::HighlightPlaque(bool on, int seat, bool enableChips) {
    CasinoRoom::HighlightPlaque(on, seat, enableChips);
}

void BaccaratRoom::CueScript() {
    if (roomScript) roomScript->SetNextStateTicks(1, 0);
}

void BaccaratRoom::DeleteFinishedBettingDialog() { CasinoRoom::DeleteFinishedBettingDialog(); }

void BaccaratRoom::PlayCardSound() {
    if (Shell* s = TheShell())
        s->PlayASound(kBaccaratCardSound, nullptr, false, kBacTableCardSoundPriority, 1, 1.0f, 0.5f, nullptr);
}

bool BaccaratRoom::HasDisplay() { return baccaratDisplay != nullptr; }

void BaccaratRoom::ShowBet(int seat, int bet) {
    if (baccaratDisplay) baccaratDisplay->ShowBet(seat, bet);
}

void BaccaratRoom::ShowAll() {
    if (baccaratDisplay) baccaratDisplay->Show();
}

void BaccaratRoom::ShowHandResult(int seat, int bet, int code) {
    BaccaratBetArea* area = baccaratDisplay ? baccaratDisplay->GetBetArea(bet) : nullptr;
    if (area) area->ShowHandResult(seat, 0, code);
}

void BaccaratRoom::HideHandResult(int bet) {
    BaccaratBetArea* area = baccaratDisplay ? baccaratDisplay->GetBetArea(bet) : nullptr;
    if (area) area->HideHandResult();
}

void BaccaratRoom::HideGameResult() {
    if (baccaratDisplay) baccaratDisplay->HideGameResult();
}
