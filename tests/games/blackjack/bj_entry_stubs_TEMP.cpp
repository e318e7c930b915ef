// TEMPORARY: lets the test programs link before the blackjack room lands.
// Delete this file once BlackjackRoom.cpp is on main.
#include "games/blackjack/BlackjackRoom.h"
class BlackjackRoomStage {};
// clang-format off
BlackjackRoom::BlackjackRoom() {}
BlackjackRoom::~BlackjackRoom() {}
void BlackjackRoom::Init() {}
void BlackjackRoom::HandleEvent(zebEvent& event) {}
bool BlackjackRoom::MenuBarCreated() { return false; }
bool BlackjackRoom::MenuCreated(zebMenu* menu, int id) { return false; }
void BlackjackRoom::HandleMenuItemSelection(int item, int menu) {}
bool BlackjackRoom::PreGame() { return false; }
void BlackjackRoom::InitSettingsDialog(zebTab* settingsTab, zebTab* playersTab, zebDialogBox* dialog, int tag) {}
void BlackjackRoom::SettingsDialogSelectedStateChanged(zebDialogBox* dialog, int id, int tag) {}
void BlackjackRoom::SettingsDialogHandleMenuItemSelection(zebDialogBox* dialog, int item, int menu, int tag) {}
void BlackjackRoom::HandleSettingsChange(zebDialogBox* dialog, int tag) {}
void BlackjackRoom::HandlePlayerChange(bool cleared, CIDEnum cid) {}
int BlackjackRoom::GetCharacterX(int seat) { return 0; }
int BlackjackRoom::GetCharacterY(int seat) { return 0; }
int BlackjackRoom::GetHabitToAdd(Character* character, int situation) { return 0; }
CasinoPlayer* BlackjackRoom::GetCurPlayer() { return nullptr; }
void BlackjackRoom::FinishedViewing(bool dontAskAgain) {}
void BlackjackRoom::HumanOutOfMoneyMadeChoice() {}
void BlackjackRoom::GetTotalBet(int seat, Money& total) {}
void BlackjackRoom::HideAllBetTexts(BetAreaDisplay* except) {}
bool BlackjackRoom::AdjustBetText(BetAreaDisplay* area, int seat, int spot, BetTag* tag, Money amount, zebActor* (*chips)[4][30]) { return false; }
void BlackjackRoom::HumanPlacedABet() {}
void BlackjackRoom::ReturnBetsToPlayer(int seat) {}
bool BlackjackRoom::IsDealerVoiceOn() { return false; }
void BlackjackRoom::SaveTournamentNet(int seat) {}
void BlackjackRoom::SaveRegularNet(int seat) {}
void BlackjackRoom::SaveSpecialNet(CasinoPlayer* player, int seat, Money amount) {}
void BlackjackRoom::DoHint(bool) {}
sPOINT BlackjackRoom::GetGamblerStatsPosition(int seat) { return sPOINT{0, 0}; }
void BlackjackRoom::SetSettingsAccordingToGamingLocale(char locale) {}
const uint8_t* BlackjackRoom::GetHostBlock(size_t& size) { return nullptr; }
int BlackjackRoom::GetTournamentNumDecks() { return 0; }
void BlackjackRoom::HighlightPlaque(bool on, int seat, bool enableChips) {}
void BlackjackRoom::CueScript() {}
int BlackjackRoom::GetTournamentLength() { return 0; }
int BlackjackRoom::GetTournamentHand() { return 0; }
Money BlackjackRoom::GetHighestScoreInTournament() { return Money{0, 0}; }
Money BlackjackRoom::GetAmountLeadingTournamentBy() { return Money{0, 0}; }
bool BlackjackRoom::HasDisplay() { return false; }
void BlackjackRoom::ShowBet(int seat, int spot) {}
void BlackjackRoom::ClearChips(int seat, int hand) {}
void BlackjackRoom::ShowAll() {}
void BlackjackRoom::ModifyTutorialText(int box, const std::string& title, const std::string& text) {}
void BlackjackRoom::ModifyTutorialPicture(int box, int picture, int marker, int x, int y) {}
