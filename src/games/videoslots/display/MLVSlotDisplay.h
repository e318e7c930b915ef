#pragma once
// The screen of a multi-line video slot: it owns the machine's game, the
// common buttons, the five LED meters and the fifteen payline overlays; it
// turns button commands into bets and spins, lights the winning lines, opens
// the info pages and the bonus board. A subclass per look shows the reels:
// scrolling reels, Jewelry's falling grid or Blossom's fading grid.

#include <array>
#include <memory>
#include <vector>

#include "games/videoslots/VideoSlotDisplayFactory.h"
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

class MLVSlotDisplay : public VideoSlotDisplaySeam {
public:
    enum Meter { kCreditsMeter, kWinMeter, kLinesMeter, kPerLineMeter, kTotalBetMeter, kMeterCount };

    explicit MLVSlotDisplay(VideoSlotDisplayHost& host);
    ~MLVSlotDisplay() override;
    MLVSlotDisplay(const MLVSlotDisplay&) = delete;
    MLVSlotDisplay& operator=(const MLVSlotDisplay&) = delete;

    void Init(int machineId) override = 0;
    // One engine tick.
    void Doit() override;
    // A button, key or menu command; true when handled.
    bool DoCommand(int cmd) override;
    void UpdateFromModel() override;
    virtual void ShowActivePaylines() {}
    virtual void startSecondaryScreen() {}
    virtual void doneSecondaryScreen();
    // Credits were bought: the bill goes in.
    void moneyWasInserted() override;
    bool isReelsSpinning() override { return false; }
    bool isOnMainScreen() override { return true; }
    bool isButtonEnabled(int cmd) override { return IsCommandEnabled(cmd); }
    virtual bool isShowingWins() { return false; }
    virtual bool isShowingActivePaylines() { return false; }

    MLVSlotState& Model() { return *model_; }
    VideoSlotDisplayHost& Host() { return host_; }
    uint32_t NowMs() { return host_.NowMs(); }
    int NowTicks() { return host_.NowTicks(); }
    // The host's pace for the reels and fades (1.61 at speed 0, 0.61 at 9).
    float Pace() { return MLVSlotSpeedFactor(host_.Speed()); }
    int MachineId() const { return machineId_; }
    // The display's own state number (each look numbers its states).
    int GetState() const { return state_; }
    // Whether the button of a command is enabled now (the action items follow them).
    bool IsCommandEnabled(int cmd) const;
    // The machine takes its buttons: on its main screen, no reel turning and
    // no bonus won and waiting for its board.
    bool IsIdle();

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
    // The machine the room made, the shell's game name and the room's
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
    void PlayOnce(int sound, int fadeOutTicks = 0);
    void StartSound(const SoundDescription& sound);
    void PauseSound(const SoundDescription& sound) { host_.PauseSound(sound.resource); }
    void StopSound(const SoundDescription& sound) { host_.StopSound(sound.resource); }

    VideoSlotDisplayHost& host_;
    MLVSlotState* model_ = nullptr;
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
