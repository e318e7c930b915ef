#pragma once
// The fixture of a game's registry entry tests: the casino shell with the
// game's own entry in the registry (the other games stay placeholders) and
// the host seated again so that his blocks have the game's size; with the
// checks every table game's entry must pass alike.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/controls/zebMenu.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/ByteWriter.h"
#include "shell/Money.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/dialogs/StatisticsDialog.h"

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
    // its place), not in the lobby nor (for another game's entry) at
    // blackjack's (game 2); the sums are made field by field, without
    // carrying.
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
        constexpr int kBlackjackGame = 2;
        std::vector<Place> places = {{CasinoShell::kMainNavigationRoom, {1, 75}, {2, 50}, {103, 125}}};
        if (entryGame_ != kBlackjackGame) {
            h.OpenGame(kBlackjackGame, "Test Blackjack");
            places.push_back({kBlackjackGame, {1, 75}, {2, 50}, {103, 125}});
        }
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

    // The entry's game menus, each as its number then its items, up to the
    // end record.
    std::vector<std::vector<int>> GameMenuRows() {
        const zebMenuInfo* menus = entry->GetGameMenus();
        std::vector<std::vector<int>> rows;
        int m = 0;
        for (; menus[m].menuID != -1 && m < 20; ++m) {
            std::vector<int> row{menus[m].menuID};
            for (int i = 0; i < zebMenuInfo::kMaxItems && menus[m].itemIDs[i] != -1; ++i)
                row.push_back(menus[m].itemIDs[i]);
            rows.push_back(row);
        }
        EXPECT_EQ(menus[m].menuID, -1);
        return rows;
    }

    // The entry's item records by number: each item once and without a
    // submenu, the list ended by the empty record.
    std::map<int, const zebMenuItemInfo*> GameMenuItemRecords() {
        const zebMenuItemInfo* item = entry->GetGameMenuItems();
        std::map<int, const zebMenuItemInfo*> items;
        int i = 0;
        for (; item[i].itemID != -1 && i < 100; ++i) {
            EXPECT_TRUE(items.emplace(item[i].itemID, &item[i]).second) << item[i].itemID;
            EXPECT_EQ(item[i].subMenuID, -1) << item[i].itemID;
        }
        EXPECT_STREQ(item[i].text, "SID_GENERIC_EMPTY");
        EXPECT_EQ(item[i].subMenuID, -1);
        EXPECT_EQ(item[i].hotkey, 0);
        return items;
    }

    struct WantItem {
        const char* text;
        char hotkey;
    };
    // The table game's own items and the casino's table-minimum and
    // tournament items every table game's menu starts with.
    static std::map<int, WantItem> WithTableMinimumItems(std::map<int, WantItem> own) {
        own.insert({{5010, {"SID_CASINO_MENU_5MIN", 0}},
                    {5011, {"SID_CASINO_MENU_10MIN", 0}},
                    {5012, {"SID_CASINO_MENU_25MIN", 0}},
                    {5013, {"SID_CASINO_MENU_100MIN", 0}},
                    {5015, {"SID_CASINO_TOURNAMENT", 0}}});
        return own;
    }
    // Exactly these items, with these texts and hot keys.
    void ExpectGameMenuItems(const std::map<int, WantItem>& want) {
        const std::map<int, const zebMenuItemInfo*> items = GameMenuItemRecords();
        ASSERT_EQ(items.size(), want.size());
        for (const auto& [id, w] : want) {
            SCOPED_TRACE(id);
            ASSERT_EQ(items.count(id), 1u);
            EXPECT_STREQ(items.at(id)->text, w.text);
            EXPECT_EQ(items.at(id)->hotkey, w.hotkey);
        }
    }

    // The go-to list: the game's menu under its name, then the end.
    void ExpectGotoItem(int gameMenu, const char* nameKey) {
        const zebMenuItemInfo* go = entry->GetGotoMenuItems();
        EXPECT_EQ(go[0].itemID, gameMenu);
        EXPECT_STREQ(go[0].text, nameKey);
        EXPECT_EQ(go[0].subMenuID, gameMenu);
        EXPECT_EQ(go[0].hotkey, 0);
        EXPECT_EQ(go[1].itemID, -1);
        EXPECT_STREQ(go[1].text, "SID_GENERIC_EMPTY");
    }

    // The menu bar's actions button (made once), and none for `others`.
    void ExpectActionsButtonOnly(int actionsMenu, std::initializer_list<int> others) {
        const zebMenuButtonInfo* button = entry->GetGameMenuButtonInfo(actionsMenu);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->menuID, actionsMenu);
        EXPECT_EQ(button->view, h.Shell().GetDefaultActionsMenuButtonView());
        EXPECT_EQ(button->width, h.Shell().GetMenuOffsetX(button->view));
        EXPECT_EQ(entry->GetGameMenuButtonInfo(actionsMenu), button);
        for (int menu : others) EXPECT_EQ(entry->GetGameMenuButtonInfo(menu), nullptr) << menu;
    }

    // What every table game's entry says of itself alike: its name (from
    // `nameKey`), four seats, one to four humans, no lobby button of its
    // own and the disabled player's roll-over help.
    void ExpectTableGameBasics(const char* nameKey) {
        char name[52];
        ASSERT_TRUE(entry->GetGameName(name));
        EXPECT_STREQ(name, GSS(nameKey));
        EXPECT_STREQ(entry->GetGameName(), GSS(nameKey));
        EXPECT_EQ(entry->GetDefaultPreferredNumPlayers(), 4);
        EXPECT_EQ(entry->GetMaxPlayers(), 4);
        PlayerCounts counts{};
        ASSERT_TRUE(entry->GetGamePlayerCounts(&counts, -1));
        EXPECT_EQ(counts.max, 4);
        EXPECT_EQ(counts.minHumans, 1);
        EXPECT_EQ(counts.maxHumans, 4);
        EXPECT_FALSE(entry->ClickedMainScreenRoomButton());
        EXPECT_EQ(entry->GetRollOverHeloForDisabledPlayerDL(), 11);
    }

    // The game menu's minimum items set the table minimum and go to the
    // game's table from the room `fromRoom`.
    void ExpectTableMinimumItemsGoToTheTable(int gameMenu, int fromRoom) {
        const struct {
            int item;
            int minimum;
        } cases[] = {{5010, 5}, {5011, 10}, {5012, 25}, {5013, 100}};
        for (const auto& c : cases) {
            h.Shell().state.tableMinimum = 1;
            h.Shell().state.lastGameRoom = fromRoom;
            EXPECT_TRUE(entry->HandleMenuItemSelection(c.item, gameMenu));
            EXPECT_EQ(h.Shell().state.tableMinimum, c.minimum) << c.item;
            EXPECT_EQ(h.Shell().state.lastGameRoom, entryGame_);
        }
    }

    // "$25 minimum" while the current table (game 2) may not be left
    // changes nothing: the minimum, the last game and the room stay.
    void ExpectRefusedTableKeepsItsMinimum(int gameMenu) {
        h.OpenGame(2, "Busy Table");
        h.EnterRoom(2);
        auto* table = dynamic_cast<OpenTestTableRoom*>(h.CurrentRoom());
        ASSERT_NE(table, nullptr);
        table->mayLeave = false;
        h.Shell().state.tableMinimum = 10;
        h.Shell().state.lastGameRoom = 13;
        EXPECT_TRUE(entry->HandleMenuItemSelection(5012, gameMenu));
        EXPECT_EQ(h.Shell().state.tableMinimum, 10);
        EXPECT_EQ(h.Shell().state.lastGameRoom, 13);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), 2);
    }

    CasinoShellHarness h;
    EntryT* entry = nullptr;

private:
    int entryGame_;
};
