// The picture of humans seated as shadow figures: head and body drawn by
// the engine from the default pack, each figure facing the table's middle.

#include <gtest/gtest.h>

#include <string>

#include "shell/Player.h"
#include "shell/ShadowTable.h"
#include "shell/figures/Character.h"
#include "shell/figures/SeatFigures.h"
#include "shell/shell_harness.h"
#include "support/golden_image.h"

namespace {

struct ShadowGoldenFiguresOn {
    ShadowGoldenFiguresOn() { SetPlayerFigureHooks(SeatFigureHooks()); }
    ~ShadowGoldenFiguresOn() { SetPlayerFigureHooks(PlayerFigureHooks{}); }
};

}  // namespace

TEST(ShellGolden, HumansSeatedAsShadowFigures) {
    ShadowGoldenFiguresOn figures;
    ShellHarness h({kSkipIntro});
    // A figure that turns (left of the middle, so facing east), the
    // vegetables, the first figure a player gets, and the octopus.
    const int shadows[] = {GetShadowIndexFromShadow({1012039, 1012040, 1383}),
                           GetShadowIndexFromShadow({1012038, 1012038, 0}), 0,
                           GetShadowIndexFromShadow({1012049, 1012049, 0})};
    const char* names[] = {"Ann", "Bob", "Cy", "Di"};
    for (int seat = 0; seat < 4; ++seat) {
        SeatHuman(h, seat, names[seat]);
        h.Shell().GetPlayer(seat)->GetCommonSettings().shadow = shadows[seat];
    }
    h.EnterRoom(testproduct::kPartyGame);
    for (int seat = 0; seat < 4; ++seat) {
        Player* p = h.Shell().GetPlayer(seat);
        if (!p->GetCharacter()) p->InitCharacter(p->GetAIID(), nullptr, true, false, false);
        Character* c = p->GetCharacter();
        ASSERT_NE(c, nullptr);
        c->Posn(30 + 150 * seat, 300);
        c->Show(true, 0);
    }
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), std::string(CASINO_SHELL_GOLDEN_DIR) + "/shadow_figures.tga"), "");
}
