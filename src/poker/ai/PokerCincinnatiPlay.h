#pragma once
// The betting that Cincinnati and criss-cross share once a seat's hand is
// valued: the locked and nearly locked hands, the pot-odds test, value bets
// and bluffs with their downgrades, and the passive play. Each game gives
// its fold line, its betting chance and its parameters.

#include "poker/ai/PokerHoldemDecision.h"

// Round strategies only these two games use (besides the hold'em family's).
namespace PokerWidowSplitStrategy {
inline constexpr short kSplitLockedLastCard = 6;
inline constexpr short kSplitLocked = 7;
inline constexpr short kHighLockedLastCard = 8;
inline constexpr short kHighLockedEarly = 9;
}  // namespace PokerWidowSplitStrategy

class PokerCincinnatiPlay {
public:
    struct Game {
        // The value x of the fold line x / 20 + 1 (already raised to -19).
        int (*foldLine)(PokerHoldemDecision&, int cardsInWidow, int playersLeftInPot);
        int (*fudged)(PokerHoldemDecision&, int cardsInWidow, short level);
    };

    PokerCincinnatiPlay(PokerHoldemDecision& decision, const Game& game) : d_(decision), game_(game) {}

    // Steps after the evaluation: the action for the seat's round strategy.
    int Play(int cardsInWidow, int playersLeftInPot);
    // Value bet (3-5) or bluff (10-12) against the bet levels; false leaves the strategy.
    bool DetermineStrength(int playersLeftInPot);

    // The mood, the unread second mood and the trust in each seat, drawn at the first decision of a hand.
    static void DrawRandomizers(PokerHoldemDecision& d);
    // The other active seats' bets and raises, this round or over the hand.
    static int OthersBetsThisRound(PokerHoldemDecision& d);
    // A plan the seat keeps when players leave.
    static bool KeepsPlanWhenPlayersLeave(short strategy);
    // How much the seat makes of another seat's betting: 1 when suspected,
    // less its checks (when `checksCount`) weighed by `checkWeight`.
    static double Respect(PokerHoldemDecision& d, int other, int potIndex, int playersInPot, bool checksCount,
                          short checkWeight);

private:
    int PlayLocked(int checkOneIn);
    int PlayHighLocked();
    int PlayValueOrBluff(int cardsInWidow);
    int PlayPassively();

    PokerHoldemDecision& d_;
    const Game& game_;
};
