#include "engine/core/zebCycle.h"

#include <cstdlib>

#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"

namespace {

constexpr ResourceType kResCDS = MakeResourceType('C', 'D', 'S', ' ');

}  // namespace

// ---- base ----------------------------------------------------------------------

zebCycle::zebCycle(zebScript* script) : script_(script), lastChange_(ZEBGameTime()) {}

void zebCycle::operator delete(zebCycle* p, std::destroying_delete_t) {
    if (!p || p->deletePending_) return;
    if (p->runDepth_ > 0) {
        p->deletePending_ = true;
        return;
    }
    p->~zebCycle();
    ::operator delete(p);
}

void zebCycle::FinishDelete(zebCycle* p) {
    p->deletePending_ = false;
    p->~zebCycle();
    ::operator delete(p);
}

void zebCycle::Run(zebCycle* c) {
    if (!c) return;
    zebRunScope<zebCycle> running(c);
    c->Doit();
}

void zebCycle::Init(zebProp* prop, bool hideWhenDone) {
    prop_ = prop;
    lastCel_ = prop ? prop->LastCel() : 0;
    hideWhenDone_ = hideWhenDone;
    active_ = 1;
}

bool zebCycle::TimeToChange() {
    int now = ZEBGameTime();
    if (std::abs(now - lastChange_) < prop_->cycleSpeed) return false;
    lastChange_ = now;
    return true;
}

int zebCycle::NextCel() { return TimeToChange() ? prop_->GetCel() + step_ : prop_->GetCel(); }

void zebCycle::CycleDone() { EndCycle(); }

void zebCycle::EndCycle() {
    if (script_) script_->SetTicks(0);
    active_ = 0;
    if (!prop_) return;
    if (hideWhenDone_) prop_->Hide();
    // Only the prop's own cycle is detached (and so deleted).
    if (prop_->GetCycle() == this) prop_->SetCycle(nullptr);
}

// ---- forward and reverse ---------------------------------------------------------

zebCycleForward::zebCycleForward(zebScript* script) : zebCycle(script) { step_ = 1; }

void zebCycleForward::Doit() {
    if (!active_) return;
    int n = NextCel();
    if (n == prop_->GetCel()) return;
    if (n > lastCel_)
        CycleDone();
    else
        prop_->SetCel(n);
}

void zebCycleForward::CycleDone() { prop_->SetCel(0); }

void zebCycleForwardWithCue::CycleDone() {
    if (script_) script_->SetTicks(0);
    prop_->SetCel(0);
}

zebCycleForwardCount::zebCycleForwardCount(int count, zebScript* script) : zebCycleForward(script), count_(count) {}

void zebCycleForwardCount::CycleDone() {
    prop_->SetCel(0);
    if (--count_ < 1) active_ = 0;
}

zebCycleReverse::zebCycleReverse(zebScript* script) : zebCycle(script) { step_ = -1; }

void zebCycleReverse::Doit() {
    if (!active_) return;
    int n = NextCel();
    if (n == prop_->GetCel()) return;
    if (n < 0)
        CycleDone();
    else
        prop_->SetCel(n);
}

void zebCycleReverse::CycleDone() { prop_->SetCel(lastCel_); }

void zebCycleReverseWithCue::CycleDone() {
    if (script_) script_->SetTicks(0);
    prop_->SetCel(lastCel_);
}

// ---- to a target cel ---------------------------------------------------------------

void zebCycleTo::Doit() {
    if (!active_) return;
    int n = NextCel();
    if (n == prop_->GetCel()) return;
    if (n == target_ || target_ == -1) {
        prop_->SetCel(target_);
        CycleDone();
    } else {
        prop_->SetCel(n);
    }
}

zebCycleForwardTo::zebCycleForwardTo(zebScript* script) : zebCycleTo(script) { step_ = 1; }

zebCycleForwardTo::zebCycleForwardTo(int cel, zebScript* script) : zebCycleTo(script) {
    step_ = 1;
    target_ = cel;
}

zebCycleReverseTo::zebCycleReverseTo(zebScript* script) : zebCycleTo(script) { step_ = -1; }

zebCycleReverseTo::zebCycleReverseTo(int cel, zebScript* script) : zebCycleTo(script) {
    step_ = -1;
    target_ = cel;
}

void zebCycleReverseToZero::Init(zebProp* prop, bool hideWhenDone) {
    zebCycleTo::Init(prop, hideWhenDone);
    target_ = 0;
    step_ = -1;
}

void zebCycleForwardToEnd::Init(zebProp* prop, bool hideWhenDone) {
    zebCycleTo::Init(prop, hideWhenDone);
    target_ = lastCel_;
    step_ = 1;
}

// ---- flash -------------------------------------------------------------------------

zebCycleFlash::zebCycleFlash(int count, bool endShown, bool endless, zebScript* script, int alpha)
    : zebCycle(script), count_(count), endShown_(endShown), endless_(endless), alpha_(alpha) {}

void zebCycleFlash::Doit() {
    if (!active_) return;
    if (TimeToChange()) {
        bool off = alpha_ == 0 ? prop_->IsHidden() : prop_->GetAlpha() != 255;
        if (off) {
            if (alpha_ == 0)
                prop_->Show();
            else
                prop_->SetAlpha(255);
            if (!endless_) --count_;
        } else {
            if (alpha_ == 0)
                prop_->Hide();
            else
                prop_->SetAlpha(static_cast<unsigned char>(alpha_));
        }
    }
    if (!endless_ && count_ <= 0) CycleDone();
}

void zebCycleFlash::CycleDone() {
    if (endShown_) {
        prop_->Show();
        if (alpha_ != 0) prop_->SetAlpha(255);
    } else {
        prop_->Hide();
    }
    EndCycle();
}

// ---- oscillate and toggle --------------------------------------------------------------

zebCycleOscillate::zebCycleOscillate() : zebCycle(nullptr) { step_ = 1; }

void zebCycleOscillate::Doit() {
    if (!active_) return;
    int n = NextCel();
    if (n == prop_->GetCel()) return;
    if (n < 0 || n > lastCel_)
        CycleDone();
    else
        prop_->SetCel(n);
}

void zebCycleOscillate::CycleDone() { step_ = -step_; }

void zebCycleOscillateOnce::CycleDone() {
    if (step_ > 0)
        step_ = -1;
    else
        EndCycle();
}

zebCycleToggle::zebCycleToggle(int first, int second) : zebCycle(nullptr), first_(first), second_(second) {}

void zebCycleToggle::Doit() {
    if (!active_) return;
    if (TimeToChange()) prop_->SetCel(prop_->GetCel() == first_ ? second_ : first_);
}

// ---- fade ------------------------------------------------------------------------------

zebCycleFade::zebCycleFade(zebScript* script, char alphaStep, bool hideAtEnd, int direction)
    : zebCycle(script), alphaStep_(static_cast<int8_t>(alphaStep)), hideAtEnd_(hideAtEnd) {
    step_ = direction;
}

void zebCycleFade::Doit() {
    if (!active_ || !TimeToChange()) return;
    int a = prop_->GetAlpha() + alphaStep_ * step_;
    if (a < 1) a = 0;
    if (a > 254) a = 255;
    if (a == prop_->GetAlpha()) return;
    if ((step_ == 1 && a == 255) || (step_ == -1 && a == 0)) {
        if (hideAtEnd_) prop_->Hide();
        CycleDone();
        return;
    }
    prop_->SetAlpha(static_cast<unsigned char>(a));
}

// ---- random ------------------------------------------------------------------------------

zebCycleRandom::zebCycleRandom() : zebCycle(nullptr) {}

void zebCycleRandom::Doit() {
    if (!active_) return;
    int now = ZEBGameTime();
    if (std::abs(now - lastChange_) >= prop_->cycleSpeed) {
        lastChange_ = now;
        prop_->SetCel(random(lastCel_ + 1));
    } else {
        prop_->SetCel(prop_->GetCel());
    }
}

// ---- cel-sync lists ---------------------------------------------------------------------

zebCycleSync::zebCycleSync(int resource, zebScript* script) : zebCycle(script), resourceNumber_(resource) {
    ResourceManager* manager = DefaultResourceManager();
    if (!manager) return;
    resource_ = manager->LoadResource(kResCDS, resource);
    unsigned char* data = resource_ ? resource_->GetData() : nullptr;
    int size = resource_ ? resource_->GetSize() : 0;
    if (!data || size < 2) {
        if (data && size > 0) OSAssertNamed("cel-sync list holds a whole entry");
        return;
    }
    entryCount_ = size / 2;
    index_ = 0;
}

zebCycleSync::~zebCycleSync() {
    if (resource_) {
        if (ResourceManager* manager = DefaultResourceManager()) manager->FreeResource(resource_);
        resource_ = nullptr;
    }
}

int zebCycleSync::EntryCel(int i) const {
    // Entries are read only inside the resource's data.
    if (!resource_ || !resource_->GetData() || i < 0 || i >= entryCount_) {
        OSAssertNamed("cel-sync entry inside its list");
        return 0;
    }
    return resource_->GetData()[2 * i];
}

int zebCycleSync::EntryTicks(int i) const {
    if (!resource_ || !resource_->GetData() || i < 0 || i >= entryCount_) {
        OSAssertNamed("cel-sync entry inside its list");
        return 0;
    }
    return resource_->GetData()[2 * i + 1];
}

void zebCycleSync::Init(zebProp* prop, bool hideWhenDone) {
    if (index_ < 0) return;  // no list: stays inactive
    zebCycle::Init(prop, hideWhenDone);
    index_ = 0;
    nextChange_ = ZEBGameTime() + EntryTicks(0);
}

void zebCycleSync::Doit() {
    if (!active_) return;
    int now = ZEBGameTime();
    if (now < nextChange_) return;
    nextChange_ = 0;
    ++index_;
    if (index_ >= entryCount_) {
        CycleDone();
        return;
    }
    prop_->SetCel(EntryCel(index_));
    nextChange_ = now + EntryTicks(index_);
}

void zebCycleSync::CycleDone() {
    if (resource_) {
        if (ResourceManager* manager = DefaultResourceManager()) manager->FreeResource(resource_);
        resource_ = nullptr;
    }
    EndCycle();
}

void zebCycleSyncLoop::CycleDone() {
    index_ = 0;
    prop_->SetCel(EntryCel(0));
    nextChange_ = ZEBGameTime() + EntryTicks(0);
}
