#pragma once
// Whole hold'em hands at the poker room in the headless casino shell, on
// the hand driver: the host in room seat 0 (poker seat 5) at speed 0 and
// computer players in the other seats, the real scripts and panels. The
// human's decisions come from `humanChoice` (or the panel, when a test
// leaves it empty); the driver checks every hand, and a check of its own
// compares the showdown's winners with the reference evaluator.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ReferenceEvaluator.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "poker/PokerCard.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandDriver.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptState.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/room/PokerRoomInterface.h"

class HoldemHandsFixture : public ::testing::Test {
protected:
    static constexpr int kPoker = 11;
    static constexpr int kTexas = 0, kOmaha = 1, kOmahaHighLow = 2;
    static constexpr int kHumanSeat = PokerGame::kHumanSeat;

    explicit HoldemHandsFixture(int seed = 7) : h(Options(seed)), driver([this](int ticks) { Pass(ticks); }) {
        h.Shell().Registry().Replace(kPoker, std::make_unique<PokerRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Host", 1000).SaveAsNewPlayerFile(0);
        for (int seat = 1; seat < 8; ++seat)
            SeatCasinoComputer(h, seat, static_cast<CIDEnum>(h.Shell().GetAICharacterID(seat - 1)), 1000);
        h.Shell().state.tableMinimum = 5;
        ThePokerHandEvents().decide = [this](int seat) {
            if (seat == kHumanSeat && humanChoice) return humanChoice();
            auto it = seatChoice.find(seat);
            return it != seatChoice.end() && it->second ? it->second() : -1;
        };
        driver.AddHandCheck([this] { return CheckWinners(); });
    }
    ~HoldemHandsFixture() override { ThePokerHandEvents().decide = nullptr; }

    static CasinoHarnessOptions Options(int seed) {
        CasinoHarnessOptions o;
        o.seed = seed;
        return o;
    }

    // One pass of the shell, the clock first moved on `ticks` - 1 more.
    void Pass(int ticks) {
        if (ticks > 1) h.clock.SetMicroseconds(h.clock.Microseconds() + static_cast<uint64_t>(ticks - 1) * 1000000 / 60);
        h.RunTicks(1);
    }

    // Sits down at the variant `master` (0 Texas, 1 Omaha, 2 Omaha high-low).
    void Open(int master) {
        h.Shell().state.pokerGameType = master;
        h.EnterRoom(kPoker);
        ASSERT_NE(roomPoker, nullptr);
        ASSERT_TRUE(h.RunUntil([] { return roomPoker->GetTable() != nullptr; }, 600));
    }
    PokerGame& Table() { return *roomPoker->GetTable(); }
    PokerPlayer& Seat(int seat) { return *Table().GetPokerPlayer(seat); }

    // Only these poker seats play: the others sit out.
    void OnlySeats(std::initializer_list<int> seats) {
        for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) {
            CasinoPlayer* p = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat));
            if (p) p->bSitsOut = std::find(seats.begin(), seats.end(), seat) == seats.end();
        }
    }

    // The next deck in this order of cards ("AS KD .."), the rest in new-deck order after them.
    void StackDeck(const std::vector<std::string>& cards) {
        std::vector<int> faces;
        for (const std::string& c : cards) faces.push_back(Face(c));
        for (int face = 0; face < 52; ++face)
            if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
        Table().StackNextDeck(faces);
    }
    // The deck's face of "AS", "TD": suit blocks spades, clubs, diamonds, hearts; ranks ace to king.
    static int Face(const std::string& name) {
        static const std::string ranks = "A23456789TJQK", suits = "SCDH";
        return static_cast<int>(suits.find(name[1]) * 13 + ranks.find(name[0]));
    }

    bool PlayHand() {
        const bool ok = driver.PlayHand();
        std::string log;
        for (size_t i = h.debugLog.size() > 6 ? h.debugLog.size() - 6 : 0; !ok && i < h.debugLog.size(); ++i)
            log += h.debugLog[i];
        EXPECT_TRUE(ok) << driver.Failure() << "\nlast log lines:\n" << log;
        return ok;
    }

    // Chips each seat won this hand in all.
    std::map<int, long> Won() const {
        std::map<int, long> won;
        for (auto [seat, chips] : driver.WinsThisHand()) won[seat] += chips;
        return won;
    }
    std::vector<int> Lines(int line) const {
        std::vector<int> seats;
        for (auto [seat, l] : lines)
            if (l == line) seats.push_back(seat);
        return seats;
    }

    // The showdown's best hands (high only) as the reference evaluator sees
    // them must be among the paid seats: every seat still in at the end with
    // the best value is paid.
    std::string CheckWinners();

    CasinoShellHarness h;
    PokerHandDriver driver;
    std::function<int()> humanChoice;
    std::map<int, std::function<int()>> seatChoice;
    std::vector<std::pair<int, int>> lines;
};

inline std::string HoldemHandsFixture::CheckWinners() {
    if (driver.WinsThisHand().empty()) return "";
    std::map<int, std::vector<pokerref::RefCard>> cards;
    for (auto [seat, face] : driver.DealtThisHand()) {
        const int index = face % 13;
        cards[seat].push_back({index == 0 ? 12 : index - 1, face / 13});
    }
    const std::vector<pokerref::RefCard>& board = cards[-1];
    if (board.size() < 5) return "";  // won without a showdown
    const bool omaha = Table().GetGameNumber() == 4;
    auto value = [&](const std::vector<pokerref::RefCard>& hole) {
        if (!omaha) {
            std::vector<pokerref::RefCard> all = hole;
            all.insert(all.end(), board.begin(), board.end());
            return pokerref::High(all);
        }
        uint32_t best = 0;
        for (size_t a = 0; a < hole.size(); ++a)
            for (size_t b = a + 1; b < hole.size(); ++b)
                for (size_t x = 0; x < board.size(); ++x)
                    for (size_t y = x + 1; y < board.size(); ++y)
                        for (size_t z = y + 1; z < board.size(); ++z)
                            best = std::max(best, pokerref::High({hole[a], hole[b], board[x], board[y], board[z]}));
        return best;
    };
    uint32_t best = 0;
    std::vector<int> bestSeats;
    for (auto& [seat, hole] : cards) {
        if (seat < 0 || Seat(seat).GetPlayerStatus() == PokerSeatView::FOLDED) continue;
        const uint32_t v = value(hole);
        if (v > best) bestSeats.clear();
        if (v >= best) {
            best = v;
            bestSeats.push_back(seat);
        }
    }
    const std::map<int, long> won = Won();
    for (int seat : bestSeats)
        if (!won.count(seat)) return "seat " + std::to_string(seat) + " held the best hand and was paid nothing.";
    return "";
}
