// Bet areas on a headless casino table: amounts split into chip stacks,
// the tag with the amount under the pointer, and clicks that move money
// through the table's CasinoBet.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "casino/table/BetAreaDisplay.h"
#include "casino/table/BetTag.h"
#include "casino_room_support.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "support/memory_picture.h"

namespace {

// Sprites made in memory: 51 chip cels 24 x 12 with see-through corners,
// and a plain felt patch for the area's own view.
constexpr int kBetAreaTestChipView = 3299141;
constexpr int kBetAreaTestFeltView = 3299142;
constexpr int kBetAreaTestChipW = 24;
constexpr int kBetAreaTestChipH = 12;
constexpr int kBetAreaTestFeltX = 300;
constexpr int kBetAreaTestFeltY = 100;
constexpr int kBetAreaTestFeltW = 120;
constexpr int kBetAreaTestFeltH = 60;

void AddBetAreaTestSprite(int number, int cels, int width, int height, bool roundCorners) {
    std::vector<std::vector<RGBA>> images;
    for (int i = 0; i < cels; ++i) {
        RGBA colour;
        colour.red = static_cast<uint8_t>(20 + 4 * i);
        colour.green = static_cast<uint8_t>(200 - 3 * i);
        colour.blue = 90;
        colour.alpha = 255;
        std::vector<RGBA> pixels(static_cast<size_t>(width) * height, colour);
        if (roundCorners) {
            RGBA clear{};
            for (int y : {0, height - 1})
                for (int x : {0, 1, width - 2, width - 1}) pixels[static_cast<size_t>(y) * width + x] = clear;
        }
        images.push_back(std::move(pixels));
    }
    AddMemoryPicture(number, std::move(images), width, height);
}

// Seats side by side, spots along each seat, stacks rising from y 420.
class TestBetArea : public BetAreaDisplay {
public:
    int GetChipView() override { return kBetAreaTestChipView; }
    int GetBetX(int seat, int spot) override { return 20 + 120 * seat + 28 * spot; }
    int GetBetY(int seat, int spot) override { return 420; }
    int GetBetShiftY(int seat, int spot) override { return shiftY; }
    int shiftY = -4;
};

// The table's bet: betting opens and closes at the test's word, and every
// change redraws the area's stack as a game's display does.
class BetAreaTestBet : public CasinoBet {
public:
    bool CanPlaceABet() override { return open; }
    void DisplayBet(int seat, int spot) override {
        if (area) area->ShowChipStack(seat, spot);
    }
    void Put(int seat, int spot, Money m) { bets[seat][spot] = m; }
    bool open = true;
    BetAreaDisplay* area = nullptr;
};

// A table room that notes the tag hooks and may write the tag itself.
class BetAreaTestRoom : public TestCasinoTable {
public:
    void HideAllBetTexts(BetAreaDisplay* area) override { hideAllCalls.push_back(area); }
    bool AdjustBetText(BetAreaDisplay* area, int seat, int spot, BetTag* tag, Money amount,
                       zebActor* (*chips)[4][30]) override {
        adjustCalls.push_back({seat, spot});
        if (adjustChipsSeen == nullptr) adjustChipsSeen = chips;
        if (!writeTag) return false;
        tag->SetText("own words");
        return true;
    }
    std::vector<BetAreaDisplay*> hideAllCalls;
    std::vector<std::pair<int, int>> adjustCalls;
    zebActor* (*adjustChipsSeen)[4][30] = nullptr;
    bool writeTag = false;
};

class BetAreaTest : public CasinoRoomFixture {
protected:
    BetAreaTest() {
        AddBetAreaTestSprite(kBetAreaTestChipView, 51, kBetAreaTestChipW, kBetAreaTestChipH, true);
        AddBetAreaTestSprite(kBetAreaTestFeltView, 1, kBetAreaTestFeltW, kBetAreaTestFeltH, false);
        host = &Human(0, "Host", 10000);
        // The card of this bank already held: entering the table awards none.
        host->SetCreditLevel(1);
        host->SetWantsToSeeChipTotals(true);
        tableRoom = &MakeTable<BetAreaTestRoom>();
        tableRoom->Init();
        // A bet is a feature: made after the room change, which deletes
        // features that never reached a plane.
        bet = new BetAreaTestBet;
        betAlive = std::make_unique<zebWatch>(bet->Lifetime());
        MakeArea(50);
    }
    ~BetAreaTest() override {
        if (areaAlive && areaAlive->Alive()) delete area;
        areaAlive.reset();
        if (betAlive && betAlive->Alive()) delete bet;
        betAlive.reset();
    }

    void MakeArea(int priority, zebPlane* plane = nullptr) {
        area = new TestBetArea;
        if (plane) area->SetPlane(plane);
        areaAlive = std::make_unique<zebWatch>(area->Lifetime());
        area->ParamInit(kBetAreaTestFeltView, kBetAreaTestFeltX, kBetAreaTestFeltY, priority, -1);
        area->SetOwner(bet);
        bet->area = area;
        area->Show();
    }

    static zebEvent At(int x, int y) {
        zebEvent e;
        e.type = kEventMouseMove;
        e.x = x;
        e.y = y;
        return e;
    }
    // A point inside chip n of a stack.
    zebEvent OnChip(int seat, int spot, int n) {
        zebActor* chip = area->GetChip(seat, spot, n);
        return At(chip->GetRect().left + kBetAreaTestChipW / 2, chip->GetRect().top + 1);
    }
    zebEvent OnFelt() { return At(kBetAreaTestFeltX + 10, kBetAreaTestFeltY + 10); }

    // Dollars of each chip of the stack, bottom first, checking its place.
    std::vector<int> StackDollars(int seat, int spot) {
        std::vector<int> dollars;
        for (int n = 0; n < kMaxChipsInStack; ++n) {
            zebActor* chip = area->GetChip(seat, spot, n);
            if (!chip) break;
            EXPECT_EQ(chip->GetX(), area->GetBetX(seat, spot)) << "chip " << n;
            EXPECT_EQ(chip->GetY(), 420 - 4 * n) << "chip " << n;
            EXPECT_EQ(chip->GetPri(), 20 + n) << "chip " << n;
            EXPECT_FALSE(chip->IsHidden()) << "chip " << n;
            dollars.push_back(ChipDenomination(16 - chip->GetCel() / 3));
        }
        return dollars;
    }

    void ShowAmount(int seat, int spot, Money m) {
        bet->Put(seat, spot, m);
        area->ShowChipStack(seat, spot);
    }

    CasinoPlayer* host = nullptr;
    BetAreaTestRoom* tableRoom = nullptr;
    BetAreaTestBet* bet = nullptr;
    std::unique_ptr<zebWatch> betAlive;
    TestBetArea* area = nullptr;
    std::unique_ptr<zebWatch> areaAlive;
};

std::vector<int> BetAreaRepeat(int dollars, int times) { return std::vector<int>(times, dollars); }
std::vector<int> BetAreaJoined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(BetAreaTest, AmountsSplitIntoStacksLargestChipAtTheBottom) {
    struct Case {
        const char* what;
        Money amount;
        std::vector<int> chips;
    } cases[] = {
        {"$1,234", Money{1234, 0}, {1000, 100, 100, 25, 5, 1, 1, 1, 1}},
        {"$29", Money{29, 0}, {25, 1, 1, 1, 1}},
        {"$99,999,999 stops at thirty chips", Money{99999999, 0},
         BetAreaJoined({BetAreaRepeat(10000000, 9), BetAreaRepeat(1000000, 9), {500000}, BetAreaRepeat(100000, 4), {50000, 25000}, BetAreaRepeat(10000, 2),
                 BetAreaRepeat(1000, 3)})},
        {"$2,000,000,000", Money{2000000000, 0}, BetAreaRepeat(100000000, 20)},
        {"cents only", Money{0, 75}, {}},
        {"nothing", Money{0, 0}, {}},
        {"$100,000,000 and cents", Money{100000000, 99}, {100000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowAmount(2, 1, c.amount);
        EXPECT_EQ(StackDollars(2, 1), c.chips);
        EXPECT_EQ(area->GetHighestChipInStackIndex(2, 1), static_cast<int>(c.chips.size()) - 1);
    }
    // Rebuilding deletes the old stack first: a smaller amount leaves no
    // chips of the larger one behind.
    ShowAmount(2, 1, Money{99999999, 0});
    ShowAmount(2, 1, Money{5, 0});
    EXPECT_EQ(StackDollars(2, 1), (std::vector<int>{5}));
    // Other stacks of the area are untouched.
    EXPECT_EQ(area->GetHighestChipInStackIndex(0, 0), -1);
}

TEST_F(BetAreaTest, EachChipShowsOneOfTheThreeLooksOfItsDenomination) {
    std::set<int> looks;
    for (int rebuild = 0; rebuild < 30; ++rebuild) {
        ShowAmount(0, 0, Money{25, 0});
        const int cel = area->GetChip(0, 0, 0)->GetCel();
        EXPECT_GE(cel, 3 * 3);
        EXPECT_LE(cel, 3 * 3 + 2);
        looks.insert(cel);
    }
    EXPECT_EQ(looks.size(), 3u);
}

TEST_F(BetAreaTest, TwoChipsAtOnePointAreNudgedApart) {
    area->shiftY = 0;
    std::set<std::pair<int, int>> nudges;
    std::set<int> movedChips;
    for (int rebuild = 0; rebuild < 60; ++rebuild) {
        ShowAmount(1, 0, Money{35, 0});
        ASSERT_EQ(area->GetHighestChipInStackIndex(1, 0), 1);
        EXPECT_EQ(ChipDenomination(16 - area->GetChip(1, 0, 0)->GetCel() / 3), 25);
        EXPECT_EQ(ChipDenomination(16 - area->GetChip(1, 0, 1)->GetCel() / 3), 10);
        const int baseX = area->GetBetX(1, 0);
        int moved = 0;
        for (int n = 0; n < 2; ++n) {
            zebActor* chip = area->GetChip(1, 0, n);
            const int dx = chip->GetX() - baseX;
            const int dy = chip->GetY() - 420;
            if (dx == 0 && dy == 0) continue;
            ++moved;
            movedChips.insert(n);
            nudges.insert({dx, dy});
        }
        EXPECT_EQ(moved, 1);
    }
    EXPECT_EQ(nudges, (std::set<std::pair<int, int>>{{0, -4}, {0, 4}, {-4, 0}, {4, 0}}));
    EXPECT_EQ(movedChips.size(), 2u);

    // Three chips, or two that already stand apart, stay where they are.
    ShowAmount(1, 0, Money{36, 0});
    for (int n = 0; n < 3; ++n) EXPECT_EQ(area->GetChip(1, 0, n)->GetY(), 420);
    area->shiftY = -4;
    ShowAmount(1, 0, Money{35, 0});
    EXPECT_EQ(area->GetChip(1, 0, 0)->GetY(), 420);
    EXPECT_EQ(area->GetChip(1, 0, 1)->GetY(), 416);
}

TEST_F(BetAreaTest, TheTagUnderThePointerShowsTheWholeAmount) {
    struct Case {
        Money amount;
        const char* text;
        int width;
    } cases[] = {
        {Money{99999999, 0}, "$99,999,999.00", 85},
        {Money{1000000, 0}, "$1,000,000.00", 85},
        {Money{999999, 0}, "$999,999.00", 65},
        {Money{1250, 40}, "$1,250.40", 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShowAmount(3, 2, c.amount);
        zebEvent e = OnChip(3, 2, area->GetHighestChipInStackIndex(3, 2));
        area->HandleMouseMove(e);
        EXPECT_TRUE(e.IsClaimed());
        BetTag* tag = area->GetTag();
        ASSERT_NE(tag, nullptr);
        EXPECT_FALSE(tag->IsHidden());
        EXPECT_STREQ(tag->GetText(), c.text);
        EXPECT_EQ(tag->GetWidth(), c.width);
        EXPECT_EQ(tag->GetHeight(), 15);
        EXPECT_EQ(tag->GetX(), area->GetBetX(3, 2));
        EXPECT_EQ(tag->GetY(), 420);
        EXPECT_EQ(tag->GetPri(), 3000);
        // The room heard of the tag and may hide its other areas' tags.
        ASSERT_FALSE(tableRoom->hideAllCalls.empty());
        EXPECT_EQ(tableRoom->hideAllCalls.back(), area);
        ASSERT_FALSE(tableRoom->adjustCalls.empty());
        EXPECT_EQ(tableRoom->adjustCalls.back(), std::make_pair(3, 2));
    }
    EXPECT_EQ(tableRoom->adjustChipsSeen[3][2][0], area->GetChip(3, 2, 0));

    // Only a chip's solid pixels count: its see-through corner is off it.
    zebActor* top = area->GetChip(3, 2, area->GetHighestChipInStackIndex(3, 2));
    zebEvent corner = At(top->GetRect().left, top->GetRect().top);
    area->HandleMouseMove(corner);
    EXPECT_FALSE(corner.IsClaimed());
    EXPECT_TRUE(area->GetTag()->IsHidden());
    area->ShowBetText(3, 2);

    // The pointer leaving every chip hides the tag; off the chips the move
    // is left to others.
    zebEvent away = At(5, 5);
    area->HandleMouseMove(away);
    EXPECT_FALSE(away.IsClaimed());
    EXPECT_TRUE(area->GetTag()->IsHidden());

    // A claimed move is not ours.
    zebEvent claimed = OnChip(3, 2, 0);
    claimed.Claim();
    area->HandleMouseMove(claimed);
    EXPECT_TRUE(area->GetTag()->IsHidden());
}

// The tag follows the stack it was shown over while the pointer rests: a
// stake settled as lost takes it away with its chips (whether the chips go
// first or the amount does), a doubled stake reads its new amount, and
// another stack's change leaves it alone.
TEST_F(BetAreaTest, TheTagUnderARestingPointerFollowsItsStack) {
    ShowAmount(0, 0, Money{5, 0});
    ShowAmount(1, 0, Money{25, 0});
    zebEvent e = OnChip(0, 0, 0);
    area->HandleMouseMove(e);
    ASSERT_NE(area->GetTag(), nullptr);
    ASSERT_FALSE(area->GetTag()->IsHidden());

    ShowAmount(0, 0, Money{10, 0});
    EXPECT_FALSE(area->GetTag()->IsHidden());
    EXPECT_STREQ(area->GetTag()->GetText(), "$10.00");
    ShowAmount(1, 0, Money{0, 0});
    EXPECT_FALSE(area->GetTag()->IsHidden()) << "another stack went";

    ShowAmount(0, 0, Money{0, 0});
    EXPECT_TRUE(area->GetTag()->IsHidden());

    // Chips swept first, then the amount cleared through the bet, as a
    // settlement does.
    ShowAmount(0, 0, Money{5, 0});
    zebEvent again = OnChip(0, 0, 0);
    area->HandleMouseMove(again);
    ASSERT_FALSE(area->GetTag()->IsHidden());
    area->ClearChips(0, 0);
    bet->SetBet(Money{0, 0}, 0, 0);
    EXPECT_TRUE(area->GetTag()->IsHidden());
    // A tag hidden stays hidden when its stack comes back.
    ShowAmount(0, 0, Money{5, 0});
    EXPECT_TRUE(area->GetTag()->IsHidden());
}

TEST_F(BetAreaTest, TheRoomMayWriteTheTagItself) {
    tableRoom->writeTag = true;
    ShowAmount(0, 0, Money{2000000, 0});
    zebEvent e = OnChip(0, 0, 0);
    area->HandleMouseMove(e);
    ASSERT_NE(area->GetTag(), nullptr);
    EXPECT_STREQ(area->GetTag()->GetText(), "own words");
    EXPECT_EQ(area->GetTag()->GetWidth(), 65);
}

TEST_F(BetAreaTest, NoTagWithChipTotalsOffOrNothingOnTheSpot) {
    host->SetWantsToSeeChipTotals(false);
    ShowAmount(0, 0, Money{500, 0});
    zebEvent e = OnChip(0, 0, 0);
    area->HandleMouseMove(e);
    EXPECT_TRUE(area->GetTag() == nullptr || area->GetTag()->IsHidden());
    EXPECT_EQ(area->GetHighestChipInStackIndex(0, 0), 0);

    // A tag already up goes when the totals are switched off.
    host->SetWantsToSeeChipTotals(true);
    area->ShowBetText(0, 0);
    ASSERT_FALSE(area->GetTag()->IsHidden());
    host->SetWantsToSeeChipTotals(false);
    area->ShowBetText(0, 0);
    EXPECT_TRUE(area->GetTag()->IsHidden());

    host->SetWantsToSeeChipTotals(true);
    area->ShowBetText(1, 0);
    EXPECT_TRUE(area->GetTag()->IsHidden());
}

TEST_F(BetAreaTest, ClicksOnTheAreaGoThroughTheBet) {
    const int min = tableRoom->GetMinDollarBet();
    ASSERT_GT(min, 0);
    host->SetBetToBePlaced(Money{min, 0});
    const Money bank = host->GetBank();

    zebEvent left = OnFelt();
    area->HandleLeftMouseUp(left);
    EXPECT_TRUE(left.IsClaimed());
    EXPECT_EQ(bet->GetBet(0, 0), (Money{min, 0}));
    EXPECT_EQ(host->GetBank(), (bank - Money{min, 0}));
    EXPECT_EQ(area->GetHighestChipInStackIndex(0, 0), 0);

    zebEvent right = OnFelt();
    area->HandleRightMouseUp(right);
    EXPECT_TRUE(right.IsClaimed());
    EXPECT_EQ(bet->GetBet(0, 0), (Money{0, 0}));
    EXPECT_EQ(host->GetBank(), bank);
    EXPECT_EQ(area->GetHighestChipInStackIndex(0, 0), -1);

    // Off the area's own view nothing happens.
    zebEvent off = At(5, 5);
    area->HandleLeftMouseUp(off);
    EXPECT_FALSE(off.IsClaimed());
    EXPECT_EQ(bet->GetBet(0, 0), (Money{0, 0}));

    // Betting closed: the click is left to others and changes nothing.
    bet->open = false;
    zebEvent closedLeft = OnFelt();
    area->HandleLeftMouseUp(closedLeft);
    zebEvent closedRight = OnFelt();
    area->HandleRightMouseUp(closedRight);
    EXPECT_FALSE(closedLeft.IsClaimed());
    EXPECT_FALSE(closedRight.IsClaimed());
    EXPECT_EQ(bet->GetBet(0, 0), (Money{0, 0}));
    EXPECT_EQ(host->GetBank(), bank);

    // A refused amount is still the area's click.
    bet->open = true;
    host->GetCasinoSettings().SetBank(Money{min - 1, 0});
    zebEvent refused = OnFelt();
    area->HandleLeftMouseUp(refused);
    EXPECT_TRUE(refused.IsClaimed());
    EXPECT_EQ(bet->GetBet(0, 0), (Money{0, 0}));
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_CASINO_BANKEXCEEDED"));
}

TEST_F(BetAreaTest, AClickThroughTheEngineReachesTheArea) {
    const int min = tableRoom->GetMinDollarBet();
    host->SetBetToBePlaced(Money{min, 0});
    h.Click(kBetAreaTestFeltX + 10, kBetAreaTestFeltY + 10);
    EXPECT_EQ(bet->GetBet(0, 0), (Money{min, 0}));
}

// Quick clicks at one place: the second is a double click, whose trailing
// right press must not take the chip back; the third starts afresh.
TEST_F(BetAreaTest, QuickClicksOnTheAreaEachAddAChip) {
    const int min = tableRoom->GetMinDollarBet();
    host->SetBetToBePlaced(Money{min, 0});
    ResetEntryPointStateForTests();
    for (int i = 0; i < 3; ++i) h.Click(kBetAreaTestFeltX + 10, kBetAreaTestFeltY + 10);
    EXPECT_EQ(bet->GetBet(0, 0), (Money{3 * min, 0}));
}

// Two spots one over the other, as Royal Match's crown over its main bet:
// quick clicks where they overlap bet only on the upper one, which took
// the press; the spot beneath, holding no press, takes nothing from the
// double click's second release.
TEST_F(BetAreaTest, QuickClicksOnOverlappingSpotsBetOnlyOnTheUpperOne) {
    auto* upperBet = new BetAreaTestBet;
    zebWatch upperBetAlive(upperBet->Lifetime());
    auto* upper = new TestBetArea;
    zebWatch upperAlive(upper->Lifetime());
    upper->ParamInit(kBetAreaTestFeltView, kBetAreaTestFeltX, kBetAreaTestFeltY, 60, -1);
    upper->SetOwner(upperBet);
    upperBet->area = upper;
    upper->Show();
    const int min = tableRoom->GetMinDollarBet();
    host->SetBetToBePlaced(Money{min, 0});
    ResetEntryPointStateForTests();
    for (int i = 0; i < 2; ++i) h.Click(kBetAreaTestFeltX + 10, kBetAreaTestFeltY + 10);
    EXPECT_EQ(upperBet->GetBet(0, 0), (Money{2 * min, 0}));
    EXPECT_EQ(bet->GetBet(0, 0), (Money{0, 0}));
    // Closed, the upper spot leaves the press to the one beneath.
    upperBet->open = false;
    ResetEntryPointStateForTests();
    h.Click(kBetAreaTestFeltX + 10, kBetAreaTestFeltY + 10);
    EXPECT_EQ(bet->GetBet(0, 0), (Money{min, 0}));
    if (upperAlive.Alive()) delete upper;
    if (upperBetAlive.Alive()) delete upperBet;
}

TEST_F(BetAreaTest, ChipsHideInATournamentsBettingPhase) {
    Computer(1, static_cast<CIDEnum>(20), 3000);
    Words().bInTournament = 1;
    tableRoom->preGame = true;
    ShowAmount(1, 0, Money{100, 0});
    ShowAmount(0, 0, Money{100, 0});
    EXPECT_EQ(area->GetHighestChipInStackIndex(1, 0), -1);
    EXPECT_EQ(area->GetHighestChipInStackIndex(0, 0), 0);
    Words().bInTournament = 0;
}

TEST_F(BetAreaTest, HidingKeepsTheChipsAndShowingRebuildsThem) {
    ShowAmount(0, 0, Money{30, 0});
    bet->Put(4, 3, Money{6, 0});
    zebActor* bottom = area->GetChip(0, 0, 0);
    area->HideChips();
    EXPECT_EQ(area->GetChip(0, 0, 0), bottom);
    EXPECT_TRUE(bottom->IsHidden());
    EXPECT_TRUE(area->GetChip(0, 0, 1)->IsHidden());
    area->Show();
    EXPECT_EQ(StackDollars(0, 0), (std::vector<int>{25, 5}));
    EXPECT_EQ(StackDollars(4, 3), (std::vector<int>{5, 1}));
    area->HideChipStack(4, 3);
    EXPECT_TRUE(area->GetChip(4, 3, 0)->IsHidden());
    EXPECT_FALSE(area->GetChip(0, 0, 0)->IsHidden());
    area->ClearChipStack();
    EXPECT_EQ(area->GetHighestChipInStackIndex(0, 0), -1);
    EXPECT_EQ(area->GetHighestChipInStackIndex(4, 3), -1);
}

// A plane emptying its cast deletes the area, its chips and its tag in
// whichever order their priorities give; either order is safe.
TEST_F(BetAreaTest, APlaneEmptyingItsCastTakesTheAreaWithIt) {
    for (int priority : {10, 100}) {
        SCOPED_TRACE(priority);
        if (areaAlive->Alive()) delete area;
        auto* dialog = new zebPlane(false, ZEBshell->pMainPlane, 640, 480);
        MakeArea(priority, dialog);
        ShowAmount(0, 0, Money{1234, 0});
        area->ShowBetText(0, 0);
        ASSERT_NE(area->GetTag(), nullptr);
        EXPECT_EQ(area->GetChip(0, 0, 0)->GetPlane(), dialog);
        EXPECT_EQ(area->GetTag()->GetPlane(), dialog);
        dialog->CleanPlane();
        EXPECT_FALSE(areaAlive->Alive());
        delete dialog;
    }
}

// Chips or the tag deleted by others are forgotten, not touched again.
TEST_F(BetAreaTest, ChipsAndTagDeletedElsewhereAreForgotten) {
    ShowAmount(0, 0, Money{1234, 0});
    area->ShowBetText(0, 0);
    delete area->GetTag();
    EXPECT_EQ(area->GetTag(), nullptr);
    delete area->GetChip(0, 0, 3);
    EXPECT_EQ(area->GetHighestChipInStackIndex(0, 0), 2);
    zebEvent e = OnChip(0, 0, 8);
    area->HandleMouseMove(e);
    ASSERT_NE(area->GetTag(), nullptr);
    EXPECT_STREQ(area->GetTag()->GetText(), "$1,234.00");
    area->HideChips();
    ShowAmount(0, 0, Money{1234, 0});
    EXPECT_EQ(area->GetHighestChipInStackIndex(0, 0), 8);
}

TEST_F(BetAreaTest, TheTagsShadowFollowsItsPlaceAndAlpha) {
    auto* tag = new BetTag;
    zebWatch tagAlive(tag->Lifetime());
    tag->ParamInit("", 4, 65, 15, 100, 200, 3000, 48, -1);
    EXPECT_EQ(tag->GetShadow(), nullptr);
    tag->Show();
    zebRect* shadow = tag->GetShadow();
    ASSERT_NE(shadow, nullptr);
    zebWatch shadowAlive(shadow->Lifetime());
    EXPECT_EQ(shadow->GetRect(), (sRECT{102, 202, 167, 217}));
    EXPECT_EQ(shadow->GetPri(), 2998);
    EXPECT_FALSE(shadow->IsHidden());
    RGB colour;
    ASSERT_TRUE(shadow->GetInnerColor(&colour));
    EXPECT_EQ(colour.red, 1);

    tag->Posn(10, 20);
    EXPECT_EQ(shadow->GetX(), 12);
    EXPECT_EQ(shadow->GetY(), 22);

    tag->SetAlpha(128);
    EXPECT_TRUE(shadow->IsHidden());
    tag->SetAlpha(255);
    EXPECT_FALSE(shadow->IsHidden());

    // Hiding brings the alpha back; a see-through tag shown again has no shadow.
    tag->SetAlpha(100);
    tag->Hide();
    EXPECT_TRUE(tag->IsHidden());
    EXPECT_TRUE(shadow->IsHidden());
    EXPECT_EQ(tag->GetGlyphAlpha(), 255);
    tag->SetAlpha(255);
    EXPECT_TRUE(shadow->IsHidden());
    tag->SetAlpha(90);
    tag->Show();
    EXPECT_TRUE(shadow->IsHidden());

    delete tag;
    EXPECT_FALSE(shadowAlive.Alive());
}

}  // namespace
