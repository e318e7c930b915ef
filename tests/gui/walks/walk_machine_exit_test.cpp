// A play under way at a credit machine when the run ends: Bug Out's spin of
// three 7s, Couch Potato's spin onto three bonus symbols and its bonus, a
// Three Wishes spin, a video poker hand dealt and a video blackjack game
// dealt, each from a first run. A spin is decided as it starts, a bonus's
// prizes when it is won, and a dealt hand plays out from the cards dealt, so
// SIGTERM, a leave for the lobby, and a kill (with the quit question up,
// which holds the machine still) followed by the next start all leave the
// bank that watching the play to its end leaves (the dealt hands watched as
// leaving plays them: drawn with their holds, stood). A bet not yet spun
// comes back whole every way.

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "profile_money.h"
#include "program_child.h"

namespace machineexitwalk {

using Steps = std::vector<std::pair<int, std::string>>;

constexpr sPOINT kGamesMenuButton{52, 466};
constexpr sPOINT kGamesMenuCasinoLobby{78, 44};
constexpr int64_t kStartingBankCents = 500000;

std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// The steps before `before`, then `ending`, in tick order.
std::string Script(const Steps& play, int before, const Steps& ending) {
    Steps steps;
    for (const auto& step : play)
        if (step.first < before) steps.push_back(step);
    steps.insert(steps.end(), ending.begin(), ending.end());
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string s = FirstRunSignInScript();
    for (const auto& [tick, what] : steps) s += "at " + std::to_string(tick) + " " + what + "\n";
    return s;
}

struct MachinePlay {
    const char* name;
    std::string ini;
    Steps steps;
    int watchedTick;  // the play is over and paid by then
    int exitItemY;    // File > Exit in the machine's room
};

Steps Lobby() { return {{20, "move 630 470"}, {60, "click " + Point(LobbyGameButtonCentre(kLobbySlotMachines))}}; }

// Bug Out at $1, three credits bet from the bank at ticks 300-310, spun at
// 320 onto three 7s: the reels turn until about 400 and rest on the win,
// unpaid, until about 430.
MachinePlay BugOut() {
    Steps s = Lobby();
    s.insert(s.end(), {{115, "click 320 197"}, {175, "click 350 104"}, {200, "click 300 195"},
                       {260, "move 630 470"}, {300, "key b"}, {305, "key b"}, {310, "key b"}, {320, "key s"}});
    return {"Bug Out", "SlotReel0=0\nSlotReel1=16\nSlotReel2=12\n", s, 600, 412};
}

// Couch Potato at $1 with 100 credits, bet max and spun at 330 onto three
// bonus symbols: the reels rest by 950, the board opens by 1240, and a tile
// is clicked every 100 ticks from then on.
MachinePlay CouchPotato() {
    Steps s = Lobby();
    s.insert(s.end(), {{116, "click 322 135"}, {200, "click 340 135"}, {215, "click 290 226"},
                       {290, "click 140 418"}, {300, "text \"100\""}, {305, "key Enter"}, {330, "click 483 418"}});
    for (int tile = 0; tile < 9; ++tile)
        s.push_back({1240 + 100 * tile, "click " + Point(sPOINT{282 + 89 * (tile % 3), 92 + 87 * (tile / 3)})});
    return {"Couch Potato",
            "VideoSlotReel0=16\nVideoSlotReel1=0\nVideoSlotReel2=9\nVideoSlotReel3=0\nVideoSlotReel4=3\n", s, 3000,
            432};
}

// Three Wishes at 25 cents, bet max at 300 and spun at 320.
MachinePlay ThreeWishes() {
    Steps s = Lobby();
    s.insert(s.end(), {{116, "click 320 135"}, {172, "click 553 119"}, {232, "click 503 189"},
                       {290, "move 630 300"}, {300, "key m"}, {320, "key s"}});
    return {"Three Wishes", "", s, 1000, 432};
}

// Easy Money at $1, bet max (the deal) at 300 onto two jacks, the first
// held at 360; the draw at 380 loses the five credits.
MachinePlay EasyMoney() {
    Steps s = {{20, "move 630 470"}, {60, "click " + Point(LobbyGameButtonCentre(17))}};
    s.insert(s.end(), {{116, "click 333 74"}, {172, "click 355 135"}, {232, "click 292 166"},
                       {300, "click 488 423"}, {360, "click 100 260"}, {380, "click 576 423"}});
    return {"Easy Money", "VideoPokerHand0=JS JH 5C 8D 3S\n", s, 600, 412};
}

// Classic video blackjack at $5, bet max (the deal) at 300: 8-8 against a 6
// with a 10 in the hole; the hand stands at 420 and the dealer draws a 3.
MachinePlay ClassicBlackjack() {
    Steps s = {{20, "move 630 470"}, {60, "click " + Point(LobbyGameButtonCentre(kLobbyVideoBlackjack))}};
    s.insert(s.end(), {{130, "click " + Point(kLobbyClassicVideoBlackjack)},
                       {140, "click " + Point(sPOINT{kLobbyClassicVideoBlackjackFirstStake.x,
                                                     kLobbyClassicVideoBlackjackFirstStake.y + 20})},
                       {300, "click 572 313"}, {420, "click 353 366"}});
    return {"Classic video blackjack", "VideoBlackjackHand0=8S 8H 3C 10S\nVideoBlackjackHand1=10C 6D 9H 7C\n", s,
            900, 432};
}

class MachineExitWalk : public ::testing::Test {
protected:
    std::string UserFile(const std::string& name) const { return folders.dir.Path("user/" + name); }
    void FreshUser(const MachinePlay& play) {
        std::filesystem::remove_all(folders.dir.Path("user"));
        WriteTestFile(UserFile("Casino.ini"), "[Settings]\nFullScreen=0\n" + play.ini);
    }
    // A first run of the play ended by `ending`; the bank it leaves.
    int64_t Run(const MachinePlay& play, int before, const Steps& ending) {
        FreshUser(play);
        EXPECT_EQ(program.RunToItsEnd(Script(play.steps, before, ending)), 0) << program.Output();
        const ProfileMoney p = ReadProfileBankAndStake(UserFile("user0.log"));
        EXPECT_TRUE(p.read);
        EXPECT_EQ(p.stakeCents, 0);
        return p.bankCents;
    }
    int64_t Watched(const MachinePlay& play) { return Run(play, play.watchedTick, {{play.watchedTick, "quit"}}); }

    // The play ended at `tick` by SIGTERM, by a leave for the lobby (Yes to
    // any question) and by a kill and the next start: each leaves `bank`.
    void EndEveryWayAt(const MachinePlay& play, int tick, int64_t bank) {
        SCOPED_TRACE(std::string(play.name) + " at tick " + std::to_string(tick));
        EXPECT_EQ(Run(play, tick, {{tick, "signal TERM"}}), bank) << "TERM";
        EXPECT_EQ(Run(play, tick,
                      {{tick, "click " + Point(kGamesMenuButton)},
                       {tick + 20, "click " + Point(kGamesMenuCasinoLobby)},
                       {tick + 30, "move 630 470"},
                       {tick + 60, "key y"},
                       {tick + 200, "quit"}}),
                  bank)
            << "left";

        FreshUser(play);
        const std::string mark = folders.dir.Path("asked.tga");
        std::filesystem::remove(mark);
        const std::string asked = Script(play.steps, tick,
                                         {{tick, "click " + Point(kFileMenuButton)},
                                          {tick + 10, "click 20 " + std::to_string(play.exitItemY)},
                                          {tick + 15, "move 630 300"},
                                          {tick + 30, "shot \"" + mark + "\""}});
        ASSERT_EQ(program.RunAndSignal(asked, mark, SIGKILL), SIGKILL) << program.Output();
        const ProfileMoney killed = ReadProfileBankAndStake(UserFile("user0.log"));
        ASSERT_TRUE(killed.read);
        EXPECT_EQ(killed.bankCents + killed.stakeCents, bank) << "killed";
        ASSERT_EQ(program.RunToItsEnd("at 40 key Enter\nat 90 quit\n"), 0) << program.Output();
        const ProfileMoney next = ReadProfileBankAndStake(UserFile("user0.log"));
        EXPECT_EQ(next.bankCents, bank) << "the next start";
        EXPECT_EQ(next.stakeCents, 0);
    }

    ProgramFolders folders;
    ChildProgram program{folders};
};

// The two plays testers found: Bug Out's reels at rest on three 7s before
// the win is paid (a kill kept only the stake), and Couch Potato's bonus
// due (a kill lost it with the bet).
TEST_F(MachineExitWalk, AReelSlotsRestingWinAndAVideoSlotsDueBonusArePaidEveryWay) {
    const MachinePlay bugOut = BugOut();
    const int64_t sevens = Watched(bugOut);
    EXPECT_EQ(sevens, kStartingBankCents - 300 + 300000);  // 3,000 credits at $1
    EndEveryWayAt(bugOut, 420, sevens);

    const MachinePlay couch = CouchPotato();
    const int64_t bonus = Watched(couch);
    EXPECT_GT(bonus, kStartingBankCents - 4500);  // the bonus paid more than the bet
    EndEveryWayAt(couch, 1000, bonus);
}

// A dealt video poker hand and a dealt video blackjack game: a kill paid
// the bet back while every other way played the hand out.
TEST_F(MachineExitWalk, AVideoPokerHandAndAVideoBlackjackGameDealtArePaidEveryWay) {
    const MachinePlay poker = EasyMoney();
    const int64_t drawn = Watched(poker);
    EXPECT_EQ(drawn, kStartingBankCents - 500);
    EndEveryWayAt(poker, 370, drawn);

    const MachinePlay blackjack = ClassicBlackjack();
    const int64_t stood = Watched(blackjack);
    EXPECT_EQ(stood, kStartingBankCents - 2500);  // 16 against 19
    EndEveryWayAt(blackjack, 400, stood);
}

// The other moments: the spins mid-way, the bonus with its first reveal
// playing, Three Wishes mid-spin, and Bug Out's bet before the spin.
class MachineExitWalkSlow : public MachineExitWalk {};

TEST_F(MachineExitWalkSlow, EveryOtherMomentOfThePlaysIsPaidEveryWay) {
    const MachinePlay bugOut = BugOut();
    EndEveryWayAt(bugOut, 315, kStartingBankCents);
    EndEveryWayAt(bugOut, 360, Watched(bugOut));

    const MachinePlay couch = CouchPotato();
    const int64_t bonus = Watched(couch);
    EndEveryWayAt(couch, 380, bonus);
    EndEveryWayAt(couch, 1250, bonus);

    const MachinePlay wishes = ThreeWishes();
    EndEveryWayAt(wishes, 330, Watched(wishes));
}

}  // namespace machineexitwalk
