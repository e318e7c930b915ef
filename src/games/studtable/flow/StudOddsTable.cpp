/*
 * Runs a stud game's own state outside the casino and measures each round as a change in one
 * seat's bank. The constructor installs the seat's hooks and seam globally, so they must stay
 * alive until the destructor clears them. NewRound comes first in a round, because SettleCents
 * subtracts the bank it recorded.
 */
#include "games/studtable/flow/StudOddsTable.h"

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoSettings.h"
#include "engine/core/zebGlue.h"
#include "games/studtable/rules/StudOptions.h"
#include "platform/base/OSRandom.h"

namespace {
// In cents this is 10,000,000,000, more than 32 bits hold, so the balances are kept as int64_t.
constexpr int kStudOddsBank = 100000000;
}  // namespace

int StudOddsHooks::GetNumberOfGames() { return kCasinoGames; }
int StudOddsHooks::GetSizeOfProductSpecificSettings() { return static_cast<int>(kCasinoSettingsSize); }
// Any other game reports a size of 1, and InitGameSettings leaves its block untouched.
int StudOddsHooks::GetSizeOfGameSettings(int game) { return game == spec_.game ? spec_.BlockSize() : 1; }
void StudOddsHooks::InitGameSettings(int game, char* block) {
    if (game == spec_.game && block) WriteStudBlock(spec_, DefaultStudBlock(spec_), reinterpret_cast<uint8_t*>(block));
}

StudOddsSeat::StudOddsSeat(const StudTableSetup& spec, int seed, int minBet)
    : random_(seed), drawFrom_(random_), table_(spec), hooks_(spec) {
    SetPlayerShellHooks(&hooks_);
    SetCasinoSeam(&seam_);
    seam_.minBet = minBet;
    seam_.maxBet = 1000 * minBet;
    seam_.seats.resize(kStudSeats, nullptr);
    player_.Init(0, PLAYER_HUMAN_FACE);
    player_.SetBank(Money{kStudOddsBank, 0});
    seam_.seats[0] = &player_;
    seam_.curPlayer = &player_;
}

// The body runs before the members are destroyed, so the globals let go of hooks_ and seam_ while
// both still exist.
StudOddsSeat::~StudOddsSeat() {
    seam_.seats.clear();
    seam_.curPlayer = nullptr;
    SetCasinoSeam(nullptr);
    SetPlayerShellHooks(nullptr);
}

void StudOddsSeat::NewRound(StudState& state) {
    state.ResetForNewGame();
    player_.SetBank(Money{kStudOddsBank, 0});
    startCents_ = player_.GetBank().Cents();
}

void StudOddsSeat::Deal(StudState& state, int hand) {
    while (state.GetNumCardsPlayerHasInHand(hand) < state.HandSize(hand)) {
        const CardValue card = state.GetDeck().GetTopCard();
        // An exhausted deck leaves the hand short.
        if (card == kNoCard) return;
        state.AddCard(hand, card);
    }
}

void StudOddsSeat::Stake(StudState& state, int kind, int dollars) {
    Money stake{dollars, 0};
    state.SetCurPlayerIndex(0, false);
    state.GetBet(0, kind).AddToBet(stake, 0, true);
}

int64_t StudOddsSeat::SettleCents(StudState& state) {
    {
        // The inner scope ends the bank operation before the bank is read; a bank 10 dollars below
        // its start then gives -1000.
        BankOperation settlement;
        state.Payout(0);
    }
    return player_.GetBank().Cents() - startCents_;
}
