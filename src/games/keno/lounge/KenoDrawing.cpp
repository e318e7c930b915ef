// The keno drawing's states: signal, release, rack, slot animation, and
// after the 20th ball the closing animation and the still picture.

#include "games/keno/lounge/KenoDrawing.h"

#include "games/keno/draws/KenoEngine.h"
#include "games/keno/lounge/KenoAnimator.h"
#include "games/keno/lounge/KenoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebCycle.h"

KenoDrawing::KenoDrawing(KenoAnimator* board) : zebScript(nullptr), board_(board) {
    SetTicks(0);
    ballsShown_ = 0;
}

void KenoDrawing::HandleStateChange() {
    if (!board_) return;
    KenoAnimator& b = *board_;
    switch (GetState()) {
        case 0:
            ballsShown_ = 0;
            b.StopIdleClock();
            SetNextState(1);
            b.DrawLoop()->Show();
            b.Signal()->Show();
            b.Release()->Hide();
            b.Signal()->SetView(KenoAnimator::kSignalView);
            b.Slot()->SetView(KenoAnimator::kSlotView);
            b.Slot()->Hide();
            b.FadeBetType(kBetTypeFade);
            SetTicks(kSignalTicks);
            break;
        case 1:
            b.Signal()->SetView(KenoAnimator::kSignalLitView);
            SetNextState(2);
            SetTicks(kSignalTicks);
            break;
        case 2:
            SetNextState(3);
            b.Release()->Show();
            b.Release()->SetCycle(new zebCycleForwardToEnd(this));
            break;
        case 3: {
            ++ballsShown_;
            b.Release()->SetCycle(nullptr);
            b.Release()->SetCel(0);
            b.Release()->Hide();
            b.Signal()->SetView(KenoAnimator::kSignalView);
            // The ball lands in its rack place and its number lights on the
            // board.
            b.ShowDrawnNumber(ballsShown_);
            b.ShowWinCircle(b.DrawnNumber(ballsShown_));
            SetNextState(4);
            SetTicks(kRackTicks);
            break;
        }
        case 4:
            b.Slot()->SetCel(0);
            b.Slot()->SetView(KenoAnimator::kSlotBase + ballsShown_);
            b.Slot()->SetCycle(new zebCycleForwardToEnd(this));
            b.Slot()->Show();
            SetNextState(5);
            break;
        case 5:
            b.Slot()->SetCycle(nullptr);
            if (ballsShown_ >= KenoAnimator::kBalls) {
                SetNextState(6);
                SetTicks(kAfterLastBallTicks);
            } else {
                SetNextState(1);
                SetTicks(kBetweenBallsTicks);
            }
            break;
        case 6:
            b.Slot()->SetView(KenoAnimator::kClosingView);
            b.Slot()->SetCel(0);
            b.Slot()->SetCycle(new zebCycleForwardToEnd(this));
            SetNextState(7);
            break;
        case 7:
            b.Slot()->SetCycle(nullptr);
            b.Slot()->SetView(KenoAnimator::kSlotView);
            b.Slot()->SetCel(0);
            b.Slot()->Hide();
            b.Signal()->Hide();
            b.DrawLoop()->Hide();
            if (kenoRoom) kenoRoom->StopBallSound();
            SetNextState(8);
            SetTicks(kStillTicks);
            break;
        case 8: b.FinishedDrawing(); break;
        default: break;
    }
}
