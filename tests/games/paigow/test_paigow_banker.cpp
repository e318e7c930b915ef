// Rounds of Pai Gow with the human offered the bank, played through the
// room in the casino shell: the offer walking round the table, the human
// taking the bank when it may, the token over the offered seat, the
// banker's plaque keeping the seat, the dealer's own stake, the banker's
// side of every settlement, and no money made or lost but the house's.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PaiGowRoomSupport.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/paigow/PaiGowDoneDialog.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

namespace {

constexpr int kBankerWalk[kPaiGowHands] = {3, 1, 0, 2, kStudDealerSeat};
constexpr int kBankerRounds = 12;
constexpr int kBankerTournamentBuyIn = 1000;

struct BankerCase {
    const char* name;
    int variation;
    int tableMinimum;  // the casino's table choice (a tournament plays its own)
    bool tournament;
    int hostDollars;
    bool offered;     // the bank goes round the table, the token with it
    bool humanBanks;  // and the human can cover it
    bool newCard;     // entering the table awards the host a credit card
};

void PrintTo(const BankerCase& c, std::ostream* os) { *os << c.name; }

// 95 % of whole dollars, in cents: exact.
int64_t Commissioned(int64_t cents) { return cents * 95 / 100; }

class PaiGowBankerTest : public ::testing::TestWithParam<BankerCase>, protected PaiGowSeatedCasino {
protected:
    PaiGowBankerTest() : PaiGowSeatedCasino(GetParam().variation, GetParam().hostDollars) {
        const BankerCase& c = GetParam();
        h.Shell().state.tableMinimum = c.tableMinimum;
        if (c.tournament) {
            h.Shell().state.bEnteringTournament = 1;
            h.Shell().state.tournamentBuyIn = kBankerTournamentBuyIn;
            // As the tournament dialog starts one.
            h.Shell().state.tournamentLength = kStudTournamentHands;
            h.Shell().state.tournamentHand = 1;
        }
    }

    // A new credit card holds the table until its OK.
    void AnswerCards() {
        if (creditCardDialog) {
            creditCardDialog->DoClick(CreditCardDialog::kOkButton);
            ++cardsAnswered;
        }
    }
    bool Run(const std::function<bool()>& until) { return h.RunUntil(until, 20000, [this] { AnswerCards(); }); }

    int64_t Bank(int seat) { return State().GetPlayer(seat)->GetBank().Cents(); }
    // Every seat's stakes on its circles (the dealer's is nobody's money).
    int64_t Stakes(int seat) {
        return State().GetStake(seat, kPaiGowMainBet).Cents() + State().GetStake(seat, kPaiGowFortuneBet).Cents();
    }
    // The banks, and the stakes while they lie unsettled (a settled
    // circle only shows what was paid).
    int64_t TableMoney(bool withStakes) {
        int64_t sum = 0;
        for (int seat = 0; seat < kPaiGowPlayerSeats; ++seat) sum += Bank(seat) + (withStakes ? Stakes(seat) : 0);
        return sum;
    }
    bool PlaysThisRound(int seat, int banker) { return seat != banker && State().IsPlaying(seat); }

    // A click in the middle of the seat's plaque.
    void ClickPlaque(int seat) {
        Plaque* plaque = State().GetPlayer(seat)->GetCharacter()->GetPlaque();
        ASSERT_NE(plaque, nullptr);
        const sRECT& r = plaque->GetRect();
        h.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // The human's turn: the table minimum on the main circle (and the
    // Fortune table's button).
    void HumanBets() {
        ASSERT_TRUE(ToTheHumansBet());
        Money stake{Room()->GetMinDollarBet(), 0};
        State().GetBet(0, kPaiGowMainBet).AddToBet(stake, 0, true);
        if (Fortune()) {
            ASSERT_NE(finishedBettingDialog, nullptr);
            finishedBettingDialog->DoClick(0);
        }
    }
    // The house way, picked and confirmed as the human would.
    void HumanSetsHand() {
        ASSERT_TRUE(ToSetTheHand());
        CardValue a, b;
        State().AI().GetBestLowCardHand(0, &a, &b);
        Room()->ClickCard(State().GetIndexOfCardInHand(0, a));
        Room()->ClickCard(State().GetIndexOfCardInHand(0, b));
        if (PaiGowDoneDialog* done = Room()->GetDoneDialog()) done->DoClick(PaiGowDoneDialog::kContinueButton);
        ASSERT_TRUE(State().IsHandSet(0));
    }

    int cardsAnswered = 0;
};

TEST_P(PaiGowBankerTest, RoundsWithTheBankOfferedToTheHuman) {
    const BankerCase& c = GetParam();
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    AnswerCards();
    ASSERT_EQ(h.Shell().state.bInTournament != 0, c.tournament);
    State().SetShouldAllowHumanBankers(true);
    const int minimum = Room()->GetMinDollarBet();
    const int64_t m = int64_t{minimum} * 100;
    zebView* token = Display().GetBankerMarker();
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->GetView(), 2019) << "the BANKER token";

    // The round the room started may have chosen its banker already.
    ASSERT_TRUE(Run([&] { return State().GetBanker() != -1; }));
    ASSERT_EQ(State().GetBanker(), kStudDealerSeat);
    EXPECT_EQ(cardsAnswered, c.newCard ? 1 : 0) << "the card held the table until its OK";
    // What the house has paid out in all, less what it took.
    int64_t housePaid = 0;
    const int64_t start = TableMoney(true);
    int humanBankerRounds = 0;

    for (int round = 0; round < kBankerRounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        if (round > 0) {
            // Between rounds nobody banks; the next start chooses anew.
            ASSERT_EQ(State().GetBanker(), -1);
            const int position = State().GetOfferPosition();
            const int next = kBankerWalk[(position + 1) % kPaiGowHands];
            const bool ask = c.offered && next == 0 && State().CanBeTheBanker(0);
            if (ask) h.AnswerWithKey('y');
            const size_t boxes = h.Boxes().size();
            finishedViewingDialog->DoClick(0);
            ASSERT_TRUE(Run([&] { return State().GetBanker() != -1; }));

            EXPECT_EQ(State().GetOfferPosition(), c.offered ? (position + 1) % kPaiGowHands : position);
            ASSERT_EQ(h.Boxes().size(), boxes + (ask ? 1 : 0)) << "only a human who can cover is asked";
            if (ask) {
                EXPECT_EQ(h.Boxes().back().caption, GSS("SID_PAIGOWPOKER_PLAYBANKER"));
                EXPECT_NE(h.Boxes().back().text.find("Host"), std::string::npos) << h.Boxes().back().text;
            }
            EXPECT_EQ(State().GetBanker(), ask ? 0 : kStudDealerSeat);
            EXPECT_EQ(State().bankerMarkerSeat, c.offered ? next : -1);
        }
        const int banker = State().GetBanker();
        const bool humanBanker = banker == 0;
        humanBankerRounds += humanBanker ? 1 : 0;

        // Betting: a human banker places nothing; the dealer stakes the
        // table minimum on its own hand against it, charged to nobody.
        const int64_t bankerBefore = Bank(0);
        bool bankerAskedToBet = false, dealerStakedEarly = false;
        if (humanBanker) {
            ASSERT_TRUE(h.RunUntil([&] { return !State().PreGame(); }, 20000, [&] {
                AnswerCards();
                bankerAskedToBet = bankerAskedToBet || State().GetNextPlayerToBet() == 0;
                for (int seat = 1; seat < kPaiGowPlayerSeats; ++seat)
                    dealerStakedEarly = dealerStakedEarly || (State().DealerStakePlaced() &&
                                                              PlaysThisRound(seat, banker) &&
                                                              !State().GetPlayer(seat)->bHasBet);
            }));
            EXPECT_FALSE(bankerAskedToBet);
            EXPECT_FALSE(dealerStakedEarly) << "the dealer's hand bets after every seat";
            EXPECT_TRUE(State().DealerStakePlaced());
            EXPECT_EQ(State().GetDealerStake().Cents(), m);
        } else {
            HumanBets();
            if (HasFatalFailure()) return;
            EXPECT_FALSE(State().DealerStakePlaced());
        }

        // Every stake down, every hand dealt, none settled.
        ASSERT_TRUE(ToSetTheHand());
        // The token sits over the seat offered the bank, whoever took it.
        if (round > 0 && c.offered) {
            EXPECT_TRUE(token->IsVisible());
            EXPECT_EQ(token->GetCel(), PaiGowDisplay::BankerMarkerCel(State().bankerMarkerSeat));
        } else if (!c.offered) {
            EXPECT_FALSE(token->IsVisible());
        }
        if (humanBanker) {
            EXPECT_EQ(Bank(0), bankerBefore);
            EXPECT_EQ(State().GetStake(0, kPaiGowMainBet).Cents(), 0);
            EXPECT_EQ(State().bankerMarkerSeat, 0);
            EXPECT_EQ(token->GetCel(), PaiGowDisplay::BankerMarkerCel(0));
            // The banker's seat stays put for the round.
            const size_t boxes = h.Boxes().size();
            ClickPlaque(0);
            if (HasFatalFailure()) return;
            ASSERT_EQ(h.Boxes().size(), boxes + 1);
            EXPECT_EQ(h.Boxes().back().text, GSS("SID_PAIGOWPOKER_CANTCHANGEBANKER"));
            EXPECT_EQ(h.Boxes().back().caption, GSS("SID_PAIGOWPOKER_PLAYERCHANGES"));
            EXPECT_EQ(State().GetBanker(), 0);
            EXPECT_STREQ(State().GetPlayer(0)->GetName(), "Host");
        }
        if (!Fortune()) {
            EXPECT_EQ(TableMoney(true) - housePaid, start) << "stakes left the banks, nothing more";
        }
        int64_t stake[kPaiGowPlayerSeats] = {}, bank[kPaiGowPlayerSeats] = {};
        for (int seat = 0; seat < kPaiGowPlayerSeats; ++seat) {
            stake[seat] = State().GetStake(seat, kPaiGowMainBet).Cents();
            bank[seat] = Bank(seat);
            if (PlaysThisRound(seat, banker)) {
                EXPECT_GT(stake[seat], 0) << seat;
                EXPECT_EQ(stake[seat] % 100, 0) << "whole dollars";
            }
        }

        HumanSetsHand();
        if (HasFatalFailure()) return;
        // Settled along the walk, the banker skipped, the dealer's hand last.
        std::vector<int> settled, walk;
        bool seen[kPaiGowHands] = {};
        for (int seat : kBankerWalk)
            if (PlaysThisRound(seat, banker) || (seat == kStudDealerSeat && humanBanker)) walk.push_back(seat);
        const auto noteSettled = [&] {
            AnswerCards();
            for (int seat : kBankerWalk) {
                const bool done = seat == kStudDealerSeat ? State().DealerStakeSettled()
                                                          : State().GetPlayer(seat)->bFinishedThisGame != 0;
                if (done && !seen[seat]) settled.push_back(seat);
                seen[seat] = seen[seat] || done;
            }
        };
        ASSERT_TRUE(h.RunUntil([&] { return finishedViewingDialog != nullptr; }, 20000, noteSettled))
            << "cur " << State().GetCurPlayerIndex() << " banker " << State().GetBanker() << " boxes "
            << h.Boxes().size() << " modal " << (h.Shell().GetModalPlane() != nullptr);
        EXPECT_EQ(settled, walk);
        if (Fortune()) continue;  // the Fortune bets settle by their own tables

        // Settlement. The banker's side: a winner's full stake out, 95 % of
        // a loser's in; the dealer's hand likewise on the table minimum.
        // The seat's side: its stake and 95 % of it back on a win, the
        // stake on a push, nothing on a loss. The house keeps the rest.
        int64_t bankerGets = 0;
        for (int seat = 0; seat < kPaiGowPlayerSeats; ++seat) {
            if (!PlaysThisRound(seat, banker)) continue;
            SCOPED_TRACE(::testing::Message() << "seat " << seat);
            const int result = State().GetHandResult(seat);
            const int64_t s = stake[seat];
            ASSERT_TRUE(result == kPaiGowWins || result == kPaiGowLoses || result == kPaiGowPush) << result;
            const int64_t back = result == kPaiGowWins ? s + Commissioned(s) : result == kPaiGowPush ? s : 0;
            EXPECT_EQ(Bank(seat) - bank[seat], back) << "result " << result;
            if (humanBanker) {
                bankerGets += result == kPaiGowWins ? -s : result == kPaiGowLoses ? Commissioned(s) : 0;
                housePaid -= result == kPaiGowPush ? 0 : s - Commissioned(s);
            } else {
                housePaid += back - s;
            }
        }
        if (humanBanker) {
            const int dealer = State().GetHandResult(kStudDealerSeat);
            ASSERT_TRUE(State().DealerStakeSettled());
            ASSERT_NE(dealer, -1) << "the dealer's hand is settled against the banker";
            const int64_t d = dealer == kPaiGowWins ? -m : dealer == kPaiGowLoses ? Commissioned(m) : 0;
            bankerGets += d;
            housePaid += d;
            EXPECT_EQ(Bank(0) - bank[0], bankerGets);
        }
        EXPECT_EQ(TableMoney(false) - housePaid, start) << "the banks and the house's result";
    }
    EXPECT_EQ(humanBankerRounds > 0, c.humanBanks) << humanBankerRounds << " rounds banked by the human";
    if (c.humanBanks) {
        EXPECT_GE(humanBankerRounds, 2) << "offered every fifth round";
    }
}

const BankerCase kBankerCases[] = {
    {"FiveDollarTable", kPaiGowPlainVariation, 5, false, 9000, true, true, false},
    {"TenDollarTable", kPaiGowPlainVariation, 10, false, 20000, true, true, true},
    {"TwentyFiveDollarTable", kPaiGowPlainVariation, 25, false, 25000, true, true, true},
    {"BankTooSmallToCover", kPaiGowPlainVariation, 5, false, 3000, true, false, false},
    {"HundredDollarTable", kPaiGowPlainVariation, 100, false, 12000, false, false, true},
    {"Tournament", kPaiGowPlainVariation, 5, true, 12000, false, false, false},
    {"FortuneTable", kPaiGowFortuneVariation, 5, false, 12000, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Tables, PaiGowBankerTest, ::testing::ValuesIn(kBankerCases),
                         [](const ::testing::TestParamInfo<BankerCase>& info) { return info.param.name; });

}  // namespace
