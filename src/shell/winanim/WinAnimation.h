#pragma once
// A short self-running show over the room that celebrates a win. Sixteen
// kinds: 0-6 animate one sprite (AnimateStuff), 7-15 each run a routine of
// their own with extra actors. The controller is itself an actor on the main
// plane; its script's state is the step of the running kind, and the kind's
// sprite number picks the routine. When the show ends, is clicked away or is
// cut short, the caller's script is cued once.
//
// Files: WinAnimation.cpp (start, stop, tables, the generic routine),
// WinAnimationStageKinds.cpp (neon bravo, bullseye, theatre, ballet cow,
// biplane), WinAnimationFairKinds.cpp (seal, scepter, carnival, party).

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"

class zebText;

class WinAnimationScript : public zebScript {
public:
    WinAnimationScript() : zebScript(nullptr) {}
    void HandleStateChange() override;
};

class WinAnimation : public zebActor {
public:
    static constexpr int kNumKinds = 16;
    static constexpr int kRandomKind = -1;
    // The kind tables: sprite, controller position, ticks per cel, sound.
    static const int32_t winAnims[kNumKinds];
    static const int32_t winPosns[kNumKinds][2];
    static const int32_t cycleSpeeds[kNumKinds];
    static const int32_t m_winSounds[kNumKinds];

    WinAnimation();
    ~WinAnimation() override;
    WinAnimation(const WinAnimation&) = delete;
    WinAnimation& operator=(const WinAnimation&) = delete;

    // Whether Init would start a run for these (kind -1..15, an existing seat).
    static bool IsStartable(int seat, int kind);
    // Starts a run (a running one is stopped first, its caller cued). A kind
    // or seat that cannot start logs a line and only cues `script`.
    void Init(zebScript* script, int seat, int kind);
    // Ends the running show at once; the flag is not used.
    void Stop(bool destroy);
    void CelChanged() override {}

    // Runs one step of the running kind (the script's new state).
    void RunStep(int step);

    // Step routines; each ends its last step through the room.
    void AnimateStuff(int step);
    void AnimateNeonBravo(int step);
    void SetupBullseye();
    void AnimateBullseye(int step);
    void AnimateTheatre(int step);
    void AnimateBalletCow(int step);
    void AnimateBiplane(int step);
    void AnimateSeal(int step);
    void AnimateScepter(int step);
    void AnimateCarni(int step);
    void SetupParty();
    void AnimateParty(int step);

    // The room sets it before Init: the song paused for this show, or -1.
    int32_t pausedSong = -1;
    int32_t running = 0;

    int GetKindView() const { return kindView; }
    int GetKindSound() const { return kindSound; }
    zebScript* GetCallerScript() const { return callerScript; }
    const char* GetWinnerName() const { return winnerName; }
    zebText* GetNameText() const { return nameText; }
    zebProp* GetCompanion() const { return companionProp; }
    // Every sub-actor that exists now.
    std::vector<zebActor*> SubActors();

private:
    // ---- step conventions ----
    zebActor* NewActor(zebActor*& field, int sprite, int x, int y, int priority);
    static void Play(int sound);
    static void StopSound(int sound);
    static void Silence();
    static void Preload(std::initializer_list<int> sounds, int firstSprite, int lastSprite);
    void Glide(zebActor* actor, int x, int y, bool cue);
    void PlayTo(zebProp* actor, int cel, bool cue);
    void PlayToEnd(zebProp* actor, bool cue);
    // Plays to a cel (or the last), whose arrival enters `step`.
    void PlayToThen(zebProp* actor, int cel, int step);
    void PlayToEndThen(zebProp* actor, int step);
    void LoopWithCue(zebProp* actor);
    void After(int step, int ticks);
    void OnCue(int step);
    // A fade step: the controller's alpha moves by `delta` (8 bits) until it
    // is `last`; the given features take it.
    bool FadeStep(int delta, int last, std::initializer_list<zebView*> takers);
    void End();
    void ReleaseSubActors();
    template <class F>
    void ForEachSubActorSlot(F&& f);
    zebScript* Script() const { return script_; }

    zebScript* callerScript = nullptr;
    zebText* nameText = nullptr;
    zebActor* partyRisers[12] = {};
    zebActor* partyOneShots[12] = {};
    zebActor* partyFallers[3] = {};
    zebActor* neonSign = nullptr;
    zebActor* neonFlash = nullptr;
    zebActor* bullseyeStills[4] = {};
    zebActor* bullseyeLoops[4] = {};
    zebActor* bullseyeBackdrop = nullptr;
    zebActor* bullseyeOpening = nullptr;
    zebActor* theatrePanels[3] = {};
    zebActor* theatrePerformer = nullptr;
    zebActor* balletCow = nullptr;
    zebActor* biplaneLayers[5] = {};
    zebActor* sealLayers[4] = {};
    zebActor* scepterBack = nullptr;
    zebActor* scepterFront = nullptr;
    zebActor* carnivalLayers[3] = {};
    zebActor* carnivalSwapA[2] = {};
    zebActor* carnivalSwapB[2] = {};
    zebActor* carnivalCycleA = nullptr;
    zebActor* carnivalCycleB = nullptr;
    zebProp* companionProp = nullptr;
    int32_t kindView = 0;
    int32_t kindSound = 0;
    const char* winnerName = nullptr;

    // Counters a kind keeps across its steps (set by the kind before use).
    int16_t flashCount = 0;
    int16_t claps = 0;
    int32_t newX = 0;
    int32_t currentX = 0;
};

template <class F>
void WinAnimation::ForEachSubActorSlot(F&& f) {
    for (zebActor*& a : partyRisers) f(a);
    for (zebActor*& a : partyOneShots) f(a);
    for (zebActor*& a : partyFallers) f(a);
    for (zebActor** a : {&neonSign, &neonFlash, &bullseyeBackdrop, &bullseyeOpening, &theatrePerformer, &balletCow,
                         &scepterBack, &scepterFront, &carnivalCycleA, &carnivalCycleB})
        f(*a);
    for (zebActor*& a : bullseyeStills) f(a);
    for (zebActor*& a : bullseyeLoops) f(a);
    for (zebActor*& a : theatrePanels) f(a);
    for (zebActor*& a : biplaneLayers) f(a);
    for (zebActor*& a : sealLayers) f(a);
    for (zebActor*& a : carnivalLayers) f(a);
    for (zebActor*& a : carnivalSwapA) f(a);
    for (zebActor*& a : carnivalSwapB) f(a);
}
