#pragma once
// View-setup tables (a screenful of plain views described as data and built
// into a plane in one call) and active sounds (effects described by a
// SoundDescription, started, stopped and paused with fades over ticks).

#include <cstdint>

#include "engine/core/zebSetupArray.h"

class zebFeature;
class zebPlane;

// One record of a view-setup table. `size` is the byte distance to the next
// record (records may carry data after these fields); a record whose
// `present` is 0 ends the table.
struct zebViewSetup {
    int32_t size;
    int32_t present;
    int32_t mID;  // 0 for none; must not already be used by a view of the plane
    int32_t view;
    int32_t loop;
    int32_t cel;
    int32_t priority;
    int32_t x;
    int32_t y;
};

// A sound: one resource, or one of several picked at random each start.
// With neither it describes no sound and every operation ignores it.
struct SoundDescription {
    int32_t resource;              // "OGG " number; 0 when the alternatives are used
    const int32_t* alternatives;   // numbers ended by 0, or null
    int32_t priority;
    int32_t loop;                  // non-zero: repeats until stopped
    int32_t fadeIn;                // ticks; 0 starts at full volume
    int32_t fadeOut;               // ticks; 0 stops or pauses at once
    float volume;
    float pan;
};

enum ActiveSoundAction { kNoAction = 0, kStopAfterFade = 1, kPauseAfterFade = 2 };

// A sound started from a description.
class ActiveSound {
public:
    ActiveSound() = default;
    explicit ActiveSound(const SoundDescription& description) { *this = description; }
    ActiveSound(const ActiveSound&) = default;
    ActiveSound& operator=(const ActiveSound&) = default;
    // The description's fields (its alternatives copied into the array), no
    // channel and no fade.
    ActiveSound& operator=(const SoundDescription& description);
    // Same numbers, priority, loop, fades, volume, pan and alternatives.
    bool operator==(const SoundDescription& description) const;

    SoundDescription description{};  // alternatives pointer always null here
    Korva::array<int32_t> alternatives;
    int32_t channel = -1;
    int32_t fadeStart = 0;  // game time the running fade began; 0 when none runs
    float mFadeRate = 0.0f;
    float fadeBase = 0.0f;
    float fadeTarget = 0.0f;
    int32_t action = kNoAction;
    int32_t fadeTicks = 0;  // length of the running fade, so it ends exactly on time
};

extern Korva::array<ActiveSound> gActiveSounds;

void createViewsInPlane(const zebViewSetup* table, zebPlane* plane);
// Uses `feature` when it is a view of any kind, else a new zebView.
void createViewInPlane(const zebViewSetup& record, zebPlane* plane, zebFeature* feature);
void destroyViewInPlane(int id, zebPlane* plane);
void destroyViewInPlane(zebFeature* feature, zebPlane* plane);

// Starts, restarts or resumes the description's sound.
void startSound(const SoundDescription& description);
// Stops it, at once or at the end of its fade-out.
void stopSound(const SoundDescription& description, bool now);
// Pauses it, at once or at the end of its fade-out.
void pauseSound(const SoundDescription& description, bool now);
// Per tick (the sound manager's Doit): fades, and forgetting ended sounds.
void idleSounds();
