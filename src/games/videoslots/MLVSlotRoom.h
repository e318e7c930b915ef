#pragma once
// The scene of the multi-line video slots (game 21): a one-seat casino room
// around one machine. It checks the shell's machine words on entry (an
// unknown machine or coin plays Couch Potato at $1), owns the model and its
// screen, forwards ticks, clicks, the actions menu and its keys to the
// screen, buys credits through the casino's dialogs, books the net into
// game 14's block, and settles the machine whenever the player leaves.

#include <map>
#include <memory>

#include "casino/rooms/CasinoRoom.h"
#include "games/videoslots/MLVSlotState.h"
#include "games/videoslots/VideoSlotDisplayFactory.h"

constexpr int kMLVFirstDenominationItem = 3207036;
constexpr int kMLVDollarDenomination = 3;

// Machine ID and coin as the room plays them; `changed` says a word was out
// of range (written back, with one log line).
struct MLVSlotRoomWords {
    int machineId;
    int denomination;
    bool changed;
};
MLVSlotRoomWords CheckMLVSlotRoomWords(int machineId, int denomination);

// An action item of the room's menu, the key that clicks it and the
// machine's button command it runs.
struct MLVSlotAction {
    int item;
    char key;  // lower case
    int command;
};
constexpr int kMLVActionCount = 5;
extern const MLVSlotAction kMLVActions[kMLVActionCount];

class MLVSlotRoom : public CasinoRoom, public VideoSlotDisplayHost {
public:
    static constexpr int kGame = 21;
    static constexpr int kActionsMenu = 3234006;

    MLVSlotRoom();
    ~MLVSlotRoom() override;

    // ---- Room and casino room ------------------------------------------------------------
    void Init() override;
    void Doit() override;
    void HandleEvent(zebEvent& event) override;
    void DoClick(int id) override;
    void HandleMenuItemSelection(int item, int menu) override;
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    bool IsMenuItemEnabled(int item, bool enabled) override;
    void GetTableLimits(int* min, int* max) override;
    int GetCasinoBackgroundAmbiance() override { return 3207000; }
    // An answered spin and an owed bonus are played out and paid when the
    // machine is left, so leaving asks first, as the video machines do.
    bool PreGame() override;
    bool PlaysRoundOutWhenLeft() override { return true; }
    bool WantToShowThePlayerOnTheScreen() override { return false; }
    bool ShowBankOnMenuBar() override { return true; }
    bool HasNoSettings() override { return true; }
    void HumanOutOfMoneyMadeChoice() override {}
    void DoHint(bool) override {}
    void InsertCredits(int credits) override;
    // The meter and owed credits in money: a kill gives them back.
    void GetTotalBet(int seat, Money& total) override;
    // A charged spin is decided as it starts, a bonus when it is won: what
    // they have still to credit, so a kill pays what leaving would.
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    // Leaving: a charged spin is answered, an owed bonus is picked out and
    // paid, then the meter goes to the bank.
    void ReturnBetsToPlayer(int seat) override;
    void FinishRoundBeforeLeaving() override;
    void SaveRegularNet(int seat) override;

    // ---- What the screen asks ---------------------------------------------------------------
    MLVSlotState& Model() override { return *model_; }
    int Speed() override;
    uint32_t NowMs() override;
    int NowTicks() override;
    void PlaySound(int sound, int priority, int loops, int fadeInTicks, int fadeOutTicks) override;
    void PauseSound(int sound) override;
    void StopSound(int sound) override;
    void SetBackgroundSoundsQuiet(bool quiet) override;
    void CashOut() override;
    void ShowCreditDialog() override { CasinoRoom::ShowCreditDialog(); }

    VideoSlotDisplaySeam* MachineDisplay() { return display_.get(); }
    MLVSlotRoomWords Words() const { return words_; }
    // Runs an action item's command when the screen has its button on; true
    // when it ran.
    bool RunAction(int item);

protected:
    // The screen, through the factory; a test room gives its own.
    virtual std::unique_ptr<VideoSlotDisplaySeam> MakeDisplay(int machineId);

private:
    void RefreshActionItems();

    MLVSlotRoomWords words_{kMLVFirstMachine, kMLVDollarDenomination, false};
    std::unique_ptr<MLVSlotState> model_;
    std::unique_ptr<VideoSlotDisplaySeam> display_;
    std::map<int, bool> itemOn_;
};
