// Horse racing from an empty user folder: a first run's sign-in, horse
// racing from the lobby, a race card of $10 to win on the top horse and
// $20 to show on the next, and the race's first track view. The seed fixes
// the odds and the race. The race ended mid-way, by a signal, a kill and the
// next start, the quit or a confirmed leave, pays what it pays watched.

#include <signal.h>

#include <filesystem>

#include "casino_walk.h"
#include "profile_money.h"
#include "program_child.h"

namespace {

// The card's lines, top to bottom, are horses 4 down to 0; the top box
// takes the typing first.
constexpr sPOINT kTopHorseWin{124 + 10, 216 + 10};
constexpr sPOINT kSecondHorseBox{18 + 40, 256 + 12};
constexpr sPOINT kSecondHorseShow{233 + 10, 249 + 10};
constexpr sPOINT kRaceButton{480 + 40, 439 + 15};
// The race starts 20 ticks after the card and its call; the seeded race is
// well on in the first track view (the start) at the first tick and in the
// second (the back stretch) at the next.
constexpr int kCardShotTick = 200;
constexpr int kStartShotTick = 1000;
constexpr int kBackStretchShotTick = 1950;

// Escape closes what is open and nothing else: blackjack's stakes list in
// the lobby, then the File menu at the race card, each before the click or
// the typing that follows; the card then is the same card.
std::string EscapeSteps(bool escapes, int listTick, int menuTick) {
    if (!escapes) return "";
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    if (listTick > 0)
        return "at " + std::to_string(listTick) + " click " + at(LobbyGameButtonCentre(kLobbyBlackjack)) + "\n" +
               "at " + std::to_string(listTick + 5) + " key Escape\n" + "at " + std::to_string(listTick + 6) +
               " move 630 470\n";
    return "at " + std::to_string(menuTick) + " click " + at(kFileMenuButton) + "\n" + "at " +
           std::to_string(menuTick + 1) + " key Escape\n" + "at " + std::to_string(menuTick + 2) + " move 630 300\n";
}

// The card filled in (and with `race` booked at tick 190).
std::string HorseRacingCard(bool race, bool escapes = false) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\n" + EscapeSteps(escapes, 30, 0) +
                    "# horse racing from the lobby\n" +
                    "at 60 click " + at(LobbyGameButtonCentre(kLobbyHorseRacing)) + "\n" +
                    EscapeSteps(escapes, 0, 100) +
                    "# $10 to win on the top horse, $20 to show on the next\n" + "at 120 text \"10\"\n" +
                    "at 130 click " + at(kTopHorseWin) + "\n" + "at 140 click " + at(kSecondHorseBox) + "\n" +
                    "at 150 text \"20\"\n" + "at 160 click " + at(kSecondHorseShow) + "\n" +
                    "at 170 move 630 300\n";
    if (race) s += "# off they go\nat 190 click " + at(kRaceButton) + "\nat 195 move 630 300\n";
    return s;
}

std::string HorseRacingWalk(const std::string& shot, bool race, int shotTick, bool escapes = false) {
    return HorseRacingCard(race, escapes) + "at " + std::to_string(shotTick) + " shot \"" + shot + "\"\n" + "at " +
           std::to_string(shotTick + 10) + " quit\n";
}

class HorseRacingWalkTest : public ::testing::Test {
protected:
    std::string Walk(bool race, int shotTick, bool escapes = false) {
        return walk_.Run("horse_racing.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
                         [race, shotTick, escapes](const std::string& shot) {
                             return HorseRacingWalk(shot, race, shotTick, escapes);
                         });
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(HorseRacingWalkTest, TheRaceCardShowsBothBetsAndWhatTheyWin) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(false, kCardShotTick), "horse_racing_card"), "");
}

TEST_F(HorseRacingWalkTest, EscapeClosesALobbyListAndAMenuAndTheClicksAfterAreThePlayers) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(false, kCardShotTick, true), "horse_racing_card"), "");
}

TEST_F(HorseRacingWalkTest, TheHorsesLeaveTheGateInTheFirstTrackView) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(true, kStartShotTick), "horse_racing_track_view0"), "");
}

TEST_F(HorseRacingWalkTest, TheFieldRunsTheBackStretchInTheSecondTrackView) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(true, kBackStretchShotTick), "horse_racing_track_view1"), "");
}

// ---- A race under way at the run's end ----------------------------------------------------------

namespace {

constexpr sPOINT kGamesMenuButton{52, 466};
constexpr sPOINT kGamesMenuCasinoLobby{78, 44};
constexpr int64_t kStartingBankCents = 500000;
// The card's $30 left the bank at tick 190; the seeded race is in its
// second track view at tick 1500 and its standings are paid by tick 3000.
constexpr int64_t kBookedBankCents = kStartingBankCents - 3000;
constexpr int kMidRaceTick = 1500;
constexpr int kWatchedTick = 3000;

std::string Step(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }
std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Games > Casino Lobby at `tick`: the question is up 20 ticks later.
std::string AskToLeave(int tick) {
    return Step(tick, "click " + Point(kGamesMenuButton)) + Step(tick + 20, "click " + Point(kGamesMenuCasinoLobby)) +
           Step(tick + 30, "move 630 470");
}

class HorseRaceExitTest : public ::testing::Test {
protected:
    std::string UserFile(const std::string& name) const { return folders.dir.Path("user/" + name); }
    void FreshUser() {
        std::filesystem::remove_all(folders.dir.Path("user"));
        WriteTestFile(UserFile("Casino.ini"), "[Settings]\nFullScreen=0\n");
    }
    // A first run that plays `script`, which ends by itself; the bank after it.
    ProfileMoney Run(const std::string& script) {
        FreshUser();
        EXPECT_EQ(program.RunToItsEnd(script), 0) << program.Output();
        const ProfileMoney p = ReadProfileBankAndStake(UserFile("user0.log"));
        EXPECT_TRUE(p.read);
        EXPECT_EQ(p.stakeCents, 0);
        return p;
    }

    ProgramFolders folders;
    ChildProgram program{folders};
};

}  // namespace

// The race is decided when the card is booked: a signal, the quit, a
// confirmed leave for the lobby and a kill with the next start, each in the
// middle of the race, all leave the bank the watched race left. A signal
// before the card is booked leaves the bank whole.
TEST_F(HorseRaceExitTest, ARaceUnderWayPaysTheWatchedRaceHoweverTheRunEnds) {
    const int64_t watched = Run(HorseRacingCard(true) + Step(kWatchedTick, "quit")).bankCents;
    // This race pays its show bet: a refunded card would show.
    EXPECT_EQ(watched, kBookedBankCents + 4000);

    struct Ending {
        const char* name;
        std::string steps;
    };
    const Ending endings[] = {
        {"TERM", Step(kMidRaceTick, "signal TERM")},
        {"the quit", Step(kMidRaceTick, "quit")},
        {"left for the lobby with Yes", AskToLeave(kMidRaceTick) + Step(kMidRaceTick + 60, "key y") +
                                            Step(kMidRaceTick + 200, "quit")},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(Run(HorseRacingCard(true) + e.steps).bankCents, watched) << program.Output();
    }

    // Killed with the leave question up (the race waits under it): the
    // record holds what the race pays, and the next start pays it in.
    FreshUser();
    const std::string mark = folders.dir.Path("asked.tga");
    const std::string asked =
        HorseRacingCard(true) + AskToLeave(kMidRaceTick) + Step(kMidRaceTick + 60, "shot \"" + mark + "\"");
    ASSERT_EQ(program.RunAndSignal(asked, mark, SIGKILL), SIGKILL) << program.Output();
    const ProfileMoney killed = ReadProfileBankAndStake(UserFile("user0.log"));
    ASSERT_TRUE(killed.read);
    EXPECT_EQ(killed.bankCents, kBookedBankCents);
    EXPECT_EQ(killed.stakeCents, watched - kBookedBankCents);
    ASSERT_EQ(program.RunToItsEnd("at 40 key Enter\nat 90 quit\n"), 0) << program.Output();
    const ProfileMoney next = ReadProfileBankAndStake(UserFile("user0.log"));
    EXPECT_EQ(next.bankCents, watched);
    EXPECT_EQ(next.stakeCents, 0);

    // Before the card is booked nothing has left the bank.
    EXPECT_EQ(Run(HorseRacingCard(false) + Step(185, "signal TERM")).bankCents, kStartingBankCents);
}
