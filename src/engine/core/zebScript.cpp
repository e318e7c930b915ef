/*
 * Runs timed states for a chain of scripts. SetTicks arms a timer, Doit checks the deepest
 * sub-script's timer, and Cue moves that script to its next state. Deletion goes through Retire,
 * which cuts the links to other scripts and is put off in part while the script is running.
 */
#include "engine/core/zebScript.h"

#include "engine/core/zebShell.h"

namespace {
void (*forgetSounds)(zebScript*) = nullptr;

bool ShellDone() { return ZEBshell && ZEBshell->IsDone(); }
}  // namespace

void SetScriptForgetSoundsHook(void (*hook)(zebScript*)) { forgetSounds = hook; }

zebScript::zebScript(zebScript* caller) {
    if (caller) {
        caller_ = caller;
        caller->callee_ = this;
    }
}

zebScript::~zebScript() {
    // A deferred delete has already retired the script; a second Retire would forget its sounds
    // again.
    if (!retired_) Retire();
}

// A destroying delete receives the object still alive, which is what allows it to postpone the
// destructor. A repeated delete of a pending script does nothing.
void zebScript::operator delete(zebScript* p, std::destroying_delete_t) {
    if (!p || p->deletePending_) return;
    if (p->runDepth_ > 0) {
        p->Retire();
        p->deletePending_ = true;
        return;
    }
    p->~zebScript();
    ::operator delete(p);
}

void zebScript::FinishDelete(zebScript* p) {
    p->deletePending_ = false;  // so the destructor's own path cannot defer again
    p->~zebScript();
    ::operator delete(p);
}

void zebScript::Retire() {
    retired_ = true;
    // No finishing sound may cue a script that is gone.
    if (forgetSounds) forgetSounds(this);
    SetScript(nullptr);
    if (caller_) {
        // Wakes the caller at its next Doit, in whatever next state it had set.
        caller_->SetTicks(0);
        caller_->callee_ = nullptr;
    }
    if (callee_) callee_->caller_ = nullptr;
    caller_ = nullptr;
    callee_ = nullptr;
}

void zebScript::SetNextStateTicks(int state, int ticks) {
    nextState_ = state;
    // Negative ticks change the next state but leave the timer as it was.
    if (ticks >= 0) SetTicks(ticks);
}

void zebScript::ChangeState(int state) {
    state_ = state;
    HandleStateChange();
}

void zebScript::SetTicks(int ticks) {
    // At game time 1000, 30 ticks give a cue at 1030.
    cueTick_ = ZEBGameTime() + ticks;
    armed_ = true;
}

void zebScript::Init(zebObject* client) {
    client_ = client;
    SetNextStateTicks(0, 0);
}

zebScript* zebScript::Deepest() {
    zebScript* s = this;
    while (s->sub_) s = s->sub_;
    return s;
}

void zebScript::Doit() {
    zebRunScope<zebScript> running(this);
    zebScript* s = Deepest();
    if (!s->armed_) return;
    if (ZEBGameTime() < s->cueTick_) return;
    s->cueTick_ = 0;
    // Disarmed before Cue, so a timer set by the state handler is kept.
    s->armed_ = false;
    s->Cue();
}

void zebScript::Cue() {
    zebRunScope<zebScript> running(this);
    zebScript* s = this;
    while (true) {
        if (ShellDone()) return;
        if (!s->sub_) break;
        s = s->sub_;
    }
    // Holds the cued script as well, since its handler may delete it.
    zebRunScope<zebScript> cued(s);
    s->ChangeState(s->nextState_);
}

void zebScript::SetScript(zebScript* sub) {
    if (sub_ == sub) {
        // Re-attaching the same sub-script only restarts it.
        if (sub) {
            sub->client_ = this;
            sub->SetNextStateTicks(0, 0);
        }
        return;
    }
    zebScript* old = sub_;
    sub_ = nullptr;
    delete old;
    sub_ = sub;
    if (sub) {
        sub->client_ = this;
        sub->SetNextStateTicks(0, 0);
    }
}
