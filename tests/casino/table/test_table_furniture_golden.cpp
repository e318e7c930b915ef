// A casino table with all its furniture on screen at once, compared with a
// golden picture: four seats with their chip stacks and name plates, bets
// on the felt, the chip rack open for the host, the turn highlight on his
// plate, the finished-betting prompt and the tutorial panel unfolded with
// its strategy advice beside it.

#include <cstring>
#include <string>

#include "casino/table/BetAreaDisplay.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "casino_room_support.h"
#include "platform/app/Application.h"
#include "platform/base/OSRandom.h"
#include "support/golden_image.h"

namespace {

constexpr int kFurnitureSeats = 4;
constexpr int kFurnitureFirstX = 18;
constexpr int kFurnitureSeatStep = 150;
constexpr int kFurnitureSeatY = 236;

// Each seat's two spots on the felt, in a row right of the tutorial panel.
class FurnitureBetArea : public BetAreaDisplay {
public:
    int GetBetX(int seat, int spot) override { return 160 + 118 * seat + 36 * spot; }
    int GetBetY(int, int) override { return 214; }
};

class FurnitureTable : public TestCasinoTable {
public:
    int GetCharacterX(int seat) override { return kFurnitureFirstX + kFurnitureSeatStep * seat; }
    int GetCharacterY(int) override { return kFurnitureSeatY; }
    bool GameUsesBetAdjustmentChips() override { return true; }
    int GetGamePlaqueView(bool) override { return 1046; }
    int GetCurPlayerIndex() override { return 0; }
    void GetTableLimits(int* min, int* max) override {
        if (min) *min = 5;
        if (max) *max = 1000;
    }
    void GetTotalBet(int seat, Money& total) override {
        for (int spot = 0; spot < 4; ++spot) total = total + bets.GetBet(seat, spot);
    }
    sPOINT GetTutorialPosition() override { return sPOINT{8, 36}; }
};

void FurnitureSetItem(CasinoTutorialItem& item, const char* title, const char* info, int width) {
    std::strncpy(item.title, title, sizeof item.title - 1);
    std::strncpy(item.info, info, sizeof item.info - 1);
    item.width = width;
    item.height = -1;
}

// A betting page as the table games lay theirs out: the main and strategy
// tips, three more, empty items, then practice and Hint.
CasinoTutorialInfo FurnitureBettingPage() {
    CasinoTutorialInfo page{};
    page.hintAvailable = 1;
    std::strcpy(page.title, "SID_TUTORIAL_TIPS");
    FurnitureSetItem(page.items[0], "SID_TUTORIAL_TIPS", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 400);
    FurnitureSetItem(page.items[1], "SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_STRATEGY", 400);
    FurnitureSetItem(page.items[2], "SID_TUTORIAL_CHANGEPLAYER", "SID_TUTORIAL_CHANGEPLAYER", 400);
    FurnitureSetItem(page.items[3], "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 400);
    FurnitureSetItem(page.items[4], "SID_TUTORIAL_PLAYERS_INSTRUCTIONS", "SID_TUTORIAL_PLAYERS_INSTRUCTIONS", 400);
    FurnitureSetItem(page.items[9], "SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODE_INFO", 400);
    FurnitureSetItem(page.items[10], "SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTBUTTON_INFO", 400);
    return page;
}

std::string FurnitureGoldenPath(const char* name) {
    return std::string(CASINO_SOURCE_DIR) + "/tests/casino/golden/" + name;
}

}  // namespace

class TableFurnitureGolden : public CasinoRoomFixture {};

TEST_F(TableFurnitureGolden, AFullTableWithRackHighlightPromptAndTutorial) {
    static_cast<OpenTestGameEntry*>(Shell().GetRoomInterface(kTableGame))->hasPracticeMode = true;
    CasinoPlayer& host = Human(0, "Lucky 7", 2500);
    host.SetTutorialMode(true, kTableGame);
    Shell().SetSelectedBackgroundViewNumber(2300004);

    // The table is current before the computers sit, so their figures take
    // its places.
    auto* t = &MakeTable<FurnitureTable>();
    Computer(1, static_cast<CIDEnum>(20), 1000);
    Computer(2, static_cast<CIDEnum>(21), 1000);
    Computer(3, static_cast<CIDEnum>(19), 1000);
    t->Init();
    t->HandleBackgroundViewChange();
    // The room gave the computers its starting bank; these have played a while.
    const int banks[kFurnitureSeats] = {2500, 4000, 1800, 12500};
    for (int seat = 1; seat < kFurnitureSeats; ++seat) GetPlayer(seat)->GetCasinoSettings().SetBank(Money{banks[seat], 0});

    // Bets on the felt and the seats' stacks beside their characters; the
    // chips' looks are drawn by chance, from here on the same every run.
    pApp->randomGenerator->Seed(23);
    const Money felt[kFurnitureSeats][2] = {
        {Money{125, 0}, Money{0, 0}},
        {Money{1234, 0}, Money{50, 0}},
        {Money{35, 0}, Money{0, 0}},
        {Money{25000, 0}, Money{5000, 0}},
    };
    const int stacks[kFurnitureSeats] = {60, 275, 40, 1500};
    for (int seat = 0; seat < kFurnitureSeats; ++seat) {
        for (int spot = 0; spot < 2; ++spot) t->bets.Put(seat, spot, felt[seat][spot]);
        GetPlayer(seat)->ShowChips(Money{stacks[seat], 0}, false);
        t->ShowPlayerBank(seat);
    }
    auto* area = new FurnitureBetArea;
    area->SetOwner(&t->bets);
    area->ShowChips();
    area->ShowBetText(1, 0);

    // The host's turn to bet: plate lit, rack open with a bet to place.
    host.SetBetToBePlaced(Money{60, 0});
    t->HighlightPlaque(true, 0, true);
    t->ShowFinishedBettingDialog(0, 175);

    // The tutorial panel with the strategy advice open beside it.
    ASSERT_NE(tutorialDialog, nullptr);
    tutorialDialog->SetTutorialInfo(11, FurnitureBettingPage());
    tutorialDialog->ModifyTutorialText(1, "", "Bet the table minimum while you learn the game: "
                                              "$5 lets you play many hands on a $2,500 bank.");
    const char* tips[] = {"Change players", "Statistics", "Who plays"};
    for (int i = 0; i < 3; ++i) tutorialDialog->ModifyTutorialText(2 + i, tips[i], "");
    tutorialDialog->ShowStrategy();

    h.RunTicks(40);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), FurnitureGoldenPath("table_furniture.tga")), "");
    delete area;
}
