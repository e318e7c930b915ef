// Poker's registry entry in the casino shell: its menus and what their
// items set, the family switch and the refused tournaments, the statistics
// page and the 24-byte poker block.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "casino/shell/CasinoShell.h"
#include "casino_entry_support.h"
#include "platform/base/DebugLog.h"
#include "poker/table/room/PokerGameSettings.h"
#include "poker/table/room/PokerRoomInterface.h"

namespace {

constexpr int kPoker = 11;
constexpr int kLobby = 3200001;

class PokerRegistryTest : public CasinoEntryFixture<PokerRoomInterface> {
protected:
    PokerRegistryTest() : CasinoEntryFixture<PokerRoomInterface>(kPoker) { OpenFamilies(true); }
    ~PokerRegistryTest() override { OpenFamilies(false); }
    static void OpenFamilies(bool open) {
        for (int family = 0; family < 3; ++family) SetPokerFamilyOpen(family, open);
    }
    CasinoShell& Shell() { return h.Shell(); }
};

// The go-to item opens the variant menu; each variant menu offers the same
// tables and tournaments; the action menus of a regular and a tournament
// table; the tutor's characters.
TEST_F(PokerRegistryTest, MenusAndTheirItems) {
    ExpectGotoItem(3205000, "SID_POKER");
    const std::vector<int> tables = {3205010, 3205014, 3205011, 3205015, 3205012, 3205016,
                                     3205013, 3205017, -2,      5015,    5016};
    std::vector<std::vector<int>> want = {{3205000, 3205002, 3205003, 3205004, 3205005, 3205006, 3205007, 3205008}};
    for (int v = 3205002; v <= 3205008; ++v) {
        want.push_back({v});
        want.back().insert(want.back().end(), tables.begin(), tables.end());
    }
    want.push_back({5020, 100089, 100090, 100091, 100092, 100093, 100094, 100095, 100096, 100097, 100098});
    want.push_back({3205021, 3205022, 3205023, 3205024});
    want.push_back({3205025, 3205022, 3205023, 3205024, 3205026, 3205027});
    want.push_back({3205018, 3205019, 3205020});
    EXPECT_EQ(GameMenuRows(), want);

    struct Item {
        const char* text;
        int submenu;
        int hotkey;
    };
    const std::map<int, Item> items = {
        {3205002, {"SID_POKER_TEXASHOLDEM", 3205002, 0}},
        {3205008, {"SID_POKER_5CARDDRAWLOWBALL", 3205008, 0}},
        {3205014, {"SID_CASINO_MENU_POKER_5MIN_NO_LIMIT", -1, 0}},
        {3205017, {"SID_CASINO_MENU_POKER_1000MIN_NO_LIMIT", -1, 0}},
        {3205022, {"SID_POKER_CHECKORCALL", -1, 'C'}},
        {3205023, {"SID_POKER_OPENORRAISE", -1, 'O'}},
        {3205024, {"SID_POKER_FOLD", -1, 'F'}},
        {3205026, {"SID_POKERTOURNAMENT_INFO", -1, 'I'}},
        {3205027, {"SID_POKERTOURNAMENT_FORFEIT", -1, 'X'}},
        {5020, {"SID_POKER_MENU_TUTORIALCHARACTER", 5020, 0}},
        {3205028, {"SID_POKERTOURNAMENT_HELP", -1, 0}},
        {3205020, {"SID_CASINO_TOURNAMENT_TYPE_NO_LIMIT", -1, 0}},
    };
    const zebMenuItemInfo* info = entry->GetGameMenuItems();
    int count = 0;
    for (; info[count].itemID != -1; ++count) {
        auto it = items.find(info[count].itemID);
        if (it == items.end()) continue;
        SCOPED_TRACE(info[count].itemID);
        EXPECT_STREQ(info[count].text, it->second.text);
        EXPECT_EQ(info[count].subMenuID, it->second.submenu);
        EXPECT_EQ(info[count].hotkey, it->second.hotkey);
    }
    EXPECT_EQ(count, 24);
    EXPECT_STREQ(info[count].text, "SID_GENERIC_EMPTY");

    // Both action menus get a menu-bar button, made once.
    for (int menu : {3205021, 3205025}) {
        const zebMenuButtonInfo* button = entry->GetGameMenuButtonInfo(menu);
        ASSERT_NE(button, nullptr) << menu;
        EXPECT_EQ(button->menuID, menu);
        EXPECT_EQ(button->view, Shell().GetDefaultActionsMenuButtonView());
        EXPECT_EQ(button->width, Shell().GetMenuOffsetX(button->view));
        EXPECT_EQ(entry->GetGameMenuButtonInfo(menu), button);
    }
    EXPECT_EQ(entry->GetGameMenuButtonInfo(3205000), nullptr);
}

// A table item sets the variant, the minimum and the no-limit flag and goes
// to game 11; items of other menus are not the entry's.
TEST_F(PokerRegistryTest, TableItemsSetTheVariantMinimumAndLimit) {
    const struct {
        int item, menu;
        bool handled;
        int minimum, noLimit, master;
    } cases[] = {
        {3205014, 3205005, true, 5, 1, 3},     // $5 no limit under seven-card stud
        {3205010, 3205002, true, 5, 0, 0},     // $5 limit hold'em
        {3205011, 3205003, true, 25, 0, 1},    // $25 limit Omaha
        {3205016, 3205008, true, 250, 1, 6},   // $250 no limit lowball
        {3205013, 3205007, true, 1000, 0, 5},  // $1,000 limit draw
        {3205017, 3205004, true, 1000, 1, 2},  // $1,000 no limit Omaha high-low
        {3205010, 3205000, false, 7, 0, -1},   // the variant list itself
        {3205022, 3205021, false, 7, 0, -1},   // an action item
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Shell().state.tableMinimum = 7;
        Shell().state.pokerGameType = -1;
        Shell().state.lastGameRoom = 0;
        Shell().bNoLimitPokerTournaments = 0;
        EXPECT_EQ(entry->HandleMenuItemSelection(c.item, c.menu), c.handled);
        EXPECT_EQ(Shell().state.tableMinimum, c.minimum);
        EXPECT_EQ(Shell().bNoLimitPokerTournaments, c.noLimit);
        EXPECT_EQ(Shell().state.pokerGameType, c.master);
        EXPECT_EQ(Shell().state.lastGameRoom, c.handled ? kPoker : 0);
    }
    EXPECT_TRUE(h.Boxes().empty());
}

// A family not open yet refuses its tables with the message naming the
// variant; the state words stay, and so does the room.
TEST_F(PokerRegistryTest, AFamilyNotOpenRefusesItsTables) {
    OpenFamilies(false);
    SetPokerFamilyOpen(1, true);  // stud only
    const struct {
        int menu;
        bool opens;
        const char* name;
    } cases[] = {{3205002, false, "Texas Hold'em"}, {3205005, true, nullptr}, {3205007, false, "Five-Card Draw"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        Shell().state.tableMinimum = 7;
        Shell().state.pokerGameType = -1;
        const size_t boxes = h.Boxes().size();
        EXPECT_TRUE(entry->HandleMenuItemSelection(3205011, c.menu));
        EXPECT_EQ(Shell().state.tableMinimum, c.opens ? 25 : 7);
        EXPECT_EQ(Shell().state.pokerGameType, c.opens ? c.menu - 3205002 : -1);
        if (c.opens) {
            EXPECT_EQ(h.Boxes().size(), boxes);
            continue;
        }
        ASSERT_EQ(h.Boxes().size(), boxes + 1);
        EXPECT_NE(h.Boxes().back().text.find(std::string(c.name) + " is not open yet"), std::string::npos)
            << h.Boxes().back().text;
    }
    // A way in that skips the menus (the ini's room, a last game) is refused the same way.
    Shell().state.pokerGameType = 0;
    EXPECT_FALSE(Shell().GoToGame(kPoker, -1));
}

// The tournament items set the no-limit flag and the lobby's variant and go
// to the lobby; the table's minimum and variant stay.
TEST_F(PokerRegistryTest, TournamentItemsGoToTheLobby) {
    Shell().state.pokerLobbyGameType = -1;
    Shell().state.tableMinimum = 25;
    Shell().state.pokerGameType = 2;
    EXPECT_TRUE(entry->HandleMenuItemSelection(5016, 3205008));
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(Shell().state.pokerLobbyGameType, 6);
    EXPECT_EQ(Shell().bNoLimitPokerTournaments, 1);
    EXPECT_EQ(Shell().state.lastGameRoom, kLobby);
    EXPECT_EQ(Shell().state.tableMinimum, 25);
    EXPECT_EQ(Shell().state.pokerGameType, 2);
    // The casino's own poker tournaments menu too, limit tables.
    EXPECT_TRUE(Shell().HandleMenuItemSelection(3205019, 0));
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(Shell().bNoLimitPokerTournaments, 0);
    EXPECT_EQ(Shell().state.pokerLobbyGameType, -1);
}

// Eight seats with one human, seven in (or on the way into) a tournament,
// read from the shell's flags with no table built.
TEST_F(PokerRegistryTest, SeatsFollowTheTournamentFlags) {
    for (int entering : {0, 1}) {
        Shell().state.bEnteringTournament = entering;
        const int seats = entering ? 7 : 8;
        PlayerCounts counts{};
        ASSERT_TRUE(entry->GetGamePlayerCounts(&counts, -1));
        EXPECT_EQ(counts.preferred, seats);
        EXPECT_EQ(counts.max, seats);
        EXPECT_EQ(counts.maxHumans, 1);
        EXPECT_EQ(counts.aiSeats, seats - 1);
        uint8_t block[kPokerBlockSize] = {0, 0, 0xAB, 0xCD};
        ASSERT_TRUE(entry->InitGameOptions(reinterpret_cast<char*>(block)));
        EXPECT_EQ(block[0], 0);
        EXPECT_EQ(block[1], seats);
        EXPECT_EQ(block[2], 0xAB);  // never written
        EXPECT_EQ(block[3], 0xCD);
        EXPECT_EQ(ReadPokerBlock(block, kPokerBlockSize, {}).tutorialCharacter, Shell().GetAICharacterID(0));
    }
    EXPECT_FALSE(entry->GetGamePlayerCounts(nullptr, -1));
    EXPECT_FALSE(entry->InitGameOptions(nullptr));
}

// The saved nets alone away from the table; the open table's unsaved nets
// added at it.
TEST_F(PokerRegistryTest, StatisticsWithAndWithoutATable) {
    PutNet(8, Money{1, 75});
    PutNet(16, Money{2, 50});
    ASSERT_TRUE(Host()->SaveAsNewPlayerFile(0));
    ExpectRunningNetsCountOnlyAtTheTable("Test Poker");
}

// The statistics clear only the nets; the host takes only the options.
TEST_F(PokerRegistryTest, StatisticsAndOptionsTouchTheirOwnBytes) {
    uint8_t block[kPokerBlockSize];
    for (size_t i = 0; i < kPokerBlockSize; ++i) block[i] = static_cast<uint8_t>(i + 1);
    ASSERT_TRUE(entry->InitGameStatistics(reinterpret_cast<char*>(block)));
    for (size_t i = 0; i < kPokerBlockSize; ++i) EXPECT_EQ(block[i], i < 8 ? i + 1 : 0) << i;

    for (size_t i = 0; i < kPokerBlockSize; ++i) HostBytes()[i] = 0xEE;
    for (size_t i = 0; i < kPokerBlockSize; ++i) block[i] = static_cast<uint8_t>(i + 1);
    ASSERT_TRUE(entry->RestoreHostsGameSpecificSettings(reinterpret_cast<char*>(block)));
    for (size_t i = 0; i < kPokerBlockSize; ++i) EXPECT_EQ(HostBytes()[i], i < 8 ? i + 1 : 0xEE) << i;
    EXPECT_FALSE(entry->RestoreHostsGameSpecificSettings(nullptr));
}

// ---- The block codec ------------------------------------------------------------------------------------

class PokerBlockTest : public ::testing::Test {
protected:
    void SetUp() override { SetDebugStringSink([this](const char* s) { log.emplace_back(s); }); }
    void TearDown() override { SetDebugStringSink(nullptr); }
    std::vector<std::string> log;
};

TEST_F(PokerBlockTest, RoundTripsBigEndian) {
    PokerGameSettings s;
    s.seats = 7;
    s.reserved = 0x0102;
    s.tutorialCharacter = 0x0000001F;
    s.gamePlayNet = Money{-1234567, -89};
    s.tournamentNet = Money{0x01020304, 5};
    uint8_t bytes[kPokerBlockSize];
    WritePokerBlock(s, bytes);
    const uint8_t want[kPokerBlockSize] = {0x00, 0x07, 0x01, 0x02, 0x00, 0x00, 0x00, 0x1F,
                                           0xFF, 0xED, 0x29, 0x79, 0xFF, 0xFF, 0xFF, 0xA7,
                                           0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x05};
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + kPokerBlockSize), std::vector<uint8_t>(want, want + kPokerBlockSize));
    const PokerGameSettings back = ReadPokerBlock(bytes, kPokerBlockSize, {});
    EXPECT_EQ(back.seats, 7);
    EXPECT_EQ(back.reserved, 0x0102);
    EXPECT_EQ(back.tutorialCharacter, 0x1F);
    EXPECT_EQ(back.gamePlayNet, s.gamePlayNet);
    EXPECT_EQ(back.tournamentNet, s.tournamentNet);
    EXPECT_TRUE(log.empty());
}

// A short, long or damaged block gives the defaults (of the bad fields)
// with one log line; a sound block none.
TEST_F(PokerBlockTest, BadBlocksGiveTheDefaultsWithOneLogLine) {
    PokerGameSettings defaults;
    defaults.seats = 8;
    defaults.tutorialCharacter = 3;
    PokerGameSettings sound;
    sound.seats = 8;
    sound.tutorialCharacter = 5;
    sound.gamePlayNet = Money{40, 0};
    sound.tournamentNet = Money{-7, -50};
    uint8_t good[kPokerBlockSize + 4] = {};
    WritePokerBlock(sound, good);

    struct Case {
        const char* what;
        size_t size;
        int byte;  // -1: none changed
        uint8_t value;
        int seats, character;
        Money gamePlay, tournament;
        size_t logLines;
    };
    const Case cases[] = {
        {"sound", kPokerBlockSize, -1, 0, 8, 5, {40, 0}, {-7, -50}, 0},
        {"short", kPokerBlockSize - 1, -1, 0, 8, 3, {0, 0}, {0, 0}, 1},
        {"empty", 0, -1, 0, 8, 3, {0, 0}, {0, 0}, 1},
        {"long", kPokerBlockSize + 4, -1, 0, 8, 3, {0, 0}, {0, 0}, 1},
        {"seat count 9", kPokerBlockSize, 1, 9, 8, 5, {40, 0}, {-7, -50}, 1},
        {"no such character", kPokerBlockSize, 4, 0x7F, 8, 3, {40, 0}, {-7, -50}, 1},
        {"cents beyond a dollar", kPokerBlockSize, 15, 100, 8, 5, {0, 0}, {-7, -50}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        uint8_t bytes[kPokerBlockSize + 4];
        std::copy(std::begin(good), std::end(good), bytes);
        if (c.byte >= 0) bytes[c.byte] = c.value;
        const PokerGameSettings s = ReadPokerBlock(bytes, c.size, defaults);
        EXPECT_EQ(s.seats, c.seats);
        EXPECT_EQ(s.tutorialCharacter, c.character);
        EXPECT_EQ(s.gamePlayNet, c.gamePlay);
        EXPECT_EQ(s.tournamentNet, c.tournament);
        EXPECT_EQ(log.size(), c.logLines);
    }
    log.clear();
    EXPECT_EQ(ReadPokerBlock(nullptr, kPokerBlockSize, defaults).tutorialCharacter, 3);
    EXPECT_TRUE(log.empty());
}

}  // namespace
