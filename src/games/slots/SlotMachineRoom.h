#pragma once
// The scene of the reel slot machines (game 14): a one-seat casino room
// that builds the selected theme, the machine and its display, keeps the
// actions menu's item states (menus are made when first opened), turns
// the menu commands and the keys b, c, m, p and s into the machine's
// buttons, buys credits from the bank, and settles a spin in flight when
// the machine is left.
//
// The shell words it plays by (machine ID, denomination) are checked on
// entry and written back, so every part that reads them afresh agrees.

#include <functional>
#include <map>
#include <memory>

#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebScript.h"
#include "games/slots/SlotMachineSeam.h"
#include "games/slots/SlotMachineState.h"
#include "games/slots/SlotMachineUnit.h"
#include "games/slots/display/SlotDisplayHost.h"

constexpr int kSlotFirstDenominationCommand = 3207036;
constexpr int kSlotDollarDenomination = 3;

// Machine ID and denomination as the room plays them; `changed` says a
// word was out of range (and is written back).
struct SlotRoomWords {
    int machineId;
    int denomination;
    bool changed;
};
// 0 or below gives machine 1; 10 stays (the out-of-order Alien Invasion);
// above 29 gives Alien Invasion (8); a denomination outside 0..11 gives $1.
SlotRoomWords CheckSlotRoomWords(int machineId, int denomination);

class SlotMachineDisplay;
class SlotMachineRoom;

// State 1 (the bill or coin has gone in) shows the machine again.
class SlotMachineRoomScript : public zebScript {
public:
    explicit SlotMachineRoomScript(SlotMachineRoom& room) : room_(room) {}
    void HandleStateChange() override;

private:
    SlotMachineRoom& room_;
};

class SlotMachineRoom : public CasinoRoom, public SlotDisplayHost {
public:
    static constexpr int kGame = 14;
    static constexpr int kActionsMenu = 3207001;
    static constexpr int kBillShownState = 1;

    SlotMachineRoom();
    ~SlotMachineRoom() override;

    // ---- Room and casino room hooks ------------------------------------------------------
    void Init() override;
    void HandleEvent(zebEvent& event) override;
    void DoClick(int button) override;
    void HandleMenuItemSelection(int item, int menu) override;
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    void GetTableLimits(int* min, int* max) override;
    CasinoPlayer* GetCurPlayer() override;
    bool WantToShowThePlayerOnTheScreen() override { return false; }
    bool ShowBankOnMenuBar() override { return true; }
    // A spin under way is played out and paid when the machine is left, so
    // leaving asks first, as the video machines do.
    bool PreGame() override;
    bool PlaysRoundOutWhenLeft() override { return true; }
    bool HasNoSettings() override { return true; }
    int GetCasinoBackgroundAmbiance() override { return 3207000; }
    void InsertCredits(int credits) override;
    void HumanOutOfMoneyMadeChoice() override;
    // The meter and a bet not yet spun, in money: a kill gives them back.
    void GetTotalBet(int seat, Money& total) override;
    // A spin is decided as it starts: until it is paid, what it wins (and
    // what it staked), so a kill pays what leaving would.
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    // Leaving: a spin in flight is finished and paid, a bet not yet spun
    // goes back to the meter, and the meter into the bank.
    void ReturnBetsToPlayer(int seat) override;
    // Leaving (a room change, a quit, a signal) settles the machine first.
    void FinishRoundBeforeLeaving() override;
    void SaveRegularNet(int seat) override;

    // ---- What the display asks of its room ------------------------------------------------
    SlotMachineState& Machine() override { return *machine_; }
    SlotMachineUnit& Theme() override { return *theme_; }
    SlotMachineSeam* MachineDisplay() { return display_.get(); }
    zebScript* RoomScript() override { return script_; }
    int MachineId() override { return machineId_; }
    int DenominationIndex() override { return denomination_; }
    int Speed() override;
    bool Animations() override;
    bool IsAttractMode() override { return InAttractMode(); }
    void PlaySound(int sound, int priority, int loops) override;
    void StopSound(int sound) override;
    bool IsSoundPlaying(int sound) override;
    void ShowCreditDialog() override { CasinoRoom::ShowCreditDialog(); }
    using CasinoRoom::ShowOutOfMoneyDialog;
    void ShowOutOfMoneyDialog(int seat) override;
    void SubmitHallOfFameRecord(int seat, int category, Money value) override;
    bool IsTutorialMode() override;
    void SetTutorialInfo(int items, const CasinoTutorialInfo& page) override;
    void ClearTutorialInfo() override;
    // The bet items (and buttons 0 to 2) are on only while the meter or the
    // bank covers one more credit below the machine's largest bet.
    void EnableActionItem(int item, bool on) override;
    bool IsActionItemEnabled(int item) override;
    bool CanBetOneMore();
    // The items by the machine's state, as the display's buttons follow it.
    void RefreshActionItems();
    // A key of the machine (b, c, m, p, s; capitals alike) clicks its
    // button when the room's record has that item on; true when it did.
    // The cabinet's arm does this itself; a display without one leaves it
    // to the room.
    bool HandleMachineKey(int key);
    // The display's bill animation for money gone in; the room shows the
    // machine again when it ends (script state 1). Without one, at once.
    void SetBillAnimation(std::function<void(Money)> animation) { billAnimation_ = std::move(animation); }
    void RunScriptState(int state);

protected:
    // The display, through the factory; a test room gives its own.
    virtual std::unique_ptr<SlotMachineSeam> MakeDisplay();

private:
    // Forwards the machine's calls to the display while there is one; the
    // dialogs, records and tutorial go to the room.
    class DisplayRelay : public SlotMachineSeam {
    public:
        explicit DisplayRelay(SlotMachineRoom& room) : room_(room) {}
        void SpinReels() override;
        void ShowSpinResult() override;
        void UpdatePayoutText() override;
        void UpdateCreditsText() override;
        void SetBetButtonEnability() override;
        void Show() override;
        void ShowCashout() override;
        bool IsSpinButtonEnabled() override;
        void ShowCreditDialog() override;
        void ShowOutOfMoneyDialog(int seat) override;
        void PlaySound(int sound) override;
        void SubmitHallOfFameRecord(int seat, int category, Money value) override;
        bool IsTutorialMode() override;
        void SetTutorialInfo(int items, const CasinoTutorialInfo& page) override;
        void ClearTutorialInfo() override;

    private:
        SlotMachineRoom& room_;
    };

    void CheckShellWords();
    void InitMachine();
    void ShowMachine();

    int machineId_ = 1;
    int denomination_ = kSlotDollarDenomination;
    std::unique_ptr<SlotMachineUnit> theme_;
    DisplayRelay relay_{*this};
    std::unique_ptr<SlotMachineState> machine_;
    std::unique_ptr<SlotMachineSeam> display_;
    // The display when it is the cabinet (its arm takes the keys).
    SlotMachineDisplay* cabinet_ = nullptr;
    SlotMachineRoomScript* script_ = nullptr;
    std::map<int, bool> itemOn_;
    std::function<void(Money)> billAnimation_;
};

extern SlotMachineRoom* slotMachineRoom;
extern SlotMachineState* slotMachineState;
extern SlotMachineUnit* slotMachineUnit;
extern SlotMachineSeam* slotMachineDisplay;
