#pragma once
// A poker table in the headless casino shell: Kim (the human, shell player
// 0) and seven casino characters around a test table room, the table built
// and initialised as the poker room does, and a few cards the test owns to
// put in hands.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "PokerSeatTestSupport.h"
#include "casino_room_support.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerGame.h"

class PokerTableFixture : public CasinoRoomFixture {
protected:
    static constexpr int kKimsBank = 2500;
    static constexpr int kComputerBank = 1000;

    PokerTableFixture() {
        for (int face = 0; face < kPokerCardFaces; ++face) {
            cards[static_cast<size_t>(face)] = std::make_unique<Card>();
            cards[static_cast<size_t>(face)]->SetValue(face);
        }
    }
    ~PokerTableFixture() override { game.reset(); }

    // Kim in shell seat 0 and a casino character in each of shell seats 1 to 7.
    void SeatEveryone() {
        Human(0, "Kim", kKimsBank);
        for (int number = 1; number < PokerGame::kMaxSeats; ++number)
            Computer(number, Shell().GetAICharacterID(number - 1), kComputerBank);
    }

    // Enters the test table room and builds the poker table in it.
    PokerGame& OpenTable() {
        if (!table) EnterTable();
        game.reset();
        game = std::make_unique<PokerGame>();
        game->Init();
        return *game;
    }

    // The shell player sitting at a poker seat.
    CasinoPlayer* ShellPlayerAt(int seat) { return GetPlayer(PokerGame::kShellPlayerOfSeat[seat]); }

    Card* C(const char* name) { return cards[static_cast<size_t>(FaceOf(name))].get(); }

    // Puts the named cards in the widow in the order dealt (newest first in the list).
    void DealToWidow(std::initializer_list<const char*> names) {
        for (const char* n : names) game->GetWidow()->GetHand()->AddToFront(C(n));
    }

    // The assertions logged since the log was last cleared.
    int Asserts() const {
        int n = 0;
        for (const std::string& line : h.debugLog) n += line.rfind("Assert:", 0) == 0;
        return n;
    }
    void ClearLog() { h.debugLog.clear(); }

    std::unique_ptr<PokerGame> game;
    std::array<std::unique_ptr<Card>, kPokerCardFaces> cards;
};
