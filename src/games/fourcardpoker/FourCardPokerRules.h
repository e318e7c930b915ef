#pragma once
// The rules of Four Card Poker as pure functions: the best four cards of a
// hand in this game's own order (four of a kind, straight flush, three of a
// kind, flush, straight, two pair, pair, high card), a seat against the
// dealer (ties to the seat), the ante bonus and Aces Up pay tables, the
// play bet's size, what each of a seat's bets pays and in which order, and
// the chip rules of the three circles. The table, the odds program and the
// computer players all call these.

#include "cards/Card.h"
#include "shell/Money.h"

constexpr int kFourCardPokerBestCards = 4;
constexpr int kFourCardPokerSeatCards = 5;
constexpr int kFourCardPokerDealerCards = 6;

// A seat's three bets, index seat * 3 + kind.
enum FourCardPokerBetKind : int {
    kFourCardPokerPlayBet = 0,
    kFourCardPokerAnteBet = 1,
    kFourCardPokerAcesUpBet = 2,
};

constexpr int kFourCardPokerLoses = 0;
constexpr int kFourCardPokerWins = 1;
constexpr int kFourCardPokerPush = 2;

// Most antes a play bet may be.
constexpr int kFourCardPokerMaxPlayAntes = 3;

// A key that orders four-card hands as this game ranks them (a larger key
// the better hand; equal keys tie). Empty slots make no hand: key 0.
int FourCardPokerHandKey(const CardValue* four);
// The best four of the first `slots` cards (empty slots skipped; at most
// six cards). With fewer than four cards the cards held, the rest empty.
void FourCardPokerBestFour(const CardValue* hand, int slots, CardValue best[kFourCardPokerBestCards]);
// The ranking's value (1 high card .. 9 straight flush) of the best four.
int FourCardPokerHandValue(const CardValue* hand, int slots);
// 1 the seat's best four beats or ties the dealer's, 0 the dealer's wins.
int FourCardPokerHandResult(const CardValue* seat, int seatSlots, const CardValue* dealer, int dealerSlots);
// Ante bonus to one by the best four's value: four of a kind 25, straight
// flush 20, three of a kind 2; 0 otherwise.
int FourCardPokerAnteBonusOdds(int handValue);
// Aces Up to one: 50, 40, 9 for those, flush 6, straight 4, two pair 2,
// pair 1 (a pair of aces; pairOfAces says so); 0 otherwise.
int FourCardPokerAcesUpOdds(int handValue, bool pairOfAces);
// What Aces Up pays on: two pair or better, or a pair of aces.
bool FourCardPokerWinsAcesUp(const CardValue* hand, int slots);
// A computer seat plays three antes with a pair of tens or better.
bool FourCardPokerPlaysThreeAntes(const CardValue* hand, int slots);
// The computer players' fold rule (also the advice): fold high card and a
// pair of twos.
bool FourCardPokerShouldFold(const CardValue* hand, int slots);

// ---- Settling a seat ---------------------------------------------------------------

struct FourCardPokerStakes {
    Money ante{0, 0};
    Money play{0, 0};
    Money acesUp{0, 0};
};

enum class FourCardPokerPayKind { kResult, kAnteBonus, kAcesUp };

// One payment of a seat's settlement: the bet, what kind of payment, its
// result code, what goes back into the bank (the stake too, except for the
// ante bonus, which leaves the stake alone) and what it adds to the nets.
struct FourCardPokerPayment {
    FourCardPokerBetKind bet = kFourCardPokerAnteBet;
    FourCardPokerPayKind kind = FourCardPokerPayKind::kResult;
    int result = kFourCardPokerLoses;
    Money toBank{0, 0};
    Money net{0, 0};
};

struct FourCardPokerSettlement {
    // A seat that played: play, ante bonus, ante, Aces Up; a seat that
    // folded: the ante lost, then the Aces Up.
    FourCardPokerPayment payments[4];
    int count = 0;
    Money toBank{0, 0};
    Money net{0, 0};
};

// Winnings of stake * odds, at most a billion dollars.
Money FourCardPokerWinnings(Money stake, int odds);
FourCardPokerSettlement SettleFourCardPokerSeat(const CardValue* seat, int seatSlots, const CardValue* dealer,
                                                int dealerSlots, const FourCardPokerStakes& stakes, bool folded);

// ---- Chips -------------------------------------------------------------------------

enum class FourCardPokerChipVerdict {
    kAccepted,
    kRefused,            // silently: under the minimum or the play under the ante
    kNoFundsForPlay,     // the ante could not be matched by a play bet
    kNoFundsForAcesUp,   // an Aces Up chip would leave the ante uncovered
};

struct FourCardPokerChip {
    FourCardPokerChipVerdict verdict = FourCardPokerChipVerdict::kAccepted;
    int amount = 0;  // the adjusted dollars (negative: chips off)
};

// What a chip of `requested` dollars (0: the chosen bet, else the
// minimum) does on one circle, with `here` dollars on it, the seat's ante
// and play, the table minimum and the bank (chips leave the bank when
// placed). A play bet ends between one and three antes.
FourCardPokerChip FourCardPokerAdjustChip(FourCardPokerBetKind kind, int requested, int chosenBet, int here, int ante,
                                          int play, int minBet, int bankDollars);
// The message-box text of a refused chip told to a human; nullptr if none.
const char* FourCardPokerChipRefusalKey(FourCardPokerChipVerdict verdict);
