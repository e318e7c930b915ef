// The panels that come up at the poker table leave the table readable:
// the tutorial panel, the betting panels (limit and no-limit) and the Deal
// box after a hand cover no player's face, plate, cards or action tag, no
// pot (its words and the felt its chips land on) and no board, at hold'em
// and Omaha, draw and stud tables with two to eight players; the opened
// tutorial panel covers no face, plate nor the board, and its tips are
// written whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PokerRoomTestSupport.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "casino/table/CasinoTutorialTitle.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebView.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/panels/PokerBettingPanel.h"
#include "poker/table/panels/PokerBettingTutorial.h"
#include "poker/table/panels/PokerDealDialog.h"
#include "poker/table/core/PokerDeck.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

namespace {

struct PanelLayoutRect {
    int left, top, right, bottom;
    std::string what;
};

bool PanelLayoutOverlap(const PanelLayoutRect& a, const PanelLayoutRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string PanelLayoutText(const PanelLayoutRect& r) {
    return r.what + " (" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           "," + std::to_string(r.bottom) + ")";
}

PanelLayoutRect PanelLayoutOf(const sRECT& r, const std::string& what) { return {r.left, r.top, r.right, r.bottom, what}; }

// A figure's face, from the figure's top left.
constexpr int kPanelLayoutFaceLeft = 25, kPanelLayoutFaceTop = 2, kPanelLayoutFaceRight = 77,
              kPanelLayoutFaceBottom = 50;
// The pot's amount and the game's name across the middle, and the felt its
// chip piles land on (hold'em keeps the middle for the board).
const PanelLayoutRect kPanelLayoutPotWords{200, 180, 440, 220, "pot words"};
const PanelLayoutRect kPanelLayoutHoldemChips{332, 160, 460, 315, "pot chips"};
const PanelLayoutRect kPanelLayoutOtherChips{200, 190, 440, 315, "pot chips"};
// The menu bar at the bottom left.
const PanelLayoutRect kPanelLayoutMenuBar{0, 452, 228, 480, "menu bar"};

struct PanelLayoutFamily {
    const char* name;
    int master;  // the lobby's variant: 0 hold'em, 5 draw, 3 stud
    int cards;   // at every seat (Omaha's four hole cards reach furthest)
    int board;   // cards on the board
};

class PokerPanelLayoutTest : public PokerRoomFixture, public ::testing::WithParamInterface<PanelLayoutFamily> {
protected:
    PokerPanelLayoutTest() {
        // The table's own panels; no family deals.
        SetPokerTableFactory(nullptr);
        for (int family = 0; family < 3; ++family) SetPokerFamilyScriptMakers(family, {});
        Host()->SetTutorialMode(true, kPoker);
    }
    ~PokerPanelLayoutTest() override {
        for (int family = 0; family < 3; ++family) SetPokerFamilyScriptMakers(family, {});
    }

    MakePlayDialog& Betting() { return *static_cast<MakePlayDialog*>(roomPoker->GetActionPanel()); }
    DealDialog& Deal() { return *static_cast<DealDialog*>(Table().GetDealPanel()); }

    void DealUp(PokerPlayer* p, int cards, int& next) {
        p->EmptyHand();
        for (int i = 0; i < cards; ++i) {
            Card* card = Table().GetDeck()->GetCardAt(next++ % 52);
            card->InitCardView();
            p->GetHand()->AddToFront(card);
        }
        p->ShowHandFaceUp();
    }
};

class PokerPanelLayoutBoard : public PokerRoomFixture {};

TEST_P(PokerPanelLayoutTest, PanelsCoverNoFacePlatePotOrBoardAtEverySeatCount) {
    const PanelLayoutFamily& family = GetParam();
    h.Shell().state.pokerGameType = family.master;
    Enter();
    ASSERT_TRUE(h.RunUntil([&] { return Deal().IsShowing(); }, 600));
    ASSERT_NE(tutorialDialog, nullptr);
    PokerGame& t = Table();
    for (int players = 8; players >= 2; --players) {
        SCOPED_TRACE(std::to_string(players) + " players");
        if (players < 8) {
            h.Shell().GetPlayer(players)->Init(players, PLAYER_EMPTY);
            roomPoker->SetupPlayers();
        }
        std::vector<PanelLayoutRect> clear = {kPanelLayoutPotWords,
                                              family.board ? kPanelLayoutHoldemChips : kPanelLayoutOtherChips};
        int next = 0;
        if (family.board) {
            DealUp(t.GetWidow(), family.board, next);
            for (int i = 0; i < t.GetWidow()->GetHand()->Size(); ++i)
                clear.push_back(PanelLayoutOf(static_cast<Card*>(t.GetWidow()->GetHand()->At(i))->GetView()->GetRect(),
                                              "board card " + std::to_string(i)));
        }
        for (int seat = 0; seat < t.GetNumberOfPlayersAtTable(); ++seat) {
            PokerPlayer* p = t.GetPokerPlayer(seat);
            if (!p || p->GetPlayerType() == PokerSeatView::EMPTY) continue;
            const std::string name = "seat " + std::to_string(seat);
            Character* figure = p->GetCharacter();
            ASSERT_NE(figure, nullptr) << name;
            clear.push_back({figure->GetX() + kPanelLayoutFaceLeft, figure->GetY() + kPanelLayoutFaceTop,
                             figure->GetX() + kPanelLayoutFaceRight, figure->GetY() + kPanelLayoutFaceBottom,
                             name + " face"});
            if (Plaque* plate = figure->GetPlaque()) clear.push_back(PanelLayoutOf(plate->GetRect(), name + " plate"));
            p->SetupPlayTags();
            clear.push_back(PanelLayoutOf(p->GetTags().PlayBox()->GetRect(), name + " action tag"));
            DealUp(p, family.cards, next);
            for (int i = 0; i < p->GetHand()->Size(); ++i)
                clear.push_back(PanelLayoutOf(static_cast<Card*>(p->GetHand()->At(i))->GetView()->GetRect(),
                                              name + " card " + std::to_string(i)));
        }

        // The tutorial panel on the betting page, folded; then opened under
        // the pointer, when no place on a full table is free for it: it
        // keeps clear of the faces and the board.
        tutorialDialog->SetTutorialInfo(kPokerBettingTutorialItems, PokerBettingTutorialPage());
        std::vector<PanelLayoutRect> panels = {PanelLayoutOf(tutorialDialog->GetRect(), "tutorial panel")};
        ZEBHandleMouseMove(tutorialDialog->GetX() + 40, tutorialDialog->GetY() + 10);
        h.RunTicks(1);
        ASSERT_TRUE(tutorialDialog->IsExpanded());
        const PanelLayoutRect opened = PanelLayoutOf(tutorialDialog->GetRect(), "opened tutorial panel");
        for (const PanelLayoutRect& r : clear)
            if (r.what.find("face") != std::string::npos || r.what.find("plate") != std::string::npos ||
                r.what.find("board") != std::string::npos) {
                EXPECT_FALSE(PanelLayoutOverlap(opened, r)) << PanelLayoutText(opened) << " over " << PanelLayoutText(r);
            }
        for (int i = 0; i < tutorialDialog->GetItemCount(); ++i) {
            CasinoTutorialTitle* line = tutorialDialog->GetTitleLine(i);
            if (!line || line->IsHidden()) continue;
            // The line's arrow stands in its last 6 pixels.
            EXPECT_LE(line->CalculateFlatWidth(), line->GetLayoutWidth() - 6) << line->GetText();
        }
        ZEBHandleMouseMove(639, 451);
        h.RunTicks(1);

        // The betting panel with the human to act.
        t.SetCurrentPlayer(PokerGame::kHumanSeat);
        t.thePot.Initialize(2);
        t.thePot.StartBettingRound(0, 4);
        Betting().Show(0, false, false, 2);
        panels.push_back(PanelLayoutOf(Betting().GetRect(), "betting panel"));
        Betting().Hide();
        t.SetNoLimitTable(true);
        MakePlayDialog noLimit(t);
        noLimit.Init();
        t.SetNoLimitTable(false);
        noLimit.Show(0, false, false, 2);
        panels.push_back(PanelLayoutOf(noLimit.GetRect(), "no-limit betting panel"));
        // The - and + stand as tall as the strip's other buttons, side by
        // side inside the strip and clear of every other button and amount.
        {
            const sRECT strip = noLimit.GetRect();
            const int buttonHeight = noLimit.GetCallCheckButton()->GetRect().bottom - noLimit.GetCallCheckButton()->GetRect().top;
            const std::vector<PanelLayoutRect> others = {
                PanelLayoutOf(noLimit.GetCallCheckButton()->GetRect(), "call"),
                PanelLayoutOf(noLimit.GetRaiseOpenButton()->GetRect(), "raise"),
                PanelLayoutOf(noLimit.GetFoldButton()->GetRect(), "fold"),
                PanelLayoutOf(noLimit.GetCallAmountText()->GetRect(), "call amount"),
                PanelLayoutOf(noLimit.GetRaiseAmountText()->GetRect(), "raise amount")};
            const PanelLayoutRect down = PanelLayoutOf(noLimit.GetDecreaseButton()->GetRect(), "-");
            const PanelLayoutRect up = PanelLayoutOf(noLimit.GetIncreaseButton()->GetRect(), "+");
            for (const PanelLayoutRect& step : {down, up}) {
                EXPECT_GE(step.bottom - step.top, buttonHeight) << PanelLayoutText(step);
                EXPECT_TRUE(step.left >= strip.left && step.right <= strip.right) << PanelLayoutText(step);
                for (const PanelLayoutRect& other : others)
                    EXPECT_FALSE(PanelLayoutOverlap(step, other)) << PanelLayoutText(step) << " on " << PanelLayoutText(other);
            }
            EXPECT_FALSE(PanelLayoutOverlap(down, up));
        }
        noLimit.Hide();

        // The Deal box with the hand left on the table.
        t.ShowPotText();
        t.ShowCurrentGameText();
        Deal().Hide();
        Deal().Show();
        EXPECT_TRUE(Deal().IsBesideTheHand());
        panels.push_back(PanelLayoutOf(Deal().GetRect(), "deal box"));

        for (const PanelLayoutRect& panel : panels) {
            EXPECT_TRUE(panel.left >= 0 && panel.top >= 0 && panel.right <= 640 && panel.bottom <= 480)
                << PanelLayoutText(panel);
            EXPECT_FALSE(PanelLayoutOverlap(panel, kPanelLayoutMenuBar)) << PanelLayoutText(panel);
            for (const PanelLayoutRect& r : clear)
                EXPECT_FALSE(PanelLayoutOverlap(panel, r)) << PanelLayoutText(panel) << " over " << PanelLayoutText(r);
        }
        t.ClearTheTable(true);
    }
}

// The board's five cards: each one's corner (its rank, a "10" too, over its
// suit) shows whole beside the next card, and no card lies on the felt where
// the pot's chips land or under a seat's tag box.
TEST_F(PokerPanelLayoutBoard, EveryBoardCardsCornerReadsWhole) {
    h.Shell().state.pokerGameType = 0;
    Enter();
    PokerGame& t = Table();
    PokerPlayer* board = t.GetWidow();
    ASSERT_NE(board, nullptr);
    board->EmptyHand();
    for (int i = 0; i < 5; ++i) {
        Card* card = t.GetDeck()->GetCardAt(i);
        card->InitCardView();
        board->GetHand()->AddToFront(card);
    }
    board->ShowHandFaceUp();
    std::vector<PanelLayoutRect> clear = {kPanelLayoutHoldemChips};
    for (int seat = 0; seat < t.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = t.GetPokerPlayer(seat);
        if (!p) continue;
        p->SetupPlayTags();
        clear.push_back(PanelLayoutOf(p->GetTags().PlayBox()->GetRect(), "seat " + std::to_string(seat) + " tag box"));
    }
    // The card's face without its shadow; its corner.
    constexpr int kFaceW = 55, kFaceH = 77, kCornerW = 17, kCornerH = 40;
    zebList* cards = board->GetHand();
    ASSERT_EQ(cards->Size(), 5);
    for (int i = 0; i < cards->Size(); ++i) {
        CardView* v = static_cast<Card*>(cards->At(i))->GetView();
        const PanelLayoutRect corner{v->GetX(), v->GetY(), v->GetX() + kCornerW, v->GetY() + kCornerH,
                                     "board card " + std::to_string(5 - i) + " corner"};
        for (int j = 0; j < cards->Size(); ++j) {
            CardView* w = static_cast<Card*>(cards->At(j))->GetView();
            if (j != i && w->GetPri() > v->GetPri()) {
                EXPECT_FALSE(PanelLayoutOverlap(corner, PanelLayoutOf(w->GetRect(), "a later board card")))
                    << PanelLayoutText(corner);
            }
        }
        const PanelLayoutRect face{v->GetX(), v->GetY(), v->GetX() + kFaceW, v->GetY() + kFaceH,
                                   "board card " + std::to_string(5 - i)};
        for (const PanelLayoutRect& r : clear)
            EXPECT_FALSE(PanelLayoutOverlap(face, r)) << PanelLayoutText(face) << " over " << PanelLayoutText(r);
    }
    board->EmptyHand();
}

INSTANTIATE_TEST_SUITE_P(Families, PokerPanelLayoutTest,
                         ::testing::Values(PanelLayoutFamily{"HoldemAndOmaha", 0, 4, 5}, PanelLayoutFamily{"Draw", 5, 5, 0},
                                           PanelLayoutFamily{"Stud", 3, 7, 0}),
                         [](const ::testing::TestParamInfo<PanelLayoutFamily>& info) { return info.param.name; });

}  // namespace
