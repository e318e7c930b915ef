// A table tournament ended from outside. The real program (headless,
// scripted) enters the $1,000 tournament of blackjack or Three Card Poker
// from a first run's $5,000 and plays to a moment where it waits for the
// player: mid-hand with $25 on the table, with the hand decided and paid,
// or with the next hand's bets open. SIGTERM there ends the tournament as
// leaving the table does: the chips, an undecided stake among them, and the
// $4,000 set aside back in the bank. A run killed (SIGKILL) at the same
// moment leaves its file saying so, and the next start ends the tournament
// to the very same bank, once, with a notice.

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "casino/money/CasinoSettings.h"
#include "games/threecardpoker/ThreeCardPokerFelt.h"
#include "program_child.h"
#include "shell/profile/PlayerFile.h"

namespace tabletournamentkill {

constexpr int kLobbyThreeCardPoker = 15;
// The tournament item closes a lobby game's list; the set-up dialog's OK.
constexpr sPOINT kTournamentItemFromButton{-36, 118};
constexpr sPOINT kSetUpOk{273, 348};
// Without blackjack's deck choice the dialog is a band shorter, and centred.
constexpr sPOINT kSetUpOkWithoutChoice{273, 322};
constexpr sPOINT kBlackjackCircle{378, 316};
constexpr sPOINT kBlackjackContinue{318, 409};
constexpr sPOINT kThreeCardPokerDone{320, 423};
constexpr sPOINT kThreeCardPokerContinue{318, 433};
constexpr int kBlackjackRoom = 2;
constexpr int kThreeCardPokerRoom = 15;

constexpr int64_t kSetAsideCents = 400000;  // $5,000 less the $1,000 buy-in

std::string At(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }
std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// From a first run's lobby into the $1,000 tournament of the game whose
// button is `slot`, without choosing opponents; a $25 chip in the rack.
std::string IntoTheTournament(int slot) {
    const sPOINT button = LobbyGameButtonCentre(slot);
    const sPOINT item{button.x + kTournamentItemFromButton.x, button.y + kTournamentItemFromButton.y};
    return FirstRunSignInScript() + At(20, "move 630 470") + At(60, "click " + Point(button)) +
           At(65, "move 630 470") + At(70, "click " + Point(item)) + At(80, "move 630 470") +
           At(100, "click " + Point(slot == kLobbyBlackjack ? kSetUpOk : kSetUpOkWithoutChoice)) + At(140, "key n") + At(150, "move 630 300") +
           At(400, "click " + Point(RackChipCentre(3)));
}

// Where the run waits for the player, and how it got there.
struct Moment {
    const char* name;  // a test name's part
    const char* ini;
    std::string script;
    int tick;
    int room;
    bool stakeOnTable;
};

// Blackjack's first hand: the human's soft 18 against the dealer's 6 up,
// stood on; the dealer draws to 17 and loses.
constexpr const char* kBlackjackIni =
    "BlackjackHand0=10S 7H\nBlackjackHand1=AH 7S\nBlackjackHand2=9C 9D\nBlackjackHand3=5H 6D\nBlackjackHand4=KD 6C\n";
// Three Card Poker's first hand: the human's straight flush, played.
constexpr const char* kThreeCardPokerIni =
    "ThreeCardPokerHand0=9S 9H 4C\nThreeCardPokerHand1=KH QH JH\nThreeCardPokerHand2=7C 5D 2S\n"
    "ThreeCardPokerHand3=AS 7D 3C\nThreeCardPokerHand4=QS 8D 6C\n";

std::vector<Moment> Moments() {
    const std::string blackjackBet = IntoTheTournament(kLobbyBlackjack) +
                                     At(410, "move " + Point(kBlackjackCircle)) +
                                     At(420, "click " + Point(kBlackjackCircle)) + At(430, "move 630 300");
    const std::string blackjackStood = blackjackBet + At(1400, "key s") + At(1410, "move 630 300");
    const threecardpoker_felt::Point ring = threecardpoker_felt::RingCentre(1);
    const sPOINT ante{ring.x, ring.y};
    const std::string threeCardBet = IntoTheTournament(kLobbyThreeCardPoker) + At(410, "move " + Point(ante)) +
                                     At(420, "click " + Point(ante)) + At(430, "move 630 300") +
                                     At(480, "click " + Point(kThreeCardPokerDone)) + At(490, "move 630 300");
    return {
        // The human's decision awaited.
        {"BlackjackMidHand", kBlackjackIni, blackjackBet, 1400, kBlackjackRoom, true},
        // The hand decided and paid, its results up.
        {"BlackjackHandDecided", kBlackjackIni, blackjackStood, 2400, kBlackjackRoom, false},
        // The next hand's bets open.
        {"BlackjackBetweenHands", kBlackjackIni,
         blackjackStood + At(2400, "click " + Point(kBlackjackContinue)) + At(2410, "move 630 300"), 2800,
         kBlackjackRoom, false},
        // Play or fold awaited.
        {"ThreeCardPokerMidHand", kThreeCardPokerIni, threeCardBet, 1900, kThreeCardPokerRoom, true},
        {"ThreeCardPokerBetweenHands", kThreeCardPokerIni,
         threeCardBet + At(1900, "key c") + At(3500, "click " + Point(kThreeCardPokerContinue)) +
             At(3510, "move 630 300"),
         4000, kThreeCardPokerRoom, false},
    };
}

// What the player file says of the money.
struct Profile {
    bool read = false;
    Money bank{}, setAside{};
    TableStake stake;
    TableTournament tournament;
};

Profile ReadProfile(const std::string& path) {
    const std::string text = ReadTestFile(path);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    Profile p;
    if (bytes.size() < kPlayerFileCasinoBlock + kCasinoSettingsSize) return p;
    std::vector<uint8_t> block(bytes.begin() + kPlayerFileCasinoBlock,
                               bytes.begin() + kPlayerFileCasinoBlock + kCasinoSettingsSize);
    const CasinoSettings settings(block.data());
    p.read = true;
    p.bank = settings.GetBank();
    p.setAside = settings.GetSwissBankAccount();
    FindTableStake(bytes.data(), bytes.size(), p.stake);
    FindTableTournament(bytes.data(), bytes.size(), p.tournament);
    return p;
}

class TableTournamentKillTest : public ::testing::TestWithParam<Moment> {
protected:
    std::string UserFile(const std::string& name) const { return folders.dir.Path("user/" + name); }

    // A fresh user folder with the moment's stacked deck.
    void FreshFolder(const Moment& m) {
        std::filesystem::remove_all(folders.dir.Path("user"));
        WriteTestFile(UserFile("Casino.ini"), std::string("[Settings]\nFullScreen=0\n") + m.ini);
    }

    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    ProgramFolders folders;
    ChildProgram program{folders};
};

TEST_P(TableTournamentKillTest, AKillEndsTheTournamentAtTheNextStartAsTermDoesAndSaysSo) {
    const std::string ended = "table tournament ended when the casino stopped";
    const Moment& m = GetParam();
    // SIGTERM at the moment: the reference.
    FreshFolder(m);
    ASSERT_EQ(program.RunToItsEnd(m.script + At(m.tick, "signal TERM")), 0) << program.Output();
    const Profile term = ReadProfile(UserFile("user0.log"));
    ASSERT_TRUE(term.read);
    EXPECT_EQ(term.setAside, (Money{0, 0}));
    EXPECT_FALSE(term.stake.Any());
    EXPECT_FALSE(term.tournament.present);
    EXPECT_EQ(Count(program.Output(), "went back to the bank as the casino closed"), m.stakeOnTable ? 1 : 0)
        << program.Output();

    // SIGKILL at the same moment: the file holds the chips, those on the
    // table and what was set aside.
    FreshFolder(m);
    const std::string mark = folders.dir.Path("mark.tga");
    std::filesystem::remove(mark);
    ASSERT_EQ(program.RunAndSignal(m.script + At(m.tick, "shot \"" + mark + "\""), mark, SIGKILL, 150), SIGKILL)
        << program.Output();
    const Profile killed = ReadProfile(UserFile("user0.log"));
    ASSERT_TRUE(killed.read);
    ASSERT_TRUE(killed.tournament.present);
    EXPECT_EQ(killed.tournament.room, m.room);
    EXPECT_EQ(killed.tournament.SetAsideCents(), kSetAsideCents);
    EXPECT_EQ(killed.setAside, (Money{5000, 0}));
    EXPECT_EQ(killed.stake.Cents(), m.stakeOnTable ? 2500 : 0);

    // The next start ends it to TERM's bank and tells it; the one after
    // finds nothing to do and has nothing to tell.
    const std::string notice = folders.dir.Path("notice.tga");
    ASSERT_EQ(program.RunToItsEnd(At(40, "shot \"" + notice + "\"") + At(50, "key Enter") + At(90, "quit")), 0)
        << program.Output();
    const Profile next = ReadProfile(UserFile("user0.log"));
    EXPECT_EQ(next.bank, term.bank) << "killed: bank $" << killed.bank.dollars << ", on the table "
                                    << killed.stake.Cents() << " cents";
    EXPECT_EQ(next.setAside, (Money{0, 0}));
    EXPECT_FALSE(next.stake.Any());
    EXPECT_FALSE(next.tournament.present);
    EXPECT_EQ(Count(program.Output(), ended), 1) << program.Output();
    EXPECT_EQ(Count(program.Output(), "of them on the table"), m.stakeOnTable ? 1 : 0) << program.Output();

    const std::string plain = folders.dir.Path("plain.tga");
    ASSERT_EQ(program.RunToItsEnd(At(40, "shot \"" + plain + "\"") + At(50, "key Enter") + At(90, "quit")), 0)
        << program.Output();
    EXPECT_EQ(Count(program.Output(), ended), 0) << program.Output();
    EXPECT_EQ(ReadProfile(UserFile("user0.log")).bank, term.bank);
    EXPECT_NE(ReadTestFile(notice), ReadTestFile(plain)) << "the notice was not on the screen";
}

INSTANTIATE_TEST_SUITE_P(Moments, TableTournamentKillTest, ::testing::ValuesIn(Moments()),
                         [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace tabletournamentkill
