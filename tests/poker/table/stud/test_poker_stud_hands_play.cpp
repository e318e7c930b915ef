// The stud betting round at the poker room: who brings it in and who
// opens, the bring-in and its completion, the raise slots, who gets cards,
// how the seventh card shows, the pair-catch remark and the human's panel.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StudHandsTestSupport.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/panels/PokerBettingPanel.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/core/PokerScriptActions.h"
#include "poker/table/stud/PokerStudPlayScript.h"

namespace {

class StudPlayTest : public StudHandsFixture {
protected:
    // Seats 3, 4 and 5 with the button on 3: cards go 4, 5, 3.
    void ThreeSeats(int master = kStud) { SetUpHand(master, {3, 4, 5}, 2); }
    // Each act with the cards each hand held then.
    struct Seen {
        int cards, seat, action;
        long chips;
        int raisesLeft;
        std::string tag;  // the seat's play tag, both lines
    };
    void WatchActs() {
        driver.Forward().onAct = [this](int seat, int action, long chips) {
            PokerSeatTags& tags = Table().GetPokerPlayer(seat)->GetTags();
            std::string tag;
            for (zebText* t : {tags.PlayText(), tags.AmountText()})
                if (t && !t->IsHidden() && t->GetText()) tag += std::string(tag.empty() ? "" : " ") + t->GetText();
            seen.push_back({Table().GetStudHandState().cardsInStudHand, seat, action, chips,
                            Table().GetPot().GetRaisesLeft(), tag});
        };
    }
    const Seen* First(int cards, int action = -1) const {
        for (const Seen& s : seen)
            if (s.cards == cards && (action < 0 || s.action == action)) return &s;
        return nullptr;
    }
    std::vector<Seen> seen;
};

// The worst up card brings it in; equal worst cards leave the first after
// the dealer (suits never count).
TEST_F(StudPlayTest, TheWorstUpCardBringsItIn) {
    const struct {
        std::vector<std::string> up;  // third-street cards of seats 4, 5, 3
        int bringIn;
    } cases[] = {
        {{"2C", "2D", "KH"}, 4},
        {{"KH", "2D", "2C"}, 5},
        {{"9C", "KC", "3H"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bringIn);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        ThreeSeats();
        Everyone(kCheckOrCall);
        StackStud({{"9S", "TS", c.up[0]}, {"9H", "TH", c.up[1]}, {"9D", "TD", c.up[2]}});
        seen.clear();
        WatchActs();
        ASSERT_TRUE(PlayHand());
        const Seen* bringIn = First(3, kPokerActBringIn);
        ASSERT_NE(bringIn, nullptr);
        EXPECT_EQ(bringIn->seat, c.bringIn);
        EXPECT_EQ(bringIn->chips, Table().GetCasinoBlindChipAmount());
        // Its tag names it, with its amount.
        EXPECT_EQ(bringIn->tag, std::string(GSS("SID_POKER_BRINGIN")) + " " +
                                    FormatPlayTagAmount(Table().GetCasinoBlindChipAmount()));
        // The forced bet opens the round: one raise slot more than later rounds.
        EXPECT_EQ(bringIn->raisesLeft, 4);
        const Seen* later = First(4);
        ASSERT_NE(later, nullptr);
        EXPECT_EQ(later->raisesLeft, 3);
    }
}

// A bank that holds just the bring-in after the ante goes all in; the
// all-in seat still gets every card; a seat that folds gets no more.
TEST_F(StudPlayTest, ABankOfJustTheBringInGoesAllIn) {
    ThreeSeats();
    Everyone(kCheckOrCall);
    seatChoice[3] = [] { return kFold; };
    StackStud({{"9S", "TS", "2C"}, {"9H", "TH", "KD"}, {"9D", "TD", "QH"}});  // seat 4 brings in
    WatchActs();
    auto watched = driver.Forward().onAct;
    driver.Forward().onAct = [&](int seat, int action, long chips) {
        // Once its ante is in, seat 4 keeps just the bring-in: the rest moves to seat 3, so no chip is lost.
        if (seat == 4 && action == kPokerActAnte) {
            const int bringIn = static_cast<int>(Table().GetCasinoBlindChipAmount() * Table().GetLowChipAmount());
            Seat(3).SetBank(Seat(3).GetBank() + Seat(4).GetBank() - bringIn);
            Seat(4).SetBank(bringIn);
        }
        watched(seat, action, chips);
    };
    ASSERT_TRUE(PlayHand());
    const Seen* bringIn = First(3, kPokerActBringIn);
    ASSERT_NE(bringIn, nullptr);
    EXPECT_EQ(bringIn->seat, 4);
    EXPECT_EQ(bringIn->chips, Table().GetCasinoBlindChipAmount());
    EXPECT_EQ(Seat(4).GetPlayerStatus(), PokerSeatView::ALLIN);
    EXPECT_EQ(CardsDealtTo(4).size(), 7u);
    EXPECT_EQ(CardsDealtTo(3).size(), 3u);
}

// The first raise after the bring-in completes it to the first bet; the
// next raise is a full one.
TEST_F(StudPlayTest, TheCompletionRaiseThenFullRaises) {
    ThreeSeats();
    Everyone(kCheckOrCall);
    StackStud({{"9S", "TS", "KC"}, {"9H", "TH", "QD"}, {"9D", "TD", "2H"}});  // seat 3 brings in
    int raises = 0;
    seatChoice[4] = [&] { return raises++ == 0 ? kRaise : kCheckOrCall; };
    humanChoice = [&] { return raises++ == 1 ? kRaise : kCheckOrCall; };
    WatchActs();
    ASSERT_TRUE(PlayHand());
    std::vector<const Seen*> thirdStreetRaises;
    for (const Seen& s : seen)
        if (s.cards == 3 && s.action == kPokerActRaise) thirdStreetRaises.push_back(&s);
    ASSERT_EQ(thirdStreetRaises.size(), 2u);
    const long first = static_cast<long>(Table().GetCasinoFirstChipAmount());
    EXPECT_EQ(thirdStreetRaises[0]->seat, 4);
    EXPECT_EQ(thirdStreetRaises[0]->chips, first);  // the bring-in called, the rest completed
    EXPECT_EQ(thirdStreetRaises[1]->seat, 5);
    EXPECT_EQ(thirdStreetRaises[1]->chips, 2 * first);  // the completed bet called and a full bet on it
}

// From fourth street the best up cards open; equal best cards leave the
// first after the dealer.
TEST_F(StudPlayTest, TheBestUpCardsOpenLaterStreets) {
    const struct {
        std::vector<std::string> fourth;  // fourth-street cards of seats 4, 5, 3
        int opener;
    } cases[] = {
        {{"3C", "QC", "8D"}, 5},       // a pair of queens showing
        {{"KS", "QC", "KD"}, 4},       // kings against kings: the first after the dealer
        {{"3C", "4D", "7D"}, 3},       // a king with a seven showing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        ThreeSeats();
        Everyone(kCheckOrCall);
        StackStud({{"9S", "TS", "KC", c.fourth[0]}, {"9H", "TH", "QD", c.fourth[1]}, {"9D", "TD", "KH", c.fourth[2]}});
        seen.clear();
        WatchActs();
        ASSERT_TRUE(PlayHand());
        const Seen* open = First(4);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->seat, c.opener);
    }
}

// A computer's seventh card comes face down; the human's face up, and his
// three hole cards are marked.
TEST_F(StudPlayTest, TheSeventhCardIsDownForComputersAndUpForTheHuman) {
    ThreeSeats();
    Everyone(kCheckOrCall);
    std::map<int, bool> seventhUp;
    int marked = 0;
    driver.Forward().onDeal = [&](int seat, int) {
        if (seat < 0 || CardsDealtTo(seat).size() != 7) return;
        seventhUp[seat] = FaceUp(dynamic_cast<Card*>(Seat(seat).GetHand()->At(0)));
        // Seat 3's card comes after the human's has landed.
        if (seat == 3)
            for (int i = 0; i < 3; ++i)
                if (zebView* m = Seat(kHumanSeat).GetHoleCardMarker(i); m && m->IsNotHidden()) ++marked;
    };
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(seventhUp, (std::map<int, bool>{{3, false}, {4, false}, {5, true}}));
    EXPECT_EQ(marked, 3);
}

// The human's hole cards stay marked for as long as they are his: through
// his own acts, the others' acts and the cards dealt to the others, not
// only while the panel waits for him.
TEST_F(StudPlayTest, TheHumansHoleCardsStayMarkedWhileHeHoldsThem) {
    for (int master : {kStud, kStudHighLow}) {
        SCOPED_TRACE(master);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        ThreeSeats(master);
        Everyone(kCheckOrCall);
        std::vector<std::string> unmarked;
        int looked = 0;
        auto look = [&](const char* when, int seat) {
            PokerPlayer& human = Seat(kHumanSeat);
            if (human.GetPlayerStatus() != PokerSeatView::ACTIVE || CardsDealtTo(kHumanSeat).size() < 3) return;
            const int holes = human.GetLogicalStudHandHoleCards().GetSize();
            int marked = 0;
            for (int i = 0; i < 3; ++i)
                if (zebView* m = human.GetHoleCardMarker(i); m && m->IsNotHidden()) ++marked;
            ++looked;
            if (marked != holes)
                unmarked.push_back(std::string(when) + " of seat " + std::to_string(seat) + " with " +
                                   std::to_string(CardsDealtTo(kHumanSeat).size()) + " cards: " +
                                   std::to_string(marked) + " of " + std::to_string(holes) + " marked");
        };
        driver.Forward().onAct = [&](int seat, int, long) { look("act", seat); };
        // The human's own card is marked once it lands; the others' come after his has.
        driver.Forward().onDeal = [&](int seat, int) {
            if (seat != kHumanSeat) look("card", seat);
        };
        ASSERT_TRUE(PlayHand());
        EXPECT_GT(looked, 10);
        EXPECT_TRUE(unmarked.empty()) << unmarked.size() << " looks, first: " << unmarked.front();
    }
}

// A pair showing on fourth street earns one remark a street in stud, none
// in high-low.
TEST_F(StudPlayTest, APairCaughtOnFourthStreetIsRemarkedOnOnce) {
    for (int master : {kStud, kStudHighLow}) {
        SCOPED_TRACE(master);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        SetUpHand(master, {3, 4, 6}, 2);  // computers only: 4, 6, 3
        lines.clear();
        Everyone(kCheckOrCall);
        StackStud({{"9S", "TS", "KC", "KD"}, {"9H", "TH", "QD", "QH"}, {"9D", "TD", "2H", "5C"}});
        ASSERT_TRUE(PlayHand());
        const auto remarks = Lines(static_cast<int>(PokerHoldemLine::kIGotGoodCatch));
        if (master == kStud) {
            ASSERT_EQ(remarks.size(), 1u);
            EXPECT_EQ(remarks[0], 4);
        } else {
            EXPECT_TRUE(remarks.empty());
        }
    }
}

// The human's turn: the panel suggests what the computer player would do
// in his place and leaves out the open button on third street only.
TEST_F(StudPlayTest, TheHumanIsAskedThroughThePanel) {
    SetUpHand(kStud, {4, 5}, 4);
    seatChoice[4] = [] { return kCheckOrCall; };
    std::vector<std::pair<int, int>> asked;  // cards, whether the suggestion followed the choice
    humanChoice = [&] {
        auto* panel = dynamic_cast<MakePlayDialog*>(Table().GetActionPanel());
        if (panel && panel->IsNotHidden()) {
            asked.emplace_back(Table().GetStudHandState().cardsInStudHand,
                               panel->GetSuggestedAction() == PokerSuggestedButton(StudScriptState().nTutorialChoice));
            panel->ClickAction(MakePlayDialog::kCallOrCheck);
        }
        return -1;
    };
    ASSERT_TRUE(PlayHand());
    ASSERT_GE(asked.size(), 5u);
    for (auto [cards, followed] : asked) EXPECT_TRUE(followed) << cards;
}

// With nothing to call the panel offers a check and a raise on third street
// (the bring-in has opened it) and a check and an open on later streets.
TEST_F(StudPlayTest, TheOpenButtonIsLeftOutOnThirdStreetOnly) {
    std::vector<std::pair<int, std::string>> freeAsks;  // cards, the raise button's label key
    // One of the two seats gets the deuce and brings it in: either way round.
    for (bool deuceFirst : {true, false}) {
        SCOPED_TRACE(deuceFirst);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        SetUpHand(kStud, {4, 5}, 4);
        seatChoice[4] = [] { return kCheckOrCall; };
        StackStud({{"9S", "TS", deuceFirst ? "2C" : "KH"}, {"9H", "TH", deuceFirst ? "KH" : "2C"}});
        humanChoice = [&] {
            auto* panel = dynamic_cast<MakePlayDialog*>(Table().GetActionPanel());
            if (panel && panel->IsNotHidden()) {
                if (std::string(panel->GetCallLabelKey()) == "SID_POKER_CHECK")
                    freeAsks.emplace_back(Table().GetStudHandState().cardsInStudHand, panel->GetRaiseLabelKey());
                panel->ClickAction(MakePlayDialog::kCallOrCheck);
            }
            return -1;
        };
        ASSERT_TRUE(PlayHand());
    }
    bool third = false, later = false;
    for (const auto& [cards, key] : freeAsks) {
        EXPECT_EQ(key, cards == 3 ? "SID_POKER_RAISE" : "SID_POKER_OPEN") << cards;
        (cards == 3 ? third : later) = true;
    }
    EXPECT_TRUE(third);
    EXPECT_TRUE(later);
}

// A seat that feels lucky never folds at stud, whatever its own decision
// says, even against a human who raises every street.
TEST_F(StudPlayTest, ALuckySeatNeverFolds) {
    for (int hand = 0; hand < 2; ++hand) {
        SCOPED_TRACE(hand);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        ThreeSeats();
        seatChoice.clear();
        humanChoice = [] { return kRaise; };
        Seat(3).SetFeelingLuckyThreshold(100);
        Seat(4).SetFeelingLuckyThreshold(100);
        ASSERT_TRUE(PlayHand());
        for (const auto& a : driver.ActsThisHand()) EXPECT_FALSE(a.seat != kHumanSeat && a.action == kFold);
    }
}

// A seat the pot names but that is no longer ACTIVE never acts: the round
// ends, the fault is logged and the driver fails the hand.
TEST_F(StudPlayTest, ASeatThatIsNotActiveNeverActs) {
    ThreeSeats();
    Everyone(kCheckOrCall);
    StackStud({{"9S", "TS", "2C"}, {"9H", "TH", "KD"}, {"9D", "TD", "QH"}});  // seat 4 brings in
    bool broken = false;
    driver.Forward().onAct = [&](int, int action, long) {
        if (action != kPokerActBringIn || broken) return;
        Seat(5).SetPlayerStatus(PokerSeatView::FOLDED);
        broken = true;
    };
    EXPECT_FALSE(driver.PlayHand());
    EXPECT_NE(driver.Failure().find("not ACTIVE"), std::string::npos) << driver.Failure();
    for (const auto& a : driver.ActsThisHand()) EXPECT_FALSE(a.seat == 5 && a.action != kPokerActAnte);
}

}  // namespace
