// Pictures of the placeholder table drawn from the default pack on the
// in-memory window: under a Yes/No box, and seated with cards out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/zebEntry.h"
#include "cards/Card.h"
#include "shell/Player.h"
#include "shell/figures/CardDisplay.h"
#include "shell/figures/StockDisplay.h"
#include "shell/rooms/MessageBox.h"
#include "shell_harness.h"
#include "support/golden_image.h"

namespace {

std::string GoldenPath(const char* name) { return std::string(CASINO_SHELL_GOLDEN_DIR) + "/" + name; }

}  // namespace

TEST(ShellGolden, ATableWithItsMenuBarUnderAYesNoBox) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    Player* host = h.Shell().GetHost();
    host->Init(0, PLAYER_HUMAN_SHADOW);
    host->SetName("Ann");
    h.EnterRoom(testproduct::kPartyGame);
    h.RunTicks(3);
    auto* table = dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    table->preGame = false;
    std::string result = "the box never showed";
    int turns = 0;
    SetMessageBoxStep([&] {
        // The box is drawn by the loop's first turn; look at it on the second.
        if (++turns < 2) return true;
        result = CompareFrameWithGolden(h.Frame(), GoldenPath("table_yes_no_box.tga"));
        return false;
    });
    EXPECT_FALSE(table->OKToLeaveGame());
    SetMessageBoxStep(nullptr);
    EXPECT_EQ(result, "");
}

TEST(ShellGolden, ASeatedTableWithCardsAndAFlashingPlaque) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    Player* host = h.Shell().GetHost();
    host->Init(0, PLAYER_HUMAN_SHADOW);
    host->SetName("Ann");
    h.Shell().SetSelectedCardFrontViewNumber(3150152);
    h.Shell().SetSelectedCardBackViewNumber(3150745);
    h.EnterRoom(testproduct::kPartyGame);
    auto* table = dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    // The second seat's turn: its plate is lit now and flashes.
    table->turn = h.Shell().GetCharacter(1);
    ASSERT_NE(table->turn, nullptr);

    const CardValue hand[] = {MakeCard(1, 4), MakeCard(13, 4), MakeCard(12, 4), MakeCard(11, 4), MakeCard(10, 4)};
    std::vector<std::unique_ptr<CardDisplay>> cards;
    for (int i = 0; i < 5; ++i) {
        auto card = std::make_unique<CardDisplay>(0, nullptr);
        card->cardValue = hand[i];
        card->Posn(215 + 26 * i, 190);
        card->SetPri(200 + i);
        card->Show();
        cards.push_back(std::move(card));
    }
    StockDisplay stock(nullptr, 0);
    stock.Init();
    stock.Posn(470, 180);
    stock.Show(14, kFaceDownCard);

    // Past the first flash: the plate is lit.
    h.RunTicks(40);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), GoldenPath("seated_table.tga")), "");
}
