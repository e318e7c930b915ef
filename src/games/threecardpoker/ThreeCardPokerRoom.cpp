#include "games/threecardpoker/ThreeCardPokerRoom.h"

#include "games/studtable/StudDisplay.h"
#include "games/studtable/StudGame.h"
#include "games/studtable/StudState.h"
#include "games/threecardpoker/ThreeCardPokerDisplay.h"
#include "games/threecardpoker/ThreeCardPokerGame.h"
#include "games/threecardpoker/ThreeCardPokerGlobals.h"
#include "games/threecardpoker/ThreeCardPokerSpec.h"
#include "games/threecardpoker/ThreeCardPokerState.h"
#include "games/threecardpoker/ThreeCardPokerTutorialPages.h"

ThreeCardPokerRoom* threeCardPokerRoom = nullptr;
ThreeCardPokerState* threeCardPokerState = nullptr;
ThreeCardPokerGame* threeCardPokerGame = nullptr;
ThreeCardPokerDisplay* threeCardPokerDisplay = nullptr;
ThreeCardPokerAI* threeCardPokerAI = nullptr;

ThreeCardPokerRoom::ThreeCardPokerRoom() : StudRoom(ThreeCardPokerSpec()) {}
ThreeCardPokerRoom::~ThreeCardPokerRoom() = default;

std::unique_ptr<StudState> ThreeCardPokerRoom::MakeState() { return std::make_unique<ThreeCardPokerState>(*this); }
std::unique_ptr<StudGame> ThreeCardPokerRoom::MakeGame(StudState& state, StudStage& stage) {
    return std::make_unique<ThreeCardPokerGame>(static_cast<ThreeCardPokerState&>(state), stage);
}
std::unique_ptr<StudDisplay> ThreeCardPokerRoom::MakeDisplay(StudState& state, StudGame& game) {
    return std::make_unique<ThreeCardPokerDisplay>(static_cast<ThreeCardPokerState&>(state), game);
}
const CasinoTutorialInfo* ThreeCardPokerRoom::TutorialPage(int page) { return &ThreeCardPokerTutorialPage(page); }
void ThreeCardPokerRoom::ShowPayoffs() {}
void ThreeCardPokerRoom::SetGlobals(bool) {}
