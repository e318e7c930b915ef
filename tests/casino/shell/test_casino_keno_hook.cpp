// The casino's background keno schedule reaches the keno games only
// through the hook they install: a draw falls due every interval in any
// room, unless a quick play or the lounge's animation holds it, and the
// tickets item opens the keno ticket window.

#include <gtest/gtest.h>

#include <vector>

#include "casino/shell/CasinoKenoHook.h"
#include "casino_room_support.h"

namespace {

class RecordingKenoHook : public CasinoKenoHook {
public:
    void LoadDraws() override {}
    bool QuickPlayRunning() override { return quickPlay; }
    bool LoungeDrawing() override { return loungeDrawing; }
    void PlayNextGame() override { ++draws; }
    void ShowTimeToNextGame(int32_t ticks) override { shownTicks.push_back(ticks); }
    void ShowTicketWindow() override { ++windows; }

    bool quickPlay = false;
    bool loungeDrawing = false;
    int draws = 0, windows = 0;
    std::vector<int32_t> shownTicks;
};

class CasinoKenoHookTest : public CasinoRoomFixture {
protected:
    CasinoKenoHookTest() : previous_(TheCasinoKenoHook()) {
        InstallCasinoKenoHook(&hook);
        CasinoRoom::nextKenoTime = -1;
    }
    ~CasinoKenoHookTest() override {
        InstallCasinoKenoHook(previous_);
        CasinoRoom::nextKenoTime = -1;
    }
    RecordingKenoHook hook;

private:
    CasinoKenoHook* previous_;
};

TEST_F(CasinoKenoHookTest, ADueDrawGoesThroughTheHookUnlessSomethingHoldsTheSchedule) {
    struct Case {
        const char* name;
        bool quickPlay, loungeDrawing;
        int draws;
    } cases[] = {{"free", false, false, 1}, {"quick play", true, false, 0}, {"lounge drawing", false, true, 0}};
    CasinoPlayer& host = Human(0, "Host", 5000);
    host.GetCasinoSettings().SetKenoTimeInterval(2);
    EnterTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hook.quickPlay = c.quickPlay;
        hook.loungeDrawing = c.loungeDrawing;
        hook.draws = 0;
        hook.shownTicks.clear();
        CasinoRoom::nextKenoTime = Shell().GetTime();
        h.RunTicks(1);
        EXPECT_EQ(hook.draws, c.draws);
        // The countdown goes to an open ticket window, except in a quick play.
        EXPECT_EQ(hook.shownTicks.empty(), c.quickPlay);
    }
}

TEST_F(CasinoKenoHookTest, TheTicketsItemOpensTheWindowThroughTheHook) {
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    t.HandleMenuItemSelection(3203002, 0);
    EXPECT_EQ(hook.windows, 1);
    // Without the keno library nothing opens, and nothing breaks.
    InstallCasinoKenoHook(nullptr);
    t.HandleMenuItemSelection(3203002, 0);
    h.RunTicks(1);
    EXPECT_EQ(hook.windows, 1);
}

}  // namespace
