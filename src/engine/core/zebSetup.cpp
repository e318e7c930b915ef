/*
 * Builds views into planes from setup tables and keeps a list of active sounds, found by comparing
 * whole descriptions. Starting, stopping or pausing a sound either acts on its channel at once or
 * records a fade in its entry. idleSounds, hooked into the sound manager, moves those fades on and
 * drops the entries that have ended. That hook can run inside a play call, so an index or
 * reference into gActiveSounds must not be kept across one.
 */
#include "engine/core/zebSetup.h"

#include <cmath>

#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/sound/VSoundManager.h"

Korva::array<ActiveSound> gActiveSounds;

namespace {

// The fades run in the sound manager's per-tick step.
const bool kIdleHookInstalled = [] {
    // Registered by the initialiser of a constant, so no start-up code has to call it.
    VSoundManager::SetIdleSoundsHook(idleSounds);
    return true;
}();

VSoundManager* ActiveSoundManager() { return pApp ? pApp->soundManager : nullptr; }


bool DescribesASound(const SoundDescription& d) { return d.resource != 0 || d.alternatives != nullptr; }

// Volume, pan and fades count in the match, so a sound must be stopped or paused with the same
// values it was started with.
int FindActive(const SoundDescription& d) {
    for (int i = 0; i < gActiveSounds.size(); ++i)
        if (gActiveSounds[i] == d) return i;
    return -1;
}

// A falling fade has a negative rate. stopSound and pauseSound test this so that repeated calls do
// not restart the fade and put off its end.
bool FadeOutRunning(const ActiveSound& e) { return e.fadeStart != 0 && e.mFadeRate < 0.0f; }

// Starts a fade from `base` to `target` over `ticks` ticks.
void StartFade(ActiveSound& e, float base, float target, int ticks, int action) {
    // Game time 0 comes only before the first pass; 0 would read as no fade.
    int now = ZEBGameTime();
    e.fadeStart = now != 0 ? now : 1;
    e.fadeBase = base;
    e.fadeTarget = target;
    e.fadeTicks = ticks;
    // Change per tick: 0 to 1 over 50 ticks gives 0.02. The callers test the fade length first,
    // because `ticks` must not be 0.
    e.mFadeRate = (target - base) / static_cast<float>(ticks);
    e.action = action;
    // Written as a negated comparison so that a NaN rate is reported too. A fade of 1.0 over 200
    // ticks has rate 0.005 and is reported.
    if (!(std::fabs(e.mFadeRate) >= 0.01f)) OSAssertNamed("fabs(it->mFadeRate) >= 0.01");
}

// Steps 4 and 5 of a start: the volume (or fade-in) and the play or resume.
void PlayEntry(const SoundDescription& d, int number) {
    int index = FindActive(d);
    if (index == -1) return;
    ActiveSound& e = gActiveSounds[index];
    float volume = d.volume;
    if (d.fadeIn > 0) {
        StartFade(e, 0.0f, d.volume, d.fadeIn, kNoAction);
        // The channel starts silent and idleSounds raises it from there.
        volume = 0.0f;
    }
    VSoundManager* sm = ActiveSoundManager();
    if (!sm) {
        gActiveSounds.erase(index);
        return;
    }
    if (e.channel != -1) {
        // An entry with a channel is a paused one. The volume is set before resuming because a
        // fade to pause left it at 0.
        sm->SetSoundVolume(e.channel, volume);
        sm->ResumeSound(e.channel);
        return;
    }
    int channel = sm->PlayASound(number, d.priority, true, d.loop ? 0 : -1, volume, d.pan, nullptr);
    // The play may have loaded a resource, which ticks the sound manager and
    // with it idleSounds: look the entry up again.
    index = FindActive(d);
    if (index == -1) return;
    // No channel was given. The entry still has channel -1, so stopSound only erases it.
    if (channel < 0) {
        stopSound(d, true);
        return;
    }
    gActiveSounds[index].channel = channel;
}

}  // namespace

ActiveSound& ActiveSound::operator=(const SoundDescription& d) {
    description = d;
    // The list belongs to the caller. Its numbers are copied without the closing 0, so the entry
    // does not depend on how long that list lives.
    description.alternatives = nullptr;
    alternatives.clear();
    for (const int32_t* a = d.alternatives; a && *a != 0; ++a) alternatives.push_back(*a);
    channel = -1;
    fadeStart = 0;
    mFadeRate = 0.0f;
    fadeBase = 0.0f;
    fadeTarget = 0.0f;
    action = kNoAction;
    fadeTicks = 0;
    return *this;
}

bool ActiveSound::operator==(const SoundDescription& d) const {
    const SoundDescription& m = description;
    if (m.resource != d.resource || m.priority != d.priority || m.loop != d.loop || m.fadeIn != d.fadeIn ||
        m.fadeOut != d.fadeOut || m.volume != d.volume || m.pan != d.pan)
        return false;
    // Walks both lists in step. The loop rejects a caller's list that differs or is longer, the
    // final count one that is shorter: 5, 7 against a stored 5, 7, 9 ends with n = 2 and size 3.
    int n = 0;
    for (const int32_t* a = d.alternatives; a && *a != 0; ++a, ++n)
        if (n >= alternatives.size() || alternatives[n] != *a) return false;
    return n == alternatives.size();
}

void createViewsInPlane(const zebViewSetup* table, zebPlane* plane) {
    for (const zebViewSetup* inList = table; inList && inList->present;) {
        // A size that does not reach the next record would walk in place or
        // into the middle of this one.
        if (inList->size < static_cast<int32_t>(sizeof(zebViewSetup)) || inList->size % alignof(zebViewSetup) != 0) {
            OSAssertNamed("inList->size >= sizeof(zebViewSetup)");
            return;
        }
        zebPlane* inPlane = plane;
        if (!(inList->mID == 0 || (inPlane && inPlane->GetView(inList->mID) == nullptr)))
            OSAssertNamed("inList->mID == 0 || inPlane->GetView(inList->mID) == NULL");
        createViewInPlane(*inList, plane, nullptr);
        inList = reinterpret_cast<const zebViewSetup*>(reinterpret_cast<const char*>(inList) + inList->size);
    }
}

void createViewInPlane(const zebViewSetup& record, zebPlane* plane, zebFeature* feature) {
    if (!record.present || !plane) return;
    // The cast gives null both for no feature and for one that is not a view; the latter is left
    // untouched.
    auto* view = dynamic_cast<zebView*>(feature);
    if (!view) view = new zebView;
    plane->AddView(view, record.mID, record.view, record.x, record.y, record.priority, record.cel, 255, false);
    view->SetLoop(record.loop);
}

void destroyViewInPlane(int id, zebPlane* plane) {
    if (plane) plane->DeleteFeature(nullptr, id);
}

void destroyViewInPlane(zebFeature* feature, zebPlane* plane) {
    if (plane && feature) plane->DeleteFeature(feature, -1);
}

void startSound(const SoundDescription& d) {
    (void)kIdleHookInstalled;
    if (!DescribesASound(d)) return;
    if (ZEBshell && !ZEBshell->IsSoundEffects()) return;
    VSoundManager* sm = ActiveSoundManager();
    int index = FindActive(d);
    if (index != -1) {
        ActiveSound& e = gActiveSounds[index];
        // The number 0 is not used here: the entry has a channel, so PlayEntry takes its resume
        // branch.
        if (sm && e.channel != -1 && sm->IsSoundPaused(e.channel)) {
            PlayEntry(d, 0);
            return;
        }
        if (sm && e.channel != -1 && !sm->IsSoundDone(e.channel)) return;  // still playing
        // The ended entry goes, so that the restart picks an alternative afresh and gets a new
        // channel.
        gActiveSounds.erase(index);
    }
    ActiveSound entry(d);
    int number = d.resource;
    // Alternatives win over `resource`. The draw uses the copied list, so the closing 0 cannot be
    // picked, and an empty list makes no draw.
    if (d.alternatives) number = entry.alternatives.empty() ? 0 : entry.alternatives[random(entry.alternatives.size())];
    // The entry must be in the list before PlayEntry, which looks it up by description.
    gActiveSounds.push_back(entry);
    if (number == 0) return;  // nothing to play; the entry waits, without a channel
    PlayEntry(d, number);
}

void stopSound(const SoundDescription& d, bool now) {
    if (!DescribesASound(d)) return;
    int index = FindActive(d);
    if (index == -1) return;
    ActiveSound& e = gActiveSounds[index];
    VSoundManager* sm = ActiveSoundManager();
    // A fade needs a channel, a fade length and a volume that can still be heard; otherwise the
    // sound stops at once. While it fades the entry stays listed, and idleSounds erases it at the
    // end.
    if (sm && e.channel != -1 && !now && d.fadeOut > 0 && sm->GetSoundVolume(e.channel) >= 0.01f) {
        if (!FadeOutRunning(e)) StartFade(e, sm->GetSoundVolume(e.channel), 0.0f, d.fadeOut, kStopAfterFade);
        return;
    }
    if (sm && e.channel != -1) sm->StopSound(e.channel, true);
    gActiveSounds.erase(index);
}

void pauseSound(const SoundDescription& d, bool now) {
    if (!DescribesASound(d)) return;
    int index = FindActive(d);
    VSoundManager* sm = ActiveSoundManager();
    if (index == -1 || !sm || gActiveSounds[index].channel == -1) return;
    ActiveSound& e = gActiveSounds[index];
    // Pausing keeps the entry and its channel, which is what lets a later startSound resume it.
    if (now || d.fadeOut == 0 || sm->GetSoundVolume(e.channel) < 0.01f) {
        sm->PauseSound(e.channel);
        return;
    }
    if (FadeOutRunning(e) || sm->IsSoundPaused(e.channel)) return;
    StartFade(e, sm->GetSoundVolume(e.channel), 0.0f, d.fadeOut, kPauseAfterFade);
}

void idleSounds() {
    VSoundManager* sm = ActiveSoundManager();
    if (!sm) return;
    int now = ZEBGameTime();
    for (int i = 0; i < gActiveSounds.size();) {
        ActiveSound& e = gActiveSounds[i];
        if (e.channel == -1) {
            ++i;
            continue;
        }
        // A looping sound is not ended by its channel being done, only by a stop.
        bool finished = !e.description.loop && sm->IsSoundDone(e.channel);
        if (e.fadeStart != 0) {
            int elapsed = now - e.fadeStart;
            // Worked out from the start of the fade, not added up tick by tick, so skipped ticks
            // do no harm: base 0.8 at rate -0.02 is 0.6 after 10 ticks.
            float volume = e.fadeBase + static_cast<float>(elapsed) * e.mFadeRate;
            bool ended = elapsed >= e.fadeTicks ||
                         (e.mFadeRate >= 0.0f ? volume >= e.fadeTarget : volume <= e.fadeTarget);
            if (ended) {
                // Whichever limit came first, time or volume, the last step lands exactly on the
                // target.
                volume = e.fadeTarget;
                e.fadeStart = 0;
            }
            sm->SetSoundVolume(e.channel, volume);
            if (ended) {
                if (e.action == kStopAfterFade) finished = true;
                if (e.action == kPauseAfterFade) sm->PauseSound(e.channel);
                e.action = kNoAction;
            }
        }
        if (finished) {
            sm->StopSound(e.channel, true);
            // The next entry moves into this index, so `i` stays where it is.
            gActiveSounds.erase(i);
        } else {
            ++i;
        }
    }
}
