#pragma once
// A Big Raise table for the tests: its state on a null table, seats on
// the casino seam, and cards written as text ("Qh7c", ranks 2-9 T J Q K A,
// suits c d h s).

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/bigraise/BigRaiseRules.h"
#include "games/bigraise/BigRaiseSetup.h"
#include "games/bigraise/BigRaiseState.h"
#include "games/studtable/StudTestSupport.h"

inline std::vector<CardValue> BrCards(const char* text) {
    std::vector<CardValue> cards;
    static const char kRanks[] = "23456789TJQKA";
    static const char kSuits[] = "cdhs";
    for (size_t i = 0; text[i] && text[i + 1]; i += 2) {
        const char* rank = std::strchr(kRanks, text[i]);
        const char* suit = std::strchr(kSuits, text[i + 1]);
        if (!rank || !suit) break;
        cards.push_back(MakeCard(static_cast<int>(rank - kRanks) + 2, static_cast<int>(suit - kSuits) + SUIT_CLUBS));
    }
    return cards;
}

class BigRaiseTableTest : public ::testing::Test {
protected:
    BigRaiseTableTest() : seats(BigRaiseSetup()), table(BigRaiseSetup()) {}
    void SetUp() override {
        seats.Install(5);
        state = std::make_unique<BigRaiseState>(table);
        seats.seam.state = state.get();
    }
    void TearDown() override {
        seats.seam.state = nullptr;
        state.reset();
        seats.Uninstall();
    }
    void Hand(int seat, const char* text) {
        const auto cards = BrCards(text);
        for (size_t i = 0; i < cards.size(); ++i) state->SetPlayerCard(seat, static_cast<int>(i), cards[i]);
    }
    // The dealer's three as dealt, then its up-card rule.
    void Dealer(const char* text) {
        Hand(kStudDealerSeat, text);
        state->DealFinished();
    }
    // Stacks the deck's top with the community cards and deals them.
    void Community(const char* text) {
        const auto cards = BrCards(text);
        LogicalDeck& deck = state->GetDeck();
        const int top = deck.GetTopCardIndex();
        for (size_t i = 0; i < cards.size(); ++i) deck.MoveCard(cards[i], top - static_cast<int>(i));
        state->DealCommunityCards();
    }
    void Stake(int seat, int kind, int dollars) { seats.Stake(*state, seat, kind, dollars); }
    Money LastNet(int seat) {
        Money m{0, 0};
        state->GetPlayer(seat)->GetLastNet(m);
        return m;
    }

    StudSeatsBase seats;
    NullStudTable table;
    std::unique_ptr<BigRaiseState> state;
};
