// The video blackjack room and its registry entry: the shell's machine words
// checked on entry, the menus that set them, game 16's own 8-byte block
// (damaged blocks too), the statistics in money sums, leaving at every stage
// of a game, and commands withdrawn while an animation runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/core/zebEvent.h"
#include "games/videoblackjack/VideoBlackjackEntry.h"
#include "games/videoblackjack/VideoBlackjackNet.h"
#include "games/videoblackjack/VideoBlackjackRoom.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "games/videoblackjack/VideoBlackjackWords.h"
#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "shell/Player.h"
#include "support/temp_dir.h"

namespace {

// Exercises the video blackjack room from its small pure functions up to whole games inside a
// casino shell harness. The fixture registers the room's entry, seats one human with a known bank,
// and enters the room through the shell's machine words; the cards come from ini keys, so a test
// stacks them before the deal. Money is followed across the bank, the credit meter, the stakes and
// the host's net, which must agree however a game is left. Tests that expect a warning clear the
// shell's debug log first and then count the matching lines with this helper.
int CountLogged(const std::vector<std::string>& log, const std::string& text) {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// ---- Words and block ----------------------------------------------------------------------------------

TEST(VideoBlackjackWordsTest, BadWordsPlayClassicAtOneDollar) {
    // The two words stand or fall together: one bad word replaces both, so {1, 12} loses its valid
    // machine 1 and becomes {0, 3}. Coins 0 and 11 are the accepted ends of the range; -1 and 12
    // lie just outside.
    const struct {
        VideoBlackjackWords in, out;
    } cases[] = {
        {{0, 3}, {0, 3}},       {{1, 8}, {1, 8}},  {{1, 0}, {1, 0}},  {{0, 11}, {0, 11}},
        {{3234001, 3}, {0, 3}},  // a video slot machine
        {{29, 6}, {0, 3}},       // a slot theme
        {{2, 4}, {0, 3}},        {{-1, 4}, {0, 3}}, {{1, -1}, {0, 3}}, {{1, 12}, {0, 3}},
    };
    for (const auto& c : cases) {
        const VideoBlackjackWords got = CheckVideoBlackjackWords(c.in);
        EXPECT_EQ(got.machineType, c.out.machineType) << c.in.machineType << "/" << c.in.denomination;
        EXPECT_EQ(got.denomination, c.out.denomination) << c.in.machineType << "/" << c.in.denomination;
    }
    // Anything that is not one of the two machine menus gives -1, including the game's base
    // number.
    EXPECT_EQ(VideoBlackjackMachineForMenu(3217013), 0);
    EXPECT_EQ(VideoBlackjackMachineForMenu(3217014), 1);
    EXPECT_EQ(VideoBlackjackMachineForMenu(3217000), -1);
    // Coin items run in sequence but the denominations they name do not: 3, 4, 6, 8. The number of
    // a machine menu is no coin item and gives -1.
    const int coins[][2] = {{3217015, 3}, {3217016, 4}, {3217017, 6}, {3217018, 8}, {3217019, -1}, {3217013, -1}};
    for (const auto& c : coins) EXPECT_EQ(VideoBlackjackDenominationForItem(c[0]), c[1]) << c[0];
}

TEST(VideoBlackjackNetTest, NetRoundTripsBigEndianAndDamagedBlocksAreRefused) {
    char block[kVideoBlackjackBlockSize] = {};
    for (Money m : {Money{0, 0}, Money{12, 50}, Money{-7, -25}, Money{2000000000, 0}}) {
        EncodeVideoBlackjackNet(block, m);
        // Starting from a value that is not among the cases shows that decoding really wrote the
        // result, zero included.
        Money back{1, 1};
        ASSERT_TRUE(DecodeVideoBlackjackNet(block, &back));
        EXPECT_EQ(back, m);
    }
    EncodeVideoBlackjackNet(block, Money{1, 2});
    // Dollars fill the first four bytes and cents the last four, each with the high byte first,
    // whatever the byte order of the platform.
    const unsigned char expected[kVideoBlackjackBlockSize] = {0, 0, 0, 1, 0, 0, 0, 2};
    EXPECT_EQ(std::memcmp(block, expected, sizeof expected), 0);
    // A sound block has cents below 100 in size and of the same sign as the dollars. The first
    // breaks the size rule, the second the sign rule, and the third is a run of spaces whose cents
    // come out far above 99.
    const unsigned char damaged[][kVideoBlackjackBlockSize] = {
        {0, 0, 0, 9, 0, 0, 1, 0},                  // 256 cents
        {0, 0, 0, 5, 0xff, 0xff, 0xff, 0xfd},      // $5 and -3 cents
        {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    };
    for (const auto& raw : damaged) {
        std::memcpy(block, raw, sizeof raw);
        EXPECT_FALSE(DecodeVideoBlackjackNet(block, nullptr));
    }
}

// ---- In the casino shell ---------------------------------------------------------------------------------

class VBRoomFixture : public ::testing::Test {
protected:
    static constexpr int kHostDollars = 1000;

    VBRoomFixture() : dir(false) {
        // The entry is in the registry before the host's settings block for this game is set up.
        h.Shell().Registry().Replace(kVideoBlackjackGame, std::make_unique<VideoBlackjackRoomInterface>());
        host = &SeatQuickCasinoHuman(h, 0, "Host", kHostDollars);
        host->InitGameSpecificSettings(kVideoBlackjackGame);
        h.Shell().LoadLocalStrings();
        // Two empty lists install an ini file without card keys, so a test starts with no stacked
        // deck left from elsewhere.
        Stack("", "");
    }
    // Members are destroyed after this body, so the shell harness still exists while the room is
    // being left.
    ~VBRoomFixture() override { Leave(); }

    CasinoStateWords& Words() { return h.Shell().state; }

    // The words must be set before Init, which checks them and may replace them. The room is
    // handed to the global pointers, and the reference returned is valid only until the next Enter
    // or Leave.
    VideoBlackjackRoom& Enter(int machineType = 0, int denomination = 3) {
        Leave();
        Words().machineType = machineType;
        Words().machineValue = denomination;
        h.Shell().SetCurrentRoomNum(kVideoBlackjackGame);
        auto* r = new VideoBlackjackRoom;
        room = r;
        epoProductRoom = r;
        r->Init();
        return *r;
    }
    void Leave() {
        h.Shell().LoadTheRoom(-1);
        // Cleared so that the product pointer does not outlast the room it named.
        epoProductRoom = nullptr;
    }
    // Every later shuffle deals these cards first: the player's key and the
    // dealer's (hole card, up card), then alternately the words after.
    void Stack(const std::string& player, const std::string& dealer) {
        const std::string path = dir.Path("Stack.ini");
        std::string text = "[Settings]\n";
        // An empty list writes no key at all, leaving that side of the deck unstacked.
        if (!player.empty()) text += "VideoBlackjackHand0=" + player + "\n";
        if (!dealer.empty()) text += "VideoBlackjackHand1=" + dealer + "\n";
        WriteTestFile(path, text);
        // The application holds a single ini file through a raw pointer, so the old one is deleted
        // before the new one takes its place.
        delete pApp->iniFile;
        pApp->iniFile = new IniFile(path.c_str(), "Settings");
    }
    // Sends one key press straight to the room and tells whether the room claimed it.
    bool Key(Room& r, int key) {
        zebEvent e;
        e.type = kEventKeyPress;
        e.keyCode = key;
        r.HandleEvent(e);
        return e.IsClaimed();
    }
    Money Bank() { return host->GetBank(); }

    CasinoShellHarness h;
    TempDir dir;
    // Borrowed from the harness, which seats the player; the fixture does not delete it.
    CasinoPlayer* host = nullptr;
};

class VideoBlackjackEntryTest : public VBRoomFixture {};

TEST_F(VideoBlackjackEntryTest, ADamagedBlockReadsAsZeroWithOneLineAndIsRepairedInMemory) {
    char* block = host->GetGameSpecificSettings(kVideoBlackjackGame);
    // Guards the copy below, which writes a full block into the player's settings.
    ASSERT_GE(host->GetGameSpecificSettingsSize(kVideoBlackjackGame), kVideoBlackjackBlockSize);
    const unsigned char damaged[kVideoBlackjackBlockSize] = {0, 0, 0, 9, 0, 0, 1, 0};
    std::memcpy(block, damaged, sizeof damaged);
    h.debugLog.clear();
    EXPECT_EQ(ReadVideoBlackjackNet(host), (Money{0, 0}));
    // The second read must be silent: the first one logged the damage and put zero in the block,
    // so only one line is counted.
    EXPECT_EQ(ReadVideoBlackjackNet(host), (Money{0, 0}));
    EXPECT_EQ(CountLogged(h.debugLog, "video blackjack net is damaged"), 1);
    ASSERT_TRUE(AddToVideoBlackjackNet(host, Money{4, 10}));
    // The sum starts from the repaired zero, so nothing of the damaged 9 dollars and 256 cents
    // survives.
    EXPECT_EQ(ReadVideoBlackjackNet(host), (Money{4, 10}));
}

TEST_F(VideoBlackjackEntryTest, TheEntryHasItsOwnBlockMenusAndSaveName) {
    VideoBlackjackRoomInterface e;
    EXPECT_EQ(e.GetSizeOfGameSettings(), kVideoBlackjackBlockSize);
    EXPECT_STREQ(e.GetSaveGameName(), "videoblackjack");
    EXPECT_EQ(e.GetGameTexBase(), 3217000);
    EXPECT_EQ(e.GetMaxPlayers(), 1);
    EXPECT_FALSE(e.RoomHasPracticeMode());
    EXPECT_EQ(e.GetStatisticsDropMenuIndex(), 15);
    char block[kVideoBlackjackBlockSize];
    // Filled with a nonzero pattern so that zeros found afterwards can only come from the
    // initialisation.
    std::memset(block, 0x5a, sizeof block);
    EXPECT_TRUE(e.InitGameStatistics(block));
    EXPECT_EQ(std::count(block, block + kVideoBlackjackBlockSize, 0), kVideoBlackjackBlockSize);
    EXPECT_FALSE(e.InitGameStatistics(nullptr));
    EXPECT_EQ(e.GetGotoMenuItems()[0].itemID, 3217000);
    // The menu list is closed by an end marker, so this also proves that it has exactly one item.
    EXPECT_EQ(e.GetGotoMenuItems()[1].itemID, zebMenuItemInfo::kEnd);
    ASSERT_NE(e.GetGameMenuButtonInfo(3217001), nullptr);
    EXPECT_EQ(e.GetGameMenuButtonInfo(3217000), nullptr);
    EXPECT_FALSE(e.GetGameName(nullptr));
}

// Cents carry into dollars: the stored net and the visit's add as money.
TEST_F(VideoBlackjackEntryTest, StatisticsAddTheNetsAsMoney) {
    VideoBlackjackRoomInterface e;
    ASSERT_TRUE(AddToVideoBlackjackNet(host, Money{12, 75}));
    host->net = Money{3, 50};
    // Inside the game the running visit counts on top of the stored net; with another room current
    // only the stored $12.75 may show.
    for (int current : {kVideoBlackjackGame, 0}) {
        h.Shell().SetCurrentRoomNum(current);
        Money session{0, 0}, tournament{0, 0};
        if (current == kVideoBlackjackGame) h.Shell().GetPlayerCurrentGameStats(host, session, tournament);
        Money total{0, 0}, gameplay{0, 0}, tourney{0, 0};
        e.GetStatTotals(host, &total, &gameplay, &tourney);
        const Money expected = Money{12, 75} + session;
        EXPECT_EQ(total, expected) << current;
        EXPECT_EQ(gameplay, expected) << current;
        // Adding 75 and 50 cents must give a dollar and 25 cents, not 125 cents left in the cents
        // field.
        EXPECT_LT(total.cents, 100) << current;
    }
}

TEST_F(VideoBlackjackEntryTest, AMachineMenuSetsTheWordsAndNeverStoresABadCoin) {
    h.OpenGame(kVideoBlackjackGame, "Video Blackjack");
    VideoBlackjackRoomInterface e;
    Words().machineType = 0;
    Words().machineValue = 3;
    // The second argument is the menu the item was picked from; a valid coin under a menu that
    // names no machine is not handled.
    EXPECT_FALSE(e.HandleMenuItemSelection(3217017, 3217000));
    EXPECT_TRUE(e.HandleMenuItemSelection(3217017, 3217014));
    EXPECT_EQ(Words().machineType, 1);
    EXPECT_EQ(Words().machineValue, 6);
    h.RunTicks(1);
    h.debugLog.clear();
    // An unknown coin under a valid machine menu is still handled: the machine changes to 0, the
    // coin falls back to 3, and one line is logged.
    EXPECT_TRUE(e.HandleMenuItemSelection(3217099, 3217013));
    EXPECT_EQ(Words().machineType, 0);
    EXPECT_EQ(Words().machineValue, 3);
    EXPECT_EQ(CountLogged(h.debugLog, "names no coin"), 1);
}

class VideoBlackjackRoomTest : public VBRoomFixture {};

TEST_F(VideoBlackjackRoomTest, EnteringChecksTheWordsWithOneLogLine) {
    // The last column is the number of warnings: one for a replaced pair, even if only one word
    // was bad, and none when the words are played as given.
    const struct {
        int type, coin, playedType, playedCoin, lines;
    } cases[] = {{3234001, 3, 0, 3, 1}, {29, 4, 0, 3, 1}, {1, -1, 0, 3, 1}, {1, 12, 0, 3, 1}, {1, 6, 1, 6, 0},
                 {0, 8, 0, 8, 0}};
    for (const auto& c : cases) {
        h.debugLog.clear();
        VideoBlackjackRoom& r = Enter(c.type, c.coin);
        EXPECT_EQ(Words().machineType, c.playedType) << c.type << "/" << c.coin;
        EXPECT_EQ(Words().machineValue, c.playedCoin) << c.type << "/" << c.coin;
        EXPECT_EQ(r.GetMachine()->GetMachineType(), c.playedType);
        EXPECT_EQ(CountLogged(h.debugLog, "playing Classic at $1"), c.lines) << c.type << "/" << c.coin;
    }
}

// Whatever the stage, bank + meter + stakes + what the house won stay
// constant: credits bet before the deal go back; a dealt game is played out
// (insurance declined, every hand standing, the dealer drawing) and settled
// once; then the meter is cashed out.
TEST_F(VideoBlackjackRoomTest, LeavingAtEveryStageKeepsTheMoneyAndSettlesOnce) {
    enum class Stage { Idle, BetBeforeDeal, Dealing, Acting, Insurance, Splitting, DealerPlaying, Settled };
    // Five credits at $1 are staked, so a plain win or loss is 5. In the split, 8-3 makes 11 and
    // loses while 8-10 makes 18 and wins against 17, which cancels to 0. In the dealer's stage 6
    // and 10 make 16, and the next card is the 9 from the player's list, for 25.
    const struct {
        Stage stage;
        const char* player;
        const char* dealer;
        int won;  // dollars the game pays over its stakes
    } cases[] = {
        {Stage::Idle, "", "", 0},
        {Stage::BetBeforeDeal, "", "", 0},
        {Stage::Dealing, "10S 9D", "7C 10H", 5},       // 19 stands against 17
        {Stage::Acting, "10S 8D", "9C 10H", -5},       // 18 stands against 19
        {Stage::Insurance, "10S 9D", "KC AH", -5},     // declined; dealer blackjack
        {Stage::Splitting, "8S 8D 3C", "10C 7H 10D", 0},  // 11 and 18 against 17
        {Stage::DealerPlaying, "10S 8D 9C", "6C 10H", 5},  // the dealer busts
        {Stage::Settled, "10S 9D", "7C 10H", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        Stack(c.player, c.dealer);
        // Bank and net start afresh for each stage, so the amounts checked at the end are those of
        // this game alone.
        host->GetCasinoSettings().SetBank(Money{kHostDollars, 0});
        host->net = Money{0, 0};
        VideoBlackjackRoom& r = Enter(0, 3);
        const bool animate = c.stage == Stage::Dealing || c.stage == Stage::Splitting || c.stage == Stage::DealerPlaying;
        r.SetAnimate(animate);
        VideoBlackjackState& m = *r.GetMachine();
        // Moves $42 from the bank to the meter, leaving 958; the rest of the case accounts for
        // these 42.
        r.InsertCredits(42);
        ASSERT_EQ(m.GetCredits(), 42);
        switch (c.stage) {
            case Stage::Idle: break;
            case Stage::BetBeforeDeal:
                // Single credits only place a bet, while bet max deals at once; that is how this
                // stage stays before the deal.
                for (int i = 0; i < 3; ++i) m.DoClick(kVBButtonBetOne);
                ASSERT_FALSE(m.IsGameInProgress());
                break;
            case Stage::Dealing:
                m.DoClick(kVBButtonBetMax);
                ASSERT_TRUE(m.IsScriptRunning());
                break;
            case Stage::Acting:
            case Stage::Insurance:
                m.DoClick(kVBButtonBetMax);
                // Both stages deal the same way; only an ace up opens the question, so the stacked
                // cards decide which stage is reached.
                ASSERT_EQ(m.IsInsuranceQuestionOpen(), c.stage == Stage::Insurance);
                break;
            case Stage::Splitting:
                // The deal runs without animation so that it is complete before the split; with
                // animation back on, the split is what leaves a script running.
                r.SetAnimate(false);
                m.DoClick(kVBButtonBetMax);
                r.SetAnimate(true);
                m.Split();
                ASSERT_TRUE(m.IsScriptRunning());
                break;
            case Stage::DealerPlaying:
                // As with the split, only the play that follows Stand is left unfinished, not the
                // deal.
                r.SetAnimate(false);
                m.DoClick(kVBButtonBetMax);
                r.SetAnimate(true);
                m.Stand();
                ASSERT_TRUE(m.IsScriptRunning());
                break;
            case Stage::Settled:
                m.DoClick(kVBButtonBetMax);
                m.Stand();
                ASSERT_TRUE(m.IsGameSettled());
                break;
        }
        // The meter and the stakes are the host's; a dealt game is decided,
        // and the record a kill leaves holds what leaving pays for it.
        const CasinoRoom::SeatRoundMoney money = r.RoundMoneyOf(0);
        const int staked = c.stage == Stage::Splitting ? 10 : 0;
        // Before settlement the three parts must add up to the starting $1000: while acting, 958
        // in the bank and 42 between meter and stake. A settled game is left out because its
        // winnings are already on the meter.
        if (c.stage != Stage::Settled) {
            EXPECT_EQ(Bank() + money.undecided + money.decidedStake, (Money{kHostDollars, 0})) << "stakes " << staked;
        }
        // Taken before leaving, as it predicts the final bank: the stake is replaced by what the
        // game pays back. For 18 against 19 that is 1000 - 5 = 995.
        const Money recorded = Bank() + money.undecided + money.decidedBack;
        // The game must be played out and settled before the meter is cashed out, or its winnings
        // would miss the payment. The second cash-out checks that repeating it pays nothing more.
        r.FinishRoundBeforeLeaving();
        r.ReturnBetsToPlayer(0);
        r.ReturnBetsToPlayer(0);
        EXPECT_EQ(m.GetCredits(), 0);
        EXPECT_EQ(m.GetCreditsBet(), 0);
        EXPECT_FALSE(m.IsScriptRunning());
        EXPECT_TRUE(!m.IsGameInProgress() || m.IsGameSettled());
        EXPECT_EQ(Bank(), (Money{kHostDollars + c.won, 0}));
        EXPECT_EQ(Bank(), recorded);
        // The net records the win or loss once; settling the game twice would show here as double
        // the amount.
        EXPECT_EQ(host->net, (Money{c.won, 0}));
        Money after{0, 0};
        r.GetTotalBet(0, after);
        EXPECT_EQ(after, (Money{0, 0}));
    }
}

TEST_F(VideoBlackjackRoomTest, TheNetGoesIntoGameSixteensBlock) {
    VideoBlackjackRoom& r = Enter();
    // A loss with cents checks that the sign is kept in both parts on its way through the block.
    host->net = Money{-2, -50};
    r.SaveRegularNet(0);
    EXPECT_EQ(ReadVideoBlackjackNet(host), (Money{-2, -50}));
}

// Keys (upper case too) and menu commands reach the machine, none of them
// while an animation runs.
TEST_F(VideoBlackjackRoomTest, KeysAndMenusWaitForTheAnimations) {
    Stack("10S 9D", "7C 10H");
    VideoBlackjackRoom& r = Enter();
    VideoBlackjackState& m = *r.GetMachine();
    r.InsertCredits(20);
    // Without animation the two single bets take effect at once, one by key and one by menu.
    r.SetAnimate(false);
    EXPECT_TRUE(Key(r, 'B'));
    EXPECT_EQ(m.GetCreditsBet(), 1);
    r.HandleMenuItemSelection(kVBItemBetOne, kVBMenuActions);
    EXPECT_EQ(m.GetCreditsBet(), 2);
    r.SetAnimate(true);
    // Bet max tops the 2 credits up to 5 and deals, this time animated, so the commands that
    // follow meet a running script.
    EXPECT_TRUE(Key(r, 'm'));
    ASSERT_TRUE(m.IsScriptRunning());
    const int credits = m.GetCredits();
    // Cash-out is tried by key, by menu and by button, and the meter must not move for any of
    // them.
    Key(r, 'c');
    r.HandleMenuItemSelection(kVBItemCashOut, kVBMenuActions);
    r.DoClick(kVBButtonCashOut);
    EXPECT_EQ(m.GetCredits(), credits);
    // The harness drives the animation to its end within a limit, after which the turn passes to
    // the player as usual.
    EXPECT_TRUE(h.RunUntil([&] { return !m.IsScriptRunning(); }, 2000));
    EXPECT_TRUE(m.IsPlayersTurn());
    m.Stand();
    EXPECT_TRUE(h.RunUntil([&] { return m.IsGameSettled(); }, 2000));
    // Twenty credits less the 5 staked, plus 10 back for 19 against 17, leave 25; a cash-out that
    // had slipped through would have emptied the meter.
    EXPECT_EQ(m.GetCredits(), 20 - 5 + 10);
}

}  // namespace
