#pragma once
// The Pai Gow computer player: reads and compares hands, sets seven cards
// by the house way, classifies the Fortune bonus hands and places the
// computer players' bets.
//
// Every entry that takes a seat analyses that seat's seven cards afresh;
// the analysis stays on the object and the rules read it. Cards are read
// in hand order: rank high to low, equal ranks by suit high to low, the
// joker first. The joker reads as an ace and is wild only to complete a
// straight, a flush or a straight flush.

#include <cstdint>

#include "cards/Card.h"
#include "engine/core/zebObject.h"
#include "games/paigow/PaiGowHandValue.h"
#include "games/paigow/PaiGowTableView.h"

constexpr CardValue kPaiGowJoker = 0x000F;
constexpr int kPaiGowHandTypes = 28;
constexpr int kPaiGowDescriptions = 73;

// Fortune bonus hands beyond the house-way hand types.
enum PaiGowBonusType : int {
    PAIGOW_BONUS_NONE = -1,
    PAIGOW_BONUS_THREE_PAIR = 3,
    PAIGOW_BONUS_THREE_OF_A_KIND = 4,
    PAIGOW_BONUS_STRAIGHT = 5,
    PAIGOW_BONUS_FLUSH = 6,
    PAIGOW_BONUS_STRAIGHT_FLUSH = 12,
    PAIGOW_BONUS_FULL_HOUSE = 20,
    PAIGOW_BONUS_FOUR_OF_A_KIND = 23,
    PAIGOW_BONUS_FIVE_ACES = 26,
    PAIGOW_BONUS_NATURAL_SEVEN_STRAIGHT_FLUSH = 28,
    PAIGOW_BONUS_ROYAL_PLUS_ROYAL_MATCH = 29,
    PAIGOW_BONUS_JOKER_SEVEN_STRAIGHT_FLUSH = 30,
    PAIGOW_BONUS_ROYAL_FLUSH = 31,
};

// One read rank of the analysed hand.
// Bytes, not words: each hand's analysis is kept and copied every round.
struct PaiGowHandInfo {
    int8_t count;
    int8_t suits[5];      // suit index 0..3, 4 the joker
    int8_t positions[5];  // positions in hand order, -1 empty
};

// A run of ranks, low to high; rank 1 stands for an ace at the bottom.
struct PaiGowRun {
    int8_t straight[7];
    int8_t length;               // 0 when none
    int8_t lowRank;              // -1 when none
    int8_t jokerRankInStraight;  // 0 when the joker fills none

    int TopRank() const { return length > 0 ? straight[length - 1] : -1; }
    bool Contains(int rank) const { return length > 0 && rank >= lowRank && rank <= TopRank(); }
};

// The seven-card analysis.
struct PaiGowAnalysis {
    CardValue cards[7];
    PaiGowHandInfo handInfo[15];  // by read rank; 1 repeats the ace
    int16_t suitCounts[4];        // by suit index
    bool hasJoker, hasRealAce;
    bool hasTrueFlush, hasJokerFlush, hasFlush;
    bool hasTrueStraight, hasJokerStraight, hasStraight;
    bool hasTrueStraightFlush, hasJokerStraightFlush, hasStraightFlush;
    bool hasFourOfAKind, hasThreeOfAKind, hasTwoThreeOfAKinds, hasThreePair, hasTwoPair, hasPair;
    int8_t flushSuit;   // suit index, -1 none
    int8_t flushCount;  // 4 for a joker flush
    PaiGowRun straight;
    PaiGowRun alternateStraight;
    PaiGowRun straightFlush;
    // Bit r for each read rank held (the joker at 14), and for each rank a
    // natural card holds (an ace at 1 and 14).
    uint32_t presentRanks;
    uint32_t naturalRanks;
};

// Description numbers: the first of a hand type's numbers and how many it has.
int PaiGowDescriptionBase(int type);
int PaiGowDescriptionCodes(int type);

class PaiGowAI : public zebObject {
public:
    // The table must outlive the object; the betting view may be null
    // when no bets are asked for.
    explicit PaiGowAI(const PaiGowTableView* table, const PaiGowBettingView* betting = nullptr);

    void SetTable(const PaiGowTableView* table) { table_ = table; }
    void SetBettingView(const PaiGowBettingView* betting) { betting_ = betting; }

    // ---- Reading cards and valuing hands -------------------------------

    // 2 to 14; the joker reads as an ace.
    // Inline: the house way reads ranks and suits thousands of times a round.
    static int GetRank(CardValue card) {
        const int rank = card & 0xFF;
        return rank == RANK_JOKER ? RANK_ACE_HIGH : rank;
    }
    // Clubs 0, diamonds 1, hearts 2, spades 3; -1 for the joker and any
    // card of no real suit.
    static int GetSuit(CardValue card) {
        const int suit = card >> 8;
        return (suit >= SUIT_CLUBS && suit <= SUIT_SPADES) ? suit - 1 : -1;
    }

    // Fills the two-card value; returns the lower rank.
    int GetTwoCardHandValue(CardValue card1, CardValue card2, HandValue* out) const;
    // Analyses the seat and values the five cards left beside the low hand.
    void GetFiveCardHandValue(int seat, CardValue low1, CardValue low2, HandValue* out);
    // The five cards (hand order) on the analysis last made.
    bool FlushHand(const CardValue* five) const;
    int StraightHand(const CardValue* five) const;
    bool BankerWonLoHand(const HandValue* banker, const HandValue* player) const;
    bool BankerWonHiHand(const HandValue* banker, const HandValue* player) const;
    // The split with that low hand is legal.
    bool FiveCardBeatsTwoCard(int seat, CardValue low1, CardValue low2);
    // Both hands of a split and whether it is legal.
    struct SplitValue {
        HandValue two;
        HandValue five;
        bool legal;
    };
    // The seat's split valued; unlike the calls above it may leave another
    // seat's analysis current. The last split asked of each seat is kept.
    SplitValue ValueSplit(int seat, CardValue low1, CardValue low2);
    // The split with low hand a is at least as good as with b, for the
    // seat last analysed.
    bool CompareTwoCardHands(CardValue a1, CardValue a2, CardValue b1, CardValue b2);
    // The seat's chosen split, for the table's comments.
    bool HasTwoWeakHands(int seat);
    bool HasTwoStrongHands(int seat);

    // ---- The house way -------------------------------------------------

    void Init(int seat);
    // Analyses seven cards given directly (any order).
    void InitWithCards(const CardValue* seven);
    int GetHandType() const;
    // The house-way low hand, the higher card first; always a legal split.
    void GetBestLowCardHand(int seat, CardValue* low1, CardValue* low2);
    // 0 to 72, or -1 when the hand is of no type.
    int GetHandDescriptionType(int seat);
    // Both at once, for callers that want the split and its explanation.
    int GetHouseWay(int seat, CardValue* low1, CardValue* low2);
    // False (after an assertion) when a position lies outside 0..6.
    bool SetLowCards(int i1, int i2, CardValue* low1, CardValue* low2);
    bool HasThisCard(int rank, int suit) const;

    const PaiGowAnalysis& Analysis() const { return a_; }
    int LastHandType() const { return handType_; }
    // Test aid: every rule's selection then finds no card.
    void ForceSelectionFailure(bool on) { forceSelectionFailure_ = on; }
    // How often a rule's split was replaced by the best legal one.
    long FallbackCount() const { return fallbacks_; }

    // ---- Fortune bonus -------------------------------------------------

    int GetBonusHandType(int seat);
    // On seven cards given directly.
    int GetBonusHandTypeOfCards(const CardValue* seven);
    int GetFortunePayout(int seat);
    static int GetFortunePayoutOfType(int bonusType);
    static int GetEnvyBonusPayout(int bonusType);
    int GetEnvyBonus(int seat);
    bool HasARoyalFlush() const;
    bool HasARoyalFlushPlusRoyalMatch() const;
    void GetNonFlushCards(CardValue& card1, CardValue& card2) const;

    // ---- Computer players' bets ----------------------------------------

    int GetBet(int seat);
    int FigureTournamentBet(int seat);
    int GetCharMultiplier(int seat);
    bool NeedToExtendLead(int seat);
    bool NeedToStartComeback(int seat);

    // ---- The rules of the hand types and their selections ---------------

    int Hand2AI(CardValue* low1, CardValue* low2);
    int Hand3AI(CardValue* low1, CardValue* low2);
    int Hand4AI(CardValue* low1, CardValue* low2);
    int Hand5AI(CardValue* low1, CardValue* low2);
    int Hand6AI(CardValue* low1, CardValue* low2);
    int Hand7AI(CardValue* low1, CardValue* low2);
    int Hand8AI(CardValue* low1, CardValue* low2);
    int Hand9AI(CardValue* low1, CardValue* low2);
    int Hand10AI(CardValue* low1, CardValue* low2);
    int Hand11AI(CardValue* low1, CardValue* low2);
    int Hand12AI(CardValue* low1, CardValue* low2);
    int Hand13AI(CardValue* low1, CardValue* low2);
    int Hand14AI(CardValue* low1, CardValue* low2);
    int Hand15AI(CardValue* low1, CardValue* low2);
    int Hand16AI(CardValue* low1, CardValue* low2);
    int Hand17AI(CardValue* low1, CardValue* low2);
    int Hand19AI(CardValue* low1, CardValue* low2);
    int Hand20AI(CardValue* low1, CardValue* low2);
    int Hand21AI(CardValue* low1, CardValue* low2);
    int Hand22AI(CardValue* low1, CardValue* low2);
    int Hand23AI(CardValue* low1, CardValue* low2);
    int Hand24AI(CardValue* low1, CardValue* low2);
    int Hand25AI(CardValue* low1, CardValue* low2);
    int Hand26AI(CardValue* low1, CardValue* low2);
    int Hand28AI(CardValue* low1, CardValue* low2);

    void GetSingletonRankIndex(int n, int* rank, int* position) const;
    void SetSinglePairIndexAndRank(int* i1, int* i2, int* rank) const;
    int GetDuplicateRank(int mode, int* i1, int* i2) const;
    void SetTwoNonFlushCards(int* i1, int* i2) const;
    void SetTwoHighestRankedFlushCards(int* i1, int* i2) const;
    void SetTwoHighestCardsThatLeaveAFlush(int* i1, int* i2) const;
    void SetTwoHighestNonStraightCards(int* i1, int* i2) const;
    void SetTwoHighestCardsThatLeaveAStraight(int* i1, int* i2) const;
    bool CanTwoCardAPairAndFiveCardAStraight(int rank, int i1, int i2, int* o1, int* o2) const;
    bool CanTwoCardAPairAndFiveCardAFlush(int rank, int i1, int i2, int* o1, int* o2) const;
    void SetBestTwoCardHandThatLeavesAStraight(int* i1, int* i2) const;
    void SetBestTwoCardHandThatLeavesAFlush(int* i1, int* i2) const;

private:
    struct Analysed;
    void ClearAnalysis();
    // The seat's seven cards read into `seven`; its kept analysis when that
    // was made from them, else null.
    Analysed* KeptFor(int seat, CardValue* seven);
    // The seat's analysis current: the kept one, or made afresh and kept.
    void MakeCurrent(int seat, const CardValue* seven, Analysed* kept);
    void FillHandInfo();
    void FillBooleans();
    void HasATrueStraight();
    void HasAJokerStraight();
    void HasATrueStraightFlush();
    void HasAJokerStraightFlush();

    // Values on the analysis already made.
    void FiveCardValueOfAnalysed(CardValue low1, CardValue low2, HandValue* out) const;
    bool IsLegalSplitOfAnalysed(CardValue low1, CardValue low2);
    SplitValue ValueSplitOfAnalysed(CardValue low1, CardValue low2) const;
    struct KeptSplit;
    bool KeptSplitHolds(const KeptSplit& kept, CardValue low1, CardValue low2) const;
    // On the current analysis, kept with the current seat's.
    SplitValue SplitOfCurrent(CardValue low1, CardValue low2);
    bool CompareSplitsOfAnalysed(CardValue a1, CardValue a2, CardValue b1, CardValue b2) const;
    // The type's rule; its code, the low hand in low1 and low2.
    int ApplyRule(int type, CardValue* low1, CardValue* low2);
    // One pass of the rule, mended to the best legal split when its
    // selection fails or its split is illegal.
    int RulePass(int type, CardValue* low1, CardValue* low2);
    void BestLegalSplit(CardValue* low1, CardValue* low2) const;
    // By CompareTwoCardHands, ties broken by the high hand, then the low.
    bool BetterSplitOfAnalysed(CardValue a1, CardValue a2, CardValue b1, CardValue b2) const;
    int HouseWayOfAnalysed(CardValue* low1, CardValue* low2);
    int BonusTypeOfAnalysed() const;
    int NaturalSevenCardStraightFlush() const;

    // Helpers of the rules.
    int ReadRankAt(int position) const;
    int SuitAt(int position) const;
    bool IsJokerAt(int position) const;
    bool IsSingleAt(int position) const;
    int CountOfRank(int rank) const;
    int FirstOfRank(int rank, int skip = -1) const;
    int TwoPairRule(CardValue* low1, CardValue* low2);
    int FirstPositionOutside(const PaiGowRun& run, int from, int fifth) const;
    bool LowStraightSecond() const;

    const PaiGowTableView* table_;
    const PaiGowBettingView* betting_;
    PaiGowAnalysis a_;
    int32_t seat_ = -1;
    // Each hand's last analysis with the cards and the straight rule it was
    // made from: a round asks for the same hands' values again and again
    // (the house way, the split's check, every settlement against the
    // banker). The rule is read only when a hand needs it (-1: it did not).
    // With it, the last split valued on that analysis.
    struct KeptSplit {
        CardValue low1, low2;
        SplitValue value;
        int8_t lowSecond;  // as lowSecond below
        bool valid;
    };
    struct Analysed {
        PaiGowAnalysis analysis;
        CardValue cards[7];
        int8_t lowSecond;
        bool valid;
        KeptSplit split;
    };
    static constexpr int kAnalysedHands = 5;
    Analysed analysed_[kAnalysedHands] = {};
    int8_t lowSecondRead_ = -1;
    // The straight rule as a five-card value last read it (-1: it did not).
    mutable int8_t valueReadLowSecond_ = -1;
    int32_t handType_ = -1;
    bool selectionFailed_ = false;
    bool forceSelectionFailure_ = false;
    long fallbacks_ = 0;
};
