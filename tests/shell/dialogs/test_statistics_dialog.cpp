// The statistics dialog: players listed from their files without writing
// one, the game pages, Clear that only marks, Cancel that drops the marks
// and OK that clears the files and the seats at the table.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/controls/zebDropList.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "shell/profile/PlayerFile.h"
#include "shell/dialogs/StatisticsDialog.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

// The statistics half of a game block: two big-endian words at 8 and 12.
void PutStatsWord(char* block, int at, int value) {
    for (int i = 0; i < 4; ++i) block[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
}

int GetStatsWord(const char* block, int at) {
    const auto* b = reinterpret_cast<const unsigned char*>(block);
    return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

// A profile whose every game shows `played` games and `won` wins.
void StoreStatsProfile(const char* file, const char* name, int played, int won) {
    Player p;
    p.Init(0, PLAYER_HUMAN_SHADOW);
    p.SetName(name);
    for (int g = 0; g < kNumGames; ++g) {
        PutStatsWord(p.GetGameSpecificSettings(g), 8, played + g);
        PutStatsWord(p.GetGameSpecificSettings(g), 12, won + g);
    }
    ASSERT_TRUE(p.SetFileName(file));
    ASSERT_TRUE(p.SaveSettingsToFile());
}

std::vector<uint8_t> StatsFileBytes(const std::string& name) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadPlayerFileBytes(name.c_str(), kMaxPlayerFileBytes, bytes)) << name;
    return bytes;
}

// Every player file of the folder and its bytes.
std::map<std::string, std::vector<uint8_t>> AllStatsFiles() {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().extension() == ".log") files[entry.path().filename().string()] = StatsFileBytes(entry.path().filename().string());
    return files;
}

std::string StatsLine(int id) {
    zebText* text = statsDialog ? statsDialog->GetTextItem(id) : nullptr;
    return text && text->GetText() && !text->IsHidden() ? text->GetText() : "";
}

struct StatsTable {
    // Ann (seated host, user0), Bob and carl, and a file of an older
    // product whose game blocks have other sizes.
    explicit StatsTable(ShellHarness& h) : harness(h) {
        StoreStatsProfile("user0.log", "Ann", 10, 4);
        StoreStatsProfile("user1.log", "Bob", 20, 7);
        StoreStatsProfile("user2.log", "carl", 30, 9);
        GameSettings common{};
        common.type = PLAYER_HUMAN_SHADOW;
        std::snprintf(common.name, sizeof common.name, "Dora");
        const std::vector<uint8_t> old = EncodePlayerFile(
            common, std::vector<uint8_t>(kProductBlockSize), {std::vector<uint8_t>(4), std::vector<uint8_t>(4), std::vector<uint8_t>(4)});
        EXPECT_TRUE(WritePlayerFileBytes("user3.log", old));
        Player* host = h.Shell().GetHost();
        EXPECT_TRUE(host->LoadSettingsFromFile("user0.log"));
        h.EnterRoom(kPartyGame);
    }
    StatisticsDialog& Open() {
        harness.CurrentRoom()->ShowStatsDialog();
        harness.RunTicks(1);
        EXPECT_NE(statsDialog, nullptr);
        return *statsDialog;
    }
    ShellHarness& harness;
};

}  // namespace

TEST(StatisticsDialogTest, OpeningListsEveryPlayerAndWritesNothing) {
    ShellHarness h({kSkipIntro});
    StatsTable table(h);
    const auto before = AllStatsFiles();
    ASSERT_EQ(before.size(), 4u);

    StatisticsDialog& d = table.Open();
    std::vector<std::string> names;
    for (int i = 0; i < d.GetPlayerList()->GetNumItems(); ++i) names.push_back(d.GetPlayerList()->GetTextForItem(i));
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "carl", "Dora"}));
    // The current game's page of the host.
    EXPECT_EQ(d.GetSelectedGame(), kPartyGame);
    EXPECT_STREQ(d.GetSelectedPlayerFileName(), "user0.log");
    EXPECT_EQ(StatsLine(2), "11");
    EXPECT_EQ(StatsLine(4), "5");
    // Line 0 at (270, 100) and (400, 100); line 1 twenty pixels lower.
    ASSERT_NE(d.GetTextItem(1), nullptr);
    EXPECT_EQ(d.GetTextItem(1)->GetX(), 270);
    EXPECT_EQ(d.GetTextItem(2)->GetX(), 400);
    EXPECT_EQ(d.GetTextItem(2)->GetY(), 100);
    EXPECT_EQ(d.GetTextItem(4)->GetY(), 120);

    // The older file reads with fresh blocks, in memory only.
    ASSERT_TRUE(d.SelectPlayer("Dora"));
    EXPECT_EQ(StatsLine(2), "0");
    ASSERT_TRUE(d.SelectPlayer("carl"));
    EXPECT_EQ(StatsLine(2), "31");
    d.DoClick(1);
    h.RunTicks(1);
    EXPECT_EQ(statsDialog, nullptr);
    EXPECT_EQ(AllStatsFiles(), before);
}

TEST(StatisticsDialogTest, ClearThenCancelLeavesEveryFileAsItWas) {
    ShellHarness h({kSkipIntro});
    StatsTable table(h);
    const auto before = AllStatsFiles();
    StatisticsDialog& d = table.Open();
    for (const char* name : {"Ann", "Bob", "Dora"}) {
        ASSERT_TRUE(d.SelectPlayer(name));
        h.AnswerWithButton(0);  // Yes
        d.DoClick(2);
        EXPECT_TRUE(d.SelectedPlayerHasStatsClearedForSelectedGame()) << name;
        // The marked page hides at once.
        EXPECT_EQ(StatsLine(2), "") << name;
    }
    ASSERT_EQ(h.Boxes().size(), 3u);
    EXPECT_EQ(h.Boxes()[0].caption, "Clear Statistics");
    ASSERT_TRUE(h.ClickModalControl(1));
    h.RunTicks(1);
    EXPECT_EQ(statsDialog, nullptr);
    EXPECT_EQ(AllStatsFiles(), before);
    EXPECT_EQ(GetStatsWord(h.Shell().GetHost()->GetGameSpecificSettings(kPartyGame), 8), 11);
}

TEST(StatisticsDialogTest, AnsweringNoMarksNothing) {
    ShellHarness h({kSkipIntro});
    StatsTable table(h);
    StatisticsDialog& d = table.Open();
    h.AnswerWithButton(1);  // No
    d.DoClick(2);
    EXPECT_FALSE(d.SelectedPlayerHasStatsClearedForSelectedGame());
    EXPECT_EQ(StatsLine(2), "11");
}

TEST(StatisticsDialogTest, MarksStayAcrossPlayersAndGamesUntilOkClearsThem) {
    ShellHarness h({kSkipIntro});
    StatsTable table(h);
    const auto before = AllStatsFiles();
    StatisticsDialog& d = table.Open();
    // The seated host's party statistics and Bob's solo statistics.
    h.AnswerWithButton(0);
    d.DoClick(2);
    ASSERT_TRUE(d.SelectPlayer("Bob"));
    d.ShowStats(kSoloGame);
    EXPECT_EQ(StatsLine(2), "20");
    h.AnswerWithButton(0);
    d.DoClick(2);
    d.ShowStats(kPartyGame);
    EXPECT_EQ(StatsLine(2), "21");
    ASSERT_TRUE(d.SelectPlayer("Ann"));
    EXPECT_TRUE(d.SelectedPlayerHasStatsClearedForGame(kPartyGame));
    EXPECT_FALSE(d.SelectedPlayerHasStatsClearedForGame(kSoloGame));
    EXPECT_EQ(StatsLine(2), "");

    ASSERT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);
    EXPECT_EQ(statsDialog, nullptr);
    // The seat sees its cleared block at once; its file holds it too.
    Player* host = h.Shell().GetHost();
    EXPECT_EQ(GetStatsWord(host->GetGameSpecificSettings(kPartyGame), 8), 0);
    EXPECT_EQ(GetStatsWord(host->GetGameSpecificSettings(kSoloGame), 8), 10);
    Player ann, bob;
    ASSERT_TRUE(ann.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
    ASSERT_TRUE(bob.LoadSettingsFromFile("user1.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(GetStatsWord(ann.GetGameSpecificSettings(kPartyGame), 8), 0);
    EXPECT_EQ(GetStatsWord(ann.GetGameSpecificSettings(kDuelGame), 8), 12);
    EXPECT_EQ(GetStatsWord(bob.GetGameSpecificSettings(kSoloGame), 8), 0);
    EXPECT_EQ(GetStatsWord(bob.GetGameSpecificSettings(kSoloGame), 12), 0);
    EXPECT_EQ(GetStatsWord(bob.GetGameSpecificSettings(kPartyGame), 8), 21);
    // Options are not statistics.
    EXPECT_EQ(bob.GetGameSpecificSettings(kSoloGame)[0], 1);
    // Untouched players keep their files byte for byte.
    const auto after = AllStatsFiles();
    EXPECT_EQ(after.at("user2.log"), before.at("user2.log"));
    EXPECT_EQ(after.at("user3.log"), before.at("user3.log"));
}

TEST(StatisticsDialogTest, TheGameListChoosesThePage) {
    ShellHarness h({kSkipIntro});
    StatsTable table(h);
    StatisticsDialog& d = table.Open();
    zebDropListButton* games = d.GetDropListButton(StatisticsDialog::kGameList);
    ASSERT_NE(games, nullptr);
    EXPECT_FALSE(games->IsHidden());
    games->SelectItem(200000 + kDuelGame, true);
    EXPECT_EQ(d.GetSelectedGame(), kDuelGame);
    EXPECT_EQ(StatsLine(2), "12");
    // A game number outside the product logs and keeps the page.
    h.debugLog.clear();
    d.ShowStats(kNumGames);
    EXPECT_EQ(d.GetSelectedGame(), kDuelGame);
    EXPECT_FALSE(h.debugLog.empty());
}

// The game list opens on the current game's own row, found by its items:
// a row number the entry gives that has gone stale (the list gained a game
// before it) names no other game.
TEST(StatisticsDialogTest, TheGameListOpensOnTheCurrentGamesOwnRow) {
    ShellHarness h({kSkipIntro});
    StatsTable table(h);
    PlaceholderGame* party = h.Shell().Game(kPartyGame);
    party->statsListRow = kDuelGame;
    StatisticsDialog& d = table.Open();
    zebDropListButton* games = d.GetDropListButton(StatisticsDialog::kGameList);
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->GetSelectedItem(), 200000 + kPartyGame);
    EXPECT_EQ(d.GetSelectedGame(), kPartyGame);
    party->statsListRow = -1;
}

TEST(StatisticsDialogTest, OutsideAGameTheFirstGameWithStatisticsShows) {
    ShellHarness h({kSkipIntro});
    StoreStatsProfile("user0.log", "Ann", 10, 4);
    ASSERT_TRUE(h.Shell().GetHost()->LoadSettingsFromFile("user0.log"));
    h.CurrentRoom()->ShowStatsDialog();
    ASSERT_NE(statsDialog, nullptr);
    EXPECT_EQ(statsDialog->GetSelectedGame(), kSoloGame);
    EXPECT_EQ(StatsLine(2), "10");
}
