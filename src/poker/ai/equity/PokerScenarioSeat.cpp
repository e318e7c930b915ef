/*
 * Holds one seat's dealt cards and turns them into the hands the computer players' code asks for.
 * The views by wild cards or facing go through one filter, Cards, while the two widow views pick
 * cards by deal position. Tournament and mood questions are passed on to the table, which must
 * outlive the seat because it is held by reference.
 */
#include "poker/ai/equity/PokerScenarioSeat.h"

#include "poker/PokerAssert.h"
#include "poker/PokerVariantTable.h"
#include "poker/ai/equity/PokerScenario.h"
#include "poker/ai/personality/PokerTournamentTables.h"

// The table is asked for its player count here, so it must be able to answer before its seats are
// built.
PokerScenarioSeat::PokerScenarioSeat(PokerScenario& table, int seatNumber)
    : table_(table), seat_(seatNumber), memory_(static_cast<short>(table.GetNumberOfPlayersAtTable())) {
    personality_.SetPersonalityContext(this);
    personality_.SetPrimaryStrategy(1);
}

void PokerScenarioSeat::AddCard(PokerCard card, bool faceUp) { cards_.push_back(DealtCard{card, faceUp}); }

// Filters on facing first, then swaps wild cards in a copy, so the stored cards keep their real
// rank. With faceUp 1 and Baseball, a nine dealt up comes out as the wild byte and a nine dealt
// down is left out.
PokerHand PokerScenarioSeat::Cards(Wild wild, int faceUp) const {
    PokerHand out;
    for (const DealtCard& dealt : cards_) {
        if (faceUp >= 0 && dealt.faceUp != (faceUp == 1)) continue;
        PokerCard card = dealt.card;
        const PokerCardRank rank = card.GetRank();
        const bool baseballWild = rank == PokerCard::ThreeRank || rank == PokerCard::NineRank;
        const bool bitchWild = card == PokerCard(PokerCard::QueenRank, PokerCard::SpadesSuit);
        if ((wild == Wild::Baseball && baseballWild) || (wild == Wild::Bitch && bitchWild))
            card = PokerCard::FromByte(PokerCard::WildByte);
        out.AddCard(card);
    }
    return out;
}

PokerHand PokerScenarioSeat::GetLogicalHand() { return Cards(Wild::None, -1); }
PokerHand PokerScenarioSeat::GetLogicalBitchWildHand() { return Cards(Wild::Bitch, -1); }
PokerHand PokerScenarioSeat::GetLogicalBaseballHand() { return Cards(Wild::Baseball, -1); }
PokerHand PokerScenarioSeat::GetLogicalStudHandShowing() { return Cards(Wild::None, 1); }
PokerHand PokerScenarioSeat::GetLogicalStudHandHoleCards() { return Cards(Wild::None, 0); }
PokerHand PokerScenarioSeat::GetLogicalBaseballHandShowing() { return Cards(Wild::Baseball, 1); }

PokerHand PokerScenarioSeat::GetLogicalCrissCrossWidow(bool line, short shCardsToUse) {
    PokerCheck(cards_.size() == 5, "hand->Size() == 5");
    PokerCheck(shCardsToUse >= 0, "shCardsToUse >= 0");
    PokerCheck(shCardsToUse <= 5, "shCardsToUse <= 5");
    static const int kHorizontal[] = {1, 3, 4};
    static const int kVertical[] = {0, 2, 4};
    PokerHand out;
    // A card shows once shCardsToUse exceeds its position: with 3, the horizontal line gives card
    // 1 and the vertical cards 0 and 2. The shared card 4 needs all 5. The count test keeps a
    // short widow from being read past its end.
    for (int position : line ? kHorizontal : kVertical)
        if (position < GetCardCount() && shCardsToUse > position) out.AddCard(cards_[position].card);
    return out;
}

PokerHand PokerScenarioSeat::GetLogicalPartialCincinnatiWidow(short shCardsToUse) {
    PokerCheck(cards_.size() == 4, "hand->Size() == 4");
    PokerCheck(shCardsToUse >= 0, "shCardsToUse >= 0");
    PokerCheck(shCardsToUse <= 4, "shCardsToUse <= 4");
    PokerHand out;
    for (int position = 0; position < 4 && position < GetCardCount(); ++position)
        if (shCardsToUse > position) out.AddCard(cards_[position].card);
    return out;
}

bool PokerScenarioSeat::TournamentStrategy(int level, PokerTournamentStrategyInfo& info) const {
    return TableTournamentStrategy(table_, level, info);
}

PokerMoodStanding PokerScenarioSeat::MoodStanding() const { return TableMoodStanding(table_, seat_); }
