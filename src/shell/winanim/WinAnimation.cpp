/*
 * Runs a win show as a small state machine. Init picks the kind, fills the fields from the tables
 * and attaches a script; each state change of that script comes back through RunStep to the kind's
 * routine. A routine starts motions, cycles or timers and names the step that follows them, until
 * its last step calls End. Stop then clears the actors, resumes the paused song and cues the
 * caller. The helpers in the middle are the common vocabulary of the step routines.
 */
#include "shell/winanim/WinAnimation.h"

#include "engine/core/zebCycle.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebMotion.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebFontTable.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/ResourceManager.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/rooms/Room.h"

namespace {

constexpr int kControllerPriority = 2000;
constexpr int kNameFont = 31;
constexpr int kNameWidth = 130;
constexpr int kNameHeight = 15;
constexpr int kNameJustification = 48;  // centred across and down
constexpr int kSoundPriority = 5;

}  // namespace

// The four tables are indexed by kind and must stay in step. Kind 7, for example, is sprite
// 2400032 with cycle speed 8 and sound 8005, and RunStep sends that sprite to AnimateNeonBravo.
const int32_t WinAnimation::winAnims[kNumKinds] = {2400015, 2400010, 2400014, 2400013, 2400004, 2400005,
                                                   2400008, 2400032, 2400042, 2400044, 2400048, 2400049,
                                                   2400054, 2400058, 2400060, 2400069};
const int32_t WinAnimation::winPosns[kNumKinds][2] = {{120, 103}, {144, 40}, {0, 107}, {181, 27}, {0, 0}, {0, 0},
                                                      {0, 0},     {0, 0},    {0, 0},   {0, 0},    {0, 0}, {0, 0},
                                                      {0, 0},     {0, 0},    {0, 0},   {0, 0}};
const int32_t WinAnimation::cycleSpeeds[kNumKinds] = {15, 8, 8, 8, 4, 8, 5, 8, 15, 8, 8, 8, 8, 8, 8, 8};
const int32_t WinAnimation::m_winSounds[kNumKinds] = {8001, 8004, 8004, 8004, 8007, 8012, 8013, 8005,
                                                      0,    8023, 8022, 0,    0,    0,    0,    8041};

// ---- script -------------------------------------------------------------------------------

void WinAnimationScript::HandleStateChange() {
    WinAnimation* show = room ? room->GetWinAnimation() : nullptr;
    // Without a show in the room, the script falls back to the actor it is attached to; the cast
    // gives null if that is not a win show.
    if (!show) show = dynamic_cast<WinAnimation*>(GetClient());
    if (show) show->RunStep(GetState());
}

// Chosen by sprite number, not by kind index. A new sprite without a case here would run the
// generic routine.
void WinAnimation::RunStep(int step) {
    switch (kindView) {
    case 2400032: AnimateNeonBravo(step); break;
    case 2400042: AnimateBullseye(step); break;
    case 2400044: AnimateTheatre(step); break;
    case 2400048: AnimateBalletCow(step); break;
    case 2400049: AnimateBiplane(step); break;
    case 2400054: AnimateSeal(step); break;
    case 2400058: AnimateScepter(step); break;
    case 2400060: AnimateCarni(step); break;
    case 2400069: AnimateParty(step); break;
    default: AnimateStuff(step); break;
    }
}

// ---- life ---------------------------------------------------------------------------------

WinAnimation::WinAnimation() = default;

WinAnimation::~WinAnimation() {
    ReleaseSubActors();
    // Dropped without a cue; cueing the caller is the work of Stop.
    callerScript = nullptr;
    if (ZEBshell) ZEBshell->StopAllSounds(false);
}

bool WinAnimation::IsStartable(int seat, int kind) {
    if (kind < kRandomKind || kind >= kNumKinds) return false;
    Shell* s = TheShell();
    return s && seat >= 0 && seat < s->NumSeats();
}

void WinAnimation::Init(zebScript* script, int seat, int kind) {
    if (!IsStartable(seat, kind)) {
        DebugString("Win animation: no kind %d for seat %d\n", kind, seat);
        // The caller is cued even when nothing starts, so that it does not wait for a show that
        // never runs.
        if (script) script->SetTicks(0);
        return;
    }
    if (running) {
        // The song the replaced run paused stays paused for this one.
        const int song = pausedSong;
        // With -1 here, Stop skips ResumeSong; the number is put back afterwards so that the new
        // run's end can resume the song.
        pausedSong = -1;
        Stop(false);
        pausedSong = song;
    }
    running = 1;
    // Resolved before the tables are read, since -1 is not a valid index.
    if (kind == kRandomKind) kind = random(kNumKinds);
    zebProp::Init();
    kindView = winAnims[kind];
    callerScript = script;
    kindSound = m_winSounds[kind];
    Player* winner = TheShell()->GetPlayer(seat);
    // A borrowed pointer: the show neither copies nor frees the name.
    winnerName = winner ? winner->GetCommonSettings().name : "";
    ParamInit(kindView, winPosns[kind][0], winPosns[kind][1], kControllerPriority, -1);
    SetCel(0);
    SetAlpha(255);

    // Kinds 4 and 5 add a second sprite at priority 1999, one below the controller. Kind 5 raises
    // it to 2001, one above, and plays it through once.
    if (kind == 4 || kind == 5) {
        if (!companionProp) companionProp = new zebProp;
        companionProp->ChangePlane(GetPlane());
        companionProp->ParamInit(kind == 4 ? 2400003 : 2400006, 0, 0, 1999, -1);
        companionProp->Show();
        if (kind == 5) {
            companionProp->SetPri(2001);
            companionProp->SetCycle(new zebCycleForwardToEnd(nullptr));
        }
    }
    if (kind == 1 || kind == 3) {
        if (!nameText) nameText = new zebText;
        nameText->ChangePlane(GetPlane());
        nameText->Init();
        nameText->SetFont(kNameFont, -1, defaultFTColor);
        nameText->SetWidth(kNameWidth);
        nameText->SetHeight(kNameHeight);
        nameText->SetTextToWidth(winnerName);
        nameText->SetPri(2001);
        nameText->SetJust(kNameJustification);
        // Kind 3 shows the name from the start; kind 1 keeps it hidden until step 1 of
        // AnimateStuff.
        if (kind == 3) {
            nameText->Posn(258, 352);
            nameText->Show();
        } else {
            nameText->Posn(260, 220);
            nameText->Hide();
        }
        Show();
    }
    cycleSpeed = cycleSpeeds[kind];
    // Attached last, so that the first step finds the sprite, sound, name and companion already
    // set.
    SetScript(new WinAnimationScript);
}

// The caller is cued once per run, because callerScript is cleared after the cue and a second Stop
// finds null. The song resumes only if background music is still on.
void WinAnimation::Stop(bool) {
    Hide();
    SetCycle(nullptr);
    // A last step stops the show from inside its own script: the engine
    // retires the script and frees it once that step returns.
    SetScript(nullptr);
    Shell* s = TheShell();
    if (s && s->IsBackgroundMusic() && pausedSong != -1) s->ResumeSong(pausedSong);
    ReleaseSubActors();
    if (callerScript) callerScript->SetTicks(0);
    running = 0;
    callerScript = nullptr;
}

// Pointers are nulled after deletion, so the destructor can run this again after Stop without
// freeing anything twice.
void WinAnimation::ReleaseSubActors() {
    delete nameText;
    nameText = nullptr;
    ForEachSubActorSlot([](zebActor*& a) {
        delete a;
        a = nullptr;
    });
    delete companionProp;
    companionProp = nullptr;
}

// The name text and the companion are not in the list. The pointers stay owned by the show and go
// stale when it stops or a slot is refilled.
std::vector<zebActor*> WinAnimation::SubActors() {
    std::vector<zebActor*> all;
    ForEachSubActorSlot([&](zebActor*& a) {
        if (a) all.push_back(a);
    });
    return all;
}

// ---- step conventions ---------------------------------------------------------------------

zebActor* WinAnimation::NewActor(zebActor*& field, int sprite, int x, int y, int priority) {
    // Frees the slot's previous actor, so a routine can refill a slot without leaking. Pass a
    // member that ForEachSubActorSlot visits, or the actor will not be released with the others.
    delete field;
    field = new zebActor;
    field->ChangePlane(GetPlane());
    field->SetView(sprite);
    field->ParamInit(sprite, x, y, priority, 0);
    return field;
}

void WinAnimation::Play(int sound) {
    if (ZEBshell) ZEBshell->PlayASound(sound, nullptr, false, kSoundPriority, 1, 1.0f, 0.5f, nullptr);
}

void WinAnimation::StopSound(int sound) {
    if (ZEBshell) ZEBshell->StopSoundByResourceID(sound, true);
}

void WinAnimation::Silence() {
    if (ZEBshell) ZEBshell->StopAllSounds(false);
}

// Both ends of the sprite range are included.
void WinAnimation::Preload(std::initializer_list<int> sounds, int firstSprite, int lastSprite) {
    ResourceManager* manager = DefaultResourceManager();
    if (!manager) return;
    for (int sound : sounds) manager->PreloadResource(kResOGG, sound);
    for (int sprite = firstSprite; sprite <= lastSprite; ++sprite) manager->PreloadResource(kResTEX, sprite);
}

// With cue set, the motion gets the show's script and signals it on arrival; otherwise it ends
// silently. The cel helpers below use the same flag.
void WinAnimation::Glide(zebActor* actor, int x, int y, bool cue) {
    actor->SetMotion(new zebMotionTo(cue ? Script() : nullptr, x, y, false));
}

void WinAnimation::PlayTo(zebProp* actor, int cel, bool cue) {
    actor->SetCycle(new zebCycleForwardTo(cel, cue ? Script() : nullptr));
}

void WinAnimation::PlayToEnd(zebProp* actor, bool cue) {
    actor->SetCycle(new zebCycleForwardToEnd(cue ? Script() : nullptr));
}

// The cue says when to go on and OnCue says where, so the two belong together.
void WinAnimation::PlayToThen(zebProp* actor, int cel, int step) {
    PlayTo(actor, cel, true);
    OnCue(step);
}

void WinAnimation::PlayToEndThen(zebProp* actor, int step) {
    PlayToEnd(actor, true);
    OnCue(step);
}

void WinAnimation::LoopWithCue(zebProp* actor) { actor->SetCycle(new zebCycleForwardWithCue(Script())); }

// Moves on by timer, while OnCue waits for a motion or cycle to signal the script.
void WinAnimation::After(int step, int ticks) {
    if (zebScript* s = Script()) s->SetNextStateTicks(step, ticks);
}

void WinAnimation::OnCue(int step) {
    if (zebScript* s = Script()) s->SetNextState(step);
}

// Returns true only on the call that finds alpha already at `last`. From 255 by -50 it passes 205,
// 155, 105 and 55 to reach 5, and the sixth call reports the end. The steps must land exactly on
// `last`, as the 8-bit value otherwise wraps past it and the fade goes on.
bool WinAnimation::FadeStep(int delta, int last, std::initializer_list<zebView*> takers) {
    if (GetAlpha() == last) return true;
    SetAlpha(static_cast<unsigned char>((GetAlpha() + delta) & 0xFF));
    for (zebView* view : takers)
        if (view) view->SetAlpha(GetAlpha());
    return false;
}

// A show held by the room is stopped through the room; any other stops itself. Callers should do
// nothing with the show afterwards.
void WinAnimation::End() {
    if (room && room->GetWinAnimation() == this)
        room->StopWinAnimation(false);
    else
        Stop(false);
}

// ---- the generic routine (kinds 0-6) ------------------------------------------------------

void WinAnimation::AnimateStuff(int step) {
    const bool named = kindView == 2400010;
    const bool looping = kindView == 2400013;
    switch (step) {
    case 0:
        OnCue(1);
        if (looping) {
            SetCycle(new zebCycleForward(nullptr));
            // A looping cycle has no end to give a cue, so a timer of 200 ticks leads to step 1.
            After(1, 200);
        } else {
            // The named kind was already shown by Init.
            if (!named) Show();
            PlayToEnd(this, true);
        }
        Play(kindSound);
        break;
    case 1:
        // Kinds 5 and 4 go straight to the end, at once or after 60 ticks. The fade in step 2
        // would not reach their companion sprite.
        if (kindView == 2400005) {
            After(3, 0);
        } else if (kindView == 2400004) {
            After(3, 60);
        } else if (named) {
            if (nameText) nameText->Show();
            After(2, 200);
        } else {
            After(2, 2);
        }
        break;
    case 2:
        // The controller fades every 2 ticks. The name is not among the takers, so it copies the
        // alpha separately below.
        if (FadeStep(-50, 5, {}))
            After(3, 2);
        else {
            if (nameText) nameText->SetAlpha(GetAlpha());
            After(2, 2);
        }
        break;
    case 3: End(); break;
    default: break;
    }
}
