// Rewards: what a trigger is worth, how amounts read, the checklist and the
// ledger of a player, the top earners, restored games and the rewards tag.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/base/ByteReader.h"
#include "platform/base/IniFile.h"
#include "shell/Player.h"
#include "shell/login/LoginProfiles.h"
#include "shell/rewards/RewardTagDisplay.h"
#include "shell/rewards/Rewards.h"
#include "shell/rewards/RewardsAmount.h"
#include "shell/shell_harness.h"
#include "shell/test_save_files.h"
#include "support/golden_image.h"

namespace {

using namespace testproduct;




// Reads a signed big-endian word at a byte offset. Nothing here checks the length, so the file's
// size must be asserted first or known to reach `at + 4`.
int32_t WordAt(const std::vector<uint8_t>& bytes, size_t at) {
    ByteReader in(bytes.data() + at, 4, ByteOrder::Big);
    return in.I32();
}

// The tests' product with rewards on, the host "Host" in user4.log at the
// solo table.
struct RewardsTable {
    ShellHarness h;
    // The harness is built without starting, so the price list is on disk and rewards are switched
    // on by the time Start runs. The host's profile has to be loaded before the room is entered,
    // since the tests look at the host's files and at the room's rewards tag.
    explicit RewardsTable(const char* ini = kSkipIntro) : h(Options(ini)) {
        ::mkdir("data", 0755);
        WriteAll("data/rewpl.rdf", EncodePriceList({150, 1000}));
        h.Shell().hasRewards = true;
        h.Start();
        StoreShadowProfile("user4.log", "Host", 3);
        EXPECT_TRUE(Host()->LoadSettingsFromFile("user4.log"));
        // Set before the room is entered, so the tag tests begin with the tag open; the click test
        // expects this to drop to 0.
        Host()->GetCommonSettings().rewardsOpen = 1;
        h.EnterRoom(kSoloGame);
    }
    // Static because the constructor calls it to build `h`, before any member exists.
    static HarnessOptions Options(const char* ini) {
        HarnessOptions o{ini};
        o.start = false;
        return o;
    }
    Player* Host() { return h.Shell().GetHost(); }
};

}  // namespace

// From 100 up, the amount at the start of a hundred is 10 * 2^(value / 100), and the rest of the
// hundred adds its share of that amount, rounded down. So 150 gives 20 + 10 = 30, and 199 gives 20
// + 19.8, read as 39. The first hundred climbs from 0 instead, a tenth of the value, and a
// negative value earns nothing.
TEST(RewardsAmount, ValuesDoubleEveryHundredAndGrowLinearlyInside) {
    const std::pair<int64_t, int64_t> table[] = {
        {0, 0},        {50, 5},       {99, 9},          {100, 20},        {150, 30},       {199, 39},
        {200, 40},     {500, 320},    {1499, 326041},   {1599, 652083},   {2000, 10485760}, {-5, 0},
    };
    for (const auto& [value, amount] : table) EXPECT_EQ(GetZarvoBucksAmountFromValue(value), amount) << value;
    // Far past any value a game gives: still positive, never wrapped.
    EXPECT_GT(GetZarvoBucksAmountFromValue(9999), 0);
}

TEST(RewardsAmount, EveryThousandIsGrouped) {
    const std::pair<int64_t, const char*> table[] = {
        {0, "ZB 0.00"},
        {999, "ZB 999.00"},
        {1000, "ZB 1,000.00"},
        {1001, "ZB 1,001.00"},
        {1000000, "ZB 1,000,000.00"},
        {2000000000, "ZB 2,000,000,000.00"},
        {-1500, "ZB -1,500.00"},
    };
    for (const auto& [amount, text] : table) EXPECT_EQ(FormatRewardsAmount(amount), text) << amount;
    // Sums stop at the largest 64-bit number, and amounts stored in 32 bits stop at the largest
    // that fits, instead of wrapping to a negative balance.
    EXPECT_EQ(SaturatingAdd(INT64_MAX - 1, 5), INT64_MAX);
    EXPECT_EQ(ClampToInt32(int64_t{1} << 40), INT32_MAX);
}

TEST(Rewards, ANewChecklistAndATriggerEarnedTwice) {
    RewardsTable t;
    const std::vector<uint8_t> fresh = ReadAll("rchk4.log");
    // The checklist is a 5-byte tag (four letters and a zero), the balance at 5, the total earned
    // at 9, then 700 counts of 4 bytes from 13: 13 + 2800 = 2813. A new player starts with 320,
    // which is not counted as earned.
    ASSERT_EQ(fresh.size(), 2813u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fresh.data())), "REWC");
    EXPECT_EQ(WordAt(fresh, 5), 320);
    EXPECT_EQ(WordAt(fresh, 9), 0);
    EXPECT_EQ(ReadAll("rled4.log").size(), 5u);

    t.h.Shell().GivePlayerReward(0, 2);
    t.h.Shell().GivePlayerReward(0, 2);
    const std::vector<uint8_t> checklist = ReadAll("rchk4.log");
    // Trigger 2 is worth 320, so two of them lift the balance to 960 and the earned total to 640.
    // Its count lies at 13 + 4 * 2.
    EXPECT_EQ(WordAt(checklist, 5), 320 + 2 * 320);
    EXPECT_EQ(WordAt(checklist, 9), 2 * 320);
    EXPECT_EQ(WordAt(checklist, 13 + 4 * 2), 2);
    const std::vector<uint8_t> ledger = ReadAll("rled4.log");
    // Each transaction appends a 12-byte record after the 5-byte tag, so the two records start at
    // 5 and 17. A record opens with the trigger's id, and its third word is 0 for something
    // earned.
    ASSERT_EQ(ledger.size(), 5u + 2 * 12);
    EXPECT_EQ(WordAt(ledger, 5), 2);
    EXPECT_EQ(WordAt(ledger, 17), 2);
    EXPECT_EQ(WordAt(ledger, 13), 0) << "earned, not bought";
    Rewards* rewards = t.Host()->GetRewards();
    EXPECT_EQ(rewards->GetBalance(), 960);
    EXPECT_TRUE(rewards->GetTriggerChecked(2));
    EXPECT_FALSE(rewards->GetTriggerChecked(1));
}

TEST(Rewards, ProductsCountAfterTheTriggersAndThePastTheTableIsRefused) {
    RewardsTable t;
    Rewards* rewards = t.Host()->GetRewards();
    EXPECT_EQ(t.h.Shell().GetNumRewardTriggersInProduct(), 3);
    // Products share the checklist's counts with the triggers: 3 triggers plus product number 1
    // gives index 4. Product 697 would land on index 700, one past the last count, hence the -1
    // below.
    EXPECT_EQ(rewards->CountIndex(10001), 4);
    ASSERT_TRUE(rewards->DoLedgerTransaction(10001, true, true));
    EXPECT_EQ(rewards->GetNumProductBought(10001), 1);
    // The purchase goes through although it costs more than the 320 held, leaving the balance at
    // -680.
    EXPECT_EQ(rewards->GetBalance(), 320 - 1000);
    EXPECT_EQ(rewards->CountIndex(10000 + 697), -1);
    const std::vector<uint8_t> before = ReadAll("rled4.log");
    // A refused transaction must not leave a record behind, so the ledger is compared byte for
    // byte.
    EXPECT_FALSE(rewards->DoLedgerTransaction(10000 + 697, true, true));
    EXPECT_EQ(ReadAll("rled4.log"), before);
}

TEST(Rewards, TopEarnersMoveUpWithoutAppearingTwice) {
    RewardsTable t;
    t.h.Shell().GivePlayerReward(0, 1);
    t.h.Shell().GivePlayerReward(0, 3);
    t.h.Shell().GivePlayerReward(0, 3);
    const auto& top = t.h.Shell().GetTopEarners();
    ASSERT_EQ(top.size(), 10u);
    EXPECT_STREQ(top[0].name, "Host");
    // One trigger worth 20 and two worth 327,680 add up to 655,380 in a single entry; the loop
    // below checks that earlier, lower scores left no second one.
    EXPECT_EQ(top[0].score, 20 + 2 * 327680);
    for (size_t i = 1; i < top.size(); ++i) EXPECT_STRNE(top[i].name, "Host") << i;
    const std::vector<uint8_t> file = ReadAll("rtop.log");
    // Ten entries of 152 bytes follow the 5-byte tag. In the first, the score is at 52 and the
    // face at 56.
    ASSERT_EQ(file.size(), 1525u);
    EXPECT_EQ(WordAt(file, 5 + 52), 20 + 2 * 327680);
    EXPECT_EQ(WordAt(file, 5 + 56), kHighScoreShadow);
}

TEST(Rewards, ARestoredGameEarnsUnlessTheIniSaysOtherwise) {
    for (bool allowKeySet : {false, true}) {
        RewardsTable t(allowKeySet ? "[Settings]\nSkipMovie=1\nAllowRewardRestore=no\n" : kSkipIntro);
        t.h.CurrentRoom()->SetRestoredGame(true);
        t.h.Shell().GivePlayerReward(0, 1);
        // A ledger of 17 bytes holds one record, 5 + 12; 5 bytes means the reward was not given.
        EXPECT_EQ(ReadAll("rled4.log").size(), allowKeySet ? 5u : 17u) << allowKeySet;
    }
}

TEST(Rewards, DamagedFilesKeepWhatReadsAndACopy) {
    RewardsTable t;
    t.h.Shell().GivePlayerReward(0, 1);
    std::vector<uint8_t> ledger = ReadAll("rled4.log");
    ledger.push_back(0xee);  // a record cut short
    WriteAll("rled4.log", ledger);
    std::vector<uint8_t> checklist = ReadAll("rchk4.log");
    checklist.resize(100);
    WriteAll("rchk4.log", checklist);
    // This reward is what makes both damaged files get read and rewritten. Their copies must hold
    // the damaged bytes exactly, stray byte included.
    t.h.Shell().GivePlayerReward(0, 1);
    EXPECT_EQ(ReadAll("rled4.log.bad"), ledger);
    EXPECT_EQ(ReadAll("rchk4.log.bad"), checklist);
    const std::vector<uint8_t> mended = ReadAll("rled4.log");
    EXPECT_EQ(mended.size(), 5u + 2 * 12) << "the whole record kept, the new one added";
    EXPECT_EQ(ReadAll("rchk4.log").size(), 2813u);
    // The balance sits in bytes 5 to 8, inside the 100 bytes left, so the 340 from before the
    // damage survives and the new reward makes it 360.
    EXPECT_EQ(WordAt(ReadAll("rchk4.log"), 5), 320 + 20 + 20);
    // Random bytes in every file never crash.
    uint32_t seed = 7;
    // A fixed seed and unsigned wrap-around give the same bytes on each run, so a crash can be
    // repeated.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 20; ++round) {
        for (const char* name : {"rled4.log", "rchk4.log", "rtop.log"}) {
            std::vector<uint8_t> bytes(next() % 3000);
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(next());
            // Odd rounds get the right tag for their file, told apart by the name's second letter,
            // so the damage reaches the code behind the tag check. Five bytes are copied to
            // include the closing zero, which is why shorter files are skipped.
            if (round % 2 && bytes.size() >= 5) std::memcpy(bytes.data(), name[1] == 't' ? "RTOP" : name[1] == 'l' ? "REWL" : "REWC", 5);
            WriteAll(name, bytes);
        }
        t.h.Shell().LoadTopEarnerDataFromFile();
        t.h.Shell().GivePlayerReward(0, 1 + round % 3);
    }
}

TEST(Rewards, NewProfilesGetFreshFilesAndDeletedOnesLoseThem) {
    RewardsTable t;
    // A leftover checklist under the number the new profile will take. It must be moved aside, not
    // read as the newcomer's.
    WriteAll("rchk7.log", {'o', 'l', 'd'});
    Player p;
    p.Init(0, PLAYER_HUMAN_SHADOW);
    p.SetName("Newcomer");
    ASSERT_TRUE(p.SetFileName("user7.log"));
    ASSERT_TRUE(p.SaveSettingsToFile());
    CreateRewardsFilesForNewProfile(p);
    EXPECT_EQ(ReadAll("rchk7.log.bad"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(WordAt(ReadAll("rchk7.log"), 5), 320) << "not inherited";
    EXPECT_TRUE(DeleteProfileFiles("user7.log"));
    EXPECT_FALSE(Exists("rchk7.log"));
    EXPECT_FALSE(Exists("rled7.log"));
    // Deleting user7.log takes only the files numbered 7; the host's stay.
    EXPECT_TRUE(Exists("rchk4.log"));
}

TEST(RewardsTag, TheFifthTriggerDropsTheFirstAndTheTagOpens) {
    RewardsTable t;
    RewardTagDisplay* tag = t.h.CurrentRoom()->GetRewardTagDisplay();
    ASSERT_NE(tag, nullptr);
    RewardsTriggerTextBox* box = tag->GetTriggerBox();
    EXPECT_STREQ(box->GetLine(0), GSS("SID_SHELL_REWARDS_NORECENTTRIGGER"));
    for (int id : {1, 2, 3, 1}) t.h.Shell().GivePlayerReward(0, id);
    EXPECT_EQ(std::string(box->GetLine(0)), std::string(GSS("SID_TESTPRODUCT_TRIGGER1")) + ": ZB 20.00");
    EXPECT_EQ(std::string(box->GetLine(1)), std::string(GSS("SID_TESTPRODUCT_TRIGGER3")) + ": ZB 327,680.00");
    EXPECT_EQ(std::string(box->GetLine(3)), std::string(GSS("SID_TESTPRODUCT_TRIGGER1")) + ": ZB 20.00");
    t.h.Shell().GivePlayerReward(0, 2);
    EXPECT_EQ(std::string(box->GetLine(3)), std::string(GSS("SID_TESTPRODUCT_TRIGGER2")) + ": ZB 320.00");
    EXPECT_EQ(std::string(tag->GetBalanceText()->GetText()), FormatRewardsAmount(t.Host()->GetRewards()->GetBalance()));
    // One sound for each of the five rewards.
    EXPECT_EQ(std::count(t.h.Shell().soundsAsked.begin(), t.h.Shell().soundsAsked.end(), rewardtag::kEarnedSound), 5);
    // The whole tag lies inside the scene.
    EXPECT_GE(rewardtag::kX, 0);
    EXPECT_LE(rewardtag::kX + 313, 640);
    EXPECT_LE(rewardtag::kY + 49, 480);
    box->Show(true);
    t.h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(t.h.Frame(), std::string(CASINO_SHELL_GOLDEN_DIR) + "/rewards_tag_open.tga"), "");
}

TEST(RewardsTag, ClickingTheButtonClosesTheTagWithItsAnimation) {
    RewardsTable t;
    RewardTagDisplay* tag = t.h.CurrentRoom()->GetRewardTagDisplay();
    ASSERT_NE(tag, nullptr);
    // Forgets the sounds asked for while the room was set up, so the search at the end finds only
    // what the click caused.
    t.h.Shell().soundsAsked.clear();
    tag->GetButton()->DoClick();
    EXPECT_TRUE(tag->IsAnimating());
    // The setting changes at once, while the animation still runs; the tag itself is hidden only
    // when the animation has ended.
    EXPECT_EQ(t.Host()->GetCommonSettings().rewardsOpen, 0);
    EXPECT_EQ(tag->GetView(), rewardtag::kClosingView);
    t.h.RunTicks(120);
    EXPECT_FALSE(tag->IsAnimating());
    EXPECT_TRUE(tag->IsHidden());
    EXPECT_NE(std::find(t.h.Shell().soundsAsked.begin(), t.h.Shell().soundsAsked.end(), rewardtag::kCloseSound),
              t.h.Shell().soundsAsked.end());
}
