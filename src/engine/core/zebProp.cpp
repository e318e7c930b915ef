/*
 * Gives views behaviour over time: the plane calls Doit, which runs the script, then the cycle
 * and, for an actor, the motion. A prop joins the plane's props list in Init and leaves it in its
 * destructor. The setters delete the helper they replace, so a script, cycle or motion must not be
 * shared between props.
 */
#include "engine/core/zebCycle.h"
#include "engine/core/zebMotion.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"

// ---- zebProp -----------------------------------------------------------------

zebProp::zebProp() = default;

zebProp::~zebProp() {
    if (plane_) plane_->RemoveFromProps(this);
    SetScript(nullptr);
    SetCycle(nullptr);
}

void zebProp::Init() {
    zebView::Init();
    if (plane_) plane_->AddToProps(this);
}

void zebProp::ChangePlane(zebPlane* plane) {
    if (plane_) {
        MarkAsUpdated();
        plane_->RemoveFromProps(this);
    }
    zebFeature::ChangePlane(plane);
    if (initialised_ && plane_) {
        plane_->AddToProps(this);
        MarkAsUpdated();
    }
}

void zebProp::SetCel(int cel) {
    int before = cel_;
    zebView::SetCel(cel);
    if (before != cel) CelChanged();
}

void zebProp::Doit() {
    if (IsSuspended()) return;
    zebWatch alive(Lifetime());
    if (script_) {
        script_->Doit();
        if (!alive.Alive()) return;  // the script took its prop away
    }
    if (cycle_) zebCycle::Run(cycle_);
}

void zebProp::SetCycle(zebCycle* c) {
    if (cycle_ != c) {
        zebCycle* old = cycle_;
        // Cleared before the delete, so nothing run by the old cycle's destructor can reach it
        // through the prop. Setting the same cycle again deletes nothing and just calls its Init
        // once more.
        cycle_ = nullptr;
        delete old;
    }
    cycle_ = c;
    if (c) c->Init(this, false);
}

void zebProp::SetScript(zebScript* s) {
    if (script_ != s) {
        zebScript* old = script_;
        script_ = nullptr;
        delete old;
    }
    script_ = s;
    if (s) s->Init(this);
}

// ---- zebActor ----------------------------------------------------------------

zebActor::zebActor() = default;

zebActor::~zebActor() { SetMotion(nullptr); }

void zebActor::Doit() {
    if (IsSuspended()) return;
    zebWatch alive(Lifetime());
    zebProp::Doit();
    // The script or cycle may have deleted this actor, and then motion_ must not be read.
    if (!alive.Alive()) return;
    if (motion_) zebMotion::Run(motion_);
}

void zebActor::SetMotion(zebMotion* m) {
    if (motion_ != m) {
        zebMotion* old = motion_;
        motion_ = nullptr;
        delete old;
    }
    motion_ = m;
    if (m) m->Init(this);
}
