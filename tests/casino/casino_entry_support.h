#pragma once
// The fixture of a game's registry entry tests: the casino shell with the
// game's own entry in the registry (the other games stay placeholders) and
// the host seated again so that his blocks have the game's size; with the
// checks every table game's entry must pass alike.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/text/zebText.h"
#include "platform/base/ByteWriter.h"
#include "shell/Money.h"
#include "shell/Player.h"
#include "shell/rooms/StatisticsDialog.h"

template <class EntryT>
class CasinoEntryFixture : public ::testing::Test {
protected:
    explicit CasinoEntryFixture(int game) : entryGame_(game) {
        h.Shell().Registry().Replace(game, std::make_unique<EntryT>());
        entry = static_cast<EntryT*>(h.Shell().GetRoomInterface(game));
        Host()->Init(0, PLAYER_HUMAN_SHADOW);
        Host()->SetName("Host");
    }

    Player* Host() { return h.Shell().Shell::GetPlayer(0); }
    uint8_t* HostBytes() { return reinterpret_cast<uint8_t*>(Host()->GetGameSpecificSettings(entryGame_)); }
    // Writes a net straight into its bytes, so that the places are the test's.
    void PutNet(size_t offset, Money net) {
        ByteWriter out(ByteOrder::Big);
        WriteMoney(out, net);
        std::memcpy(HostBytes() + offset, out.Data().data(), 8);
    }
    static std::string Text(zebPlane& plane, int id) {
        zebText* text = plane.GetTextItem(id);
        return text && text->GetText() ? text->GetText() : "(none)";
    }

    // With the host's saved nets at $1.75 (game play) and $2.50
    // (tournament): the seat's unsaved nets count only while the current
    // room is the game's own table (a plain test table named `tableName` in
    // its place), not in the lobby nor at blackjack's (game 2); the sums are
    // made field by field, without carrying.
    void ExpectRunningNetsCountOnlyAtTheTable(const char* tableName) {
        auto setRunningNets = [] {
            CasinoPlayer* seated = GetPlayer(0);
            ASSERT_NE(seated, nullptr);
            seated->net = Money{10, 50};
            seated->tournamentNet = Money{0, 60};
        };
        struct Place {
            int room;
            Money regular, tournament, total;
        };
        h.OpenGame(2, "Test Blackjack");
        const Place places[] = {
            {CasinoShell::kMainNavigationRoom, {1, 75}, {2, 50}, {103, 125}},
            {2, {1, 75}, {2, 50}, {103, 125}},
        };
        for (const Place& p : places) {
            SCOPED_TRACE(p.room);
            h.EnterRoom(p.room);
            setRunningNets();
            Money total{100, 0}, regular{0, 0}, tournament{0, 0};
            entry->GetStatTotals(Host(), &total, &regular, &tournament);
            EXPECT_EQ(regular, p.regular);
            EXPECT_EQ(tournament, p.tournament);
            EXPECT_EQ(total, p.total);
        }

        // The test table took the entry's place; ask the entry itself.
        h.OpenGame(entryGame_, tableName);
        h.EnterRoom(entryGame_);
        ASSERT_EQ(h.Shell().GetCurrentRoomNum(), entryGame_);
        setRunningNets();
        Money total{0, 0}, regular{0, 0}, tournament{0, 0};
        entry->GetStatTotals(Host(), &total, &regular, &tournament);
        EXPECT_EQ(regular, (Money{11, 125}));
        EXPECT_EQ(tournament, (Money{2, 110}));
        EXPECT_EQ(total, (Money{13, 235}));

        StatisticsDialog dialog;
        entry->ShowGameStats(&dialog, Host());
        EXPECT_EQ(Text(dialog, 2), "$15.35");
        EXPECT_EQ(Text(dialog, 4), "$12.25");
        EXPECT_EQ(Text(dialog, 6), "$3.10");
    }

    CasinoShellHarness h;
    EntryT* entry = nullptr;

private:
    int entryGame_;
};
