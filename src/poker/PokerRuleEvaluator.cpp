/*
 * Turns a set of cards into one number, so that comparing two numbers compares two hands, for high
 * and low games alike. EvaluateByRules first breaks up the harder lows, into five-card choices or
 * into an ace-high and an ace-low reading, and keeps the smallest result. Each reading goes to one
 * Evaluation, which counts the cards by value and suit, finds the two largest groups and then
 * tries the hand categories in a fixed order, returning the first that fits. The later steps all
 * read those counts, so counting and grouping have to come first.
 */
#include "poker/PokerRuleEvaluator.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "poker/PokerAssert.h"
#include "poker/PokerCombinations.h"

namespace {

// Card values 0 (empty) .. 14 (ace high); the ace also counts at 1 when it
// may play low.
constexpr int kValueSlots = 15;
constexpr int kLowAce = 1;
constexpr int kHighAce = 14;

constexpr bool IsAceValue(int v) { return v == kLowAce || v == kHighAce; }

// Tigers and dogs: two end cards and four middle values of which three are
// needed.
struct Shape {
    // Both ends are required. The middle values are listed from the highest down, and FitMiddle
    // depends on that to return the best three in order.
    int hiEnd;
    int loEnd;
    int middle[4];
};
constexpr Shape kBigTiger{13, 8, {12, 11, 10, 9}};
constexpr Shape kLittleTiger{8, 3, {7, 6, 5, 4}};
constexpr Shape kBigDog{14, 9, {13, 12, 11, 10}};
constexpr Shape kLittleDog{7, 2, {6, 5, 4, 3}};

// The strength is added to the category above bit 16, and each kicker takes four bits below it,
// the first one weighing most. Kickers 11, 9, 6 and 2 give 0xB962. Card values go no higher than
// 14, so none spills into its neighbour.
constexpr uint32_t PackByRules(PokerHandValueCategory category, int strength, int k1 = 0, int k2 = 0, int k3 = 0,
                        int k4 = 0) {
    return (uint32_t(category.ucCategory + strength) << 16) | uint32_t(k1 << 12) | uint32_t(k2 << 8) |
           uint32_t(k3 << 4) | uint32_t(k4);
}

// Suits are walked spades, hearts, diamonds, clubs: that is also the order
// that breaks ties between equal flushes.
constexpr int SuitIndex(uint8_t cardByte) { return 4 - (cardByte >> 4); }

// Holds the working state for one hand. The cards are not copied, so the array has to stay alive
// until Run has returned.
class Evaluation {
public:
    Evaluation(const PokerCard* cards, int count, const PokerEvalFlags& flags)
        : cards_(cards), n_(count), f_(flags) {}

    // Meant to be called once per object: the counters start at zero and are only added to, so a
    // second run would count the cards twice.
    PokerHandValue Run() { return PokerHandValue::FromPacked(Evaluate()); }

private:
    uint32_t Evaluate();

    void Count();
    void FindGroups();
    // The bug joins a group of aces, so an ace and the bug make a pair even in a low. Wild cards
    // are left out here and added by Evaluate.
    int GroupCount(int v) const { return cnt_[v] + (IsAceValue(v) ? bugs_ : 0); }
    // A card of that value, the bug standing for an ace.
    bool HasCard(int v) const { return cnt_[v] > 0 || (bugs_ > 0 && IsAceValue(v)); }
    // The mask keeps a two at bit 0, so a nine is bit 7. An ace has one bit, which answers for
    // both 1 and 14.
    bool HeldInSuit(int suit, int v) const {
        int rank = IsAceValue(v) ? PokerCard::AceRank.ucRank : v - 2;
        return (suitMask_[suit] >> rank) & 1u;
    }

    int FindStraightTop() const;
    bool FitShape(const Shape& shape, int suit, int out[5]) const;
    bool FitBigDogByValue(int out[5]) const;
    // Three of the shape's four middle values, spare cards filling gaps.
    bool FitMiddle(const Shape& shape, int spare, int out[5]) const;
    uint32_t BestSuitedShape(PokerHandValueCategory category, const Shape& big, const Shape& little) const;
    int FindStraightFlushTop() const;
    uint32_t FlushValue(int suit, bool real) const;
    uint32_t BestFlushValue(bool real) const;

    uint32_t FourOfAKindValue() const;
    uint32_t FullHouseValue() const;
    int FindKickers(int want, int exclude1, int exclude2, int out[3]) const;
    uint32_t ThreeOfAKindValue() const;
    uint32_t TwoPairValue() const;
    uint32_t OnePairValue() const;
    uint32_t NoPairValue() const;
    void SpreadLowWildValues(bool used[kValueSlots + 1], bool substituted[kValueSlots + 1]) const;

    const PokerCard* cards_;
    int n_;
    PokerEvalFlags f_;

    short cnt_[kValueSlots] = {};
    int wilds_ = 0;
    int bugs_ = 0;
    uint16_t suitMask_[4] = {};
    int suitCount_[4] = {};

    int top_ = 0;        // highest value an ace or king can take
    int bottom_ = 0;     // lowest value scanned for groups and kickers
    int lowestTop_ = 0;  // lowest top card of a straight
    int spares_ = 0;     // X: cards that can fill any gap of a straight, flush or shape
    int groupWilds_ = 0; // G: wild cards that join pairs and more

    // Value and size of the largest group, then of the second largest, as FindGroups leaves them.
    // A size of zero means there is no such group.
    int M_ = 0, m_ = 0, S_ = 0, s_ = 0;
    // Filled in by Evaluate just before the suited hands are tried; BestSuitedShape and
    // BestFlushValue depend on it.
    bool flushCapable_[4] = {};
};

// Sorts the cards into counts and sets the limits for the later scans. The limits depend on how
// the ace may be used, so that the other methods need not ask again.
void Evaluation::Count() {
    const bool aceHigh = f_.aceHigh, aceLow = f_.aceLow;
    for (int i = 0; i < n_; ++i) {
        const PokerCard card = cards_[i];
        if (card.IsWild()) {
            ++wilds_;
        } else if (card.IsBug()) {
            ++bugs_;
        } else if (OSAssert(card.IsStandard())) {
            const uint8_t b = card.ucSuitAndRank;
            const int rank = b & 0x0F;
            const int suit = SuitIndex(b);
            if (rank == PokerCard::AceRank.ucRank) {
                // If the ace may play both ways it is entered at both ends, so the counts can add
                // up to more than the number of cards. The suit count below still takes it once.
                if (aceHigh) ++cnt_[kHighAce];
                if (aceLow) ++cnt_[kLowAce];
            } else {
                ++cnt_[rank + 2];
            }
            suitMask_[suit] = static_cast<uint16_t>(suitMask_[suit] | (1u << rank));
            ++suitCount_[suit];
        }
    }
    top_ = 13 + (aceHigh ? 1 : 0);
    // When the ace can be high, group scans stop at 2, or the same ace would be found again at 1.
    bottom_ = 1 + (aceHigh ? 1 : 0);
    // The lowest straight is five high if the ace may be low, and six high otherwise.
    lowestTop_ = 6 - (aceLow ? 1 : 0);
    // In a low, wild cards and the bug must not complete a hand that would make it worse, so there
    // are no spare cards to fill gaps with.
    spares_ = f_.high ? wilds_ + bugs_ : 0;
    groupWilds_ = f_.high ? wilds_ : 0;

    PokerCheck(cnt_[0] == 0, "pshValueCount[EmptyValue.ucValue] == 0");
    if (!aceHigh) PokerCheck(cnt_[kHighAce] == 0, "pshValueCount[AceHighValue.ucValue] == 0");
    if (!aceLow) PokerCheck(cnt_[kLowAce] == 0, "pshValueCount[AceLowValue.ucValue] == 0");
}

// M is the biggest group, ties to the higher value; S the next one.
void Evaluation::FindGroups() {
    // Going down and replacing only on a larger count leaves ties with the higher value: K K 7 7 4
    // gives kings first and sevens second.
    for (int v = top_; v >= bottom_; --v) {
        if (GroupCount(v) > m_) {
            m_ = GroupCount(v);
            M_ = v;
        }
    }
    for (int v = top_; v >= bottom_; --v) {
        if (v != M_ && GroupCount(v) > s_) {
            s_ = GroupCount(v);
            S_ = v;
        }
    }
}

// Slides a window of five values down from the top and accepts the first one whose gaps the spare
// cards can fill. With 9, 8, 6, 5 and one wild card, ten high lacks two values, but nine high
// lacks only the 7, so the answer is 9. Zero means no straight.
int Evaluation::FindStraightTop() const {
    for (int t = top_; t >= lowestTop_; --t) {
        int missing = 0;
        for (int v = t - 4; v <= t; ++v) {
            // In a low the bug is no spare card, but it still plays as an ace, and so can complete
            // a straight against the player.
            bool present = cnt_[v] > 0 || (!f_.high && bugs_ > 0 && IsAceValue(v));
            if (!present) ++missing;
        }
        if (missing <= spares_) return t;
    }
    return 0;
}

// Ends in the suit (or of any suit when suit is -1), three of the four
// middle values of any suit; spare cards fill the gaps from the top.
bool Evaluation::FitShape(const Shape& shape, int suit, int out[5]) const {
    // Spare cards go to the ends first because both are compulsory; only what remains may help in
    // the middle.
    int spare = spares_;
    for (int end : {shape.hiEnd, shape.loEnd}) {
        bool held = suit >= 0 ? HeldInSuit(suit, end) : cnt_[end] > 0;
        if (held) continue;
        if (spare == 0) return false;
        --spare;
    }
    if (!FitMiddle(shape, spare, out)) return false;
    out[0] = shape.hiEnd;
    out[4] = shape.loEnd;
    return true;
}

// One middle value may be missing. For the big tiger, holding 12, 10 and 9 with no spare card
// gives those three, while holding all four gives 12, 11 and 10. The output is complete only when
// the result is true.
bool Evaluation::FitMiddle(const Shape& shape, int spare, int out[5]) const {
    int got = 0, missing = 0;
    for (int v : shape.middle) {
        bool have = cnt_[v] > 0;
        if (!have && spare > 0) {
            --spare;
            have = true;
        }
        if (!have) {
            ++missing;
        } else if (got < 3) {
            out[1 + got++] = v;
        }
    }
    return missing <= 1;
}

// The unsuited big dog: the ace may also be the bug, even in a low.
bool Evaluation::FitBigDogByValue(int out[5]) const {
    if (!f_.aceHigh) return false;
    int spare = spares_;
    // In a high the bug is already among the spare cards and is used up here. In a low there are
    // none, so the bug is accepted as the ace directly.
    if (cnt_[kHighAce] == 0) {
        if (spare > 0)
            --spare;
        else if (bugs_ == 0)
            return false;
    }
    if (cnt_[9] == 0) {
        if (spare == 0) return false;
        --spare;
    }
    if (!FitMiddle(kBigDog, spare, out)) return false;
    out[0] = kHighAce;
    out[4] = 9;
    return true;
}

// Tries the big shape in every suit before the little one, whose top card is lower. Zero means
// that neither fits. The big dog is skipped if the ace cannot be high.
uint32_t Evaluation::BestSuitedShape(PokerHandValueCategory category, const Shape& big, const Shape& little) const {
    const bool bigAllowed = big.hiEnd != kHighAce || f_.aceHigh;
    for (const Shape* shape : {&big, &little}) {
        if (shape == &big && !bigAllowed) continue;
        uint32_t best = 0;
        for (int suit = 0; suit < 4; ++suit) {
            int v[5];
            if (!flushCapable_[suit] || !FitShape(*shape, suit, v)) continue;
            uint32_t value = PackByRules(category, v[0], v[1], v[2], v[3], v[4]);
            if (value > best) best = value;
        }
        if (best) return best;
    }
    return 0;
}

int Evaluation::FindStraightFlushTop() const {
    // In a low of five cards a flush needs all five in one suit, which leaves no room for a wild
    // card or the bug.
    PokerCheck(f_.high || ((bugs_ + wilds_) == 0), "bHighValue || ((shBugCount + shWildCount)==0)");
    const int jokers = wilds_ + bugs_;
    int best = 0;
    for (int suit = 0; suit < 4; ++suit) {
        // A suit without enough cards, jokers included, cannot hold five in a row and is skipped
        // early.
        if (suitCount_[suit] + jokers < 5) continue;
        for (int t = top_; t >= lowestTop_; --t) {
            int missing = 0;
            for (int v = t - 4; v <= t; ++v)
                if (!HeldInSuit(suit, v)) ++missing;
            if (missing <= jokers) {
                best = std::max(best, t);
                // The tops are tried from the highest down, so the first that fits is the best for
                // this suit.
                break;
            }
        }
    }
    return best;
}

// Strength and kickers 1-3 from the suit, spare cards standing for the
// highest missing values; kicker 4 the next card of the suit, or for a
// four-flush the highest card of another suit.
uint32_t Evaluation::FlushValue(int suit, bool real) const {
    // Builds the flush from the top down. With K, 9, 4 and 2 of the suit, one wild card and the
    // ace high, the wild card becomes the ace and the result is A, K, 9, 4, 2.
    const int flushBottom = f_.aceLow ? kLowAce : 2;
    bool taken[kValueSlots] = {};
    int spare = spares_;
    // An ace taken at one end is not there to be taken at the other.
    auto held = [&](int v) {
        if ((v == kLowAce && taken[kHighAce]) || (v == kHighAce && taken[kLowAce])) return false;
        return HeldInSuit(suit, v);
    };
    auto pick = [&](bool useSpare, bool countDown) {
        // Takes the highest free value that is either in the suit or can be covered by a spare
        // card. A spare card is used up only when the suit lacks the value.
        for (int v = top_; v >= flushBottom; --v) {
            if (taken[v]) continue;
            if (held(v) || (useSpare && spare > 0)) {
                if (!held(v) && countDown) --spare;
                taken[v] = true;
                return v;
            }
        }
        return 0;
    };
    int vals[5] = {};
    vals[0] = pick(true, true);
    PokerCheck(vals[0] > 0, "ucFlushStrength[shSuitIndex]>EmptyValue.ucValue");
    vals[1] = pick(true, true);
    PokerCheck(vals[1] > 0, "ucFlushKicker1[shSuitIndex]>EmptyValue.ucValue");
    vals[2] = pick(true, true);
    PokerCheck(vals[2] > 0, "ucFlushKicker2[shSuitIndex]>EmptyValue.ucValue");
    // The spare count need not go down any more, since the fifth value is never taken with a spare
    // card.
    vals[3] = pick(true, false);
    PokerCheck(vals[3] > 0, "ucFlushKicker3[shSuitIndex]>EmptyValue.ucValue");
    if (real) {
        if (!f_.high && wilds_ > 0) {
            // The wild card plays the lowest value that makes no straight,
            // little tiger or little dog with the other four.
            for (int v = flushBottom; v <= top_ && vals[4] == 0; ++v) {
                if (taken[v]) continue;
                int hi = std::max(vals[0], v), lo = std::min(vals[3], v);
                if (f_.straightsAndFlushes && hi - lo == 4) continue;
                if (f_.tigers && hi == 8 && lo == 3) continue;
                if (f_.dogs && hi == 7 && lo == 2) continue;
                vals[4] = v;
            }
            std::sort(vals, vals + 5, std::greater<int>());
        } else {
            vals[4] = pick(false, false);
        }
        PokerCheck(vals[4] > 0, "ucFlushKicker4[shSuitIndex]>EmptyValue.ucValue");
        return PackByRules(PokerHandValue::Flush, vals[0], vals[1], vals[2], vals[3], vals[4]);
    }
    // With only four cards there is no fifth to compare, and the last kicker stays zero.
    if (n_ >= 5) {
        for (int v = top_; v >= flushBottom && vals[4] == 0; --v)
            for (int other = 0; other < 4; ++other)
                if (other != suit && HeldInSuit(other, v)) {
                    vals[4] = v;
                    break;
                }
    }
    return PackByRules(PokerHandValue::FourFlush, vals[0], vals[1], vals[2], vals[3], vals[4]);
}

uint32_t Evaluation::BestFlushValue(bool real) const {
    uint32_t best = 0;
    for (int suit = 0; suit < 4; ++suit) {
        // A four-flush needs exactly four cards with the spares included; a full flush uses the
        // suits that Evaluate has already marked.
        bool eligible = real ? flushCapable_[suit] : suitCount_[suit] + spares_ == 4;
        if (!eligible) continue;
        uint32_t value = FlushValue(suit, real);
        if (value > best) best = value;
    }
    return best;
}

uint32_t Evaluation::FourOfAKindValue() const {
    int kicker = 0;
    if (n_ >= 5) {
        if (!f_.high && wilds_ > 0) {
            // The wild card takes the lowest value in a low, or the next one up if the four cards
            // already sit at the bottom.
            kicker = M_ == bottom_ ? bottom_ + 1 : bottom_;
        } else {
            for (int v = top_; v >= bottom_ && !kicker; --v)
                if (v != M_ && HasCard(v)) kicker = v;
        }
        PokerCheck(kicker != 0, "(shSize < 5) || (ucKicker1 != EmptyValue.ucValue)");
    }
    return PackByRules(PokerHandValue::FourOfAKind, M_, kicker);
}

uint32_t Evaluation::FullHouseValue() const {
    int pair = 0;
    // Two cards in the second group are the pair itself. A larger second group can hide a better
    // pair: 9 9 9 5 5 5 J J has the fives as its second group, but the full house is nines over
    // jacks.
    if (s_ == 2) {
        pair = S_;
    } else {
        for (int v = top_; v >= bottom_ && !pair; --v)
            if (v != M_ && GroupCount(v) > 1) pair = v;
    }
    PokerCheck(pair > 0, "ucFullHouseMinorIndex>EmptyValue.ucValue");
    return PackByRules(PokerHandValue::FullHouse, M_, pair);
}

// The highest values other than the groups that have a card. In a low with
// wild cards, kickers without a card take the lowest free values; kickers
// are always listed from the highest.
int Evaluation::FindKickers(int want, int exclude1, int exclude2, int out[3]) const {
    int got = 0;
    for (int v = top_; v >= bottom_ && got < want; --v)
        if (v != exclude1 && v != exclude2 && HasCard(v)) out[got++] = v;
    // In a low with the ace at 1, a pair of fives with 9, 3 and a wild card first gives 9 and 3.
    // The wild card then takes 1, and the kickers become 9, 3, 1.
    if (!f_.high && wilds_ > 0 && got < want) {
        for (int v = bottom_; v <= top_ && got < want; ++v) {
            if (v == exclude1 || v == exclude2 || HasCard(v)) continue;
            out[got++] = v;
        }
        std::sort(out, out + got, std::greater<int>());
    }
    return got;
}

uint32_t Evaluation::ThreeOfAKindValue() const {
    int k[3] = {};
    // The number of kickers follows the size of the hand: two from five cards up, one for four and
    // none for three. There is no second group to leave out, so the same value is passed twice.
    FindKickers(n_ >= 5 ? 2 : n_ >= 4 ? 1 : 0, M_, M_, k);
    return PackByRules(PokerHandValue::ThreeOfAKind, M_, k[0], k[1]);
}

uint32_t Evaluation::TwoPairValue() const {
    int k[3] = {};
    if (n_ >= 5) {
        // A third pair may serve as the kicker: J J 8 8 6 6 3 is jacks and eights with a 6.
        FindKickers(1, M_, S_, k);
        PokerCheck(k[0] != 0, "(shSize < 5) || (ucKicker1 != EmptyValue.ucValue)");
    }
    return PackByRules(PokerHandValue::TwoPair, M_, S_, k[0]);
}

uint32_t Evaluation::OnePairValue() const {
    int k[3] = {};
    // Two cards leave no kicker and four leave two; the limit of three also holds for hands of
    // more than five cards.
    FindKickers(std::clamp(n_ - 2, 0, 3), M_, M_, k);
    return PackByRules(PokerHandValue::OnePair, M_, k[0], k[1], k[2]);
}

// A five-card low with wild cards must not turn into a straight, little
// tiger or little dog: the highest wild value moves above the top until the
// shape is broken.
void Evaluation::SpreadLowWildValues(bool used[kValueSlots + 1], bool substituted[kValueSlots + 1]) const {
    // Counts the values in use and reports the highest and lowest, which is enough to recognise
    // the shapes to be avoided.
    auto span = [&](int& hi, int& lo) {
        int count = 0;
        hi = 0;
        lo = 0;
        for (int v = bottom_; v <= top_; ++v)
            if (used[v]) {
                if (!lo) lo = v;
                hi = v;
                ++count;
            }
        return count;
    };
    auto highestSubstituted = [&]() {
        for (int v = top_; v >= bottom_; --v)
            if (substituted[v]) return v;
        return 0;
    };
    auto move = [&](int from, int to) {
        used[from] = substituted[from] = false;
        used[to] = substituted[to] = true;
    };
    int hi, lo;
    if (f_.straightsAndFlushes) {
        // Suppose 5, 4, 3, 2 and a wild card at 1. The wild card moves to 6, which is still a
        // straight, and then to 7. With dogs in play 7 to 2 is a little dog, so it goes on to 8.
        // The loop stops when no shape is left, no wild card can move or the top is reached.
        for (int guard = 0; guard < kValueSlots; ++guard) {
            if (span(hi, lo) != 5) return;
            bool shape = hi - lo == 4 || (f_.tigers && hi == 8 && lo == 3) || (f_.dogs && hi == 7 && lo == 2);
            int from = highestSubstituted();
            if (!shape || !from || hi + 1 > top_) return;
            move(from, hi + 1);
        }
    } else if (f_.dogs && !f_.aceLow) {
        if (span(hi, lo) != 5 || hi != 7 || lo != 2) return;
        // Filling the gap at the low end can keep the hand seven high: 7, 6, 4, 3 with the wild
        // card at 2 becomes 7, 6, 5, 4, 3. If the 2 is a real card, the highest wild value goes to
        // 8 instead.
        if (substituted[2]) {
            for (int v = 3; v <= top_; ++v)
                if (!used[v]) {
                    move(2, v);
                    return;
                }
        } else if (int from = highestSubstituted()) {
            move(from, 8);
        }
    }
}

uint32_t Evaluation::NoPairValue() const {
    int vals[5] = {};
    int count = 0;
    if (!f_.high && wilds_ > 0) {
        bool used[kValueSlots + 1] = {};
        bool substituted[kValueSlots + 1] = {};
        for (int v = top_; v >= bottom_; --v)
            if (HasCard(v)) used[v] = true;
        // Each wild card takes the lowest value not yet in use, so that it neither pairs a card
        // nor raises the hand more than needed.
        for (int w = 0; w < wilds_; ++w) {
            for (int v = bottom_; v <= top_; ++v)
                if (!used[v]) {
                    used[v] = substituted[v] = true;
                    break;
                }
        }
        // Only a hand of exactly five cards is adjusted, because the shapes are judged on five
        // values.
        if (n_ == 5) SpreadLowWildValues(used, substituted);
        for (int v = top_; v >= bottom_ && count < 5; --v)
            if (used[v]) vals[count++] = v;
    } else if (M_) {
        // No value is paired here, so the largest group is simply the highest card. A lone wild
        // card in a high hand arrives with the top value already set.
        vals[count++] = M_;
        for (int v = M_ - 1; v >= bottom_ && count < 5; --v)
            if (HasCard(v)) vals[count++] = v;
    }

    const int hi = vals[0], k1 = vals[1], k2 = vals[2], k3 = vals[3], k4 = vals[4];
    // By the time a hand gets here the straights and shapes have been tried, so these checks
    // report a hand that should have been caught earlier. The ones after them make sure there is a
    // value for each card, up to five.
    if (n_ >= 5) {
        PokerCheck(!f_.straightsAndFlushes || (hi != (k1 + 1)) || (k1 != (k2 + 1)) || (k2 != (k3 + 1)) ||
                       (k3 != (k4 + 1)),
                   "(shSize < 5) || !bAllowStraightsAndFlushes || (ucMostHighIndex != (ucKicker1 + 1)) || "
                   "(ucKicker1 != (ucKicker2 + 1)) || (ucKicker2 != (ucKicker3 + 1)) || (ucKicker3 != (ucKicker4 + 1))");
        PokerCheck(!f_.dogs || (hi != kHighAce) || (k4 != 9),
                   "(shSize < 5) || !bAllowDogs || (ucMostHighIndex != AceHighValue.ucValue) || "
                   "(ucKicker4 != NineValue.ucValue)");
        PokerCheck(!f_.dogs || (hi != 7) || (k4 != 2),
                   "(shSize < 5) || !bAllowDogs || (ucMostHighIndex != SevenValue.ucValue) || "
                   "(ucKicker4 != TwoValue.ucValue)");
        PokerCheck(!f_.tigers || (hi != 13) || (k4 != 8),
                   "(shSize < 5) || !bAllowTigers || (ucMostHighIndex != KingValue.ucValue) || "
                   "(ucKicker4 != EightValue.ucValue)");
        PokerCheck(!f_.tigers || (hi != 8) || (k4 != 3),
                   "(shSize < 5) || !bAllowTigers || (ucMostHighIndex != EightValue.ucValue) || "
                   "(ucKicker4 != ThreeValue.ucValue)");
    }
    PokerCheck((n_ < 5) || (k4 != 0), "(shSize < 5) || (ucKicker4 != EmptyValue.ucValue)");
    PokerCheck((n_ < 4) || (k3 != 0), "(shSize < 4) || (ucKicker3 != EmptyValue.ucValue)");
    PokerCheck((n_ < 3) || (k2 != 0), "(shSize < 3) || (ucKicker2 != EmptyValue.ucValue)");
    PokerCheck((n_ < 2) || (k1 != 0), "(shSize < 2) || (ucKicker1 != EmptyValue.ucValue)");
    PokerCheck((n_ < 1) || (hi != 0), "(shSize < 1) || (ucMostHighIndex != EmptyValue.ucValue)");
    return PackByRules(PokerHandValue::NoPair, hi, k1, k2, k3, k4);
}

uint32_t Evaluation::Evaluate() {
    Count();
    FindGroups();
    if (m_ == 0) {
        PokerCheck(wilds_, "shWildCount");
        // Nothing but wild cards: they are counted as the top value, so three of them in a high
        // become three aces when the ace is high.
        if (f_.high) M_ = top_;
    }
    const int G = groupWilds_;

    if (G + m_ >= 5) return PackByRules(PokerHandValue::FiveOfAKind, M_);

    int straightTop = 0;
    bool flush = false, fourFlush = false;
    // Four cards are let in only for the sake of a four-flush.
    if (f_.straightsAndFlushes && (n_ >= 5 || (n_ == 4 && f_.fourFlush))) {
        straightTop = FindStraightTop();
        bool anyFlush = false;
        for (int suit = 0; suit < 4; ++suit) {
            flushCapable_[suit] = suitCount_[suit] + spares_ >= 5;
            anyFlush |= flushCapable_[suit];
        }
        if (!anyFlush) {
            // A four-flush is of interest only if no suit reaches five.
            for (int suit = 0; suit < 4; ++suit) fourFlush |= f_.fourFlush && suitCount_[suit] + spares_ == 4;
        } else {
            if (f_.tigers) {
                if (uint32_t v = BestSuitedShape(PokerHandValue::TigerFlush, kBigTiger, kLittleTiger)) return v;
            }
            if (f_.dogs) {
                if (uint32_t v = BestSuitedShape(PokerHandValue::DogFlush, kBigDog, kLittleDog)) return v;
            }
            // A straight flush is also a straight, so without one the search through the suits can
            // be skipped.
            if (straightTop) {
                if (int top = FindStraightFlushTop()) return PackByRules(PokerHandValue::StraightFlush, top);
            }
            flush = true;
        }
    }

    // These two are tested before the flush is returned, so a hand that holds both counts as four
    // of a kind or a full house.
    if (G + m_ == 4) return FourOfAKindValue();
    if (G + m_ == 3 && s_ >= 2) return FullHouseValue();

    uint32_t fourFlushValue = 0;
    if (flush) return BestFlushValue(true);
    // The value is worked out here but returned only further down, so a straight, three of a kind
    // or two pair goes before a four-flush, which in turn goes before one pair.
    if (fourFlush) fourFlushValue = BestFlushValue(false);

    int v[5];
    if (f_.tigers && n_ >= 5) {
        if (FitShape(kBigTiger, -1, v) || FitShape(kLittleTiger, -1, v))
            return PackByRules(PokerHandValue::Tiger, v[0], v[1], v[2], v[3], v[4]);
    }
    if (f_.dogs && n_ >= 5) {
        if (FitBigDogByValue(v) || FitShape(kLittleDog, -1, v))
            return PackByRules(PokerHandValue::Dog, v[0], v[1], v[2], v[3], v[4]);
    }
    if (straightTop) return PackByRules(PokerHandValue::Straight, straightTop);
    if (G + m_ == 3) return ThreeOfAKindValue();
    // A wild card would already have turned two pairs into a full house, so none is added in here.
    if (m_ == 2 && s_ == 2) return TwoPairValue();
    if (fourFlush) {
        PokerCheck((n_ < 5) || (fourFlushValue & 0x0Fu) != 0,
                   "(shSize < 5) || (ucFlushKicker4[shBestFlushSuitIndex] != EmptyValue.ucValue)");
        return fourFlushValue;
    }
    if (G + m_ == 2) return OnePairValue();
    return NoPairValue();
}

}  // namespace

// Judges all the cards in one pass with the flags as given. The cases that need several passes are
// handled by EvaluateByRules.
PokerHandValue EvaluateDirectly(const PokerCard* cards, int count, const PokerEvalFlags& flags) {
    return Evaluation(cards, count, flags).Run();
}

PokerHandValue EvaluateByRules(const PokerCard* cards, int count, const PokerEvalFlags& flags) {
    // No cards give the weakest value instead of running an evaluation on nothing.
    if (count <= 0) return PokerHandValue::FromPacked(PackByRules(PokerHandValue::NoPair, 0));

    if (!flags.high && count > 5) {
        // The best low among the five-card subsets; only a strictly smaller
        // value replaces the worst possible low.
        uint32_t best = PackByRules(PokerHandValue::FiveOfAKind, kHighAce);
        Combinations choice(count, 5);
        PokerCard five[5];
        while (choice.GenerateNext()) {
            for (int i = 0; i < 5; ++i) five[i] = cards[choice.GetIndex(i)];
            // The call comes back with five cards, so it cannot enter this branch again, but it
            // still gets the double reading of the ace below. Seven cards make 21 such choices.
            uint32_t v = EvaluateByRules(five, 5, flags).Packed();
            if (v < best) best = v;
        }
        return PokerHandValue::FromPacked(best);
    }

    // An ace that is better low in one hand can be better high in another: if straights count, 5,
    // 4, 3, 2 and an ace is a straight with the ace low, but only an ace-high hand otherwise. Each
    // pass fixes one reading, and the smaller value is the better low.
    if (!flags.high && flags.aceHigh && flags.aceLow) {
        PokerEvalFlags aceHighOnly = flags, aceLowOnly = flags;
        aceHighOnly.aceLow = false;
        aceLowOnly.aceHigh = false;
        PokerHandValue high = EvaluateDirectly(cards, count, aceHighOnly);
        PokerHandValue low = EvaluateDirectly(cards, count, aceLowOnly);
        return high.Packed() < low.Packed() ? high : low;
    }

    return EvaluateDirectly(cards, count, flags);
}
