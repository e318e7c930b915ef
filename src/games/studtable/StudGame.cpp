#include "games/studtable/StudGame.h"

#include "games/studtable/StudStage.h"
#include "games/studtable/StudState.h"

StudGame::StudGame(StudState& state, StudStage& stage, const StudLineEvents& events)
    : state_(state), stage_(stage), events_(events) {}
StudGame::~StudGame() = default;

void StudGame::StartGame(int) {}
void StudGame::Tick() {}
void StudGame::PlaceBet(int) {}
void StudGame::Deal() {}
void StudGame::SelectAction(int) {}
void StudGame::ResolvePlayerBet(int) {}
void StudGame::HandleLineEvent() {}
bool StudGame::HumanChooses(int) { return false; }
bool StudGame::DoAction(int, int) { return false; }
bool StudGame::MakePracticeSuggestion(int, int) { return false; }
void StudGame::DoHint() {}
void StudGame::SetTutorialActionStrategy(int) {}
bool StudGame::ChooseResultLine(int, ChosenLineInfo&) { return false; }
bool StudGame::ChooseTournamentLine(ChosenLineInfo&) { return false; }
StudSpeech StudGame::ChooseSpeech(int, int) { return {}; }
void StudGame::SetLineEvent(int event, int speaker) {
    state_.lineEvent = event;
    state_.lineSpeaker = speaker;
}
