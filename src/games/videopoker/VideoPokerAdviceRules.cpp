// The rule lists behind VideoPokerAI's advice. Each machine type has one
// list tried in order; the first rule that applies decides the held cards.
// The patterns look at natural cards only: a wild card answers to no rank
// and no suit, and is held after the cards a rule found.

#include "games/videopoker/VideoPokerAdviceRules.h"

#include <initializer_list>

#include "games/videopoker/VideoPokerAI.h"

namespace {

constexpr int kAceLow = 1;
constexpr int kTen = 10;

// Set bits of a rank mask: without a popcount instruction the builtin is a
// library call.
int CountBits(unsigned bits) {
    bits -= (bits >> 1) & 0x55555555u;
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((bits * 0x01010101u) >> 24);
}

// One run of a rule list over a sorted hand.
class AdviceRun {
public:
    AdviceRun(const VideoPokerHand& sortedHand, int value, bool multiHand)
        : h(sortedHand), type(sortedHand.MachineType()), value(value), multi(multiHand) {
        for (int i = 0; i < kVideoPokerHandSize; ++i) {
            if (h.IsWild(i)) continue;
            unsigned bits = 1u << h.Rank(i);
            if (h.Rank(i) == RANK_ACE_HIGH) bits |= 1u << kAceLow;
            ranksHeld[0] |= bits;
            if (h.Suit(i) >= SUIT_CLUBS && h.Suit(i) <= SUIT_SPADES) ranksHeld[h.Suit(i)] |= bits;
        }
    }

    void Run();
    int Code() const { return code; }
    int Held(int entry) const { return hold[entry]; }

private:
    // ---- The held entries ----------------------------------------------------
    void Clear() {
        for (int& entry : hold) entry = -1;
        marked = 0;
        code = VP_GARBAGE;
    }
    void Mark(int position) {
        for (int i = 0; i < marked; ++i)
            if (hold[i] == position) return;
        if (marked < kVideoPokerHandSize) hold[marked++] = position;
    }
    bool Advise(int adviceCode) {
        code = adviceCode;
        return true;
    }
    bool HoldAll(int adviceCode = VP_PATHAND) {
        Clear();
        for (int i = 0; i < kVideoPokerHandSize; ++i) Mark(i);
        return Advise(adviceCode);
    }
    // A marking rule's extra test: true keeps the marks under the code, false clears them.
    bool Settle(bool condition, int adviceCode) {
        if (condition) return Advise(adviceCode);
        Clear();
        return false;
    }
    int MarkedRank(int entry) const { return entry < marked ? h.Rank(hold[entry]) : 0; }
    // An ace among the marked cards: their straight flush can only be one window.
    bool MarkedHasAce() const {
        for (int i = 0; i < marked; ++i)
            if (MarkedRank(i) == RANK_ACE_HIGH) return true;
        return false;
    }

    // Ranks from the lowest marked natural card to the highest, an ace low beside a five or lower.
    int MarkedSpan() const {
        int lo = 15, hi = 0;
        for (int i = 0; i < marked; ++i) {
            int rank = MarkedRank(i);
            lo = rank < lo ? rank : lo;
            hi = rank > hi ? rank : hi;
        }
        if (hi == RANK_ACE_HIGH && marked > 1) {
            int below = 0;
            for (int i = 0; i < marked; ++i)
                if (MarkedRank(i) != RANK_ACE_HIGH) below = MarkedRank(i) > below ? MarkedRank(i) : below;
            if (below <= 5) return below - kAceLow;
        }
        return hi - lo;
    }
    void MarkWild() {
        for (int i = 0; i < kVideoPokerHandSize; ++i)
            if (h.IsWild(i)) Mark(i);
    }
    void MarkGroups() {
        for (int i = 0; i < kVideoPokerHandSize; ++i)
            if (h.GetNumOfThisRank(h.Rank(i)) > 1) Mark(i);
    }
    void MarkRank(int rank) {
        for (int i = 0; i < kVideoPokerHandSize; ++i)
            if (!h.IsWild(i) && h.Rank(i) == rank) Mark(i);
    }
    void MarkSuit(int suit) {
        for (int i = 0; i < kVideoPokerHandSize; ++i)
            if (!h.IsWild(i) && h.Suit(i) == suit) Mark(i);
    }
    bool WithWild(bool found, int adviceCode) {
        if (!found) return false;
        MarkWild();
        return Advise(adviceCode);
    }

    // ---- Patterns --------------------------------------------------------------
    // suit 0: any suit.
    bool HandHas(int suit, int rank) const { return (ranksHeld[suit] >> rank) & 1u; }
    // The last run of neighbouring ranks in the five from start holds exactly n.
    bool NCardsToOutside(int n, int suit, int start) const {
        if (start > kTen) return false;
        int counter = 0;
        for (int rank = start; rank < start + 5; ++rank) {
            if (HandHas(suit, rank)) {
                ++counter;
            } else if (counter != n) {
                counter = 0;
            }
        }
        return counter == n;
    }
    int HeldInWindow(int suit, int start, int length) const {
        return CountBits(ranksHeld[suit] & (((1u << length) - 1) << start));
    }
    void MarkWindow(int suit, int start) {
        for (int i = 0; i < kVideoPokerHandSize; ++i) {
            if (h.IsWild(i) || (suit != 0 && h.Suit(i) != suit)) continue;
            int rank = h.Rank(i);
            if ((rank >= start && rank <= start + 4) || (start == kAceLow && rank == RANK_ACE_HIGH)) Mark(i);
        }
    }
    // n cards to a run within the windows from lo to hi - 1: outside runs first, then gapped ones.
    bool DiscardForRun(int n, int lo, int hi, int firstSuit, int lastSuit) {
        // Too few cards in a suit for any window (the ace counts twice in the bits).
        auto tooFew = [&](int suit) { return CountBits(ranksHeld[suit] & ~(1u << kAceLow)) < n; };
        for (int suit = firstSuit; suit <= lastSuit; ++suit) {
            if (tooFew(suit)) continue;
            for (int start = lo; start < hi; ++start)
                if (NCardsToOutside(n, suit, start)) {
                    MarkWindow(suit, start);
                    return true;
                }
        }
        for (int suit = firstSuit; suit <= lastSuit; ++suit) {
            if (tooFew(suit)) continue;
            for (int length = n + 1; length <= 5; ++length)
                for (int start = lo; start < hi && start + length <= 15; ++start)
                    if (HeldInWindow(suit, start, length) == n) {
                        MarkWindow(suit, start);
                        return true;
                    }
        }
        return false;
    }
    bool DiscardForStraightFlush(int n, int lo, int hi) { return DiscardForRun(n, lo, hi, SUIT_CLUBS, SUIT_SPADES); }
    bool DiscardForStraight(int n, int lo, int hi) { return DiscardForRun(n, lo, hi, 0, 0); }
    int NaturalsOfSuit(int suit) const {
        int n = 0;
        for (int i = 0; i < kVideoPokerHandSize; ++i)
            if (!h.IsWild(i) && h.Suit(i) == suit) ++n;
        return n;
    }
    bool DiscardForFlush() {
        for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit)
            if (NaturalsOfSuit(suit) == 4) {
                MarkSuit(suit);
                return true;
            }
        return false;
    }
    bool DiscardForPair() {
        int rank = h.IsPair();
        if (rank == 0) return false;
        MarkRank(rank);
        return true;
    }
    // A suit holding exactly three natural cards, one of them a king or an ace when asked.
    bool DiscardForThreeToFlush(bool needKingOrAce) {
        for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit) {
            if (NaturalsOfSuit(suit) != 3) continue;
            if (needKingOrAce && !HandHas(suit, RANK_KING) && !HandHas(suit, RANK_ACE_HIGH)) continue;
            MarkSuit(suit);
            return true;
        }
        return false;
    }
    // The lowest natural rank, which only one straight flush window holds
    // from above. Four in a row from it are still open at both ends where
    // the deuce is natural: 2-3-4-5 draws to an ace or a six.
    bool IsLowestOfAStraight(int rank) const {
        if (VideoPokerDeucesAreWild(type)) return rank == 3;
        return rank == 2 && marked < 4;
    }
    bool HoldingOutsideStraight() const {
        for (int i = 0; i + 1 < marked; ++i) {
            int a = MarkedRank(i), b = MarkedRank(i + 1);
            if (a == RANK_ACE_HIGH || b == RANK_ACE_HIGH || IsLowestOfAStraight(a) || IsLowestOfAStraight(b)) return false;
            if (b != a + 1) return false;
        }
        return true;
    }
    bool HoldingDoubleInsideStraight() const {
        bool ace = false, five = false;
        for (int i = 0; i < 3; ++i) {
            ace = ace || MarkedRank(i) == RANK_ACE_HIGH;
            five = five || MarkedRank(i) == 5;
        }
        if (ace && five) return true;
        return MarkedRank(2) == MarkedRank(0) + 4;
    }
    bool HandValueIn(std::initializer_list<int> values) const {
        for (int v : values)
            if (v == value) return true;
        return false;
    }
    // The cards above `floor`, one to three of them.
    bool HighCards(int floor) {
        for (int i = 0; i < kVideoPokerHandSize; ++i)
            if (GetVideoPokerRankWild(type, h.Card(i)) > floor) Mark(i);
        return Settle(marked >= 1 && marked <= 3, VP_123HIGHCARDS);
    }
    // Four to a royal counting one or two wild cards.
    bool FourToRoyalWithWild(int wild) {
        return (wild == 2 && DiscardForStraightFlush(2, 10, 11)) || (wild == 1 && DiscardForStraightFlush(3, 10, 11));
    }
    bool HoldGroups(int adviceCode) {
        MarkGroups();
        return Advise(adviceCode);
    }

    // ---- The lists ---------------------------------------------------------------
    bool EasyMoney();
    bool JacksOrBetterDraws(int patBelow, int threeOfAKind);
    bool TensOrBetter();
    bool DeucesWild();
    bool DeucesWildWithDeuces();
    bool JokerPoker();
    bool JokerPokerWithJoker();
    bool JokersWild();
    bool JokersWildWithJoker();
    bool JokerWithMiddleCard();
    bool DeucesAndJokers();
    bool DeucesAndJokersWithWild();
    bool TwoWildDraws(bool flushMade, int straightFlushCode);
    bool OneWildNothingPaid();

    const VideoPokerHand& h;
    int type;
    int value;
    bool multi;
    // Bit r: a natural card of rank r (an ace also at 1), any suit at 0, else by suit.
    unsigned ranksHeld[SUIT_SPADES + 1] = {};
    int hold[kVideoPokerHandSize] = {-1, -1, -1, -1, -1};
    int marked = 0;
    int code = VP_GARBAGE;
};

void AdviceRun::Run() {
    Clear();
    bool decided = false;
    switch (type) {
        case 0: decided = EasyMoney(); break;
        case 1: decided = JacksOrBetterDraws(6, 6); break;
        case 2: decided = JacksOrBetterDraws(8, 8); break;
        case 3:
        case 4: decided = TensOrBetter(); break;
        case 5:
        case 6:
        case 7: decided = DeucesWild(); break;
        case 8: decided = JokerPoker(); break;
        case 9: decided = JokersWild(); break;
        case 10: decided = DeucesAndJokers(); break;
        default: break;
    }
    if (!decided) Clear();
}

bool AdviceRun::EasyMoney() {
    if (value == 0 || value == 1) return HoldAll();
    if (DiscardForStraightFlush(4, 10, 11)) return Advise(VP_FOURTOROYAL);
    // A made flush or straight pays more than four to a straight flush is worth.
    if (value >= 2 && value <= 5) return HoldAll();
    if (DiscardForStraightFlush(4, 1, 11)) return Advise(VP_FOURTOSF);
    if (value == 6) return HoldGroups(VP_THREEOFAKIND);
    if (value == 7) return HoldGroups(VP_TWOPAIR);
    if (value == 8) return HoldGroups(VP_HIGHPAIR);
    if (DiscardForStraightFlush(3, 10, 11) && Settle(!HoldingDoubleInsideStraight(), VP_THREETOROYAL)) return true;
    if (DiscardForFlush()) return Advise(VP_FOURTOFLUSH);
    if (DiscardForStraight(4, 1, 11) &&
        Settle(HoldingOutsideStraight() && MarkedRank(1) > 10, VP_FOURTOS3HIGHCARDSOUTSIDE))
        return true;
    if (DiscardForPair()) return Advise(VP_LOWPAIR);
    if (DiscardForStraight(4, 1, 11) &&
        Settle(HoldingOutsideStraight() && MarkedRank(1) <= 10, VP_FOURTOSWITH3HIGHCARDSOUTSIDE))
        return true;
    if (DiscardForStraightFlush(3, 1, 11) && Settle(HoldingOutsideStraight(), VP_THREETOSFOUTSIDE)) return true;
    if (DiscardForStraightFlush(2, 10, 11)) return Advise(VP_TWOTOROYAL);
    if (DiscardForStraightFlush(3, 1, 11) && Settle(!HoldingDoubleInsideStraight(), VP_THREETOSFINSIDE)) return true;
    if (DiscardForStraight(4, 1, 11) && Settle(MarkedRank(1) > 10, VP_FOURTOS3HIGHCARDSINSIDE)) return true;
    return HighCards(10);
}

// Jacks Back (pat below row 6) and Crawdad (pat below row 8, with its own
// three-to-a-straight-flush rule).
bool AdviceRun::JacksOrBetterDraws(int patBelow, int threeOfAKind) {
    // A made straight flush pays more than four to the royal is worth.
    if (value == 0 || value == 1) return HoldAll();
    if (DiscardForStraightFlush(4, 10, 11)) return Advise(VP_FOURTOROYAL);
    if (value >= 0 && value < patBelow) return HoldAll();
    if (value == threeOfAKind) return HoldGroups(VP_THREEOFAKIND);
    if (value == threeOfAKind + 1) return HoldGroups(VP_TWOPAIR);
    if (value == threeOfAKind + 2) return HoldGroups(VP_HIGHPAIR);
    if (DiscardForStraightFlush(4, 1, 11)) return Advise(VP_FOURTOSF);
    if (DiscardForStraightFlush(3, 10, 11)) return Advise(VP_THREETOROYAL);
    if (DiscardForFlush()) return Advise(VP_FOURTOFLUSH);
    if (DiscardForStraight(4, 1, 11) &&
        Settle(HoldingOutsideStraight() && (MarkedRank(1) > 10 || MarkedRank(2) > 10), VP_FOURTOS2OR3HIGHCARDSOUTSIDE))
        return true;
    if (DiscardForPair()) return Advise(VP_LOWPAIR);
    if (DiscardForStraight(4, 1, 11) &&
        Settle(HoldingOutsideStraight() && MarkedRank(2) <= 10, VP_FOURTOSUNDER2HIGHCARDSOUTSIDE))
        return true;
    if (DiscardForStraightFlush(3, 1, 11) && Settle(!HoldingDoubleInsideStraight(), VP_THREETOSF)) return true;
    if (DiscardForStraight(4, 1, 11) && Settle(MarkedRank(3) == RANK_ACE_HIGH, VP_FOURTOSWITHACEINSIDE)) return true;
    if (DiscardForStraightFlush(2, 10, 11)) return Advise(VP_TWOTOROYAL);
    if (DiscardForStraight(4, 1, 11) && Settle(MarkedRank(1) > 10, VP_FOURTOS3HIGHCARDSINSIDE)) return true;
    if (type == 2 && DiscardForStraightFlush(3, 1, 11)) return Advise(VP_THREETOSFDOUBLEINSIDE);
    return HighCards(10);
}

bool AdviceRun::TensOrBetter() {
    if (value == 0 || value == 1) return HoldAll();
    if (DiscardForStraightFlush(4, 10, 11)) return Advise(VP_FOURTOROYAL);
    if (value >= 0 && value <= 5) return HoldAll();
    if (value == 6) return HoldGroups(VP_THREEOFAKIND);
    if (value == 7) return HoldGroups(VP_TWOPAIR);
    if (value == 8) return HoldGroups(VP_HIGHPAIR);
    if (DiscardForStraightFlush(4, 1, 11)) return Advise(VP_FOURTOSF);
    if (DiscardForStraightFlush(3, 10, 11)) return Advise(VP_THREETOROYAL);
    if (DiscardForFlush()) return Advise(VP_FOURTOFLUSH);
    if (DiscardForStraight(4, 7, 11) &&
        Settle(HoldingOutsideStraight() && MarkedRank(3) >= RANK_JACK && MarkedRank(3) <= RANK_KING, VP_FOURTOSJQORK))
        return true;
    if (DiscardForPair()) return Advise(VP_LOWPAIR);
    if (DiscardForStraightFlush(3, 6, 11) &&
        Settle(!HoldingDoubleInsideStraight() && (MarkedRank(2) == 10 || MarkedRank(2) == RANK_JACK),
               VP_THREETOSF10JHIGH))
        return true;
    if (DiscardForStraight(4, 1, 11) && Settle(HoldingOutsideStraight(), VP_FOURTOSOUTSIDE)) return true;
    if (DiscardForStraightFlush(2, 10, 11) &&
        Settle(MarkedRank(1) >= RANK_JACK && MarkedRank(1) <= RANK_KING, VP_TWOTOROYALJQORKHIGH))
        return true;
    if (DiscardForStraight(4, 10, 11) && Settle(MarkedRank(3) == RANK_ACE_HIGH, VP_FOURTOSACEHIGH)) return true;
    if (DiscardForStraightFlush(3, 1, 11) && Settle(!HoldingDoubleInsideStraight(), VP_THREETOSF)) return true;
    // Two to a royal with the ace still beats three high cards.
    if (DiscardForStraightFlush(2, 10, 11)) return Advise(VP_TWOTOROYAL);
    // Of three high cards with an ace, the ace spoils the two lower ones' straights.
    if (HighCards(9) && marked == 3 && MarkedRank(2) == RANK_ACE_HIGH) hold[--marked] = -1;
    return code == VP_123HIGHCARDS;
}

bool AdviceRun::DeucesWild() {
    if (h.GetNumWildCards() > 0) return DeucesWildWithDeuces();
    if (DiscardForStraightFlush(4, 10, 11)) return Advise(VP_FOURTOROYAL);
    if (HandValueIn({0, 4, 6, 7, 8})) return HoldAll();
    if (value == 5) return HoldGroups(VP_FOUROFAKIND);
    if (value == 9) return HoldGroups(VP_THREEOFAKIND);
    // Wild Country pays a full house as much as four of a kind: both pairs draw to it.
    if (type == 7 && h.IsTwoPair()) return HoldGroups(VP_TWOPAIR);
    if (DiscardForStraightFlush(4, 1, 11)) return Advise(VP_FOURTOSF);
    if (DiscardForStraightFlush(3, 10, 11)) return Advise(VP_THREETOROYAL);
    if (DiscardForStraightFlush(3, 1, 11) && Settle(HoldingOutsideStraight(), VP_THREETOSFOUTSIDE)) return true;
    if (DiscardForFlush()) return Advise(VP_FOURTOFLUSH);
    if (DiscardForPair()) return Advise(VP_ONEPAIR);
    if (DiscardForStraight(4, 1, 11) && Settle(HoldingOutsideStraight(), VP_FOURTOSOUTSIDE)) return true;
    if (DiscardForStraightFlush(2, 10, 11) && Settle(MarkedRank(1) != RANK_ACE_HIGH, VP_TWOTOROYALJQORKHIGH))
        return true;
    if (DiscardForStraightFlush(3, 1, 11) && Settle(!HoldingDoubleInsideStraight(), VP_THREETOSFINSIDE)) return true;
    // The deuces make even a gapped draw worth more than five new cards.
    if (DiscardForStraight(4, 1, 11)) return Advise(VP_FOURTOSINSIDE);
    if (DiscardForStraightFlush(3, 1, 11)) return Advise(VP_THREETOSFDOUBLEINSIDE);
    return false;
}

bool AdviceRun::DeucesWildWithDeuces() {
    int deuces = h.GetNumWildCards();
    bool madeRunWithDeuces = value == 7 || value == 8;
    if (HandValueIn({0, 1, 2, 3, 4, 6})) return HoldAll();
    if (value == 5) {
        if (deuces == 3) return WithWild(true, VP_THREEWILDGARBAGE);
        MarkGroups();
        return WithWild(true, VP_FOUROFAKIND1OR2WILD);
    }
    if (deuces == 2 && (madeRunWithDeuces || value == 9)) return TwoWildDraws(false, VP_FOURTO1OR2DEUCESF);
    if (value == 9 || madeRunWithDeuces) {
        if (WithWild(FourToRoyalWithWild(deuces), VP_FOURTOROYAL1OR2WILD)) return true;
        bool straightFlush = deuces == 1 && DiscardForStraightFlush(3, 1, 11);
        // One deuce and an ace: the draw is worth less than the flush or straight made.
        // On the machines that pay less for a straight flush, a low or gapped one too.
        bool weakDraw = MarkedHasAce() || MarkedRank(0) == 3 ||
                        (type != 5 && (MarkedRank(0) == 4 || MarkedSpan() > 2));
        if (straightFlush && madeRunWithDeuces && weakDraw) return HoldAll();
        if (WithWild(straightFlush, VP_FOURTO1OR2DEUCESF)) return true;
        if (madeRunWithDeuces) return HoldAll();
        MarkGroups();
        return WithWild(true, VP_THREEOFAKINDWILD);
    }
    if (WithWild(DiscardForStraightFlush(3, 10, 11), VP_FOURTOROYAL1OR2WILD)) return true;
    if (WithWild(DiscardForStraightFlush(3, 1, 11), VP_FOURTO1OR2DEUCESF)) return true;
    if (WithWild(DiscardForStraightFlush(2, 10, 11), VP_THREETOWILDROYAL)) return true;
    if (DiscardForStraightFlush(2, 1, 11) && Settle(MarkedSpan() <= 2 && MarkedRank(0) >= 5, VP_THREETOWILDSF))
        return WithWild(true, VP_THREETOWILDSF);
    return WithWild(true, VP_WILDGARBAGE);
}

bool AdviceRun::JokerPoker() {
    if (h.GetNumWildCards() > 0) return JokerPokerWithJoker();
    // A made straight flush pays more than four to the royal is worth.
    if (value == 0 || value == 3) return HoldAll();
    if (DiscardForStraightFlush(4, 10, 11)) return Advise(VP_FOURTOROYAL);
    if (HandValueIn({0, 3, 5, 6, 7})) return HoldAll();
    if (value == 4) return HoldGroups(VP_FOUROFAKIND);
    if (value == 8) return HoldGroups(VP_THREEOFAKIND);
    if (value == 9) return HoldGroups(VP_TWOPAIR);
    if (value == 10) return HoldGroups(VP_HIGHPAIR);
    if (DiscardForStraightFlush(4, 1, 11)) return Advise(VP_FOURTOSF);
    if (DiscardForStraightFlush(3, 10, 11)) return Advise(VP_THREETOROYAL);
    if (DiscardForFlush()) return Advise(VP_FOURTOFLUSH);
    if (DiscardForPair()) return Advise(VP_ONEPAIR);
    if (DiscardForStraightFlush(3, 1, 11) && Settle(HoldingOutsideStraight(), VP_THREETOSFOUTSIDE)) return true;
    if (DiscardForStraight(4, 1, 11) && Settle(HoldingOutsideStraight(), VP_FOURTOS)) return true;
    if (DiscardForStraightFlush(3, 1, 11) && Settle(!HoldingDoubleInsideStraight(), VP_THREETOSFINSIDE)) return true;
    // Two to a royal without a king or an ace are worth less than a lone king or ace.
    if (DiscardForStraightFlush(2, 10, 11) && Settle(MarkedRank(1) >= RANK_KING, VP_TWOTOROYAL)) return true;
    if (h.Rank(4) == RANK_ACE_HIGH) {
        bool king = h.Rank(3) == RANK_KING;
        if (king) Mark(3);
        Mark(4);
        return Advise(king ? VP_ACEANDKING : VP_ACEORKING);
    }
    if (h.Rank(4) == RANK_KING) {
        Mark(4);
        return Advise(VP_ACEORKING);
    }
    if (DiscardForStraightFlush(2, 10, 11)) return Advise(VP_TWOTOROYAL);
    return false;
}

bool AdviceRun::JokerPokerWithJoker() {
    // A made straight flush pays more than four to a wild royal is worth; a flush pays less.
    if (value >= 0 && value <= 3) return HoldAll();
    if (WithWild(DiscardForStraightFlush(3, 10, 11), VP_FOURTOWILDROYAL)) return true;
    // Three in a row of a suit with the joker are worth more than the straight made.
    if (value == 7 && DiscardForStraightFlush(3, 1, 11) && Settle(MarkedSpan() <= 2 && !MarkedHasAce(), VP_FOURTOWILDSF))
        return WithWild(true, VP_FOURTOWILDSF);
    if (HandValueIn({0, 1, 2, 3, 5, 6, 7})) return HoldAll();
    if (value == 4) {
        MarkGroups();
        return WithWild(true, VP_FOUROFAKINDJOKER);
    }
    if (value == 8) {
        if (WithWild(DiscardForStraightFlush(3, 1, 11), VP_FOURTOWILDSF)) return true;
        MarkGroups();
        return WithWild(true, VP_THREEOFAKINDWILD);
    }
    if (WithWild(DiscardForStraightFlush(3, 1, 11), VP_FOURTOWILDSF)) return true;
    if (WithWild(DiscardForThreeToFlush(true), VP_FOURTOJOKERFLUSHACEKING)) return true;
    if (WithWild(DiscardForStraightFlush(2, 10, 11), VP_THREETOWILDROYAL)) return true;
    // Two low suited cards with the joker are worth less than an ace or a king with it.
    if (DiscardForStraightFlush(2, 1, 11) && Settle(MarkedRank(0) >= 5, VP_THREETOWILDSF))
        return WithWild(true, VP_THREETOWILDSF);
    if (HandHas(0, RANK_ACE_HIGH)) {
        MarkRank(RANK_ACE_HIGH);
        return WithWild(true, VP_JOKERPLUSHIGHCARD);
    }
    if (HandHas(0, RANK_KING)) {
        MarkRank(RANK_KING);
        return WithWild(true, VP_JOKERPLUSHIGHCARD);
    }
    if (WithWild(DiscardForStraightFlush(2, 1, 11), VP_THREETOWILDSF)) return true;
    if (DiscardForStraight(3, 1, 11) && Settle(MarkedSpan() <= 2 && MarkedRank(0) >= 5, VP_FOURTOSWILD))
        return WithWild(true, VP_FOURTOSWILD);
    if (WithWild(DiscardForThreeToFlush(false), VP_FOURTOWILDFLUSH)) return true;
    return JokerWithMiddleCard();
}

bool AdviceRun::JokersWild() {
    if (h.GetNumWildCards() > 0) return JokersWildWithJoker();
    // A made straight flush pays more than four to the royal is worth.
    if (value == 0 || value == 3) return HoldAll();
    if (DiscardForStraightFlush(4, 10, 11)) return Advise(VP_FOURTOROYAL);
    if (HandValueIn({0, 3, 5, 6, 7})) return HoldAll();
    if (value == 4) return HoldGroups(VP_FOUROFAKIND);
    if (value == 8) return HoldGroups(VP_THREEOFAKIND);
    if (value == 9) return HoldGroups(VP_TWOPAIR);
    if (DiscardForStraightFlush(4, 1, 11)) return Advise(VP_FOURTOSF);
    // A flush pays more here than three to a straight flush or a royal is worth.
    if (DiscardForFlush()) return Advise(VP_FOURTOFLUSH);
    if (DiscardForStraightFlush(3, 10, 11)) return Advise(VP_THREETOROYAL);
    if (DiscardForStraightFlush(3, 1, 11) && Settle(HoldingOutsideStraight(), VP_THREETOSFOUTSIDE)) return true;
    if (DiscardForPair()) return Advise(VP_ONEPAIR);
    if (DiscardForStraightFlush(3, 1, 11) && Settle(!HoldingDoubleInsideStraight(), VP_THREETOSFINSIDE)) return true;
    if (DiscardForStraight(4, 1, 11) && Settle(HoldingOutsideStraight(), VP_FOURTOSOUTSIDE)) return true;
    if (DiscardForStraightFlush(3, 1, 11)) return Advise(VP_THREETOSFDOUBLEINSIDE);
    // High cards pay nothing here: any four to a straight beats two to the royal.
    if (DiscardForStraight(4, 1, 11)) return Advise(VP_FOURTOSINSIDE);
    if (DiscardForThreeToFlush(false)) return Advise(VP_THREETOFLUSH);
    if (DiscardForStraightFlush(2, 10, 11)) return Advise(VP_TWOTOROYAL);
    if (DiscardForStraightFlush(2, 1, 11) && Settle(MarkedSpan() <= 2, VP_TWOTOSF)) return true;
    return false;
}

bool AdviceRun::JokersWildWithJoker() {
    // A made straight flush or flush pays more than four to a wild royal is worth.
    if (value == 0 || value == 1 || value == 2 || value == 3 || value == 6) return HoldAll();
    if (DiscardForStraightFlush(3, 10, 11)) {
        // With an ace among them no straight flush is left to draw to: a made straight pays more.
        if (value == 7 && MarkedHasAce()) return HoldAll();
        return WithWild(true, VP_FOURTOWILDROYAL);
    }
    // Three in a row of a suit with the joker are worth more than the straight or the trips made.
    if ((value == 7 || value == 8) && DiscardForStraightFlush(3, 1, 11) &&
        Settle(MarkedSpan() <= 2 && !MarkedHasAce(), VP_FOURTOWILDSF))
        return WithWild(true, VP_FOURTOWILDSF);
    if (HandValueIn({0, 1, 2, 3, 5, 6, 7})) return HoldAll();
    if (value == 4) {
        MarkGroups();
        return WithWild(true, VP_FOUROFAKINDJOKER);
    }
    if (value == 8) {
        MarkGroups();
        return WithWild(true, VP_THREEOFAKINDWILD);
    }
    if (WithWild(DiscardForStraightFlush(3, 1, 11), VP_FOURTOWILDSF)) return true;
    // A flush pays more here than the royal draws are worth; high cards pay
    // nothing, so what counts next is straights: three in a row with the
    // joker first, then two suited, then a single gap.
    if (DiscardForStraightFlush(2, 1, 11) && Settle(MarkedSpan() <= 1 && !MarkedHasAce(), VP_THREETOWILDSF))
        return WithWild(true, VP_THREETOWILDSF);
    if (WithWild(DiscardForThreeToFlush(false), VP_FOURTOWILDFLUSH)) return true;
    if (DiscardForStraight(3, 1, 11) && Settle(MarkedSpan() <= 2 && !MarkedHasAce(), VP_FOURTOSWILD))
        return WithWild(true, VP_FOURTOSWILD);
    if (WithWild(DiscardForStraightFlush(2, 10, 11), VP_THREETOWILDROYAL)) return true;
    if (WithWild(DiscardForStraightFlush(2, 1, 11), VP_THREETOWILDSF)) return true;
    if (DiscardForStraight(3, 1, 11) && Settle(MarkedSpan() <= 3 && !MarkedHasAce(), VP_FOURTOSWILD))
        return WithWild(true, VP_FOURTOSWILD);
    return JokerWithMiddleCard();
}

// A middle card makes the most straights with the joker.
bool AdviceRun::JokerWithMiddleCard() {
    for (int rank : {7, 8, 6, 9, 5, 10})
        for (int i = 0; i < kVideoPokerHandSize; ++i)
            if (!h.IsWild(i) && h.Rank(i) == rank) {
                Mark(i);
                return WithWild(true, VP_JOKERPLUS5TO10);
            }
    return WithWild(true, VP_WILDGARBAGE);
}

bool AdviceRun::DeucesAndJokers() {
    if (h.GetNumWildCards() > 0) return DeucesAndJokersWithWild();
    if (DiscardForStraightFlush(4, 10, 11)) return Advise(VP_FOURTOROYAL);
    if (HandValueIn({1, 5, 7, 8, 9})) return HoldAll();
    if (value == 6) return HoldGroups(VP_FOUROFAKIND);
    if (value == 10) return HoldGroups(VP_THREEOFAKIND);
    if (DiscardForStraightFlush(4, 1, 11)) return Advise(VP_FOURTOSF);
    if (DiscardForStraightFlush(3, 10, 11)) return Advise(VP_THREETOROYAL);
    if (DiscardForFlush()) return Advise(VP_FOURTOFLUSH);
    if (h.IsTwoPair()) return HoldGroups(VP_TWOPAIR);
    // A pair is worth more than three to a straight flush.
    if (DiscardForPair()) return Advise(VP_ONEPAIR);
    if (DiscardForStraightFlush(3, 1, 11) && Settle(MarkedRank(2) != MarkedRank(0) + 4, VP_THREETOSF)) return true;
    if (DiscardForStraight(4, 1, 11)) return Advise(VP_FOURTOS);
    return false;
}

bool AdviceRun::DeucesAndJokersWithWild() {
    int wild = h.GetNumWildCards();
    // Four wild cards are worth more than any hand they make but five wild cards.
    if (wild == 4 && value != 0) return WithWild(true, VP_FOURWILD);
    // Three wild cards alone are worth more than a straight flush or four of a kind made with them.
    if (wild == 3 && (value == 5 || value == 6)) return WithWild(true, VP_THREEWILDGARBAGE);
    if (HandValueIn({0, 1, 3, 5, 7})) return HoldAll();
    if (value == 2) {
        for (int i = 0; i < kVideoPokerHandSize; ++i)
            if (h.Rank(i) == 2) Mark(i);
        return Advise(VP_FOURWILD);
    }
    if (value == 4) return HoldAll();
    if (value == 6) {
        MarkGroups();
        return WithWild(true, VP_FOUROFAKIND1OR2WILD);
    }
    if (wild == 2) return TwoWildDraws(value == 8, VP_FOURTOWILDSF);
    if (value == 8 || value == 9) {
        if (!multi) return HoldAll();
        // A flush made with one wild card pays more than four to a royal with it.
        if (value == 8) return HoldAll();
        if (WithWild(FourToRoyalWithWild(wild), VP_FOURTOROYAL1OR2WILD)) return true;
        return HoldAll();
    }
    if (value == 10) {
        if (WithWild(FourToRoyalWithWild(wild), VP_FOURTOROYAL1OR2WILD)) return true;
        if (multi && WithWild(DiscardForStraightFlush(3, 1, 11), VP_FOURTOWILDSF)) return true;
        MarkGroups();
        return WithWild(true, VP_THREEOFAKINDWILD);
    }
    return OneWildNothingPaid();
}

// Two wild cards with a straight, a flush or three of a kind: the two wild
// cards alone, or with two suited cards close enough for a straight flush,
// are worth more than the straight or the trips, and more than the flush
// where it pays two (deuces wild); Wild Party's flush pays three and stands.
bool AdviceRun::TwoWildDraws(bool flushMade, int straightFlushCode) {
    if (WithWild(FourToRoyalWithWild(2), VP_FOURTOROYAL1OR2WILD)) return true;
    if (flushMade) return HoldAll();
    if (DiscardForStraightFlush(2, 1, 11) && Settle(MarkedSpan() <= 3 && MarkedRank(0) >= 4, straightFlushCode)) {
        MarkWild();
        return true;
    }
    return WithWild(true, VP_TWOWILDGARBAGE);
}

// One wild card and nothing paid. The wild card alone is worth more than
// three to a straight with it, or two suited cards far apart.
bool AdviceRun::OneWildNothingPaid() {
    if (WithWild(DiscardForStraightFlush(3, 10, 11), VP_FOURTOROYAL1OR2WILD)) return true;
    if (WithWild(DiscardForStraightFlush(3, 1, 11), VP_FOURTOWILDSF)) return true;
    if (WithWild(DiscardForStraightFlush(2, 10, 11), VP_THREETOWILDROYAL)) return true;
    if (WithWild(DiscardForThreeToFlush(false), VP_FOURTOWILDFLUSH)) return true;
    if (DiscardForStraightFlush(2, 1, 11) && Settle(MarkedSpan() <= 2 && MarkedRank(0) >= 5, VP_THREETOWILDSF))
        return WithWild(true, VP_THREETOWILDSF);
    return WithWild(true, VP_WILDGARBAGE);
}

}  // namespace

void VideoPokerAdviceRules::Advise(VideoPokerAI& ai) {
    for (int8_t& entry : ai.holdIndex) entry = -1;
    ai.handStrategy = VP_GARBAGE;
    if (!IsVideoPokerMachineType(ai.machineType) || !IsVideoPokerHandPlayable(ai.cards)) return;
    // The rules read a hand sorted by rank; the held places name the caller's order.
    int order[kVideoPokerHandSize] = {0, 1, 2, 3, 4};
    for (int i = 1; i < kVideoPokerHandSize; ++i)
        for (int j = i; j > 0 && GetRank(ai.cards[order[j - 1]]) > GetRank(ai.cards[order[j]]); --j) {
            int swap = order[j];
            order[j] = order[j - 1];
            order[j - 1] = swap;
        }
    CardValue sorted[kVideoPokerHandSize];
    for (int i = 0; i < kVideoPokerHandSize; ++i) sorted[i] = ai.cards[order[i]];
    VideoPokerHand hand(ai.machineType, sorted);
    AdviceRun run(hand, ai.handValue, ai.multiHand);
    run.Run();
    for (int i = 0; i < kVideoPokerHandSize; ++i) {
        int held = run.Held(i);
        ai.holdIndex[i] = static_cast<int8_t>(held < 0 ? -1 : order[held]);
    }
    ai.handStrategy = static_cast<int8_t>(run.Code());
}
