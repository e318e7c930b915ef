#pragma once
// The rules of Three Card Poker as pure functions: hands against the
// dealer, the dealer's queen-high qualification, the ante bonus and Pair
// Plus pay tables, what each of a seat's bets pays and in which order, and
// the funds checks for chips and for playing. The table, the odds program
// and the computer players all call these; nothing here keeps state.

#include "cards/Card.h"
#include "shell/Money.h"

constexpr int kThreeCardPokerHandSize = 3;

// A seat's three bets, index seat * 3 + kind.
enum ThreeCardPokerBetKind : int {
    kThreeCardPokerPlayBet = 0,
    kThreeCardPokerAnteBet = 1,
    kThreeCardPokerPairPlusBet = 2,
};

// Hand results and bet results share the ranking's codes.
constexpr int kThreeCardPokerLoses = 0;
constexpr int kThreeCardPokerWins = 1;
constexpr int kThreeCardPokerPush = 2;

// The ranking's hand value (1 high card .. 9 straight flush) of three cards.
int ThreeCardPokerHandValue(const CardValue* hand);
// 1 the seat wins, 0 the dealer wins, 2 a tie. Three of a kind beats a
// straight, a straight beats a flush.
int ThreeCardPokerHandResult(const CardValue* seat, const CardValue* dealer);
// A pair or better, or a high card of queen or above.
bool ThreeCardPokerDealerQualifies(const CardValue* dealer);
// A high-card hand whose highest card is exactly a queen.
bool ThreeCardPokerDealerQualifiesWithQueen(const CardValue* dealer);
// What Pair Plus pays on: a pair or better (straights and flushes too).
bool ThreeCardPokerIsPairOrBetter(const CardValue* hand);
// Pair Plus odds by hand value: pair 1, flush 4, straight 6, three of a
// kind 30, straight flush 40; 0 otherwise.
int ThreeCardPokerPairPlusOdds(int handValue);
// Ante bonus by hand value: straight 1, three of a kind 4, straight flush 5.
int ThreeCardPokerAnteBonusOdds(int handValue);

// ---- Settling a seat ---------------------------------------------------------------

struct ThreeCardPokerStakes {
    Money ante{0, 0};
    Money play{0, 0};
    Money pairPlus{0, 0};
};

// One payment of a seat's settlement: the bet, its result code (0 lost,
// 1 won, 2 push), what goes back into the bank (stake included) and what it
// adds to the nets. The ante bonus is a payment of its own on the ante bet.
struct ThreeCardPokerPayment {
    ThreeCardPokerBetKind bet = kThreeCardPokerAnteBet;
    bool anteBonus = false;
    int result = kThreeCardPokerLoses;
    Money toBank{0, 0};
    Money net{0, 0};
};

struct ThreeCardPokerSettlement {
    // Play, ante bonus, ante, Pair Plus, as the seat's bets are settled;
    // a fold settles the ante and then the Pair Plus as lost.
    ThreeCardPokerPayment payments[4];
    int count = 0;
    Money toBank{0, 0};
    Money net{0, 0};
};

// What a seat's settlement depends on: its hand value, its hand against
// the dealer's and whether the dealer qualified.
struct ThreeCardPokerOutcome {
    int handValue = 1;
    int result = kThreeCardPokerLoses;
    bool dealerQualifies = false;
};
ThreeCardPokerOutcome JudgeThreeCardPokerSeat(const CardValue* seat, const CardValue* dealer);

// One bet paid at the given odds: winnings are stake * odds, each amount
// capped at a billion dollars; a push returns the stake; a loss nothing.
ThreeCardPokerPayment PayThreeCardPokerBet(ThreeCardPokerBetKind bet, int result, Money stake, int odds);
// A seat's whole settlement against the dealer. Bets of zero are not
// placed and are passed by; a seat with only Pair Plus is settled on it alone.
ThreeCardPokerSettlement SettleThreeCardPokerSeat(const CardValue* seat, const CardValue* dealer,
                                                  const ThreeCardPokerStakes& stakes, bool folded);
ThreeCardPokerSettlement SettleThreeCardPokerOutcome(const ThreeCardPokerOutcome& outcome,
                                                     const ThreeCardPokerStakes& stakes, bool folded);

// ---- Funds -------------------------------------------------------------------------

enum class ThreeCardPokerChipVerdict {
    kAccepted,
    kNoFundsForPlay,  // the ante could not be matched by the play bet
    kNoFundsForAnte,  // a Pair Plus chip would leave the play bet uncovered
};

// The whole dollars a chip stakes: the requested amount, else the bet the
// player has chosen, else the table minimum; the first chip of an empty
// circle is at least the minimum; never more than the bank.
int ThreeCardPokerChipAmount(int requested, int chosenBet, int minBet, bool circleEmpty, int bankDollars);
// Whether a chip of that many dollars may go on the ante or Pair Plus
// circle, with anteTotal dollars already on the ante and the bank as it is
// (chips leave the bank when placed).
ThreeCardPokerChipVerdict CheckThreeCardPokerChip(ThreeCardPokerBetKind bet, int amount, int anteTotal,
                                                   int bankDollars);
// The message-box text of a refused chip; nullptr for an accepted one.
const char* ThreeCardPokerChipRefusalKey(ThreeCardPokerChipVerdict verdict);
// The same for a chip the empty circle raised to the table minimum before
// it was refused: the text names the minimum (its one "%d") as the reason,
// since the chip asked for would not have been refused.
const char* ThreeCardPokerRaisedChipRefusalKey(ThreeCardPokerChipVerdict verdict);
// Playing matches the ante: the bank must cover it.
bool ThreeCardPokerCanPlay(Money ante, Money bank);
