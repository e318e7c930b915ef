/*
 * Moves an actor step by step toward a target, or along a spiral or curve, and can change its
 * alpha on the way. Init ties a motion to its actor and calls SetTarget, which plans the
 * increment, stamps the step time and activates it. After that, each Run enters Doit, which waits
 * for the actor's move speed, places the actor and calls MotionDone at the end. The motion can be
 * deleted while its own Doit is still running, so deletion and Run share a depth count and a
 * pending flag.
 */
#include "engine/core/zebMotion.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "platform/base/DebugLog.h"

// ---- base ----------------------------------------------------------------------

zebMotion::zebMotion(zebScript* script) : script_(script) { zebMotion::SetTarget(0, 0); }

// A destroying delete gets the object before its destructor has run, so the depth and the pending
// flag can still be read here. A second delete while one is pending does nothing.
void zebMotion::operator delete(zebMotion* p, std::destroying_delete_t) {
    if (!p || p->deletePending_) return;
    if (p->runDepth_ > 0) {
        p->deletePending_ = true;
        return;
    }
    // The destructor is virtual, so derived parts such as the Hermite point array are released
    // before the raw memory goes.
    p->~zebMotion();
    ::operator delete(p);
}

void zebMotion::FinishDelete(zebMotion* p) {
    p->deletePending_ = false;
    p->~zebMotion();
    ::operator delete(p);
}

void zebMotion::Run(zebMotion* m) {
    if (!m) return;
    zebRunScope<zebMotion> running(m);
    m->Doit();
}

void zebMotion::Init(zebActor* actor) {
    actor_ = actor;
    // The constructor stored the target without an actor, so the move is planned only now. The
    // call is virtual, which lets zebMotionToTimed plan its own pace.
    SetTarget(targetX_, targetY_);
}

void zebMotion::SetTarget(int x, int y) {
    targetX_ = x;
    targetY_ = y;
    if (!actor_) return;
    active_ = 1;
    x_ = static_cast<float>(actor_->GetX());
    y_ = static_cast<float>(actor_->GetY());
    dx_ = static_cast<float>(x) - x_;
    dy_ = static_cast<float>(y) - y_;
    float s = static_cast<float>(actor_->stepSize);
    if (s == 0.0f) s = 25.0f;
    if (s < 0.0f) s = -s;
    // The number of steps is the longer axis over the step size, rounded: 110 across and 55 down
    // at step 25 gives 4 steps of 27.5 and 13.75. Short distances round to 0, hence the minimum of
    // 1 before the divisions.
    int n = static_cast<int>(std::fmax(std::fabs(dx_), std::fabs(dy_)) / s + 0.5f);
    if (n < 1) n = 1;
    // At move speed 0 the increment stays the whole distance, so the first step lands on the
    // target.
    if (actor_->moveSpeed != 0) {
        dx_ /= static_cast<float>(n);
        dy_ /= static_cast<float>(n);
    }
    lastStep_ = ZEBGameTime();
}

bool zebMotion::TimeToStep() {
    int now = ZEBGameTime();
    // The absolute difference lets a step through even if the clock has jumped back by at least
    // the move speed.
    if (std::abs(now - lastStep_) < actor_->moveSpeed) return false;
    lastStep_ = now;
    return true;
}

void zebMotion::StepPosition() {
    // The fractions stay in x_ and y_; only the position given to the actor is truncated, so an
    // increment of 12.5 does not lose half a pixel per step.
    x_ += dx_;
    y_ += dy_;
    actor_->Posn(static_cast<int>(x_), static_cast<int>(y_));
}

void zebMotion::Doit() {
    if (!active_ || !actor_ || !TimeToStep()) return;
    StepPosition();
    int step = actor_->stepSize;
    // Less than one step left on both axes counts as arrival. From 0 to 115 at step 25 the plan is
    // 5 steps of 23; after the fourth the actor is at 92, 23 remain, and MotionDone covers the
    // rest.
    if (std::abs(static_cast<int>(x_) - targetX_) < step && std::abs(static_cast<int>(y_) - targetY_) < step)
        MotionDone();
}

void zebMotion::MotionDone() {
    if (script_) script_->SetTicks(0);
    active_ = 0;
    if (!actor_) return;
    actor_->Posn(targetX_, targetY_);
    if (hideWhenDone_) actor_->Hide();
    // Only the actor's own motion is detached (and so deleted).
    if (actor_->GetMotion() == this) actor_->SetMotion(nullptr);
}

// ---- straight moves --------------------------------------------------------------

zebMotionTo::zebMotionTo(zebScript* script, int x, int y, bool hideWhenDone) : zebMotion(script) {
    targetX_ = x;
    targetY_ = y;
    hideWhenDone_ = hideWhenDone;
}

zebMotionToTimed::zebMotionToTimed(zebScript* script, int x, int y, int ticks, bool hideWhenDone)
    : zebMotionTo(script, x, y, hideWhenDone), duration_(ticks) {}

void zebMotionToTimed::SetTarget(int x, int y) {
    zebMotion::SetTarget(x, y);
    // A duration of -1 keeps the pace planned by the base class.
    if (duration_ == -1 || !actor_) return;
    int duration = duration_ > 0 ? duration_ : 1;
    float fullX = static_cast<float>(x) - x_;
    float fullY = static_cast<float>(y) - y_;
    dx_ = fullX / static_cast<float>(duration);
    dy_ = fullY / static_cast<float>(duration);
    float larger = std::fmax(std::fabs(fullX), std::fabs(fullY));
    // The extra 1 keeps the step size above the increment, which the arrival test in Doit needs:
    // 100 pixels in 8 ticks moves 12.5 per tick with a step size of 13.
    actor_->stepSize = static_cast<int>(larger / static_cast<float>(duration)) + 1;
    actor_->moveSpeed = 1;
}

// ---- spiral ------------------------------------------------------------------------

zebMotionOrbital::zebMotionOrbital(zebScript* script, int centreX, int centreY, int radius)
    : zebMotionTo(script, centreX, centreY, false), radius_(radius) {}

float zebMotionOrbital::DecayFunction() { return static_cast<float>(radius_) * (1.0f - t_ * t_); }

void zebMotionOrbital::Doit() {
    if (!active_ || !actor_ || !TimeToStep()) return;
    // At move speed 0 the spiral is skipped: t goes to one step before the end and the next line
    // completes it.
    if (actor_->moveSpeed == 0) t_ = 1.0f - tStep_;
    t_ += tStep_;
    float r = DecayFunction();
    float a = turns_ * 6.28f * t_;
    float x = static_cast<float>(targetX_) + (r * xRadiusFactor_) * std::cos(a);
    float y = static_cast<float>(targetY_) + r * std::sin(a);
    int ix = static_cast<int>(x);
    int iy = static_cast<int>(y);
    actor_->Posn(ix, iy);
    if (std::abs(ix - targetX_) <= 4 && std::abs(iy - targetY_) <= 4) MotionDone();
}

// ---- Hermite path ------------------------------------------------------------------

zebMotionHermite::zebMotionHermite(zebScript* script, const sPOINT* segments, int count)
    : zebMotionTo(script, 0, 0, false) {
    // A rejected path leaves count_ at 0, which Doit takes as a path that is already over.
    if (!segments || count < 1) {
        OSAssertNamed("a Hermite path has at least one segment");
        return;
    }
    count_ = count;
    segments_ = new sPOINT[static_cast<size_t>(count) * 4];
    std::memcpy(segments_, segments, sizeof(sPOINT) * 4 * static_cast<size_t>(count));
    // Each segment takes four points and its end is the second, so with 3 segments the path ends
    // at index 9. MotionDone puts the actor there.
    const sPOINT& end = segments_[4 * (count - 1) + 1];
    targetX_ = end.x;
    targetY_ = end.y;
}

zebMotionHermite::~zebMotionHermite() { delete[] segments_; }

void zebMotionHermite::Doit() {
    if (!active_ || !actor_ || !TimeToStep()) return;
    if (count_ == 0) {
        // No path: end where the actor stands.
        targetX_ = actor_->GetX();
        targetY_ = actor_->GetY();
        MotionDone();
        return;
    }
    if (actor_->moveSpeed == 0) {
        current_ = 4 * count_ - 4;
        t_ = 1.0f - tStep;
    }
    t_ += tStep;
    ++stepInSegment_;
    // The step count ends a segment even when rounding leaves t just short
    // of 1 (1/30 added thirty times), so a path takes exactly its steps.
    if (t_ >= 1.0f || (stepsPerSegment > 0 && stepInSegment_ >= stepsPerSegment)) {
        current_ += 4;
        stepInSegment_ = 0;
        // Past the last segment there are no points left to read, so the motion ends before the
        // curve is evaluated.
        if (current_ >= 4 * count_) {
            MotionDone();
            return;
        }
        // An overshoot carries into the next segment: with tStep 0.4, the third step reaches 1.2
        // and continues at 0.2.
        t_ = t_ >= 1.0f ? t_ - 1.0f : 0.0f;
    }
    t2_ = t_ * t_;
    t3_ = t2_ * t_;
    // Weights of the two end points and the two tangents. At t 0 only the start point counts; at t
    // 0.5 they are 0.5, 0.5, 0.125 and -0.125.
    float h00 = 2.0f * t3_ - 3.0f * t2_ + 1.0f;
    float h01 = -2.0f * t3_ + 3.0f * t2_;
    float h10 = t3_ - 2.0f * t2_ + t_;
    float h11 = t3_ - t2_;
    const sPOINT* s = segments_ + current_;
    float x = h00 * static_cast<float>(s[0].x) + h01 * static_cast<float>(s[1].x) + h10 * static_cast<float>(s[2].x) +
              h11 * static_cast<float>(s[3].x);
    float y = h00 * static_cast<float>(s[0].y) + h01 * static_cast<float>(s[1].y) + h10 * static_cast<float>(s[2].y) +
              h11 * static_cast<float>(s[3].y);
    actor_->Posn(static_cast<int>(x), static_cast<int>(y));
}

// ---- fade --------------------------------------------------------------------------

zebFadeMotion::zebFadeMotion(int delay, int alphaStep) : zebMotion(nullptr), alphaStep_(alphaStep), delay_(delay) {
    // The pair (-1, -1) means no target was set; Init then uses the actor's own position, so the
    // fade happens in place.
    targetX_ = -1;
    targetY_ = -1;
}

void zebFadeMotion::Init(zebActor* actor) {
    if (targetX_ == -1 && targetY_ == -1 && actor) {
        targetX_ = actor->GetX();
        targetY_ = actor->GetY();
    }
    actor_ = actor;
    SetTarget(targetX_, targetY_);
    // Puts the last step in the future, after SetTarget has stamped it. With delay 30 and move
    // speed 6 the first step comes 36 ticks from now.
    lastStep_ += delay_;
    if (!actor_) return;
    int a = actor_->GetAlpha();
    // The first nudge wraps around, so a rising fade on an actor at 255 starts from 0, and a
    // falling one at 0 starts from 255.
    actor_->SetAlpha(static_cast<unsigned char>(alphaStep_ >= 0 ? (a + 1) & 0xFF : (a - 1) & 0xFF));
}

void zebFadeMotion::Doit() {
    if (!active_ || !actor_) return;
    int now = ZEBGameTime();
    // The signed difference is negative during the delay and so holds the fade back; the absolute
    // value used by TimeToStep could let it start early.
    if (now - lastStep_ < actor_->moveSpeed) return;
    lastStep_ = now;
    StepPosition();
    int step = actor_->stepSize;
    bool near = std::abs(static_cast<int>(x_) - targetX_) < step && std::abs(static_cast<int>(y_) - targetY_) < step;
    int a = actor_->GetAlpha();
    int s = alphaStep_;
    // While the next alpha stays strictly inside the limits it is applied and the motion goes on.
    // A step of 0 always takes this branch, so such a motion does not end by itself.
    if ((s < 0 && a + s > 0) || (s >= 0 && (s == 0 || a + s < 255))) {
        actor_->SetAlpha(static_cast<unsigned char>(a + s));
        return;
    }
    // The last step is clamped: 250 plus 10 becomes 255. The motion ends only when the actor is
    // also near its target.
    actor_->SetAlpha(s < 0 ? 0 : 255);
    if (near) MotionDone();
}
