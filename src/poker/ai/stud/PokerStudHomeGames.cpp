// The stud home games' choices outside the betting rounds: baseball's
// paying to match the pot, high chicago's highest spade still hidden, and
// pass the trash, where the computer players bet, pass, discard and declare
// at random.

#include "poker/PokerAssert.h"
#include "poker/PokerPot.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "poker/ai/stud/PokerStudDecision.h"
#include "poker/ai/core/PokerTableView.h"

namespace poker_stud_home {
using V = PokerHandValue;
constexpr int kPassed = 3;
constexpr int kTrashHand = 7;
// Two of the seven cards are discarded, so five stay to be put in order. UsePassTheTrashDiscardAI
// needs this to be kTrashHand less its two discards.
constexpr int kKept = 5;

// What a matching seat wagers against what it can win: 1/4 of its bank,
// less when the pot outgrows the bank.
double MatchRisk(PokerStudDecision& d) {
    const long pot = static_cast<long>(d.pot.GetTotalChipsInPot());
    const int lowChip = d.table.GetLowChipAmount();
    // Division by the low chip amount puts the bank in the same unit as the pot. A low chip amount
    // of zero gives a bank of 0, not a division by zero.
    const long bank = lowChip > 0 ? d.view->GetBank() / lowChip : 0;
    PokerCheck(bank > 0L, "lBankChips > 0L");
    PokerCheck(pot > 0L, "lMatchChips > 0L");
    if (pot <= 0 || pot < bank) return 0.25;
    // A bank of 100 against a pot of 400 risks 0.25 * 100 / 400 = 0.0625; the two formulas agree
    // where pot and bank are equal.
    return 0.25 * static_cast<double>(bank) / static_cast<double>(pot);
}

// Returns 1 to match and 0 to decline. With no wild card showing elsewhere it matches at once;
// otherwise the hand must reach a reference value or win a bluff draw.
int EarlyMatch(PokerStudDecision& d, int cards, double risk) {
    int wildShowing = 0;
    d.EveryOtherActiveSeat([&](int, PokerSeatView& other) {
        const PokerHand up = other.GetLogicalBaseballHandShowing();
        for (short i = 0; i < up.GetSize(); ++i)
            if (up.GetCard(i).IsWild()) {
                ++wildShowing;
                // One wild card is enough: the count is of seats showing one, not of wild cards.
                break;
            }
        return true;
    });
    if (wildShowing == 0) return 1;
    PokerHandValue reference;
    int spread;
    if (cards == 3) {
        reference.SetTo(V::OnePair, V::AceHighValue);
        spread = wildShowing == 1 ? 150 : 300;
    } else if (wildShowing == 1) {
        reference.SetTo(V::ThreeOfAKind, V::EightValue);
        spread = 100;
    } else {
        reference.SetTo(V::ThreeOfAKind, V::AceHighValue);
        spread = 350;
    }
    const PokerHand hand = d.view->GetLogicalBaseballHand();
    if (hand.GetSize() > 0 && PokerStudHighValue(hand) >= reference) return 1;
    // With risk 0.25 and one such seat at three cards the draw has limit 0.25 * 150, cut to 37. A
    // wider spread makes the bluff rarer, and a risk lowered by a large pot makes it likelier.
    return POKER_AI_RANDOM(static_cast<int>(risk * spread)) < d.personality->Get7StudGeneralBluffLevel() ? 1 : 0;
}

int LateMatch(PokerStudDecision& d, double risk) {
    const PokerHand hand = d.view->GetLogicalBaseballHand();
    if (hand.GetSize() == 0) return 0;
    const PokerHandValue own = PokerStudHighValue(hand);
    // Own hand, hole cards included, is held against what each opponent shows. Only a strictly
    // better showing beats it; a tie or a seat without up cards does not.
    const bool beaten = !d.EveryOtherActiveSeat([&](int, PokerSeatView& other) {
        const PokerHand up = other.GetLogicalBaseballHandShowing();
        return up.GetSize() == 0 || !(PokerStudHighValue(up) > own);
    });
    if (beaten) return 0;
    if (own.GetCategory() >= V::StraightFlush) return 1;
    const int l = d.personality->Get7StudGeneralBluffLevel() / 4;
    const int a = POKER_AI_RANDOM(l);
    const int b = POKER_AI_RANDOM(13);
    // With both draws at 0 and risk 0.25, 0.70 * expectation must exceed 0.125, so about 0.18 is
    // needed. The expectation is the one last stored for the seat; it is not worked out again
    // here.
    return (a + 5 * b + 70) / 100.0 * d.state->expectationOfWinning > risk * 0.5 ? 1 : 0;
}

// A drawn hand position whose entry passes `free`; after many misses the
// first such position, so that a stuck generator cannot hang the hand.
template <class Free>
int DrawPosition(Free free) {
    constexpr int kTries = 1000;
    for (int t = 0; t < kTries; ++t) {
        const int i = POKER_AI_RANDOM(kTrashHand) % kTrashHand;
        if (free(i)) return i;
    }
    for (int i = 0; i < kTrashHand; ++i)
        if (free(i)) return i;
    // Reached only when no position is free. Callers leave at least one free before each draw.
    return 0;
}

// A seat of the table and its personality, or null.
PokerSeatView* SeatAt(PokerTableView& table, int seat) {
    // The index is tested before the table is asked, so callers need only test the result for
    // null.
    if (!PokerCheck(seat >= 0 && seat < table.GetNumberOfPlayersAtTable(), "seat>=0 && seat<GetNumberOfPlayersAtTable()"))
        return nullptr;
    return table.GetPokerPlayer(seat);
}
}  // namespace poker_stud_home

int UseBaseballMatchPotAI(PokerTableView& table, int cards) {
    PokerStudDecision d(table, k7StudFamily);
    if (!d.IsValid()) return 0;
    // SevenStud::CallDecision compares this with its own card count to keep the seat in the hand
    // on the same street.
    d.state->lastStudMatchRound = static_cast<short>(cards);
    const double risk = poker_stud_home::MatchRisk(d);
    if (cards == 3 || cards == 4) return poker_stud_home::EarlyMatch(d, cards, risk);
    return poker_stud_home::LateMatch(d, risk);
}

// Walks from the ace downwards and returns the first spade not shown: with ace and king up, the
// queen. The loop ends at the three because the two is the answer left over, even if it is shown
// too.
PokerCard HighSpadeOutstanding(PokerHand shown) {
    for (int rank = PokerCard::AceRank.ucRank; rank > PokerCard::TwoRank.ucRank; --rank) {
        const PokerCard spade(PokerCardRank{static_cast<uint8_t>(rank)}, PokerCard::SpadesSuit);
        if (!shown.ContainsCard(spade)) return spade;
    }
    return PokerCard(PokerCard::TwoRank, PokerCard::SpadesSuit);
}

void CalculateHighSpadeOutstanding(PokerTableView& table) {
    PokerHand shown;
    const int seats = table.GetNumberOfPlayersAtTable();
    for (int t = 0; t < seats; ++t) {
        PokerSeatView* seat = table.GetPokerPlayer(t);
        // Seats of any status but NOTPLAYING count, not just ACTIVE ones, since a spade lying face
        // up cannot be in anyone's hole cards.
        if (seat && seat->GetPlayerStatus() != PokerSeatView::NOTPLAYING) shown += seat->GetLogicalStudHandShowing();
    }
    table.GetStudDecisionState().pcHighSpadeOutstanding = HighSpadeOutstanding(shown);
}

int UsePassTheTrashAI(PokerTableView& table, int, int, int) {
    PokerStudDecision d(table, k7StudHiLoFamily);
    if (!d.IsValid()) return d.Abstain();
    auto sized = [&](int action) {
        // The aggressiveness is drawn anew for each bet, raise or call, and must be set before the
        // action goes back to the caller.
        d.personality->SetLimitBetOrRaiseAggressiveness(static_cast<short>(POKER_AI_RANDOM(3) + 1));
        return action;
    };
    if (d.pot.IsCheckOrBetPossible()) return POKER_AI_RANDOM(7) == 0 ? sized(POKER_BET) : POKER_CHECK;
    // The draw comes before the test, so it is used up even when no raise is possible. With even
    // draws and a raise allowed, 1/7 raise, 9/14 call and 3/14 fold.
    if (POKER_AI_RANDOM(7) == 0 && d.pot.IsRaisePossible()) return sized(POKER_RAISE);
    if (POKER_AI_RANDOM(4) != 0) return sized(POKER_CALL);
    return POKER_FOLD;
}

void UsePassTheTrashPassAI(PokerTableView& table, int seat, int* passIndices) {
    PokerSeatView* view = poker_stud_home::SeatAt(table, seat);
    if (!view || !passIndices) return;
    const PokerHand hand = view->GetLogicalHand();
    if (!PokerCheck(hand.GetSize() == poker_stud_home::kTrashHand, "shSize == 7")) return;
    int pass[poker_stud_home::kPassed] = {};
    PokerHand passed, kept;
    // The hand itself chooses the split. Only the three positions go back to the caller; the two
    // card sets are dropped.
    hand.GetPassTheTrashPass(pass, passed, kept);
    for (int i = 0; i < poker_stud_home::kPassed; ++i) passIndices[i] = pass[i];
}

void UsePassTheTrashDiscardAI(PokerTableView& table, int seat, bool* discard, short* order) {
    if (!poker_stud_home::SeatAt(table, seat) || !discard || !order) return;
    for (int i = 0; i < poker_stud_home::kTrashHand; ++i) discard[i] = false;
    discard[POKER_AI_RANDOM(poker_stud_home::kTrashHand) % poker_stud_home::kTrashHand] = true;
    // The first discard is excluded here, so exactly two different positions are marked.
    discard[poker_stud_home::DrawPosition([&](int i) { return !discard[i]; })] = true;
    for (int i = 0; i < poker_stud_home::kTrashHand; ++i) order[i] = discard[i] ? short{-1} : short{-2};
    // In `order`, -1 is a discard and -2 a kept card not yet placed. Each pass turns one -2 into
    // the next rank, so discards at 1 and 4 leave 0 to 4 spread over positions 0, 2, 3, 5 and 6.
    for (short k = 0; k < poker_stud_home::kKept; ++k) order[poker_stud_home::DrawPosition([&](int i) { return order[i] == -2; })] = k;
}

bool UsePassTheTrashDeclareAI(PokerTableView& table, int seat) {
    // An unusable seat answers false without using up a draw.
    if (!poker_stud_home::SeatAt(table, seat)) return false;
    return POKER_AI_RANDOM(2) == 0;
}
