#pragma once
// Whole five-card draw and lowball hands at the poker room in the headless
// casino shell, on the hold'em hands' fixture: the host in poker seat 5 and
// computer players in the other seats. The human's discards come from
// `humanDiscards` (or the panel, when a test leaves it empty), any seat's
// from `seatDiscards`; a check of the fixture's own compares the showdown's
// winners with the reference evaluator, from the hands the seats hold.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HoldemHandsTestSupport.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/panels/PokerDiscardDialog.h"
#include "poker/table/draw/PokerDrawPlayScript.h"
#include "poker/table/draw/PokerDrawScriptState.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"

class DrawHandsFixture : public HoldemHandsFixture {
protected:
    static constexpr int kDraw = 5, kLowball = 6;
    static constexpr int kFold = 0, kCheckOrCall = 3, kRaise = 4;

    DrawHandsFixture() {
        ThePokerHandEvents().discards = [this](int seat) {
            if (seat == kHumanSeat && humanDiscards) return humanDiscards();
            auto it = seatDiscards.find(seat);
            return it != seatDiscards.end() && it->second ? it->second() : -1;
        };
        ThePokerHandEvents().onThrow = [this](int seat, int face) { thrown.emplace_back(seat, face); };
        ThePokerHandEvents().onReshuffle = [this](int cards) { reshuffles.push_back(cards); };
        driver.AddHandCheck([this] { return CheckDrawWinners(); });
    }
    ~DrawHandsFixture() override {
        ThePokerHandEvents().discards = nullptr;
        ThePokerHandEvents().onThrow = nullptr;
        ThePokerHandEvents().onReshuffle = nullptr;
    }

    // Seats `seats` play; the button goes to the first of them after `buttonAfter`.
    void SetUpHand(int master, std::initializer_list<int> seats, int buttonAfter) {
        Open(master);
        OnlySeats(seats);
        Table().SetCasinoDealerSeat(buttonAfter);
        driver.Forward().onLine = [this](int seat, int line) { lines.emplace_back(seat, line); };
        thrown.clear();
        reshuffles.clear();
        lines.clear();
    }
    void Everyone(int action) {
        humanChoice = [action] { return action; };
        for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) seatChoice[seat] = [action] { return action; };
    }
    void EveryoneThrows(int mask) {
        humanDiscards = [mask] { return mask; };
        for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) seatDiscards[seat] = [mask] { return mask; };
    }
    std::vector<int> ThrowingSeats() const {
        std::vector<int> seats;
        for (auto [seat, face] : thrown)
            if (seats.empty() || seats.back() != seat) seats.push_back(seat);
        return seats;
    }
    int LineCount(PokerHoldemLine line) const { return static_cast<int>(Lines(static_cast<int>(line)).size()); }
    // The faces the seat holds now, in hand order.
    std::vector<int> HandFaces(int seat) {
        std::vector<int> faces;
        zebList* hand = Seat(seat).GetHand();
        for (int i = 0; hand && i < hand->Size(); ++i)
            if (auto* card = dynamic_cast<Card*>(hand->At(i))) faces.push_back(card->GetValue());
        return faces;
    }

    // Every seat still in with the best hand (by the reference evaluator) is paid.
    std::string CheckDrawWinners() {
        if (driver.WinsThisHand().empty()) return "";
        const bool lowball = Table().GetRuleSet().GetHighlowType() == PokerGameRuleSet::LOW;
        std::vector<std::pair<int, uint32_t>> values;
        for (int seat = 0; seat < Table().GetNumberOfPlayersAtTable(); ++seat) {
            const int status = Seat(seat).GetPlayerStatus();
            if (status != PokerSeatView::ACTIVE && status != PokerSeatView::ALLIN) continue;
            std::vector<pokerref::RefCard> cards;
            for (int face : HandFaces(seat)) cards.push_back({face % 13 == 0 ? 12 : face % 13 - 1, face / 13});
            if (cards.size() != 5) return "seat " + std::to_string(seat) + " ends with " + std::to_string(cards.size()) + " cards.";
            values.emplace_back(seat, lowball ? pokerref::Low(cards) : pokerref::High(cards));
        }
        if (values.size() < 2) return "";
        uint32_t best = values[0].second;
        for (auto [seat, v] : values) best = lowball ? std::min(best, v) : std::max(best, v);
        const std::map<int, long> won = Won();
        for (auto [seat, v] : values)
            if (v == best && !won.count(seat))
                return "seat " + std::to_string(seat) + " held the best hand and was paid nothing.";
        return "";
    }

    std::function<int()> humanDiscards;
    std::map<int, std::function<int()>> seatDiscards;
    std::vector<std::pair<int, int>> thrown;
    std::vector<int> reshuffles;
};
