// Every way out of a table round ends with the same money. Each round is
// played seeded from the lobby (a first run's sign-in, $5,000 in the bank)
// and cut short at moments of it by SIGTERM, by SIGKILL and a second start,
// and by leaving for the lobby with Yes (at blackjack by File > Exit with
// Yes too). A signal and a kill pay what the round has decided (once the
// ball is at rest, the dice shown, the cards out, the bank the round leaves
// when watched to its end) and give back what it has not; the leave pays
// the same and loses exactly the stake still undecided, which its question
// names.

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
// A table's File menu: Statistics, Hall of Fame, Exit, Loans.
constexpr sPOINT kTableFileExit{20, 412};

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

// One seeded round: what reaches the table and plays it from a first run.
// Its steps end where an exit cuts the round short.
struct TableRound {
    const char* name;
    const char* ini;  // Casino.ini's [Settings] beyond FullScreen
    std::string (*script)();
    // The round watched until it has paid and shown its result, then ended
    // by a scripted quit (a quit answered Yes): the bank then, counting a
    // stake a later roll or hand decides as given back, and that stake.
    int watchedTick;
    int64_t watchedCents;
    int64_t watchedUndecidedCents;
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

// Blackjack's $5 table, $25 on the human's circle; the shoe is stacked
// (dealt round the table: seats 2, 0, 1, 3, then the dealer's hole card).
std::string BlackjackBet() {
    return ToTheTable(kLobbyBlackjack) + Click(400, RackChipCentre(3)) + At(410, "move 378 316") +
           Click(420, sPOINT{378, 316}) + At(430, "move 630 300");
}
constexpr const char* kBlackjackEightsIni =
    "BlackjackHand0=10S 9H\nBlackjackHand1=8S 8H\nBlackjackHand2=10C 8D\nBlackjackHand3=10H 9D\n"
    "BlackjackHand4=KD QC\n";
constexpr const char* kBlackjackSevensIni =
    "BlackjackHand0=10S 9H\nBlackjackHand1=7S 7H\nBlackjackHand2=10C 8D\nBlackjackHand3=10H 9D\n"
    "BlackjackHand4=KD 9C\n";

// 8-8 split against a queen up: the first hand draws a 5 and stands on 13
// (tick 1610), the second a jack and stands on 18 (1810). The dealer's 20
// is shown at about 1900 and the two hands are settled (both lost) one by
// one, the first at about 2050.
std::string BlackjackEightsRound() { return BlackjackBet() + At(1410, "key p") + At(1610, "key s") + At(1810, "key s"); }

// 7-7 split against a 9 up: the first hand draws a 5 and hits a jack (tick
// 1610), a bust by about 1670; the second hand's 14 then waits on the human.
std::string BlackjackSevensRound() { return BlackjackBet() + At(1410, "key p") + At(1610, "key h"); }

// Royal Match's $5 table: $25 on the main circle, $1 on the side bet, Done.
// The human's 10-7 of hearts, out at about tick 930, wins the side bet 5 to
// 2, paid at about 1130; the main hand then waits through the intermission.
std::string RoyalMatchRound() {
    return ToTheTable(13) + Click(400, RackChipCentre(3)) + At(410, "move 365 327") + Click(420, sPOINT{365, 327}) +
           At(430, "move 405 283") + Click(440, sPOINT{405, 283}) + At(450, "move 630 300") +
           Click(480, sPOINT{320, 423}) + At(490, "move 630 300");
}

const TableRound kRoulette{"roulette", "", RouletteRound, 1400, 499500, 0};
const TableRound kBaccarat{"baccarat", "BaccaratHand0=KS 3H 9C\nBaccaratHand1=5D KC 2H\n", BaccaratRound, 1300, 502375, 0};
const TableRound kCraps{"craps", "CrapsDie0=3\nCrapsDie1=3\n", CrapsRound, 900, 497500, 2500};
const TableRound kBlackjackEights{"blackjack_eights", kBlackjackEightsIni, BlackjackEightsRound, 3000, 495000, 0};
const TableRound kBlackjackSevens{"blackjack_sevens", kBlackjackSevensIni, BlackjackSevensRound, 0, 0, 0};
const TableRound kRoyalMatch{"royal_match",
                             "RoyalMatchHand0=KS QS\nRoyalMatchHand1=10H 7H\nRoyalMatchHand2=9C 9D\n"
                             "RoyalMatchHand3=5H 6D\nRoyalMatchHand4=KD 6C\n",
                             RoyalMatchRound, 1400, 500250, 2500};
const TableRound* const kWatchedRounds[] = {&kRoulette, &kBaccarat, &kCraps, &kBlackjackEights, &kRoyalMatch};

// A moment of a round where an exit cuts it short, and the money then.
struct Moment {
    const char* name;
    const TableRound* round;
    int tick;
    int64_t signalledCents;  // the bank after a signal, or a kill and the next start
    int64_t undecidedCents;  // the stake a leave's question names and the leave loses
    bool decided;            // the round's result is known: a signal pays what watching pays
};

const Moment kMoments[] = {
    {"roulette_spinning", &kRoulette, 700, 500000, 1500, false},
    {"roulette_ball_at_rest", &kRoulette, 1000, 499500, 0, true},
    // The chips down but Done not clicked: a leave gives them back unasked.
    {"baccarat_betting", &kBaccarat, 470, 500000, 0, false},
    {"baccarat_dealing", &kBaccarat, 620, 500000, 2500, false},
    {"baccarat_every_card_out", &kBaccarat, 685, 502375, 0, true},
    {"craps_dice_rolling", &kCraps, 480, 500000, 5000, false},
    {"craps_dice_at_rest", &kCraps, 530, 497500, 2500, true},
    {"blackjack_second_split_hand_to_play", &kBlackjackEights, 1700, 500000, 5000, false},
    {"blackjack_one_split_hand_settled", &kBlackjackEights, 2100, 495000, 0, true},
    {"blackjack_split_hand_bust", &kBlackjackSevens, 1720, 497500, 2500, false},
    {"blackjack_other_hand_to_play", &kBlackjackSevens, 2000, 497500, 2500, false},
    {"royal_match_dealing", &kRoyalMatch, 800, 500000, 2600, false},
    {"royal_match_side_bet_out", &kRoyalMatch, 1000, 500250, 2500, true},
};
// Where File > Exit is checked as well: it asks what the Games menu asks.
const Moment kFileExitMoments[] = {
    {"blackjack_other_hand_to_play", &kBlackjackSevens, 2000, 497500, 2500, false},
};

enum class Exit { Term, KillAndRestart, LeaveWithYes, FileExitWithYes, Watched };

class ExitTablesWalk : public ::testing::Test {
protected:
    // Plays the round from a first run up to `tick` and ends it there by
    // `exit`; the profile afterwards (after a second start for the kill).
    Bank EndAt(const TableRound& round, int tick, Exit exit) {
        std::filesystem::remove_all(folders.dir.Path("user"));
        WriteTestFile(folders.dir.Path("user/Casino.ini"), std::string("[Settings]\nFullScreen=0\n") + round.ini);
        const std::string steps = StepsBefore(round.script(), tick);
        const std::string mark = folders.dir.Path("mark.tga");
        switch (exit) {
            case Exit::Term:
                EXPECT_EQ(program.RunToItsEnd(steps + At(tick, "signal TERM")), 0) << program.Output();
                break;
            case Exit::KillAndRestart:
                EXPECT_EQ(program.RunAndSignal(steps + At(tick, "shot \"" + mark + "\""), mark, SIGKILL), SIGKILL)
                    << program.Output();
                killed = ReadBank(folders.dir.Path("user/user0.log"));
                EXPECT_EQ(program.RunToItsEnd("at 50 key Enter\nat 90 quit\n"), 0) << program.Output();
                break;
            case Exit::LeaveWithYes:
                EXPECT_EQ(program.RunToItsEnd(steps + Click(tick, kGamesMenuButton) +
                                              Click(tick + 20, kGamesMenuCasinoLobby) + At(tick + 30, "move 630 470") +
                                              At(tick + 50, "key Enter") + At(tick + 150, "quit")),
                          0)
                    << program.Output();
                break;
            case Exit::FileExitWithYes:
                EXPECT_EQ(program.RunToItsEnd(steps + Click(tick, kFileMenuButton) + Click(tick + 20, kTableFileExit) +
                                              At(tick + 30, "move 630 470") + At(tick + 50, "key y") +
                                              At(tick + 150, "quit")),
                          0)
                    << program.Output();
                break;
            case Exit::Watched:
                EXPECT_EQ(program.RunToItsEnd(steps + At(tick, "quit")), 0) << program.Output();
                break;
        }
        const Bank b = ReadBank(folders.dir.Path("user/user0.log"));
        EXPECT_EQ(b.stakeCents, 0) << "nothing is left recorded";
        return b;
    }

    // The script's steps before `tick`.
    static std::string StepsBefore(const std::string& script, int tick) {
        std::string kept;
        size_t from = 0;
        while (from < script.size()) {
            size_t to = script.find('\n', from);
            if (to == std::string::npos) to = script.size();
            const std::string line = script.substr(from, to - from);
            from = to + 1;
            if (line.rfind("at ", 0) == 0 && std::stoi(line.substr(3)) >= tick) continue;
            kept += line + "\n";
        }
        return kept;
    }

    ProgramFolders folders;
    ChildProgram program{folders};
    Bank killed;  // the profile the kill left
};

class ExitTablesWatchedWalk : public ExitTablesWalk, public ::testing::WithParamInterface<const TableRound*> {};

TEST_P(ExitTablesWatchedWalk, TheRoundWatchedToItsEnd) {
    const TableRound& round = *GetParam();
    EXPECT_EQ(EndAt(round, round.watchedTick, Exit::Watched).bankCents,
              round.watchedCents - round.watchedUndecidedCents);
    // Every exit once the result is decided is held to this bank.
    for (const Moment& m : kMoments) {
        if (m.round != &round || !m.decided) continue;
        EXPECT_EQ(m.signalledCents, round.watchedCents) << m.name;
    }
}

// Each moment ends three runs: with the exit matrix they run in the slow set.
class ExitTablesMomentWalkSlow : public ExitTablesWalk, public ::testing::WithParamInterface<Moment> {};

TEST_P(ExitTablesMomentWalkSlow, Term) {
    const Moment& m = GetParam();
    EXPECT_EQ(EndAt(*m.round, m.tick, Exit::Term).bankCents, m.signalledCents);
}

TEST_P(ExitTablesMomentWalkSlow, KillAndTheNextStart) {
    const Moment& m = GetParam();
    EXPECT_EQ(EndAt(*m.round, m.tick, Exit::KillAndRestart).bankCents, m.signalledCents);
    EXPECT_EQ(killed.bankCents + killed.stakeCents, m.signalledCents)
        << "bank " << killed.bankCents << " recorded " << killed.stakeCents;
}

TEST_P(ExitTablesMomentWalkSlow, LeaveWithYes) {
    const Moment& m = GetParam();
    EXPECT_EQ(EndAt(*m.round, m.tick, Exit::LeaveWithYes).bankCents, m.signalledCents - m.undecidedCents);
}

class ExitTablesFileExitWalk : public ExitTablesMomentWalkSlow {};

TEST_P(ExitTablesFileExitWalk, FileExitWithYes) {
    const Moment& m = GetParam();
    EXPECT_EQ(EndAt(*m.round, m.tick, Exit::FileExitWithYes).bankCents, m.signalledCents - m.undecidedCents);
}

INSTANTIATE_TEST_SUITE_P(Tables, ExitTablesWatchedWalk, ::testing::ValuesIn(kWatchedRounds),
                         [](const ::testing::TestParamInfo<const TableRound*>& info) {
                             return std::string(info.param->name);
                         });
INSTANTIATE_TEST_SUITE_P(Tables, ExitTablesMomentWalkSlow, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Tables, ExitTablesFileExitWalk, ::testing::ValuesIn(kFileExitMoments),
                         [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace exittables
