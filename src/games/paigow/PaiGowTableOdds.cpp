/*
 * Measures Pai Gow returns by playing whole rounds on a private table: in one simulation seat 0
 * bets against the dealer, in the other it holds the bank. Each builds a table object that
 * installs its own hooks, casino seam and random generator. A round then deals and sets the hands,
 * puts the stakes down, settles, and takes the change in seat 0's bank as its net. The nets and
 * their squares are summed and become a mean and standard error at the end.
 */
#include "games/paigow/PaiGowTableOdds.h"

#include <cmath>
#include <memory>

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/paigow/PaiGowState.h"
#include "games/studtable/rules/StudOptions.h"
#include "games/studtable/rules/StudTable.h"
#include "platform/base/OSRandom.h"
#include "shell/PlayerShellHooks.h"

int PaiGowPlainTableHooks::GetNumberOfGames() { return kCasinoGames; }
int PaiGowPlainTableHooks::GetSizeOfProductSpecificSettings() { return static_cast<int>(kCasinoSettingsSize); }
// Other games report a size of 1, and InitGameSettings leaves their blocks untouched.
int PaiGowPlainTableHooks::GetSizeOfGameSettings(int game) {
    return game == kPaiGowGame ? PaiGowSetup(kPaiGowPlainVariation).BlockSize() : 1;
}
void PaiGowPlainTableHooks::InitGameSettings(int game, char* block) {
    const StudTableSetup& spec = PaiGowSetup(kPaiGowPlainVariation);
    if (game == kPaiGowGame && block) WriteStudBlock(spec, DefaultStudBlock(spec), reinterpret_cast<uint8_t*>(block));
}

namespace {

constexpr int kPaiGowOddsStake = 10;
constexpr int kPaiGowOddsBank = 100000000;

// A $10 table of its own, on a seam and a generator of its own, for the run's
// length.
class PaiGowOddsTable {
public:
    // The seam holds raw pointers into players_, and seats from seatsTaken up stay null. With
    // seatsTaken 1, just seat 0 is occupied.
    PaiGowOddsTable(int seed, int seatsTaken)
        : random_(seed), drawFrom_(random_), table_(PaiGowSetup(kPaiGowPlainVariation)) {
        SetPlayerShellHooks(&product_);
        SetCasinoSeam(&seam_);
        seam_.minBet = kPaiGowOddsStake;
        seam_.maxBet = 1000;
        seam_.seats.resize(kStudSeats, nullptr);
        for (int s = 0; s < seatsTaken; ++s) {
            players_[s].Init(s, PLAYER_HUMAN_FACE);
            players_[s].SetBank(Money{kPaiGowOddsBank, 0});
            seam_.seats[static_cast<size_t>(s)] = &players_[s];
        }
        state_ = std::make_unique<PaiGowState>(table_, kPaiGowPlainVariation);
        state_->Init();
    }
    // The state goes first, while the seam and players still exist. The global hooks and seam end
    // up null rather than put back, so another table's lifetime must not overlap this one.
    ~PaiGowOddsTable() {
        state_.reset();
        seam_.seats.clear();
        SetCasinoSeam(nullptr);
        SetPlayerShellHooks(nullptr);
    }
    PaiGowState& State() { return *state_; }
    CasinoPlayer& Player(int seat) { return players_[seat]; }

    // A new round: every hand in the game dealt and set by the house way.
    void Deal(int banker) {
        state_->ResetForNewGame();
        state_->SetBanker(banker);
        for (int s = 0; s < kStudHands; ++s) {
            // The dealer is dealt in every round, so the playing test covers just the four seats.
            if (s != kStudDealerSeat && !state_->IsPlaying(s)) continue;
            for (int i = 0; i < kPaiGowCardsPerHand; ++i) state_->AddCard(s, state_->GetDeck().GetTopCard());
        }
        state_->DealFinished();
        for (int s = 0; s < kStudHands; ++s)
            if (state_->GetNumCardsPlayerHasInHand(s) > 0) state_->SetHouseWay(s);
    }
    // The seat's $10, as its chips would put it down.
    void Stake(int seat) {
        // Refilling the bank before each stake starts every round from the same amount, so a long
        // losing run cannot empty it.
        players_[seat].SetBank(Money{kPaiGowOddsBank, 0});
        players_[seat].bHasBet = 1;
        Money stake{kPaiGowOddsStake, 0};
        // The bet is placed with the seat as current player in both the seam and the state. Just
        // the state's index is restored afterwards; the seam keeps the last seat staked.
        const int saved = state_->GetCurPlayerIndex();
        seam_.curPlayer = &players_[seat];
        state_->SetCurPlayerIndex(seat, false);
        state_->GetBet(seat, kPaiGowMainBet).AddToBet(stake, 0, true);
        state_->SetCurPlayerIndex(saved, false);
    }

private:
    // First made and last gone: the table draws from its own generator for
    // its whole life.
    OSRandom random_;
    RandomGeneratorScope drawFrom_;
    PaiGowPlainTableHooks product_;
    NullCasinoSeam seam_;
    NullStudTable table_;
    CasinoPlayer players_[kStudSeats];
    std::unique_ptr<PaiGowState> state_;
};

void PaiGowOddsFinish(double sum, double sumSquares, long n, double& mean, double& se) {
    if (n <= 0) return;
    const double m = sum / n;
    const double variance = sumSquares / n - m * m;
    mean = 100.0 * m;
    se = 100.0 * std::sqrt(variance > 0 ? variance / n : 0);
}

}  // namespace

PaiGowMainBetResult SimulatePaiGowMainBetAtTable(long hands, int seed, bool lowStraightSecond) {
    PaiGowOddsTable t(seed, 1);
    PaiGowState& state = t.State();
    state.SetShouldConsiderLowStraightAsSecondHighest(lowStraightSecond);
    PaiGowMainBetResult r;
    double sum = 0, sumSquares = 0;
    for (long i = 0; i < hands; ++i) {
        t.Deal(kStudDealerSeat);
        t.Stake(0);
        const int64_t before = t.Player(0).GetBank().Cents();
        {
            // The inner block ends the bank operation before the bank is read again.
            BankOperation settlement;
            state.Payout(0);
        }
        const int result = state.GetHandResult(0);
        r.wins += result == kPaiGowWins;
        r.pushes += result == kPaiGowPush;
        r.losses += result == kPaiGowLoses;
        // The bank was noted after the stake went down, so the stake is subtracted here: a win
        // brings back 1950 cents, 1.95 stakes, for a net of 0.95; a push gives 0 and a loss -1.
        const double net = static_cast<double>(t.Player(0).GetBank().Cents() - before) / (kPaiGowOddsStake * 100) - 1.0;
        sum += net;
        sumSquares += net * net;
    }
    r.hands = hands;
    PaiGowOddsFinish(sum, sumSquares, hands, r.returnPercent, r.standardErrorPercent);
    return r;
}

PaiGowBankerResult SimulatePaiGowBanker(long rounds, int seed) {
    PaiGowOddsTable t(seed, kStudSeats);
    PaiGowState& state = t.State();
    PaiGowBankerResult r;
    double sum = 0, sumSquares = 0;
    // Three seats and the dealer's minimum stake, $10 each, make 4000 cents; a banker's gain of
    // 1900 cents counts as 0.475.
    const double faced = 4.0 * kPaiGowOddsStake * 100;
    for (long i = 0; i < rounds; ++i) {
        t.Deal(0);
        for (int s = 1; s < kStudSeats; ++s) t.Stake(s);
        state.PlaceDealerStake();
        // The banker puts down no stake, so its net needs no stake subtracted.
        t.Player(0).SetBank(Money{kPaiGowOddsBank, 0});
        const int64_t before = t.Player(0).GetBank().Cents();
        {
            BankOperation settlement;
            for (int s; (s = state.GetNextPlayerToResolveBetsFor()) != -1;) {
                state.Payout(s);
                // Marking the seat finished lets the walk move on, here 3, 1, 2, then the dealer.
                // The dealer has no entry in players_, and index 4 would run past the array.
                if (s != kStudDealerSeat) t.Player(s).bFinishedThisGame = 1;
            }
        }
        const double net = static_cast<double>(t.Player(0).GetBank().Cents() - before) / faced;
        sum += net;
        sumSquares += net * net;
    }
    r.rounds = rounds;
    PaiGowOddsFinish(sum, sumSquares, rounds, r.returnPercent, r.standardErrorPercent);
    return r;
}
