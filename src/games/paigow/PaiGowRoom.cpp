#include "games/paigow/PaiGowRoom.h"

#include "games/paigow/PaiGowDisplay.h"
#include "games/paigow/PaiGowGame.h"
#include "games/paigow/PaiGowSetup.h"
#include "games/paigow/PaiGowState.h"
#include "games/paigow/PaiGowTutorialPages.h"
#include "games/studtable/StudDisplay.h"
#include "games/studtable/StudGame.h"
#include "games/studtable/StudState.h"

PaiGowRoom* paiGowRoom = nullptr;
PaiGowState* paiGowState = nullptr;
PaiGowGame* paiGowGame = nullptr;
PaiGowDisplay* paiGowDisplay = nullptr;
PaiGowAI* paiGowAI = nullptr;

PaiGowRoom::PaiGowRoom(int variation)
    : StudRoom(PaiGowSetup(variation)),
      variation_(variation == kPaiGowFortuneVariation ? kPaiGowFortuneVariation : kPaiGowPlainVariation) {
    paiGowRoom = this;
    paiGowState = nullptr;
    paiGowGame = nullptr;
    paiGowDisplay = nullptr;
    paiGowAI = nullptr;
}

// The stud room deletes the objects; the globals go before they do.
PaiGowRoom::~PaiGowRoom() { SetGlobals(false); }

std::unique_ptr<StudState> PaiGowRoom::MakeState() { return std::make_unique<PaiGowState>(*this, variation_); }

std::unique_ptr<StudGame> PaiGowRoom::MakeGame(StudState& state, StudStage& stage) {
    return std::make_unique<PaiGowGame>(static_cast<PaiGowState&>(state), stage);
}

std::unique_ptr<StudDisplay> PaiGowRoom::MakeDisplay(StudState& state, StudGame& game) {
    return std::make_unique<PaiGowDisplay>(static_cast<PaiGowState&>(state), game);
}

const CasinoTutorialInfo* PaiGowRoom::TutorialPage(int page) { return &PaiGowTutorialPage(page); }

void PaiGowRoom::SetGlobals(bool set) {
    if (!set) {
        paiGowRoom = nullptr;
        paiGowState = nullptr;
        paiGowGame = nullptr;
        paiGowDisplay = nullptr;
        paiGowAI = nullptr;
        return;
    }
    paiGowRoom = this;
    auto* state = static_cast<PaiGowState*>(GetState());
    paiGowState = state;
    paiGowGame = static_cast<PaiGowGame*>(GetGame());
    paiGowDisplay = static_cast<PaiGowDisplay*>(GetDisplay());
    paiGowAI = state ? &state->AI() : nullptr;
}
