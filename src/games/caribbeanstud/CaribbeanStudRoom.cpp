#include "games/caribbeanstud/CaribbeanStudRoom.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "games/caribbeanstud/CaribbeanStudDisplay.h"
#include "games/caribbeanstud/CaribbeanStudGame.h"
#include "games/caribbeanstud/CaribbeanStudGlobals.h"
#include "games/caribbeanstud/CaribbeanStudPayoffs.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/caribbeanstud/CaribbeanStudState.h"
#include "games/caribbeanstud/CaribbeanStudTutorialPages.h"

CaribbeanStudRoom* caribbeanStudRoom = nullptr;
CaribbeanStudState* caribbeanStudState = nullptr;
CaribbeanStudGame* caribbeanStudGame = nullptr;
CaribbeanStudDisplay* caribbeanStudDisplay = nullptr;
CaribbeanStudAI* caribbeanStudAI = nullptr;

CaribbeanStudRoom::CaribbeanStudRoom() : StudRoom(CaribbeanStudSetup()) {
    caribbeanStudRoom = this;
    caribbeanStudState = nullptr;
    caribbeanStudGame = nullptr;
    caribbeanStudDisplay = nullptr;
    caribbeanStudAI = nullptr;
}

// The stud room deletes the objects; the globals go before they do.
CaribbeanStudRoom::~CaribbeanStudRoom() { SetGlobals(false); }

std::unique_ptr<StudState> CaribbeanStudRoom::MakeState() { return std::make_unique<CaribbeanStudState>(*this); }

std::unique_ptr<StudGame> CaribbeanStudRoom::MakeGame(StudState& state, StudStage& stage) {
    return std::make_unique<CaribbeanStudGame>(static_cast<CaribbeanStudState&>(state), stage);
}

std::unique_ptr<StudDisplay> CaribbeanStudRoom::MakeDisplay(StudState& state, StudGame& game) {
    return std::make_unique<CaribbeanStudDisplay>(static_cast<CaribbeanStudState&>(state), game);
}

const CasinoTutorialInfo* CaribbeanStudRoom::TutorialPage(int page) { return &CaribbeanStudTutorialPage(page); }

void CaribbeanStudRoom::ShowPayoffs() { ShowCaribbeanStudPayoffs(); }

void CaribbeanStudRoom::SetGlobals(bool set) {
    if (!set) {
        caribbeanStudRoom = nullptr;
        caribbeanStudState = nullptr;
        caribbeanStudGame = nullptr;
        caribbeanStudDisplay = nullptr;
        caribbeanStudAI = nullptr;
        return;
    }
    caribbeanStudRoom = this;
    caribbeanStudState = static_cast<CaribbeanStudState*>(GetState());
    auto* game = static_cast<CaribbeanStudGame*>(GetGame());
    caribbeanStudGame = game;
    caribbeanStudDisplay = static_cast<CaribbeanStudDisplay*>(GetDisplay());
    caribbeanStudAI = game ? &game->AI() : nullptr;
}

// ---- The coin slots -------------------------------------------------------------------------------

void CaribbeanStudRoom::DoClick(int id) {
    auto* state = static_cast<CaribbeanStudState*>(GetState());
    if (!state || id != state->GetCurPlayerIndex()) return;
    CasinoPlayer* p = state->GetCurPlayer();
    if (!p || !p->IsHuman() || p->bHasBet || state->MadeJackpotBet(id)) return;
    if (!CaribbeanStudCanClickCoin(p->GetBank(), TheCasinoSeam().GetMinDollarBet(), state->GetAnteBetAmount(id))) {
        TheCasinoSeam().ShowMessage(kCaribbeanStudCoinRefusalKey, kCaribbeanStudCoinRefusalTitleKey, kMessageFlagsOK);
        return;
    }
    state->InsertCoin(id);
    ShowAll();
}

void CaribbeanStudRoom::DoRightClick(int id) {
    auto* state = static_cast<CaribbeanStudState*>(GetState());
    if (!state || id != state->GetCurPlayerIndex()) return;
    CasinoPlayer* p = state->GetCurPlayer();
    if (!p || !p->IsHuman() || p->bHasBet || !state->MadeJackpotBet(id)) return;
    state->TakeBackJackpotBet(id);
    ShowAll();
}

void CaribbeanStudRoom::FinishedBetting() {
    auto* state = static_cast<CaribbeanStudState*>(GetState());
    const int seat = state ? state->GetCurPlayerIndex() : -1;
    if (state && seat != -1 &&
        !CaribbeanStudCanFinishBetting(state->GetAnteBetAmount(seat), state->MadeJackpotBet(seat))) {
        // The coin cannot play on its own: betting goes on.
        TheCasinoSeam().ShowMessage(kCaribbeanStudNeedAnteKey, kCaribbeanStudNeedAnteTitleKey, kMessageFlagsOK);
        return;
    }
    if (auto* display = static_cast<CaribbeanStudDisplay*>(GetDisplay())) display->DisableCoinInsert(seat);
    StudRoom::FinishedBetting();
}
