// Video poker: every machine's exact return, played perfectly and played by
// the advice, over every deal.
//
// The sums method: for every five-card hand its pay is added to each of its
// 31 smaller subsets' sums; then, for a deal, inverting its 32 subsets' sums
// over supersets leaves, for each hold, the total pay of the draws that keep
// exactly those cards, so each hold's value costs 80 subtractions.
//
// Perfect play needs only one deal of each suit class: deals that differ by a
// renaming of the suits have the same values hold for hold, so each class is
// valued once and counted as many times as it has deals (134,459 classes for
// the 2,598,960 deals). The advice may choose between suits by their order,
// so its classes are finer: it is asked once for each (see
// VideoPokerAdviceSuitRenaming).

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "OddsGame.h"
#include "VPMultiRoomSim.h"
#include "VideoPokerAdviceNames.h"
#include "VideoPokerRoomSim.h"
#include "games/videopoker/VPMultiAI.h"
#include "games/videopoker/VPMultiSim.h"
#include "games/videopoker/VideoPokerPay.h"

namespace {

constexpr int kMaxDeck = 53;
constexpr int kHolds = 32;
// Rounds of 50 hands through the multi-hand machine: enough for a standard
// error near 0.5 %.
constexpr long kMultiSimRounds = 100000;
// Hands through the single-hand room. The standard error is mostly the
// royal flushes' (about one in 40,000 deals, 800 bets each): 10^5 hands
// leave it between 1.3 % and 1.8 % as the royals fall; these keep it near 1 %.
constexpr long kRoomSimHands = 200000;
// Rounds of ten hands through the multi-hand room: five wild cards pay 4000
// a credit, so the spread is wide and the rounds many.
constexpr long kMultiRoomSimRounds = 150000;

struct Binomials {
    int64_t c[kMaxDeck + 1][6] = {};
    Binomials() {
        for (int n = 0; n <= kMaxDeck; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
const Binomials kBinomial;

// Bits set in each hold (no popcount instruction is assumed).
struct HoldSizes {
    int of[32] = {};
    constexpr HoldSizes() {
        for (int mask = 1; mask < 32; ++mask) of[mask] = of[mask >> 1] + (mask & 1);
    }
};
constexpr HoldSizes kHeld;

// Cards ordered by rank so that a hand of ascending indices is a sorted hand:
// card i is rank 2 + i / 4 of suit i % 4, the joker last.
struct Deck {
    int size = 0;
    CardValue cards[kMaxDeck] = {};
    explicit Deck(bool joker) {
        for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank)
            for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit) cards[size++] = MakeCard(rank, suit);
        if (joker) cards[size++] = MakeCard(RANK_JOKER, SUIT_NONE);
    }
};

constexpr int kSuitedCards = 52;

// The hand's cards of each suit as rank bits, the suits in order.
void SuitMasks(const int* hand, unsigned* masks) {
    masks[0] = masks[1] = masks[2] = masks[3] = 0;
    for (int i = 0; i < 5; ++i)
        if (hand[i] < kSuitedCards) masks[hand[i] % 4] |= 1u << (hand[i] / 4);
}

// Deals in a hand's suit class, when the hand is the class's own deal (its
// suits' masks never grow from one suit to the next), else 0.
int SuitClassSize(const int* hand) {
    unsigned m[4];
    SuitMasks(hand, m);
    if (m[0] < m[1] || m[1] < m[2] || m[2] < m[3]) return 0;
    // 24 renamings over those that leave the masks as they are.
    int same = 1, run = 1;
    for (int s = 1; s < 4; ++s) {
        run = m[s] == m[s - 1] ? run + 1 : 1;
        same *= run;
    }
    return 24 / same;
}

// Calls visit(hand) for every five-card hand of the deck, in colex order.
template <typename Visit>
void ForEachHand(int deckSize, Visit visit) {
    int h[5];
    for (h[4] = 4; h[4] < deckSize; ++h[4])
        for (h[3] = 3; h[3] < h[4]; ++h[3])
            for (h[2] = 2; h[2] < h[3]; ++h[2])
                for (h[1] = 1; h[1] < h[2]; ++h[1])
                    for (h[0] = 0; h[0] < h[1]; ++h[0]) visit(h);
}

// The same, with the colex index of each of the hand's 32 subsets (bit i:
// the hand's i'th card; the whole hand's index is its place in the order).
// The subsets of the four higher cards are indexed once for all the lowest
// cards under them: with the lowest card, each of their cards moves up a place.
template <typename Visit>
void ForEachHandIndexed(int deckSize, Visit visit) {
    int h[5];
    int64_t upper[16], moved[16], index[kHolds];
    for (h[4] = 4; h[4] < deckSize; ++h[4])
        for (h[3] = 3; h[3] < h[4]; ++h[3])
            for (h[2] = 2; h[2] < h[3]; ++h[2])
                for (h[1] = 1; h[1] < h[2]; ++h[1]) {
                    upper[0] = moved[0] = 0;
                    for (int m = 1; m < 16; ++m) {
                        const int top = 31 - __builtin_clz(static_cast<unsigned>(m));
                        const int rest = m ^ (1 << top);
                        const int place = kHeld.of[rest];
                        upper[m] = upper[rest] + kBinomial.c[h[top + 1]][place + 1];
                        moved[m] = moved[rest] + kBinomial.c[h[top + 1]][place + 2];
                    }
                    for (h[0] = 0; h[0] < h[1]; ++h[0]) {
                        for (int m = 0; m < 16; ++m) {
                            index[2 * m] = upper[m];
                            index[2 * m + 1] = h[0] + moved[m];
                        }
                        visit(static_cast<const int*>(h), static_cast<const int64_t*>(index));
                    }
                }
}

// One machine's deals: each hand's value and the advice's hold.
struct DealFacts {
    std::vector<int8_t> value;
    std::vector<uint8_t> advisedHold, adviceCode;
    // Each deal's advice class, numbered as first met, and each class's own deal.
    std::vector<int32_t> adviceClass;
    std::vector<int64_t> classDeal;
};

// A hand's value asks only for its ranks, whether its five cards share a
// suit and whether its natural cards do; hands alike in those are valued once.
class HandValues {
public:
    HandValues(int machineType, const Deck& deck) : machineType_(machineType), deck_(deck), known_(1u << 22, kUnknown) {
        for (int i = 0; i < deck.size; ++i) {
            wild_[i] = GetVideoPokerRankWild(machineType, deck.cards[i]) == kVideoPokerWildRank;
            suit_[i] = GetSuit(deck.cards[i]);
            rank_[i] = GetRank(deck.cards[i]);
        }
    }

    int Of(const int* h) {
        unsigned key = 0;
        int naturalSuit = -1;
        bool suited = true, naturalsSuited = true;
        for (int i = 0; i < 5; ++i) {
            key |= static_cast<unsigned>(rank_[h[i]]) << (4 * i);
            suited = suited && suit_[h[i]] == suit_[h[0]];
            if (wild_[h[i]]) continue;
            if (naturalSuit < 0) naturalSuit = suit_[h[i]];
            naturalsSuited = naturalsSuited && suit_[h[i]] == naturalSuit;
        }
        key |= (suited ? 1u << 20 : 0) | (naturalsSuited ? 1u << 21 : 0);
        int8_t& value = known_[key];
        if (value == kUnknown) {
            unsigned short cards[5];
            for (int i = 0; i < 5; ++i) cards[i] = deck_.cards[h[i]];
            value = static_cast<int8_t>(VideoPokerHand(machineType_, cards).GetValue());
        }
        return value;
    }

private:
    static constexpr int8_t kUnknown = -128;
    int machineType_;
    const Deck& deck_;
    std::vector<int8_t> known_;
    bool wild_[kMaxDeck] = {};
    int suit_[kMaxDeck] = {}, rank_[kMaxDeck] = {};
};

// The advice of a deal is its advice class's deal's, renamed back: the
// class's deal is asked once, the first time one of its deals comes.
class AdviceClasses {
public:
    AdviceClasses(int machineType, const Deck& deck, VideoPokerAI& ai, HandValues& values)
        : machineType_(machineType), deck_(deck), ai_(ai), values_(values),
          number_(static_cast<size_t>(kBinomial.c[deck.size][5]), -1) {
        for (int i = 0; i < deck.size; ++i)
            wild_[i] = GetVideoPokerRankWild(machineType, deck.cards[i]) == kVideoPokerWildRank;
    }

    // The deal's advice code, held places (bit i: the deal's i'th card) and class.
    void Of(const int* h, uint8_t& code, uint8_t& hold, int32_t& number) {
        unsigned natural[4] = {}, wild[4] = {};
        for (int i = 0; i < 5; ++i)
            if (h[i] < kSuitedCards) (wild_[h[i]] ? wild : natural)[h[i] % 4] |= 1u << (h[i] / 4);
        int renamed[4];
        VideoPokerAdviceSuitRenaming(natural, wild, renamed);
        // The class's deal in ascending order, and where each of the deal's cards went.
        int cls[5], place[5];
        for (int i = 0; i < 5; ++i) {
            const int card = h[i] < kSuitedCards ? h[i] / 4 * 4 + renamed[h[i] % 4] : h[i];
            int at = i;
            for (; at > 0 && cls[at - 1] > card; --at) cls[at] = cls[at - 1];
            cls[at] = card;
            place[i] = at;
        }
        // A card moved up by each one inserted below it later.
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) place[i] += place[j] <= place[i];
        int64_t index = 0;
        for (int i = 0; i < 5; ++i) index += kBinomial.c[cls[i]][i + 1];
        number = number_[static_cast<size_t>(index)];
        if (number < 0) {
            number = number_[static_cast<size_t>(index)] = static_cast<int32_t>(advice_.size());
            advice_.push_back(Ask(cls));
            classDeal.push_back(index);
        }
        const uint16_t known = advice_[static_cast<size_t>(number)];
        code = static_cast<uint8_t>(known & 0xFF);
        hold = 0;
        for (int i = 0; i < 5; ++i) hold |= ((known >> (8 + place[i])) & 1u) << i;
    }

    // Class deals whose value the advice and the shortcut see apart.
    long differ = 0;
    // Each class's deal by its place in the order of hands.
    std::vector<int64_t> classDeal;

private:
    uint16_t Ask(const int* cls) {
        unsigned short cards[5];
        for (int i = 0; i < 5; ++i) cards[i] = deck_.cards[cls[i]];
        const int code = ai_.GetBestStrategy(machineType_, cards);
        // Every class's deal checks the shortcut the perfect-play lines take.
        differ += values_.Of(cls) != ai_.GetHandValue();
        return static_cast<uint16_t>(code | ai_.GetHoldMask() << 8);
    }

    int machineType_;
    const Deck& deck_;
    VideoPokerAI& ai_;
    HandValues& values_;
    std::vector<int32_t> number_;  // by the class's deal's place; -1 before it is met
    std::vector<uint16_t> advice_;  // by class: the code, and the held places above it
    bool wild_[kMaxDeck] = {};
};

DealFacts WorkOutDeals(int machineType, const Deck& deck, VideoPokerAI* ai) {
    DealFacts facts;
    facts.value.reserve(kBinomial.c[deck.size][5]);
    HandValues values(machineType, deck);
    if (!ai) {
        ForEachHand(deck.size, [&](const int* h) { facts.value.push_back(static_cast<int8_t>(values.Of(h))); });
        return facts;
    }
    facts.advisedHold.reserve(kBinomial.c[deck.size][5]);
    facts.adviceCode.reserve(kBinomial.c[deck.size][5]);
    facts.adviceClass.reserve(kBinomial.c[deck.size][5]);
    AdviceClasses advice(machineType, deck, *ai, values);
    ForEachHand(deck.size, [&](const int* h) {
        uint8_t code, hold;
        int32_t number;
        advice.Of(h, code, hold, number);
        facts.adviceClass.push_back(number);
        facts.adviceCode.push_back(code);
        facts.value.push_back(static_cast<int8_t>(values.Of(h)));
        facts.advisedHold.push_back(hold);
    });
    if (advice.differ > 0) {
        std::fprintf(stderr, "videopoker: type %d: %ld deals valued apart from their like hands\n", machineType,
                     advice.differ);
        std::abort();
    }
    facts.classDeal = std::move(advice.classDeal);
    return facts;
}

// A pay table as credits won at one bet, by hand value.
struct Pays {
    int credits = 1;
    int byValue[kMaxVideoPokerPayRows] = {};
    int Of(int value) const { return value < 0 ? 0 : byValue[value]; }
};

Pays MachinePays(int machineType, int credits) {
    Pays pays;
    pays.credits = credits;
    for (int v = 0; v < kMaxVideoPokerPayRows; ++v) pays.byValue[v] = GetVideoPokerPayout(machineType, v, credits);
    return pays;
}

// Sums of pay over the hands containing each subset of up to four cards, by
// subset size (a whole hand's is its own pay).
struct SubsetSums {
    std::vector<int64_t> bySize[5];
    SubsetSums(const Deck& deck, const DealFacts& facts, const Pays& pays) {
        for (int k = 0; k <= 4; ++k) bySize[k].assign(kBinomial.c[deck.size][k], 0);
        ForEachHandIndexed(deck.size, [&](const int*, const int64_t* index) {
            int pay = pays.Of(facts.value[index[kHolds - 1]]);
            if (pay == 0) return;
            for (int mask = 0; mask < kHolds - 1; ++mask) bySize[kHeld.of[mask]][index[mask]] += pay;
        });
    }
};

// Each hold's value in credits: the pay of the draws that keep exactly those
// cards, over the number of draws.
class HoldValues {
public:
    HoldValues(const Deck& deck, const DealFacts& facts, const Pays& pays) : facts_(facts), pays_(pays), sums_(deck, facts, pays) {
        for (int held = 0; held <= 5; ++held) drawsFor_[held] = static_cast<double>(kBinomial.c[deck.size - 5][5 - held]);
    }

    // The deal whose subsets have these indices.
    void Of(const int64_t* index, double* value) const {
        int64_t total[kHolds];
        for (int mask = 0; mask < kHolds - 1; ++mask) total[mask] = sums_.bySize[kHeld.of[mask]][index[mask]];
        total[kHolds - 1] = pays_.Of(facts_.value[index[kHolds - 1]]);
        for (int bit = 1; bit < kHolds; bit <<= 1)
            for (int mask = 0; mask < kHolds; ++mask)
                if (!(mask & bit)) total[mask] -= total[mask | bit];
        for (int mask = 0; mask < kHolds; ++mask) value[mask] = static_cast<double>(total[mask]) / drawsFor_[kHeld.of[mask]];
    }

private:
    const DealFacts& facts_;
    const Pays& pays_;
    const SubsetSums sums_;
    double drawsFor_[6];
};

double Best(const double* value) {
    double best = 0;
    for (int mask = 0; mask < kHolds; ++mask) best = std::max(best, value[mask]);
    return best;
}

struct CodeTally {
    long deals = 0;
    double lost = 0;  // credits per credit bet, summed over deals
};

struct TableResult {
    double optimal = 0, advised = 0;  // returns in percent, net of the bet
    CodeTally codes[kNumVideoPokerAdviceCodes];
    long paidHandsBroken = 0;   // advice gives up a paying hand for a hold worth less
    long fourWildNotHeld = 0;   // four wild cards dealt, not all of them held
    long deals = 0;
};

// Perfect play only: one deal of each suit class, counted for its class.
TableResult EvaluateOptimal(const Deck& deck, const DealFacts& facts, const Pays& pays) {
    const HoldValues holds(deck, facts, pays);
    TableResult result;
    double optimalSum = 0;
    ForEachHandIndexed(deck.size, [&](const int* h, const int64_t* index) {
        const int deals = SuitClassSize(h);
        if (deals == 0) return;
        double value[kHolds];
        holds.Of(index, value);
        optimalSum += deals * Best(value);
        result.deals += deals;
    });
    result.optimal = (optimalSum / (static_cast<double>(result.deals) * pays.credits) - 1) * 100;
    return result;
}

TableResult Evaluate(int machineType, const Deck& deck, const DealFacts& facts, const Pays& pays) {
    if (facts.advisedHold.empty()) return EvaluateOptimal(deck, facts, pays);
    // The deals of an advice class differ only by their suits' names, so
    // their holds' values are the same, the advised hold's too: each class's
    // deal is valued once.
    const HoldValues holds(deck, facts, pays);
    std::vector<double> classBest(facts.classDeal.size()), classAdvised(facts.classDeal.size());
    ForEachHandIndexed(deck.size, [&](const int*, const int64_t* index) {
        const int64_t at = index[kHolds - 1];
        const size_t number = static_cast<size_t>(facts.adviceClass[static_cast<size_t>(at)]);
        if (facts.classDeal[number] != at) return;
        double value[kHolds];
        holds.Of(index, value);
        classBest[number] = Best(value);
        classAdvised[number] = value[facts.advisedHold[static_cast<size_t>(at)]];
    });
    bool wild[kMaxDeck];
    for (int i = 0; i < deck.size; ++i) wild[i] = GetVideoPokerRankWild(machineType, deck.cards[i]) == kVideoPokerWildRank;
    TableResult result;
    double optimalSum = 0, advisedSum = 0;
    size_t at = 0;
    ForEachHand(deck.size, [&](const int* h) {
        const size_t number = static_cast<size_t>(facts.adviceClass[at]);
        const double best = classBest[number];
        int hold = facts.advisedHold[at];
        double advised = classAdvised[number];
        optimalSum += best;
        advisedSum += advised;
        CodeTally& tally = result.codes[facts.adviceCode[at]];
        ++tally.deals;
        tally.lost += (best - advised) / pays.credits;
        int pat = pays.Of(facts.value[at]);
        if (pat > 0 && hold != kHolds - 1 && advised < pat - 1e-9) ++result.paidHandsBroken;
        int wilds = 0, wildMask = 0;
        for (int i = 0; i < 5; ++i)
            if (wild[h[i]]) {
                ++wilds;
                wildMask |= 1 << i;
            }
        if (wilds == 4 && (hold & wildMask) != wildMask) ++result.fourWildNotHeld;
        ++at;
    });
    result.deals = static_cast<long>(at);
    double stake = static_cast<double>(result.deals) * pays.credits;
    result.optimal = (optimalSum / stake - 1) * 100;
    result.advised = (advisedSum / stake - 1) * 100;
    return result;
}

void AppendF(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AppendF(std::string& out, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    out += text;
}

void AppendCodeLines(std::string& out, const std::string& line, int machineType, const TableResult& result) {
    AppendF(out, "# %s: %ld deals give up a paying hand for a hold worth less; %ld deals with four wild cards not all held\n",
                line.c_str(), result.paidHandsBroken, result.fourWildNotHeld);
    for (int code = 0; code < kNumVideoPokerAdviceCodes; ++code) {
        const CodeTally& tally = result.codes[code];
        if (tally.deals == 0) continue;
        AppendF(out, "# %s %2d %-52s %9ld deals, %.6f credits lost per credit bet per deal of the code, %.6f%% of the return\n",
                    line.c_str(), code, VideoPokerAdviceName(machineType, code), tally.deals,
                    tally.lost / static_cast<double>(tally.deals), tally.lost / static_cast<double>(result.deals) * 100);
    }
}

// One machine's lines, single-hand or multi-hand; the textbook tables on
// their families' values.
struct Job {
    std::string prefix;  // "type0", "multi-type5", "textbook-jacks-9-6"
    int machineType = 0;
    bool multiHand = false;
    std::vector<Pays> tables;
    bool advised = true;
    std::string out;
};

Pays PerCredit(std::initializer_list<int> perCredit) {
    Pays pays;
    pays.credits = 1;
    int v = 0;
    for (int pay : perCredit) pays.byValue[v++] = pay;
    return pays;
}

bool Proportional(const Pays& a, const Pays& b) {
    for (int v = 0; v < kMaxVideoPokerPayRows; ++v)
        if (static_cast<int64_t>(a.byValue[v]) * b.credits != static_cast<int64_t>(b.byValue[v]) * a.credits) return false;
    return true;
}

std::string LineName(const Job& job, const char* kind, int credits) {
    if (!job.advised) return job.prefix;
    return job.prefix + "-" + kind + "-" + std::to_string(credits);
}

bool JobWanted(const Job& job, const OddsOptions& options) {
    for (const Pays& pays : job.tables)
        if (options.Wants(LineName(job, "optimal", pays.credits)) || options.Wants(LineName(job, "advised", pays.credits)))
            return true;
    return false;
}

void RunJob(Job& job, const OddsOptions& options) {
    const Deck deck(VideoPokerMachineUsesJokers(job.machineType));
    VideoPokerAI single;
    VPMultiAI multi;
    // Without an advised line wanted, the advice is not asked and perfect
    // play is valued by suit classes.
    bool advisedWanted = false;
    for (const Pays& pays : job.tables)
        advisedWanted = advisedWanted || (job.advised && options.Wants(LineName(job, "advised", pays.credits)));
    const DealFacts facts =
        WorkOutDeals(job.machineType, deck, !advisedWanted ? nullptr : job.multiHand ? &multi : &single);
    std::vector<std::pair<Pays, TableResult>> done;
    for (const Pays& pays : job.tables) {
        // A table in proportion to one already valued returns the same.
        auto same = std::find_if(done.begin(), done.end(), [&](const auto& d) { return Proportional(d.first, pays); });
        size_t at = static_cast<size_t>(same - done.begin());
        if (at == done.size()) done.emplace_back(pays, Evaluate(job.machineType, deck, facts, pays));
        const TableResult& result = done[at].second;
        std::string optimal = LineName(job, "optimal", pays.credits), advised = LineName(job, "advised", pays.credits);
        if (options.Wants(optimal)) AppendF(job.out, "%s\t%.4f\t%.4f\texact\n", optimal.c_str(), result.optimal, 0.0);
        if (!job.advised) continue;
        if (options.Wants(advised)) {
            AppendF(job.out, "%s\t%.4f\t%.4f\texact\n", advised.c_str(), result.advised, 0.0);
            AppendCodeLines(job.out, advised, job.machineType, result);
        }
    }
}

std::vector<Job> Jobs() {
    std::vector<Job> jobs;
    for (int type = 0; type < kNumVideoPokerMachineTypes; ++type) {
        Job job;
        job.prefix = "type" + std::to_string(type);
        job.machineType = type;
        for (int credits = 1; credits <= kVideoPokerMaxCredits; ++credits)
            if (credits == 1 || credits == kVideoPokerMaxCredits || type == 7)
                job.tables.push_back(MachinePays(type, credits));
        jobs.push_back(job);
    }
    for (int type : {0, 5, 10}) {
        Job job;
        job.prefix = "multi-type" + std::to_string(type);
        job.machineType = type;
        job.multiHand = true;
        job.tables.push_back(MachinePays(type, kVideoPokerMaxCredits));
        jobs.push_back(job);
    }
    struct Textbook {
        const char* name;
        int family;
        Pays pays;
    };
    const Textbook textbooks[] = {
        {"textbook-jacks-9-6", 0, PerCredit({800, 50, 25, 9, 6, 4, 3, 2, 1})},
        {"textbook-deuces-full-pay", 5, PerCredit({800, 200, 25, 15, 9, 5, 3, 2, 2, 1})},
        {"textbook-joker-kings-20-7", 8, PerCredit({800, 200, 100, 50, 20, 7, 5, 3, 2, 1, 1})},
    };
    for (const Textbook& textbook : textbooks) {
        Job job;
        job.prefix = textbook.name;
        job.machineType = textbook.family;
        job.advised = false;
        job.tables.push_back(textbook.pays);
        jobs.push_back(job);
    }
    return jobs;
}

int RunVideoPoker(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "videopoker: no rules to choose (\"%s\")\n", options.rules.c_str());
        return 2;
    }
    std::vector<Job> jobs = Jobs();
    std::vector<Job*> wanted;
    for (Job& job : jobs)
        if (JobWanted(job, options)) wanted.push_back(&job);
    // A few machines at a time: each holds about 40 MB of sums.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < wanted.size(); i = next++) RunJob(*wanted[i], options);
    };
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    for (const Job& job : jobs) std::fputs(job.out.c_str(), stdout);
    if (options.Wants("multi-type0-hands50")) {
        const long rounds = options.rounds > 0 ? options.rounds : kMultiSimRounds;
        const VPMultiSimResult sim = SimulateVPMulti(0, 50, rounds, options.seed);
        PrintOddsLine("multi-type0-hands50", sim.returnPercent, sim.standardErrorPercent, false);
    }
    if (options.Wants("room-type0-5")) {
        const long hands = options.rounds > 0 ? options.rounds : kRoomSimHands;
        const VideoPokerRoomSimResult sim = SimulateVideoPokerRoom(0, hands, options.seed);
        PrintOddsLine("room-type0-5", sim.returnPercent, sim.standardErrorPercent, false);
    }
    if (options.Wants("room-multi-type10-hands10")) {
        const long rounds = options.rounds > 0 ? options.rounds : kMultiRoomSimRounds;
        const VideoPokerRoomSimResult sim = SimulateVPMultiRoom(10, 10, rounds, options.seed);
        PrintOddsLine("room-multi-type10-hands10", sim.returnPercent, sim.standardErrorPercent, false);
    }
    return 0;
}

const OddsGameRegistration videoPokerRegistration("videopoker", RunVideoPoker);

}  // namespace
