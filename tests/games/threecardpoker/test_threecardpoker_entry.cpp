// Three Card Poker's registry entry: a new player's block, restoring the
// host's options, the statistics page and its totals, the menus and their
// commands.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino_entry_support.h"
#include "games/studtable/rules/StudOptions.h"
#include "games/threecardpoker/ThreeCardPokerMenus.h"
#include "games/threecardpoker/ThreeCardPokerPayoffs.h"
#include "games/threecardpoker/ThreeCardPokerRoomInterface.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

// The game number selects this game's settings block in the host and is the number the tournament
// dialog must report.
constexpr int kTcpEntryGame = 15;
constexpr int kTcpEntryGameMenu = 3215000;

// Ties the shared entry fixture to Three Card Poker by handing its game number up. The tests drive
// entry directly and watch its effects in the host's settings bytes, in dialogs or in the menu
// rows.
class ThreeCardPokerEntryTest : public CasinoEntryFixture<ThreeCardPokerRoomInterface> {
protected:
    ThreeCardPokerEntryTest() : CasinoEntryFixture(kTcpEntryGame) {}

    // Decodes the host's raw settings into fields, with the length asked of the host, so a test
    // can compare options and nets without knowing their byte offsets.
    StudBlock HostBlock() {
        return ReadStudBlock(ThreeCardPokerSetup(), HostBytes(),
                             static_cast<size_t>(Host()->GetGameSpecificSettingsSize(kTcpEntryGame)));
    }
};

TEST_F(ThreeCardPokerEntryTest, NewPlayersBlockHasBothOptionsOnAndNoNets) {
    char block[24];
    // The filler is neither 0 nor 1, so a byte the entry leaves alone can be told from one it
    // writes.
    std::memset(block, 0xA5, sizeof block);
    ASSERT_TRUE(entry->InitGameOptions(block));
    // Two four-byte values of 1, high byte first, fill bytes 0 to 7. The regular net starts at
    // byte 8 and the tournament net at 16.
    const uint8_t wantOptions[8] = {0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(std::memcmp(block, wantOptions, sizeof wantOptions), 0);
    // The nets wait for the statistics.
    for (size_t at = 8; at < sizeof block; ++at) EXPECT_EQ(static_cast<uint8_t>(block[at]), 0xA5) << at;
    // Runs on the same block on purpose: it must clear bytes 8 to 23 and leave the options written
    // before it as they are.
    ASSERT_TRUE(entry->InitGameStatistics(block));
    EXPECT_EQ(std::memcmp(block, wantOptions, sizeof wantOptions), 0);
    for (size_t at = 8; at < sizeof block; ++at) EXPECT_EQ(block[at], 0) << at;

    // A player seated now gets the same 24 bytes from the shell.
    ASSERT_EQ(Host()->GetGameSpecificSettingsSize(kTcpEntryGame), 24);
    EXPECT_EQ(std::memcmp(HostBytes(), block, sizeof block), 0);

    // A null block is refused with false by all three calls.
    EXPECT_FALSE(entry->InitGameOptions(nullptr));
    EXPECT_FALSE(entry->InitGameStatistics(nullptr));
    EXPECT_FALSE(entry->RestoreHostsGameSpecificSettings(nullptr));
}

TEST_F(ThreeCardPokerEntryTest, RestoringCopiesTheOptionsAndKeepsTheNets) {
    PutNet(8, Money{40, 5});
    PutNet(16, Money{-7, -25});
    StudBlock quiet = DefaultStudBlock(ThreeCardPokerSetup());
    quiet.options[kStudDealerVoiceOption] = 0;
    quiet.options[kStudContinueOption] = 0;
    // A decoy: if restoring copied the whole block, the host's regular net would read 999 instead
    // of the 40 dollars and 5 cents put there above.
    quiet.regularNet = Money{999, 0};
    uint8_t copy[24];
    WriteStudBlock(ThreeCardPokerSetup(), quiet, copy);
    ASSERT_TRUE(entry->RestoreHostsGameSpecificSettings(reinterpret_cast<char*>(copy)));
    const StudBlock now = HostBlock();
    EXPECT_EQ(now.options[kStudDealerVoiceOption], 0);
    EXPECT_EQ(now.options[kStudContinueOption], 0);
    EXPECT_EQ(now.regularNet, (Money{40, 5}));
    EXPECT_EQ(now.tournamentNet, (Money{-7, -25}));
}

TEST_F(ThreeCardPokerEntryTest, StatisticsShowTheThreeNetsAndTotalsCarryCents) {
    // Both nets are below a dollar but their sum is not, so item 2, the sum of items 4 and 6, is
    // right only if cents carry: 60 + 55 gives $1.15.
    PutNet(8, Money{0, 60});
    PutNet(16, Money{0, 55});
    StatisticsDialog dialog;
    entry->ShowGameStats(&dialog, Host());
    EXPECT_EQ(Text(dialog, 2), "$1.15");
    EXPECT_EQ(Text(dialog, 4), "$0.60");
    EXPECT_EQ(Text(dialog, 6), "$0.55");
    // Hiding resets the page's texts only. The host's nets stay, and the totals below still find
    // them.
    entry->HideStats(&dialog);
    for (int id : {2, 4, 6}) EXPECT_EQ(Text(dialog, id), "$0.00") << id;

    // Sums are whole Money: 60 + 55 cents make a dollar and 15 cents.
    Money total{1, 90}, regular{0, 50}, tournament{0, 0};
    entry->GetStatTotals(Host(), &total, &regular, &tournament);
    EXPECT_EQ(total, (Money{3, 5}));
    EXPECT_EQ(regular, (Money{1, 10}));
    EXPECT_EQ(tournament, (Money{0, 55}));
    // Null totals are skipped.
    Money only{0, 0};
    entry->GetStatTotals(Host(), nullptr, &only, nullptr);
    EXPECT_EQ(only, (Money{0, 60}));
    EXPECT_EQ(entry->GetStatisticsDropMenuIndex(), 14);
}

TEST_F(ThreeCardPokerEntryTest, DescribesTheGame) {
    ExpectTableGameBasics("SID_THREECARDPOKER");
    EXPECT_EQ(entry->GetGameTexBase(), 3215000);
    EXPECT_STREQ(entry->GetSaveGameName(), "ThreeCardPoker");
    // Eight bytes of options and two nets of eight bytes each.
    EXPECT_EQ(entry->GetSizeOfGameSettings(), 24);
    EXPECT_TRUE(entry->RoomHasPracticeMode());
    EXPECT_EQ(entry->GetTournamentLength(), 25);
}

TEST_F(ThreeCardPokerEntryTest, MenusAndItemsAreCompleteAndEnded) {
    // Each row is a menu's id followed by its items in order. The first menu holds ids of the 5010
    // range, among them 5015, which opens the tournament dialog; the second holds this game's own
    // four commands.
    const std::vector<std::vector<int>> wantMenus = {
        {3215000, 5010, 5011, 5012, 5013, -2, 5015},
        {3215001, 3215002, 3215003, 3215004, 3215005},
    };
    EXPECT_EQ(GameMenuRows(), wantMenus);
    ExpectGameMenuItems(WithTableMinimumItems({
        {3215002, {"SID_THREECARDPOKER_PLACELASTBET", 'P'}},
        {3215003, {"SID_THREECARDPOKER_FOLD", 'F'}},
        {3215004, {"SID_THREECARDPOKER_PLAY", 'C'}},
        {3215005, {"SID_CASINO_MENU_THREECARDPOKERPAYOFFS", 0}},
    }));
    ExpectGotoItem(kTcpEntryGameMenu, "SID_THREECARDPOKER");
    // The two ids in braces are the ones that must not count as the actions menu: this entry's
    // other menu, and 3216001, which appears in neither row above.
    ExpectActionsButtonOnly(3215001, {kTcpEntryGameMenu, 3216001});
}

TEST_F(ThreeCardPokerEntryTest, TableMinimumItemsEnterTheTableAndAFailureRestoresTheState) {
    ExpectTableMinimumItemsGoToTheTable(kTcpEntryGameMenu, 13);

    // A table that may not be left: "$25 minimum" changes nothing.
    ExpectRefusedTableKeepsItsMinimum(kTcpEntryGameMenu);
}

TEST_F(ThreeCardPokerEntryTest, TournamentItemOpensTheDialogForGame15) {
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    CasinoPlayer* host = GetPlayer(0);
    ASSERT_NE(host, nullptr);
    host->GetCasinoSettings().SetBank(Money{5000, 0});
    // Kept to show that opening the tournament dialog does not yet count as going to a game's
    // room: the value must be the same afterwards.
    const int lastGame = h.Shell().state.lastGameRoom;
    EXPECT_TRUE(entry->HandleMenuItemSelection(5015, kTcpEntryGameMenu));
    ASSERT_NE(tournamentDialog, nullptr);
    EXPECT_EQ(tournamentDialog->GetGame(), kTcpEntryGame);
    EXPECT_EQ(h.Shell().state.lastGameRoom, lastGame);
    // Cancelling must also clear the global pointer, so no dialog outlives the test.
    tournamentDialog->DoClick(TournamentDialog::kCancelButton);
    EXPECT_EQ(tournamentDialog, nullptr);
}

// The payoffs box lists both of the rules' tables, best hand first.
TEST(ThreeCardPokerPayoffsTest, ListsTheRulesPayTables) {
    // Nothing below uses h by name. It is built first and lives to the end of the test, so the
    // text lookups run with a shell in place.
    CasinoShellHarness h;
    const std::string text = ThreeCardPokerPayoffsText();
    const std::vector<std::string> want = {
        GSS("SID_THREECARDPOKER_ANTEBONUSPAYOFFS"), ": 5 to 1", ": 4 to 1", ": 1 to 1",
        GSS("SID_THREECARDPOKER_PAIRPLUSPAYOFFS"),  ": 40 to 1", ": 30 to 1", ": 6 to 1", ": 4 to 1", ": 1 to 1",
    };
    // The search resumes after each piece found, which enforces the order. Without it the Pair
    // Plus lines for 4 to 1 and 1 to 1 would be satisfied by the same pays in the ante bonus
    // table.
    size_t at = 0;
    for (const std::string& piece : want) {
        const size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << " in " << text;
        at = found + piece.size();
    }
    // No further pay may follow the last Pair Plus line.
    EXPECT_EQ(text.find("to 1", at), std::string::npos) << text;
}

}  // namespace
