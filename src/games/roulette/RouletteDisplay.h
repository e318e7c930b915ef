#pragma once
// The roulette table as the player sees it: 161 invisible bet areas with
// one chip per seat on each, the wheel and ball that spin over the table,
// the marker that spirals onto the winning number, the board of the last
// 26 pockets, the croupier's gesture and rake, the win markers and the
// chips sliding to the house or the players. Every picture comes from the
// model (the global rouletteState).

#include <cstdint>
#include <memory>

#include "casino/table/BetAreaDisplay.h"
#include "casino/table/CasinoDealer.h"
#include "casino/table/LiveFeature.h"
#include "engine/core/zebObject.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "games/roulette/RouletteState.h"

constexpr int kRouletteTableView = 110014;
constexpr int kRouletteHotSpotView = 110012;
constexpr int kRouletteChipView = 110013;
constexpr int kRouletteWheelPanelView = 110010;
constexpr int kRouletteWheelView = 110001;
constexpr int kRouletteBallView = 110015;
constexpr int kRouletteBallCels = 113;
constexpr int kRouletteMarkerView = 110017;
constexpr int kRouletteHistoryView = 110016;
constexpr int kRouletteGestureView = 110018;
constexpr int kRouletteRakeView = 110019;
constexpr int kRouletteRakeReachCel = 11;
constexpr int kRouletteWinMarkerView = 100010;
constexpr int kRouletteSpinSound = 101007;
constexpr int kRouletteBallSound = 101006;
constexpr int kRoulettePlaceLastBetsItem = 3206002;
// Chip colour group of each seat (three cels per group). None is the dark
// onyx of group 0, which the black numbers would swallow.
constexpr int kRouletteSeatColour[kRouletteSeats] = {2, 1, 5, 4};

// A picture the display owns while the plane has not deleted it.
template <class T>
struct RouletteLive {
    T* feature = nullptr;
    std::unique_ptr<zebWatch> watch;
    T* Get() { return LiveFeature(feature, watch); }
    void Keep(T* f) { KeepFeature(feature, watch, f); }
    void Delete() { DeleteLiveFeature(feature, watch); }
};

class RouletteBetArea : public BetAreaDisplay {
public:
    ~RouletteBetArea() override;

    int GetChipView() override { return kRouletteChipView; }
    int GetBetX(int seat, int spot) override;
    int GetBetY(int seat, int spot) override;
    int GetBetShiftX(int seat, int spot) override;
    int GetBetShiftY(int seat, int spot) override;
    int GetBetTextX(int seat, int spot) override { return GetBetX(seat, spot) + 10; }
    int GetBetTextY(int seat, int spot) override { return GetBetY(seat, spot) - 25; }
    // One chip per seat, whatever the amount.
    void ShowChipStack(int seat, int spot) override;

    void ShowWinMarker(int seat);
    void HideWinMarker();
    bool HasWinMarker() { return winMarker.Get() != nullptr; }

    int32_t bet = 0;

private:
    RouletteLive<zebView> winMarker;
};

class RouletteDealer : public CasinoDealer {
public:
    void Init() override;
    void CelChanged() override;
    void NoMoreBets();
    void SweepLosingBets();

    int32_t rakeView = kRouletteRakeView;
    int32_t gestureView = kRouletteGestureView;
};

// The wheel over the table: a click or a key ends the spin at once.
class RouletteWheelBackground : public zebView {
public:
    void HandleEvent(zebEvent& event) override;
};

class SpinRouletteWheelScript : public zebScript {
public:
    void HandleStateChange() override;
    static int32_t wheelCel;
    static int32_t ballCel;
};

class RouletteDisplay : public zebObject {
public:
    RouletteDisplay() = default;
    ~RouletteDisplay() override;

    void Init();
    void Show();
    void ShowPlayers();
    void ShowBets();
    void ShowBet(int bet, int seat, int spot);
    void HideBet(int bet, int seat);
    void HideAllBets();
    void HidePlayerBets(int seat);
    void UpdateMenuItems();
    void SpinWheel();
    void StopWheel();
    void ShowHistory();
    void ShowSpotLight();
    void ShowWinMarker(int seat, int bet);
    void SweepLosingBet(int seat, int bet);
    void SweepWinningBets();
    bool AreAnyChipsInMotion();
    void ShowResultOnPlaque(int seat);

    RouletteBetArea* GetBetArea(int bet);
    RouletteDealer* GetDealer() { return croupier.Get(); }
    zebView* GetWheelPanel() { return wheelPanel.Get(); }
    zebActor* GetMarker() { return marker.Get(); }
    zebView* GetHistoryView(int place);
    int GetStopCel() const { return stopCel; }
    void SetStopCel(int cel) { stopCel = cel; }
    bool Animated();

    RouletteLive<zebProp> wheel;
    RouletteLive<zebProp> ball;

private:
    void SendChip(zebActor* chip, int x, int y);

    RouletteLive<RouletteWheelBackground> wheelPanel;
    RouletteLive<RouletteDealer> croupier;
    RouletteLive<zebActor> marker;
    RouletteLive<zebView> history[kRouletteHistory];
    RouletteLive<RouletteBetArea> areas[kRouletteBets];
    RouletteLive<zebView> samples[kRouletteSeats];
    int32_t stopCel = 2;
};
