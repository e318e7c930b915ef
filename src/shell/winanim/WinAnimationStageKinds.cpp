// Neon bravo, bullseye, theatre, ballet cow and biplane: the controller stays
// hidden and times the steps; the actors draw above the menu bar.

#include "engine/core/zebCycle.h"
#include "shell/winanim/WinAnimation.h"

// ---- neon bravo (7): the sign rises, the flash plays a loop, then cel 44 four times ----

void WinAnimation::AnimateNeonBravo(int step) {
    // Steps 3 and 4 form a loop counted by flashCount; the others run straight through.
    Preload({8019, 8020, 8021}, 2400032, 2400033);
    switch (step) {
    case 0:
        // The count is a member and outlives a run, so it has to start again from 0.
        flashCount = 0;
        NewActor(neonSign, 2400032, 0, 329, 59000);
        Play(8019);
        neonSign->Show();
        neonSign->stepSize = 10;
        neonSign->moveSpeed = 2;
        After(1, 30);
        break;
    case 1:
        Glide(neonSign, 0, 0, false);
        // The glide gives no cue; the delay of 90 is the time allowed for the sign to rise.
        After(2, 90);
        break;
    case 2:
        NewActor(neonFlash, 2400033, 0, 0, 60000);
        Play(8020);
        neonFlash->Show();
        LoopWithCue(neonFlash);
        OnCue(3);
        break;
    case 3:
        // Takes away the loop's cycle first, since a running cycle would move on from the cel set
        // below.
        neonFlash->SetCycle(nullptr);
        Play(8021);
        neonFlash->SetCel(44);
        After(4, 30);
        break;
    case 4:
        // The first three visits show cel 25 and go back to step 3. The fourth goes on at once, so
        // cel 44 and its sound come four times and cel 25 three times.
        if (++flashCount == 4) {
            After(5, 0);
        } else {
            neonFlash->SetCel(25);
            After(3, 30);
        }
        break;
    case 5:
        neonFlash->Hide();
        // The sign sinks to 340, a little below its starting y of 329, and its arrival cues the
        // end.
        Glide(neonSign, 0, 340, true);
        OnCue(6);
        break;
    case 6:
        Silence();
        End();
        break;
    default: break;
    }
}

// ---- bullseye (8): four loops, each replaced by its still, over a backdrop ----

void WinAnimation::SetupBullseye() {
    Preload({8014, 8015, 8016, 8017, 8018}, 2400034, 2400043);
    for (int i = 0; i < 4; ++i) {
        // Only missing actors are made, so a slot that is already filled keeps its actor. A loop
        // has priority 60001 against 60000 for its still.
        if (!bullseyeStills[i]) NewActor(bullseyeStills[i], 2400034 + i, 0, 0, 60000);
        if (!bullseyeLoops[i]) NewActor(bullseyeLoops[i], 2400038 + i, 0, 0, 60001);
    }
}

void WinAnimation::AnimateBullseye(int step) {
    // Shows loop `i` until its first wrap cues the next step.
    auto startLoop = [this](int i) {
        // Needs the actors from SetupBullseye, which step 0 calls before any loop starts.
        bullseyeLoops[i]->Show();
        LoopWithCue(bullseyeLoops[i]);
    };
    // Swaps loop `i` for its still, hiding the still before it.
    auto settle = [this](int i) {
        // Still 0 has none before it, hence the test. After each call, still i is the only one of
        // the four left showing.
        if (i > 0) bullseyeStills[i - 1]->Hide();
        bullseyeLoops[i]->Hide();
        // The loop is also stopped, not just hidden, so it does not go on cycling out of sight.
        bullseyeLoops[i]->SetCycle(nullptr);
        bullseyeStills[i]->Show();
    };
    switch (step) {
    case 0:
        SetupBullseye();
        NewActor(bullseyeBackdrop, 2400042, 0, 0, 59001)->Show();
        NewActor(bullseyeOpening, 2400043, 0, 0, 59000)->Show();
        After(1, 30);
        break;
    case 1:
        Play(8014);
        Play(8015);
        startLoop(0);
        OnCue(2);
        break;
    case 2:
        StopSound(8014);
        // The opening picture stays until the first loop has wrapped, and then gives way to still
        // 0.
        bullseyeOpening->Hide();
        settle(0);
        After(3, 120);
        break;
    case 3:
    case 5:
        Play(8016);
        // Step 3 starts loop 1 and step 5 starts loop 2, both with sound 8016. Steps 4 and 6 each
        // stop that sound before going on.
        startLoop(step == 3 ? 1 : 2);
        OnCue(step + 1);
        break;
    case 4:
        StopSound(8016);
        Play(8017);
        settle(1);
        After(5, 1);
        break;
    case 6:
        StopSound(8016);
        settle(2);
        After(7, 1);
        break;
    case 7:
        Play(8018);
        startLoop(3);
        OnCue(8);
        break;
    case 8:
        settle(3);
        // The stills are held for different times: 120 for the first, 1 for the next two and 210
        // for the last.
        After(9, 210);
        break;
    case 9:
        Silence();
        End();
        break;
    default: break;
    }
}

// ---- theatre (9): panels slide in, the performer claps 14 times ----

void WinAnimation::AnimateTheatre(int step) {
    // Steps 30, 40 and 50 come between 2 and 3. The order is 2, then 30 and 40 in turn, 50, then 3
    // and 4 in turn, and 5 to the end.
    Preload({8023, 8024}, 2400044, 2400047);
    static const int kPanelSprites[3] = {2400045, 2400046, 2400047};
    // One panel starts above, one to the left and one to the right, each 43 away from its place at
    // 0, 0. Step 6 uses the same table to send them back.
    static const int kPanelAt[3][2] = {{0, -43}, {-43, 0}, {43, 0}};
    static const int kPanelPriorities[3] = {60000, 59000, 59000};
    switch (step) {
    case 0:
        claps = 0;
        NewActor(theatrePerformer, 2400044, 0, 149, 60000)->Show();
        theatrePerformer->stepSize = 10;
        theatrePerformer->moveSpeed = 3;
        for (int i = 0; i < 3; ++i) {
            NewActor(theatrePanels[i], kPanelSprites[i], kPanelAt[i][0], kPanelAt[i][1], kPanelPriorities[i]);
            theatrePanels[i]->stepSize = 3;
            theatrePanels[i]->moveSpeed = 3;
        }
        for (zebActor* panel : theatrePanels) panel->Show();
        Play(kindSound);
        After(1, 30);
        break;
    case 1:
        Glide(theatrePerformer, 0, 0, false);
        for (zebActor* panel : theatrePanels) Glide(panel, 0, 0, false);
        After(2, 90);
        break;
    case 2:
        Play(8024);
        PlayToThen(theatrePerformer, 3, 30);
        break;
    case 30:
    case 3:
        theatrePerformer->SetCycle(nullptr);
        // Each clapping loop swaps two cels: 4 and 5 in the first, 7 and 8 in the second.
        theatrePerformer->SetCel(step == 30 ? 4 : 7);
        After(step == 30 ? 40 : 4, 10);
        break;
    case 40:
    case 4: {
        const int lastClap = step == 40 ? 5 : 14;
        const int clapStep = step == 40 ? 30 : 3;
        // The count is not reset between the loops. Steps 30 and 40 take it to 5, and steps 3 and
        // 4 add nine more to reach 14, so the second limit includes the first five.
        if (++claps == lastClap) {
            After(step == 40 ? 50 : 5, 0);
        } else {
            theatrePerformer->SetCel(step == 40 ? 5 : 8);
            After(clapStep, 10);
        }
        break;
    }
    case 50:
        PlayToThen(theatrePerformer, 6, 3);
        break;
    case 5:
        theatrePerformer->SetCycle(new zebCycleReverseTo(0, Script()));
        After(6, 30);
        break;
    case 6:
        Glide(theatrePerformer, 0, 149, false);
        // The panels and the performer leave together without cues; steps 6 and 7 allow time for
        // it.
        for (int i = 0; i < 3; ++i) Glide(theatrePanels[i], kPanelAt[i][0], kPanelAt[i][1], false);
        After(7, 6);
        break;
    case 7: After(8, 60); break;
    case 8: End(); break;
    default: break;
    }
}

// ---- ballet cow (10): glides in, hops left 8 px at a time, three last twirls ----

void WinAnimation::AnimateBalletCow(int step) {
    Preload({8022}, 2400048, 2400048);
    zebActor* cow = balletCow;
    switch (step) {
    case 0:
        // The pointer copied above was read before this actor existed, so it is set again here.
        cow = NewActor(balletCow, 2400048, 39, 0, 60000);
        cow->stepSize = 7;
        cow->moveSpeed = 5;
        cow->Show();
        Glide(cow, 0, 0, false);
        After(1, 60);
        break;
    case 1:
        cow->SetCel(1);
        cow->stepSize = 8;
        cow->moveSpeed = 2;
        After(2, 30);
        break;
    case 2:
        Glide(cow, 31, 0, false);
        Play(kindSound);
        After(3, 30);
        break;
    case 3:
        cow->SetCel(22);
        cow->SetX(166);
        cow->moveSpeed = 4;
        PlayToThen(cow, 28, 4);
        break;
    case 4:
        // The cow is hidden while its x jumps from 166 to -18, so the jump itself is not seen.
        cow->Hide();
        cow->moveSpeed = 6;
        cow->SetX(-18);
        cow->Show();
        cow->SetCel(5);
        Glide(cow, -26, 0, false);
        After(5, 6);
        break;
    case 5:
        cow->SetCel(2);
        // Measures from where the cow really is, so each hop builds on the last glide's result and
        // not on a fixed list.
        currentX = cow->GetX();
        newX = currentX - 8;
        After(6, 4);
        break;
    case 6:
        cow->SetCel(3);
        // If each glide arrives in time, the targets from -26 run -34, -42 and so on to -154,
        // which still passes. The next, -162, fails, and the cow goes on to step 7 without that
        // glide.
        if (newX >= -156) {
            Glide(cow, newX, 0, false);
            After(5, 6);
        } else {
            After(7, 6);
        }
        break;
    case 7:
        // Puts the cow on an exact x, whatever the hops added up to.
        cow->SetX(-156);
        cow->SetCel(4);
        After(8, 6);
        break;
    case 8:
        cow->SetCel(6);
        After(9, 6);
        break;
    case 9:
        cow->SetCel(7);
        After(10, 15);
        break;
    case 10:
        // The first of the three twirls runs on from cel 7; the other two start at cel 22.
        PlayToThen(cow, 28, 11);
        break;
    case 11:
    case 12:
        // Each twirl stands 137 further left: -156, -293, -430.
        cow->SetX(step == 11 ? -293 : -430);
        cow->SetCel(22);
        PlayToThen(cow, 28, step + 1);
        break;
    case 13:
        cow->Hide();
        After(14, 15);
        break;
    case 14: End(); break;
    default: break;
    }
}

// ---- biplane (11): five layers in four stages, then a fade ----

void WinAnimation::AnimateBiplane(int step) {
    // Layer 0 is the timekeeper for the first stages: it cues at cels 13, 18 and 48, and each cue
    // brings in another layer.
    Preload({8025, 8026, 8027, 8028}, 2400049, 2400053);
    zebActor** layers = biplaneLayers;
    switch (step) {
    case 0: {
        static const int kAt[5][2] = {{0, 0}, {0, 0}, {30, 0}, {30, 0}, {0, 0}};
        static const int kPriorities[5] = {60000, 55000, 50000, 50000, 50000};
        for (int i = 0; i < 5; ++i) NewActor(layers[i], 2400049 + i, kAt[i][0], kAt[i][1], kPriorities[i]);
        Play(8025);
        layers[0]->Show();
        layers[1]->Show();
        PlayTo(layers[0], 13, true);
        PlayToEnd(layers[1], false);
        OnCue(1);
        break;
    }
    case 1:
    case 2:
        Play(step == 1 ? 8026 : 8027);
        PlayTo(layers[0], step == 1 ? 18 : 48, true);
        // Step 1 brings in layer 2 and step 2 brings in layer 3. These play without a cue, since
        // layer 0 already gives one.
        layers[step + 1]->Show();
        PlayToEnd(layers[step + 1], false);
        OnCue(step + 1);
        break;
    case 3:
        Play(8028);
        PlayToEnd(layers[0], false);
        layers[4]->Show();
        // In the last stage layer 4 gives the cue, and layer 0 plays out without one.
        PlayToEndThen(layers[4], 4);
        break;
    case 4: After(5, 30); break;
    case 5: {
        // All five layers fade in one call, repeated every 7 until it reports that it is done.
        const bool done = FadeStep(-25, 5, {layers[0], layers[1], layers[2], layers[3], layers[4]});
        After(done ? 6 : 5, 7);
        break;
    }
    case 6:
        Silence();
        End();
        break;
    default: break;
    }
}
