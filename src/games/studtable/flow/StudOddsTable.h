#pragma once
// A stud table game played away from the casino for the odds: the game's
// own state on a table that draws nothing, one seat with a deep bank on a
// seam of its own, each stake placed as its chips would place it, and the
// seat settled by the state's own payout, as the table settles it.

#include <cstdint>
#include <memory>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/studtable/rules/StudState.h"
#include "games/studtable/rules/StudTable.h"
#include "platform/base/OSRandom.h"
#include "shell/PlayerShellHooks.h"

// Player files that know only this table's block.
class StudOddsHooks : public PlayerShellHooks {
public:
    explicit StudOddsHooks(const StudTableSetup& spec) : spec_(spec) {}
    int GetNumberOfGames() override;
    int GetSizeOfProductSpecificSettings() override;
    int GetSizeOfGameSettings(int game) override;
    void InitGameSettings(int game, char* block) override;

private:
    const StudTableSetup& spec_;
};

// Seat 0, heads-up against the dealer. Installs itself as the seam and the
// player hooks for its lifetime, and its own generator, seeded, as the one
// the game's code draws from.
class StudOddsSeat {
public:
    StudOddsSeat(const StudTableSetup& spec, int seed, int minBet);
    ~StudOddsSeat();
    StudOddsSeat(const StudOddsSeat&) = delete;
    StudOddsSeat& operator=(const StudOddsSeat&) = delete;

    // A new round on the state: the deck shuffled, the circles cleared, the
    // bank refilled to where the round's change is measured from.
    void NewRound(StudState& state);
    // The hand's cards off the top of the deck.
    static void Deal(StudState& state, int hand);
    // `dollars` on the seat's bet of that kind, as one click would put them.
    void Stake(StudState& state, int kind, int dollars);
    // Settles the seat as the table does; the bank's change since NewRound.
    int64_t SettleCents(StudState& state);

private:
    // First made and last gone, so that the table and the state draw from it.
    OSRandom random_;
    RandomGeneratorScope drawFrom_;

protected:
    NullStudTable table_;

private:
    StudOddsHooks hooks_;
    NullCasinoSeam seam_;
    CasinoPlayer player_;
    int64_t startCents_ = 0;
};

// The seat with the game's state on its table.
template <class State>
class StudOddsTable : public StudOddsSeat {
public:
    StudOddsTable(const StudTableSetup& spec, int seed, int minBet)
        : StudOddsSeat(spec, seed, minBet), state_(std::make_unique<State>(table_)) {
        state_->Init();
    }
    ~StudOddsTable() { state_.reset(); }
    State& S() { return *state_; }

private:
    std::unique_ptr<State> state_;
};
