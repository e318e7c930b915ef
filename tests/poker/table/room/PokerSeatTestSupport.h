#pragma once
// Seats at a fake poker table over the casino tests' small casino: shell
// players in the null seam's seats, a deck of display cards the test owns,
// and the debug lines the seats log.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CasinoTestSupport.h"
#include "FakePokerTable.h"
#include "engine/core/zebScript.h"
#include "platform/base/DebugLog.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerPlayer.h"

// A script that notes every cue it gets instead of running.
class NotedScript : public zebScript {
public:
    void SetTicks(int ticks) override { cues.push_back(ticks); }
    std::vector<int> cues;
};

// The face of a card named like "As", "Td", "3c" (ranks A23456789TJQK,
// suits s c d h), as the display numbers it: suit block x 13 + rank index.
inline int FaceOf(const char* name) {
    static const char kRanks[] = "A23456789TJQK";
    static const char kSuits[] = "scdh";
    const int rank = static_cast<int>(std::strchr(kRanks, name[0]) - kRanks);
    const int suit = static_cast<int>(std::strchr(kSuits, name[1]) - kSuits);
    return suit * 13 + rank;
}

// The logical card of the same name.
inline PokerCard LogicalOf(const char* name) {
    static const char kRanks[] = "23456789TJQKA";
    const uint8_t rank = static_cast<uint8_t>(std::strchr(kRanks, name[0]) - kRanks);
    const PokerCardSuit suit = name[1] == 's'   ? PokerCard::SpadesSuit
                               : name[1] == 'c' ? PokerCard::ClubsSuit
                               : name[1] == 'd' ? PokerCard::DiamondsSuit
                                                : PokerCard::HeartsSuit;
    return PokerCard(PokerCardRank{rank}, suit);
}

class PokerSeatFixture : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        SetDebugStringSink([this](const char* text) { log.emplace_back(text); });
        for (int face = 0; face < kPokerCardFaces; ++face) {
            deck[static_cast<size_t>(face)] = std::make_unique<Card>();
            deck[static_cast<size_t>(face)]->SetValue(face);
        }
        SortAcesHigh(true);
    }
    void TearDown() override {
        seats.clear();
        SetDebugStringSink(nullptr);
        CasinoFixture::TearDown();
    }

    // As the deck does: a card's sort rank is its rank index, the ace 13
    // (or 0 when aces play low).
    void SortAcesHigh(bool high) {
        for (auto& card : deck) {
            const int index = card->GetValue() % 13;
            card->SetSortRank(index == 0 && high ? 13 : index);
        }
    }

    Card* C(const char* name) { return deck[static_cast<size_t>(FaceOf(name))].get(); }

    // A seat for shell player `player` at table seat `seat`, initialised as
    // the table does.
    PokerPlayer& Sit(int player, int seat) {
        seats.push_back(std::make_unique<PokerPlayer>(table, player));
        PokerPlayer& p = *seats.back();
        p.SetSeatNumber(seat);
        p.Init(player < 0);
        if (seat >= 0) {
            if (table.seats.size() <= static_cast<size_t>(seat)) table.seats.resize(static_cast<size_t>(seat) + 1);
            table.seats[static_cast<size_t>(seat)] = &p;
        }
        return p;
    }

    // Deals the named cards to the seat in order, each to the front of the
    // list as the table deals.
    static void Deal(PokerPlayer& seat, std::initializer_list<Card*> cards, bool secondRow = false) {
        for (Card* card : cards) (secondRow ? seat.GetHandSecondRow() : seat.GetHand())->AddToFront(card);
    }

    // The faces of a list, front first.
    static std::vector<int> Faces(zebList* list) {
        std::vector<int> out;
        for (int i = 0; list && i < list->Size(); ++i) out.push_back(static_cast<Card*>(list->At(i))->GetValue());
        return out;
    }

    static std::vector<uint8_t> Bytes(const PokerHand& hand) {
        std::vector<uint8_t> out;
        for (short i = 0; i < hand.GetSize(); ++i) out.push_back(hand.GetCard(i).GetByte());
        return out;
    }

    static std::vector<uint8_t> Bytes(std::initializer_list<const char*> names) {
        std::vector<uint8_t> out;
        for (const char* n : names) out.push_back(LogicalOf(n).GetByte());
        return out;
    }

    int Asserts() const {
        int n = 0;
        for (const std::string& line : log) n += line.rfind("Assert:", 0) == 0;
        return n;
    }

    FakePokerTable table;
    std::array<std::unique_ptr<Card>, kPokerCardFaces> deck;
    std::vector<std::unique_ptr<PokerPlayer>> seats;
    std::vector<std::string> log;
};
