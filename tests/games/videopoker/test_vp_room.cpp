// The video poker rooms and their registry entries: the shell's machine
// words checked on entry, the menus that set them, the shared 8-byte block
// (damaged and short blocks too), the net counted once, leaving at every
// stage of a hand and the keys that follow their menu items.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/videopoker/VideoPokerEntry.h"
#include "games/videopoker/VideoPokerEntryBlock.h"
#include "games/videopoker/VideoPokerEntryWords.h"
#include "games/videopoker/VideoPokerHand.h"
#include "games/videopoker/VideoPokerPay.h"
#include "games/videopoker/display/VPMultiScreen.h"
#include "shell/Player.h"
#include "test_vp_room_support.h"

namespace {

int CountLogged(const std::vector<std::string>& log, const std::string& text) {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// ---- The words ------------------------------------------------------------------------------------

TEST(VideoPokerWordsTest, BadWordsGiveTypeZeroAtOneDollar) {
    struct Case {
        int game;
        VideoPokerWords in;
        VideoPokerWords out;
    };
    const Case cases[] = {
        {17, {0, 3}, {0, 3}},
        {17, {10, 11}, {10, 11}},
        {17, {7, 0}, {7, 0}},
        {17, {3, 5}, {3, 5}},          // another machine's coin stays
        {17, {3234001, 3}, {0, 3}},    // a slot theme
        {17, {29, 6}, {0, 3}},         // a reel slot's machine
        {17, {-1, 6}, {0, 3}},
        {17, {11, 3}, {0, 3}},
        {17, {4, -1}, {0, 3}},         // a menu item that named no coin
        {17, {4, 12}, {0, 3}},
        {18, {0, 2}, {0, 2}},
        {18, {5, 8}, {5, 8}},
        {18, {10, 3}, {10, 3}},
        {18, {3, 4}, {0, 3}},          // a single-hand type
        {18, {7, 4}, {0, 3}},
        {18, {10, -1}, {0, 3}},
    };
    for (const Case& c : cases) {
        const VideoPokerWords got = CheckVideoPokerWords(c.game, c.in);
        EXPECT_EQ(got.machineType, c.out.machineType) << "game " << c.game << " type " << c.in.machineType;
        EXPECT_EQ(got.denomination, c.out.denomination) << "game " << c.game << " coin " << c.in.denomination;
    }
}

TEST(VideoPokerWordsTest, MenusNameMachinesAndItemsNameCoins) {
    struct Case {
        int game;
        int menu;
        int machine;
    };
    const Case machines[] = {{17, 3208014, 3}, {17, 3208015, 1}, {17, 3208016, 0}, {17, 3208017, 2},
                             {17, 3208018, 4}, {17, 3208019, 7}, {17, 3208020, 6}, {17, 3208021, 5},
                             {17, 3208022, 10}, {18, 3220014, 0}, {18, 3220019, 5}, {18, 3220020, 10},
                             {17, 3220014, -1}, {18, 3208016, -1}, {17, 3208027, -1}};
    for (const Case& c : machines) EXPECT_EQ(VideoPokerMachineForMenu(c.game, c.menu), c.machine) << c.menu;
    const Case coins[] = {{17, 3208023, 3}, {17, 3208024, 4}, {17, 3208025, 6}, {17, 3208026, 8},
                          {18, 3220021, 2}, {18, 3220022, 3}, {18, 3220023, 4}, {18, 3220024, 6},
                          {18, 3220025, 8}, {17, 3220021, -1}, {17, 3208014, -1}, {18, 3208023, -1}};
    for (const Case& c : coins) EXPECT_EQ(VideoPokerDenominationForItem(c.game, c.menu), c.machine) << c.menu;
}

// ---- The block ------------------------------------------------------------------------------------

TEST(VideoPokerBlockTest, NetRoundTripsAndDamagedBlocksAreRefused) {
    char block[kVideoPokerBlockSize] = {};
    for (Money m : {Money{0, 0}, Money{12, 50}, Money{-7, -25}, Money{2000000000, 0}}) {
        EncodeVideoPokerNet(block, m);
        Money back{1, 1};
        ASSERT_TRUE(DecodeVideoPokerNet(block, &back));
        EXPECT_EQ(back, m);
    }
    // Big-endian dollars, then cents.
    EncodeVideoPokerNet(block, Money{1, 2});
    const unsigned char expected[kVideoPokerBlockSize] = {0, 0, 0, 1, 0, 0, 0, 2};
    EXPECT_EQ(std::memcmp(block, expected, sizeof expected), 0);
    for (Money bad : {Money{1, 100}, Money{0, -100}, Money{5, -3}, Money{-5, 3}}) {
        std::memset(block, 0, sizeof block);
        const unsigned char raw[kVideoPokerBlockSize] = {
            static_cast<unsigned char>(bad.dollars >> 24), static_cast<unsigned char>(bad.dollars >> 16),
            static_cast<unsigned char>(bad.dollars >> 8),  static_cast<unsigned char>(bad.dollars),
            static_cast<unsigned char>(bad.cents >> 24),   static_cast<unsigned char>(bad.cents >> 16),
            static_cast<unsigned char>(bad.cents >> 8),    static_cast<unsigned char>(bad.cents)};
        std::memcpy(block, raw, sizeof raw);
        EXPECT_FALSE(DecodeVideoPokerNet(block, nullptr)) << bad.dollars << "." << bad.cents;
    }
}

class VideoPokerEntryTest : public VPRoomFixture {};

TEST_F(VideoPokerEntryTest, ADamagedBlockReadsAsZeroOnceAndIsRepairedInMemory) {
    char* block = host->GetGameSpecificSettings(kVideoPokerGame);
    ASSERT_GE(host->GetGameSpecificSettingsSize(kVideoPokerGame), kVideoPokerBlockSize);
    const unsigned char damaged[kVideoPokerBlockSize] = {0, 0, 0, 9, 0, 0, 1, 0};  // $9 and 256 cents
    std::memcpy(block, damaged, sizeof damaged);
    h.debugLog.clear();
    EXPECT_EQ(ReadVideoPokerNet(host), (Money{0, 0}));
    EXPECT_EQ(ReadVideoPokerNet(host), (Money{0, 0}));
    EXPECT_EQ(CountLogged(h.debugLog, "video poker net is damaged"), 1);
    ASSERT_TRUE(AddToVideoPokerNet(host, Money{4, 10}));
    EXPECT_EQ(ReadVideoPokerNet(host), (Money{4, 10}));
}

// A profile saved while video poker was a placeholder holds one-byte blocks
// for games 17 and 18: loading gives a $0 net and says so once, the file is
// rewritten whole, and the player's other blocks come back as they were.
TEST(VideoPokerOldProfileTest, PlaceholderBlocksReadAsZeroAndAreWrittenWhole) {
    CasinoShellHarness h;
    Player* host = h.Shell().Shell::GetPlayer(0);
    host->Init(0, PLAYER_HUMAN_SHADOW);
    host->SetName("Old Timer");
    ASSERT_EQ(host->GetGameSpecificSettingsSize(kVideoPokerGame), 1);
    ASSERT_EQ(host->GetGameSpecificSettingsSize(kVPMultiGame), 1);
    constexpr int kOtherGame = 14;
    const int otherSize = host->GetGameSpecificSettingsSize(kOtherGame);
    ASSERT_GT(otherSize, 0);
    std::memset(host->GetGameSpecificSettings(kOtherGame), 0x21, static_cast<size_t>(otherSize));
    const std::string other(host->GetGameSpecificSettings(kOtherGame), static_cast<size_t>(otherSize));
    ASSERT_TRUE(host->SaveAsNewPlayerFile(0));
    const std::string file = host->GetFileName();

    h.Shell().Registry().Replace(kVideoPokerGame, std::make_unique<VideoPokerRoomInterface>());
    h.Shell().Registry().Replace(kVPMultiGame, std::make_unique<VPMultiRoomInterface>());
    h.debugLog.clear();
    std::unique_ptr<Player> loaded(h.Shell().MakeProductPlayer());
    ASSERT_TRUE(loaded->LoadSettingsFromFile(file.c_str(), PlayerLoadMode::RepairFile));
    ASSERT_EQ(loaded->GetGameSpecificSettingsSize(kVideoPokerGame), kVideoPokerBlockSize);
    EXPECT_EQ(ReadVideoPokerNet(loaded.get()), (Money{0, 0}));
    EXPECT_EQ(CountLogged(h.debugLog, "game 17's block has 1 bytes"), 1);
    EXPECT_EQ(CountLogged(h.debugLog, "video poker net is damaged"), 0);
    EXPECT_STREQ(loaded->GetName(), "Old Timer");
    ASSERT_EQ(loaded->GetGameSpecificSettingsSize(kOtherGame), otherSize);
    EXPECT_EQ(std::string(loaded->GetGameSpecificSettings(kOtherGame), static_cast<size_t>(otherSize)), other);

    // The net played next is saved in the whole block and read back with
    // no further complaint.
    ASSERT_TRUE(AddToVideoPokerNet(loaded.get(), Money{-3, -50}));
    ASSERT_TRUE(loaded->SaveSettingsToFile());
    h.debugLog.clear();
    std::unique_ptr<Player> again(h.Shell().MakeProductPlayer());
    ASSERT_TRUE(again->LoadSettingsFromFile(file.c_str(), PlayerLoadMode::RepairFile));
    EXPECT_EQ(again->GetGameSpecificSettingsSize(kVideoPokerGame), kVideoPokerBlockSize);
    EXPECT_EQ(ReadVideoPokerNet(again.get()), (Money{-3, -50}));
    EXPECT_EQ(CountLogged(h.debugLog, "block has"), 0);
    EXPECT_EQ(std::string(again->GetGameSpecificSettings(kOtherGame), static_cast<size_t>(otherSize)), other);
}

TEST_F(VideoPokerEntryTest, EntriesShareOneEightByteBlockAndSaveName) {
    VideoPokerRoomInterface single;
    VPMultiRoomInterface multi;
    for (VideoPokerEntryBase* e : std::initializer_list<VideoPokerEntryBase*>{&single, &multi}) {
        EXPECT_EQ(e->GetSizeOfGameSettings(), kVideoPokerBlockSize);
        EXPECT_STREQ(e->GetSaveGameName(), "videopoker");
        EXPECT_EQ(e->GetMaxPlayers(), 1);
        EXPECT_TRUE(e->RoomHasPracticeMode());
        EXPECT_EQ(e->GetStatisticsDropMenuIndex(), 16);
        char block[kVideoPokerBlockSize];
        std::memset(block, 0x5a, sizeof block);
        EXPECT_TRUE(e->InitGameStatistics(block));
        EXPECT_EQ(std::count(block, block + kVideoPokerBlockSize, 0), kVideoPokerBlockSize);
        EXPECT_FALSE(e->InitGameStatistics(nullptr));
    }
    EXPECT_EQ(single.GetGameTexBase(), 3208000);
    EXPECT_EQ(multi.GetGameTexBase(), 3220000);
    EXPECT_TRUE(single.RoomHasStatisticsDropDownEntry());
    EXPECT_FALSE(multi.RoomHasStatisticsDropDownEntry());
    EXPECT_EQ(single.GetGotoMenuItems()[0].itemID, 3208027);
    EXPECT_EQ(multi.GetGotoMenuItems()[0].itemID, zebMenuItemInfo::kEnd);
    ASSERT_NE(single.GetGameMenuButtonInfo(3208001), nullptr);
    EXPECT_EQ(single.GetGameMenuButtonInfo(3208001)->menuID, 3208001);
    EXPECT_EQ(single.GetGameMenuButtonInfo(3220001), nullptr);
}

// The net of both machines is in game 17's block and counts once, in money:
// cents carry into dollars.
TEST_F(VideoPokerEntryTest, StatisticsCountTheSharedNetOnceWhereverThePlayerIs) {
    VideoPokerRoomInterface single;
    VPMultiRoomInterface multi;
    ASSERT_TRUE(AddToVideoPokerNet(host, Money{12, 50}));
    host->net = Money{3, 75};
    struct Case {
        int room;
        bool visitCounts;
    };
    for (const Case c : {Case{17, true}, Case{18, true}, Case{0, false}}) {
        h.Shell().SetCurrentRoomNum(c.room);
        Money session{0, 0}, tournament{0, 0};
        h.Shell().GetPlayerCurrentGameStats(host, session, tournament);
        Money total{0, 0}, gameplay{0, 0}, tourney{0, 0};
        single.GetStatTotals(host, &total, &gameplay, &tourney);
        multi.GetStatTotals(host, &total, &gameplay, &tourney);
        const Money expected = Money{12, 50} + (c.visitCounts ? session : Money{0, 0});
        EXPECT_EQ(total, expected) << "room " << c.room;
        EXPECT_EQ(gameplay, expected) << "room " << c.room;
        EXPECT_LT(total.cents, 100) << "room " << c.room;
    }
}

TEST_F(VideoPokerEntryTest, AMachineMenuSetsTheWordsAndAnItemWithoutCoinKeepsTheCoin) {
    h.OpenGame(kVideoPokerGame, "Video Poker");
    VideoPokerRoomInterface single;
    Words().machineType = 0;
    Words().machineValue = 3;
    EXPECT_FALSE(single.HandleMenuItemSelection(3208025, 3208027));
    EXPECT_TRUE(single.HandleMenuItemSelection(3208025, 3208019));
    EXPECT_EQ(Words().machineType, 7);
    EXPECT_EQ(Words().machineValue, 6);
    h.RunTicks(1);
    EXPECT_TRUE(single.HandleMenuItemSelection(3208099, 3208021));
    EXPECT_EQ(Words().machineType, 5);
    EXPECT_EQ(Words().machineValue, 6);
}

// ---- Entering a room ----------------------------------------------------------------------------------

class VideoPokerRoomTest : public VPRoomFixture {};

TEST_F(VideoPokerRoomTest, EnteringChecksTheWordsWithOneLogLine) {
    struct Case {
        int type;
        int coin;
        int playedType;
        int playedCoin;
        int lines;
    };
    for (const Case c : {Case{3234001, 3, 0, 3, 1}, Case{29, 4, 0, 3, 1}, Case{-1, 3, 0, 3, 1}, Case{2, -1, 0, 3, 1},
                         Case{2, 12, 0, 3, 1}, Case{7, 6, 7, 6, 0}, Case{9, 0, 9, 0, 0}}) {
        h.debugLog.clear();
        VideoPokerRoom& r = EnterSingle(c.type, c.coin);
        EXPECT_EQ(Words().machineType, c.playedType) << c.type << "/" << c.coin;
        EXPECT_EQ(Words().machineValue, c.playedCoin) << c.type << "/" << c.coin;
        EXPECT_EQ(r.GetMachine()->GetMachineType(), c.playedType);
        EXPECT_EQ(CountLogged(h.debugLog, "playing type 0 at $1"), c.lines) << c.type << "/" << c.coin;
    }
}

TEST_F(VideoPokerRoomTest, TheMultiHandRoomPlaysOnlyItsThreeTypes) {
    VPMultiRoom& r = Enter<VPMultiRoom>(kVPMultiGame, 7, 4);
    EXPECT_EQ(Words().machineType, 0);
    EXPECT_EQ(Words().machineValue, 3);
    EXPECT_EQ(r.GetMachine()->GetMachineType(), 0);
    Enter<VPMultiRoom>(kVPMultiGame, 10, 2);
    EXPECT_EQ(Words().machineType, 10);
    EXPECT_EQ(Words().machineValue, 2);
}

// A new player opens the multi-hand machine as it starts up: on the largest
// count of hands the bank pays for (50 at $1 on $1,000; nothing remembers a
// count) and on the preview deal, every extra hand in play dealt face up and
// paid at one credit, the total in the won readout, no credit moved and no
// win sound played.
TEST_F(VideoPokerRoomTest, TheMultiHandRoomOpensOnThePreviewOfTheLargestAffordableCount) {
    h.debugLog.clear();
    VPMultiRoom& r = Enter<VPMultiRoom>(kVPMultiGame, 0, 3);
    VPMultiState& m = *r.GetMachine();
    auto* screen = dynamic_cast<VPMultiScreen*>(r.GetScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(m.GetNumberOfHands(), 50);
    EXPECT_TRUE(m.IsGameOver());
    EXPECT_EQ(m.GetCredits(), 0);
    EXPECT_EQ(m.GetCreditsBet(), 0);
    int total = GetVideoPokerPayout(0, EvaluateVideoPokerHand(0, m.GetHandCards()), 1);
    for (int hand = 0; hand < vpm::kGridHands; ++hand) {
        ASSERT_TRUE(screen->ExtraHands().IsActive(hand)) << hand;
        for (int p = 0; p < 5; ++p) EXPECT_TRUE(screen->ExtraHands().IsFaceUp(hand, p)) << hand << " " << p;
        EXPECT_TRUE(screen->ExtraHands().IsPayoutShown(hand)) << hand;
        total += GetVideoPokerPayout(0, screen->ExtraHands().Result(hand), 1);
    }
    EXPECT_EQ(screen->WonNumber().GetValue(), total);
    for (int sound : {3220072, 3220073, 3220074, 3220075})
        EXPECT_EQ(CountLogged(h.debugLog, "resourceID = " + std::to_string(sound)), 0) << sound;
}

// ---- Leaving ----------------------------------------------------------------------------------------

enum class Stage { Idle, BetBeforeDeal, Dealt, Dealing };

// Whatever the stage, what the player had (bank, meter and bet) comes back,
// and a dealt hand is drawn with its holds and paid exactly once.
TEST_F(VideoPokerRoomTest, LeavingAtEveryStageKeepsTheMoneyAndPaysTheDealtHandOnce) {
    for (const Stage stage : {Stage::Idle, Stage::BetBeforeDeal, Stage::Dealt, Stage::Dealing}) {
        Stack("2H 5H 8H JH KH");
        host->GetCasinoSettings().SetBank(Money{kHostDollars, 0});
        host->net = Money{0, 0};
        VideoPokerRoom& r = EnterSingle(0, 3);
        r.SetAnimateDeals(stage == Stage::Dealing);
        VideoPokerState& m = *r.GetMachine();
        r.InsertCredits(40);
        ASSERT_EQ(m.GetCredits(), 40);
        switch (stage) {
            case Stage::Idle:
                break;
            case Stage::BetBeforeDeal:
                for (int i = 0; i < 3; ++i) m.DoClick(kVideoPokerBetOne);
                ASSERT_EQ(m.GetDealStage(), kVideoPokerNoHand);
                break;
            case Stage::Dealt:
                m.DoClick(kVideoPokerBetMax);
                ASSERT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
                m.DoClick(kVideoPokerHoldAll);
                break;
            case Stage::Dealing:
                m.DoClick(kVideoPokerBetMax);
                ASSERT_TRUE(m.IsDealAnimating());
                break;
        }
        const bool dealt = stage == Stage::Dealt || stage == Stage::Dealing;
        // The meter and the bet are the host's; a dealt hand is decided, and
        // the record a kill leaves holds what leaving pays for it.
        const CasinoRoom::SeatRoundMoney money = r.RoundMoneyOf(0);
        EXPECT_EQ(money.undecided + money.decidedStake, (Money{40, 0})) << "meter and bet, stage "
                                                                        << static_cast<int>(stage);
        EXPECT_EQ(money.decidedStake, (Money{dealt ? 5 : 0, 0})) << "stage " << static_cast<int>(stage);
        EXPECT_EQ(Bank() + money.undecided + money.decidedStake, (Money{kHostDollars, 0}));
        const Money recorded = Bank() + money.undecided + money.decidedBack;
        r.FinishRoundBeforeLeaving();
        r.ReturnBetsToPlayer(0);
        r.ReturnBetsToPlayer(0);
        EXPECT_EQ(m.GetCredits(), 0);
        EXPECT_EQ(m.GetCreditsBet(), 0);
        EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
        // A dealt hand was drawn and paid once at its final value; the held
        // flush stays a flush.
        const int paid = dealt ? GetVideoPokerPayout(0, EvaluateVideoPokerHand(0, m.GetHandCards()), 5) : 0;
        if (stage == Stage::Dealt) { EXPECT_EQ(paid, GetVideoPokerPayout(0, 4, 5)); }
        const int won = dealt ? paid - 5 : 0;
        EXPECT_EQ(Bank(), (Money{kHostDollars + won, 0})) << "stage " << static_cast<int>(stage);
        EXPECT_EQ(Bank(), recorded) << "stage " << static_cast<int>(stage);
        EXPECT_EQ(host->net, (Money{won, 0})) << "stage " << static_cast<int>(stage);
        Money after{0, 0};
        r.GetTotalBet(0, after);
        EXPECT_EQ(after, (Money{0, 0}));
    }
}

// Held cards other than all five still decide the draw: the draw is made
// with exactly the holds the player chose.
TEST_F(VideoPokerRoomTest, LeavingDrawsWithTheChosenHolds) {
    Stack("AS KS QS JS 3D");
    VideoPokerRoom& r = EnterSingle(0, 3);
    r.SetAnimateDeals(false);
    VideoPokerState& m = *r.GetMachine();
    r.InsertCredits(10);
    m.DoClick(kVideoPokerBetMax);
    for (int place = 0; place < 5; ++place)
        if (m.GetCardAtPlace(place) != MakeCard(3, SUIT_DIAMONDS)) m.SelectCard(place);
    // The record a kill leaves follows the holds: what the draw with them pays.
    const CasinoRoom::SeatRoundMoney money = r.RoundMoneyOf(0);
    const Money recorded = Bank() + money.undecided + money.decidedBack;
    r.ReturnBetsToPlayer(0);
    EXPECT_EQ(Bank(), recorded);
    for (const CardValue kept : {MakeCard(14, SUIT_SPADES), MakeCard(13, SUIT_SPADES), MakeCard(12, SUIT_SPADES),
                                 MakeCard(11, SUIT_SPADES)}) {
        bool found = false;
        for (int place = 0; place < 5; ++place) found |= m.GetCardAtPlace(place) == kept;
        EXPECT_TRUE(found) << kept;
    }
    EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
}

TEST_F(VideoPokerRoomTest, TheNetGoesIntoGameSeventeensBlock) {
    VideoPokerRoom& r = EnterSingle(0, 3);
    host->net = Money{-2, -50};
    r.SaveRegularNet(0);
    EXPECT_EQ(ReadVideoPokerNet(host), (Money{-2, -50}));
}

// ---- Keys ------------------------------------------------------------------------------------------------

// A key works only while its menu item is on.
TEST_F(VideoPokerRoomTest, KeysFollowTheirMenuItems) {
    Stack("2H 5H 8H JH KH");
    VideoPokerRoom& r = EnterSingle(0, 3);
    r.SetAnimateDeals(false);
    VideoPokerState& m = *r.GetMachine();
    r.InsertCredits(20);
    struct Step {
        char key;
        bool claimed;
        int stage;
        int bet;
        int held;
    };
    // Between hands: no holds, no draw, no hold-all; bet one and bet max work.
    const Step steps[] = {
        {'1', false, kVideoPokerNoHand, 0, 0},  {'a', false, kVideoPokerNoHand, 0, 0},
        {'r', false, kVideoPokerNoHand, 0, 0},  {'d', false, kVideoPokerNoHand, 0, 0},
        {'b', true, kVideoPokerNoHand, 1, 0},   {'d', true, kVideoPokerChoosingHolds, 1, 0},
        {'b', false, kVideoPokerChoosingHolds, 1, 0}, {'c', false, kVideoPokerChoosingHolds, 1, 0},
        {'2', true, kVideoPokerChoosingHolds, 1, 1},  {'5', true, kVideoPokerChoosingHolds, 1, 2},
        {'A', true, kVideoPokerChoosingHolds, 1, 5},  {'r', true, kVideoPokerChoosingHolds, 1, 0},
        {'a', true, kVideoPokerChoosingHolds, 1, 5},  {'d', true, kVideoPokerNoHand, 0, 0},
        {'m', true, kVideoPokerChoosingHolds, 5, 0},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(Key(r, s.key), s.claimed) << "key " << s.key;
        EXPECT_EQ(m.GetDealStage(), s.stage) << "key " << s.key;
        EXPECT_EQ(m.GetCreditsBet(), s.bet) << "key " << s.key;
        int held = 0;
        for (int place = 0; place < 5; ++place) held += m.IsCardHeld(m.GetCardAtPlace(place)) ? 1 : 0;
        if (m.GetDealStage() == kVideoPokerChoosingHolds) { EXPECT_EQ(held, s.held) << "key " << s.key; }
    }
}

TEST_F(VideoPokerRoomTest, MenuItemsReachTheMachine) {
    Stack("2H 5H 8H JH KH");
    VideoPokerRoom& r = EnterSingle(0, 3);
    r.SetAnimateDeals(false);
    VideoPokerState& m = *r.GetMachine();
    r.InsertCredits(20);
    r.HandleMenuItemSelection(3208009, 3208001);  // bet one
    EXPECT_EQ(m.GetCreditsBet(), 1);
    r.HandleMenuItemSelection(3208011, 3208001);  // deal
    ASSERT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    r.HandleMenuItemSelection(3208004, 3208001);  // hold card 3
    EXPECT_TRUE(m.IsCardHeld(m.GetCardAtPlace(2)));
    r.HandleMenuItemSelection(3208007, 3208001);  // hold all
    EXPECT_EQ(m.GetHeldCards()[4] != kNoCard, true);
    r.HandleMenuItemSelection(3208008, 3208001);  // discard all
    EXPECT_FALSE(m.IsCardHeld(m.GetCardAtPlace(2)));
}

// The multi-hand room waits while the cards go out: a click or S shows the
// rest at once, other keys and the menus do nothing.
TEST_F(VideoPokerRoomTest, TheMultiHandRoomWaitsForTheDeal) {
    VPMultiRoom& r = Enter<VPMultiRoom>(kVPMultiGame, 10, 3);
    VPMultiState& m = *r.GetMachine();
    r.InsertCredits(100);
    ASSERT_TRUE(m.SetNumberOfHands(1));
    m.DoClick(kVideoPokerBetMax);
    ASSERT_TRUE(m.IsDealAnimating());
    const int bet = m.GetCreditsBet();
    EXPECT_FALSE(Key(r, 'c'));
    r.HandleMenuItemSelection(3220011, 3220001);
    EXPECT_EQ(m.GetCreditsBet(), bet);
    EXPECT_TRUE(Key(r, 's'));
    h.RunUntil([&] { return !m.IsDealAnimating(); }, 200);
    EXPECT_FALSE(m.IsDealAnimating());
    EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
}

TEST_F(VideoPokerRoomTest, LeavingTheMultiHandRoomMidHandPaysEveryHandOnce) {
    VPMultiRoom& r = Enter<VPMultiRoom>(kVPMultiGame, 0, 3);
    r.SetAnimateDeals(false);
    VPMultiState& m = *r.GetMachine();
    r.InsertCredits(100);
    ASSERT_TRUE(m.SetNumberOfHands(5));
    m.DoClick(kVideoPokerBetMax);
    ASSERT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    m.SelectCard(0);
    m.SelectCard(3);
    // Every hand's draw is known from the deal: the record a kill leaves
    // holds what leaving pays for all of them.
    const CasinoRoom::SeatRoundMoney money = r.RoundMoneyOf(0);
    EXPECT_EQ(Bank() + money.undecided + money.decidedStake, (Money{kHostDollars, 0}));
    const Money recorded = Bank() + money.undecided + money.decidedBack;
    r.FinishRoundBeforeLeaving();
    r.ReturnBetsToPlayer(0);
    EXPECT_EQ(Bank(), recorded);
    EXPECT_EQ(m.GetCredits(), 0);
    EXPECT_EQ(m.GetCreditsBet(), 0);
    // Whatever the hands won is in the bank, and booked once in the net.
    const Money start{kHostDollars, 0};
    EXPECT_EQ(Bank() - start, host->net);
}

}  // namespace
