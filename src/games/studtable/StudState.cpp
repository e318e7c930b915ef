#include "games/studtable/StudState.h"

StudState::StudState(const StudTableSpec& spec, StudTable& table) : spec_(spec), table_(table) {}
StudState::~StudState() = default;

StudBlock StudState::GetSettings(int) const { return DefaultStudBlock(spec_); }
int32_t StudState::GetHostOption(int) const { return 0; }
void StudState::SetHostOption(int, int32_t) {}
bool StudState::IsDealerVoiceOptionOn() const { return false; }
void StudState::SetShouldUseDealerVoice(bool) {}
bool StudState::ShouldShowContinueButton() const { return false; }
void StudState::SetShouldShowContinueButton(bool) {}
void StudState::SaveRegularNet(int) {}
void StudState::SaveTournamentNet(int) {}
void StudState::StoreSettings(int, const StudBlock&) {}

void StudState::Init() {}
void StudState::ResetForNewGame() {}
void StudState::ShuffleDeck() {}
void StudState::ReturnUnresolvedStakes() {}
void StudState::BankWasReset(int) {}

CasinoPlayer* StudState::GetPlayer(int) const { return nullptr; }
void StudState::SetCurPlayerIndex(int seat, bool) { curPlayer_ = seat; }
bool StudState::IsOccupied(int) const { return false; }
bool StudState::IsPlaying(int) const { return false; }
bool StudState::IsHumanSeat(int) const { return false; }
int StudState::GetNextPlayerToBet() const { return -1; }
int StudState::GetNextPlayerToBeDealtACard() const { return -1; }
int StudState::GetNextPlayerToTakeAction() const { return -1; }
int StudState::GetNextPlayerToResolveBetsFor() const { return -1; }
bool StudState::PreGame() const { return false; }
int StudState::GetLeastNumCardsDealtToAnyone() const { return 0; }
bool StudState::AIPlayerAtTable() const { return false; }

int StudState::HandSize(int) const { return 0; }
bool StudState::IsTimeToDeal() const { return false; }
int StudState::GetNumCardsPlayerHasInHand(int) const { return 0; }
int StudState::GetNumCardsOnTable() const { return 0; }
void StudState::AddCard(int, CardValue) {}
void StudState::SetPlayerCard(int, int, CardValue) {}
CardValue StudState::GetPlayerCard(int, int) const { return kNoCard; }
const CardValue* StudState::GetHand(int) const { return cards_[0]; }
void StudState::ShowHandFaceUp(int) {}
void StudState::ShowHandFaceDown(int) {}
bool StudState::IsHandFaceUp(int) const { return false; }

StudBet& StudState::GetBet(int index) { return *bets_[index]; }
const StudBet& StudState::GetBet(int index) const { return *bets_[index]; }
int StudState::GetIndexOfThisBet(const StudBet*) const { return -1; }
Money StudState::GetStake(int, int) const { return Money{0, 0}; }
bool StudState::PlacedBet(int, int) const { return false; }
bool StudState::HasMoneyOnTheTable(int) const { return false; }
Money StudState::GetTotalBet(int) const { return Money{0, 0}; }
int StudState::GetBetResult(int) const { return kStudBetUnsettled; }
void StudState::SetBetResult(int, int) {}
void StudState::SaveLastBets() {}
bool StudState::LastBetValid(int) const { return false; }
Money StudState::GetLastBet(int, int) const { return Money{0, 0}; }
bool StudState::PlaceLastBet(int) { return false; }
void StudState::ReturnBetsToPlayer(int) {}
bool StudState::AcceptChip(StudBet&, Money&, int) { return true; }

bool StudState::IsFolded(int) const { return false; }
void StudState::SetFolded(int, bool) {}
bool StudState::DecisionMade(int) const { return false; }
void StudState::SetDecisionMade(int, bool) {}
void StudState::ClearDecisionsMade() {}
