#pragma once
// The Caribbean Stud table on the stud display: its layout and hand
// labels, and what it has beside the stud table: the four jackpot coin
// slots with the coins dropping into them, and the jackpot meter over the
// dealer, its lit digits flickering once per pass of its mini digits.
// Like the rest of the display it follows the state: a coin put in shows
// (and drops, with its sound) at the next Show, a coin taken back goes,
// and once the deal starts the coins are collected.

#include <memory>

#include "engine/controls/zebButton.h"
#include "engine/core/zebObject.h"
#include "engine/core/zebView.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/studtable/display/StudDisplay.h"

class CaribbeanStudState;
class CaribbeanStudJackpotDisplay;

// The coin dropping into a slot: at its last cel the slot shows it.
class CaribbeanStudJackpotCoinBet : public zebProp {
public:
    explicit CaribbeanStudJackpotCoinBet(zebButton*& slot) : slot_(slot) {}
    void CelChanged() override;

private:
    zebButton*& slot_;
};

// The meter's running mini digits; each full pass redraws the meter.
class CaribbeanStudJackpotMiniDigits : public zebProp {
public:
    explicit CaribbeanStudJackpotMiniDigits(CaribbeanStudJackpotDisplay& meter);
    void CelChanged() override;
    int NextView() const { return nextView_; }

private:
    CaribbeanStudJackpotDisplay& meter_;
    int32_t nextView_;
};

class CaribbeanStudJackpotDisplay : public zebObject {
public:
    CaribbeanStudJackpotDisplay() = default;
    ~CaribbeanStudJackpotDisplay() override;
    void Init();
    // The shell's amount in lit digits, the housing and separators flickering.
    void Update();
    int Updates() const { return updates_; }
    zebView* GetDigit(int i) { return i >= 0 && i < kCaribbeanStudDigits ? digits_[i] : nullptr; }
    zebView* GetSeparator(int i) { return i >= 0 && i < 3 ? separators_[i] : nullptr; }
    CaribbeanStudJackpotMiniDigits* GetMiniDigits() { return mini_; }

private:
    void Release();
    zebView* background_ = nullptr;
    zebView* separators_[3] = {};
    zebView* digits_[kCaribbeanStudDigits] = {};
    CaribbeanStudJackpotMiniDigits* mini_ = nullptr;
    std::unique_ptr<zebWatch> watches_[4 + kCaribbeanStudDigits + 1];
    int updates_ = 0;
};

class CaribbeanStudDisplay : public StudDisplay {
public:
    CaribbeanStudDisplay(CaribbeanStudState& state, StudGame& game);
    ~CaribbeanStudDisplay() override;

    void Init() override;
    void Show() override;
    // The table's own deal, with the croupier's hands.
    zebScript* MakeDealScript() override;

    // ---- The coins ----------------------------------------------------------------------
    // The coin drops into the slot, with its sound.
    void InsertCoin(int seat);
    void RemoveCoin(int seat);
    void EnableCoinInsert(int seat);
    void DisableCoinInsert(int seat);
    zebButton* GetCoinSlot(int seat);
    zebProp* GetCoin(int seat);
    CaribbeanStudJackpotDisplay& Meter() { return *meter_; }
    // The deal takes the coins on show off the slots, with their sound.
    void CollectCoins();

protected:
    std::string HandLabel(int seat) override;

private:
    void SyncCoins();

    CaribbeanStudState& csState_;
    std::unique_ptr<CaribbeanStudJackpotDisplay> meter_;
    zebButton* slots_[kStudSeats] = {};
    zebProp* coins_[kStudSeats] = {};
    std::unique_ptr<zebWatch> slotWatches_[kStudSeats];
    std::unique_ptr<zebWatch> coinWatches_[kStudSeats];
    // The coin is on show (dropped or dropping); the deal collects them.
    bool coinShown_[kStudSeats] = {};
};
