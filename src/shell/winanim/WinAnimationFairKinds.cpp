// Seal, scepter, carnival and party: the controller stays hidden and times
// the steps; the party draws inside the scene, the others above the menu bar.

#include "engine/core/zebCycle.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebShell.h"
#include "shell/winanim/WinAnimation.h"

// ---- seal (12): hops left in 36 px jumps, juggles to three sounds, leaves ----

void WinAnimation::AnimateSeal(int step) {
    // Steps run in order from 0 to 28, except that 1 to 3 repeat for the hops and 14 to 19 are
    // handled ahead of the switch. Up to step 27, each step must name its successor, with a delay
    // (After), a cue (OnCue) or one of the Then helpers; a step that did none of these would leave
    // the animation standing.
    Preload({8029, 8030, 8031, 8032, 8033}, 2400054, 2400057);
    // At step 0 these copies are read before NewActor has filled the array, so that step works
    // through sealLayers instead.
    zebActor* seal = sealLayers[2];
    zebActor* ball = sealLayers[3];
    // Steps 14-19 switch the seal between cels 16 and 15, a sound on each 16.
    if (step >= 14 && step <= 19) {
        // Steps 14, 16 and 18 play sounds 8030, 8031 and 8032. Step 19 then leads on to case 20 of
        // the switch.
        if (step % 2 == 0) Play(8030 + (step - 14) / 2);
        seal->SetCel(step % 2 == 0 ? 16 : 15);
        After(step + 1, 10);
        return;
    }
    switch (step) {
    case 0: {
        static const int kAt[4][2] = {{0, 0}, {-30, -2}, {170, 0}, {-40, 0}};
        static const int kPriorities[4] = {50000, 55000, 59000, 60000};
        for (int i = 0; i < 4; ++i) NewActor(sealLayers[i], 2400054 + i, kAt[i][0], kAt[i][1], kPriorities[i]);
        // Layer 3, the ball, is left out here and stays hidden until step 8.
        for (int i = 0; i < 3; ++i) sealLayers[i]->Show();
        sealLayers[2]->stepSize = 10;
        sealLayers[2]->moveSpeed = 6;
        sealLayers[3]->stepSize = 8;
        sealLayers[3]->moveSpeed = 6;
        Play(8029);
        After(1, 60);
        break;
    }
    case 1:
        currentX = seal->GetX();
        // From the starting x of 170 the hops land on 134, 98, 62, 26, -10 and -46.
        newX = currentX - 36;
        seal->ParamInit(2400056, newX, 0, 59000, 0);
        seal->SetCel(1);
        After(2, 4);
        break;
    case 2:
        PlayToThen(seal, 5, 3);
        break;
    case 3:
        // Tests the hop just made: -10 still goes round again, while -46 leaves the loop, so there
        // are six hops.
        if (newX >= -24)
            After(1, 13);
        else
            After(4, 10);
        break;
    case 4:
        PlayToThen(seal, 7, 5);
        break;
    case 5: After(6, 18); break;
    case 6:
    case 7:
        seal->SetCel(step == 6 ? 8 : 7);
        After(step + 1, 10);
        break;
    case 8:
        seal->SetCel(8);
        ball->Show();
        // No cue is asked for, so the ball plays on while the delay below brings the next step.
        PlayTo(ball, 9, false);
        After(9, 10);
        break;
    case 9:
        PlayToThen(seal, 13, 10);
        break;
    case 10: After(11, 10); break;
    case 11:
        seal->SetCel(14);
        ball->SetCel(12);
        After(12, 30);
        break;
    case 12:
        ball->moveSpeed = 2;
        // Here the glide does cue, and step 13 waits for the ball to arrive however long that
        // takes.
        Glide(ball, -25, -9, true);
        seal->SetCel(15);
        OnCue(13);
        break;
    case 13: After(14, 10); break;
    case 20:
        Glide(ball, -40, 0, true);
        seal->SetCel(14);
        OnCue(21);
        break;
    case 21: After(22, 15); break;
    case 22:
        // The ball plays to its end without a cue, while the seal's cels are changed by the timer.
        PlayToEnd(ball, false);
        seal->SetCel(15);
        After(23, 6);
        break;
    case 23: After(24, 6); break;
    case 24:
        Play(8033);
        seal->SetCel(17);
        seal->stepSize = 10;
        After(25, 6);
        break;
    case 25:
        PlayToEndThen(seal, 26);
        break;
    case 26:
        seal->moveSpeed = 2;
        // The seal leaves to the left, and its arrival at -300 starts the closing wait.
        Glide(seal, -300, 0, true);
        OnCue(27);
        break;
    case 27: After(28, 90); break;
    case 28: End(); break;
    default: break;
    }
}

// ---- scepter (13): the back fades in and plays, the front plays twice, the back fades out ----

void WinAnimation::AnimateScepter(int step) {
    // Step 100 sits between 1 and 2. Steps 3 to 5 and 6 to 8 are the same round made twice,
    // sharing their cases, with step + 1 carrying each round forward.
    Preload({8037, 8038, 8039, 8040}, 2400058, 2400059);
    switch (step) {
    case 0:
        NewActor(scepterBack, 2400058, 0, 0, 55000);
        NewActor(scepterFront, 2400059, 0, 0, 60000);
        scepterBack->SetAlpha(0);
        scepterBack->Show();
        scepterBack->cycleSpeed = 6;
        scepterFront->cycleSpeed = 8;
        Play(8037);
        After(1, 6);
        break;
    case 1:
        // Step 1 calls itself every 7 until FadeStep reports that the back has reached the limit.
        After(FadeStep(50, 249, {scepterBack}) ? 100 : 1, 7);
        break;
    case 100:
        Play(8038);
        // Steps of 50 up from 0 reach 250 and not 255, so full opacity is set outright.
        scepterBack->SetAlpha(255);
        PlayToEndThen(scepterBack, 2);
        break;
    case 2: After(3, 60); break;
    case 3:
    case 6:
        // Only the first round has the sound.
        if (step == 3) Play(8039);
        scepterFront->Show();
        PlayToEndThen(scepterFront, step + 1);
        break;
    case 4:
    case 7:
        scepterFront->SetCel(0);
        After(step + 1, 6);
        break;
    case 5:
    case 8:
        scepterFront->SetCel(8);
        // Runs the front back from cel 8 to cel 0 and cues through Script(), which is what OnCue
        // waits for. That leads to step 6 after the first round and to step 9 after the second.
        scepterFront->SetCycle(new zebCycleReverseToZero(Script()));
        OnCue(step + 1);
        break;
    case 9:
        scepterFront->Hide();
        Play(8040);
        After(10, 30);
        break;
    case 10:
        if (FadeStep(-25, 24, {scepterBack})) {
            // Steps of 25 down from 255 pass 30 and 5 but never land on 0, so the last of the
            // alpha is cleared by hand.
            scepterBack->SetAlpha(0);
            After(11, 7);
        } else {
            After(10, 7);
        }
        break;
    case 11: After(12, 60); break;
    case 12: End(); break;
    default: break;
    }
}

// ---- carnival (14): nine layers; two drive the steps, two pairs take turns ----

void WinAnimation::AnimateCarni(int step) {
    // Steps 6 to 14 are caught before the switch and only flip the swap B pair; the rest of the
    // sequence is in the cases.
    Preload({8034, 8035, 8036}, 2400060, 2400068);
    zebActor** swapB = carnivalSwapB;
    // Swap B 1 with layer 2, or swap B 0 alone.
    auto showSecond = [&](bool second) {
        if (second) {
            swapB[1]->Show();
            swapB[0]->Hide();
            carnivalLayers[2]->Show();
        } else {
            swapB[1]->Hide();
            swapB[0]->Show();
            carnivalLayers[2]->Hide();
        }
    };
    if (step >= 6 && step <= 14) {
        // Carries on the turns begun in steps 4 and 5: even steps show the second picture, odd
        // ones the first. Step 14 ends on the second, and step 15 restores the first for the final
        // hold.
        showSecond(step % 2 == 0);
        After(step + 1, 15);
        return;
    }
    switch (step) {
    case 0:
        for (int i = 0; i < 3; ++i) NewActor(carnivalLayers[i], 2400060 + i, 0, 0, 50000 + 1000 * i);
        NewActor(carnivalSwapA[0], 2400066, 0, 0, 53000);
        NewActor(carnivalSwapA[1], 2400067, 0, 0, 53000);
        NewActor(swapB[0], 2400063, 0, 0, 54000);
        NewActor(swapB[1], 2400064, 0, 0, 55000);
        NewActor(carnivalCycleA, 2400065, 0, 0, 56000);
        NewActor(carnivalCycleB, 2400068, 0, 0, 60000);
        // Six of the nine actors start visible. Layer 2 and the second actor of each swap pair
        // wait for their turn.
        for (zebActor* a : {carnivalLayers[0], carnivalLayers[1], carnivalSwapA[0], swapB[0], carnivalCycleA,
                            carnivalCycleB})
            a->Show();
        Play(8034);
        After(1, 6);
        break;
    case 1:
        PlayTo(carnivalCycleB, 11, false);
        // Both cycles run to cel 11, but only cycle A cues, so step 2 begins once.
        PlayToThen(carnivalCycleA, 11, 2);
        break;
    case 2:
        // Now cycle B is the one that cues, and step 3 checks its cel.
        PlayTo(carnivalCycleB, 15, true);
        PlayTo(carnivalCycleA, 15, false);
        Play(8035);
        OnCue(3);
        break;
    case 3:
        // A cue that comes while cycle B is not at cel 15 is ignored, and the step waits for the
        // next one.
        if (carnivalCycleB->GetCel() == 15) {
            carnivalSwapA[0]->Hide();
            carnivalSwapA[1]->Show();
            PlayTo(carnivalCycleA, 18, true);
            PlayToEnd(carnivalCycleB, false);
            OnCue(4);
        } else {
            OnCue(3);
        }
        break;
    case 4:
        Play(8036);
        showSecond(true);
        After(5, 6);
        break;
    case 5:
        PlayToEnd(carnivalCycleA, false);
        showSecond(false);
        After(6, 15);
        break;
    case 15:
        showSecond(false);
        After(16, 120);
        break;
    case 16: End(); break;
    default: break;
    }
}

// ---- party (15): risers float up, fallers drop, one-shots pop, the risers fade ----

void WinAnimation::SetupParty() {
    // Unlike the other kinds, the party puts its actors on the controller's own plane and does not
    // use NewActor.
    zebPlane* plane = GetPlane();
    for (int i = 0; i < 12; ++i) {
        zebActor*& riser = partyRisers[i];
        // Actors left from an earlier setup are used again; new ones are made only for empty
        // slots.
        if (!riser) riser = new zebActor;
        riser->ChangePlane(plane);
        riser->SetView(2400069 + i);
        // Starts within 20 of x 230, on either side.
        const int x = random(2) == 0 ? 230 - random(20) : 230 + random(20);
        const int height = ZEBshell ? ZEBshell->GetMainPlaneHeight() : 480;
        // Riser 0 starts at the bottom edge and later ones may start lower: with i 3 and a draw of
        // 5, y is 480 + 60 = 540.
        const int y = height + i * random(10) * 4;
        riser->Posn(x, y);
        riser->SetPri(1990 + random(20));
        riser->Init();
        riser->Show();
        riser->cycleSpeed = random(15);
        riser->stepSize = 30;
        riser->moveSpeed = 2 + 2 * random(3);
        // A random first cel keeps the twelve from cycling in unison.
        riser->SetCel(random(7));
        riser->SetCycle(new zebCycleOscillate);
    }
    for (int i = 0; i < 12; ++i) {
        zebActor*& shot = partyOneShots[i];
        if (!shot) shot = new zebActor;
        shot->ChangePlane(plane);
        shot->SetView(2400081 + i);
        // Only x is drawn at random; y stays as the actor has it.
        shot->Posn(random(-150, 150), shot->GetY());
        shot->SetPri(1990 + random(20));
        shot->Init();
        shot->Show();
        shot->cycleSpeed = 10 + random(6);
        shot->moveSpeed = random(3);
        shot->stepSize = random(3);
    }
    for (zebActor*& faller : partyFallers) {
        if (!faller) faller = new zebActor;
        faller->ChangePlane(plane);
        faller->SetView(2400093);
        faller->SetPri(1990 + random(20));
        faller->Init();
        faller->stepSize = 30;
        faller->SetCel(random(3));
        faller->SetCycle(new zebCycleOscillate);
    }
    // The fallers wait at three heights above the top, so they do not enter as one row.
    static const int kFallerY[3] = {-200, -350, -500};
    for (int i = 0; i < 3; ++i) partyFallers[i]->Posn(partyFallers[i]->GetX(), kFallerY[i]);
    for (zebActor* faller : partyFallers) faller->Show();
}

void WinAnimation::AnimateParty(int step) {
    // Step 1 sets every actor going at once, and step 2 repeats until the risers have faded.
    Preload({8041}, 2400069, 2400093);
    switch (step) {
    case 0:
        SetupParty();
        After(1, 2);
        break;
    case 1: {
        OnCue(2);
        Play(kindSound);
        const int width = ZEBshell ? ZEBshell->GetMainPlaneWidth() : 640;
        for (zebActor* faller : partyFallers) {
            faller->moveSpeed = 8 + random(3);
            Glide(faller, 10, 490, false);
        }
        for (zebActor* riser : partyRisers) {
            Glide(riser, random(width), -100, false);
            riser->moveSpeed = 4 + random(4);
        }
        // Riser 11 gets its own speed and a second glide, with a new x, that replaces the one from
        // the loop. It is the only glide here that cues, so its arrival starts the fade whatever
        // the others are doing.
        partyRisers[11]->moveSpeed = 12;
        Glide(partyRisers[11], random(width), -100, true);
        for (zebActor* shot : partyOneShots) {
            PlayToEnd(shot, false);
            // Must follow PlayToEnd, which installs the cycle that this setting belongs to.
            shot->GetCycle()->SetHideWhenDone(true);
        }
        break;
    }
    case 2: {
        zebActor** r = partyRisers;
        // All twelve risers go into one call, so they fade together and share one result.
        const bool done = FadeStep(-50, 5, {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11]});
        After(done ? 3 : 2, 5);
        break;
    }
    case 3: End(); break;
    default: break;
    }
}
