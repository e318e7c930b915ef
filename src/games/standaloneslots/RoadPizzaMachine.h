#pragma once
// The four-reel pizza machine of game 20, played tick by tick: a spin draws
// its symbols as it starts, rolls the reels for 280 ticks (sound off) and
// pays; four 8s start a two-minute countdown of pizza time, during which each
// four-of-a-kind adds a slice, and the pizza pays once when it ends. The
// screen mirrors the state kept here, so the whole game plays without a
// window.

#include <array>

#include "games/standaloneslots/RoadPizzaRules.h"
#include "games/standaloneslots/VideoSlotHost.h"
#include "games/standaloneslots/VideoSlotMeter.h"

// Ticks of each step of a spin after the draw (the draw itself comes one
// tick after the button), and of the countdown.
constexpr std::array<int, 5> kRoadPizzaSpinStepTicks = {209, 10, 25, 20, 15};
constexpr int kRoadPizzaSpinTicks = 280;
constexpr int kRoadPizzaCountdownTicks = 7260;
constexpr int kRoadPizzaCountdownStep = 5;
constexpr int kRoadPizzaInsertTicks = 32;

// Sounds of the machine.
constexpr int kRoadPizzaSongSound = 103004;
constexpr int kRoadPizzaReelsSound = 103014;
constexpr int kRoadPizzaSlowSound = 103013;
constexpr int kRoadPizzaStopSound = 103012;
constexpr int kRoadPizzaFiveSound = 103021;
constexpr int kRoadPizzaRattleSound = 103005;
constexpr int kRoadPizzaPizzaPaidSound = 103018;
constexpr int kRoadPizzaInsertSound = 103016;
constexpr int kVideoSlotBillSound = 101014;

// What the screen shows, kept by the machine.
struct RoadPizzaScreen {
    RoadPizzaReels symbols{0, 0, 0, 0};
    bool reelsSpinning = false;
    bool symbolsShown = false;
    bool overlaysShown = false;
    bool spinAnimating = false;
    int oneShotPlays = 0;  // counts the one-shot animation's starts
    VideoSlotLightState payoutLight{VideoSlotLight::Cycling, 0};
    VideoSlotLightState pizzaLight{VideoSlotLight::Cycling, 0};
    std::array<bool, kRoadPizzaSlices> sliceShown{};
    std::array<int, kRoadPizzaSlices> sliceCel{};
    std::array<int, kRoadPizzaSlices> sliceDx{};
    std::array<int, kRoadPizzaSlices> sliceDy{};
    std::array<int, 3> clock{0, 0, 0};  // minutes, tens of seconds, seconds
    bool insertShown = false;
};

class RoadPizzaMachine : public VideoSlotMeter {
public:
    explicit RoadPizzaMachine(VideoSlotHost& host);

    // Resets the machine for a new visit and waits for the player.
    void InitGame() override;
    void Tick() override;
    void Spin() override;
    void Hurry() override;
    int64_t InsertAndShow(int64_t n) override;

    bool IsWaiting() const override { return phase_ == Phase::Waiting; }
    bool IsSpinning() const { return phase_ == Phase::Spinning; }
    bool SymbolsDrawn() const { return drawn_; }
    bool PizzaTime() const { return pizzaTime_; }
    bool CountdownRunning() const { return timerRunning_; }
    const RoadPizzaPizza& Pizza() const { return pizza_; }
    const RoadPizzaReels& Symbols() const { return screen_.symbols; }
    const RoadPizzaScreen& Screen() const { return screen_; }

    MachineRoundPhase GetRoundPhase() const override;
    // A drawn spin's pay with the pizza as leaving pays it.
    int64_t DecidedPay() const override;
    int DecidedStake() const override;

    // Tests: the next spin shows these symbols instead of a draw.
    void ForceNextSymbols(const RoadPizzaReels& reels);

protected:
    void FinishDecidedRound() override;
    void RoundLeft() override;
    void BetChanging(int newBet) override;
    void MachineEmptied() override;

private:
    enum class Phase { Waiting, Spinning, Inserting };

    void EnterWaiting();
    void EnterSpinStep(int step);
    void CalculatePayout();
    void CalculatePizzaPayout();
    void AddBitsToPizza(int symbol);
    void ClearPizza();
    void HidePayoutHighlights();
    void ShowWinHighlight(int symbol);
    void StartTimer();
    void CountdownStep();
    void StopTimer();
    void Squeak();
    void Sound(int sound);

    VideoSlotHost& host_;
    Phase phase_ = Phase::Waiting;
    int spinStep_ = -1;
    int stepTicks_ = 0;
    bool drawn_ = false;
    // The spin's symbols, drawn as it starts; the reels show them from step 0.
    RoadPizzaReels spinSymbols_{0, 0, 0, 0};
    bool forced_ = false;
    RoadPizzaReels forcedSymbols_{};
    RoadPizzaPizza pizza_;
    bool pizzaTime_ = false;
    bool timerRunning_ = false;
    int timerElapsed_ = 0;
    int insertTicks_ = 0;
    bool leaving_ = false;
    RoadPizzaScreen screen_;
};

extern const VideoSlotLimits kRoadPizzaLimits;
