// Money on the table survives the program's end, however it comes. The real
// program (headless, scripted) is seated at the $5 Big Raise table with $25
// on each of its three circles and then killed: with SIGKILL after the bet,
// during the deal and during the settlement, and with SIGTERM. Afterwards
// the profile's bank plus the stake it records is what the bank was before
// the round, or what the round settled to, never less; the next start gives
// a recorded stake back once, with a notice and a log line. A second copy on
// the folder is turned away without touching it.

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "profile_money.h"
#include "program_child.h"
#include "program_support.h"

namespace {

constexpr int64_t kStartingBankCents = 500000;
constexpr int64_t kRoundStakeCents = 7500;

using Profile = ProfileMoney;

Profile ReadProfile(const std::string& path) { return ReadProfileBankAndStake(path); }

// How far a round goes: the bet only, then the deal (the game waits for the
// human's choice), then all in on the hand and its settlement.
enum class Stage { Bet, Deal, AllIn };

// The $5 Big Raise table from a first run, $25 on the bonus, ante and big
// raise, and on to the stage; the run goes on until it is ended. A shot
// named `mark` at tick `markTick` tells the test the run got there.
std::string RoundScript(Stage stage, int markTick, const std::string& mark) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT table = LobbyGameButtonCentre(kLobbyBigRaise);
    std::vector<std::pair<int, std::string>> steps = {{20, "move 630 470"},
                                                      {60, "click " + at(table)},
                                                      {70, "click " + at(sPOINT{table.x - 40, table.y + 29})},
                                                      {400, "click " + at(RackChipCentre(3))}};
    int tick = 410;
    for (const sPOINT circle : {sPOINT{357, 315}, sPOINT{330, 364}, sPOINT{384, 364}}) {
        steps.push_back({tick, "move " + at(circle)});
        steps.push_back({tick + 10, "click " + at(circle)});
        tick += 20;
    }
    steps.push_back({480, "move 630 300"});
    if (stage != Stage::Bet) {
        steps.push_back({500, "click 320 423"});
        steps.push_back({510, "move 630 300"});
    }
    if (stage == Stage::AllIn) steps.push_back({1900, "key a"});
    steps.push_back({markTick, "shot \"" + mark + "\""});
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string s = FirstRunSignInScript();
    for (const auto& [when, what] : steps) s += "at " + std::to_string(when) + " " + what + "\n";
    return s;
}

// A reel slot machine from the lobby (Bonus Machines, Bug Out, $1) from a
// first run, `credits` bet from the bank with the key b; a shot named
// `mark` at tick 330 tells the test the bet is down. The run goes on until
// it is ended.
std::string BugOutBetScript(const std::string& mark, int credits) {
    const sPOINT slots = LobbyGameButtonCentre(kLobbySlotMachines);
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\nat 60 click " + std::to_string(slots.x) + " " +
                    std::to_string(slots.y) +
                    "\nat 115 click 320 197\nat 175 click 350 104\nat 200 click 300 195\nat 260 move 630 470\n";
    for (int i = 0; i < credits; ++i) s += "at " + std::to_string(300 + 5 * i) + " key b\n";
    return s + "at 330 shot \"" + mark + "\"\n";
}

// Each point: the stage the round goes to, the tick of the mark, how long
// after the mark the kill comes, and the bank the next start leaves: the
// round's as watched once the cards have decided it, else (0) at least the
// bank before the round.
struct KillPoint {
    const char* name;
    Stage stage;
    int tick;
    int delayMs;
    int64_t exactCents = 0;
};

// The stacked deck's round watched to its end: trips, with the bonus.
constexpr int64_t kWatchedRoundCents = kStartingBankCents + 22500;

constexpr const char* kIni =
    "[Settings]\nFullScreen=0\nBigRaiseHand0=8S 8D 9H\nBigRaiseHand1=9C AC 3D\nBigRaiseHand2=7C 2H 5D\n"
    "BigRaiseHand3=JC QS 9S\nBigRaiseHand4=KD 4H\n";

class StakeKillTest : public ::testing::Test {
protected:
    void SetUp() override { WriteTestFile(folders.dir.Path("user/Casino.ini"), kIni); }

    std::string UserFile(const std::string& name) const { return folders.dir.Path("user/" + name); }

    int RunToItsEnd(const std::string& script) { return program.RunToItsEnd(script); }
    // Waits a little after the mark shot, so the kill lands inside the stage.
    int RunAndSignal(const std::string& script, const std::string& mark, int signal, int delayMs = 150,
                     const std::vector<std::string>& extraArgs = {}) {
        return program.RunAndSignal(script, mark, signal, delayMs, extraArgs);
    }
    std::string Output() const { return program.Output(); }

    // Plays a round to the point, kills the run there and checks the file.
    void KillAt(const KillPoint& point);

    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    ProgramFolders folders;
    ChildProgram program{folders};
};

}  // namespace

TEST_F(StakeKillTest, AKillAfterTheBetKeepsTheStakeAndTheNextStartGivesItBackOnce) {
    const std::string mark = folders.dir.Path("bet.tga");
    ASSERT_EQ(RunAndSignal(RoundScript(Stage::Bet, 490, mark), mark, SIGKILL), SIGKILL) << Output();
    const Profile killed = ReadProfile(UserFile("user0.log"));
    ASSERT_TRUE(killed.read);
    EXPECT_EQ(killed.stakeCents, kRoundStakeCents);
    EXPECT_EQ(killed.bankCents + killed.stakeCents, kStartingBankCents);

    // The next start: the notice over the first room, then quit.
    const std::string notice = folders.dir.Path("notice.tga");
    ASSERT_EQ(RunToItsEnd("at 40 shot \"" + notice + "\"\nat 50 key Enter\nat 90 quit\n"), 0) << Output();
    const Profile back = ReadProfile(UserFile("user0.log"));
    EXPECT_EQ(back.bankCents, kStartingBankCents);
    EXPECT_EQ(back.stakeCents, 0);
    EXPECT_EQ(Count(Output(), "went back to the bank"), 1) << Output();
    EXPECT_NE(Output().find("$75.00"), std::string::npos) << Output();
    EXPECT_TRUE(TestFileExists(notice));

    // Given back once: a third start finds nothing to give.
    ASSERT_EQ(RunToItsEnd("at 60 quit\n"), 0) << Output();
    EXPECT_EQ(Count(Output(), "went back to the bank"), 0) << Output();
    EXPECT_EQ(ReadProfile(UserFile("user0.log")).bankCents, kStartingBankCents);
}

// SIGTERM gives the stake back before the run ends, with one log line:
// at Big Raise, and at blackjack with $25 on the circle before the deal.
// SIGHUP (the terminal closed) does the same at Big Raise.
TEST_F(StakeKillTest, TermAfterTheBetGivesTheStakeBackBeforeTheRunEnds) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove_all(folders.dir.Path("user"));
        WriteTestFile(UserFile("Casino.ini"), kIni);
        const std::string mark = folders.dir.Path("bet" + std::to_string(signal) + ".tga");
        ASSERT_EQ(RunAndSignal(RoundScript(Stage::Bet, 490, mark), mark, signal), 0) << Output();
        const Profile after = ReadProfile(UserFile("user0.log"));
        ASSERT_TRUE(after.read);
        EXPECT_EQ(after.stakeCents, 0);
        EXPECT_EQ(after.bankCents, kStartingBankCents);
        EXPECT_EQ(Count(Output(), "went back to the bank"), 1) << Output();
        EXPECT_NE(Output().find("casino: $75.00 that "), std::string::npos) << Output();
    }

    std::filesystem::remove_all(folders.dir.Path("user"));
    WriteTestFile(UserFile("Casino.ini"), std::string("[Settings]\nFullScreen=0\n") + kBlackjackDealIni);
    std::string script = BlackjackDealWalkScript(folders.dir.Path("dealt.tga"));
    script = script.substr(0, script.find("at 1400 ")) + "at 450 signal TERM\n";
    ASSERT_EQ(RunToItsEnd(script), 0) << Output();
    const Profile blackjack = ReadProfile(UserFile("user0.log"));
    ASSERT_TRUE(blackjack.read);
    EXPECT_EQ(blackjack.stakeCents, 0);
    EXPECT_EQ(blackjack.bankCents, kStartingBankCents);
    EXPECT_EQ(Count(Output(), "went back to the bank"), 1) << Output();
    EXPECT_NE(Output().find("casino: $25.00 that "), std::string::npos) << Output();
}

// The stacked deck wins every bet of the human's, so every moment of the
// settlement holds at least the bank before the round; before the human's
// choice, exactly that.
void StakeKillTest::KillAt(const KillPoint& point) {
    SCOPED_TRACE(point.name);
    const std::string mark = folders.dir.Path(std::string(point.name) + ".tga");
    ASSERT_EQ(RunAndSignal(RoundScript(point.stage, point.tick, mark), mark, SIGKILL, point.delayMs), SIGKILL)
        << Output();
    const Profile killed = ReadProfile(UserFile("user0.log"));
    ASSERT_TRUE(killed.read);
    EXPECT_GE(killed.stakeCents, 0);
    if (point.stage == Stage::Deal) {
        EXPECT_EQ(killed.bankCents + killed.stakeCents, kStartingBankCents)
            << "bank " << killed.bankCents << " stake " << killed.stakeCents;
    } else if (point.exactCents != 0) {
        EXPECT_EQ(killed.bankCents + killed.stakeCents, point.exactCents)
            << "bank " << killed.bankCents << " stake " << killed.stakeCents;
    } else {
        EXPECT_GE(killed.bankCents + killed.stakeCents, kStartingBankCents)
            << "bank " << killed.bankCents << " stake " << killed.stakeCents;
    }
    ::unlink(UserFile("user0.log").c_str());
}

TEST_F(StakeKillTest, AKillDuringTheDealKeepsTheWholeStake) {
    KillAt({"deal", Stage::Deal, 502, 0});
    KillAt({"dealt", Stage::Deal, 1000, 150});
}

TEST_F(StakeKillTest, AKillDuringTheSettlementNeverLosesMoney) {
    KillAt({"settling", Stage::AllIn, 1901, 0});
    KillAt({"paid", Stage::AllIn, 1990, 150});
}

// From the frame that shows the community cards (every choice made), the
// round is decided: a kill before the human's result shows pays what
// watching would have paid, as one after it does.
TEST_F(StakeKillTest, AKillOnceTheCardsHaveDecidedTheRoundPaysItAsWatched) {
    KillAt({"decided", Stage::AllIn, 2020, 0, kWatchedRoundCents});
    KillAt({"shown", Stage::AllIn, 2100, 0, kWatchedRoundCents});
}

// At the poker table (the stand-in hands) the human's antes and bets are in
// the pot until it is paid: killed mid-hand, the profile records them as
// his stake, and the next start gives them back.
TEST_F(StakeKillTest, AKillMidPokerHandKeepsTheHumansChipsInThePot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const std::string mark = folders.dir.Path("poker.tga");
    // The lobby's poker page, Texas Hold'em, its $5 limit table; the mark
    // in the first hand's first round of bets.
    const std::string script = FirstRunSignInScript() + "at 20 move 630 470\n" + "at 60 click " +
                               at(LobbyGameButtonCentre(11)) + "\n" + "at 130 click 333 74\n" +
                               "at 140 click 290 104\n" + "at 150 move 630 300\n" + "at 450 shot \"" + mark + "\"\n";
    ASSERT_EQ(RunAndSignal(script, mark, SIGKILL, 0, {"--poker-test-hands"}), SIGKILL) << Output();
    const Profile killed = ReadProfile(UserFile("user0.log"));
    ASSERT_TRUE(killed.read);
    EXPECT_GT(killed.stakeCents, 0);
    EXPECT_EQ(killed.bankCents + killed.stakeCents, kStartingBankCents);

    ASSERT_EQ(RunToItsEnd("at 40 key Enter\nat 90 quit\n"), 0) << Output();
    const Profile back = ReadProfile(UserFile("user0.log"));
    EXPECT_EQ(back.bankCents, kStartingBankCents);
    EXPECT_EQ(back.stakeCents, 0);
    EXPECT_EQ(Count(Output(), "went back to the bank"), 1) << Output();
}

// A reel slot machine from the lobby (Bonus Machines, Bug Out, $1), three
// credits bet from the bank with the key b: the meter and the bet are money
// on the table, recorded until the run is killed and given back once at the
// next start.
TEST_F(StakeKillTest, AKillAtASlotMachineKeepsItsBetAndGivesItBackOnce) {
    const std::string mark = folders.dir.Path("slots.tga");
    ASSERT_EQ(RunAndSignal(BugOutBetScript(mark, 3), mark, SIGKILL), SIGKILL) << Output();
    const Profile killed = ReadProfile(UserFile("user0.log"));
    ASSERT_TRUE(killed.read);
    EXPECT_EQ(killed.stakeCents, 300);
    EXPECT_EQ(killed.bankCents + killed.stakeCents, kStartingBankCents);

    ASSERT_EQ(RunToItsEnd("at 50 key Enter\nat 90 quit\n"), 0) << Output();
    const Profile back = ReadProfile(UserFile("user0.log"));
    EXPECT_EQ(back.bankCents, kStartingBankCents);
    EXPECT_EQ(back.stakeCents, 0);
}

// After a real kill the next start shows its notice over the intro. Enter,
// Escape, Space and a click on OK each answer it, and the start then goes
// on exactly as one with nothing to tell: a click past the intro, the same
// frame later.
TEST_F(StakeKillTest, TheNoticeAfterAKillIsAnsweredOverTheIntro) {
    const std::string mark = folders.dir.Path("slots.tga");
    ASSERT_EQ(RunAndSignal(BugOutBetScript(mark, 1), mark, SIGKILL), SIGKILL) << Output();
    const std::string killed = ReadTestFile(UserFile("user0.log"));
    ASSERT_EQ(ReadProfile(UserFile("user0.log")).stakeCents, 100);

    const std::string shot = folders.dir.Path("after.tga");
    auto frame = [&](const std::string& answer) {
        const std::string steps = answer.empty() ? "" : "at 30 " + answer + "\n";
        EXPECT_EQ(RunToItsEnd(steps + "at 40 click 320 240\nat 200 shot \"" + shot + "\"\nat 201 quit\n"), 0)
            << Output();
        return ReadTestFile(shot);
    };
    std::vector<std::string> answered;
    for (const char* answer : {"key Enter", "key Escape", "key Space", "click 311 287"}) {
        SCOPED_TRACE(answer);
        WriteTestFile(UserFile("user0.log"), killed);
        answered.push_back(frame(answer));
        EXPECT_EQ(Count(Output(), "went back to the bank"), 1) << Output();
        const Profile back = ReadProfile(UserFile("user0.log"));
        EXPECT_EQ(back.bankCents, kStartingBankCents);
        EXPECT_EQ(back.stakeCents, 0);
    }
    // Nothing to tell now.
    const std::string plain = frame("");
    EXPECT_EQ(Count(Output(), "went back to the bank"), 0) << Output();
    for (size_t i = 0; i < answered.size(); ++i) EXPECT_TRUE(answered[i] == plain) << "answer " << i;
}

// ---- One copy per user folder ---------------------------------------------------------------------

namespace {

// Every file under `folder`, with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = ReadTestFile(entry.path().string());
    return files;
}

// A child killed and reaped when the test is done with it, however it ends.
struct ChildKilledAtEnd {
    pid_t pid = -1;
    int status = 0;
    bool Ended() {
        if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) pid = -1;
        return pid <= 0;
    }
    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = -1;
    }
    ~ChildKilledAtEnd() { Kill(); }
};

}  // namespace

// A second copy started on the folder the first one plays on is turned away
// before it reads or writes anything there: it would give back the $3 the
// first one has bet at its slot machine, and save over its bank. The first
// is held still meanwhile, so every byte it wrote stays put. Killed, it
// leaves no lock behind: the next start runs and gives the stake back once.
TEST_F(StakeKillTest, ASecondCopyOnTheFolderIsTurnedAwayAndAKilledOneNeverBlocks) {
    const std::string mark = folders.dir.Path("slots.tga");
    ChildKilledAtEnd first{program.Start(BugOutBetScript(mark, 3), {"--ticks", "100000000"})};
    ASSERT_GT(first.pid, 0);
    WaitFor([&] { return first.Ended() || TestFileExists(mark); }, 90.0);
    ASSERT_FALSE(first.Ended()) << Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ::kill(first.pid, SIGSTOP);
    const Profile playing = ReadProfile(UserFile("user0.log"));
    EXPECT_EQ(playing.stakeCents, 300);
    const auto before = FolderFiles(folders.dir.Path("user"));

    ChildProgram second(folders, "second");
    ChildKilledAtEnd other{second.Start("at 60 quit\n")};
    ASSERT_GT(other.pid, 0);
    WaitFor([&] { return other.Ended(); }, 60.0);
    other.Kill();
    first.Kill();
    ASSERT_TRUE(WIFEXITED(other.status)) << second.Output();
    EXPECT_EQ(WEXITSTATUS(other.status), 2) << second.Output();
    EXPECT_EQ(second.Output(), "casino: the casino is already running for the user folder " +
                                   folders.dir.Path("user") + "; only one copy may play on a user folder at a time\n");
    EXPECT_TRUE(FolderFiles(folders.dir.Path("user")) == before) << "the second copy changed the folder";

    ASSERT_EQ(RunToItsEnd("at 50 key Enter\nat 90 quit\n"), 0) << Output();
    const Profile back = ReadProfile(UserFile("user0.log"));
    EXPECT_EQ(back.bankCents, kStartingBankCents);
    EXPECT_EQ(back.stakeCents, 0);
    EXPECT_EQ(Count(Output(), "went back to the bank"), 1) << Output();
}

// ---- A signal at a credit machine ends the play as the quit does ----------------------------------

namespace {

std::string Place(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// A play at one machine from a first run, to tick 400 or so; the ending
// (a quit or a signal) is added by the test.
struct MachinePlay {
    const char* name;
    std::string ini;
    std::string script;
    int endTick;
};

std::vector<MachinePlay> MachinePlays() {
    const std::string start = FirstRunSignInScript() + "at 20 move 630 470\n";
    const std::string slotPage = "at 60 click " + Place(LobbyGameButtonCentre(kLobbySlotMachines)) + "\n";
    // Bug Out at $1, its reels set to three 7s.
    const std::string bugOut = start + slotPage + "at 115 click 320 197\nat 175 click 350 104\nat 200 click 300 195\n" +
                               "at 260 move 630 470\n";
    const std::string threeSevens = "SlotReel0=0\nSlotReel1=16\nSlotReel2=12\n";
    // Couch Potato at $1 with 100 credits bought.
    const std::string couch = start + slotPage + "at 116 click 322 135\nat 200 click 340 135\nat 215 click 290 226\n" +
                              "at 290 click 140 418\nat 300 text \"100\"\nat 305 key Enter\n";
    // Three Wishes at 25 cents.
    const std::string wishes = start + slotPage + "at 116 click 320 135\nat 172 click 553 119\n" +
                               "at 232 click 503 189\nat 290 move 630 300\n";
    // Easy Money at $1, a dealt hand of jacks.
    const std::string poker = start + "at 60 click " + Place(LobbyGameButtonCentre(17)) + "\n" +
                              "at 116 click 333 74\nat 172 click 355 135\nat 232 click 292 166\n";
    // Classic video blackjack at $5: 8-8 against a 6 (a 10 in the hole),
    // the dealer's 16 drawing a 7.
    const std::string blackjack = start + "at 60 click " + Place(LobbyGameButtonCentre(kLobbyVideoBlackjack)) + "\n" +
                                  "at 130 click " + Place(kLobbyClassicVideoBlackjack) + "\n" + "at 140 click " +
                                  Place(sPOINT{kLobbyClassicVideoBlackjackFirstStake.x,
                                            kLobbyClassicVideoBlackjackFirstStake.y + 20}) +
                                  "\n";
    return {
        // Three credits bet from the bank, not spun.
        {"reel slot, bet not spun", threeSevens, bugOut + "at 300 key b\nat 305 key b\nat 310 key b\n", 330},
        // A spin of three 7s under way.
        {"reel slot, mid-spin", threeSevens, bugOut + "at 300 key b\nat 310 key s\n", 360},
        {"video slot, mid-spin", "", couch + "at 330 click 483 418\n", 380},
        {"Three Wishes, mid-spin", "", wishes + "at 300 key m\nat 320 key s\n", 340},
        {"video poker, dealt", "VideoPokerHand0=JS JH 5C 8D 3S\n", poker + "at 300 click 488 423\n", 380},
        {"video blackjack, dealt", "VideoBlackjackHand0=8S 8H 3C 10S\nVideoBlackjackHand1=10C 6D 9H 7C\n",
         blackjack + "at 300 click 572 313\n", 420},
    };
}

}  // namespace

// The quit step ends the run as Yes to the quit question does; SIGTERM at
// the same tick must leave the same bank, with nothing recorded on the
// table: the play finished or given back by the machine's own rule and the
// meter cashed out once. SIGINT and SIGHUP, taken by the same path, are
// checked once each.
TEST_F(StakeKillTest, ASignalAtACreditMachineEndsAsTheQuitDoes) {
    const std::string user = folders.dir.Path("user");
    auto run = [&](const MachinePlay& play, const std::string& ending) {
        std::filesystem::remove_all(user);
        WriteTestFile(UserFile("Casino.ini"), "[Settings]\nFullScreen=0\n" + play.ini);
        EXPECT_EQ(RunToItsEnd(play.script + "at " + std::to_string(play.endTick) + " " + ending + "\n"), 0)
            << Output();
        return ReadProfile(UserFile("user0.log"));
    };
    const std::vector<MachinePlay> plays = MachinePlays();
    for (const MachinePlay& play : plays) {
        SCOPED_TRACE(play.name);
        const Profile quit = run(play, "quit");
        ASSERT_TRUE(quit.read);
        EXPECT_EQ(quit.stakeCents, 0);
        const bool first = &play == &plays.front();
        for (const char* signal : {"signal TERM", "signal INT", "signal HUP"}) {
            if (!first && std::string(signal) != "signal TERM") continue;
            SCOPED_TRACE(signal);
            const Profile signalled = run(play, signal);
            ASSERT_TRUE(signalled.read);
            EXPECT_EQ(signalled.stakeCents, 0);
            EXPECT_EQ(signalled.bankCents, quit.bankCents);
            // What the machine gave back is logged once; a bet not spun
            // comes back whole.
            EXPECT_LE(Count(Output(), "went back to the bank"), 1) << Output();
            if (first) {
                EXPECT_NE(Output().find("casino: $3.00 that "), std::string::npos) << Output();
            }
        }
    }
}

// ---- Credits the bank cannot take ---------------------------------------------------------------------

namespace {

void PutBigEndian(std::string& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (24 - 8 * i));
}

}  // namespace

// A bank 50 cents below its ceiling (credit level 5, so no card or reset
// comes in between) at Bug Out ($1 credits): three credits bet from the
// bank, three 7s spun and the run ended mid-spin. The three credits go back
// into the bank; the win it cannot take is held in the profile's
// money-on-the-table record, whether the run ends by the quit or by
// SIGTERM. It stays recorded over a start that finds no room for it, and
// the first start with room gives it back. Nothing is lost or made.
TEST_F(StakeKillTest, CreditsABankAtItsCeilingCannotTakeAreHeldUntilItHasRoom) {
    const std::string user = folders.dir.Path("user");
    const std::string ini = "[Settings]\nFullScreen=0\nSlotReel0=0\nSlotReel1=16\nSlotReel2=12\n";
    const std::string bugOut = "at 20 move 630 470\nat 60 click " + Place(LobbyGameButtonCentre(kLobbySlotMachines)) +
                               "\nat 115 click 320 197\nat 175 click 350 104\nat 200 click 300 195\n"
                               "at 260 move 630 470\nat 300 key b\nat 305 key b\nat 310 key b\nat 320 key s\n";
    const std::string signedIn = "at 10 click 320 240\nat 18 click " + Place(kSignInOk) + "\n";
    for (const char* ending : {"quit", "signal TERM"}) {
        SCOPED_TRACE(ending);
        std::filesystem::remove_all(user);
        WriteTestFile(UserFile("Casino.ini"), ini);
        // The same play from $5,000 tells the win.
        ASSERT_EQ(RunToItsEnd(FirstRunSignInScript() + bugOut + "at 360 quit\n"), 0) << Output();
        const int64_t win = ReadProfile(UserFile("user0.log")).bankCents - kStartingBankCents + 300;
        ASSERT_GT(win, 300);

        constexpr int64_t kNearCeiling = 99999999950;
        std::string bytes = ReadTestFile(UserFile("user0.log"));
        PutBigEndian(bytes, kPlayerFileCasinoBlock, static_cast<int32_t>(kNearCeiling / 100));
        PutBigEndian(bytes, kPlayerFileCasinoBlock + 4, static_cast<int32_t>(kNearCeiling % 100));
        bytes[kPlayerFileCasinoBlock + 48] = 5;  // the credit level, one byte
        WriteTestFile(UserFile("user0.log"), bytes);
        ASSERT_EQ(RunToItsEnd(signedIn + bugOut + "at 360 " + ending + "\n"), 0) << Output();
        const Profile held = ReadProfile(UserFile("user0.log"));
        EXPECT_EQ(held.bankCents, kNearCeiling);
        EXPECT_EQ(held.stakeCents, win - 300);
        EXPECT_NE(Output().find("held until it has room"), std::string::npos) << Output();

        // No room for it: it stays recorded, and the start says so.
        ASSERT_EQ(RunToItsEnd("at 40 key Enter\nat 60 quit\n"), 0) << Output();
        const Profile full = ReadProfile(UserFile("user0.log"));
        EXPECT_EQ(full.bankCents, kNearCeiling);
        EXPECT_EQ(full.stakeCents, win - 300);
        EXPECT_EQ(Count(Output(), "held until it has room"), 1) << Output();

        // The bank spent down to $1,000: all of it comes back, once.
        bytes = ReadTestFile(UserFile("user0.log"));
        PutBigEndian(bytes, kPlayerFileCasinoBlock, 1000);
        PutBigEndian(bytes, kPlayerFileCasinoBlock + 4, 0);
        WriteTestFile(UserFile("user0.log"), bytes);
        ASSERT_EQ(RunToItsEnd("at 40 key Enter\nat 60 quit\n"), 0) << Output();
        const Profile back = ReadProfile(UserFile("user0.log"));
        EXPECT_EQ(back.bankCents, 100000 + win - 300);
        EXPECT_EQ(back.stakeCents, 0);
        EXPECT_EQ(Count(Output(), "went back to the bank"), 1) << Output();
    }
}
