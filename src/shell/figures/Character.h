#pragma once
// The on-screen figure of one seat: a computer character drawn from its
// head and body views, or a human shown as a silhouette or as the face
// built in the face maker, with the seat's name plate. Games place and show it and ask where to deal its cards.

#include <cstdint>

#include "cards/CharacterIDs.h"
#include "cards/ChosenLineInfo.h"
#include "cards/FaceInfo.h"
#include "engine/core/zebObject.h"
#include "shell/GameSettings.h"

class CharacterPart;
class Resource;
class CharacterScript;
class FaceMakerFace;
class CommentButton;
class RevengeButton;
class zebScript;
class Plaque;
class Player;
class zebEvent;
class zebPlane;

class Character : public zebObject {
public:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 84;

    Character();
    ~Character() override;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // Builds (or rebuilds) the parts and the plate in `plane` (the shell's
    // main plane when null).
    void Init(Player* player, zebPlane* plane, bool showPlaque, bool revenge, bool comments);
    void Show(bool reset, int plaqueView);
    void Hide(bool stopSpeech);
    void Posn(int x, int y);
    // Head one below (one above for character 5), plate 200 above.
    void SetPri(int priority);
    // Back to idle; with cue a waiting caller goes on.
    void Stop(bool cue);

    int GetX() const;
    int GetY() const;
    int GetWidth() const { return kWidth; }
    int GetHeight() const { return kHeight; }
    int GetPri() const;
    Plaque* GetPlaque() const { return plaque_; }
    Player* GetPlayer() const { return player_; }
    CharacterPart* GetHead() const { return head_; }
    CharacterPart* GetBody() const { return body_; }
    // The face of a face-maker human; made by the first Init and kept.
    FaceMakerFace* GetFace() const { return face_; }
    // The face maker's face is what shows (not a silhouette in its place).
    bool ShowsFace() const { return ShownType() == PLAYER_HUMAN_FACE; }
    // The player's type as shown: a face that did not load shows as a
    // silhouette, while the profile keeps its choice.
    int ShownType() const;
    // Draws this face in place of the player's own (a preview).
    void SetFaceInfo(const FACEINFO& face);
    // The face shows whatever is drawn into it, file or none (the face
    // maker's model).
    void ShowDrawnFace() { faceMissing_ = false; }

    bool IsFacingEast() const;
    bool IsFacingWest() const { return !IsFacingEast(); }
    bool IsHidden() const;
    bool OnMe(zebEvent& event) const;
    int GetDealX() const;
    int GetDealY() const;

    // The body script's next state: 2 blinking, 4-5 a habit, 6-13 a line.
    bool IsBlinking() const;
    bool IsHabitting() const;
    bool IsTalkingOrWaitingToTalk() const;
    bool IsTalking() const;
    // Start a blink (list "CDS " body view + n) or a habit (view + variant);
    // when nothing starts, `caller` goes on at the next tick.
    void DoBlinkSpecific(int n, zebScript* caller);
    // A face-maker human's blink, from the lists of character `cid`.
    void DoFacemakerBlinkSpecific(CIDEnum cid, int n, zebScript* caller);
    void DoHabitSpecific(int view, int variant, zebScript* caller, int situation, int sound);
    // Speaks line `line` (its "CDS " and "OGG " resources) in step with its
    // sound; when nothing is said `caller` goes on after `ticks`.
    void DoLipSyncSpecific(int line, int situation, zebScript* caller, int ticks, bool compressed);
    CharacterScript* GetScript() const { return script_; }

    // The speech decision for this figure (CharacterSpeech.cpp): whether it
    // speaks at all, which situation, whether another character answers
    // instead, and which line. Every silent path cues `script` after ticks.
    void DoLipSyncComplete(ChosenLineInfo* info, zebScript* script, int ticks, CIDEnum addressee, bool allowReply);
    // Hands the line to another computer character, who speaks `counterpart`
    // about this one; false when nobody suitable turned up.
    bool DoLipSyncCharacterToCharacter(SituationNumber counterpart, zebScript* script, int ticks);
    // Whether this seat may comment now (a human speaks only through the
    // comment buttons).
    bool CanIMakeAIUserComment() const;

    // The user's comments (CharacterComments.cpp).
    // A comment button of this figure was pressed.
    void MakeCommentToAI(bool positive);
    // A slapstick reaction with its sound; withLine adds the whapped cry at
    // its start and a hate line at its end.
    void DoRevenge(zebScript* caller, bool withLine);
    // A human's run of comments of one kind, restarted with a new limit.
    void ClearAITolerance();
    void ChangeAITolerance(bool positive);
    int GetAITolerance() const { return toleranceCount; }
    CommentButton* GetCommentButton(bool positive) const {
        return positive ? positiveCommentButton_ : negativeCommentButton_;
    }
    RevengeButton* GetRevengeButton() const { return revengeButton_; }

    bool IsShowPlaque() const { return showPlaque_ != 0; }
    int32_t reverseFacing = 0;
    int32_t habitsAllowed = 1;
    int32_t blinksAllowed = 1;
    int32_t talkExpression = 0;
    float pan = 0.5f;
    int32_t habitToAdd = 0;
    Resource* speechSound = nullptr;  // the line being spoken
    int32_t keepSound = 0;            // while set, Stop leaves the sound alone
    uint32_t speechStart = 0;         // timeGetTime when the line's sound started
    int32_t toleranceCount = 0;        // comments in a row of one kind
    int32_t toleranceLimit = 2;        // 2 to 4: the run that draws a reaction
    uint32_t toleranceStart = 0;       // Get60ths when the run's window opened
    int32_t lastCommentPositive = 1;

private:
    // Reads the player's face; a face that does not load seats a plain human.
    void LoadPlayerFace();
    // Puts `view` on a part at `cel` when reset or when it differs.
    void ShowSilhouette(int shadow, bool reset);
    // Makes the plate's buttons the product and room ask for.
    void MakeButtons(zebPlane* plane);
    void DeleteButtons();
    void ShowCommentButtons();
    // A computer seat (with a figure) that answers a run of the user's
    // comments; -1 when there is none.
    int PickReactingSeat();
    // The voice of a face-maker human's face, and whether the face can talk.
    CIDEnum FaceVoice() const;
    bool FaceCanSpeak() const;
    // Starts a comment's line; -1 (no line) says nothing.
    void SayCommentLine(int line);

    Player* player_ = nullptr;
    CharacterPart* head_ = nullptr;
    CharacterPart* body_ = nullptr;
    bool faceMissing_ = false;
    FaceMakerFace* face_ = nullptr;
    Plaque* plaque_ = nullptr;
    CharacterScript* script_ = nullptr;  // owned by the body part
    int32_t showPlaque_ = 0;
    int32_t revenge_ = 0;
    int32_t comments_ = 0;
    int32_t plaqueView_ = 0;
    RevengeButton* revengeButton_ = nullptr;
    CommentButton* positiveCommentButton_ = nullptr;
    CommentButton* negativeCommentButton_ = nullptr;
};
