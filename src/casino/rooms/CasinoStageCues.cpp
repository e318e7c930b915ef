#include "casino/rooms/CasinoStageCues.h"

#include "cards/ChosenLineInfo.h"
#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebScript.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoDealer.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "shell/Shell.h"

void CasinoStageCues::Cue() const {
    if (zebScript* s = RoomScript()) s->SetNextStateTicks(tickState_, 0);
}

void CasinoStageCues::ArmNextTick() const {
    if (zebScript* s = RoomScript()) s->SetNextState(tickState_);
}

void CasinoStageCues::ContinueTick(int ticks) const { room_.ContinueTick(ticks); }

void CasinoStageCues::StartGameAfter(int ticks) const {
    if (zebScript* s = RoomScript()) s->SetNextStateTicks(newGameState_, ticks);
}

void CasinoStageCues::ContinueTickAfter(zebScript* script) const { room_.ContinueTickAfter(script); }

zebScript* CasinoStageCues::Waiter(zebScript* caller) const {
    if (caller) return caller;
    zebScript* s = RoomScript();
    if (s) s->SetNextState(tickState_);
    return s;
}

void CasinoStageCues::Resume(zebScript* caller) const {
    if (zebScript* waiter = Waiter(caller)) waiter->SetTicks(0);
}

void CasinoStageCues::DealerSay(CasinoDealer* dealer, int base, int index, bool mustBeHeard,
                                zebScript* caller) const {
    zebScript* waiter = Waiter(caller);
    if (!dealer) {
        if (waiter) waiter->SetTicks(0);
        return;
    }
    if (mustBeHeard) dealer->sayNextLine = 1;
    if (index < 0)
        dealer->SayRandomLine(base, waiter, 0);
    else
        dealer->SayLine(base, index, waiter, 0);
}

void CasinoStageCues::CharacterSay(const ChosenLineInfo& line, zebScript* caller, int pause, bool allowReply) const {
    zebScript* waiter = Waiter(caller);
    Shell* shell = TheShell();
    if (!shell) {
        if (waiter) waiter->SetTicks(0);
        return;
    }
    ChosenLineInfo info = line;
    shell->DoLipSyncComplete(&info, waiter, pause, allowReply);
}

void CasinoStageCues::ShowOutOfMoneyDialog(CasinoPlayer* player) const { room_.ShowOutOfMoneyDialog(player); }

void CasinoStageCues::FillSeatWithNewAIPlayer(int seat) const { room_.FillSeatWithNewAIPlayer(seat); }

void CasinoStageCues::ClearTutorial() {
    if (tutorialDialog) tutorialDialog->ClearTutorialInfo();
}

bool CasinoStageCues::IsTutorialMode() { return epoProductShell && epoProductShell->IsTutorialMode(-1); }

bool CasinoStageCues::IsPracticeMode() { return epoProductShell && epoProductShell->IsPracticeMode(-1); }

int CasinoStageCues::GetComputerPause() {
    Shell* shell = TheShell();
    return shell ? shell->GetSpeed(2) : 0;
}
