// Every way out of a seeded round at each stud table agrees with the round
// watched to its end once the cards have decided it: SIGTERM, SIGKILL and
// the next start, and leaving by the Games menu with Yes all end with the
// bank the watched round ends with. Before that moment (the human's choice
// pending, or the deal under way) the signal and the kill give the stakes
// back and the leave loses exactly the stakes still waiting. Each table's
// deck is stacked from the ini; the human sits at seat 0 with $5,000.

#include <signal.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "games/threecardpoker/ThreeCardPokerFelt.h"
#include "profile_money.h"
#include "program_child.h"

namespace tableroundexits {

constexpr int64_t kStartCents = 500000;

std::string At(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }
std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// The $5 table of the lobby's game.
std::string AtTheTable(int lobbySlot) {
    const sPOINT game = LobbyGameButtonCentre(lobbySlot);
    return FirstRunSignInScript() + At(20, "move 630 470") + At(60, "click " + Point(game)) +
           At(70, "click " + Point(sPOINT{game.x - 40, game.y + 29}));
}

// A click on each point, ten ticks apart, the pointer brought there first.
std::string Clicks(int tick, std::initializer_list<sPOINT> points) {
    std::string s;
    for (const sPOINT p : points) {
        s += At(tick, "move " + Point(p)) + At(tick + 5, "click " + Point(p));
        tick += 10;
    }
    return s + At(tick, "move 630 300");
}

constexpr sPOINT kBettingDone{320, 423};

// $25 on each circle, all in on the nines.
std::string BigRaise() {
    return AtTheTable(kLobbyBigRaise) + At(400, "click " + Point(RackChipCentre(3))) +
           Clicks(410, {sPOINT{357, 315}, sPOINT{330, 364}, sPOINT{384, 364}}) +
           At(500, "click " + Point(kBettingDone)) + At(510, "move 630 300") + At(1900, "key a");
}

// $25 on the ante, played with the straight flush.
std::string ThreeCardPoker() {
    const threecardpoker_felt::Point ante = threecardpoker_felt::RingCentre(1);
    return AtTheTable(15) + At(400, "click " + Point(RackChipCentre(3))) + Clicks(410, {sPOINT{ante.x, ante.y}}) +
           At(480, "click " + Point(kBettingDone)) + At(490, "move 630 300") + At(1900, "key c");
}

// $25 on the ante and a coin in the slot; the deal hurried by a click; the
// flush called.
std::string CaribbeanStud() {
    return AtTheTable(3) + At(400, "click " + Point(RackChipCentre(3))) +
           Clicks(410, {sPOINT{373, 306}, sPOINT{367, 274}}) + At(480, "click " + Point(kBettingDone)) +
           At(490, "move 630 300") + At(700, "click 630 200") + At(710, "move 630 300") + At(1100, "key c");
}

// $25 on the ante and on Aces Up; three antes to play; the king discarded.
std::string FourCardPoker() {
    const sPOINT play{399, 353};
    std::string s = AtTheTable(6) + At(400, "click " + Point(RackChipCentre(3))) +
                    Clicks(410, {sPOINT{393, 308}, sPOINT{379, 263}}) + At(480, "click " + Point(kBettingDone)) +
                    At(490, "move 630 300") + At(2000, "move " + Point(play));
    // Apart enough not to make a double click.
    for (int tick : {2005, 2045, 2085}) s += At(tick, "click " + Point(play));
    return s + At(2095, "move 630 300") + At(2130, "key c") + At(2380, "key 5") + At(2390, "move 630 300") +
           At(2480, "key Enter");
}

// $25 on each of the three bets: the first rides, the second comes back.
std::string LetItRide() {
    return AtTheTable(9) + At(400, "click " + Point(RackChipCentre(3))) + Clicks(410, {sPOINT{390, 400}}) +
           At(1200, "key r") + At(1900, "key b");
}

// $5 on the main circle (and on Fortune); the two lowest cards as the low hand.
std::string PaiGow(bool fortune) {
    const sPOINT main = fortune ? sPOINT{346, 203} : sPOINT{374, 201};
    std::string s = AtTheTable(fortune ? 5 : 10) + At(400, "click " + Point(RackChipCentre(1)));
    s += fortune ? Clicks(410, {main, sPOINT{382, 185}}) : Clicks(410, {main});
    return s + At(480, "click " + Point(kBettingDone)) + At(490, "move 630 300") + At(2100, "click 393 260") +
           At(2110, "click 410 260") + At(2120, "move 630 300") + At(2200, "click 318 423") + At(2210, "move 630 300");
}

// A moment of the round and what the exits leave in the bank there.
struct Moment {
    const char* name;
    int tick;
    int64_t signalCents;  // SIGTERM, or SIGKILL and the next start
    int64_t leaveCents;   // Games, Casino Lobby, Yes
};

struct TableRound {
    const char* name;
    std::string ini;
    std::string (*script)();
    int watchedTick;      // the round paid, its result shown
    int64_t watchedCents;
    std::vector<Moment> moments;
};

std::string PlainPaiGow() { return PaiGow(false); }
std::string FortunePaiGow() { return PaiGow(true); }

// The human's hand loses to the dealer's; it holds a straight for Fortune.
const std::string kPaiGowHands =
    "PaiGowHand0=JC 9D 8S 7C 6H 5D 2S\nPaiGowHand1=KH QH JH 5C 6C 8D 3S\nPaiGowHand2=AS AD AH KS KD QS 9C\n"
    "PaiGowHand3=9S 9H 4C 2D 7D 3C 10H\nPaiGowHand4=QC 8H 6D 5S 4S 3D KC\n";

// The hands in dealing order (each game's walk says whose is whose); the
// decided moments are the first frames that show the deciding cards, or
// soon after, and always before the human's result is marked.
std::vector<TableRound> Rounds() {
    return {
        {"Big Raise",
         "BigRaiseHand0=8S 8D 9H\nBigRaiseHand1=9C AC 3D\nBigRaiseHand2=7C 2H 5D\nBigRaiseHand3=JC QS 9S\n"
         "BigRaiseHand4=KD 4H\n",
         BigRaise, 2600, 522500,
         {{"the choice pending", 1890, kStartCents, 492500}, {"the community cards out", 2020, 522500, 522500}}},
        {"Three Card Poker",
         "ThreeCardPokerHand0=9S 9H 4C\nThreeCardPokerHand1=KH QH JH\nThreeCardPokerHand2=7C 5D 2S\n"
         "ThreeCardPokerHand3=AS 7D 3C\nThreeCardPokerHand4=QS 8D 6C\n",
         ThreeCardPoker, 2500, 517500,
         {{"the choice pending", 1890, kStartCents, 497500}, {"the dealer's hand up", 2040, 517500, 517500}}},
        // The human is settled soon after the dealer's hand shows; the coin
        // after every seat.
        {"Caribbean Stud",
         "CarStudHand0=9S 9D 4C 5D 7S\nCarStudHand1=2H 6H 9H JH KH\nCarStudHand2=QC 8D 6C 3S 2D\n"
         "CarStudHand3=AC KD 7D 5C 3H\nCarStudHand4=AS KS 8C 4D 10D\n",
         CaribbeanStud, 1600, 532400,
         {{"the choice pending", 1090, kStartCents, 497400}, {"the coin to settle", 1400, 532400, 532400}}},
        {"Four Card Poker",
         "FourCardPokerHand0=9S 9H 4C 7D 2H\nFourCardPokerHand1=AH AD 7S 7C KH\nFourCardPokerHand2=8C 5D 2S JH 3D\n"
         "FourCardPokerHand3=AS KD 3C 3H JC\nFourCardPokerHand4=QS QD 6C 6S TH\n",
         FourCardPoker, 3000, 515000,
         {{"the choice pending", 1990, kStartCents, 495000}, {"the dealer's hand up", 2730, 515000, 515000}}},
        {"Let It Ride",
         "LetItRideHand0=9S 9H 4C\nLetItRideHand1=KH QH 4D\nLetItRideHand2=7C 5D 2S\nLetItRideHand3=AS 7D 3C\n"
         "LetItRideHand4=KS 9D 2H\n",
         LetItRide, 2300, 505000,
         {{"the first choice pending", 1190, kStartCents, 492500},
          {"the second community card up", 2040, 505000, 505000}}},
        // The human's low hand loses to the dealer's: the main bet is lost.
        {"Pai Gow", kPaiGowHands, PlainPaiGow, 2700, 499500,
         {{"the hand to set", 2090, kStartCents, 499500}, {"the dealer's hand set", 2390, 499500, 499500}}},
        // The Fortune bet's straight pays 2 to 1 from the moment the cards
        // are out, while the main bet still waits on the hands set.
        {"Fortune Pai Gow", kPaiGowHands, FortunePaiGow, 2700, 500500,
         {{"mid-deal", 1000, kStartCents, 499000},
          {"the hand to set, the Fortune bet decided", 2090, 501000, 500500},
          {"the dealer's hand set", 2275, 500500, 500500}}},
    };
}

// The round's script up to (not including) `tick`, then `ending`.
std::string CutAt(const std::string& script, int tick, const std::string& ending) {
    std::string kept;
    size_t from = 0;
    while (from < script.size()) {
        size_t end = script.find('\n', from);
        if (end == std::string::npos) end = script.size();
        const std::string line = script.substr(from, end - from);
        from = end + 1;
        if (line.rfind("at ", 0) == 0 && std::stoi(line.substr(3)) >= tick) break;
        kept += line + "\n";
    }
    return kept + ending;
}

class TableRoundExitsSlow : public ::testing::TestWithParam<TableRound> {
protected:
    // A fresh user folder with the round's deck.
    void Fresh() {
        std::filesystem::remove_all(folders.dir.Path("user"));
        WriteTestFile(folders.dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=0\n" + GetParam().ini);
    }
    // The bank once nothing is left on the table (a recorded stake applied
    // by a next start when there is one).
    int64_t Bank() {
        const ProfileMoney p = ReadProfileBankAndStake(folders.dir.Path("user/user0.log"));
        EXPECT_TRUE(p.read);
        EXPECT_EQ(p.stakeCents, 0) << program.Output();
        return p.bankCents;
    }
    int64_t Watched() {
        Fresh();
        EXPECT_EQ(program.RunToItsEnd(CutAt(Script(), GetParam().watchedTick, At(GetParam().watchedTick, "quit"))), 0);
        return Bank();
    }
    int64_t Term(int tick) {
        Fresh();
        EXPECT_EQ(program.RunToItsEnd(CutAt(Script(), tick, At(tick, "signal TERM"))), 0) << program.Output();
        return Bank();
    }
    // Killed at once when the frame of `tick` is out; the next start gives
    // back whatever the profile recorded.
    int64_t Kill(int tick) {
        Fresh();
        const std::string mark = folders.dir.Path("mark.tga");
        std::filesystem::remove(mark);
        const std::string script = CutAt(Script(), tick, At(tick, "shot \"" + mark + "\""));
        EXPECT_EQ(program.RunAndSignal(script, mark, SIGKILL), SIGKILL) << program.Output();
        EXPECT_EQ(program.RunToItsEnd("at 40 key Enter\nat 90 quit\n"), 0) << program.Output();
        return Bank();
    }
    // Games, Casino Lobby, and Yes to the question when one is asked.
    int64_t Leave(int tick) {
        Fresh();
        const std::string leave = At(tick, "click 52 466") + At(tick + 10, "click 78 44") +
                                  At(tick + 12, "move 630 300") + At(tick + 20, "key Enter") + At(tick + 100, "quit");
        EXPECT_EQ(program.RunToItsEnd(CutAt(Script(), tick, leave)), 0) << program.Output();
        return Bank();
    }
    std::string Script() const { return GetParam().script(); }

    ProgramFolders folders;
    ChildProgram program{folders};
};

void PrintTo(const TableRound& round, std::ostream* out) { *out << round.name; }

TEST_P(TableRoundExitsSlow, EveryExitAgreesWithTheWatchedRoundOnceDecided) {
    const TableRound& round = GetParam();
    EXPECT_EQ(Watched(), round.watchedCents);
    for (const Moment& m : round.moments) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(Term(m.tick), m.signalCents);
        EXPECT_EQ(Kill(m.tick), m.signalCents);
        EXPECT_EQ(Leave(m.tick), m.leaveCents);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStudTable, TableRoundExitsSlow, ::testing::ValuesIn(Rounds()),
                         [](const ::testing::TestParamInfo<TableRound>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace tableroundexits
