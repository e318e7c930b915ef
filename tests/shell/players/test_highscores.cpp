// High scores: entering scores into a list, the file of several lists, a
// damaged file mended record by record, the display, the tag and the
// attract loop.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "platform/base/ByteReader.h"
#include "shell/Player.h"
#include "shell/scores/HighScoreFile.h"
#include "shell/scores/HighScoreRanking.h"
#include "shell/scores/HighScoresDialog.h"
#include "shell/scores/HighScoresTag.h"
#include "shell/shell_harness.h"
#include "shell/test_save_files.h"
#include "support/golden_image.h"

namespace {

using namespace testproduct;



// Keeps the scores in the order given without sorting, so callers pass them highest first. Each
// name carries its score, as in old900, which tells the old entries from the new ones.
std::vector<HighScoreItem> ListOf(std::initializer_list<int> scores) {
    std::vector<HighScoreItem> list;
    for (int s : scores) {
        HighScoreItem item;
        item.score = s;
        std::snprintf(item.name, sizeof item.name, "old%d", s);
        list.push_back(item);
    }
    return list;
}

// Pairs a score with a function that builds the record to be listed. The function keeps only the
// pointer to the name, so the text must outlive the seat; the callers here pass literals.
HighScoreSeat SeatScoring(int score, const char* name) {
    return {score, [name] {
                HighScoreItem item;
                std::snprintf(item.name, sizeof item.name, "%s", name);
                item.kind = kHighScoreShadow;
                return item;
            }};
}

// Decides whether a new score takes a listed place. Equality counts, so a new 900 goes above the
// 900 already listed.
bool AtLeast(int score, int listed) { return score >= listed; }

// The solo table with high scores on and the host seated.
struct ScoresTable {
    // Declared before the game pointer, which points to a game obtained from this harness's shell
    // and is of use only while the harness lives.
    ShellHarness h{HarnessOptions{kSkipIntro}};
    PlaceholderGame* game = nullptr;
    // Turns high scores on, sets the number of lists and seats the host before the room is
    // entered, so the room opens on a table that is already set up.
    explicit ScoresTable(int lists = 2) {
        game = h.Shell().Game(kSoloGame);
        game->highScores = true;
        game->highScoreLists = lists;
        SeatHuman(h, 0, "Host");
        h.EnterRoom(kSoloGame);
    }
};

}  // namespace

// Each marker holds the place its seat reached. In the third case 850 first enters at place 2;
// then 950 enters at place 1 and pushes it down, so the markers end as 3 and 1. A score of -1 ends
// the walk over the seats, so the 5000 behind it is never entered.
TEST(HighScoreRanking, EnteringScoresAndMovingTheMarkers) {
    struct Case {
        const char* what;
        std::vector<int> seatScores;
        std::vector<int> expectedTop3;
        std::vector<int> expectedMarkers;  // seats 0..n
        bool entered;
    } cases[] = {
        {"a tie takes the place above", {900}, {1000, 900, 900}, {1}, true},
        {"a tie with the top takes the top", {1000}, {1000, 1000, 900}, {0}, true},
        {"a later seat above an earlier one moves its marker down", {850, 950}, {1000, 950, 900}, {3, 1}, true},
        {"a later seat below leaves the earlier marker", {950, 850}, {1000, 950, 900}, {1, 3}, true},
        {"-1 stops the walk", {-1, 5000}, {1000, 900, 800}, {-9, -9}, false},
        {"a score that beats nothing", {5}, {1000, 900, 800}, {-1}, false},
    };
    for (const Case& c : cases) {
        std::vector<HighScoreItem> list = ListOf({1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
        int markers[10];
        // Uses -9 rather than -1 to tell a marker that was not touched from one set to -1 for a
        // score that reached no place.
        std::fill(std::begin(markers), std::end(markers), -9);
        std::vector<HighScoreSeat> seats;
        for (size_t i = 0; i < c.seatScores.size(); ++i) seats.push_back(SeatScoring(c.seatScores[i], "new"));
        EXPECT_EQ(EnterHighScores(list, seats, AtLeast, markers, 10), c.entered) << c.what;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(list[i].score, c.expectedTop3[i]) << c.what << " place " << i;
        for (size_t i = 0; i < c.expectedMarkers.size(); ++i) EXPECT_EQ(markers[i], c.expectedMarkers[i]) << c.what;
        // An entry pushes the last one out, so the list keeps its ten places.
        EXPECT_EQ(list.size(), 10u);
    }
    // A marker pushed past the last place is dropped.
    std::vector<HighScoreItem> list = ListOf({1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
    int markers[10];
    std::fill(std::begin(markers), std::end(markers), -1);
    // 150 takes the last place from 100, then 2000 enters at the top and pushes 150 off the list,
    // which turns the first seat's marker back to -1.
    EXPECT_TRUE(EnterHighScores(list, {SeatScoring(150, "a"), SeatScoring(2000, "b")}, AtLeast, markers, 10));
    EXPECT_EQ(markers[0], -1);
    EXPECT_EQ(markers[1], 0);
    EXPECT_STREQ(list[0].name, "b");
    EXPECT_EQ(list[0].character, -1);
}

// A record takes 152 bytes and a list ten records, so three lists make 3 * 1520 = 4560 bytes.
TEST(HighScoreFile, ThreeListsMake4560BytesAndTheCurrentListIsRead) {
    ScoresTable t(3);
    t.game->scoreList = 2;
    HighScoreItem top[10];
    ASSERT_TRUE(t.h.Shell().GetCurrentHighScoreList(top, 10));
    const std::vector<uint8_t> bytes = ReadAll("data/solo.hs");
    ASSERT_EQ(bytes.size(), 4560u);
    // List 2 counts from zero and starts at 2 * 1520 = 3040; the score follows the 52 bytes of the
    // name. The third list starts out with a third of the usual scores, so its top is 1000 / 3 =
    // 333.
    ByteReader score(&bytes[3040 + 52], 4, ByteOrder::Big);
    EXPECT_EQ(score.I32(), 1000 / 3);
    EXPECT_EQ(top[0].score, 1000 / 3);
    EXPECT_EQ(top[9].score, 100 / 3);
    for (const HighScoreItem& item : top) {
        EXPECT_TRUE(item.kind == kHighScoreCharacter || item.kind == kHighScoreShadow);
        EXPECT_NE(item.name[0], '\0');
    }
}

TEST(HighScoreFile, UpdatingWritesTheListBackAndRefreshesTheTag) {
    ScoresTable t;
    // The tag has to be up before the scores change, since the test checks that the same tag
    // object is refreshed by the update.
    t.h.CurrentRoom()->ShowHighScoresTag(false);
    HighScoresTag* tag = t.h.CurrentRoom()->GetHighScoresTag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetHeldScore(), 1000);
    // Taken before the low score so that the comparison below shows the file's bytes unchanged
    // when no seat enters the list.
    const std::vector<uint8_t> before = ReadAll("data/solo.hs");
    t.game->scores = {10};
    t.h.Shell().UpdateHighScores();
    EXPECT_EQ(ReadAll("data/solo.hs"), before) << "nothing entered, nothing written";
    EXPECT_EQ(t.h.Shell().highScoreMarkers[0], -1);
    t.game->scores = {1200};
    t.h.Shell().UpdateHighScores();
    EXPECT_EQ(t.h.Shell().highScoreMarkers[0], 0);
    EXPECT_EQ(tag->GetHeldScore(), 1200);
    EXPECT_NE(std::string(tag->GetText()).find("Host"), std::string::npos);
    HighScoreItem top[2];
    ASSERT_TRUE(t.h.Shell().GetCurrentHighScoreList(top, 2));
    EXPECT_STREQ(top[0].name, "Host");
    EXPECT_EQ(top[0].kind, kHighScoreShadow);
    // The former top score moved down one place rather than being overwritten.
    EXPECT_EQ(top[1].score, 1000);
    // The tag stands inside the scene.
    EXPECT_LT(tag->GetX() + 295, 641);
    EXPECT_LT(tag->GetY() + 17, 481);
}

// Reading the list is what mends it: the damaged file is first copied to the .bad file, then each
// unsound record is replaced while the sound ones around it stay.
TEST(HighScoreFile, DamagedRecordsAreMendedOneByOneAndTheOriginalKeptOnce) {
    ScoresTable t;
    HighScoreItem top[10];
    ASSERT_TRUE(t.h.Shell().GetCurrentHighScoreList(top, 10));
    std::vector<uint8_t> bytes = ReadAll("data/solo.hs");
    const std::vector<uint8_t> good = bytes;
    // Records start at multiples of 152. The kind is a big-endian number at offset 56, so its low
    // byte is the fourth one.
    bytes[1 * 152 + 56 + 3] = 9;                              // place 1: kind 9
    // Fills exactly the 52 bytes of the name and leaves the score behind it as it was.
    std::memset(&bytes[2 * 152], 'x', 52);                    // place 2: no terminator
    bytes[3 * 152 + 56 + 3] = 1, bytes[3 * 152 + 60] = 0x40;  // place 3: an unknown character
    WriteAll("data/solo.hs", bytes);
    HighScoreItem mended[10];
    ASSERT_TRUE(t.h.Shell().GetCurrentHighScoreList(mended, 10));
    EXPECT_EQ(ReadAll("data/solo.hs.bad"), bytes);
    EXPECT_STREQ(mended[0].name, top[0].name);
    EXPECT_STREQ(mended[4].name, top[4].name);
    for (int p : {1, 2, 3}) {
        EXPECT_TRUE(IsSoundHighScoreItem(mended[p], nullptr)) << p;
        EXPECT_EQ(mended[p].score, 1000 - 100 * p) << p;
    }
    // Damage found again later leaves the first copy.
    WriteAll("data/solo.hs", std::vector<uint8_t>(17, 0xff));
    ASSERT_TRUE(t.h.Shell().GetCurrentHighScoreList(mended, 10));
    EXPECT_EQ(ReadAll("data/solo.hs.bad"), bytes);
    EXPECT_EQ(ReadAll("data/solo.hs").size(), 2 * 1520u);
}

TEST(HighScoreFile, RandomAndTruncatedFilesNeverCrash) {
    ScoresTable t;
    HighScoreItem top[10];
    ASSERT_TRUE(t.h.Shell().GetCurrentHighScoreList(top, 10));
    const std::vector<uint8_t> good = ReadAll("data/solo.hs");
    // A fixed seed makes every run try the same damage, so a failing round can be repeated.
    uint32_t seed = 99;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 30; ++round) {
        std::vector<uint8_t> bytes = good;
        // Every third round also cuts the file to a random shorter length, which may be zero; the
        // loop below then has to skip its writes, as a remainder by an empty size is undefined.
        if (round % 3 == 0) bytes.resize(next() % bytes.size());
        for (int k = 0; k < 30 && !bytes.empty(); ++k) bytes[next() % bytes.size()] = static_cast<uint8_t>(next());
        WriteAll("data/solo.hs", bytes);
        ASSERT_TRUE(t.h.Shell().GetCurrentHighScoreList(top, 10));
        for (const HighScoreItem& item : top) ASSERT_TRUE(IsSoundHighScoreItem(item, nullptr));
    }
}

// Steps through the loop by ticks: the dialog opens after the delay of 30 with only its title, the
// names follow in groups 91 ticks apart, and after a pause of about 600 ticks it closes. The tick
// counts run slightly past each change so that it has happened by the time of the check.
TEST(HighScoresDisplay, TheAttractLoopRunsItsStatesAndAMouseDownEndsIt) {
    ScoresTable t;
    Room* room = t.h.CurrentRoom();
    room->SetScript(new zebScript);
    room->SetAttractMode(true, 30);
    EXPECT_TRUE(room->InAttractMode());
    t.h.RunTicks(29);
    EXPECT_EQ(hsDialog, nullptr);
    t.h.RunTicks(3);
    ASSERT_NE(hsDialog, nullptr);
    EXPECT_FALSE(hsDialog->GetTextItem(HighScoresDialog::kTitleText)->IsHidden());
    EXPECT_TRUE(hsDialog->GetTextItem(HighScoresDialog::NameTextID(0))->IsHidden());
    t.h.RunTicks(91);
    EXPECT_FALSE(hsDialog->GetTextItem(HighScoresDialog::NameTextID(0))->IsHidden());
    EXPECT_TRUE(hsDialog->GetTextItem(HighScoresDialog::NameTextID(5))->IsHidden());
    t.h.RunTicks(91);
    EXPECT_FALSE(hsDialog->GetTextItem(HighScoresDialog::NameTextID(5))->IsHidden());
    t.h.RunTicks(91 + 601);
    EXPECT_EQ(hsDialog, nullptr) << "closed after its pause";
    EXPECT_TRUE(room->InAttractMode());
    // With no further call from the test, the loop opens the dialog again within 301 ticks.
    t.h.RunTicks(301);
    ASSERT_NE(hsDialog, nullptr) << "and again";
    t.h.Click(300, 300);
    t.h.RunTicks(1);
    EXPECT_EQ(hsDialog, nullptr);
    EXPECT_FALSE(room->InAttractMode());
    // The room keeps its script object after the click, but that object no longer holds a script
    // to run.
    EXPECT_EQ(room->GetScript()->GetScript(), nullptr);
}

TEST(HighScoresDisplay, PlayingOnceEndsTheAttractModeItself) {
    ScoresTable t;
    t.game->attractOnce = true;
    Room* room = t.h.CurrentRoom();
    room->SetScript(new zebScript);
    room->SetAttractMode(true, 0);
    // Covers the opening, three steps of 91 ticks, the closing pause of 601 and a few ticks to
    // spare, 939 in all. The mode must then have ended without a click.
    t.h.RunTicks(60 + 3 * 91 + 601 + 5);
    EXPECT_FALSE(room->InAttractMode());
    EXPECT_EQ(hsDialog, nullptr);
    EXPECT_EQ(room->GetScript()->GetScript(), nullptr);
}

TEST(HighScoresDisplay, TheListWithAFreshEntryLit) {
    ScoresTable t;
    t.game->scores = {850};
    t.h.Shell().UpdateHighScores();
    // 850 goes below 1000 and 900, so the fresh entry is at place 2, and the same index picks the
    // name text checked below.
    ASSERT_EQ(t.h.Shell().highScoreMarkers[0], 2);
    t.h.CurrentRoom()->HandleMenuCommand(100005, Room::kGameFileMenu);
    ASSERT_NE(hsDialog, nullptr);
    EXPECT_EQ(hsDialog->GetTextItem(HighScoresDialog::NameTextID(2))->GetFontNumber(), 154);
    EXPECT_STREQ(hsDialog->GetTextItem(HighScoresDialog::NameTextID(2))->GetText(), "Host");
    t.h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(t.h.Frame(), std::string(CASINO_SHELL_GOLDEN_DIR) + "/highscores_fresh.tga"), "");
}
