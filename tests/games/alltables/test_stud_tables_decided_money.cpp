// What every way out of a stud table's round reads of a seat: a stake
// counts as waiting on an outcome until the cards that decide it are up
// with no choice left (a fold decides at once), then as decided, bringing
// to the bank what the seat's own settlement pays it, until that
// settlement (or a side bet's own step) does. A table of rounds, each
// brought through its moments by hand on the game's rules state.

#include <gtest/gtest.h>

#include <cstring>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "games/bigraise/BigRaiseRules.h"
#include "games/bigraise/BigRaiseSetup.h"
#include "games/bigraise/BigRaiseState.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/caribbeanstud/CaribbeanStudState.h"
#include "games/fourcardpoker/FourCardPokerSetup.h"
#include "games/fourcardpoker/FourCardPokerState.h"
#include "games/letitride/LetItRideRules.h"
#include "games/letitride/LetItRideSetup.h"
#include "games/letitride/LetItRideState.h"
#include "games/paigow/PaiGowSetup.h"
#include "games/paigow/PaiGowState.h"
#include "games/studtable/StudTestCards.h"
#include "games/studtable/StudTestSupport.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"
#include "games/threecardpoker/ThreeCardPokerState.h"

// Amounts in the failures as cents.
inline void PrintTo(const Money& m, std::ostream* out) { *out << m.Cents() << " cents"; }

namespace {

const Money kNone{0, 0};
Money Dollars(int d) { return Money{d, 0}; }

// A round at one table: the human at seat 0 with $1,000, a computer
// player at seat 1 when asked, and the checks of the human's money.
class Round {
public:
    explicit Round(const StudTableSetup& spec) : seats_(spec), table_(spec) { seats_.Install(5); }
    ~Round() {
        seats_.seam.state = nullptr;
        state_.reset();
        seats_.Uninstall();
    }

    template <class State, class... Args>
    State& Make(bool computer, Args... args) {
        auto state = std::make_unique<State>(table_, args...);
        State& made = *state;
        state_ = std::move(state);
        seats_.seam.state = state_.get();
        seats_.Seat(0, 1000);
        if (computer) seats_.Seat(1, 1000, PLAYER_AI);
        state_->Init();
        return made;
    }

    CasinoPlayer& Human() { return *state_->GetPlayer(0); }
    // The human's choice, made.
    void Choose(int choice) {
        state_->ApplyDecision(0, choice);
        state_->SetDecisionMade(0, true);
    }
    void Stake(int kind, int dollars, int seat = 0) { seats_.Stake(*state_, seat, kind, dollars); }
    // The hand from text ("Kh9c"), the rest of its slots empty.
    void Cards(int seat, const char* text) {
        const size_t cards = std::strlen(text) / 2;
        for (int i = 0; i < kStudMaxCards; ++i)
            state_->SetPlayerCard(seat, i, static_cast<size_t>(i) < cards ? StudTextCard(text + 2 * i) : kNoCard);
    }

    // Every stake still waits.
    void Waiting(Money stakes, const char* moment) { Holds(stakes, kNone, moment); }
    // `waiting` still waits on an outcome; `decided` is decided.
    void Holds(Money waiting, Money decided, const char* moment) {
        SCOPED_TRACE(moment);
        Money back{0, 0}, staked{0, 0};
        state_->GetDecidedReturn(0, back, staked);
        EXPECT_EQ(state_->GetTotalBet(0), waiting);
        EXPECT_EQ(staked, decided);
        if (decided.Cents() == 0) {
            EXPECT_EQ(back, kNone);
        }
    }
    // Nothing is staked any more, but `back` is still owed.
    void Owes(Money back, const char* moment) {
        SCOPED_TRACE(moment);
        Money owed{0, 0}, staked{0, 0};
        state_->GetDecidedReturn(0, owed, staked);
        EXPECT_EQ(state_->GetTotalBet(0), kNone);
        EXPECT_EQ(staked, kNone);
        EXPECT_EQ(owed, back);
    }
    // The step `settle` pays into the bank what the decided bets it
    // settles were counted to bring, so what every exit gives (bank,
    // stakes waiting and decided returns) is the same before and after it.
    // `paidAtLeast` guards against a step that pays nothing and a count
    // that says so.
    void PaidAsDecided(const std::function<void()>& settle, Money paidAtLeast, const char* moment) {
        SCOPED_TRACE(moment);
        const Money bankBefore = Human().GetBank();
        const Money exitsBefore = ExitsGive();
        settle();
        EXPECT_EQ(ExitsGive(), exitsBefore);
        EXPECT_GE(Human().GetBank() - bankBefore, paidAtLeast);
    }
    // The seat's settlement as the round flow makes it.
    void Resolve(int seat = 0) {
        state_->Payout(seat);
        state_->GetPlayer(seat)->bFinishedThisGame = 1;
    }

private:
    Money ExitsGive() {
        Money back{0, 0}, staked{0, 0};
        state_->GetDecidedReturn(0, back, staked);
        return Human().GetBank() + state_->GetTotalBet(0) + back;
    }

    StudSeatsBase seats_;
    NullStudTable table_;
    std::unique_ptr<StudState> state_;
};

// ---- The rounds ------------------------------------------------------------------------------------

// $10 on each circle, all in on the nines; the community makes three of a
// kind, which pays the bonus.
void BigRaiseAllIn(Round& r) {
    auto& s = r.Make<BigRaiseState>(false);
    for (int kind : {kBigRaiseBonusBet, kBigRaiseAnteBet, kBigRaiseBigRaiseBet}) r.Stake(kind, 10);
    r.Cards(0, "9c9d");
    r.Cards(kStudDealerSeat, "KdQh4h");
    s.DealFinished();
    r.Waiting(Dollars(30), "dealt, the choice to make");
    r.Choose(kBigRaiseAllIn);
    r.Waiting(Dollars(30), "all in");
    s.ShowHandFaceUp(kStudDealerSeat);
    r.Waiting(Dollars(30), "the dealer's hand up, no community yet");
    LogicalDeck& deck = s.GetDeck();
    const char* community = "9s2c7d";
    for (int i = 0; i < 3; ++i) deck.MoveCard(StudTextCard(community + 2 * i), deck.GetTopCardIndex() - i);
    s.LayCommunityCards();
    r.Holds(kNone, Dollars(30), "the community out");
    r.PaidAsDecided([&] { r.Resolve(); }, Dollars(80 + 20 + 20), "the seat's settlement");
    r.Waiting(kNone, "settled");
}

// A Big Raise kept back at the choice goes home; the ante alone rides.
void BigRaiseAnteOnly(Round& r) {
    auto& s = r.Make<BigRaiseState>(false);
    r.Stake(kBigRaiseAnteBet, 10);
    r.Stake(kBigRaiseBigRaiseBet, 10);
    r.Cards(0, "9c4d");
    r.Cards(kStudDealerSeat, "KdQh4h");
    s.DealFinished();
    r.Choose(kBigRaiseRiskAnte);
    r.Waiting(Dollars(10), "the big raise back");
    s.LayCommunityCards();
    r.Holds(kNone, Dollars(10), "the community out");
    r.PaidAsDecided([&] { r.Resolve(); }, kNone, "the seat's settlement");
    r.Waiting(kNone, "settled");
}

// Ante and Pair Plus on three kings; played; the dealer's queen qualifies.
void ThreeCardPokerPlayed(Round& r) {
    auto& s = r.Make<ThreeCardPokerState>(false);
    r.Stake(kThreeCardPokerAnteBet, 10);
    r.Stake(kThreeCardPokerPairPlusBet, 5);
    r.Cards(0, "KcKdKh");
    r.Cards(kStudDealerSeat, "Qs7s2d");
    r.Waiting(Dollars(15), "dealt, the choice to make");
    r.Choose(kThreeCardPokerPlay);
    // Pair Plus rides on the seat's own cards alone.
    r.Holds(Dollars(20), Dollars(5), "played");
    s.ShowHandFaceUp(kStudDealerSeat);
    r.Holds(kNone, Dollars(25), "the dealer's hand up");
    r.PaidAsDecided([&] { r.Resolve(); }, Dollars(25 + 150), "the seat's settlement");
    r.Waiting(kNone, "settled");
}

// A change of players once the dealer's hand is up cuts the round short:
// the seat is paid what its decided bets bring, as every exit pays it.
void ThreeCardPokerCutShort(Round& r) {
    auto& s = r.Make<ThreeCardPokerState>(false);
    r.Stake(kThreeCardPokerAnteBet, 10);
    r.Cards(0, "KcKdKh");
    r.Cards(kStudDealerSeat, "Qs7s2d");
    r.Choose(kThreeCardPokerPlay);
    s.ShowHandFaceUp(kStudDealerSeat);
    r.PaidAsDecided([&] { s.ReturnUnresolvedStakes(); }, Dollars(20 + 20 + 40), "the players changed");
    r.Waiting(kNone, "the circles cleared");
}

// A fold settles the seat at once: ante and Pair Plus lost.
void ThreeCardPokerFolded(Round& r) {
    r.Make<ThreeCardPokerState>(false);
    r.Stake(kThreeCardPokerAnteBet, 10);
    r.Stake(kThreeCardPokerPairPlusBet, 5);
    r.Cards(0, "Kc5d2h");
    r.Cards(kStudDealerSeat, "Qs7s2d");
    r.Choose(kThreeCardPokerFold);
    r.Waiting(kNone, "folded");
    EXPECT_EQ(r.Human().GetBank(), Dollars(985));
}

// Ante and coin on a flush; called; the coin is decided by the call and
// stays so after the seat's settlement until its own.
void CaribbeanStudCalled(Round& r) {
    auto& s = r.Make<CaribbeanStudState>(false);
    r.Stake(kCaribbeanStudAnteBet, 10);
    s.InsertCoin(0);
    r.Cards(0, "2h6h9hJhKh");
    r.Cards(kStudDealerSeat, "AsKs8c4dTd");
    r.Waiting(Dollars(11), "dealt, the choice to make");
    r.Choose(kCaribbeanStudCall);
    r.Holds(Dollars(30), Dollars(1), "called");
    s.ShowHandFaceUp(kStudDealerSeat);
    r.Holds(kNone, Dollars(31), "the dealer's hand up");
    r.PaidAsDecided([&] { r.Resolve(); }, Dollars(10 + 20 + 100), "the seat's settlement");
    r.Holds(kNone, Dollars(1), "the coin after the seat");
    r.PaidAsDecided([&] { s.PayoutJackpot(0); }, Dollars(50), "the coin's settlement");
    r.Waiting(kNone, "settled");
}

// A fold loses the ante at once and decides the coin, lost.
void CaribbeanStudFolded(Round& r) {
    auto& s = r.Make<CaribbeanStudState>(false);
    r.Stake(kCaribbeanStudAnteBet, 10);
    s.InsertCoin(0);
    r.Cards(0, "2h6h9hJhKh");
    r.Cards(kStudDealerSeat, "AsKs8c4dTd");
    r.Choose(kCaribbeanStudFold);
    r.Holds(kNone, Dollars(1), "folded");
    r.PaidAsDecided([&] { s.PayoutJackpot(0); }, kNone, "the coin's settlement");
    r.Waiting(kNone, "settled");
}

// Ante, Aces Up and three antes to play on aces up; a discard; the
// dealer's pair of queens.
void FourCardPokerPlayed(Round& r) {
    auto& s = r.Make<FourCardPokerState>(false);
    r.Stake(kFourCardPokerAnteBet, 10);
    r.Stake(kFourCardPokerAcesUpBet, 5);
    r.Cards(0, "AhAdKs7c2h");
    r.Cards(kStudDealerSeat, "QsQd6c5s9h3d");
    r.Waiting(Dollars(15), "dealt, the choice to make");
    r.Stake(kFourCardPokerPlayBet, 30);
    r.Choose(kFourCardPokerPlay);
    // The Aces Up rides on the four kept: the discard is still to come.
    r.Waiting(Dollars(45), "played");
    s.Discard(0, 4);
    s.ShowHandFaceUp(kStudDealerSeat);
    r.Holds(kNone, Dollars(45), "the dealer's hand up");
    r.PaidAsDecided([&] { r.Resolve(); }, Dollars(20 + 60 + 10), "the seat's settlement");
    r.Waiting(kNone, "settled");
}

// A fold loses the ante at once and decides the Aces Up on the five cards.
void FourCardPokerFolded(Round& r) {
    r.Make<FourCardPokerState>(false);
    r.Stake(kFourCardPokerAnteBet, 10);
    r.Stake(kFourCardPokerAcesUpBet, 5);
    r.Cards(0, "AhAd9s7c2h");
    r.Cards(kStudDealerSeat, "QsQd6c5s9h3d");
    r.Choose(kFourCardPokerFold);
    r.Holds(kNone, Dollars(5), "folded");
    r.PaidAsDecided([&] { r.Resolve(); }, Dollars(5 + 5), "the seat's settlement");
    r.Waiting(kNone, "settled");
}

// Three bets of $10 on a pair of tens: the first rides, the second comes
// back; decided once the second community card is turned.
void LetItRideRode(Round& r) {
    auto& s = r.Make<LetItRideState>(false);
    r.Stake(kLetItRideFirstBet, 10);
    r.Cards(0, "TsTh4c");
    r.Cards(kStudDealerSeat, "Kc5d");
    r.Waiting(Dollars(30), "dealt");
    s.ApplyDecision(0, kLetItRideRide);
    s.AdvanceToNextActionRound();
    r.Waiting(Dollars(30), "the first community card turned");
    s.ApplyDecision(0, kLetItRideTakeBack);
    r.Waiting(Dollars(20), "the second bet back");
    s.AdvanceToNextActionRound();
    r.Holds(kNone, Dollars(20), "the second community card turned");
    r.PaidAsDecided([&] { r.Resolve(); }, Dollars(40), "the seat's settlement");
    r.Waiting(kNone, "settled");
}

// The human's aces over a low pair of kings against the dealer's king
// high: $10 main bet, and at the Fortune table $5 on Fortune, with a
// computer player's four of a kind for the envy bonus.
void PaiGowRound(Round& r, int variation) {
    const bool fortune = variation == kPaiGowFortuneVariation;
    auto& s = r.Make<PaiGowState>(true, variation);
    s.SetBanker(kStudDealerSeat);
    r.Stake(kPaiGowMainBet, 10);
    if (fortune) r.Stake(kPaiGowFortuneBet, 5);
    s.FinishedBetting(0);
    r.Stake(kPaiGowMainBet, 10, 1);
    s.FinishedBetting(1);
    r.Waiting(Dollars(fortune ? 15 : 10), "bets down");
    r.Cards(0, "AsAdKsKd9c8h3c");
    r.Cards(1, "7c7d7h7s5d4c2s");
    r.Waiting(Dollars(fortune ? 15 : 10), "mid-deal");
    r.Cards(kStudDealerSeat, "KcQc8d6d5s4s3d");
    s.DealFinished();
    // Fortune and envy ride on the seven cards each: decided once all are out.
    r.Holds(Dollars(10), Dollars(fortune ? 5 : 0), "every hand out");
    s.SetCardSelected(0, StudTextCard("Ks"));
    s.SetCardSelected(0, StudTextCard("Kd"));
    s.TakeSplit(0);
    r.Holds(Dollars(10), Dollars(fortune ? 5 : 0), "the human's hand set");
    s.SetHouseWay(1);
    s.TakeSplit(1);
    s.ShowHandFaceUp(kStudDealerSeat);
    s.SetHouseWay(kStudDealerSeat);
    s.TakeSplit(kStudDealerSeat);
    r.Holds(kNone, Dollars(fortune ? 15 : 10), "the banker's hand set");
    r.PaidAsDecided(
        [&] {
            s.JudgeHand(0);
            r.Resolve();
            if (fortune) s.PayoutBonus(0, 0);
        },
        Dollars(10), "the seat's settlement");
    if (!fortune) return;
    r.Owes(Dollars(5), "the envy bonus, owed after every main bet");
    r.PaidAsDecided([&] { s.PayoutBonus(0, 1); }, Dollars(5), "the envy step");
    r.Waiting(kNone, "settled");
}

// The human banks against a computer player's $10 and the dealer's own
// stake, with aces over a low pair of kings: its takings count once every
// hand is set, and each settlement pays its part.
void PaiGowHumanBanker(Round& r) {
    auto& s = r.Make<PaiGowState>(true, kPaiGowPlainVariation);
    s.SetBanker(0);
    r.Stake(kPaiGowMainBet, 10, 1);
    s.FinishedBetting(1);
    s.PlaceDealerStake();
    r.Cards(0, "AsAdKsKd9c8h3c");
    r.Cards(1, "Jc9d7h5s4c3d2h");
    r.Cards(kStudDealerSeat, "QcTc8d6d5d4s2c");
    s.DealFinished();
    r.Owes(kNone, "every hand out");
    s.SetCardSelected(0, StudTextCard("Ks"));
    s.SetCardSelected(0, StudTextCard("Kd"));
    s.TakeSplit(0);
    for (int seat : {1, kStudDealerSeat}) {
        s.SetHouseWay(seat);
        s.TakeSplit(seat);
    }
    // 95 % of the computer player's $10 and of the dealer's $5.
    r.Owes(Money{14, 25}, "every hand set");
    r.PaidAsDecided([&] { r.Resolve(1); }, Money{9, 50}, "the computer player's settlement");
    r.PaidAsDecided([&] { s.Payout(kStudDealerSeat); }, Money{4, 75}, "the dealer's hand's settlement");
    r.Owes(kNone, "settled");
}

struct MoneyRound {
    const char* name;
    const StudTableSetup& (*spec)();
    std::function<void(Round&)> play;
};

const StudTableSetup& PlainPaiGow() { return PaiGowSetup(kPaiGowPlainVariation); }
const StudTableSetup& FortunePaiGow() { return PaiGowSetup(kPaiGowFortuneVariation); }

const MoneyRound kRounds[] = {
    {"BigRaiseAllIn", BigRaiseSetup, BigRaiseAllIn},
    {"BigRaiseAnteOnly", BigRaiseSetup, BigRaiseAnteOnly},
    {"ThreeCardPokerPlayed", ThreeCardPokerSetup, ThreeCardPokerPlayed},
    {"ThreeCardPokerFolded", ThreeCardPokerSetup, ThreeCardPokerFolded},
    {"ThreeCardPokerCutShort", ThreeCardPokerSetup, ThreeCardPokerCutShort},
    {"CaribbeanStudCalled", CaribbeanStudSetup, CaribbeanStudCalled},
    {"CaribbeanStudFolded", CaribbeanStudSetup, CaribbeanStudFolded},
    {"FourCardPokerPlayed", FourCardPokerSetup, FourCardPokerPlayed},
    {"FourCardPokerFolded", FourCardPokerSetup, FourCardPokerFolded},
    {"LetItRideRode", LetItRideSetup, LetItRideRode},
    {"PaiGow", PlainPaiGow, [](Round& r) { PaiGowRound(r, kPaiGowPlainVariation); }},
    {"PaiGowHumanBanker", PlainPaiGow, PaiGowHumanBanker},
    {"FortunePaiGow", FortunePaiGow, [](Round& r) { PaiGowRound(r, kPaiGowFortuneVariation); }},
};

void PrintTo(const MoneyRound& round, std::ostream* out) { *out << round.name; }

class StudTableDecidedMoney : public ::testing::TestWithParam<MoneyRound> {};

}  // namespace

TEST_P(StudTableDecidedMoney, StakesWaitUntilTheCardsDecideThenBringWhatTheSettlementPays) {
    Round round(GetParam().spec());
    GetParam().play(round);
}

INSTANTIATE_TEST_SUITE_P(EveryStudTable, StudTableDecidedMoney, ::testing::ValuesIn(kRounds),
                         [](const ::testing::TestParamInfo<MoneyRound>& info) { return std::string(info.param.name); });
