#pragma once
// Movers of actors. The actor owns its motion and runs it every pass after
// its script and cycle. A motion keeps the position in floating point,
// steps it every few ticks (the actor's move speed) and ends near its
// target: it cues its script, puts the actor exactly on the target, may hide
// it, and has the actor delete it (MotionDone).

#include <cstdint>
#include <new>

#include "engine/core/zebLifetime.h"
#include "engine/core/zebObject.h"
#include "platform/base/Geometry.h"

class zebActor;
class zebScript;

class zebMotion : public zebObject {
public:
    explicit zebMotion(zebScript* script);
    ~zebMotion() override = default;
    zebMotion(const zebMotion&) = delete;
    zebMotion& operator=(const zebMotion&) = delete;

    // A motion deleted inside its own Doit (MotionDone has the actor delete
    // it) is freed when that Doit returns.
    void operator delete(zebMotion* p, std::destroying_delete_t);
    // Runs m->Doit() under that guard. Owners call this, not Doit.
    static void Run(zebMotion* m);

    virtual void Init(zebActor* actor);
    virtual void Doit();
    // Stores the target; with an actor, plans the move and activates.
    virtual void SetTarget(int x, int y);
    virtual void MotionDone();

    bool IsActive() const { return active_ != 0; }
    int GetTargetX() const { return targetX_; }
    int GetTargetY() const { return targetY_; }
    float GetDX() const { return dx_; }
    float GetDY() const { return dy_; }
    zebActor* GetActor() const { return actor_; }
    void SetHideWhenDone(bool hide) { hideWhenDone_ = hide; }

protected:
    // True (and the step time reset) once the actor's ticks per step passed.
    bool TimeToStep();
    // Adds one increment and moves the actor there.
    void StepPosition();

    zebActor* actor_ = nullptr;
    zebScript* script_;
    int32_t active_ = 0;
    int32_t hideWhenDone_ = 0;
    int32_t targetX_ = 0;
    int32_t targetY_ = 0;
    float x_ = 0.0f;
    float y_ = 0.0f;
    float dx_ = 0.0f;
    float dy_ = 0.0f;
    int32_t lastStep_ = 0;

private:
    friend class zebRunScope<zebMotion>;
    static void FinishDelete(zebMotion* p);
    int runDepth_ = 0;
    bool deletePending_ = false;
};

// A straight move to a point.
class zebMotionTo : public zebMotion {
public:
    zebMotionTo(zebScript* script, int x, int y, bool hideWhenDone);
};

// A straight move that takes a given number of ticks (it rewrites the
// actor's step size and ticks per step).
class zebMotionToTimed : public zebMotionTo {
public:
    zebMotionToTimed(zebScript* script, int x, int y, int ticks, bool hideWhenDone);
    void SetTarget(int x, int y) override;

private:
    int32_t duration_;
};

// One inward turn of a spiral onto a centre.
class zebMotionOrbital : public zebMotionTo {
public:
    zebMotionOrbital(zebScript* script, int centreX, int centreY, int radius);
    void Doit() override;
    virtual float DecayFunction();

protected:
    int32_t radius_;
    float t_ = 0.0f;
    float turns_ = 1.0f;
    float tStep_ = 0.1f;
    float xRadiusFactor_ = 1.0f;
};

// A path of cubic Hermite segments {P0, P1, T0, T1}. Each segment takes
// stepsPerSegment steps (or fewer, once t reaches 1); both pacing fields may
// be set before the actor takes the motion.
class zebMotionHermite : public zebMotionTo {
public:
    zebMotionHermite(zebScript* script, const sPOINT* segments, int count);
    ~zebMotionHermite() override;
    void Doit() override;

    int32_t stepsPerSegment = 10;
    float tStep = 0.1f;

private:
    sPOINT* segments_ = nullptr;
    int32_t count_ = 0;
    int32_t current_ = 0;  // in points: 0, 4, 8, ...
    int32_t stepInSegment_ = 0;
    float t_ = 0.0f;
    float t2_ = 0.0f;
    float t3_ = 0.0f;
};

// Changes the actor's alpha step by step (and moves it when a target was set).
class zebFadeMotion : public zebMotion {
public:
    zebFadeMotion(int delay, int alphaStep);
    void Init(zebActor* actor) override;
    void Doit() override;

private:
    int32_t alphaStep_;
    int32_t delay_;
};
