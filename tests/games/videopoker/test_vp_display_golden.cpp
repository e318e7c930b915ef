// The single-hand machine as the player sees it: the modern cabinet after
// a stacked deal, two holds and the draw, and the older cabinet after a
// deal.

#include <string>

#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "support/golden_image.h"
#include "test_vp_room_support.h"

namespace {

class VideoPokerGoldenTest : public VPRoomFixture {
protected:
    ~VideoPokerGoldenTest() override {
        if (videoPokerRoom && videoPokerRoom->GetMachine()) videoPokerRoom->GetMachine()->SetRandomSource(nullptr);
    }
    void Expect(const char* name) {
        // Past the win lights' flashing, which then stay lit.
        h.RunTicks(200);
        ASSERT_NE(HeadlessMainFrame(), nullptr);
        EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), std::string(CASINO_SOURCE_DIR) +
                                                                  "/tests/games/videopoker/golden/" + name + ".tga"),
                  "");
    }
    OSRandom random{17};
};

TEST_F(VideoPokerGoldenTest, ModernCabinetAfterTheDraw) {
    Stack("JS JH 5C 8D 3S");
    VideoPokerRoom& r = EnterSingle(0, 3);
    r.SetAnimateDeals(false);
    VideoPokerState& m = *r.GetMachine();
    // The draw's cards come from a seeded shuffle, whatever ran before.
    m.SetRandomSource(&random);
    r.InsertCredits(100);
    r.DoClick(kVideoPokerBetMax);
    for (int p = 0; p < 5; ++p)
        if (GetRank(m.GetCardAtPlace(p)) == 11) r.DoClick(kVideoPokerCardButtonBase + p);
    r.DoClick(kVideoPokerDealDraw);
    Expect("vp_screen_drawn");
}

TEST_F(VideoPokerGoldenTest, OlderCabinetAfterTheDeal) {
    Stack("2S 2H 5C 8D KS");
    VideoPokerRoom& r = EnterSingle(5, 3);
    r.SetAnimateDeals(false);
    r.InsertCredits(100);
    r.DoClick(kVideoPokerBetMax);
    r.DoClick(kVideoPokerCardButtonBase + 0);
    Expect("vp_screen_older_dealt");
}

}  // namespace
