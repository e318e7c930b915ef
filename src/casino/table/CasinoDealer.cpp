#include "casino/table/CasinoDealer.h"

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/DealerLines.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "shell/Shell.h"

bool CasinoDealer::ShouldSaySomething() {
    // Voice off wins even over a line the game wants heard; that wish
    // waits for the next line.
    if (!epoProductRoom || !epoProductRoom->IsDealerVoiceOn()) return false;
    if (sayNextLine) {
        sayNextLine = 0;
        return true;
    }
    Shell* s = TheShell();
    const int attitude = s ? s->GetAttitude() : 0;
    if (attitude <= 0) return false;
    if (attitude >= 10) return true;
    return random(10) <= attitude;
}

void CasinoDealer::HandleEvent(zebEvent& event) {
    if (event.type != kEventMouseDown) return;
    StopTalking();
}

void CasinoDealer::SayLine(int base, int index, zebScript* script, int ticks) {
    const int line = base + index;
    if (line != kSilencedLine && ShouldSaySomething() && FoundLine(base)) {
        Shell* s = TheShell();
        if (s) s->PlayASound(line, script, true, kVoicePriority, 1, 1.0f, 0.5f, &voice);
        // Played: the script goes on when the line ends.
        if (voice) return;
    }
    // Nothing heard (silent, not in the table, no recording, sound off):
    // the game keeps its pace.
    if (script) script->SetTicks(ticks);
}

void CasinoDealer::SayRandomLine(int base, zebScript* script, int ticks) {
    SayLine(base, random(GetLineCount(base)), script, ticks);
}

bool CasinoDealer::IsTalking() {
    Shell* s = TheShell();
    return voice && s && s->IsSoundPlayingByResource(voice);
}

void CasinoDealer::StopTalking() {
    Shell* s = TheShell();
    if (voice && s) s->StopSoundByResource(voice, true);
}

int CasinoDealer::GetLineCount(int base) {
    const DealerLineRow* row = FindDealerLine(base);
    return row ? row->count : 0;
}
