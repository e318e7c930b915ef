// A figure's speech decision: whether it speaks at all (speech setting,
// replays, the host's attitude against the line's importance), which of
// the two situations it uses, whether another computer character answers
// instead, and which recorded line it says.

#include <cstring>

#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/rooms/Room.h"

namespace {

constexpr SituationNumber kVoiceSampleLine = GENERIC_CHOOSE_VOICE;
// Seats are drawn at random and may repeat, so this limits the tries and does not promise that
// every seat is looked at.
constexpr int kReplyAttempts = 20;

const char* SpeechSituationName(SituationNumber situation) {
    return situation < 0 ? "NO_SITUATION" : GetSituationName(situation);
}

// Says nothing: the waiting script goes on after `ticks`.
void StaySilent(zebScript* script, int ticks, const char* debug) {
    // The text is optional, and so is the script: a line that nobody waits for passes null.
    if (debug) BlandDebugString(debug);
    if (script) script->SetTicks(ticks);
}

// The chance (0 to 1) that a line of this importance is said at this
// attitude (0 to 10).
double SpeakingChance(int attitude, double importance) {
    // An importance of 0.5 leaves the attitude ratio as it is. Higher values pull the chance
    // towards 1 and lower ones towards 0, so importance 1 always gives 1 and importance 0 always
    // gives 0.
    const double a = attitude / 10.0;
    DebugString("     attitudeRatio: %f\t importance: %f\t", a, importance);
    if (importance > 0.5) {
        // Attitude 4 with importance 0.75: r is 0.5, so the chance is 0.4 + 0.5 * 0.6 = 0.7.
        const double r = (importance - 0.5) * 2;
        const double p = a + r * (1 - a);
        DebugString("     increment ratio: %f\t incremented attitudeRatio: %f\n", r, p);
        return p;
    }
    // Attitude 4 with importance 0.25: r is 0.5, so the chance is 0.4 * 0.5 = 0.2.
    const double r = (0.5 - importance) * 2;
    const double p = a * (1 - r);
    DebugString("     decrement ratio: %f\t decremented attitudeRatio: %f\n", r, p);
    return p;
}

}  // namespace

// Each silent exit passes the script to StaySilent, so whoever waits still gets its ticks.
// Otherwise the script goes on with the line or with the character that replies. A new exit has to
// do one or the other.
void Character::DoLipSyncComplete(ChosenLineInfo* info, zebScript* script, int ticks, CIDEnum addressee,
                                  bool allowReply) {
    Shell* shell = TheShell();
    BlandDebugString("DoLipSyncComplete() called.\t");
    if (!shell || !info || !player_) {
        OSAssertNamed("false");
        StaySilent(script, ticks, "\n");
        return;
    }
    // A voice sample passes this test even with speech switched off.
    if (!shell->IsSpeech(false) && info->situation != kVoiceSampleLine) {
        StaySilent(script, ticks, "\n");
        return;
    }
    if (room && room->GetReplayInProgress()) {
        StaySilent(script, ticks, "\n");
        return;
    }
    DebugString("     situation: %s.\t", SpeechSituationName(info->situation));
    DebugString(" situation: %s.\n", SpeechSituationName(info->backup));

    // Both calls are made before the results are combined; putting them straight into the || would
    // skip the second whenever the first succeeds.
    const bool mapped = shell->MapSituation(info);
    const bool backupMapped = shell->MapBackupSituation(info);
    if (mapped || backupMapped) {
        DebugString("MAPPED TO: %s, %s\n", SpeechSituationName(info->situation), SpeechSituationName(info->backup));
        // Mapping may remove both situations on purpose, which is silence and no error. The same
        // pair without any mapping is reported further down.
        if (info->situation == NO_SITUATION && info->backup == NO_SITUATION) {
            StaySilent(script, ticks, nullptr);
            return;
        }
    }
    if (player_->IsHuman() && !CanIMakeAIUserComment()) {
        StaySilent(script, ticks, nullptr);
        return;
    }
    if (info->situation == NO_SITUATION && info->backup == NO_SITUATION) {
        OSAssertNamed("false");
        StaySilent(script, ticks, nullptr);
        return;
    }

    const double p = SpeakingChance(shell->GetAttitude(), info->importance);
    // The draw is 0 to 255. With p = 0.5 the limit is 128, so 129 to 255 stay silent; with p = 1
    // no draw exceeds 256 and the line always passes.
    if (random(256) > 256 * p) {
        StaySilent(script, ticks, "DoLipSyncComplete() exit early based on line importance.\n");
        return;
    }

    // A human seat has no character ID, so it takes the backup whenever
    // one is given.
    const CIDEnum seatCID = player_->GetAIID();
    SituationNumber chosen = info->situation;
    if (info->backup == NO_SITUATION) {
        chosen = info->situation;
    } else if (info->situation == NO_SITUATION) {
        chosen = info->backup;
    } else if (!shell->IsAnyLineAvailable(seatCID, info->situation, NOBODY)) {
        chosen = info->backup;
    } else {
        // The chance is the backup's share: at 0.25, draws 0 to 64 take the backup and 65 to 255
        // the main situation.
        const int m = random(256);
        chosen = m / 256.0 > info->chance ? info->situation : info->backup;
    }

    CIDEnum voice = seatCID;
    const char* faceFile = player_->IsHuman() ? player_->GetFaceFileName() : nullptr;
    // A human with a face file speaks with the voice stored for that face; without one the seat's
    // own ID is kept.
    if (faceFile && faceFile[0] != '\0') voice = FaceMakerFace::GetVoice(faceFile);

    if (!shell->IsAnyLineAvailable(voice, chosen, addressee)) {
        StaySilent(script, ticks, "DoLipSyncComplete() exit early because no line is available.\n");
        return;
    }
    if (allowReply) {
        const SituationNumber counterpart = shell->GetCTCCounterpartSituation(chosen, voice);
        // One time in four another computer character may take over. If none is found, this figure
        // says the line itself.
        if (random(4) == 0 && counterpart != NO_SITUATION &&
            DoLipSyncCharacterToCharacter(counterpart, script, ticks))
            return;  // the replying character owns the script now
    }
    const int line = shell->GetAppropriateLine(voice, chosen, addressee);
    // A line was reported available above, so finding none here is unexpected and is reported.
    if (line == -1) {
        OSAssertNamed("false");
        StaySilent(script, ticks, nullptr);
        return;
    }
    // Set before the line starts, because CharacterScript reads the gesture when the sound begins.
    if (player_->GetCommonSettings().type == PLAYER_AI) habitToAdd = room ? room->GetHabitToAdd(this, chosen) : 0;
    DoLipSyncSpecific(line, chosen, script, ticks, true);
}

// Looks for another computer seat to speak in this one's place. False means that nobody was found
// and the script is untouched; true means that it has been passed on, even if the other character
// then decides to stay silent.
bool Character::DoLipSyncCharacterToCharacter(SituationNumber counterpart, zebScript* script, int ticks) {
    Shell* shell = TheShell();
    if (counterpart == NO_SITUATION || !shell || !player_) return false;
    const int seats = shell->GetMaxPlayersInAnyGame();
    if (seats <= 0) return false;
    const int partner = room ? room->GetPlayerPartner(player_->GetSeat()) : -1;
    for (int attempt = 0; attempt < kReplyAttempts; ++attempt) {
        const int seat = random(seats);
        // The draw covers the largest table of any game, so a seat beyond the present ones gives
        // null and uses up one attempt.
        Player* other = seat < shell->NumSeats() ? shell->GetPlayer(seat) : nullptr;
        if (!other || other == player_ || other->GetCommonSettings().type != PLAYER_AI) continue;
        if (other->GetAIShadow() != -1 || seat == partner || !other->GetCharacter()) continue;
        BlandDebugString("DoLipSyncCharacterToCharacter() transferring line to ctc character.\n");
        ChosenLineInfo reply;
        // One of the two situations is empty, so the choice in DoLipSyncComplete falls on the
        // counterpart.
        Shell::SetChosenLineInfo(reply, seat, NO_SITUATION, counterpart, 1.0, 1.0);
        // This seat becomes the addressee. Replies stay allowed, so the exchange can be passed on
        // again.
        other->GetCharacter()->DoLipSyncComplete(&reply, script, ticks, player_->GetAIID(), true);
        return true;
    }
    return false;
}
