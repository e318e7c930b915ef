#include "games/threecardpoker/ThreeCardPokerGame.h"

#include "games/threecardpoker/ThreeCardPokerAI.h"
#include "games/threecardpoker/ThreeCardPokerState.h"

ThreeCardPokerGame::ThreeCardPokerGame(ThreeCardPokerState& state, StudStage& stage)
    : StudGame(state, stage, StudLineEvents{}), tcpState_(state), ai_(std::make_unique<ThreeCardPokerAI>(state)) {}
ThreeCardPokerGame::~ThreeCardPokerGame() = default;

void ThreeCardPokerGame::GetComputerBets(int, Money[]) {}
int ThreeCardPokerGame::GetComputerDecision(int) { return 0; }
int ThreeCardPokerGame::GetAdvice(int) { return 0; }
std::string ThreeCardPokerGame::GetStrategyText(int, int) { return {}; }
std::string ThreeCardPokerGame::GetCurrentHandText(int) { return {}; }
bool ThreeCardPokerGame::HumanDecisionLine(int, ChosenLineInfo&) { return false; }
StudSpeech ThreeCardPokerGame::RevealSpeech() { return {}; }
bool ThreeCardPokerGame::AnnouncementQuery(int) { return false; }
StudSpeech ThreeCardPokerGame::AnnouncementSpeech() { return {}; }
StudResultSituations ThreeCardPokerGame::ResultSituations(int) { return {}; }
