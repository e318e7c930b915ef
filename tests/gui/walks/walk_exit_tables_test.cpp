// Every way out of a table round ends with the same money. Each case plays
// a seeded round from the lobby (a first run's sign-in, $5,000 in the bank)
// and ends it at two moments: once its result is decided (the ball at rest,
// the dice shown, every card out) by SIGTERM, by SIGKILL and a second start,
// and by leaving for the lobby with Yes, each of which must leave the bank
// the round leaves when it is watched to its end; and while the stakes are
// still undecided, where the signal and the kill give the stake back and the
// leave costs exactly it (the question names it).

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_child.h"
#include "program_support.h"
#include "shell/profile/PlayerFile.h"

namespace exittables {

constexpr int64_t kStartingBankCents = 500000;
constexpr sPOINT kGamesMenuButton{52, 466};
constexpr sPOINT kGamesMenuCasinoLobby{78, 44};

std::string At(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }
std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
std::string Click(int tick, sPOINT p) { return At(tick, "click " + Point(p)); }

// The table of the lobby's game `slot` at its first stake, from a first run.
std::string ToTheTable(int slot) {
    const sPOINT game = LobbyGameButtonCentre(slot);
    return FirstRunSignInScript() + At(20, "move 630 470") + Click(60, game) +
           Click(70, sPOINT{game.x - 40, game.y + 29});
}

struct Bank {
    int64_t bankCents = -1;
    int64_t stakeCents = -1;
};

Bank ReadBank(const std::string& path) {
    Bank b;
    const std::string text = ReadTestFile(path);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    if (bytes.size() < kPlayerFileCasinoBlock + 8) return b;
    auto i32 = [&](size_t at) {
        return static_cast<int32_t>(uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
                                    uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]});
    };
    b.bankCents = int64_t{i32(kPlayerFileCasinoBlock)} * 100 + i32(kPlayerFileCasinoBlock + 4);
    TableStake stake;
    b.stakeCents = FindTableStake(bytes.data(), bytes.size(), stake) ? stake.Cents() : 0;
    return b;
}

// One round: what reaches the table and plays it (after the sign-in), the
// tick of each moment and the money of each. The bank of the watched round
// counts a stake a later roll decides as given back, as a signal gives it;
// a leave, and the scripted quit that ends the watched round (a quit
// answered Yes), cost exactly that stake.
struct TableRound {
    const char* name;
    const char* ini;  // Casino.ini's [Settings] beyond FullScreen
    std::string (*round)();
    int undecidedTick;         // the stakes are down, their outcome unknown
    int64_t stakeCents;        // what they are
    int decidedTick;           // just after the outcome is known, before it is paid
    int64_t stillUndecidedCents;  // then: what the next roll decides
    int watchedTick;           // the round paid and shown
    int64_t watchedCents;      // the bank then, with the stake still undecided
};

// Roulette's $5 table: $5 on a number, a split and red (seat 1), Done; seed
// 7 brings 14, red wins. The ball is at rest at tick 965 and the seat is
// paid at about 1190.
std::string RouletteRound() {
    return ToTheTable(12) + Click(400, RackChipCentre(1)) + Click(410, sPOINT{258, 143}) +
           Click(420, sPOINT{275, 143}) + Click(430, sPOINT{240, 287}) + At(440, "move 630 300") +
           Click(480, sPOINT{140, 410}) + At(490, "move 630 300");
}

// Baccarat's $5 table: $25 on the banker, Done. The stacked shoe gives the
// player K 3 9 (2) and the banker 5 K, who stands and wins $23.75. The last
// card is out at about tick 670 and the seat paid at about 735.
std::string BaccaratRound() {
    return ToTheTable(0) + Click(400, RackChipCentre(3)) + At(410, "move 348 268") + Click(420, sPOINT{348, 268}) +
           At(430, "move 630 300") + Click(480, sPOINT{320, 423}) + At(490, "move 630 300");
}

// Craps's $5 table, the human shooting: $25 on the field and $25 on the
// pass line, Done, the hand grabbed, shaken and let go. The dice, fixed at
// three and three, are at rest at about tick 512: the field has lost, the
// pass line waits on its point. The seat is settled at about 580.
std::string CrapsRound() {
    const sPOINT hand{151, 300};
    return ToTheTable(4) + Click(150, sPOINT{263, 287}) + Click(210, RackChipCentre(3)) +
           At(215, "move 257 205") + Click(220, sPOINT{257, 205}) + At(222, "move 300 276") +
           Click(230, sPOINT{300, 276}) + At(240, "move 630 300") + Click(260, sPOINT{138, 418}) +
           At(270, "move 630 300") + At(440, "move " + Point(hand)) + At(442, "press " + Point(hand)) +
           At(446, "move 60 300") + At(450, "move 110 300") + At(454, "move 170 300") +
           At(458, "release 170 300") + At(460, "move 630 300");
}

const TableRound kRounds[] = {
    {"roulette", "", RouletteRound, 700, 1500, 1000, 0, 1400, 499500},
    {"baccarat", "BaccaratHand0=KS 3H 9C\nBaccaratHand1=5D KC 2H\n", BaccaratRound, 620, 2500, 685, 0, 1300, 502375},
    {"craps", "CrapsDie0=3\nCrapsDie1=3\n", CrapsRound, 480, 5000, 530, 2500, 900, 497500},
};

enum class Exit { Term, KillAndRestart, LeaveWithYes, Watched };

class ExitTablesWalk : public ::testing::TestWithParam<TableRound> {
protected:
    // Plays the round from a first run and ends it at `tick` by `exit`; the
    // bank in the profile afterwards (after a second start for the kill).
    Bank EndAt(int tick, Exit exit) {
        std::filesystem::remove_all(folders.dir.Path("user"));
        WriteTestFile(folders.dir.Path("user/Casino.ini"), std::string("[Settings]\nFullScreen=0\n") + GetParam().ini);
        const std::string round = GetParam().round();
        const std::string mark = folders.dir.Path("mark.tga");
        switch (exit) {
            case Exit::Term:
                EXPECT_EQ(program.RunToItsEnd(round + At(tick, "signal TERM")), 0) << program.Output();
                break;
            case Exit::KillAndRestart:
                EXPECT_EQ(program.RunAndSignal(round + At(tick, "shot \"" + mark + "\""), mark, SIGKILL), SIGKILL)
                    << program.Output();
                killed = ReadBank(folders.dir.Path("user/user0.log"));
                EXPECT_EQ(program.RunToItsEnd("at 50 key Enter\nat 90 quit\n"), 0) << program.Output();
                break;
            case Exit::LeaveWithYes:
                EXPECT_EQ(program.RunToItsEnd(round + Click(tick, kGamesMenuButton) +
                                              Click(tick + 20, kGamesMenuCasinoLobby) + At(tick + 30, "move 630 470") +
                                              At(tick + 50, "key Enter") + At(tick + 150, "quit")),
                          0)
                    << program.Output();
                break;
            case Exit::Watched:
                EXPECT_EQ(program.RunToItsEnd(round + At(tick, "quit")), 0) << program.Output();
                break;
        }
        const Bank b = ReadBank(folders.dir.Path("user/user0.log"));
        EXPECT_EQ(b.stakeCents, 0) << "nothing is left recorded";
        return b;
    }

    ProgramFolders folders;
    ChildProgram program{folders};
    Bank killed;  // the profile the kill left
};

TEST_P(ExitTablesWalk, TheWatchedRound) {
    EXPECT_EQ(EndAt(GetParam().watchedTick, Exit::Watched).bankCents,
              GetParam().watchedCents - GetParam().stillUndecidedCents);
}

TEST_P(ExitTablesWalk, TermOnceDecidedPaysWhatTheRoundPays) {
    EXPECT_EQ(EndAt(GetParam().decidedTick, Exit::Term).bankCents, GetParam().watchedCents);
}

TEST_P(ExitTablesWalk, AKillOnceDecidedAndTheNextStartPayWhatTheRoundPays) {
    EXPECT_EQ(EndAt(GetParam().decidedTick, Exit::KillAndRestart).bankCents, GetParam().watchedCents);
    EXPECT_EQ(killed.bankCents + killed.stakeCents, GetParam().watchedCents)
        << "bank " << killed.bankCents << " recorded " << killed.stakeCents;
}

TEST_P(ExitTablesWalk, LeavingOnceDecidedPaysWhatTheRoundPays) {
    EXPECT_EQ(EndAt(GetParam().decidedTick, Exit::LeaveWithYes).bankCents,
              GetParam().watchedCents - GetParam().stillUndecidedCents);
}

TEST_P(ExitTablesWalk, TermOrAKillBeforeTheOutcomeGivesTheStakeBack) {
    EXPECT_EQ(EndAt(GetParam().undecidedTick, Exit::Term).bankCents, kStartingBankCents);
    EXPECT_EQ(EndAt(GetParam().undecidedTick, Exit::KillAndRestart).bankCents, kStartingBankCents);
    EXPECT_EQ(killed.stakeCents, GetParam().stakeCents) << "the stake is recorded until the next start";
}

TEST_P(ExitTablesWalk, LeavingBeforeTheOutcomeLosesTheStake) {
    EXPECT_EQ(EndAt(GetParam().undecidedTick, Exit::LeaveWithYes).bankCents,
              kStartingBankCents - GetParam().stakeCents);
}

INSTANTIATE_TEST_SUITE_P(Tables, ExitTablesWalk, ::testing::ValuesIn(kRounds),
                         [](const ::testing::TestParamInfo<TableRound>& info) { return std::string(info.param.name); });

}  // namespace exittables
