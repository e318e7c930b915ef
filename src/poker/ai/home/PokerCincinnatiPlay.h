#pragma once
// The betting that Cincinnati and criss-cross share once a seat's hand is
// valued: the locked and nearly locked hands, the pot-odds test, value bets
// and bluffs with their downgrades, and the passive play. Each game gives
// its fold line, its betting chance and its parameters.

#include "poker/ai/holdem/PokerHoldemDecision.h"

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
        // Values the seat's hand with these widow cards turned, into its state.
        void (*evaluate)(PokerHoldemDecision&, int cardsInWidow);
        double (*expectation)(PokerHoldemDecision&, int cardsInWidow, int playersInPot);
        // Whether this round's bets cool the seat's bluffing at a new widow card.
        bool (*betsCoolBluffing)(PokerHoldemDecision&, int cardsInWidow);
        // The plan a fresh evaluation leaves: deciding afresh or a locked hand.
        short (*freshStrategy)(PokerHoldemDecision&, int cardsInWidow);
    };

    PokerCincinnatiPlay(PokerHoldemDecision& decision, const Game& game) : d_(decision), game_(game) {}

    // The whole decision of a valid seat (the raise war not applied).
    int Decide(int cardsInWidow, int playersInPot, int playersLeftInPot);
    // Value bet (3-5) or bluff (10-12) against the bet levels; false leaves the strategy.
    bool DetermineStrength(int playersLeftInPot);

    // The mood, the unread second mood and the trust in each seat, drawn at the first decision of a hand.
    static void DrawRandomizers(PokerHoldemDecision& d);
    // How much the seat makes of another seat's betting: 1 when suspected,
    // less its checks (when `checksCount`) weighed by `checkWeight`.
    static double Respect(PokerHoldemDecision& d, int other, int potIndex, int playersInPot, bool checksCount,
                          short checkWeight);

private:
    void EvaluateNewWidow(int cardsInWidow, int playersInPot, int playersLeftInPot);
    int Play(int cardsInWidow, int playersLeftInPot);
    int PlayLocked(int checkOneIn);
    int PlayHighLocked();
    int PlayValueOrBluff(int cardsInWidow);
    int PlayPassively(int cardsInWidow);
    // The pot-odds test, weighing chips closed by an all-in seat at the seat's whole chance.
    bool FoldsToTheBet(int cardsInWidow, int playersLeftInPot);
    int BluffMeetsABet(int cardsInWidow);

    PokerHoldemDecision& d_;
    const Game& game_;
};
