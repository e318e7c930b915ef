/*
 * Builds a player's figure from a head, a body, a face-maker face, a plaque and buttons, and shows
 * the parts that the player's type calls for. Init makes the parts and the script and must come
 * before anything is shown or spoken. Blinks, habits and spoken lines share one path: check that
 * the action is allowed, reset the figure with Show(true, 0), load a cel list, and hand it to the
 * script with the next state. The script's next state also tells Show which parts are being
 * animated, so that a plain redraw leaves them alone.
 */
#include "shell/figures/Character.h"

#include "cards/CharacterResources.h"
#include "cards/FaceFiles.h"
#include "engine/core/zebPlane.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/CharacterPart.h"
#include "shell/figures/CharacterScript.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/figures/CommentButton.h"
#include "platform/base/DebugLog.h"
#include "platform/app/Application.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/ResourceManager.h"
#include "shell/figures/Plaque.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/rooms/Room.h"

namespace {

// The body starts one in front of the head, the same step that SetPri keeps later.
constexpr int kCharacterHeadPriority = 110;
constexpr int kCharacterBodyPriority = 111;
constexpr int kCharacterPlaqueAbove = 200;
constexpr int kCharacterFacePriority = 110;
// Character 5's head sits in front of its body.
constexpr CIDEnum kCharacterHeadInFront = static_cast<CIDEnum>(5);

CharacterPart* NewCharacterPart(Character* owner, zebPlane* plane, int priority) {
    auto* part = new CharacterPart(owner, plane);
    part->Init();
    part->SetPri(priority);
    part->ClickSolidOnly(true);
    part->SetClickOnAlphaLimit(80);
    return part;
}

// A missing player counts as an empty seat, so code that has ruled out PLAYER_EMPTY may use
// player_ without a null test.
int CharacterPlayerType(const Player* player) { return player ? player->GetCommonSettings().type : PLAYER_EMPTY; }

}  // namespace

Character::Character() { ClearAITolerance(); }

Character::~Character() {
    // A figure deleted mid-line lets go of its sound first.
    Stop(false);
    delete head_;
    delete body_;
    delete face_;
    DeleteButtons();
    delete plaque_;
}

void Character::Init(Player* player, zebPlane* plane, bool showPlaque, bool revenge, bool comments) {
    player_ = player;
    // Init may be called again: head, body and plaque are replaced, while the face object is kept
    // and set up anew.
    delete head_;
    head_ = NewCharacterPart(this, plane, kCharacterHeadPriority);
    delete body_;
    body_ = NewCharacterPart(this, plane, kCharacterBodyPriority);
    // The script is handed to the body; script_ is a plain pointer to it, which the destructor
    // does not delete.
    script_ = new CharacterScript(this);
    body_->SetScript(script_);
    script_->SetNextStateTicks(CharacterScript::kIdle, 0);
    reverseFacing = 0;
    if (!face_) {
        face_ = new FaceMakerFace;
        face_->SetPri(kCharacterFacePriority);
    }
    face_->Init(plane, this);
    // Cleared before the load, which alone sets it, so a failure for an earlier player does not
    // carry over.
    faceMissing_ = false;
    if (player_ && player_->GetCommonSettings().type == PLAYER_HUMAN_FACE) LoadPlayerFace();
    delete plaque_;
    plaque_ = new Plaque(this, plane);
    plaque_->Init();
    plaque_->SetPri(head_->GetPri() + kCharacterPlaqueAbove);
    showPlaque_ = showPlaque;
    revenge_ = revenge;
    comments_ = comments;
    plaqueView_ = 0;
    MakeButtons(plane);
}

void Character::LoadPlayerFace() {
    GameSettings& settings = player_->GetCommonSettings();
    // Only a well-formed name in the faces folder is read; anything else
    // seats the player as a plain human.
    faceMissing_ = !face_->LoadFace(settings.faceFile);
    // The profile keeps its face: the file may be mended or come back.
    if (!faceMissing_) return;
    DebugString("Face %.27s does not load; showing a silhouette\n", settings.faceFile);
    // A file there that does not load is told (once), wherever the player sat down.
    if (player_->GetSeat() >= 0 && FaceFileThereButUnreadable(sysInfo.faceMakerFolder, settings.faceFile))
        ReportFaceUnreadable(FaceFilePath(sysInfo.faceMakerFolder, settings.faceFile), player_->GetName());
}

void Character::SetFaceInfo(const FACEINFO& face) {
    if (!face_) return;
    face_->SetFaceInfo(face);
    // A record given directly ends the silhouette fallback; the face appears at the next Show.
    faceMissing_ = false;
}

int Character::ShownType() const {
    const int type = CharacterPlayerType(player_);
    return type == PLAYER_HUMAN_FACE && faceMissing_ ? PLAYER_HUMAN_SHADOW : type;
}

void Character::ShowSilhouette(int shadow, bool reset) {
    Shell* shell = TheShell();
    if (!shell || !body_ || !head_) return;
    // Head and body share one silhouette view: the body takes its last cel and the head cel 0.
    const int view = shell->GetShadowViewNum(shadow, IsFacingEast());
    if (reset || body_->GetView() != view) body_->SetView(view);
    body_->SetCel(body_->LastCel());
    if (reset || head_->GetView() != view) head_->SetView(view);
    head_->SetCel(0);
    body_->Show();
    head_->Show();
}

void Character::Show(bool reset, int plaqueView) {
    // Everything is hidden first so that no part of a former type stays visible, as when a face
    // becomes a silhouette. Speech stops only on a reset, so a plain redraw does not cut off a
    // line.
    Hide(reset);
    if (!body_ || !head_) return;
    const int type = ShownType();
    if (type == PLAYER_EMPTY) {
        if (showPlaque_ && room && room->GetShowPlaqueForEmptyPlayer()) plaque_->Show(0);
        return;
    }
    if (type == PLAYER_HUMAN_FACE) {
        face_->Show();
    } else if (type == PLAYER_HUMAN_SHADOW) {
        ShowSilhouette(player_->GetCommonSettings().shadow, reset);
    } else if (type == PLAYER_AI && player_->GetAIShadow() != -1) {
        ShowSilhouette(player_->GetAIShadow(), reset);
    } else if (type == PLAYER_AI) {
        const CIDEnum cid = player_->GetAIID();
        const int bodyView = GetAIBodyViewNum(cid, IsFacingEast());
        const int headView = GetAIHeadViewNum(cid, IsFacingEast());
        const bool habit = IsHabitting();
        // A habit animates both parts, so without a reset neither is touched while one runs. A
        // blink or a line holds back only the head, and the body may still be put right.
        if (reset || !habit) {
            body_->SetCycle(nullptr);
            body_->SetView(bodyView);
            // When both parts come from one view, the body is its last cel and the head cel 0, as
            // in a silhouette.
            body_->SetCel(bodyView == headView ? body_->LastCel() : 0);
        }
        if (reset || (!habit && !IsBlinking() && !IsTalking())) {
            head_->SetCycle(nullptr);
            head_->SetView(headView);
            head_->SetCel(0);
        }
        body_->Show();
        if (reset || !habit) head_->Show();
        // During a habit a hidden head stays hidden, unless both parts are on the plain body view;
        // then the head is needed to complete the picture.
        if (body_->GetView() == bodyView && head_->GetView() == bodyView && head_->IsHidden()) {
            head_->SetCel(0);
            head_->Show();
        }
        // Settles the head's place for the current character: with the body at 111 the head gets
        // 110, or 112 for character 5.
        SetPri(body_->GetPri());
        if (revenge_ && revengeButton_) revengeButton_->Show();
    }
    // Zero means the plaque view stays as it was: Show(false, 0) after Show(true, 7) still uses 7.
    if (plaqueView != 0) plaqueView_ = plaqueView;
    if (showPlaque_) plaque_->Show(plaqueView_);
    ShowCommentButtons();
}

void Character::Hide(bool stopSpeech) {
    // Passing false hides the parts while the line and the script run on.
    if (stopSpeech) Stop(true);
    if (body_) body_->Hide();
    if (head_) head_->Hide();
    if (plaque_) plaque_->Hide();
    if (face_) face_->Hide();
    if (revengeButton_) revengeButton_->Hide();
    // A hidden figure's plate takes no comments.
    if (positiveCommentButton_) positiveCommentButton_->Hide();
    if (negativeCommentButton_) negativeCommentButton_->Hide();
}

void Character::Stop(bool cue) {
    talkExpression = 0;
    // With keepSound set, both the sound and the pointer to it are left alone.
    if (speechSound && !keepSound) {
        if (sysInfo.soundDisabled || !pApp || !pApp->soundManager) {
            // With sound off or no sound manager there is no playback to stop, so the resource is
            // freed directly.
            if (ResourceManager* manager = DefaultResourceManager()) manager->FreeResource(speechSound);
        } else if (Shell* shell = TheShell()) {
            shell->StopSoundByResource(speechSound, cue);
        }
        speechSound = nullptr;
    }
    if (!script_) return;
    // Taking the waiting script out of ours means it cannot be cued twice. With cue it goes on at
    // once; without, as in the destructor, it is dropped untouched.
    zebScript* waiting = script_->TakeWaiting();
    if (waiting && cue) waiting->SetTicks(0);
    script_->SetNextStateTicks(CharacterScript::kIdle, 0);
}

namespace {
// Without a script the answer is -1, which matches none of the state tests below.
int CharacterNextState(const CharacterScript* script) { return script ? script->GetNextState() : -1; }
}  // namespace

bool Character::IsBlinking() const { return CharacterNextState(script_) == 2; }

bool Character::IsHabitting() const {
    const int next = CharacterNextState(script_);
    return next == 4 || next == 5;
}

bool Character::IsTalkingOrWaitingToTalk() const {
    const int next = CharacterNextState(script_);
    // State 6, waiting to talk, counts here but not in IsTalking, so Show may still reset the head
    // during the wait.
    return next >= 6 && next <= 13;
}

bool Character::IsTalking() const {
    const int next = CharacterNextState(script_);
    return next >= 7 && next <= 13;
}

void Character::DoBlinkSpecific(int n, zebScript* caller) {
    // Each refusal in this method gives the caller 0 ticks, so a script that asked for a blink
    // carries on instead of waiting for one that will not come.
    if (!blinksAllowed || !player_ || player_->GetAIShadow() != -1) {
        if (caller) caller->SetTicks(0);
        return;
    }
    if (!script_ || player_->GetCommonSettings().type != PLAYER_AI) {
        OSAssertNamed("false");
        if (caller) caller->SetTicks(0);
        return;
    }
    // Stops a line in progress, cues whoever waited for it and puts the parts back to their plain
    // views before the new list starts.
    Show(true, 0);
    CelList list;
    // List numbers count from the east-facing body view, whichever way the figure faces: view 4000
    // with n 2 loads 4002.
    if (!LoadCelListResource(GetAIBodyViewNum(player_->GetAIID(), true) + n, list)) {
        if (caller) caller->SetTicks(0);
        return;
    }
    script_->StartList(list, caller);
    script_->SetNextStateTicks(CharacterScript::kBlinkStep, 0);
}

void Character::DoFacemakerBlinkSpecific(CIDEnum cid, int n, zebScript* caller) {
    if (!blinksAllowed) {
        if (caller) caller->SetTicks(0);
        return;
    }
    // ShownType is asked, not the player's type, so a face that fell back to a silhouette is
    // refused here.
    if (!script_ || !face_ || ShownType() != PLAYER_HUMAN_FACE) {
        OSAssertNamed("false");
        if (caller) caller->SetTicks(0);
        return;
    }
    Show(true, 0);
    CelList list;
    // The cel list comes from the character passed in, not from the player's own AI id.
    if (!LoadCelListResource(GetAIBodyViewNum(cid, true) + n, list)) {
        if (caller) caller->SetTicks(0);
        return;
    }
    script_->StartList(list, caller);
    script_->SetNextStateTicks(CharacterScript::kBlinkStep, 0);
}

void Character::DoHabitSpecific(int view, int variant, zebScript* caller, int situation, int sound) {
    if (!habitsAllowed || !player_ || player_->GetAIShadow() != -1) {
        if (caller) caller->SetTicks(0);
        return;
    }
    if (!script_ || player_->GetCommonSettings().type != PLAYER_AI) {
        OSAssertNamed("false");
        if (caller) caller->SetTicks(0);
        return;
    }
    Show(true, 0);
    CelList list;
    // The variant only selects the list; StartHabit gets the plain view number along with the
    // situation and sound.
    if (!LoadCelListResource(view + variant, list)) {
        if (caller) caller->SetTicks(0);
        return;
    }
    script_->StartHabit(list, caller, view, situation, sound);
    script_->SetNextStateTicks(CharacterScript::kHabitStart, 0);
}

void Character::Posn(int x, int y) {
    if (head_) head_->Posn(x, y);
    if (body_) body_->Posn(x, y);
    if (face_ && player_ && player_->IsHuman()) {
        face_->Posn(x, y);
        // Shown again only if it was visible, so moving a figure does not reveal a hidden face.
        if (face_->IsNotHidden()) face_->Show();
    }
    // The room decides where the plaque, name and score go; without a room they stay where they
    // are.
    if (showPlaque_ && plaque_ && room) {
        room->PosnPlaque(plaque_, this);
        room->PosnPlaqueName(plaque_, this);
        room->PosnPlaqueScore(plaque_, this);
    }
    if (revengeButton_) {
        const bool computer = CharacterPlayerType(player_) == PLAYER_AI;
        if (revenge_ && room && player_) revengeButton_->Posn(room->GetRevengeX(player_->GetSeat()),
                                                            room->GetRevengeY(player_->GetSeat()));
        // Moving the figure also settles the button: it shows for an AI player with revenge on and
        // is hidden otherwise.
        if (revenge_ && computer)
            revengeButton_->Show();
        else
            revengeButton_->Hide();
    }
}

void Character::SetPri(int priority) {
    const bool headInFront = player_ && player_->GetAIID() == kCharacterHeadInFront;
    // The given priority is the body's. With 300 the head gets 299, or 301 for character 5, the
    // plaque 500 and the revenge button 501.
    if (head_) head_->SetPri(headInFront ? priority + 1 : priority - 1);
    if (body_) body_->SetPri(priority);
    if (face_ && player_ && player_->IsHuman()) face_->SetPri(priority);
    if (showPlaque_ && plaque_) plaque_->SetPri(priority + kCharacterPlaqueAbove);
    if (showPlaque_ && revengeButton_) revengeButton_->SetPri(priority + kCharacterPlaqueAbove + 1);
}

int Character::GetX() const { return body_ ? body_->GetX() : 0; }
int Character::GetY() const { return body_ ? body_->GetY() : 0; }
// This is the head's priority, not the value given to SetPri: after SetPri(50) it is 49, or 51 for
// character 5. Passing it back to SetPri would shift the whole figure by one.
int Character::GetPri() const { return head_ ? head_->GetPri() : 0; }

bool Character::IsFacingEast() const {
    Shell* shell = TheShell();
    const int middle = (shell ? shell->GetMainPlaneWidth() : 640) / 2;
    const int centre = body_ ? body_->GetX() + body_->GetWidth() / 2 : 0;
    // Figures left of the middle face east. On a plane 640 wide, a body at 100 with width 80 has
    // its centre at 140, below 320. A centre exactly in the middle faces west.
    const bool east = centre < middle;
    return reverseFacing ? !east : east;
}

bool Character::IsHidden() const {
    if (ShownType() == PLAYER_HUMAN_FACE) return !face_ || face_->IsHidden();
    return !body_ || body_->IsHidden();
}

bool Character::OnMe(zebEvent& event) const {
    return (head_ && head_->OnMe(event)) || (body_ && body_->OnMe(event)) || (face_ && face_->OnMe(event));
}

int Character::GetDealX() const {
    if (!plaque_ || plaque_->IsHidden()) return GetX();
    // Facing east aims at the middle of the plaque, facing west at its left edge: a plaque at 200
    // with width 100 gives 250 or 200.
    return plaque_->GetX() + (IsFacingEast() ? plaque_->GetWidth() / 2 : 0);
}

int Character::GetDealY() const {
    if (!plaque_ || plaque_->IsHidden()) return GetY();
    return plaque_->GetY();
}

void Character::DoLipSyncSpecific(int line, int situation, zebScript* caller, int ticks, bool compressed) {
    constexpr int kVoiceSampleSituation = 6000;
    Shell* shell = TheShell();
    const CIDEnum cid = player_ ? player_->GetAIID() : NOBODY;
    // With speech off, only a voice sample or a character that always speaks gets through. Each
    // refusal in this method gives the caller the full ticks, not 0 as for blinks, so the caller
    // still waits its given time.
    if (shell && !shell->IsSpeech(false) && situation != kVoiceSampleSituation && !shell->CharacterAlwaysSpeaks(cid)) {
        if (caller) caller->SetTicks(ticks);
        return;
    }
    if (!script_) {
        OSAssertNamed("false");
        if (caller) caller->SetTicks(ticks);
        return;
    }
    // Humans speak only while they may comment.
    if (!player_ || player_->IsEmpty() || (player_->IsHuman() && !CanIMakeAIUserComment()) ||
        player_->GetAIShadow() != -1) {
        if (caller) caller->SetTicks(ticks);
        return;
    }
    // Show(true, 0) goes through Stop, which sets talkExpression to 0, so the expression chosen
    // for this line is kept aside and put back.
    const int expression = talkExpression;
    Show(true, 0);
    talkExpression = expression;
    CelList list;
    if (!LoadCelListResource(line, list)) {
        if (caller) caller->SetTicks(ticks);
        return;
    }
    const uint32_t now = pApp ? pApp->Get60ths() : 0;
    script_->StartLine(list, caller, line, ticks, static_cast<int>(now), compressed);
    script_->SetNextStateTicks(CharacterScript::kWaitToTalk, 0);
}
