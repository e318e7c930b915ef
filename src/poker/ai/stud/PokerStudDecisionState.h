#pragma once
// What the stud family's decisions (seven-card stud, stud high-low, five-card
// stud and the stud home games) keep of each seat between calls within a
// hand, and what they share at the table: the highest spade nobody has shown
// and the best hand each seat's up cards allow. The table owns one and keeps
// it across hands; the stud deal resets each seat it deals in.

#include <array>

#include "poker/PokerCard.h"
#include "poker/PokerHandValue.h"

class PokerStudDecisionState {
public:
    static constexpr int kSeats = 8;
    // Final categories, five of a kind first and no pair last; lows five-high
    // to king-high, then no low.
    static constexpr int kCategories = 10;
    // High-low counts against one opponent, by its low (better, equal,
    // worse), each by its high (better, equal, worse).
    static constexpr int kSplitCounts = 9;

    // How the seat means to play the rest of the betting round.
    enum Strategy : short {
        DECIDE_AFRESH = 1,
        CALLING_STATION = 2,
        VALUE_BET_1 = 3,
        VALUE_BET_3 = 5,
        UNBEATABLE = 6,
        SPLITS_THE_POT = 7,
        SHOWS_THE_ACE_OF_SPADES = 8,
        HOLDS_THE_SPLITTING_CARD = 9,
        ALMOST_UNBEATABLE = 10,
        BLUFF_1 = 11,
        BLUFF_3 = 13,
    };

    struct Seat {
        // Cards in the stud hand at the seat's last full evaluation; -1 stale.
        short studCardsEvaluated = -1;
        // Card count at which the seat was last asked to match the baseball pot; -1 none.
        short lastStudMatchRound = -1;

        short evaluationBasedOnPlayersLeft = 0;
        short roundStrategy = DECIDE_AFRESH;
        double expectationOfWinning = 0;
        double expectationHigh = 0;
        double expectationLow = 0;
        // The mood drawn at third street and the trust in each seat's record.
        double randomizer1 = 1.0;
        std::array<double, kSeats> randomizer3{1, 1, 1, 1, 1, 1, 1, 1};
        short bluffIndex = 0;
        // How strong the seat's up cards look, 0-10.
        short scareCardIndex = 0;
        bool holeStrength = false;
        // Murder: an active opponent shows the ace of spades.
        bool facingTheNutsShowing = false;
        // Five-card stud: an active opponent's up cards could beat the seat's best.
        bool facingPossibleNuts = false;

        // Each other seat's hidden-card choices against this seat's hand
        // (said of the other seat); the seat's own entry rates its real hand
        // against what its up cards could hide.
        std::array<long, kSeats> opponentBetter{};
        std::array<long, kSeats> opponentEqual{};
        std::array<long, kSeats> opponentWorse{};
        std::array<std::array<long, kSplitCounts>, kSeats> opponentSplit{};
        // Completions of the seat's hand by final high category and by best low.
        std::array<short, kCategories> highChances{};
        std::array<short, kCategories> lowChances{};

        // Full evaluations made for this seat: the enumerations' count.
        unsigned fullEvaluations = 0;
    };

    // Null for a seat outside 0-7.
    Seat* GetSeat(int seat) { return seat >= 0 && seat < kSeats ? &seats_[seat] : nullptr; }
    const Seat* GetSeat(int seat) const { return seat >= 0 && seat < kSeats ? &seats_[seat] : nullptr; }

    // The stud deal's call for each seat it deals in.
    void ResetStudSeatForNewHand(int seat) {
        if (Seat* s = GetSeat(seat)) {
            s->studCardsEvaluated = -1;
            s->lastStudMatchRound = -1;
        }
    }

    // High-spade games: the highest spade not yet seen face up.
    PokerCard pcHighSpadeOutstanding;
    // Five-card stud: per seat, the best hand its up cards can still make.
    std::array<PokerHandValue, kSeats> phvBestPossible{};

private:
    std::array<Seat, kSeats> seats_;
};
