// The human's panels in the stud home games at the poker room through the
// harness: the script waits for him with the panel up, the panel opens
// with the decision's answer as the hint, and what he clicks is what the
// hand does (matching or folding, the three cards passed, the two thrown
// and the order the rest are turned, the declaration). Also the home
// games' table talk: murder's raise with the ace of spades showing and the
// suit splits' end-of-hand codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "StudHandsTestSupport.h"
#include "casino_shell_harness_poker.h"
#include "engine/text/zebText.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/panels/PokerHomePanel.h"
#include "poker/table/stud/PokerStudHomeChoices.h"
#include "poker/table/stud/PokerStudPlayScript.h"
#include "poker/table/stud/PokerStudScriptState.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"
#include "StudHomeRuleSets.h"
#include "support/golden_image.h"

namespace {

using namespace studhomerules;

class StudHomePanelTest : public StudHandsFixture {
protected:
    ~StudHomePanelTest() override { TheStudHomeChoices() = PokerStudHomeChoices{}; }

    // Seats 3, 4 and 5 (the human) with the button on 3: cards go 4, 5, 3.
    void Home(int ruleSet) {
        TheStudHomeChoices() = PokerStudHomeChoices{};
        ASSERT_TRUE(OpenPokerUnderRuleSet(h, kPoker, ruleSet));
        OnlySeats({3, 4, 5});
        Table().SetCasinoDealerSeat(2);
        for (int seat : {3, 4, 5}) Seat(seat).SetBank(1000);
        acts.clear();
        passes.clear();
        spoken.clear();
        TheStudHomeChoices().onPass = [this](int from, int to, int face) { passes.push_back({from, to, face}); };
        driver.Forward().onAct = [this](int seat, int action, long chips) {
            acts.push_back({Table().GetStudHandState().cardsInStudHand, seat, action, chips});
        };
        driver.Forward().onLine = [this](int seat, int line) { spoken.emplace_back(seat, line); };
        Everyone(kCheckOrCall);
    }
    // The home panel asking the human, or null.
    static PokerHomePanel* Asking(PokerHomePanelKind kind) {
        auto* panel = roomPoker ? dynamic_cast<PokerHomePanel*>(roomPoker->GetHomePanel()) : nullptr;
        return panel && panel->IsAsking() && panel->GetKind() == kind && !panel->IsHidden() ? panel : nullptr;
    }
    static int FaceOf(zebList* hand, int position) {
        auto* card = hand && position < hand->Size() ? dynamic_cast<Card*>(hand->At(position)) : nullptr;
        return card ? card->GetValue() : -1;
    }
    bool OKEnabled(PokerHomePanel& panel) const { return panel.GetOKButton() && panel.GetOKButton()->IsEnabled(); }

    struct Act {
        int cards, seat, action;
        long chips;
    };
    struct Pass {
        int from, to, face;
    };
    std::vector<Act> acts;
    std::vector<Pass> passes;
    std::vector<std::pair<int, int>> spoken;
};

// Baseball: a three face up to the human stops the deal at the match
// panel until he answers (no card dealt meanwhile); the hint marks the
// suggested button; Match puts the pot in, Fold folds.
TEST_F(StudHomePanelTest, TheMatchPanelWaitsAndDoesWhatIsClicked) {
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        Home(kBaseball);
        // No other three or four: every card of the hand is stacked.
        StackStud({{"TS", "TH", "KC", "KD", "JS", "6D", "7D"},
                   {"2C", "5D", "3H", "9C", "6C", "7C", "8C"},
                   {"8S", "8H", "QC", "QD", "JD", "6H", "7H"}});
        int polls = 0;
        size_t dealtWhenAsked = 0;
        bool dealtWhileWaiting = false, hintOnSuggestion = false;
        std::string message;
        TheStudHomeChoices().matchPot = [&](int seat) {
            PokerHomePanel* panel = Asking(PokerHomePanelKind::kMatch);
            if (seat != kHumanSeat || !panel) return -1;
            if (polls++ == 0) dealtWhenAsked = driver.DealtThisHand().size();
            dealtWhileWaiting = dealtWhileWaiting || driver.DealtThisHand().size() != dealtWhenAsked;
            // He thinks it over for a while.
            if (polls < 30) return -1;
            message = panel->GetMessage()->GetText() ? panel->GetMessage()->GetText() : "";
            EXPECT_EQ(roomPoker->GetHintKind(), PokerRoom::kHomeHint);
            roomPoker->DoHint(false);
            const int suggested = panel->Suggestion().choice == 1 ? 0 : 1;
            hintOnSuggestion = panel->GetHintMarker()->IsVisible() &&
                               panel->GetHintMarker()->GetX() == panel->GetChoiceButton(suggested)->GetX() + 1;
            panel->ChoiceClicked(button);
            return -1;
        };
        ASSERT_TRUE(PlayHand());
        EXPECT_GE(polls, 30);
        EXPECT_FALSE(dealtWhileWaiting);
        EXPECT_TRUE(hintOnSuggestion);
        EXPECT_NE(message.find('$'), std::string::npos) << message;
        EXPECT_EQ(roomPoker->GetHomePanel(), nullptr);
        EXPECT_EQ(Seat(kHumanSeat).GetPlayerStatus() == PokerSeatView::FOLDED, button == 1);
        const bool matched = std::any_of(acts.begin(), acts.end(), [](const Act& a) {
            return a.seat == kHumanSeat && a.cards == 3 && a.action == kPokerActCall;
        });
        EXPECT_EQ(matched, button == 0);
    }
}

// Pass the trash: the pass panel shows the human's seven cards (hand
// position 6 on the left), takes three marks and no fourth, offers OK only
// with three, the hint marks the suggestion; the three marked cards go to
// the next seat still in.
TEST_F(StudHomePanelTest, ThePassPanelPassesTheMarkedCards) {
    Home(kPassTheTrash);
    std::set<int> chosen;
    bool asked = false;
    TheStudHomeChoices().passCards = [&](int seat, int*) {
        PokerHomePanel* panel = Asking(PokerHomePanelKind::kPass);
        if (seat != kHumanSeat || !panel) return false;
        asked = true;
        zebList* hand = Seat(kHumanSeat).GetHand();
        for (int i = 0; i < PokerHomePanel::kCards; ++i)
            EXPECT_EQ(panel->GetCardButton(i)->GetCel(), FaceOf(hand, 6 - i)) << i;
        EXPECT_FALSE(OKEnabled(*panel));
        roomPoker->DoHint(false);
        for (int i = 0; i < PokerHomePanel::kCards; ++i) {
            const auto& suggested = panel->Suggestion().passed;
            const bool wanted = std::find(suggested.begin(), suggested.end(), 6 - i) != suggested.end();
            EXPECT_EQ(panel->IsCardMarked(i), wanted) << i;
        }
        // Unmark the hint, then mark cards 1, 3 and 5 and try a fourth.
        for (int i = 0; i < PokerHomePanel::kCards; ++i)
            if (panel->IsCardMarked(i)) panel->CardClicked(i);
        for (int i : {0, 2, 4, 6}) panel->CardClicked(i);
        EXPECT_FALSE(panel->IsCardMarked(6));
        EXPECT_TRUE(OKEnabled(*panel));
        for (int i : {0, 2, 4}) chosen.insert(FaceOf(hand, 6 - i));
        panel->DoOKButton();
        // The rest of the hand on the hints.
        TheStudHomeChoices().humanOnHints = true;
        return false;
    };
    ASSERT_TRUE(PlayHand());
    EXPECT_TRUE(asked);
    std::set<int> passedOn;
    for (const Pass& p : passes)
        if (p.from == kHumanSeat) {
            EXPECT_EQ(p.to, 3);
            passedOn.insert(p.face);
        }
    EXPECT_EQ(passedOn, chosen);
}

// Pass the trash: the discard panel numbers the cards in the order they
// are clicked (a number taken back moves the later ones up); OK comes with
// the fifth number; the two unnumbered cards go and the kept ones lie in
// the turning order; the hint numbers the suggestion.
TEST_F(StudHomePanelTest, TheDiscardPanelKeepsFiveInTheClickedOrder) {
    Home(kPassTheTrash);
    std::vector<int> keptInTurnOrder;
    std::set<int> thrown;
    bool asked = false;
    TheStudHomeChoices().passCards = [](int seat, int* positions) {
        if (seat != kHumanSeat) return false;
        for (int k = 0; k < 3; ++k) positions[k] = 2 - k;
        return true;
    };
    TheStudHomeChoices().discardCards = [&](int seat, bool*, short*) {
        PokerHomePanel* panel = Asking(PokerHomePanelKind::kDiscard);
        if (seat != kHumanSeat || !panel) return false;
        asked = true;
        roomPoker->DoHint(false);
        const PokerHomeChoice& suggestion = panel->Suggestion();
        for (int i = 0; i < PokerHomePanel::kCards; ++i)
            EXPECT_EQ(panel->TurnOfCard(i), suggestion.discard[i] ? 0 : suggestion.order[i] + 1) << i;
        EXPECT_TRUE(OKEnabled(*panel));
        for (int i = 0; i < PokerHomePanel::kCards; ++i)
            if (panel->TurnOfCard(i) > 0) panel->CardClicked(i);
        EXPECT_FALSE(OKEnabled(*panel));
        for (int i : {6, 5, 4, 3}) panel->CardClicked(i);
        EXPECT_FALSE(OKEnabled(*panel));
        // Taking back card 5's number moves 4 and 3 up.
        panel->CardClicked(5);
        EXPECT_EQ(panel->TurnOfCard(4), 2);
        EXPECT_EQ(panel->TurnOfCard(3), 3);
        for (int i : {2, 5}) panel->CardClicked(i);
        EXPECT_TRUE(OKEnabled(*panel));
        zebList* hand = Seat(kHumanSeat).GetHand();
        for (int i : {6, 4, 3, 2, 5}) keptInTurnOrder.push_back(FaceOf(hand, 6 - i));
        for (int i : {0, 1}) thrown.insert(FaceOf(hand, 6 - i));
        panel->DoOKButton();
        TheStudHomeChoices().humanOnHints = true;
        return false;
    };
    ASSERT_TRUE(PlayHand());
    ASSERT_TRUE(asked);
    zebList* hand = Seat(kHumanSeat).GetHand();
    ASSERT_EQ(hand->Size(), 5);
    // Turned first lies at position 4.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(FaceOf(hand, 4 - k), keptInTurnOrder[static_cast<size_t>(k)]) << k;
    for (int position = 0; position < 5; ++position) EXPECT_FALSE(thrown.count(FaceOf(hand, position)));
}

// Pass the trash: the declaration panel's High and Low are the human's declaration.
TEST_F(StudHomePanelTest, TheDeclarePanelDeclares) {
    const struct {
        int button, declaration;
    } cases[] = {{0, PokerPot::DECLAREHIGH}, {1, PokerPot::DECLARELOW}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Home(kPassTheTrash);
        bool asked = false;
        // The pass and the discard take the hints; the declaration is clicked.
        TheStudHomeChoices().passCards = [](int, int*) {
            if (PokerHomePanel* p = Asking(PokerHomePanelKind::kPass)) {
                roomPoker->DoHint(false);
                p->DoOKButton();
            }
            return false;
        };
        TheStudHomeChoices().discardCards = [](int, bool*, short*) {
            if (PokerHomePanel* p = Asking(PokerHomePanelKind::kDiscard)) {
                roomPoker->DoHint(false);
                p->DoOKButton();
            }
            return false;
        };
        TheStudHomeChoices().declare = [&](int seat) {
            PokerHomePanel* panel = Asking(PokerHomePanelKind::kDeclare);
            if (seat == kHumanSeat && panel) {
                asked = true;
                panel->ChoiceClicked(c.button);
            }
            return -1;
        };
        ASSERT_TRUE(PlayHand());
        EXPECT_TRUE(asked);
        EXPECT_EQ(StudScriptState().declPlayerDeclaration[kHumanSeat], c.declaration);
    }
}

// A computer raising in murder with the ace of spades among its up cards
// says its good-hand raise line; the same cards at home stud do not.
TEST_F(StudHomePanelTest, MurderRaiseWithTheAceOfSpadesShowing) {
    for (int ruleSet : {kMurder, kStudHome}) {
        SCOPED_TRACE(ruleSet);
        Home(ruleSet);
        seatChoice[3] = [] { return kRaise; };
        seatChoice[4] = [] { return kRaise; };
        StackStud({{"2C", "5D", "AS", "7D", "9C", "2H", "8S"},
                   {"3C", "4D", "6H", "TC", "JH", "4C", "6D"},
                   {"TD", "5C", "KC", "8H", "5H", "3D", "9D"}});
        ASSERT_TRUE(PlayHand());
        const bool good = std::count(spoken.begin(), spoken.end(),
                                     std::make_pair(4, static_cast<int>(PokerHoldemLine::kIRaiseWithGoodHand))) > 0;
        EXPECT_EQ(good, ruleSet == kMurder);
    }
}

// The suit splits' end-of-hand talk: a computer winning both halves has
// code 14; the split card's computer holder beside a human high winner 16.
TEST_F(StudHomePanelTest, SuitSplitsEndOfHandTalk) {
    const struct {
        std::vector<std::string> seat4, seat5;
        int code;
    } cases[] = {
        // Seat 4: three kings and the only spade.
        {{"AS", "KH", "KD", "KC", "2D", "7H", "8C"}, {"2C", "3D", "5H", "9C", "JD", "4H", "TC"}, kHoldemTalkScoopSuitSplit},
        // The human's three aces take the high half; seat 4's ace of spades the low.
        {{"AS", "KH", "KD", "2C", "5D", "7H", "8C"}, {"AH", "AD", "AC", "9C", "JD", "4H", "TC"}, kHoldemTalkTakeSuitSplit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Home(kMurder);
        StackStud({c.seat4, c.seat5, {"6C", "6D", "9H", "TD", "JH", "8D", "4C"}});
        ASSERT_TRUE(PlayHand());
        EXPECT_EQ(Table().GetStudHandState().nNextTalk, c.code);
    }
}

// The panels as the player meets them: baseball's match panel over the
// table with his three showing, and pass the trash's pass and discard
// panels with his seven cards and the hint's marks and turn numbers, no
// seat's plate under any of them.
TEST_F(StudHomePanelTest, ThePanelsLookRight) {
    const struct {
        int ruleSet;
        PokerHomePanelKind kind;
        const char* golden;
    } cases[] = {
        {kBaseball, PokerHomePanelKind::kMatch, "poker_baseball_match_panel"},
        {kPassTheTrash, PokerHomePanelKind::kPass, "poker_passthetrash_pass_panel"},
        {kPassTheTrash, PokerHomePanelKind::kDiscard, "poker_passthetrash_discard_panel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // The room seats its players by chance: the same draws whatever ran before.
        TheRandomGenerator().Seed(7);
        Home(c.ruleSet);
        if (c.ruleSet == kBaseball)
            StackStud({{"TS", "TH", "KC", "KD", "JS", "6D", "7D"},
                       {"2C", "5D", "3H", "9C", "6C", "7C", "8C"},
                       {"8S", "8H", "QC", "QD", "JD", "6H", "7H"}});
        int polls = 0;
        std::string compared = "not shown";
        // A few polls with the panel up, so it is painted; then the picture and an answer.
        auto look = [&](int seat) {
            PokerHomePanel* panel = Asking(c.kind);
            if (seat != kHumanSeat || !panel || ++polls < 5) return;
            const bool cards = c.kind != PokerHomePanelKind::kMatch;
            if (cards && polls == 5) {
                roomPoker->DoHint(false);
                return;
            }
            if (cards && polls < 8) return;
            // Every seat's plate stays in sight while the panel asks.
            const sRECT body{panel->GetX(), panel->GetY(), panel->GetX() + panel->GetWidthWithoutShadow(),
                             panel->GetY() + panel->GetHeightWithoutShadow()};
            for (int s = 0; s < Table().GetNumberOfPlayersAtTable(); ++s) {
                Character* figure = Seat(s).GetCharacter();
                Plaque* plate = figure ? figure->GetPlaque() : nullptr;
                if (!plate || plate->IsHidden()) continue;
                const bool apart = body.right <= plate->GetX() || plate->GetX() + plate->GetWidth() <= body.left ||
                                   body.bottom <= plate->GetY() || plate->GetY() + plate->GetHeight() <= body.top;
                EXPECT_TRUE(apart) << "seat " << s;
            }
            compared = CompareFrameWithGolden(HeadlessMainFrame(), std::string(CASINO_SOURCE_DIR) + "/tests/gui/golden/" +
                                                                        c.golden + ".tga");
            if (c.kind == PokerHomePanelKind::kMatch)
                panel->ChoiceClicked(0);
            else
                panel->DoOKButton();
            // The rest of the hand on the hints.
            TheStudHomeChoices().humanOnHints = true;
        };
        TheStudHomeChoices().matchPot = [&](int seat) {
            look(seat);
            return -1;
        };
        TheStudHomeChoices().passCards = [&](int seat, int* positions) {
            if (c.kind == PokerHomePanelKind::kPass) {
                look(seat);
                return false;
            }
            if (seat != kHumanSeat) return false;
            for (int k = 0; k < 3; ++k) positions[k] = 2 - k;
            return true;
        };
        TheStudHomeChoices().discardCards = [&](int seat, bool*, short*) {
            look(seat);
            return false;
        };
        ASSERT_TRUE(PlayHand());
        EXPECT_EQ(compared, "");
    }
}

}  // namespace
