#pragma once
// Helpers for the pot tests: a table that answers the pot's questions, and
// full showdowns run the way the play scripts run them.

#include <cstdint>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/PokerPot.h"

namespace pottest {

using pokertest::Value;

class FakeTable : public PokerPotTable {
public:
    void OnBettingRoundStarted() override { ++roundsStarted; }
    bool InATournament() const override { return tournament; }

    bool tournament = false;
    int roundsStarted = 0;
};

// What one side pot paid.
struct SidePot {
    int64_t level = 0;
    std::vector<short> showOrder;  // seats asked to show, in order
    int result = 0;                // winner or TIE; for high-low the high half's answer
    int lowResult = 0;             // high-low only: the low half's answer
    std::vector<int64_t> paid;     // per seat; high plus low for a high-low split
    std::vector<int64_t> high, low;
};

struct Showdown {
    std::vector<SidePot> pots;
    std::vector<int64_t> total;  // per seat over every pot
};

// The hands of a high-low showdown.
struct HighLowHands {
    std::vector<PokerHandValue> high, low;
    std::vector<PokerPot::Declaration> declarations;  // empty: cards speak
};

namespace detail {

template <typename Record, typename Settle>
Showdown Run(PokerPot& pot, Record record, Settle settle) {
    Showdown out;
    const short n = pot.GetTotalPlayers();
    out.total.assign(n, 0);
    std::vector<bool> everShown(n, false);
    for (int guard = 0; guard < 64 && pot.GenerateNextShowdown(); ++guard) {
        SidePot sp;
        sp.level = pot.GetCurrentShowdownLevel();
        for (short s = pot.GetShowdownPlayer(); s >= 0; s = pot.GetShowdownPlayer()) {
            if (static_cast<int>(sp.showOrder.size()) > n) break;  // the pot keeps asking: stop
            sp.showOrder.push_back(s);
            everShown[s] = true;
            record(s);
        }
        sp.paid.assign(n, 0);
        sp.high.assign(n, 0);
        sp.low.assign(n, 0);
        settle(sp, everShown);
        for (short i = 0; i < n; ++i) out.total[i] += sp.paid[i];
        out.pots.push_back(sp);
    }
    return out;
}

}  // namespace detail

// Settles every side pot on high values (high) or low values.
inline Showdown SettleAll(PokerPot& pot, const std::vector<PokerHandValue>& values, bool high) {
    return detail::Run(
        pot, [&](short s) { pot.SetShowdownPlayer(s, values[s]); },
        [&](SidePot& sp, const std::vector<bool>& shown) {
            sp.result = pot.GetShowdownWinner(high);
            for (short i = 0; i < pot.GetTotalPlayers(); ++i)
                if (shown[i]) sp.paid[i] = pot.GetShowdownChips(i);
        });
}

// Settles every side pot as a high-low split against the qualifier.
inline Showdown SettleAllHighLow(PokerPot& pot, const HighLowHands& hands, PokerHandValue qualifier) {
    return detail::Run(
        pot,
        [&](short s) {
            const PokerPot::Declaration d = hands.declarations.empty() ? PokerPot::CARDSSPEAK : hands.declarations[s];
            pot.SetHighLowShowdownPlayer(s, hands.high[s], hands.low[s], d);
        },
        [&](SidePot& sp, const std::vector<bool>& shown) {
            pot.GenerateHighLowShowdownSplit(qualifier);
            sp.result = pot.GetHighLowShowdownWinner(true);
            sp.lowResult = pot.GetHighLowShowdownWinner(false);
            for (short i = 0; i < pot.GetTotalPlayers(); ++i) {
                if (!shown[i]) continue;
                sp.high[i] = pot.GetHighLowShowdownChips(i, true);
                sp.low[i] = pot.GetHighLowShowdownChips(i, false);
                sp.paid[i] = sp.high[i] + sp.low[i];
            }
        });
}

// A pot where seats 0 .. contenders-1 each put in `each` and one more seat
// (the last) folded after putting in `folded`. Seat 0 made the last raise.
inline void PotWithFoldedSeat(PokerPot& pot, short contenders, int64_t each, int64_t folded) {
    const short folder = contenders;
    pot.Initialize(static_cast<short>(contenders + 1));
    pot.StartBettingRound(folder, PokerPot::kRaisesPerRound);
    pot.Bet(folded);
    pot.Raise(each - folded);
    for (short s = 1; s < contenders; ++s) pot.Call();
    pot.Fold();
}

// A pot of antes only: nobody bet or raised.
inline void PotOfAntes(PokerPot& pot, short seats, int64_t ante) {
    pot.Initialize(seats);
    pot.StartAnteRound(ante, 0);
    for (short s = 0; s < seats; ++s) pot.Ante();
}

inline PokerHandValue Pair(int rank) { return Value(PokerHandValue::OnePair, rank); }
inline PokerHandValue HighCard(int rank) { return Value(PokerHandValue::NoPair, rank); }
// An n-high low (smaller is better).
inline PokerHandValue LowOf(int top, int k1 = 0, int k2 = 0, int k3 = 0, int k4 = 0) {
    return Value(PokerHandValue::NoPair, top, k1, k2, k3, k4);
}
// The value that marks a hand without a low.
inline PokerHandValue NoLow() { return Value(PokerHandValue::FiveOfAKind, 14); }

}  // namespace pottest
