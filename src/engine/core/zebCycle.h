#pragma once
// Cel animators of props. The prop owns its cycle and runs it every pass
// after its script; the cycle changes cels by the game time and the prop's
// cycle speed (ticks per cel). A kind that ends cues the script it was
// handed, may hide the prop, and has the prop delete it (CycleDone); nothing
// of a cycle is touched after that.

#include <cstdint>
#include <new>

#include "engine/core/zebLifetime.h"
#include "engine/core/zebObject.h"

class Resource;
class zebProp;
class zebScript;

class zebCycle : public zebObject {
public:
    explicit zebCycle(zebScript* script);
    ~zebCycle() override = default;
    zebCycle(const zebCycle&) = delete;
    zebCycle& operator=(const zebCycle&) = delete;

    // A cycle deleted inside its own Doit (the usual end: CycleDone has the
    // prop delete it) is freed when that Doit returns.
    void operator delete(zebCycle* p, std::destroying_delete_t);

    // Runs c->Doit() so that a cycle ending (and deleted) inside it stays
    // valid until the call returns. Owners call this, not Doit.
    static void Run(zebCycle* c);

    virtual void Init(zebProp* prop, bool hideWhenDone);
    // One step of the kind; the base does nothing.
    virtual void Doit() {}
    // True (and the change time reset) once the prop's cycle speed has passed.
    virtual bool TimeToChange();
    virtual int NextCel();
    virtual void CycleDone();

    void SetHideWhenDone(bool hide) { hideWhenDone_ = hide; }
    bool IsActive() const { return active_ != 0; }
    zebProp* GetProp() const { return prop_; }
    zebScript* GetCueScript() const { return script_; }

protected:
    // The base end: cue, deactivate, hide when asked, detach (deleted).
    void EndCycle();

    zebProp* prop_ = nullptr;
    zebScript* script_;
    int32_t step_ = 0;
    int32_t lastChange_;
    int32_t lastCel_ = 0;
    int32_t active_ = 0;
    int32_t hideWhenDone_ = 0;

private:
    friend class zebRunScope<zebCycle>;
    static void FinishDelete(zebCycle* p);
    int runDepth_ = 0;
    bool deletePending_ = false;
};

// Loops for ever from cel 0 to the last.
class zebCycleForward : public zebCycle {
public:
    explicit zebCycleForward(zebScript* script = nullptr);
    void CycleDone() override;

    void Doit() override;
};

// Forward, cueing its script at every wrap to cel 0.
class zebCycleForwardWithCue : public zebCycleForward {
public:
    explicit zebCycleForwardWithCue(zebScript* script = nullptr) : zebCycleForward(script) {}
    void CycleDone() override;
};

// Forward a number of times, then inactive (left on the prop).
class zebCycleForwardCount : public zebCycleForward {
public:
    zebCycleForwardCount(int count, zebScript* script = nullptr);
    void CycleDone() override;
    int GetCount() const { return count_; }

private:
    int32_t count_;
};

// Loops for ever from the last cel down to 0.
class zebCycleReverse : public zebCycle {
public:
    explicit zebCycleReverse(zebScript* script = nullptr);
    void CycleDone() override;

    void Doit() override;
};

class zebCycleReverseWithCue : public zebCycleReverse {
public:
    explicit zebCycleReverseWithCue(zebScript* script = nullptr) : zebCycleReverse(script) {}
    void CycleDone() override;
};

// Steps towards a target cel and ends on it (target -1 ends at once on 0).
class zebCycleTo : public zebCycle {
public:
    explicit zebCycleTo(zebScript* script = nullptr) : zebCycle(script) {}
    void SetEndCel(int cel) { target_ = cel; }
    int GetEndCel() const { return target_; }

    void Doit() override;

protected:
    int32_t target_ = 0;
};

class zebCycleForwardTo : public zebCycleTo {
public:
    explicit zebCycleForwardTo(zebScript* script = nullptr);
    zebCycleForwardTo(int cel, zebScript* script);
};

class zebCycleReverseTo : public zebCycleTo {
public:
    explicit zebCycleReverseTo(zebScript* script = nullptr);
    zebCycleReverseTo(int cel, zebScript* script);
};

class zebCycleReverseToZero : public zebCycleTo {
public:
    explicit zebCycleReverseToZero(zebScript* script = nullptr) : zebCycleTo(script) {}
    void Init(zebProp* prop, bool hideWhenDone) override;
};

class zebCycleForwardToEnd : public zebCycleTo {
public:
    explicit zebCycleForwardToEnd(zebScript* script = nullptr) : zebCycleTo(script) {}
    ~zebCycleForwardToEnd() override = default;
    void Init(zebProp* prop, bool hideWhenDone) override;
};

// Flashes the prop by hiding and showing it (alpha 0) or by switching its
// alpha between 255 and the given one.
class zebCycleFlash : public zebCycle {
public:
    zebCycleFlash(int count, bool endShown, bool endless, zebScript* script, int alpha);
    void CycleDone() override;

    void Doit() override;

private:
    int32_t count_;
    bool endShown_;
    bool endless_;
    int32_t alpha_;
};

// Back and forth for ever; each end cel is held for two intervals.
class zebCycleOscillate : public zebCycle {
public:
    zebCycleOscillate();
    void CycleDone() override;

    void Doit() override;
};

// Up once and down once, then ends.
class zebCycleOscillateOnce : public zebCycleOscillate {
public:
    zebCycleOscillateOnce() = default;
    void CycleDone() override;
};

class zebCycleToggle : public zebCycle {
public:
    zebCycleToggle(int first, int second);

    void Doit() override;

private:
    int32_t first_;
    int32_t second_;
};

// Fades the prop's alpha in (direction +1) or out (-1).
class zebCycleFade : public zebCycle {
public:
    zebCycleFade(zebScript* script, char alphaStep, bool hideAtEnd, int direction);

    void Doit() override;

private:
    int8_t alphaStep_;
    bool hideAtEnd_;
};

class zebCycleRandom : public zebCycle {
public:
    zebCycleRandom();

    void Doit() override;
};

// Plays a "CDS " list of {cel, ticks} entries.
class zebCycleSync : public zebCycle {
public:
    static constexpr int kMaxEntries = 255;  // longer lists are cut (and reported)

    zebCycleSync(int resource, zebScript* script);
    ~zebCycleSync() override;
    void Init(zebProp* prop, bool hideWhenDone) override;
    void CycleDone() override;

    int GetEntryCount() const { return entryCount_; }
    int GetIndex() const { return index_; }

    void Doit() override;
    int EntryCel(int i) const;
    int EntryTicks(int i) const;

    int32_t resourceNumber_;
    Resource* resource_ = nullptr;
    int32_t index_ = -1;
    int32_t nextChange_ = 0;
    int32_t entryCount_ = 0;
};

class zebCycleSyncLoop : public zebCycleSync {
public:
    zebCycleSyncLoop(int resource, zebScript* script) : zebCycleSync(resource, script) {}
    void CycleDone() override;
};
