// The seats' figures as the shell sees them: who is talking, stopping them
// together, and the decisions behind every spoken line.

#include "cards/CharacterLines.h"
#include "cards/CounterpartSituations.h"
#include "engine/core/zebScript.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/ResourceManager.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "engine/core/zebGlue.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

namespace {
// Half of a spoken line: PreloadAllSituationLines fetches this resource and the OGG sound under
// the same number.
constexpr ResourceType kSpeechLipSyncType = MakeResourceType('C', 'D', 'S', ' ');
}  // namespace

// The host's setting decides for the whole table, and the argument is ignored. Without a host,
// speech counts as off.
bool Shell::IsSpeech(bool) {
    Player* host = GetHost();
    return host && host->GetCommonSettings().speech != 0;
}

Character* Shell::GetCharacter(int seat) {
    // A bad seat raises the assert and is then read as seat 0, so the caller gets that seat's
    // figure and not null. Null comes back only for a seat without a player or a player without a
    // figure.
    if (!OSAssert(seat >= 0 && seat < GetMaxPlayersInAnyGame() && seat < NumSeats())) seat = 0;
    Player* player = GetPlayer(seat);
    return player ? player->GetCharacter() : nullptr;
}

bool Shell::IsAnyCharacterTalking() {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (p && p->GetCharacter() && p->GetCharacter()->IsTalking()) return true;
    }
    return false;
}

// The two kinds of player are judged differently: an AI counts only while it talks, a human also
// while waiting to talk. With `me` 0 and seat 1 waiting, the answer is true for a human there and
// false for an AI.
bool Shell::IsAnyCharacterBesidesMeTalking(int me) {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (seat == me || !p || !p->GetCharacter()) continue;
        const Character& c = *p->GetCharacter();
        if (p->GetCommonSettings().type == PLAYER_AI && c.IsTalking()) return true;
        if (p->IsHuman() && c.IsTalkingOrWaitingToTalk()) return true;
    }
    return false;
}

// Figures that only wait to talk are passed over here, unlike in StopAllTalkingNoCue.
void Shell::StopAllTalkingWithCue() {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (p && p->GetCharacter() && p->GetCharacter()->IsTalking()) p->GetCharacter()->Stop(true);
    }
}

void Shell::StopAllTalkingNoCue() {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        Character* c = p ? p->GetCharacter() : nullptr;
        if (c && c->IsTalkingOrWaitingToTalk()) {
            c->Stop(false);
            c->Show(false, 0);
        }
    }
}

// Stops each figure without asking whether it talks or waits, and leaves out the Show call that
// StopAllTalkingNoCue makes.
void Shell::StopAllCharactersNoCue() {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (p && p->GetCharacter()) p->GetCharacter()->Stop(false);
    }
}

// Draws seats until one holds an AI: with AIs only in seats 1 and 3, a draw of 0 or 2 is thrown
// away and repeated. Callers must handle -1, which means that there are no AIs, no seats, or no
// hit in 1000 draws.
int Shell::GetRandomCharacterToTalk() {
    if (NumPlayersInGame() == NumHumansInGame()) return -1;
    const int seats = GetMaxPlayersInAnyGame();
    if (seats <= 0) return -1;
    for (int draw = 0; draw < 1000; ++draw) {
        const int seat = random(seats);
        if (IsPlayerAI(seat)) return seat;
    }
    return -1;
}

// `exceptSeat` keeps its tags; a value that is no seat, such as -1, spares nobody.
void Shell::ClearAllPlayerPlaqueTagsUsingView(int view, int exceptSeat) {
    const int count = NumPlayersInGame();
    for (int seat = 0; seat < count && seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (seat == exceptSeat || !p || !p->GetCharacter() || !p->GetCharacter()->GetPlaque()) continue;
        p->GetCharacter()->GetPlaque()->RemovePlaqueTags(view);
    }
}

// ---- speech decisions --------------------------------------------------------------

void Shell::DoLipSyncComplete(ChosenLineInfo* info, zebScript* script, int ticks, bool allowReply) {
    Character* speaker = nullptr;
    // The range is tested before GetCharacter is called, because that method would turn a bad seat
    // into seat 0 and the wrong figure would speak.
    if (info && info->seat >= 0 && info->seat < GetMaxPlayersInAnyGame() && info->seat < NumSeats())
        speaker = GetCharacter(info->seat);
    if (!speaker) {
        // A request for no seat is dropped; its caller still goes on.
        OSAssertNamed("false");
        if (script) script->SetTicks(ticks);
        return;
    }
    speaker->DoLipSyncComplete(info, script, ticks, NOBODY, allowReply);
}

void Shell::SetChosenLineInfo(ChosenLineInfo& info, int seat, SituationNumber situation, SituationNumber backup,
                              double chance, double importance) {
    // Nothing is checked here; DoLipSyncComplete tests the seat when the request is used.
    info.seat = seat;
    info.situation = situation;
    info.backup = backup;
    info.chance = chance;
    info.importance = importance;
}

int Shell::GetAppropriateLine(CIDEnum voice, SituationNumber situation, CIDEnum) {
    CharacterLines& lines = GetCharacterLines();
    // Once the lines are used up, their marks are cleared and the question is asked again, so a
    // situation can go on being spoken with repeats.
    if (!lines.IsUnusedLineAvailable(voice, situation)) lines.ResetUnusedLines(voice, situation);
    if (!lines.IsUnusedLineAvailable(voice, situation)) {
        OSAssertNamed("false");
        return -1;
    }
    const int count = lines.GetNumLinesInSituation(voice, situation);
    if (count == 0) OSAssertNamed("iTotalLines");
    const int base = CharacterLines::GetSituationBase(voice, situation);
    // Some unused line exists, so the draws end.
    int line = 0;
    do {
        line = random(count);
    } while (lines.IsLineUsed(voice, situation, line) || !lines.IsLineResourceAvailable(base + line));
    // Without this mark the next call could draw the same line again at once.
    lines.MarkLineUsed(voice, situation, line);
    return base + line;
}

// Used marks play no part here, so the answer can be true even when each line has been spoken. A
// situation with no lines gives false.
bool Shell::IsAnyLineAvailable(CIDEnum voice, SituationNumber situation, CIDEnum) {
    CharacterLines& lines = GetCharacterLines();
    const int count = lines.GetNumLinesInSituation(voice, situation);
    const int base = CharacterLines::GetSituationBase(voice, situation);
    for (int line = 0; line < count; ++line)
        if (lines.IsLineResourceAvailable(base + line)) return true;
    return false;
}

void Shell::PreloadAllSituationLines(CIDEnum cid, SituationNumber situation) {
    const int count = GetCharacterLines().GetNumLinesInSituation(cid, situation);
    if (count == 0) OSAssertNamed("n");
    ResourceManager* manager = DefaultResourceManager();
    if (!manager) return;
    const int base = CharacterLines::GetSituationBase(cid, situation);
    for (int line = 0; line < count; ++line) {
        manager->PreloadResource(kSpeechLipSyncType, base + line);
        manager->PreloadResource(kResOGG, base + line);
    }
}

SituationNumber Shell::GetCTCCounterpartSituation(SituationNumber situation, CIDEnum cid) {
    return CounterpartSituation(situation, cid);
}

// Clears the marks for all voices and situations, where GetAppropriateLine clears only the pair it
// was asked for.
void Shell::ClearAllUsedLineFlags() { GetCharacterLines().ResetAllUnusedLines(); }
