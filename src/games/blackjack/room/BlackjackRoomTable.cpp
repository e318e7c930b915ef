// The blackjack room's answers about money on the table and the nets, and
// what the rules state asks of the room (BlackjackTable).

#include <cstring>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/BetAreaDisplay.h"
#include "casino/table/BetTag.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "games/blackjack/display/BlackjackDisplay.h"
#include "games/blackjack/flow/BlackjackGame.h"
#include "games/blackjack/room/BlackjackGlobals.h"
#include "games/blackjack/rules/BlackjackOptions.h"
#include "games/blackjack/room/BlackjackRoom.h"
#include "games/blackjack/rules/BlackjackState.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "shell/Shell.h"

namespace {

constexpr int kBjTableContinueBox = 7;

bool BjTableValidSeat(int seat) { return seat >= 0 && seat < 4; }

// A player's block of the game when it is whole; null otherwise (a block too
// short to hold the nets is never written into).
uint8_t* BjTableBlock(Player* player, size_t size) {
    if (!player || !player->HasSettingsBlocks()) return nullptr;
    if (player->GetGameSpecificSettingsSize(-1) < static_cast<int>(size)) return nullptr;
    return reinterpret_cast<uint8_t*>(player->GetGameSpecificSettings(-1));
}

// Adds an amount to the big-endian Money field at `offset`.
void BjTableAddToNet(uint8_t* block, int offset, Money amount) {
    ByteReader in(block + offset, 8, ByteOrder::Big);
    const Money total = ReadMoney(in) + amount;
    ByteWriter out(ByteOrder::Big);
    WriteMoney(out, total);
    std::memcpy(block + offset, out.Data().data(), 8);
}

}  // namespace

// ---- Money on the table ---------------------------------------------------------------------------

// Exactly what ReturnBetsToPlayer would give back.
void BlackjackRoom::GetTotalBet(int seat, Money& total) {
    total = Money{0, 0};
    if (!blackjackState || !BjTableValidSeat(seat)) return;
    total = blackjackState->UndecidedStakes(seat);
}

void BlackjackRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (blackjackState && BjTableValidSeat(seat)) blackjackState->DecidedReturn(seat, back, staked);
}

void BlackjackRoom::HideAllBetTexts(BetAreaDisplay* except) {
    if (blackjackDisplay) blackjackDisplay->HideBetTexts(except);
}

bool BlackjackRoom::AdjustBetText(BetAreaDisplay*, int, int, BetTag* tag, Money amount, zebActor* (*)[4][30]) {
    SetCardTableBetTagText(tag, amount);
    return true;
}

void BlackjackRoom::HumanPlacedABet() {
    if (CasinoPlayer* p = GetCurPlayer()) p->bHasBet = 1;
    if (blackjackGame) blackjackGame->Tick();
}

// Every hand still awaiting its result gives its stake back (doubles and
// insurance with it), whether or not the seat had finished betting: the game
// restarts after it. A settled hand's chips show what the bank already holds
// (split hands settle one by one): cleared, not paid again. A hand whose
// outcome is decided keeps its stake for its settlement; once an exit has
// paid the round, nothing is paid again.
void BlackjackRoom::ReturnBetsToPlayer(int seat) {
    if (!blackjackState || !BjTableValidSeat(seat) || roundSettledByExit_) return;
    BlackjackBet& bet = blackjackState->GetBet(seat);
    BlackjackState::Outcome decided;
    for (int spot = 0; spot < kBetSpots; ++spot)
        if (blackjackState->UndecidedStake(seat, spot) == Money{0, 0} &&
            !blackjackState->DecidedOutcome(seat, spot, decided))
            bet.ClearBet(seat, spot);
    ReturnBetsOnTable(bet, seat);
}

bool BlackjackRoom::MayTakeBetBack(const CasinoBet&, int seat, int spot) {
    BlackjackState::Outcome decided;
    return !blackjackState || !blackjackState->DecidedOutcome(seat, spot, decided);
}

bool BlackjackRoom::IsDealerVoiceOn() { return blackjackState && blackjackState->IsDealerVoiceOptionOn(); }

// ---- Nets ---------------------------------------------------------------------------------------------------

void BlackjackRoom::SaveTournamentNet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    uint8_t* block = BjTableBlock(p, ids_.blockSize);
    if (!block) return;
    BjTableAddToNet(block, ids_.netTournament, p->tournamentNet);
    p->SaveSettingsToFile();
}

void BlackjackRoom::SaveRegularNet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    uint8_t* block = BjTableBlock(p, ids_.blockSize);
    if (!block) return;
    BjTableAddToNet(block, ids_.netRegular, p->net);
    p->SaveSettingsToFile();
}

// Booked under the count the game's bets were placed at, so a hand's money
// lands in one field however the count moves while it is played.
void BlackjackRoom::SaveSpecialNet(CasinoPlayer* player, int, Money amount) {
    if (!player || !player->IsHuman() || InOrEnteringATournament() || player->bTakingLoan) return;
    uint8_t* block = BjTableBlock(player, ids_.blockSize);
    if (!block || !blackjackState) return;
    const int count = blackjackState->GetBetTrueCount();
    const int field = count < 0 ? ids_.netNegative : count == 0 ? ids_.netZero : ids_.netPositive;
    BjTableAddToNet(block, field, amount);
}

// ---- The host's block -----------------------------------------------------------------------------------------

uint8_t* BlackjackRoom::GetWritableHostBlock() {
    Shell* s = TheShell();
    return BjTableBlock(s ? s->GetHost() : nullptr, ids_.blockSize);
}

void BlackjackRoom::SetContinueOption(bool on) {
    uint8_t* block = GetWritableHostBlock();
    if (!block) return;
    BlackjackRoomIds::SetOption(block, ids_.boxes[kBjTableContinueBox], on);
    if (Shell* s = TheShell()) s->SaveHostSettings();
}

bool BlackjackRoomIds::GetOption(const uint8_t* block, Field field) {
    for (int i = 0; i < field.width; ++i)
        if (block[field.offset + i] != 0) return true;
    return false;
}

void BlackjackRoomIds::SetOption(uint8_t* block, Field field, bool on) {
    // A word is big-endian: its value sits in its last byte.
    for (int i = 0; i < field.width; ++i) block[field.offset + i] = 0;
    block[field.offset + field.width - 1] = on ? 1 : 0;
}

// ---- What the rules state asks (BlackjackTable) -------------------------------------------------------------

const uint8_t* BlackjackRoom::GetHostBlock(size_t& size) {
    size = 0;
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    if (!host || !host->HasSettingsBlocks()) return nullptr;
    const int n = host->GetGameSpecificSettingsSize(-1);
    const char* block = host->GetGameSpecificSettings(-1);
    if (!block || n <= 0) return nullptr;
    size = static_cast<size_t>(n);
    return reinterpret_cast<const uint8_t*>(block);
}

int BlackjackRoom::GetTournamentNumDecks() { return epoProductShell ? epoProductShell->state.tournamentNumDecks : 2; }

void BlackjackRoom::HighlightPlaque(bool on, int seat, bool enableChips) {
    CasinoRoom::HighlightPlaque(on, seat, enableChips);
}

void BlackjackRoom::CueScript() {
    if (roomScript) roomScript->SetNextStateTicks(kRoomScriptTick, 0);
}

int BlackjackRoom::GetTournamentLength() { return CasinoRoom::GetTournamentLength(); }

int BlackjackRoom::GetTournamentHand() { return CasinoRoom::GetTournamentHand(); }

Money BlackjackRoom::GetHighestScoreInTournament() { return CasinoRoom::GetHighestScoreInTournament(); }

Money BlackjackRoom::GetAmountLeadingTournamentBy() { return CasinoRoom::GetAmountLeadingTournamentBy(); }

bool BlackjackRoom::HasDisplay() { return blackjackDisplay != nullptr; }

void BlackjackRoom::ShowBet(int seat, int spot) {
    if (blackjackDisplay) blackjackDisplay->ShowBet(seat, spot);
}

void BlackjackRoom::ClearChips(int seat, int hand) {
    if (blackjackDisplay) blackjackDisplay->ClearBetChips(seat, hand);
}

void BlackjackRoom::ShowAll() {
    if (blackjackDisplay) blackjackDisplay->Show();
}

void BlackjackRoom::ModifyTutorialText(int box, const std::string& title, const std::string& text) {
    if (tutorialDialog) tutorialDialog->ModifyTutorialText(box, title.c_str(), text.c_str());
}

void BlackjackRoom::ModifyTutorialPicture(int box, int picture, int marker, int x, int y) {
    if (tutorialDialog) tutorialDialog->ModifyTutorialPicture(box, picture, marker, sPOINT{x, y});
}
