#pragma once
// The blackjack room's answer to what the round flow asks of the world: the
// room script carries its cues, the card scripts bring the cards, the table
// display and its panels show the game, the dealer and the characters speak
// through the shell, and the casino room answers for seats and tournaments.

#include "casino/rooms/CasinoStageCues.h"
#include "games/blackjack/flow/BlackjackStage.h"

class BlackjackRoom;

class BlackjackRoomStage : public BlackjackStage {
public:
    explicit BlackjackRoomStage(BlackjackRoom& room);

    void Cue() override;
    void ArmNextTick() override;
    void ContinueTick(int ticks) override;
    void StartGameAfter(int ticks) override;
    void RunDealScript() override;
    void RunHitScript() override;
    void PlayShuffleSound() override;

    void ShowTable() override;
    void UpdateActionMenuItems(bool enable) override;
    void ShowActionDialog() override;
    void ShowInsuranceDialog() override;
    void ShowContinueDialog() override;
    void RevealDealerHoleCard() override;
    void ShowBetArea(int seat) override;
    void MarkInsuranceLost() override;
    void HideAllMenus() override;

    void SetTutorialPage(int page) override;
    void ClearTutorial() override;
    void ShowStrategy() override;

    void DealerSay(int base, int index, bool mustBeHeard, zebScript* caller) override;
    void CharacterSay(const ChosenLineInfo& line, zebScript* caller, bool allowReply) override;
    void Resume(zebScript* caller) override;

    bool IsTutorialMode() override;
    bool IsPracticeMode() override;
    int GetComputerPause() override;
    void ShowOutOfMoneyDialog(CasinoPlayer* player) override;
    void FillSeatWithNewAIPlayer(int seat) override;
    bool WillTournamentBeOver() override;
    int GetTournamentLeaderID() override;
    int GetTournamentLastPlaceID() override;

private:
    BlackjackRoom& room_;
    CasinoStageCues cues_;
};
