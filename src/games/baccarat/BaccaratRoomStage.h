#pragma once
// The baccarat room's answer to what the round flow asks of the world: the
// room script carries its cues, the deal script brings the cards, the table
// display shows the game, the dealer and the characters speak through the
// shell, and the casino room answers for seats, dialogs and the tutorial.

#include "casino/rooms/CasinoStageCues.h"
#include "games/baccarat/BaccaratStage.h"

class BaccaratRoom;

class BaccaratRoomStage : public BaccaratStage {
public:
    explicit BaccaratRoomStage(BaccaratRoom& room);

    void Cue() override;
    void ArmNextTick() override;
    void ContinueTick(int ticks) override;
    void StartGameAfter(int ticks) override;
    void RunDealScript() override;
    void Show() override;
    void ShowGameResult() override;
    void UpdateMenuItems() override;
    void ShowFinishedBettingDialog() override;
    void ShowContinueDialog() override;
    void SetTutorialPage(int items, int page) override;
    void ClearTutorial() override;
    void DealerSay(int base, zebScript* caller) override;
    void CharacterSay(const ChosenLineInfo& line, zebScript* caller, int pause) override;
    bool IsTutorialMode() override;
    int GetComputerPause() override;
    void ShowOutOfMoneyDialog(CasinoPlayer* player) override;
    void FillSeatWithNewAIPlayer(int seat) override;

private:
    CasinoStageCues cues_;
};
