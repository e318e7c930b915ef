#pragma once
// The screen of a multi-line video slot: it owns the machine's game, the
// common buttons, the five LED meters and the fifteen payline overlays; it
// turns button commands into bets and spins, lights the winning lines, opens
// the info pages and the bonus board. A subclass per look shows the reels:
// scrolling reels, Jewelry's falling grid or Blossom's fading grid.

#include <array>
#include <memory>
#include <vector>

#include "games/videoslots/display/MLVSlotLayouts.h"

class InfoScreenController;
class MLVSlotBonusGame;
class MLVSlotState;
class zebButton;
class zebOdometer;
class zebPlane;
class zebProp;
class zebView;
struct MLVInfoPages;

class MLVSlotDisplay {
public:
    enum Meter { kCreditsMeter, kWinMeter, kLinesMeter, kPerLineMeter, kTotalBetMeter, kMeterCount };

    MLVSlotDisplay();
    virtual ~MLVSlotDisplay();
    MLVSlotDisplay(const MLVSlotDisplay&) = delete;
    MLVSlotDisplay& operator=(const MLVSlotDisplay&) = delete;

    virtual void Init(int machineId) = 0;
    // One engine tick.
    virtual void Doit();
    // A button, key or menu command; true when handled.
    virtual bool DoCommand(int cmd);
    virtual void UpdateFromModel();
    virtual void ShowActivePaylines() {}
    virtual void startSecondaryScreen() {}
    virtual void doneSecondaryScreen();
    // Credits were bought: the bill goes in.
    virtual void moneyWasInserted();
    virtual bool isReelsSpinning() { return false; }
    virtual bool isOnMainScreen() { return true; }
    virtual bool isShowingWins() { return false; }
    virtual bool isShowingActivePaylines() { return false; }

    MLVSlotState& Model() { return *model_; }
    int MachineId() const { return machineId_; }
    // The display's own state number (each look numbers its states).
    int GetState() const { return state_; }
    // Whether the button of a command is enabled now (the action items follow them).
    bool IsCommandEnabled(int cmd) const;

    // ---- What is on screen (tests and walks read it) ----
    zebButton* Button(int id) const;
    zebOdometer* MeterAt(Meter m) const { return meters_[m]; }
    zebView* Payline(int line) const;  // line 1 to 15
    bool IsPaylineShown(int line) const;
    MLVSlotBonusGame* BonusGame() const { return bonus_; }
    InfoScreenController* InfoScreens() const { return info_; }
    zebProp* InsertProp() const { return insertProp_; }
    // Milliseconds of the application clock when the reels last came to rest.
    uint32_t RestTime() const { return restTime_; }

    static void InfoCompletedProc(void* display);

protected:
    // The model for the machine, the shell's game name and the room's
    // background colour; the info pages.
    void InitModel(int machineId, const uint8_t* background);
    void InitCommonButtons();
    void InitPaylines(int view, int x, int y, int priority);
    void InitCreditsDisplays();
    void updatePaylines();
    void updateOdometers(bool atOnce);
    void updateButtons();
    void setState(int s);
    void startBonusGame();
    // Seconds since the last call (at most 1/30), times the host's speed factor.
    float TickStep();
    void CameToRest();
    // The icon cel of a cell: winning cells step through their cels.
    int IconCel(int reel, int stripIndex, int lastCel);
    // The sounds of a finished spin: bonus, super jackpot or win; true for a bonus.
    bool PlayResultSounds(const MLVSoundSet& sounds);
    void SetBackgroundQuiet(bool quiet);
    static void PlayOnce(int sound);
    static uint32_t NowMs();
    static int NowTicks();

    std::unique_ptr<MLVSlotState> model_;
    int machineId_ = 0;
    zebPlane* plane_ = nullptr;
    const MLVInfoPages* infoPages_ = nullptr;
    MLVSlotBonusGame* bonus_ = nullptr;
    InfoScreenController* info_ = nullptr;
    std::vector<zebButton*> hiddenButtons_;
    std::vector<zebView*> paylines_;
    std::vector<bool> paylineShown_;
    std::array<zebOdometer*, kMeterCount> meters_{};
    std::vector<zebButton*> buttons_;
    zebProp* insertProp_ = nullptr;
    int state_ = 0;
    uint32_t restTime_ = 0;
    uint32_t lastTick_ = 0;
    bool backgroundQuiet_ = false;
};
