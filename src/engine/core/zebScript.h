#pragma once
// Tick-timed state machine. A subclass puts its behaviour in
// HandleStateChange, switching on GetState(), and arms a timer for its next
// state. A script serves a client (shell, room, prop) that runs its Doit once
// per pass; while it owns a sub-script only the deepest one is timed and
// cued. A script made with a caller cues that caller when it goes away.

#include <new>

#include "engine/core/zebLifetime.h"
#include "engine/core/zebObject.h"

class zebScript : public zebObject {
public:
    explicit zebScript(zebScript* caller = nullptr);
    ~zebScript() override;
    zebScript(const zebScript&) = delete;
    zebScript& operator=(const zebScript&) = delete;

    // Deleting a script inside one of its own calls (a state that replaces
    // its client's script, a sub-script that deletes its caller) retires it
    // at once (sounds forgotten, sub-script deleted, caller cued) and frees
    // it when that call returns.
    void operator delete(zebScript* p, std::destroying_delete_t);

    virtual void SetNextState(int state) { nextState_ = state; }
    virtual void SetNextStateTicks(int state, int ticks);
    virtual void SetNextStateSeconds(int state, int seconds) { SetNextStateTicks(state, seconds * 60); }
    virtual void UnSetNextState() {
        cueTick_ = 0;
        armed_ = false;
    }
    virtual void ChangeState(int state);
    virtual void HandleStateChange() {}
    // Cue at game time now + ticks (0: at the next Doit).
    virtual void SetTicks(int ticks);

    void Init(zebObject* client);
    void Doit();
    void Cue();
    void SetScript(zebScript* sub);
    zebScript* GetScript() const { return sub_; }
    void SetState(int state) { state_ = state; }
    int GetState() const { return state_; }
    int GetNextState() const { return nextState_; }
    void SetSeconds(int seconds) { SetTicks(seconds * 60); }
    int GetCueTick() const { return cueTick_; }
    // A timer is set; its tick may be any value, 0 included.
    bool IsArmed() const { return armed_; }
    zebObject* GetClient() const { return client_; }
    zebScript* GetCaller() const { return caller_; }
    zebScript* GetCallee() const { return callee_; }
    // Retired: deleted while running and waiting for its call to return.
    bool IsRetired() const { return retired_; }

private:
    friend class zebRunScope<zebScript>;
    static void FinishDelete(zebScript* p);
    // The base destructor's work: forget sounds, drop the sub-script, cue
    // the caller, cut both links.
    void Retire();
    zebScript* Deepest();

    zebScript* sub_ = nullptr;
    zebScript* callee_ = nullptr;
    zebObject* client_ = nullptr;
    zebScript* caller_ = nullptr;
    int state_ = -1;
    int cueTick_ = 0;
    bool armed_ = false;
    int nextState_ = -1;

    int runDepth_ = 0;
    bool deletePending_ = false;
    bool retired_ = false;
};

// Lets the sound front end clear every sound's reference to a script that
// is going away (nothing happens until it installs itself).
void SetScriptForgetSoundsHook(void (*hook)(zebScript*));
