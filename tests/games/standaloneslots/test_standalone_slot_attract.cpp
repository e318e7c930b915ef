// The stand-alone video slots' attract display on screen: with nothing on
// the meter and nothing bet the pay-table highlight runs its chase loop
// (lamps beside the rows), at the machine's opening and right after a
// losing spin, and never frames a row as a win does; a win frames its row.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>

#include "casino/registry/GameRegistry.h"
#include "casino_shell_harness.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebView.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/standaloneslots/StandaloneSlotEntry.h"
#include "games/standaloneslots/StandaloneSlotRoom.h"
#include "games/standaloneslots/display/RoadPizzaScreenView.h"
#include "games/standaloneslots/display/ThreeWishesScreenView.h"

namespace {

constexpr int kAttractDollar = 3;

struct AttractMachine {
    const char* name;
    int game;
    const StandaloneSlotEntryInfo& (*entry)();
};
void PrintTo(const AttractMachine& m, std::ostream* os) { *os << m.name; }

class StandaloneSlotAttractTest : public ::testing::TestWithParam<AttractMachine> {
protected:
    StandaloneSlotAttractTest() {
        h.Shell().Registry().Replace(GetParam().game, std::make_unique<StandaloneSlotEntry>(GetParam().entry()));
        h.Shell().Registry().Replace(14, std::make_unique<SlotMachineRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Host", 1000);
        h.Shell().state.machineType = -1;
        h.Shell().state.machineValue = kAttractDollar;
        h.EnterRoom(GetParam().game);
    }
    StandaloneSlotRoom& Room() { return *dynamic_cast<StandaloneSlotRoom*>(h.CurrentRoom()); }
    bool IsPizza() const { return GetParam().game == 20; }
    zebProp* Light() {
        if (IsPizza()) return dynamic_cast<RoadPizzaScreenView*>(Room().Screen())->PayLight();
        return dynamic_cast<ThreeWishesScreenView*>(Room().Screen())->CellLight();
    }
    // One credit bet from the bank (the meter is empty), spun on these symbols.
    void SpinFromTheBank(bool win) {
        if (IsPizza())
            static_cast<RoadPizzaMachine*>(Room().Machine())
                ->ForceNextSymbols(win ? RoadPizzaReels{7, 7, 7, 7} : RoadPizzaReels{0, 2, 3, 4});
        else
            static_cast<ThreeWishesMachine*>(Room().Machine())
                ->ForceNextSymbols(win ? ThreeWishesIcons{6, 6, 6} : ThreeWishesIcons{0, 1, 2});
        h.Key('b');
        h.RunTicks(1);
        h.Key('s');
        h.RunTicks(1);
        ASSERT_FALSE(Room().Machine()->IsWaiting());
        ASSERT_TRUE(h.RunUntil([&] { return Room().Machine()->IsWaiting(); }));
        h.RunTicks(2);
    }
    // For two seconds: shown on the chase loop every tick, moving.
    void ExpectTheChase() {
        std::set<int> cels;
        for (int tick = 0; tick < 120; ++tick) {
            zebProp* light = Light();
            EXPECT_TRUE(light->IsVisible()) << "tick " << tick;
            EXPECT_EQ(light->GetLoop(), kVideoSlotChaseLoop) << "tick " << tick;
            cels.insert(light->GetCel());
            h.RunTicks(1);
        }
        EXPECT_GE(cels.size(), 3u);
    }

    CasinoShellHarness h;
};

}  // namespace

TEST_P(StandaloneSlotAttractTest, TheAttractDisplayChasesAndOnlyAWinFramesItsRow) {
    h.RunTicks(2);
    {
        SCOPED_TRACE("opening");
        ExpectTheChase();
    }
    SpinFromTheBank(true);
    EXPECT_EQ(Light()->GetLoop(), kVideoSlotFrameLoop);
    EXPECT_NE(dynamic_cast<zebCycleFlash*>(Light()->GetCycle()), nullptr);
    h.Key('c');  // the win goes to the bank: the meter is empty again
    h.RunTicks(2);
    SpinFromTheBank(false);
    {
        SCOPED_TRACE("after a losing spin");
        ExpectTheChase();
    }
}

INSTANTIATE_TEST_SUITE_P(BothMachines, StandaloneSlotAttractTest,
                         ::testing::Values(AttractMachine{"RoadPizza", 20, RoadPizzaEntryInfo},
                                           AttractMachine{"ThreeWishes", 19, ThreeWishesEntryInfo}),
                         [](const ::testing::TestParamInfo<AttractMachine>& info) { return std::string(info.param.name); });
