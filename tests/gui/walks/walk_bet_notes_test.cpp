// Bets the table puts down otherwise than the Bet box shows, walked from a
// first run's lobby: each is said on the plate in the top right corner (the
// picture), and what went down is the stake the profile records (a kill
// leaves bank and stake in the file as they were). A $5 horn at craps goes
// down as $8; at Fortune Pai Gow a click after the rack's clear bets the
// minimum at once; a quick second click on Royal Match's crown leaves the
// main bet as it was.

#include <signal.h>

#include "program_child.h"
#include "shell/profile/PlayerFile.h"

namespace {

constexpr int64_t kNoteStartingBankCents = 500000;

struct NoteProfile {
    int64_t bankCents = 0;
    int64_t stakeCents = 0;
    bool read = false;
};

NoteProfile ReadNoteProfile(const std::string& path) {
    NoteProfile p;
    const std::string text = ReadTestFile(path);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    if (bytes.size() < kPlayerFileCasinoBlock + 8) return p;
    auto i32 = [&](size_t at) {
        return static_cast<int32_t>(uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
                                    uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]});
    };
    p.bankCents = int64_t{i32(kPlayerFileCasinoBlock)} * 100 + i32(kPlayerFileCasinoBlock + 4);
    TableStake stake;
    if (FindTableStake(bytes.data(), bytes.size(), stake)) p.stakeCents = stake.Cents();
    p.read = true;
    return p;
}

std::string NoteAt(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// A first run into the game's first stake; `steps` go on from tick 400,
// then the mark shot at `markTick`.
std::string NoteTableScript(int lobbySlot, const std::string& steps, int markTick, const std::string& mark) {
    const sPOINT table = LobbyGameButtonCentre(lobbySlot);
    return FirstRunSignInScript() + "at 20 move 630 470\nat 60 click " + NoteAt(table) + "\nat 70 click " +
           NoteAt(sPOINT{table.x - 40, table.y + 29}) + "\nat 80 move 630 300\n" + steps + "at " +
           std::to_string(markTick) + " shot \"" + mark + "\"\n";
}

class BetNotesWalkTest : public ::testing::Test {
protected:
    void SetUp() override { WriteTestFile(folders.dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=0\n"); }

    // Plays the script to its mark, kills the run there and reads the
    // profile; the mark shot is compared with the golden picture.
    NoteProfile Walk(const std::string& script, const std::string& mark, const std::string& golden) {
        EXPECT_EQ(program.RunAndSignal(script, mark, SIGKILL, 300), SIGKILL) << program.Output();
        EXPECT_EQ(CompareWithGoldenTga(mark, golden), "");
        return ReadNoteProfile(folders.dir.Path("user/user0.log"));
    }

    ProgramFolders folders;
    ChildProgram program{folders};
};

}  // namespace

TEST_F(BetNotesWalkTest, AFiveDollarHornGoesDownAsEightAndSaysSo) {
    const std::string mark = folders.dir.Path("horn.tga");
    const sPOINT shooterYes{263, 287};
    const sPOINT horn{497, 165};
    const std::string steps = "at 150 click " + NoteAt(shooterYes) + "\nat 200 move 630 300\nat 220 click " +
                              NoteAt(RackChipCentre(1)) + "\nat 230 move " + NoteAt(horn) + "\nat 240 click " +
                              NoteAt(horn) + "\nat 245 move 630 300\n";
    const NoteProfile p = Walk(NoteTableScript(4, steps, 250, mark), mark, "craps_horn_note");
    ASSERT_TRUE(p.read);
    EXPECT_EQ(p.stakeCents, 800);
    EXPECT_EQ(p.bankCents, kNoteStartingBankCents - 800);
}

TEST_F(BetNotesWalkTest, AClickAfterTheRacksClearBetsTheMinimumAndSaysSo) {
    const std::string mark = folders.dir.Path("fortune.tga");
    const sPOINT betCircle{346, 203};
    const chiprack::Box box = chiprack::ClearBox();
    const sPOINT clear{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    // $1 goes down as the $5 minimum, the rack is cleared, and the next
    // click bets the minimum again.
    const std::string steps = "at 400 click " + NoteAt(RackChipCentre(0)) + "\nat 410 move " + NoteAt(betCircle) +
                              "\nat 420 click " + NoteAt(betCircle) + "\nat 430 click " + NoteAt(clear) +
                              "\nat 440 move " + NoteAt(betCircle) + "\nat 450 click " + NoteAt(betCircle) +
                              "\nat 455 move 630 300\n";
    const NoteProfile p = Walk(NoteTableScript(5, steps, 460, mark), mark, "fortune_pai_gow_empty_box_note");
    ASSERT_TRUE(p.read);
    EXPECT_EQ(p.stakeCents, 1000);
    EXPECT_EQ(p.bankCents, kNoteStartingBankCents - 1000);
}

TEST_F(BetNotesWalkTest, AQuickSecondClickOnTheCrownLeavesTheMainBetAlone) {
    const std::string mark = folders.dir.Path("crown.tga");
    const sPOINT mainCircle{365, 327};
    const sPOINT crown{405, 283};
    const std::string steps = "at 400 click " + NoteAt(RackChipCentre(2)) + "\nat 410 move " + NoteAt(mainCircle) +
                              "\nat 420 click " + NoteAt(mainCircle) + "\nat 430 move " + NoteAt(crown) +
                              "\nat 440 click " + NoteAt(crown) + "\nat 460 click " + NoteAt(crown) +
                              "\nat 465 move 630 300\n";
    const NoteProfile p = Walk(NoteTableScript(13, steps, 470, mark), mark, "royal_match_crown_double_click");
    ASSERT_TRUE(p.read);
    // $10 on the main circle and the $1 side bet, nothing more.
    EXPECT_EQ(p.stakeCents, 1100);
    EXPECT_EQ(p.bankCents, kNoteStartingBankCents - 1100);
}
