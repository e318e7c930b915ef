/*
 * Runs one seat's figure as a tick-timed state machine: HandleStateChange calls one handler for
 * the current state, and that handler normally changes the picture a little and names the next
 * state and its delay. StartList, StartHabit and StartLine load a cel list, and the step handlers
 * walk it with index_ until it reaches the end. Speech passes through waiting, an optional
 * lead-in, sound, lip sync and an optional lead-out, then returns to blinking. Blink and
 * HabitChoice hand the start of a list to the Character, so they may leave without scheduling a
 * state themselves.
 */
#include "shell/figures/CharacterScript.h"

#include "cards/CharacterLines.h"
#include "cards/CharacterResources.h"
#include "cards/SilhouetteBlinks.h"
#include "engine/core/zebGlue.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterAnimationCycle.h"
#include "shell/figures/CharacterPart.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/figures/FaceMakerPlane.h"
#include "shell/figures/Plaque.h"
#include "shell/rooms/Room.h"

namespace {

constexpr ResourceType kCharacterCelListType = MakeResourceType('C', 'D', 'S', ' ');

// Adds 0 to 179 to a base of 180, so a wait lasts 180 to 359 ticks and figures that start together
// drift apart.
int CharacterScriptWait() { return 180 + random(180); }

// Face-maker faces blink with this character's lists.
constexpr CIDEnum kFaceBlinkCharacter = static_cast<CIDEnum>(13);

// True only with a player, a shown face and a face object, so callers may use GetFace() after it
// without a null test.
bool CharacterScriptIsFaceHuman(const Character* character) {
    const Player* player = character->GetPlayer();
    return player && character->ShowsFace() && character->GetFace();
}

// The table is indexed by the converted global index and not by the ID itself, so cid has to be
// one that CharacterIDToGlobalIndex can convert.
const AIResourceRecord* CharacterScriptRow(CIDEnum cid) {
    return GetAIResources() + CharacterIDToGlobalIndex(cid);
}

}  // namespace

// The list is emptied first, so after a failure the caller holds no entries of an earlier one. A
// missing manager or resource still returns true; only an oversized list gives false.
bool LoadCelListResource(int number, CelList& out) {
    out.Clear();
    ResourceManager* manager = DefaultResourceManager();
    if (!manager) return true;
    Resource* r = manager->LoadResource(kCharacterCelListType, number);
    if (!r) return true;
    const size_t size = static_cast<size_t>(r->GetSize());
    bool ok = size <= CelList::kMaxBytes;
    if (ok)
        out.Assign(static_cast<const uint8_t*>(r->GetData()), size);
    else
        OSAssertNamed("false");
    // Reached on both paths, so a refused list is released as well.
    manager->FreeResource(r);
    return ok;
}

CharacterScript::CharacterScript(Character* character) : character_(character) {}

// Loads data only and sets no state: the caller has to schedule the state that plays the list. A
// script still waiting on the previous list is overwritten without a cue, so it must be fetched
// with TakeWaiting first if it has to go on.
void CharacterScript::StartList(const CelList& list, zebScript* waiting) {
    cels_ = list;
    index_ = 0;
    waiting_ = waiting;
}

// A situation of -1 means that no line follows the habit, and a sound of 0 means that it is
// silent. HabitStep resets both once they are used.
void CharacterScript::StartHabit(const CelList& list, zebScript* waiting, int view, int situation, int sound) {
    StartList(list, waiting);
    habitView_ = view;
    habitSituation_ = situation;
    habitSound_ = sound;
}

void CharacterScript::StartLine(const CelList& list, zebScript* waiting, int line, int ticks, int startTime,
                                bool compressed) {
    StartList(list, waiting);
    line_ = line;
    ticks_ = ticks;
    startTime_ = startTime;
    compressed_ = compressed;
}

// The pointer is cleared before it is handed over, so the same waiting script cannot be taken
// twice.
zebScript* CharacterScript::TakeWaiting() {
    zebScript* w = waiting_;
    waiting_ = nullptr;
    return w;
}

// The guards come before the dispatch because the handlers use the player without testing it. None
// of these early returns schedules anything, so the script rests until other code gives it a
// state.
void CharacterScript::HandleStateChange() {
    Player* player = character_ ? character_->GetPlayer() : nullptr;
    if (!player || player->IsEmpty()) return;
    if (room && !room->WantToShowThePlayerOnTheScreen()) {
        // Figures in the face maker go on living over a room that hides its players.
        Plaque* plaque = character_->GetPlaque();
        zebPlane* faceMaker = GetFaceMakerDialogPlane();
        if (!faceMaker || !plaque || plaque->GetPlane() != faceMaker) return;
    }
    switch (GetState()) {
        case kIdle: Idle(); break;
        case kBlink: Blink(); break;
        case kBlinkStep: BlinkStep(); break;
        case kHabitChoice: HabitChoice(); break;
        case kHabitStart: HabitStart(); break;
        case kHabitStep: HabitStep(); break;
        case kWaitToTalk:
            // Asks again every tick until no other seat is talking, which keeps two lines from
            // overlapping. Without a shell there is nobody to wait for and the line starts at
            // once.
            if (TheShell() && TheShell()->IsAnyCharacterBesidesMeTalking(player->GetSeat()))
                SetNextStateTicks(kWaitToTalk, 1);
            else
                SetNextStateTicks(kTalkStart, 0);
            break;
        case kTalkStart: TalkStart(); break;
        case kLeadIn: LeadIn(); break;
        case kStartSound: StartSound(); break;
        case kLipSync: LipSyncStep(); break;
        case kTalkEnd: TalkEnd(); break;
        case kLeadOut: LeadOut(); break;
        case kTalkDone: TalkDone(); break;
        case kSilhouetteIdle: SilhouetteIdle(); break;
        case kSilhouetteBlink: SilhouetteBlink(); break;
        default: break;
    }
}

// Picks what comes after a rest. A hidden figure, or one in the sync viewer room, does nothing but
// look again after 500 ticks.
void CharacterScript::Idle() {
    Shell* shell = TheShell();
    if ((shell && shell->GetCurrentRoomNum() == Shell::kSyncViewerRoom) || character_->IsHidden()) {
        SetNextStateTicks(kIdle, 500);
        return;
    }
    // Humans leave here, because the habits below come from the computer characters' table.
    if (character_->GetPlayer()->IsHuman()) {
        SetNextStateTicks(kBlink, CharacterScriptWait());
        return;
    }
    // One time in 30 a habit follows at once, provided the attitude is above 0; at attitude 0 the
    // figure only blinks.
    if (random(30) == 0 && shell && shell->GetAttitude() > 0)
        SetNextStateTicks(kHabitChoice, 0);
    else
        SetNextStateTicks(kBlink, CharacterScriptWait());
}

// Chooses between three ways to blink: a face from the face maker, a human silhouette, or a
// computer character. The first and last set no next state here and depend on the Character's
// blink call to go on.
void CharacterScript::Blink() {
    Player* player = character_->GetPlayer();
    if (CharacterScriptIsFaceHuman(character_)) {
        const int blinks = CharacterScriptRow(kFaceBlinkCharacter)->blinks;
        int n = 0;
        // List 0 is the usual blink. With 4 lists, three draws in four keep it and the fourth
        // picks among all of them, so list 0 gets 13/16 and each other list 1/16. The blinks > 0
        // test keeps random from being asked for a choice among none.
        if (random(4) == 0 && blinks > 0) n = random(blinks);
        character_->DoFacemakerBlinkSpecific(kFaceBlinkCharacter, n, nullptr);
        return;
    }
    if (player->IsHuman()) {
        // Silhouettes blink from their own lists.
        SetNextStateTicks(kSilhouetteIdle, CharacterScriptWait());
        return;
    }
    const int blinks = CharacterScriptRow(player->GetAIID())->blinks;
    int n = 0;
    if (random(4) == 0 && blinks > 0) n = random(blinks);
    character_->DoBlinkSpecific(n, nullptr);
}

// A computer character's body at rest and its head at the list's current
// cel; false (and nothing shown) for a human, who has no such views.
bool CharacterScript::ShowHeadCelOfList(CelEntry* entry, bool withGesture) {
    Player* player = character_->GetPlayer();
    if (player->IsHuman()) {
        OSAssertNamed("false");
        return false;
    }
    *entry = cels_.At(index_);
    const CIDEnum cid = player->GetAIID();
    CharacterPart* body = character_->GetBody();
    CharacterPart* head = character_->GetHead();
    if (withGesture && character_->habitToAdd) {
        // The body plays the gesture; the mouth shows on its view.
        head->SetView(character_->habitToAdd + (character_->IsFacingWest() ? 1 : 0));
    } else {
        // The body rests on the last cel of its view. Setting it at every step also replaces a
        // habit or lead-in view that was left on it.
        body->SetView(GetAIBodyViewNum(cid, character_->IsFacingEast()));
        body->SetCel(body->LastCel());
        head->SetView(GetAIHeadViewNum(cid, character_->IsFacingEast()));
    }
    head->SetCel(entry->cel);
    // Habits, the talk pose and the lead views hide the head, so it has to be brought back here.
    head->Show();
    return true;
}

// Shows one entry per call and holds it for that entry's ticks. Entries of 3 and 5 ticks show the
// first cel at once, the second 3 ticks later, and reach the end after 8. An empty list ends on
// the first call.
void CharacterScript::BlinkStep() {
    if (index_ >= cels_.Count()) {
        character_->Show(true, 0);
        SetNextStateTicks(kIdle, 0);
        return;
    }
    CelEntry entry;
    if (CharacterScriptIsFaceHuman(character_)) {
        entry = cels_.At(index_);
        character_->GetFace()->SetTalkingCel(entry.cel, character_->talkExpression);
    } else if (!ShowHeadCelOfList(&entry)) {
        // A human without a usable face stops here with no next state set.
        return;
    }
    SetNextStateTicks(kBlinkStep, entry.ticks);
    ++index_;
}

void CharacterScript::HabitChoice() {
    const CIDEnum cid = character_->GetPlayer()->GetAIID();
    const int count = GetNumHabits(cid);
    // Also keeps random(count) from being called with 0.
    if (count <= 0) {
        SetNextStateTicks(kIdle, 0);
        return;
    }
    const AIHabit& habit = CharacterScriptRow(cid)->habits[random(count)];
    // The habit is drawn evenly from the character's row and then one of its variants. It has no
    // waiting script, and the -1 means that no line closes it.
    character_->DoHabitSpecific(habit.view, random(habit.variants), nullptr, -1, 0);
}

// A habit that ends in a line (the revenge reaction) starts with a cry.
void CharacterScript::HabitStart() {
    Shell* shell = TheShell();
    // A plain idle habit has situation -1 and skips the cry.
    if (habitSituation_ != -1 && shell) {
        const CIDEnum cid = character_->GetPlayer()->GetAIID();
        // The count is tested first because a character may have no line for this situation, and
        // the habit then starts without a sound.
        if (shell->GetCharacterLines().GetNumLinesInSituation(cid, GENERIC_I_GOT_WHAPPED) > 0) {
            const int cry = shell->GetAppropriateLine(cid, GENERIC_I_GOT_WHAPPED, NOBODY);
            if (cry != -1) shell->PlayASound(cry, nullptr, true, 11, 1, 1.0f, character_->pan, nullptr);
        }
    }
    // The habit does not wait for the cry; both run together.
    SetNextStateTicks(kHabitStep, 0);
}

// Plays the habit on the body alone, one entry per call. At the end it either turns into a spoken
// line or restores the figure and goes back to blinking.
void CharacterScript::HabitStep() {
    if (index_ >= cels_.Count()) {
        Shell* shell = TheShell();
        const int situation = habitSituation_;
        // Cleared before the line is started, so that coming through here again cannot say it
        // twice.
        habitSituation_ = -1;
        const int line = situation != -1 && shell
                             ? shell->GetAppropriateLine(character_->GetPlayer()->GetAIID(),
                                                         static_cast<SituationNumber>(situation), NOBODY)
                             : -1;
        if (line != -1) {
            // The reaction's last word; the script goes on as a line.
            character_->DoLipSyncSpecific(line, -1, nullptr, 0, true);
            // An armed script already has its next state from the line; going on would overwrite
            // that and cut the line off. If nothing was armed, the habit ends in the ordinary way.
            if (IsArmed()) return;
        }
        character_->Show(true, 0);
        SetNextStateTicks(kBlink, 0);
        return;
    }
    const CelEntry entry = cels_.At(index_);
    const CIDEnum cid = character_->GetPlayer()->GetAIID();
    // Only characters with a nonzero orientation type have a separate west view, numbered one
    // above the east view: habit view 100 becomes 101.
    const bool turned = GetAIOrientationType(cid) != 0 && character_->IsFacingWest();
    CharacterPart* body = character_->GetBody();
    body->SetView(habitView_ + (turned ? 1 : 0));
    body->SetCel(entry.cel);
    character_->GetHead()->Hide();
    SetNextStateTicks(kHabitStep, entry.ticks);
    ++index_;
    Shell* shell = TheShell();
    // Zeroing the number after playing makes the sound start once per habit and not at every cel.
    // With sound effects off the number is kept, so switching them on in mid-habit still plays it.
    if (shell && shell->IsSoundEffects() && habitSound_ != 0) {
        shell->PlayASound(habitSound_, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
        habitSound_ = 0;
    }
}

namespace {

constexpr CIDEnum kCharacterWithTalkPose = static_cast<CIDEnum>(30);
constexpr int kTalkPoseView = 2203102;
constexpr CIDEnum kCharacterWithLeadIn = static_cast<CIDEnum>(2);
constexpr int kLeadInViews = 2200403;

// Decides which clock the lip sync follows: the playing sound when this is true, the system timer
// when it is false.
bool CharacterScriptSoundAvailable() { return !sysInfo.soundDisabled && pApp && pApp->soundManager; }

}  // namespace

// The first cel carries the view number in its multiples of 32. Cels up to 31 mean no lead-in, 32
// to 63 give 2200404, and 70 gives 2200405 because 70 / 32 is 2.
int CharacterScript::LeadView() const {
    const CelEntry first = cels_.At(0);
    if (character_->GetPlayer()->GetAIID() != kCharacterWithLeadIn || cels_.Empty() || first.cel <= 31) return 0;
    return kLeadInViews + first.cel / 32;
}

// Puts the body in place before the sound. The talk pose and the lead-in view each stay up for 3
// ticks before the next step; other characters go straight to the sound.
void CharacterScript::TalkStart() {
    CharacterPart* body = character_->GetBody();
    if (character_->GetPlayer()->GetAIID() == kCharacterWithTalkPose) {
        body->SetView(kTalkPoseView);
        character_->GetHead()->Hide();
        SetNextStateTicks(kStartSound, 3);
    } else if (const int lead = LeadView()) {
        body->SetView(lead);
        body->SetCel(0);
        character_->GetHead()->Hide();
        SetNextStateTicks(kLeadIn, 3);
    } else {
        SetNextStateTicks(kStartSound, 0);
    }
}

// Steps the body forward one cel every 3 ticks. A view of 5 cels, begun at cel 0 by TalkStart,
// reaches cel 4 after 12 ticks and starts the sound at 15.
void CharacterScript::LeadIn() {
    CharacterPart* body = character_->GetBody();
    if (body->GetCel() >= body->LastCel()) {
        SetNextStateTicks(kStartSound, 0);
        return;
    }
    body->SetCel(body->GetCel() + 1);
    SetNextStateTicks(kLeadIn, 3);
}

void CharacterScript::StartSound() {
    Shell* shell = TheShell();
    // Without cels there is nothing to lip-sync, so the length returned by PlayASound serves as
    // the delay until the line is done.
    if (cels_.Empty()) {
        const int length =
            shell ? shell->PlayASound(line_, nullptr, compressed_ != 0, 11, 1, 1.0f, character_->pan,
                                      &character_->speechSound)
                  : 0;
        SetNextStateTicks(kTalkDone, length);
        return;
    }
    // With no sound output the line's resource is loaded here instead of by the player. The
    // previous one is freed first, because its only pointer is about to be overwritten.
    if (!CharacterScriptSoundAvailable()) {
        if (ResourceManager* manager = DefaultResourceManager()) {
            if (character_->speechSound) manager->FreeResource(character_->speechSound);
            character_->speechSound = manager->LoadResource(kResOGG, line_);
        }
    } else if (shell) {
        shell->PlayASound(line_, nullptr, compressed_ != 0, 11, 1, 1.0f, character_->pan, &character_->speechSound);
    }
    // The start time for the lip sync when no sound is there to be measured.
    character_->speechStart = timeGetTime();
    // The gesture runs on the body by its own cycle, independent of the mouth's entries;
    // LipSyncStep waits for that cycle at the end.
    if (const int gesture = character_->habitToAdd) {
        CharacterPart* body = character_->GetBody();
        body->SetView(gesture + (character_->IsFacingWest() ? 1 : 0));
        body->SetCycle(new CharacterAnimationCycle(character_, gesture, 0, nullptr));
    }
    SetNextStateTicks(kLipSync, 0);
}

// Shows one mouth cel and sets how long it stays from the time really elapsed, so the mouth keeps
// up with the voice even when ticks come late.
void CharacterScript::LipSyncStep() {
    Shell* shell = TheShell();
    const bool withSound = CharacterScriptSoundAvailable();
    bool over = index_ >= cels_.Count();
    // With sound, the line also ends when its sound stops, even if entries are left. Without sound
    // the list alone decides.
    if (!over && withSound)
        over = !character_->speechSound || !shell || !shell->IsSoundPlayingByResource(character_->speechSound);
    if (over) {
        // A gesture still running finishes first.
        if (character_->habitToAdd && character_->GetBody()->GetCycle())
            SetNextStateTicks(kLipSync, 2);
        else
            SetNextStateTicks(kTalkEnd, 0);
        return;
    }
    CelEntry entry;
    if (character_->GetPlayer()->IsHuman()) {
        // A human speaks only through the comment buttons, with a face that can move.
        const bool comments = shell && shell->ProductHasPlayerCommentMode() && room && room->GameHasPlayerCommentMode();
        if (!comments || !CharacterScriptIsFaceHuman(character_)) {
            OSAssertNamed("false");
            return;
        }
        entry = cels_.At(index_);
        character_->GetFace()->SetTalkingCel(entry.cel, character_->talkExpression);
    } else if (!ShowHeadCelOfList(&entry, true)) {
        return;
    }

    int ms = 0;
    if (withSound) {
        VSoundManager* sm = pApp->soundManager;
        const int channel = sm->GetSoundIndexByResource(character_->speechSound);
        // A sound that has no channel counts as 0 ms elapsed.
        ms = channel >= 0 ? sm->GetSoundMSElapsed(channel) : 0;
    } else {
        ms = static_cast<int>(timeGetTime() - character_->speechStart);
    }
    const LipSyncHold hold = RetimeLipSyncEntry(LipSyncTicksFromMs(ms), cels_.StartOf(index_), entry.ticks);
    SetNextStateTicks(kLipSync, hold.ticks);
    ++index_;
    // index_ is already past this entry, so a catch-up goes on with the next cel and does not
    // repeat this one.
    if (hold.catchUp) Cue();
}

// Drops the gesture first, so it does not carry over to the next line. cels_ still holds this
// line's list, which lets LeadView find the same view as at the start.
void CharacterScript::TalkEnd() {
    character_->habitToAdd = 0;
    CharacterPart* body = character_->GetBody();
    if (character_->GetPlayer()->GetAIID() == kCharacterWithTalkPose) {
        body->SetView(kTalkPoseView);
        character_->GetHead()->Hide();
        SetNextStateTicks(kTalkDone, 3);
    } else if (const int lead = LeadView()) {
        body->SetView(lead);
        // The lead-in is played backwards, so it begins at its last cel.
        body->SetCel(body->LastCel());
        character_->GetHead()->Hide();
        SetNextStateTicks(kLeadOut, 3);
    } else {
        SetNextStateTicks(kTalkDone, 0);
    }
}

// The reverse of LeadIn: one cel back every 3 ticks until cel 0, then the line is done.
void CharacterScript::LeadOut() {
    CharacterPart* body = character_->GetBody();
    if (body->GetCel() <= 0) {
        SetNextStateTicks(kTalkDone, 0);
        return;
    }
    body->SetCel(body->GetCel() - 1);
    SetNextStateTicks(kLeadOut, 3);
}

void CharacterScript::TalkDone() {
    // The flag is raised for this one Show call and dropped straight after, so it must not be left
    // set for later calls.
    character_->keepSound = 1;
    character_->Show(true, 0);
    character_->keepSound = 0;
    SetNextStateTicks(kBlink, 0);
}

// The list depends on the view the head has now. If none fits, the list is emptied, and
// SilhouetteBlink then ends at its first step and returns to idle.
void CharacterScript::SilhouetteIdle() {
    const silhouette::BlinkList list = silhouette::ChooseBlink(character_->GetHead()->GetView());
    if (list.entries)
        cels_.Assign(list.entries, list.count);
    else
        cels_.Clear();
    index_ = 0;
    SetNextStateTicks(kSilhouetteBlink, 0);
}

void CharacterScript::SilhouetteBlink() {
    if (index_ >= cels_.Count()) {
        character_->Show(true, 0);
        SetNextStateTicks(kIdle, 0);
        return;
    }
    const CelEntry entry = cels_.At(index_);
    // Only the cel changes; the head keeps the view for which the list was chosen.
    character_->GetHead()->SetCel(entry.cel);
    SetNextStateTicks(kSilhouetteBlink, entry.ticks);
    ++index_;
}
