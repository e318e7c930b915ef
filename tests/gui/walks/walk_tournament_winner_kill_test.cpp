// A run killed while the poker tournament's winner dialog is up has paid the
// prize once: the next starts find it in the bank, nothing of the tournament
// to resume, and its statistics counted once. The final is prepared on disk
// from a real run's saved game: a first run signs in, enters the Texas
// hold'em tournament at $1,000 and is killed at the table; its saved game is
// then moved to the last round with every opponent out, so the resumed
// table opens on the winner dialog at once.

#include <string>
#include <vector>

#include "casino/money/CasinoSettings.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/tournament/PokerTournamentHistory.h"
#include "program_child.h"

namespace tourneywinnerkill {

constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemTournament{300, 273};
constexpr sPOINT kEntryOk{439, 451};
constexpr int kHoldem = 0;  // the tournament the page's button enters
constexpr int kBuyIn = 0;   // $1,000, the entry's first fee

std::string At(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }
std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// A later start: past the intro, OK on the sign-in (the player chosen), the
// lobby by tick 30.
std::string SignInAgain() {
    return At(10, "click 320 240") + At(20, "click " + Point(kSignInOk)) + At(30, "move 630 470");
}

// From the lobby at `tick`: the poker page, its hold'em tournament and the
// entry (a new tournament's or a saved one's), answered by OK when `ok`.
std::string ToTheHoldemTournament(int tick, bool ok) {
    std::string s = At(tick, "click " + Point(LobbyGameButtonCentre(kLobbyPoker))) +
                    At(tick + 70, "click " + Point(kPokerPageHoldem)) +
                    At(tick + 80, "click " + Point(kHoldemTournament)) + At(tick + 85, "move 630 470");
    if (ok) s += At(tick + 140, "click " + Point(kEntryOk)) + At(tick + 145, "move 630 300");
    return s;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    const std::string s = ReadTestFile(path);
    return std::vector<uint8_t>(s.begin(), s.end());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteTestFile(path, std::string(bytes.begin(), bytes.end()));
}

// What the player file says of the money and the prize mark.
struct Profile {
    bool read = false;
    Money bank{}, setAside{};
    int prizeMark = -1;
};

Profile ReadProfile(const std::string& path) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    Profile p;
    if (bytes.size() < kPlayerFileCasinoBlock + kCasinoSettingsSize) return p;
    const CasinoSettings settings(bytes.data() + kPlayerFileCasinoBlock);
    bool noLimit = false;
    p.read = true;
    p.bank = settings.GetBank();
    p.setAside = settings.GetSwissBankAccount();
    p.prizeMark = settings.GetTournamentPrizePaid(noLimit);
    return p;
}

// The hold'em record of a history file; gameInProgress -2 when the file is
// not a history.
PokerTournamentDetails ReadHoldem(const std::string& path) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    if (!IsSoundPokerTournamentHistory(bytes.data(), bytes.size())) {
        PokerTournamentDetails none;
        none.gameInProgress = -2;
        return none;
    }
    return PokerTournamentHistory(bytes.data(), false).GetDetails(kHoldem);
}

// The saved game as the last hand of the final leaves it: every computer
// seat out of chips in the order of the seats, the human holding them all
// and first.
bool MoveToTheWonFinal(PokerTournamentDetails& game) {
    int human = -1;
    int32_t chips = 0;
    for (int s = 0; s < kPokerTournamentSeats; ++s) {
        const PokerTournamentSeatRecord& seat = game.seats[s];
        if (seat.playerType == POKERTOURN_SEAT_HUMAN) human = s;
        if (seat.playerType != POKERTOURN_SEAT_OUT && seat.bank > 0) chips += seat.bank;
    }
    if (human < 0) return false;
    int next = 0;
    for (int32_t& entry : game.winOrder) entry = -1;
    for (int s = 0; s < kPokerTournamentSeats; ++s) {
        if (game.seats[s].playerType != POKERTOURN_SEAT_COMPUTER) continue;
        game.seats[s].bank = 0;
        game.winOrder[next++] = s;
    }
    game.winOrder[next] = human;
    game.seats[human].bank = chips;
    game.humanBank = chips;
    game.currentRound = 3;
    game.roundEnded = 0;
    for (int round = 0; round < kPokerTournamentRounds; ++round) game.roundPrepared[round] = 1;
    game.roundHand[0] = 14;
    game.roundHand[1] = 28;
    game.roundHand[2] = 5;
    game.tournamentHand = 42 + 5;
    return true;
}

class TournamentWinnerKillTest : public ::testing::Test {
protected:
    std::string UserFile(const std::string& name) const { return folders.dir.Path("user/" + name); }

    // The history files and the player file agree that the prize is paid
    // once and nothing is left to resume. The money is set aside while the
    // bank holds the tournament's chips (the run killed at the table); a
    // start gives it back to the bank.
    void ExpectPaidOnce(const char* when, bool setAside) {
        SCOPED_TRACE(when);
        const Profile p = ReadProfile(UserFile("user0.log"));
        ASSERT_TRUE(p.read);
        EXPECT_EQ(setAside ? p.setAside : p.bank, paid)
            << "bank $" << p.bank.dollars << ", set aside $" << p.setAside.dollars;
        if (!setAside) {
            EXPECT_EQ(p.setAside, (Money{0, 0}));
        }
        EXPECT_EQ(p.prizeMark, -1);
        for (const char* name : {"user0.pok", "user0.bak"}) {
            SCOPED_TRACE(name);
            const PokerTournamentDetails now = ReadHoldem(UserFile(name));
            EXPECT_EQ(now.gameInProgress, -1);
            EXPECT_EQ(now.gamesPlayed, started.gamesPlayed + 1);
            EXPECT_EQ(now.gamesWon, started.gamesWon + 1);
            EXPECT_EQ(now.prizeMoney, started.prizeMoney + prize);
            EXPECT_NE(now.trophies[kBuyIn], 0);
        }
    }

    ProgramFolders folders;
    ChildProgram program{folders};
    PokerTournamentDetails started;  // the hold'em record before the final
    int prize = 0;
    Money paid{};  // the money outside the tournament with the prize in it
};

TEST_F(TournamentWinnerKillTest, AKillUnderTheWinnerDialogPaysThePrizeOnceAndCountsItOnce) {
    // A tournament begun, the run killed at its table.
    const std::string atTable = folders.dir.Path("table.tga");
    const std::string begin = FirstRunSignInScript() + At(20, "move 630 470") + ToTheHoldemTournament(60, true) +
                              At(440, "shot \"" + atTable + "\"");
    ASSERT_EQ(program.RunAndSignal(begin, atTable, SIGKILL), SIGKILL) << program.Output();
    const Profile entered = ReadProfile(UserFile("user0.log"));
    ASSERT_TRUE(entered.read);

    // Its saved game moved on to the won final, in both history files.
    std::vector<uint8_t> history = ReadBytes(UserFile("user0.pok"));
    ASSERT_TRUE(IsSoundPokerTournamentHistory(history.data(), history.size()));
    PokerTournamentHistory view(history.data(), false);
    started = view.GetDetails(kHoldem);
    ASSERT_EQ(started.gameInProgress, kBuyIn);
    PokerTournamentDetails won = started;
    ASSERT_TRUE(MoveToTheWonFinal(won));
    view.StoreSavedGame(kHoldem, won);
    WriteBytes(UserFile("user0.pok"), history);
    WriteBytes(UserFile("user0.bak"), history);
    int prizes[kPokerTournamentSeats] = {};
    PokerTournament_GetPrizeAmounts(kHoldem, kBuyIn, prizes);
    prize = prizes[0];
    ASSERT_GT(prize, 0);
    paid = entered.setAside + Money{prize, 0};

    // Resumed: the table opens on the winner dialog, and the run is killed
    // while it is up.
    const std::string dialog = folders.dir.Path("winner.tga");
    const std::string resume = SignInAgain() + ToTheHoldemTournament(60, true) + At(700, "shot \"" + dialog + "\"");
    ASSERT_EQ(program.RunAndSignal(resume, dialog, SIGKILL), SIGKILL) << program.Output();
    ExpectPaidOnce("killed under the dialog", true);

    // Twice more to the tournament's entry: nothing is resumed or paid again.
    for (const char* when : {"the first start after", "the second start after"}) {
        ASSERT_EQ(program.RunToItsEnd(SignInAgain() + ToTheHoldemTournament(60, false) + At(230, "key Escape") +
                                      At(300, "quit")),
                  0)
            << program.Output();
        ExpectPaidOnce(when, false);
    }
}

}  // namespace tourneywinnerkill
