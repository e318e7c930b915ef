/*
 * Builds the Let It Ride state, game and display for the stud room and publishes them through
 * global pointers. The globals own nothing: the stud room holds the objects, and SetGlobals fills
 * or clears the pointers together.
 */
#include "games/letitride/LetItRideRoom.h"

#include "games/letitride/LetItRideDisplay.h"
#include "games/letitride/LetItRideGame.h"
#include "games/letitride/LetItRideGlobals.h"
#include "games/letitride/LetItRideSetup.h"
#include "games/letitride/LetItRideState.h"
#include "games/letitride/LetItRideTutorialPages.h"

LetItRideRoom* letItRideRoom = nullptr;
LetItRideState* letItRideState = nullptr;
LetItRideGame* letItRideGame = nullptr;
LetItRideDisplay* letItRideDisplay = nullptr;
LetItRideAI* letItRideAI = nullptr;

// Only the room exists at this point, so the other pointers stay null until SetGlobals(true) runs
// after the objects are made.
LetItRideRoom::LetItRideRoom() : StudRoom(LetItRideSetup()) {
    letItRideRoom = this;
    letItRideState = nullptr;
    letItRideGame = nullptr;
    letItRideDisplay = nullptr;
    letItRideAI = nullptr;
}

// The stud room deletes the objects; the globals go before they do.
LetItRideRoom::~LetItRideRoom() { SetGlobals(false); }

std::unique_ptr<StudState> LetItRideRoom::MakeState() { return std::make_unique<LetItRideState>(*this); }

// The downcast is unchecked: it needs the state to be the one MakeState produced. MakeDisplay
// relies on the same.
std::unique_ptr<StudGame> LetItRideRoom::MakeGame(StudState& state, StudStage& stage) {
    return std::make_unique<LetItRideGame>(static_cast<LetItRideState&>(state), stage);
}

std::unique_ptr<StudDisplay> LetItRideRoom::MakeDisplay(StudState& state, StudGame& game) {
    return std::make_unique<LetItRideDisplay>(static_cast<LetItRideState&>(state), game);
}

const CasinoTutorialInfo* LetItRideRoom::TutorialPage(int page) { return &LetItRideTutorialPage(page); }

// Clearing touches no object, only the pointers, which lets the destructor call it whatever has
// been built.
void LetItRideRoom::SetGlobals(bool set) {
    if (!set) {
        letItRideRoom = nullptr;
        letItRideState = nullptr;
        letItRideGame = nullptr;
        letItRideDisplay = nullptr;
        letItRideAI = nullptr;
        return;
    }
    letItRideRoom = this;
    letItRideState = static_cast<LetItRideState*>(GetState());
    auto* game = static_cast<LetItRideGame*>(GetGame());
    letItRideGame = game;
    letItRideDisplay = static_cast<LetItRideDisplay*>(GetDisplay());
    // The AI belongs to the game, so its pointer is valid only as long as the game is, and is null
    // when there is no game.
    letItRideAI = game ? &game->AI() : nullptr;
}
