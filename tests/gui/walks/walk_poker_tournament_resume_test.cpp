// A poker tournament left and resumed: a first run's sign-in, the Texas
// hold'em tournament at $1,000, one hand played (calling every bet), the
// table left between hands for the casino lobby (the tournament is saved and
// the notice answered), then the tournament resumed from its entry. The
// resumed table shows every seat's stack as it stood when the player left,
// not the $1,000 every seat began with.
// A SIGTERM or SIGINT at the table, between hands or mid-hand, asks nothing
// and ends the run with status 0; the next start resumes the tournament
// with the stacks of before the hand cut short. The player's own money, in
// the profile, is the $5,000 less the fee after every run, and after the
// quit from the menu that ends the chain.

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "casino_walk.h"
#include "poker/tournament/PokerTournamentHistory.h"
#include "program_child.h"

namespace tourneyresumewalk {

constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemTournament{300, 273};
constexpr sPOINT kEntryOk{439, 451};
constexpr sPOINT kTournamentDeal{233, 247};
constexpr sPOINT kCallOrCheck{290, 463};
constexpr sPOINT kGamesMenuButton{52, 466};
constexpr sPOINT kGamesMenuCasinoLobby{78, 44};
// The hand is over and the deal panel back by then.
constexpr int kLeaveTick = 5400;
// The plates' top left corners, seat by seat; the bank is written across
// the lower half.
constexpr sPOINT kPlates[] = {{-5, 104}, {199, 104}, {511, 104}, {511, 244},
                              {511, 384}, {302, 384}, {-5, 384}, {-5, 244}};
constexpr int kBankLeft = 22, kBankTop = 34, kBankRight = 100, kBankBottom = 54;

std::string At(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }
std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

std::string ToTheHoldemEntry(int tick) {
    return At(tick, "click " + Point(LobbyGameButtonCentre(kLobbyPoker))) +
           At(tick + 70, "click " + Point(kPokerPageHoldem)) + At(tick + 80, "click " + Point(kHoldemTournament)) +
           At(tick + 85, "move 630 470") + At(tick + 140, "click " + Point(kEntryOk)) + At(tick + 145, "move 630 300");
}

std::string PlayLeaveAndResume(const std::string& folder) {
    std::string s = FirstRunSignInScript() + At(20, "move 630 470") + ToTheHoldemEntry(60) +
                    At(440, "shot \"" + folder + "start.tga\"") + At(450, "click " + Point(kTournamentDeal)) +
                    At(455, "move 630 300");
    // Call or check whenever the betting panel asks.
    for (int tick = 800; tick < kLeaveTick - 200; tick += 120)
        s += At(tick, "click " + Point(kCallOrCheck)) + At(tick + 10, "move 630 300");
    return s + At(kLeaveTick, "shot \"" + folder + "left.tga\"") +
           At(kLeaveTick + 10, "click " + Point(kGamesMenuButton)) +
           At(kLeaveTick + 30, "click " + Point(kGamesMenuCasinoLobby)) + At(kLeaveTick + 40, "move 630 470") +
           At(kLeaveTick + 70, "key Enter") + ToTheHoldemEntry(kLeaveTick + 200) +
           At(kLeaveTick + 650, "shot \"" + folder + "resumed.tga\"") + At(kLeaveTick + 660, "quit");
}

struct Shot {
    int width = 0, height = 0;
    std::vector<RGBA> pixels;
};

Shot LoadShot(const std::string& path) {
    Shot shot;
    const std::string bytes = ReadTestFile(path);
    if (!bytes.empty())
        loadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &shot.width, &shot.height,
                  &shot.pixels);
    return shot;
}

// Whether the bank written on the seat's plate looks the same in both shots.
bool SameBank(const Shot& a, const Shot& b, int seat) {
    const sPOINT plate = kPlates[seat];
    for (int y = plate.y + kBankTop; y < plate.y + kBankBottom; ++y)
        for (int x = plate.x + kBankLeft; x < plate.x + kBankRight; ++x) {
            const RGBA& p = a.pixels[static_cast<size_t>(y) * a.width + x];
            const RGBA& q = b.pixels[static_cast<size_t>(y) * b.width + x];
            if (p.red != q.red || p.green != q.green || p.blue != q.blue) return false;
        }
    return true;
}

}  // namespace tourneyresumewalk

TEST(PokerTournamentResumeWalkTest, TheResumedTableShowsTheStacksAsTheyWereLeft) {
    using namespace tourneyresumewalk;
    ProgramFolders folders;
    WriteTestFile(folders.dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=0\n");
    const std::string folder = folders.dir.Path("");
    WriteTestFile(folders.dir.Path("walk.txt"), PlayLeaveAndResume(folder));
    ASSERT_EQ(RunCasinoProgram({"--headless", "--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                "--seed", "7", "--input", folders.dir.Path("walk.txt")}),
              0);
    const Shot start = LoadShot(folder + "start.tga"), left = LoadShot(folder + "left.tga"),
               resumed = LoadShot(folder + "resumed.tga");
    for (const Shot* shot : {&start, &left, &resumed}) {
        ASSERT_EQ(shot->width, 640);
        ASSERT_EQ(shot->height, 480);
    }
    ASSERT_TRUE(TestFileExists(folders.dir.Path("user/user0.pok")));
    int moved = 0;
    for (int seat = 0; seat < 8; ++seat) {
        if (!SameBank(start, left, seat)) ++moved;
        EXPECT_TRUE(SameBank(left, resumed, seat)) << "seat " << seat;
    }
    // The hand moved chips, so a table back at $1,000 a seat would show.
    EXPECT_GT(moved, 1);
}

namespace tourneyresumewalk {

// A later start: past the intro, OK on the sign-in (the player chosen), the
// lobby by tick 30.
std::string SignInAgain() {
    return At(10, "click 320 240") + At(20, "click " + Point(kSignInOk)) + At(30, "move 630 470");
}

// The table is up by this tick of a run that enters the tournament at tick
// 60; the hand dealt then has the human's chips in the pot by the mark.
constexpr int kAtTable = 440;
constexpr int kMidHandMark = 1000;
// The human's plate, at the bottom in the middle.
constexpr int kHumanPlate = 5;

// Where a run ends by a signal: a stop of the table-driven walk.
struct SignalStop {
    const char* name;
    const char* signal;  // as the script names it
    bool midHand;        // else between hands
    bool playAHandFirst;
};

constexpr SignalStop kStops[] = {
    {"TERM between hands, after a hand", "TERM", false, true},
    {"INT mid-hand", "INT", true, false},
    {"TERM mid-hand", "TERM", true, false},
    {"INT between hands", "INT", false, false},
};

// The hold'em record of the history file (gameInProgress -2 when there is
// no sound history), and the player file's money on the table.
int32_t SavedGameOf(const std::string& path) {
    const std::string text = ReadTestFile(path);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    if (!IsSoundPokerTournamentHistory(bytes.data(), bytes.size())) return -2;
    return PokerTournamentHistory(bytes.data(), false).GetDetails(0).gameInProgress;
}

// The first run's $5,000 less the $1,000 fee, taken once.
constexpr int64_t kMoneyAfterTheFeeCents = 400000;

bool RecordsAStake(const std::string& path) { return ReadProfileMoney(path).onTable != 0; }

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace tourneyresumewalk

// Each stop starts from where the one before left the tournament: the
// resumed table shows the stacks that one expected, to the chip (the plates'
// pixels), then plays on to its own signal. A last start shows the stacks
// the last signal left.
TEST(PokerTournamentResumeWalkTest, ASignalAtTheTableSavesTheTournamentAndEndsTheRun) {
    using namespace tourneyresumewalk;
    ProgramFolders folders;
    ChildProgram program{folders};
    const std::string user = folders.dir.Path("user/");
    Shot expected;
    for (size_t i = 0; i <= std::size(kStops); ++i) {
        const bool resume = i > 0;
        const std::string name = std::to_string(i);
        const std::string table = folders.dir.Path(name + "table.tga");
        const std::string mark = folders.dir.Path(name + "mark.tga");
        std::string script = (resume ? SignInAgain() : FirstRunSignInScript() + At(20, "move 630 470")) +
                             ToTheHoldemEntry(60) + At(kAtTable, "shot \"" + table + "\"");
        if (i == std::size(kStops)) {
            SCOPED_TRACE("the last start");
            // Quit from the File menu: Yes, then OK to "Game Saved"; the run ends there.
            script += At(kAtTable + 10, "click " + Point(kFileMenuButton)) + At(kAtTable + 20, "move 630 470") +
                      At(kAtTable + 30, "click " + Point(kFileMenuExit)) + At(kAtTable + 40, "move 630 470") +
                      At(kAtTable + 50, "key y") + At(kAtTable + 70, "key Enter") + At(kAtTable + 400, "quit");
            ASSERT_EQ(program.RunToItsEnd(script), 0) << program.Output();
            const Shot resumed = LoadShot(table);
            ASSERT_EQ(resumed.width, 640);
            for (int seat = 0; seat < 8; ++seat) EXPECT_TRUE(SameBank(expected, resumed, seat)) << "seat " << seat;
            EXPECT_EQ(SavedGameOf(user + "user0.pok"), 0);
            const ProfileMoneyCents money = ReadProfileMoney(user + "user0.log");
            EXPECT_EQ(money.bank, kMoneyAfterTheFeeCents);
            EXPECT_EQ(money.setAside, 0);
            break;
        }
        const SignalStop& stop = kStops[i];
        SCOPED_TRACE(stop.name);
        int tick = kAtTable + 10;
        if (stop.playAHandFirst) {
            script += At(tick, "click " + Point(kTournamentDeal)) + At(tick + 5, "move 630 300");
            for (tick = 800; tick < kLeaveTick - 200; tick += 120)
                script += At(tick, "click " + Point(kCallOrCheck)) + At(tick + 10, "move 630 300");
            tick = kLeaveTick;
        }
        if (stop.midHand) {
            script += At(tick, "click " + Point(kTournamentDeal)) + At(tick + 5, "move 630 300") +
                      At(tick + 350, "click " + Point(kCallOrCheck)) + At(tick + 360, "move 630 300");
            tick += kMidHandMark - kAtTable;
        }
        script += At(tick, "shot \"" + mark + "\"") + At(tick + 1, std::string("signal ") + stop.signal);
        // Nothing asked: the run ends by itself (or is killed 30 s after the mark).
        ASSERT_EQ(program.RunAndSignal(script, mark, 0), 0) << program.Output();
        EXPECT_EQ(Count(program.Output(), "went back to the bank"), 0) << program.Output();
        const Shot atTable = LoadShot(table), marked = LoadShot(mark);
        ASSERT_EQ(atTable.width, 640);
        ASSERT_EQ(marked.width, 640);
        if (resume) {
            for (int seat = 0; seat < 8; ++seat) EXPECT_TRUE(SameBank(expected, atTable, seat)) << "seat " << seat;
        }
        // The hand under way holds some of the human's chips; a hand played
        // moved chips, so a table back where the run began would show.
        if (stop.midHand) {
            EXPECT_FALSE(SameBank(atTable, marked, kHumanPlate));
        }
        if (stop.playAHandFirst) {
            int moved = 0;
            for (int seat = 0; seat < 8; ++seat) moved += SameBank(atTable, marked, seat) ? 0 : 1;
            EXPECT_GT(moved, 1);
        }
        // Saved to be resumed; nothing left on the table for the next start,
        // and the player's own money back in the bank, the fee paid once.
        EXPECT_EQ(SavedGameOf(user + "user0.pok"), 0);
        EXPECT_FALSE(RecordsAStake(user + "user0.log"));
        const ProfileMoneyCents money = ReadProfileMoney(user + "user0.log");
        EXPECT_EQ(money.bank, kMoneyAfterTheFeeCents);
        EXPECT_EQ(money.setAside, 0);
        expected = stop.midHand ? atTable : marked;
    }
}

namespace tourneyresumewalk {

// The OK of the casino's notice of a damaged file, centred on the screen.
constexpr sPOINT kNoticeOk{310, 287};

struct DamagedFiles {
    const char* name;
    std::string (*pok)(const std::string& bytes);
    std::string (*bak)(const std::string& bytes);
    const char* signal;  // how the run with the notice up ends: "TERM", or nullptr for a scripted quit
};

std::string Cut(const std::string& bytes) { return bytes.substr(0, 100); }
std::string Whole(const std::string& bytes) { return bytes; }
std::string Garbage(const std::string& bytes) {
    std::string out(bytes.size(), '\0');
    uint32_t x = 2463534242u;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return out;
}

constexpr DamagedFiles kDamagedFiles[] = {
    {"a .pok cut to 100 bytes, the .bak whole", &Cut, &Whole, nullptr},
    {"both files garbage", &Garbage, &Garbage, "TERM"},
};

}  // namespace tourneyresumewalk

// A tournament left by a signal mid-hand, its history files damaged before
// the next start, and the tournament entered again: the notice of the
// damage holds the table at its start, and a run ended there gives the
// player his money once (not the money set aside on top of a bank still
// whole). The damaged files are kept aside, and a later start finds the
// money as the first run left it, the fee paid once.
TEST(PokerTournamentResumeWalkTest, AWayOutWhileTheDamagedFilesNoticeIsUpPaysTheMoneyOnce) {
    using namespace tourneyresumewalk;
    for (const DamagedFiles& c : kDamagedFiles) {
        SCOPED_TRACE(c.name);
        ProgramFolders folders;
        ChildProgram program{folders};
        const std::string user = folders.dir.Path("user/");
        const std::string mark = folders.dir.Path("mark.tga");
        std::string script = FirstRunSignInScript() + At(20, "move 630 470") + ToTheHoldemEntry(60) +
                             At(kAtTable + 10, "click " + Point(kTournamentDeal)) + At(kAtTable + 15, "move 630 300") +
                             At(kAtTable + 360, "click " + Point(kCallOrCheck)) + At(kAtTable + 370, "move 630 300") +
                             At(kMidHandMark, "shot \"" + mark + "\"") + At(kMidHandMark + 1, "signal TERM");
        ASSERT_EQ(program.RunAndSignal(script, mark, 0), 0) << program.Output();
        const ProfileMoneyCents left = ReadProfileMoney(user + "user0.log");
        ASSERT_EQ(left.bank + left.setAside, kMoneyAfterTheFeeCents);
        const std::string pok = ReadTestFile(user + "user0.pok"), bak = ReadTestFile(user + "user0.bak");
        ASSERT_EQ(SavedGameOf(user + "user0.pok"), 0);
        WriteTestFile(user + "user0.pok", c.pok(pok));
        WriteTestFile(user + "user0.bak", c.bak(bak));

        // The entry again; its OK goes to the table, where the notice comes up.
        const std::string notice = folders.dir.Path("notice.tga");
        script = SignInAgain() + ToTheHoldemEntry(60) + At(kAtTable - 40, "shot \"" + notice + "\"");
        if (c.signal) {
            script += At(kAtTable - 39, std::string("signal ") + c.signal);
            ASSERT_EQ(program.RunAndSignal(script, notice, 0), 0) << program.Output();
        } else {
            script += At(kAtTable - 39, "quit");
            ASSERT_EQ(program.RunToItsEnd(script), 0) << program.Output();
        }
        EXPECT_GE(Count(program.Output(), "was damaged"), 1) << program.Output();
        EXPECT_EQ(ReadTestFile(user + "user0.pok.bad"), c.pok(pok));
        if (c.bak != &Whole) {
            EXPECT_EQ(ReadTestFile(user + "user0.bak.bad"), c.bak(bak));
        }
        const ProfileMoneyCents after = ReadProfileMoney(user + "user0.log");
        EXPECT_EQ(after.bank + after.setAside, kMoneyAfterTheFeeCents);
        EXPECT_FALSE(RecordsAStake(user + "user0.log"));

        // A later start takes up what the run left pending, and says nothing more of the files.
        ASSERT_EQ(program.RunToItsEnd(SignInAgain() + At(60, "quit")), 0) << program.Output();
        EXPECT_EQ(Count(program.Output(), "was damaged"), 0) << program.Output();
        const ProfileMoneyCents last = ReadProfileMoney(user + "user0.log");
        EXPECT_EQ(last.bank, kMoneyAfterTheFeeCents);
        EXPECT_EQ(last.setAside, 0);
    }
}

namespace tourneyresumewalk {

// The first hand of seed 7, called through: the river's betting is over by
// this tick (the human called it), the showdown is yet to show, and the
// human's two pair take the $50 pot a little later.
constexpr int kRiverBettingOver = 1930;
constexpr int kHandPaidAndCounted = 2400;

std::string FirstHandCalledThrough(int until) {
    std::string s = FirstRunSignInScript() + At(20, "move 630 470") + ToTheHoldemEntry(60) +
                    At(kAtTable + 10, "click " + Point(kTournamentDeal)) + At(kAtTable + 15, "move 630 300");
    for (int tick = 800; tick < until; tick += 120)
        s += At(tick, "click " + Point(kCallOrCheck)) + At(tick + 10, "move 630 300");
    return s;
}

// The saved game of the hold'em record: each seat's stack and the hands played.
struct SavedStacks {
    std::vector<int32_t> banks;
    int32_t handsPlayed = -1;
    bool operator==(const SavedStacks&) const = default;
};

void PrintTo(const SavedStacks& saved, std::ostream* os) {
    *os << saved.handsPlayed << " hands played, stacks";
    for (int32_t bank : saved.banks) *os << ' ' << bank;
}

SavedStacks SavedStacksOf(const std::string& path) {
    const std::string text = ReadTestFile(path);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    SavedStacks saved;
    if (!IsSoundPokerTournamentHistory(bytes.data(), bytes.size())) return saved;
    const PokerTournamentDetails details = PokerTournamentHistory(bytes.data(), false).GetDetails(0);
    for (const PokerTournamentSeatRecord& seat : details.seats) saved.banks.push_back(seat.bank);
    saved.handsPlayed = details.handsPlayed;
    return saved;
}

}  // namespace tourneyresumewalk

// A hand whose last betting is over is decided: a script's quit (as --ticks
// does, as if the quit question were answered Yes) and a signal at that very
// tick both play it out and save the tournament with the stacks the
// showdown leaves, the hand counted, as a run that watches it to its end.
TEST(PokerTournamentResumeWalkTest, EveryWayOutOfADecidedHandSavesWhatItsShowdownPays) {
    using namespace tourneyresumewalk;
    SavedStacks watched;
    {
        ProgramFolders folders;
        ChildProgram program{folders};
        ASSERT_EQ(program.RunToItsEnd(FirstHandCalledThrough(kRiverBettingOver) + At(kHandPaidAndCounted, "quit")), 0)
            << program.Output();
        watched = SavedStacksOf(folders.dir.Path("user/user0.pok"));
    }
    ASSERT_EQ(watched.handsPlayed, 1);
    ASSERT_EQ(watched.banks.size(), 7u);
    // The human (seat 5) won the pot.
    ASSERT_EQ(watched.banks[5], 1030);
    for (const char* way : {"quit", "signal TERM"}) {
        SCOPED_TRACE(way);
        ProgramFolders folders;
        ChildProgram program{folders};
        const std::string mark = folders.dir.Path("mark.tga");
        const std::string script = FirstHandCalledThrough(kRiverBettingOver) +
                                   At(kRiverBettingOver, "shot \"" + mark + "\"") + At(kRiverBettingOver + 1, way);
        ASSERT_EQ(program.RunAndSignal(script, mark, 0), 0) << program.Output();
        EXPECT_EQ(SavedStacksOf(folders.dir.Path("user/user0.pok")), watched);
        const ProfileMoneyCents money = ReadProfileMoney(folders.dir.Path("user/user0.log"));
        EXPECT_EQ(money.bank, kMoneyAfterTheFeeCents);
        EXPECT_EQ(money.setAside, 0);
    }
}
