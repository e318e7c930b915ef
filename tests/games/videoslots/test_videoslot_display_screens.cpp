// The video slot screens' bonus board and info pages on a fake clock: the
// three bonus symbols open the board three seconds after the reels rest,
// tiles reveal and credit their prizes once, the extra pick and the end
// tile, the end 360 ticks after the last reveal; paging the info screens.

#include "engine/controls/zebButton.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "games/videoslots/OneOfNinePicks.h"
#include "games/videoslots/display/InfoScreenController.h"
#include "games/videoslots/display/MLVSlotBonusGame.h"
#include "games/videoslots/display/MLVSlotBonusRulesText.h"
#include "games/videoslots/display/MLVSlotInfoPages.h"
#include "platform/base/OSRandom.h"
#include "support/guide_text.h"
#include "test_videoslot_display_support.h"

namespace {

// Stops that show the bonus symbol on reels 1, 3 and 5 (Couch Potato, Blue Plate).
const std::vector<int> kCouchBonusStops{16, 0, 9, 0, 3};
const std::vector<int> kBlueBonusStops{11, 0, 1, 0, 14};

}  // namespace

class VideoSlotBonusTest : public VideoSlotDisplayTest {
protected:
    // Spins into a bonus and waits for the board.
    OneOfNine& IntoBonus(int machine, const std::vector<int>& stops) {
        Open(machine, 100);
        M().setForcedAnswers(stops);
        seam->DoCommand(94);
        EXPECT_TRUE(TickUntil([&] { return !seam->isReelsSpinning(); }));
        EXPECT_TRUE(M().bonusOwed());
        const uint32_t rest = GetTickCount();
        EXPECT_TRUE(TickUntil([&] { return D().BonusGame() != nullptr; }));
        EXPECT_GE(GetTickCount() - rest, 3000u);
        EXPECT_FALSE(seam->isOnMainScreen());
        return *static_cast<OneOfNine*>(D().BonusGame());
    }
    zebPlane& Plane() { return *ZEBMainPlane(); }
    // Picks tile `id` and ticks until its prize is credited (or it ended).
    const OneOfNineWinEntry* PickAndReveal(OneOfNine& game, int id) {
        const size_t before = game.Picks()->remaining().size();
        EXPECT_TRUE(seam->DoCommand(id));
        EXPECT_EQ(game.Picks()->remaining().size(), before - 1);
        EXPECT_EQ(Plane().GetButton(id), nullptr);
        EXPECT_TRUE(TickUntil([&] { return game.Picks()->uncreditedCount() == 0; }, 600));
        return nullptr;
    }
};

TEST_F(VideoSlotBonusTest, ThreePrizePicksAreCreditedOnceEachAndTheBoardEnds360TicksAfterTheLast) {
    OneOfNine& game = IntoBonus(3234002, kBlueBonusStops);
    EXPECT_EQ(game.Picks()->picksLeft(), 3);
    EXPECT_NE(Plane().GetView(OneOfNine::kBoardId), nullptr);
    EXPECT_EQ(Plane().GetView(OneOfNine::kCounterId)->GetCel(), 3);
    for (int id = 101; id <= 109; ++id) EXPECT_NE(Plane().GetButton(id), nullptr) << id;
    // The end tile (the last prize) stays face down: the draw serves the others.
    const int creditsBefore = M().GetCredits();
    const int winBefore = M().lastWin();
    int expected = 0;
    for (int id : {101, 105, 109}) {
        if (!game.Picks()->canPick()) break;
        const int left = game.Picks()->picksLeft();
        PickAndReveal(game, id);
        const int credited = M().GetCredits() - creditsBefore - expected;
        expected += credited;
        EXPECT_GE(credited, 0);
        if (credited > 0) {
            EXPECT_EQ(game.Picks()->picksLeft(), left - 1);
        }
    }
    EXPECT_EQ(M().lastWin(), winBefore + expected);
    EXPECT_EQ(M().GetCredits(), creditsBefore + expected);
    // The board closes 360 ticks after the last credit, never before.
    const int over = game.Picks()->gameOverTime();
    ASSERT_GT(over, 0);
    while (h.Shell().GetTime() < over) {
        EXPECT_NE(D().BonusGame(), nullptr);
        Tick();
    }
    EXPECT_TRUE(TickUntil([&] { return D().BonusGame() == nullptr; }, 5));
    EXPECT_TRUE(seam->isOnMainScreen());
    EXPECT_EQ(Plane().GetView(OneOfNine::kBoardId), nullptr);
    EXPECT_EQ(Plane().GetView(OneOfNine::kCounterId), nullptr);
    EXPECT_FALSE(M().bonusOwed());
    EXPECT_EQ(M().GetCredits(), creditsBefore + expected);
    EXPECT_TRUE(seam->isButtonEnabled(94));
}

TEST_F(VideoSlotBonusTest, ExtraPickKeepsThePicksEndTileEndsThemAndLaterClicksAreNotHandled) {
    // Seeds that draw the extra pick first, and the end tile first, on Couch Potato.
    for (int wanted : {kOneOfNineExtraPick, kOneOfNineEndsBonus}) {
        OneOfNine& game = IntoBonus(3234001, kCouchBonusStops);
        bool found = false;
        for (int seed = 1; seed < 500 && !found; ++seed) {
            // The next draw, as the picks will make it.
            TheRandomGenerator().Seed(seed);
            const int next = random(static_cast<int>(game.Picks()->remaining().size()));
            TheRandomGenerator().Seed(seed);
            if (game.Picks()->remaining()[static_cast<size_t>(next)]->value != wanted) continue;
            found = true;
            const int credits = M().GetCredits();
            EXPECT_TRUE(seam->DoCommand(104));
            EXPECT_TRUE(TickUntil([&] { return game.Picks()->uncreditedCount() == 0; }, 600));
            EXPECT_EQ(M().GetCredits(), credits);
            if (wanted == kOneOfNineExtraPick) {
                EXPECT_EQ(game.Picks()->picksLeft(), 3);
                EXPECT_EQ(host.Played(3234020), 1);
            } else {
                EXPECT_EQ(game.Picks()->picksLeft(), 0);
                EXPECT_EQ(host.Played(3234021), 1);
                EXPECT_FALSE(seam->DoCommand(105));
                EXPECT_NE(Plane().GetButton(105), nullptr);
            }
        }
        EXPECT_TRUE(found) << wanted;
    }
}

TEST_F(VideoSlotBonusTest, ARevealHidesItsPictureTheBoardsTicksAfterItsLastCel) {
    struct Case {
        int machine;
        std::vector<int> stops;
        int revealTicks;
    };
    const Case cases[] = {{3234001, kCouchBonusStops, 60}, {3234002, kBlueBonusStops, 180}};
    for (const Case& c : cases) {
        OneOfNine& game = IntoBonus(c.machine, c.stops);
        ASSERT_TRUE(seam->DoCommand(101));
        zebView* reveal = Plane().GetView(101);
        ASSERT_NE(reveal, nullptr);
        ASSERT_TRUE(TickUntil([&] { return reveal->GetCel() == reveal->LastCel(); }, 600));
        const int lastCel = h.Shell().GetTime();
        ASSERT_TRUE(TickUntil([&] { return reveal->IsHidden(); }, 600));
        EXPECT_NEAR(h.Shell().GetTime() - lastCel, c.revealTicks, 2) << c.machine;
        (void)game;
    }
}

// The guide says when the board closes as the board keeps it: six seconds
// after the last prize has turned. It said "six seconds after the last", and
// from the last pick the board stayed nearly eight.
TEST(VideoSlotBonusGuide, TheGuideTellsWhenTheBoardCloses) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Multi-line video slots");
    ASSERT_FALSE(guide.empty());
    EXPECT_EQ(guide_text::Capture(guide, R"(the board closing (\w+) seconds after the last prize has turned)"),
              MLVCountWord(kOneOfNineGameOverTicks / 60));
}

// ---- Info pages --------------------------------------------------------------------------------------------------

class VideoSlotInfoTest : public VideoSlotDisplayTest {};

TEST_F(VideoSlotInfoTest, PagesTurnWithinTheirRangeAndCloseReturnsToTheMachine) {
    for (int machine = 3234001; machine <= 3234005; ++machine) {
        Open(machine, 100);
        const MLVInfoPages* pages = FindMLVInfoPages(machine);
        ASSERT_NE(pages, nullptr);
        EXPECT_TRUE(seam->DoCommand(98));
        InfoScreenController* info = D().InfoScreens();
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(seam->isOnMainScreen());
        EXPECT_EQ(info->PageCount(), pages->pageCount);
        zebPlane& plane = *ZEBMainPlane();
        const auto shown = [&](int p) { return plane.GetView(pages->firstId + p)->IsNotHidden(); };
        // Back is dimmed on the first page and Next on the last (Next stayed lit there).
        const auto paging = [&](int p) {
            EXPECT_EQ(plane.GetButton(kMLVInfoPreviousButton)->IsEnabled(), p > 0) << p;
            EXPECT_EQ(plane.GetButton(kMLVInfoNextButton)->IsEnabled(), p < pages->pageCount - 1) << p;
        };
        paging(0);
        EXPECT_TRUE(shown(0));
        for (int p = 1; p < pages->pageCount; ++p) EXPECT_FALSE(shown(p));
        // Previous on the first page is not handled.
        EXPECT_FALSE(info->DoCommand(kMLVInfoPreviousButton));
        for (int p = 1; p < pages->pageCount; ++p) {
            EXPECT_TRUE(seam->DoCommand(kMLVInfoNextButton));
            EXPECT_EQ(info->CurrentPage(), p);
            EXPECT_TRUE(shown(p));
            EXPECT_FALSE(shown(p - 1));
            paging(p);
        }
        EXPECT_FALSE(info->DoCommand(kMLVInfoNextButton));
        EXPECT_EQ(info->CurrentPage(), pages->pageCount - 1);
        EXPECT_TRUE(seam->DoCommand(kMLVInfoCloseButton));
        EXPECT_EQ(D().InfoScreens(), nullptr);
        EXPECT_TRUE(seam->isOnMainScreen());
        EXPECT_EQ(plane.GetView(pages->firstId), nullptr);
        EXPECT_EQ(plane.GetButton(kMLVInfoCloseButton), nullptr);
        EXPECT_TRUE(seam->isButtonEnabled(94));
    }
}

// Every machine's info tells its bonus as its board has it: on a page of its
// own, or at the foot of Couch Potato's pay table (its two pages named the
// bonus in one line, nothing of its extra pick or prizes). The rules list
// the board's prizes and its extra pick and end tile, and say what a pick
// turns up, not what the tiles hide: Jewel Box's page had nine prizes and an
// end tile hiding under a board of nine.
TEST(VideoSlotInfoPages, EveryMachineTellsItsBonusAsItsBoardHasIt) {
    for (const MLVInfoPages& pages : kMLVInfoPages) {
        SCOPED_TRACE(pages.machineId);
        EXPECT_EQ(pages.pageCount, pages.machineId == 3234001 ? 2 : 3);
        int told = 0;
        for (int p = 0; p < pages.pageCount; ++p)
            told += pages.pages[p] == MLVInfoPageKind::BonusRules || pages.pages[p] == MLVInfoPageKind::PayTableAndBonus;
        EXPECT_EQ(told, 1);
        const OneOfNineBoardSpec& board = OneOfNineBoardFor(pages.machineId);
        const MLVBonusRulesText rules = MLVBonusRules(board);
        std::vector<int> prizes;
        bool extra = false, end = false;
        for (const OneOfNineWinEntry* e = board.prizes; e->value != kOneOfNineListEnd; ++e) {
            if (e->value > 0) prizes.push_back(e->value);
            extra = extra || e->value == kOneOfNineExtraPick;
            end = end || e->value == kOneOfNineEndsBonus;
        }
        EXPECT_EQ(rules.prizes, prizes);
        std::string all = rules.opens + ": " + rules.picks + "\n" + rules.turnsUp + "\n" + rules.paid;
        for (const std::string& line : rules.specials) all += "\n" + line;
        EXPECT_NE(all.find("board of nine tiles: pick three"), std::string::npos) << all;
        EXPECT_EQ(all.find("EXTRA PICK") != std::string::npos, extra) << all;
        EXPECT_EQ(all.find("END") != std::string::npos, end) << all;
        EXPECT_EQ(all.find("hide"), std::string::npos) << all;
    }
}

TEST_F(VideoSlotInfoTest, AOnePageListGetsOnlyTheCloseButton) {
    Open(3234001, 10);
    const MLVInfoPages one{3234001, 3234590, 32341900, 55, 1, {MLVInfoPageKind::PayTable}};
    auto* info = new InfoScreenController;
    info->setScreens(one);
    info->Start();
    zebPlane& plane = *ZEBMainPlane();
    EXPECT_NE(plane.GetButton(kMLVInfoCloseButton), nullptr);
    EXPECT_EQ(plane.GetButton(kMLVInfoNextButton), nullptr);
    EXPECT_EQ(plane.GetButton(kMLVInfoPreviousButton), nullptr);
    bool closed = false;
    info->setCompletedProc([](void* flag) { *static_cast<bool*>(flag) = true; }, &closed);
    EXPECT_TRUE(info->DoCommand(kMLVInfoCloseButton));
    EXPECT_TRUE(closed);
}
