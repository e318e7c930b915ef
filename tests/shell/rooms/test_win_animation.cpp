// Win animations at the solo table: the start, the stop, every kind's run on
// the pack's sprites, clicks, the room's menu and the settings that skip it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/text/zebText.h"
#include "engine/core/zebGlue.h"
#include "platform/resources/ResourceManager.h"
#include "platform/base/OSRandom.h"
#include "platform/pixels/Sprite.h"
#include "shell/saves/GameSaver.h"
#include "shell/test_win_animation_support.h"

namespace {

using namespace testproduct;

// Runs the sixteen kinds of win animation at the solo table on a fake clock, sampling sprites,
// alpha and cels tick by tick. DoWinAnimation starts a show for a seat and hands it the caller's
// script; the show ends by its last step, a click, a stop, a restore or the start of another. The
// rule checked throughout is that the caller is cued exactly once however the show ends, or at
// once when none starts, and that no win sprite stays visible.
constexpr int kAllKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Records the controller's alpha at every change while the show runs.
std::vector<int> AlphaSteps(WinTable& t, zebView* (*which)(WinTable&)) {
    std::vector<int> alphas;
    // No alpha is ever -1, so the first value seen is recorded too, even when it is 0.
    int last = -1;
    while (t.Running()) {
        t.h.RunTicks(1);
        // The tick may have ended the show, so it is checked again before sampling. A sprite that
        // does not exist yet gives null and is skipped.
        zebView* view = t.Show() && t.Running() ? which(t) : nullptr;
        if (view && view->GetAlpha() != last) alphas.push_back(last = view->GetAlpha());
    }
    return alphas;
}

}  // namespace

TEST(WinAnimationSlow, EveryKindRunsToItsEndTwiceOnTheSameObject) {
    WinTable t;
    for (int kind : kAllKinds) {
        WinAnimation* reused = nullptr;
        // A show that ends by itself keeps its object, and the second run must get that same
        // object back with nothing left over from the first.
        for (int run = 0; run < 2; ++run) {
            CountingScript caller;
            t.table->DoWinAnimation(&caller, 0, kind);
            ASSERT_NE(t.Show(), nullptr);
            if (run == 1) {
                EXPECT_EQ(t.Show(), reused) << kind;
            }
            reused = t.Show();
            EXPECT_EQ(t.Show()->GetKindView(), WinAnimation::winAnims[kind]);
            t.RunToEnd();
            EXPECT_FALSE(t.Running()) << "kind " << kind << " never reached its last step";
            // A new CountingScript for each run makes 1 the exact number, so a cue repeated or
            // lost in the second run shows up.
            EXPECT_EQ(caller.cues, 1) << kind;
            EXPECT_TRUE(t.Show()->SubActors().empty()) << kind;
            EXPECT_EQ(t.Show()->GetNameText(), nullptr);
            EXPECT_EQ(t.Show()->GetCompanion(), nullptr);
            // The script must be gone as well, or the reused object would go on running the old
            // steps.
            EXPECT_EQ(t.Show()->GetScript(), nullptr);
            EXPECT_EQ(t.ShownWinFeatures(), 0) << kind;
        }
    }
}

TEST(WinAnimation, TheLastStepStopsFromInsideItsOwnScript) {
    // The final step's stop deletes the script that is running it; under
    // AddressSanitizer any touch of it afterwards fails here.
    WinTable t;
    CountingScript caller;
    t.table->DoWinAnimation(&caller, 0, 0);
    t.RunToEnd();
    // Extra ticks after the end give a late access to the deleted script, or a second cue, the
    // chance to happen.
    t.h.RunTicks(3);
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(caller.cues, 1);
}

TEST(WinAnimation, EachSpriteHasTheCelsItsStepsName) {
    WinTable t;
    ResourceManager* manager = DefaultResourceManager();
    ASSERT_NE(manager, nullptr);
    // The fewest cels a sprite may have; sprites not listed need one. Cels count from 0, so
    // 2400033, whose cel 44 is shown by the neon kind, needs 45.
    const std::map<int, int> needed = {{2400033, 45}, {2400044, 9},  {2400048, 29}, {2400049, 49}, {2400056, 18},
                                       {2400057, 13}, {2400059, 9},  {2400065, 19}, {2400068, 16}, {2400055, 1},
                                       {2400061, 1},  {2400093, 3}};
    for (int sprite = kFirstWinSprite; sprite <= kLastWinSprite; ++sprite) {
        // 2400007, 2400009, 2400011, 2400012 and 2400016-2400031 are not played.
        if (sprite == 2400007 || sprite == 2400009 || sprite == 2400011 || sprite == 2400012 ||
            (sprite >= 2400016 && sprite <= 2400031))
            continue;
        // A resource that is missing or of another type gives null from the cast and is reported
        // with its sprite number.
        auto* tex = dynamic_cast<TSprite*>(manager->LoadResource(kResTEX, sprite, false));
        ASSERT_NE(tex, nullptr) << sprite;
        const auto need = needed.find(sprite);
        EXPECT_GE(tex->GetNumCels(0), need == needed.end() ? 1 : need->second) << sprite;
        manager->FreeResource(tex);
    }
}

TEST(WinAnimation, KindMinusOneGivesEveryKindEvenly) {
    WinTable t;
    // A fixed seed gives the same draws on every run, so the statistical check cannot fail by
    // chance now and then.
    TheRandomGenerator().Seed(7);
    constexpr int kStarts = 1600;
    std::map<int, int> seen;
    for (int i = 0; i < kStarts; ++i) {
        t.table->DoWinAnimation(nullptr, 0, -1);
        ++seen[t.Show()->GetKindView()];
        // Each show is stopped at once, since only the choice of kind matters here.
        t.table->StopWinAnimation(false);
    }
    ASSERT_EQ(seen.size(), 16u);
    double chi = 0;
    const double expected = kStarts / 16.0;
    // Chi-square sum: 1600 starts over 16 kinds expect 100 each, so a kind seen 110 times adds 10
    // * 10 / 100 = 1.
    for (const auto& [view, count] : seen) chi += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chi, 37.7);  // 15 degrees of freedom, p = 0.001
}

TEST(WinAnimation, TheGenericKindsFadeTheirPictureAndName) {
    struct Case {
        int kind;
        std::vector<int> alphas;
    };
    // The fade takes 50 off at a time, from 255 down to 5. Kinds 4 and 5 do not fade, so only 255
    // is recorded for them.
    const Case cases[] = {
        {0, {255, 205, 155, 105, 55, 5}}, {1, {255, 205, 155, 105, 55, 5}}, {2, {255, 205, 155, 105, 55, 5}},
        {3, {255, 205, 155, 105, 55, 5}}, {4, {255}},                        {5, {255}},
        {6, {255, 205, 155, 105, 55, 5}},
    };
    for (const Case& c : cases) {
        WinTable t;
        t.table->DoWinAnimation(nullptr, 0, c.kind);
        EXPECT_EQ(AlphaSteps(t, [](WinTable& w) -> zebView* { return w.Show(); }), c.alphas) << c.kind;
    }
}

TEST(WinAnimation, FadeStepsComeTwoTicksApartAndTheEndFollowsTheStepThatSeesFive) {
    WinTable t;
    t.table->DoWinAnimation(nullptr, 0, 0);
    std::vector<int> changes;
    int last = 255;
    // Notes the tick of each alpha change and of the end: five changes and one end make the six
    // entries expected below.
    for (int tick = 0; t.Running(); ++tick) {
        t.h.RunTicks(1);
        if (!t.Running()) {
            changes.push_back(tick);
            break;
        }
        if (t.Show()->GetAlpha() != last) {
            last = t.Show()->GetAlpha();
            changes.push_back(tick);
        }
    }
    // 205, 155, 105, 55 and 5 two ticks apart; two ticks after 5 the step
    // sees it and ends the show two ticks later.
    ASSERT_EQ(changes.size(), 6u);
    // The first four gaps lie between alpha changes; the fifth, from alpha 5 to the end, is 2 + 2
    // = 4 ticks.
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], i < 5 ? 2 : 4) << i;
}

TEST(WinAnimation, KindOneShowsTheNameAfterTheSpriteForTwoHundredTicks) {
    WinTable t;
    // Far too long for the space on purpose, so the shown text has to be cut until it is at most
    // 130 wide.
    t.h.Shell().GetHost()->SetName("Maximilian Alexander Wolfgang Bartholomew");
    t.table->DoWinAnimation(nullptr, 0, 1);
    zebText* name = t.Show()->GetNameText();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetX(), 260);
    EXPECT_EQ(name->GetY(), 220);
    // The name exists from the start but stays hidden while the sprite plays.
    EXPECT_TRUE(name->IsHidden());
    EXPECT_LT(std::string(name->GetText()).size(), std::string("Maximilian Alexander Wolfgang Bartholomew").size());
    EXPECT_LE(name->CalculateFlatWidth(), 130);
    int shownFor = 0;
    // Leaves the loop at the first fade step, so only ticks at full alpha are counted.
    while (t.Running() && t.Show()->GetAlpha() == 255) {
        t.h.RunTicks(1);
        if (t.Show()->GetNameText() && t.Show()->GetNameText()->IsNotHidden()) ++shownFor;
    }
    EXPECT_NEAR(shownFor, 200, 1);
}

TEST(WinAnimation, KindFourHoldsSixtyTicksWithoutAFade) {
    WinTable t;
    t.table->DoWinAnimation(nullptr, 0, 4);
    zebProp* companion = t.Show()->GetCompanion();
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->GetView(), 2400003);
    int atLastCel = 0;
    while (t.Running()) {
        t.h.RunTicks(1);
        // Asked again because this tick may have been the last, after which cel and alpha no
        // longer belong to a running show.
        if (t.Running()) {
            EXPECT_EQ(t.Show()->GetAlpha(), 255);
            // Counts how long the picture rests on its final cel; the tolerance of two ticks
            // covers the moments of arriving and leaving.
            if (t.Show()->GetCel() == t.Show()->LastCel()) ++atLastCel;
        }
    }
    EXPECT_NEAR(atLastCel, 60, 2);
}

TEST(WinAnimation, NeonShowsCelFortyFourFourTimes) {
    WinTable t;
    t.table->DoWinAnimation(nullptr, 0, 7);
    int shows = 0;
    int last = -1;
    while (t.Running()) {
        t.h.RunTicks(1);
        zebActor* flash = t.Actor(2400033);
        // Only a visible sprite with no cycle running counts as showing a cel; anything else reads
        // as -1, so cels passed during a cycle are ignored.
        const int cel = flash && flash->IsNotHidden() && !flash->GetCycle() ? flash->GetCel() : -1;
        // Counts the change into cel 44, so holding it for several ticks is one showing.
        if (cel == 44 && last != 44) ++shows;
        last = cel;
    }
    EXPECT_EQ(shows, 4);
}

TEST(WinAnimation, TheTheatreClapsFourteenTimes) {
    WinTable t;
    t.table->DoWinAnimation(nullptr, 0, 9);
    std::map<int, int> held;  // cel -> times it was set with no cycle running
    int last = -1;
    while (t.Running()) {
        t.h.RunTicks(1);
        zebActor* performer = t.Actor(2400044);
        const int cel = performer && !performer->GetCycle() ? performer->GetCel() : -1;
        // Counts a cel when it is newly set, not for each tick it stays. Cels 4 and 7 are set 5 +
        // 9 = 14 times, and cels 5 and 8 once less each.
        if (cel != last && cel != -1) ++held[cel];
        last = cel;
    }
    EXPECT_EQ(held[4], 5);
    EXPECT_EQ(held[5], 4);
    EXPECT_EQ(held[7], 9);
    EXPECT_EQ(held[8], 8);
    EXPECT_EQ(held[4] + held[7], 14);
}

TEST(WinAnimation, TheScepterFadesInThroughTheWrapToFortyNine) {
    WinTable t;
    t.table->DoWinAnimation(nullptr, 0, 13);
    std::vector<int> back = AlphaSteps(t, [](WinTable& w) -> zebView* { return w.Actor(2400058); });
    // After 0 and 49 the alpha climbs by 50 up to 249, and the last step is held at 255.
    const std::vector<int> fadeIn = {0, 49, 99, 149, 199, 249, 255};
    // Guards the iterator arithmetic below, which needs at least this many values.
    ASSERT_GE(back.size(), fadeIn.size());
    EXPECT_EQ(std::vector<int>(back.begin(), back.begin() + 7), fadeIn);
    // From 224 the steps are 25 down to 24, and the last one stops at 0. Only both ends of the
    // recording are compared.
    const std::vector<int> fadeOut = {224, 199, 174, 149, 124, 99, 74, 49, 24, 0};
    EXPECT_EQ(std::vector<int>(back.end() - 10, back.end()), fadeOut);
}

TEST(WinAnimation, ThePartyIsTheSameForTheSameSeed) {
    struct Placed {
        int view, x, y, priority, cel, speed;
        bool operator==(const Placed&) const = default;
    };
    auto party = [](int seed) {
        WinTable t;
        // Seeded just before the start, because the show draws its places, cels and speeds from
        // this generator.
        TheRandomGenerator().Seed(seed);
        t.table->DoWinAnimation(nullptr, 0, 15);
        // One tick lets the show's script put its actors in place before they are copied.
        t.h.RunTicks(1);
        std::vector<Placed> placed;
        for (zebActor* a : t.Show()->SubActors())
            placed.push_back({a->GetView(), a->GetX(), a->GetY(), a->GetPri(), a->GetCel(), a->cycleSpeed});
        EXPECT_EQ(placed.size(), 27u);
        return placed;
    };
    EXPECT_EQ(party(11), party(11));
    // Without this check a party that ignored the generator would pass the comparison above.
    EXPECT_NE(party(11), party(12));
}

TEST(WinAnimationSlow, AClickAtAnyStepHidesAllCuesOnceAndReleasesTheObject) {
    WinTable t;
    for (int kind : kAllKinds) {
        // Clicks before the first tick and at three later points, to hit different steps of the
        // script.
        for (int after : {0, 25, 95, 180}) {
            CountingScript caller;
            t.table->DoWinAnimation(&caller, 0, kind);
            t.h.RunTicks(after);
            // Short kinds may be over by now, and then there is nothing to click away.
            if (!t.Running()) continue;
            t.h.Click(600, 120);
            // Unlike a natural end, which keeps the object for the next run, a click lets go of
            // it.
            EXPECT_EQ(t.Show(), nullptr) << kind << " after " << after;
            EXPECT_EQ(caller.cues, 1) << kind << " after " << after;
            t.h.RunTicks(1);
            EXPECT_EQ(t.ShownWinFeatures(), 0) << kind << " after " << after;
            // The tick after the click must not cue the caller again.
            EXPECT_EQ(caller.cues, 1);
        }
    }
}

TEST(WinAnimation, WithAnimationsOffTheCallerIsCuedAtOnce) {
    WinTable t;
    t.h.Shell().GetHost()->GetCommonSettings().animations = 0;
    CountingScript caller;
    t.table->DoWinAnimation(&caller, 0, 9);
    // The cue comes inside the call with no tick run, so a caller that waits for it does not hang
    // when animations are off.
    EXPECT_EQ(caller.cues, 1);
    EXPECT_EQ(t.Show(), nullptr);
}

TEST(WinAnimation, BadKindsAndSeatsStartNothingAndCueTheCaller) {
    struct Case {
        int seat, kind;
    };
    // Kinds run from 0 to 15, with -1 for a random one, so -2 and 16 are the nearest bad values;
    // seats -1 and 8 are refused too.
    const Case cases[] = {{0, -2}, {0, 16}, {0, 1000}, {-1, 3}, {8, 3}, {1000, 0}};
    WinTable t;
    for (const Case& c : cases) {
        // Cleared for each case, so that every refusal has to log exactly one line of its own.
        t.h.debugLog.clear();
        CountingScript caller;
        t.table->DoWinAnimation(&caller, c.seat, c.kind);
        EXPECT_EQ(caller.cues, 1) << c.seat << "/" << c.kind;
        EXPECT_FALSE(t.Running()) << c.seat << "/" << c.kind;
        EXPECT_EQ(t.h.debugLog.size(), 1u) << c.seat << "/" << c.kind;
    }
}

TEST(WinAnimation, AStartDuringARunStopsThatRunFirst) {
    WinTable t;
    CountingScript first, second;
    t.table->DoWinAnimation(&first, 0, 12);
    t.h.RunTicks(100);
    ASSERT_TRUE(t.Running());
    t.table->DoWinAnimation(&second, 0, 8);
    // The first caller is cued during the second start, before the new show has run a single tick,
    // and the second must still be waiting.
    EXPECT_EQ(first.cues, 1);
    EXPECT_EQ(second.cues, 0);
    EXPECT_EQ(t.Actor(2400056), nullptr);  // the seal's actors went with its run
    t.RunToEnd();
    // The second show's end must not reach back to the first caller.
    EXPECT_EQ(first.cues, 1);
    EXPECT_EQ(second.cues, 1);
}

TEST(WinAnimation, ARestoreStopsARun) {
    WinTable t("user3.log");
    auto* table = dynamic_cast<PlaceholderTableRoom*>(t.table);
    ASSERT_NE(table, nullptr);
    table->saves = true;
    table->savedData = {'S', 'O', 'L', 'O'};
    GameSaver& saver = t.h.Shell().GetGameSaver();
    ASSERT_TRUE(saver.Save("", "Keep", std::vector<uint8_t>(64, 7)));
    std::string path;
    // Searches below the working directory for the file just written, since the test does not know
    // the path it was saved under.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
        if (entry.path().extension() == ".sav") path = entry.path().string();
    ASSERT_FALSE(path.empty());
    CountingScript caller;
    t.table->DoWinAnimation(&caller, 0, 10);
    // Well into the run, so the restore meets live actors and a caller still waiting.
    t.h.RunTicks(30);
    ASSERT_TRUE(t.Running());
    ASSERT_TRUE(saver.Restore(path));
    // Checked without a tick in between: the run has to be stopped by the time Restore returns.
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(caller.cues, 1);
    EXPECT_EQ(t.ShownWinFeatures(), 0);
}

TEST(WinAnimation, MenuItemsPlayTheirKindForSeatZero) {
    WinTable t;
    for (int kind : {0, 7, 15}) {
        // The item id is the first id plus the kind, so the lowest, a middle and the highest kind
        // cover the range.
        EXPECT_EQ(t.table->HandleMenuCommand(Room::kFirstWinAnimationItem + kind, Room::kWinAnimationMenu), 0);
        ASSERT_TRUE(t.Running());
        EXPECT_EQ(t.Show()->GetKindView(), WinAnimation::winAnims[kind]);
        // A show started from the menu has no caller, so its end must cope with a null script.
        EXPECT_EQ(t.Show()->GetCallerScript(), nullptr);
        t.table->StopWinAnimation(false);
    }
    // Another menu's item of the same number starts nothing.
    t.table->HandleMenuCommand(Room::kFirstWinAnimationItem, 100001);
    EXPECT_FALSE(t.Running());
}

TEST(WinAnimation, TheTestsProductShowsTheMenuOnlyWhenAsked) {
    for (bool on : {false, true}) {
        WinTable t;
        t.h.Shell().winAnimationMenu = on;
        zebMenuButtonInfo* bar = nullptr;
        ASSERT_TRUE(t.table->GetBasicMenu(nullptr, nullptr, &bar));
        bool shown = false;
        // The bar is an array closed by an entry with menuID -1.
        for (zebMenuButtonInfo* b = bar; b->menuID != -1; ++b) shown = shown || b->menuID == Room::kWinAnimationMenu;
        EXPECT_EQ(shown, on);
        zebMenuInfo menu{};
        // The menu and its items can be looked up with the flag on or off; only the entry in the
        // bar depends on it.
        ASSERT_TRUE(t.table->GetMenuInfo(Room::kWinAnimationMenu, &menu));
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(menu.itemIDs[k], Room::kFirstWinAnimationItem + k);
            zebMenuItemInfo item{};
            ASSERT_TRUE(t.table->GetMenuItemInfo(Room::kFirstWinAnimationItem + k, &item));
            EXPECT_STREQ(item.text, ("SID_TESTPRODUCT_WINANIM_" + std::to_string(k)).c_str());
        }
    }
}
