// A stud hand as a tournament's round 3 plays it, heads-up: the hand moves
// the tournament on, and the hand that leaves one bank with chips ends the
// tournament with its own line instead of the winner's.

#include "PokerTournamentTableSupport.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "poker/table/core/PokerDeckSetting.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"

namespace {

constexpr int kStud = 3;
constexpr int kCheckOrCall = 3;
constexpr int kComputerSeat = 0;

class StudTournamentHand : public PokerTournamentTableFixture {
protected:
    // Round 3 under way; only the computer in seat 0 and the human hold
    // chips, the short one of them a single chip.
    void LastRoundHeadsUp(bool computerShort) {
        Start(0, 0, kStud);
        const int chip = Table().GetLowChipAmount();
        const int computerBank = computerShort ? chip : 1000, humanBank = computerShort ? 1000 : chip;
        PokerTournamentProgress& progress = Table().TournamentProgress();
        progress.currentRound = 3;
        progress.handsPlayed = POKERTOURN_ROUND2_HANDS + 1;
        for (int32_t& setUp : progress.roundSetUp) setUp = 1;
        for (int seat = 0; seat < 7; ++seat) {
            const int bank = seat == kComputerSeat ? computerBank : seat == PokerGame::kHumanSeat ? humanBank : 0;
            Table().GetPokerPlayer(seat)->SetBank(bank);
        }
        // The button on the human: the computer is dealt first.
        Table().SetCasinoDealerSeat(PokerGame::kHumanSeat - 1);
        humanChoice = [] { return kCheckOrCall; };
        driver.Forward().onLine = [this](int seat, int line) {
            lines.emplace_back(seat, static_cast<PokerHoldemLine>(line));
        };
    }
    // Seven cards each, the computer's first (its two down cards first).
    void Stack(const std::string& computer, const std::string& human) {
        std::string cards;
        for (size_t i = 0; i < 7; ++i) cards += computer.substr(3 * i, 3) + human.substr(3 * i, 3);
        std::vector<int> faces;
        std::string why;
        ASSERT_TRUE(ReadPokerDeckSetting(cards, faces, why)) << why;
        std::vector<int> newDeck(52);
        for (int face = 0; face < 52; ++face) newDeck[static_cast<size_t>(face)] = face;
        Table().StackNextDeck(StackOnTop(faces, newDeck));
    }
    std::vector<int> SeatsSaying(std::initializer_list<PokerHoldemLine> said) const {
        std::vector<int> seats;
        for (auto [seat, line] : lines)
            if (std::find(said.begin(), said.end(), line) != said.end()) seats.push_back(seat);
        return seats;
    }

    std::vector<std::pair<int, PokerHoldemLine>> lines;
};

constexpr const char* kAces = "AS AH AD 7C 9D 3S QC ";
constexpr const char* kKings = "KS KH KD 6C 8D 2S JC ";

struct LastHandCase {
    const char* name;
    bool computerShort;
    const char *computerCards, *humanCards;
    PokerHoldemLine tournamentLine;  // kNone: the tournament goes on
};
void PrintTo(const LastHandCase& c, std::ostream* os) { *os << c.name; }

const LastHandCase kLastHandCases[] = {
    {"TheComputerTakesTheLastChip", false, kAces, kKings, PokerHoldemLine::kIWonTournament},
    {"TheHumanTakesTheLastChip", true, kKings, kAces, PokerHoldemLine::kYouWonTournament},
    {"TheShortBankDoublesUp", true, kAces, kKings, PokerHoldemLine::kNone},
};

class StudTournamentLastHand : public StudTournamentHand, public ::testing::WithParamInterface<LastHandCase> {
protected:
    // The winner dialog would end the visit to the table: the hand is
    // checked at the table, so no dialog is shown.
    void SetUp() override {
        StudTournamentHand::SetUp();
        saved_ = PokerGame::TournamentHooks();
        PokerGame::TournamentHooks() = PokerGame::TournamentRoomHooks{};
    }
    void TearDown() override {
        PokerGame::TournamentHooks() = saved_;
        StudTournamentHand::TearDown();
    }

private:
    PokerGame::TournamentRoomHooks saved_;
};

// The short bank is one chip: all in on the ante, the rest dealt without
// betting. Who ends with every chip wins the tournament and the hand's own
// win line is never said; while both hold chips the hand's winner speaks.
TEST_P(StudTournamentLastHand, EndsTheTournamentOnlyWhenOneBankIsLeft) {
    const LastHandCase& c = GetParam();
    const std::initializer_list<PokerHoldemLine> afterHandLines = {
        PokerHoldemLine::kIAmWinningTheTournament, PokerHoldemLine::kIWin, PokerHoldemLine::kIWinWithGoodHand,
        PokerHoldemLine::kIWinLargePot, PokerHoldemLine::kIWinSmallPot, PokerHoldemLine::kIWinWithoutShowdown,
        PokerHoldemLine::kYouWin, PokerHoldemLine::kYouWinWithGoodHand, PokerHoldemLine::kYouWinLargePot,
        PokerHoldemLine::kYouWinSmallPot, PokerHoldemLine::kYouWinWithoutShowdown, PokerHoldemLine::kILost,
        PokerHoldemLine::kILostWithGoodHand, PokerHoldemLine::kILostWithRunt};
    LastRoundHeadsUp(c.computerShort);
    Stack(c.computerCards, c.humanCards);
    const long chips = SeatChips();
    const int handsPlayed = Table().TournamentProgress().handsPlayed;
    ASSERT_TRUE(driver.PlayHand()) << driver.Failure();
    EXPECT_EQ(SeatChips(), chips);
    EXPECT_EQ(Table().TournamentProgress().handsPlayed, handsPlayed + 1);
    const std::vector<int> tournamentSpeakers =
        SeatsSaying({PokerHoldemLine::kIWonTournament, PokerHoldemLine::kYouWonTournament});
    if (c.tournamentLine == PokerHoldemLine::kNone) {
        EXPECT_TRUE(tournamentSpeakers.empty());
        EXPECT_EQ(SeatsSaying(afterHandLines).size(), 1u);
        EXPECT_FALSE(roomPoker->IsTournamentOver());
        return;
    }
    EXPECT_EQ(SeatsSaying({c.tournamentLine}).size(), 1u);
    EXPECT_EQ(tournamentSpeakers.size(), 1u);
    // The winning computer speaks for itself; any computer seated may speak to the human.
    if (c.tournamentLine == PokerHoldemLine::kIWonTournament) {
        EXPECT_EQ(SeatsSaying({c.tournamentLine}), std::vector<int>{kComputerSeat});
    }
    EXPECT_TRUE(SeatsSaying(afterHandLines).empty());
    EXPECT_TRUE(roomPoker->IsTournamentOver());
}

INSTANTIATE_TEST_SUITE_P(Cases, StudTournamentLastHand, ::testing::ValuesIn(kLastHandCases),
                         [](const ::testing::TestParamInfo<LastHandCase>& info) { return info.param.name; });

}  // namespace
