#pragma once
// The poker room in the casino shell over the built pack, its families
// open, the stand-in hands on the fake clock, the host in room seat 0 and
// computer players in the other seven; panels that note what the room asks
// of them.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHouseScripts.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/core/PokerTableFactory.h"

// An action panel that notes the clicks, the hint markers and what it is
// told; a button it calls disabled is not clicked.
class NotingActionPanel : public PokerActionPanel {
public:
    void Init() override { ++inits; }
    void Posn(int x, int y) override { at = {x, y}; }
    void Hide() override { ++hides; }
    bool ClickAction(int action) override {
        asked.push_back(action);
        if (action < 1 || action > 3 || !enabled[action - 1]) return false;
        clicked.push_back(action);
        return true;
    }
    int GetSuggestedAction() const override { return suggested; }
    void ShowHintMarker(int action) override { markers.push_back(action); }
    std::string GetBetAmountText() const override { return amountText; }

    std::vector<int> asked, clicked, markers;
    bool enabled[3] = {true, true, true};
    int suggested = 2;
    std::string amountText;
    int inits = 0, hides = 0;
    sPOINT at{0, 0};
};

class NotingDiscardPanel : public PokerDiscardPanel {
public:
    void Init() override {}
    void Hide() override {}
    void ShowDiscardHint() override { ++hints; }
    int hints = 0;
};

// The stand-in hands with noting panels; the test keeps the panels it is given.
class NotingPokerFactory : public PokerTableFactory {
public:
    explicit NotingPokerFactory(PokerHouseScriptPace pace) : house_(MakePokerHouseScriptFactory(pace)) {}
    PokerDealPanel* MakeDealPanel(PokerGame& t) override { return house_->MakeDealPanel(t); }
    PokerActionPanel* MakeActionPanel(PokerGame&) override { return withPanels ? (action = new NotingActionPanel) : nullptr; }
    PokerDiscardPanel* MakeDiscardPanel(PokerGame&) override {
        return withPanels ? (discard = new NotingDiscardPanel) : nullptr;
    }
    zebScript* MakeDealScript(PokerGame& t, int family) override { return house_->MakeDealScript(t, family); }
    zebScript* MakePlayScript(PokerGame& t, int family) override { return house_->MakePlayScript(t, family); }

    static inline bool withPanels = true;
    static inline NotingActionPanel* action = nullptr;
    static inline NotingDiscardPanel* discard = nullptr;

private:
    std::unique_ptr<PokerTableFactory> house_;
};

class PokerRoomFixture : public ::testing::Test {
protected:
    static constexpr int kPoker = 11;

    PokerRoomFixture() {
        // Who sits where and what is dealt must not depend on the tests run before.
        TheRandomGenerator().Seed(7);
        h.Shell().Registry().Replace(kPoker, std::make_unique<PokerRoomInterface>());
        for (int family = 0; family < 3; ++family) SetPokerFamilyOpen(family, true);
        NotingPokerFactory::withPanels = true;
        SetPokerTableFactory(std::make_unique<NotingPokerFactory>(PokerHouseScriptPace{1, 2}));
        SeatQuickCasinoHuman(h, 0, "Host", 1000).SaveAsNewPlayerFile(0);
        for (int seat = 1; seat < 8; ++seat)
            SeatCasinoComputer(h, seat, static_cast<CIDEnum>(h.Shell().GetAICharacterID(seat - 1)), 1000);
        h.Shell().state.tableMinimum = 5;
        h.Shell().state.pokerGameType = 0;
        // The progressive pools' drift reseeds from the calendar: keep it out of these tests.
        h.Shell().state.nextJackpotTick = INT32_MAX;
    }
    ~PokerRoomFixture() override {
        SetPokerTableFactory(nullptr);
        for (int family = 0; family < 3; ++family) SetPokerFamilyOpen(family, false);
    }

    // Enters the room and runs until its table is set up.
    void Enter() {
        h.EnterRoom(kPoker);
        ASSERT_NE(roomPoker, nullptr);
        ASSERT_TRUE(h.RunUntil([] { return roomPoker->GetTable() != nullptr; }, 600));
    }
    PokerGame& Table() { return *roomPoker->GetTable(); }
    CasinoPlayer* Host() { return ::GetPlayer(0); }

    // Every seat's bank plus the chips in a pot not yet paid.
    int64_t ChipsOnTheTable() {
        int64_t sum = 0;
        for (int seat = 0; seat < Table().GetNumberOfPlayersAtTable(); ++seat)
            if (PokerPlayer* p = Table().GetPokerPlayer(seat)) sum += p->GetBank();
        if (!Table().IsPotPaid() && Table().GetPot().IsInitialized()) sum += Table().GetPot().GetTotalChipsInPot();
        return sum;
    }

    // Plays `hands` hands at a new table of the variant `master`; false when
    // they stall. `kept` is false once the chips on the table were ever
    // other than at the start.
    bool PlayHands(int master, int hands, bool& kept) {
        h.Shell().state.pokerGameType = master;
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        Enter();
        if (!roomPoker || !roomPoker->GetTable()) return false;
        const int64_t chips = ChipsOnTheTable();
        int played = 0;
        bool wasPaid = true;
        kept = true;
        return h.RunUntil([&] { return played >= hands; }, 400 * hands, [&] {
            kept = kept && ChipsOnTheTable() == chips;
            const bool paid = Table().IsPotPaid();
            if (paid && !wasPaid) ++played;
            wasPaid = paid;
        });
    }

    CasinoShellHarness h;
};
