#pragma once
// The solo table of the tests' product with a host who has animations on, and
// helpers to watch a win animation run.

#include <vector>

#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "shell/Player.h"
#include "shell/winanim/WinAnimation.h"
#include "shell_harness.h"

// A caller script that counts its cues.
class CountingScript : public zebScript {
public:
    void SetTicks(int ticks) override {
        ++cues;
        zebScript::SetTicks(ticks);
    }
    int cues = 0;
};

inline constexpr int kFirstWinSprite = 2400003;
inline constexpr int kLastWinSprite = 2400093;

struct WinTable {
    ShellHarness h{HarnessOptions{kSkipIntro}};
    Room* table = nullptr;

    // With `profile`, the host is read from that file (stored first), so
    // the table can save games.
    explicit WinTable(const char* profile = nullptr) {
        if (profile) {
            StoreShadowProfile(profile, "Host", 2);
            h.Shell().GetHost()->LoadSettingsFromFile(profile);
        } else {
            SeatHuman(h, 0, "Ann");
        }
        h.Shell().GetHost()->GetCommonSettings().animations = 1;
        h.EnterRoom(testproduct::kSoloGame);
        table = h.CurrentRoom();
    }
    WinAnimation* Show() { return table->GetWinAnimation(); }
    bool Running() { return Show() && Show()->running; }
    // Passes until the show stops (or `limit`); the passes it took.
    int RunToEnd(int limit = 6000) {
        int ticks = 0;
        while (Running() && ticks < limit) {
            h.RunTicks(1);
            ++ticks;
        }
        return ticks;
    }
    // The show's sub-actor drawing `view`, or null.
    zebActor* Actor(int view) {
        if (!Show()) return nullptr;
        for (zebActor* a : Show()->SubActors())
            if (a->GetView() == view) return a;
        return nullptr;
    }
    // Shown features of the main plane drawing a win-animation sprite.
    int ShownWinFeatures() {
        zebPlane* plane = ZEBMainPlane();
        int shown = 0;
        for (int i = 0; plane && i < plane->GetCastSize(); ++i) {
            auto* view = dynamic_cast<zebView*>(static_cast<zebFeature*>(plane->GetCast().At(i)));
            if (view && view->IsNotHidden() && view->GetView() >= kFirstWinSprite &&
                view->GetView() <= kLastWinSprite)
                ++shown;
        }
        return shown;
    }
};
