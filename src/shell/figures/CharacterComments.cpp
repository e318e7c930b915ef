// The user talking back to the table: the comment buttons on the plates,
// the lines they start, a computer character's reaction to a run of comments
// of one kind, and the slapstick revenge of products that have it.

#include <vector>

#include "cards/CharacterLines.h"
#include "cards/CharacterResources.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterPart.h"
#include "shell/figures/CommentButton.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/figures/Plaque.h"
#include "shell/rooms/Room.h"

namespace {

// Five minutes of the application timer: comments further apart do not
// add up to a reaction.
constexpr uint32_t kCommentWindowTicks = 18000;
constexpr int kCommentButtonAbovePlaque = 201;
constexpr int kCommentButtonsOverName = 2;
constexpr int kCommentButtonsOverPlate = 10;

int CommentPlayerType(const Player* player) { return player ? player->GetCommonSettings().type : PLAYER_EMPTY; }

uint32_t CommentClockNow() { return pApp ? pApp->Get60ths() : 0; }

bool CommentModeHere(Shell* shell) {
    return shell && shell->ProductHasPlayerCommentMode() && room && room->GameHasPlayerCommentMode();
}

// The slapstick reactions and the sounds each may play with.
struct RevengeReaction {
    const char* habit;
    int firstSound;  // positions in kRevengeSounds, inclusive
    int lastSound;
};
constexpr RevengeReaction kRevengeReactions[] = {
    {"BOXING_GLOVE", 3, 7},
    {"ELECTRIC_SHOCK", 8, 10},
    {"PIE_IN_FACE", 0, 2},
};
constexpr int kRevengeSounds[] = {2300608, 2300609, 2300610, 2300611, 2300612, 2300613,
                                  2300614, 2300615, 2300616, 2300617, 2300618};

// A line of the situation for the voice; -1, quietly, when it has none.
int CommentLineFor(Shell& shell, CIDEnum voice, SituationNumber situation) {
    if (situation == -1 || shell.GetCharacterLines().GetNumLinesInSituation(voice, situation) <= 0) return -1;
    return shell.GetAppropriateLine(voice, situation, NOBODY);
}

}  // namespace

void Character::MakeButtons(zebPlane* plane) {
    DeleteButtons();
    // A figure without a plate carries no buttons.
    if (!showPlaque_ || !head_) return;
    Shell* shell = TheShell();
    if (!shell) return;
    const int priority = head_->GetPri() + kCommentButtonAbovePlaque;
    const bool computer = CommentPlayerType(player_) == PLAYER_AI;
    if (shell->ProductHasRevengeMode() && revenge_ && computer &&
        (!shell->ProductHasPlayerCommentMode() || !comments_)) {
        revengeButton_ = new RevengeButton(this, plane);
        revengeButton_->Init();
        revengeButton_->SetPri(priority);
    }
    if (comments_ && CommentModeHere(shell)) {
        const int seat = player_ ? player_->GetSeat() : 0;
        positiveCommentButton_ = new CommentButton(this, plane, true);
        positiveCommentButton_->Init();
        positiveCommentButton_->SetHotkey(static_cast<char>('1' + 2 * seat));
        positiveCommentButton_->SetPri(priority);
        negativeCommentButton_ = new CommentButton(this, plane, false);
        negativeCommentButton_->Init();
        negativeCommentButton_->SetHotkey(static_cast<char>('2' + 2 * seat));
        negativeCommentButton_->SetPri(priority);
    }
}

void Character::DeleteButtons() {
    delete revengeButton_;
    revengeButton_ = nullptr;
    delete positiveCommentButton_;
    positiveCommentButton_ = nullptr;
    delete negativeCommentButton_;
    negativeCommentButton_ = nullptr;
}

void Character::ShowCommentButtons() {
    if (!comments_ || !positiveCommentButton_ || !negativeCommentButton_) return;
    const bool shadowed = CommentPlayerType(player_) == PLAYER_AI && player_->GetAIShadow() != -1;
    if (room && !room->IsTutorialInProgress() && CommentModeHere(TheShell()) && !shadowed) {
        zebText* name = plaque_ ? plaque_->GetNameText() : nullptr;
        const int priority = name ? name->GetPri() + kCommentButtonsOverName
                                  : (plaque_ ? plaque_->GetPri() : 0) + kCommentButtonsOverPlate;
        for (CommentButton* button : {positiveCommentButton_, negativeCommentButton_}) {
            button->SetPri(priority);
            button->Show();
        }
    } else {
        positiveCommentButton_->Hide();
        negativeCommentButton_->Hide();
    }
}

CIDEnum Character::FaceVoice() const {
    return FaceMakerFace::GetVoice(player_ ? player_->GetCommonSettings().faceFile : "");
}

// The face shown at the seat, loaded when the figure was made.
bool Character::FaceCanSpeak() const { return face_ && !faceMissing_ && face_->CanSpeak(); }

bool Character::CanIMakeAIUserComment() const {
    Shell* shell = TheShell();
    if (!CommentModeHere(shell)) return false;
    const int type = CommentPlayerType(player_);
    if (type == PLAYER_AI) return shell->GetCurrentHumanToMakeComment() != -1;
    if (type == PLAYER_HUMAN_FACE) return FaceCanSpeak();
    return false;
}

void Character::ClearAITolerance() {
    toleranceCount = 0;
    lastCommentPositive = 1;
    toleranceLimit = 2 + random(3);
    toleranceStart = CommentClockNow();
}

void Character::ChangeAITolerance(bool positive) {
    if ((lastCommentPositive != 0) != positive && toleranceCount != 0) {
        ClearAITolerance();
    } else {
        ++toleranceCount;
    }
    lastCommentPositive = positive ? 1 : 0;
}

int Character::PickReactingSeat() {
    Shell* shell = TheShell();
    if (!shell) return -1;
    // Seats may have gaps: draw among the computer seats themselves.
    std::vector<int> computers;
    for (int seat = 0; seat < shell->NumSeats(); ++seat) {
        Player* p = shell->GetPlayer(seat);
        if (p && p->GetCommonSettings().type == PLAYER_AI && p->GetCharacter()) computers.push_back(seat);
    }
    if (computers.empty()) return -1;
    return computers[static_cast<size_t>(random(static_cast<int>(computers.size())))];
}

void Character::MakeCommentToAI(bool positive) {
    Shell* shell = TheShell();
    if (!shell || !player_) return;
    if (!shell->IsSpeech(false)) {
        ZEBMessageBox(GSS("SID_SHELL_SPEECHOFF"), GSS("SID_SHELL_FACEMAKER"), 0);
        return;
    }
    if (!CanIMakeAIUserComment()) {
        ZEBMessageBox(GSS("SID_SHELL_FACEMAKER_CANNOT_SPEAK"), GSS("SID_SHELL_FACEMAKER"), 0);
        return;
    }
    shell->StopAllTalkingWithCue();

    if (player_->IsHuman()) {
        const int line = CommentLineFor(*shell, FaceVoice(), positive ? GENERIC_POSITIVE_HAPPY : GENERIC_NEGATIVE_SAD);
        if (line != -1) talkExpression = positive ? 1 : 2;
        SayCommentLine(line);
        if (player_->GetSeat() < 0 || shell->NumAIsInGame() <= 0) return;
        ChangeAITolerance(positive);
        const uint32_t elapsed = CommentClockNow() - toleranceStart;
        if (toleranceCount == toleranceLimit && elapsed < kCommentWindowTicks) {
            const int seat = PickReactingSeat();
            if (seat >= 0) {
                Character* reacting = shell->GetPlayer(seat)->GetCharacter();
                const CIDEnum cid = shell->GetPlayer(seat)->GetAIID();
                const SituationNumber s =
                    positive ? GENERIC_RESPOND_TO_USER_MANY_HAPPY : GENERIC_RESPOND_TO_USER_MANY_SAD;
                reacting->SayCommentLine(CommentLineFor(*shell, cid, s));
                DebugString(">>>>> %s responds to %s\n", shell->GetPlayer(seat)->GetName(),
                            shell->GetHost() ? shell->GetHost()->GetName() : "");
            }
            ClearAITolerance();
        } else if (elapsed > kCommentWindowTicks) {
            ClearAITolerance();
        }
        return;
    }

    // A comment about a computer character.
    if (shell->ProductHasRevengeMode() && !positive && random(4) < 2) {
        DoRevenge(nullptr, true);
        return;
    }
    const CIDEnum cid = player_->GetAIID();
    const SituationNumber said =
        positive ? GENERIC_USER_AI_I_LOVE_MYSELF_DUMMY : GENERIC_USER_AI_I_HATE_MYSELF_DUMMY;
    const SituationNumber counterpart = shell->GetCTCCounterpartSituation(said, cid);
    const int humanSeat = shell->GetCurrentHumanToMakeComment();
    Player* human = humanSeat >= 0 ? shell->GetPlayer(humanSeat) : nullptr;
    Character* speaker = human ? human->GetCharacter() : nullptr;
    if (!speaker) return;
    const int line = CommentLineFor(*shell, speaker->FaceVoice(), counterpart);
    if (line != -1 && (positive || shell->ProductHasFrownOnNegativeCommentsToAI()))
        speaker->talkExpression = positive ? 1 : 2;
    speaker->SayCommentLine(line);
    if (shell->ProductHasAIResponseToUser()) {
        SituationNumber answer;
        if (shell->ProductHasGoodBadInsteadOfLoveHateLines())
            answer = positive ? GENERIC_RESPOND_TO_USER_GOOD_FOR_ME : GENERIC_RESPOND_TO_USER_BAD_FOR_ME;
        else
            answer = positive ? GENERIC_RESPOND_TO_USER_LOVE_ME : GENERIC_RESPOND_TO_USER_HATE_ME;
        // Waits (script state 6) until the user's line has ended.
        SayCommentLine(CommentLineFor(*shell, cid, answer));
    }
}

void Character::SayCommentLine(int line) {
    // A voice with no line for the moment stays quiet.
    if (line != -1) DoLipSyncSpecific(line, -1, nullptr, 0, true);
}

void Character::DoRevenge(zebScript* caller, bool withLine) {
    const int k = random(3);
    const RevengeReaction& reaction = kRevengeReactions[k];
    int view = 0, variants = 0;
    if (!player_ || !GetHabitInfo(player_->GetAIID(), reaction.habit, view, variants)) {
        // Nothing plays: whoever waits goes on.
        if (caller) caller->SetTicks(0);
        return;
    }
    const int sound = kRevengeSounds[random(reaction.firstSound, reaction.lastSound)];
    DoHabitSpecific(view, random(variants), caller, withLine ? GENERIC_RESPOND_TO_USER_HATE_ME : -1, sound);
}
