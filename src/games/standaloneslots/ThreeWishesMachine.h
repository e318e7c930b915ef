#pragma once
// The multiplier machine of game 19, played tick by tick: a spin draws its
// three symbols as it starts, then starts a lamp up, shows them fading in one
// after another (three passes over the three places), winds the lamp down and
// pays; three of symbol 7 bring a multiplier in on an animated frame for
// the next spin. The screen mirrors the state kept here.

#include <array>

#include "games/standaloneslots/ThreeWishesRules.h"
#include "games/standaloneslots/VideoSlotHost.h"
#include "games/standaloneslots/VideoSlotMeter.h"

// Cels of the lamp's start-up and wind-down, of the bonus frame arriving
// and leaving and of the credit sparkle; the ticks of their steps.
constexpr int kThreeWishesLampCels = 8;
constexpr int kThreeWishesLampSpeed = 6;
constexpr int kThreeWishesFrameArriveCels = 16;
constexpr int kThreeWishesFrameLeaveCels = 12;
constexpr int kThreeWishesFrameStep = 6;
constexpr int kThreeWishesFrameMultiplierCel = 8;
constexpr int kThreeWishesSparkleCels = 8;
constexpr int kThreeWishesSparkleSpeed = 6;
constexpr int kThreeWishesIconSpeed = 2;
constexpr int kThreeWishesMultiplierSpeed = 4;
constexpr int kThreeWishesInsertTicks = 32;
// Cels of the cell highlight: 7 (bet - 1) + symbol, 21 to 23 the bet column.
constexpr int kThreeWishesBetColumnCel = 20;

constexpr int kThreeWishesSongSound = 103002;
constexpr int kThreeWishesWinSound = 103000;
constexpr int kThreeWishesBonusSound = 103001;
constexpr int kThreeWishesSpinSound = 103003;

enum class ThreeWishesLamp { Idle, StartUp, Spinning, WindDown };
enum class ThreeWishesFrame { Hidden, Arriving, Leaving };

// A prop that fades in or out by steps of 16 every `speed` ticks.
struct ThreeWishesFade {
    bool shown = false;
    int alpha = 0;
    int step = 0;  // +1 fading in, -1 fading out, 0 still
    int speed = 2;
    int sinceChange = 0;
    void Start(int direction, int ticks);
    // One tick; true when a fade ended in it.
    bool Tick();
    bool Fading() const { return step != 0; }
};

struct ThreeWishesScreen {
    std::array<int, kThreeWishesIcons> iconCel{0, 0, 0};
    std::array<ThreeWishesFade, kThreeWishesIcons> icons{};
    ThreeWishesLamp lamp = ThreeWishesLamp::Idle;
    int lampCel = 0;
    bool lampCoverShown = true;
    ThreeWishesFrame frame = ThreeWishesFrame::Hidden;
    int frameCel = 0;
    ThreeWishesFade multiplier{};
    int multiplierCel = 0;
    bool markerShown = false;
    VideoSlotLightState cellLight{VideoSlotLight::Cycling, 0};
    VideoSlotLightState rowLight{};
    VideoSlotLightState columnLight{};
    int sparkleCel = -1;  // -1 hidden
    bool insertShown = false;
};

class ThreeWishesMachine : public VideoSlotMeter {
public:
    explicit ThreeWishesMachine(VideoSlotHost& host);

    void InitGame() override;
    void Tick() override;
    void Spin() override;
    void Hurry() override;
    int64_t InsertAndShow(int64_t n) override;

    bool IsWaiting() const override { return state_ == State::Waiting; }
    bool IsSpinning() const { return state_ == State::Spinning; }
    bool SymbolsDrawn() const { return drawn_; }
    // The multiplier index 0 to 5, or kThreeWishesNoMultiplier.
    int Multiplier() const { return multiplier_; }
    const ThreeWishesIcons& Symbols() const { return symbols_; }
    const ThreeWishesScreen& Screen() const { return screen_; }

    MachineRoundPhase GetRoundPhase() const override;
    // A drawn spin's pay, its multiplier included.
    int64_t DecidedPay() const override;
    int DecidedStake() const override;

    // Tests: the next spin shows these symbols, the next multiplier drawn is this index.
    void ForceNextSymbols(const ThreeWishesIcons& icons);
    void ForceNextMultiplier(int index) { forcedMultiplier_ = index; }

protected:
    void FinishDecidedRound() override;
    void RoundLeft() override;
    void BetChanging(int newBet) override;
    void MachineEmptied() override;
    void CreditsShown() override;

private:
    enum class State { Waiting, Inserting, Spinning, AddBonus, ChangeBonus, RemoveBonus };

    void EnterWaiting();
    void WaitOrAttract();
    void SpinStep();
    void CalculatePayout();
    void AddBonus();
    void ChangeBonus();
    void RemoveBonus();
    // True when a start-up or wind-down reached its last cel.
    bool TickLamp();
    void TickSparkle();
    void HidePayoutHighlights();
    void CyclePayoutHighlight();
    void Sound(int sound, int loops = 1);
    int DrawMultiplier();

    VideoSlotHost& host_;
    State state_ = State::Waiting;
    // The spin: -1 waiting for the draw, 0 lamp starting, 1 to 9 the fades,
    // 10 winding down.
    int spinStep_ = -1;
    int stepTicks_ = 0;
    int bonusTicks_ = 0;
    bool bonusFirstStep_ = true;
    bool waitingForFade_ = false;
    int lampTicks_ = 0;
    int lightTicks_ = 0;
    int lightTarget_ = -1;
    int sparkleTick_ = -1;
    int insertTicks_ = 0;
    int64_t shownCredits_ = 0;
    bool drawn_ = false;
    bool leaving_ = false;
    int multiplier_ = kThreeWishesNoMultiplier;
    int forcedMultiplier_ = -1;
    bool forced_ = false;
    ThreeWishesIcons forcedSymbols_{};
    ThreeWishesIcons symbols_{0, 0, 0};
    ThreeWishesScreen screen_;
};

extern const VideoSlotLimits kThreeWishesLimits;
